/*
 * Moves a widget by half the difference between the screen's size and its own, measured without
 * the window frame.
 */
#include "vireloscreenv1.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QWidget>

void vroCenterWidgetOnScreen(QWidget *widget)
{
    if (!widget)
        return;
    const QRect screen = QApplication::desktop()->screenGeometry(widget);
    const QRect own = widget->geometry();
    widget->move((screen.width() - own.width()) / 2, (screen.height() - own.height()) / 2);
}
