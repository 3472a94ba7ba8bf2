#ifndef VIRELOUPDATEREQUESTV1_H
#define VIRELOUPDATEREQUESTV1_H

#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QSharedMemory;

// The online update request and the two-year reminder of the application object.
//
// Only the first running instance of a program sends the request: it creates the shared
// memory "vroUpdateRequest-<application name>", which later instances find. The update
// server (setting "network/updateServer", plain HTTP) may answer with a message shown in
// the framework message box. When the executable is more than 24 months old every start
// opens the same address in the desktop browser.
class VireloUpdateRequestV1 : public QObject
{
    Q_OBJECT
public:
    // Redirections followed before the answer is given up.
    static const int maximumRedirections = 5;

    VireloUpdateRequestV1(QNetworkAccessManager *manager, QObject *parent = nullptr);
    // Detaches the update memory.
    ~VireloUpdateRequestV1() override;

    // Guards with the update memory and, in the first instance only, sends the request for
    // the Qt application name and version. True when the request was sent.
    bool vroGuardAndSend();
    // Opens the update page in the browser when the executable is more than 24 months old.
    // True when it did.
    bool vroTwoYearReminder();
    // Detaches the update memory (the application object's destructor calls it first).
    void vroDetach();

    // Days from the executable file's creation to now (midnights passed).
    static int getExecutableAgeInDays();
    // True when created + 24 months is earlier than now.
    static bool isReminderDue(const QDateTime &created, const QDateTime &now);
    // Creation time of the executable file (birth time, else the last status change).
    static QDateTime executableCreated();

    void detectDistribution();
    QString getDistributionCodename();
    QString getPackageFormat();
    QString getSystemDescription();
    QString getUpdateUid();
    // The update identifier of one hardware address ("" gives the one without interface).
    static QString updateUidOf(const QString &hardwareAddress);
    // The full update address.
    QUrl updateUrl();
    // The update server's base address (setting "network/updateServer"), ending with "/".
    static QString updateServer();

    // Where the distribution is read from ("/etc/lsb-release", "/etc/fedora-release").
    void setSystemFiles(const QString &lsbRelease, const QString &fedoraRelease);

signals:
    void signalApplicationMessageStart();
    void signalApplicationMessageEnd();

public slots:
    // Handles the answer of the update request (every reply of the manager passes here).
    void slotOnlineUpdateRequest(QNetworkReply *reply);
    // Schedules the reply that reported the error for deletion.
    void slotReplyError(QNetworkReply::NetworkError error);

private:
    void sendRequest(const QUrl &url);
    void showMessage(const QString &title, const QString &description);

    QPointer<QNetworkAccessManager> m_manager;
    QSharedMemory *m_memory = nullptr;
    QString m_codename;
    QString m_format;
    QString m_systemDescription;
    QString m_uid;
    QString m_lsbRelease = QStringLiteral("/etc/lsb-release");
    QString m_fedoraRelease = QStringLiteral("/etc/fedora-release");
    int m_redirections = 0;
};

#endif // VIRELOUPDATEREQUESTV1_H
