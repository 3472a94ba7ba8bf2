/*
 * Maps a file extension to a MIME type through a fixed table.
 */
#include "virelomimetypesv1.h"

#include <QHash>

QString vroMimeTypeForExtension(QString ext)
{
    // Built once, on the first call. "PNG" is lowered and found, while ".png" with its dot gives
    // "inconnu".
    static const QHash<QString, QString> table {
        { QStringLiteral("jpg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("jpeg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("jpe"), QStringLiteral("image/jpeg") },
        { QStringLiteral("png"), QStringLiteral("image/png") },
        { QStringLiteral("svg"), QStringLiteral("image/svg+xml") },
        { QStringLiteral("ogg"), QStringLiteral("audio/ogg") },
    };
    return table.value(ext.toLower(), QStringLiteral("inconnu"));
}
