/*
 * Drives the instruction box through its public calls, its named child widgets and its signals,
 * with files in a temporary folder standing for the sounds. Qt Test runs init() and cleanup()
 * around each test function and each data row, so a row starts with a new façade, a new folder and
 * an empty log. Control goes from a button click in the box to the façade, and from there to the
 * fake viewer, which writes into the shared log. Much of the checking concerns one control bar
 * owned by the façade: who is its parent, whether it is visible, and who destroys it. The viewer
 * factory has to be installed before the first façade is built.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPointer>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "fakeviewer.h"
#include "testsupport.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelomultimediav1.h"

// The instruction box over a recorder façade whose viewer only logs what it is asked.
class TestVireloInstructionV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setInstructionCopiesTheDefaultSound_data();
    void setInstructionCopiesTheDefaultSound();
    void existingSoundIsKept();
    void withoutFacadeOnlyTheText();
    void showButtonBorrowsAndGivesBackTheBar();
    void recordDeleteAndResetThroughTheBar();
    void uncheckingReleasesTheBarFromAnotherBox();
    void hoverAndLeave();
    void defaultInstructionProperty();
    void buttonPicturesAreEmbedded_data();
    void buttonPicturesAreEmbedded();
    void destroyedBoxGivesTheBarBack();
    void borrowedBarOutlivesTheFacade_data();
    void borrowedBarOutlivesTheFacade();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QByteArray readFile(const QString &path);
    QAbstractButton *button(QWidget *box, const char *name);

    // The fake viewer writes here through a pointer, so tests clear the list just before the
    // actions whose entries they compare.
    QStringList m_log;
    FakeViewer *m_viewer = nullptr;
    QTemporaryDir *m_dir = nullptr;
    VireloMultiMediaV1 *m_facade = nullptr;
    QString m_default;
    // Folder path without a trailing slash; tests add the separator themselves when they build a
    // target path.
    QString m_sounds;
};

void TestVireloInstructionV1::initTestCase()
{
    // The factory belongs to the class, not to one façade, so installing it once covers the
    // façades built later by init(). It captures this test object, which therefore has to outlive
    // them.
    VireloMultiMediaV1::vroMultiMediaSetViewerFactory([this](VireloMultiMediaV1::enumMediaViewerType) {
        m_viewer = new FakeViewer(&m_log);
        return m_viewer;
    });
}

void TestVireloInstructionV1::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The content is plain text because the tests compare bytes and nothing decodes it as audio.
    m_default = writeFile(QStringLiteral("defaultInstructionOrdre.ogg"), "default sound");
    m_sounds = m_dir->filePath(QStringLiteral("module/data/sounds"));
    // The folder has to exist beforehand: setInstruction() copies nothing into a missing one, as
    // existingSoundIsKept() checks.
    QVERIFY(QDir().mkpath(m_sounds));
    m_facade = new VireloMultiMediaV1(VireloMultiMediaV1::Recorder, nullptr);
    // Two rounds let events queued during construction run, as well as events queued by those in
    // turn. Only then is the log cleared, so start-up entries can't slip into a test's expected
    // list.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    m_log.clear();
}

void TestVireloInstructionV1::cleanup()
{
    // The façade goes before the folder whose files it may refer to. The pointer is already null
    // after borrowedBarOutlivesTheFacade(), and deleting null does nothing.
    delete m_facade;
    m_facade = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

QString TestVireloInstructionV1::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    // The path comes back even if the file could not be opened, so a failed write shows up later,
    // when a test reads or copies the file.
    return path;
}

QByteArray TestVireloInstructionV1::readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one both give an empty array; comparisons with non-empty content
    // therefore also prove that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAbstractButton *TestVireloInstructionV1::button(QWidget *box, const char *name)
{
    // The search goes through all descendants and gives null for an unknown name. Callers use the
    // result at once, so the names must match the object names in the widgets exactly.
    return box->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

void TestVireloInstructionV1::setInstructionCopiesTheDefaultSound_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");
    // A given file name wins over the box name: the copy is not called ecouteConsigneSequence.ogg
    // here, although the box is the same as in the last row.
    QTest::newRow("named file") << "vroInstructionEcoute" << "defaultInstructionOrdre.ogg"
                                << "defaultInstructionOrdre.ogg";
    // With no file name, the part after "vroInstruction" is put in lower case and
    // "ConsigneSequence.ogg" is added: ImagesEnOrdre gives imagesenordreConsigneSequence.ogg.
    QTest::newRow("name from the box") << "vroInstructionImagesEnOrdre" << QString()
                                       << "imagesenordreConsigneSequence.ogg";
    QTest::newRow("listen box") << "vroInstructionEcoute" << QString() << "ecouteConsigneSequence.ogg";
}

void TestVireloInstructionV1::setInstructionCopiesTheDefaultSound()
{
    QFETCH(QString, boxName);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    VireloInstructionV1 box;
    // The name has to be set before setInstruction(), which derives the sound's file name from it
    // when none is passed.
    box.setObjectName(boxName);
    box.setMultiMedia(m_facade);
    QSignalSpy changed(&box, &VireloInstructionV1::signalVroInstructionSomethingChanged);
    QVERIFY(!box.isDefaultInstructionEnabled());
    // True means that the default sound was copied; the two tests that follow show false when it
    // was not.
    QVERIFY(box.setInstruction(QStringLiteral("Remets les images dans l'ordre."), m_sounds, m_default, fileName));
    QCOMPARE(readFile(m_sounds + QLatin1Char('/') + expected), QByteArray("default sound"));
    QCOMPARE(box.instructionPlainText(), QStringLiteral("Remets les images dans l'ordre."));
    QVERIFY(box.isDefaultInstructionEnabled());
    // Text and sound may each announce a change, so the test asks for at least one signal and not
    // for an exact number.
    QVERIFY(changed.count() >= 1);
}

void TestVireloInstructionV1::existingSoundIsKept()
{
    VireloInstructionV1 box;
    box.setObjectName(QStringLiteral("vroInstructionAssocie"));
    box.setMultiMedia(m_facade);
    // This is the name the box derives for itself, so the file made here occupies the very place
    // where the default would be copied.
    const QString target = m_sounds + QStringLiteral("/associeConsigneSequence.ogg");
    QFile recorded(target);
    QVERIFY(recorded.open(QIODevice::WriteOnly));
    recorded.write("teacher's recording");
    recorded.close();
    // The folder is passed with a trailing slash this time, and the existing file must still be
    // found. False only says that nothing was copied: the default instruction is enabled all the
    // same, since there is something to go back to.
    QVERIFY(!box.setInstruction(QStringLiteral("Associe."), m_sounds + QLatin1Char('/'), m_default));
    QCOMPARE(readFile(target), QByteArray("teacher's recording"));
    QVERIFY(box.isDefaultInstructionEnabled());
    // A folder that does not exist copies nothing.
    VireloInstructionV1 other;
    other.setMultiMedia(m_facade);
    QVERIFY(!other.setInstruction(QStringLiteral("x"), m_dir->filePath(QStringLiteral("missing")), m_default));
    QVERIFY(!other.isDefaultInstructionEnabled());
}

void TestVireloInstructionV1::withoutFacadeOnlyTheText()
{
    VireloInstructionV1 box;
    box.setObjectName(QStringLiteral("vroInstructionEcoute"));
    // The box has had no façade since construction, so the buttons that need one start disabled.
    QVERIFY(!button(&box, "vroInstructionBtnShowControlAudio")->isEnabled());
    QVERIFY(!button(&box, "vroInstructionBtnDelete")->isEnabled());
    QVERIFY(!box.setInstruction(QStringLiteral("Écoute l'histoire."), m_sounds, m_default));
    QCOMPARE(box.instructionPlainText(), QStringLiteral("Écoute l'histoire."));
    QVERIFY(!box.isDefaultInstructionEnabled());
    QVERIFY(!QFile::exists(m_sounds + QStringLiteral("/ecouteConsigneSequence.ogg")));
    QSignalSpy reset(&box, &VireloInstructionV1::signalVroInstructionInitializeSound);
    box.setInstructionText(QStringLiteral("autre"));
    // Called as a slot because click() does nothing on a disabled button. The text returns to the
    // one given to setInstruction(), not to "autre", which setInstructionText() only put on
    // display.
    box.on_vroInstructionBtnInitialize_clicked();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(box.instructionPlainText(), QStringLiteral("Écoute l'histoire."));
}

void TestVireloInstructionV1::showButtonBorrowsAndGivesBackTheBar()
{
    QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    // A value other than -1 is set first; otherwise the later checks for -1 would pass even if
    // borrowing the bar left the language alone.
    m_facade->vroMultiMediaSetTTS(4);
    VireloInstructionV1 box;
    box.setObjectName(QStringLiteral("vroInstructionEcoute"));
    box.setMultiMedia(m_facade);
    box.setInstruction(QStringLiteral("Écoute."), m_sounds, m_default);
    const QString sound = m_sounds + QStringLiteral("/ecouteConsigneSequence.ogg");
    box.show();
    QSignalSpy shown(&box, &VireloInstructionV1::signalVroInstructionShowControlAudio);
    QFrame *frame = box.findChild<QFrame *>(QStringLiteral("vroInstructionFrmMultiMedia"));
    VireloControlAudioV1 *bar = m_facade->getControlAudio();

    button(&box, "vroInstructionBtnShowControlAudio")->click();
    // Borrowing means reparenting: the façade's own bar moves into the box's frame, and no second
    // bar is made.
    QCOMPARE(bar->parentWidget(), frame);
    QVERIFY(bar->isVisible());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(m_facade->vroMultiMediaGetCurrentMedia(), VireloMediaMedias(QString(), sound, QString()));
    // Taking the bar has replaced the 4 with -1, in the façade and in the shared settings alike.
    QCOMPARE(m_facade->vroMultiMediaGetTTS(), -1);
    QCOMPARE(settings->ttsLanguage(), -1);

    button(&box, "vroInstructionBtnShowControlAudio")->click();
    // The button is a toggle. The second click leaves the bar without a parent and hidden, ready
    // for another widget to take.
    QCOMPARE(bar->parentWidget(), nullptr);
    QVERIFY(bar->isHidden());
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
}

void TestVireloInstructionV1::recordDeleteAndResetThroughTheBar()
{
    VireloInstructionV1 box;
    box.setObjectName(QStringLiteral("vroInstructionEnregistre"));
    box.setMultiMedia(m_facade);
    box.setInstruction(QStringLiteral("Raconte l'histoire."), m_sounds, m_default);
    const QString sound = m_sounds + QStringLiteral("/enregistreConsigneSequence.ogg");
    box.show();
    button(&box, "vroInstructionBtnShowControlAudio")->click();
    VireloControlAudioV1 *bar = m_facade->getControlAudio();
    QAbstractButton *play = button(bar, "btnVireloControlAudioPlay");
    QAbstractButton *record = button(bar, "btnVireloControlAudioRecord");
    QAbstractButton *stop = button(bar, "btnVireloControlAudioStop");
    QVERIFY(play->isEnabled());
    // Opening the bar may have logged calls; clearing them lets the next comparison cover the
    // whole list.
    m_log.clear();

    // Recording goes into the instruction sound.
    QVERIFY(record->isEnabled());
    record->click();
    // The path in the entry is the box's own sound, so a recording made through the borrowed bar
    // replaces the instruction and not the default file.
    QCOMPARE(m_log, QStringList({"record:" + sound}));
    QVERIFY(stop->isEnabled());
    stop->click();
    QCOMPARE(m_facade->vroMultiMediaGetState(), VireloMultiMediaV1::Stopped);
    m_log.clear();
    play->click();
    // Only the first two entries are compared, so whatever the viewer logs after "play" does not
    // matter.
    QCOMPARE(m_log.mid(0, 2), QStringList({"show:", "play"}));
    stop->click();

    QSignalSpy changed(&box, &VireloInstructionV1::signalVroInstructionSomethingChanged);
    // The viewer only logs, so the file deleted here is still the copied default. Play has to go
    // off with it, because the bar is still showing this sound.
    button(&box, "vroInstructionBtnDelete")->click();
    QVERIFY(!QFile::exists(sound));
    QVERIFY(!play->isEnabled());
    QCOMPARE(changed.count(), 1);

    QSignalSpy reset(&box, &VireloInstructionV1::signalVroInstructionInitializeSound);
    box.setInstructionText(QStringLiteral("changé"));
    // Resetting works because the file is gone: the default is copied again, the text from
    // setInstruction() comes back and Play is enabled once more.
    button(&box, "vroInstructionBtnInitialize")->click();
    QCOMPARE(readFile(sound), QByteArray("default sound"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(box.instructionPlainText(), QStringLiteral("Raconte l'histoire."));
    QVERIFY(play->isEnabled());
}

void TestVireloInstructionV1::uncheckingReleasesTheBarFromAnotherBox()
{
    QWidget page;
    // Both boxes belong to the page and die with it at the end of the test, before cleanup()
    // deletes the façade that they share.
    VireloInstructionV1 *first = new VireloInstructionV1(&page);
    VireloInstructionV1 *second = new VireloInstructionV1(&page);
    first->setMultiMedia(m_facade);
    second->setMultiMedia(m_facade);
    page.show();
    button(first, "vroInstructionBtnShowControlAudio")->click();
    QCOMPARE(m_facade->getControlAudio()->parentWidget(),
             first->findChild<QFrame *>(QStringLiteral("vroInstructionFrmMultiMedia")));
    // The second box never took the bar, yet unchecking it takes the bar away from the first.
    // Release goes through the shared façade and not through the box that holds the bar.
    second->setChecked(false);
    QCOMPARE(m_facade->getControlAudio()->parentWidget(), nullptr);
    QVERIFY(m_facade->getControlAudio()->isHidden());
    // isHidden() looks at the widget's own state, whereas isVisible() would also depend on its
    // parents being shown.
    QVERIFY(second->findChild<QTextEdit *>()->isHidden());
    QVERIFY(second->findChild<QFrame *>(QStringLiteral("vroInstructionFrmButtons"))->isHidden());
    second->setChecked(true);
    QVERIFY(!second->findChild<QTextEdit *>()->isHidden());
    QVERIFY(second->findChild<QCheckBox *>()->isHidden());
    // The check box was hidden after the previous round. With this setting, the same round of
    // unchecking and checking has to leave it shown.
    second->setSingleInstruction(true);
    second->setChecked(false);
    second->setChecked(true);
    QVERIFY(!second->findChild<QCheckBox *>()->isHidden());
}

void TestVireloInstructionV1::hoverAndLeave()
{
    VireloInstructionV1 box;
    box.show();
    QSignalSpy hovered(&box, &VireloInstructionV1::signalVroInstructionObjectHovered);
    QSignalSpy left(&box, &VireloInstructionV1::signalVroInstructionObjectLeaved);
    QFrame *frame = box.findChild<QFrame *>(QStringLiteral("vroInstructionFrmMultiMedia"));
    // Hand-made events sent straight to the widgets reach the box's handling at once, without a
    // real mouse pointer, and the same two objects can be sent several times.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(frame, &enter);
    // Entering the frame is not reported while it holds no bar, although leaving it is, as the
    // check further down shows. Buttons are reported in either case.
    QCOMPARE(hovered.count(), 0);
    QCoreApplication::sendEvent(button(&box, "vroInstructionBtnDelete"), &enter);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(hovered.at(0).at(0).toString(), QStringLiteral("vroInstructionBtnDelete"));
    QCoreApplication::sendEvent(frame, &leave);
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.at(0).at(0).toString(), QStringLiteral("vroInstructionFrmMultiMedia"));

    box.setMultiMedia(m_facade);
    button(&box, "vroInstructionBtnShowControlAudio")->click();
    QCoreApplication::sendEvent(frame, &enter);
    // The same event on the same frame now counts, since the bar has been shown in it: the total
    // goes from 1 to 2.
    QCOMPARE(hovered.count(), 2);
    QCOMPARE(hovered.at(1).at(0).toString(), QStringLiteral("vroInstructionFrmMultiMedia"));
}

void TestVireloInstructionV1::defaultInstructionProperty()
{
    VireloInstructionV1 box;
    // setProperty() returns true only for a property declared in the class, so this also guards
    // the spelling. The property is the inverse of the getter: false here makes
    // isDefaultInstructionEnabled() true.
    QVERIFY(box.setProperty("DefaultInstructionDisabled", false));
    QVERIFY(box.isDefaultInstructionEnabled());
    box.setProperty("DefaultInstructionDisabled", true);
    QCOMPARE(box.property("DefaultInstructionDisabled").toBool(), true);
    QVERIFY(!button(&box, "vroInstructionBtnInitialize")->isEnabled());
    box.setProperty("Title", QStringLiteral("Consigne de l'écoute"));
    QCOMPARE(box.title(), QStringLiteral("Consigne de l'écoute"));
}

void TestVireloInstructionV1::buttonPicturesAreEmbedded_data()
{
    QTest::addColumn<QString>("path");
    // Three names times four states give twelve rows; the empty state is the normal look, so
    // "micro" alone and "microHover" are both paths.
    for (const char *name : {"micro", "delete", "initialize"})
        for (const char *state : {"", "Hover", "Pressed", "Disabled"})
            QTest::newRow(QByteArray(name).append(state).constData())
                << QStringLiteral(":/vireloinstructionv1/buttons/%1%2").arg(QLatin1String(name), QLatin1String(state));
    QTest::newRow("media button") << QStringLiteral(":/controlaudio/more");
    QTest::newRow("media button hover") << QStringLiteral(":/controlaudio/more_hover");
}

void TestVireloInstructionV1::buttonPicturesAreEmbedded()
{
    QFETCH(QString, path);
    const QPixmap picture(path);
    // A path missing from the resources gives a null pixmap and no error, which would otherwise
    // show only as a blank button.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(48, 48));
}

void TestVireloInstructionV1::destroyedBoxGivesTheBarBack()
{
    QPointer<VireloControlAudioV1> bar = m_facade->getControlAudio();
    {
        // The inner block ends the box's life while it still holds the bar, without the second
        // click that would give it back.
        VireloInstructionV1 box;
        box.setMultiMedia(m_facade);
        button(&box, "vroInstructionBtnShowControlAudio")->click();
        QVERIFY(bar->parentWidget());
    }
    // A child widget dies with its parent, so a live bar proves that the box detached it before
    // its own children were destroyed.
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), nullptr);
    // The façade still drives its bar after the box has gone.
    m_facade->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_default, QString()));
    QVERIFY(button(bar, "btnVireloControlAudioPlay")->isEnabled());
}

void TestVireloInstructionV1::borrowedBarOutlivesTheFacade_data()
{
    QTest::addColumn<QString>("holder");
    // Tells whether the bar must survive the deletion of the façade.
    QTest::addColumn<bool>("kept");
    QTest::newRow("shown in an instruction box") << "box" << true;
    QTest::newRow("moved into another widget's layout") << "page" << true;
    QTest::newRow("given back to nobody") << "nobody" << false;
    QTest::newRow("never taken") << "facade" << false;
}

// A bar another widget took stays that widget's when the façade goes: it keeps working and
// goes with its holder. A bar nobody holds goes with the façade.
void TestVireloInstructionV1::borrowedBarOutlivesTheFacade()
{
    QFETCH(QString, holder);
    QFETCH(bool, kept);
    QWidget page;
    auto *layout = new QHBoxLayout(&page);
    QPointer<VireloInstructionV1> box = new VireloInstructionV1(&page);
    layout->addWidget(box);
    box->setObjectName(QStringLiteral("vroInstructionEnregistre"));
    box->setMultiMedia(m_facade);
    box->setInstruction(QStringLiteral("Raconte l'histoire."), m_sounds, m_default);
    page.show();
    QPointer<VireloControlAudioV1> bar = m_facade->getControlAudio();
    // The widget expected to own the bar at the end; it stays null in the rows where the bar dies
    // with the façade.
    QPointer<QWidget> taker;
    if (holder == QLatin1String("box")) {
        button(box, "vroInstructionBtnShowControlAudio")->click();
        taker = box.data();
    } else if (holder == QLatin1String("page")) {
        taker = new QWidget(&page);
        layout->addWidget(taker);
        (new QVBoxLayout(taker))->addWidget(bar);
        taker->show();
        // Moving a widget to a new parent hides it, so it has to be shown again explicitly.
        bar->show();
    } else if (holder == QLatin1String("nobody")) {
        // One click takes the bar and the next gives it back, which leaves it alive with no
        // parent.
        button(box, "vroInstructionBtnShowControlAudio")->click();
        button(box, "vroInstructionBtnShowControlAudio")->click();
        QCOMPARE(bar->parentWidget(), nullptr);
    }
    QWidget *held = bar->parentWidget();
    // Written as an alternative so that Play is required only in the "box" row, where showing the
    // bar has loaded the copied sound.
    QVERIFY(button(bar, "btnVireloControlAudioPlay")->isEnabled() || holder != QLatin1String("box"));

    delete m_facade;
    m_facade = nullptr;
    QCOMPARE(bool(bar), kept);
    // The bar no longer exists in these rows, and everything below uses it.
    if (!kept)
        return;
    QCOMPARE(bar->parentWidget(), held);
    QVERIFY(bar->isVisible());

    // The holder still drives the bar and hears its clicks. Without a façade there is no
    // media: a state offers nothing to play, and Play stays off even when asked for.
    QSignalSpy hide(bar.data(), &VireloControlAudioV1::signalVroControlAudioBtnHideClicked);
    QSignalSpy stop(bar.data(), &VireloControlAudioV1::signalVroControlAudioStopClicked);
    bar->vroControlAudioSetState(VireloControlAudioV1::Recording);
    QCOMPARE(bar->vroControlAudioGetState(), VireloControlAudioV1::Recording);
    // Recording would normally offer Stop, but with no façade behind the bar the state enables
    // nothing.
    QVERIFY(!button(bar, "btnVireloControlAudioStop")->isEnabled());
    // Asking for both buttons separates two rules: Stop obeys, which makes the click below
    // possible, while Play is refused because there is no media.
    bar->vroControlAudioSetButtonsEnabled(VireloControlAudioV1::BtnPlay | VireloControlAudioV1::BtnStop, true);
    QVERIFY(!button(bar, "btnVireloControlAudioPlay")->isEnabled());
    QVERIFY(button(bar, "btnVireloControlAudioStop")->isEnabled());
    button(bar, "btnVireloControlAudioStop")->click();
    QCOMPARE(stop.count(), 1);
    button(bar, "btnVireloControlAudioHide")->click();
    QCOMPARE(hide.count(), 1);
    bar->vroControlAudioSetSpeed(90);
    QVERIFY(bar->vroControlAudioSetDirection(QBoxLayout::TopToBottom));
    if (box) {
        // The box's buttons are harmless without a façade.
        button(box, "vroInstructionBtnDelete")->click();
        // Runs whatever the click may have queued, so that a late use of the deleted façade would
        // show up here.
        QCoreApplication::processEvents();
    }

    // The holder deletes it with itself.
    delete taker.data();
    // The guarded pointer is null because the bar was a child of the deleted holder. The holder
    // also removed itself from the page, so the page does not delete it a second time.
    QVERIFY(!bar);
}

VIRELO_TEST_MAIN(TestVireloInstructionV1)

#include "tst_vireloinstructionv1.moc"
