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
    m_process.start(QStringLiteral("python3"),
                    QStringList { TestSupport::sourcePath(QStringLiteral("tools/localplatform/platformextras.py")),
                                  QStringLiteral("--lifetime"), QStringLiteral("120") }
                        + arguments);
    if (!m_process.waitForReadyRead(10000))
        return;
    const QByteArray line = m_process.readLine().trimmed();
    if (line.startsWith("PORT "))
        m_port = quint16(line.mid(5).toUInt());
}

PlatformExtras::~PlatformExtras()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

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
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonArray list = QJsonDocument::fromJson(reply->readAll()).array();
    delete reply;
    return list;
}
