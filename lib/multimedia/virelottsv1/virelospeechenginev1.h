#ifndef VIRELOSPEECHENGINEV1_H
#define VIRELOSPEECHENGINEV1_H

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

class QIODevice;

// A speech synthesiser: turns a plain text into a mono 16-bit wave file. The program
// speaks through the process's current engine (espeak-ng unless a test installs a double).
class VireloSpeechEngineV1
{
public:
    virtual ~VireloSpeechEngineV1();

    // Writes the spoken text as a complete RIFF/WAVE file into the open device. The text is
    // spoken as plain text, never read as engine markup. voice is a language tag ("fr-FR"),
    // speed the speech rate in percent of the engine's normal rate. False, with a reason in
    // error, when nothing usable was written.
    virtual bool synthesize(const QString &text, const QString &voice, int speed,
                            QIODevice *output, QString *error) = 0;

    // The engine every speech object uses; the espeak-ng engine until one is installed.
    static QSharedPointer<VireloSpeechEngineV1> current();
    // Installs an engine for the whole process; an empty pointer restores espeak-ng.
    static void setCurrent(QSharedPointer<VireloSpeechEngineV1> engine);

    // Writes a RIFF/WAVE file of mono 16-bit little-endian samples at the given rate.
    static bool writeWave(QIODevice *output, const QByteArray &samples, int sampleRate);
};

#endif // VIRELOSPEECHENGINEV1_H
