#ifndef VIRELOIDENTITESUIV1_H
#define VIRELOIDENTITESUIV1_H

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;
class VireloIdentitesV1;

namespace Ui {
class VireloIdentitesUIV1;
}

// The signed-in user's identity sheet: names, login, domain, groups, legal guardians,
// telephones, e-mail, postal address, a new password typed twice and an avatar chosen among
// the built-in pictures. Only the signed-in user's own sheet is editable. It follows the
// application's identity object, reloading on each of its signalLoaded(), and sends the
// changes and asks for the activity report through it; it makes no request of its own.
class VireloIdentitesUIV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloIdentitesUIV1(QWidget *parent = nullptr);
    ~VireloIdentitesUIV1() override;

signals:
    // After every message of the sign-on service shown on the sheet.
    void signalVroIdentityUpdated();

public slots:
    // The further identity of that login made current, else the current one.
    VireloIdentitesV1 *vroGetIdentite(QString login);
    // Shows the picture at that path as the user's avatar (a missing file clears it).
    void slotChoixAvatar(QString path);
    void slotIdentitieLoaded();
    // Shows the message for 3 seconds.
    void slotMessageAvailable(QString text);
    void on_btnUpdate_clicked();
    void on_btnUnifier_clicked();
    void on_cbIdentite_currentIndexChanged(int index);
    void on_btnMesLogs_clicked();
    void on_btnPhoto_clicked();
    void on_lePassword1_textChanged(QString text);
    void on_lePassword2_textEdited(QString text);
    void on_btnUpdateAvatar_clicked();
    void on_btnAnnuler_clicked();
    void slotSelectAvatar();

    // Where a signed-in user's avatar is kept ("<home>/dunmarsh/avatars/<login>.jpg"); empty
    // when the login cannot be a file name.
    static QString avatarPath(const QString &home, const QString &login);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void checkPasswords();
    void clearSelection();
    void buildAvatarGrid();

    Ui::VireloIdentitesUIV1 *ui;
    QList<QPointer<VireloIdentitesV1>> m_identities;
    VireloIdentitesV1 *m_identity = nullptr;
    QPushButton *m_selected = nullptr;
    bool m_gridBuilt = false;
};

#endif // VIRELOIDENTITESUIV1_H
