/*
 * Keeps one user's identity in memory and connects it to the network helper it owns.
 * slotSetFromNetworkReply() decodes the accounts of a sign-on reply, stores them through
 * vroSetIdentite() and announces the result with signalLoaded(); the setters change fields
 * silently, and vroSendUpdate() packs the current values into one map. Report requests go to the
 * helper as a signal and return as a path to open or a message to show. The picture and
 * m_avatarAnonymous must change together, because the anonymous avatar is only loaded when first
 * asked for.
 */
#include "vireloidentitesv1.h"

#include "virelopicturev1/virelopicturev1.h"

#include "vireloidentitesv1/vireloidentitesnetworkv1.h"
#include "virelousernoticev1/virelousernoticev1.h"
#include "xmlrpcv1/xmlrpctext.h"

#include <QBuffer>
#include <QPointer>
#include <functional>
#include <QDesktopServices>
#include <QNetworkReply>
#include <QUrl>

namespace {

const char *const anonymousAvatarPath = ":/vireloidentitesv1/avatars/anonyme";

// The sign-on service's strings arrive as their Latin-1 bytes (as UTF-8 bytes when they hold
// a character beyond Latin-1, such as the "œ" of "Lebœuf"); they end at the first zero byte.
QString latin1Text(const QVariant &value)
{
    // A key absent from the account ends here as an empty text.
    if (!value.isValid())
        return QString();
    // A value that is already text is turned back into bytes, so both forms go through the same
    // decoder.
    return vroXmlRpcText(value.type() == QVariant::ByteArray ? value : QVariant(value.toString().toLatin1()));
}

QStringList latin1List(const QVariant &value)
{
    QStringList texts;
    const QVariantList items = value.toList();
    for (const QVariant &item : items)
        texts.append(latin1Text(item));
    return texts;
}

QPixmap pictureFromBase64(const QVariant &value)
{
    QPixmap picture;
    const QByteArray encoded = value.type() == QVariant::ByteArray ? value.toByteArray() : value.toString().toLatin1();
    // A missing or empty photo gives a null picture, which vroSendUpdate() later sends as an empty
    // text.
    if (encoded.isEmpty())
        return picture;
    const QByteArray bytes = QByteArray::fromBase64(encoded);
    // A photo from the sign-on service is read through the picture reader: a few bytes
    // claiming 23000 x 23000 pixels are refused before anything is decoded.
    if (!bytes.isEmpty())
        picture = VireloPictureV1::pixmapData(bytes, VireloPictureV1::ScreenFit);
    return picture;
}

void showDownloadWarning(const QString &title, const QString &text, QObject *context,
                         std::function<void()> afterClose)
{
    VireloUserNoticeV1 notice;
    notice.kind = VireloUserNoticeV1::Message;
    notice.title = title;
    notice.text = text;
    notice.context = context;
    // May be empty, as from vroGetMyLogsAsPDF(); it then tests false below and nothing runs.
    // Otherwise it is called at once when nobody takes the notice, so the caller's next step is
    // not lost.
    notice.afterClose = afterClose;
    // Nobody to show it: nothing to wait for either.
    if (!VireloUserNotice::vroNotify(notice) && afterClose)
        afterClose();
}

QPointer<VireloIdentitesV1> &sharedIdentities()
{
    // A guarded pointer: once the registered object is destroyed, vroShared() returns null instead
    // of a dangling address. Registering does not transfer ownership.
    static QPointer<VireloIdentitesV1> identities;
    return identities;
}

} // namespace

VireloIdentitesV1 *VireloIdentitesV1::vroShared()
{
    return sharedIdentities().data();
}

void VireloIdentitesV1::vroSetShared(VireloIdentitesV1 *identities)
{
    sharedIdentities() = identities;
}

VireloIdentitesV1::VireloIdentitesV1(QObject *parent)
    : QObject(parent)
{
    m_network = new VireloIdentitesNetworkV1(this);
    connect(m_network, &VireloIdentitesNetworkV1::signalServerReturnIdentite, this,
            &VireloIdentitesV1::slotSetFromNetworkReply, Qt::UniqueConnection);
    connect(m_network, &VireloIdentitesNetworkV1::signalErrorPDFDownload, this,
            &VireloIdentitesV1::slotErrorPDFDownload, Qt::UniqueConnection);
    connect(m_network, &VireloIdentitesNetworkV1::signalPDFDownloaded, this, &VireloIdentitesV1::slotPDFDownloaded,
            Qt::UniqueConnection);
    connect(m_network, &VireloIdentitesNetworkV1::signalServerMessageAvailable, this,
            &VireloIdentitesV1::slotMessageAvailable, Qt::UniqueConnection);
    // The report request travels by signal, while updates call the helper directly in
    // vroSendUpdate().
    connect(this, &VireloIdentitesV1::signalGetMyLogsAsPDF, m_network, &VireloIdentitesNetworkV1::slotGetMyLogsAsPDF,
            Qt::UniqueConnection);
}

VireloIdentitesV1::~VireloIdentitesV1()
{
    // Deleting a child detaches it from its parent, so QObject's destructor does not delete it a
    // second time. The helper's own destructor takes care of its progress bars.
    delete m_network;
}

QPixmap VireloIdentitesV1::vroAnonymousAvatar()
{
    return QPixmap(QString::fromLatin1(anonymousAvatarPath), "PNG");
}

QString VireloIdentitesV1::vroGetNom() const { return m_nom; }
QString VireloIdentitesV1::vroGetPrenom() const { return m_prenom; }
QString VireloIdentitesV1::vroGetLogin() const { return m_login; }
QPixmap VireloIdentitesV1::vroGetAvatar() const
{
    // Loads the picture on the first look and lowers the flag, so later calls return the cached
    // copy. This is why both members are mutable in a const method.
    if (m_avatarAnonymous) {
        m_avatar = vroAnonymousAvatar();
        m_avatarAnonymous = false;
    }
    return m_avatar;
}
QStringList VireloIdentitesV1::vroGetEmail() const { return m_email; }
QStringList VireloIdentitesV1::vroGetGroupes() const { return m_groupes; }
QStringList VireloIdentitesV1::vroGetManager() const { return m_manager; }
QString VireloIdentitesV1::vroGetTelephone() const { return m_telephone; }
QString VireloIdentitesV1::vroGetMobile() const { return m_mobile; }
QString VireloIdentitesV1::vroGetAdresse() const { return m_adresse; }
QString VireloIdentitesV1::vroGetCodepostal() const { return m_codepostal; }
QString VireloIdentitesV1::vroGetVille() const { return m_ville; }
QString VireloIdentitesV1::vroGetDomaine() const { return m_domaine; }

void VireloIdentitesV1::vroSetNom(const QString &nom) { m_nom = nom; }
void VireloIdentitesV1::vroSetPrenom(const QString &prenom) { m_prenom = prenom; }
void VireloIdentitesV1::vroSetMotdepasse(const QString &motdepasse) { m_motdepasse = motdepasse; }
void VireloIdentitesV1::vroSetAvatar(const QPixmap &avatar)
{
    m_avatar = avatar;
    // With the flag still raised, the next vroGetAvatar() would overwrite this picture with the
    // anonymous one.
    m_avatarAnonymous = false;
}
void VireloIdentitesV1::vroSetEmail(const QStringList &email) { m_email = email; }
void VireloIdentitesV1::vroSetManager(const QStringList &manager) { m_manager = manager; }
void VireloIdentitesV1::vroSetTelephone(const QString &telephone) { m_telephone = telephone; }
void VireloIdentitesV1::vroSetMobile(const QString &mobile) { m_mobile = mobile; }
void VireloIdentitesV1::vroSetAdresse(const QString &adresse) { m_adresse = adresse; }
void VireloIdentitesV1::vroSetCodepostal(const QString &codepostal) { m_codepostal = codepostal; }
void VireloIdentitesV1::vroSetVille(const QString &ville) { m_ville = ville; }

void VireloIdentitesV1::vroSetIdentite(QString nom, QString prenom, QString domaine, QString telephone,
                                       QString mobile, QString email, QString adresse, QString codepostal,
                                       QString ville, QStringList manager, QString login, QPixmap avatar,
                                       QString groupes)
{
    m_nom = nom;
    m_prenom = prenom;
    m_domaine = domaine;
    m_telephone = telephone;
    m_mobile = mobile;
    m_email = QStringList(email);
    m_adresse = adresse;
    m_codepostal = codepostal;
    m_ville = ville;
    m_manager = manager;
    m_login = login;
    m_avatar = avatar;
    m_avatarAnonymous = false;
    // "a,b" gives two groups, and an empty text gives a list holding one empty string, not an
    // empty list. A group name containing a comma comes out as two.
    m_groupes = groupes.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

void VireloIdentitesV1::vroReset()
{
    m_nom.clear();
    m_prenom.clear();
    m_motdepasse.clear();
    m_login.clear();
    m_email.clear();
    m_groupes.clear();
    m_manager.clear();
    m_telephone.clear();
    m_mobile.clear();
    m_adresse.clear();
    m_codepostal.clear();
    m_ville.clear();
    m_domaine.clear();
    // Left null here; the raised flag makes the next vroGetAvatar() load the anonymous picture.
    m_avatar = QPixmap();
    m_avatarAnonymous = true;
}

void VireloIdentitesV1::slotSetFromNetworkReply(QVariant &result, QNetworkReply *reply)
{
    // A null reply is accepted and its result read; only a reply that reports an error is dropped,
    // without signalLoaded().
    if (reply && reply->error() != QNetworkReply::NoError)
        return;
    const QVariantMap accounts = result.toMap();
    // The size counts other members too, which is harmless: with "0" and "status" it is 2, "0" is
    // read, and "1" is not found and skipped. Looking keys up by number also keeps numeric order,
    // where the map's own text order would put "10" before "2".
    const int count = accounts.size();
    for (int i = 0; i < count; ++i) {
        const QVariant member = accounts.value(QString::number(i));
        if (member.type() != QVariant::Map)
            continue;
        const QVariantMap account = member.toMap();
        const QString login = latin1Text(account.value(QStringLiteral("login")));
        if (account.isEmpty() || login.isEmpty())
            continue;
        const auto text = [&account](const char *key) { return latin1Text(account.value(QLatin1String(key))); };
        // Each usable account overwrites the one before. The groups are joined here only because
        // vroSetIdentite() takes one text and splits it again.
        vroSetIdentite(text("nom"), text("prenom"), text("domaine"), text("telephone"), text("mobile"), text("email"),
                       text("adresse"), text("codepostal"), text("ville"),
                       latin1List(account.value(QStringLiteral("manager"))), login,
                       pictureFromBase64(account.value(QStringLiteral("photo"))),
                       latin1List(account.value(QStringLiteral("groupes"))).join(QLatin1Char(',')));
    }
    // Emitted even when no account was usable; the fields then keep their former values.
    emit signalLoaded();
}

vCard VireloIdentitesV1::vroGetVCard() const
{
    const QList<vCardLineParam> none;
    vCard card;
    // The N property has five parts: family name, given name, additional names, prefixes and
    // suffixes; the last three stay empty.
    card.addLine(vCardLine(QStringLiteral("N"),
                           QStringList { m_nom, m_prenom, QString(), QString(), QString() }, none));
    card.addLine(vCardLine(QStringLiteral("FN"), m_prenom + QLatin1Char(' ') + m_nom, none));
    card.addLine(vCardLine(QStringLiteral("NOTE"), QString(), none));
    card.addLine(vCardLine::makeOrg(QString(), QStringList(), none));
    card.addLine(vCardLine(QStringLiteral("EMAIL"), m_email, none));
    card.addLine(vCardLine(QStringLiteral("ADR"),
                           QLatin1Char(';') + m_adresse + QStringLiteral(";;") + m_ville + QStringLiteral(";;")
                               + m_codepostal + QLatin1Char(';'),
                           none));
    card.addLine(vCardLine(QStringLiteral("TEL"), m_telephone, none));
    card.addLine(vCardLine(QStringLiteral("URL"), QString(), none));
    return card;
}

void VireloIdentitesV1::vroGetMyLogsAsPDF()
{
    // A non-empty login is what counts as signed in.
    if (!m_login.isEmpty()) {
        emit signalGetMyLogsAsPDF();
        return;
    }
    showDownloadWarning(tr("Erreur de téléchargement"),
                        tr("Vous devez être authentifié pour télécharger votre journal d'activités Virelo"), this,
                        nullptr);
}

void VireloIdentitesV1::vroSendUpdate()
{
    QVariantMap update;
    update.insert(QStringLiteral("mobile"), m_mobile);
    update.insert(QStringLiteral("telephone"), m_telephone);
    update.insert(QStringLiteral("nom"), m_nom);
    update.insert(QStringLiteral("prenom"), m_prenom);
    // Only the first address is sent. The test is needed because first() must not be called on an
    // empty list; the same holds for the manager below.
    update.insert(QStringLiteral("email"), m_email.isEmpty() ? QString() : m_email.first());
    update.insert(QStringLiteral("adresse"), m_adresse);
    update.insert(QStringLiteral("codepostal"), m_codepostal);
    update.insert(QStringLiteral("ville"), m_ville);
    update.insert(QStringLiteral("manager"), m_manager.isEmpty() ? QString() : m_manager.first());
    // Empty when no new password was set. The value stays in the object until it is replaced or
    // vroReset() clears it.
    update.insert(QStringLiteral("motdepasse"), m_motdepasse);
    QString photo;
    // Read through the getter, not the member: a picture not yet loaded would otherwise look null
    // and be left out.
    const QPixmap avatar = vroGetAvatar();
    if (!avatar.isNull()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The picture is encoded as JPEG in memory, then as base64 text, the form in which
        // pictureFromBase64() reads a photo.
        avatar.save(&buffer, "JPG");
        photo = QString::fromLatin1(bytes.toBase64());
    }
    update.insert(QStringLiteral("photo"), photo);
    m_network->vroUpdateIdentitie(update);
}

void VireloIdentitesV1::slotErrorPDFDownload(QString message)
{
    // The message is passed on only after the warning closes, or at once when nobody displays it.
    showDownloadWarning(tr("Erreur de téléchargement"), message, this,
                        [this, message]() { emit signalMessageAvailable(message); });
}

void VireloIdentitesV1::slotPDFDownloaded(QString path)
{
    // The file lies in the helper's temporary folder, so it exists only as long as the helper
    // does. fromLocalFile() keeps characters such as "%" or "#" in the path from being read as URL
    // syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void VireloIdentitesV1::slotMessageAvailable(QString message)
{
    emit signalMessageAvailable(message);
}
