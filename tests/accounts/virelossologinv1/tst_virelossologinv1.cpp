/*
 * Drives the login form as a user would, finding its widgets by object name, and reads back the
 * page, status text and picture, the shared identity, the stored settings and the requests the
 * server received. One local platform serves the whole class, while init() empties the settings
 * before each data row and cleanup() signs out and resets the shared manager and identity after
 * it. VIRELO_NETWORK_WEBADMINXML selects the server, so tests that point it elsewhere do so before
 * the form needs the address and leave cleanup() to put it back. Embedded tests give the form a
 * host widget as parent; a form without parent behaves as a window of its own.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelossologinv1/virelossologinv1.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTcpServer>
#include <QToolButton>

namespace {
// The one account registered on the local platform. Its part from the at sign on,
// "@ecole.example", is also the domain that a successful sign-in is expected to store.
const QString login = QStringLiteral("zoe.lefevre@ecole.example");
// Holds a colon, a slash and a space, so that a mistake in encoding it on the way to the server
// shows up as a refused sign-in. signInEmbedded() searches the settings file for the fragment
// "passe", so a new password here needs that search changed too.
const QString password = QStringLiteral("Mot:de/passe 1");

// Brings the expected picture to ARGB32, as the tests do with the picture taken from the widget,
// so that pixels are compared and not storage formats. A path that does not load gives a null
// image; pictures() checks the sizes of the resources separately for that reason.
QImage pictureOf(const QString &path)
{
    return QPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32);
}
}

// The sign-on login form: its layout and texts, signing in embedded and full screen against
// the local platform, the checks made before sending, account creation and password
// recovery, the remembered logins and domains, and the reachability hint.
using TestSupport::child;

// Qt Test pairs each slot named with a _data suffix with the slot of the same name without it, and
// runs the latter once per row. init() and cleanup() surround every row, not just every function,
// so rows can't build on each other's settings.
class TestVireloSSOLoginV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void formAfterSetup();
    void pictures_data();
    void pictures();
    void signInEmbedded();
    void signInFullScreen();
    void wrongPasswordIsRefused();
    void unreachableServerIsSaidSo();
    void checksBeforeSending_data();
    void checksBeforeSending();
    void successRecordsLoginAndDomain_data();
    void successRecordsLoginAndDomain();
    void otherStatusChangesNothing();
    void recentLoginsNeverCoverThePassword();
    void lastLogins_data();
    void lastLogins();
    void lastDomains_data();
    void lastDomains();
    void defaultDomain_data();
    void defaultDomain();
    void accountAndPasswordRequests_data();
    void accountAndPasswordRequests();
    void badAddressIsNotSent_data();
    void badAddressIsNotSent();
    void reachabilityFollowsTheHost();
    void showingAgainClearsAndCloseButton();
    void recentLoginList();
    void greyedDesktop_data();
    void greyedDesktop();

private:
    // Manager and identity are shared objects that outlive each form, so what one test leaves in
    // them would reach the next one if cleanup() did not reset them.
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    VireloIdentitesV1 *identity() const { return VireloIdentitesV1::vroShared(); }
    // Pages are named rather than numbered, so only formAfterSetup() depends on their order in the
    // stack.
    static QString currentPage(QWidget *form)
    {
        return child<QStackedWidget>(form, "VireloSSOLoginStackedWidget")->currentWidget()->objectName();
    }
    static QString statusText(QWidget *form) { return child<QLabel>(form, "lblStatusMessage")->text(); }
    static QImage statusPicture(QWidget *form)
    {
        return child<QLabel>(form, "lblStatusPicto")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Opens a fresh QSettings on each call and so reads what the form stored, not a copy held by
    // the test. A key that was never written gives an empty list, which is how tests check that
    // nothing was recorded.
    static QStringList setting(const char *key)
    {
        return QSettings("virelo", "ssologin").value(QLatin1String(key)).toStringList();
    }
    // Called before the form is built, so that the form finds the values as if an earlier session
    // had left them.
    static void setSetting(const char *key, const QStringList &value)
    {
        QSettings settings("virelo", "ssologin");
        settings.setValue(QLatin1String(key), value);
        settings.sync();
    }
    // Types a login and password into the form and clicks "Je me connecte"; waits for the status.
    static int signInThrough(VireloSSOLoginV1 *form, const QString &user, const QString &pass)
    {
        // The spy is attached before the click, but wait() only counts a signal emitted while it
        // waits. This helper therefore suits sign-ins answered through the event loop, not checks
        // that fail inside the click itself.
        QSignalSpy done(form, &VireloSSOLoginV1::signalSSOAuthDone);
        child<QLineEdit>(form, "leLogin")->setText(user);
        // setText() replaces the login, whereas the key clicks are inserted into whatever the
        // password field holds. A second attempt on the same form thus needs the field emptied
        // first, which a refusal does.
        QTest::keyClicks(child<QLineEdit>(form, "lePassword"), pass);
        child<QPushButton>(form, "btnLogin")->click();
        // The value -100 marks ten seconds without any status. It differs from the 1 and -1 the
        // tests compare with, so a timeout fails the comparison instead of passing for a refusal.
        if (!done.wait(10000))
            return -100;
        return done.first().first().toInt();
    }
    // At status -1 there is no session to close and waiting for a status could only time out, so
    // it returns at once. Otherwise it waits for the answer, as a late one would fall into the
    // next test. A failed QVERIFY leaves only this helper: the test is marked failed, but its
    // caller carries on.
    void signOut()
    {
        if (manager()->vroGetSSOStatus() == -1)
            return;
        QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
        manager()->vroSSOLogout();
        QVERIFY(status.wait(10000));
    }

    // Its record of requests grows over the whole run, so tests take a count first and compare
    // against it, or look at the last entry, and do not expect absolute numbers.
    TestSupport::LocalPlatform m_platform;
};

void TestVireloSSOLoginV1::initTestCase()
{
    // signInEmbedded() compares the identity with these values field by field, and
    // signInFullScreen() expects two groups, so a change here has to be repeated there. The
    // accented texts go through fromUtf8() to test that they survive the trip to the server and
    // back.
    const QJsonObject identity { { "nom", QString::fromUtf8("Lefèvre") },
                                 { "prenom", QString::fromUtf8("Zoé") },
                                 { "email", login },
                                 { "ville", QString::fromUtf8("Saint-Brieuc") },
                                 { "groupes", QJsonArray { "CP-A", QString::fromUtf8("Atelier théâtre") } },
                                 { "manager", QJsonArray { QString::fromUtf8("Hélène Lefèvre") } },
                                 { "photoFile", "avatars/eleve.png" } };
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(login, password, identity) }));
    // Set after start(), when the platform is listening and its address can be asked for. Every
    // form and the shared manager are then directed at it.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
}

// Emptying before the row rather than after it also covers settings left by an earlier run that
// stopped halfway.
void TestVireloSSOLoginV1::init()
{
    QSettings("virelo", "ssologin").clear();
}

void TestVireloSSOLoginV1::cleanup()
{
    // Signing out comes first because signOut() looks at the manager's status to decide whether
    // there is a session; a reset before it would take that information away.
    signOut();
    manager()->resetSSOState();
    manager()->clearAccessCache();
    identity()->vroReset();
    // unreachableServerIsSaidSo(), lastDomains() and reachabilityFollowsTheHost() change this
    // variable. Restoring it here works even when one of them stops at a failed check.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    // Override cursors form a stack, so one restore is not enough in general. A wait cursor left
    // by a request cut short would make the cursor checks of later tests fail.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestVireloSSOLoginV1::texts_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    // The object name doubles as the row name, so a failure points straight at the widget. The
    // texts are compared exactly: the space at the end of "Mot de passe : " and the line break in
    // the domain button are part of what is expected.
    const char *const rows[][2] = {
        { "lblTitre", "Identification" },
        { "lblLogin", "Identifiant :" },
        { "lblPassword", "Mot de passe : " },
        { "btnVireloSSOParametres", "Domaine \nd'authentification" },
        { "btnLogin", "Je me connecte" },
        { "btnPasswordOublie", "Mot de passe oublié" },
        { "btnOuvrirUnCompte", "Ouvrir un compte" },
        { "lblVireloSSODomainDisplay", "Pas de domaine renseigné" },
        { "lblMailOuvrirCompte", "Votre email :" },
        { "btnCreerUnCompteAnnuler", "Annuler" },
        { "btnCreerUnCompte", "Créer mon compte" },
        { "lblMailMotDePasseOublie", "Votre email :" },
        { "btnMotDePasseOublieAnnuler", "Annuler" },
        { "btnMotDePasseOublie", "Demande nouveau mot de passe" },
        { "leSSODomain", "Domaine d'identification :" },
        { "btnParametresAnnuler", "Annuler" },
        { "btnParametresValider", "Valider" },
        { "leLogin", "" },
        { "lePassword", "" },
        { "lblStatusMessage", "" },
        { "btnClose", "" },
        { "btnTetiereSimple", "" },
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
}

void TestVireloSSOLoginV1::texts()
{
    QFETCH(QString, object);
    VireloSSOLoginV1 form;
    // Looking the widget up as a plain QObject and reading its "text" property lets one test body
    // serve labels, buttons and line edits alike, without a cast for each type.
    QObject *widget = form.findChild<QObject *>(object);
    QVERIFY(widget);
    QTEST(widget->property("text").toString(), "text");
}

// Looks at the form as its constructor leaves it, without showing it, so nothing that happens on
// display can influence these values.
void TestVireloSSOLoginV1::formAfterSetup()
{
    VireloSSOLoginV1 form;
    QCOMPARE(form.objectName(), QStringLiteral("VireloSSOLoginV1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Authentification Virelo"));
    QCOMPARE(form.windowModality(), Qt::ApplicationModal);
    // The form is 18 pixels larger than its central frame in each direction: 578 - 560 and 308 -
    // 290. The frame's limit of 560 by 290 is in turn the size of the cadre-identification
    // picture, so these three belong together when one is changed.
    QCOMPARE(form.size(), QSize(578, 308));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(child<QFrame>(&form, "frameCentral")->maximumSize(), QSize(560, 290));
    auto *stack = child<QStackedWidget>(&form, "VireloSSOLoginStackedWidget");
    QStringList pages;
    for (int i = 0; i < stack->count(); ++i)
        pages << stack->widget(i)->objectName();
    // Compares names and order at once, so an added, missing or moved page fails here.
    QCOMPARE(pages, (QStringList { "pageVireloSSOLogin", "pageVireloSSOCreerCompte", "pageVireloSSOMotDePasseOublie",
                                   "pageVireloSSOParametres", "pageVireloSSOStatusMessage" }));
    QCOMPARE(currentPage(&form), QStringLiteral("pageVireloSSOLogin"));
    QCOMPARE(child<QLineEdit>(&form, "lePassword")->echoMode(), QLineEdit::Password);
    QVERIFY(!child<QLineEdit>(&form, "leSSODomainValue")->placeholderText().isEmpty());
    QVERIFY(child<QLineEdit>(&form, "leSSODomainValue")->placeholderText().startsWith('@'));
    // Pictures the empty texts of retranslateUi leave in place.
    QCOMPARE(child<QLabel>(&form, "lblServeurPing")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             pictureOf(":/virelossologinv1/serveur-rouge"));
    // The warning picture is the resting state of the status page. signInEmbedded() checks that it
    // comes back once a message has been acknowledged.
    QCOMPARE(statusPicture(&form), pictureOf(":/virelossologinv1/attention"));
    QCOMPARE(child<QLabel>(&form, "lblPuce1")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             pictureOf(":/virelossologinv1/puce"));
    QVERIFY(!child<QLabel>(&form, "lblPuce2")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!child<QToolButton>(&form, "btnClose")->icon().isNull());
    QCOMPARE(child<QPushButton>(&form, "btnLogin")->iconSize(), QSize(28, 28));
    QVERIFY(child<QPushButton>(&form, "btnLogin")->isFlat());
    QVERIFY(child<QLabel>(&form, "lblTitre")->styleSheet().contains("#4b4ba1"));
}

void TestVireloSSOLoginV1::pictures_data()
{
    // A null pixmap has the size 0 by 0, so comparing sizes also finds a picture that is missing
    // from the resources or can't be decoded. The two avatars come from the resources of the
    // identity module, hence the other prefix.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cadre-identification") << ":/virelossologinv1/cadre-identification" << QSize(560, 290);
    QTest::newRow("user") << ":/virelossologinv1/user" << QSize(29, 20);
    QTest::newRow("clef-jaune") << ":/virelossologinv1/clef-jaune" << QSize(29, 20);
    QTest::newRow("domaine") << ":/virelossologinv1/domaine" << QSize(128, 128);
    QTest::newRow("flecheVerte-connexion") << ":/virelossologinv1/flecheVerte-connexion" << QSize(26, 25);
    QTest::newRow("puce") << ":/virelossologinv1/puce" << QSize(8, 9);
    QTest::newRow("deconnecter") << ":/virelossologinv1/deconnecter" << QSize(26, 25);
    QTest::newRow("ok") << ":/virelossologinv1/ok" << QSize(32, 31);
    QTest::newRow("erreur") << ":/virelossologinv1/erreur" << QSize(32, 31);
    QTest::newRow("attention") << ":/virelossologinv1/attention" << QSize(32, 31);
    QTest::newRow("fermer") << ":/virelossologinv1/fermer" << QSize(16, 15);
    QTest::newRow("serveur-rouge") << ":/virelossologinv1/serveur-rouge" << QSize(48, 41);
    QTest::newRow("serveur-vert") << ":/virelossologinv1/serveur-vert" << QSize(48, 41);
    QTest::newRow("bordure-grand-anonyme") << ":/virelossologinv1/bordure-grand-anonyme" << QSize(691, 103);
    QTest::newRow("bordure-grand-perso") << ":/virelossologinv1/bordure-grand-perso" << QSize(691, 103);
    QTest::newRow("tetiere-simple-anonyme") << ":/virelossologinv1/tetiere-simple-anonyme" << QSize(105, 84);
    QTest::newRow("changer") << ":/virelossologinv1/changer" << QSize(26, 25);
    QTest::newRow("creer") << ":/virelossologinv1/creer" << QSize(20, 20);
    QTest::newRow("avatar anonyme") << ":/vireloidentitesv1/avatars/anonyme" << QSize(64, 64);
    QTest::newRow("avatar defaut") << ":/vireloidentitesv1/avatars/defaut" << QSize(64, 64);
}

void TestVireloSSOLoginV1::pictures()
{
    QFETCH(QString, path);
    QTEST(QPixmap(path).size(), "size");
    // This resource is only checked for being there, with no size expected of it, and the check
    // repeats harmlessly on each row.
    QVERIFY(QFile::exists(":/virelossologinv1/logout"));
}

void TestVireloSSOLoginV1::signInEmbedded()
{
    // The host stands for an application window that contains the form. Showing the host is enough
    // to show the form, and waiting for the exposure makes the visibility check on the close
    // button meaningful.
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!child<QToolButton>(form, "btnClose")->isVisible());
    // Status 1 means signed in. The identity is read straight afterwards, so it must be filled in
    // by the time the form emits its signal, photo included.
    QCOMPARE(signInThrough(form, login, password), 1);

    QCOMPARE(identity()->vroGetLogin(), login);
    QCOMPARE(identity()->vroGetPrenom(), QString::fromUtf8("Zoé"));
    QCOMPARE(identity()->vroGetNom(), QString::fromUtf8("Lefèvre"));
    QCOMPARE(identity()->vroGetVille(), QString::fromUtf8("Saint-Brieuc"));
    QCOMPARE(identity()->vroGetGroupes(), (QStringList { "CP-A", QString::fromUtf8("Atelier théâtre") }));
    QCOMPARE(identity()->vroGetManager(), QStringList { QString::fromUtf8("Hélène Lefèvre") });
    // The photo is compared after the same trip through a pixmap: turning its half-transparent
    // pixels premultiplied and back rounds differently on different processors.
    const QPixmap photo(TestSupport::sourcePath("tools/localplatform/avatars/eleve.png"));
    QCOMPARE(identity()->vroGetAvatar().toImage().convertToFormat(QImage::Format_ARGB32),
             photo.toImage().convertToFormat(QImage::Format_ARGB32));

    // The embedded form stays, on its success message.
    QVERIFY(form->isVisible());
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOStatusMessage"));
    QCOMPARE(statusText(form), QString::fromUtf8("Connexion réussie pour l'utilisateur %1.").arg(login));
    QCOMPARE(statusPicture(form), pictureOf(":/virelossologinv1/ok"));
    child<QPushButton>(form, "btnStatusMessageOK")->click();
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOLogin"));
    QCOMPARE(statusPicture(form), pictureOf(":/virelossologinv1/attention"));
    QVERIFY(child<QLineEdit>(form, "leLogin")->text().isEmpty());

    // The login is remembered, the password nowhere.
    QVERIFY(setting("LastLogins").contains(login));
    QCOMPARE(setting("LastDomains"), QStringList { "@ecole.example" });
    // Reads the raw settings file instead of known keys, so the password would be found under
    // whatever key it was written. Only the letters "passe" are searched for, because the colon,
    // slash or space of the whole password might be stored in escaped form.
    QFile file(QSettings("virelo", "ssologin").fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("passe"));

    // signOut() returns after the status has arrived, so the checks below see the identity after
    // the session ended: names and groups gone and the anonymous picture back.
    signOut();
    QVERIFY(identity()->vroGetLogin().isEmpty());
    QVERIFY(identity()->vroGetGroupes().isEmpty());
    QCOMPARE(identity()->vroGetAvatar().toImage(), VireloIdentitesV1::vroAnonymousAvatar().toImage());
}

void TestVireloSSOLoginV1::signInFullScreen()
{
    // With an empty login and password the manager has nothing to sign in with, and the test
    // expects vroSSOLogin() to ask for them by opening a form of its own.
    manager()->setLoginPassword(QString(), QString());
    manager()->vroSSOLogin();
    VireloSSOLoginV1 *popup = nullptr;
    // The manager does not hand the form over, so it is searched for among the top-level windows.
    // The visibility check skips forms that still exist but are hidden.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<VireloSSOLoginV1 *>(widget))
            if (form->isVisible())
                popup = form;
    QVERIFY(popup);
    QVERIFY(!popup->parentWidget());
    QVERIFY(popup->windowState() & Qt::WindowFullScreen);
    QVERIFY(child<QToolButton>(popup, "btnClose")->isVisible());

    QCOMPARE(signInThrough(popup, login, password), 1);
    // Retried rather than checked once, as the form may close only after it has emitted the signal
    // that signInThrough() waits for.
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(identity()->vroGetPrenom(), QString::fromUtf8("Zoé"));
    QCOMPARE(identity()->vroGetGroupes().size(), 2);
    QCOMPARE(identity()->vroGetAvatar().size(), QSize(64, 64));

    signOut();
    QVERIFY(identity()->vroGetPrenom().isEmpty());
}

void TestVireloSSOLoginV1::wrongPasswordIsRefused()
{
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    // Status -1 means refused. The login then stays in its field for another attempt while the
    // password is emptied, and neither the settings nor the identity may show any trace of the
    // attempt.
    QCOMPARE(signInThrough(form, login, "mauvais"), -1);
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOStatusMessage"));
    QCOMPARE(statusText(form), QStringLiteral("Identifiant ou mot de passe incorrect ..."));
    QCOMPARE(statusPicture(form), pictureOf(":/virelossologinv1/erreur"));
    QCOMPARE(child<QLineEdit>(form, "leLogin")->text(), login);
    QVERIFY(child<QLineEdit>(form, "lePassword")->text().isEmpty());
    QVERIFY(identity()->vroGetLogin().isEmpty());
    QCOMPARE(identity()->vroGetAvatar().toImage(), VireloIdentitesV1::vroAnonymousAvatar().toImage());
    QVERIFY(setting("LastLogins").isEmpty());
}

// A server that does not answer is told as such, also right after a wrong password, whose
// refusal the status still holds: the password is not blamed for the network.
void TestVireloSSOLoginV1::unreachableServerIsSaidSo()
{
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    QCOMPARE(signInThrough(form, login, "mauvais"), -1);
    quint16 closed = 0;
    {
        // Listening without naming a port lets the system pick a free one. The probe is destroyed
        // at the end of the block, so the number stays known while nothing listens on it, and a
        // connection there is refused quickly instead of running into a timeout.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closed = probe.serverPort();
    }
    qputenv("VIRELO_NETWORK_WEBADMINXML", QStringLiteral("http://127.0.0.1:%1/").arg(closed).toUtf8());
    // The refusal left the form on its status page, so the login page is brought back before the
    // second attempt, as a user would do.
    form->slotVroSSOShowPageLogin();
    // The returned status is deliberately not compared: what counts here is the message the user
    // sees, which is checked next.
    signInThrough(form, login, password);
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOStatusMessage"));
    QCOMPARE(statusText(form), QStringLiteral("Le serveur d'identification ne répond pas : vérifiez la connexion au réseau, puis réessayez."));
    QCOMPARE(statusPicture(form), pictureOf(":/virelossologinv1/erreur"));
    QVERIFY(identity()->vroGetLogin().isEmpty());
    // The server back, the same form signs in.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    form->slotVroSSOShowPageLogin();
    QCOMPARE(signInThrough(form, login, password), 1);
}

void TestVireloSSOLoginV1::checksBeforeSending_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sent");
    QTest::newRow("label domain appended") << "@ecole.example" << "  zoe.lefevre " << "x" << "" << login;
    QTest::newRow("own domain kept as typed") << "@autre.example" << "Zoe@Ecole.Example" << "x" << ""
                                              << "Zoe@Ecole.Example";
    // The refused rows differ in what is lacking: no domain anywhere, a password of blanks only,
    // which counts as none, and an empty login, which a known domain does not make up for. Their
    // "sent" column is empty and unused.
    QTest::newRow("no domain and no at sign") << "" << "zoe" << "x" << "Veuillez entrer une adresse mail valide" << "";
    QTest::newRow("blank password") << "" << login << "   " << "Veuillez saisir votre mot de passe" << "";
    QTest::newRow("empty login") << "@ecole.example" << "" << "x" << "Veuillez entrer une adresse mail valide" << "";
}

void TestVireloSSOLoginV1::checksBeforeSending()
{
    QFETCH(QString, domain);
    QFETCH(QString, typed);
    QFETCH(QString, pass);
    QFETCH(QString, message);
    QFETCH(QString, sent);
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    if (!domain.isEmpty())
        form->vroSSOLoginAddLastDomain(domain);
    // Two counts are taken because they catch different things: the platform's record shows
    // requests that arrived, while the replies, which Qt makes children of the manager, show
    // requests that were created but may still be under way.
    const int before = m_platform.requests("/login.php").size();
    const int replies = manager()->findChildren<QNetworkReply *>().size();
    QSignalSpy done(form, &VireloSSOLoginV1::signalSSOAuthDone);
    child<QLineEdit>(form, "leLogin")->setText(typed);
    child<QLineEdit>(form, "lePassword")->setText(pass);
    child<QPushButton>(form, "btnLogin")->click();
    if (message.isEmpty()) {
        // Checked before the event loop runs again, so the click itself must pass the completed
        // login to the manager. The platform's record is read only after the wait, when the
        // request has arrived.
        QCOMPARE(manager()->vroGetLogin(), sent);
        QVERIFY(done.wait(10000));
        QCOMPARE(m_platform.requests("/login.php").last().value("user").toString(), sent);
        // The field keeps what was typed.
        QCOMPARE(child<QLineEdit>(form, "leLogin")->text(), typed);
    } else {
        QCOMPARE(statusText(form), message);
        QCOMPARE(statusPicture(form), pictureOf(":/virelossologinv1/erreur"));
        child<QPushButton>(form, "btnStatusMessageOK")->click();
        QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOLogin"));
        QCOMPARE(child<QLineEdit>(form, "leLogin")->text(), typed);
        // Nothing handed to the network access manager, so nothing sent.
        QVERIFY(manager()->vroGetLogin().isEmpty());
        QCOMPARE(manager()->findChildren<QNetworkReply *>().size(), replies);
        QCOMPARE(m_platform.requests("/login.php").size(), before);
    }
}

void TestVireloSSOLoginV1::successRecordsLoginAndDomain_data()
{
    QTest::addColumn<QString>("labelDomain");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("logins");
    QTest::addColumn<QStringList>("domains");
    // The login is stored as typed, "zoe", and not completed with the domain; the domain goes to
    // its own list. In the second row the domain is cut from the login with its capitals intact.
    QTest::newRow("typed without domain") << "@ecole.example" << "zoe" << QStringList { "zoe" }
                                          << QStringList { "@ecole.example" };
    QTest::newRow("typed with its domain") << "" << "Zoe@Autre.Example" << QStringList { "Zoe@Autre.Example" }
                                           << QStringList { "@Autre.Example" };
    // A success while the login field is empty gives a list holding one empty string, which is not
    // the same as the empty list expected for the domains.
    QTest::newRow("signed in elsewhere") << "" << "" << QStringList { "" } << QStringList();
}

void TestVireloSSOLoginV1::successRecordsLoginAndDomain()
{
    QFETCH(QString, labelDomain);
    QFETCH(QString, typed);
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    // This already stores the domain once, so the single entry expected afterwards also proves
    // that the success does not add it a second time.
    if (!labelDomain.isEmpty())
        form->vroSSOLoginAddLastDomain(labelDomain);
    child<QLineEdit>(form, "leLogin")->setText(typed);
    QSignalSpy done(form, &VireloSSOLoginV1::signalSSOAuthDone);
    // Calls the slot directly with the success status, so no server takes part. The signal is
    // emitted within the call, which is why the count is checked without waiting.
    form->slotSSOAuthStatus(1);
    QCOMPARE(done.count(), 1);
    QTEST(setting("LastLogins"), "logins");
    QTEST(setting("LastDomains"), "domains");
    QFETCH(QStringList, domains);
    // The label shows the newest domain, the last of the list. The row without domains has to be
    // left out, as last() must not be called on an empty list.
    if (!domains.isEmpty())
        QCOMPARE(child<QLabel>(form, "lblVireloSSODomainDisplay")->text(), domains.last());
    QVERIFY(child<QLineEdit>(form, "leLogin")->text().isEmpty());
}

void TestVireloSSOLoginV1::otherStatusChangesNothing()
{
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    // Starts from the parameters page because both a success and a refusal lead to the status
    // page. Staying here shows that status 0 is passed on through the signal but moves nothing in
    // the form.
    form->slotVroSSOShowPageParameters();
    child<QLineEdit>(form, "leLogin")->setText("zoe");
    QSignalSpy done(form, &VireloSSOLoginV1::signalSSOAuthDone);
    form->slotSSOAuthStatus(0);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toInt(), 0);
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOParametres"));
    QCOMPARE(child<QLineEdit>(form, "leLogin")->text(), QStringLiteral("zoe"));
    QVERIFY(setting("LastLogins").isEmpty());
}

// The recent logins complete the login in its own field: nothing opens over the password
// field, a click there puts the typing in it, and what is typed there stays hidden.
void TestVireloSSOLoginV1::recentLoginsNeverCoverThePassword()
{
    {
        // The block ends the life of this settings object before the form is built. Both stored
        // logins begin with "zoe", so the letters typed below have two possible completions.
        QSettings settings(QStringLiteral("virelo"), QStringLiteral("ssologin"));
        settings.setValue(QStringLiteral("LastLogins"),
                          QStringList { QStringLiteral("zoe.lefevre@ecole.example"), QStringLiteral("zoe.martin@ecole.example") });
        settings.sync();
    }
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QLineEdit *loginField = child<QLineEdit>(form, "leLogin");
    QLineEdit *passwordField = child<QLineEdit>(form, "lePassword");
    // Completion and key handling depend on real focus, which arrives through the event loop,
    // hence the retry before typing.
    loginField->setFocus();
    QTRY_VERIFY(loginField->hasFocus());
    QTest::keyClicks(loginField, QStringLiteral("zoe"));
    QCoreApplication::processEvents();
    // A completer that offers its suggestions in a popup does so through an item view in a window
    // of its own. Searching the visible top-level windows for such a view therefore tells the two
    // ways of completing apart.
    QCompleter *completer = loginField->completer();
    QVERIFY(completer);
    // No list window stands over the form.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!(top->isVisible() && qobject_cast<QAbstractItemView *>(top)), top->metaObject()->className());
    // Only the beginning is compared, since completing in the field may add the rest of a stored
    // login after the typed letters.
    QVERIFY(loginField->text().startsWith(QStringLiteral("zoe")));

    QTest::mouseClick(passwordField, Qt::LeftButton, Qt::NoModifier, passwordField->rect().center());
    QTRY_VERIFY(passwordField->hasFocus());
    // Taken after the focus has moved, so a change made by leaving the field is already included
    // and any later difference can only come from the typing.
    const QString before = loginField->text();
    QTest::keyClicks(passwordField, QStringLiteral("secret"));
    QCOMPARE(passwordField->text(), QStringLiteral("secret"));
    QCOMPARE(loginField->text(), before);
    QCOMPARE(passwordField->echoMode(), QLineEdit::Password);
}

void TestVireloSSOLoginV1::lastLogins_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    // The list holds at most 31 logins, oldest first. With 30 stored, eleve0 to eleve29, the new
    // one fits and eleve0 stays in front; with 31 stored, eleve0 is dropped and eleve1 becomes the
    // first.
    QTest::newRow("30 grow to 31") << 30 << "nouveau@x.example" << 31 << "eleve0@x.example";
    QTest::newRow("31 drop the oldest") << 31 << "nouveau@x.example" << 31 << "eleve1@x.example";
    // A known login leaves the list as it is, without moving to the end. The comparison is exact,
    // so "Eleve3" counts as new next to "eleve3" and five entries become six.
    QTest::newRow("known login ignored") << 5 << "eleve3@x.example" << 5 << "eleve0@x.example";
    QTest::newRow("case makes a new entry") << 5 << "Eleve3@x.example" << 6 << "eleve0@x.example";
}

void TestVireloSSOLoginV1::lastLogins()
{
    QFETCH(int, existing);
    QFETCH(QString, added);
    QStringList logins;
    for (int i = 0; i < existing; ++i)
        logins << QStringLiteral("eleve%1@x.example").arg(i);
    setSetting("LastLogins", logins);
    VireloSSOLoginV1 form;
    form.vroSSOLoginAddLastLogin(added);
    const QStringList stored = setting("LastLogins");
    QTEST(stored.size(), "count");
    QTEST(stored.first(), "first");
    // Holds in every row, also where nothing was added, because there the login was stored from
    // the start.
    QVERIFY(stored.contains(added));
}

void TestVireloSSOLoginV1::lastDomains_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("stored");
    const QStringList six { "@a.example", "@b.example", "@c.example", "@d.example", "@e.example", "@f.example" };
    // At most six domains are kept, newest last. Unlike a known login, a known domain is moved:
    // "@b.example" leaves second place and goes to the end, so the list keeps its length.
    QTest::newRow("six drop the oldest") << six << "@g.example"
                                         << QStringList { "@b.example", "@c.example", "@d.example", "@e.example",
                                                          "@f.example", "@g.example" };
    QTest::newRow("known domain moves to the end") << six << "@b.example"
                                                   << QStringList { "@a.example", "@c.example", "@d.example",
                                                                    "@e.example", "@f.example", "@b.example" };
    // A domain that ends in the sign-on host loses that part: "@ecole.sso.virelo.test" without
    // ".sso.virelo.test" is "@ecole". The next row expects the same result when the capitals
    // differ.
    QTest::newRow("sign-on host cut out") << QStringList() << "@ecole.sso.virelo.test" << QStringList { "@ecole" };
    QTest::newRow("sign-on host cut without case") << QStringList() << "@ecole.SSO.Virelo.Test"
                                                   << QStringList { "@ecole" };
}

void TestVireloSSOLoginV1::lastDomains()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, added);
    QFETCH(QStringList, stored);
    // The host in this address is what the last two rows expect to be cut off. It must be set
    // before the domain is added; the test signs in nowhere, so no server has to answer at it.
    qputenv("VIRELO_NETWORK_WEBADMINXML", "https://sso.virelo.test/");
    setSetting("LastDomains", existing);
    VireloSSOLoginV1 form;
    // A new form shows the newest stored domain at once, before anything is added.
    if (!existing.isEmpty())
        QCOMPARE(child<QLabel>(&form, "lblVireloSSODomainDisplay")->text(), existing.last());
    form.vroSSOLoginAddLastDomain(added);
    QCOMPARE(setting("LastDomains"), stored);
    QCOMPARE(form.vroSSOLoginGetLastDomains(), stored);
    QCOMPARE(child<QLabel>(&form, "lblVireloSSODomainDisplay")->text(), stored.last());
    // Removing the newest domain shortens the stored list by one, from six to five or from one to
    // none, but the label keeps showing the removed domain.
    QVERIFY(form.vroSSOLoginRemoveLastDomain(stored.last()));
    QCOMPARE(setting("LastDomains"), stored.mid(0, stored.size() - 1));
    QCOMPARE(child<QLabel>(&form, "lblVireloSSODomainDisplay")->text(), stored.last());
}

void TestVireloSSOLoginV1::defaultDomain_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("returnPage");
    // Blanks around the domain are dropped and a missing at sign is put in front: " ecole.example
    // " becomes "@ecole.example". A single word without a dot is refused, leaves the label alone
    // and sends the user back to the parameters page instead of the login page.
    QTest::newRow("without at sign") << " ecole.example " << QString::fromUtf8("Domaine ajouté avec succès")
                                     << "@ecole.example" << "pageVireloSSOLogin";
    QTest::newRow("with at sign") << "@ecole-jules-ferry.example" << QString::fromUtf8("Domaine ajouté avec succès")
                                  << "@ecole-jules-ferry.example" << "pageVireloSSOLogin";
    QTest::newRow("single word") << "ecole" << "Veuillez entrer un domaine valide" << QString::fromUtf8("Pas de domaine renseigné")
                                 << "pageVireloSSOParametres";
}

void TestVireloSSOLoginV1::defaultDomain()
{
    QFETCH(QString, typed);
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    child<QPushButton>(form, "btnVireloSSOParametres")->click();
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOParametres"));
    child<QLineEdit>(form, "leSSODomainValue")->setText(typed);
    child<QPushButton>(form, "btnParametresValider")->click();
    QTEST(statusText(form), "message");
    QTEST(child<QLabel>(form, "lblVireloSSODomainDisplay")->text(), "label");
    // The field keeps the raw input, blanks included, although the label shows the corrected
    // domain.
    QCOMPARE(child<QLineEdit>(form, "leSSODomainValue")->text(), typed);
    child<QPushButton>(form, "btnStatusMessageOK")->click();
    QTEST(currentPage(form), "returnPage");
    // Each click acts once, for the message on display.
    form->slotVroSSOShowPageCreateAccount();
    // The message was acknowledged above, so this second click has none to close. A page change
    // still attached to the button from the first message would leave the account page and fail
    // the check below.
    child<QPushButton>(form, "btnStatusMessageOK")->click();
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOCreerCompte"));
}

void TestVireloSSOLoginV1::accountAndPasswordRequests_data()
{
    // The "page" column names the button that opens the page, not the page itself, while "button"
    // is the one that sends the request on that page.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("rpc");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    // Whether a request is accepted depends on the account registered in initTestCase(): its
    // address is refused for a new account and accepted for a new password, and the two unknown
    // addresses give the opposite outcomes.
    QTest::newRow("new account") << "btnOuvrirUnCompte" << "leMailOuvrirCompte" << "btnCreerUnCompte"
                                 << "nouveau@ecole.example" << "virelo.resetpassword.createNewAccount" << true
                                 << QString::fromUtf8("Un courriel de création de compte a été envoyé à nouveau@ecole.example.");
    QTest::newRow("account that exists") << "btnOuvrirUnCompte" << "leMailOuvrirCompte" << "btnCreerUnCompte" << login
                                         << "virelo.resetpassword.createNewAccount" << false
                                         << QString::fromUtf8("Un compte existe déjà pour l'adresse %1.").arg(login);
    QTest::newRow("new password") << "btnPasswordOublie" << "leMailMotDePasseOublie" << "btnMotDePasseOublie" << login
                                  << "virelo.resetpassword.sendNewPassword" << true
                                  << QString::fromUtf8("Un nouveau mot de passe a été envoyé à %1.").arg(login);
    QTest::newRow("unknown address") << "btnPasswordOublie" << "leMailMotDePasseOublie" << "btnMotDePasseOublie"
                                     << "inconnu@ecole.example" << "virelo.resetpassword.sendNewPassword" << false
                                     << QString::fromUtf8("Aucun compte ne correspond à l'adresse inconnu@ecole.example.");
}

void TestVireloSSOLoginV1::accountAndPasswordRequests()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, email);
    QFETCH(QString, rpc);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    host.show();
    // Wait for the reachability answer: the buttons are usable once the host answers.
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(form, qPrintable(page))->isEnabled()
                                 && child<QLabel>(form, "lblServeurPing")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32)
                                     == pictureOf(":/virelossologinv1/serveur-vert"),
                             10000);
    child<QPushButton>(form, qPrintable(page))->click();
    // The blanks on both sides must be gone by the time the address is sent; the parameters
    // recorded by the platform are compared with the bare address below.
    child<QLineEdit>(form, qPrintable(field))->setText(QLatin1Char(' ') + email + QLatin1Char(' '));
    const int before = m_platform.requests("/resetpassword.php").size();
    child<QPushButton>(form, qPrintable(button))->click();
    // Read right after the click, before the event loop can deliver the answer that replaces this
    // message. Only the password request has its waiting message and cursor checked here.
    if (rpc.endsWith("sendNewPassword")) {
        QCOMPARE(statusText(form), QStringLiteral("Envoi de la demande en cours..."));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QTRY_COMPARE_WITH_TIMEOUT(statusText(form), message, 10000);
    // The wait cursor must be gone with the answer, for refused requests as well as accepted ones.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(statusPicture(form), pictureOf(accepted ? ":/virelossologinv1/ok" : ":/virelossologinv1/erreur"));
    child<QPushButton>(form, "btnStatusMessageOK")->click();
    QCOMPARE(currentPage(form), QStringLiteral("pageVireloSSOLogin"));

    const QList<QJsonObject> calls = m_platform.requests("/resetpassword.php");
    // Exactly one more request than before, so neither a doubled click handler nor a repeated
    // request goes unnoticed.
    QCOMPARE(calls.size(), before + 1);
    QCOMPARE(calls.last().value("rpc").toString(), rpc);
    QCOMPARE(calls.last().value("params").toArray(), QJsonArray { email });
    QCOMPARE(calls.last().value("method").toString(), QStringLiteral("POST"));
}

void TestVireloSSOLoginV1::badAddressIsNotSent_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("returnPage");
    QTest::newRow("account") << "btnOuvrirUnCompte" << "leMailOuvrirCompte" << "btnCreerUnCompte"
                             << "pageVireloSSOCreerCompte";
    QTest::newRow("password") << "btnPasswordOublie" << "leMailMotDePasseOublie" << "btnMotDePasseOublie"
                              << "pageVireloSSOMotDePasseOublie";
}

void TestVireloSSOLoginV1::badAddressIsNotSent()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, button);
    VireloSSOLoginV1 form;
    // Works on a form that is never shown: the clicks are made by the program, so no window or
    // focus is needed.
    QMetaObject::invokeMethod(child<QPushButton>(&form, qPrintable(page)), "click");
    // Has an at sign but no dot in the domain, so a check that merely looks for the at sign would
    // let it through.
    child<QLineEdit>(&form, qPrintable(field))->setText("zoe@ecole");
    // Counts requests to every path of the platform, so one sent to an unexpected path would be
    // noticed as well.
    const int before = m_platform.requests().size();
    const int replies = manager()->findChildren<QNetworkReply *>().size();
    child<QPushButton>(&form, qPrintable(button))->click();
    QCOMPARE(statusText(&form), QStringLiteral("Veuillez entrer une adresse mail valide"));
    QVERIFY(!QApplication::overrideCursor());
    child<QPushButton>(&form, "btnStatusMessageOK")->click();
    // Acknowledging the error leads back to the page where the address was typed, with the text
    // still in place to be corrected, and not to the login page.
    QTEST(currentPage(&form), "returnPage");
    QCOMPARE(child<QLineEdit>(&form, qPrintable(field))->text(), QStringLiteral("zoe@ecole"));
    // No request was even created.
    QCOMPARE(manager()->findChildren<QNetworkReply *>().size(), replies);
    QCOMPARE(m_platform.requests().size(), before);
}

void TestVireloSSOLoginV1::reachabilityFollowsTheHost()
{
    // A second platform is used because this test stops its server, while the shared one must go
    // on serving the tests that follow. It has another loopback address, so the host read back
    // below can't be mistaken for the usual one, and no accounts, as nobody signs in.
    TestSupport::LocalPlatform signOn;
    QVERIFY(signOn.start(QJsonArray {}, QStringLiteral("127.0.0.3")));
    qputenv("VIRELO_NETWORK_WEBADMINXML", signOn.baseUrl().toUtf8());
    QCOMPARE(VireloSSOLoginV1::vroSignOnHost(), QStringLiteral("127.0.0.3"));
    QCOMPARE(VireloSSOLoginV1::vroSignOnPort(), int(signOn.port()));

    QWidget host;
    auto *form = new VireloSSOLoginV1(&host);
    auto *ping = child<QLabel>(form, "lblServeurPing");
    // These three buttons need the server, so they are enabled, disabled and recoloured together.
    const QList<QPushButton *> buttons { child<QPushButton>(form, "btnLogin"), child<QPushButton>(form, "btnOuvrirUnCompte"),
                                         child<QPushButton>(form, "btnPasswordOublie") };
    host.show();
    QTRY_COMPARE_WITH_TIMEOUT(ping->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                              pictureOf(":/virelossologinv1/serveur-vert"), 10000);
    for (QPushButton *button : buttons) {
        QVERIFY(button->isEnabled());
        QCOMPARE(button->styleSheet(), QStringLiteral("color : white;"));
    }

    // The server is stopped while the form is hidden. Showing the same form again has to lead to a
    // new answer, so a result remembered from the first display would fail here.
    host.hide();
    signOn.stop();
    host.show();
    QTRY_COMPARE_WITH_TIMEOUT(ping->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                              pictureOf(":/virelossologinv1/serveur-rouge"), 10000);
    for (QPushButton *button : buttons) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->styleSheet(), QStringLiteral("color : gray;"));
    }
    // The parameters button and the fields stay usable.
    QVERIFY(child<QPushButton>(form, "btnVireloSSOParametres")->isEnabled());
    QVERIFY(child<QLineEdit>(form, "leLogin")->isEnabled());
}

void TestVireloSSOLoginV1::showingAgainClearsAndCloseButton()
{
    VireloSSOLoginV1 form;
    form.show();
    QVERIFY(child<QToolButton>(&form, "btnClose")->isVisible());
    child<QLineEdit>(&form, "leLogin")->setText("zoe");
    child<QLineEdit>(&form, "lePassword")->setText("secret");
    // Moves away from the login page, so that finding it current after the next show proves a
    // reset and not just an untouched form.
    form.slotVroSSOShowPageCreateAccount();
    form.hide();
    form.show();
    QCOMPARE(currentPage(&form), QStringLiteral("pageVireloSSOLogin"));
    QVERIFY(child<QLineEdit>(&form, "leLogin")->text().isEmpty());
    QVERIFY(child<QLineEdit>(&form, "lePassword")->text().isEmpty());

    QSignalSpy closed(&form, &VireloSSOLoginV1::signalClosed);
    child<QToolButton>(&form, "btnClose")->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!form.isVisible());

    // A shown embedded form hides its close button again.
    QWidget host;
    auto *embedded = new VireloSSOLoginV1(&host);
    // The button is asked for before the form is on screen, and showing the form inside a host
    // must override that request.
    embedded->vroSSOLoginShowCloseButton(true);
    host.show();
    QVERIFY(!child<QToolButton>(embedded, "btnClose")->isVisible());
    embedded->vroSSOLoginSetFocus();
    // Focus can only be checked where some window has it. On a display that gives focus to no
    // window the second condition lets the test pass.
    QTRY_VERIFY(child<QLineEdit>(embedded, "leLogin")->hasFocus() || !QApplication::focusWindow());
}

void TestVireloSSOLoginV1::recentLoginList()
{
    // The middle entry has nothing before its at sign, so there is no name to show and it gets no
    // item: three stored logins give two.
    setSetting("LastLogins", { "zoe@ecole.example", "@sans-nom.example", "paul@ecole.example" });
    const QString avatars = VireloProgramValuesV1::vroHomePath() + "/dunmarsh/avatars";
    QVERIFY(QDir().mkpath(avatars));
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(QColor(20, 160, 90));
    // The photo is found by its name, the full login followed by .jpg. Only the first login gets a
    // file, so the second one has to fall back to the default avatar.
    QVERIFY(photo.save(avatars + "/zoe@ecole.example.jpg", "JPG"));

    VireloSSOLoginV1 form;
    QListWidget list;
    form.actualiseListeVignettesUtilisateurs(&list);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(0)->text(), QStringLiteral("zoe"));
    // The item shows just the part before the at sign, so the complete login is kept in a data
    // role of its own for whoever uses the list.
    QCOMPARE(list.item(0)->data(Qt::UserRole + 1).toString(), QStringLiteral("zoe@ecole.example"));
    QCOMPARE(list.item(1)->text(), QStringLiteral("paul"));
    const QImage own = list.item(0)->icon().pixmap(40, 40).toImage();
    // JPEG changes colours slightly, so the green of 160 is only required to stay above 120 at the
    // centre, instead of being compared exactly.
    QCOMPARE(own.pixelColor(20, 20).green() > 120, true);
    QCOMPARE(list.item(1)->icon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32),
             pictureOf(":/vireloidentitesv1/avatars/defaut"));
    // A list that already holds items is left alone.
    form.actualiseListeVignettesUtilisateurs(&list);
    QCOMPARE(list.count(), 2);
    QFile::remove(avatars + "/zoe@ecole.example.jpg");
}

void TestVireloSSOLoginV1::greyedDesktop_data()
{
    QTest::addColumn<QColor>("pixel");
    QTest::addColumn<int>("grey");
    // The expected values fit a grey level multiplied by 40 / 256 and rounded down: 128 gives 20
    // and 255 gives 39, from 39.84. Pure red ends at 13, far below white, so the colour is turned
    // into a grey level first and not judged by its strongest channel.
    QTest::newRow("mid grey") << QColor(128, 128, 128) << 20;
    QTest::newRow("white") << QColor(255, 255, 255) << 39;
    QTest::newRow("pure red") << QColor(255, 0, 0) << 13;
    QTest::newRow("black") << QColor(0, 0, 0) << 0;
}

void TestVireloSSOLoginV1::greyedDesktop()
{
    QFETCH(QColor, pixel);
    QImage desktop(3, 2, QImage::Format_ARGB32);
    // The input is partly transparent, with alpha 90, so that the check for 255 at the end proves
    // that the result is made opaque.
    desktop.fill(QColor(pixel.red(), pixel.green(), pixel.blue(), 90));
    const QImage shaded = VireloSSOLoginV1::vroGreyedDesktop(desktop);
    QCOMPARE(shaded.size(), desktop.size());
    QFETCH(int, grey);
    // Reads the last pixel of the 3 by 2 image here and the first one below, so a loop that misses
    // a row or column at the end is noticed. QColor ignores the alpha of the pixel, which is why
    // it has its own check.
    QCOMPARE(QColor(shaded.pixel(2, 1)), QColor(grey, grey, grey));
    QCOMPARE(qAlpha(shaded.pixel(0, 0)), 255);
}

// The class is declared in a source file and uses Q_OBJECT, so its generated moc code has to be
// included after it, at the very end.
VIRELO_TEST_MAIN(TestVireloSSOLoginV1)

#include "tst_virelossologinv1.moc"
