#ifndef VIRELOEXERCICEPICTURESV1_H
#define VIRELOEXERCICEPICTURESV1_H

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The exercise frame's own pictures (work area, remote control and its buttons, message
// background) decoded ahead, on worker threads, while the program still opens the module
// and builds the exercise: decoding them is a large part of an exercise's start. What the
// frame then gets is what QPixmap(path) would have given it, pixel for pixel; a picture never
// prepared, or already handed out, is loaded as usual.
namespace VireloExercicePicturesV1 {

// Starts decoding the frame's pictures, and scaling the work area's and the remote
// control's backgrounds to the ratio that fits the design surface to the desktop (once per
// run; later calls do nothing).
void vroPrepare();

// The remote control's width on the design surface, which its top and its level fill.
constexpr int vroRemoteControlWidth()
{
    return 498;
}

// The display ratio of the direct launch: the exercises' design surface (2048 x 1100) fitted
// to the desktop's size.
float vroDirectLaunchRatio(const QSize &desktop);

// Starts the same decoding for a program that goes straight to an exercise, which needs the
// pictures before anything else. Called in main() before the application object, as it must
// be (it starts threads): the pictures decode from this call on, and are scaled as soon as
// the application object's platform tells the screen, before the rest of its construction
// (when the application object exists already, all of it starts at once). The process's
// session bus is connected once the platform is up (VireloExerciceV1::vroPrepareSessionBus),
// and fontconfig is set up on a worker from this call on (VireloFontconfigV1).
void vroPrepareAtStart();

// The picture of the path as QPixmap(path) gives it, the prepared decode when there is one
// (waiting for it if it is not done yet); like a load, it leaves the picture in the pixmap
// cache.
QPixmap vroPixmap(const QString &path);

// The same picture, left out of the pixmap cache: for a large picture that one widget alone
// keeps (the work area's background, 1550 x 1100), which would push the frame's smaller
// pictures out of the cache, to be decoded again when their style sheets ask for them. A
// picture never prepared is loaded as QPixmap(path) loads it.
QPixmap vroPixmapOutOfCache(const QString &path);

// Hands the prepared pictures of these paths to the pixmap cache, so that every later
// QPixmap(path) of them (the buttons' style sheets included) finds them there.
void vroPlaceInCache(const QStringList &paths);

// The remote control's pictures: each button's picture, hovered and disabled, and the
// background its separating lines' style sheet names.
QStringList vroRemoteControlPictures();

// The pictures of the buttons that the message's player shows (pause, play, stop and the
// output toggle: each picture, hovered and disabled), which their style sheets load.
QStringList vroMessagePlayerPictures();

// The key under which QPixmap(path) keeps and finds the picture in the pixmap cache
// (reentrant: the workers look it up with their decodes).
QString vroCacheKey(const QString &path);

// The copy of a prepared picture that its worker scaled ahead to this size (`kind`: the
// aspect mode, or a width alone as VireloScaledPictureV1 asks), pixel for pixel what the
// pixmap's own smooth scaling gives; false when none was made for that size, or the pixmap
// is not the one handed out for that picture. The first ask for a pixmap takes all its
// copies.
bool vroTakeScaled(const QPixmap &source, const QSize &size, int kind, QPixmap *scaled);

} // namespace VireloExercicePicturesV1

// A picture of the frame scaled smoothly to its place, kept for the next ask of the same
// picture at the same size: the frame lays itself out again at every change of state and
// level, mostly at the sizes it already had, and smooth scaling is the dearest part of it.
// What it gives is what the picture's own scaled() or scaledToWidth() gives.
class VireloScaledPictureV1
{
public:
    QPixmap scaled(const QPixmap &source, const QSize &size, Qt::AspectRatioMode mode);
    QPixmap scaledToWidth(const QPixmap &source, int width);

private:
    // What the kept picture was made from (the source's cache key changes with its pixels).
    qint64 m_sourceKey = 0;
    QSize m_size;
    int m_mode = -1;
    QPixmap m_scaled;
};

#endif // VIRELOEXERCICEPICTURESV1_H
