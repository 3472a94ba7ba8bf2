#ifndef VIRELONETWORKSETTINGSV1_H
#define VIRELONETWORKSETTINGSV1_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The one place the program reads its service addresses and network limits from.
//
// Each value is read, in this order, from the environment variable named after its key
// ("VIRELO_" + the key in upper case with "/" as "_", e.g. VIRELO_NETWORK_WEBADMINXML),
// then from the application's own settings (QSettings with the organisation and application
// names), then from the built-in default. Base addresses always end with "/".
//
// Keys:
//   network/webadminXml          web administration XML-RPC base ("login.php", "logout.php",
//                                account creation and password recovery "resetpassword.php")
//   network/webadminFiles        file service base
//   network/schoolServerDomain   domain that, after "@" in a login, selects the school server
//   network/schoolServerHost     school server host name (builds the two school defaults)
//   network/schoolWebadminXml    school web administration base
//                                (default "http://<schoolServerHost>:8082/solvane-webadmin-xml/")
//   network/schoolWebadminFiles  school file service base
//                                (default "http://<schoolServerHost>/solvane-webadmin-files/")
//   network/productServer        product server base: exercise log push ("index.php"), activity
//                                report ("export_logs.php")
//   network/shopStorage          page of the online shop where storage space for the online
//                                boxes is bought (the box file manager's footer link)
//   network/forum                the users' forum (about window's forum link)
//   accounts/unifiedAccountsMarker  the domain the sign-on service gives a unified account
//                                ("comptes-unifies.virelo.example"; identity sheet)
//   network/mediathequeServer    media library document service base ("Xserver2.php"); a
//                                platform host: signed-in calls carry the sign-on credentials
//   network/dataServer           data document service base ("Xserver2.php"); a platform host
//   network/fichiersServer       fichiers document service base ("Xserver2.php"); a platform host
//   network/previewCache         preview pictures of the document services ("512/<name>");
//                                plain downloads, no platform host
//   network/thesaurusServer      keyword thesaurus ("vocabRameau/vocab/services.php"); plain
//                                downloads, no platform host
//   network/mediathequeUpload    media library's publishing base over HTTPS ("Xupload.php")
//   network/dataUpload           data service's publishing base over HTTPS ("Xupload.php")
//   network/fichiersUpload       fichiers service's publishing base over HTTPS ("Xupload.php")
//   network/transferTimeout      ms without any data after which a request fails (30000)
//   network/requestTimeLimit     ms after which a request fails however its data still comes
//                                (600000: a server sending a byte now and then never holds
//                                the program for longer; an upload of a large module fits)
//   network/maxReplyBytes        largest reply body read or parsed (67108864, 64 MiB)
//   network/maxXmlDepth          deepest element nesting an XML-RPC document may have (256)
//   network/maxXmlAttributes     most attributes one element of an XML-RPC document may have (64)
//   network/maxXmlElements       most elements an XML-RPC document may have (100000): bounds
//                                the tree a reply or request is read into
//
// Every key the program reads, this component's and the others', stands with its default,
// its value in the tests and its reader in settings.keys beside this file (keys()); the
// tests' environment is made from the same list.
class VireloNetworkSettingsV1
{
public:
    // One line of settings.keys.
    struct Key {
        QString key;
        QString defaultValue;
        QString testValue;
        QString readBy;
    };
    // Every key of the list, in its order.
    static QList<Key> keys();

    // The value of a key (environment, then settings, then the default).
    static QVariant value(const QString &key, const QVariant &defaultValue);

    static QString webadminXml();
    static QString webadminFiles();
    static QString schoolServerDomain();
    // True when the login names the school server: it holds "@" and the school server's
    // domain (compared as typed, letter case included).
    static bool isSchoolLogin(const QString &login);
    static QString schoolServerHost();
    static QString schoolWebadminXml();
    static QString schoolWebadminFiles();
    static QString productServer();
    // The full address of the shop's storage-space page (not a base: no "/" is added).
    static QString shopStorage();
    static QString forum();
    static QString unifiedAccountsMarker();
    static QString mediathequeServer();
    static QString dataServer();
    static QString fichiersServer();
    static QString previewCache();
    static QString thesaurusServer();

    // The document services' publishing bases (identifier request and upload).
    static QString mediathequeUpload();
    static QString dataUpload();
    static QString fichiersUpload();

    static int transferTimeoutMs();
    static int requestTimeLimitMs();
    static qint64 maxReplyBytes();
    static int maxXmlDepth();
    static int maxXmlAttributes();
    static int maxXmlElements();

    // The package model's settings: the bound on what one package may unpack to, the host
    // names a module's location must hold to be taken as its address in the media library
    // (by default the hosts of the document services' addresses), and the most attributes
    // one element of a module's metadata may have.
    static qint64 packageMaxUnpackedBytes();
    static QStringList mediaLibraryHosts();
    static int lomMaxAttributesPerElement();

    // The environment variable that overrides a key.
    static QByteArray environmentName(const QString &key);
};

#endif // VIRELONETWORKSETTINGSV1_H
