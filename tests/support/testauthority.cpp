/*
 * Drives the openssl command to make a short-lived authority and a server certificate signed by
 * it, all as files in the caller's folder. The paths are set before anything is written, so they
 * are of use only after create() has returned true.
 */
#include "testauthority.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

bool TestAuthority::create(const QString &folder, const QStringList &ipAddresses)
{
    if (!haveTool(QStringLiteral("openssl"))) {
        error = QStringLiteral("openssl not found");
        return false;
    }
    const QDir dir(folder);
    caCertificate = dir.filePath(QStringLiteral("ca.pem"));
    const QString caKey = dir.filePath(QStringLiteral("ca.key"));
    serverCertificate = dir.filePath(QStringLiteral("server.pem"));
    serverKey = dir.filePath(QStringLiteral("server.key"));
    const QString request = dir.filePath(QStringLiteral("server.csr"));
    const QString extensions = dir.filePath(QStringLiteral("server.ext"));

    QStringList names;
    for (const QString &ip : ipAddresses)
        names << QStringLiteral("IP:") + ip;
    QFile ext(extensions);
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName=" + names.join(QLatin1Char(',')).toLatin1() + "\n");
    ext.close();

    // The order matters: the last step signs the request of the second with the authority's key
    // from the first. The addresses reach the certificate through the extension file, as the
    // request does not carry them.
    const QList<QStringList> steps {
        { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", caKey, "-out", caCertificate, "-days", "2",
          "-subj", "/CN=Virelo test authority", "-addext", "basicConstraints=critical,CA:TRUE",
          "-addext", "keyUsage=critical,keyCertSign,cRLSign" },
        { "req", "-newkey", "rsa:2048", "-nodes", "-keyout", serverKey, "-out", request, "-subj",
          "/CN=" + ipAddresses.value(0) },
        { "x509", "-req", "-in", request, "-CA", caCertificate, "-CAkey", caKey, "-CAcreateserial", "-out",
          serverCertificate, "-days", "2", "-extfile", extensions },
    };
    for (const QStringList &step : steps) {
        const Run result = run(QStringLiteral("openssl"), step, 60000);
        // Stops at the first failure, since later steps need its files.
        if (!result.finished || result.exitCode != 0) {
            error = QString::fromLocal8Bit(result.err);
            return false;
        }
    }
    return true;
}

} // namespace TestSupport
