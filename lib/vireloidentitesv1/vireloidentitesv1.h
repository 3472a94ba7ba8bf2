#ifndef VIRELOIDENTITESV1_H
#define VIRELOIDENTITESV1_H

#include <QObject>
#include <QString>
#include <QVariant>

class QNetworkReply;

// Placeholder of the signed-in user's identity record: it keeps the account of the sign-on
// reply, gives its login, first name and name, and announces that it was filled.
class VireloIdentitesV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloIdentitesV1(QObject *parent = nullptr);
    ~VireloIdentitesV1() override;

    // Clears every field and restores the anonymous avatar.
    void vroReset();

    QString vroGetLogin() const;
    QString vroGetPrenom() const;
    QString vroGetNom() const;

public slots:
    // Fills the identity from the decoded sign-in reply (a struct of accounts "0", "1", ...;
    // the last one with a login wins), then emits signalLoaded(). Nothing for a failed reply.
    void slotSetFromNetworkReply(QVariant &value, QNetworkReply *reply);

signals:
    void signalLoaded();

private:
    QVariantMap m_fields;
};

#endif // VIRELOIDENTITESV1_H
