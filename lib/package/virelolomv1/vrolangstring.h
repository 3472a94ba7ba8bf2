#ifndef VROLANGSTRING_H
#define VROLANGSTRING_H

#include <QMap>
#include <QString>
#include <QStringList>

// Multilingual texts of the metadata records: a map from a language code ("fre") to the
// texts in that language, in the order they were added. The functions give the keys no
// meaning and validate nothing.

// The first text under the key; empty when the map is empty, the key absent or its list empty.
QString vroLangStringFirst(const QMap<QString, QStringList> &map, QString key);
// The texts under the key; one empty text when the key is absent or its list is empty.
QStringList vroLangStringValues(const QMap<QString, QStringList> &map, QString key);
// The key's list becomes the one value (the empty text too).
void vroLangStringSet(QMap<QString, QStringList> &map, QString key, QString value);
// Appends the value to the key's list unless an equal text is there.
void vroLangStringAdd(QMap<QString, QStringList> &map, QString key, QString value);
// Each non-empty line "key;text;text" replaces the list under its key; other keys stay.
void vroLangStringFromText(QMap<QString, QStringList> &map, QString text);
// One line "key;text;text" per key in key order, joined by line feeds.
QString vroLangStringToText(const QMap<QString, QStringList> &map);

// The same services under the names the package and LOM code were first written against.
inline void langStringAddText(QMap<QString, QStringList> &langString, QString lang, QString text)
{
    vroLangStringAdd(langString, lang, text);
}
inline QString langStringFirstText(QMap<QString, QStringList> langString, QString lang)
{
    return vroLangStringFirst(langString, lang);
}
inline QMap<QString, QStringList> langStringFromLines(QString lines)
{
    QMap<QString, QStringList> map;
    vroLangStringFromText(map, lines);
    return map;
}
inline void langStringSetText(QMap<QString, QStringList> &langString, QString lang, QString text)
{
    vroLangStringSet(langString, lang, text);
}
inline QStringList langStringTexts(QMap<QString, QStringList> langString, QString lang)
{
    return vroLangStringValues(langString, lang);
}
inline QString langStringToLines(QMap<QString, QStringList> langString)
{
    return vroLangStringToText(langString);
}

#endif // VROLANGSTRING_H
