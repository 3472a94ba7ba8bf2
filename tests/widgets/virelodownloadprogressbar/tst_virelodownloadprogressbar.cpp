/*
 * Drives a download progress bar over HTTP against a local peer process, first with replies that
 * have already finished, then with live transfers, and last through an XML-RPC client that makes
 * the bars itself. The peer is started once before the tests, and its port goes into each URL
 * built here. Child widgets are found by object name. The client tests find their bars among the
 * application's top-level widgets, so a bar left visible by an earlier test would upset their
 * counts.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "virelodownloadprogressbar/virelodownloadprogressbar.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "xmlrpcclient/xmlrpcclient.h"

#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>

// Connected through SLOT() strings, so the slot signatures must keep matching those strings. The
// counters tell a repeated answer from a single one, while code and text keep the last fault only.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int results = 0;
    int faults = 0;
    int code = 0;
    QString text;
public slots:
    void rpcResult(QVariant &, QNetworkReply *) { ++results; }
    void rpcFault(int c, const QString &t)
    {
        ++faults;
        code = c;
        text = t;
    }
};

// Depends on the object name given to the child inside the bar: renaming it there breaks each test
// that reads the range or the value.
static QProgressBar *barOf(VireloDownloadProgressBar *w)
{
    return w->findChild<QProgressBar *>(QStringLiteral("VireloDownloadProgressBarProgressBar"));
}

static QString textOf(VireloDownloadProgressBar *w)
{
    return w->findChild<QLabel *>(QStringLiteral("VireloDownloadProgressBarLblTexte"))->text();
}

// Hidden bars are left out, so one that is closed but not yet deleted no longer counts. The
// pointers stay owned by whoever made the bars.
static QList<VireloDownloadProgressBar *> visibleBars()
{
    QList<VireloDownloadProgressBar *> bars;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *bar = qobject_cast<VireloDownloadProgressBar *>(widget))
            if (bar->isVisible())
                bars << bar;
    return bars;
}

class TestVireloDownloadProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void form();
    void fileNameFromContentDisposition_data();
    void fileNameFromContentDisposition();
    void downloadTexts();
    void followsADownload();
    void uploadModeFollowsBothReports();
    void cancelAbortsWithoutTouchingFreedReply();
    void clientClosesTheBarOfEachFinishedCall();
    void cancelOfAClientCallGivesTransportFault();

private:
    // Runs the event loop for up to 10 s until the reply is finished, so a bar built on it
    // afterwards is fed by the test's direct slot calls and not by the network. The caller owns
    // the reply; null means the time ran out.
    QNetworkReply *finishedGet(const QString &path)
    {
        QNetworkReply *reply = manager()->get(QNetworkRequest(url(path)));
        if (!QTest::qWaitFor([&]() { return reply->isFinished(); }, 10000))
            return nullptr;
        return reply;
    }
    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_peer.port()).arg(path)); }
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }

    TestSupport::LocalServerProcess m_peer;
};

void TestVireloDownloadProgressBar::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which would otherwise run without a
    // port to talk to.
    QVERIFY2(m_peer.start(TestSupport::sourcePath(QStringLiteral("tests/widgets/virelodownloadprogressbar/downloadpeer.py")),
                          { QStringLiteral("--lifetime"), QStringLiteral("110") }),
             m_peer.errors().constData());
}

void TestVireloDownloadProgressBar::form()
{
    VireloDownloadProgressBar bar(nullptr);
    QCOMPARE(bar.objectName(), QStringLiteral("VireloDownloadProgressBar"));
    QCOMPARE(bar.windowModality(), Qt::ApplicationModal);
    QCOMPARE(bar.windowTitle(), QString::fromUtf8("Téléchargement en cours ..."));
    QVERIFY(textOf(&bar).isEmpty());
    // With its minimum also at 0, a QProgressBar shows a busy indicator instead of a percentage,
    // which suits a size not known yet.
    QCOMPARE(barOf(&bar)->maximum(), 0);
    QVERIFY(barOf(&bar)->format().isEmpty());
    QCOMPARE(bar.findChild<QPushButton *>(QStringLiteral("VireloDownloadProgressBarBtnCancel"))->text(),
             QStringLiteral("&Annuler"));
    QVERIFY(bar.setUploadMode(true));
}

void TestVireloDownloadProgressBar::fileNameFromContentDisposition_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("quoted") << QByteArray("attachment; filename=\"journal.pdf\"") << QByteArray("journal.pdf");
    QTest::newRow("capitals and blanks") << QByteArray("attachment; FILENAME = mes-logs.pdf ") << QByteArray("mes-logs.pdf");
    // Names stay bytes on both sides: %C3%A9 becomes the two bytes C3 A9. In the expected literal
    // the letters l and v end the hex escapes; a letter from a to f there would be read as part of
    // the escape.
    QTest::newRow("percent-encoded") << QByteArray("attachment; filename=%C3%A9l%C3%A8ve.pdf") << QByteArray("\xc3\xa9l\xc3\xa8ve.pdf");
    QTest::newRow("first filename counts") << QByteArray("inline; filename=a.pdf; filename=b.pdf") << QByteArray("a.pdf");
    // The key "filename*" must not be taken for "filename". QByteArray compares null and empty as
    // equal, so either passes.
    QTest::newRow("extended form only") << QByteArray("attachment; filename*=UTF-8''x.pdf") << QByteArray();
    QTest::newRow("no filename") << QByteArray("attachment; name=x") << QByteArray();
    QTest::newRow("type only") << QByteArray("attachment") << QByteArray();
    // One quote is both the first and the last character, but not a pair, so it is kept as the
    // name.
    QTest::newRow("lone quote") << QByteArray("attachment; filename=\"") << QByteArray("\"");
}

void TestVireloDownloadProgressBar::fileNameFromContentDisposition()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, name);
    VireloDownloadProgressBar bar(nullptr);
    QCOMPARE(bar.fileNameFromContentDisposition(header), name);
}

void TestVireloDownloadProgressBar::downloadTexts()
{
    // The replies are declared before the bars, so at the end of the scope the bars are destroyed
    // first and do not outlive them.
    QScopedPointer<QNetworkReply> both(finishedGet(QStringLiteral("/headers?l2=2048")));
    QScopedPointer<QNetworkReply> sixty(finishedGet(QStringLiteral("/headers?l2=63000")));
    QScopedPointer<QNetworkReply> sixtyOne(finishedGet(QStringLiteral("/headers?l2=64000")));
    QScopedPointer<QNetworkReply> small(finishedGet(QStringLiteral("/headers?l2=1000")));
    QVERIFY(both && sixty && sixtyOne && small);

    // Every report comes two seconds after the bar was made, however busy the machine.
    struct TwoSecondsIn : VireloDownloadProgressBar {
        using VireloDownloadProgressBar::VireloDownloadProgressBar;
        // Replaces the clock, which makes the speed and the remaining time depend on the byte
        // counts alone.
        qint64 elapsedMs() const override { return 2000; }
    };
    TwoSecondsIn bBoth(both.data()), bSixty(sixty.data()), bSixtyOne(sixtyOne.data()), bSmall(small.data());
    // Nothing received yet: only the speed.
    bBoth.slotLogicielDownloadInProgress(0, 10);
    // The report's own total of 10 does not replace the size taken from the header either.
    QCOMPARE(barOf(&bBoth)->maximum(), 2048); // "Content-length2" wins over "Content-length"
    QCOMPARE(textOf(&bBoth), QString::fromUtf8("Téléchargement en cours : 0 Ko/s"));

    // 3000 bytes after 2 s: 1000 bytes/s, shown as 0 Ko/s.
    bSixty.slotLogicielDownloadInProgress(3000, 0);
    // 63000 - 3000 leaves 60000 bytes, 60 seconds at 1000 bytes/s, and the text shows one more.
    // Sizes are cut down to whole Ko of 1024 bytes: 3000 gives 2 and 63000 gives 61.
    QCOMPARE(textOf(&bSixty), QStringLiteral("Temps restant : 61 secondes -- 2 sur 61 Ko (0 Ko/s)"));
    bSixtyOne.slotLogicielDownloadInProgress(3000, 0);
    // 61000 bytes left are 61 seconds at the same speed, one step past the row above, and the text
    // changes to whole minutes. 64000 / 1024 gives 62 Ko.
    QCOMPARE(textOf(&bSixtyOne), QStringLiteral("Temps restant : 1 minutes -- 2 sur 62 Ko (0 Ko/s)"));
    bSmall.slotLogicielDownloadInProgress(3000, 0);
    // Below 1024 the total is written in bytes. The received count is larger than this total, so
    // only the part with the total is checked.
    QVERIFY2(textOf(&bSmall).contains(QLatin1String("sur 1000 o")), qPrintable(textOf(&bSmall)));
    bBoth.slotLogicielDownloadInProgress(3000, 0);
    QVERIFY2(textOf(&bBoth).contains(QLatin1String("sur 2 Ko")), qPrintable(textOf(&bBoth)));
}

void TestVireloDownloadProgressBar::followsADownload()
{
    const int size = 200 * 1024;
    QNetworkReply *reply = manager()->get(QNetworkRequest(url(QStringLiteral("/slow?n=%1&s=1").arg(size))));
    // Attached before the event loop runs again, so the bar sees the transfer from its first
    // report.
    VireloDownloadProgressBar bar(reply);
    bar.setUploadMode(false);
    bar.show();
    QVERIFY(QTest::qWaitFor([&]() { return reply->isFinished(); }, 10000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(barOf(&bar)->maximum(), size);
    QCOMPARE(barOf(&bar)->value(), size);
    QVERIFY2(textOf(&bar).startsWith(QLatin1String("Temps restant : ")) || textOf(&bar).startsWith(QString::fromUtf8("Téléchargement")),
             qPrintable(textOf(&bar)));
    // The bar is still alive here, so its destructor runs after the reply is gone.
    delete reply;
}

void TestVireloDownloadProgressBar::uploadModeFollowsBothReports()
{
    const QByteArray body(1024 * 1024, 'u');
    QNetworkRequest request(url(QStringLiteral("/rpc")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    QNetworkReply *reply = manager()->post(request, body);
    VireloDownloadProgressBar bar(reply);
    QVERIFY(bar.setUploadMode(true));
    QSignalSpy values(barOf(&bar), &QProgressBar::valueChanged);
    QVERIFY(QTest::qWaitFor([&]() { return reply->isFinished(); }, 10000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    int largest = 0;
    // The bar shows the answer after the upload, so its final value is no longer the upload's. The
    // largest recorded value keeps the peak, 1024 * 1024 = 1048576, provided the answer is shorter
    // than the body.
    for (const QList<QVariant> &change : values)
        largest = qMax(largest, change.first().toInt());
    QCOMPARE(largest, body.size());                                   // upload reports
    QCOMPARE(barOf(&bar)->maximum(), reply->rawHeader("Content-Length").toInt()); // then the answer's
    delete reply;
}

void TestVireloDownloadProgressBar::cancelAbortsWithoutTouchingFreedReply()
{
    QNetworkReply *reply = manager()->get(QNetworkRequest(url(QStringLiteral("/slow?n=1000000&s=8"))));
    auto *bar = new VireloDownloadProgressBar(reply);
    bar->show();
    // Cancelled in the middle of the transfer: once the first data has come.
    QSignalSpy progress(reply, &QNetworkReply::downloadProgress);
    // The emptiness test must come first, since last() needs an element. Argument 0 of the signal
    // is the number of bytes received.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0, 10000);
    QVERIFY(!reply->isFinished());
    QPushButton *cancel = bar->findChild<QPushButton *>(QStringLiteral("VireloDownloadProgressBarBtnCancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Checked without going back to the event loop: the abort has to finish the reply within the
    // click itself.
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(!bar->isVisible());
    // The owner disposes of the reply; a later click must not reach it.
    delete reply;
    // Shown again so that the second click has something to hide. The first click only hid the
    // bar, so the button pointer is still valid.
    bar->show();
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    delete bar;
}

void TestVireloDownloadProgressBar::clientClosesTheBarOfEachFinishedCall()
{
    XmlRpcClient client;
    client.setProgressBar(true, true, nullptr);
    Receiver first, second;
    client.setUrl(url(QStringLiteral("/rpc?delay=0.2")));
    client.call(QStringLiteral("m"), {}, &first, SLOT(rpcResult(QVariant &, QNetworkReply *)), &first,
                SLOT(rpcFault(int, const QString &)));
    client.setUrl(url(QStringLiteral("/rpc?delay=1.5")));
    client.call(QStringLiteral("m"), {}, &second, SLOT(rpcResult(QVariant &, QNetworkReply *)), &second,
                SLOT(rpcFault(int, const QString &)));
    // No event loop has run yet, so the bars are already visible when call() returns.
    QCOMPARE(visibleBars().size(), 2);
    QTRY_COMPARE(first.results, 1);
    // The delays of 0.2 s and 1.5 s leave over a second in which only the first call is done, and
    // the bar count is taken in that gap.
    QCOMPARE(second.results, 0);
    QCOMPARE(visibleBars().size(), 1); // the first call's bar, not the latest one
    QTRY_COMPARE_WITH_TIMEOUT(second.results, 1, 5000);
    QCOMPARE(visibleBars().size(), 0);
    client.setProgressBar(false, false, nullptr);
}

void TestVireloDownloadProgressBar::cancelOfAClientCallGivesTransportFault()
{
    XmlRpcClient client(url(QStringLiteral("/rpc?delay=5")));
    client.setProgressBar(true, false, nullptr);
    Receiver receiver;
    client.call(QStringLiteral("m"), {}, &receiver, SLOT(rpcResult(QVariant &, QNetworkReply *)), &receiver,
                SLOT(rpcFault(int, const QString &)));
    const QList<VireloDownloadProgressBar *> bars = visibleBars();
    QCOMPARE(bars.size(), 1);
    // QPointer becomes null when the bar is deleted, which the last check waits for.
    QPointer<VireloDownloadProgressBar> bar(bars.first());
    QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("VireloDownloadProgressBarBtnCancel")), Qt::LeftButton);
    QTRY_COMPARE(receiver.faults, 1);
    QCOMPARE(receiver.code, -32300);
    // 5 is the value of QNetworkReply::OperationCanceledError, so the fault text ends with the
    // network error number.
    QVERIFY2(receiver.text.endsWith(QLatin1String(" :: 5")), qPrintable(receiver.text));
    QTRY_VERIFY(!bar); // closed and deleted by the client
}

// The classes with Q_OBJECT are defined in this .cpp, so the moc output has to be included below.
VIRELO_TEST_MAIN(TestVireloDownloadProgressBar)

#include "tst_virelodownloadprogressbar.moc"
