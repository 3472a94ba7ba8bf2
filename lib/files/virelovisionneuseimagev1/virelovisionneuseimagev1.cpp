/*
 * Shows one picture in a label inside a scroll area and lets the user zoom, fit and print it. The
 * picture comes from the shared network manager, whose finished signal leads to
 * slotUrlDownloaded(), or from a file read on the spot; either way the pixmap goes into the label
 * and m_scaleFactor returns to 1. Zooming resizes the label, which stretches its pixmap to its own
 * size. m_pendingReplies tells this window's downloads from the others on the shared manager. The
 * constructor makes the actions, but a menu bar holds them only once creerMenus() is called.
 */
#include "virelovisionneuseimagev1.h"

#include "virelopicturev1/virelopicturev1.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace {
const char *const replyName = "fromVireloVisionneuseImageV1";
// The two factors are inverses (1.25 * 0.8 = 1), so one step in and one step out bring the scale
// back to where it was.
const double zoomInFactor = 1.25;
const double zoomOutFactor = 0.8;
// The limits are compared after a step, so the last step may pass them: from 1, four steps in give
// 2.44 and a fifth 3.05, which disables zooming in; five steps out give 0.328, which disables
// zooming out.
const double largestScale = 3.0;
const double smallestScale = 0.333;
}

VireloVisionneuseImageV1::VireloVisionneuseImageV1(QWidget *reference, bool closeOnClick)
    : QMainWindow(nullptr)
    , m_reference(reference)
    , m_closeOnClick(closeOnClick)
{
    m_imageLabel = new QLabel(this);
    m_imageLabel->setBackgroundRole(QPalette::Base);
    // The ignored size hint lets the label be made smaller or larger than its picture, and the
    // scaled contents below make the picture follow that size; zoom and fit both rest on this
    // pair.
    m_imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_imageLabel->setScaledContents(true);

    m_scrollArea = new QScrollArea;
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    // The scroll area takes ownership of the label here, so deleting the area in the destructor
    // deletes the label too.
    m_scrollArea->setWidget(m_imageLabel);
    setCentralWidget(m_scrollArea);

    m_autoCloseTimer = new QTimer(this);
    m_autoCloseTimer->setInterval(5000);
    connect(m_autoCloseTimer, &QTimer::timeout, this, &QWidget::close, Qt::UniqueConnection);

    m_printer = new QPrinter(QPrinter::ScreenResolution);
    creerActions();

    setWindowTitle(tr("Visionneuse Image"));
    resize(500, 400);
    if (m_reference)
        setMaximumSize(m_reference->width(), m_reference->height());
}

VireloVisionneuseImageV1::~VireloVisionneuseImageV1()
{
    // Downloads still out are this viewer's: they end with it, unheard.
    if (VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared())
        disconnect(manager, &QNetworkAccessManager::finished, this, &VireloVisionneuseImageV1::slotUrlDownloaded);
    // abort() can emit finished at once, so the slot is disconnected and the member list emptied
    // first, and the loop walks a copy that no handler can change.
    const QList<QNetworkReply *> pending = m_pendingReplies;
    m_pendingReplies.clear();
    for (QNetworkReply *reply : pending) {
        reply->abort();
        reply->deleteLater();
    }
    // The scroll area and the timer are children of this window, and deleting them here takes them
    // off its child list, so they are not deleted twice. The printer is no QObject and has no
    // parent: this is its only release.
    delete m_scrollArea;
    delete m_autoCloseTimer;
    delete m_printer;
}

void VireloVisionneuseImageV1::creerActions()
{
    // Makes one action tied to a slot of this class; an empty shortcut leaves the action without
    // one. Print and fit start disabled and are enabled by ouvrir() once a picture has been read.
    auto make = [this](const QString &text, const QString &shortcut, bool enabled, void (VireloVisionneuseImageV1::*slot)()) {
        auto *action = new QAction(text, this);
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot, Qt::UniqueConnection);
        return action;
    };
    m_ouvrirAct = make(tr("&Ouvrir..."), tr("Ctrl+O"), true, &VireloVisionneuseImageV1::ouvrir);
    m_imprimerAct = make(tr("&Imprimer..."), tr("Ctrl+P"), false, &VireloVisionneuseImageV1::imprimer);
    // Built by hand because close() belongs to QWidget and returns a bool, which the member
    // pointer type taken by make does not accept.
    m_quitterAct = new QAction(tr("&Quitter"), this);
    m_quitterAct->setShortcut(QKeySequence(tr("Ctrl+Q")));
    connect(m_quitterAct, &QAction::triggered, this, &QWidget::close, Qt::UniqueConnection);
    m_zoomInAct = make(tr("Zoom &In (25%)"), tr("Ctrl++"), false, &VireloVisionneuseImageV1::zoomIn);
    m_zoomOutAct = make(tr("Zoom &Out (25%)"), tr("Ctrl+-"), false, &VireloVisionneuseImageV1::zoomOut);
    m_tailleNormaleAct = make(tr("&Taille Normale"), tr("Ctrl+S"), false, &VireloVisionneuseImageV1::tailleNormale);
    m_ajusterFenetreAct = make(tr("&Ajuster a la fenetre"), tr("Ctrl+F"), false, &VireloVisionneuseImageV1::ajusterFenetre);
    m_ajusterFenetreAct->setCheckable(true);
    m_aProposAct = make(tr("&A propos"), QString(), true, &VireloVisionneuseImageV1::aPropos);
}

void VireloVisionneuseImageV1::creerMenus()
{
    m_fichierMenu = new QMenu(tr("&Fichier"), this);
    m_fichierMenu->addAction(m_ouvrirAct);
    m_fichierMenu->addAction(m_imprimerAct);
    m_fichierMenu->addSeparator();
    m_fichierMenu->addAction(m_quitterAct);

    m_vueMenu = new QMenu(tr("&Vue"), this);
    m_vueMenu->addAction(m_zoomInAct);
    m_vueMenu->addAction(m_zoomOutAct);
    m_vueMenu->addAction(m_tailleNormaleAct);
    m_vueMenu->addSeparator();
    m_vueMenu->addAction(m_ajusterFenetreAct);

    m_aideMenu = new QMenu(tr("&Aide"), this);
    m_aideMenu->addAction(m_aProposAct);

    menuBar()->addMenu(m_fichierMenu);
    menuBar()->addMenu(m_vueMenu);
    menuBar()->addMenu(m_aideMenu);
}

void VireloVisionneuseImageV1::vroSetDelaiFermeture(int ms)
{
    if (ms < 1) {
        m_autoClose = false;
        m_autoCloseTimer->stop();
        return;
    }
    m_autoClose = true;
    // Setting the delay does not start a countdown: mouseReleaseEvent() does that, and only while
    // m_autoClose is true.
    m_autoCloseTimer->setInterval(ms);
}

void VireloVisionneuseImageV1::setDelaiFermeture(int ms)
{
    vroSetDelaiFermeture(ms);
}

void VireloVisionneuseImageV1::vroChargerUrl(const QUrl &url)
{
    // The former picture goes first, so a download that fails or is redirected leaves an empty
    // window and not an outdated picture.
    m_imageLabel->setPixmap(QPixmap());
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    if (!manager)
        return;
    // The manager is shared and reports every reply it finishes, which is why the slot filters
    // them. The unique connection keeps a second load from having each reply handled twice.
    connect(manager, &QNetworkAccessManager::finished, this, &VireloVisionneuseImageV1::slotUrlDownloaded,
            Qt::UniqueConnection);
    QNetworkRequest request(url);
    // With the manual policy a redirection arrives as an ordinary finished reply carrying its
    // target, which slotUrlDownloaded() looks for before it reads any data.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(VireloNetworkSettingsV1::transferTimeoutMs());
    QNetworkReply *reply = manager->get(request);
    VireloNetworkAccessManagerV1::vroLimitReplySize(reply);
    reply->setObjectName(QLatin1String(replyName));
    // A reply that is not in this list is ignored when it finishes and is not aborted by the
    // destructor, so each download has to be entered here.
    m_pendingReplies.append(reply);
}

void VireloVisionneuseImageV1::slotUrlDownloaded(QNetworkReply *reply)
{
    if (!m_pendingReplies.contains(reply))
        return;
    // Taken off the list before the outcome is examined: every path below schedules the reply's
    // deletion, and the destructor must not meet it again.
    m_pendingReplies.removeAll(reply);
    if (reply->error() != QNetworkReply::NoError) {
        if (reply->property("vroReplyTooLarge").toBool())
            qWarning() << "Visionneuse : image trop volumineuse, téléchargement interrompu au-delà de"
                       << VireloNetworkSettingsV1::maxReplyBytes() << "octets";
        else
            qWarning() << "Visionneuse : image non téléchargée," << reply->error()
                       << VireloNetworkAccessManagerV1::vroMaskCredentials(reply->url().toString());
        reply->deleteLater();
        return;
    }
    if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
        // Previews are served where they are asked for: a redirection is not followed.
        reply->deleteLater();
        return;
    }
    // At most the screen's size, whatever size the server's picture claims.
    const QPixmap picture = VireloPictureV1::pixmapData(reply->read(VireloPictureV1::MaxFileBytes + 1));
    m_imageLabel->setPixmap(picture);
    // The scale counts from the natural size of the pixmap now in the label, so a new picture
    // starts again at 1.
    m_scaleFactor = 1.0;
    m_imageLabel->adjustSize();
    // The window follows the picture with 4 pixels to spare each way, 300 x 200 giving 304 x 204,
    // but stays within the maximum size taken from the reference widget.
    resize(m_imageLabel->width() + 4, m_imageLabel->height() + 4);
    reply->deleteLater();
    if (VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared())
        disconnect(manager, &QNetworkAccessManager::finished, this, &VireloVisionneuseImageV1::slotUrlDownloaded);
}

void VireloVisionneuseImageV1::vroChargerFichier(const QString &path)
{
    if (path.isEmpty())
        return;
    const QImage image = VireloPictureV1::read(path);
    if (image.isNull()) {
        QMessageBox::information(this, tr("Visionneuse Image"), tr("Impossible d'ouvrir %1.").arg(path));
        return;
    }
    m_imageLabel->setPixmap(QPixmap::fromImage(image));
    m_scaleFactor = 1.0;
}

void VireloVisionneuseImageV1::ouvrir()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Ouvrir fichier"), QDir::currentPath());
    if (path.isEmpty())
        return;
    // Read into a local image first, so an unreadable file leaves the current picture and scale as
    // they were.
    const QImage image = VireloPictureV1::read(path);
    if (image.isNull()) {
        QMessageBox::information(this, tr("Visionneuse Image"), tr("Impossible d'ouvrir %1.").arg(path));
        return;
    }
    m_imageLabel->setPixmap(QPixmap::fromImage(image));
    m_scaleFactor = 1.0;
    m_imprimerAct->setEnabled(true);
    m_ajusterFenetreAct->setEnabled(true);
    // While fit to window is checked the scroll area decides the label's size, so the natural size
    // is applied only when it is not.
    if (!m_ajusterFenetreAct->isChecked())
        m_imageLabel->adjustSize();
}

void VireloVisionneuseImageV1::imprimer()
{
    const QPixmap picture = m_imageLabel->pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return;
    QPrintDialog dialog(m_printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(m_printer);
    const QRect viewport = painter.viewport();
    QSize size = picture.size();
    // The picture is fitted to the page by its tighter side: 800 x 600 on a 1000 x 1400 page
    // becomes 1000 x 750.
    size.scale(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
    // The window is set in picture pixels and the viewport in page units, so the painter does the
    // scaling and the pixmap is drawn at its own size from the origin.
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
}

void VireloVisionneuseImageV1::zoomIn()
{
    appliquerZoom(zoomInFactor);
}

void VireloVisionneuseImageV1::zoomOut()
{
    appliquerZoom(zoomOutFactor);
}

void VireloVisionneuseImageV1::tailleNormale()
{
    m_imageLabel->adjustSize();
    m_scaleFactor = 1.0;
}

void VireloVisionneuseImageV1::ajusterFenetre()
{
    // A checkable action has already changed state when triggered is emitted, so this reads the
    // new state. On leaving fit mode the label still has the stretched size, hence the return to
    // natural size.
    const bool fit = m_ajusterFenetreAct->isChecked();
    m_scrollArea->setWidgetResizable(fit);
    if (!fit)
        tailleNormale();
}

void VireloVisionneuseImageV1::aPropos()
{
    QMessageBox::about(this, tr("A Propos"),
                       tr("<p><b>La Visionneuse d'Image</b></p><p>Permet d'afficher une image, de zoomer, d'ajuster la "
                          "taille de l'image à la fenetre et d'imprimer (pdf). </p>"));
}

void VireloVisionneuseImageV1::appliquerZoom(double factor)
{
    const QPixmap picture = m_imageLabel->pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return;
    m_scaleFactor *= factor;
    // Computed from the pixmap and the total scale, not from the label's present size, so rounding
    // does not build up: a width of 401 gives 501, then 627, where scaling 501 again would give
    // 626.
    const QSizeF scaled = QSizeF(picture.size()) * m_scaleFactor;
    m_imageLabel->resize(int(std::floor(scaled.width() + 0.5)), int(std::floor(scaled.height() + 0.5)));
    ajusterBarre(m_scrollArea->horizontalScrollBar(), factor);
    ajusterBarre(m_scrollArea->verticalScrollBar(), factor);
    m_zoomInAct->setEnabled(m_scaleFactor < largestScale);
    m_zoomOutAct->setEnabled(m_scaleFactor > smallestScale);
}

void VireloVisionneuseImageV1::ajusterBarre(QScrollBar *bar, double factor)
{
    // Keeps the middle of the view in place: at value 100 with a page of 400 the middle is 300,
    // and a factor of 1.25 gives 125 + 50 = 175, whose middle is 375 = 300 * 1.25. The bar clamps
    // the result to its range.
    bar->setValue(int(factor * bar->value() + ((factor - 1) * bar->pageStep() / 2)));
}

void VireloVisionneuseImageV1::ajusterFenetreAuMieux()
{
    const QPixmap picture = m_imageLabel->pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return;
    // A taller picture takes the window's height and any other, square ones included, its width:
    // 1600 x 1200 in a window 500 wide becomes 500 x 375.
    const QPixmap scaled = picture.width() < picture.height()
        ? picture.scaledToHeight(height(), Qt::SmoothTransformation)
        : picture.scaledToWidth(width(), Qt::SmoothTransformation);
    // The scaled copy replaces the picture in the label, so a later zoom or print works from this
    // copy and its size.
    m_imageLabel->setPixmap(scaled);
    setFixedSize(scaled.size());
    m_scrollArea->setWidgetResizable(true);
    if (m_reference)
        move((m_reference->width() - width()) / 2, (m_reference->height() - height()) / 2);
}

void VireloVisionneuseImageV1::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_closeOnClick)
        return;
    if (event->button() == Qt::LeftButton && m_autoCloseTimer->isActive()) {
        m_autoCloseTimer->stop();
        close();
    }
    // With a delay set, the release starts the full countdown and the timeout closes the window;
    // without one the window closes at once.
    if (m_autoClose)
        m_autoCloseTimer->start();
    else
        close();
}
