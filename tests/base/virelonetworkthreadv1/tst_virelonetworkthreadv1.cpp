/*
 * Starts a thread object on an address and checks that the address is opened away from the calling
 * thread, that the thread finishes once and that the object deletes itself. The desktop's URL
 * handler is pointed at a recorder whose mutex guards the lists filled from the other thread; they
 * are read only after the thread object is gone.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelonetworkthreadv1/virelonetworkthreadv1.h"

#include <QDesktopServices>

// Records the addresses the desktop would open, on whatever thread asks.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    QList<QThread *> threads;
    QMutex mutex;
public slots:
    void open(const QUrl &url)
    {
        QMutexLocker locker(&mutex);
        urls << url;
        threads << QThread::currentThread();
    }
};

class TestVireloNetworkThreadV1 : public QObject
{
    Q_OBJECT
private slots:
    void opensAddressOffTheGuiThreadAndDeletesItself_data();
    void opensAddressOffTheGuiThreadAndDeletesItself();
};

void TestVireloNetworkThreadV1::opensAddressOffTheGuiThreadAndDeletesItself_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("web page") << "vrotest";
    // No handler for this scheme: the desktop cannot open it, the thread ends all the same.
    QTest::newRow("unknown scheme") << "vronohandler";
}

void TestVireloNetworkThreadV1::opensAddressOffTheGuiThreadAndDeletesItself()
{
    QFETCH(QString, scheme);
    UrlRecorder recorder;
    if (scheme == QLatin1String("vrotest"))
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    const QUrl url(scheme + QStringLiteral("://127.0.0.1/application/x/"));
    // The QPointer turns null when the object is destroyed, which is how the self-deletion is
    // seen. The spy is attached before start(), so the finished signal cannot be missed.
    QPointer<VireloNetworkThreadV1> thread = new VireloNetworkThreadV1(url);
    QSignalSpy finished(thread.data(), &QThread::finished);
    thread->start(QThread::InheritPriority);
    QTRY_VERIFY(thread.isNull()); // deleted by nobody but itself
    QCOMPARE(finished.count(), 1);
    if (scheme == QLatin1String("vrotest")) {
        // The registration names a local object, so it is withdrawn before recorder goes out of
        // scope.
        QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(recorder.urls, QList<QUrl> { url });
        QVERIFY(recorder.threads.at(0) != QThread::currentThread());
    }
}

VIRELO_TEST_MAIN(TestVireloNetworkThreadV1)

#include "tst_virelonetworkthreadv1.moc"
