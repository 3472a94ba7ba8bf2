/*
 * Shows an identity's details for editing and lets the user pick an avatar from the pictures built
 * into the program. The identity's loaded signal fills the fields; the update button copies them
 * back into the same object, then asks it to send them. A stacked widget switches between the
 * details and the avatar grid. The photo button links the two: its icon path is set by a load or
 * by a choice in the grid, and the update reads the picture back from that path.
 */
#include "vireloidentitesuiv1.h"
#include "ui_vireloidentitesuiv1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

const char *const avatarsFolder = ":/vireloidentitesv1/avatars/";
// Shown until an identity is loaded; the next one stands in for a loaded identity that has no
// picture.
const char *const anonymousAvatar = ":/vireloidentitesv1/avatars/anonyme";
const char *const defaultAvatar = ":/vireloidentitesv1/avatars/defaut";
const char *const unselected = "background-color: transparent;";
const char *const selected = "background-color: orange;";
const int avatarsPerRow = 10;
const int messageMs = 3000;

VireloNetworkAccessManagerV1 *networkAccessManager()
{
    return VireloNetworkAccessManagerV1::vroShared();
}

} // namespace

VireloIdentitesUIV1::VireloIdentitesUIV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloIdentitesUIV1)
{
    // Creates the widgets and connects the on_<widget>_<signal> slots by name: renaming a widget
    // in the form without its slot breaks the connection with no more than a run-time warning.
    ui->setupUi(this);
    // The identity is the shared object, which is why the destructor leaves it alone. No field is
    // filled here; that waits for signalLoaded.
    m_identity = VireloIdentitesV1::vroShared();
    if (m_identity) {
        connect(m_identity, &VireloIdentitesV1::signalLoaded, this, &VireloIdentitesUIV1::slotIdentitieLoaded,
                Qt::UniqueConnection);
        connect(m_identity, &VireloIdentitesV1::signalMessageAvailable, this,
                &VireloIdentitesUIV1::slotMessageAvailable, Qt::UniqueConnection);
    }
    ui->btnPhoto->setIconeNormale(QLatin1String(anonymousAvatar));
    ui->stackedWidget->setCurrentWidget(ui->pageIdentiteDetails);
}

VireloIdentitesUIV1::~VireloIdentitesUIV1()
{
    delete ui;
}

// Gives an empty path for a login it refuses, so test the result before saving. With home
// "/home/jean", the login "jean" gives "/home/jean/dunmarsh/avatars/jean.jpg", while "../jean" and
// "a/b" give nothing.
QString VireloIdentitesUIV1::avatarPath(const QString &home, const QString &login)
{
    // The file is named after the login the user signed in with, never after one a reply
    // names: and only when that login is one plain file name.
    if (login.isEmpty() || login.startsWith(QLatin1Char('.')) || login.contains(QLatin1Char('/'))
        || login.contains(QLatin1Char('\\')) || login.contains(QChar(0)) || login.size() > 200)
        return QString();
    return home + QStringLiteral("/dunmarsh/avatars/") + login + QStringLiteral(".jpg");
}

// A match also becomes the current identity, the one later loads and updates work on. Without a
// match the current identity is returned unchanged, so a result that isn't null doesn't prove that
// the login was found.
VireloIdentitesV1 *VireloIdentitesUIV1::vroGetIdentite(QString login)
{
    for (const QPointer<VireloIdentitesV1> &identity : qAsConst(m_identities)) {
        if (identity && identity->vroGetLogin() == login) {
            m_identity = identity;
            break;
        }
    }
    return m_identity;
}

void VireloIdentitesUIV1::slotChoixAvatar(QString path)
{
    ui->btnPhoto->setIconeNormale(path);
}

void VireloIdentitesUIV1::slotIdentitieLoaded()
{
    ui->cbIdentite->setCurrentIndex(-1);
    ui->cbIdentite->clear();
    m_identities.clear();
    if (!m_identity)
        return;

    VireloNetworkAccessManagerV1 *manager = networkAccessManager();
    const QString signedIn = manager ? manager->vroGetLogin() : QString();
    // The emptiness test matters: with nobody signed in and an identity without a login, two empty
    // strings would compare equal and open the fields for editing.
    const bool own = !m_identity->vroGetLogin().isEmpty() && m_identity->vroGetLogin() == signedIn;
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        // The search goes through all descendants, so it would also find the line edit inside an
        // editable combo box, which must keep its own state.
        if (edit->parent() != ui->cbIdentite)
            edit->setEnabled(own);
    }

    ui->leNom->setText(m_identity->vroGetNom());
    ui->lePrenom->setText(m_identity->vroGetPrenom());
    ui->leLogin->setText(m_identity->vroGetLogin());
    ui->leDomaine->setText(m_identity->vroGetDomaine());
    ui->leGroupes->setText(m_identity->vroGetGroupes().join(QStringLiteral(", ")));
    // first() needs a list that isn't empty, hence the test; value(0), used for the mail below,
    // gives an empty text instead.
    if (!m_identity->vroGetManager().isEmpty())
        ui->leResponsable1->setText(m_identity->vroGetManager().first());
    ui->leTelephone->setText(m_identity->vroGetTelephone());
    ui->leMobile->setText(m_identity->vroGetMobile());
    ui->leMail->setText(m_identity->vroGetEmail().value(0));
    ui->leAdresse1->setText(m_identity->vroGetAdresse());
    ui->leAdresse2->setText(m_identity->vroGetCodepostal());
    ui->leAdresse3->setText(m_identity->vroGetVille());

    const QPixmap avatar = m_identity->vroGetAvatar();
    if (avatar.isNull()) {
        ui->btnPhoto->setIconeNormale(QLatin1String(defaultAvatar));
        // The identity gets the default picture too, so that it agrees with the button.
        m_identity->vroSetAvatar(QPixmap(QLatin1String(defaultAvatar)));
    } else {
        QString home = VireloProgramValuesV1::vroHomePath();
        // avatarPath() appends parts with forward slashes, so the home path is brought to the same
        // form first.
        home.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QString path = avatarPath(home, signedIn);
        // A JPEG has no transparency: the picture's clear parts are kept white, not black.
        QImage picture(avatar.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The unnamed painter is destroyed at the end of this statement, so painting is over
        // before save() reads the picture.
        QPainter(&picture).drawPixmap(0, 0, avatar);
        // The order counts: a refused login stops before any folder is made, and the folder must
        // exist before the save. The .jpg suffix selects the format.
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !picture.save(path))
            path = home + QStringLiteral("/dunmarsh/avatars/.non-enregistre"); // no such file: the picture clears
        ui->btnPhoto->setIconeNormale(path);
    }

    const QString login = m_identity->vroGetLogin();
    const QString marker = VireloNetworkSettingsV1::unifiedAccountsMarker();
    // Every string contains the empty one, so without the first test an unset marker would label
    // each identity as the main one.
    ui->cbIdentite->insertItem(0, !marker.isEmpty() && m_identity->vroGetDomaine().contains(marker)
                                      ? tr("%1 (identité principale)").arg(login)
                                      : login);
}

void VireloIdentitesUIV1::slotMessageAvailable(QString text)
{
    ui->lblMessage->setPlainText(text);
    // Passing the label as context cancels the call if the label is destroyed before the delay
    // ends.
    QTimer::singleShot(messageMs, ui->lblMessage, &QPlainTextEdit::clear);
    emit signalVroIdentityUpdated();
}

void VireloIdentitesUIV1::on_btnUpdate_clicked()
{
    if (!m_identity)
        return;
    m_identity->vroSetMobile(ui->leMobile->text().trimmed());
    m_identity->vroSetTelephone(ui->leTelephone->text().trimmed());
    m_identity->vroSetNom(ui->leNom->text().trimmed());
    m_identity->vroSetPrenom(ui->lePrenom->text().trimmed());
    m_identity->vroSetEmail(QStringList() << ui->leMail->text().trimmed());
    m_identity->vroSetAdresse(ui->leAdresse1->text().trimmed());
    m_identity->vroSetCodepostal(ui->leAdresse2->text().trimmed());
    m_identity->vroSetVille(ui->leAdresse3->text().trimmed());
    m_identity->vroSetAvatar(QPixmap(ui->btnPhoto->getIconeNormale()));
    m_identity->vroSetManager(QStringList() << ui->leResponsable1->text().trimmed()
                                            << ui->leResponsable2->text().trimmed());
    // Compared again here because on_btnUpdateAvatar_clicked() calls this slot directly, even
    // while checkPasswords() keeps the update button disabled. An empty or differing password is
    // left out and the other fields still go.
    const QString password = ui->lePassword1->text().trimmed();
    if (!password.isEmpty() && ui->lePassword2->text().trimmed() == password)
        m_identity->vroSetMotdepasse(password);
    m_identity->vroSendUpdate();
}

void VireloIdentitesUIV1::on_btnUnifier_clicked()
{
    bool ok = false;
    const QString home = VireloProgramValuesV1::vroHomePath();
    // The last part of the home path is offered as the answer: "/home/jean" offers "jean". ok
    // tells a cancelled dialog from an accepted one.
    const QString address = QInputDialog::getText(this, tr("Unification de compte"),
                                                  tr("Adresse email du compte principal:"), QLineEdit::Normal,
                                                  QFileInfo(home).fileName(), &ok);
    if (ok && !address.isEmpty())
        ui->lblMessage->setPlainText(
            tr("Demande d'unification du compte %1 avec %2 en cours.").arg(ui->leLogin->text(), address));
}

void VireloIdentitesUIV1::on_cbIdentite_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void VireloIdentitesUIV1::on_btnMesLogs_clicked()
{
    if (m_identity)
        m_identity->vroGetMyLogsAsPDF();
}

void VireloIdentitesUIV1::buildAvatarGrid()
{
    // Built once: a second opening shows the same buttons rather than a pile of copies.
    if (m_gridBuilt)
        return;
    m_gridBuilt = true;
    const QDir folder(QString::fromLatin1(avatarsFolder));
    QStringList names = folder.entryList(QDir::Files);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator serves as the comparison, giving the order of the user's language, without
    // regard to case.
    std::sort(names.begin(), names.end(), collator);
    int index = 0;
    for (const QString &name : qAsConst(names)) {
        const QString path = folder.absoluteFilePath(name);
        QPushButton *button = new QPushButton(this);
        button->setFixedSize(64, 64);
        button->setIcon(QIcon(path));
        button->setIconSize(QSize(54, 54));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QLatin1String(unselected));
        // The object name carries the picture's path; on_btnUpdateAvatar_clicked() reads it from
        // the selected button.
        button->setObjectName(path);
        button->setToolTip(name);
        // Fills row by row: with ten to a row, index 23 lands in row 2, column 3, both counted
        // from 0.
        ui->gridLayoutAvatars->addWidget(button, index / avatarsPerRow, index % avatarsPerRow);
        button->show();
        connect(button, &QPushButton::clicked, this, &VireloIdentitesUIV1::slotSelectAvatar, Qt::UniqueConnection);
        ++index;
    }
}

void VireloIdentitesUIV1::on_btnPhoto_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->pageIdentiteAvatars);
    ui->btnUpdateAvatar->setEnabled(false);
    buildAvatarGrid();
}

void VireloIdentitesUIV1::checkPasswords()
{
    // Two empty fields are equal, so the other details can be updated without typing a password.
    ui->btnUpdate->setEnabled(ui->lePassword1->text() == ui->lePassword2->text());
}

void VireloIdentitesUIV1::on_lePassword1_textChanged(QString text)
{
    Q_UNUSED(text)
    checkPasswords();
}

void VireloIdentitesUIV1::on_lePassword2_textEdited(QString text)
{
    Q_UNUSED(text)
    checkPasswords();
}

// Works as a toggle with at most one button selected. It relies on sender(), so it must be reached
// through a button's clicked signal; called directly it finds no button and returns.
void VireloIdentitesUIV1::slotSelectAvatar()
{
    QPushButton *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    if (button == m_selected) {
        m_selected->setStyleSheet(QLatin1String(unselected));
        m_selected = nullptr;
        ui->btnUpdateAvatar->setEnabled(false);
        return;
    }
    if (m_selected)
        m_selected->setStyleSheet(QLatin1String(unselected));
    m_selected = button;
    m_selected->setStyleSheet(QLatin1String(selected));
    ui->btnUpdateAvatar->setEnabled(true);
}

void VireloIdentitesUIV1::clearSelection()
{
    // The click runs slotSelectAvatar() on the button already selected, which takes its
    // deselecting branch: style restored, m_selected null, update button disabled.
    if (m_selected)
        m_selected->click();
}

void VireloIdentitesUIV1::on_btnUpdateAvatar_clicked()
{
    if (!m_selected)
        return;
    // The path must be read before clearSelection() resets m_selected, and be on the photo button
    // before the update, which takes the avatar from there. That update sends the other details as
    // well.
    slotChoixAvatar(m_selected->objectName());
    clearSelection();
    ui->stackedWidget->setCurrentWidget(ui->pageIdentiteDetails);
    on_btnUpdate_clicked();
}

void VireloIdentitesUIV1::on_btnAnnuler_clicked()
{
    // The photo button hasn't been touched yet, so cancelling keeps the previous picture.
    clearSelection();
    ui->stackedWidget->setCurrentWidget(ui->pageIdentiteDetails);
}

void VireloIdentitesUIV1::hideEvent(QHideEvent *event)
{
    // Drops a choice that wasn't confirmed, so that the page shows the details when it comes back.
    clearSelection();
    ui->stackedWidget->setCurrentWidget(ui->pageIdentiteDetails);
    event->accept();
}
