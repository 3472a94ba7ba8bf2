/*
 * Hands over from a one-pixel frameless window to the main window, then closes and thereby deletes
 * itself.
 */
#include "virelosplashscreenv1.h"

#include <QTimer>

VireloSplashScreenV1::VireloSplashScreenV1(QWidget *parent, bool identification, Qt::WindowStates state)
    : QWidget(parent, Qt::FramelessWindowHint), m_state(state)
{
    Q_UNUSED(identification)
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1, 1);
}

void VireloSplashScreenV1::setDureeChargement(int ms)
{
    m_duree = ms;
}

void VireloSplashScreenV1::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
    // The zero timer waits for the event loop, so the caller can finish its work first; a window
    // destroyed meanwhile leaves the QPointer null.
    QTimer::singleShot(0, this, &VireloSplashScreenV1::slotShowMainWindow);
}

void VireloSplashScreenV1::slotShowMainWindow()
{
    if (m_mainWindow) {
        m_mainWindow->setWindowState(m_state);
        m_mainWindow->show();
    }
    close();
}
