#ifndef VIRELOPROXYPASSWORDSTOREV1_H
#define VIRELOPROXYPASSWORDSTOREV1_H

#include <QByteArray>
#include <QString>

// The stored proxy password: kept in the desktop's secret store (through QtKeychain) under
// the proxy host and the login, never in the proxy settings file. An older "pass" value of
// the settings file (base64 of the hexadecimal text of the password's UTF-8 bytes), which
// other programs of the platform may still write, is read when the secret store holds
// nothing, moved into the secret store and removed from the file.
class VireloProxyPasswordStoreV1
{
public:
    // Where passwords are kept; the real one is the desktop's secret store.
    class Backend
    {
    public:
        virtual ~Backend();
        // False when nothing is stored under the key (or the store cannot be reached).
        virtual bool read(const QString &key, QByteArray *password) = 0;
        virtual bool write(const QString &key, const QByteArray &password) = 0;
    };

    // Replaces the store for the whole process (tests put a fake one); null restores the
    // desktop's secret store. The backend stays the caller's.
    static void setBackend(Backend *backend);

    // The password's UTF-8 bytes stored for the host and login (empty when none).
    static QByteArray readPassword(const QString &host, const QString &login);
    // Stores the password's UTF-8 bytes for the host and login; the older "pass" value goes.
    static bool storePassword(const QString &host, const QString &login, const QByteArray &password);
    // The password bytes of an older "pass" value.
    static QByteArray decodeLegacy(const QString &pass);
    // The password as the HTTP stack takes it: one character per byte.
    static QString toProxyText(const QByteArray &password) { return QString::fromLatin1(password); }
};

#endif // VIRELOPROXYPASSWORDSTOREV1_H
