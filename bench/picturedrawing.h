#ifndef PICTUREDRAWING_H
#define PICTUREDRAWING_H

// What the programs that redraw the committed pictures share: where the pictures go, the
// program's palette and font, a transparent canvas, one set of render hints and the star.
// Each program draws its own pictures; the same helpers keep their looks alike.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>
#include <cstdio>

// The folder the relative paths given to savePicture() are under, set by main() from its
// argument.
inline QString g_pictureFolder;

// The family every caption is drawn in; a program that loads the font file itself puts the
// family it registered here.
inline QString g_fontFamily = QStringLiteral("Andika");

inline const QColor kEncre(0x1f, 0x2c, 0x4e);   // the program's navy
inline const QColor kBrique(0x8c, 0x2f, 0x12);  // dark warm outline
inline const QColor kOrange(0xe8, 0x57, 0x2a);
inline const QColor kCreme(0xff, 0xf4, 0xd6);
inline const QColor kSoleil(0xff, 0xc9, 0x3c);

// Writes the image at g_pictureFolder/relative, making the folders on the way; says on
// stderr what it could not write.
inline bool savePicture(const QImage &image, const QString &relative, const char *format = "PNG",
                        int quality = -1)
{
    const QString path = g_pictureFolder + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A fully transparent picture of w x h pixels.
inline QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Smooth edges, text and scaled pictures.
inline void painterOn(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The caption font at a pixel size, bold unless told otherwise.
inline QFont police(int pixels, bool bold = true)
{
    QFont f(g_fontFamily);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A five-pointed star standing on two points, its inner corners at 0.45 of its radius.
inline QPainterPath etoile(QPointF centre, double rayon)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? rayon * 0.45 : rayon;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

#endif // PICTUREDRAWING_H
