/*
 * Stands in for speech synthesis by writing a 440 Hz sine tone whose length depends on durationMs,
 * not on the text.
 */
#include "fakespeechengine.h"

#include <QtEndian>
#include <cmath>

bool FakeSpeechEngine::synthesize(const QString &text, const QString &voice, int speed,
                                    QIODevice *output, QString *error)
{
    // Recorded before the failure check, so failed requests are listed too.
    requests.append(Request{text, voice, speed});
    if (failing) {
        if (error)
            *error = QStringLiteral("fake failure");
        return false;
    }
    // At 300 ms this gives 4800 samples, two bytes each.
    const int count = SampleRate * durationMs / 1000;
    QByteArray samples(count * 2, '\0');
    for (int i = 0; i < count; ++i) {
        const qint16 value = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / SampleRate));
        qToLittleEndian<qint16>(value, samples.data() + 2 * i);
    }
    if (!writeWave(output, samples, SampleRate)) {
        if (error)
            *error = QStringLiteral("Cannot write output wave file");
        return false;
    }
    return true;
}
