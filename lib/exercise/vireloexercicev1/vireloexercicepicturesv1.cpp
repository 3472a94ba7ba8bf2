#include "vireloexercicepicturesv1.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPixmapCache>
#include <QScreen>

#include <future>
#include <memory>
#include <utility>

namespace {

const char kBoutons[] = ":/vireloexercicev1/boutons/";

// One worker's pictures, decoded in order; the GUI thread waits for the whole batch.
struct Batch {
    QStringList paths;
    std::shared_future<QMap<QString, QImage>> images;
};

// Pictures prepared and not handed out yet, by path (GUI thread only).
QMap<QString, std::shared_ptr<Batch>> &pending()
{
    static QMap<QString, std::shared_ptr<Batch>> batches;
    return batches;
}

void startBatch(const QStringList &paths, bool premultiply)
{
    auto batch = std::make_shared<Batch>();
    batch->paths = paths;
    // Plain images only on the worker: a pixmap is made on the GUI thread. A picture with
    // transparency is premultiplied there too, as making the pixmap would do it on a screen
    // of 24 bits or more: the pixmap then takes the image as it is.
    batch->images = std::async(std::launch::async, [paths, premultiply] {
                        QMap<QString, QImage> images;
                        for (const QString &path : paths) {
                            QImage image = QImageReader(path).read();
                            // In place: converting a copy would hold the picture twice
                            // for a moment, a few megabytes of fresh memory to touch.
                            if (premultiply && image.format() == QImage::Format_ARGB32)
                                image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                            images.insert(path, std::move(image));
                        }
                        return images;
                    }).share();
    for (const QString &path : paths)
        pending().insert(path, batch);
}

// The prepared picture of the path, taken out of the waiting ones (null when none).
bool takePrepared(const QString &path, QPixmap *pixmap)
{
    const auto it = pending().find(path);
    if (it == pending().end())
        return false;
    const std::shared_ptr<Batch> batch = it.value();
    pending().erase(it);
    const QImage image = batch->images.get().value(path);
    if (image.isNull())
        return false;
    // What QPixmap::load does with the image its reader read.
    *pixmap = QPixmap::fromImage(image);
    return !pixmap->isNull();
}

// Written as QPixmap::load writes the numbers of its key: each byte, low digit first.
template<typename T>
QString hexOf(T value)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[bytes[i] & 0xf]);
        text += QLatin1Char(digits[(bytes[i] & 0xf0) >> 4]);
    }
    return text;
}

} // namespace

namespace VireloExercicePicturesV1 {

QStringList vroRemoteControlPictures()
{
    QStringList paths;
    for (const char *name : { "btnVerifier", "btnSuivant", "btnRefaire", "btnAide", "btnCorriger", "btnQuitter" }) {
        const QString picture = QLatin1String(kBoutons) + QLatin1String(name);
        paths << picture << picture + QLatin1String("Over") << picture + QLatin1String("Disabled");
    }
    paths << QLatin1String(kBoutons) + QLatin1String("top") << QStringLiteral(":/vireloexercicev1/niveaux/1");
    return paths;
}

void vroPrepare()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // One worker per large background, one for the buttons: the frame takes them in this
    // order, the work area's (the longest to decode) first.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool premultiply = screen && screen->depth() >= 24;
    startBatch({ QStringLiteral(":/vireloexercicev1/fonds/airedetravail") }, premultiply);
    startBatch(vroRemoteControlPictures(), premultiply);
    startBatch({ QStringLiteral(":/vireloexercicev1/fonds/telecommande") }, premultiply);
    startBatch({ QStringLiteral(":/vireloexercicev1/fonds/fondmessagepetit") }, premultiply);
}

QString vroCacheKey(const QString &path)
{
    const QFileInfo info(path);
    // A pixmap made without a type is of the plain pixmap type (0).
    return QLatin1String("qt_pixmap") + info.absoluteFilePath()
        + hexOf<uint>(uint(info.lastModified().toSecsSinceEpoch())) + hexOf<quint64>(quint64(info.size()))
        + hexOf<uint>(0u);
}

QPixmap vroPixmap(const QString &path)
{
    QPixmap pixmap;
    if (!takePrepared(path, &pixmap))
        return QPixmap(path);
    QPixmapCache::insert(vroCacheKey(path), pixmap);
    return pixmap;
}

void vroPlaceInCache(const QStringList &paths)
{
    for (const QString &path : paths) {
        QPixmap pixmap;
        if (takePrepared(path, &pixmap))
            QPixmapCache::insert(vroCacheKey(path), pixmap);
    }
}

} // namespace VireloExercicePicturesV1

QPixmap VireloScaledPictureV1::scaled(const QPixmap &source, const QSize &size, Qt::AspectRatioMode mode)
{
    if (source.isNull() || source.cacheKey() != m_sourceKey || size != m_size || int(mode) != m_mode) {
        m_scaled = source.scaled(size, mode, Qt::SmoothTransformation);
        m_sourceKey = source.cacheKey();
        m_size = size;
        m_mode = int(mode);
    }
    return m_scaled;
}

QPixmap VireloScaledPictureV1::scaledToWidth(const QPixmap &source, int width)
{
    // Its own kind of ask: a width alone, kept apart from the aspect modes.
    const int kind = Qt::KeepAspectRatioByExpanding + 1;
    if (source.isNull() || source.cacheKey() != m_sourceKey || QSize(width, -1) != m_size || m_mode != kind) {
        m_scaled = source.scaledToWidth(width, Qt::SmoothTransformation);
        m_sourceKey = source.cacheKey();
        m_size = QSize(width, -1);
        m_mode = kind;
    }
    return m_scaled;
}
