#ifndef VIRELOAUDIOPLAYERV1_H
#define VIRELOAUDIOPLAYERV1_H

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include "vireloaudiodecoderv1.h"

class VireloMultiMediaSettingsV1;

// Plays one sound file on an audio output device: each play decodes the whole file into an
// in-memory wave stream, then plays that stream in pull mode.
class VireloAudioPlayerV1 : public QObject
{
    Q_OBJECT
public:
    // Plays to the settings' current output device.
    explicit VireloAudioPlayerV1(QObject *parent = nullptr);
    // Plays to the given device.
    VireloAudioPlayerV1(QAudioDeviceInfo device, QObject *parent = nullptr);
    ~VireloAudioPlayerV1() override;

    // The sound of the next play; a new name stops a decoding still at work.
    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    // The volume of the current output (each new output starts at the settings' volume).
    void setVolume(qreal volume);
    // The device of the next output.
    void setOutputDevice(QAudioDeviceInfo device);
    QAudioDeviceInfo outputDevice() const;

public slots:
    // Decodes the file and plays it from its beginning.
    void play();
    // Plays a decoded stream (the decoder's answer); a failed decoding ends the sound.
    void play(QPointer<QIODevice> ioDevice, qint64 duration);
    // Stops the output, or the decoding when the sound has not started yet.
    void stop();
    // Suspends the output; asked while decoding, the sound starts suspended.
    void pause();
    void resume();

signals:
    void stateChanged(QAudio::State state);
    void error(QAudio::Error error);
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
    // The sound has ended: played to its end, or it could not be decoded or played.
    void signalVroAudioPlayerMediaFinished();

private slots:
    void handleStateChanged(QAudio::State newState);
    void slotNotify();

private:
    void init();
    // The settings' current output, taken when they choose it (a player made while the outputs
    // were put off).
    void takeSettingsOutput();
    void discardDecoder();
    void reportFailedEnd();

    QString m_fileName;
    QAudioFormat m_format;
    QAudioDeviceInfo m_outputDevice;
    // Made while the outputs were put off, and given no device since: the settings' current
    // output is taken once they choose it.
    bool m_outputAwaited = false;
    QPointer<QAudioOutput> m_output;
    QPointer<VireloAudioDecoderV1> m_decoder;
    qreal m_volume = 1.0;
    QSharedPointer<VireloMultiMediaSettingsV1> m_settings;
    bool m_decoding = false;
    bool m_stopping = false;
    // Pause was asked while the sound was still being decoded: it starts suspended.
    bool m_pausedBeforeStart = false;
    // The current output's end was already reported after a device failure.
    bool m_ended = false;
};

#endif // VIRELOAUDIOPLAYERV1_H
