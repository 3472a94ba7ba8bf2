#ifndef DUNMARSHMAINWINDOW_H
#define DUNMARSHMAINWINDOW_H

#include <QMainWindow>

// Placeholder of the main window: titled with the long application title.
class DunmarshMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit DunmarshMainWindow(QWidget *parent = nullptr);

public slots:
    // The user's choice on the splash screen: signed-in use (true) signs in.
    void slotSessionAuthenticated(bool authentifie);
};

#endif // DUNMARSHMAINWINDOW_H
