#ifndef VIRELOSPEECHESPEAKV1_H
#define VIRELOSPEECHESPEAKV1_H

#include "virelospeechenginev1.h"

// The espeak-ng synthesiser. Each synthesis initialises the library, speaks the whole text
// and terminates it again, so no engine state outlives one call.
class VireloSpeechEspeakV1 : public VireloSpeechEngineV1
{
public:
    bool synthesize(const QString &text, const QString &voice, int speed, QIODevice *output,
                    QString *error) override;

    // The espeak-ng voice of a language tag ("fr-FR" -> "fr-fr"); empty when unknown.
    static QString espeakVoice(const QString &voice);
    // The espeak-ng rate in words per minute for a speed in percent of the normal rate.
    static int espeakRate(int speed);
};

#endif // VIRELOSPEECHESPEAKV1_H
