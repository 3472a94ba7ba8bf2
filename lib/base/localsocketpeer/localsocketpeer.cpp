/*
 * Asks the kernel, through SO_PEERCRED, for the peer's user and compares it with the effective
 * user of this process.
 */
#include "localsocketpeer.h"

#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace LocalSocketPeer {

bool isSameUser(QLocalSocket *socket)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace LocalSocketPeer
