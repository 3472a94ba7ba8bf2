#ifndef VIRELOSPLASHSCREENV1_H
#define VIRELOSPLASHSCREENV1_H

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;
class VireloFlatBoutonV1;

// The frameless picture window shown while the program starts. It counts the loading up in
// its bottom line and shows the program's version over its picture. The loading ends after
// the given duration, when the signed-in identity arrives, or after 10 s at the latest;
// then, with identification on, it offers two picture buttons: use the program signed in
// (with the user's name and avatar when the single sign-on already knows the user) or
// anonymously. The choice is announced by signalSessionAuthenticated(bool), after which the
// main window is shown in the given state and the splash closes and deletes itself.
class VireloSplashScreenV1 : public QWidget
{
    Q_OBJECT
public:
    // identification true offers the choice at the end of the loading; false shows the main
    // window at once. `etat` is the main window's state when it is shown.
    VireloSplashScreenV1(QWidget *parent, bool identification, Qt::WindowStates etat);
    ~VireloSplashScreenV1() override;

    // Has the splash picture decoded from now on, and the font database filled as soon as the
    // application object's platform is up (at once when the object already exists), on worker
    // threads, so that the splash built next finds them ready. Call it before building the
    // application object, and only when a splash will follow: a splash built without it
    // decodes its picture itself, the same pixels either way.
    static void vroPreparePicture();

    // The loading's duration: ends it after ms milliseconds and counts the bottom line up
    // every second; from now on the identity's arrival ends it too, should the identities
    // not have existed when the splash was built. Call it once, right after showing the
    // splash.
    void setDureeChargement(int ms);
    // Keeps the main window (a guarded pointer) and hands it the choice through its
    // slotSessionAuthenticated(bool).
    void setMainWindow(QWidget *w);
    // The centred layout of the buttons and avatar (nothing switches it on).
    void setDispositionCentree(bool centree);
    // Writes the bottom line with that alignment and colour, repainted at once.
    void showMessage(QString message, int alignement, QColor couleur);
    void clearMessage();

signals:
    // The user chose signed-in (true) or anonymous (false) use.
    void signalSessionAuthenticated(bool authentifie);
    // The loading's end was reached (at each finish()).
    void signalVroSplashScreenLaunched();
    // The splash was closed before a session was chosen, while its main window is hidden:
    // nothing is left for the user, the program ends (the program's entry point quits).
    void signalVroSplashScreenClosedWithoutChoice();

public slots:
    void show();
    // Ends the loading: offers the choice, or shows the main window and closes.
    void finish();
    void on_btnAuthenticated_clicked();
    void on_btnAnonymous_clicked();
    // Signs out, signs in again and ends the loading.
    void slotChangeLogin();
    void slotAfficheIdentite();
    // The avatar grown while the pointer is on the signed-in button, and back.
    void slotGrandAvatar();
    void slotPetitAvatar();
    // Ends the loading once, whichever of its three causes comes first.
    void slotFinChargement();
    // One tick of the bottom line's loading count.
    void updateLoadingMessage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class TestVireloSplashScreenV1;

    void offrirLeChoix();
    // Ends the loading when the signed-in identity arrives (once the identities exist).
    void suivreIdentite();
    // The font of the version drawn over the picture (the application font as configured).
    QFont policeVersion() const;
    void placerAvatar(int largeur, int x, int y);
    bool estAuthentifie() const;

    VireloFlatBoutonV1 *btnAuthenticated;
    VireloFlatBoutonV1 *btnAnonymous;
    QPixmap m_pixmap;
    QString m_message;
    QColor m_couleurMessage;
    QFont m_police;
    // The version's font and place over the picture, from the splash's configuration.
    QString m_versionFamille;
    int m_versionTaille = 20;
    double m_versionEspacement = 100;
    QColor m_versionCouleur;
    QPoint m_versionPosition;
    QPointer<QWidget> m_mainWindow;
    // A session was chosen (or none was to be): closing the splash no longer ends the program.
    bool m_choixFait = false;
    QLabel *m_avatar;
    Qt::WindowStates m_etatFenetre;
    int m_alignement;
    bool m_identification;
    bool m_chargementTermine;
    bool m_dispositionCentree;
    int m_dureeChargement;
    QTimer *m_timer;
    double m_progression;
    // Whether the main window takes the choice (and signs in itself on a signed-in choice).
    bool m_choixRelaye;
};

#endif // VIRELOSPLASHSCREENV1_H
