#ifndef VIRELOMIMETYPESV1_H
#define VIRELOMIMETYPESV1_H

#include <QString>

// The MIME type of a file extension from the program's own table, the extension compared
// in lower case; "inconnu" when the table does not know it.
QString vroMimeTypeForExtension(QString ext);

#endif // VIRELOMIMETYPESV1_H
