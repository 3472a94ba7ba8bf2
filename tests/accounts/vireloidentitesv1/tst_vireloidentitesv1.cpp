/*
 * Tests the identity record by itself: replies are built by hand as variant maps and passed
 * straight to the slot that reads them, so no server takes part. A test creates its own record and
 * checks it through its getters and signals. The shared network manager comes in where a failed
 * reply is needed and where its credentials must be shown not to matter. Message boxes may stay
 * open after a test and are removed in cleanup().
 */
#include <QtTest>

#include "testsupport.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QBuffer>
#include <QLabel>
#include <QNetworkReply>

// The identity record: what a sign-on reply puts into it, what a reset takes out, the
// contributor card it gives, and its refusal to fetch a report for nobody.
class TestVireloIdentitesV1 : public QObject
{
    Q_OBJECT
private slots:
    void anonymousAtStart();
    void readsReply_data();
    void readsReply();
    void replyWithNetworkErrorChangesNothing();
    void photo_data();
    void photo();
    void resetEmptiesEverything();
    void contributorCard_data();
    void contributorCard();
    void reportRefusedWhileAnonymous();
    void cleanup();

private:
    // Builds one account entry as a decoded reply holds it, with texts as raw bytes so that a test
    // can choose their encoding. Groups and mail are left out entirely when not given, which is
    // different from sending them empty.
    static QVariantMap account(const QString &login, const QByteArray &nom = QByteArray(),
                               const QVariantList &groupes = QVariantList(), const QVariant &email = QVariant())
    {
        QVariantMap entry { { "login", login.toLatin1() }, { "nom", nom } };
        if (!groupes.isEmpty())
            entry.insert("groupes", groupes);
        // The default argument is an invalid variant and means "no such member"; an empty byte
        // array would still be valid and be inserted.
        if (email.isValid())
            entry.insert("email", email);
        return entry;
    }
    // Makes a square one-colour picture in the form the reply carries a photo: PNG bytes in
    // base64.
    static QByteArray pngBase64(int size)
    {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(QColor(200, 80, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes.toBase64();
    }
    static QList<VireloMessageBoxV1 *> boxes() { return TestSupport::visibleMessageBoxes(); }
};

void TestVireloIdentitesV1::cleanup()
{
    // The boxes are windows of their own and do not go away with the test's record, so they would
    // be counted by a later test.
    for (VireloMessageBoxV1 *box : boxes())
        delete box;
}

void TestVireloIdentitesV1::anonymousAtStart()
{
    VireloIdentitesV1 identity;
    QVERIFY(identity.vroGetLogin().isEmpty());
    QVERIFY(identity.vroGetNom().isEmpty());
    // Before any reply the list has no entries at all. After a reply without a mail address it
    // holds one empty string, as the rows of readsReply() show.
    QVERIFY(identity.vroGetEmail().isEmpty());
    QVERIFY(identity.vroGetGroupes().isEmpty());
    QVERIFY(identity.vroGetManager().isEmpty());
    QCOMPARE(identity.vroGetAvatar().size(), QSize(64, 64));
    // A new record already has the anonymous picture, so a reader of the avatar gets a usable
    // image before anyone signs in.
    QCOMPARE(identity.vroGetAvatar().toImage(), VireloIdentitesV1::vroAnonymousAvatar().toImage());
    QVERIFY(!QPixmap(QStringLiteral(":/vireloidentitesv1/avatars/defaut")).isNull());
    // The application's own record carries its name.
    QCOMPARE(VireloIdentitesV1::vroShared()->objectName(), QStringLiteral("VireloApplicationV1/VireloIdentitesV1"));
}

// The keys "0", "1" and so on are the member names of the reply's struct; each row states what the
// record must hold after the whole map is read.
void TestVireloIdentitesV1::readsReply_data()
{
    QTest::addColumn<QVariantMap>("result");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("email");
    QTest::addColumn<QStringList>("groupes");

    // Both entries are read in turn and the later one replaces the earlier, mail address included.
    QTest::newRow("last entry with a login wins")
        << QVariantMap { { "0", account("a@x.example", "Premier", {}, QByteArray("a@x.example")) },
                         { "1", account("b@x.example", "Second", {}, QByteArray("b@x.example")) } }
        << "b@x.example" << "Second" << QStringList { "b@x.example" } << QStringList { "" };
    // The middle entry has an empty login and changes nothing, not even the name; reading goes on
    // to the third. Its \xe8 is the Latin-1 byte for "è".
    QTest::newRow("entry without login skipped")
        << QVariantMap { { "0", account("a@x.example", "Premier") }, { "1", account("", "Vide") },
                         { "2", account("c@x.example", QByteArray("Troisi\xe8me")) } }
        << "c@x.example" << QString::fromUtf8("Troisième") << QStringList { "" } << QStringList { "" };
    // The map has two members, so the names tried are "0" and "1". "0" is absent, "1" gives the
    // account, and "2" is not reached.
    QTest::newRow("names looked up from 0") << QVariantMap { { "1", account("b@x.example", "Un") },
                                                             { "2", account("c@x.example", "Deux") } }
                                            << "b@x.example" << "Un" << QStringList { "" } << QStringList { "" };
    // Groups are held as one text joined with commas and split again, so a comma inside a name
    // makes two groups: "Chorale" and " jeudi", with its leading blank kept.
    QTest::newRow("group holding a comma")
        << QVariantMap { { "0", account("a@x.example", "N", { QByteArray("CP-A"), QByteArray("Chorale, jeudi") }) } }
        << "a@x.example" << "N" << QStringList { "" } << QStringList { "CP-A", "Chorale", " jeudi" };
    // The byte \xe8 followed by "v" is not valid UTF-8, so these texts make sense as Latin-1
    // alone.
    QTest::newRow("Latin-1 accents") << QVariantMap { { "0", account("a@x.example", QByteArray("Lef\xe8vre Gar\xe7on"),
                                                                     { QByteArray("Atelier th\xe9\xe2tre") }) } }
                                     << "a@x.example" << QString::fromUtf8("Lefèvre Garçon") << QStringList { "" }
                                     << QStringList { QString::fromUtf8("Atelier théâtre") };
    // The letter "œ" has no place in Latin-1, so the names arrive as UTF-8 and must come out
    // whole, not as two characters per accent.
    QTest::newRow("beyond Latin-1 as UTF-8")
        << QVariantMap { { "0", account("a@x.example", QString::fromUtf8("Lebœuf Zoé").toUtf8(),
                                        { QString::fromUtf8("Sœurs et frères").toUtf8() }) } }
        << "a@x.example" << QString::fromUtf8("Lebœuf Zoé") << QStringList { "" }
        << QStringList { QString::fromUtf8("Sœurs et frères") };
    // The length 9 is given explicitly (3 letters, the zero, 5 letters); without it the byte array
    // itself would stop at the zero and the row would test nothing.
    QTest::newRow("text ends at a zero byte") << QVariantMap { { "0", account("a@x.example", QByteArray("Nom\0reste", 9)) } }
                                              << "a@x.example" << "Nom" << QStringList { "" } << QStringList { "" };
    // The first member is plain text without fields; it is passed over and the next one is still
    // read.
    QTest::newRow("member that is no struct") << QVariantMap { { "0", QByteArray("texte") }, { "1", account("b@x.example", "B") } }
                                              << "b@x.example" << "B" << QStringList { "" } << QStringList { "" };
}

void TestVireloIdentitesV1::readsReply()
{
    QFETCH(QVariantMap, result);
    VireloIdentitesV1 identity;
    QSignalSpy loaded(&identity, &VireloIdentitesV1::signalLoaded);
    QVariant value(result);
    // There is no network reply to go with the value, so no network error can be reported and the
    // value is taken as good.
    identity.slotSetFromNetworkReply(value, nullptr);
    // One announcement for the whole reply, however many entries it holds, so listeners see the
    // final state.
    QCOMPARE(loaded.count(), 1);
    QTEST(identity.vroGetLogin(), "login");
    QTEST(identity.vroGetNom(), "nom");
    QTEST(identity.vroGetEmail(), "email");
    QTEST(identity.vroGetGroupes(), "groupes");
}

void TestVireloIdentitesV1::replyWithNetworkErrorChangesNothing()
{
    VireloIdentitesV1 identity;
    // Produces a real failed reply: nothing is expected to listen on that local port. The check of
    // its error below confirms this before the reply is used.
    QNetworkReply *reply = VireloNetworkAccessManagerV1::vroShared()->get(QNetworkRequest(QUrl("http://127.0.0.1:9/login.php")));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QVERIFY(reply->error() != QNetworkReply::NoError);
    QSignalSpy loaded(&identity, &VireloIdentitesV1::signalLoaded);
    // The account is a valid one that would otherwise be loaded, so it can be the reply's error
    // alone that keeps it out.
    QVariant value(QVariantMap { { "0", account("a@x.example", "N") } });
    identity.slotSetFromNetworkReply(value, reply);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(identity.vroGetLogin().isEmpty());
    delete reply;

    // A reply without any account with a login is still announced.
    QVariant empty(QVariantMap {});
    identity.slotSetFromNetworkReply(empty, nullptr);
    // Still one in total, since the failed reply before it was not announced.
    QCOMPARE(loaded.count(), 1);
    QVERIFY(identity.vroGetLogin().isEmpty());
}

void TestVireloIdentitesV1::photo_data()
{
    QTest::addColumn<QVariant>("photo");
    QTest::addColumn<QSize>("size");
    // 48 pixels, unlike the 64 of the anonymous avatar, so the size check cannot be met by a
    // picture that was never replaced.
    QTest::newRow("png") << QVariant(pngBase64(48)) << QSize(48, 48);
    // A default QSize is invalid (-1 by -1) and marks the rows where no picture is expected.
    QTest::newRow("missing") << QVariant() << QSize();
    QTest::newRow("not base64 of a picture") << QVariant(QByteArray("%%%pas une image")) << QSize();
}

void TestVireloIdentitesV1::photo()
{
    QFETCH(QVariant, photo);
    QFETCH(QSize, size);
    VireloIdentitesV1 identity;
    QVariantMap entry = account("a@x.example", "N");
    // For the "missing" row the member is absent from the entry, not present with an empty value.
    if (photo.isValid())
        entry.insert("photo", photo);
    QVariant value(QVariantMap { { "0", entry } });
    identity.slotSetFromNetworkReply(value, nullptr);
    // A missing or unreadable photo gives no picture at all, not the anonymous one.
    QCOMPARE(identity.vroGetAvatar().isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(identity.vroGetAvatar().size(), size);
}

void TestVireloIdentitesV1::resetEmptiesEverything()
{
    VireloIdentitesV1 identity;
    // The order is name, first name, domain, telephone, mobile, mail, street, postcode, town,
    // guardians, login, avatar and groups. Most are plain strings, so two swapped arguments would
    // still compile.
    identity.vroSetIdentite("Nom", "Prénom", "ecole.example", "01", "06", "a@x.example", "3 rue", "35000", "Rennes",
                            { "Parent" }, "a@x.example", QPixmap(), "CP-A,CE1");
    identity.vroSetMotdepasse("nouveau-secret");
    // Confirms that the record was really filled, as the checks after the reset would also pass on
    // one that never was.
    QCOMPARE(identity.vroGetGroupes(), (QStringList { "CP-A", "CE1" }));
    QCOMPARE(identity.vroGetEmail(), QStringList { "a@x.example" });
    identity.vroReset();
    QVERIFY(identity.vroGetLogin().isEmpty());
    QVERIFY(identity.vroGetPrenom().isEmpty());
    QVERIFY(identity.vroGetDomaine().isEmpty());
    QVERIFY(identity.vroGetVille().isEmpty());
    QVERIFY(identity.vroGetEmail().isEmpty());
    QVERIFY(identity.vroGetGroupes().isEmpty());
    QVERIFY(identity.vroGetManager().isEmpty());
    // The avatar had been set to a null pixmap; the reset does not leave it so but brings the
    // anonymous picture back.
    QCOMPARE(identity.vroGetAvatar().toImage(), VireloIdentitesV1::vroAnonymousAvatar().toImage());
}

void TestVireloIdentitesV1::contributorCard_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QByteArray>("card");
    // With both names empty, the blank that joins them in FN remains. The other lines are kept
    // with empty values instead of being left out.
    QTest::newRow("anonymous") << false
                               << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:;;;;\nFN: \nNOTE:\nORG:\nEMAIL:\nADR:;;;;;;\n"
                                             "TEL:\nURL:\nEND:VCARD");
    // N puts the family name first, FN the first name. ADR has seven parts, with the street in the
    // third, the town in the fourth and the postcode in the sixth position. The mobile number, the
    // guardians and the groups do not appear.
    QTest::newRow("signed in") << true
                               << QString::fromUtf8("BEGIN:VCARD\nVERSION:2.1\nN:Lefèvre;Zoé;;;\nFN:Zoé Lefèvre\nNOTE:\n"
                                                    "ORG:\nEMAIL:zoe@ecole.example\nADR:;3 rue des Forêts;;Rennes;;35000;\n"
                                                    "TEL:01 23 45 67 89\nURL:\nEND:VCARD")
                                      .toUtf8();
}

void TestVireloIdentitesV1::contributorCard()
{
    QFETCH(bool, filled);
    VireloIdentitesV1 identity;
    if (filled)
        identity.vroSetIdentite(QString::fromUtf8("Lefèvre"), QString::fromUtf8("Zoé"), "ecole.example",
                                "01 23 45 67 89", "06 00 00 00 00", "zoe@ecole.example",
                                QString::fromUtf8("3 rue des Forêts"), "35000", "Rennes", { "Parent" },
                                "zoe@ecole.example", QPixmap(), "CP-A");
    else
        identity.vroReset();
    // The whole card is compared byte for byte, including the line ends and the absence of one
    // after END:VCARD.
    QTEST(identity.vroGetVCard().toByteArray(0), "card");
}

void TestVireloIdentitesV1::reportRefusedWhileAnonymous()
{
    VireloIdentitesV1 identity;
    // Credentials held by the network access manager do not count: the record decides.
    VireloNetworkAccessManagerV1::vroShared()->setLoginPassword("a@x.example", "secret");
    QSignalSpy asked(&identity, &VireloIdentitesV1::signalGetMyLogsAsPDF);
    identity.vroGetMyLogsAsPDF();
    // The refusal comes before any request: the signal that starts the download is not emitted,
    // and a box explains why.
    QCOMPARE(asked.count(), 0);
    QTRY_COMPARE(boxes().size(), 1);
    VireloMessageBoxV1 *box = boxes().first();
    QCOMPARE(box->getMode(), VireloMessageBoxV1::vroOKButton);
    QCOMPARE(box->findChild<QLabel *>("lblTitre")->text(), QString::fromUtf8("Erreur de téléchargement"));
    QCOMPARE(box->findChild<QLabel *>("lblTexte")->text(),
             QString::fromUtf8("Vous devez être authentifié pour télécharger votre journal d'activités Virelo"));
    // The manager is shared, so the credentials are taken out again; the second half then shows
    // that the report is asked for without them.
    VireloNetworkAccessManagerV1::vroShared()->resetSSOState();

    // A login in the record is enough; mail, domain and the rest stay empty.
    identity.vroSetIdentite("N", "P", "", "", "", "", "", "", "", {}, "a@x.example", QPixmap(), "");
    identity.vroGetMyLogsAsPDF();
    QCOMPARE(asked.count(), 1);
}

VIRELO_TEST_MAIN(TestVireloIdentitesV1)

#include "tst_vireloidentitesv1.moc"
