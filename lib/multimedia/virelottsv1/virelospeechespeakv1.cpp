#include "virelospeechespeakv1.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <cstring>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace {
// espeak-ng's own rate at 100 %, and the range it accepts.
const int NormalRate = espeakRATE_NORMAL;
const int MinimumRate = espeakRATE_MINIMUM;
const int MaximumRate = espeakRATE_MAXIMUM;

int collectSamples(short *wav, int count, espeak_EVENT *events)
{
    if (wav && count > 0 && events && events->user_data) {
        QByteArray *samples = static_cast<QByteArray *>(events->user_data);
        samples->append(reinterpret_cast<const char *>(wav), count * int(sizeof(short)));
    }
    return 0;
}

QString statusText(espeak_ng_STATUS status)
{
    char message[512] = {0};
    espeak_ng_GetStatusCodeMessage(status, message, sizeof(message) - 1);
    return QString::fromLocal8Bit(message);
}
// The library keeps process-wide state and does not come back after a termination, so it
// is initialised once, on the first synthesis, and terminated when the application ends.
bool initialised = false;

void terminateEspeak()
{
    if (initialised)
        espeak_ng_Terminate();
    initialised = false;
}

bool ensureInitialised(QString *reason)
{
    if (initialised)
        return true;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        *reason = QStringLiteral("Cannot initialize espeak-ng (%1): %2").arg(int(status)).arg(statusText(status));
        return false;
    }
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK) {
        espeak_ng_Terminate();
        *reason = QStringLiteral("Cannot initialize output (%1): %2").arg(int(status)).arg(statusText(status));
        return false;
    }
    espeak_SetSynthCallback(collectSamples);
    initialised = true;
    if (QCoreApplication::instance())
        qAddPostRoutine(terminateEspeak);
    return true;
}
} // namespace

QString VireloSpeechEspeakV1::espeakVoice(const QString &voice)
{
    static const QHash<QString, QString> voices = {
        {QStringLiteral("en-US"), QStringLiteral("en-us")},
        {QStringLiteral("en-GB"), QStringLiteral("en-gb")},
        {QStringLiteral("de-DE"), QStringLiteral("de")},
        {QStringLiteral("es-ES"), QStringLiteral("es")},
        {QStringLiteral("fr-FR"), QStringLiteral("fr-fr")},
        {QStringLiteral("it-IT"), QStringLiteral("it")},
    };
    return voices.value(voice);
}

int VireloSpeechEspeakV1::espeakRate(int speed)
{
    const long long rate = (long long)NormalRate * speed / 100;
    return int(qBound<long long>(MinimumRate, rate, MaximumRate));
}

bool VireloSpeechEspeakV1::synthesize(const QString &text, const QString &voice, int speed,
                                      QIODevice *output, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString espeakName = espeakVoice(voice);
    if (espeakName.isEmpty())
        return fail(QStringLiteral("No voice for %1").arg(voice));
    if (!output || !output->isWritable())
        return fail(QStringLiteral("Cannot open output wave file"));

    QString reason;
    if (!ensureInitialised(&reason))
        return fail(reason);
    QByteArray samples;
    // Chosen by language: "fr-fr" and "en-gb" are language names of the voices "fr" and
    // "en", which a lookup by file name does not find.
    const QByteArray language = espeakName.toUtf8();
    espeak_VOICE wanted;
    memset(&wanted, 0, sizeof(wanted));
    wanted.languages = language.constData();
    espeak_ng_STATUS status = espeak_ng_SetVoiceByProperties(&wanted);
    if (status != ENS_OK)
        reason = QStringLiteral("Cannot select voice %1 (%2): %3")
                     .arg(espeakName)
                     .arg(int(status))
                     .arg(statusText(status));
    if (reason.isEmpty()) {
        espeak_ng_SetParameter(espeakRATE, espeakRate(speed), 0);
        // Plain UTF-8 text: no SSML flag, so "<", ">" and "&" are read as characters.
        const QByteArray utf8 = text.toUtf8();
        status = espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                      espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &samples);
        if (status == ENS_OK)
            status = espeak_ng_Synchronize();
        if (status != ENS_OK)
            reason = QStringLiteral("Cannot put Text (%1): %2").arg(int(status)).arg(statusText(status));
    }
    const int sampleRate = espeak_ng_GetSampleRate();
    if (!reason.isEmpty())
        return fail(reason);
    if (!writeWave(output, samples, sampleRate))
        return fail(QStringLiteral("Cannot write output wave file"));
    return true;
}
