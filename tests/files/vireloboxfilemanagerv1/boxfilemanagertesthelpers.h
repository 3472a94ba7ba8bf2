#ifndef BOXFILEMANAGERTESTHELPERS_H
#define BOXFILEMANAGERTESTHELPERS_H

#include "testsupport.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

// What the box file manager tests share: its widgets by name, the message boxes it shows and
// the MD5 of files.
namespace BoxTest {

using TestSupport::child;

inline QString currentPage(QWidget *box)
{
    return child<QStackedWidget>(box, "stackedWidgetVireloBoxFileManager")->currentWidget()->objectName();
}

// The visible framework message boxes, over the box or over any other window.
inline QList<VireloMessageBoxV1 *> messageBoxes(QWidget *box)
{
    Q_UNUSED(box)
    QList<VireloMessageBoxV1 *> found;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *message = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (message->isVisible())
                found << message;
    return found;
}

inline QString titleOf(VireloMessageBoxV1 *message)
{
    return message->findChild<QLabel *>(QStringLiteral("lblTitre"))->text();
}

inline QString textOf(VireloMessageBoxV1 *message)
{
    return message->findChild<QLabel *>(QStringLiteral("lblTexte"))->text();
}

// The titles of the visible message boxes.
inline QStringList messageTitles(QWidget *box)
{
    QStringList titles;
    for (VireloMessageBoxV1 *message : messageBoxes(box))
        titles << titleOf(message);
    return titles;
}

// The first visible message box titled so, or null.
inline VireloMessageBoxV1 *messageTitled(QWidget *box, const QString &title)
{
    for (VireloMessageBoxV1 *message : messageBoxes(box))
        if (titleOf(message) == title)
            return message;
    return nullptr;
}

// Clicks a button ("btnOK", "btnAnnuler", "btnFermer") of every visible message box.
inline void answerAll(QWidget *box, const char *button)
{
    for (VireloMessageBoxV1 *message : messageBoxes(box))
        if (auto *push = message->findChild<QPushButton *>(QLatin1String(button)))
            if (push->isVisible())
                push->click();
}

inline QByteArray md5Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
}

inline QString shippedModule()
{
    return TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro"));
}

// Opens a package into the module object and gives it its file list, as the editor does
// before a save.
inline bool openForSaving(VireloFileV1 *module, const QString &path)
{
    if (!module->vroFileOpen(path, QStringLiteral("zip")))
        return false;
    return module->vroFileSetFileList(module->vroFileGetFileList(false), module->vroFileGetDirectory().absolutePath(),
                                      QStringLiteral("vro"));
}

} // namespace BoxTest

#endif // BOXFILEMANAGERTESTHELPERS_H
