#ifndef LOCALSOCKETPEER_H
#define LOCALSOCKETPEER_H

class QLocalSocket;

namespace LocalSocketPeer {

// True when the process at the other end of the connected socket runs as this program's user;
// false as well when that cannot be told.
bool isSameUser(QLocalSocket *socket);

} // namespace LocalSocketPeer

#endif // LOCALSOCKETPEER_H
