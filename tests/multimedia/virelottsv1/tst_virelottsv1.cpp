#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/virelopicottsv1.h"
#include "virelottsv1/virelospeechenginev1.h"
#include "virelottsv1/virelospeechespeakv1.h"
#include "fakespeechengine.h"

#include <dlfcn.h>

namespace {
double soxiSeconds(const QString &path)
{
    const TestSupport::Run r = TestSupport::run(QStringLiteral("soxi"), {QStringLiteral("-D"), path});
    if (r.exitCode != 0)
        return -1;
    return r.out.trimmed().toDouble();
}

QString soxiField(const QString &flag, const QString &path)
{
    return QString::fromUtf8(TestSupport::run(QStringLiteral("soxi"), {flag, path}).out.trimmed());
}

double espeakSeconds(const QString &text, const QString &voice = QStringLiteral("fr-FR"))
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tst-tts-XXXXXX.wav"));
    if (!file.open())
        return -1;
    VireloSpeechEspeakV1 engine;
    QString error;
    if (!engine.synthesize(text, voice, 100, &file, &error)) {
        qWarning() << error;
        return -1;
    }
    file.close();
    return soxiSeconds(file.fileName());
}

QStringList speechFiles(QObject *speech)
{
    QStringList names;
    for (QTemporaryFile *f : speech->findChildren<QTemporaryFile *>())
        names << f->fileName();
    return names;
}
} // namespace

class TestVireloTtsV1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // First: it looks at what the process has loaded before anything spoke.
    void engineLoadedAtFirstSynthesis();
    void espeakSpeaksEveryVoice_data();
    void espeakSpeaksEveryVoice();
    void espeakReadsMarkupAsText_data();
    void espeakReadsMarkupAsText();
    void espeakRefusesUnknownVoice();

    void noLanguageEndsAtOnce();
    void speechGetsVoiceSpeedAndPlainText();
    void failedSynthesisEndsLater();
    void stopDropsPendingEnd();
    void filesLiveAsLongAsTheObject();
    void setLangTakesKeyNames_data();
    void setLangTakesKeyNames();
    void langFromCode_data();
    void langFromCode();

private:
    QSharedPointer<FakeSpeechEngine> m_fake;
};

void TestVireloTtsV1::init()
{
    m_fake.reset(new FakeSpeechEngine);
    VireloSpeechEngineV1::setCurrent(m_fake);
}

void TestVireloTtsV1::cleanup()
{
    VireloSpeechEngineV1::setCurrent({});
    m_fake.reset();
}

bool espeakLoaded()
{
    void *library = dlopen("libespeak-ng.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

void TestVireloTtsV1::engineLoadedAtFirstSynthesis()
{
    // Every start of the program would otherwise pay for loading the engine and the sound
    // libraries it brings.
    QVERIFY(!espeakLoaded());
    QVERIFY(espeakSeconds(QStringLiteral("Bonjour.")) > 0);
    QVERIFY(espeakLoaded());
}

void TestVireloTtsV1::espeakSpeaksEveryVoice_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("text");
    QTest::newRow("en-US") << "en-US" << "Hello, the cat is sleeping.";
    QTest::newRow("en-GB") << "en-GB" << "Hello, the cat is sleeping.";
    QTest::newRow("de-DE") << "de-DE" << "Guten Tag, die Katze schläft.";
    QTest::newRow("es-ES") << "es-ES" << "Hola, el gato duerme.";
    QTest::newRow("fr-FR") << "fr-FR" << "Bonjour, le chat dort. Il rêve.";
    QTest::newRow("it-IT") << "it-IT" << "Ciao, il gatto dorme.";
}

void TestVireloTtsV1::espeakSpeaksEveryVoice()
{
    QFETCH(QString, voice);
    QFETCH(QString, text);
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tst-tts-XXXXXX.wav"));
    QVERIFY(file.open());
    VireloSpeechEspeakV1 engine;
    QString error;
    QVERIFY2(engine.synthesize(text, voice, 80, &file, &error), qPrintable(error));
    file.close();
    QCOMPARE(soxiField(QStringLiteral("-c"), file.fileName()), QStringLiteral("1"));
    QCOMPARE(soxiField(QStringLiteral("-b"), file.fileName()), QStringLiteral("16"));
    QVERIFY(soxiSeconds(file.fileName()) > 0.5);
}

void TestVireloTtsV1::espeakReadsMarkupAsText_data()
{
    // Each text against the same words without its "markup": read as plain text, the
    // brackets, entities and tag names are spoken too, so the speech is clearly longer.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bare");
    QTest::newRow("tag") << "un <deux> trois" << "un trois";
    QTest::newRow("entity") << "un &lt; trois" << "un trois";
    QTest::newRow("speak element") << "<speak>un</speak>" << "un";
    QTest::newRow("lone signs") << "un < deux & trois" << "un deux trois";
}

void TestVireloTtsV1::espeakReadsMarkupAsText()
{
    QFETCH(QString, text);
    QFETCH(QString, bare);
    const double spoken = espeakSeconds(text);
    const double reference = espeakSeconds(bare);
    QVERIFY(reference > 0);
    QVERIFY2(spoken > reference + 0.15, qPrintable(QStringLiteral("%1 s against %2 s").arg(spoken).arg(reference)));
}

void TestVireloTtsV1::espeakRefusesUnknownVoice()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    VireloSpeechEspeakV1 engine;
    QString error;
    QVERIFY(!engine.synthesize(QStringLiteral("bonjour"), QStringLiteral("xx-XX"), 100, &file, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(file.size(), 0);
    QCOMPARE(VireloSpeechEspeakV1::espeakRate(100), 175);
    QCOMPARE(VireloSpeechEspeakV1::espeakRate(80), 140);
    QCOMPARE(VireloSpeechEspeakV1::espeakRate(-50), 80);
}

void TestVireloTtsV1::noLanguageEndsAtOnce()
{
    VireloPicottsV1 speech(VireloPicottsV1::None, nullptr);
    QSignalSpy ended(&speech, &VireloPicottsV1::endOfPlay);
    speech.vroPicoPlay(QStringLiteral("Le chat dort."));
    QCOMPARE(ended.count(), 1);
    QVERIFY(m_fake->requests.isEmpty());
    QVERIFY(speechFiles(&speech).isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestVireloTtsV1::speechGetsVoiceSpeedAndPlainText()
{
    VireloPicottsV1 speech(VireloPicottsV1::fr, nullptr);
    speech.vroPicoSetSpeed(80);
    const QString text = QStringLiteral("Léa & Tom <sourient>. Fin.");
    speech.vroPicoPlay(text);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(m_fake->requests.size(), 1);
    QCOMPARE(m_fake->requests.at(0).text, text);
    QCOMPARE(m_fake->requests.at(0).voice, QStringLiteral("fr-FR"));
    QCOMPARE(m_fake->requests.at(0).speed, 80);
    const QStringList files = speechFiles(&speech);
    QCOMPARE(files.size(), 1);
    QVERIFY(QFileInfo(files.at(0)).fileName().startsWith(QStringLiteral("dm-")));
    QVERIFY(files.at(0).endsWith(QStringLiteral(".wav")));
    QCOMPARE(soxiField(QStringLiteral("-r"), files.at(0)), QStringLiteral("16000"));

    speech.lang = VireloPicottsV1::it;
    speech.vroPicoStop();
    speech.vroPicoPlay(QStringLiteral("Ciao"));
    QCOMPARE(m_fake->requests.at(1).voice, QStringLiteral("it-IT"));
}

void TestVireloTtsV1::failedSynthesisEndsLater()
{
    m_fake->failing = true;
    VireloPicottsV1 speech(VireloPicottsV1::de, nullptr);
    QSignalSpy begun(&speech, &VireloPicottsV1::beginOfPlay);
    QSignalSpy ended(&speech, &VireloPicottsV1::endOfPlay);
    speech.vroPicoPlay(QStringLiteral("Hallo"));
    // Not inside the call: the owner finishes its own step first.
    QCOMPARE(ended.count(), 0);
    QVERIFY(!QGuiApplication::overrideCursor());
    QTRY_COMPARE(ended.count(), 1);
    TestSupport::runPendingEvents(); // the end is a queued call
    QCOMPARE(ended.count(), 1);
    QCOMPARE(begun.count(), 0);
}

void TestVireloTtsV1::stopDropsPendingEnd()
{
    m_fake->failing = true;
    VireloPicottsV1 speech(VireloPicottsV1::es, nullptr);
    QSignalSpy ended(&speech, &VireloPicottsV1::endOfPlay);
    speech.vroPicoPlay(QStringLiteral("Hola"));
    speech.vroPicoStop();
    TestSupport::runPendingEvents(); // the end is a queued call
    QCOMPARE(ended.count(), 0);

    // A new speech started before the end of a failed one is announced gets one end only.
    speech.vroPicoPlay(QStringLiteral("uno"));
    speech.vroPicoPlay(QStringLiteral("dos"));
    QTRY_COMPARE(ended.count(), 1);
    TestSupport::runPendingEvents(); // the end is a queued call
    QCOMPARE(ended.count(), 1);
}

void TestVireloTtsV1::filesLiveAsLongAsTheObject()
{
    QStringList files;
    {
        VireloPicottsV1 speech(VireloPicottsV1::us, nullptr);
        speech.vroPicoPlay(QStringLiteral("one"));
        speech.vroPicoStop();
        speech.vroPicoPlay(QStringLiteral("two"));
        files = speechFiles(&speech);
        QCOMPARE(files.size(), 2);
        for (const QString &f : files)
            QVERIFY(QFileInfo::exists(f));
    }
    for (const QString &f : files)
        QVERIFY(!QFileInfo::exists(f));
}

void TestVireloTtsV1::setLangTakesKeyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("fr") << "fr" << 4;
    QTest::newRow("us") << "us" << 0;
    QTest::newRow("None") << "None" << 1;
    QTest::newRow("FR") << "FR" << 1;
    QTest::newRow("xx") << "xx" << 1;
}

void TestVireloTtsV1::setLangTakesKeyNames()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    VireloPicottsV1 speech(VireloPicottsV1::en, nullptr);
    speech.slotVroPicoSetLang(name);
    QCOMPARE(speech.lang, expected);
}

void TestVireloTtsV1::langFromCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");
    QTest::newRow("us") << "us" << 0;
    QTest::newRow("en") << "en" << 1;
    QTest::newRow("it") << "it" << 5;
    QTest::newRow("Unset") << "Unset" << -1;
    QTest::newRow("EN") << "EN" << -1;
}

void TestVireloTtsV1::langFromCode()
{
    QFETCH(QString, code);
    QFETCH(int, expected);
    QCOMPARE(vroPicoLangFromCode(code), expected);
}

VIRELO_TEST_MAIN(TestVireloTtsV1)

#include "tst_virelottsv1.moc"
