#ifndef VIRELOIDENTITESV1_H
#define VIRELOIDENTITESV1_H

#include "vcard/vcard.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QNetworkReply;
class VireloIdentitesNetworkV1;

// The identity of the user signed in to the platform's single sign-on, one per application.
// Anonymous (every text and list empty, the anonymous avatar as picture) until a sign-on
// reply fills it, and again after vroReset() at sign-out. It counts as signed in while its
// login is not empty. Its network side downloads the activity report and sends updates.
class VireloIdentitesV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloIdentitesV1(QObject *parent = nullptr);
    ~VireloIdentitesV1() override;

    QString vroGetNom() const;
    QString vroGetPrenom() const;
    QString vroGetLogin() const;
    // A copy of the picture: the anonymous avatar, the user's photo, or an empty picture
    // when the sign-on reply carried no readable photo.
    QPixmap vroGetAvatar() const;
    QStringList vroGetEmail() const;
    QStringList vroGetGroupes() const;
    QStringList vroGetManager() const;
    QString vroGetTelephone() const;
    QString vroGetMobile() const;
    QString vroGetAdresse() const;
    QString vroGetCodepostal() const;
    QString vroGetVille() const;
    QString vroGetDomaine() const;

    // Each replaces its one field and emits nothing.
    void vroSetNom(const QString &nom);
    void vroSetPrenom(const QString &prenom);
    // The new password the identity update sends; nothing else reads it.
    void vroSetMotdepasse(const QString &motdepasse);
    void vroSetAvatar(const QPixmap &avatar);
    void vroSetEmail(const QStringList &email);
    void vroSetManager(const QStringList &manager);
    void vroSetTelephone(const QString &telephone);
    void vroSetMobile(const QString &mobile);
    void vroSetAdresse(const QString &adresse);
    void vroSetCodepostal(const QString &codepostal);
    void vroSetVille(const QString &ville);

    // Replaces every field but the pending password. The e-mail list becomes the one address
    // (one empty address when it is empty); the groups are `groupes` split at every ",",
    // empty parts kept. Emits nothing.
    void vroSetIdentite(QString nom, QString prenom, QString domaine, QString telephone, QString mobile,
                        QString email, QString adresse, QString codepostal, QString ville, QStringList manager,
                        QString login, QPixmap avatar, QString groupes);
    // Back to anonymous: every text and list empty, the pending password too, and a fresh
    // anonymous avatar. Emits nothing.
    void vroReset();

    // The identity as a contributor card: N, FN, NOTE, ORG, EMAIL, ADR, TEL and URL.
    vCard vroGetVCard() const;
    // Asks for the activity report while signed in; otherwise tells the user to sign in first.
    void vroGetMyLogsAsPDF();
    // Sends the editable fields (and the pending password) to the sign-on service.
    void vroSendUpdate();

    // The picture of the anonymous avatar, loaded afresh.
    static QPixmap vroAnonymousAvatar();
    // The signed-in user's identity of the process, registered by the application object
    // (null when none is).
    static VireloIdentitesV1 *vroShared();
    static void vroSetShared(VireloIdentitesV1 *identities);

signals:
    // After every sign-on reply that arrived without a network error.
    void signalLoaded();
    // Asked of the network side by vroGetMyLogsAsPDF() while signed in.
    void signalGetMyLogsAsPDF();
    // A message of the network side for the identity sheet.
    void signalMessageAvailable(QString message);

public slots:
    // Reads a "virelo.sso.login" result (accounts "0", "1", ...; the last one with a login
    // wins) and emits signalLoaded(); a reply with a network error changes nothing.
    void slotSetFromNetworkReply(QVariant &result, QNetworkReply *reply);
    // Tells the user the report could not be saved, then passes the message on.
    void slotErrorPDFDownload(QString message);
    // Opens the saved report in the desktop's application for PDF documents.
    void slotPDFDownloaded(QString path);
    // Passes an update message on as signalMessageAvailable().
    void slotMessageAvailable(QString message);

private:
    VireloIdentitesNetworkV1 *m_network = nullptr;
    QString m_nom;
    QString m_prenom;
    QString m_motdepasse;
    // The anonymous picture is read on the first look at the avatar, not when the program
    // starts (the splash screen and most exercises never show it).
    mutable QPixmap m_avatar;
    mutable bool m_avatarAnonymous = true;
    QString m_login;
    QStringList m_email;
    QStringList m_groupes;
    QStringList m_manager;
    QString m_telephone;
    QString m_mobile;
    QString m_adresse;
    QString m_codepostal;
    QString m_ville;
    QString m_domaine;
};

#endif // VIRELOIDENTITESV1_H
