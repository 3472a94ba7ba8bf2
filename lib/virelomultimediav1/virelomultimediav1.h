#ifndef VIRELOMULTIMEDIAV1_H
#define VIRELOMULTIMEDIAV1_H

#include <QList>
#include <QWidget>

#include "virelomediamedias.h"

// Placeholder of the multimedia façade: only what the audio control bar reads of its owner
// (the current media and the speech language). The façade itself replaces it.
class VireloMultiMediaV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumPlayerState { Playing = 0, Paused = 1, Stopped = 2, Waiting = 3, Recording = 4 };
    Q_ENUM(enumPlayerState)
    enum enumMediaViewerType { Full = 0, Diapos = 1, AnimatedGif = 2, Video = 3, Sound = 4, Recorder = 5 };
    Q_ENUM(enumMediaViewerType)

    VireloMultiMediaV1(QList<VireloMediaMedias> medias, enumMediaViewerType type, int speechLanguage,
                       bool textVisible, int playMode, QWidget *parent);
    VireloMultiMediaV1(enumMediaViewerType type, QWidget *parent);
    ~VireloMultiMediaV1() override;

    // Replaces the list; the first media becomes the current one.
    void vroMultiMediaSetMediaList(QList<VireloMediaMedias> medias);
    // The current media (the first one before any play; empty for an empty list).
    VireloMediaMedias vroMultiMediaGetCurrentMedia();
    // The speech language (-1: none).
    int vroMultiMediaGetTTS() const;

private:
    QList<VireloMediaMedias> m_medias;
    int m_currentIndex = -1;
    int m_speechLanguage = -1;
};

#endif // VIRELOMULTIMEDIAV1_H
