// Shows the media-library search widget for a look under a real X server (screenshots),
// against the services the settings name (the local platform, for instance):
//   vro-show-mediatheque <mediatheque|data|fichiers> <keyword> [list|icons|preview|contributors|keywords]
// "contributors" and "keywords" show the contributor box and the keyword line instead, typing
// the keyword into them (the contributor box signs in with VIRELO_SHOW_LOGIN and
// VIRELO_SHOW_PASSWORD first).
#include "benchapp.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelosearchkeywordslineedit/virelosearchkeywordslineedit.h"
#include "virelovcardcombobox/virelovcardcombobox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// Runs one of two separate displays, each with its own event loop. The contributor and keyword
// modes build a small host window around one input box and type the keyword into it; the other
// modes open the search widget, search for the keyword, then select a result. Timers drive these
// steps because they need a running event loop, and they wait fixed times rather than for an
// answer from the services.
int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> appObject =
        benchMakeApplication(argc, argv, QStringLiteral("dunmarsh-marbelune"), QStringLiteral("1.1.2"),
                             QStringLiteral("dovrik.example"), QStringLiteral("Dovrik SARL"), QStringLiteral("1.2"));
    QApplication &app = *appObject;
    const QStringList args = app.arguments();
    const QString service = args.value(1, QStringLiteral("mediatheque"));
    const QString keyword = args.value(2, QStringLiteral("forêt"));
    const QString mode = args.value(3, QStringLiteral("list"));

    // The service argument plays no part in this branch. Returning from inside it keeps the host,
    // a local object, alive while the event loop runs.
    if (mode == QLatin1String("contributors") || mode == QLatin1String("keywords")) {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        const bool contributors = mode == QLatin1String("contributors");
        layout->addWidget(new QLabel(contributors ? QStringLiteral("Contributeur :") : QStringLiteral("Mot clé :"), &host));
        // What the typing below goes to: the editor inside the contributor box, or the keyword
        // line, which is a line edit itself.
        QLineEdit *edit = nullptr;
        VireloSearchKeywordsLineEdit *line = nullptr;
        auto *suggestions = new QListWidget(&host);
        if (contributors) {
            auto *box = new VireloVCardComboBox(&host);
            layout->addWidget(box);
            edit = box->lineEdit();
            // Credentials must be in place before the sign-on starts; the typing begins 1.5
            // seconds into the event loop without checking how the sign-on went.
            VireloNetworkAccessManagerV1::vroShared()->setLoginPassword(qEnvironmentVariable("VIRELO_SHOW_LOGIN"),
                                                            qEnvironmentVariable("VIRELO_SHOW_PASSWORD"));
            VireloNetworkAccessManagerV1::vroShared()->vroSSOLogin();
        } else {
            line = new VireloSearchKeywordsLineEdit(&host);
            line->vroSetAutoSearch(true, 1250);
            layout->addWidget(line);
            layout->addWidget(new QLabel(QStringLiteral("Suggestions du thésaurus :"), &host));
            layout->addWidget(suggestions);
            QObject::connect(line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded, suggestions, [=]() {
                // Emptied first, so the list shows the latest download and not a pile of earlier
                // ones.
                suggestions->clear();
                suggestions->addItems(line->vroGetKeywordsDownloaded());
            });
            edit = line;
        }
        // In this mode the list was never put in the layout; as a child of the host it would
        // otherwise appear over the other widgets.
        if (contributors)
            suggestions->hide();
        host.resize(520, contributors ? 120 : 320);
        host.move(40, 40);
        host.show();
        QTimer::singleShot(1500, &app, [=]() {
            // One insertion per letter, as a typist would do: "forêt" changes the text five times,
            // where setting it whole would change it once.
            for (const QChar letter : keyword)
                edit->insert(QString(letter));
        });
        return app.exec();
    }

    VireloMediathequeGetV1 widget(nullptr, service);
    // Set before the search is launched, so that the "data" service is asked for images.
    if (service == QLatin1String("data"))
        widget.vroSetSearchFileMimes(VireloMediathequeGetV1::vroMediathequeFileMimeImage);
    widget.resize(1100, 600);
    widget.move(20, 20);
    widget.show();
    QTimer::singleShot(500, &app, [&]() { widget.vroSearch(keyword); });
    // Comes two seconds after the search starts. Results that have not arrived by then leave the
    // views empty and nothing is selected.
    QTimer::singleShot(2500, &app, [&]() {
        if (mode == QLatin1String("icons"))
            widget.vroSetIconeView();
        auto *table = widget.findChild<QTableWidget *>(QStringLiteral("twMediathequeGetComplet"));
        auto *grid = widget.findChild<QListWidget *>(QStringLiteral("lwMediathequeGetSimple"));
        // In icon mode with an empty grid the test falls through to the table, which is used if it
        // has rows.
        if (mode == QLatin1String("icons") && grid && grid->count() > 0)
            grid->setCurrentRow(0);
        else if (table && table->rowCount() > 0)
            table->selectRow(0);
        // Pressed after the selection above, so a row is already current when the preview is asked
        // for.
        if (mode == QLatin1String("preview"))
            widget.findChild<QPushButton *>(QStringLiteral("btnImage"))->click();
    });
    return app.exec();
}
