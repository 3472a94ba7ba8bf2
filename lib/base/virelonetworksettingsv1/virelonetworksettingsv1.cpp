/*
 * Turns configuration keys into the addresses, host names and limits the program uses. The getters
 * ask value(), which tries the environment, then the settings, then the default the getter passes
 * in. Base addresses go through baseAddress() and limits through positiveNumber(), so a blank
 * address or an unusable number falls back to the default. Only the list from keys() is cached, so
 * a changed setting shows at the next call. Some defaults depend on other getters: the school
 * addresses on schoolServerHost(), the media library hosts on the document services' addresses.
 */
#include "virelonetworksettingsv1.h"

#include <QFile>
#include <QSettings>
#include <QUrl>
#include <QtGlobal>

namespace {

// Callers append a file name directly to the result, so it must end with exactly the separator
// they count on; an address that already ends with "/" is left as it is.
QString baseAddress(const QString &key, const QString &defaultValue)
{
    QString address = VireloNetworkSettingsV1::value(key, defaultValue).toString().trimmed();
    // A variable or setting that exists but is blank hides the default in value(), so the default
    // is put back here.
    if (address.isEmpty())
        address = defaultValue;
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

// Text that is no number, a number too large for 64 bits, zero and negatives all give the default:
// "abc", "0" and "-5" with a default of 64 each return 64.
qint64 positiveNumber(const QString &key, qint64 defaultValue)
{
    bool ok = false;
    const qint64 number = VireloNetworkSettingsV1::value(key, defaultValue).toLongLong(&ok);
    return ok && number > 0 ? number : defaultValue;
}

// The host comes without scheme, port or path. An address with no scheme has no host for QUrl and
// gives an empty string.
QString hostOf(const QString &address)
{
    return QUrl(address).host();
}

} // namespace

QList<VireloNetworkSettingsV1::Key> VireloNetworkSettingsV1::keys()
{
    // Read once, at the first call, and kept for the life of the process; a resource that can't be
    // opened leaves the list empty for good.
    static const QList<Key> list = [] {
        QList<Key> read;
        QFile file(QStringLiteral(":/virelonetworksettingsv1/settings.keys"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return read;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('|'));
            // QStringList::value() gives an empty string past the end, so a line with two fields
            // still makes a Key, its last two members empty. Fields after the fourth are ignored,
            // and no field can itself hold "|".
            read << Key { fields.value(0).trimmed(), fields.value(1).trimmed(), fields.value(2).trimmed(),
                          fields.value(3).trimmed() };
        }
        return read;
    }();
    return list;
}

qint64 VireloNetworkSettingsV1::packageMaxUnpackedBytes()
{
    // 2 GiB is one more than a 32-bit int can hold, hence the 64-bit literal and return type.
    return positiveNumber(QStringLiteral("VireloFileV1/tailleMaximaleDecompressee"), Q_INT64_C(2147483648));
}

QStringList VireloNetworkSettingsV1::mediaLibraryHosts()
{
    // Each default follows the address in use, so moving a service through its address key moves
    // its host here too, unless the host has its own key set.
    return { value(QStringLiteral("VireloFileV1/hoteDonneesMediatheque"), hostOf(dataServer())).toString(),
             value(QStringLiteral("VireloFileV1/hoteMediatheque"), hostOf(mediathequeServer())).toString(),
             value(QStringLiteral("VireloFileV1/hoteServiceFichiers"), hostOf(fichiersServer())).toString() };
}

int VireloNetworkSettingsV1::lomMaxAttributesPerElement()
{
    // The cap is applied while the number is still 64 bits wide, so the cast to int can't
    // overflow: 10000 gives 4096, and 0 gives 64.
    return static_cast<int>(qMin<qint64>(positiveNumber(QStringLiteral("VireloFileV1/attributsMaximauxParElement"), 64), 4096));
}

// "network/maxXmlDepth" becomes "VIRELO_NETWORK_MAXXMLDEPTH". Keys that differ only in letter
// case, or in "/" against "_", would share one variable.
QByteArray VireloNetworkSettingsV1::environmentName(const QString &key)
{
    QString name = QStringLiteral("VIRELO_") + key.toUpper();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name.toLatin1();
}

QVariant VireloNetworkSettingsV1::value(const QString &key, const QVariant &defaultValue)
{
    const QByteArray name = environmentName(key);
    // Being set is what counts, not having content: an empty variable still wins over the
    // settings. Its value is always text, which callers convert.
    if (qEnvironmentVariableIsSet(name.constData()))
        return QVariant(qEnvironmentVariable(name.constData()));
    QSettings settings;
    return settings.value(key, defaultValue);
}

QString VireloNetworkSettingsV1::webadminXml()
{
    return baseAddress(QStringLiteral("network/webadminXml"),
                       QStringLiteral("https://webadmin.virelo.example/webadmin-xml/"));
}

QString VireloNetworkSettingsV1::webadminFiles()
{
    return baseAddress(QStringLiteral("network/webadminFiles"),
                       QStringLiteral("https://webadmin.virelo.example/webadmin-files/"));
}

QString VireloNetworkSettingsV1::schoolServerDomain()
{
    return value(QStringLiteral("network/schoolServerDomain"), QStringLiteral("solvane.lan")).toString().trimmed();
}

bool VireloNetworkSettingsV1::isSchoolLogin(const QString &login)
{
    const QString domain = schoolServerDomain();
    // With an empty domain the search would be for "@" alone and match any e-mail style login, so
    // a blank domain turns the school server off.
    return !domain.isEmpty() && login.contains(QLatin1Char('@') + domain, Qt::CaseSensitive);
}

QString VireloNetworkSettingsV1::schoolServerHost()
{
    return value(QStringLiteral("network/schoolServerHost"), QStringLiteral("serveur.solvane.lan")).toString().trimmed();
}

QString VireloNetworkSettingsV1::schoolWebadminXml()
{
    // The host only shapes the default; once network/schoolWebadminXml is set, schoolServerHost()
    // no longer affects this address.
    return baseAddress(QStringLiteral("network/schoolWebadminXml"),
                       QStringLiteral("http://%1:8082/solvane-webadmin-xml/").arg(schoolServerHost()));
}

QString VireloNetworkSettingsV1::schoolWebadminFiles()
{
    return baseAddress(QStringLiteral("network/schoolWebadminFiles"),
                       QStringLiteral("http://%1/solvane-webadmin-files/").arg(schoolServerHost()));
}

QString VireloNetworkSettingsV1::productServer()
{
    return baseAddress(QStringLiteral("network/productServer"),
                       QStringLiteral("https://produits.virelo.example/"));
}

QString VireloNetworkSettingsV1::shopStorage()
{
    const QString fallback = QStringLiteral("https://boutique.virelo.example/espace-de-stockage");
    const QString address = value(QStringLiteral("network/shopStorage"), fallback).toString().trimmed();
    // Repeats the blank check of baseAddress(), which can't be used here because it would add a
    // "/" to a page address.
    return address.isEmpty() ? fallback : address;
}

// The users' forum and the unified-accounts marker (about window, identity sheet).
QString VireloNetworkSettingsV1::forum()
{
    return baseAddress(QStringLiteral("network/forum"), QStringLiteral("https://forum.virelo.example/"));
}

QString VireloNetworkSettingsV1::unifiedAccountsMarker()
{
    return value(QStringLiteral("accounts/unifiedAccountsMarker"), QStringLiteral("comptes-unifies.virelo.example"))
        .toString()
        .trimmed();
}

// The document services and what they lean on.
QString VireloNetworkSettingsV1::mediathequeServer()
{
    return baseAddress(QStringLiteral("network/mediathequeServer"), QStringLiteral("http://mediatheque.virelo.example/"));
}

QString VireloNetworkSettingsV1::dataServer()
{
    return baseAddress(QStringLiteral("network/dataServer"), QStringLiteral("http://data.virelo.example/"));
}

QString VireloNetworkSettingsV1::fichiersServer()
{
    return baseAddress(QStringLiteral("network/fichiersServer"), QStringLiteral("http://fichiers.virelo.example/"));
}

QString VireloNetworkSettingsV1::previewCache()
{
    return baseAddress(QStringLiteral("network/previewCache"), QStringLiteral("http://apercus.virelo.example/"));
}

QString VireloNetworkSettingsV1::thesaurusServer()
{
    return baseAddress(QStringLiteral("network/thesaurusServer"), QStringLiteral("http://thesaurus.virelo.example/"));
}

// ---- document services' publishing bases

QString VireloNetworkSettingsV1::mediathequeUpload()
{
    // The publishing bases have keys of their own: changing network/mediathequeServer doesn't move
    // the uploads.
    return baseAddress(QStringLiteral("network/mediathequeUpload"),
                       QStringLiteral("https://mediatheque.virelo.example/"));
}

QString VireloNetworkSettingsV1::dataUpload()
{
    return baseAddress(QStringLiteral("network/dataUpload"), QStringLiteral("https://data.virelo.example/"));
}

QString VireloNetworkSettingsV1::fichiersUpload()
{
    return baseAddress(QStringLiteral("network/fichiersUpload"), QStringLiteral("https://fichiers.virelo.example/"));
}

int VireloNetworkSettingsV1::transferTimeoutMs()
{
    // Capped at one day, 86400000 ms, which fits an int; a setting of 100000000 is cut down to it.
    return static_cast<int>(qMin<qint64>(positiveNumber(QStringLiteral("network/transferTimeout"), 30000), 24 * 3600 * 1000));
}

int VireloNetworkSettingsV1::requestTimeLimitMs()
{
    return static_cast<int>(qMin<qint64>(positiveNumber(QStringLiteral("network/requestTimeLimit"), 600000), 24 * 3600 * 1000));
}

qint64 VireloNetworkSettingsV1::maxReplyBytes()
{
    // Not capped, since the result stays 64 bits wide; the qint64 factor keeps the multiplication
    // in 64 bits as well.
    return positiveNumber(QStringLiteral("network/maxReplyBytes"), qint64(64) * 1024 * 1024);
}

int VireloNetworkSettingsV1::maxXmlDepth()
{
    return static_cast<int>(qMin<qint64>(positiveNumber(QStringLiteral("network/maxXmlDepth"), 256), 4096));
}

int VireloNetworkSettingsV1::maxXmlAttributes()
{
    return static_cast<int>(qMin<qint64>(positiveNumber(QStringLiteral("network/maxXmlAttributes"), 64), 4096));
}

int VireloNetworkSettingsV1::maxXmlElements()
{
    // The cap of 100000000 stays below the int maximum of 2147483647, so the cast keeps the value.
    return static_cast<int>(qMin<qint64>(positiveNumber(QStringLiteral("network/maxXmlElements"), 100000), 100000000));
}
