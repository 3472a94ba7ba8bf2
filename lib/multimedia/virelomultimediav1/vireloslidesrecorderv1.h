#ifndef VIRELOSLIDESRECORDERV1_H
#define VIRELOSLIDESRECORDERV1_H

#include <QAudioBuffer>
#include <QAudioProbe>
#include <QAudioRecorder>
#include <QMediaRecorder>
#include <QMultimedia>

#include "vireloslidesviewerv1.h"

class VireloRecordingHelper;

// A slides viewer that also records the microphone into the sound file of the media item
// it shows, as Ogg/Vorbis, and reports the recording level of every buffer.
class VireloSlidesRecorderV1 : public VireloSlidesViewerV1
{
    Q_OBJECT
public:
    // The sound path is also the file the recordings write.
    VireloSlidesRecorderV1(QString picture, QString sound, QString text);
    VireloSlidesRecorderV1();
    ~VireloSlidesRecorderV1() override;

    // Shows the media; its sound path becomes the file the next recording writes.
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override;
    // The file the next recording writes (its folder is created when missing).
    void vroMediaViewerSetOutputFile(QString path) override;
    virtual QString vroMediaViewerGetOutputFile();
    QAudioProbe *vroMediaViewerGetAudioProbe() override;

    // The recorder of this viewer, made on the first ask (see VireloRecordingHelper).
    QAudioRecorder *audioRecorder() const;
    // What records for this viewer; its signals hold before the recorder is made.
    VireloRecordingHelper *recordingHelper() const;

public slots:
    // Records into a new file that replaces the output file once the recording succeeded.
    void slotVroMediaViewerStartRecording() override;
    void slotVroMediaViewerStopRecording() override;
    void slotVroMediaViewerPauseRecording() override;
    void slotVroMediaViewerResumeRecording() override;
    // Emits the level of the buffer's first channel.
    void slotVroMediaViewerProcessBuffer(QAudioBuffer buffer);
    void slotVroMediaViewerAvailabilityChanged(QMultimedia::AvailabilityStatus status);
    void slotErrorRecorder(QMediaRecorder::Error error);
    void slotVroMediaViewerDisplayProgression(float progression);

private:
    void init();

    // The first output file, until the helper is made.
    QString m_outputFile;
    int m_availability = 0;
    VireloRecordingHelper *m_recording = nullptr;
};

#endif // VIRELOSLIDESRECORDERV1_H
