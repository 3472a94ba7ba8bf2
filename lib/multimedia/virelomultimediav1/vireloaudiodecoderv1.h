#ifndef VIRELOAUDIODECODERV1_H
#define VIRELOAUDIODECODERV1_H

#include <QAudioDecoder>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QTemporaryFile>

#include "vireloaudiov1/wavefilewriter.h"

// Decodes one sound file in full into a RIFF/WAVE stream of 2-channel, 16-bit, 44,100 Hz
// signed PCM and announces the finished stream with the sound's duration.
class VireloAudioDecoderV1 : public QObject
{
    Q_OBJECT
public:
    VireloAudioDecoderV1();
    ~VireloAudioDecoderV1() override;

    // The sound to decode (does not start anything).
    void setSourceFilename(const QString &fileName);
    // The file the writer opens; by default a private temporary file of this decoder.
    void setTargetFilename(const QString &fileName);
    QString targetFilename() const { return m_targetFileName; }
    // 0: the stream is kept in memory; 2: it is written to the target file. Others: ignored.
    void setOutputMode(int mode);
    // Starts decoding when the source file exists and decoding is available.
    void start();
    // Stops decoding.
    void stop();

signals:
    // The stream (null after a decoding error) and the duration in ms (-1 when unknown).
    void done(QPointer<QIODevice> device = QPointer<QIODevice>(), qint64 duration = -1);

public slots:
    void bufferReady();
    void error(QAudioDecoder::Error error);
    void stateChanged(QAudioDecoder::State newState);
    void finished();

private slots:
    void updateProgress();

private:
    QAudioDecoder m_decoder;
    QString m_sourceFileName;
    QString m_targetFileName;
    WaveFileWriter m_writer;
    double m_progress = -1.0;
    // Reserves a name of our own for the writer's file, removed with the decoder.
    QTemporaryFile m_privateTarget;
    bool m_reported = false;
};

#endif // VIRELOAUDIODECODERV1_H
