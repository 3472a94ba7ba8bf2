#ifndef VIRELOSLIDESVIEWERV1_H
#define VIRELOSLIDESVIEWERV1_H

#include <QAudio>
#include <QLabel>

#include "vireloaudioplayerv1.h"
#include "virelomediaviewerinterface.h"

// Shows one media item as a slide: the picture scaled into a label, the text in a
// read-only rich-text box under it, the sound played through an audio player.
class VireloSlidesViewerV1 : public VireloMediaViewerInterface
{
    Q_OBJECT
public:
    VireloSlidesViewerV1(QString picture, QString sound, QString text);
    VireloSlidesViewerV1();
    ~VireloSlidesViewerV1() override;

    void vroMediaViewerSetPicture(QString picture) override;
    void vroMediaViewerSetText(QString text) override;
    void vroMediaViewerSetSound(QString sound) override;
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override;
    void vroMediaViewerSetTextPosition(enumAlignment position) override;
    void vroMediaViewerSetTextVisible(bool visible) override;
    void vroMediaViewerSetOutputDevice(QAudioDeviceInfo device) override;
    QTextEdit *vroMediaViewerGetTextEdit() override;
    QBoxLayout *vroMediaViewerGetLayout() override;
    void vroMediaViewerRefreshPicture() override;
    Qt::Alignment vroMediaViewerGetTextAlignment() override;
    void vroMediaViewerSetTextAlignment(Qt::Alignment alignment) override;
    int vroMediaViewerGetFontSize() override;
    void vroMediaViewerSetFontSize(int size) override;

    // The audio player of this viewer.
    VireloAudioPlayerV1 *audioPlayer() const { return m_audioPlayer; }

public slots:
    void slotVroMediaViewerPlay() override;
    void slotVroMediaViewerPause() override;
    void slotVroMediaViewerStop() override;
    void slotVroMediaViewerResume() override;
    void slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slotVroStateChanged(QAudio::State state);
    void slotVroDurationChanged(qint64 duration);
    void slotVroPlayingFinished();

protected slots:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

protected:
    QBoxLayout *m_layout = nullptr;
    QString m_picture;
    QLabel *m_label = nullptr;
    QString m_text;
    QTextEdit *m_textEdit = nullptr;
    QString m_sound;
    VireloAudioPlayerV1 *m_audioPlayer = nullptr;
    qint64 m_duration = 0;
    bool m_textVisible = true;

private:
    // A refresh asked for while the viewer was not shown, done when it is.
    bool m_refreshWhenShown = false;

    void build();
    void showMedia(const QString &picture, const QString &sound, const QString &text);
};

#endif // VIRELOSLIDESVIEWERV1_H
