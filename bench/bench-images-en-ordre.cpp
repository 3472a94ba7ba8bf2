// Times the pictures-in-order exercise on a module: from the start of the program to the
// first painted frame of the exercise's work area (the direct launch's road: application
// object, module open, exercise built, presentation shown), then the handling of one drag
// of a picture to a free zone of the board (press, two moves, release, drop), over many
// drags.
//   vro-bench-images-en-ordre <module.vro> [drags]
#include "benchapp.h"
#include "dunmarshlauncher.h"
#include "exerciceimagesenordre.h"
#include "graphicswidgetattente.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelographicsetiquettev1/virelographicsetiquetteviewv1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointer>
#include <QStateMachine>
#include <QTest>
#include <algorithm>

namespace {

// Notes the first paint of the watched widget.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QElapsedTimer &clock) : m_clock(clock) {}
    qint64 firstPaintNs = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && firstPaintNs < 0)
            firstPaintNs = m_clock.nsecsElapsed();
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

bool inState(ExerciceImagesEnOrdre *exercise, const char *name)
{
    for (QAbstractState *state : exercise->getMachine()->configuration())
        if (state->objectName() == QLatin1String(name))
            return true;
    return false;
}

void mouse(QGraphicsView *view, QEvent::Type type, const QPointF &scenePos)
{
    const QPoint at = view->mapFromScene(scenePos);
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    BENCH_APPLICATION(app, argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: vro-bench-images-en-ordre <module.vro> [drags]\n";
        return 2;
    }
    const int drags = args.size() > 2 ? args.at(2).toInt() : 200;
    QTextStream out(stdout);

    // The work area is built with the exercise: watch it as soon as it exists.
    PaintWatch watch(clock);
    struct Installer : QObject {
        PaintWatch *watch;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() == QEvent::ChildAdded || event->type() == QEvent::Polish)
                if (auto *view = qobject_cast<QGraphicsView *>(object))
                    if (view->objectName() == QLatin1String("gvPrincipale"))
                        view->viewport()->installEventFilter(watch);
            return false;
        }
    } installer;
    installer.watch = &watch;
    app.installEventFilter(&installer);

    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch(
        { args.at(0), QStringLiteral("--exercice=ExerciceImagesEnOrdre"), QStringLiteral("--module=") + args.at(1) }, module);
    if (!view)
        return 1;
    if (!QTest::qWaitFor([&watch]() { return watch.firstPaintNs >= 0; }, 30000)) {
        QTextStream(stderr) << "no frame was painted\n";
        return 1;
    }
    app.removeEventFilter(&installer);
    out << "launch to first painted frame " << QString::number(watch.firstPaintNs / 1e6, 'f', 1) << " ms\n";

    auto *exercise = view->findChild<ExerciceImagesEnOrdre *>();
    if (!exercise || !QTest::qWaitFor([exercise]() { return inState(exercise, "presentationSequence"); }, 10000))
        return 1;
    exercise->getVroExerciceTelecommande()->findChild<QAbstractButton *>(QStringLiteral("btnSuivant"))->click();
    if (!QTest::qWaitFor([exercise]() { return inState(exercise, "Question"); }, 10000))
        return 1;
    if (GraphicsWidgetAttente *attente = exercise->getAttente())
        attente->vroWidgetAttenteStop();
    // The deal's animations end with every label at rest on a zone corner.
    if (!QTest::qWaitFor([exercise]() { return exercise->getListeEtiquettes().size() == exercise->getEtiquettes().size(); },
                         5000))
        return 1;
    QTest::qWait(1200);

    QGraphicsView *board = exercise->getVueEtiquettes();
    VireloGraphicsEtiquetteV1 *label = exercise->getEtiquettes().value(0);
    if (!label)
        return 1;
    const QList<QPointF> zones = exercise->getZonePositions();
    QVector<double> times;
    for (int i = 0; i < drags; ++i) {
        // Between the two bottom-right zones, always free on a board of six pictures or fewer.
        const QPointF to = zones.at(i % 2 ? 8 : 9) + QPointF(label->getTaille().width(), label->getTaille().height()) / 2;
        const QPointF from = label->boundingRect().center();
        QElapsedTimer timer;
        timer.start();
        mouse(board, QEvent::MouseButtonPress, from);
        mouse(board, QEvent::MouseMove, (from + to) / 2);
        mouse(board, QEvent::MouseMove, to);
        mouse(board, QEvent::MouseButtonRelease, to);
        times << timer.nsecsElapsed() / 1e3;
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    out << "one drag (" << drags << " drags): median " << QString::number(times.at(times.size() / 2), 'f', 0)
        << " us, mean " << QString::number(sum / times.size(), 'f', 0) << " us, max "
        << QString::number(times.last(), 'f', 0) << " us\n";
    out << "label at rest on zone " << zones.indexOf(label->pos()) << "\n";
    delete exercise;
    return 0;
}
