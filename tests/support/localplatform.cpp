/*
 * Runs a Python server script as a child process for tests and reads back the requests it logged.
 * LocalPlatform writes the users to a file in its data directory, starts the script through
 * LocalServerProcess, and later parses the request log from the same directory. The port is known
 * only once the script has printed it, so a URL is usable only after start() has returned true.
 */
#include "localplatform.h"

#include "testsupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

namespace TestSupport {

LocalServerProcess::LocalServerProcess() = default;

LocalServerProcess::~LocalServerProcess()
{
    stop();
}

bool LocalServerProcess::start(const QString &script, const QStringList &arguments, int timeoutMs)
{
    stop();
    m_process.setProgram(QStringLiteral("python3"));
    // -u turns off Python's output buffering; otherwise the PORT line could stay in the script's
    // buffer until the deadline.
    m_process.setArguments(QStringList { QStringLiteral("-u"), script } + arguments);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    QDeadlineTimer deadline(timeoutMs);
    QByteArray out;
    while (!deadline.hasExpired()) {
        // A wait that ends without output is a failure only if the process has exited; otherwise
        // the loop goes on until the deadline.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            if (m_process.state() != QProcess::Running)
                return false;
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                // "PORT 8080" yields 8080; text that is not a number converts to 0 and counts as a
                // failed start.
                m_port = quint16(line.mid(5).toUInt());
                return m_port != 0;
            }
        }
    }
    // On timeout the process is left running until stop(), the next start() or the destructor ends
    // it.
    return false;
}

void LocalServerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    m_port = 0;
}

bool LocalServerProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QByteArray LocalServerProcess::errors()
{
    return m_process.readAllStandardError();
}

LocalPlatform::LocalPlatform() = default;

LocalPlatform::~LocalPlatform()
{
    stop();
}

QJsonObject LocalPlatform::user(const QString &login, const QString &password, const QJsonObject &identity,
                                double delaySeconds)
{
    QJsonObject entry { { QStringLiteral("login"), login }, { QStringLiteral("password"), password },
                        { QStringLiteral("identity"), identity } };
    if (delaySeconds > 0)
        entry.insert(QStringLiteral("delay"), delaySeconds);
    return entry;
}

bool LocalPlatform::start(const QJsonArray &users, const QString &host, const QString &certificate,
                          const QString &key, int lifetimeSeconds)
{
    if (!m_data.isValid())
        return false;
    QFile file(m_data.filePath(QStringLiteral("users.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject { { QStringLiteral("users"), users } }).toJson());
    file.close();
    // Entries left by an earlier start() would otherwise turn up in requests().
    QFile::remove(m_data.filePath(QStringLiteral("requests.jsonl")));

    m_host = host;
    m_https = !certificate.isEmpty();
    // The port in use comes back through the PORT line, not from this 0.
    QStringList arguments { QStringLiteral("--host"), host, QStringLiteral("--port"), QStringLiteral("0"),
                            QStringLiteral("--data"), m_data.path(), QStringLiteral("--lifetime"),
                            QString::number(lifetimeSeconds) };
    if (m_https)
        arguments << QStringLiteral("--cert") << certificate << QStringLiteral("--key") << key;
    return m_server.start(sourcePath(QStringLiteral("tools/localplatform/localplatform.py")), arguments);
}

void LocalPlatform::stop()
{
    m_server.stop();
}

QString LocalPlatform::baseUrl() const
{
    return QStringLiteral("%1://%2:%3/").arg(m_https ? QStringLiteral("https") : QStringLiteral("http"), m_host)
        .arg(port());
}

QList<QJsonObject> LocalPlatform::requests(const QString &path) const
{
    QList<QJsonObject> result;
    QFile file(m_data.filePath(QStringLiteral("requests.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    while (!file.atEnd()) {
        // A line that is not a JSON object parses to an empty one and is skipped; an empty path
        // filters nothing out.
        const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
        if (!entry.isEmpty() && (path.isEmpty() || entry.value(QStringLiteral("path")).toString() == path))
            result.append(entry);
    }
    return result;
}

} // namespace TestSupport
