/*
 * A main window that takes its title from the application object and starts that object's login
 * only when told true.
 */
#include "dunmarshmainwindow.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

DunmarshMainWindow::DunmarshMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose);
    if (VireloApplicationV1 *app = vroApp())
        setWindowTitle(app->getApplicationTitle());
    resize(1024, 700);
}

void DunmarshMainWindow::slotSessionAuthenticated(bool authentifie)
{
    if (!authentifie)
        return;
    if (VireloApplicationV1 *app = vroApp())
        app->getNetworkAccessManager()->vroSSOLogin();
}
