#ifndef EDITORTESTSUPPORT_H
#define EDITORTESTSUPPORT_H

#include "dunmarshmainwindow.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QAbstractState>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStateMachine>

#include <functional>

// What the tests that drive the module editor in the main window share.
namespace TestSupport {

// The names of the main window's active states, sorted.
inline QStringList activeStates(DunmarshMainWindow *window)
{
    QStringList names;
    for (QAbstractState *state : window->vroDMMWSMgetStateMachine()->configuration())
        names << state->objectName();
    names.sort();
    return names;
}

// Saves the module as a teacher does: `askToSave` presses the editor's save button, the box
// file manager takes the name, and a replaced file is confirmed. The saved package's path
// (empty when nothing was saved) and, in `ok`, whether the box reported success.
inline QString saveThroughBox(DunmarshMainWindow *window, const std::function<void()> &askToSave,
                              const QString &name, bool *ok = nullptr)
{
    VireloBoxFileManagerV1 *box = window->vroDMMWSMgetVireloBoxFileManager();
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    askToSave();
    if (activeStates(window) != QStringList { "boxFileManagerState" })
        return QString();
    box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->setText(name);
    box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
    if (saved.isEmpty()) {
        // Replacing a file asks first.
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *confirm = qobject_cast<VireloMessageBoxV1 *>(widget);
            const QLabel *title = confirm ? confirm->findChild<QLabel *>(QStringLiteral("lblTitre")) : nullptr;
            if (confirm && confirm->isVisible() && title && title->text() == QLatin1String("Confirmation")) {
                QMetaObject::invokeMethod(confirm, "on_btnOK_clicked");
                break;
            }
        }
    }
    if (saved.isEmpty())
        return QString();
    if (ok)
        *ok = saved.first().at(2).toBool();
    return saved.first().at(1).toString();
}

} // namespace TestSupport

#endif // EDITORTESTSUPPORT_H
