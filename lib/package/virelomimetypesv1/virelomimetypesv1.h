#ifndef VIRELOMIMETYPESV1_H
#define VIRELOMIMETYPESV1_H

#include <QHash>
#include <QString>
#include <QStringList>

// The program's own table from file extension (no dot, lower case) to media type.
QHash<QString, QString> vroMimeTypeTable();
// The media type of an extension, compared in lower case; "inconnu" when the table does
// not know it. Nothing else is done to the text: ".jpg" is unknown.
QString vroMimeTypeForExtension(const QString &extension);
// The media type of every extension of the table, one entry per extension.
QStringList vroMimeTypeList();

#endif // VIRELOMIMETYPESV1_H
