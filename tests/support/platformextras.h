#ifndef PLATFORMEXTRAS_H
#define PLATFORMEXTRAS_H

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include "localplatform.h"

// tools/localplatform/platformextras.py on 127.0.0.1 for the length of a test: the update
// server, the proxy detection file and the proxy test page (and a fake HTTP proxy).
class PlatformExtras
{
public:
    explicit PlatformExtras(const QStringList &arguments = QStringList());
    ~PlatformExtras();

    bool isRunning() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>/" followed by the path.
    QString url(const QString &path = QString()) const;
    // The requests the server has seen ({method, path, proxyForm, proxyAuth}).
    QJsonArray requests() const;

private:
    TestSupport::LocalServerProcess m_server;
    quint16 m_port = 0;
};

#endif // PLATFORMEXTRAS_H
