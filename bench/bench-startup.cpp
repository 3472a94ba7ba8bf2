// Start-up time to the first painted frame, in four forms: "vide", a bare Qt Widgets
// program showing one empty window (the floor); "splash", the program's own start as its
// main() does it, up to the splash screen's first frame; "accueil", the program's
// application object and the home page filling the screen, up to the page's first frame;
// "exercice", the program's direct launch of an exercise on a module (its
// --exercice=<name> --module=<file> road), up to the first frame of the exercise's window;
// "fenetre", the main window on its home page as the splash screen shows it once the user
// has chosen, up to its first frame.
// The launch time comes from the environment (VRO_T0, nanoseconds of the real-time clock,
// taken by the caller just before starting the program); the program prints
// "<form> <milliseconds> ms" at the end of that first frame and quits, or stays open when
// VRO_STAY is set (the idle measures of run-idle-bench.sh).
//   VRO_T0=$(date +%s%N) vro-bench-startup vide|splash|accueil|fenetre
//   VRO_T0=$(date +%s%N) vro-bench-startup exercice <exercise name> <module.vro>
// Built twice: vro-bench-startup with every form, and vro-bench-floor (VRO_BENCH_FLOOR),
// the empty window alone, linked against Qt only, so that the floor loads none of the
// program's libraries.
#ifndef VRO_BENCH_FLOOR
#include "dunmarshidentity.h"
#include "dunmarshlauncher.h"
#include "dunmarshmainwindow.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloexercicev1/vireloafterfirstframev1.h"
#include "vireloexercicev1/vireloexercicepicturesv1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelosplashscreenv1/virelosplashscreenv1.h"
#endif

#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
QByteArray g_forme;

void premiereImage()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    timespec maintenant;
    clock_gettime(CLOCK_REALTIME, &maintenant);
    const qint64 t0 = qEnvironmentVariable("VRO_T0").toLongLong();
    const qint64 ns = qint64(maintenant.tv_sec) * 1000000000LL + maintenant.tv_nsec;
    std::printf("%s %.1f ms\n", g_forme.constData(), t0 > 0 ? (ns - t0) / 1e6 : -1.0);
    std::fflush(stdout);
    if (qEnvironmentVariableIsEmpty("VRO_STAY"))
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// The first paint of any widget: on the direct road the exercise's window is the first.
class PremierePeinture : public QObject
{
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            premiereImage();
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

class FenetreVide : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        premiereImage();
    }
};

#ifndef VRO_BENCH_FLOOR
class Splash : public VireloSplashScreenV1
{
public:
    Splash() : VireloSplashScreenV1(nullptr, true, Qt::WindowMaximized) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        VireloSplashScreenV1::paintEvent(event);
        premiereImage();
    }
};

class Accueil : public VireloPageAccueilV1
{
public:
    using VireloPageAccueilV1::VireloPageAccueilV1;

protected:
    bool viewportEvent(QEvent *event) override
    {
        const bool traite = VireloPageAccueilV1::viewportEvent(event);
        if (event->type() == QEvent::Paint)
            premiereImage();
        return traite;
    }
};
#endif
} // namespace

int main(int argc, char **argv)
{
    g_forme = argc > 1 ? QByteArray(argv[1]) : QByteArray("vide");
    if (g_forme == "vide") {
        QApplication app(argc, argv);
        FenetreVide fenetre;
        fenetre.resize(869, 530);
        fenetre.show();
        return app.exec();
    }
#ifdef VRO_BENCH_FLOOR
    std::fprintf(stderr, "usage: vro-bench-floor [vide]\n");
    return 2;
#else
    VireloApplicationV1::vroLeaveOutOpenGL();
    VireloApplicationV1::vroReadTimeZoneOnce();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    if (g_forme == "splash") {
        VireloSplashScreenV1::vroPreparePicture();
        VireloApplicationV1::vroDeferNetworkServices();
    }
    if (g_forme == "exercice") {
        VireloExercicePicturesV1::vroPrepareAtStart();
        VireloApplicationV1::vroDeferNetworkServices();
    }
    VireloApplicationV1 app(argc, argv, QStringLiteral(DUNMARSH_APPLICATION_NAME),
                            QStringLiteral(DUNMARSH_APPLICATION_VERSION), QStringLiteral(DUNMARSH_ORGANISATION_DOMAIN),
                            QStringLiteral(DUNMARSH_ORGANISATION_NAME), QStringLiteral(DUNMARSH_UNIT_VERSION));
    if (g_forme == "splash") {
        auto *splash = new Splash;
        splash->show();
        QCoreApplication::processEvents();
        app.vroStartNetworkServices();
        splash->setDureeChargement(4000);
        return app.exec();
    }
    if (g_forme == "exercice") {
        if (argc < 4) {
            std::fprintf(stderr, "usage: vro-bench-startup exercice <exercise name> <module.vro>\n");
            return 2;
        }
        PremierePeinture peinture;
        app.installEventFilter(&peinture);
        QSharedPointer<VireloFileV1> module;
        const QStringList arguments = { QString::fromLocal8Bit(argv[0]),
                                        QStringLiteral("--exercice=") + QString::fromLocal8Bit(argv[2]),
                                        QStringLiteral("--module=") + QString::fromLocal8Bit(argv[3]) };
        QWidget *view = DunmarshLauncher::launch(arguments, module);
        if (!view)
            return 1;
        VireloAfterFirstFrameV1::vroRun(view, &app, [&app] { app.vroStartNetworkServices(); });
        return app.exec();
    }
    if (g_forme == "fenetre") {
        PremierePeinture peinture;
        app.installEventFilter(&peinture);
        auto *fenetre = new DunmarshMainWindow(nullptr);
        fenetre->show();
        fenetre->setWindowState(Qt::WindowMaximized);
        return app.exec();
    }
    QWidget hote;
    hote.setGeometry(QGuiApplication::primaryScreen()->geometry());
    new Accueil(&hote);
    hote.show();
    return app.exec();
#endif
}
