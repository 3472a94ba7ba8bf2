// Shows the home page filling a maximised window, for a look under a real X server
// (screenshots). "bulles" shows every bubble as the space bar does; "plie" folds the
// graphic menu once it has unfolded.
//   vro-show-home-page [bulles] [plie]
#include "benchapp.h"
#include "virelographicmenuv1/virelographicmenuv1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

namespace {
// The main window's part: refit the page whenever the host changes size.
class Hote : public QWidget
{
public:
    VireloPageAccueilV1 *page = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (page)
            page->setDimensionsWidget();
    }
};
} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> appObject = benchMakeApplication(argc, argv);
    QApplication &app = *appObject;
    const QStringList args = app.arguments();
    Hote hote;
    hote.setWindowTitle(QStringLiteral("Accueil"));
    hote.page = new VireloPageAccueilV1(&hote);
    // Without a window manager nothing maximises: the window takes the screen itself.
    hote.setGeometry(QGuiApplication::primaryScreen()->geometry());
    hote.showMaximized();
    if (args.contains(QStringLiteral("bulles")))
        hote.page->afficherBulles(true, true);
    if (args.contains(QStringLiteral("plie")))
        QTimer::singleShot(2500, hote.page->getGraphicMenu(), &VireloGraphicMenuV1::plierMenu);
    return app.exec();
}
