/*
 * Runs VireloMediathequePublisherV1 against a local platform and checks what its signals carry for
 * different answers of the service. initTestCase starts the platform, points the network addresses
 * at it through environment variables and signs in once; the tests then share that platform and
 * session. A data row may write an override file into the platform's data directory, and cleanup
 * deletes it so that later rows meet the ordinary answers again. Each test makes its own publisher
 * and attaches its spies before sending, because the replies come back through the event loop.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "virelomediathequepushv1/virelomediathequepublisherv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QBuffer>
#include <QCryptographicHash>

namespace {
const QString login = QStringLiteral("elise.lefevre@ecole.example");
const QString password = QStringLiteral("Mot:de/passe 1");

// A zip archive made by Python's zipfile, each member holding an empty record.
QByteArray zipOf(const QStringList &members)
{
    QList<QPair<QString, QByteArray>> entries;
    for (const QString &member : members)
        entries << qMakePair(member, QByteArray("<lom/>"));
    return TestSupport::zipOf(entries);
}

// Gives 32 lower-case hex digits, the form in which answers() fills the upload's md5 field.
QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
} // namespace

// The publishing protocol on its own, against the local platform's media library: what each
// answer of the service means, without the wizard's pages.
class TestVireloMediathequePublisherV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void identifiers_data();
    void identifiers();
    void answers_data();
    void answers();
    void unknownResourceRecordUpdateIsRefused();

private:
    void setOverride(const QByteArray &json);
    TestSupport::LocalPlatform m_platform;
};

void TestVireloMediathequePublisherV1::initTestCase()
{
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(login, password) }));
    // Both addresses must be in place before the sign-on below. They are joined to baseUrl()
    // without a slash, so baseUrl() has to end with one.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", (m_platform.baseUrl() + "mediatheque/").toUtf8());
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(login, password);
    manager->vroSSOLogin();
    // wait() counts only signals that arrive while it runs; the second condition accepts a status
    // that was already emitted during vroSSOLogin().
    QVERIFY(status.wait(30000) || !status.isEmpty());
    // Several statuses may have been recorded, so the last one decides.
    QCOMPARE(status.last().first().toInt(), 1);
}

void TestVireloMediathequePublisherV1::cleanup()
{
    // QtTest calls this after every data row. Without it the "21 digits" override would still be
    // in force when answers() starts. Rows that wrote no file are fine too, as the result of
    // remove() is ignored.
    QFile::remove(m_platform.dataPath() + "/mediatheque.json");
}

void TestVireloMediathequePublisherV1::setOverride(const QByteArray &json)
{
    // WriteOnly truncates what an earlier call wrote, and the QFile destructor flushes and closes
    // the file before the caller sends its request.
    QFile file(m_platform.dataPath() + "/mediatheque.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
}

void TestVireloMediathequePublisherV1::identifiers_data()
{
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<bool>("given");
    // With an empty override identifiers() writes no file, so the platform answers with a number
    // of its own.
    QTest::newRow("the service's next number") << QByteArray() << true;
    QTest::newRow("blanks around digits") << QByteArray("{\"uri\": \" 4242 \"}") << true;
    // This row and the two after it hold answers that cannot serve as an identifier; the publisher
    // must not pass them on.
    QTest::newRow("zero") << QByteArray("{\"uri\": \"0\"}") << false;
    QTest::newRow("a path") << QByteArray("{\"uri\": \"../1001\"}") << false;
    QTest::newRow("21 digits") << QByteArray("{\"uri\": \"123456789012345678901\"}") << false;
}

void TestVireloMediathequePublisherV1::identifiers()
{
    QFETCH(QByteArray, override);
    QFETCH(bool, given);
    if (!override.isEmpty())
        setOverride(override);
    VireloMediathequePublisherV1 publisher;
    publisher.setService(vroMediatheque);
    QSignalSpy answered(&publisher, &VireloMediathequePublisherV1::identifierAnswered);
    QSignalSpy failed(&publisher, &VireloMediathequePublisherV1::failed);
    publisher.requestNewIdentifier();
    // Waiting for either signal ends the wait as soon as a failure is reported, instead of after
    // the full 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty() || !failed.isEmpty(), 30000);
    QCOMPARE(failed.count(), 0);
    // A rejected number also arrives through identifierAnswered, as an empty string. That is why
    // no row expects failed.
    const QString identifier = answered.first().first().toString();
    QCOMPARE(!identifier.isEmpty(), given);
    if (given)
        QVERIFY2(VireloMediathequePublisherV1::isServiceIdentifier(identifier), qPrintable(identifier));
}

// Each upload answer of the service, as it reaches the wizard: accepted, refused (with the
// service's reason), or neither.
void TestVireloMediathequePublisherV1::answers_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("rightMd5");
    QTest::addColumn<QString>("presetUri");
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QByteArray module = zipOf({ QStringLiteral("lom.xml") });
    QTest::newRow("new resource") << module << true << QString() << QByteArray() << "200" << 1 << QString::fromUtf8("publiée");
    // A preset identifier turns the upload into a replacement: answers() then expects
    // vro.updateFile instead of vro.setFile.
    QTest::newRow("replaced resource") << module << true << "1234" << QByteArray() << "200" << 1 << QString::fromUtf8("publiée");
    QTest::newRow("incomplete package") << module << false << QString() << QByteArray() << "400" << -1 << "MD5";
    QTest::newRow("no module") << zipOf({ QStringLiteral("notes.txt") }) << true << QString() << QByteArray() << "415" << -1
                               << "pas un module";
    // The override changes the status but not the text, so the message still says "publiée" while
    // the code drops from 1 to -1. The code must therefore follow the status, not the message.
    QTest::newRow("server error") << module << true << QString() << QByteArray("{\"status\": \"503\"}") << "503" << -1
                                  << QString::fromUtf8("publiée");
    // A 302 is neither success nor refusal, hence code 0.
    QTest::newRow("redirection") << module << true << QString() << QByteArray("{\"status\": \"302\"}") << "302" << 0
                                 << QString::fromUtf8("publiée");
}

void TestVireloMediathequePublisherV1::answers()
{
    QFETCH(QByteArray, package);
    QFETCH(bool, rightMd5);
    QFETCH(QString, presetUri);
    QFETCH(QByteArray, override);
    QFETCH(QString, status);
    QFETCH(int, code);
    QFETCH(QString, message);
    if (!override.isEmpty())
        setOverride(override);
    VireloMediathequePublisherV1 publisher;
    publisher.setService(vroMediatheque);
    QSignalSpy answered(&publisher, &VireloMediathequePublisherV1::answered);
    QSignalSpy failed(&publisher, &VireloMediathequePublisherV1::failed);
    VireloMediathequeUploadV1 upload;
    upload.title = QString::fromUtf8("Le Chêne");
    upload.presetUri = presetUri;
    upload.fileName = presetUri.isEmpty() ? QStringLiteral("le-chene-1001.vro") : QStringLiteral("le-chene.vro");
    upload.mimeType = QStringLiteral("application/virelo");
    // The extra "x" gives the digest of other bytes, so it cannot match the content that is sent.
    upload.md5 = rightMd5 ? md5Of(package) : md5Of(package + "x");
    upload.contentBase64 = QString::fromLatin1(package.toBase64());
    // The platform's request log grows from row to row. If it already holds two uploads, before is
    // 2 and mid(2) below leaves just the calls of this row.
    const int before = m_platform.requests("/mediatheque/Xupload.php").size();
    publisher.sendUpload(upload);
    QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty() || !failed.isEmpty(), 30000);
    QCOMPARE(failed.count(), 0);
    const auto answer = answered.first().first().value<VireloMediathequeAnswerV1>();
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.code, code);
    QVERIFY2(answer.message.contains(message), qPrintable(answer.message));

    // One call of the method the resource asks for, with the fields the service reads.
    const QList<QJsonObject> calls = m_platform.requests("/mediatheque/Xupload.php").mid(before);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value("rpc").toString(),
             presetUri.isEmpty() ? QStringLiteral("vro.setFile") : QStringLiteral("vro.updateFile"));
    const QJsonObject fields = calls.first().value("params").toArray().first().toObject();
    QCOMPARE(fields.value("DOCUMENT_TITRE").toString(), upload.title);
    QCOMPARE(fields.value("DOCUMENT_URI").toString(), presetUri);
    // value() on a missing key also reads as an empty string, so the comparison above cannot tell
    // an absent field from an empty one. A new resource must not send the field at all.
    QCOMPARE(fields.contains("DOCUMENT_URI"), !presetUri.isEmpty());
    QCOMPARE(fields.value("DOCUMENT_MIME").toString(), upload.mimeType);
}

// A record update for an identifier the platform does not know is answered through the same signal
// and answer type as an upload, with code -1 and the service's own reason.
void TestVireloMediathequePublisherV1::unknownResourceRecordUpdateIsRefused()
{
    VireloMediathequePublisherV1 publisher;
    publisher.setService(vroMediatheque);
    QSignalSpy answered(&publisher, &VireloMediathequePublisherV1::answered);
    publisher.sendRecordUpdate(QStringLiteral("module"), QStringLiteral("987654"), QByteArray("<lom/>"));
    QVERIFY(answered.wait(30000) || !answered.isEmpty());
    const auto answer = answered.first().first().value<VireloMediathequeAnswerV1>();
    QCOMPARE(answer.status, QStringLiteral("404"));
    QCOMPARE(answer.code, -1);
    QCOMPARE(answer.message, QStringLiteral("ressource inconnue"));
}

// The test class is declared in a .cpp file, so its moc output has to be included here for the
// meta-object code to be compiled.
VIRELO_TEST_MAIN(TestVireloMediathequePublisherV1)

#include "tst_virelomediathequepublisherv1.moc"
