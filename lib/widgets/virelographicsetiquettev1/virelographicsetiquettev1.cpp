/*
 * Builds a card from child items (picture, text, mark) on a stretched background and turns mouse
 * input into signals carrying its centre. The unscaled pixmaps are kept beside the displayed ones,
 * so a resize starts from the original and loses no detail. The short setters work out sizes and
 * places from the card's size and margin at the moment of the call; a later change of either does
 * not repeat them. A press records the position and starts a timer, moves past a threshold go to
 * Qt's own dragging, and the release compares positions to report a move.
 */
#include "virelographicsetiquettev1.h"

#include "vireloplainpngv1/vireloplainpngv1.h"
#include "virelopicturev1/virelopicturev1.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QTimer>
#include <QtMath>

// Ends in an open if, so it must stand as a statement of its own, closed by a semicolon; it reads
// m_debug and so works only inside the class's members.
#define ETIQUETTE_TRACE()                                                                                    \
    if (m_debug)                                                                                             \
    qDebug() << " ++++++++ " << "lib/virelographicsetiquettev1/virelographicsetiquettev1" << __LINE__ << __func__

namespace {

const QString kFondParDefaut = QStringLiteral(":/virelographicsetiquette/fond/fond");
const QString kMarqueOk = QStringLiteral(":/virelographicsetiquette/marques/ok");
const int kDureeLongClic = 2000;
// A pointer closer than this to the grab point (across plus down) does not drag yet.
const double kSeuilDeplacement = 10.0;
const double kZPresse = 200.0;
const double kZMarque = 15.0;
const int kTailleMarque = 24;

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

} // namespace

VireloGraphicsEtiquetteV1::VireloGraphicsEtiquetteV1(QString imageFond, QString image, QString texte,
                                                     QGraphicsScene *scene, QGraphicsItem *parent, double largeur,
                                                     double hauteur)
    : QObject(nullptr)
    , QGraphicsPixmapItem(parent)
    , m_taille(qRound(largeur), qRound(hauteur))
    , m_cheminFond(imageFond)
    , m_cheminImage(image)
    , m_texte(texte)
    , m_scene(scene)
    , m_parentItem(parent)
{
    qRegisterMetaType<QGraphicsItem::GraphicsItemChange>("QGraphicsItem::GraphicsItemChange");
    // The child items must exist before the setters below run, since those use them unchecked; as
    // children they are deleted with the card.
    m_itemImage = new QGraphicsPixmapItem(this);
    m_itemTexte = new QGraphicsTextItem(this);
    m_largeurTexte = m_taille.width() - 2 * m_marge;

    // Not single-shot: it keeps firing until a drag, a release or a double click stops it.
    m_timerLongClic = new QTimer(this);
    connect(m_timerLongClic, &QTimer::timeout, this, &VireloGraphicsEtiquetteV1::slotLongClic, Qt::UniqueConnection);

    m_itemMarque = new QGraphicsPixmapItem(VireloPlainPngV1::pixmap(kMarqueOk), this);
    m_itemMarque->setZValue(kZMarque);
    m_itemMarque->hide();

    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // ItemSendsGeometryChanges makes Qt call itemChange() for a new position; without it the
    // constraint would have no effect.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges | QGraphicsItem::ItemClipsToShape);
    setAcceptHoverEvents(true);

    // Inside the constructor the virtual vroGraphicsEtiquetteSetTaille() runs as this class's
    // version, even when a subclass overrides it.
    vroGraphicsEtiquetteSetImageFond(imageFond);
    vroGraphicsEtiquetteSetTaille(m_taille);
    vroGraphicsEtiquetteSetImage(image);
    vroGraphicsEtiquetteSetTexte(texte);

    // The whole rectangle takes clicks, transparent pixels of the background included.
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    installDropShadow(false);
}

VireloGraphicsEtiquetteV1::~VireloGraphicsEtiquetteV1() = default;

int VireloGraphicsEtiquetteV1::type() const
{
    return Type;
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteAdapteFondToChildren()
{
    ETIQUETTE_TRACE();
    const QRectF enfants = childrenBoundingRect();
    // Children spanning 94.6 x 50.2 with a margin of 3 give int(97.6) x int(53.2), a card of 97 x
    // 53.
    vroGraphicsEtiquetteSetTaille(QSize(int(enfants.width() + m_marge), int(enfants.height() + m_marge)));
}

bool VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetImageFond(QString chemin)
{
    ETIQUETTE_TRACE();
    m_cheminFond = chemin;
    const bool existe = fileExists(chemin);
    // The default stands in for a missing file only: a null pixmap from an existing file is kept,
    // and the card then shows no background although the result is true.
    m_pixmapFond = existe ? VireloPictureV1::pixmap(chemin) : VireloPlainPngV1::pixmap(kFondParDefaut);
    vroGraphicsEtiquetteSetTaille(m_taille);
    return existe;
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTaille(QSize taille)
{
    ETIQUETTE_TRACE();
    prepareGeometryChange();
    m_taille = taille;
    // isEmpty() holds as soon as one side is zero or negative. The background is then cleared,
    // while m_taille keeps the given value.
    if (m_pixmapFond.isNull() || taille.isEmpty()) {
        setPixmap(QPixmap());
    } else if (m_pixmapFond.cacheKey() != m_fondSource || taille != m_fondTaille || pixmap().isNull()
               || pixmap().cacheKey() != m_fondAffiche) {
        // Reached when the source, the size or the displayed pixmap differs from the last scaling;
        // the displayed one is tested because setPixmap() can also be called from outside, and
        // because an empty size clears it.
        setPixmap(m_pixmapFond.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_fondSource = m_pixmapFond.cacheKey();
        m_fondTaille = taille;
        m_fondAffiche = pixmap().cacheKey();
    }
    update();
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetMarge(int marge)
{
    ETIQUETTE_TRACE();
    m_marge = marge;
}

bool VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetImage(QString chemin, double x, double y, double largeur,
                                                            double hauteur)
{
    ETIQUETTE_TRACE();
    m_positionImage = QPointF(x, y);
    m_tailleImage = QSizeF(largeur, hauteur);
    m_cheminImage = chemin;
    const bool existe = fileExists(chemin);
    // A refused picture (too large, not a picture) is shown as a missing one.
    m_pixmapImage = existe ? VireloPictureV1::pixmap(chemin) : QPixmap();
    if (m_pixmapImage.isNull()) {
        // The red picture then goes through the same fitting as a real one: on a 100 x 60 card
        // with a margin of 3, the inner 94 x 54 turns it into 90 x 54.
        m_pixmapImage = m_taille.isEmpty() ? QPixmap() : QPixmap(m_taille);
        if (!m_pixmapImage.isNull())
            m_pixmapImage.fill(Qt::red);
    }
    vroGraphicsEtiquetteSetTailleImage(largeur, hauteur);
    vroGraphicsEtiquetteSetPositionImage(x, y);
    // Still true when the file exists but its picture was refused and red is shown.
    return existe;
}

bool VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetImage(QString chemin)
{
    return vroGraphicsEtiquetteSetImage(chemin, m_marge, m_marge, m_taille.width() - 2 * m_marge,
                                        m_taille.height() - 2 * m_marge);
}

bool VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetImage(QString chemin, QPointF position)
{
    return vroGraphicsEtiquetteSetImage(chemin, position.x(), position.y(), m_taille.width() - 2 * m_marge,
                                        m_taille.height() - 2 * m_marge);
}

bool VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetImage(QString chemin, QSizeF taille)
{
    return vroGraphicsEtiquetteSetImage(chemin, m_marge, m_marge, taille.width(), taille.height());
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTailleImage(double largeur, double hauteur)
{
    ETIQUETTE_TRACE();
    QSize taille(qRound(largeur), qRound(hauteur));
    // Rounding comes first, so 0.4 x 0.4 also counts as 0 x 0 and takes the inner card; a single
    // zero side, as in 0 x 50, clears the picture instead.
    if (taille.width() == 0 && taille.height() == 0)
        taille = QSize(m_taille.width() - 2 * m_marge, m_taille.height() - 2 * m_marge);
    if (m_pixmapImage.isNull() || taille.isEmpty())
        m_itemImage->setPixmap(QPixmap());
    else
        m_itemImage->setPixmap(m_pixmapImage.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    prepareGeometryChange();
    update();
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetPositionImage(double x, double y)
{
    ETIQUETTE_TRACE();
    m_positionImage = QPointF(x, y);
    m_itemImage->setPos(m_positionImage);
}

// Measures both items as they are now, so picture and text must be set before the call. The whole
// flag value is compared, so a combination such as AlignLeft | AlignTop matches no branch.
void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetPositionImageRelativeToText(Qt::Alignment cote)
{
    ETIQUETTE_TRACE();
    const QPointF coin(m_marge, m_marge);
    const QRectF image = m_itemImage->boundingRect();
    const QRectF texte = m_itemTexte->boundingRect();
    if (cote == Qt::AlignLeft) {
        // With a margin of 3 and a text 60 wide, the text goes to (3, 3) and the picture to (63,
        // 3), with no gap between them.
        vroGraphicsEtiquetteSetTextePosition(coin.x(), coin.y());
        vroGraphicsEtiquetteSetPositionImage(m_marge + texte.width(), m_marge);
    } else if (cote == Qt::AlignRight) {
        vroGraphicsEtiquetteSetPositionImage(coin.x(), coin.y());
        vroGraphicsEtiquetteSetTextePosition(m_marge + image.width(), m_marge);
    } else if (cote == Qt::AlignTop) {
        vroGraphicsEtiquetteSetTextePosition(coin.x(), coin.y());
        vroGraphicsEtiquetteSetPositionImage(m_marge, m_marge + texte.height());
    } else if (cote == Qt::AlignBottom) {
        vroGraphicsEtiquetteSetPositionImage(coin.x(), coin.y());
        vroGraphicsEtiquetteSetTextePosition(m_marge, m_marge + image.height());
    }
}

// The other three overloads end here after filling in the inner width, the margin corner or both.
void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTexte(QString texte, int largeur, double x, double y)
{
    ETIQUETTE_TRACE();
    m_texte = texte;
    m_largeurTexte = largeur;
    m_positionTexte = QPointF(x, y);
    m_itemTexte->setTextWidth(largeur);
    m_itemTexte->setHtml(texte);
    m_itemTexte->setPos(m_positionTexte);
    m_itemTexte->adjustSize();
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTexte(QString texte)
{
    vroGraphicsEtiquetteSetTexte(texte, m_taille.width() - 2 * m_marge, m_marge, m_marge);
}

// Three arguments mean text and position, even when the numbers are ints; a width alone is taken
// by the two-argument form.
void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTexte(QString texte, double x, double y)
{
    vroGraphicsEtiquetteSetTexte(texte, m_taille.width() - 2 * m_marge, x, y);
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTexte(QString texte, int largeur)
{
    vroGraphicsEtiquetteSetTexte(texte, largeur, m_marge, m_marge);
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTextePosition(double x, double y)
{
    ETIQUETTE_TRACE();
    m_positionTexte = QPointF(x, y);
    m_itemTexte->setPos(m_positionTexte);
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetTexteLargeur(int largeur)
{
    ETIQUETTE_TRACE();
    m_largeurTexte = largeur;
    m_itemTexte->setTextWidth(largeur);
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetMarque(bool visible, QString chemin)
{
    ETIQUETTE_TRACE();
    // The picture is replaced even when the mark is being hidden, so hiding with an empty path
    // leaves the "ok" picture in place for later.
    QString source = chemin;
    if (!fileExists(chemin)) {
        if (m_debug)
            qDebug() << "Il n'y a pas d'image valide à l'endroit" << chemin;
        source = kMarqueOk;
    }
    // The ratio is kept within the square: a 48 x 24 file becomes 24 x 12.
    m_itemMarque->setPixmap(
        QPixmap(source).scaled(kTailleMarque, kTailleMarque, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_marque = visible;
    m_itemMarque->setVisible(visible);
}

QGraphicsItem *VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteGetMarqueItem() const
{
    return m_itemMarque;
}

// The card owns the effect from here on. While drop shadows are allowed, the next drag step
// replaces it through installDropShadow(), so callers must not keep the pointer.
void VireloGraphicsEtiquetteV1::vrographicsEtiquetteSetGraphicsEffect(QGraphicsEffect *effet)
{
    ETIQUETTE_TRACE();
    setGraphicsEffect(effet);
}

// Read at the next drag step; a shadow already installed stays.
void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteAutoriseGraphicsDropEffect(bool autorise)
{
    m_dropEffect = autorise;
}

bool VireloGraphicsEtiquetteV1::isGraphicsDropEffect() const
{
    return m_dropEffect;
}

void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteAutoriseZoomOnPress(bool autorise)
{
    m_zoomOnPress = autorise;
}

bool VireloGraphicsEtiquetteV1::isZoomOnPress() const
{
    return m_zoomOnPress;
}

// Takes effect at the next position change; a card already outside is not pulled back now.
void VireloGraphicsEtiquetteV1::vroGraphicsEtiquetteSetContrainte(bool contrainte)
{
    m_contrainte = contrainte;
}

QPointF VireloGraphicsEtiquetteV1::getPosition() const
{
    return pos();
}

// Goes through setPos(), so an animation of the position property is held to the constraint like a
// drag.
void VireloGraphicsEtiquetteV1::setPosition(QPointF position)
{
    setPos(position);
}

// Without const this hides the base class's boundingRect() instead of overriding it. Adding const
// would hand the scene a rectangle already shifted by pos(), where it expects item coordinates.
QRectF VireloGraphicsEtiquetteV1::boundingRect()
{
    return QRectF(pos(), QSizeF(m_taille));
}

// Rounded to whole pixels: a 101 x 50 card at (10, 10) has its centre at (60.5, 35), reported as
// (61, 35).
QPoint VireloGraphicsEtiquetteV1::centre()
{
    return boundingRect().center().toPoint();
}

void VireloGraphicsEtiquetteV1::installDropShadow(bool enabled)
{
    // A new effect on each call does not pile up, since setGraphicsEffect() deletes the one it
    // replaces.
    auto *ombre = new QGraphicsDropShadowEffect(this);
    ombre->setBlurRadius(24);
    ombre->setColor(QColor(63, 63, 63, 100));
    ombre->setOffset(8, 8);
    setGraphicsEffect(ombre);
    ombre->setEnabled(enabled);
}

void VireloGraphicsEtiquetteV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    ETIQUETTE_TRACE();
    m_timerLongClic->start(kDureeLongClic);
    // Kept for the release, which decides from it whether the card moved.
    m_positionAuClic = pos();
    setZValue(kZPresse);
    // A right press is reported only with m_zoomOnPress, a right release in either case, so a
    // receiver can get the release alone.
    if (event->button() == Qt::LeftButton)
        emit etiquetteClicGauchePressed(centre());
    else if (event->button() == Qt::RightButton && m_zoomOnPress)
        emit etiquetteClicDroitPressed(centre());
    // In item coordinates, so it stays the same spot of the card wherever the card goes.
    m_pointSaisie = event->pos();
    QGraphicsPixmapItem::mousePressEvent(event);
    // Keep the moves and the release coming even to a card that cannot move.
    event->accept();
}

void VireloGraphicsEtiquetteV1::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    ETIQUETTE_TRACE();
    // A move of 6 across and 3 down (9) is held back, 6 and 4 (10) drags. Once the card has
    // followed, the pointer is over the grab point again and the gap restarts near zero, so slow
    // drags advance in small jumps.
    const QPointF ecart = event->pos() - m_pointSaisie;
    if (qAbs(ecart.x()) + qAbs(ecart.y()) < kSeuilDeplacement)
        return;
    m_timerLongClic->stop();
    setScale(1);
    // Qt computes the position from where the button went down, so the distance held back by the
    // threshold is not lost. It moves the card for the left button only.
    QGraphicsPixmapItem::mouseMoveEvent(event);
    if (m_dropEffect)
        installDropShadow(true);
}

void VireloGraphicsEtiquetteV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    ETIQUETTE_TRACE();
    m_timerLongClic->stop();
    if (event->button() == Qt::LeftButton) {
        emit etiquetteClicGaucheReleased(centre());
        // Read after the release signal, so a directly connected receiver that puts the card back
        // in its slot also prevents etiquetteMoved(). A 100 x 60 card taken from (10, 10) to (50,
        // 10) reports (10, 10) and the centre (100, 40).
        const QPointF maintenant = pos();
        if (qAbs(maintenant.x() - m_positionAuClic.x()) > 1e-12 || qAbs(maintenant.y() - m_positionAuClic.y()) > 1e-12)
            emit etiquetteMoved(m_positionAuClic, QPointF(centre()));
    } else if (event->button() == Qt::RightButton) {
        emit etiquetteClicDroitReleased(centre());
    }
    // The resting height is fixed, so a Z value set by a client does not survive a click.
    setZValue(m_zRepos);
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void VireloGraphicsEtiquetteV1::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    ETIQUETTE_TRACE();
}

// The base handler, which would call mousePressEvent(), is left out: the second press of a double
// click sends no press signal and starts no timer.
void VireloGraphicsEtiquetteV1::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    ETIQUETTE_TRACE();
    m_timerLongClic->stop();
    if (m_zoomOnPress)
        emit etiquetteDoubleClic(centre());
}

void VireloGraphicsEtiquetteV1::slotLongClic()
{
    emit etiquetteLongClic(centre());
}

// Qt applies the returned point instead of the proposed one. The value is in parent coordinates,
// which are the scene's for a card without a parent.
QVariant VireloGraphicsEtiquetteV1::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemPositionChange && scene() && m_contrainte) {
        QRectF permis = scene()->sceneRect();
        // Shrunk by the card's size to the range allowed for its top-left corner: an 800 x 600
        // scene and a 100 x 60 card leave 700 x 540, so (750, -20) becomes (700, 0).
        permis.setWidth(permis.width() - m_taille.width());
        permis.setHeight(permis.height() - m_taille.height());
        QPointF p = value.toPointF();
        if (!permis.contains(p)) {
            p.setX(qMin(permis.left() + permis.width(), qMax(permis.left(), p.x())));
            p.setY(qMin(permis.top() + permis.height(), qMax(permis.top(), p.y())));
        }
        emit etiquetteChange(QGraphicsItem::ItemPositionChange, QVariant(centre()));
        return p;
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}
