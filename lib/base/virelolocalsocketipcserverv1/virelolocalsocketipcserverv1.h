#ifndef VIRELOLOCALSOCKETIPCSERVERV1_H
#define VIRELOLOCALSOCKETIPCSERVERV1_H

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The named local server through which the platform's other programs of the same user send
// this program enciphered text messages, one message per connection.
class VireloLocalSocketIpcServerV1 : public QObject
{
    Q_OBJECT
public:
    // Clears a socket left by a program that no longer runs, listens on the name (user-only
    // access) and records the name and process number in the application's settings.
    VireloLocalSocketIpcServerV1(QString serverName, QObject *parent = nullptr);
    // Removes the two settings keys and stops listening.
    ~VireloLocalSocketIpcServerV1() override;

    // True while the server listens on its name.
    bool isListening() const;
    // Full path of the socket file the name stands for.
    static QString socketPath(const QString &serverName);

    // Largest message text accepted, in characters; longer ones are dropped unread.
    static const int maximumMessageCharacters = 64 * 1024;
    // How long an incoming connection may take to deliver its whole message.
    static const int messageTimeoutMs = 30000;

signals:
    // One deciphered message (empty when it could not be deciphered).
    void vroSignalMessageReceived(QString message);

public slots:
    // Takes the pending connections; each is read without blocking until its message is whole.
    void vroSlotSocketNewConnection();

private:
    void readConnection(QLocalSocket *connection);

    QLocalServer *m_server = nullptr;
    QString m_name;
};

#endif // VIRELOLOCALSOCKETIPCSERVERV1_H
