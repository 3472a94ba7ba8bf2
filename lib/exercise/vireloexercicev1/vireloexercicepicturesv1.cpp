#include "vireloexercicepicturesv1.h"

#include "vireloexercicev1.h"

#include "virelofontconfigv1/virelofontconfigv1.h"
#include "vireloplainpngv1/vireloplainpngv1.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPixmapCache>
#include <QScreen>
#include <QThreadPool>
#include <QVector>

#include <future>
#include <memory>
#include <utility>

namespace {

const char kBoutons[] = ":/vireloexercicev1/boutons/";

// An ask for a picture already scaled, as the frame makes it: by a size (and aspect mode),
// or by a width alone (kind kParLargeur).
const int kParLargeur = Qt::KeepAspectRatioByExpanding + 1;

// A decoded picture and its copies scaled ahead.
struct Scaled {
    QSize size;
    int kind = 0;
    QImage image;
};
struct Prepared {
    QImage image;
    QVector<Scaled> scaled;
    // Its key in the pixmap cache, looked up with the decode (the file's date and size).
    QString cacheKey;
};

// One worker's pictures, decoded in order; the GUI thread waits for the whole batch.
struct Batch {
    QStringList paths;
    std::shared_future<QMap<QString, Prepared>> images;
};

// Pictures prepared and not handed out yet, by path (GUI thread only).
QMap<QString, std::shared_ptr<Batch>> &pending()
{
    static QMap<QString, std::shared_ptr<Batch>> batches;
    return batches;
}

// Copies scaled ahead, by the cache key of the pixmap made from their source (GUI thread
// only); the first ask for a source takes them all.
QMap<qint64, QVector<Scaled>> &scaledAhead()
{
    static QMap<qint64, QVector<Scaled>> scaled;
    return scaled;
}

// What the copies scaled ahead depend on: the direct launch's ratio, read from the screen
// once the platform is up.
struct ScreenFacts {
    float ratio = 0;
};

// How a batch's pictures are scaled ahead, besides their decode.
enum class Scaling {
    None,
    // Each picture to its own size times the ratio, keeping its proportions, as the frame
    // shows its backgrounds.
    ByRatio,
    // The remote control's top and first level to its width at the ratio, as it shows them.
    RemoteWidths,
};

// The pictures that the remote control shows at its own width at the ratio (the very sum it
// makes, a float ratio times an int).
QMap<QString, int> remoteWidths(float ratio)
{
    QMap<QString, int> widths;
    if (ratio > 0) {
        const int width = int(ratio * VireloExercicePicturesV1::vroRemoteControlWidth());
        widths.insert(QLatin1String(kBoutons) + QLatin1String("top"), width);
        widths.insert(QStringLiteral(":/vireloexercicev1/niveaux/1"), width);
    }
    return widths;
}

void startBatch(const QStringList &paths, bool premultiply, Scaling scaling,
                const std::shared_future<ScreenFacts> &facts)
{
    auto batch = std::make_shared<Batch>();
    batch->paths = paths;
    // Plain images only on the worker: a pixmap is made on the GUI thread. A picture with
    // transparency is premultiplied there too, as making the pixmap would do it on a screen
    // of 24 bits or more: the pixmap then takes the image as it is.
    const auto decode = [paths, premultiply, scaling, facts] {
        QMap<QString, Prepared> images;
        for (const QString &path : paths) {
            Prepared prepared;
            // The program's own plain pictures without Qt's readers, whose
            // plugins' lock the workers would take in turn, and premultiplied
            // as they are made; any other picture with Qt's reader.
            prepared.image = VireloPlainPngV1::readResource(
                    path, premultiply ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
            if (prepared.image.isNull()) {
                prepared.image = QImageReader(path).read();
                // In place: converting a copy would hold the picture twice
                // for a moment, a few megabytes of fresh memory to touch.
                if (premultiply && prepared.image.format() == QImage::Format_ARGB32)
                    prepared.image = std::move(prepared.image)
                                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            }
            prepared.cacheKey = VireloExercicePicturesV1::vroCacheKey(path);
            images.insert(path, std::move(prepared));
        }
        // Decoded from the program's start on, scaled once the screen is known. Never
        // left waiting: without an application object to tell the screen, nothing is
        // scaled ahead, and the frame scales its pictures as usual.
        if (scaling == Scaling::None || facts.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            return images;
        ScreenFacts known;
        try {
            known = facts.get();
        } catch (const std::future_error &) {
            // The program ended before telling it.
            return images;
        }
        const float ratio = scaling == Scaling::ByRatio ? known.ratio : 0;
        const QMap<QString, int> widths =
                scaling == Scaling::RemoteWidths ? remoteWidths(known.ratio) : QMap<QString, int>();
        for (auto it = images.begin(); it != images.end(); ++it) {
            const QString &path = it.key();
            Prepared &prepared = it.value();
            const int width = widths.value(path);
            if (width > 0 && !prepared.image.isNull()) {
                Scaled scaled;
                scaled.size = QSize(width, -1);
                scaled.kind = kParLargeur;
                scaled.image = prepared.image.scaledToWidth(width, Qt::SmoothTransformation);
                prepared.scaled.append(scaled);
            } else if (ratio > 0 && !prepared.image.isNull()) {
                // The very sums the frame's widgets make (a float ratio).
                const float r = ratio;
                Scaled scaled;
                scaled.size = QSize(qRound(prepared.image.width() * r), qRound(prepared.image.height() * r));
                scaled.kind = Qt::KeepAspectRatio;
                scaled.image = prepared.image.scaled(scaled.size, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
                prepared.scaled.append(scaled);
            }
        }
        return images;
    };
    auto work = std::make_shared<std::packaged_task<QMap<QString, Prepared>()>>(decode);
    batch->images = work->get_future().share();
    // On a thread of Qt's own pool: Qt spreads an image's conversion or smooth scaling over
    // its pool's threads only when asked from a thread outside it, and the seven workers,
    // each spreading its pictures over a dozen more threads that fault in fresh memory side
    // by side, would cost more time in all than they save, and slow the program's thread on
    // a machine of few processors. Below the usual priority, so that work Qt spreads from the
    // program's thread meanwhile is not queued behind them.
    QThreadPool::globalInstance()->start([work] { (*work)(); }, -1);
    for (const QString &path : paths)
        pending().insert(path, batch);
}

// The prepared picture of the path, taken out of the waiting ones (false when none), and
// its key in the pixmap cache.
bool takePrepared(const QString &path, QPixmap *pixmap, QString *cacheKey)
{
    const auto it = pending().find(path);
    if (it == pending().end())
        return false;
    const std::shared_ptr<Batch> batch = it.value();
    pending().erase(it);
    const Prepared prepared = batch->images.get().value(path);
    if (prepared.image.isNull())
        return false;
    // What QPixmap::load does with the image its reader read.
    *pixmap = QPixmap::fromImage(prepared.image);
    if (pixmap->isNull())
        return false;
    *cacheKey = prepared.cacheKey;
    // The copies scaled ahead stand for the pixmap's own scaling only when the pixmap holds
    // the very pixels they were scaled from (no conversion on the way).
    if (!prepared.scaled.isEmpty() && pixmap->toImage().cacheKey() == prepared.image.cacheKey())
        scaledAhead().insert(pixmap->cacheKey(), prepared.scaled);
    return true;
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
    // The separating lines' background, which their style sheet names without a suffix: found
    // nowhere in the cache, Qt's reader would tell its format by asking every image plugin of
    // the system, each loaded for it.
    paths << QStringLiteral(":/vireloexercicev1/fonds/lblCustom");
    return paths;
}

QStringList vroMessagePlayerPictures()
{
    QStringList paths;
    for (const char *name : { "pause", "play", "stop", "hp" }) {
        const QString picture = QStringLiteral(":/controlaudio/") + QLatin1String(name);
        paths << picture + QLatin1String(".png") << picture + QLatin1String("_hover.png")
              << picture + QLatin1String("_gris.png");
    }
    return paths;
}

} // namespace VireloExercicePicturesV1

namespace {

// Whether the frame's pictures were asked for already (GUI thread, or main() before any).
bool &started()
{
    static bool asked = false;
    return asked;
}

// One worker per large background, four for the buttons: the frame takes them in this
// order, the work area's (the longest to decode) first. The work area and the remote
// control show their backgrounds scaled to the direct launch's ratio, which the workers make
// too once `facts` tells it; an ask at any other size scales as usual.
void startFrameBatches(bool premultiply, const std::shared_future<ScreenFacts> &facts)
{
    startBatch({ QStringLiteral(":/vireloexercicev1/fonds/airedetravail") }, premultiply, Scaling::ByRatio, facts);
    // The remote control takes its pictures at once, as it is made: four workers share
    // them, or the control would wait for one worker to decode them all in a row.
    const QStringList remote = VireloExercicePicturesV1::vroRemoteControlPictures();
    const int share = (remote.size() + 3) / 4;
    for (int first = 0; first < remote.size(); first += share)
        startBatch(remote.mid(first, share), premultiply, Scaling::RemoteWidths, facts);
    startBatch({ QStringLiteral(":/vireloexercicev1/fonds/telecommande") }, premultiply, Scaling::ByRatio, facts);
    startBatch(QStringList { QStringLiteral(":/vireloexercicev1/fonds/fondmessagepetit") }
                       + VireloExercicePicturesV1::vroMessagePlayerPictures(),
               premultiply, Scaling::None, facts);
}

// The screen's facts that pictures decoded before the application object wait for.
std::promise<ScreenFacts> &screenFactsToCome()
{
    static std::promise<ScreenFacts> facts;
    return facts;
}

// The screen's facts, and whether its pictures are premultiplied as its pixmaps are; the
// desktop's size is the screens' area, read from the screen: the widgets may not be ready
// yet at start.
ScreenFacts screenFacts(bool *premultiply)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    *premultiply = screen && screen->depth() >= 24;
    ScreenFacts facts;
    facts.ratio = VireloExercicePicturesV1::vroDirectLaunchRatio(screen ? screen->virtualGeometry().size() : QSize());
    return facts;
}

} // namespace

namespace VireloExercicePicturesV1 {

void vroPrepare()
{
    if (started())
        return;
    started() = true;
    bool premultiply = false;
    std::promise<ScreenFacts> facts;
    facts.set_value(screenFacts(&premultiply));
    startFrameBatches(premultiply, facts.get_future().share());
}

float vroDirectLaunchRatio(const QSize &desktop)
{
    return float(qMin(desktop.width() / 2048.0, desktop.height() / 1100.0));
}

void vroPrepareAtStart()
{
    // The exercise's first texts wait for Qt's font database, which waits for fontconfig's
    // set-up: that needs no display and starts now.
    VireloFontconfigV1::vroSetUpOnWorker();
    if (!QCoreApplication::instance() && !started()) {
        // Before the application object: the pictures decode while it connects to the
        // display, premultiplied as a screen of 24 bits or more (every screen but the
        // oldest) makes its pixmaps; they are scaled once the platform tells the screen.
        // On a screen of fewer bits they are left aside, and the frame loads its own.
        started() = true;
        startFrameBatches(true, screenFactsToCome().get_future().share());
        qAddPreRoutine([] {
            // Once: Qt runs its pre-routines for every application object of the process.
            static bool told = false;
            if (told)
                return;
            told = true;
            bool premultiply = false;
            screenFactsToCome().set_value(screenFacts(&premultiply));
            if (!premultiply)
                pending().clear();
            VireloExerciceV1::vroPrepareSessionBus();
        });
        return;
    }
    // The session bus too, which the first caption waits for (see VireloExerciceV1): the
    // platform is up, and the frame's building comes soon after.
    qAddPreRoutine([] {
        VireloExerciceV1::vroPrepareSessionBus();
        vroPrepare();
    });
}

QString vroCacheKey(const QString &path)
{
    return VireloPlainPngV1::cacheKey(path);
}

QPixmap vroPixmap(const QString &path)
{
    QPixmap pixmap;
    QString key;
    if (takePrepared(path, &pixmap, &key)) {
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }
    // Never prepared: as QPixmap(path) would load it, the program's own plain pictures
    // without Qt's reader.
    return VireloPlainPngV1::pixmap(path);
}

QPixmap vroPixmapOutOfCache(const QString &path)
{
    QPixmap pixmap;
    QString key;
    // Never prepared: loaded as usual (the frame's other pictures then load after it).
    if (!takePrepared(path, &pixmap, &key))
        return QPixmap(path);
    return pixmap;
}

void vroPlaceInCache(const QStringList &paths)
{
    for (const QString &path : paths) {
        QPixmap pixmap;
        QString key;
        if (takePrepared(path, &pixmap, &key))
            QPixmapCache::insert(key, pixmap);
    }
}

bool vroTakeScaled(const QPixmap &source, const QSize &size, int kind, QPixmap *scaled)
{
    if (source.isNull())
        return false;
    const auto it = scaledAhead().find(source.cacheKey());
    if (it == scaledAhead().end())
        return false;
    const QVector<Scaled> copies = it.value();
    scaledAhead().erase(it);
    for (const Scaled &copy : copies) {
        if (copy.size == size && copy.kind == kind && !copy.image.isNull()) {
            *scaled = QPixmap::fromImage(copy.image);
            return !scaled->isNull();
        }
    }
    return false;
}

} // namespace VireloExercicePicturesV1

QPixmap VireloScaledPictureV1::scaled(const QPixmap &source, const QSize &size, Qt::AspectRatioMode mode)
{
    if (source.isNull() || source.cacheKey() != m_sourceKey || size != m_size || int(mode) != m_mode) {
        if (!VireloExercicePicturesV1::vroTakeScaled(source, size, int(mode), &m_scaled))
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
    const int kind = kParLargeur;
    if (source.isNull() || source.cacheKey() != m_sourceKey || QSize(width, -1) != m_size || m_mode != kind) {
        if (!VireloExercicePicturesV1::vroTakeScaled(source, QSize(width, -1), kind, &m_scaled))
            m_scaled = source.scaledToWidth(width, Qt::SmoothTransformation);
        m_sourceKey = source.cacheKey();
        m_size = QSize(width, -1);
        m_mode = kind;
    }
    return m_scaled;
}
