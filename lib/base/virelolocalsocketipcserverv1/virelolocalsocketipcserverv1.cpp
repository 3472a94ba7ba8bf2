#include "virelolocalsocketipcserverv1.h"

#include "localsocketpeer/localsocketpeer.h"
#include "simplecrypt/simplecrypt.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

namespace {

const char keyName[] = "VireloLocalSocketIpcServerV1";
const char keyPid[] = "VireloLocalSocketIpcServerV1-PID";
const char bufferProperty[] = "vroIpcBuffer";

} // namespace

VireloLocalSocketIpcServerV1::VireloLocalSocketIpcServerV1(QString serverName, QObject *parent)
    : QObject(parent), m_name(serverName)
{
    QSettings settings;

    // A settings lock left by a program that died is cleared; a live one is left alone.
    {
        QLockFile lock(settings.fileName() + QStringLiteral(".lock"));
        if (lock.tryLock(0))
            lock.unlock();
    }

    // A socket file left by a program that no longer runs would stop us listening.
    const QString recordedName = settings.value(QLatin1String(keyName)).toString();
    if (!recordedName.isEmpty()) {
        bool pidOk = false;
        const qint64 recordedPid = settings.value(QLatin1String(keyPid)).toLongLong(&pidOk);
        const QString path = socketPath(serverName);
        if (pidOk && recordedPid > 0 && !path.isEmpty() && QFileInfo::exists(path)
            && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(recordedPid))) {
            QFile::remove(path);
            settings.remove(QLatin1String(keyName));
            settings.remove(QLatin1String(keyPid));
            settings.sync();
        }
    }

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // With user-only access the local server renames its socket into place, which would
    // take the name from a program still listening on it: a socket file still there means
    // the name is taken.
    const QString path = socketPath(serverName);
    if (!path.isEmpty() && !QFileInfo::exists(path) && m_server->listen(serverName)) {
        settings.setValue(QLatin1String(keyName), serverName);
        settings.setValue(QLatin1String(keyPid), qint64(QCoreApplication::applicationPid()));
    }
    connect(m_server, &QLocalServer::newConnection, this,
            &VireloLocalSocketIpcServerV1::vroSlotSocketNewConnection, Qt::UniqueConnection);
    settings.sync();
}

VireloLocalSocketIpcServerV1::~VireloLocalSocketIpcServerV1()
{
    QSettings settings;
    settings.remove(QLatin1String(keyName));
    settings.remove(QLatin1String(keyPid));
    settings.sync();
    delete m_server;
    m_server = nullptr;
}

bool VireloLocalSocketIpcServerV1::isListening() const
{
    return m_server && m_server->isListening();
}

QString VireloLocalSocketIpcServerV1::socketPath(const QString &serverName)
{
    // Names are plain file names in the temporary folder; a name holding a path is refused.
    if (serverName.isEmpty() || serverName.contains(QLatin1Char('/')))
        return QString();
    return QDir::tempPath() + QLatin1Char('/') + serverName;
}

void VireloLocalSocketIpcServerV1::vroSlotSocketNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *connection = m_server->nextPendingConnection();
        if (!connection)
            return;
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        if (!LocalSocketPeer::isSameUser(connection)) {
            qWarning() << "Local message refused: the peer runs as another user.";
            connection->abort();
            connection->deleteLater();
            continue;
        }
        // A peer that never finishes its message is dropped; nothing waits for it.
        QTimer *timeout = new QTimer(connection);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, connection, [connection]() {
            connection->abort();
            connection->deleteLater();
        });
        timeout->start(messageTimeoutMs);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection]() { readConnection(connection); });
        if (connection->bytesAvailable() > 0)
            readConnection(connection);
    }
}

void VireloLocalSocketIpcServerV1::readConnection(QLocalSocket *connection)
{
    if (connection->property(bufferProperty).toBool()) // message already handled
        return;
    if (connection->bytesAvailable() < 4)
        return;
    QByteArray head = connection->peek(4);
    const quint32 count = (quint32(uchar(head.at(0))) << 24) | (quint32(uchar(head.at(1))) << 16)
                          | (quint32(uchar(head.at(2))) << 8) | quint32(uchar(head.at(3)));
    // A null text, an odd count or a text longer than any message is not a message.
    if (count == 0xFFFFFFFFu || count % 2 != 0 || count > quint32(maximumMessageCharacters) * 2) {
        connection->setProperty(bufferProperty, true);
        connection->abort();
        connection->deleteLater();
        return;
    }
    if (connection->bytesAvailable() < qint64(4 + count))
        return; // wait for the rest of the message

    const QByteArray frame = connection->read(4 + count);
    connection->setProperty(bufferProperty, true);
    QString cipherText;
    QDataStream stream(frame);
    stream.setVersion(7);
    stream >> cipherText;
    connection->disconnectFromServer();
    connection->deleteLater();
    if (stream.status() != QDataStream::Ok)
        return;

    // A small frame can hold a body that inflates to far more than any message: deciphering
    // stops at the longest message's UTF-8 size, and a text still too long is not a message.
    SimpleCrypt crypt(SimpleCrypt::platformKey());
    crypt.setMaximumPlaintextSize(maximumMessageCharacters * 3);
    QString message = crypt.decipherText(cipherText);
    if (message.size() > maximumMessageCharacters)
        message.clear();
    emit vroSignalMessageReceived(message);
}
