#ifndef LOCALPLATFORM_H
#define LOCALPLATFORM_H

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Test servers on 127.0.0.1 started and stopped by the test itself.
namespace TestSupport {

// A Python server script that prints "PORT <n>" once it listens; stopped (terminated,
// then killed) by stop() or the destructor.
class LocalServerProcess
{
public:
    LocalServerProcess();
    ~LocalServerProcess();
    // Starts "python3 <script> <arguments>" and waits for its port line.
    bool start(const QString &script, const QStringList &arguments, int timeoutMs = 15000);
    void stop();
    quint16 port() const { return m_port; }
    bool isRunning() const;
    // What the server wrote so far on its standard error (for failure messages).
    QByteArray errors();

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// The local platform server of tools/localplatform/ with its own data folder.
class LocalPlatform
{
public:
    LocalPlatform();
    ~LocalPlatform();

    // A user entry of users.json.
    static QJsonObject user(const QString &login, const QString &password,
                            const QJsonObject &identity = QJsonObject(), double delaySeconds = 0);

    // Writes users.json and starts the server on host (a 127.x.y.z address), over HTTPS when
    // a certificate and key are given. The server stops by itself after lifetimeSeconds.
    bool start(const QJsonArray &users, const QString &host = QStringLiteral("127.0.0.1"),
               const QString &certificate = QString(), const QString &key = QString(),
               int lifetimeSeconds = 120);
    void stop();

    quint16 port() const { return m_server.port(); }
    QString host() const { return m_host; }
    // "http(s)://<host>:<port>/"
    QString baseUrl() const;
    QString dataPath() const { return m_data.path(); }
    // The requests logged so far, optionally only those of one path ("/login.php").
    QList<QJsonObject> requests(const QString &path = QString()) const;

private:
    LocalServerProcess m_server;
    QTemporaryDir m_data;
    QString m_host;
    bool m_https = false;
};

} // namespace TestSupport

#endif // LOCALPLATFORM_H
