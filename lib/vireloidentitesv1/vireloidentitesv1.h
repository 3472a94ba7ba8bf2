#ifndef VIRELOIDENTITESV1_H
#define VIRELOIDENTITESV1_H

#include <QObject>
#include <QVariant>

class QNetworkReply;

// Placeholder of the signed-in user's identity record: it only announces that it was
// filled, so the application object and the manager can connect to it.
class VireloIdentitesV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloIdentitesV1(QObject *parent = nullptr);
    ~VireloIdentitesV1() override;

    // Clears every field and restores the anonymous avatar.
    void vroReset();

public slots:
    // Fills the identity from the decoded sign-in reply, then emits signalLoaded().
    void slotSetFromNetworkReply(QVariant &value, QNetworkReply *reply);

signals:
    void signalLoaded();

private:
    QVariantMap m_fields;
};

#endif // VIRELOIDENTITESV1_H
