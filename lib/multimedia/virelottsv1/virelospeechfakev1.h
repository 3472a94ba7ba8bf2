#ifndef VIRELOSPEECHFAKEV1_H
#define VIRELOSPEECHFAKEV1_H

#include <QList>
#include <QString>

#include "virelospeechenginev1.h"

// Test double of the synthesiser: records every request and writes a short tone of a
// fixed length as the speech, or fails on request.
class VireloSpeechFakeV1 : public VireloSpeechEngineV1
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

#endif // VIRELOSPEECHFAKEV1_H
