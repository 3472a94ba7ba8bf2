#ifndef VIRELOVISIONNEUSEIMAGEV1_H
#define VIRELOVISIONNEUSEIMAGEV1_H

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QNetworkReply;
class QPrinter;
class QScrollArea;
class QTimer;
class QWidget;

// A small picture window: one picture in a scroll area, loaded from an address through the
// process's network access manager or from a file, with zoom, natural size, fit to window,
// best fit and print. Closing only hides it; its owner deletes it. A download is bounded in
// size and time: a picture larger than the reply limit is cut off, logged, and not shown.
class VireloVisionneuseImageV1 : public QMainWindow
{
    Q_OBJECT
public:
    // A top-level window. The reference widget (may be null) bounds the window's size and
    // centres the best fit; with closeOnClick a mouse release hides the window.
    VireloVisionneuseImageV1(QWidget *reference, bool closeOnClick);
    ~VireloVisionneuseImageV1() override;

    // Below 1 turns auto-close off (and stops it); otherwise the delay after a mouse release.
    void vroSetDelaiFermeture(int ms);
    // Same as vroSetDelaiFermeture.
    void setDelaiFermeture(int ms);
    // Downloads the picture at the address and shows it when it arrives; the caller shows the window.
    void vroChargerUrl(const QUrl &url);
    // Shows the picture file at the path (a box tells when it cannot be read).
    void vroChargerFichier(const QString &path);
    // Builds the menu bar: "&Fichier", "&Vue", "&Aide".
    void creerMenus();

public slots:
    // Scales the picture to the window along its longer side and fixes the window around it.
    void ajusterFenetreAuMieux();
    // Asks for a picture file and shows it.
    void ouvrir();
    // Prints the picture, scaled into the page.
    void imprimer();
    void zoomIn();
    void zoomOut();
    void tailleNormale();
    // Follows the checkable fit-to-window action.
    void ajusterFenetre();
    void aPropos();
    // Shows the picture of one of this viewer's own downloads; every other reply is ignored.
    void slotUrlDownloaded(QNetworkReply *reply);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void creerActions();
    void appliquerZoom(double factor);
    static void ajusterBarre(class QScrollBar *bar, double factor);

    QLabel *m_imageLabel = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_reference = nullptr;
    double m_scaleFactor = 1.0;
    QAction *m_ouvrirAct = nullptr;
    QAction *m_imprimerAct = nullptr;
    QAction *m_quitterAct = nullptr;
    QAction *m_zoomInAct = nullptr;
    QAction *m_zoomOutAct = nullptr;
    QAction *m_tailleNormaleAct = nullptr;
    QAction *m_ajusterFenetreAct = nullptr;
    QAction *m_aProposAct = nullptr;
    QMenu *m_fichierMenu = nullptr;
    QMenu *m_vueMenu = nullptr;
    QMenu *m_aideMenu = nullptr;
    QList<QNetworkReply *> m_pendingReplies;
    QTimer *m_autoCloseTimer = nullptr;
    bool m_autoClose = false;
    bool m_closeOnClick = false;
    QPrinter *m_printer = nullptr;
};

#endif // VIRELOVISIONNEUSEIMAGEV1_H
