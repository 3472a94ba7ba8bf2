#ifndef VIRELOPLAINPNGV1_H
#define VIRELOPLAINPNGV1_H

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's own PNG pictures read without Qt's image readers, when they are of the one
// plain kind its drawing programs write: 8 bits per sample, RGBA, not interlaced, holding
// nothing but their size, their resolution and their pixels. The pictures on the first
// screens are decoded while those screens wait for them: this reader inflates the rows
// straight into the image, takes no lock of Qt's image plugins (several workers decode side by
// side) and needs no application object (the splash screen's decodes from the start of main).
//
// The image is the one Qt's PNG reader gives (ARGB32 pixels, the resolution in dots per
// metre), or those pixels premultiplied when asked. Any other PNG (a palette, a colour profile,
// text, interlacing, ...) or a damaged one gives a null image: the caller then reads it with
// Qt's reader, which reads every kind. Reentrant; nothing is shown or logged.
namespace VireloPlainPngV1 {

// `format` is QImage::Format_ARGB32 or QImage::Format_ARGB32_Premultiplied; any other gives a
// null image.
QImage read(const QByteArray &png, QImage::Format format = QImage::Format_ARGB32);
// The same for a picture of the program's resources (":/..."); null when there is none.
QImage readResource(const QString &path, QImage::Format format = QImage::Format_ARGB32);

// The key under which QPixmap(path) keeps the picture of this file in the pixmap cache.
QString cacheKey(const QString &path);
// The picture as QPixmap(path) gives it, left in the pixmap cache as that load leaves it, with
// a picture of the program's resources of the plain kind read by this reader: Qt's reader
// tells the format of a name without a suffix by asking every image plugin of the system,
// each loaded for it (and tries a missing one's name with every format's suffix). The
// program's thread only, as QPixmap.
QPixmap pixmap(const QString &path);

} // namespace VireloPlainPngV1

#endif // VIRELOPLAINPNGV1_H
