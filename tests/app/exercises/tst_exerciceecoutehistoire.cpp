#include "exercisetestsupport.h"
#include "logpushplatform.h"
#include "testsupport.h"

#include "dunmarshlauncher.h"
#include "exerciceecoutehistoire.h"
#include "vireloexercicecommonv1/vireloexercicelogsv1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QStateMachine>
#include <QTemporaryDir>

// "Écoute l'histoire" on the direct road: the story's slides, the pupil's own recordings
// offered once there are some, and the one log line pushed to the product server of the
// local platform when a signed-in pupil leaves a module that opened.
class TestExerciceEcouteHistoire : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void withoutRecordingTheStoryPlaysAtOnce();
    void recordedStoryOffersBothFiles_data();
    void recordedStoryOffersBothFiles();
    void signedInLeavingPushesTheListenedLine();
    void moduleThatDidNotOpenEndsWithoutALog();

private:
    bool launch(const QString &package);
    QAbstractButton *button(const char *name) const;
    VireloMultiMediaV1 *player() const;
    bool inState(const char *name) const;
    // A copy of the shipped module, with a recording of the first picture when asked.
    QString package(bool recorded);
    // Sortie then Fermer, as the pupil leaves.
    void leave();

    QTemporaryDir m_dir;
    TestSupport::LogPushPlatform m_platform;
    QPointer<QWidget> m_view;
    QSharedPointer<VireloFileV1> m_module;
    QPointer<ExerciceEcouteHistoire> m_exercise;
};

namespace {
const QString login = QStringLiteral("eleve@ecole.example");
const QString password = QStringLiteral("pw-ecoute%2");
} // namespace

void TestExerciceEcouteHistoire::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_platform.start(login, password));
}

void TestExerciceEcouteHistoire::cleanup()
{
    TestSupport::closeLaunchedView(m_view, m_module);
}

QString TestExerciceEcouteHistoire::package(bool recorded)
{
    const QString path = m_dir.filePath(QStringLiteral("%1-%2.vro").arg(QTest::currentTestFunction()).arg(recorded));
    QFile::remove(path);
    if (!QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), path))
        return QString();
    if (recorded) {
        const TestSupport::Run run = TestSupport::python(
                QStringLiteral("import sys, zipfile\n"
                               "with zipfile.ZipFile(sys.argv[1], 'a') as z:\n"
                               "    z.writestr('data/sound_0_1.ogg', b'the pupil telling picture one')\n"),
                { path });
        if (run.exitCode != 0)
            return QString();
    }
    return path;
}

bool TestExerciceEcouteHistoire::launch(const QString &package)
{
    m_view = DunmarshLauncher::launch({ QStringLiteral("prog"), QStringLiteral("--exercice=ExerciceEcouteHistoire"),
                                        QStringLiteral("--module=") + package },
                                      m_module);
    m_exercise = m_view ? m_view->findChild<ExerciceEcouteHistoire *>() : nullptr;
    return m_view && m_exercise;
}

QAbstractButton *TestExerciceEcouteHistoire::button(const char *name) const
{
    if (QAbstractButton *found = m_view->findChild<QAbstractButton *>(QLatin1String(name)))
        return found;
    // The two files' buttons stand in the message pop-up, inside the work area's scene.
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String(name))
            if (auto *found = qobject_cast<QAbstractButton *>(widget))
                return found;
    return nullptr;
}

VireloMultiMediaV1 *TestExerciceEcouteHistoire::player() const
{
    return m_view->findChild<VireloMultiMediaV1 *>();
}

bool TestExerciceEcouteHistoire::inState(const char *name) const
{
    return m_exercise && TestSupport::inState(m_exercise->getVroMachine(), name);
}

void TestExerciceEcouteHistoire::leave()
{
    button("btnQuitter")->click();
    button("btnQuitterRetourMenuPrincipal")->click();
}

void TestExerciceEcouteHistoire::withoutRecordingTheStoryPlaysAtOnce()
{
    QVERIFY(launch(package(false)));
    const QString data = m_module->vroFileGetDirectory().absolutePath() + QStringLiteral("/data/");
    QTRY_VERIFY(inState("presentationSequence"));
    // Nothing recorded: no choice of files, Suivant leads on.
    QVERIFY(!button("btnFichierOriginal")->isVisible());
    QVERIFY(button("btnSuivant")->isEnabled());
    button("btnSuivant")->click();

    // The whole story, with the module's pictures, sounds and texts.
    QTRY_VERIFY(player() && player()->isVisible());
    QCOMPARE(player()->vroMultiMediaGetCurrentMedia(),
             VireloMediaMedias(data + QStringLiteral("01-reveil.png"), data + QStringLiteral("01-reveil.ogg"),
                               QStringLiteral("Le petit chat se réveille au soleil.")));
    QTRY_VERIFY(inState("afficheVerificationQuestion"));
    // Suivant ends the one question at once; the player stays for the pupil.
    button("btnSuivant")->click();
    QTRY_VERIFY(inState("bilanSequence"));
    QVERIFY(player()->isVisible());
    QVERIFY(!m_exercise->getVroTetes()->isVisible());
}

void TestExerciceEcouteHistoire::recordedStoryOffersBothFiles_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("firstSound");
    QTest::newRow("Mon Fichier") << "btnMonFichier" << "sound_0_1.ogg";
    QTest::newRow("Fichier original") << "btnFichierOriginal" << "01-reveil.ogg";
}

void TestExerciceEcouteHistoire::recordedStoryOffersBothFiles()
{
    QFETCH(QString, choice);
    QFETCH(QString, firstSound);
    QVERIFY(launch(package(true)));
    const QString data = m_module->vroFileGetDirectory().absolutePath() + QStringLiteral("/data/");
    QTRY_VERIFY(inState("presentationSequence"));
    auto *mine = qobject_cast<VireloFlatBoutonV1 *>(button("btnMonFichier"));
    auto *original = qobject_cast<VireloFlatBoutonV1 *>(button("btnFichierOriginal"));
    QVERIFY(mine && original);
    QCOMPARE(mine->text(), QStringLiteral("Mon Fichier"));
    QCOMPARE(original->text(), QStringLiteral("Fichier original"));
    // Nobody signed in when the exercise was built: the anonymous avatar.
    const QPixmap avatar = VireloIdentitesV1::vroShared()->vroGetAvatar();
    QCOMPARE(mine->icon().pixmap(32).toImage(), QIcon(avatar).pixmap(32).toImage());
    QVERIFY(!button("btnSuivant")->isEnabled());

    button(qPrintable(choice))->click();
    // The presentation is left, and the machine stops in the question with the slides.
    QTRY_VERIFY(inState("Question"));
    QVERIFY(player()->isVisible());
    QCOMPARE(player()->vroMultiMediaGetCurrentMedia(),
             VireloMediaMedias(data + QStringLiteral("01-reveil.png"), data + firstSound,
                               QStringLiteral("Le petit chat se réveille au soleil.")));
    for (const char *name : { "btnSuivant", "btnVerifier", "btnCorriger" })
        QVERIFY2(!button(name)->isEnabled(), name);
    QTest::qWait(100);
    QVERIFY(inState("Question"));
}

void TestExerciceEcouteHistoire::signedInLeavingPushesTheListenedLine()
{
    QVERIFY(m_platform.signIn());
    const int before = m_platform.answeredPushes().size();
    QVERIFY(launch(package(false)));
    QTRY_VERIFY(inState("presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(inState("afficheVerificationQuestion"));
    QSignalSpy exited(m_exercise.data(), &ExerciceEcouteHistoire::exerciseExited);
    leave();
    QTRY_VERIFY(m_view.isNull());
    QCOMPARE(exited.count(), 1);

    QTRY_COMPARE_WITH_TIMEOUT(m_platform.answeredPushes().size(), before + 1, 15000);
    const QJsonObject pushed = m_platform.answeredPushes().last().value("params").toArray().at(0).toObject();
    const QJsonObject expected {
        { "module_name", "signedInLeavingPushesTheListenedLine-0" },
        { "0_exercice_name", "Le petit chat" },
        { "0_exercice_level", "" },
        { "0_exercice_score", "0" },
        { "0_exercice_nb_total_questions", "1" },
        { "0_exercice_nb_printed_questions", "0" },
        { "0_exercice_evaluation", "4" },
        { "0_question_question", "Ecoute l'histoire" },
        { "0_question_answer", "Histoire écoutée" },
        { "0_question_expected", "" },
        { "0_question_evaluation", "4" },
        { "exercice_nb_questions_log", 1 },
    };
    QCOMPARE(TestSupport::LogPushPlatform::differingFields(pushed, expected), QString());
    QCOMPARE(pushed.size(), 15 + 8);
}

void TestExerciceEcouteHistoire::moduleThatDidNotOpenEndsWithoutALog()
{
    QVERIFY(m_platform.signIn());
    const int before = m_platform.answeredPushes().size();
    QVERIFY(launch(m_dir.filePath(QStringLiteral("no-such.vro"))));
    QSignalSpy exited(m_exercise.data(), &ExerciceEcouteHistoire::exerciseExited);
    QVERIFY(!m_exercise->getVroMachine()->isRunning());
    // The launcher's box ("Impossible d'ouvrir le module...") stands for the exercise's own
    // complaint about the empty folder, alone over the view, which lives until it is closed.
    QVERIFY(TestSupport::visibleMessageBoxes().isEmpty());
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
    QVERIFY(TestSupport::closeTheBoxOverView(m_view));
    QTRY_VERIFY(m_view.isNull());

    // A module that opened, left at once: its push is the only new one.
    QVERIFY(launch(package(false)));
    QTRY_VERIFY(inState("presentationSequence"));
    leave();
    QTRY_VERIFY(m_view.isNull());
    QTRY_COMPARE_WITH_TIMEOUT(m_platform.answeredPushes().size(), before + 1, 15000);
    QTest::qWait(200);
    QCOMPARE(m_platform.answeredPushes().size(), before + 1);
    const QJsonObject pushed = m_platform.answeredPushes().last().value("params").toArray().at(0).toObject();
    QCOMPARE(pushed.value("0_question_answer").toString(), QStringLiteral("Histoire écoutée"));
    // Left in the presentation: the exercise still bears its first name.
    QCOMPARE(pushed.value("0_exercice_name").toString(), QStringLiteral("Ecoute l'histoire"));
}

VIRELO_TEST_MAIN(TestExerciceEcouteHistoire)

#include "tst_exerciceecoutehistoire.moc"
