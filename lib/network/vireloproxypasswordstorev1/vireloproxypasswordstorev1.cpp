/*
 * Keeps proxy passwords behind a replaceable backend and makes the asynchronous keychain jobs look
 * like plain calls by waiting in a local event loop. Reading tries the backend first and falls
 * back to the older settings value, which then passes through storePassword() to be moved.
 */
#include "vireloproxypasswordstorev1.h"

#include "virelonetworksettingsv1/vireloproxysettingsfile.h"

#include <QEventLoop>
#include <QScopedPointer>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

#include <qt5keychain/keychain.h>

namespace {

// Part of each entry's identity in the secret store: with another name, passwords stored earlier
// are no longer found.
const char serviceName[] = "VireloProxySettings";
const int storeTimeoutMs = 5000;

// The desktop's secret store; each operation waits (bounded) for its job.
class KeychainBackend : public VireloProxyPasswordStoreV1::Backend
{
public:
    bool read(const QString &key, QByteArray *password) override
    {
        QKeychain::ReadPasswordJob job { QString::fromLatin1(serviceName) };
        // The job lives on the stack, so it must not delete itself when it finishes.
        job.setAutoDelete(false);
        job.setKey(key);
        if (!run(&job))
            return false;
        *password = job.binaryData();
        return true;
    }
    bool write(const QString &key, const QByteArray &password) override
    {
        QKeychain::WritePasswordJob job { QString::fromLatin1(serviceName) };
        job.setAutoDelete(false);
        job.setKey(key);
        job.setBinaryData(password);
        return run(&job);
    }

private:
    // Starts the job and waits until it finishes or the time limit ends the loop. The signal is
    // connected before start(), and the flag covers a job that finishes inside start(), where
    // quit() would come before exec() and be lost.
    static bool run(QKeychain::Job *job)
    {
        QEventLoop loop;
        bool finished = false;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&]() {
            finished = true;
            loop.quit();
        });
        QTimer::singleShot(storeTimeoutMs, &loop, &QEventLoop::quit);
        job->start();
        // User input is held back while waiting, so a click cannot re-enter the calling code.
        if (!finished)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!finished) {
            qWarning() << "The desktop's secret store did not answer in time.";
            return false;
        }
        // A missing entry is an ordinary result: it returns false without a warning.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            qWarning() << "Secret store:" << job->errorString();
        return job->error() == QKeychain::NoError;
    }
};

// Returns a reference to the pointer, so that setBackend() can assign through it.
VireloProxyPasswordStoreV1::Backend *&currentBackend()
{
    static VireloProxyPasswordStoreV1::Backend *backend = nullptr;
    return backend;
}

VireloProxyPasswordStoreV1::Backend *backend()
{
    static KeychainBackend keychain;
    return currentBackend() ? currentBackend() : &keychain;
}

QString keyOf(const QString &host, const QString &login)
{
    return login + QLatin1Char('@') + host;
}

} // namespace

VireloProxyPasswordStoreV1::Backend::~Backend() = default;

void VireloProxyPasswordStoreV1::setBackend(Backend *store)
{
    currentBackend() = store;
}

QByteArray VireloProxyPasswordStoreV1::decodeLegacy(const QString &pass)
{
    // Undone from the outside in: "NjE2Mg==" is base64 for the text "6162", whose hexadecimal
    // bytes are "ab".
    return QByteArray::fromHex(QByteArray::fromBase64(pass.toLatin1()));
}

QByteArray VireloProxyPasswordStoreV1::readPassword(const QString &host, const QString &login)
{
    QByteArray password;
    if (backend()->read(keyOf(host, login), &password))
        return password;

    QString legacy;
    {
        QScopedPointer<QSettings> settings(VireloProxySettingsFile::open());
        legacy = settings->value(QStringLiteral("pass")).toString();
    }
    if (legacy.isEmpty())
        return QByteArray();
    password = decodeLegacy(legacy);
    // The result is not needed: if the write fails, the old value stays in the file and the next
    // read tries the move again.
    storePassword(host, login, password);
    return password;
}

bool VireloProxyPasswordStoreV1::storePassword(const QString &host, const QString &login, const QByteArray &password)
{
    // The old value is removed only after the write succeeded, so a failing store cannot lose the
    // password.
    if (!backend()->write(keyOf(host, login), password))
        return false;
    QScopedPointer<QSettings> settings(VireloProxySettingsFile::open());
    if (settings->contains(QStringLiteral("pass")))
        settings->remove(QStringLiteral("pass"));
    settings->sync();
    return true;
}
