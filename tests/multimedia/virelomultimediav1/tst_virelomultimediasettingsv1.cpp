/*
 * Checks the settings object of the multimedia module: its defaults, the moment it looks up the
 * audio devices, the rules that pick devices by name, and the mapping between voice indexes and
 * ISO 639 codes. The device tests build fresh objects, since asking for a device changes the
 * object's state, and compare with what the back end reports on the machine at hand. The rules are
 * a static function over plain names, so deviceRules() runs them on invented lists without any
 * hardware. Both table-driven tests get their rows from the function with the same name and the
 * suffix _data.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"

class TestVireloMultiMediaSettingsV1 : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void devicesChosenWhenFirstAskedFor();
    void outputsAndInputChosenApart();
    void deviceRules_data();
    void deviceRules();
    void languages_data();
    void languages();
};

void TestVireloMultiMediaSettingsV1::defaults()
{
    VireloMultiMediaSettingsV1 settings;
    // -1 stands for no voice; languages_data() maps it to "Unset".
    QCOMPARE(settings.ttsLanguage(), -1);
    QVERIFY(settings.isTextVisible());
    QCOMPARE(settings.playMode(), int(VireloMultiMediaSettingsV1::Automatic));
    QCOMPARE(settings.volume(), 1.0);
    // The application object registers the one of the process.
    QVERIFY(VireloMultiMediaSettingsV1::vroShared());
    settings.setTtsLanguage(4);
    settings.setTextVisible(false);
    QCOMPARE(settings.ttsLanguage(), 4);
    QVERIFY(!settings.isTextVisible());
    // Whatever the machine has, a player is never left without a device when one exists.
    if (!QAudioDeviceInfo::defaultOutputDevice().isNull())
        QVERIFY(!settings.currentOutputDevice().isNull());
}

void TestVireloMultiMediaSettingsV1::devicesChosenWhenFirstAskedFor()
{
    // The application object's start does not ask the sound back end for its devices.
    QVERIFY(!VireloMultiMediaSettingsV1::vroShared()->devicesChosen());
    VireloMultiMediaSettingsV1 settings;
    QVERIFY(!settings.devicesChosen());
    // A device set before any was asked for is kept: the rules run first.
    const QAudioDeviceInfo none;
    settings.setInputDevice(none);
    // The setter alone made the choice. Were the rules to run at the next read instead, they would
    // replace the null device just set.
    QVERIFY(settings.devicesChosen());
    QVERIFY(settings.inputDevice().isNull());
    // The first ask gives what the rules choose among the devices the back end reports.
    VireloMultiMediaSettingsV1 fresh;
    // Names are compared because the rules return names. A null device has an empty name, which
    // equals the empty string the rules give when nothing fits, so the test also holds on a
    // machine without sound.
    const QString loudspeakers = fresh.loudspeakersDevice().deviceName();
    QStringList outputs, inputs;
    for (const QAudioDeviceInfo &d : QAudioDeviceInfo::availableDevices(QAudio::AudioOutput))
        outputs << d.deviceName();
    for (const QAudioDeviceInfo &d : QAudioDeviceInfo::availableDevices(QAudio::AudioInput))
        inputs << d.deviceName();
    const VireloMultiMediaSettingsV1::DeviceNames names = VireloMultiMediaSettingsV1::vroChooseDeviceNames(
        QAudioDeviceInfo::defaultOutputDevice().deviceName(), outputs,
        QAudioDeviceInfo::defaultInputDevice().deviceName(), inputs);
    QCOMPARE(loudspeakers, names.loudspeakers);
    QCOMPARE(fresh.headphonesDevice().deviceName(), names.headphones);
    QCOMPARE(fresh.currentOutputDevice().deviceName(), names.currentOutput);
    QCOMPARE(fresh.inputDevice().deviceName(), names.input);
}

void TestVireloMultiMediaSettingsV1::outputsAndInputChosenApart()
{
    // A player's output toggle asks for the outputs only: the inputs wait for a recorder.
    VireloMultiMediaSettingsV1 player;
    const QString headphones = player.headphonesDevice().deviceName();
    QVERIFY(player.outputDevicesChosen());
    QVERIFY(!player.inputDeviceChosen());
    // devicesChosen() is true as soon as either half is chosen: the outputs alone here, the input
    // alone for the recorder below.
    QVERIFY(player.devicesChosen());
    const QString input = player.inputDevice().deviceName();
    QVERIFY(player.inputDeviceChosen());
    // A recorder asks for the input only.
    VireloMultiMediaSettingsV1 recorder;
    QCOMPARE(recorder.inputDevice().deviceName(), input);
    QVERIFY(!recorder.outputDevicesChosen());
    QVERIFY(recorder.devicesChosen());
    // Either order, the same choice as all at once.
    VireloMultiMediaSettingsV1 inputFirst;
    QCOMPARE(inputFirst.inputDevice().deviceName(), input);
    QCOMPARE(inputFirst.headphonesDevice().deviceName(), headphones);
    // Whole devices are compared here, not just names, so both orders must end on the same device.
    QCOMPARE(inputFirst.currentOutputDevice(), player.currentOutputDevice());
    QCOMPARE(inputFirst.loudspeakersDevice(), player.loudspeakersDevice());
    // A current output set before the outputs were asked for is kept: the rules run first.
    VireloMultiMediaSettingsV1 set;
    set.setCurrentOutputDevice(QAudioDeviceInfo());
    QVERIFY(set.outputDevicesChosen());
    QVERIFY(set.currentOutputDevice().isNull());
    // Only the current output was overwritten; the head-phones keep what the rules chose.
    QCOMPARE(set.headphonesDevice(), player.headphonesDevice());
}

// Outputs and inputs in the order the system lists them; the default is the first listed.
void TestVireloMultiMediaSettingsV1::deviceRules_data()
{
    // The last four columns are the expected names; an empty string means that no device is chosen
    // for that use.
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("headphones");
    QTest::addColumn<QString>("loudspeakers");
    QTest::addColumn<QString>("input");
    // The head-set wins over the system default: the default is the pci output, yet the current
    // output becomes the usb one.
    QTest::newRow("pci default, usb Plantronics head-set")
        << QStringList { "alsa_output.pci-0000", "alsa_output.usb-Plantronics" } << QStringList { "mic" }
        << "alsa_output.usb-Plantronics" << "alsa_output.usb-Plantronics" << "alsa_output.pci-0000" << "mic";
    QTest::newRow("two pci, default sorts first")
        << QStringList { "a_pci_1", "b_pci_2" } << QStringList { "mic" } << "a_pci_1" << "" << "a_pci_1" << "mic";
    // "Usb" is accepted for an output, while the input "in-usb" is passed over and the default
    // "mic" stays.
    QTest::newRow("Usb default in mixed case")
        << QStringList { "headset-Usb" } << QStringList { "mic", "in-usb" } << "headset-Usb" << "headset-Usb" << ""
        << "mic";
    // Both later inputs match, and "y-Plantronics" is taken although "z-USB" is listed before it:
    // the first match in the list does not win.
    QTest::newRow("input needs USB or Plantronics as written")
        << QStringList { "x" } << QStringList { "mic", "z-USB", "y-Plantronics" } << "x" << "" << "x"
        << "y-Plantronics";
    QTest::newRow("plantronics in lower case matches nothing")
        << QStringList { "speaker", "plantronics" } << QStringList { "mic" } << "speaker" << "" << "speaker" << "mic";
    QTest::newRow("no name matches: the system default is played to")
        << QStringList { "default", "hdmi" } << QStringList { "mic" } << "default" << "" << "default" << "mic";
    // "hdmi" is not taken for loud-speakers here, whereas a default output that matches nothing,
    // such as "x" above, fills that place itself.
    QTest::newRow("head-set without loud-speakers")
        << QStringList { "ci_USB_headset", "hdmi" } << QStringList { "ci_USB_headset.monitor", "ci_pci_speakers.monitor" }
        << "ci_USB_headset" << "ci_USB_headset" << "" << "ci_USB_headset.monitor";
    // The default input is passed over for the head-set's monitor, though that one is listed last.
    QTest::newRow("the test server")
        << QStringList { "ci_USB_headset", "ci_pci_speakers", "pulse" } << QStringList { "default", "ci_pci_speakers.monitor", "ci_USB_headset.monitor" }
        << "ci_USB_headset" << "ci_USB_headset" << "ci_pci_speakers" << "ci_USB_headset.monitor";
    QTest::newRow("no devices") << QStringList() << QStringList() << "" << "" << "" << "";
}

void TestVireloMultiMediaSettingsV1::deviceRules()
{
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, inputs);
    QFETCH(QString, current);
    QFETCH(QString, headphones);
    QFETCH(QString, loudspeakers);
    QFETCH(QString, input);
    // value(0) gives an empty string for an empty list, which the "no devices" row needs; at(0)
    // would be out of range there.
    const VireloMultiMediaSettingsV1::DeviceNames names = VireloMultiMediaSettingsV1::vroChooseDeviceNames(
        outputs.value(0), outputs, inputs.value(0), inputs);
    QCOMPARE(names.currentOutput, current);
    QCOMPARE(names.headphones, headphones);
    QCOMPARE(names.loudspeakers, loudspeakers);
    QCOMPARE(names.input, input);
}

void TestVireloMultiMediaSettingsV1::languages_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("iso1");
    QTest::addColumn<QString>("iso2");
    QTest::newRow("none") << -1 << "Unset" << "Unset";
    // Indexes 0 and 1 share their codes, so the way back from a code cannot tell them apart.
    QTest::newRow("us") << 0 << "en" << "eng";
    QTest::newRow("en") << 1 << "en" << "eng";
    QTest::newRow("de") << 2 << "de" << "ger";
    QTest::newRow("es") << 3 << "es" << "spa";
    QTest::newRow("fr") << 4 << "fr" << "fre";
    QTest::newRow("it") << 5 << "it" << "ita";
    // Past the last voice the codes are empty, unlike -1, which gives the word "Unset".
    QTest::newRow("outside") << 6 << "" << "";
}

void TestVireloMultiMediaSettingsV1::languages()
{
    QFETCH(int, key);
    QFETCH(QString, iso1);
    QFETCH(QString, iso2);
    VireloMultiMediaSettingsV1 s;
    QCOMPARE(s.iso6391FromLangIndex(key), iso1);
    QCOMPARE(s.iso6392FromLangIndex(key), iso2);
    // Back from the codes: both English voices land on 0, "Unset" and unknown codes on -1.
    const int back = key == 1 ? 0 : key == 6 ? -1 : key;
    // The row outside the range has no code to look up and skips the way back; a null code is
    // tried below.
    if (!iso1.isEmpty()) {
        QCOMPARE(s.langIndexFromIso6391(iso1), back);
        QCOMPARE(s.langIndexFromIso6392(iso2), back);
    }
    // The lookup is case-sensitive: "en" is known, "EN" is not.
    QCOMPARE(s.langIndexFromIso6391(QStringLiteral("EN")), -1);
    QCOMPARE(s.langIndexFromIso6391(QString()), -1);
    // ISO 639-2 has two codes for some languages. Only the bibliographic ones of the table, "fre"
    // and "ger", are known; the terminological "fra" and "deu" give -1.
    QCOMPARE(s.langIndexFromIso6392(QStringLiteral("fra")), -1);
    QCOMPARE(s.langIndexFromIso6392(QStringLiteral("deu")), -1);
}

VIRELO_TEST_MAIN(TestVireloMultiMediaSettingsV1)

#include "tst_virelomultimediasettingsv1.moc"
