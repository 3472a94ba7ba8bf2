#ifndef VIRELORECORDINGHELPER_H
#define VIRELORECORDINGHELPER_H

#include <QAudioProbe>
#include <QAudioRecorder>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class VireloMultiMediaSettingsV1;
class VireloRecordingFileV1;

// What the two recorder viewers share: the microphone recorder set to Vorbis in Ogg on the
// input device of the settings, the probe of its buffers, the output file (its folder made
// when missing) and the start, stop, pause and resume of a recording, each announced by its
// signal (start, pause and resume before the recorder is told).
class VireloRecordingHelper : public QObject
{
    Q_OBJECT
public:
    // The viewer receives the recorder's and the probe's signals; they are cut from it when
    // the helper goes, and the recorder and the probe go from the event loop.
    VireloRecordingHelper(QObject *viewer, const QSharedPointer<VireloMultiMediaSettingsV1> &settings);
    ~VireloRecordingHelper() override;

    QAudioRecorder *recorder() const { return m_recorder; }
    QAudioProbe *probe() const { return m_probe; }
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

private:
    QObject *m_viewer;
    QAudioRecorder *m_recorder;
    VireloRecordingFileV1 *m_recordingFile;
    QAudioProbe *m_probe;
    QString m_outputFile;
};

#endif // VIRELORECORDINGHELPER_H
