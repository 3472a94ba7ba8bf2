/*
 * Downloads the activity report over HTTP and posts identity changes over XML-RPC, answering its
 * owner by signals. A report starts in slotGetMyLogsAsPDF(), which tags the reply with an object
 * name; the manager is shared, so answerReportChallenge() and slotLogsPDFDownloaded() recognise
 * their own reply by that tag. The body stays in memory until the transfer ends, must begin like a
 * PDF, and is then written to a temporary folder owned by this object. An update leaves through
 * vroUpdateIdentitie() and comes back in rpcUpdated() or rpcFault().
 */
#include "vireloidentitesnetworkv1.h"

#include "virelodownloadprogressbar/virelodownloadprogressbar.h"
#include "virelologgerv1/virelologgerv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcclient/xmlrpcclient.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char *const downloadLogsName = "downloadLogs";
const char *const challengeAnsweredProperty = "vroReportChallengeAnswered";

int portOf(const QUrl &url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool sameServer(const QUrl &a, const QUrl &b)
{
    // Without the first test, two addresses lacking a host would match each other.
    return !a.host().isEmpty() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

// A PDF document starts with its header, "%PDF-" and the version.
bool looksLikePdf(const QByteArray &body)
{
    return body.startsWith("%PDF-");
}

} // namespace

VireloIdentitesNetworkV1::VireloIdentitesNetworkV1(QObject *parent)
    : QObject(parent)
{
    m_manager = VireloNetworkAccessManagerV1::vroShared();
    m_client = new XmlRpcClient(QUrl(VireloNetworkSettingsV1::webadminXml() + QStringLiteral("login.php")), this);
    if (m_manager) {
        connect(m_manager.data(), &VireloNetworkAccessManagerV1::ssoAuthStatus, this,
                &VireloIdentitesNetworkV1::slotSSOStatusChanged, Qt::UniqueConnection);
        // The manager raises this for any of its replies, hence the checks in the slot. Qt reads
        // the authenticator as soon as the signal returns, so the slot must run directly and not
        // be queued.
        connect(m_manager.data(), &QNetworkAccessManager::authenticationRequired, this,
                &VireloIdentitesNetworkV1::answerReportChallenge, Qt::UniqueConnection);
    }
}

VireloIdentitesNetworkV1::~VireloIdentitesNetworkV1()
{
    delete m_client;
    // The bars are windows of their own; once the application is closing down they go with it.
    if (!QCoreApplication::closingDown())
        for (const QPointer<VireloDownloadProgressBar> &bar : qAsConst(m_progressBars))
            delete bar.data();
}

QString VireloIdentitesNetworkV1::vroDefaultReportName()
{
    return QStringLiteral("tempNameTessalyLogs.pdf");
}

QString VireloIdentitesNetworkV1::vroReportFileName(const QByteArray &contentDisposition)
{
    QByteArray raw = VireloDownloadProgressBar::fileNameFromContentDisposition(contentDisposition);
    // Cut before decoding: the bytes "a.pdf", zero, "x" leave "a.pdf".
    const int zero = raw.indexOf('\0');
    if (zero >= 0)
        raw.truncate(zero);
    QString name = QString::fromUtf8(raw);
    // Only the last component: the file always lands in the report folder itself.
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // Both separators count, whatever the platform: in "a/b\c.pdf" the last one is at 3, so mid(4)
    // keeps "c.pdf". With no separator the index is -1 and the whole name stays.
    name = name.mid(separator + 1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return vroDefaultReportName();
    return name;
}

void VireloIdentitesNetworkV1::slotSSOStatusChanged(int status)
{
    if (status != 1 || !m_manager)
        return;
    if (VireloNetworkSettingsV1::isSchoolLogin(m_manager->vroGetLogin()))
        m_client->setUrl(QUrl(VireloNetworkSettingsV1::schoolWebadminXml() + QStringLiteral("login.php")));
}

void VireloIdentitesNetworkV1::rpcLoaded(QVariant &result, QNetworkReply *reply)
{
    emit signalServerReturnIdentite(result, reply);
}

void VireloIdentitesNetworkV1::rpcFault(int code, QString message)
{
    VRO_DEBUG << "identity update failed:" << code << VireloNetworkAccessManagerV1::vroMaskCredentials(message);
}

void VireloIdentitesNetworkV1::rpcUpdated(QVariant &result, QNetworkReply *reply)
{
    // A result without a "Message" gives an empty text, which is still passed on.
    Q_UNUSED(reply)
    QByteArray bytes = result.toMap().value(QStringLiteral("Message")).toByteArray();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    emit signalServerMessageAvailable(QString::fromLatin1(bytes));
}

void VireloIdentitesNetworkV1::vroUpdateIdentitie(QVariantMap identity)
{
    // The map is the call's single parameter. The slots are named as text and matched at run time,
    // so renaming one or changing its parameters breaks the reply without a compile error.
    m_client->call(QStringLiteral("virelo.sso.updateLogin"), QVariantList { identity }, this,
                   SLOT(rpcUpdated(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
}

void VireloIdentitesNetworkV1::slotGetMyLogsAsPDF()
{
    if (!m_manager)
        return;
    QUrl url(VireloNetworkSettingsV1::productServer() + QStringLiteral("export_logs.php"));
    // "virelo-tessaly" asks without a query; another application adds its own name as "logiciel".
    if (QCoreApplication::applicationName() != QLatin1String("virelo-tessaly")) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("logiciel"), QCoreApplication::applicationName());
        url.setQuery(query);
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(VireloNetworkSettingsV1::transferTimeoutMs());
    QNetworkReply *reply = m_manager->get(request);
    // Set before control returns to the event loop, so the tag is in place when a challenge or
    // finished() arrives.
    reply->setObjectName(QLatin1String(downloadLogsName));
    VireloNetworkAccessManagerV1::vroLimitReplySize(reply);

    // Without a parent the bar is a window that nothing else here owns. The list of guarded
    // pointers lets the destructor delete the bars that remain and pass over those already gone.
    auto *bar = new VireloDownloadProgressBar(reply, nullptr);
    m_progressBar = bar;
    m_progressBars.append(bar);
    bar->show();
    connect(reply, &QNetworkReply::finished, this, &VireloIdentitesNetworkV1::slotLogsPDFDownloaded,
            Qt::UniqueConnection);
}

void VireloIdentitesNetworkV1::answerReportChallenge(QNetworkReply *reply, QAuthenticator *authenticator)
{
    if (!reply || !authenticator || !m_manager || reply->objectName() != QLatin1String(downloadLogsName))
        return;
    // Only the product server's own challenge, and only once: a refusal ends the download.
    if (!sameServer(reply->url(), QUrl(VireloNetworkSettingsV1::productServer()))) {
        VRO_DEBUG << "activity report: challenge of another host left unanswered:" << reply->url().host();
        return;
    }
    // A second challenge on the same reply means the credentials were refused. Leaving the
    // authenticator untouched makes Qt finish the reply with an error.
    if (reply->property(challengeAnsweredProperty).toBool())
        return;
    reply->setProperty(challengeAnsweredProperty, true);
    authenticator->setUser(VireloNetworkAccessManagerV1::vroBasicCredential(m_manager->vroGetLogin()));
    authenticator->setPassword(VireloNetworkAccessManagerV1::vroBasicCredential(m_manager->vroGetPassword()));
}

QString VireloIdentitesNetworkV1::reportFolder()
{
    // Created at the first report and reused by later ones; a folder that could not be created is
    // tried again at the next call. It is removed from disk together with this object.
    if (!m_reportFolder || !m_reportFolder->isValid())
        m_reportFolder.reset(new QTemporaryDir());
    return m_reportFolder->isValid() ? m_reportFolder->path() : QString();
}

void VireloIdentitesNetworkV1::slotLogsPDFDownloaded()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->objectName() != QLatin1String(downloadLogsName))
        return;

    const QString name = vroReportFileName(reply->rawHeader("Content-Disposition"));
    const QNetworkReply::NetworkError error = reply->error();
    // An abort for size can carry the same error code as a cancel by the user; the property tells
    // them apart, and only the cancel ends without a message.
    const bool cancelled = error == QNetworkReply::OperationCanceledError
        && !reply->property("vroReplyTooLarge").toBool();
    const QByteArray body = reply->readAll();
    // Deletion waits for the event loop, so errorString() can still be read below.
    reply->deleteLater();
    if (m_progressBar)
        m_progressBar->close();

    if (cancelled)
        return;
    // An error page, a refused sign-in or a cut transfer is no report: nothing is opened.
    if (!looksLikePdf(body)) {
        VRO_DEBUG << "activity report: no PDF received," << error
                  << VireloNetworkAccessManagerV1::vroMaskCredentials(reply->errorString());
        emit signalErrorPDFDownload(tr("Le journal d'activités n'a pas pu être téléchargé.\n"));
        return;
    }

    const QString folder = reportFolder();
    // The "/nonexistent" path only fills the error message: an empty folder fails the next test
    // before open() is tried.
    const QString path = (folder.isEmpty() ? QStringLiteral("/nonexistent") : folder) + QLatin1Char('/') + name;
    QFile file(path);
    if (folder.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit signalErrorPDFDownload(tr("Erreur d'écriture du fichier : %1\n").arg(path));
        return;
    }
    // Restricted to the owner before any content is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = file.write(body) == body.size();
    // Closed before the path is handed on, so the buffered bytes are flushed when a viewer opens
    // it.
    file.close();
    if (!written) {
        emit signalErrorPDFDownload(tr("Erreur d'écriture du fichier : %1\n").arg(path));
        return;
    }
    emit signalPDFDownloaded(path);
}
