#include "virelozonev1.h"

#include "virelobullev1.h"
#include "vireloflechev1.h"

#include <QBrush>
#include <QCursor>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace {
const QString kImages = QStringLiteral(":/virelopageaccueilv1/images/");
// The arrow's picture is drawn this far up and left of the zone's arrow point.
const int kDecalageFleche = 10;
} // namespace

VireloZoneV1::VireloZoneV1(int numero, QRectF rect, QString cheminBulle, QString texteBulle, QFont police,
                           float ratio, QPoint posBulle, QPoint posFleche, QString type, int offsetV, bool actif,
                           QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsRectItem(parent)
    , m_numero(numero)
    , m_rect(rect)
    , m_cheminBulle(cheminBulle)
    , m_texteBulle(texteBulle)
    , m_posBulle(posBulle)
    , m_posFleche(posFleche)
    , m_police(police)
    , m_offsetV(offsetV)
    , m_actif(actif)
    , m_ratio(ratio)
    , m_imageFleche(kImages + type + QStringLiteral("fleche.png"))
    , m_imageFlecheSurvol(kImages + type + QStringLiteral("flecheHover.png"))
    , m_bulle(new VireloBulleV1(QPointF(posBulle), cheminBulle, texteBulle, offsetV, police, 1.0))
    , m_fleche(new VireloFlecheV1(QPointF(posFleche - QPoint(kDecalageFleche, kDecalageFleche)), m_imageFleche,
                                  m_imageFlecheSurvol))
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    setSurbrillance(false);
    m_fleche->setVisible(true);
    m_bulle->setVisible(false);
    // A bubble on the left of an arrow pointing right ends before the arrow, whatever
    // the length of its text in the language shown.
    if (type == QLatin1String("G"))
        m_bulle->setBordDroit(posFleche.x() - kDecalageFleche);
    setActif(actif);
    setRatio(ratio);
}

VireloZoneV1::~VireloZoneV1()
{
    delete m_bulle;
    delete m_fleche;
}

void VireloZoneV1::setActif(bool actif)
{
    m_actif = actif;
    setAcceptHoverEvents(actif);
    setCursor(actif ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool VireloZoneV1::isActif() const
{
    return m_actif;
}

void VireloZoneV1::setSurbrillance(bool actif, const QColor &couleur, int epaisseur, Qt::PenStyle style)
{
    if (actif)
        setPen(QPen(QBrush(couleur, Qt::SolidPattern), epaisseur, style, Qt::SquareCap, Qt::BevelJoin));
    else
        setPen(Qt::NoPen);
    // A new pen repaints the zone by itself. The same pen again has nothing to repaint: with
    // no module open, every mouse move takes every outline away again.
}

void VireloZoneV1::setRatio(float ratio)
{
    m_ratio = ratio;
    setRect(QRectF(m_rect.x() * ratio, m_rect.y() * ratio, m_rect.width() * ratio, m_rect.height() * ratio));
    m_bulle->setRatio(ratio);
    m_fleche->setRatio(ratio);
}

void VireloZoneV1::setZoneVisible(bool visible)
{
    setVisible(visible);
    m_bulle->setVisible(visible);
    m_fleche->setSurvol(visible);
}

void VireloZoneV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Outlined for each idle hint, and dashed: stroking the dashes of five outlines at each
    // showing was dear. Drawn once for the rectangle and pen, the outline is laid down as it
    // was drawn, where the painter only moves by whole pixels (as the home page's view does).
    const QTransform &vers = painter->worldTransform();
    const bool entier = vers.type() <= QTransform::TxTranslate && vers.dx() == qRound(vers.dx())
                        && vers.dy() == qRound(vers.dy());
    if (pen().style() == Qt::NoPen || !entier) {
        QGraphicsRectItem::paint(painter, option, widget);
        return;
    }
    const QRect place = boundingRect().toAlignedRect();
    if (m_bandesContour.isEmpty() || m_placeContour != place || m_rectContour != rect() || m_penContour != pen()
        || m_etatContour != int(option->state) || m_rendusContour != int(painter->renderHints())) {
        QImage contour(place.size(), QImage::Format_ARGB32_Premultiplied);
        contour.fill(Qt::transparent);
        QPainter dessin(&contour);
        dessin.setRenderHints(painter->renderHints());
        dessin.translate(-place.topLeft());
        QGraphicsRectItem::paint(&dessin, option, widget);
        dessin.end();
        // Only the outline's band along each side has anything to lay down: those are kept.
        const int bande = qMin(qCeil(pen().widthF()) + 2, qMin(place.width(), place.height()) / 2 + 1);
        const QRect bandes[] = {
            QRect(0, 0, place.width(), bande),
            QRect(0, place.height() - bande, place.width(), bande),
            QRect(0, bande, bande, place.height() - 2 * bande),
            QRect(place.width() - bande, bande, bande, place.height() - 2 * bande),
        };
        m_bandesContour.clear();
        for (const QRect &morceau : bandes)
            if (morceau.isValid())
                m_bandesContour.append(qMakePair(morceau.topLeft(), contour.copy(morceau)));
        m_placeContour = place;
        m_rectContour = rect();
        m_penContour = pen();
        m_etatContour = int(option->state);
        m_rendusContour = int(painter->renderHints());
    }
    for (const QPair<QPoint, QImage> &morceau : qAsConst(m_bandesContour))
        painter->drawImage(place.topLeft() + morceau.first, morceau.second);
}

int VireloZoneV1::getNumero() const
{
    return m_numero;
}

VireloBulleV1 *VireloZoneV1::getBulle() const
{
    return m_bulle;
}

VireloFlecheV1 *VireloZoneV1::getFleche() const
{
    return m_fleche;
}

void VireloZoneV1::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    if (!m_actif)
        return;
    m_bulle->setVisible(true);
    m_fleche->setSurvol(true);
}

void VireloZoneV1::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    m_bulle->setVisible(false);
    m_fleche->setSurvol(false);
}
