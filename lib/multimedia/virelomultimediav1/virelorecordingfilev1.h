#ifndef VIRELORECORDINGFILEV1_H
#define VIRELORECORDINGFILEV1_H

#include <QAudioRecorder>
#include <QObject>
#include <QString>

// The file side of one recorder viewer's recordings: each recording is written to a new
// file beside its target and replaces the target only once it was finished without error,
// so that a failed or empty recording never destroys the previous one. It lives as a child
// of the recorder, whose end of recording it follows.
class VireloRecordingFileV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloRecordingFileV1(QAudioRecorder *recorder);
    // A recording still being finished is settled: kept when it is a whole Ogg file.
    ~VireloRecordingFileV1() override;

    // Sets the recorder to Vorbis in Ogg, the format the recordings are kept in: "audio/vorbis"
    // in "ogg" is refused by this platform's recorder, "audio/x-vorbis" in "audio/ogg" is taken.
    static void setVorbisInOgg(QAudioRecorder *recorder);
    // Creates the folder of the path (with its missing parents) when it does not exist.
    static void makeFolderOf(const QString &path);
    // Points the recorder to a fresh file beside the target; false when none could be made.
    bool begin(const QString &target);
    // The recorder was told to stop: the target is replaced once it has finished the file.
    void end();
    // Whether a recording is on its way (between begin and its settling).
    bool isPending() const { return !m_partial.isEmpty(); }

signals:
    // The recording was settled: installed at its target, or dropped.
    void settled(const QString &target, bool installed);

private slots:
    void slotStatusChanged(QMediaRecorder::Status status);
    void slotError(QMediaRecorder::Error error);

private:
    void settle(bool success);

    QAudioRecorder *m_recorder;
    QString m_target;
    QString m_partial;
    bool m_ending = false;
    bool m_failed = false;
};

#endif // VIRELORECORDINGFILEV1_H
