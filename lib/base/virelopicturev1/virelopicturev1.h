#ifndef VIRELOPICTUREV1_H
#define VIRELOPICTUREV1_H

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The one reader of pictures that come from outside the program: the pictures of a module,
// box thumbnails, media-library previews, sign-on photos. A picture file can claim any
// size in a few bytes (a 161-byte JPEG of 23000 x 23000 decodes to 2 GB), so before any
// pixel is decoded the declared size is checked, and the picture is decoded at the size it
// is shown at, not at its own. SVG pictures are drawn without anything they name outside
// themselves (an <image> naming a file or an address is dropped), and without a DTD.
//
// Every function is reentrant; nothing is shown to the user. A refused or unreadable
// picture gives a null image and, when asked, the reason in English for the log.
namespace VireloPictureV1 {

// A file larger than this is not read at all.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
// A raster picture whose declared size exceeds either bound is refused, even when it would
// be shown smaller: most formats decode the whole picture before it can be scaled.
constexpr int MaxSide = 20000;
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;
// What a picture whose shown size is not known (or changes with the window) is decoded
// to at most.
const QSize ScreenFit(2048, 2048);

// The picture in the file, decoded to fit `fit` (keeping its proportions, or filling it
// with Qt::IgnoreAspectRatio); never decoded larger than its own size except for SVG,
// which is drawn at `fit`. An empty `fit` means ScreenFit.
QImage read(const QString &path, const QSize &fit = QSize(), Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
            QString *error = nullptr);
// The same for a picture held in memory (a reply's body).
QImage readData(const QByteArray &data, const QSize &fit = QSize(), Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
                QString *error = nullptr);
// QPixmap forms of the same (GUI thread only).
QPixmap pixmap(const QString &path, const QSize &fit = QSize(), Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
QPixmap pixmapData(const QByteArray &data, const QSize &fit = QSize(), Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

// The picture's size as its file declares it, without decoding it; invalid when the file
// is not a readable picture.
QSize declaredSize(const QString &path);

// An SVG document with everything that names outside it removed: <image> elements whose
// reference is not a "data:" address, references of other elements that are not local
// ("#id"); empty when the document is not well-formed XML or holds a DTD.
QByteArray screenSvg(const QByteArray &svg);

// What is shown where a picture is missing or refused: the path of the placeholder
// picture (a resource), and the placeholder at a size.
QString missingPicturePath();
QPixmap missingPicture(const QSize &size);

} // namespace VireloPictureV1

#endif // VIRELOPICTUREV1_H
