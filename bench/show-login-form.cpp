// Shows the sign-on login form for a look under a real X server (screenshots): embedded as a
// page of a host window, or full screen over the greyed desktop as the network access
// manager shows it. Optional third argument: the page to show ("compte", "motdepasse",
// "parametres", "statut").
//   vro-show-login-form embedded|fullscreen [page]
#include "benchapp.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelossologinv1/virelossologinv1.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> appObject =
        benchMakeApplication(argc, argv, QStringLiteral("dunmarsh-marbelune"), QStringLiteral("1.1.2"),
                             QStringLiteral("dovrik.example"), QStringLiteral("Dovrik SARL"), QStringLiteral("1.2"));
    QApplication &app = *appObject;
    const QStringList args = app.arguments();
    const bool embedded = args.value(1) == QLatin1String("embedded");
    const QString page = args.value(2);

    QWidget host;
    VireloSSOLoginV1 *form = nullptr;
    if (embedded) {
        QPalette warm = host.palette();
        warm.setColor(QPalette::Window, QColor(0xf4, 0xe7, 0xc5));
        host.setPalette(warm);
        host.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&host);
        auto *caption = new QLabel(QStringLiteral("Mes boîtes — connexion"), &host);
        layout->addWidget(caption);
        form = new VireloSSOLoginV1(&host);
        layout->addWidget(form);
        host.resize(700, 420);
        host.show();
    } else {
        // Something on the desktop for the greyed copy to show.
        auto *backdrop = new QLabel(QStringLiteral("Bureau de l'élève"));
        backdrop->setStyleSheet(QStringLiteral("background: #3a8fd8; color: #ffe14d; font-size: 60px;"));
        backdrop->setAlignment(Qt::AlignCenter);
        backdrop->setGeometry(0, 0, 900, 500);
        backdrop->show();
        QTimer::singleShot(800, &app, [&]() {
            VireloNetworkAccessManagerV1::vroShared()->vroSSOLogin();
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *popup = qobject_cast<VireloSSOLoginV1 *>(widget))
                    form = popup;
        });
    }
    QTimer::singleShot(1500, &app, [&]() {
        if (!form)
            return;
        if (page == QLatin1String("compte"))
            form->slotVroSSOShowPageCreateAccount();
        else if (page == QLatin1String("motdepasse"))
            form->slotVroSSOShowPageRetrievePassword();
        else if (page == QLatin1String("parametres"))
            form->slotVroSSOShowPageParameters();
        else if (page == QLatin1String("statut"))
            form->vroSSOLoginDisplayStatusMessage(QPixmap(QStringLiteral(":/virelossologinv1/ok")),
                                                  QStringLiteral("Connexion réussie pour l'utilisateur zoe@ecole.example."),
                                                  nullptr);
    });
    QTimer::singleShot(20000, &app, &QApplication::quit);
    return app.exec();
}
