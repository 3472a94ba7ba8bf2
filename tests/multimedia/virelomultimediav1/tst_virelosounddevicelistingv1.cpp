#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelosounddevicelistingv1.h"

#include <dlfcn.h>

// The entry point Qt's ALSA back end calls, as the program's scope answers it.
extern "C" int snd_device_name_hint(int card, const char *iface, void ***hints);

namespace {

using NameHintFunction = int (*)(int, const char *, void ***);
using FreeHintFunction = int (*)(void **);

// ALSA's own functions, looked up in its library (not in the program's scope).
struct RealAlsa {
    NameHintFunction nameHint = nullptr;
    FreeHintFunction freeHint = nullptr;
    RealAlsa()
    {
        if (void *library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            nameHint = reinterpret_cast<NameHintFunction>(dlsym(library, "snd_device_name_hint"));
            freeHint = reinterpret_cast<FreeHintFunction>(dlsym(library, "snd_device_name_free_hint"));
        }
    }
};

// A list of hints read and freed as Qt's back end reads and frees it.
QStringList taken(FreeHintFunction freeHint, int result, void **hints)
{
    QStringList list;
    if (result < 0)
        return { QStringLiteral("error %1").arg(result) };
    for (void **hint = hints; *hint; ++hint)
        list << QString::fromUtf8(static_cast<const char *>(*hint));
    freeHint(hints);
    return list;
}

// The PCM devices' survey, asked of ALSA itself.
QStringList alsaPcmSurvey(const RealAlsa &alsa)
{
    void **hints = nullptr;
    const int result = alsa.nameHint(-1, "pcm", &hints);
    return taken(alsa.freeHint, result, hints);
}

// The same survey asked as Qt's back end asks it, through the program's scope when one is open.
QStringList pcmSurvey(const RealAlsa &alsa)
{
    void **hints = nullptr;
    const int result = snd_device_name_hint(-1, "pcm", &hints);
    return taken(alsa.freeHint, result, hints);
}

QStringList namesOf(const QList<QAudioDeviceInfo> &devices)
{
    QStringList names;
    for (const QAudioDeviceInfo &device : devices)
        names << device.deviceName();
    return names;
}

void compareWithUnscopedChoice(const VireloMultiMediaSettingsV1 &settings)
{
    const VireloMultiMediaSettingsV1::DeviceNames names = VireloMultiMediaSettingsV1::vroChooseDeviceNames(
        QAudioDeviceInfo::defaultOutputDevice().deviceName(),
        namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioOutput)),
        QAudioDeviceInfo::defaultInputDevice().deviceName(),
        namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioInput)));
    QCOMPARE(settings.currentOutputDevice().deviceName(), names.currentOutput);
    QCOMPARE(settings.headphonesDevice().deviceName(), names.headphones);
    QCOMPARE(settings.loudspeakersDevice().deviceName(), names.loudspeakers);
    QCOMPARE(settings.inputDevice().deviceName(), names.input);
}

} // namespace

class TestVireloSoundDeviceListingV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listingGivesTheSameChoice();
    void scopedListsEqualAlsas();
    void surveyTakenAheadEqualsAlsas();
    void withoutAlsa();
};

void TestVireloSoundDeviceListingV1::initTestCase()
{
    // The child of withoutAlsa(): a machine where ALSA cannot be loaded.
    if (qEnvironmentVariableIsSet("VRO_TEST_WITHOUT_ALSA"))
        VireloSoundDeviceListingV1::vroSetLibraryName("libvirelo-no-such-alsa.so.2");
}

void TestVireloSoundDeviceListingV1::listingGivesTheSameChoice()
{
    if (qEnvironmentVariableIsSet("VRO_TEST_WITHOUT_ALSA"))
        QSKIP("the child of withoutAlsa() runs that case alone");
    // Nothing in this process listed a device yet.
    QVERIFY(!VireloMultiMediaSettingsV1::vroShared()->devicesChosen());
    const int answeredBefore = VireloSoundDeviceListingV1::vroAnsweredSurveys();
    VireloMultiMediaSettingsV1 settings;
    const QString current = settings.currentOutputDevice().deviceName();
    // Qt's back end asked again for each device it built, and was answered from the survey.
    if (VireloSoundDeviceListingV1::vroAlsaAvailable())
        QVERIFY(VireloSoundDeviceListingV1::vroAnsweredSurveys() > answeredBefore);
    // The same devices as each of Qt's surveys going to ALSA itself.
    compareWithUnscopedChoice(settings);
    QCOMPARE(settings.currentOutputDevice().deviceName(), current);
}

void TestVireloSoundDeviceListingV1::scopedListsEqualAlsas()
{
    const RealAlsa alsa;
    if (!alsa.nameHint || !alsa.freeHint)
        QSKIP("ALSA is not on this machine");
    const QStringList expected = alsaPcmSurvey(alsa);
    QVERIFY(!expected.isEmpty());

    QStringList outputsOutside = namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioOutput));
    QStringList inputsOutside = namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioInput));
    {
        const VireloSoundDeviceListingV1 listing;
        // Each answer is a list of its own, freed by ALSA's own function, equal to ALSA's.
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(pcmSurvey(alsa), expected);
        }
        // Other surveys go to ALSA as asked.
        const int answered = VireloSoundDeviceListingV1::vroAnsweredSurveys();
        void **controls = nullptr;
        const int controlsResult = snd_device_name_hint(-1, "ctl", &controls);
        void **realControls = nullptr;
        const int realControlsResult = alsa.nameHint(-1, "ctl", &realControls);
        QCOMPARE(taken(alsa.freeHint, controlsResult, controls),
                 taken(alsa.freeHint, realControlsResult, realControls));
        QCOMPARE(VireloSoundDeviceListingV1::vroAnsweredSurveys(), answered);
        // Qt lists the same devices, in the same order.
        QCOMPARE(namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioOutput)), outputsOutside);
        QCOMPARE(namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioInput)), inputsOutside);
        QVERIFY(VireloSoundDeviceListingV1::vroAnsweredSurveys() > answered);
        // A scope inside another answers from the outer one's survey.
        const VireloSoundDeviceListingV1 inner;
        QCOMPARE(pcmSurvey(alsa), expected);
    }
    // Outside the scope every survey goes to ALSA again.
    const int answered = VireloSoundDeviceListingV1::vroAnsweredSurveys();
    QCOMPARE(pcmSurvey(alsa), expected);
    QCOMPARE(VireloSoundDeviceListingV1::vroAnsweredSurveys(), answered);
    // Another thread inside no scope of its own goes to ALSA while this one is in its scope.
    const VireloSoundDeviceListingV1 listing;
    QCOMPARE(pcmSurvey(alsa), expected);
    QStringList fromThread;
    QThread *thread = QThread::create([&] { fromThread = pcmSurvey(alsa); });
    const int answeredBeforeThread = VireloSoundDeviceListingV1::vroAnsweredSurveys();
    thread->start();
    QVERIFY(thread->wait(60000));
    delete thread;
    QCOMPARE(fromThread, expected);
    QCOMPARE(VireloSoundDeviceListingV1::vroAnsweredSurveys(), answeredBeforeThread);
}

void TestVireloSoundDeviceListingV1::surveyTakenAheadEqualsAlsas()
{
    const RealAlsa alsa;
    if (!alsa.nameHint || !alsa.freeHint)
        QSKIP("ALSA is not on this machine");
    const QStringList expected = alsaPcmSurvey(alsa);
    const QStringList outputs = namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioOutput));
    const QString defaultOutput = QAudioDeviceInfo::defaultOutputDevice().deviceName();
    {
        const VireloSoundDeviceListingV1 listing(VireloSoundDeviceListingV1::SurveyAhead);
        // Answered from the survey taken on the worker, each time a list of its own.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(pcmSurvey(alsa), expected);
        }
        const int answered = VireloSoundDeviceListingV1::vroAnsweredSurveys();
        // Qt's back end lists the same devices, and the rules choose from them as they would
        // outside any scope (a scope inside answers from this one).
        QCOMPARE(namesOf(QAudioDeviceInfo::availableDevices(QAudio::AudioOutput)), outputs);
        QVERIFY(VireloSoundDeviceListingV1::vroAnsweredSurveys() > answered);
        VireloMultiMediaSettingsV1 settings;
        const VireloMultiMediaSettingsV1::DeviceNames names = VireloMultiMediaSettingsV1::vroChooseDeviceNames(
            defaultOutput, outputs, QString(), QStringList());
        QCOMPARE(settings.currentOutputDevice().deviceName(), names.currentOutput);
        QCOMPARE(settings.headphonesDevice().deviceName(), names.headphones);
        QCOMPARE(settings.loudspeakersDevice().deviceName(), names.loudspeakers);
    }
    // A survey taken ahead and never asked for ends with its scope; later scopes survey afresh.
    { const VireloSoundDeviceListingV1 unused(VireloSoundDeviceListingV1::SurveyAhead); }
    const VireloSoundDeviceListingV1 later;
    const int answered = VireloSoundDeviceListingV1::vroAnsweredSurveys();
    QCOMPARE(pcmSurvey(alsa), expected);
    QCOMPARE(VireloSoundDeviceListingV1::vroAnsweredSurveys(), answered);
}

void TestVireloSoundDeviceListingV1::withoutAlsa()
{
    if (qEnvironmentVariableIsSet("VRO_TEST_WITHOUT_ALSA")) {
        // Nothing of ALSA is reached: the listing goes on without it.
        QVERIFY(!VireloSoundDeviceListingV1::vroAlsaAvailable());
        VireloMultiMediaSettingsV1 settings;
        compareWithUnscopedChoice(settings);
        void **hints = nullptr;
        QVERIFY(snd_device_name_hint(-1, "pcm", &hints) < 0);
        // Nor from a survey taken ahead.
        const VireloSoundDeviceListingV1 ahead(VireloSoundDeviceListingV1::SurveyAhead);
        QVERIFY(snd_device_name_hint(-1, "pcm", &hints) < 0);
        VireloMultiMediaSettingsV1 aheadSettings;
        compareWithUnscopedChoice(aheadSettings);
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VRO_TEST_WITHOUT_ALSA"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("withoutAlsa") });
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : TestVireloSoundDeviceListingV1::withoutAlsa()"), output.constData());
}

VIRELO_TEST_MAIN(TestVireloSoundDeviceListingV1)

#include "tst_virelosounddevicelistingv1.moc"
