/*
 * Looks up, edits and converts lists of texts per language directly in the caller's map, keeping
 * nothing between calls.
 */
#include "vrolangstring.h"

QString vroLangStringFirst(const QMap<QString, QStringList> &map, QString key)
{
    if (map.isEmpty())
        return QString();
    const QStringList list = map.value(key);
    return list.isEmpty() ? QString() : list.first();
}

QStringList vroLangStringValues(const QMap<QString, QStringList> &map, QString key)
{
    const QStringList list = map.value(key);
    return list.isEmpty() ? QStringList(QString()) : list;
}

void vroLangStringSet(QMap<QString, QStringList> &map, QString key, QString value)
{
    map.insert(key, QStringList(value));
}

void vroLangStringAdd(QMap<QString, QStringList> &map, QString key, QString value)
{
    // take() removes the key and gives an empty list when it was absent, so the insert at the end
    // must run even for a duplicate, or the key's texts would be lost.
    QStringList list = map.take(key);
    if (!list.contains(value, Qt::CaseSensitive))
        list.append(value);
    map.insert(key, list);
}

void vroLangStringFromText(QMap<QString, QStringList> &map, QString text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        QStringList fields = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        // Keeping empty parts guarantees a first field: "fre;a;b" gives key "fre" with a and b,
        // "fre" alone an empty list.
        const QString key = fields.takeFirst();
        map.insert(key, fields);
    }
}

QString vroLangStringToText(const QMap<QString, QStringList> &map)
{
    QStringList lines;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        lines.append(it.key() + QLatin1Char(';') + it.value().join(QLatin1Char(';')));
    return lines.join(QLatin1Char('\n'));
}
