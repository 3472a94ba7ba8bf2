/*
 * Follows the splash screen from its first display to its hand-over to the main window: the
 * loading count, the choice between a signed-in and an anonymous session, and the closing.
 * Sign-ons go to a local platform started once with a few accounts, through the shared network
 * manager and identities objects. As these outlive each test, cleanup() resets them after every
 * one. A splash may delete itself once its work is done, so the tests watch it through guarded
 * pointers and cleanup() deletes those that remain.
 */
#include <QtTest>

#include <QBitmap>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

#include "localplatform.h"
#include "testsupport.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelosplashscreenv1/virelosplashscreenv1.h"

// A main window as the splash sees it: hidden until the splash shows it, told the user's
// choice, signing in on a signed-in choice.
class FenetreTemoin : public QWidget
{
    Q_OBJECT
public:
    // Each choice received, in order, so that a test can check both its value and that it came
    // once.
    QList<bool> choix;
public slots:
    // Sends the sign-on request itself on a signed-in choice. signedInClickSendsOneSignOnRequest()
    // relies on this to see that the splash does not add a request of its own when it has a main
    // window.
    void slotSessionAuthenticated(bool authentifie)
    {
        choix << authentifie;
        if (authentifie)
            VireloNetworkAccessManagerV1::vroShared()->vroSSOLogin();
    }
};

class TestVireloSplashScreenV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pictureAndWindow();
    void preparedPictureHasTheSamePixels();
    void loadingMessageCountsUp();
    void loadingEndsAfterItsDuration();
    void loadingEndsAtTheLatestAfterTenSeconds();
    void choiceOfferedOnce();
    void identitiesBuiltAfterTheSplashEndTheLoading();
    void withoutIdentificationShowsTheWindow();
    void signOnEndsTheLoadingWithNameAndAvatar_data();
    void signOnEndsTheLoadingWithNameAndAvatar();
    void longNameShrinksTheFont();
    void avatarGrowsUnderThePointer();
    void shortcutsChoose_data();
    void shortcutsChoose();
    void signedInClickSendsOneSignOnRequest_data();
    void signedInClickSendsOneSignOnRequest();
    void deletedWindowShowsNothing();
    void closedBeforeChoosingEndsTheProgram();

private:
    // The splash shown as main() shows it, for a window of its own.
    VireloSplashScreenV1 *nouveau(bool identification = true)
    {
        // The maximized state is not for the splash: it is the one the main window must be shown
        // in, as the tests check later. The pointer is also kept in m_splashes, so callers do not
        // delete it.
        auto *splash = new VireloSplashScreenV1(nullptr, identification, Qt::WindowMaximized);
        m_splashes << splash;
        splash->show();
        return splash;
    }
    // Returns null as long as the button has not been created. Since the buttons appear when the
    // loading ends, the tests poll this to wait for that moment.
    static VireloFlatBoutonV1 *bouton(VireloSplashScreenV1 *splash, const char *nom)
    {
        return splash->findChild<VireloFlatBoutonV1 *>(QLatin1String(nom));
    }
    static QString message(VireloSplashScreenV1 *splash) { return splash->m_message; }
    // The label exists before the loading ends and is merely hidden, unlike the buttons, so it can
    // be asked for its visibility at once.
    static QLabel *avatar(VireloSplashScreenV1 *splash) { return splash->m_avatar; }
    static QFont policeBoutons(VireloSplashScreenV1 *splash) { return splash->m_police; }
    static QImage image(VireloSplashScreenV1 *splash) { return splash->m_pixmap.toImage(); }
    bool signIn(const QString &login);

    // An entry turns null when its splash deletes itself, which makes the delete in cleanup() do
    // nothing for it.
    QList<QPointer<VireloSplashScreenV1>> m_splashes;
    TestSupport::LocalPlatform m_platform;
};

namespace {
VireloNetworkAccessManagerV1 *manager()
{
    return VireloNetworkAccessManagerV1::vroShared();
}
// Shared by the accounts of the local platform, so signIn() needs just the login.
const QString motDePasse = QStringLiteral("lune");
} // namespace

void TestVireloSplashScreenV1::initTestCase()
{
    // A null name leaves its key out of the identity instead of sending an empty string, which is
    // how the accounts without a first or last name are made.
    auto personne = [](const char *prenom, const char *nom) {
        QJsonObject identite { { "photoFile", "avatars/eleve.png" } };
        if (prenom)
            identite.insert("prenom", QString::fromUtf8(prenom));
        if (nom)
            identite.insert("nom", QString::fromUtf8(nom));
        return identite;
    };
    // One account for each way of building the button's text: both names, first name alone, no
    // first name, an answer delayed by 1.5 seconds, and a name too wide for the normal font size.
    const QJsonArray users {
        TestSupport::LocalPlatform::user("zoe@ecole.example", motDePasse, personne("Zoé", "Lefèvre")),
        TestSupport::LocalPlatform::user("lea@ecole.example", motDePasse, personne("Léa", nullptr)),
        TestSupport::LocalPlatform::user("noe.martin@ecole.example", motDePasse, personne(nullptr, "Martin")),
        TestSupport::LocalPlatform::user("lente@ecole.example", motDePasse, personne("Zoé", "Lefèvre"), 1.5),
        TestSupport::LocalPlatform::user(
            "long@ecole.example", motDePasse,
            personne("Marie-Christine-Éléonore", "de La Tour-Dupont-Villeneuve")),
    };
    QVERIFY(m_platform.start(users));
    // Set once the platform has started, as its address is read from the running platform.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
}

void TestVireloSplashScreenV1::cleanup()
{
    // Splashes go before the shared objects are reset, so none is left to react to the resets. Qt
    // Test calls this after each data row too, and also when a test has failed half way.
    for (const QPointer<VireloSplashScreenV1> &splash : qAsConst(m_splashes))
        delete splash.data();
    m_splashes.clear();
    manager()->resetSSOState();
    manager()->clearAccessCache();
    VireloIdentitesV1::vroShared()->vroReset();
}

bool TestVireloSplashScreenV1::signIn(const QString &login)
{
    // The spy is in place before the request is sent, so the answer cannot be missed. The result
    // is false both when no answer comes within 15 seconds and when the status is something other
    // than 1. The limit leaves room for the account that answers after 1.5 seconds.
    QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->setLoginPassword(login, motDePasse);
    manager()->vroSSOLogin();
    return status.wait(15000) && manager()->vroGetSSOStatus() == 1;
}

void TestVireloSplashScreenV1::pictureAndWindow()
{
    VireloSplashScreenV1 *splash = nouveau();
    QCOMPARE(splash->size(), QSize(869, 530));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    // Without this attribute Qt does not count the splash among the windows whose closing ends the
    // application, so closing it does not quit by itself; closedBeforeChoosingEndsTheProgram()
    // covers the signal used instead.
    QVERIFY(!splash->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(splash->windowTitle(), QStringLiteral("dunmarsh-marbelune"));
    // only the picture's opaque pixels belong to the window: its rounded corners do not
    QVERIFY(!splash->mask().contains(QPoint(1, 1)));
    // The middle of the 869 x 530 picture.
    QVERIFY(splash->mask().contains(QPoint(434, 265)));
    // A missing resource gives a null pixmap of size 0 x 0, so the size check also proves that
    // each picture exists. 373 x 60 is the size of the buttons they fill.
    for (const char *nom : { "authenticate", "authenticate-over", "authenticate-pressed", "id", "id-over",
                             "id-pressed", "anonymous", "anonymous-over", "anonymous-pressed" })
        QCOMPARE(QPixmap(QStringLiteral(":/button/") + QLatin1String(nom)).size(), QSize(373, 60));
    QVERIFY(!bouton(splash, "btnAuthenticated"));
    QVERIFY(!avatar(splash)->isVisible());
}

void TestVireloSplashScreenV1::preparedPictureHasTheSamePixels()
{
    // The picture as any pixmap of the resource holds it, by the format guessed from its contents.
    const QPixmap reference(QStringLiteral(":/virelosplashscreenv1/splashscreen"));
    QCOMPARE(reference.size(), QSize(869, 530));
    const QImage attendue = reference.toImage();
    const QRegion masque(reference.mask());

    // No preparation has been asked for yet, so this splash decodes the picture itself; it is the
    // base case for the prepared one below.
    VireloSplashScreenV1 *decodeeSurPlace = nouveau();
    QCOMPARE(image(decodeeSurPlace), attendue);
    QCOMPARE(decodeeSurPlace->mask(), masque);

    // Decoded on a worker (at once, the application object being there), then taken by the
    // next splash; the one after it decodes its own.
    VireloSplashScreenV1::vroPreparePicture();
    VireloSplashScreenV1 *preparee = nouveau();
    QCOMPARE(image(preparee), attendue);
    QCOMPARE(preparee->mask(), masque);
    VireloSplashScreenV1 *suivante = nouveau();
    QCOMPARE(image(suivante), attendue);
    QCOMPARE(suivante->size(), QSize(869, 530));
}

void TestVireloSplashScreenV1::loadingMessageCountsUp()
{
    VireloSplashScreenV1 *splash = nouveau();
    // Four steps of 25% fill the 4000 ms, so each call counts for one second. The fifth call, past
    // 100%, gives the closing text.
    splash->setDureeChargement(4000);
    QStringList lus;
    // The calls follow each other without a return to the event loop, so no timer can advance the
    // count between two of them.
    for (int i = 0; i < 5; ++i) {
        splash->updateLoadingMessage();
        lus << message(splash);
    }
    const QString attente = QStringLiteral("Chargement en cours, merci de patienter ... %1%");
    QCOMPARE(lus, QStringList({ attente.arg(25), attente.arg(50), attente.arg(75), attente.arg(100),
                                QStringLiteral("Chargement terminé. Version : 1.1.2~revno297") }));
}

void TestVireloSplashScreenV1::loadingEndsAfterItsDuration()
{
    VireloSplashScreenV1 *splash = nouveau();
    QSignalSpy lance(splash, &VireloSplashScreenV1::signalVroSplashScreenLaunched);
    splash->setDureeChargement(300);
    QTRY_COMPARE(lance.count(), 1);
    QVERIFY(bouton(splash, "btnAuthenticated")->isVisible());
    // Nobody has signed in, so the button carries the general text and picture, and the avatar
    // stays hidden. A sign-on replaces them with the user's name, another picture and the photo.
    QCOMPARE(bouton(splash, "btnAuthenticated")->text(), QStringLiteral("Authentification"));
    QCOMPARE(bouton(splash, "btnAuthenticated")->getIconeNormale(), QStringLiteral(":/button/authenticate"));
    QCOMPARE(bouton(splash, "btnAuthenticated")->geometry(), QRect(482, 210, 373, 60));
    QCOMPARE(bouton(splash, "btnAnonymous")->text(), QStringLiteral("Anonyme"));
    // Placed 5 pixels under the first button: 210 + 60 + 5 = 275.
    QCOMPARE(bouton(splash, "btnAnonymous")->geometry(), QRect(482, 275, 373, 60));
    QVERIFY(!avatar(splash)->isVisible());
}

void TestVireloSplashScreenV1::loadingEndsAtTheLatestAfterTenSeconds()
{
    // no duration given and nobody signing in: the safety limit ends the loading
    VireloSplashScreenV1 *splash = nouveau();
    QElapsedTimer depuis;
    depuis.start();
    QTRY_VERIFY_WITH_TIMEOUT(bouton(splash, "btnAnonymous"), 15000);
    // The clock starts after the splash is built and timers are not exact, so a second is allowed
    // below the ten. The lower bound shows that nothing else ended the loading early.
    QVERIFY(depuis.elapsed() >= 9000);
}

void TestVireloSplashScreenV1::choiceOfferedOnce()
{
    VireloSplashScreenV1 *splash = nouveau();
    QSignalSpy lance(splash, &VireloSplashScreenV1::signalVroSplashScreenLaunched);
    // The loading is told to end by several roads: a zero duration, slotFinChargement() before and
    // after the choice is offered, and the identities' signal. Together they must give one launch
    // signal and one pair of buttons.
    splash->setDureeChargement(0);
    splash->slotFinChargement();
    QTRY_COMPARE(lance.count(), 1);
    splash->slotFinChargement();
    emit VireloIdentitesV1::vroShared()->signalLoaded();
    QCoreApplication::processEvents();
    QCOMPARE(lance.count(), 1);
    QCOMPARE(splash->findChildren<VireloFlatBoutonV1 *>().size(), 2);
}

void TestVireloSplashScreenV1::identitiesBuiltAfterTheSplashEndTheLoading()
{
    // The program's road: the splash is built and shown before the network services, and
    // its loading starts once they are there.
    VireloIdentitesV1 *identites = VireloIdentitesV1::vroShared();
    VireloIdentitesV1::vroSetShared(nullptr);
    VireloSplashScreenV1 *splash = nouveau();
    VireloIdentitesV1::vroSetShared(identites);
    QSignalSpy lance(splash, &VireloSplashScreenV1::signalVroSplashScreenLaunched);
    // Called after the identities are back, since the splash could not reach them while it was
    // being built. The duration is far longer than the five seconds QTRY_COMPARE waits by default,
    // so the signal below must be what ends the loading.
    splash->setDureeChargement(60000);
    emit identites->signalLoaded();
    QTRY_COMPARE(lance.count(), 1);
    QVERIFY(bouton(splash, "btnAnonymous"));
}

void TestVireloSplashScreenV1::withoutIdentificationShowsTheWindow()
{
    VireloSplashScreenV1 *splash = nouveau(false);
    // Turns null when the splash deletes itself, which happens some time after the window is
    // shown.
    QPointer<VireloSplashScreenV1> garde(splash);
    FenetreTemoin fenetre;
    splash->setMainWindow(&fenetre);
    splash->setDureeChargement(100);
    QTRY_VERIFY(fenetre.isVisible());
    QVERIFY(fenetre.windowState() & Qt::WindowMaximized);
    QTRY_VERIFY(garde.isNull());
    // no choice was made, none was passed on
    QVERIFY(fenetre.choix.isEmpty());
}

void TestVireloSplashScreenV1::signOnEndsTheLoadingWithNameAndAvatar_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("texte");
    QTest::newRow("first and last names") << "zoe@ecole.example" << QString::fromUtf8("Zoé Lefèvre");
    QTest::newRow("first name alone") << "lea@ecole.example" << QString::fromUtf8("Léa");
    // The last name is known here, yet the login's part before @ is used: a last name alone does
    // not make the text.
    QTest::newRow("no first name: the login's part before @") << "noe.martin@ecole.example" << "noe.martin";
    QTest::newRow("identity arriving after 1.5 s") << "lente@ecole.example" << QString::fromUtf8("Zoé Lefèvre");
}

void TestVireloSplashScreenV1::signOnEndsTheLoadingWithNameAndAvatar()
{
    QFETCH(QString, login);
    QFETCH(QString, texte);
    VireloSplashScreenV1 *splash = nouveau();
    // A minute, so that within the waiting time the loading ends through the sign-on and not
    // through the duration.
    splash->setDureeChargement(60000);
    QSignalSpy lance(splash, &VireloSplashScreenV1::signalVroSplashScreenLaunched);
    QVERIFY(signIn(login));
    QTRY_COMPARE(lance.count(), 1);
    VireloFlatBoutonV1 *authentifie = bouton(splash, "btnAuthenticated");
    QCOMPARE(authentifie->text(), texte);
    QCOMPARE(authentifie->getIconeNormale(), QStringLiteral(":/button/id"));
    // the user's photo, small, over the button's round spot
    QVERIFY(avatar(splash)->isVisible());
    // The button starts at (482, 210) and is 60 high, so the 54 pixel photo leaves 3 pixels above
    // and below it.
    QCOMPARE(avatar(splash)->geometry(), QRect(523, 213, 54, 54));
    QCOMPARE(avatar(splash)->pixmap(Qt::ReturnByValue).width(), 54);
    const QPixmap attendu = VireloIdentitesV1::vroShared()->vroGetAvatar().scaledToWidth(54, Qt::SmoothTransformation);
    QCOMPARE(avatar(splash)->pixmap(Qt::ReturnByValue).toImage(), attendu.toImage());
    // The default avatar must not match, otherwise a photo that failed to arrive would go
    // unnoticed.
    QVERIFY(avatar(splash)->pixmap(Qt::ReturnByValue).toImage() != QPixmap(QStringLiteral(":/vireloidentitesv1/avatars/defaut"))
                .scaledToWidth(54, Qt::SmoothTransformation).toImage());
    // the loading line goes on counting after the choice is offered
    QCOMPARE(bouton(splash, "btnAnonymous")->text(), QStringLiteral("Anonyme"));
}

void TestVireloSplashScreenV1::longNameShrinksTheFont()
{
    VireloSplashScreenV1 *splash = nouveau();
    // No duration is given, so the sign-on has to end the loading.
    QVERIFY(signIn(QStringLiteral("long@ecole.example")));
    QTRY_VERIFY(bouton(splash, "btnAuthenticated"));
    const QString texte = bouton(splash, "btnAuthenticated")->text();
    QFont police = policeBoutons(splash);
    // Below 21 points means that the name did not fit at the normal size; 299 pixels is the width
    // it has to fit in.
    QVERIFY(police.pointSize() < 21);
    QVERIFY(QFontMetrics(police).horizontalAdvance(texte) <= 299);
    // the first size that fits: one point more does not
    police.setPointSize(police.pointSize() + 1);
    QVERIFY(QFontMetrics(police).horizontalAdvance(texte) > 299);
    // Both buttons take the reduced size, so the anonymous one shrinks with the name although its
    // own text is short.
    QCOMPARE(bouton(splash, "btnAuthenticated")->font().pointSize(), policeBoutons(splash).pointSize());
    QCOMPARE(bouton(splash, "btnAnonymous")->font().pointSize(), policeBoutons(splash).pointSize());
}

void TestVireloSplashScreenV1::avatarGrowsUnderThePointer()
{
    VireloSplashScreenV1 *splash = nouveau();
    QVERIFY(signIn(QStringLiteral("zoe@ecole.example")));
    QTRY_VERIFY(bouton(splash, "btnAuthenticated"));
    // The button's signals are emitted by hand, so the test does not depend on where the real
    // pointer is. The photo grows from 54 to 60 pixels and moves 3 left and 4 up, which keeps it
    // nearly centred on the same spot.
    emit bouton(splash, "btnAuthenticated")->signalSurvolIn();
    QCOMPARE(avatar(splash)->geometry(), QRect(520, 209, 60, 60));
    emit bouton(splash, "btnAuthenticated")->signalSurvolOut();
    QCOMPARE(avatar(splash)->geometry(), QRect(523, 213, 54, 54));
}

void TestVireloSplashScreenV1::shortcutsChoose_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("authentifie");
    QTest::newRow("Ctrl+Shift+P: anonymous") << int(Qt::Key_P) << false;
    QTest::newRow("Ctrl+Shift+A: signed in") << int(Qt::Key_A) << true;
}

void TestVireloSplashScreenV1::shortcutsChoose()
{
    QFETCH(int, touche);
    QFETCH(bool, authentifie);
    VireloSplashScreenV1 *splash = nouveau();
    QPointer<VireloSplashScreenV1> garde(splash);
    FenetreTemoin fenetre;
    splash->setMainWindow(&fenetre);
    QSignalSpy choix(splash, &VireloSplashScreenV1::signalSessionAuthenticated);
    splash->setDureeChargement(100);
    QTRY_VERIFY(bouton(splash, "btnAnonymous"));
    // A shortcut reaches the active window, so the key is sent once the splash has really become
    // active.
    QApplication::setActiveWindow(splash);
    QVERIFY(QTest::qWaitForWindowActive(splash));
    QTest::keyClick(splash, Qt::Key(touche), Qt::ControlModifier | Qt::ShiftModifier);
    // a shortcut presses its button for a moment, as a click would
    QTRY_COMPARE(choix.count(), 1);
    QCOMPARE(choix.first().first().toBool(), authentifie);
    QCOMPARE(fenetre.choix, QList<bool> { authentifie });
    // the window is shown in the state given, the splash goes
    QVERIFY(fenetre.isVisible());
    QVERIFY(fenetre.windowState() & Qt::WindowMaximized);
    QTRY_VERIFY(garde.isNull());
}

void TestVireloSplashScreenV1::signedInClickSendsOneSignOnRequest_data()
{
    QTest::addColumn<bool>("avecFenetre");
    QTest::newRow("the main window signs in") << true;
    QTest::newRow("no main window: the splash signs in") << false;
}

void TestVireloSplashScreenV1::signedInClickSendsOneSignOnRequest()
{
    QFETCH(bool, avecFenetre);
    // Signed in before the splash exists, so the click below finds a user already known.
    QVERIFY(signIn(QStringLiteral("zoe@ecole.example")));
    // Requests already logged, the one from signIn() included; the final count is taken relative
    // to it.
    const int avant = m_platform.requests(QStringLiteral("/login.php")).size();
    VireloSplashScreenV1 *splash = nouveau();
    FenetreTemoin fenetre;
    if (avecFenetre)
        splash->setMainWindow(&fenetre);
    splash->setDureeChargement(100);
    QTRY_VERIFY(bouton(splash, "btnAuthenticated"));
    // Created after the loading has ended, so that it counts the answers to the click and to the
    // test's own request.
    QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    QTest::mouseClick(bouton(splash, "btnAuthenticated"), Qt::LeftButton);
    // Read right after the click, without waiting: the main window is told during the click
    // itself. Without a main window the list stays empty.
    QCOMPARE(fenetre.choix, avecFenetre ? QList<bool> { true } : QList<bool> {});
    QVERIFY(status.wait(15000));
    // a later request of the test's own, answered after any request the click sent
    manager()->vroSSOLogin();
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, 15000);
    // One request from the click and one from the test. Had both the window and the splash signed
    // in, there would be three.
    QCOMPARE(m_platform.requests(QStringLiteral("/login.php")).size() - avant, 2);
}

void TestVireloSplashScreenV1::deletedWindowShowsNothing()
{
    VireloSplashScreenV1 *splash = nouveau();
    QPointer<VireloSplashScreenV1> garde(splash);
    auto *fenetre = new FenetreTemoin;
    splash->setMainWindow(fenetre);
    splash->setDureeChargement(100);
    QTRY_VERIFY(bouton(splash, "btnAnonymous"));
    // Deleted between being handed over and the choice, so the splash must notice that its window
    // is gone, show nothing and still remove itself.
    delete fenetre;
    QTest::mouseClick(bouton(splash, "btnAnonymous"), Qt::LeftButton);
    QTRY_VERIFY(garde.isNull());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
}

// Closing the splash (its window's close button) before a session is chosen would leave the
// program running with its main window hidden: the splash says so, and the program quits on
// it. After a choice, closing it is the normal hand-over to the main window.
void TestVireloSplashScreenV1::closedBeforeChoosingEndsTheProgram()
{
    FenetreTemoin fenetre;
    // The round without a choice comes first, while the main window is still hidden; the second
    // round shows it.
    for (bool choisi : { false, true }) {
        VireloSplashScreenV1 *splash = nouveau();
        QPointer<VireloSplashScreenV1> garde(splash);
        QSignalSpy fin(splash, &VireloSplashScreenV1::signalVroSplashScreenClosedWithoutChoice);
        splash->setMainWindow(&fenetre);
        splash->setDureeChargement(100);
        QTRY_VERIFY(bouton(splash, "btnAnonymous"));
        if (choisi)
            QTest::mouseClick(bouton(splash, "btnAnonymous"), Qt::LeftButton);
        QCloseEvent close;
        // Sent at once, so the close is handled before the signal is counted. After a click the
        // splash must still exist here: it deletes itself later, not while handling the choice.
        QApplication::sendEvent(splash, &close);
        QCOMPARE(fin.count(), choisi ? 0 : 1);
        // The splash goes in both rounds, so closing it without a choice deletes it as well.
        QTRY_VERIFY(garde.isNull());
    }
}

VIRELO_TEST_MAIN(TestVireloSplashScreenV1)
#include "tst_virelosplashscreenv1.moc"
