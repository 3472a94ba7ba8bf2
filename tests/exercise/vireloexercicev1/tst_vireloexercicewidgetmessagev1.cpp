/*
 * Drives the exercise message pop-up through its public setters, then reads the resulting
 * geometry, text and visibility from the widgets inside it. The content is embedded in a graphics
 * scene, so the checks reach it through the child() helper, while simulated clicks go to the
 * view's viewport. Sizes depend on a display ratio shared by the whole program: a test sets it
 * directly or through the home page, and cleanup() puts it back to 1.0. Tests that need real
 * visibility or mouse input show the host and wait until it is exposed, since a child of an
 * unshown host is never visible.
 */
#include <QtTest>

#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QImage>

#include "testsupport.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "virelomultimediav1/virelomediamedias.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, and initTestCase() and
// cleanup() are called by the framework. A helper therefore has to stay out of the private slots
// section, or it would be taken for a test.
class TestVireloExerciceWidgetMessageV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void smallBackgroundAtRatioOne();
    void backgroundFollowsExerciseText_data();
    void backgroundFollowsExerciseText();
    void instructionPicturesFollowRatio();
    void scaleImg_data();
    void scaleImg();
    void emptyInstructionHidesIt();
    void playerBarFollowsMedia();
    void mediaBeforeHostIsShown();
    void everyClickHides();
    void buttonsInsideTakeTheirClick();
    void keyReleaseHides();
    void plainMode();
    void followsHomePage();
    void instructionReadsNoOutsideFile();

private:
    static QWidget *child(VireloExerciceWidgetMessageV1 &m, const char *name);
    QString m_sound;
    // Deleted with its contents when the test object is destroyed, so the path in m_sound stays
    // valid through every test.
    QTemporaryDir m_dir;
};

// Runs once before the first test. A failed check here stops the whole run, so no test meets an
// empty or dangling m_sound.
void TestVireloExerciceWidgetMessageV1::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // any file stands for the instruction's sound: nothing is played here
    m_sound = m_dir.filePath(QStringLiteral("consigne.ogg"));
    QFile f(m_sound);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Four bytes are enough to give the file some content. They reach the disk when f goes out of
    // scope, because the QFile destructor closes and flushes the file.
    f.write("OggS");
}

// Called after each test function and after each data row, even a failed one. The ratio is static
// state, so a test that left 0.5 behind would halve the widths expected by the next one.
void TestVireloExerciceWidgetMessageV1::cleanup()
{
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
}

// Looks up a widget of the pop-up's content by object name and returns nullptr if there is none.
// The view named gvPrincipale must exist and already have its scene, as neither is checked here.
QWidget *TestVireloExerciceWidgetMessageV1::child(VireloExerciceWidgetMessageV1 &m, const char *name)
{
    // the content frame lives in the pop-up's scene, not among its widget children
    QGraphicsScene *scene = m.findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"))->scene();
    for (QGraphicsItem *item : scene->items())
        if (QGraphicsProxyWidget *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item)) {
            // findChild() searches descendants only, so the embedded top widget, such as
            // frPrincipale, has to be compared by itself first.
            if (proxy->widget()->objectName() == QLatin1String(name))
                return proxy->widget();
            if (QWidget *w = proxy->widget()->findChild<QWidget *>(QLatin1String(name)))
                return w;
        }
    return nullptr;
}

// Fixes the layout without the exercise text at ratio 1.0. The pop-up is 868 wide: the 768 frame
// plus a margin of 50 on either side, which is also why the frame sits at (50, 50). The inner
// widgets are 758 wide, 10 less than the frame.
void TestVireloExerciceWidgetMessageV1::smallBackgroundAtRatioOne()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetMessageV1 message(&host);
    QCOMPARE(message.objectName(), QStringLiteral("message"));
    QCOMPARE(message.styleSheet(), QStringLiteral("background-color: transparent;"));
    message.setTitre(QStringLiteral("Images en ordre"));
    message.setConsigne(QStringLiteral("<p>Remets les images dans l'ordre.</p>"));
    message.relayout();
    message.setTexteExerciceVisible(false);
    QCOMPARE(message.width(), 868);
    QWidget *frame = child(message, "frPrincipale");
    QVERIFY(frame);
    QCOMPARE(frame->width(), 768);
    QCOMPARE(frame->pos(), QPoint(50, 50));
    for (const char *name : {"lbTitre", "lbSeparationTitre", "lbSeparationConsigne", "teConsigne", "teTextExercice"}) {
        QWidget *w = child(message, name);
        QVERIFY2(w, name);
        QCOMPARE(w->width(), 758);
    }
    // The text wraps at 728, 30 less than the 758 of its widget. This holds even though the
    // exercise text is hidden at this point.
    QCOMPARE(qobject_cast<QTextEdit *>(child(message, "teTextExercice"))->document()->textWidth(), 728.0);
    // no separator picture: the lines take no height
    QCOMPARE(child(message, "lbSeparationTitre")->height(), 0);
    // the height is the content's
    QTextEdit *consigne = qobject_cast<QTextEdit *>(child(message, "teConsigne"));
    QLabel *titre = qobject_cast<QLabel *>(child(message, "lbTitre"));
    QCOMPARE(titre->text(), QStringLiteral("Images en ordre"));
    // The 100 is the two margins of 50, above and below the frame. The comparison is a lower bound
    // because the frame may hold more than the title and the instruction.
    QVERIFY(message.height() >= 100 + titre->height() + consigne->height());
    // The editor is exactly as tall as its laid out document, cut to a whole number, so the
    // instruction needs no scrolling.
    QCOMPARE(consigne->height(), int(consigne->document()->size().height()));
}

void TestVireloExerciceWidgetMessageV1::backgroundFollowsExerciseText_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<bool>("texte");
    QTest::addColumn<int>("width");
    QTest::newRow("small at 1.0") << 1.0f << false << 868;
    QTest::newRow("large at 1.0") << 1.0f << true << 869;
    QTest::newRow("small at 0.5") << 0.5f << false << 434;
    QTest::newRow("large at 0.5") << 0.5f << true << 434;
}

void TestVireloExerciceWidgetMessageV1::backgroundFollowsExerciseText()
{
    QFETCH(float, ratio);
    QFETCH(bool, texte);
    QFETCH(int, width);
    VireloProgramValuesV1::vroSetDisplayRatio(ratio);
    QWidget host;
    VireloExerciceWidgetMessageV1 message(&host);
    message.setTexteExercice(QStringLiteral("<p>Il était une fois un petit chat.</p>"));
    message.setTexteExerciceVisible(texte);
    QCOMPARE(message.width(), width);
    // The margins scale with the ratio, 100 in total at 1.0 and 50 at 0.5. The frame is thus 869 -
    // 100 = 769 wide in the large case and 434 - 50 = 384 in both halved ones.
    QCOMPARE(child(message, "frPrincipale")->width(), int(width - ratio * 100));
    // isHidden() reads the widget's own flag, so it gives an answer here although the host is
    // never shown. isVisible() would be false for both rows.
    QCOMPARE(child(message, "teTextExercice")->isHidden(), !texte);
}

// Pictures in the instruction take their size from the ratio at each relayout, not from the size
// written by the previous one. The picture is 115 pixels square, so 0.5 writes 57.5 and going back
// to 1.0 writes 115 again.
void TestVireloExerciceWidgetMessageV1::instructionPicturesFollowRatio()
{
    QWidget host;
    VireloExerciceWidgetMessageV1 message(&host);
    message.setConsigne(QStringLiteral("<table><tr><td><img src=\":/evaluation/neutre\"/></td><td>Écoute.</td></tr></table>"));
    message.setTexteExerciceVisible(false);
    QTextEdit *consigne = qobject_cast<QTextEdit *>(child(message, "teConsigne"));
    // As set, the instruction carries no size attribute. The ones found below can therefore only
    // come from relayout().
    QVERIFY(!consigne->toHtml().contains(QLatin1String("width=")));

    VireloProgramValuesV1::vroSetDisplayRatio(0.5f);
    message.relayout();
    QString html = consigne->toHtml();
    // The half pixel is kept in the attribute: 115 * 0.5 is written as 57.5, not rounded to 57 or
    // 58.
    QVERIFY2(html.contains(QLatin1String("width=\"57.5\"")), qPrintable(html));
    QVERIFY2(html.contains(QLatin1String("height=\"57.5\"")), qPrintable(html));

    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
    message.relayout();
    html = consigne->toHtml();
    QVERIFY2(html.contains(QLatin1String("width=\"115\"")), qPrintable(html));
    QVERIFY2(html.contains(QLatin1String("height=\"115\"")), qPrintable(html));
}

// Each row gives one input and two results, because width and height are scaled by separate calls
// that leave the other attribute alone. With factor 0.25, the width call turns 100 by 40 into 25
// by 40 and the height call turns it into 100 by 10.
void TestVireloExerciceWidgetMessageV1::scaleImg_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    // With no attribute to scale, the picture's own size is used: 115 * 2 = 230. The new attribute
    // goes at the end of the tag, before the closing slash.
    QTest::newRow("attributes added from the picture")
        << "<p><img src=\":/evaluation/neutre\"/></p>" << 2.0f
        << "<p><img src=\":/evaluation/neutre\" width=\"230\"/></p>"
        << "<p><img src=\":/evaluation/neutre\" height=\"230\"/></p>";
    QTest::newRow("attributes scaled in place")
        << "<img width=\"100\" height=\"40\" src=\"x.png\">" << 0.25f
        << "<img width=\"25\" height=\"40\" src=\"x.png\">"
        << "<img width=\"100\" height=\"10\" src=\"x.png\">";
    // The first tag has no height and its source "a" gives no picture to measure, so the height
    // call adds 0. The second tag is unchanged in both results.
    QTest::newRow("only the first picture")
        << "<img width=\"10\" src=\"a\"><img width=\"10\" src=\"b\">" << 3.0f
        << "<img width=\"30\" src=\"a\"><img width=\"10\" src=\"b\">"
        << "<img width=\"10\" src=\"a\" height=\"0\"><img width=\"10\" src=\"b\">";
    // This row and the two after it must come back unchanged from both calls: text that merely
    // contains the letters, a tag that never closes, and a source without quotes whose path ends
    // in a slash.
    QTest::newRow("letters img without a tag") << "<p>imgage</p>" << 2.0f << "<p>imgage</p>" << "<p>imgage</p>";
    QTest::newRow("unclosed tag") << "<p><img src=\"a\"" << 2.0f << "<p><img src=\"a\"" << "<p><img src=\"a\"";
    QTest::newRow("unquoted path left alone")
        << "<img src=:/bilan/tresbien/>" << 2.0f << "<img src=:/bilan/tresbien/>" << "<img src=:/bilan/tresbien/>";
}

void TestVireloExerciceWidgetMessageV1::scaleImg()
{
    QFETCH(QString, html);
    QFETCH(float, factor);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QWidget host;
    VireloExerciceWidgetMessageV1 message(&host);
    QCOMPARE(message.scaleImgWidthHtml(html, factor), width);
    QCOMPARE(message.scaleImgHeightHtml(html, factor), height);
}

// An empty instruction also hides the separator under the title, so no line is left with nothing
// beneath it. A non-empty one is set first, to prove that both widgets were showing.
void TestVireloExerciceWidgetMessageV1::emptyInstructionHidesIt()
{
    QWidget host;
    VireloExerciceWidgetMessageV1 message(&host);
    message.setConsigne(QStringLiteral("<p>Regarde bien.</p>"));
    QVERIFY(!child(message, "teConsigne")->isHidden());
    QVERIFY(!child(message, "lbSeparationTitre")->isHidden());
    message.setConsigne(QString());
    QVERIFY(child(message, "teConsigne")->isHidden());
    QVERIFY(child(message, "lbSeparationTitre")->isHidden());
}

// Follows the player bar while the pop-up is on screen and while it is hidden. Setting media
// changes the bar and the height at once in the first case, but must not bring back a hidden
// pop-up in the second.
void TestVireloExerciceWidgetMessageV1::playerBarFollowsMedia()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetMessageV1 message(&host);
    message.setConsigne(QStringLiteral("<p>Écoute la consigne.</p>"));
    message.setTexteExerciceVisible(false);
    host.show();
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QWidget *bar = child(message, "frameLecteur");
    QVERIFY(bar);
    QVERIFY(bar->isHidden());
    // Height without the bar. It has to come back exactly once the media is removed, so the bar
    // may leave no gap behind.
    const int without = message.height();

    message.setMultimedia(VireloMediaMedias(QString(), m_sound, QString()));
    QVERIFY(message.isVisible());
    QVERIFY(!bar->isHidden());
    QVERIFY(message.height() > without);

    message.setMultimedia(VireloMediaMedias());
    QVERIFY(message.isVisible());
    QVERIFY(bar->isHidden());
    QCOMPARE(message.height(), without);

    // hidden pop-up: the bar is decided at the next showing
    message.hide();
    message.setMultimedia(VireloMediaMedias(QString(), m_sound, QString()));
    QVERIFY(!message.isVisible());
    message.show();
    QVERIFY(!bar->isHidden());
}

// An exercise may show its pop-up and give it its sound before the host is on screen.
void TestVireloExerciceWidgetMessageV1::mediaBeforeHostIsShown()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetMessageV1 message(&host);
    message.setTexteExerciceVisible(false);
    message.show();
    message.setMultimedia(VireloMediaMedias(QString(), m_sound, QString()));
    // The host is not on screen yet, so isVisible() would be false whatever happened. isHidden()
    // tells whether the earlier show() request survived setMultimedia().
    QVERIFY(!message.isHidden());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(message.isVisible());
    QVERIFY(!child(message, "frameLecteur")->isHidden());

    // and one it hid stays hidden
    VireloExerciceWidgetMessageV1 hidden(&host);
    // An explicit hide() has to be told apart from merely not being on screen yet. Media set after
    // it must not show the pop-up.
    hidden.hide();
    hidden.setMultimedia(VireloMediaMedias(QString(), m_sound, QString()));
    QVERIFY(!hidden.isVisible());
}

// Each showing of the pop-up (a presentation, then each summary) is dismissed by a click.
void TestVireloExerciceWidgetMessageV1::everyClickHides()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetMessageV1 message(&host);
    message.setConsigne(QStringLiteral("<p>Bravo !</p>"));
    message.setTexteExerciceVisible(false);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // A QGraphicsView receives its mouse events on the viewport, so clicks on the content have to
    // be sent there and not to the view itself.
    QWidget *viewport = message.findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"))->viewport();
    // Several rounds on one object, because a dismissal that worked only for the first showing
    // would pass a single click.
    for (int showing = 0; showing < 3; ++showing) {
        message.show();
        QVERIFY(message.isVisible());
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, viewport->rect().center());
        QVERIFY2(!message.isVisible(), qPrintable(QStringLiteral("showing %1").arg(showing)));
    }
    message.show();
    // This click goes to the pop-up widget itself, at a point in the 50 pixel margin outside the
    // frame. It has to dismiss the pop-up just as a click on the content does.
    QTest::mouseClick(&message, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!message.isVisible());
}

// The player bar's buttons and those an exercise puts into the empty frame are clicked, not
// dismissed with the pop-up.
void TestVireloExerciceWidgetMessageV1::buttonsInsideTakeTheirClick()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetMessageV1 message(&host);
    message.setConsigne(QStringLiteral("<p>Écoute !</p>"));
    QGraphicsView *view = message.findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"));
    QFrame *empty = nullptr;
    QGraphicsProxyWidget *content = nullptr;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
            if ((empty = proxy->widget()->findChild<QFrame *>(QStringLiteral("frameVide"))))
                content = proxy;
    // The frame must already own a layout, since an exercise adds its widgets through it.
    // addWidget() then makes the frame the button's parent, so the button is deleted with the
    // pop-up.
    QVERIFY(empty && empty->layout());
    QPushButton *button = new QPushButton(QStringLiteral("Mon Fichier"));
    empty->layout()->addWidget(button);
    message.setTexteExerciceVisible(false);
    host.show();
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // Converts the button's centre step by step: from the button to the embedded widget, from
    // there to the scene through its proxy, and from the scene to viewport coordinates, which
    // mouseClick() expects.
    const QPoint onButton = view->mapFromScene(content->mapToScene(button->mapTo(content->widget(), button->rect().center())));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(message.isVisible());

    // Disabled, it is one more place that dismisses the pop-up.
    button->setEnabled(false);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!message.isVisible());
}

// Dismissal happens on the release of a key, tried with two different ones. The pop-up is shown
// again in between, so the second check does not rest on the first.
void TestVireloExerciceWidgetMessageV1::keyReleaseHides()
{
    QWidget host;
    VireloExerciceWidgetMessageV1 message(&host);
    host.show();
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::keyRelease(&message, Qt::Key_Space);
    QVERIFY(!message.isVisible());
    message.show();
    QTest::keyRelease(&message, Qt::Key_Return);
    QVERIFY(!message.isVisible());
}

// Without transparency the pop-up takes a plain background and another size: 800 by 810 in this
// 1200 by 900 host, instead of the 868 width of the picture background. relayout() is called
// before the size is read.
void TestVireloExerciceWidgetMessageV1::plainMode()
{
    QWidget host;
    host.resize(1200, 900);
    VireloExerciceWidgetMessageV1 message(&host);
    QVERIFY(message.isTransparent());
    message.setTransparent(false);
    QVERIFY(!message.isTransparent());
    QCOMPARE(message.styleSheet(), QStringLiteral("background-color: #F8FCF4"));
    message.relayout();
    QCOMPARE(message.width(), 800);
    QCOMPARE(message.height(), 810);
    message.setTransparent(true);
    QCOMPARE(message.styleSheet(), QStringLiteral("background-color: transparent;"));
}

// The pop-up is never laid out by hand here. Calling setDimensionsWidget() on the page that holds
// it is enough to take it from 868 to 434 when the window shrinks.
void TestVireloExerciceWidgetMessageV1::followsHomePage()
{
    QWidget window;
    window.resize(2048, 1100);
    VireloPageAccueilV1 page(&window);
    page.setDimensionsWidget();
    VireloExerciceWidgetMessageV1 message(&page);
    message.setTexteExerciceVisible(false);
    QCOMPARE(message.width(), 868);
    window.resize(1024, 600);
    page.setDimensionsWidget();
    QCOMPARE(message.width(), 434);
}

// An instruction naming a picture elsewhere on the computer shows nothing of it; the
// program's own pictures still show.
void TestVireloExerciceWidgetMessageV1::instructionReadsNoOutsideFile()
{
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString path = outside.filePath(QStringLiteral("dehors.png"));
    // The size of 30 by 20 differs from the 1 by 1 expected below, so a picture that was really
    // read from this file would be noticed.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(path));

    VireloExerciceWidgetMessageV1 message;
    // The same outside file is named twice, once as a file URL and once as a bare path, as the two
    // forms reach the document as different URLs.
    message.setConsigne(QStringLiteral("<p><img src=\"%1\"/><img src=\"%2\"/><img src=\":/evaluation/tresbien\"/></p>")
                            .arg(QUrl::fromLocalFile(path).toString(), path));
    QTextDocument *document = static_cast<QTextEdit *>(child(message, "teConsigne"))->document();
    // A document resource may be held as an image or as raw bytes. If the value does not convert
    // to an image, the bytes are decoded, so the size is right in both cases.
    const auto size = [document](const QUrl &url) {
        const QVariant loaded = document->resource(QTextDocument::ImageResource, url);
        QImage image = loaded.value<QImage>();
        if (image.isNull())
            image.loadFromData(loaded.toByteArray());
        return image.size();
    };
    QCOMPARE(size(QUrl::fromLocalFile(path)), QSize(1, 1));
    QCOMPARE(size(QUrl(path)), QSize(1, 1));
    QVERIFY(size(QUrl(QStringLiteral(":/evaluation/tresbien"))).width() > 1);
}

// The test class is defined in a .cpp file, so the meta-object code generated for Q_OBJECT has to
// be included at the end, after the class definition.
VIRELO_TEST_MAIN(TestVireloExerciceWidgetMessageV1)
#include "tst_vireloexercicewidgetmessagev1.moc"
