/*
 * Asks an update server over HTTP for a message to show to the user, and once the executable is
 * old enough hands the same address to a network thread. A shared memory segment holding a process
 * number decides which instance sends. The address is put together from the application name and
 * version, the detected distribution, a machine identifier and the executable's age. The reply
 * comes back through the manager's finished signal and ends in a message box, in a new request to
 * a redirection target, or in nothing. The application name must be set before the object is
 * constructed.
 */
#include "vireloupdaterequestv1.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "virelonetworkthreadv1/virelonetworkthreadv1.h"
#include "xmlrpcv1/xmlrpcobject.h"

#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTextStream>
#include <QWidget>

#include <csignal>
#include <cerrno>

namespace {

// Marks the replies of this class, so that the slot can tell them from others of the same manager.
const char replyName[] = "OnlineUpdateRequest";

const QStringList &debianNames()
{
    static const QStringList names { QStringLiteral("squeeze"), QStringLiteral("wheezy"), QStringLiteral("jessy"),
                                     QStringLiteral("sid") };
    return names;
}

const QStringList &ubuntuNames()
{
    static const QStringList names {
        QStringLiteral("warty"),    QStringLiteral("hoary"),   QStringLiteral("breezy"),   QStringLiteral("edgy"),
        QStringLiteral("feisty"),   QStringLiteral("gutsy"),   QStringLiteral("intrepid"), QStringLiteral("jaunty"),
        QStringLiteral("karmik"),   QStringLiteral("maverick"), QStringLiteral("natty"),   QStringLiteral("oneiric"),
        QStringLiteral("quantal"),  QStringLiteral("raring"),  QStringLiteral("saucy"),    QStringLiteral("trusty") };
    return names;
}

// One name also stands in ubuntuNames(); detection tests both lists together, so the overlap has
// no effect.
const QStringList &ubuntuLongTermNames()
{
    static const QStringList names { QStringLiteral("dapper"), QStringLiteral("hardy"), QStringLiteral("lucid"),
                                     QStringLiteral("precise"), QStringLiteral("trusty") };
    return names;
}

// Paired by position with mintUbuntuNames(): both lists must keep the same length and order.
const QStringList &mintNames()
{
    static const QStringList names { QStringLiteral("maya"), QStringLiteral("nadia"), QStringLiteral("olivia") };
    return names;
}

const QStringList &mintUbuntuNames()
{
    static const QStringList names { QStringLiteral("precise"), QStringLiteral("quantal"), QStringLiteral("raring") };
    return names;
}

const QStringList &rpmNames()
{
    static const QStringList names { QStringLiteral("thornicroft") };
    return names;
}

// True when a process of that number runs (a crashed first instance leaves the update
// memory behind with its number in it).
bool processRuns(qint32 pid)
{
    // kill() treats zero and negative numbers as process groups, so they must not reach it.
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means that it
    // exists but belongs to another user, so it counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

VireloUpdateRequestV1::VireloUpdateRequestV1(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager)
{
    // The key is fixed here from the application name; a name set later does not change it. The
    // parent, this object, deletes the memory object.
    m_memory = new QSharedMemory(QStringLiteral("vroUpdateRequest-") + QCoreApplication::applicationName(), this);
}

VireloUpdateRequestV1::~VireloUpdateRequestV1()
{
    vroDetach();
}

// Does nothing when already detached, so the destructor can call it again after an earlier
// explicit call. On Unix the segment disappears with its last attached process, which lets the
// next start create it anew.
void VireloUpdateRequestV1::vroDetach()
{
    if (m_memory && m_memory->isAttached())
        m_memory->detach();
}

QString VireloUpdateRequestV1::updateServer()
{
    QString base = VireloNetworkSettingsV1::value(QStringLiteral("network/updateServer"),
                                                  QStringLiteral("http://update.virelo.example/"))
                       .toString()
                       .trimmed();
    // updateUrl() appends its path directly, so a setting without the final slash would run into
    // the first path word.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

bool VireloUpdateRequestV1::vroGuardAndSend()
{
    // Both values become parts of the request path, and the name is also part of the memory key.
    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationVersion().isEmpty())
        return false;
    // A repeated call lets go of its own attachment first, so that it goes through the same
    // create-or-attach decision again.
    if (m_memory->isAttached())
        m_memory->detach();

    bool send = false;
    // Creation succeeds for one process only, which makes it the test for the first instance. The
    // segment has room for one process number.
    if (m_memory->create(int(sizeof(qint32)), QSharedMemory::ReadWrite)) {
        send = true;
    } else if (m_memory->error() == QSharedMemory::AlreadyExists && m_memory->attach(QSharedMemory::ReadWrite)) {
        // The first instance writes its process number; when that process is gone (it
        // crashed and left the memory behind) this instance takes its place.
        if (m_memory->lock()) {
            qint32 owner = 0;
            // The number is copied out under the lock and examined after it is released, so other
            // instances are not held up by the process check.
            memcpy(&owner, m_memory->constData(), sizeof(owner));
            m_memory->unlock();
            send = !processRuns(owner);
        }
    }
    if (send) {
        sendRequest(updateUrl());
        if (m_memory->lock()) {
            // Later instances compare against this number. When a dead owner is replaced, it
            // overwrites the old one.
            const qint32 pid = qint32(QCoreApplication::applicationPid());
            memcpy(m_memory->data(), &pid, sizeof(pid));
            m_memory->unlock();
        }
    }
    return send;
}

void VireloUpdateRequestV1::sendRequest(const QUrl &url)
{
    // The guarded pointer turns null when the manager is destroyed elsewhere.
    if (!m_manager)
        return;
    // The slot drops this connection when an answer arrives, so each request, redirected ones
    // included, has to connect again. The unique connection keeps a second call from having the
    // slot run twice for one reply.
    connect(m_manager.data(), &QNetworkAccessManager::finished, this, &VireloUpdateRequestV1::slotOnlineUpdateRequest,
            Qt::UniqueConnection);
    QNetworkRequest request(url);
    // Redirections are followed here, a bounded number of times, not by the network layer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    reply->setObjectName(QLatin1String(replyName));
    VireloNetworkAccessManagerV1::vroLimitReplySize(reply);
    connect(reply, &QNetworkReply::errorOccurred, this, &VireloUpdateRequestV1::slotReplyError, Qt::UniqueConnection);
}

bool VireloUpdateRequestV1::isReminderDue(const QDateTime &created, const QDateTime &now)
{
    // Counts calendar months, not days, and the comparison is strict: a file created on 15 January
    // 2020 at 10:00 is not yet due on 15 January 2022 at 10:00, but is one second later.
    return created.isValid() && created.addMonths(24) < now;
}

QDateTime VireloUpdateRequestV1::executableCreated()
{
    const QFileInfo info(QCoreApplication::applicationFilePath());
    const QDateTime birth = info.birthTime();
    // The birth time is invalid where the file system does not report one.
    return birth.isValid() ? birth : info.metadataChangeTime();
}

int VireloUpdateRequestV1::getExecutableAgeInDays()
{
    // Dates count, not elapsed hours: from 23:55 to 00:05 the next day is already 1.
    return int(executableCreated().daysTo(QDateTime::currentDateTime()));
}

bool VireloUpdateRequestV1::vroTwoYearReminder()
{
    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationVersion().isEmpty())
        return false;
    if (!isReminderDue(executableCreated(), QDateTime::currentDateTime()))
        return false;
    auto *thread = new VireloNetworkThreadV1(updateUrl());
    thread->start(QThread::InheritPriority);
    return true;
}

void VireloUpdateRequestV1::setSystemFiles(const QString &lsbRelease, const QString &fedoraRelease)
{
    m_lsbRelease = lsbRelease;
    m_fedoraRelease = fedoraRelease;
    // Empty results make the next getter run the detection again with the new paths.
    m_codename.clear();
    m_format.clear();
}

// The first file takes precedence: the second is looked at only when the first does not exist, and
// then only the format becomes known. An unrecognised codename leaves both results empty, and the
// getters try again on each call while their value is empty.
void VireloUpdateRequestV1::detectDistribution()
{
    if (QFileInfo::exists(m_lsbRelease)) {
        QFile file(m_lsbRelease);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            static const QRegularExpression codenameLine(QStringLiteral("DISTRIB_CODENAME=(.*)"));
            QTextStream stream(&file);
            // The file is small; a line is read at most 4 KiB at a time.
            while (!stream.atEnd() && m_codename.isEmpty()) {
                const QString line = stream.readLine(4096).trimmed();
                const QRegularExpressionMatch match = codenameLine.match(line);
                if (!match.hasMatch())
                    continue;
                const QString capture = match.captured(1);
                // The capture must equal a listed name exactly; otherwise the loop goes on to the
                // next line.
                if (debianNames().contains(capture) || ubuntuNames().contains(capture)
                    || ubuntuLongTermNames().contains(capture)) {
                    m_codename = capture.trimmed();
                    m_format = QStringLiteral("deb");
                } else if (mintNames().contains(capture)) {
                    // Translates to the Ubuntu name at the same position: "nadia" is at index 1,
                    // which gives "quantal".
                    m_codename = mintUbuntuNames().at(mintNames().indexOf(capture));
                    m_format = QStringLiteral("deb");
                } else if (rpmNames().contains(capture)) {
                    m_codename = capture.trimmed();
                    m_format = QStringLiteral("rpm");
                }
            }
            file.close();
        }
    } else if (QFileInfo::exists(m_fedoraRelease)) {
        m_format = QStringLiteral("rpm");
    }
}

QString VireloUpdateRequestV1::getDistributionCodename()
{
    if (m_codename.isEmpty())
        detectDistribution();
    return m_codename;
}

QString VireloUpdateRequestV1::getPackageFormat()
{
    if (m_format.isEmpty())
        detectDistribution();
    return m_format;
}

QString VireloUpdateRequestV1::getSystemDescription()
{
    // With "trusty" this gives "linux-trusty-deb-amd64". Unknown parts stay empty but keep their
    // hyphens, so a system with only the second release file gives "linux--rpm-amd64".
    m_systemDescription = QStringLiteral("linux-") + getDistributionCodename() + QLatin1Char('-') + getPackageFormat()
                          + QStringLiteral("-amd64");
    return m_systemDescription;
}

QString VireloUpdateRequestV1::updateUidOf(const QString &hardwareAddress)
{
    // The hex step encodes the characters of the address, not its byte values: "00:1A" becomes
    // "001a", then "30303161", and that text is put into base64. The result must stay stable,
    // since it identifies the machine to the server.
    QByteArray machine = hardwareAddress.isEmpty() ? QByteArray("000102030405")
                                                   : hardwareAddress.toLower().remove(QLatin1Char(':')).toUtf8();
    return QString::fromLatin1(machine.toHex().toBase64());
}

QString VireloUpdateRequestV1::getUpdateUid()
{
    QString hardware;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // There is no early exit, so the last suitable interface wins. With none, the address stays
    // empty and updateUidOf() uses its fixed value.
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            // A dot in the address text picks out interfaces with an IPv4 address; an all-zero
            // hardware address identifies no machine.
            if (interface.hardwareAddress() != QLatin1String("00:00:00:00:00:00")
                && entry.ip().toString().contains(QLatin1Char('.')))
                hardware = interface.hardwareAddress();
        }
    }
    m_uid = updateUidOf(hardware);
    return m_uid;
}

QUrl VireloUpdateRequestV1::updateUrl()
{
    // The age travels as base64 of its decimal digits: 400 becomes "NDAw".
    const QString age = QString::fromLatin1(QString::number(getExecutableAgeInDays()).toLatin1().toBase64());
    const QString address = updateServer() + QStringLiteral("application/") + QCoreApplication::applicationName()
                            + QStringLiteral("/version/") + QCoreApplication::applicationVersion()
                            + QStringLiteral("/os/") + getSystemDescription() + QStringLiteral("/dist/")
                            + getDistributionCodename() + QStringLiteral("/format/xml/uid/") + getUpdateUid()
                            + QStringLiteral("/age/") + age + QLatin1Char('/');
    return QUrl(address);
}

void VireloUpdateRequestV1::slotOnlineUpdateRequest(QNetworkReply *reply)
{
    // Replies to other users of the manager are left untouched, including their deletion.
    if (!reply || reply->objectName() != QLatin1String(replyName))
        return;
    // Must come before the redirection below, because sendRequest() connects the slot again and a
    // later disconnect would lose the next answer.
    if (m_manager)
        disconnect(m_manager.data(), &QNetworkAccessManager::finished, this,
                   &VireloUpdateRequestV1::slotOnlineUpdateRequest);

    if (reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 200 && status <= 299) {
            const QByteArray body = reply->readAll();
            int faultCode = 0;
            QString faultText;
            QDomDocument document;
            // The screening runs first, so the DOM parser sees only text that passed it.
            if (XmlRpcObject::vroScreenDocument(QString::fromUtf8(body), &faultCode, &faultText)
                && document.setContent(body)) {
                QString title;
                QString description;
                // Later values overwrite earlier ones, so several application elements still lead
                // to a single message.
                for (QDomElement application = document.documentElement().firstChildElement(QStringLiteral("application"));
                     !application.isNull(); application = application.nextSiblingElement(QStringLiteral("application"))) {
                    for (QDomElement child = application.firstChildElement(); !child.isNull();
                         child = child.nextSiblingElement()) {
                        if (child.tagName() == QLatin1String("title"))
                            title = child.text();
                        else if (child.tagName() == QLatin1String("description"))
                            description = child.text();
                    }
                }
                if (!title.isEmpty())
                    showMessage(title, description);
            }
        } else if (status >= 300 && status <= 399) {
            const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            // The counter is not reset, so the limit covers all requests of this object. Past it
            // the redirection is dropped silently.
            if (target.isValid() && m_redirections < maximumRedirections) {
                ++m_redirections;
                // A relative target such as "/new/" is completed with the scheme and host of the
                // address just answered.
                sendRequest(reply->url().resolved(target));
            }
        }
    }
    reply->deleteLater();
}

// Relies on sender(), so it has an effect only when a reply's signal invokes it.
void VireloUpdateRequestV1::slotReplyError(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error)
    if (QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender()))
        reply->deleteLater();
}

void VireloUpdateRequestV1::showMessage(const QString &title, const QString &description)
{
    // Without a box neither signal is emitted, so a start is not announced without an end to
    // follow.
    VireloMessageBoxV1 *box = VireloMessageBoxV1::showOverLastWindow(title, description);
    if (!box)
        return;
    box->setObjectName(QStringLiteral("vroUpdateMessage"));
    // The end is tied to the box's destruction, not to its being hidden, and is connected before
    // the start is announced.
    connect(box, &QObject::destroyed, this, &VireloUpdateRequestV1::signalApplicationMessageEnd, Qt::UniqueConnection);
    emit signalApplicationMessageStart();
}
