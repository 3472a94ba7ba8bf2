#include "testsupport.h"
#include "virelosoundfixtures.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "virelofilev1/virelofilev1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"

#include <QAbstractButton>
#include <QAudioRecorder>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

// A step of the editor recorded with the real recorder on the test run's sound server: a
// tone played on the head-set stands for the teacher's voice. The step's chosen sound stays
// until the recording is in place, then the step's sound is its recording.
class TestVireloEditorSoundsSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsAStepOverItsChosenSound();

private:
    QAbstractButton *barButton(const char *name) const;
    // About two seconds of the tone into the step's recording file; false on a time-out.
    bool recordTwoSeconds();
    void checkRecording(const QString &file);

    QTemporaryDir m_dir;
    QString m_tone;
    QString m_chosen;
    VireloEditor *m_editor = nullptr;
};

void TestVireloEditorSoundsSound::initTestCase()
{
    const QString missing = SoundFixtures::missingForRecording();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(m_dir.isValid());
    m_tone = m_dir.filePath(QStringLiteral("voix.wav"));
    QVERIFY(SoundFixtures::makeTone(m_tone, 44100, 2, 60.0));
    const QString shortTone = m_dir.filePath(QStringLiteral("court.wav"));
    QVERIFY(SoundFixtures::makeTone(shortTone, 44100, 1, 1.0));
    QDir().mkpath(m_dir.filePath(QStringLiteral("sons")));
    m_chosen = m_dir.filePath(QStringLiteral("sons/Bonjour.ogg"));
    QVERIFY(SoundFixtures::makeOgg(shortTone, m_chosen));
}

QAbstractButton *TestVireloEditorSoundsSound::barButton(const char *name) const
{
    return m_editor->m_recorder->getControlAudio()->findChild<QAbstractButton *>(QLatin1String(name));
}

bool TestVireloEditorSoundsSound::recordTwoSeconds()
{
    auto *viewer = qobject_cast<VireloSoundRecorderV1 *>(m_editor->m_recorder->getViewer());
    QAbstractButton *recordButton = barButton("btnVireloControlAudioRecord");
    if (!viewer || !recordButton->isEnabled())
        return false;
    recordButton->click();
    QAudioRecorder *recorder = viewer->audioRecorder();
    // The recorder starts a while after the click, longer on a loaded machine.
    return QTest::qWaitFor([recorder]() { return recorder->duration() >= 2000; }, 30000);
}

void TestVireloEditorSoundsSound::checkRecording(const QString &file)
{
    const TestSupport::Run info = TestSupport::run(QStringLiteral("ogginfo"), { file });
    QVERIFY2(QString::fromUtf8(info.out).contains(QStringLiteral("type vorbis")), info.out.constData());
    const double rms = SoundFixtures::channelRms(file, 1);
    QVERIFY2(rms > 0.01, qPrintable(QString::number(rms)));
}

void TestVireloEditorSoundsSound::recordsAStepOverItsChosenSound()
{
    QSharedPointer<VireloFileV1> module(new VireloFileV1(nullptr), &QObject::deleteLater);
    VireloEditor editor;
    m_editor = &editor;
    editor.vroEditorBindModule(module);
    // The recorder's state machine starts from the event loop.
    QCoreApplication::processEvents();
    editor.m_askSoundFile = [this](QWidget *, const QString &, const QString &, const QString &) { return m_chosen; };
    editor.on_btnCreateUnit_clicked();
    Ui::VireloEditor *ui = editor.ui;
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);

    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(m_dir.filePath(QStringLiteral("Forêt.png"))));
    editor.appendStepItem(editor.writeTemporaryImageFile(m_dir.filePath(QStringLiteral("Forêt.png"))), QString(),
                          QString());
    ui->lwImagesExercice->setCurrentRow(0);
    ui->btnChoisirSon->click();
    const QString data = module->vroFileGetDirectory().absolutePath() + QStringLiteral("/data/");
    const QString chosen = data + QStringLiteral("Bonjour.ogg");
    const QString recording = data + QStringLiteral("mic_foret.ogg");
    QListWidgetItem *step = ui->lwImagesExercice->item(0);
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), chosen);
    QVERIFY(QFileInfo(chosen).size() > 0);

    QProcess voice;
    voice.start(QStringLiteral("paplay"), { QStringLiteral("--device=ci_USB_headset"), m_tone });
    QVERIFY(voice.waitForStarted(5000));

    // The bar offers recording again once a chosen sound was played: the step records into
    // its own file all the same.
    editor.m_recorder->getControlAudio()->vroControlAudioSetEnabled(true);
    editor.m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, true);
    const QString chosenSum = VireloFileV1::vroFileGetMD5(chosen);
    QVERIFY(recordTwoSeconds());
    // Still recording: the chosen sound is the step's until the recording is there.
    QCOMPARE(VireloFileV1::vroFileGetMD5(chosen), chosenSum);
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), chosen);
    barButton("btnVireloControlAudioStop")->click();
    QTRY_COMPARE_WITH_TIMEOUT(step->data(Qt::UserRole + 3).toString(), recording, 15000);
    QCOMPARE(ui->leCheminSon->text(), QStringLiteral("mic_foret.ogg"));
    QVERIFY(!QFile::exists(chosen));
    checkRecording(recording);
    const QString firstSum = VireloFileV1::vroFileGetMD5(recording);

    // Recorded again through "S'enregistrer", the step's own file is replaced.
    QTRY_VERIFY(!editor.m_stepRecording.active);
    ui->lwImagesExercice->setCurrentRow(-1);
    ui->lwImagesExercice->setCurrentRow(0);
    ui->btnEnregistrer->click();
    QVERIFY(recordTwoSeconds());
    barButton("btnVireloControlAudioStop")->click();
    QTRY_VERIFY_WITH_TIMEOUT(VireloFileV1::vroFileGetMD5(recording) != firstSum, 15000);
    QTRY_VERIFY(!editor.m_stepRecording.active);
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), recording);
    checkRecording(recording);
    QCOMPARE(QDir(data).entryList({ QStringLiteral("mic_*") }, QDir::Files), QStringList { QStringLiteral("mic_foret.ogg") });
    voice.kill();
    voice.waitForFinished(3000);
    m_editor = nullptr;
}

VIRELO_TEST_MAIN(TestVireloEditorSoundsSound)

#include "tst_vireloeditorsounds_sound.moc"
