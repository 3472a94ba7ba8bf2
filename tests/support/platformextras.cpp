/*
 * Runs the helper server script for as long as the object lives and reads its request log back
 * over HTTP. The constructor waits for the port, on which url() and requests() then depend.
 */
#include "platformextras.h"

#include "testsupport.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

PlatformExtras::PlatformExtras(const QStringList &arguments)
{
    // The port stays 0 when the script does not start, which is what isRunning() tests.
    if (m_server.start(TestSupport::sourcePath(QStringLiteral("tools/localplatform/platformextras.py")),
                       QStringList { QStringLiteral("--lifetime"), QStringLiteral("120") } + arguments, 10000))
        m_port = m_server.port();
}

PlatformExtras::~PlatformExtras() = default;

QString PlatformExtras::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port) + path;
}

QJsonArray PlatformExtras::requests() const
{
    // Straight to the server, whatever proxy the program under test has set.
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(url(QStringLiteral("_log"))));
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after five seconds if no answer comes; what was read then parses to an empty
    // array.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonArray list = QJsonDocument::fromJson(reply->readAll()).array();
    delete reply;
    return list;
}
