#ifndef VIRELOSPLASHSCREENV1_H
#define VIRELOSPLASHSCREENV1_H

#include <QPointer>
#include <QWidget>

// Placeholder of the splash screen: it shows the main window as soon as it is given one,
// in the state given to its constructor, and closes itself.
class VireloSplashScreenV1 : public QWidget
{
    Q_OBJECT
public:
    VireloSplashScreenV1(QWidget *parent, bool identification, Qt::WindowStates state);
    // The loading ends after ms milliseconds.
    void setDureeChargement(int ms);
    // Keeps the main window, shown once the loading has ended.
    void setMainWindow(QWidget *window);

private slots:
    void slotShowMainWindow();

private:
    QPointer<QWidget> m_mainWindow;
    Qt::WindowStates m_state;
    int m_duree = 0;
};

#endif // VIRELOSPLASHSCREENV1_H
