#ifndef VIRELORECORDINGHELPER_H
#define VIRELORECORDINGHELPER_H

#include <QAudioBuffer>
#include <QAudioProbe>
#include <QAudioRecorder>
#include <QMediaRecorder>
#include <QMultimedia>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class VireloMultiMediaSettingsV1;
class VireloRecordingFileV1;

// What the two recorder viewers share: the microphone recorder set to Vorbis in Ogg on the
// input device of the settings, the probe of its buffers, the output file (its folder made
// when missing) and the start, stop, pause and resume of a recording, each announced by its
// signal (start, pause and resume before the recorder is told).
// Making the recorder loads the sound back end's recording side and lists the inputs: it is
// made when a recording starts or when the recorder or the probe is first asked for, not with
// the viewer, so that a viewer can be shown before any of that is done. What was set before
// (output file, input device) is handed to it then; its signals reach the viewer through
// the helper's, which hold from the start.
class VireloRecordingHelper : public QObject
{
    Q_OBJECT
public:
    // The viewer receives the recorder's and the probe's signals through the helper's; the
    // recorder and the probe go from the event loop once the helper goes.
    VireloRecordingHelper(QObject *viewer, const QSharedPointer<VireloMultiMediaSettingsV1> &settings);
    ~VireloRecordingHelper() override;

    // The recorder and the probe, made on the first ask.
    QAudioRecorder *recorder() const;
    QAudioProbe *probe() const;
    // Whether the recorder was made yet.
    bool recorderMade() const { return m_recorder != nullptr; }
    // The file the next recording writes (its folder is created when missing).
    void setOutputFile(const QString &path);
    QString outputFile() const { return m_outputFile; }
    void setInputDevice(const QString &deviceName);

    // Records into a new file that replaces the output file once the recording succeeded.
    void start();
    void stop();
    void pause();
    void resume();

signals:
    void recordingStarted();
    void recordingStopped();
    void recordingPaused();
    void recordingResumed();
    // The recorder's and the probe's own signals.
    void availabilityChanged(QMultimedia::AvailabilityStatus availability);
    void statusChanged(QMediaRecorder::Status status);
    void error(QMediaRecorder::Error error);
    void audioBufferProbed(const QAudioBuffer &buffer);
    // The recorder was just made.
    void recorderReady(QAudioRecorder *recorder);

private:
    void makeRecorder() const;

    QObject *m_viewer;
    QSharedPointer<VireloMultiMediaSettingsV1> m_settings;
    mutable QAudioRecorder *m_recorder = nullptr;
    mutable VireloRecordingFileV1 *m_recordingFile = nullptr;
    mutable QAudioProbe *m_probe = nullptr;
    QString m_outputFile;
    bool m_outputFileSet = false;
    QString m_inputDevice;
    bool m_inputDeviceSet = false;
};

#endif // VIRELORECORDINGHELPER_H
