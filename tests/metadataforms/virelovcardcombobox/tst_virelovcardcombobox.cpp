/*
 * Checks an editable contributor box that looks people up through a sign-on service. A test signs
 * in through the shared network manager, types into the box, waits for the pause timer to send the
 * search, and then compares the request recorded by a local platform with the cards and completer
 * names the box kept. Two platforms play the general and the school service, and a log destination
 * collects what is written meanwhile. The manager, the platforms and the log outlive each test, so
 * the sign-in is reset after every test and searches are counted against a number taken
 * beforehand.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "virelologgerv1/virelologgerv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelovcardcombobox/virelovcardcombobox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QJsonArray>
#include <QLineEdit>
#include <QMutex>
#include <QStringListModel>
#include <QTimer>

namespace {
const QString login = QStringLiteral("zoe.lefevre@ecole.example");
const QString password = QStringLiteral("Mot:de/passe 1");
const QString schoolLogin = QStringLiteral("leon.garcon@solvane.lan");

// Types the text letter by letter, as a user does (accents included).
void typeText(QLineEdit *edit, const QString &text)
{
    // Each insert is a separate change of the text, so the box sees one edit per letter and its
    // pause is restarted along the way.
    for (const QChar letter : text)
        edit->insert(QString(letter));
}

QJsonObject person(const QString &first, const QString &last)
{
    return QJsonObject { { "prenom", first }, { "nom", last } };
}

// Keeps every log line written while it is installed.
class LogRecorder : public VireloLoggingV1::VireloLogDestinationV1
{
public:
    void write(const QString &message, VireloLoggingV1::VireloLogLevelV1) override
    {
        // Both write() and taken() lock the mutex, so the list stays whole even if the logger
        // delivers lines from another thread.
        QMutexLocker locker(&mutex);
        lines.append(message);
    }
    bool isValid() override { return true; }
    // Returns a copy of the lines collected so far; nothing is removed, so later calls return the
    // earlier lines again.
    QStringList taken()
    {
        // Flush before locking: write() needs the same mutex, so holding it while pending lines
        // are delivered could block for good.
        VireloLoggingV1::VireloLoggerV1::instance().flush();
        QMutexLocker locker(&mutex);
        return lines;
    }
    QMutex mutex;
    QStringList lines;
};
}

// The contributor box against the local platform's sign-on service: when it searches, what it
// sends, what it keeps of the answer and what it offers.
class TestVireloVCardComboBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void searchesTheTextAfterThePause();
    void shortTextsStartNothing_data();
    void shortTextsStartNothing();
    void deletingBelowThreeLettersSearchesTheShortText();
    void nothingIsSentWhenSignedOut();
    void answerGivesCardsAndNames();
    void sameNameTwice();
    void emptyAnswerEmptiesTheCompleter();
    void pickedNameIsNotSearchedAgain();
    void cardsNeverReachTheLog();
    void schoolLoginMovesTheSearch();

private:
    // One manager serves the whole process, so a sign-in made here is the one the box uses, and it
    // would last into the next test without cleanup().
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    // Gives true only if a status signal comes within 15 seconds and the status is then 1. A
    // refused sign-in gives false as well, so callers wrap it in QVERIFY.
    bool signIn(const QString &user, const QString &pass)
    {
        // The spy exists before the login starts, so even a signal emitted during the call is
        // counted.
        QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
        manager()->setLoginPassword(user, pass);
        manager()->vroSSOLogin();
        return QTest::qWaitFor([&]() { return !status.isEmpty(); }, 15000) && manager()->vroGetSSOStatus() == 1;
    }
    // Different calls share the /login.php path, so the searches are picked out by their method
    // name. The result covers all tests so far, in the order recorded.
    QList<QJsonObject> searches(const TestSupport::LocalPlatform &platform) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &entry : platform.requests(QStringLiteral("/login.php")))
            if (entry.value("rpc").toString() == QLatin1String("virelo.sso.getVcards"))
                found.append(entry);
        return found;
    }
    static QString searchedText(const QJsonObject &entry)
    {
        return entry.value("params").toArray().first().toString();
    }
    // findChild returns the first QTimer below the box, or null if there is none; the tests use
    // the result without checking it.
    static QTimer *delayOf(VireloVCardComboBox &box) { return box.findChild<QTimer *>(); }
    // An empty list can mean no completer, a completer on another kind of model, or a string list
    // without names.
    static QStringList offered(VireloVCardComboBox &box)
    {
        auto *model = box.completer() ? qobject_cast<QStringListModel *>(box.completer()->model()) : nullptr;
        return model ? model->stringList() : QStringList();
    }
    // Types the text, waits for its search to be answered (the completer replaced).
    bool searchAndWait(VireloVCardComboBox &box, const QString &text, const TestSupport::LocalPlatform &platform)
    {
        const int before = searches(platform).size();
        // Kept for comparison only and not dereferenced, since the box may have deleted it by the
        // time the answer is in.
        QCompleter *old = box.completer();
        box.lineEdit()->clear();
        typeText(box.lineEdit(), text);
        // The request alone is not enough: it is recorded before its answer is handled. The new
        // completer and the restored cursor show that the box has finished. Texts under three
        // letters start no search, so they would run into the timeout.
        return QTest::qWaitFor([&]() { return searches(platform).size() > before && box.completer() != old
                                              && !QGuiApplication::overrideCursor(); }, 15000);
    }

    TestSupport::LocalPlatform m_platform;
    TestSupport::LocalPlatform m_school;
    // Shared with the logger; the test keeps its own reference to read the lines back.
    QSharedPointer<LogRecorder> m_log;
};

void TestVireloVCardComboBox::initTestCase()
{
    // Installed at trace level before the platforms start, so that detailed lines of every test
    // are collected for the check on the log.
    m_log.reset(new LogRecorder);
    VireloLoggingV1::VireloLoggerV1::instance().addDestination(m_log);
    VireloLoggingV1::VireloLoggerV1::instance().setLevel(VireloLoggingV1::TraceLevel);

    QJsonObject noName = TestSupport::LocalPlatform::user("sans.nom@ecole.example", "x");
    // This card has a family name in N but no FN line, so a search can find it although it has no
    // formatted name to offer.
    noName.insert("vcard", "BEGIN:VCARD\nVERSION:3.0\nN:Lefevre-Sansnom;;;;\nEMAIL:sans.nom@ecole.example\nEND:VCARD");
    // The twins differ only in their e-mail, which is how the tests tell which card they were
    // given.
    QJsonObject twinA = TestSupport::LocalPlatform::user("marc.a@ecole.example", "x", person("Marc", "Doublé"));
    QJsonObject twinB = TestSupport::LocalPlatform::user("marc.b@ecole.example", "x", person("Marc", "Doublé"));
    const QJsonArray users { TestSupport::LocalPlatform::user(login, password, person(QString::fromUtf8("Zoé"), QString::fromUtf8("Lefèvre"))),
                             TestSupport::LocalPlatform::user("helene.lefevre@ecole.example", "x", person(QString::fromUtf8("Hélène"), QString::fromUtf8("Lefèvre"))),
                             noName, twinA, twinB };
    QVERIFY(m_platform.start(users));
    // The second service listens on another loopback address, and its user is unknown to the first
    // one.
    QVERIFY(m_school.start(QJsonArray { TestSupport::LocalPlatform::user(schoolLogin, "y", person(QString::fromUtf8("Léon"), QString::fromUtf8("Garçon"))) },
                           QStringLiteral("127.0.0.2")));
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_SCHOOLWEBADMINXML", m_school.baseUrl().toUtf8());
}

// Returns the shared state to signed out after each test, failed ones included.
// nothingIsSentWhenSignedOut depends on this, since it does not sign out itself.
void TestVireloVCardComboBox::cleanup()
{
    manager()->resetSSOState();
    manager()->clearAccessCache();
    // Override cursors form a stack and each restore removes one, so the loop goes on until none
    // is left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TestVireloVCardComboBox::searchesTheTextAfterThePause()
{
    QVERIFY(signIn(login, password));
    VireloVCardComboBox box;
    QVERIFY(box.isEditable());
    QCOMPARE(box.count(), 0);
    box.show();
    const int before = searches(m_platform).size();
    typeText(box.lineEdit(), QStringLiteral("Lefè"));
    QVERIFY(delayOf(box)->isActive());
    QCOMPARE(delayOf(box)->interval(), 1250);
    // Each edit restarts the pause: four letters typed in a row make one search, with all four.
    QTRY_VERIFY_WITH_TIMEOUT(searches(m_platform).size() > before, 15000);
    // The platform has recorded the request by now, but the box may still be waiting; the names
    // are ready once the cursor is back.
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 15000);
    // Drops the searches of earlier tests: with 3 before and 4 now, mid(3) leaves the single new
    // one.
    const QList<QJsonObject> sent = searches(m_platform).mid(before);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(searchedText(sent.first()), QString::fromUtf8("Lefè"));
    QCOMPARE(sent.first().value("user").toString(), login);

    // Sorted here because the order of the answer is not part of this check.
    QStringList names = offered(box);
    names.sort();
    QCOMPARE(names, (QStringList { QString::fromUtf8("Hélène Lefèvre"), QString::fromUtf8("Zoé Lefèvre") }));
    QVERIFY(box.completer()->popup()->isVisible());
    QCOMPARE(box.completer()->caseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(box.vroGetVCardByName(QString::fromUtf8("Zoé Lefèvre")).formattedName(), QString::fromUtf8("Zoé Lefèvre"));
}

void TestVireloVCardComboBox::shortTextsStartNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one letter") << "L";
    // "Lé" is two characters but three bytes in UTF-8, so counting bytes would wrongly start the
    // pause.
    QTest::newRow("two letters") << QString::fromUtf8("Lé");
}

void TestVireloVCardComboBox::shortTextsStartNothing()
{
    QFETCH(QString, text);
    VireloVCardComboBox box;
    // No sign-in is needed: the check ends at the timer, before anything could be sent.
    box.setEditText(text);
    QVERIFY(!delayOf(box)->isActive());
}

// The limit of three letters guards only the start of the pause. "Zoe" starts it, Backspace leaves
// "Zo", and "Zo" is sent when the time is up.
void TestVireloVCardComboBox::deletingBelowThreeLettersSearchesTheShortText()
{
    QVERIFY(signIn(login, password));
    VireloVCardComboBox box;
    const int before = searches(m_platform).size();
    typeText(box.lineEdit(), QStringLiteral("Zoe"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    // Two letters neither stop nor restart the pause: the text stored last is searched.
    QVERIFY(delayOf(box)->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(searches(m_platform).size() > before, 15000);
    QCOMPARE(searchedText(searches(m_platform).last()), QStringLiteral("Zo"));
}

void TestVireloVCardComboBox::nothingIsSentWhenSignedOut()
{
    VireloVCardComboBox box;
    const int before = searches(m_platform).size();
    typeText(box.lineEdit(), QStringLiteral("Lef"));
    // The pause does start without a sign-in; the refusal comes when it runs out, so the count is
    // compared only after that.
    QTRY_VERIFY_WITH_TIMEOUT(!delayOf(box)->isActive(), 15000);
    QCOMPARE(searches(m_platform).size(), before);
    QVERIFY(!QGuiApplication::overrideCursor());
    // With nothing held, the last card is an empty one without lines.
    QVERIFY(box.vroGetLastVCard().lines().isEmpty());
}

void TestVireloVCardComboBox::answerGivesCardsAndNames()
{
    QVERIFY(signIn(login, password));
    VireloVCardComboBox box;
    QVERIFY(searchAndWait(box, QStringLiteral("lefevre"), m_platform));
    // Zoé and Hélène by their e-mail, the card without a name by its family name.
    QStringList names = offered(box);
    names.sort();
    QCOMPARE(names, (QStringList { QString::fromUtf8("Hélène Lefèvre"), QString::fromUtf8("Zoé Lefèvre") }));
    // Three cards are held but two names offered: the last card has no formatted name, so it is
    // missing from the completer yet still reachable here.
    QCOMPARE(box.vroGetLastVCard().formattedName(), QString());
    QVERIFY(box.vroGetLastVCard().contains(QStringLiteral("EMAIL")));
    // The lookup by name is exact, case included, although the completer ignores case. A miss
    // gives a card without lines.
    QVERIFY(box.vroGetVCardByName(QString::fromUtf8("zoé lefèvre")).lines().isEmpty());
    QVERIFY(box.vroGetVCardByName(QStringLiteral("Personne")).lines().isEmpty());
}

// Equal names are not merged: both are offered, the lookup by name returns the first card, and the
// last card is the second twin.
void TestVireloVCardComboBox::sameNameTwice()
{
    QVERIFY(signIn(login, password));
    VireloVCardComboBox box;
    QVERIFY(searchAndWait(box, QString::fromUtf8("Doublé"), m_platform));
    const QString name = QString::fromUtf8("Marc Doublé");
    QCOMPARE(offered(box), (QStringList { name, name }));
    QCOMPARE(box.vroGetVCardByName(name).line(QStringLiteral("EMAIL")).valueText(), QStringLiteral("marc.a@ecole.example"));
    QCOMPARE(box.vroGetLastVCard().line(QStringLiteral("EMAIL")).valueText(), QStringLiteral("marc.b@ecole.example"));
    // A card added by hand goes to the end of the same list, so it becomes the last card.
    QVERIFY(box.vroAddVCard(vCard(QList<vCardLine> { vCardLine(QStringLiteral("FN"), QStringLiteral("Ajout"), QList<vCardLineParam>()) })));
    QCOMPARE(box.vroGetLastVCard().formattedName(), QStringLiteral("Ajout"));
}

void TestVireloVCardComboBox::emptyAnswerEmptiesTheCompleter()
{
    QVERIFY(signIn(login, password));
    VireloVCardComboBox box;
    QVERIFY(searchAndWait(box, QStringLiteral("Lefèvre"), m_platform));
    QVERIFY(!offered(box).isEmpty());
    // An answer without matches still replaces the completer, which is what searchAndWait relies
    // on here; the cards of the previous search go too.
    QVERIFY(searchAndWait(box, QStringLiteral("Personne de ce nom"), m_platform));
    QVERIFY(offered(box).isEmpty());
    QVERIFY(box.vroGetLastVCard().lines().isEmpty());
}

void TestVireloVCardComboBox::pickedNameIsNotSearchedAgain()
{
    QVERIFY(signIn(login, password));
    VireloVCardComboBox box;
    box.show();
    QVERIFY(searchAndWait(box, QStringLiteral("Hél"), m_platform));
    const int before = searches(m_platform).size();
    // Calls the slot a pick in the popup would reach, then sets the text as the pick would. The
    // pause still runs, but its end sends nothing.
    box.completerActivated(QString::fromUtf8("Hélène Lefèvre"));
    box.setEditText(QString::fromUtf8("Hélène Lefèvre"));
    QVERIFY(delayOf(box)->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!delayOf(box)->isActive(), 15000);
    // The next edit is searched again.
    typeText(box.lineEdit(), QStringLiteral("x"));
    // Had the picked name been sent as well, the last recorded text would be the plain name at
    // this point and the next check would fail.
    QTRY_VERIFY_WITH_TIMEOUT(searches(m_platform).size() == before + 1, 15000);
    QCOMPARE(searchedText(searches(m_platform).last()), QString::fromUtf8("Hélène Lefèvrex"));
}

void TestVireloVCardComboBox::cardsNeverReachTheLog()
{
    QVERIFY(signIn(login, password));
    VireloVCardComboBox box;
    QVERIFY(searchAndWait(box, QStringLiteral("lefevre"), m_platform));
    // A lookup that finds nothing is included, so the lines written on a miss are checked too.
    box.vroGetVCardByName(QStringLiteral("Personne"));
    const QString lines = m_log->taken().join(QLatin1Char('\n'));
    // Proves that the recorder received the box's lines; on an empty log the checks below would
    // pass without meaning anything.
    QVERIFY(lines.contains(QLatin1String("vCard cherchee")));
    for (const QString &secret : { QStringLiteral("BEGIN:VCARD"), QStringLiteral("helene.lefevre@ecole.example"),
                                   QString::fromUtf8("Hélène"), QStringLiteral("Sansnom") })
        QVERIFY2(!lines.contains(secret), qPrintable(secret));
}

// The box exists before the sign-in, so the service has to be chosen when the search is sent and
// not when the box is built. The search is awaited on the school platform, so one sent to the
// other would time out.
void TestVireloVCardComboBox::schoolLoginMovesTheSearch()
{
    VireloVCardComboBox box;
    QVERIFY(signIn(schoolLogin, "y"));
    QVERIFY(searchAndWait(box, QStringLiteral("Garç"), m_school));
    QCOMPARE(offered(box), QStringList { QString::fromUtf8("Léon Garçon") });
    QCOMPARE(searches(m_school).last().value("user").toString(), schoolLogin);
}

VIRELO_TEST_MAIN(TestVireloVCardComboBox)

#include "tst_virelovcardcombobox.moc"
