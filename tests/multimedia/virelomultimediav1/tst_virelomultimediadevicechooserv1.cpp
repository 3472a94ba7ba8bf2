/*
 * Compares the device chooser's radio buttons, labels and visibility with the audio devices Qt
 * reports on the machine running the test, so the branch a run takes depends on that machine. The
 * listing test goes through four rows of direction and visibility. The picking test follows one
 * checked button to the shared settings and to the viewer behind an attached façade. Both work on
 * the shared settings and put the previous device back once a selection has been checked.
 */
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "fakeviewer.h"
#include "testsupport.h"
#include "virelomultimediav1/virelomultimediadevicechooserv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelomultimediav1.h"

// The device chooser over the devices this machine's sound back end reports (a private
// PulseAudio server's null sinks under the sound label, whatever ALSA offers otherwise).
class TestVireloMultiMediaDeviceChooserV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsTheDevices_data();
    void listsTheDevices();
    void pickingADeviceReachesTheSettingsAndTheViewer();

private:
    // The viewer the factory built last; null until the factory is first called.
    FakeViewer *m_viewer = nullptr;
};

void TestVireloMultiMediaDeviceChooserV1::initTestCase()
{
    // Installed once before the tests, so that a façade built later gets a FakeViewer whose
    // inputDevice can be read back. It is given no log, as the order of calls doesn't matter here.
    VireloMultiMediaV1::vroMultiMediaSetViewerFactory([this](VireloMultiMediaV1::enumMediaViewerType) {
        m_viewer = new FakeViewer(nullptr);
        return m_viewer;
    });
}

void TestVireloMultiMediaDeviceChooserV1::listsTheDevices_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("keepVisible");
    QTest::newRow("input") << int(VireloMultiMediaDeviceChooserV1::vroDeviceInput) << false;
    QTest::newRow("input kept visible") << int(VireloMultiMediaDeviceChooserV1::vroDeviceInput) << true;
    QTest::newRow("output") << int(VireloMultiMediaDeviceChooserV1::vroDeviceOutput) << false;
    QTest::newRow("output kept visible") << int(VireloMultiMediaDeviceChooserV1::vroDeviceOutput) << true;
}

void TestVireloMultiMediaDeviceChooserV1::listsTheDevices()
{
    QFETCH(int, type);
    QFETCH(bool, keepVisible);
    const bool output = type == VireloMultiMediaDeviceChooserV1::vroDeviceOutput;
    const QAudio::Mode mode = output ? QAudio::AudioOutput : QAudio::AudioInput;
    const QList<QAudioDeviceInfo> devices = QAudioDeviceInfo::availableDevices(mode);
    const QAudioDeviceInfo systemDefault =
        output ? QAudioDeviceInfo::defaultOutputDevice() : QAudioDeviceInfo::defaultInputDevice();
    QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    // Kept because building the chooser can write the system default into these settings, which
    // the following rows share.
    const QAudioDeviceInfo before = output ? settings->currentOutputDevice() : settings->inputDevice();

    QWidget page;
    page.show();
    VireloMultiMediaDeviceChooserV1 *chooser = new VireloMultiMediaDeviceChooserV1(&page, type, keepVisible);
    QCOMPARE(chooser->title(),
             output ? QStringLiteral("Choix du périphérique de sortie") : QStringLiteral("Choix du périphérique d'entrée"));
    const QList<QRadioButton *> buttons = chooser->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), devices.size());
    QLabel *warning = chooser->findChild<QLabel *>(QStringLiteral("vroDeviceChooserLblWarning"));
    const QString kind = output ? QStringLiteral("de sortie") : QStringLiteral("d'entrée");
    // With no device there are no buttons, so the warning text and the hidden choose label are all
    // there is to check.
    if (devices.isEmpty()) {
        QCOMPARE(warning->text(), QStringLiteral("Aucun périphérique %1 n'a été détecté pour le son...").arg(kind));
        QVERIFY(chooser->findChild<QLabel *>(QStringLiteral("vroDeviceChooserLblChoose"))->isHidden());
        return;
    }
    for (int i = 0; i < devices.size(); ++i)
        QCOMPARE(buttons.at(i)->text(), devices.at(i).deviceName());
    // The system default can be absent from the list. The chooser must then warn and leave the
    // buttons unchecked instead of picking one itself.
    if (!devices.contains(systemDefault)) {
        QCOMPARE(warning->text(),
                 QStringLiteral("Attention : aucun périphérique %1 n'a été automatiquement sélectionné pour le son.").arg(kind));
        for (QRadioButton *b : buttons)
            QVERIFY(!b->isChecked());
        return;
    }
    // The loop above showed that buttons and devices share one order, so the index of the default
    // device is also the index of its button.
    const int chosen = devices.indexOf(systemDefault);
    QVERIFY(buttons.at(chosen)->isChecked());
    QCOMPARE((output ? settings->currentOutputDevice() : settings->inputDevice()).deviceName(),
             systemDefault.deviceName());
    // The box hid itself unless it is kept visible; then only its labels are hidden.
    QCOMPARE(chooser->testAttribute(Qt::WA_WState_ExplicitShowHide) && chooser->isHidden(), !keepVisible);
    // A widget that was never shown also reports isHidden(), which is why the check above asks for
    // the explicit show/hide flag as well.
    if (keepVisible)
        QVERIFY(warning->isHidden());
    if (output)
        settings->setCurrentOutputDevice(before);
    else
        settings->setInputDevice(before);
}

void TestVireloMultiMediaDeviceChooserV1::pickingADeviceReachesTheSettingsAndTheViewer()
{
    const QList<QAudioDeviceInfo> devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    // One device may already be checked, so a second one is needed to have something left to pick.
    if (devices.size() < 2)
        QSKIP("needs two input devices");
    QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    const QAudioDeviceInfo before = settings->inputDevice();
    VireloMultiMediaV1 facade(VireloMultiMediaV1::Recorder, nullptr);
    VireloMultiMediaDeviceChooserV1 chooser(nullptr, VireloMultiMediaDeviceChooserV1::vroDeviceInput, true);
    // A device picked before the façade is attached is not passed on later.
    chooser.setMultiMedia(&facade);
    // Building the façade above has called the factory, so m_viewer is set. Attaching alone must
    // leave its device null, even if the chooser has already preselected one.
    QVERIFY(m_viewer->inputDevice.isNull());
    const QList<QRadioButton *> buttons = chooser.findChildren<QRadioButton *>();
    QRadioButton *target = nullptr;
    QRadioButton *current = nullptr;
    // Finds the preselected button, if there is one, and the first unchecked one, which becomes
    // the button to pick.
    for (QRadioButton *b : buttons) {
        if (b->isChecked())
            current = b;
        else if (!target)
            target = b;
    }
    QVERIFY(target);
    QSignalSpy picked(&chooser, &VireloMultiMediaDeviceChooserV1::signalVroDeviceChooseRbChecked);
    // The buttons exclude each other, so one pick gives two signals when a button was already
    // checked: first false with the old device's name, then true with the new one's.
    target->setChecked(true);
    if (current) {
        QCOMPARE(picked.count(), 2);
        QCOMPARE(picked.at(0).at(0).toBool(), false);
        QCOMPARE(picked.at(0).at(1).toString(), current->text());
    }
    // Read from the end, because the picked device's signal is the only one when nothing was
    // preselected.
    QCOMPARE(picked.last().at(0).toBool(), true);
    QCOMPARE(picked.last().at(1).toString(), target->text());
    QCOMPARE(settings->inputDevice().deviceName(), target->text());
    QCOMPARE(m_viewer->inputDevice.deviceName(), target->text());
    settings->setInputDevice(before);
}

VIRELO_TEST_MAIN(TestVireloMultiMediaDeviceChooserV1)

#include "tst_virelomultimediadevicechooserv1.moc"
