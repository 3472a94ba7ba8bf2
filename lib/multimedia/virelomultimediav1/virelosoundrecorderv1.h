#ifndef VIRELOSOUNDRECORDERV1_H
#define VIRELOSOUNDRECORDERV1_H

#include <QAudioBuffer>
#include <QAudioProbe>
#include <QAudioRecorder>
#include <QMultimedia>

#include "virelosoundplayerv1.h"

class VireloRecordingHelper;

// A sound player viewer that also records the microphone into an Ogg/Vorbis file at the
// media's sound path, and reports a level for every recorded buffer.
class VireloSoundRecorderV1 : public VireloSoundPlayerV1
{
    Q_OBJECT
public:
    explicit VireloSoundRecorderV1(QString sound);
    ~VireloSoundRecorderV1() override;

    // Plays and records this sound file.
    void vroMediaViewerSetSound(QString sound) override;
    // Shows the media; its sound path is the file the next recording writes.
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override;
    // The file the next recording writes (its folder is created when missing).
    void vroMediaViewerSetOutputFile(QString path) override;
    virtual QString vroMediaViewerGetOutputFile();
    // Records from the device of that name.
    void vroMediaViewerSetInputDevice(QAudioDeviceInfo device) override;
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
    // Emits the level of the buffer: its largest sample over the format's peak.
    void slotVroSoundRecorderProcessBuffer(QAudioBuffer buffer);
    void slotAvailabilityChanged(QMultimedia::AvailabilityStatus status);

private:
    VireloRecordingHelper *m_recording = nullptr;
    QAudioDeviceInfo m_inputDevice;
    int m_availability = 0;
};

#endif // VIRELOSOUNDRECORDERV1_H
