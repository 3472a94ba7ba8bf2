/*
 * Calls the client of the box file service directly and reads its answers with the client's own
 * static decoding functions. initTestCase() starts the platform and signs in once through the
 * shared network manager, and the later requests rely on that session. A test makes its own
 * client, listens before it sends, waits for the answer and then checks the decoded result.
 * Uploaded files stay in the boxes for the rest of the run, so names and sizes chosen in one test
 * count for the following ones.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "vireloboxfilemanagerv1/vireloboxlistingv1.h"
#include "vireloboxfilemanagerv1/vireloboxserviceclientv1.h"
#include "vireloboxfilemanagerv1/vireloboxthumbnailcachev1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"


namespace {
const QString login = QStringLiteral("zoe.lefevre@ecole.example");
const QString password = QStringLiteral("Mot:de/passe 2");

// The answers a signal of the client carried (the answer travels by reference, which a
// QSignalSpy cannot keep).
struct Answers {
    QList<QVariant> results;
    // Takes any client signal that has this signature. The result is stored as a copy while the
    // signal is being delivered, and the reply object is ignored.
    Answers(VireloBoxServiceClientV1 *client, void (VireloBoxServiceClientV1::*signal)(QVariant &, QNetworkReply *))
    {
        QObject::connect(client, signal, client, [this](QVariant &result, QNetworkReply *) { results << result; });
    }
    bool isEmpty() const { return results.isEmpty(); }
    // Needs at least one answer, so wait until isEmpty() is false before calling it.
    QVariant first() const { return results.first(); }
    int count() const { return results.size(); }
};
} // namespace

// The online boxes' file service on its own, against the local platform: what reaches the
// box, what comes back, and how each refusal reads without the file manager's page.
class TestVireloBoxServiceClientV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void uploads_data();
    void uploads();
    void downloadOfAMissingFileIsRefused();
    void thumbnailsReachTheCache();

private:
    TestSupport::LocalPlatform m_platform;
};

void TestVireloBoxServiceClientV1::initTestCase()
{
    const QJsonObject identity { { "nom", QString::fromUtf8("Lefèvre") }, { "prenom", QString::fromUtf8("Zoé") },
                                 { "groupes", QJsonArray { "CM1" } } };
    QJsonObject user = TestSupport::LocalPlatform::user(login, password, identity);
    // Room for the 300-byte uploads and the small thumbnail package, but not for the row of 5000
    // bytes.
    user.insert(QStringLiteral("boxQuotaBytes"), 2000);
    QVERIFY(m_platform.start(QJsonArray { user }));
    // The addresses are in place before the shared manager is first used here.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_WEBADMINFILES", (m_platform.baseUrl() + QStringLiteral("webadmin-files/")).toUtf8());
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(login, password);
    manager->vroSSOLogin();
    // Polls the recorded signals and does not wait for a new one, so a status that came during the
    // login call counts as well.
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 30000);
    QCOMPARE(status.last().first().toInt(), 1);
}

// An upload kept is listed in its box and downloads as the same bytes; a refused one says why.
void TestVireloBoxServiceClientV1::uploads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("kept");
    // Separates two kinds of refusal. With 0 the service answers normally, and kept and reason
    // describe its verdict; another value is the code expected from uploadFailed, with no answer
    // at all.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("personal box") << QString::fromUtf8("château.vro") << QString() << 300 << true << 0 << QString();
    QTest::newRow("shared box") << QStringLiteral("lecon.vro") << QStringLiteral("CM1") << 300 << true << 0 << QString();
    QTest::newRow("full box") << QStringLiteral("gros.vro") << QString() << 5000 << false << 0
                              << QString::fromUtf8("Votre espace de stockage est plein.");
    QTest::newRow("no file name") << QStringLiteral("..") << QString() << 10 << false << 0
                                  << QString::fromUtf8("Nom de fichier refusé : ..");
    // The account belongs to CM1 only, so a box of CM2 is refused with a fault, not with a
    // sentence for the user.
    QTest::newRow("another class's box") << QStringLiteral("lecon.vro") << QStringLiteral("CM2") << 10 << false << -32602
                                         << QString();
}

void TestVireloBoxServiceClientV1::uploads()
{
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(int, size);
    QFETCH(bool, kept);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    VireloBoxServiceClientV1 client;
    QByteArray content(size, '\0');
    // Fills the content with values from 0 to 250 that depend on the size: for 300 bytes it begins
    // with 300 % 251 = 49, then 331 % 251 = 80. Zero bytes and bytes above 127 occur, so a
    // transfer that treats the content as text would alter it.
    for (int i = 0; i < size; ++i)
        content[i] = char((i * 31 + size) % 251);

    Answers answered(&client, &VireloBoxServiceClientV1::uploadAnswered);
    QSignalSpy failed(&client, &VireloBoxServiceClientV1::uploadFailed);
    // The client takes the request in every row, even for the name "..": the refusals come from
    // the service.
    QVERIFY(client.upload(name, group, content));
    // Waits for either signal, so an unexpected fault is reported by the checks below and not as a
    // timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty() || !failed.isEmpty(), 30000);
    if (fault) {
        QCOMPARE(answered.count(), 0);
        QCOMPARE(failed.first().first().toInt(), fault);
        return;
    }
    QCOMPARE(failed.count(), 0);
    QString refusal;
    // The refusal text is filled for an upload that was not kept; for a kept one it stays empty,
    // as the reason column expects.
    QCOMPARE(VireloBoxServiceClientV1::uploadKeptFromReply(answered.first(), &refusal), kept);
    QCOMPARE(refusal, reason);

    Answers listed(&client, &VireloBoxServiceClientV1::listingAnswered);
    // The two kinds of box have a listing method each; an empty group means the personal box.
    client.requestListing(group.isEmpty() ? QStringLiteral("virelo.files.getList") : QStringLiteral("virelo.files.getSharedList"));
    QTRY_VERIFY_WITH_TIMEOUT(!listed.isEmpty(), 30000);
    const VireloBoxListingV1 listing = vroReadBoxListing(VireloBoxServiceClientV1::listingFromReply(listed.first()), 100, 100);
    bool inBox = false;
    // An entry has its size in field 1, its name in 3 and its group in 4. The size is compared as
    // text, and all three must match in the same entry.
    for (const QStringList &entry : listing.entries)
        inBox = inBox || (entry.at(3) == name && entry.at(4) == group && entry.at(1) == QString::number(size));
    // Checked for refused uploads too: a file reported as refused must not turn up in the box.
    QCOMPARE(inBox, kept);
    if (!kept)
        return;

    Answers downloaded(&client, &VireloBoxServiceClientV1::fileAnswered);
    client.requestFile(name, group);
    QTRY_VERIFY_WITH_TIMEOUT(!downloaded.isEmpty(), 30000);
    const VireloBoxDownloadV1 download = VireloBoxServiceClientV1::downloadFromReply(downloaded.first());
    QVERIFY(download.ok);
    QCOMPARE(download.name, name);
    QCOMPARE(download.content, content);
}

void TestVireloBoxServiceClientV1::downloadOfAMissingFileIsRefused()
{
    VireloBoxServiceClientV1 client;
    Answers downloaded(&client, &VireloBoxServiceClientV1::fileAnswered);
    client.requestFile(QStringLiteral("absent.vro"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!downloaded.isEmpty(), 30000);
    // A missing file comes back through the normal answer signal, and the decoded download then
    // carries ok as false and no content.
    const VireloBoxDownloadV1 download = VireloBoxServiceClientV1::downloadFromReply(downloaded.first());
    QVERIFY(!download.ok);
    QVERIFY(download.content.isEmpty());
}

// The pictures the service sends for a box's files are kept where the next listing of that
// box looks for them, personal and shared alike.
void TestVireloBoxServiceClientV1::thumbnailsReachTheCache()
{
    VireloBoxServiceClientV1 client;
    const QByteArray picture("not really a PNG, only its bytes");
    // The service finds a file's picture under this entry name in the package. The bytes need not
    // form an image, as nothing here draws them.
    const QByteArray package = TestSupport::zipOf({ { QStringLiteral("Thumbnails/thumbnail.png"), picture } });
    for (const QString &group : { QString(), QStringLiteral("CM1") }) {
        Answers answered(&client, &VireloBoxServiceClientV1::uploadAnswered);
        client.upload(QStringLiteral("vignette.vro"), group, package);
        QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 30000);
        QVERIFY(VireloBoxServiceClientV1::uploadKeptFromReply(answered.first()));
    }

    QTemporaryDir folder;
    VireloBoxThumbnailCacheV1 cache;
    cache.setFolder(QDir(folder.path()));
    Answers thumbnails(&client, &VireloBoxServiceClientV1::thumbnailsAnswered);
    // Personal files are given by name, shared ones as name:group. Three are asked for and two
    // pictures come back, as absent.vro has none.
    client.requestThumbnails({ QStringLiteral("vignette.vro"), QStringLiteral("absent.vro") },
                             { QStringLiteral("vignette.vro:CM1") });
    QTRY_VERIFY_WITH_TIMEOUT(!thumbnails.isEmpty(), 30000);
    bool ok = false;
    const QList<VireloBoxThumbnailV1> received = VireloBoxServiceClientV1::thumbnailsFromReply(thumbnails.first(), &ok);
    QVERIFY(ok);
    QCOMPARE(received.size(), 2);
    // In the order of the received pictures: personal first, then shared. The loop below pairs the
    // two lists by index.
    const struct {
        QString location;
        QString group;
        bool shared;
    } boxes[] = { { QStringLiteral("vrobox-personnelle"), QString(), false },
                  { QStringLiteral("vrobox-partagee"), QStringLiteral("CM1"), true } };
    for (int i = 0; i < 2; ++i) {
        const QString stored = cache.store(boxes[i].location, received.at(i).name, received.at(i).picture);
        // The path written by store() must be the one a listing computes for the same file, or the
        // cached picture would not be found and would be asked for again.
        QCOMPARE(stored, cache.boxEntryPath(boxes[i].location, QStringLiteral("vignette.vro"), boxes[i].group, boxes[i].shared));
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), picture);
    }
    // A group name cannot lead the cache out of its folder.
    QCOMPARE(QFileInfo(cache.boxEntryPath(QStringLiteral("vrobox-partagee"), QStringLiteral("x.vro"), QStringLiteral("../.."), true))
                 .absolutePath(),
             QFileInfo(folder.path()).absoluteFilePath());
}

VIRELO_TEST_MAIN(TestVireloBoxServiceClientV1)

#include "tst_vireloboxserviceclientv1.moc"
