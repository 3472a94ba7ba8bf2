#include "virelopicturetags.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtDebug>

#include <exception>
#include <new>
#include <string>

#include <exiv2/exiv2.hpp>

#include "virelolibraryv1/virelolibraryv1.h"
#include "virelomimetypesv1/virelomimetypesv1.h"
#include "virelopicturev1/virelopicturev1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

namespace {

// The picture painted on a 128 x 128 background, fitting in 124 x 124, as PNG bytes.
QByteArray thumbnailFromPicture(const QString &path)
{
    QImage picture = VireloPictureV1::read(path, QSize(124, 124));
    if (picture.isNull())
        return QByteArray();
    picture = picture.scaled(124, 124, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage background(QStringLiteral(":/virelofilev1/fond-vide"));
    background = background.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&background);
        painter.drawImage((124 - picture.width()) / 2 + 2, (124 - picture.height()) / 2 + 2, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    background.save(&buffer, "PNG");
    return bytes;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// exiv2 is reached through the loader at the first use of a tag, not linked: with the XML
// library it brings, it was loaded and bound at every start of the program (one to
// two milliseconds), for the tags that only publishing writes. Only its headers are
// taken; what a call needs beyond the classes' virtual functions is looked up by name, the
// member functions called with the object as their first argument, as the platform's C++
// calling convention has it. The names are those of the exiv2 the program is built with.
static_assert(EXIV2_MAJOR_VERSION == 0 && EXIV2_MINOR_VERSION == 27,
              "the names looked up in libexiv2 are those of exiv2 0.27");
const char Exiv2Library[] = "libexiv2.so.27";

struct Exiv2Calls {
    Exiv2::Image::AutoPtr (*open)(const std::string &path, bool useCurl) = nullptr;
    Exiv2::Value::AutoPtr (*createValue)(Exiv2::TypeId type) = nullptr;
    void (*makeKey)(Exiv2::ExifKey *key, const std::string &name) = nullptr;
    void (*add)(Exiv2::ExifData *exif, const Exiv2::ExifKey &key, const Exiv2::Value *value) = nullptr;
    Exiv2::Exifdatum &(*assign)(Exiv2::Exifdatum *datum, const std::string &text) = nullptr;
    // Why the tags cannot be reached; empty when every call was found.
    QString missing;
};

// Loaded once, at the first use; a library that cannot be used is said once, in the log.
const Exiv2Calls &exiv2()
{
    static const Exiv2Calls calls = [] {
        Exiv2Calls found;
        VireloLibraryV1 library(Exiv2Library, "exiv2");
        // Exiv2::ImageFactory::open(const std::string &, bool)
        library.resolve("_ZN5Exiv212ImageFactory4openERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb", &found.open);
        // Exiv2::Value::create(Exiv2::TypeId)
        library.resolve("_ZN5Exiv25Value6createENS_6TypeIdE", &found.createValue);
        // Exiv2::ExifKey::ExifKey(const std::string &)
        library.resolve("_ZN5Exiv27ExifKeyC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE", &found.makeKey);
        // Exiv2::ExifData::add(const Exiv2::ExifKey &, const Exiv2::Value *)
        library.resolve("_ZN5Exiv28ExifData3addERKNS_7ExifKeyEPKNS_5ValueE", &found.add);
        // Exiv2::Exifdatum::operator=(const std::string &)
        library.resolve("_ZN5Exiv29ExifdatumaSERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE", &found.assign);
        found.missing = library.missing();
        if (!found.missing.isEmpty())
            qWarning() << found.missing;
        return found;
    }();
    return calls;
}

// The picture, opened by exiv2 (the path in the local 8-bit encoding); null when exiv2
// cannot be loaded or gives no image object. Throws what exiv2 raises.
Exiv2::Image::AutoPtr openPicture(const QString &path)
{
    const Exiv2Calls &calls = exiv2();
    if (!calls.missing.isEmpty())
        return Exiv2::Image::AutoPtr();
    return calls.open(std::string(QFile::encodeName(path).constData()), true);
}

// An EXIF key made by exiv2 in place, and destroyed through the class's virtual destructor.
class Key
{
public:
    explicit Key(const std::string &name)
    {
        exiv2().makeKey(reinterpret_cast<Exiv2::ExifKey *>(m_storage), name);
        m_key = std::launder(reinterpret_cast<Exiv2::ExifKey *>(m_storage));
    }
    ~Key() { m_key->~ExifKey(); }
    Key(const Key &) = delete;
    Key &operator=(const Key &) = delete;
    const Exiv2::ExifKey &key() const { return *m_key; }

private:
    alignas(Exiv2::ExifKey) unsigned char m_storage[sizeof(Exiv2::ExifKey)];
    Exiv2::ExifKey *m_key = nullptr;
};

} // namespace

QByteArray VireloPictureTags::thumbnailOfFile(const QString &entryName, const QString &path)
{
    const QString lower = entryName.toLower();
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))
        || lower.endsWith(QLatin1String(".svg")) || lower.endsWith(QLatin1String(".png")))
        return thumbnailFromPicture(path);
    if (lower.endsWith(QLatin1String(".ogv"))) {
        const QFileInfo fi(path);
        QString prepared = fi.fileName();
        prepared.replace(QStringLiteral("ogv"), QStringLiteral("png"));
        prepared = fi.absolutePath() + QStringLiteral("/.thumbnails/") + prepared;
        const QImage picture(prepared);
        if (QFileInfo::exists(prepared) && !picture.isNull())
            return pngBytes(picture);
    }
    return QByteArray();
}

QByteArray VireloPictureTags::defaultThumbnail(const QString &mimeType)
{
    QString background = QStringLiteral(":/virelofilev1/fond-vide");
    if (mimeType.startsWith(QLatin1String("text/")))
        background = QStringLiteral(":/virelofilev1/fond-text");
    else if (mimeType.startsWith(QLatin1String("audio/")))
        background = QStringLiteral(":/virelofilev1/fond-music");
    else if (mimeType.startsWith(QLatin1String("video/")))
        background = QStringLiteral(":/virelofilev1/fond-video");
    return pngBytes(QImage(background));
}

QPixmap VireloPictureTags::cachedThumbnail(const QString &packageFileName)
{
    const QFileInfo info(packageFileName);
    const QString suffix = info.suffix();
    const QString home = VireloProgramValuesV1::vroHomePath();
    QString name = info.fileName();
    QString path;
    if (suffix == QLatin1String("vrb")) {
        path = home + QStringLiteral("/dunmarsh/vrbbox/.thumbnails/") + name.replace(QStringLiteral(".vrb"), QStringLiteral(".png"));
    } else if (suffix == QLatin1String("vrf")) {
        path = home + QStringLiteral("/dunmarsh/vrbbox/.thumbnails/") + name.replace(QStringLiteral(".vrf"), QStringLiteral(".png"));
    } else if (suffix == QLatin1String("vro")) {
        path = home + QStringLiteral("/dunmarsh/vrobox/") + QCoreApplication::applicationName()
                + QStringLiteral("/.thumbnails/") + name.replace(QStringLiteral(".vro"), QStringLiteral(".png"));
    } else {
        return QPixmap();
    }
    QPixmap picture;
    if (QFileInfo::exists(path))
        picture = VireloPictureV1::pixmap(path);
    return picture;
}

bool VireloPictureTags::writeExif(const QFileInfo &image, const QString &artist, const QString &copyrightText,
                                  const QString &id)
{
    if (!image.exists())
        return false;
    try {
        auto picture = openPicture(image.absoluteFilePath());
        if (!picture.get())
            return false;
        picture->readMetadata();
        // The image's own block, changed in place and written with it.
        Exiv2::ExifData &exif = picture->exifData();
        const QString software = QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion();
        const QList<QPair<QString, QString>> tags {
            { QStringLiteral("Exif.Image.Artist"), artist },
            { QStringLiteral("Exif.Image.Copyright"), copyrightText },
            { QStringLiteral("Exif.Image.Software"), software },
            { QStringLiteral("Exif.Photo.ImageUniqueID"), id },
            { QStringLiteral("Exif.Photo.UserComment"), id },
            { QStringLiteral("Exif.Image.ImageDescription"), id },
        };
        for (const auto &tag : tags) {
            const std::string key = tag.first.toStdString();
            const std::string text = tag.second.toUtf8().toStdString();
            bool found = false;
            for (auto &datum : exif) {
                if (datum.key() == key) {
                    exiv2().assign(&datum, text);
                    found = true;
                }
            }
            if (!found) {
                Exiv2::Value::AutoPtr value = exiv2().createValue(Exiv2::asciiString);
                value->read(text);
                exiv2().add(&exif, Key(key).key(), value.get());
            }
        }
        picture->writeMetadata();
        return true;
    } catch (const std::exception &error) {
        qWarning() << "vroFileWriteExif:" << image.absoluteFilePath() << error.what();
    }
    return false;
}

bool VireloPictureTags::copyExif(const QString &source, const QString &target)
{
    if (!QFileInfo::exists(source) || !QFileInfo::exists(target))
        return false;
    if (vroMimeTypeForExtension(QFileInfo(source).suffix()) != QLatin1String("image/jpeg"))
        return false;
    try {
        auto from = openPicture(source);
        auto to = openPicture(target);
        if (!from.get() || !to.get())
            return false;
        from->readMetadata();
        to->readMetadata();
        to->setExifData(from->exifData());
        to->writeMetadata();
        return true;
    } catch (const std::exception &error) {
        qWarning() << "vroFileCopyExif:" << error.what();
    }
    return false;
}

QMap<QString, QString> VireloPictureTags::readExif(const QFileInfo &image)
{
    QMultiMap<QString, QString> result;
    if (!image.exists())
        return result;
    try {
        auto picture = openPicture(image.absoluteFilePath());
        if (!picture.get())
            return result;
        picture->readMetadata();
        const Exiv2::ExifData &exif = picture->exifData();
        for (auto it = exif.begin(); it != exif.end(); ++it)
            result.insert(QString::fromStdString(it->key()), QString::fromStdString(it->toString()));
    } catch (const std::exception &error) {
        qWarning() << "vroFileReadExif:" << error.what();
    }
    return result;
}

bool VireloPictureTags::makeMiniature(const QFileInfo &file, int size, const QString &destDir)
{
    const QString suffix = file.suffix().toLower();
    const QString target = destDir + QDir::separator() + file.fileName().section(QLatin1Char('.'), 0, 0)
            + QStringLiteral(".jpg");
    static const QStringList plain { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                     QStringLiteral("ppm"), QStringLiteral("xbm"), QStringLiteral("xpm") };
    if (plain.contains(suffix)) {
        const QImage picture = VireloPictureV1::read(file.absoluteFilePath(), QSize(size, VireloPictureV1::MaxSide));
        if (picture.isNull())
            return false;
        return picture.scaledToWidth(size, Qt::SmoothTransformation).save(target, "JPG");
    }
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        return false;
    // The picture is decoded at the miniature's width (an SVG drawn without its outside
    // references), never at the size it claims.
    const QImage png = VireloPictureV1::read(file.absoluteFilePath(), QSize(size, 8 * size));
    if (png.isNull())
        return false;
    QImage canvas(size, qBound(1, int(double(size) * png.height() / png.width()), 8 * size), QImage::Format_RGB32);
    if (canvas.isNull())
        return false;
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage(canvas.rect(), png);
    }
    return canvas.save(target, "JPG");
}
