#ifndef TESTAUTHORITY_H
#define TESTAUTHORITY_H

#include <QString>
#include <QStringList>

namespace TestSupport {

// A certificate authority made with openssl at test time, and one server certificate it
// signs for the given IP addresses. Nothing of it is ever committed.
struct TestAuthority
{
    QString caCertificate;     // PEM
    QString serverCertificate; // PEM
    QString serverKey;         // PEM
    QString error;

    // Writes the files into folder; false (with error) when openssl fails or is missing.
    bool create(const QString &folder, const QStringList &ipAddresses = QStringList { QStringLiteral("127.0.0.1") });
};

} // namespace TestSupport

#endif // TESTAUTHORITY_H
