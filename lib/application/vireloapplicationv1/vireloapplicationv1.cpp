#include "vireloapplicationv1.h"
#include "virelostartuptranslatorsv1.h"

#include "virelologgerv1/virelologgerv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelonetworkaccessmanagerv1/virelocredentialspromptv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloproxypassworddialog/vireloproxypassworddialog.h"
#include "vireloscreenv1/vireloscreenv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelopluginloaderv1.h"
#include "vireloupdaterequestv1/vireloupdaterequestv1.h"
#include "virelousernoticev1/virelousernoticev1.h"

#include <QMessageBox>
#include <QCommandLineParser>
#include <QDesktopWidget>
#include <QDir>
#include <QDomImplementation>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QNetworkInterface>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QRegExp>
#include <QPointer>
#include <QSharedMemory>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>


namespace {
// The update guard of the application alive, for the last-resort detach at termination.
QPointer<VireloUpdateRequestV1> s_updateRequest;
// Whether the next application object builds its network services on first use.
bool s_deferNetworkServices = false;
// Whether vroLeaveOutOpenGL() chose the X11 platform's OpenGL integration for the user.
bool s_openGLLeftOut = false;
const char *const OpenGLIntegrationVariable = "QT_XCB_GL_INTEGRATION";
}

namespace {

// The start-up sign-in waits for the manager's answer; the manager ends a silent request
// after its own transfer time-out, so this bound only guards against a manager that never
// reports (the user then stays anonymous).
const int SignInWaitLimitMs = 45000;

// The boxes model code tells the user things with (see VireloUserNoticeV1).
class UserNoticePresenter : public VireloUserNoticePresenterV1
{
public:
    void present(const VireloUserNoticeV1 &notice) override
    {
        QWidget *box = nullptr;
        switch (notice.kind) {
        case VireloUserNoticeV1::OverLastWindow:
            box = VireloMessageBoxV1::showOverLastWindow(notice.title, notice.text);
            break;
        case VireloUserNoticeV1::Warning: {
            auto *warning = new QMessageBox(QMessageBox::Warning, notice.title, notice.text);
            warning->setAttribute(Qt::WA_DeleteOnClose);
            box = warning;
            break;
        }
        case VireloUserNoticeV1::Hint: {
            auto *hint = new VireloMessageBoxV1(notice.title, notice.text, true, nullptr);
            hint->setWink(true);
            box = hint;
            break;
        }
        case VireloUserNoticeV1::Message: {
            auto *message = new VireloMessageBoxV1(notice.title, notice.text, true, nullptr);
            message->setMode(VireloMessageBoxV1::vroOKButton);
            box = message;
            break;
        }
        }
        if (!box)
            return;
        if (!notice.objectName.isEmpty())
            box->setObjectName(notice.objectName);
        if (notice.afterClose && notice.context)
            QObject::connect(box, &QObject::destroyed, notice.context.data(), notice.afterClose);
        if (notice.kind != VireloUserNoticeV1::OverLastWindow)
            box->show();
    }
};

// The windows the network access manager asks the user's credentials with.
class CredentialsPrompt : public VireloCredentialsPromptV1
{
public:
    QObject *createSSOPopup(VireloNetworkAccessManagerV1 *manager) override
    {
        auto *popup = new VireloSSOLoginV1(nullptr);
        popup->setNetworkAccessManager(manager);
        QObject::connect(popup, &VireloSSOLoginV1::signalClosed, manager,
                         &VireloNetworkAccessManagerV1::slotSSOPopupClosed, Qt::UniqueConnection);
        return popup;
    }

    void showSSOPopup(QObject *popup) override
    {
        if (auto *form = qobject_cast<QWidget *>(popup))
            form->showMaximized();
    }

    void askProxyCredentials(VireloNetworkAccessManagerV1 *manager, QString *login, QString *password,
                             QNetworkReply *pendingReply) override
    {
        // Shown without blocking: the challenge is over before the user answers, so the dialog
        // gets no authenticator and gives the typed credentials to the proxy itself.
        auto *dialog = new VireloProxyPasswordDialog(login, password, nullptr);
        dialog->setObjectName(QStringLiteral("vroProxyPasswordDialog"));
        dialog->setReply(pendingReply);
        dialog->setAuthenticator(nullptr);
        dialog->setNetworkAccessManager(manager);
        QObject::connect(manager, &QObject::destroyed, dialog, &QObject::deleteLater);
        dialog->show();
    }
};

} // namespace

namespace {
// Whether the font family "Andika" can be drawn: the system's own copy (the package the
// program installs, the very file the program embeds), else the embedded face, registered
// now. Registering the embedded face where the system has it already would make fontconfig
// read and scan the whole face at every start, and once more when Qt rebuilds its font
// database after the registration; listing the families costs nothing extra, the database
// being filled before the first text anyway.
bool andikaAvailable()
{
    const QString andika = QStringLiteral("Andika");
    if (QFontDatabase().families().contains(andika))
        return true;
    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/vireloapplicationv1/fonts/andika"));
    return fontId >= 0 && QFontDatabase::applicationFontFamilies(fontId).contains(andika);
}
} // namespace

class VireloApplicationV1::Private
{
public:
    explicit Private(VireloApplicationV1 *o) : owner(o) {}

    VireloApplicationV1 *owner;
    VireloNetworkAccessManagerV1 *networkAccessManager = nullptr;
    VireloIdentitesV1 *identities = nullptr;
    QTranslator qtTranslator;
    QTranslator appTranslator;
    // The ratio, home path, title and format version every layer reads (registered).
    VireloProgramValuesV1 values;
    QString interfaceLanguage;
    QString userName;
    // Owns the update memory "vroUpdateRequest-<application name>".
    VireloUpdateRequestV1 *updateRequest = nullptr;
    QHostAddress localAddress;
    QHostAddress localNetmask;
    QString hardwareAddress;
    int argc = 0;
    char **argv = nullptr;
    QCommandLineParser *commandLineParser = nullptr;
    QSharedPointer<VireloMultiMediaSettingsV1> multiMediaSettings;
    CredentialsPrompt credentialsPrompt;
    UserNoticePresenter userNotices;
    bool networkServicesStarted = false;

    // The network services in the constructor's order: built where the constructor builds
    // them, then named, wired and asked for updates after the font and the translators.
    void buildNetworkServices();
    void startNetworkServices();
    // The network services, built and started on this first ask when they were deferred.
    Private *withNetworkServices()
    {
        if (!networkServicesStarted) {
            buildNetworkServices();
            startNetworkServices();
        }
        return this;
    }
};

VireloApplicationV1::VireloApplicationV1(int &argc, char **argv, QString applicationName,
                                         QString applicationVersion, QString organisationDomain,
                                         QString organisationName, QString unitVersion, bool gui)
    : QApplication(argc, argv), d(new Private(this))
{
    Q_UNUSED(gui)
    if (s_openGLLeftOut) {
        s_openGLLeftOut = false;
        // The X11 platform reads its integration at its first OpenGL question, else when the
        // first window is created: asked here, it takes the choice now, and the variable can
        // go. Other platforms read no such variable, and the question could make them set up
        // their OpenGL. The variable is emptied rather than removed, which changes the
        // environment in place while other threads may read it; Qt takes an empty variable
        // for an unset one.
        if (platformName() == QLatin1String("xcb"))
            QOpenGLContext::supportsThreadedOpenGL();
        qputenv(OpenGLIntegrationVariable, QByteArray(""));
    }
    // Every DOM document the program writes drops the characters XML does not allow, whatever
    // ran before: a saved "lom.xml" must not depend on whether a network call happened first.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);

    setApplicationName(applicationName);
    setApplicationVersion(applicationVersion);
    setOrganizationName(organisationName);
    setOrganizationDomain(organisationDomain);

    d->values.setUnitVersion(unitVersion);
    VireloProgramValuesV1::vroSetShared(&d->values);
    d->interfaceLanguage = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    d->argc = argc;
    d->argv = argv;
    d->userName = QString::fromLocal8Bit(qgetenv("USER"));
    if (d->userName.isEmpty())
        d->userName = QString::fromLocal8Bit(qgetenv("USERNAME"));

    // The manager knows neither windows nor identities: the application object gives it the
    // credential windows and hands its sign-on results to the identities.
    VireloNetworkAccessManagerV1::vroSetCredentialsPrompt(&d->credentialsPrompt);
    // Model code shows no window: what it tells the user comes here, and the message box
    // plays its sound through the multimedia player.
    VireloUserNotice::vroSetPresenter(&d->userNotices);
    VireloMessageBoxV1::vroSetSoundPlayerMaker(&VireloMultiMediaV1::vroMakeMessageBoxSoundPlayer);
    // Qt's network access manager starts its bearer management when the first one is built
    // (plugins loaded, a thread of its own): a program whose first window needs no network
    // builds it once that window is on the screen.
    const bool deferred = s_deferNetworkServices;
    s_deferNetworkServices = false;
    if (deferred)
        VireloNetworkAccessManagerV1::vroSetSharedMaker([this] { vroStartNetworkServices(); });
    else
        d->buildNetworkServices();
    d->values.setHomePath(QDir::homePath());

    if (andikaAvailable())
        setFont(QFont(QStringLiteral("Andika")));

    if (d->appTranslator.load(applicationName + QLatin1Char('_') + d->interfaceLanguage, QStringLiteral("./lang")))
        installTranslator(&d->appTranslator);
    if (d->qtTranslator.load(QStringLiteral("qt_") + d->interfaceLanguage,
                             QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        installTranslator(&d->qtTranslator);

    if (!deferred)
        d->startNetworkServices();

    if (!QCoreApplication::applicationName().isEmpty() && !QCoreApplication::applicationVersion().isEmpty()) {
        d->multiMediaSettings = QSharedPointer<VireloMultiMediaSettingsV1>(new VireloMultiMediaSettingsV1(nullptr),
                                                                          &QObject::deleteLater);
        d->multiMediaSettings->setObjectName(QStringLiteral("vireloapplicationmultimediasettingsv1"));
        VireloMultiMediaSettingsV1::vroSetShared(d->multiMediaSettings);
        loadPlugins(applicationDirPath() + QStringLiteral("/plugins"));
    }
}

void VireloApplicationV1::vroDeferNetworkServices()
{
    s_deferNetworkServices = true;
}

void VireloApplicationV1::vroLeaveOutOpenGL()
{
    // Every window is drawn with the raster engine. Qt's X11 platform still loads its GLX
    // integration for the first window, and with it the system's OpenGL driver (Mesa with its
    // LLVM back end on a machine without a hardware driver): some 35 ms before that window
    // shows, and megabytes of libraries, for nothing the program draws.
    if (!qEnvironmentVariableIsEmpty(OpenGLIntegrationVariable))
        return;
    qputenv(OpenGLIntegrationVariable, QByteArrayLiteral("none"));
    s_openGLLeftOut = true;
}

void VireloApplicationV1::vroReadTimeZoneOnce()
{
    // Without TZ, the C library looks at the system's zone file again (a file status) at every
    // conversion to local time, and Qt converts several times per date: every picture loaded
    // by its name asks for its file's date, the style sheets' pictures at each polish, some
    // two hundred times before an exercise's first frame. Named, the same file is read once.
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}

void VireloApplicationV1::vroStartNetworkServices()
{
    d->withNetworkServices();
}

void VireloApplicationV1::Private::buildNetworkServices()
{
    networkServicesStarted = true;
    VireloNetworkAccessManagerV1::vroSetSharedMaker(nullptr);

    networkAccessManager = new VireloNetworkAccessManagerV1(owner);
    // Shared before the identities exist: their network side takes the manager when built.
    VireloNetworkAccessManagerV1::vroSetShared(networkAccessManager);
    identities = new VireloIdentitesV1(owner);
    VireloIdentitesV1::vroSetShared(identities);
    QObject::connect(networkAccessManager, &VireloNetworkAccessManagerV1::signalSSOResponse, identities,
                     &VireloIdentitesV1::slotSetFromNetworkReply);
    QObject::connect(networkAccessManager, &VireloNetworkAccessManagerV1::signalSSOLoggedOut, identities,
                     &VireloIdentitesV1::vroReset);
    updateRequest = new VireloUpdateRequestV1(networkAccessManager, owner);
    // A process that ends on an uncaught exception (std::bad_alloc) runs no destructor:
    // the update guard's shared memory would stay in the temporary folder.
    s_updateRequest = updateRequest;
    static std::terminate_handler previous = nullptr;
    previous = std::set_terminate([] {
        if (s_updateRequest)
            s_updateRequest->vroDetach();
        if (previous)
            previous();
        std::abort();
    });
    QObject::connect(updateRequest, &VireloUpdateRequestV1::signalApplicationMessageStart, owner,
                     &VireloApplicationV1::signalApplicationMessageStart);
    QObject::connect(updateRequest, &VireloUpdateRequestV1::signalApplicationMessageEnd, owner,
                     &VireloApplicationV1::signalApplicationMessageEnd);
}

void VireloApplicationV1::Private::startNetworkServices()
{
    identities->setObjectName(QStringLiteral("VireloApplicationV1/VireloIdentitesV1"));
    QObject::connect(identities, &VireloIdentitesV1::signalLoaded, owner, &VireloApplicationV1::slotIdentityLoaded,
                     Qt::UniqueConnection);

    if (!QCoreApplication::applicationName().isEmpty() && !QCoreApplication::applicationVersion().isEmpty()) {
        // Only the first running instance asks for updates.
        updateRequest->vroGuardAndSend();
        updateRequest->vroTwoYearReminder();
    }
}

VireloApplicationV1::~VireloApplicationV1()
{
    // Services never asked for are not built now.
    VireloNetworkAccessManagerV1::vroSetSharedMaker(nullptr);
    if (d->updateRequest)
        d->updateRequest->vroDetach();
    s_updateRequest = nullptr;
    {
        // The key file outlives this detach only while another instance still holds the memory.
        const QSharedMemory probe(QStringLiteral("vroUpdateRequest-") + QCoreApplication::applicationName());
        if (QFile::exists(probe.nativeKey()))
            VRO_TRACE << "update memory still held by another instance:" << probe.nativeKey();
    }

    if (d->identities)
        d->identities->deleteLater();
    VireloNetworkAccessManagerV1::vroSetCredentialsPrompt(nullptr);
    VireloUserNotice::vroSetPresenter(nullptr);
    VireloMessageBoxV1::vroSetSoundPlayerMaker(nullptr);
    VireloNetworkAccessManagerV1::vroSetShared(nullptr);
    if (d->networkAccessManager)
        d->networkAccessManager->deleteLater();
    delete d->commandLineParser;
    d->commandLineParser = nullptr;
    if (d->updateRequest)
        d->updateRequest->deleteLater();
    d->multiMediaSettings.clear();

    // The event loop has ended: deliver the deletions scheduled above now, so the services are
    // gone (and have written their last lines) before the logger shuts down. Objects released
    // at the end of the run (the module objects, whose directories are removed) go in the same
    // pass and still find the application whole.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    delete d;
    d = nullptr;

    if (VireloLoggingV1::VireloLoggerV1::instance().level() == VireloLoggingV1::TraceLevel)
        VireloLoggingV1::VireloLoggerV1::Helper(VireloLoggingV1::TraceLevel).stream() << "~QtSingleApplication";
    VireloLoggingV1::VireloLoggerV1::deleteInstance();
}

VireloNetworkAccessManagerV1 *VireloApplicationV1::getNetworkAccessManager() const { return d->withNetworkServices()->networkAccessManager; }
VireloIdentitesV1 *VireloApplicationV1::getIdentities() const { return d->withNetworkServices()->identities; }

QString VireloApplicationV1::getHomePath() const { return d->values.homePath(); }
QString VireloApplicationV1::getApplicationTitle() const { return d->values.applicationTitle(); }
void VireloApplicationV1::setApplicationTitle(const QString &title) { d->values.setApplicationTitle(title); }
float VireloApplicationV1::getDisplayRatio() const { return d->values.displayRatio(); }
void VireloApplicationV1::setDisplayRatio(float ratio) { d->values.setDisplayRatio(ratio); }
QString VireloApplicationV1::getUnitVersion() const { return d->values.unitVersion(); }
void VireloApplicationV1::setUnitVersion(const QString &version) { d->values.setUnitVersion(version); }
QString VireloApplicationV1::getInterfaceLanguage() const { return d->interfaceLanguage; }
void VireloApplicationV1::setInterfaceLanguage(const QString &language) { d->interfaceLanguage = language; }
QString VireloApplicationV1::getUserName() const { return d->userName; }

void VireloApplicationV1::removeStartupTranslators()
{
    removeTranslator(&d->appTranslator);
    removeTranslator(&d->qtTranslator);
}

void vroRemoveStartupTranslators()
{
    if (VireloApplicationV1 *app = vroApp())
        app->removeStartupTranslators();
}
QSharedPointer<VireloMultiMediaSettingsV1> VireloApplicationV1::getMultiMediaSettings() const { return d->multiMediaSettings; }
QString VireloApplicationV1::getPackageFormat() const { return d->withNetworkServices()->updateRequest->getPackageFormat(); }
QString VireloApplicationV1::getDistributionCodename() const { return d->withNetworkServices()->updateRequest->getDistributionCodename(); }
QString VireloApplicationV1::getSystemDescription() const { return d->withNetworkServices()->updateRequest->getSystemDescription(); }
QString VireloApplicationV1::getUpdateIdentifier() const { return d->withNetworkServices()->updateRequest->getUpdateUid(); }

QCommandLineParser *VireloApplicationV1::getCommandLineParser()
{
    if (!d->commandLineParser)
        d->commandLineParser = new QCommandLineParser;
    return d->commandLineParser;
}

void VireloApplicationV1::centerWidgetOnScreen(QWidget *widget)
{
    vroCenterWidgetOnScreen(widget);
}

QString VireloApplicationV1::normalizeFileName(QString name)
{
    return VireloProgramValuesV1::normalizeFileName(name);
}

bool VireloApplicationV1::loadPlugins(const QString &directory)
{
    QList<QObject *> plugins;
    const QFileInfoList files = QDir(directory).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        QPluginLoader loader(file.absoluteFilePath());
        if (QObject *plugin = loader.instance())
            plugins.append(plugin);
    }
    VireloPluginLoaderV1::instance()->setPlugins(plugins);
    return !plugins.isEmpty();
}

void VireloApplicationV1::launchProcess(const QString &program, const QString &processName,
                                        const QString &workingDirectory, const QStringList &arguments)
{
    QProcess *process = new QProcess(this);
    process->setObjectName(processName);
    connect(process, &QProcess::errorOccurred, this, &VireloApplicationV1::slotProcessErrorHandler);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &VireloApplicationV1::slotAppliFinished);
    if (!workingDirectory.isEmpty())
        process->setWorkingDirectory(workingDirectory);
    process->start(program, arguments, QIODevice::ReadWrite);
}

QHostAddress VireloApplicationV1::getLocalAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.ip() != QHostAddress::LocalHost
                && !entry.broadcast().isNull()) {
                d->localAddress = entry.ip();
                d->localNetmask = entry.netmask();
                d->hardwareAddress = networkInterface.hardwareAddress();
            }
        }
    }
    return d->localAddress;
}

void VireloApplicationV1::slotProcessErrorHandler(QProcess::ProcessError error)
{
    emit signalVroApplicationProcessError(error, sender() ? sender()->objectName() : QString());
}

void VireloApplicationV1::slotAppliFinished(int, QProcess::ExitStatus) {}

void VireloApplicationV1::slotOnlineUpdateRequest(QNetworkReply *reply)
{
    // The update helper is connected to the manager itself; this slot only forwards.
    if (d->updateRequest)
        d->updateRequest->slotOnlineUpdateRequest(reply);
}

void VireloApplicationV1::slotReplyError(QNetworkReply::NetworkError)
{
    if (QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender()))
        reply->deleteLater();
}

void VireloApplicationV1::slotIdentityLoaded() {}

// --- command line ------------------------------------------------------------------------

namespace {

// Overwrites a secret in the process's own argument strings, so neither /proc/<pid>/cmdline
// nor QCoreApplication::arguments() shows it any more.
// Ends the process at once with the given text on stdout or stderr. The services built
// with the application object run threads of their own (sound server client, network,
// logger); running the exit handlers under them can crash the process at its very end, so
// the text is flushed and the process leaves without them.
[[noreturn]] void endProcess(const QString &text, FILE *stream, int status)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

void maskInPlace(char *argument, int from)
{
    for (char *c = argument + from; *c; ++c)
        *c = 'x';
}

} // namespace

namespace {

// The options the application object reads itself; the others are the program's.
struct ApplicationOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption noLog;
    QCommandLineOption user;
    QCommandLineOption password;
};

ApplicationOptions declareOptions(QCommandLineParser *parser, const QString &title)
{
    parser->setApplicationDescription(QCoreApplication::translate("main", title.toUtf8().constData()));
    const QCommandLineOption helpOption = parser->addHelpOption();
    const QCommandLineOption versionOption = parser->addVersionOption();
    ApplicationOptions options {
        helpOption,
        versionOption,
        QCommandLineOption(QStringList() << QStringLiteral("n") << QStringLiteral("nolog"),
                           QCoreApplication::translate("main", "No debug and No log.")),
        QCommandLineOption(QStringList() << QStringLiteral("u") << QStringLiteral("user"),
                           QCoreApplication::translate("main", "The user mail adress for authentification. This option must be followed by the --pass option"),
                           QCoreApplication::translate("main", "prenom.nom@exemple.fr"), QString()),
        QCommandLineOption(QStringList() << QStringLiteral("p") << QStringLiteral("password"),
                           QCoreApplication::translate("main", "The user passworword for authentification."),
                           QCoreApplication::translate("main", "motdepasse"), QString()),
    };
    parser->addOption(options.noLog);
    parser->addOption(options.user);
    parser->addOption(options.password);
    return options;
}

// Parses the arguments; ends the process on an error (options the parser does not know
// belong to main's launch options and are no error), on help and on version.
void parseOrEnd(QCommandLineParser *parser, const ApplicationOptions &options)
{
    if (!parser->parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser->unknownOptionNames();
        QString unknownText;
        if (unknown.size() == 1)
            unknownText = QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.").arg(unknown.first());
        else if (unknown.size() > 1)
            unknownText = QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.").arg(unknown.join(QStringLiteral(", ")));
        if (parser->errorText() != unknownText) {
            endProcess(parser->errorText() + QLatin1Char('\n'), stderr, 1);
        }
    }
    if (parser->isSet(options.help))
        endProcess(parser->helpText(), stdout, 0);
    if (parser->isSet(options.version))
        endProcess(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                   + QLatin1Char('\n'), stdout, 0);
}

// Blanks the password wherever the process's arguments carry it, alone or after its option.
void maskPasswordArguments(int argc, char **argv, const QString &password)
{
    const QByteArray secret = password.toLocal8Bit();
    for (int i = 0; i < argc; ++i) {
        char *argument = argv[i];
        if (!argument)
            continue;
        if (secret == argument) {
            maskInPlace(argument, 0);
            continue;
        }
        // "--password=secret" and "-psecret" carry the secret inside a longer argument.
        const QByteArray text(argument);
        for (const char *prefix : { "--password=", "-p=", "-p" }) {
            const QByteArray p(prefix);
            if (text.startsWith(p) && text.mid(p.size()) == secret) {
                maskInPlace(argument, p.size());
                break;
            }
        }
    }
}

} // namespace

void VireloApplicationV1::parseCommandLine()
{
    QCommandLineParser *parser = getCommandLineParser();
    const ApplicationOptions options = declareOptions(parser, d->values.applicationTitle());
    parseOrEnd(parser, options);

    const QString user = parser->value(options.user);
    const QString password = parser->value(options.password);
    if (!user.isEmpty())
        signInFromCommandLine(user, password);
    else if (!password.isEmpty())
        endProcess(parser->helpText(), stdout, 0);

    if (!parser->isSet(options.noLog)) {
        setUpLogging();
        qInstallMessageHandler(VireloLoggingV1::routeQtMessage);
    }
}

void VireloApplicationV1::signInFromCommandLine(const QString &user, const QString &password)
{
    QRegExp userTest(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}\\b"), Qt::CaseInsensitive);
    if (!userTest.exactMatch(user) || password.isEmpty())
        endProcess(getCommandLineParser()->helpText(), stdout, 0);

    vroStartNetworkServices();
    d->networkAccessManager->setLoginPassword(user, password);
    maskPasswordArguments(d->argc, d->argv, password);

    // Waits for the sign-on's answer, or its time limit, before the program goes on.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(d->networkAccessManager, &VireloNetworkAccessManagerV1::ssoAuthStatus, &loop, &QEventLoop::quit);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(SignInWaitLimitMs);
    QTimer::singleShot(0, d->networkAccessManager, &VireloNetworkAccessManagerV1::vroSSOLogin);
    loop.exec();
}

void VireloApplicationV1::setUpLogging()
{
    using namespace VireloLoggingV1;
    VireloLoggerV1 &logger = VireloLoggerV1::instance();
    logger.setLevel(TraceLevel);
    logger.addDestination(makeDebugOutputDestination());

    const QFileInfo folder(d->values.homePath() + QStringLiteral("/dunmarsh/virelo-tessaly/logs/"));
    if (folder.exists() && folder.isReadable()) {
        // The folder's path without its trailing "/", so the file name holds no "//".
        const QString path = QDir(folder.absoluteFilePath()).absolutePath() + QDir::separator()
                + QCoreApplication::applicationName() + QStringLiteral(".log");
        QFile file(path);
        if (file.open(QIODevice::ReadWrite)) {
            file.close();
            logger.addDestination(makeFileDestination(path, true, 4194304, 5));
        }
    }
}
