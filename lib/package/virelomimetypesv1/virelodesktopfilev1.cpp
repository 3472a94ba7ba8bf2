/*
 * Picks a file suffix from the content's detected media type and builds a plain file name that
 * ends in it.
 */
#include "virelodesktopfilev1.h"

#include <QMimeDatabase>
#include <QMimeType>

QString vroDesktopSuffixForContent(const QByteArray &content)
{
    static const char *const accepted[][2] = {
        { "image/png", "png" }, { "image/jpeg", "jpg" }, { "image/gif", "gif" },
        { "image/bmp", "bmp" }, { "image/webp", "webp" }, { "application/pdf", "pdf" },
    };
    const QMimeType type = QMimeDatabase().mimeTypeForData(content);
    for (const auto &entry : accepted)
        if (type.name() == QLatin1String(entry[0]))
            return QString::fromLatin1(entry[1]);
    return QString();
}

QString vroDesktopFileName(const QString &serverName, const QString &suffix)
{
    // Without a separator both searches give -1, so mid(0) keeps the whole name.
    const int separator = qMax(serverName.lastIndexOf(QLatin1Char('/')), serverName.lastIndexOf(QLatin1Char('\\')));
    QString base = serverName.mid(separator + 1);
    const int dot = base.indexOf(QLatin1Char('.'));
    // A name that starts with a dot, such as ".profile", is cut to nothing here and becomes
    // "document" below.
    if (dot >= 0)
        base.truncate(dot);
    base = base.trimmed();
    base.remove(QChar(0));
    if (base.isEmpty())
        base = QStringLiteral("document");
    return base.left(100) + QLatin1Char('.') + suffix;
}
