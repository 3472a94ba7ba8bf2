#include "dunmarshidentity.h"
#include "dunmarshlauncher.h"
#include "dunmarshlaunchoptions.h"
#include "dunmarshmainwindow.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloexercicev1/vireloafterfirstframev1.h"
#include "vireloexercicev1/vireloexercicepicturesv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelosplashscreenv1/virelosplashscreenv1.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Ending the program from outside (a closed terminal, the session's end, kill) goes through
// the normal quit, so the unpacked module and the shared memory leave the temporary
// folder with it. A second signal while the first is handled ends the program at once.
int s_signalPipe[2] = { -1, -1 };

void onEndSignal(int number)
{
    std::signal(number, SIG_DFL);
    const char byte = char(number);
    if (s_signalPipe[0] >= 0)
        (void)::write(s_signalPipe[0], &byte, 1);
}

void quitOnEndSignals(QCoreApplication *app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(s_signalPipe[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app, notifier] {
        char byte = 0;
        (void)::read(s_signalPipe[1], &byte, 1);
        notifier->setEnabled(false);
        app->quit();
    });
    for (int number : { SIGTERM, SIGINT, SIGHUP })
        std::signal(number, onEndSignal);
}

} // namespace

int main(int argc, char *argv[])
{
    VireloApplicationV1::vroLeaveOutOpenGL();
    VireloApplicationV1::vroReadTimeZoneOnce();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Each road prepares its first frame's pictures beside the application object's
    // construction: the splash's picture, or the exercise frame's. The network services, which
    // neither first frame needs, come up once that frame is on its way. The road is read from
    // the raw arguments here: where they differ from the parsed ones (an option of Qt's own),
    // the pictures decode when they are first needed and the services still come up after.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (!DunmarshLaunchOptions::asksForDirectRoad(rawArguments)) {
        VireloSplashScreenV1::vroPreparePicture();
    } else {
        // Straight to an exercise, its frame's pictures are the longest work before its first
        // frame: they decode from now on, while the application object connects to the
        // display, and are scaled once its platform tells the screen.
        VireloExercicePicturesV1::vroPrepareAtStart();
    }
    VireloApplicationV1::vroDeferNetworkServices();
    VireloApplicationV1 app(argc, argv, QStringLiteral(DUNMARSH_APPLICATION_NAME),
                            QStringLiteral(DUNMARSH_APPLICATION_VERSION),
                            QStringLiteral(DUNMARSH_ORGANISATION_DOMAIN),
                            QStringLiteral(DUNMARSH_ORGANISATION_NAME), QStringLiteral(DUNMARSH_UNIT_VERSION));
    quitOnEndSignals(&app);
    app.setApplicationTitle(QObject::tr("Virelo Dunmarsh -- Marbelune"));
    // The direct road's options are read by the program, not by the application object's
    // parser: its help only lists them.
    app.getCommandLineParser()->addPositionalArgument(
            QStringLiteral("--exercice=<nom>"),
            QObject::tr("Lance directement un exercice sur le module donné par --module= : ExerciceImagesEnOrdre, "
                        "ExerciceAssocieTexte, ExerciceEnregistre ou ExerciceEcouteHistoire. Exemple : "
                        "--exercice=ExerciceEnregistre --module=data/le-petit-chat.vro"),
            QStringLiteral("[--exercice=<exercice> --module=<module.vro>]"));
    app.parseCommandLine();

    const QStringList arguments = QCoreApplication::arguments();
    qDebug() << arguments;

    QSharedPointer<VireloFileV1> module;
    // Signing in from the command line alone leads to the home page, signed in.
    if (!DunmarshLaunchOptions::asksForDirectRoad(arguments)) {
        VireloSplashScreenV1 *splash = new VireloSplashScreenV1(nullptr, true, Qt::WindowMaximized);
        splash->show();
        QCoreApplication::processEvents();
        app.vroStartNetworkServices();
        splash->setDureeChargement(4000);
        splash->setMainWindow(new DunmarshMainWindow(nullptr));
        // Closed before a session is chosen: nothing is on the screen any more, so the
        // program quits (and leaves the temporary folder as it found it).
        QObject::connect(splash, &VireloSplashScreenV1::signalVroSplashScreenClosedWithoutChoice, &app,
                         &QCoreApplication::quit, Qt::QueuedConnection);
    } else {
        QWidget *view = DunmarshLauncher::launch(arguments, module);
        if (!view)
            return 0;
        // Nothing of the exercise's first frame needs them: they come up once it is painted;
        // what asks for them sooner has them built then.
        VireloAfterFirstFrameV1::vroRun(view, &app, [&app] { app.vroStartNetworkServices(); });
    }
    return app.exec();
}
