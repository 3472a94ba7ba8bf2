/*
 * Runs the update request object against a local server started once for the whole run, and checks
 * the path it sends, when it keeps silent, and what it makes of the answers. The server keeps its
 * request list throughout, so a test notes the count beforehand and compares against that plus
 * what it expects. The application name set at the start keys the shared memory by which instances
 * notice each other, so an instance left alive in one test would silence the next. Network manager
 * and server address are set afresh before each test or data row.
 */
#include <QtTest>

#include "platformextras.h"
#include "testsupport.h"
#include "vireloupdaterequestv1/vireloupdaterequestv1.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QWidget>

// The update request against the local update server (tools/localplatform/platformextras.py).
class TestVireloUpdateRequestV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestPathIsExact_data();
    void requestPathIsExact();
    void onlyTheFirstInstanceSends();
    void crashedFirstInstanceDoesNotSilenceUpdates();
    void answers_data();
    void answers();
    void reminderAfterTwoYears_data();
    void reminderAfterTwoYears();
    void updateIdentifier();

private:
    // Opening with WriteOnly empties an existing file, so data rows can reuse a name. The file is
    // closed, and its content written out, when the local QFile goes out of scope, before the
    // caller uses the path.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
    QString expectedUid();
    QString expectedAge();

    QTemporaryDir m_dir;
    QNetworkAccessManager *m_manager = nullptr;
    QScopedPointer<PlatformExtras> m_server;
    QString m_name;
};

void TestVireloUpdateRequestV1::initTestCase()
{
    // A key of its own, so that no other run of the program is disturbed.
    qRegisterMetaType<QNetworkReply *>();
    m_name = QStringLiteral("tst-update-%1").arg(QCoreApplication::applicationPid());
    QCoreApplication::setApplicationName(m_name);
    m_server.reset(new PlatformExtras);
    QVERIFY(m_server->isRunning());
}

void TestVireloUpdateRequestV1::init()
{
    m_manager = new QNetworkAccessManager(this);
    m_manager->setProxy(QNetworkProxy::NoProxy);
    // Set again each time because answers() points the variable at other addresses.
    qputenv("VIRELO_NETWORK_UPDATESERVER", m_server->url().toUtf8());
}

// QtTest also calls this after a failed test, so a box that a test did not reach to delete does
// not show up in the next one.
void TestVireloUpdateRequestV1::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
    // A later box is a child of an earlier one (its parent is the last top-level widget).
    QList<QPointer<QWidget>> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("vroUpdateMessage"))
            boxes << widget;
    // Deleting a box deletes its child boxes too; their QPointers then turn null, and deleting
    // null does nothing. Plain pointers would be deleted twice.
    for (const QPointer<QWidget> &box : boxes)
        delete box.data();
}

QString TestVireloUpdateRequestV1::expectedUid()
{
    // Independent of the program: the hardware address of the last interface that is up, not
    // a loop-back and has an IPv4 address, as "ip" reports them.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import base64, binascii, json, subprocess\n"
        "mac = ''\n"
        "for i in json.loads(subprocess.check_output(['ip', '-j', 'addr'])):\n"
        "    if 'UP' not in i.get('flags', []) or 'LOOPBACK' in i.get('flags', []): continue\n"
        "    for a in i.get('addr_info', []):\n"
        "        if a.get('family') == 'inet' and i.get('address', '00:00:00:00:00:00') != '00:00:00:00:00:00':\n"
        "            mac = i['address']\n"
        "machine = mac.replace(':', '').lower().encode() if mac else b'000102030405'\n"
        "print(base64.b64encode(binascii.hexlify(machine)).decode())\n"));
    return QString::fromLatin1(run.out.trimmed());
}

// Counts calendar days since the test executable was created. Where the file system gives no birth
// time, stat prints 0 and the time of the last status change is used instead. A program built
// today gives "0", which is "MA==" in base64.
QString TestVireloUpdateRequestV1::expectedAge()
{
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import base64, datetime, subprocess, sys\n"
        "birth = int(subprocess.check_output(['stat', '-c', '%W', sys.argv[1]]))\n"
        "if birth <= 0: birth = int(subprocess.check_output(['stat', '-c', '%Z', sys.argv[1]]))\n"
        "days = (datetime.date.today() - datetime.date.fromtimestamp(birth)).days\n"
        "print(base64.b64encode(str(days).encode('latin-1')).decode())\n"),
        { QCoreApplication::applicationFilePath() });
    return QString::fromLatin1(run.out.trimmed());
}

void TestVireloUpdateRequestV1::requestPathIsExact_data()
{
    QTest::addColumn<QByteArray>("lsbRelease");
    QTest::addColumn<bool>("fedora");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("dist");
    // The expected distribution is not the codename in the file: nadia has to come out as quantal,
    // in both the os and the dist part.
    QTest::newRow("mint nadia") << QByteArray("DISTRIB_ID=LinuxMint\nDISTRIB_CODENAME=nadia\n") << false
                                << "linux-quantal-deb-amd64" << "quantal";
    QTest::newRow("debian sid, spaced") << QByteArray("  DISTRIB_CODENAME=sid  \n") << true << "linux-sid-deb-amd64" << "sid";
    QTest::newRow("rpm table") << QByteArray("DISTRIB_CODENAME=thornicroft\n") << false << "linux-thornicroft-rpm-amd64"
                               << "thornicroft";
    // An unlisted codename leaves distribution and package type empty, hence the three dashes,
    // even though the fedora file exists.
    QTest::newRow("unlisted codename, fedora not looked at")
        << QByteArray("DISTRIB_CODENAME=bookworm\n") << true << "linux---amd64" << "";
    QTest::newRow("fedora only") << QByteArray() << true << "linux--rpm-amd64" << "";
    QTest::newRow("nothing") << QByteArray() << false << "linux---amd64" << "";
}

void TestVireloUpdateRequestV1::requestPathIsExact()
{
    QFETCH(QByteArray, lsbRelease);
    QFETCH(bool, fedora);
    QFETCH(QString, os);
    QFETCH(QString, dist);
    const int before = m_server->requests().size();
    // An empty column means that the file is missing, not that it is empty: nothing ever writes
    // "absent" or "absent2".
    const QString lsb = lsbRelease.isEmpty() ? m_dir.filePath(QStringLiteral("absent")) : writeFile(QStringLiteral("lsb"), lsbRelease);
    const QString fedoraFile = fedora ? writeFile(QStringLiteral("fedora"), "Fedora release 38\n") : m_dir.filePath(QStringLiteral("absent2"));
    VireloUpdateRequestV1 update(m_manager);
    update.setSystemFiles(lsb, fedoraFile);
    QVERIFY(update.vroGuardAndSend());
    QTRY_COMPARE(m_server->requests().size(), before + 1);
    const QString path = m_server->requests().last().toObject().value(QStringLiteral("path")).toString();
    // An empty dist stays in the path as an empty segment: the last row expects
    // "/os/linux---amd64/dist//format/xml/". The arg() call with several strings replaces them all
    // in one pass, so a value holding a percent sign would not disturb the others.
    QCOMPARE(path, QStringLiteral("/application/%1/version/1.1.2/os/%2/dist/%3/format/xml/uid/%4/age/%5/")
                       .arg(m_name, os, dist, expectedUid(), expectedAge()));
}

void TestVireloUpdateRequestV1::onlyTheFirstInstanceSends()
{
    const int before = m_server->requests().size();
    // On the heap, so that this instance can be ended in the middle of the test.
    auto *first = new VireloUpdateRequestV1(m_manager);
    QVERIFY(first->vroGuardAndSend());
    QTRY_COMPARE(m_server->requests().size(), before + 1);

    // A second instance started while the first runs, in its own process, sends nothing.
    const QString instance = qEnvironmentVariable("VIRELO_UPDATE_INSTANCE");
    // The child gets the same name and therefore competes for the same shared memory.
    TestSupport::Run run = TestSupport::run(instance, { m_name }, 20000);
    QCOMPARE(run.out.trimmed(), QByteArray("silent"));
    QCOMPARE(m_server->requests().size(), before + 1);
    // ... and neither does another one in this process.
    VireloUpdateRequestV1 secondInstance(m_manager);
    QVERIFY(!secondInstance.vroGuardAndSend());
    QTest::qWait(200);
    QCOMPARE(m_server->requests().size(), before + 1);

    // Once every instance has ended, the next start sends again.
    delete first;
    // This object lives until the end of the test, so it has to let go explicitly before the name
    // counts as free.
    secondInstance.vroDetach();
    run = TestSupport::run(instance, { m_name }, 20000);
    QCOMPARE(run.out.trimmed(), QByteArray("sent"));
    // No waiting is needed: the child ends only after its answer has come in or its five seconds
    // are over.
    QCOMPARE(m_server->requests().size(), before + 2);
    VireloUpdateRequestV1 third(m_manager);
    QVERIFY(third.vroGuardAndSend());
    QTRY_COMPARE(m_server->requests().size(), before + 3);
}

void TestVireloUpdateRequestV1::crashedFirstInstanceDoesNotSilenceUpdates()
{
    // A first instance that died left the memory behind with its process number.
    QSharedMemory left(QStringLiteral("vroUpdateRequest-") + m_name);
    // create() fails if the memory already exists, so this also requires that earlier tests have
    // released it.
    QVERIFY(left.create(4));
    // Far above the highest process number Linux hands out, so no running process can have it.
    const qint32 deadPid = 2147483600;
    left.lock();
    memcpy(left.data(), &deadPid, sizeof(deadPid));
    left.unlock();
    const int before = m_server->requests().size();
    // "left" stays attached during the test, so the memory still exists here and only the dead
    // process number in it tells that sending is allowed.
    VireloUpdateRequestV1 update(m_manager);
    QVERIFY(update.vroGuardAndSend());
    QTRY_COMPARE(m_server->requests().size(), before + 1);
    // This instance now holds the memory: another one sends nothing.
    VireloUpdateRequestV1 another(m_manager);
    QVERIFY(!another.vroGuardAndSend());
}

void TestVireloUpdateRequestV1::answers_data()
{
    QTest::addColumn<QString>("scenario");
    // Requests that reach the local server, with each followed redirection counted as one more.
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("shown");
    QTest::newRow("message") << "message/" << 1 << true;
    QTest::newRow("empty title") << "empty-title/" << 1 << false;
    QTest::newRow("broken document") << "broken/" << 1 << false;
    QTest::newRow("status 500") << "status500/" << 1 << false;
    QTest::newRow("redirection") << "redirect/" << 2 << true;
    // The first request plus the permitted redirections; after that the chain must stop without a
    // message.
    QTest::newRow("endless redirection") << "redirect-loop/" << 1 + VireloUpdateRequestV1::maximumRedirections << false;
    QTest::newRow("nobody listening") << "" << 0 << false;
}

void TestVireloUpdateRequestV1::answers()
{
    QFETCH(QString, scenario);
    QFETCH(int, requests);
    QFETCH(bool, shown);
    qputenv("VIRELO_NETWORK_UPDATESERVER",
            scenario.isEmpty() ? QByteArray("http://127.0.0.1:9/") : m_server->url(scenario).toUtf8());
    const int before = m_server->requests().size();
    VireloUpdateRequestV1 update(m_manager);
    QSignalSpy start(&update, &VireloUpdateRequestV1::signalApplicationMessageStart);
    QSignalSpy end(&update, &VireloUpdateRequestV1::signalApplicationMessageEnd);
    QSignalSpy finished(m_manager, &QNetworkAccessManager::finished);
    QVERIFY(update.vroGuardAndSend());
    // Each hop of a redirection is a reply of its own and finishes separately, so two requests
    // give two signals. A refused connection reaches no server but still finishes once, hence at
    // least 1.
    QTRY_COMPARE(finished.count(), qMax(requests, 1));
    QTRY_COMPARE(m_server->requests().size(), before + requests);
    if (shown)
        QTRY_COMPARE(start.count(), 1);
    else
        QTest::qWait(200); // and nothing is shown later either
    QCOMPARE(start.count(), shown ? 1 : 0);
    QWidget *box = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("vroUpdateMessage"))
            box = widget;
    QCOMPARE(box != nullptr, shown);
    if (box) {
        QVERIFY(box->findChildren<QWidget *>().size() > 0);
        // Closing the message is what announces its end, and the signal must have come by the time
        // delete returns.
        delete box;
        QCOMPARE(end.count(), 1);
    }
}

void TestVireloUpdateRequestV1::reminderAfterTwoYears_data()
{
    QTest::addColumn<QDateTime>("created");
    QTest::addColumn<bool>("due");
    const QDateTime now = QDateTime::currentDateTime();
    // The rows take the time slightly before the test does; a margin of a day or a month keeps
    // that difference from changing the result.
    QTest::newRow("24 months and a day") << now.addMonths(-24).addDays(-1) << true;
    QTest::newRow("23 months") << now.addMonths(-23) << false;
    QTest::newRow("just built") << now << false;
    // A null date stands for an unknown creation time and must not bring up the reminder.
    QTest::newRow("unknown") << QDateTime() << false;
}

void TestVireloUpdateRequestV1::reminderAfterTwoYears()
{
    QFETCH(QDateTime, created);
    QFETCH(bool, due);
    QCOMPARE(VireloUpdateRequestV1::isReminderDue(created, QDateTime::currentDateTime()), due);
}

void TestVireloUpdateRequestV1::updateIdentifier()
{
    // The colons go and the letters become lower case, giving 001a2b3c4d5e; the hex codes of these
    // characters, 303031613262336334643565, are then base64 encoded. Upper case would give 41
    // instead of 61 for the A.
    QCOMPARE(VireloUpdateRequestV1::updateUidOf(QStringLiteral("00:1A:2B:3C:4D:5E")),
             QStringLiteral("MzAzMDMxNjEzMjYyMzM2MzM0NjQzNTY1"));
    // Without an address the text 000102030405 is encoded in the same way, matching the fallback
    // in expectedUid().
    QCOMPARE(VireloUpdateRequestV1::updateUidOf(QString()), QStringLiteral("MzAzMDMwMzEzMDMyMzAzMzMwMzQzMDM1"));
}

VIRELO_TEST_MAIN(TestVireloUpdateRequestV1)

#include "tst_vireloupdaterequestv1.moc"
