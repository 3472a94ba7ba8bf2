#ifndef VIRELODESKTOPFILEV1_H
#define VIRELODESKTOPFILEV1_H

#include <QByteArray>
#include <QString>

// What a downloaded file may be handed to the desktop as (QDesktopServices::openUrl picks the
// application by the file's name): a picture or a PDF document, found from the content's own
// bytes, never from the name a server gave. The suffix is "png", "jpg", "gif", "bmp", "webp"
// or "pdf"; empty for anything else (programs, scripts, desktop entries, SVG, archives, texts).
QString vroDesktopSuffixForContent(const QByteArray &content);

// The name such a file is written under: the base of the server's name (its last component up
// to its first dot, "notes" for "../notes.sh"; "document" when nothing is left) and the
// suffix of its content.
QString vroDesktopFileName(const QString &serverName, const QString &suffix);

#endif // VIRELODESKTOPFILEV1_H
