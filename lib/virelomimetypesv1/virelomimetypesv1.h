#ifndef VIRELOMIMETYPESV1_H
#define VIRELOMIMETYPESV1_H

#include <QString>

// Stand-in extension table: the few picture and sound types the package object meets.
QString vroMimeTypeForExtension(QString ext);

#endif // VIRELOMIMETYPESV1_H
