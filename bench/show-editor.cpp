// Shows the module editor inside the program's main window, reached as a teacher reaches
// it (the "Éditeur de modules" action), for a look under a real X server (screenshots):
//   vro-show-editor <view> [module.vro]
// view: home, exercises, pictures, localpictures, solutions, settings, instructions, save,
// summary, publish, unsaved (the question asked when the window closes over a changed
// module) or orderschanged (the first step deleted, and what became of the other accepted
// orders); or a message of the save step: try (the try-mode message), saved (a local save),
// savefailed (a local save that cannot be written), boxrefused (the personal box's answer to a
// save beyond its space) or published.
// Without a module a new one is begun; with one, "Modifier le module en cours" reads it.
#include "benchapp.h"
#include "dunmarshmainwindow.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

void click(QWidget *window, const char *name)
{
    if (auto *button = window->findChild<QPushButton *>(QLatin1String(name)))
        button->click();
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> appObject = benchMakeApplication(argc, argv);
    QApplication &app = *appObject;
    VireloProgramValuesV1::vroShared()->setApplicationTitle(QObject::tr("Virelo Dunmarsh -- Marbelune"));
    const QStringList args = app.arguments();
    const QString view = args.value(1, QStringLiteral("home"));
    const QString modulePath = args.value(2);

    auto *window = new DunmarshMainWindow(nullptr);
    // Into the window's own module object, the one its box file manager saves.
    if (!modulePath.isEmpty() && !window->vroDMMWSMgetVireloFile()->vroFileOpen(modulePath, QStringLiteral("zip")))
        return 1;
    // Without a window manager nothing maximises the window: it takes the screen itself.
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->showMaximized();
    window->slotSessionAuthenticated(false);

    QTimer::singleShot(1000, window, [window]() {
        if (auto *action = window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules")))
            action->trigger();
    });
    QTimer::singleShot(2000, window, [window, view, modulePath]() {
        if (view == QLatin1String("home"))
            return;
        click(window, modulePath.isEmpty() ? "btnCreateUnit" : "btnModifyCurrentUnit");
        auto *bar = window->findChild<VireloWidgetAssistantEtapesV1 *>();
        const QStringList steps { QString(), QStringLiteral("exercises"), QStringLiteral("settings"),
                                  QStringLiteral("instructions"), QStringLiteral("save") };
        const QStringList saveMessages { QStringLiteral("try"), QStringLiteral("saved"), QStringLiteral("savefailed"),
                                         QStringLiteral("published"), QStringLiteral("boxrefused") };
        const bool onSave = view == QLatin1String("summary") || view == QLatin1String("publish")
            || saveMessages.contains(view);
        if (bar && (steps.indexOf(view) > 1 || onSave))
            bar->vroWidgetAssistantSetEtapeCourante(onSave ? 4 : steps.indexOf(view));
        if (view == QLatin1String("pictures") || view == QLatin1String("localpictures"))
            click(window, "btnAjouteImage");
        if (view == QLatin1String("localpictures")) {
            if (auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tw_loadPictures")))
                tabs->setCurrentIndex(tabs->count() - 1);
        }
        if (view == QLatin1String("solutions"))
            click(window, "btnAutresSolutions");
        if (view == QLatin1String("summary"))
            click(window, "btnShowAbstract");
        if (view == QLatin1String("publish"))
            click(window, "btnMediathequePush");
        if (view == QLatin1String("unsaved")) {
            if (auto *title = window->findChild<QLineEdit *>(QStringLiteral("leTitreExercice"))) {
                title->setText(title->text() + QStringLiteral(" (2)"));
                emit title->editingFinished();
            }
            window->close();
        }
        if (view == QLatin1String("orderschanged")) {
            if (auto *steps = window->findChild<QListWidget *>(QStringLiteral("lwImagesExercice")))
                steps->setCurrentRow(0);
            click(window, "btnSupprimeImage");
        }
        if (view == QLatin1String("try"))
            click(window, "btnTrySettings");
        if (view == QLatin1String("published")) {
            if (auto *push = window->findChild<VireloMediathequePushV1 *>())
                emit push->signalMediathequePushFileUploaded(1);
        }
        if (view == QLatin1String("boxrefused")) {
            click(window, "btnSaveUnit");
            // The file service's answer as it comes for a box that is full.
            QTimer::singleShot(1000, window, [window]() {
                QVariant answer = QVariantMap { { QStringLiteral("status"), QStringLiteral("507") },
                                                { QStringLiteral("Message"), QStringLiteral("Votre espace de stockage est plein.") } };
                window->vroDMMWSMgetVireloBoxFileManager()->rpcFileUpload(answer, nullptr);
            });
        }
        if (view == QLatin1String("saved") || view == QLatin1String("savefailed")) {
            click(window, "btnSaveUnit");
            // Once the box file manager shows, in save mode.
            QTimer::singleShot(1000, window, [window, view]() {
                VireloBoxFileManagerV1 *box = window->vroDMMWSMgetVireloBoxFileManager();
                const QString name = QStringLiteral("mon-module-du-lac");
                // A folder in the package's place: the package cannot be written.
                if (view == QLatin1String("savefailed"))
                    QDir().mkpath(QDir::homePath() + QStringLiteral("/dunmarsh/vrobox/dunmarsh-marbelune/") + name + ".vro/x");
                box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->setText(name);
                click(box, "btnNomFichierSauvegarder");
                // The question about replacing the file is answered "OK" (it alone carries the
                // file's name in its "What's this").
                for (QWidget *widget : QApplication::allWidgets())
                    if (widget->isVisible() && widget->metaObject()->className() == QByteArray("VireloMessageBoxV1")
                        && widget->whatsThis() == name) {
                        QMetaObject::invokeMethod(widget, "on_btnOK_clicked");
                        break;
                    }
            });
        }
    });
    return app.exec();
}
