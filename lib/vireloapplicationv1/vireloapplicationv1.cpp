/*
 * Builds the application object and keeps its settings in one private structure that the getters
 * and setters read and write directly. The constructor registers the names and version with Qt
 * before it creates the network, identity and multimedia objects, while the command line parser
 * waits for its first request. The setters store their value and notify nobody, so code that
 * depends on a change has to read it again.
 */
#include "vireloapplicationv1.h"

#include "virelonetworkaccessmanagerv1.h"
#include "vireloidentitesv1.h"
#include "virelomultimediasettingsv1.h"

#include <QCommandLineParser>
#include <QDir>

// The destructor frees the parser by hand. The network and identity objects receive the
// application at construction and are not deleted there, and multimedia is shared with whoever
// asked for it.
class VireloApplicationV1::Private
{
public:
    VireloNetworkAccessManagerV1 *network = nullptr;
    VireloIdentitesV1 *identity = nullptr;
    QString title;
    QString unitVersion;
    QString language;
    float displayRatio = 1.0f;
    QString homePath;
    QString userName;
    QCommandLineParser *parser = nullptr;
    QSharedPointer<VireloMultiMediaSettingsV1> multimedia;
};

// QApplication keeps referring to argc and argv, so both must outlive this object. The application
// name also ends the folder path built by VireloBoxFileManagerV1::localBoxPath(): changing it
// moves the local box.
VireloApplicationV1::VireloApplicationV1(int &argc, char **argv, QString applicationName,
                                         QString applicationVersion, QString organisationDomain,
                                         QString organisationName, QString unitVersion, bool gui)
    : QApplication(argc, argv), d(new Private)
{
    Q_UNUSED(gui)
    setApplicationName(applicationName);
    setApplicationVersion(applicationVersion);
    setOrganizationName(organisationName);
    setOrganizationDomain(organisationDomain);
    d->unitVersion = unitVersion;
    d->network = new VireloNetworkAccessManagerV1(this);
    d->identity = new VireloIdentitesV1(this);
    // Read once at start; getHomePath() keeps returning this value even if the environment changes
    // later.
    d->homePath = QDir::homePath();
    // The last holder to let go triggers deleteLater() instead of a direct delete, so destruction
    // is left to the event loop. A copy obtained from getMultiMediaSettings() keeps the settings
    // alive.
    d->multimedia = QSharedPointer<VireloMultiMediaSettingsV1>(new VireloMultiMediaSettingsV1, &QObject::deleteLater);
}

VireloApplicationV1::~VireloApplicationV1()
{
    // The parser goes first because its pointer lives in d; it is still null, which delete
    // accepts, if nobody asked for it. Both go before the QApplication base is torn down, so code
    // running during that teardown must not call the getters.
    delete d->parser;
    delete d;
}

VireloNetworkAccessManagerV1 *VireloApplicationV1::getNetworkAccessManager() const { return d->network; }
VireloIdentitesV1 *VireloApplicationV1::getIdentities() const { return d->identity; }
QString VireloApplicationV1::getHomePath() const { return d->homePath; }
QString VireloApplicationV1::getApplicationTitle() const { return d->title; }
// Independent of the application name given to Qt: the title stays empty until it is set here.
void VireloApplicationV1::setApplicationTitle(const QString &title) { d->title = title; }
float VireloApplicationV1::getDisplayRatio() const { return d->displayRatio; }
void VireloApplicationV1::setDisplayRatio(float ratio) { d->displayRatio = ratio; }
QString VireloApplicationV1::getUnitVersion() const { return d->unitVersion; }
void VireloApplicationV1::setUnitVersion(const QString &version) { d->unitVersion = version; }
QString VireloApplicationV1::getInterfaceLanguage() const { return d->language; }
void VireloApplicationV1::setInterfaceLanguage(const QString &language) { d->language = language; }
QString VireloApplicationV1::getUserName() const { return d->userName; }
QSharedPointer<VireloMultiMediaSettingsV1> VireloApplicationV1::getMultiMediaSettings() const { return d->multimedia; }

QCommandLineParser *VireloApplicationV1::getCommandLineParser()
{
    // Later calls return the same parser, so options added by one caller are seen by the next. It
    // stays owned by the application and callers must not delete it.
    if (!d->parser)
        d->parser = new QCommandLineParser;
    return d->parser;
}

void VireloApplicationV1::centerWidgetOnScreen(QWidget *widget) { Q_UNUSED(widget) }
QString VireloApplicationV1::normalizeFileName(QString name) { return name; }
void VireloApplicationV1::parseCommandLine() {}
void VireloApplicationV1::setUpLogging() {}
bool VireloApplicationV1::loadPlugins(const QString &directory) { Q_UNUSED(directory) return false; }
void VireloApplicationV1::launchProcess(const QString &, const QString &, const QString &, const QStringList &) {}
QHostAddress VireloApplicationV1::getLocalAddress() { return QHostAddress(); }
QString VireloApplicationV1::getPackageFormat() const { return QString(); }
QString VireloApplicationV1::getDistributionCodename() const { return QString(); }
QString VireloApplicationV1::getSystemDescription() const { return QString(); }
QString VireloApplicationV1::getUpdateIdentifier() const { return QString(); }
void VireloApplicationV1::slotProcessErrorHandler(QProcess::ProcessError) {}
void VireloApplicationV1::slotAppliFinished(int, QProcess::ExitStatus) {}
void VireloApplicationV1::slotOnlineUpdateRequest(QNetworkReply *) {}
void VireloApplicationV1::slotReplyError(QNetworkReply::NetworkError) {}
void VireloApplicationV1::slotIdentityLoaded() {}
