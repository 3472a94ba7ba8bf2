#include "virelospeechespeakv1.h"

#include "virelolibraryv1/virelolibraryv1.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <cstring>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace {
// The engine is reached through the loader at the first synthesis, not linked: loaded at
// every start with the sound library and the audio devices it brings, it made each start
// of the program slower, for a voice that most runs never ask for.
const char EspeakLibrary[] = "libespeak-ng.so.1";

struct Espeak {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) statusCodeMessage = nullptr;
    decltype(&espeak_ng_Terminate) terminate = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_ng_SetVoiceByProperties) setVoiceByProperties = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
    decltype(&espeak_ng_Synchronize) synchronize = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    // Why the engine cannot be used; empty when every function was found.
    QString missing;
};

// Loaded once, and never unloaded: the engine keeps its voices and its state in it for the
// rest of the run.
const Espeak &espeak()
{
    static const Espeak functions = [] {
        Espeak found;
        VireloLibraryV1 library(EspeakLibrary, "espeak-ng");
        library.resolve("espeak_ng_InitializePath", &found.initializePath);
        library.resolve("espeak_ng_Initialize", &found.initialize);
        library.resolve("espeak_ng_InitializeOutput", &found.initializeOutput);
        library.resolve("espeak_ng_ClearErrorContext", &found.clearErrorContext);
        library.resolve("espeak_ng_GetStatusCodeMessage", &found.statusCodeMessage);
        library.resolve("espeak_ng_Terminate", &found.terminate);
        library.resolve("espeak_SetSynthCallback", &found.setSynthCallback);
        library.resolve("espeak_ng_SetVoiceByProperties", &found.setVoiceByProperties);
        library.resolve("espeak_ng_SetParameter", &found.setParameter);
        library.resolve("espeak_ng_Synthesize", &found.synthesize);
        library.resolve("espeak_ng_Synchronize", &found.synchronize);
        library.resolve("espeak_ng_GetSampleRate", &found.sampleRate);
        found.missing = library.missing();
        return found;
    }();
    return functions;
}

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
    espeak().statusCodeMessage(status, message, sizeof(message) - 1);
    return QString::fromLocal8Bit(message);
}
// The library keeps process-wide state and does not come back after a termination, so it
// is initialised once, on the first synthesis, and terminated when the application ends.
bool initialised = false;

void terminateEspeak()
{
    if (initialised)
        espeak().terminate();
    initialised = false;
}

bool ensureInitialised(QString *reason)
{
    if (initialised)
        return true;
    const Espeak &engine = espeak();
    if (!engine.missing.isEmpty()) {
        *reason = engine.missing;
        return false;
    }
    engine.initializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = engine.initialize(&context);
    if (status != ENS_OK) {
        engine.clearErrorContext(&context);
        *reason = QStringLiteral("Cannot initialize espeak-ng (%1): %2").arg(int(status)).arg(statusText(status));
        return false;
    }
    status = engine.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK) {
        engine.terminate();
        *reason = QStringLiteral("Cannot initialize output (%1): %2").arg(int(status)).arg(statusText(status));
        return false;
    }
    engine.setSynthCallback(collectSamples);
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
    const Espeak &engine = espeak();
    QByteArray samples;
    // Chosen by language: "fr-fr" and "en-gb" are language names of the voices "fr" and
    // "en", which a lookup by file name does not find.
    const QByteArray language = espeakName.toUtf8();
    espeak_VOICE wanted;
    memset(&wanted, 0, sizeof(wanted));
    wanted.languages = language.constData();
    espeak_ng_STATUS status = engine.setVoiceByProperties(&wanted);
    if (status != ENS_OK)
        reason = QStringLiteral("Cannot select voice %1 (%2): %3")
                     .arg(espeakName)
                     .arg(int(status))
                     .arg(statusText(status));
    if (reason.isEmpty()) {
        engine.setParameter(espeakRATE, espeakRate(speed), 0);
        // Plain UTF-8 text: no SSML flag, so "<", ">" and "&" are read as characters.
        const QByteArray utf8 = text.toUtf8();
        status = engine.synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                   espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &samples);
        if (status == ENS_OK)
            status = engine.synchronize();
        if (status != ENS_OK)
            reason = QStringLiteral("Cannot put Text (%1): %2").arg(int(status)).arg(statusText(status));
    }
    const int sampleRate = engine.sampleRate();
    if (!reason.isEmpty())
        return fail(reason);
    if (!writeWave(output, samples, sampleRate))
        return fail(QStringLiteral("Cannot write output wave file"));
    return true;
}
