#ifndef FAKESPEECHENGINE_H
#define FAKESPEECHENGINE_H

#include <QList>
#include <QString>

#include "virelottsv1/virelospeechenginev1.h"

// Test double of the synthesiser, swapped in through VireloSpeechEngineV1::setCurrent():
// records every request and writes a short tone of a fixed length as the speech, or fails
// on request.
class FakeSpeechEngine : public VireloSpeechEngineV1
{
public:
    struct Request {
        QString text;
        QString voice;
        int speed = 0;
    };

    bool synthesize(const QString &text, const QString &voice, int speed, QIODevice *output,
                    QString *error) override;

    QList<Request> requests;
    // When true every synthesis fails with "fake failure".
    bool failing = false;
    // Length of the written speech.
    int durationMs = 300;
    static const int SampleRate = 16000;
};

#endif // FAKESPEECHENGINE_H
