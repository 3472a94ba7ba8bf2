#include "virelopicturev1.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

void setError(QString *error, const QString &why)
{
    if (error)
        *error = why;
}

bool isSvg(const QByteArray &head)
{
    // Sniffed from the content, never from a name: a module or a server chooses names.
    const QByteArray start = head.left(4096).trimmed();
    if (start.startsWith("\x1f\x8b"))
        return false; // compressed SVG is not taken at all
    return (start.startsWith("<?xml") || start.startsWith("<svg") || start.startsWith("<!--")
            || start.startsWith("<!DOCTYPE"))
           && head.left(4096).contains("<svg");
}

// The size to decode at: the declared size fitted into `fit`, never larger than the
// declared size for raster pictures.
QSize target(const QSize &declared, const QSize &fit, Qt::AspectRatioMode mode, bool vector)
{
    const QSize box = fit.isEmpty() ? VireloPictureV1::ScreenFit : fit;
    QSize size = declared.scaled(box, mode == Qt::IgnoreAspectRatio ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    if (!vector && (size.width() > declared.width() || size.height() > declared.height()))
        size = declared;
    return size.expandedTo(QSize(1, 1));
}

QImage decode(QIODevice *device, const QByteArray &format, const QSize &fit, Qt::AspectRatioMode mode,
              bool vector, QString *error)
{
    QImageReader reader(device, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    // The format is known: the reader takes that format's own handler, where it would ask
    // every image plugin of the system first, each loaded for it.
    reader.setAutoDetectImageFormat(format.isEmpty());
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) {
        setError(error, QStringLiteral("not a picture, or no declared size"));
        return QImage();
    }
    if (!vector
        && (declared.width() > VireloPictureV1::MaxSide || declared.height() > VireloPictureV1::MaxSide
            || qint64(declared.width()) * declared.height() > VireloPictureV1::MaxPixels)) {
        setError(error, QStringLiteral("declared size %1x%2 too large").arg(declared.width()).arg(declared.height()));
        return QImage();
    }
    const QSize size = target(declared, fit, mode, vector);
    // Formats that decode scaled (JPEG, SVG) never hold the whole picture; the others are
    // bounded by the declared size checked above.
    if (size != declared)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        setError(error, reader.errorString());
        return QImage();
    }
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage fromBytes(const QByteArray &data, const QSize &fit, Qt::AspectRatioMode mode, QString *error)
{
    if (data.size() > VireloPictureV1::MaxFileBytes) {
        setError(error, QStringLiteral("picture larger than %1 bytes").arg(VireloPictureV1::MaxFileBytes));
        return QImage();
    }
    if (isSvg(data)) {
        QByteArray screened = VireloPictureV1::screenSvg(data);
        if (screened.isEmpty()) {
            setError(error, QStringLiteral("SVG refused"));
            return QImage();
        }
        QBuffer buffer(&screened);
        buffer.open(QIODevice::ReadOnly);
        return decode(&buffer, "svg", fit, mode, true, error);
    }
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // An SVG or a format sniffed as one of the vector ones never gets here. A PNG is told by
    // its signature, as Qt's own PNG reader tells it: Qt's sniffing asks every image plugin of
    // the system first, each loaded for it.
    const QByteArray format = data.startsWith("\x89PNG\r\n\x1a\n") ? QByteArray("png")
                                                                       : QImageReader::imageFormat(&buffer);
    if (format.startsWith("svg") || format.isEmpty()) {
        setError(error, QStringLiteral("unknown picture format"));
        return QImage();
    }
    return decode(&buffer, format, fit, mode, false, error);
}

bool localReference(const QStringRef &value)
{
    return value.trimmed().startsWith(QLatin1Char('#'));
}

} // namespace

namespace VireloPictureV1 {

QImage read(const QString &path, const QSize &fit, Qt::AspectRatioMode mode, QString *error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no file"));
        return QImage();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return QImage();
    }
    if (file.size() > MaxFileBytes) {
        setError(error, QStringLiteral("picture larger than %1 bytes").arg(MaxFileBytes));
        return QImage();
    }
    return fromBytes(file.readAll(), fit, mode, error);
}

QImage readData(const QByteArray &data, const QSize &fit, Qt::AspectRatioMode mode, QString *error)
{
    return fromBytes(data, fit, mode, error);
}

QPixmap pixmap(const QString &path, const QSize &fit, Qt::AspectRatioMode mode)
{
    return QPixmap::fromImage(read(path, fit, mode));
}

QPixmap pixmapData(const QByteArray &data, const QSize &fit, Qt::AspectRatioMode mode)
{
    return QPixmap::fromImage(readData(data, fit, mode));
}

QSize declaredSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return QSize();
    const QByteArray head = file.peek(4096);
    if (isSvg(head)) {
        QByteArray screened = screenSvg(file.readAll());
        QBuffer buffer(&screened);
        buffer.open(QIODevice::ReadOnly);
        return screened.isEmpty() ? QSize() : QImageReader(&buffer, "svg").size();
    }
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (format.startsWith("svg"))
        return QSize();
    return reader.size();
}

QByteArray screenSvg(const QByteArray &svg)
{
    QXmlStreamReader in(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int skipping = 0; // depth inside a dropped element
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        switch (token) {
        case QXmlStreamReader::DTD:
            // Entities could name files or grow without bound: no DTD at all.
            return QByteArray();
        case QXmlStreamReader::EntityReference:
            return QByteArray();
        case QXmlStreamReader::StartElement: {
            if (skipping) {
                ++skipping;
                break;
            }
            QXmlStreamAttributes kept;
            bool drop = false;
            for (const QXmlStreamAttribute &attribute : in.attributes()) {
                if (attribute.name() == QLatin1String("href")) {
                    const QStringRef value = attribute.value();
                    const bool inlinePicture = in.name() == QLatin1String("image")
                                               && value.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
                    if (!inlinePicture && !localReference(value)) {
                        // An outside picture is dropped whole; another element only loses the reference.
                        if (in.name() == QLatin1String("image"))
                            drop = true;
                        continue;
                    }
                }
                kept.append(attribute);
            }
            if (drop) {
                skipping = 1;
                break;
            }
            writer.writeStartElement(in.namespaceUri().toString(), in.name().toString());
            for (const QXmlStreamNamespaceDeclaration &ns : in.namespaceDeclarations())
                writer.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            for (const QXmlStreamAttribute &attribute : kept)
                writer.writeAttribute(attribute);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (skipping) {
                --skipping;
                break;
            }
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!skipping)
                writer.writeCharacters(in.text().toString());
            break;
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:
            break; // comments and processing instructions are not needed to draw
        }
    }
    if (in.hasError())
        return QByteArray();
    return out;
}

QString missingPicturePath()
{
    return QStringLiteral(":/virelopicturev1/manquante.png");
}

QPixmap missingPicture(const QSize &size)
{
    QPixmap picture(size.isEmpty() ? QSize(64, 64) : size);
    picture.fill(Qt::red);
    return picture;
}

} // namespace VireloPictureV1
