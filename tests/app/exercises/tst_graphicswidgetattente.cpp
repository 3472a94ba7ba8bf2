/*
 * Drives a GraphicsWidgetAttente inside a shown QGraphicsView and checks its layout, its sprite's
 * run, its signals and its mouse handling. Qt Test calls init() before and cleanup() after each
 * test function and data row, so a case starts with its own scene, view and widget, and no run
 * carries over. The tests call the widget's methods or click through the viewport, then read the
 * animation's state, the sprite's position and signal spies. Runs advance only while the event
 * loop turns, hence the waits between steps.
 */
#include "testsupport.h"

#include "graphicswidgetattente.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPropertyAnimation>

// The waiting animation: a sprite's run under Pause/Play and Stop buttons.
class TestGraphicsWidgetAttente : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void picturesAreEmbedded_data();
    void picturesAreEmbedded();
    void buildsItsButtonsAndSpriteInARow();
    void aRunEndsOnceByItself();
    void stopEndsAtOnceAndTheSpriteStays();
    void pauseFreezesAndResumes();
    void pauseBeforeAnyStartOnlyShowsPause();
    void elapsedTimeKeepsReportingTheEndUntilStop();
    void theButtonsAnswerTheMouse();

private:
    QImage pictureOf(VireloGraphicsEtiquetteV1 *label) const;
    void click(const QPointF &scenePos);

    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    GraphicsWidgetAttente *m_attente = nullptr;
};

void TestGraphicsWidgetAttente::init()
{
    // Scene and view share one size, with no frame and a top-left alignment, so a scene point and
    // its viewport pixel have the same coordinates.
    m_scene = new QGraphicsScene(0, 0, 800, 300);
    m_view = new QGraphicsView(m_scene);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setFixedSize(800, 300);
    m_attente = new GraphicsWidgetAttente(QSize(600, 50), 5000);
    m_scene->addItem(m_attente);
    // Leaves room above the widget, whose bounding rectangle reaches 100 above its origin.
    m_attente->setPos(100, 200);
    m_view->show();
}

void TestGraphicsWidgetAttente::cleanup()
{
    // The scene owns the items added to it, so m_attente goes with it and gets no delete of its
    // own.
    delete m_view;
    delete m_scene;
}

// Returns a QImage because images compare by pixel content, which QPixmap offers no operator for.
QImage TestGraphicsWidgetAttente::pictureOf(VireloGraphicsEtiquetteV1 *label) const
{
    return label->getItemImage()->pixmap().toImage();
}

void TestGraphicsWidgetAttente::click(const QPointF &scenePos)
{
    // QGraphicsView takes its mouse events on the viewport, so the point is in viewport
    // coordinates. sendEvent() delivers at once: the click's effect can be checked on return.
    const QPoint at = m_view->mapFromScene(scenePos);
    QMouseEvent press(QEvent::MouseButtonPress, at, m_view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, m_view->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &release);
}

void TestGraphicsWidgetAttente::picturesAreEmbedded_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"contour_zone", "pause", "play", "stop", "sprite"})
        QTest::newRow(name) << QStringLiteral(":/images/%1").arg(QLatin1String(name));
}

void TestGraphicsWidgetAttente::picturesAreEmbedded()
{
    QFETCH(QString, path);
    // A QImage is null when the path is missing or its data can't be decoded, so both cases fail
    // here.
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
}

void TestGraphicsWidgetAttente::buildsItsButtonsAndSpriteInARow()
{
    VireloGraphicsEtiquetteV1 *pause = m_attente->getBoutonPause();
    VireloGraphicsEtiquetteV1 *stop = m_attente->getBoutonStop();
    VireloGraphicsEtiquetteV1 *sprite = m_attente->getSprite();
    QCOMPARE(pause->parentItem(), m_attente);
    QCOMPARE(pause->getTaille(), QSize(50, 50));
    QCOMPARE(stop->getTaille(), QSize(50, 50));
    QCOMPARE(sprite->getTaille(), QSize(85, 85)); // 1.7 times the buttons
    QCOMPARE(pause->pos(), QPointF(0, 0));
    QCOMPARE(stop->pos(), QPointF(50, 0));
    // The two 50 wide buttons end at 100, and a gap of 5 follows.
    QCOMPARE(sprite->pos(), QPointF(105, -25));
    for (VireloGraphicsEtiquetteV1 *label : { pause, stop, sprite })
        QVERIFY(!(label->flags() & QGraphicsItem::ItemIsMovable));
    // The buttons' transparent card shows the page beneath them.
    QCOMPARE(qAlpha(pause->pixmap().toImage().pixel(1, 1)), 0);
    // The expected picture needs the same 44 by 44 smooth scaling, or its pixels would differ.
    QCOMPARE(pictureOf(pause), QPixmap(":/images/pause").scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    // What it draws itself lies inside its rectangle: the panel and its strip below the origin.
    const QRectF bounds = m_attente->boundingRect();
    QVERIFY(bounds.contains(QRectF(0, 0, 100, 50)));
    QVERIFY(bounds.contains(QRectF(5, 45, 600, 5)));
    QCOMPARE(bounds.top(), -100.0);
}

void TestGraphicsWidgetAttente::aRunEndsOnceByItself()
{
    // Replaces the 5000 given in init(), and must come before the start that uses it.
    m_attente->vroWidgetAttenteSetTime(600);
    QSignalSpy stopped(m_attente, &GraphicsWidgetAttente::animationStopped);
    m_attente->vroWidgetAttenteStart();
    QPropertyAnimation *animation = m_attente->getAnimation();
    QCOMPARE(animation->duration(), 600);
    QCOMPARE(animation->startValue().toPointF(), QPointF(105, -35));
    // 515 is the width 600 less the sprite's 85, so the run ends with the sprite's right edge at
    // 600. At y -35 its bottom edge lies at 50, the widget's height.
    QCOMPARE(animation->endValue().toPointF(), QPointF(515, -35));
    QVERIFY(stopped.wait(5000));
    QCOMPARE(m_attente->getSprite()->pos(), QPointF(515, -35));
    // Leaves time for a second, unwanted signal to show up.
    QTest::qWait(200);
    QCOMPARE(stopped.count(), 1);
}

void TestGraphicsWidgetAttente::stopEndsAtOnceAndTheSpriteStays()
{
    QSignalSpy stopped(m_attente, &GraphicsWidgetAttente::animationStopped);
    m_attente->vroWidgetAttenteStart();
    // Waits until the run has really begun, so that the stop falls in the middle of it.
    QTRY_VERIFY(m_attente->getAnimation()->currentTime() > 0);
    m_attente->vroWidgetAttenteStop();
    // No event loop turns in between, so the signal must come from within the stop call itself.
    QCOMPARE(stopped.count(), 1);
    const QPointF at = m_attente->getSprite()->pos();
    QVERIFY(at.x() < 515);
    QTest::qWait(150);
    QCOMPARE(m_attente->getSprite()->pos(), at);
    QCOMPARE(stopped.count(), 1);
}

void TestGraphicsWidgetAttente::pauseFreezesAndResumes()
{
    // Reference picture from a label of the buttons' size, so that it is scaled as theirs is.
    const QImage play = pictureOf(new VireloGraphicsEtiquetteV1(QString(), ":/images/play", QString(), nullptr,
                                                                m_attente, 50, 50));
    m_attente->vroWidgetAttenteStart();
    QTRY_VERIFY(m_attente->getAnimation()->currentTime() > 0);
    m_attente->vroWidgetAttentePause();
    QCOMPARE(m_attente->getAnimation()->state(), QAbstractAnimation::Paused);
    QCOMPARE(pictureOf(m_attente->getBoutonPause()), play);
    const int frozen = m_attente->getAnimation()->currentTime();
    const QPointF at = m_attente->getSprite()->pos();
    QTest::qWait(150);
    QCOMPARE(m_attente->getSprite()->pos(), at);
    // The same call toggles: from Paused it resumes, and the button drops the play picture.
    m_attente->vroWidgetAttentePause();
    QCOMPARE(m_attente->getAnimation()->state(), QAbstractAnimation::Running);
    QVERIFY(pictureOf(m_attente->getBoutonPause()) != play);
    QTRY_VERIFY(m_attente->getAnimation()->currentTime() > frozen);
}

void TestGraphicsWidgetAttente::pauseBeforeAnyStartOnlyShowsPause()
{
    const QImage before = pictureOf(m_attente->getBoutonPause());
    QSignalSpy stopped(m_attente, &GraphicsWidgetAttente::animationStopped);
    m_attente->vroWidgetAttentePause();
    // Without a run there is nothing to resume, so the button must not switch to play.
    QCOMPARE(pictureOf(m_attente->getBoutonPause()), before);
    QCOMPARE(m_attente->getAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(stopped.count(), 0);
}

void TestGraphicsWidgetAttente::elapsedTimeKeepsReportingTheEndUntilStop()
{
    m_attente->vroWidgetAttenteSetTime(400);
    QList<int> times;
    connect(m_attente, &GraphicsWidgetAttente::elapsedTime, this, [&times](int ms) { times << ms; });
    QSignalSpy stopped(m_attente, &GraphicsWidgetAttente::animationStopped);
    m_attente->vroWidgetAttenteStart();
    QVERIFY(stopped.wait(5000));
    const int atEnd = times.size();
    // Reports go on after animationStopped, and they repeat the final 400 instead of counting past
    // it.
    QTRY_VERIFY(times.size() >= atEnd + 2);
    QCOMPARE(times.last(), 400);
    // Equal neighbours are allowed because of those repeats; only a step back fails.
    for (int i = 1; i < times.size(); ++i)
        QVERIFY(times.at(i) >= times.at(i - 1));
    m_attente->vroWidgetAttenteStop();
    const int afterStop = times.size();
    QTest::qWait(250);
    QCOMPARE(times.size(), afterStop);
}

void TestGraphicsWidgetAttente::theButtonsAnswerTheMouse()
{
    QSignalSpy stopped(m_attente, &GraphicsWidgetAttente::animationStopped);
    m_attente->vroWidgetAttenteStart();
    // Centre of the first button, which spans 0 to 50; the widget's position makes it (125, 225)
    // in the scene.
    click(m_attente->mapToScene(QPointF(25, 25))); // pause
    QCOMPARE(m_attente->getAnimation()->state(), QAbstractAnimation::Paused);
    click(m_attente->mapToScene(QPointF(75, 25))); // stop
    // Stopping a paused run still emits the signal, once.
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(m_attente->getAnimation()->state(), QAbstractAnimation::Stopped);
}

VIRELO_TEST_MAIN(TestGraphicsWidgetAttente)

#include "tst_graphicswidgetattente.moc"
