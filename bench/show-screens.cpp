// Shows one of the framework's secondary screens on its own, for a look under a real X
// server (screenshots):
//   vro-show-screens apropos [presentation|help|resources|news|contribute|about]
//   vro-show-screens proprietes <module.vro>
//   vro-show-screens fiche <login> <password>    (signs in first; "avatars" opens the pictures)
//   vro-show-screens etiquettes
//   vro-show-screens disque <folder> [search]
// The services are those of the settings (VIRELO_NETWORK_UPDATESERVER, ..._WEBADMINXML).
#include "benchapp.h"
#include "frmdisquelocal/frmdisquelocal.h"
#include "vireloaproposv1/vireloaproposv1.h"
#include "virelofileaboutv1/virelofileaboutv1.h"
#include "vireloidentitesuiv1/vireloidentitesuiv1.h"
#include "virelolabelv1/virelolabelframev1.h"
#include "virelolabelv1/virelolabelv1.h"
#include "virelolabelv1/virelolabelwidgetv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

// Picks a screen by the first argument, builds it with whatever sample data or arguments it needs,
// and runs the event loop from within that branch. The branches share only the application object
// and the argument list, so one can be changed without touching the others. Steps that imitate a
// user's click on a screen already showing are put on short timers, which fire once the loop runs.
// A missing or unknown screen name passes all the tests and ends the program with code 2.
int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> appObject = benchMakeApplication(argc, argv);
    QApplication &app = *appObject;
    VireloProgramValuesV1::vroShared()->setApplicationTitle(QObject::tr("Virelo Dunmarsh -- Marbelune"));
    const QStringList args = app.arguments();
    const QString screen = args.value(1);

    if (screen == QLatin1String("apropos")) {
        auto *window = new QMainWindow;
        // Gives the menu bar an entry of its own before the help menu is installed in the same
        // window.
        window->menuBar()->addMenu(QStringLiteral("&Fichier"));
        auto *apropos = new VireloAproposV1(window);
        window->setCentralWidget(apropos);
        apropos->installHelpMenu(window);
        window->resize(1000, 700);
        window->show();
        const QString tab = args.value(2);
        // Words without a branch here, "help" among them, leave the page on the tab it opened
        // with.
        if (tab == QLatin1String("presentation"))
            apropos->slotVroAproposChangeTab(0);
        else if (tab == QLatin1String("resources"))
            apropos->slotVroAproposShowResource();
        else if (tab == QLatin1String("news"))
            apropos->slotVroAproposShowNews();
        else if (tab == QLatin1String("contribute"))
            apropos->slotVroAproposShowContribute();
        else if (tab == QLatin1String("about"))
            apropos->slotVroAproposShowAbout();
        return app.exec();
    }
    if (screen == QLatin1String("proprietes")) {
        auto *view = new VireloFileAboutV1(nullptr, args.value(2));
        view->show();
        return app.exec();
    }
    if (screen == QLatin1String("fiche")) {
        auto *sheet = new VireloIdentitesUIV1(nullptr);
        sheet->show();
        // The credentials are read by position, before the sign-on that uses them. "avatars" is
        // therefore recognised only as the fourth argument, after the screen name, login and
        // password.
        VireloNetworkAccessManagerV1::vroShared()->setLoginPassword(args.value(2), args.value(3));
        VireloNetworkAccessManagerV1::vroShared()->vroSSOLogin();
        if (args.value(4) == QLatin1String("avatars"))
            QTimer::singleShot(1500, sheet, [sheet]() { sheet->findChild<QPushButton *>(QStringLiteral("btnPhoto"))->click(); });
        return app.exec();
    }
    if (screen == QLatin1String("etiquettes")) {
        auto *widget = new VireloLabelWidgetV1;
        auto *frame = new VireloLabelFrameV1(0, widget);
        // The scroll area takes ownership of the frame here, replacing the parent given at its
        // construction.
        widget->scrollArea()->setWidget(frame);
        QFont font(QStringLiteral("Andika"));
        font.setPointSize(16);
        frame->setVireloLabels({ QStringLiteral("Le chat se réveille"), QStringLiteral("Il boit son lait"),
                                 QStringLiteral("Il joue à la balle"), QStringLiteral("Il regarde l'oiseau") },
                               QStringLiteral("background-color: #fff7e0; border-radius: 6px;"),
                               QStringLiteral("background-color: #FFDAB9; border-radius: 6px;"), font);
        widget->resize(900, 260);
        widget->show();
        QTimer::singleShot(500, frame, [frame]() {
            // Plays a selection without a mouse: the frame's slot is called directly with 1, then
            // the label found under 1 is given its own selected style sheet by hand.
            frame->on_vireloLabelSelected(1);
            frame->vireloLabels().value(1)->setStyleSheet(frame->vireloLabels().value(1)->getStyleSheetSelected());
        });
        return app.exec();
    }
    if (screen == QLatin1String("disque")) {
        auto *page = new frmDisqueLocal(nullptr);
        QStringList files;
        // Walks the subfolders too, but lists files only; hidden files and folders reached through
        // symbolic links are left out by these flags.
        QDirIterator it(args.value(2), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // The iterator promises no order, so sorting keeps the screen the same from one run to the
        // next. The comparison is case-sensitive: "B.png" comes before "a.png".
        files.sort();
        page->setFichiers(files);
        // The files and the search text must both be in place before the search slot is called
        // below, as if its button had been pressed. Without a third argument the text is empty.
        page->findChild<QLineEdit *>(QStringLiteral("leRecherche"))->setText(args.value(3));
        page->show();
        page->on_btnRecherche_clicked();
        return app.exec();
    }
    return 2;
}
