/*
 * Starts the program and picks one of two roads from the parsed arguments: the splash screen
 * leading to the main window, or a single exercise opened by the launcher. Both roads end in the
 * same event loop, except when the launcher gives back no view.
 */
#include "dunmarshidentity.h"
#include "dunmarshlauncher.h"
#include "dunmarshlaunchoptions.h"
#include "dunmarshmainwindow.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelosplashscreenv1/virelosplashscreenv1.h"

#include <QCommandLineParser>
#include <QDebug>

int main(int argc, char *argv[])
{
    // Qt reads this attribute while the application object is constructed, so it has to be set
    // before that.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    VireloApplicationV1 app(argc, argv, QStringLiteral(DUNMARSH_APPLICATION_NAME),
                            QStringLiteral(DUNMARSH_APPLICATION_VERSION),
                            QStringLiteral(DUNMARSH_ORGANISATION_DOMAIN),
                            QStringLiteral(DUNMARSH_ORGANISATION_NAME), QStringLiteral(DUNMARSH_UNIT_VERSION));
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

    // Declared outside the branches so that the module handed back by the launcher lives until the
    // event loop ends.
    QSharedPointer<VireloFileV1> module;
    // Signing in from the command line alone leads to the home page, signed in.
    if (!DunmarshLaunchOptions::asksForDirectRoad(arguments)) {
        VireloSplashScreenV1 *splash = new VireloSplashScreenV1(nullptr, true, Qt::WindowMaximized);
        splash->show();
        // Lets the splash appear before the main window is built, since that construction holds
        // this same thread.
        QCoreApplication::processEvents();
        splash->setDureeChargement(4000);
        splash->setMainWindow(new DunmarshMainWindow(nullptr));
    } else if (!DunmarshLauncher::launch(arguments, module)) {
        // No view means there is nothing to wait for, so the event loop is never entered.
        return 0;
    }
    return app.exec();
}
