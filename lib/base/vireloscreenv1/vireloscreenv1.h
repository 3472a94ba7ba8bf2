#ifndef VIRELOSCREENV1_H
#define VIRELOSCREENV1_H

class QWidget;

// Centres a widget on the screen that holds it; nothing for a null widget. The windows of
// every layer use it, so it needs nothing but Qt.
void vroCenterWidgetOnScreen(QWidget *widget);

#endif // VIRELOSCREENV1_H
