/*
 * Keeps one account of a decoded sign-on reply as a variant map and reads the login and names out
 * of it as text. The slot fills the map, and the getters convert the stored values at each call,
 * giving an empty text for an absent field.
 */
#include "vireloidentitesv1.h"

#include <QNetworkReply>

namespace {

// String members arrive as their Latin-1 bytes.
QString textOf(const QVariant &value)
{
    if (value.type() == QVariant::ByteArray) {
        QByteArray bytes = value.toByteArray();
        // Cuts at the first zero byte, so that bytes after a terminator stay out of the text.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        return QString::fromLatin1(bytes);
    }
    return value.toString();
}

} // namespace

VireloIdentitesV1::VireloIdentitesV1(QObject *parent)
    : QObject(parent)
{
}

VireloIdentitesV1::~VireloIdentitesV1() = default;

void VireloIdentitesV1::vroReset()
{
    m_fields.clear();
}

QString VireloIdentitesV1::vroGetLogin() const { return textOf(m_fields.value(QStringLiteral("login"))); }
QString VireloIdentitesV1::vroGetPrenom() const { return textOf(m_fields.value(QStringLiteral("prenom"))); }
QString VireloIdentitesV1::vroGetNom() const { return textOf(m_fields.value(QStringLiteral("nom"))); }

void VireloIdentitesV1::slotSetFromNetworkReply(QVariant &value, QNetworkReply *reply)
{
    if (reply && reply->error() != QNetworkReply::NoError)
        return;
    const QVariantMap accounts = value.toMap();
    // Accounts are looked up by number because the map sorts its keys as text, where "10" comes
    // before "2".
    for (int i = 0; i < accounts.size(); ++i) {
        const QVariantMap account = accounts.value(QString::number(i)).toMap();
        if (account.isEmpty() || textOf(account.value(QStringLiteral("login"))).isEmpty())
            continue;
        m_fields = account;
    }
    emit signalLoaded();
}
