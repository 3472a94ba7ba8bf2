#ifndef VIRELOAPPLICATIONV1_H
#define VIRELOAPPLICATIONV1_H

#include <QApplication>
#include <QHostAddress>
#include <QNetworkReply>
#include <QProcess>
#include <QSharedPointer>
#include <QString>

class QCommandLineParser;
class QWidget;
class VireloNetworkAccessManagerV1;
class VireloIdentitesV1;
class VireloMultiMediaSettingsV1;

// The program's one application object. Every component reaches it through
// qobject_cast<VireloApplicationV1*>(qApp) (or vroApp()) for the shared services.
class VireloApplicationV1 : public QApplication
{
    Q_OBJECT
public:
    VireloApplicationV1(int &argc, char **argv, QString applicationName, QString applicationVersion,
                        QString organisationDomain, QString organisationName, QString unitVersion,
                        bool gui = true);
    ~VireloApplicationV1() override;

    // Has the next application object build its network services (the network access
    // manager, the identities and the update request it sends) on their first use instead of
    // in its constructor, for a program whose first window needs none of them: that window
    // shows sooner. Call it before building the application object. The program then calls
    // vroStartNetworkServices() once that window is on the screen, before any code that
    // reaches the identities through VireloIdentitesV1::vroShared() (which cannot build
    // them); getNetworkAccessManager(), getIdentities(), the update details and
    // VireloNetworkAccessManagerV1::vroShared() build them on their first call.
    static void vroDeferNetworkServices();
    // Leaves Qt's OpenGL integration out of the X11 platform, for a program that draws only
    // with the raster engine, unless the user chose an integration (QT_XCB_GL_INTEGRATION).
    // Call it first in main(), before any thread starts: it adds to the environment. The
    // application object then settles the choice and empties the variable again, so that the
    // programs it starts choose for themselves.
    static void vroLeaveOutOpenGL();
    // Has the C library read the system's time zone once for the whole run, unless the user
    // chose a zone (TZ). Call it first in main(), before any thread starts: it adds to the
    // environment. The zone is the same; a change of the system's zone while the program runs
    // is seen at its next start, by the program and by the programs it starts.
    static void vroReadTimeZoneOnce();
    // Builds the network services now, as the constructor does unless they were deferred
    // (nothing once they are built). The same objects, connections and settings either way.
    void vroStartNetworkServices();

    // The network access manager of the process (child of the application object).
    VireloNetworkAccessManagerV1 *getNetworkAccessManager() const;
    // The signed-in user's identity object (child of the application object).
    VireloIdentitesV1 *getIdentities() const;
    // The home path kept at start-up.
    QString getHomePath() const;
    // The long application title (empty until main sets it).
    QString getApplicationTitle() const;
    void setApplicationTitle(const QString &title);
    // The display ratio the design sizes are multiplied by (1.0 by default).
    float getDisplayRatio() const;
    void setDisplayRatio(float ratio);
    // The module format version the package writer stores.
    QString getUnitVersion() const;
    void setUnitVersion(const QString &version);
    // The interface language code ("fr", "en", ...).
    QString getInterfaceLanguage() const;
    void setInterfaceLanguage(const QString &language);
    // Takes the translators of the start-up language out of the application, for a window
    // that installs those of a language the user chose: left in place they would answer for
    // every text the chosen language's files leave untranslated (French, the source language,
    // has none).
    void removeStartupTranslators();
    // The user name kept at start-up (USER, else USERNAME).
    QString getUserName() const;
    // A copy of the shared pointer to the multimedia settings (empty before their creation).
    QSharedPointer<VireloMultiMediaSettingsV1> getMultiMediaSettings() const;
    // The command-line parser, created on the first call.
    QCommandLineParser *getCommandLineParser();
    // Centres a widget on the screen that holds it; nothing for a null widget.
    void centerWidgetOnScreen(QWidget *widget);
    // The normalised file name (lower case, accents folded, other characters as "-").
    static QString normalizeFileName(QString name);

    // Reads the application's own options, signs in when a user and password are given,
    // and sets up logging unless "-n" is given. May end the process (help, version, errors).
    void parseCommandLine();
    // Adds the standard-error and, when the user's log folder exists, the log-file destinations.
    void setUpLogging();

    // Loads every plugin file of the directory into the plugin list; true when any loaded.
    bool loadPlugins(const QString &directory);

    // Dormant services, compiled in and reached by nothing in the program.
    void launchProcess(const QString &program, const QString &processName,
                       const QString &workingDirectory, const QStringList &arguments);
    QHostAddress getLocalAddress();

    // Package format ("deb"/"rpm"), distribution codename, system description and update
    // identifier filled by the online update request.
    QString getPackageFormat() const;
    QString getDistributionCodename() const;
    QString getSystemDescription() const;
    QString getUpdateIdentifier() const;

signals:
    void signalApplicationReady();
    virtual void signalDownloaded(QString);
    void signalApplicationMessageStart();
    void signalApplicationMessageEnd();
    void signalVroApplicationProcessError(QProcess::ProcessError, QString);

public slots:
    void slotProcessErrorHandler(QProcess::ProcessError error);
    void slotAppliFinished(int exitCode, QProcess::ExitStatus status);
    // Handles the answer of the online update request.
    void slotOnlineUpdateRequest(QNetworkReply *reply);
    void slotReplyError(QNetworkReply::NetworkError error);
    void slotIdentityLoaded();

private:
    // Signs in with the user and password of the command line (ends the process, showing the
    // help, when the user is no mail address or the password is missing) and waits for it.
    void signInFromCommandLine(const QString &user, const QString &password);

    class Private;
    Private *d;
};

// The running application object (null outside a VireloApplicationV1 process).
inline VireloApplicationV1 *vroApp()
{
    return qobject_cast<VireloApplicationV1 *>(QCoreApplication::instance());
}

#endif // VIRELOAPPLICATIONV1_H
