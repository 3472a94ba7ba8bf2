/*
 * Checks the audio control bar: which buttons are enabled for each control type, state and media,
 * and what its buttons signal. Every test builds a VireloMultiMediaV1 owner and gives it to the
 * bar, because the enabling rules depend on the owner's current media and on whether it speaks.
 * Buttons are looked up by object name and examined through the QAbstractButton interface and
 * their properties. The largest part is a table of expected patterns, applied once from all
 * buttons on and once from all off. No sound is played here.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>

#include "testsupport.h"
#include "virelomultimediav1/vireloaudiolevelwidgetv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelomultimediav1.h"

// Needed to use the two enums as test data columns. The macro has to stand at global scope and
// before their first use in a template.
Q_DECLARE_METATYPE(VireloControlAudioV1::enumControlType)
Q_DECLARE_METATYPE(VireloControlAudioV1::enumControlAudioState)

class TestVireloControlAudioV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void enablingTable_data();
    void enablingTable();
    void magnifierOnlyByExplicitEnabling();
    void outputToggleNeedsHeadphones();
    void outputToggleClick();
    void speedButtons();
    void visibleButtons();
    void cleanupTestCase();

private:
    QAbstractButton *button(VireloControlAudioV1 &bar, const char *name);
    QTemporaryDir m_dir;
    // Path of a file that exists, in contrast to absent.ogg, which is never created.
    QString m_sound;
};

QAbstractButton *TestVireloControlAudioV1::button(VireloControlAudioV1 &bar, const char *name)
{
    QAbstractButton *b = bar.findChild<QAbstractButton *>(QLatin1String(name));
    // QVERIFY cannot be used here: on failure it returns without a value, and this function has to
    // return a pointer.
    Q_ASSERT(b);
    return b;
}

void TestVireloControlAudioV1::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sound = m_dir.filePath(QStringLiteral("son.ogg"));
    QFile f(m_sound);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One byte will do, as the file is never decoded; the rules tested here depend on whether it
    // exists.
    f.write("x");
}

void TestVireloControlAudioV1::construction()
{
    // Declared before the bar, and so destroyed after it, since the bar is given its address.
    VireloMultiMediaV1 owner({ VireloMediaMedias(QStringLiteral("a.png"), m_sound, QStringLiteral("t")) },
                             VireloMultiMediaV1::Sound, -1, true, 0, nullptr);
    VireloControlAudioV1 bar(&owner, VireloControlAudioV1::PlayerType);
    QCOMPARE(bar.objectName(), QStringLiteral("VireloControlAudioV1"));
    QCOMPARE(bar.vroControlAudioGetState(), VireloControlAudioV1::Stopped);
    // The bar reports Stopped, but that state has not been applied yet. Applying it with this
    // media would switch on Play and Previous, as the "stopped" rows of the table show.
    for (const char *name : { "btnVireloControlAudioPlay", "btnVireloControlAudioPause", "btnVireloControlAudioStop",
                              "btnVireloControlAudioRecord", "btnVireloControlAudioPrevious",
                              "btnVireloControlAudioNext", "btnVireloControlAudioMagnifyingGlass" })
        QVERIFY2(!button(bar, name)->isEnabled(), name);
    QVERIFY(button(bar, "btnVireloControlAudioHide")->isEnabled());
    // The bar is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden.
    QVERIFY(button(bar, "btnVireloControlAudioRecord")->isHidden());
    QVERIFY(bar.getLevelMeter()->isHidden());
    QVERIFY(bar.vroControlAudioGetSpeedFrame()->isHidden());
    QVERIFY(!bar.vroControlAudioIsSpeedVisible());
    // Every button is a 48 x 48 flat button with the pictures of the resource.
    QAbstractButton *play = button(bar, "btnVireloControlAudioPlay");
    QCOMPARE(play->metaObject()->className(), "VireloFlatBoutonV1");
    QCOMPARE(play->minimumSize(), QSize(48, 48));
    QCOMPARE(play->maximumSize(), QSize(48, 48));
    // The pictures are read as Qt properties by name, so the button's own class header is not
    // needed.
    QCOMPARE(play->property("IconeNormale").toString(), QStringLiteral(":/controlaudio/play.png"));
    QCOMPARE(play->property("IconeDisabled").toString(), QStringLiteral(":/controlaudio/play_gris.png"));
    // The picture has the same size as the button.
    QCOMPARE(QImage(QStringLiteral(":/controlaudio/rec_hover.png")).size(), QSize(48, 48));
}

// Each expectation is one character per button (Pause, Stop, Play, Next, Previous, Record)
// then the meter: '1' on, '0' off, '-' unchanged, 'r' the opposite of Record before.
void TestVireloControlAudioV1::enablingTable_data()
{
    QTest::addColumn<VireloControlAudioV1::enumControlType>("type");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<QString>("media");
    QTest::addColumn<VireloControlAudioV1::enumControlAudioState>("state");
    QTest::addColumn<QString>("expected");
    using C = VireloControlAudioV1;
    // These rows hold for both control types, which differ only while paused or recording without
    // speech.
    for (C::enumControlType type : { C::PlayerType, C::RecorderType }) {
        const QByteArray t = type == C::PlayerType ? "player" : "recorder";
        // Read from the left: Pause and Stop on, Play off, Next and Previous untouched, Record
        // off, meter on.
        QTest::newRow(t + " speech playing") << type << true << "sound" << C::Playing << "110--01";
        QTest::newRow(t + " speech stopped") << type << true << "sound" << C::Stopped << "0010010";
        QTest::newRow(t + " speech stopped, missing file") << type << true << "missing" << C::Stopped << "0010010";
        // With only a text, Play is offered because the text can be spoken, but Previous is off,
        // unlike in the two rows above.
        QTest::newRow(t + " speech stopped, text only") << type << true << "text" << C::Stopped << "0010000";
        QTest::newRow(t + " speech paused") << type << true << "sound" << C::Paused << "011----";
        // With speech, the Recording state leaves every button and the meter as they were.
        QTest::newRow(t + " speech recording") << type << true << "sound" << C::Recording << "-------";
        // An empty media switches everything off in all four states. The state's number keeps the
        // row names distinct.
        for (C::enumControlAudioState state : { C::Playing, C::Stopped, C::Paused, C::Recording })
            QTest::newRow(t + " empty media, state " + QByteArray::number(state)) << type << false << "empty" << state
                                                                                   << "0000000";
        QTest::newRow(t + " playing") << type << false << "sound" << C::Playing << "110--01";
        QTest::newRow(t + " stopped") << type << false << "sound" << C::Stopped << "0010010";
        // Without speech a missing file leaves nothing to play, so Play is off; the speech row for
        // the same file has it on. Previous stays on in both.
        QTest::newRow(t + " stopped, missing file") << type << false << "missing" << C::Stopped << "0000010";
    }
    QTest::newRow("player paused") << C::PlayerType << false << "sound" << C::Paused << "011----";
    // A paused recorder sets Play to the opposite of what Record was, where a paused player simply
    // switches it on.
    QTest::newRow("recorder paused") << C::RecorderType << false << "sound" << C::Paused << "01r----";
    QTest::newRow("player recording") << C::PlayerType << false << "sound" << C::Recording << "0100001";
    // The two recording rows differ in the first character only: a recorder can be paused while
    // recording, a player cannot.
    QTest::newRow("recorder recording") << C::RecorderType << false << "sound" << C::Recording << "1100001";
}

void TestVireloControlAudioV1::enablingTable()
{
    QFETCH(VireloControlAudioV1::enumControlType, type);
    QFETCH(bool, speech);
    QFETCH(QString, media);
    QFETCH(VireloControlAudioV1::enumControlAudioState, state);
    QFETCH(QString, expected);

    // The default item, without picture, sound or text, is what the "empty" rows use.
    VireloMediaMedias item;
    if (media == QLatin1String("sound"))
        item = VireloMediaMedias(QStringLiteral("a.png"), m_sound, QStringLiteral("t"));
    else if (media == QLatin1String("missing"))
        item = VireloMediaMedias(QStringLiteral("a.png"), m_dir.filePath(QStringLiteral("absent.ogg")), QString());
    else if (media == QLatin1String("text"))
        item = VireloMediaMedias(QStringLiteral("a.png"), QString(), QStringLiteral("Le chat"));
    // The third argument decides about speech: 4 turns it on here and -1 leaves it off.
    VireloMultiMediaV1 owner({ item }, VireloMultiMediaV1::Sound, speech ? 4 : -1, true, 0, nullptr);
    VireloControlAudioV1 bar(&owner, type);

    // The order must match the first six characters of the expected string; the seventh belongs to
    // the meter.
    const char *names[] = { "btnVireloControlAudioPause", "btnVireloControlAudioStop", "btnVireloControlAudioPlay",
                            "btnVireloControlAudioNext", "btnVireloControlAudioPrevious",
                            "btnVireloControlAudioRecord" };
    // Two passes, from all on and from all off, so that "unchanged" is seen both ways.
    for (bool before : { true, false }) {
        // Sets every button by hand, so the starting point does not depend on the rules under test
        // or on the pass before.
        for (const char *name : names)
            button(bar, name)->setEnabled(before);
        // The meter has no enabled button state to compare, so its active flag takes that part.
        bar.getLevelMeter()->slotVireloAudioLevelWidgetSetActivate(before);
        bar.vroControlAudioSetState(state);
        QCOMPARE(bar.vroControlAudioGetState(), state);
        for (int i = 0; i < 7; ++i) {
            const QChar e = expected.at(i);
            const bool actual = i < 6 ? button(bar, names[i])->isEnabled() : bar.getLevelMeter()->isActive();
            // For '-' the wanted value is the one set before. For 'r' it is the opposite: Record
            // was on in the first pass, so Play must be off, and the other way round in the
            // second. Otherwise only '1' means on.
            const bool wanted = e == QLatin1Char('-') ? before : e == QLatin1Char('r') ? !before : e == QLatin1Char('1');
            QVERIFY2(actual == wanted, qPrintable(QStringLiteral("%1 from %2").arg(i < 6 ? QString::fromLatin1(names[i])
                                                                                           : QStringLiteral("meter"))
                                                      .arg(before)));
        }
    }
}

void TestVireloControlAudioV1::magnifierOnlyByExplicitEnabling()
{
    VireloMultiMediaV1 owner({ VireloMediaMedias(QStringLiteral("a.png"), m_sound, QString()) },
                             VireloMultiMediaV1::Sound, -1, true, 0, nullptr);
    VireloControlAudioV1 bar(&owner, VireloControlAudioV1::PlayerType);
    QAbstractButton *magnifier = button(bar, "btnVireloControlAudioMagnifyingGlass");
    // Stopped comes last on purpose, because the checks after enabling expect the buttons of that
    // state.
    for (auto state : { VireloControlAudioV1::Playing, VireloControlAudioV1::Paused, VireloControlAudioV1::Recording,
                        VireloControlAudioV1::Stopped })
        bar.vroControlAudioSetState(state);
    QVERIFY(!magnifier->isEnabled());
    // None of the four states switched the magnifier on; this call does.
    bar.vroControlAudioSetEnabled(true);
    QVERIFY(magnifier->isEnabled());
    // Enabling re-applies the state: stopped with an existing sound offers Play, not Stop.
    QVERIFY(button(bar, "btnVireloControlAudioPlay")->isEnabled());
    QVERIFY(!button(bar, "btnVireloControlAudioStop")->isEnabled());
}

void TestVireloControlAudioV1::outputToggleNeedsHeadphones()
{
    // The machine may or may not have headphones, so the expected value is asked from the settings
    // and the test holds in both cases.
    const bool headphones = !VireloMultiMediaSettingsV1::vroShared()->headphonesDevice().isNull();
    // This owner has no media, and so no sound path for Play and Record.
    VireloMultiMediaV1 owner(VireloMultiMediaV1::Sound, nullptr);
    VireloControlAudioV1 bar(&owner, VireloControlAudioV1::PlayerType);
    QAbstractButton *toggle = button(bar, "btnVireloControlAudioToggleOutput");
    QCOMPARE(toggle->isEnabled(), headphones);
    // Even an explicit request does not enable the toggle when there are no headphones.
    bar.vroControlAudioSetButtonsEnabled(VireloControlAudioV1::BtnToggleOutput, true);
    QCOMPARE(toggle->isEnabled(), headphones);
    // Play and Record need a sound path in the current media; Pause does not.
    bar.vroControlAudioSetButtonsEnabled(VireloControlAudioV1::BtnPlay | VireloControlAudioV1::BtnRecord
                                             | VireloControlAudioV1::BtnPause,
                                         true);
    QVERIFY(!button(bar, "btnVireloControlAudioPlay")->isEnabled());
    QVERIFY(!button(bar, "btnVireloControlAudioRecord")->isEnabled());
    QVERIFY(button(bar, "btnVireloControlAudioPause")->isEnabled());
}

void TestVireloControlAudioV1::outputToggleClick()
{
    VireloMultiMediaV1 owner(VireloMultiMediaV1::Sound, nullptr);
    VireloControlAudioV1 bar(&owner, VireloControlAudioV1::PlayerType);
    QAbstractButton *toggle = button(bar, "btnVireloControlAudioToggleOutput");
    QVERIFY(toggle->isCheckable());
    QSignalSpy spy(&bar, SIGNAL(signalVroControlAudioToggleOutput(bool)));
    // Checking the toggle from code also emits the signal, once, and switches to the head-set
    // picture.
    bar.vroControlAudioSetOutputChecked(true);
    QCOMPARE(toggle->property("IconeNormale").toString(), QStringLiteral(":/controlaudio/casque.png"));
    QCOMPARE(spy.count(), 1);
    // takeFirst() also empties the spy, so the next count starts from zero again.
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    // Without headphones the toggle is disabled, and click() does nothing on a disabled button.
    toggle->setEnabled(true);
    toggle->click();
    QVERIFY(!toggle->isChecked());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
    // Unchecked, the toggle shows the loudspeaker pictures again.
    QCOMPARE(toggle->property("IconeNormale").toString(), QStringLiteral(":/controlaudio/hp.png"));
    QCOMPARE(toggle->property("IconeDisabled").toString(), QStringLiteral(":/controlaudio/hp_gris.png"));
}

void TestVireloControlAudioV1::speedButtons()
{
    VireloMultiMediaV1 owner(VireloMultiMediaV1::Sound, nullptr);
    VireloControlAudioV1 bar(&owner, VireloControlAudioV1::PlayerType);
    QSignalSpy spy(&bar, SIGNAL(signalVroControlAudioSpeedChanged(int)));
    QLabel *display = bar.findChild<QLabel *>(QStringLiteral("lblVireloControlAudioDisplay"));
    QVERIFY(display);
    QCOMPARE(display->text(), QStringLiteral("100"));
    // Sets the starting point without a signal: the three entries counted below all come from the
    // three clicks.
    bar.vroControlAudioSetSpeed(80);
    button(bar, "btnVireloControlAudioIncreaseSpeed")->click();
    QCOMPARE(display->text(), QStringLiteral("90"));
    button(bar, "btnVireloControlAudioIncreaseSpeed")->click();
    QCOMPARE(display->text(), QStringLiteral("100"));
    // Each click moves the speed by 10 and reports the new value: 80, 90, 100 and back to 90.
    button(bar, "btnVireloControlAudioDecreaseSpeed")->click();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 90);
    QCOMPARE(spy.at(1).at(0).toInt(), 100);
    QCOMPARE(spy.at(2).at(0).toInt(), 90);
    // The next speed is worked out from the displayed text. Text that is no number counts as 0, so
    // one step down gives -10; no lower limit applies.
    display->setText(QStringLiteral("abc"));
    button(bar, "btnVireloControlAudioDecreaseSpeed")->click();
    QCOMPARE(display->text(), QStringLiteral("-10"));
}

void TestVireloControlAudioV1::visibleButtons()
{
    VireloMultiMediaV1 owner(VireloMultiMediaV1::Sound, nullptr);
    VireloControlAudioV1 bar(&owner, VireloControlAudioV1::RecorderType);
    QSignalSpy stop(&bar, SIGNAL(signalVroControlAudioStopClicked()));
    QSignalSpy hide(&bar, SIGNAL(signalVroControlAudioBtnHideClicked()));
    // Only the buttons named in the flags change; Play is not among them and stays as it was.
    bar.vroControlAudioSetButtonsVisible(VireloControlAudioV1::BtnPrevious | VireloControlAudioV1::BtnNext, false);
    QVERIFY(button(bar, "btnVireloControlAudioPrevious")->isHidden());
    QVERIFY(button(bar, "btnVireloControlAudioNext")->isHidden());
    QVERIFY(!button(bar, "btnVireloControlAudioPlay")->isHidden());
    bar.vroControlAudioSetButtonsVisible(VireloControlAudioV1::BtnRecord, true);
    QVERIFY(!button(bar, "btnVireloControlAudioRecord")->isHidden());
    // Stop starts disabled and would ignore the click. Hide is enabled from the start and needs no
    // such step.
    button(bar, "btnVireloControlAudioStop")->setEnabled(true);
    button(bar, "btnVireloControlAudioStop")->click();
    button(bar, "btnVireloControlAudioHide")->click();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(hide.count(), 1);
    // The result tells whether the direction changed: true the first time, false when the same
    // direction is set again.
    QVERIFY(bar.vroControlAudioSetDirection(QBoxLayout::RightToLeft));
    QVERIFY(!bar.vroControlAudioSetDirection(QBoxLayout::RightToLeft));
}

void TestVireloControlAudioV1::cleanupTestCase()
{
    // Deletes what deleteLater() has left behind, as the test's event loop will not run again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VIRELO_TEST_MAIN(TestVireloControlAudioV1)

#include "tst_virelocontrolaudiov1.moc"
