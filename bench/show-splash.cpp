// Shows the splash screen as the program starts it, for a look under a real X server
// (screenshots); with a login and a password it signs in first, as the desktop's sign-on
// would, so that the choice offers the user's name and avatar.
//   vro-show-splash [login password]
#include "benchapp.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelosplashscreenv1/virelosplashscreenv1.h"

#include <QMainWindow>

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> appObject = benchMakeApplication(argc, argv);
    QApplication &app = *appObject;
    const QStringList args = app.arguments();
    auto *splash = new VireloSplashScreenV1(nullptr, true, Qt::WindowMaximized);
    splash->show();
    QCoreApplication::processEvents();
    splash->setDureeChargement(4000);
    if (args.size() >= 3) {
        VireloNetworkAccessManagerV1::vroShared()->setLoginPassword(args.at(1), args.at(2));
        VireloNetworkAccessManagerV1::vroShared()->vroSSOLogin();
    }
    auto *fenetre = new QMainWindow;
    fenetre->setWindowTitle(QStringLiteral("Fenêtre principale"));
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    splash->setMainWindow(fenetre);
    return app.exec();
}
