/*
 * Drives the sign-in form, a stack of pages for login, account creation, password recovery and
 * default domain, plus a status page that leads back to a chosen one. Sign-in checks the address,
 * gives the credentials to the network access manager and waits for its status, which
 * slotSSOAuthStatus() turns into a message and, on success, a remembered login. Account and
 * recovery requests use a separate XML-RPC client and end in showReply() or rpcFault(). Recent
 * logins and domains are kept in QSettings, newest last. Showing the form starts a test of the
 * sign-on host, whose result enables or disables the sign-on buttons.
 */
#include "virelossologinv1.h"
#include "ui_virelossologinv1.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "virelonetworktests/virelonetworktests.h"
#include "vireloscreenv1/vireloscreenv1.h"
#include "xmlrpcclient/xmlrpcclient.h"
#include "xmlrpcv1/xmlrpctext.h"

#include <QApplication>
#include <QCompleter>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QNetworkReply>
#include <QScreen>
#include <QSettings>
#include <QStringListModel>

namespace {

const char *const lastLoginsKey = "LastLogins";
const char *const lastDomainsKey = "LastDomains";
// Full lists drop their first entry, the oldest, before a new one is appended.
const int maxLastLogins = 31;
const int maxLastDomains = 6;
// The one fault code on which rpcFault() starts the sign-on again.
const int xmlRpcTransportFault = -32300;

const char *const pictureError = ":/virelossologinv1/erreur";
const char *const pictureOk = ":/virelossologinv1/ok";

QPixmap picture(const char *path)
{
    return QPixmap(QString::fromLatin1(path));
}

// The sign-on service's strings arrive as their Latin-1 bytes (as UTF-8 bytes when they hold
// a character beyond Latin-1); they end at the first zero byte.
QString latin1Text(const QVariant &value)
{
    return vroXmlRpcText(value.type() == QVariant::ByteArray ? value : QVariant(value.toString().toLatin1()));
}

QString statusText(const QVariant &value)
{
    // The status may come as bytes or as a number: 200 becomes "200" either way, so showReply()
    // needs a single comparison.
    return value.type() == QVariant::ByteArray ? latin1Text(value) : value.toString();
}

} // namespace

VireloSSOLoginV1::VireloSSOLoginV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloSSOLoginV1)
{
    ui->setupUi(this);
    // Replaces all window flags. No window type is among them, so the form can still be embedded
    // in a parent.
    setWindowFlags(Qt::FramelessWindowHint);

    m_emailPattern = QRegExp(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z0-9.-]{2,}\\b"), Qt::CaseInsensitive,
                             QRegExp::RegExp);
    // Starts at "@" without a word boundary, because there is no word character before it:
    // "@ecole.fr" matches as a whole.
    m_domainPattern = QRegExp(QStringLiteral("@[A-Z0-9.-]+\\.[A-Z0-9.-]{2,}\\b"), Qt::CaseInsensitive, QRegExp::RegExp);

    setNetworkAccessManager(VireloNetworkAccessManagerV1::vroShared());

    m_client = new XmlRpcClient(QUrl(VireloNetworkSettingsV1::webadminXml() + QStringLiteral("resetpassword.php")), this);
    // Must exist before the lists are read below, since vroSSOLoginGetLastDomains() goes through
    // it.
    m_settings = new QSettings(QStringLiteral("virelo"), QStringLiteral("ssologin"), this);

    const QStringList logins = m_settings->value(QLatin1String(lastLoginsKey), QStringList()).toStringList();
    m_loginsCompleter = new QCompleter(logins, this);
    m_loginsCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    // Completed in the field itself: a list opening under the login would cover the password
    // field, take the click meant for it, and leave the password to be typed, in clear, into
    // the login.
    m_loginsCompleter->setCompletionMode(QCompleter::InlineCompletion);
    ui->leLogin->setCompleter(m_loginsCompleter);

    const QStringList domains = vroSSOLoginGetLastDomains();
    m_domainsCompleter = new QCompleter(domains, this);
    m_domainsCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    ui->leSSODomainValue->setCompleter(m_domainsCompleter);
    // The newest domain is last. Its label is more than display: on_btnLogin_clicked() appends
    // that text to a login typed without "@".
    if (!domains.isEmpty())
        ui->lblVireloSSODomainDisplay->setText(domains.last());

    connect(ui->btnStatusMessageOK, &QPushButton::clicked, this, &VireloSSOLoginV1::statusOkClicked);
}

VireloSSOLoginV1::~VireloSSOLoginV1()
{
    // Override cursors form a stack shared by the whole application, so one left behind would
    // outlive the form.
    while (m_waitCursors > 0)
        restoreWaitCursor();
    delete ui;
    ui = nullptr;
    // Pending changes are written while the settings object still exists; it is deleted last.
    m_settings->sync();
    delete m_client;
    // Null when the form was never shown, which delete accepts.
    delete m_networkTests;
    delete m_settings;
}

void VireloSSOLoginV1::setNetworkAccessManager(VireloNetworkAccessManagerV1 *manager)
{
    // Drops every connection from the former manager to this form, so its later statuses are no
    // longer taken for answers to a sign-in made here.
    if (m_manager)
        disconnect(m_manager.data(), nullptr, this, nullptr);
    m_manager = manager;
    if (manager)
        connect(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus, this, &VireloSSOLoginV1::slotSSOAuthStatus,
                Qt::UniqueConnection);
}

// ---- the sign-on host ------------------------------------------------------------------

QString VireloSSOLoginV1::vroSignOnHost()
{
    return QUrl(VireloNetworkSettingsV1::webadminXml()).host();
}

int VireloSSOLoginV1::vroSignOnPort()
{
    const QUrl url(VireloNetworkSettingsV1::webadminXml());
    // A port in the address wins; otherwise "http" gives 80 and any other scheme 443.
    return url.port(url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ? 80 : 443);
}

QString VireloSSOLoginV1::withoutSignOnHost(QString domain)
{
    const QString host = vroSignOnHost();
    // With the host "hote", "@ecole.fr.hote" becomes "@ecole.fr". An empty host must be skipped,
    // or the text to remove would be a lone "." and "@ecole.fr" would turn into "@ecolefr".
    if (!host.isEmpty())
        domain.remove(QLatin1Char('.') + host, Qt::CaseInsensitive);
    return domain;
}

QImage VireloSSOLoginV1::vroGreyedDesktop(const QImage &desktop)
{
    // This format stores each pixel as one 32-bit QRgb, which the cast of the scan line below
    // relies on. A null image has height 0 and comes back null.
    QImage image = desktop.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // The weights 11, 16 and 5 add up to 32, so shifting by 5 divides by their sum and the
            // result stays within 0 to 255. Pure red gives 2805 >> 5 = 87.
            const int grey = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
            // Keeps 5/32 of the brightness: white, 255, becomes 1275 >> 5 = 39, so the desktop
            // picture turns nearly black.
            const int value = (5 * grey) >> 5;
            line[x] = qRgb(value, value, value);
        }
    }
    return image;
}

// ---- public operations -----------------------------------------------------------------

void VireloSSOLoginV1::vroSSOLoginSetFocus()
{
    ui->leLogin->setFocus(Qt::OtherFocusReason);
}

void VireloSSOLoginV1::vroSSOLoginShowCloseButton(bool show)
{
    // showEvent() hides the button again whenever the form has a parent.
    ui->btnClose->setVisible(show);
}

void VireloSSOLoginV1::vroSSOLoginSetLoginsCompleter(QStringList logins)
{
    // A completer built from a string list works on a QStringListModel; replacing its strings
    // keeps the completer attached to the field. Nothing is stored in the settings here.
    if (auto *model = qobject_cast<QStringListModel *>(m_loginsCompleter->model()))
        model->setStringList(logins);
}

void VireloSSOLoginV1::vroSSOLoginSetDomainsCompleter(QStringList domains)
{
    if (auto *model = qobject_cast<QStringListModel *>(m_domainsCompleter->model()))
        model->setStringList(domains);
}

QStringList VireloSSOLoginV1::vroSSOLoginGetLastDomains()
{
    return m_settings->value(QLatin1String(lastDomainsKey), QStringList()).toStringList();
}

void VireloSSOLoginV1::vroSSOLoginAddLastLogin(QString login)
{
    QStringList logins = m_settings->value(QLatin1String(lastLoginsKey), QStringList()).toStringList();
    // A known login keeps its place instead of moving to the end, unlike a domain. The comparison
    // is exact, so the same login in other capitals is a second entry.
    if (logins.contains(login, Qt::CaseSensitive))
        return;
    // With 31 stored, the oldest goes first and the list stays at 31.
    if (logins.size() >= maxLastLogins)
        logins.removeFirst();
    logins.append(login);
    m_settings->setValue(QLatin1String(lastLoginsKey), logins);
    m_settings->sync();
    vroSSOLoginSetLoginsCompleter(logins);
}

void VireloSSOLoginV1::vroSSOLoginAddLastDomain(QString domain)
{
    domain = withoutSignOnHost(domain);
    QStringList domains = vroSSOLoginGetLastDomains();
    // Removed before it is appended, so a known domain moves to the end and becomes the displayed
    // default.
    domains.removeAll(domain);
    // Checked after the removal: choosing one of six stored domains again leaves five, so no other
    // is dropped.
    if (domains.size() >= maxLastDomains)
        domains.removeFirst();
    domains.append(domain);
    ui->lblVireloSSODomainDisplay->setText(domains.last());
    m_settings->setValue(QLatin1String(lastDomainsKey), domains);
    m_settings->sync();
}

bool VireloSSOLoginV1::vroSSOLoginRemoveLastDomain(QString domain)
{
    domain = withoutSignOnHost(domain);
    QStringList domains = vroSSOLoginGetLastDomains();
    // Removing one occurrence is enough, because vroSSOLoginAddLastDomain() stores each domain
    // once.
    domains.removeOne(domain);
    m_settings->setValue(QLatin1String(lastDomainsKey), domains);
    m_settings->sync();
    // The result is true whether or not the domain was in the list.
    return true;
}

// ---- status page -----------------------------------------------------------------------

void VireloSSOLoginV1::vroSSOLoginDisplayStatusMessage(QPixmap icon, QString text, QWidget *returnPage)
{
    ui->lblStatusPicto->setPixmap(icon);
    ui->lblStatusMessage->setText(text);
    ui->VireloSSOLoginStackedWidget->setCurrentWidget(ui->pageVireloSSOStatusMessage);
    // Remembered for statusOkClicked(); a new message replaces the page of an earlier one not yet
    // confirmed.
    m_statusReturnPage = returnPage;
    m_statusArmed = true;
}

void VireloSSOLoginV1::statusOkClicked()
{
    // One confirmation per message: a second click before the next message does nothing.
    if (!m_statusArmed)
        return;
    m_statusArmed = false;
    QWidget *page = m_statusReturnPage.data();
    m_statusReturnPage.clear();
    // Only the four form pages are valid targets. With a null or other page the stack stays where
    // it is.
    if (page == ui->pageVireloSSOLogin || page == ui->pageVireloSSOCreerCompte
        || page == ui->pageVireloSSOMotDePasseOublie || page == ui->pageVireloSSOParametres)
        ui->VireloSSOLoginStackedWidget->setCurrentWidget(page);
    // Cleared after the page has changed, so the message does not vanish while it is still being
    // shown.
    slotCleanStatusMessage();
}

void VireloSSOLoginV1::slotCleanStatusMessage()
{
    ui->lblStatusMessage->clear();
    ui->lblStatusPicto->setPixmap(QPixmap(QStringLiteral(":/virelossologinv1/attention")));
}

void VireloSSOLoginV1::slotCleanSSOLoginPass()
{
    ui->leLogin->clear();
    ui->lePassword->clear();
}

void VireloSSOLoginV1::slotVroSSOShowPageLogin()
{
    ui->VireloSSOLoginStackedWidget->setCurrentWidget(ui->pageVireloSSOLogin);
}

void VireloSSOLoginV1::slotVroSSOShowPageCreateAccount()
{
    ui->VireloSSOLoginStackedWidget->setCurrentWidget(ui->pageVireloSSOCreerCompte);
}

void VireloSSOLoginV1::slotVroSSOShowPageRetrievePassword()
{
    ui->VireloSSOLoginStackedWidget->setCurrentWidget(ui->pageVireloSSOMotDePasseOublie);
}

void VireloSSOLoginV1::slotVroSSOShowPageParameters()
{
    ui->VireloSSOLoginStackedWidget->setCurrentWidget(ui->pageVireloSSOParametres);
}

// ---- sign-in -----------------------------------------------------------------------------

void VireloSSOLoginV1::on_btnLogin_clicked()
{
    QString login = ui->leLogin->text().trimmed();
    const QString domain = ui->lblVireloSSODomainDisplay->text();
    if (domain.contains(QLatin1Char('@')) && !login.contains(QLatin1Char('@')))
        login += domain;
    if (!m_emailPattern.exactMatch(login)) {
        vroSSOLoginDisplayStatusMessage(picture(pictureError),
                                        QString::fromUtf8("Veuillez entrer une adresse mail valide"),
                                        ui->pageVireloSSOLogin);
        return;
    }
    // Trimmed, so a password made of spaces alone is treated as missing.
    const QString password = ui->lePassword->text().trimmed();
    if (password.isEmpty()) {
        vroSSOLoginDisplayStatusMessage(picture(pictureError), QString::fromUtf8("Veuillez saisir votre mot de passe"),
                                        ui->pageVireloSSOLogin);
        return;
    }
    if (m_manager) {
        // The credentials must be set before the sign-on starts. The outcome arrives later, in
        // slotSSOAuthStatus().
        m_manager->setLoginPassword(login, password);
        m_manager->vroSSOLogin();
    }
    // The password does not stay in the field while the answer is awaited. The login does, because
    // slotSSOAuthStatus() reads it on success.
    ui->lePassword->clear();
}

void VireloSSOLoginV1::on_lePassword_returnPressed()
{
    on_btnLogin_clicked();
}

void VireloSSOLoginV1::slotSSOAuthStatus(int status)
{
    // Does nothing unless this form has set a wait cursor, so it can run for a status that no
    // request here was waiting for.
    restoreWaitCursor();
    if (m_manager && m_manager->vroSignInUnreachable()) {
        // No answer is no refusal: the status is still the one before, which said nothing of
        // this attempt (or, after a wrong password, would blame the password).
        vroSSOLoginDisplayStatusMessage(picture(pictureError),
                                        tr("Le serveur d'identification ne répond pas : vérifiez la connexion au réseau, puis réessayez."),
                                        ui->pageVireloSSOLogin);
    } else if (status == -1) {
        vroSSOLoginDisplayStatusMessage(picture(pictureError), tr("Identifiant ou mot de passe incorrect ..."),
                                        ui->pageVireloSSOLogin);
    } else if (status == 1) {
        vroSSOLoginDisplayStatusMessage(picture(pictureOk),
                                        tr("Connexion réussie pour l'utilisateur %1.")
                                            .arg(m_manager ? m_manager->vroGetLogin() : QString()),
                                        ui->pageVireloSSOLogin);
        // This is the text as typed, without the default domain: "ana" is remembered as "ana", and
        // the domain list is then left unchanged.
        const QString typed = ui->leLogin->text();
        vroSSOLoginAddLastLogin(typed);
        if (!typed.isEmpty() && typed.contains(QLatin1Char('@'))) {
            const QStringList parts = typed.split(QLatin1Char('@'), Qt::SkipEmptyParts);
            if (!parts.isEmpty())
                vroSSOLoginAddLastDomain(QLatin1Char('@') + parts.last());
        }
        // A form that is its own window disappears after success; an embedded one is left for its
        // parent to handle.
        if (!parentWidget())
            hide();
        // Only now, as the login field has been read above.
        slotCleanSSOLoginPass();
    }
    // Sent for each status, including values that show no message, and after the form has updated
    // itself.
    emit signalSSOAuthDone(status);
}

void VireloSSOLoginV1::slotSSOStatusChanged(int status)
{
    if (status != 1 || !m_manager)
        return;
    // For a school login, later account and recovery requests go to the school server instead of
    // the address set in the constructor.
    if (VireloNetworkSettingsV1::isSchoolLogin(m_manager->vroGetLogin()))
        m_client->setUrl(QUrl(VireloNetworkSettingsV1::schoolWebadminXml() + QStringLiteral("resetpassword.php")));
}

// ---- pages ------------------------------------------------------------------------------

void VireloSSOLoginV1::on_btnPasswordOublie_clicked() { slotVroSSOShowPageRetrievePassword(); }
// These on_<object>_<signal> slots have no connect() call: setupUi() binds them by name, so
// renaming a slot or its button silently cuts the link.
void VireloSSOLoginV1::on_btnOuvrirUnCompte_clicked() { slotVroSSOShowPageCreateAccount(); }
void VireloSSOLoginV1::on_btnVireloSSOParametres_clicked() { slotVroSSOShowPageParameters(); }
void VireloSSOLoginV1::on_btnCreerUnCompteAnnuler_clicked() { slotVroSSOShowPageLogin(); }
void VireloSSOLoginV1::on_btnParametresAnnuler_clicked() { slotVroSSOShowPageLogin(); }

void VireloSSOLoginV1::on_btnMotDePasseOublieAnnuler_clicked()
{
    slotVroSSOShowPageLogin();
    ui->leMailMotDePasseOublie->clear();
}

void VireloSSOLoginV1::on_btnClose_clicked()
{
    if (m_networkTests)
        m_networkTests->vroStopTest();
    emit signalClosed();
    close();
}

// ---- account creation and password recovery ---------------------------------------------

void VireloSSOLoginV1::on_btnCreerUnCompte_clicked()
{
    const QString email = ui->leMailOuvrirCompte->text().trimmed();
    if (!m_emailPattern.exactMatch(email)) {
        vroSSOLoginDisplayStatusMessage(picture(pictureError), tr("Veuillez entrer une adresse mail valide"),
                                        ui->pageVireloSSOCreerCompte);
        return;
    }
    // No wait cursor is set for this request; the restoreWaitCursor() call in the reply then has
    // nothing to undo.
    m_client->call(QStringLiteral("virelo.resetpassword.createNewAccount"), QVariantList { email }, this,
                   SLOT(rpcNewAccountRequested(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
}

void VireloSSOLoginV1::on_btnMotDePasseOublie_clicked()
{
    const QString email = ui->leMailMotDePasseOublie->text().trimmed();
    if (!m_emailPattern.exactMatch(email)) {
        vroSSOLoginDisplayStatusMessage(picture(pictureError), tr("Veuillez entrer une adresse mail valide"),
                                        ui->pageVireloSSOMotDePasseOublie);
        return;
    }
    // Released by whichever of showReply() or rpcFault() runs. A path that ended without either
    // would leave the cursor waiting.
    setWaitCursor();
    // A provisional message, whose button leads back to the recovery page. The reply replaces it
    // with one that leads to the login page.
    vroSSOLoginDisplayStatusMessage(picture(pictureError), tr("Envoi de la demande en cours..."),
                                    ui->pageVireloSSOMotDePasseOublie);
    m_client->call(QStringLiteral("virelo.resetpassword.sendNewPassword"), QVariantList { email }, this,
                   SLOT(rpcNewPasswordRequested(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
}

void VireloSSOLoginV1::showReply(QVariant &result, QNetworkReply *reply, const QString &networkErrorText)
{
    // Comes first, so the cursor is released on the network error path as well.
    restoreWaitCursor();
    if (reply && reply->error() != QNetworkReply::NoError) {
        vroSSOLoginDisplayStatusMessage(picture(pictureError), networkErrorText, ui->pageVireloSSOLogin);
        return;
    }
    const QVariantMap answer = result.toMap();
    // Only "200" counts as accepted. Any other status, or none, gets the error picture, while the
    // service's own message is still displayed.
    const bool accepted = statusText(answer.value(QStringLiteral("status"))) == QLatin1String("200");
    const QVariant message = answer.value(QStringLiteral("Message"));
    vroSSOLoginDisplayStatusMessage(picture(accepted ? pictureOk : pictureError),
                                    message.isValid() ? latin1Text(message) : QString(), ui->pageVireloSSOLogin);
}

void VireloSSOLoginV1::rpcNewAccountRequested(QVariant &result, QNetworkReply *reply)
{
    // The text differs from the one below by its line break. Translations are looked up by source
    // text, so each needs its own entry.
    showReply(result, reply, tr("Erreur requête réseau.\n Veuillez vérifier vos paramètres réseau"));
}

void VireloSSOLoginV1::rpcNewPasswordRequested(QVariant &result, QNetworkReply *reply)
{
    showReply(result, reply, tr("Erreur requête réseau. Veuillez vérifier vos paramètres réseau"));
}

void VireloSSOLoginV1::rpcFault(int code, QString message)
{
    Q_UNUSED(message)
    restoreWaitCursor();
    // After a transport fault the manager signs on again and the outcome is reported through
    // slotSSOAuthStatus(). The other codes only release the cursor.
    if (code == xmlRpcTransportFault && m_manager)
        m_manager->vroSSOLogin();
}

void VireloSSOLoginV1::setWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Counts the cursors set by this form, so that it takes back exactly those.
    ++m_waitCursors;
}

void VireloSSOLoginV1::restoreWaitCursor()
{
    // Without this test, a call with nothing pending would remove a wait cursor set by another
    // part of the application.
    if (m_waitCursors <= 0)
        return;
    --m_waitCursors;
    QApplication::restoreOverrideCursor();
}

// ---- default domain ---------------------------------------------------------------------

void VireloSSOLoginV1::on_btnParametresValider_clicked()
{
    QString domain = ui->leSSODomainValue->text().trimmed();
    // "ecole.fr" becomes "@ecole.fr", the form the list and the label use. An empty field becomes
    // "@", which the pattern refuses.
    if (!domain.startsWith(QLatin1Char('@')))
        domain.prepend(QLatin1Char('@'));
    if (m_domainPattern.exactMatch(domain)) {
        vroSSOLoginAddLastDomain(domain);
        // Success leads back to the login page; the error below returns to the settings page,
        // where the entry can be corrected.
        vroSSOLoginDisplayStatusMessage(picture(pictureOk), tr("Domaine ajouté avec succès"), ui->pageVireloSSOLogin);
    } else {
        vroSSOLoginDisplayStatusMessage(picture(pictureError), tr("Veuillez entrer un domaine valide"),
                                        ui->pageVireloSSOParametres);
    }
}

// ---- reachability of the sign-on host -----------------------------------------------------

void VireloSSOLoginV1::setSignOnButtonsEnabled(bool enabled)
{
    const QString sheet = enabled ? QStringLiteral("color : white;") : QStringLiteral("color : gray;");
    // The casts give the braced list a single element type. The settings button is not in it, so
    // the default domain can be changed while the host is unreachable.
    for (QPushButton *button : { static_cast<QPushButton *>(ui->btnLogin), static_cast<QPushButton *>(ui->btnOuvrirUnCompte),
                                 static_cast<QPushButton *>(ui->btnPasswordOublie) }) {
        button->setEnabled(enabled);
        button->setStyleSheet(sheet);
    }
}

void VireloSSOLoginV1::slotNetworkTestError(int errorCode, int elapsedTimeInMs)
{
    Q_UNUSED(errorCode)
    Q_UNUSED(elapsedTimeInMs)
    ui->lblServeurPing->setPixmap(QPixmap(QStringLiteral(":/virelossologinv1/serveur-rouge")));
    // Stays in force until a test succeeds and slotNetworkTestOk() enables the buttons again.
    setSignOnButtonsEnabled(false);
}

void VireloSSOLoginV1::slotNetworkTestOk(int elapsedTimeInMs)
{
    Q_UNUSED(elapsedTimeInMs)
    ui->lblServeurPing->setPixmap(QPixmap(QStringLiteral(":/virelossologinv1/serveur-vert")));
    setSignOnButtonsEnabled(true);
}

// ---- recent logins with their avatars ----------------------------------------------------

void VireloSSOLoginV1::actualiseListeVignettesUtilisateurs(QListWidget *list)
{
    // Fills an empty list only. To take in newer logins, the caller has to clear it first.
    if (!list || list->count() > 0)
        return;
    const QString home = QDir::homePath();
    const QStringList logins = m_settings->value(QLatin1String(lastLoginsKey), QStringList()).toStringList();
    for (int i = 0; i < logins.size(); ++i) {
        const QString &login = logins.at(i);
        const QString name = login.split(QLatin1Char('@'), Qt::KeepEmptyParts).first();
        if (name.isEmpty())
            continue;
        auto *entry = new QListWidgetItem(name);
        // The full login travels with the entry, since two logins of different domains can show
        // the same name.
        entry->setData(Qt::UserRole + 1, login);
        const QFileInfo avatar(home + QStringLiteral("/dunmarsh/avatars/") + login + QStringLiteral(".jpg"));
        // The user's own picture when the file exists, else the built-in default.
        entry->setData(Qt::DecorationRole,
                       avatar.exists() ? QIcon(avatar.absoluteFilePath())
                                       : QIcon(QStringLiteral(":/vireloidentitesv1/avatars/defaut")));
        // The list takes ownership of the entry. After a skipped login the index may lie beyond
        // the end, in which case Qt appends, so the order is kept.
        list->insertItem(i, entry);
    }
}

// ---- showing, hiding, resizing ------------------------------------------------------------

void VireloSSOLoginV1::showEvent(QShowEvent *event)
{
    // Created at the first show and kept, so the connections are made once and before the first
    // test runs.
    if (!m_networkTests) {
        m_networkTests = new VireloNetworkTests(this);
        connect(m_networkTests, &VireloNetworkTests::signalError, this, &VireloSSOLoginV1::slotNetworkTestError,
                Qt::UniqueConnection);
        connect(m_networkTests, &VireloNetworkTests::signalOk, this, &VireloSSOLoginV1::slotNetworkTestOk,
                Qt::UniqueConnection);
    }
    // Run again at each show, so the buttons follow the current state of the host.
    m_networkTests->vroRunTest(vroSignOnHost(), vroSignOnPort(), 10);
    // Each show starts on the login page with empty fields, whatever was left from the previous
    // use.
    slotVroSSOShowPageLogin();
    slotCleanSSOLoginPass();

    if (parentWidget()) {
        ui->btnClose->hide();
    } else {
        setWindowState(Qt::WindowFullScreen);
        // Stays null when there is no screen; vroGreyedDesktop() accepts that.
        QImage desktop;
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (!screens.isEmpty()) {
            QDesktopWidget *desktopWidget = QApplication::desktop();
            desktop = screens.first()
                          ->grabWindow(desktopWidget->winId(), 0, 0, desktopWidget->width(), desktopWidget->height())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
        }
        QPalette shade = palette();
        // The darkened picture of the desktop becomes the window's background, which makes the
        // full-screen form look like a shade laid over it.
        shade.setBrush(QPalette::All, QPalette::Window, QBrush(vroGreyedDesktop(desktop)));
        setPalette(shade);
        raise();
    }
    event->accept();
}

void VireloSSOLoginV1::hideEvent(QHideEvent *event)
{
    // Null until the first show has created it.
    if (m_networkTests)
        m_networkTests->vroStopTest();
    event->accept();
}

void VireloSSOLoginV1::resizeEvent(QResizeEvent *event)
{
    if (!parentWidget()) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            // setGeometry() can trigger another resize event. The comparison ends that loop once
            // the form has the available area.
            if (geometry() != available)
                setGeometry(available);
        }
        // Screen coordinates are the form's own only when it covers the screen; an embedded
        // form leaves the frame where its layout centres it.
        vroCenterWidgetOnScreen(ui->frameCentral);
    }
    QWidget::resizeEvent(event);
}
