/*
 * Draws a picture at a design position scaled by the display ratio, and swaps it for another while
 * hovered. The geometry and the painting each keep a cache keyed on the current picture, so the
 * setters only change values and the next use refreshes what is stale. The ratio starts at 0, so
 * nothing is drawn until setRatio is called.
 */
#include "vireloflechev1.h"

#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

VireloFlecheV1::VireloFlecheV1(QPointF pos, QString imageNormale, QString imageSurvol, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_posPression(0, 0)
    , m_pos(pos)
    , m_imageCourante(imageNormale)
    , m_imageNormale(imageNormale)
    , m_imageSurvol(imageSurvol)
    , m_ratio(0)
{
}

VireloFlecheV1::~VireloFlecheV1() = default;

QRectF VireloFlecheV1::boundingRect() const
{
    // The size is read from the picture itself: a missing picture is 0 x 0.
    if (!m_tailleLue || m_imageLue != m_imageCourante) {
        // m_tailleLue tells "never read" from an empty path, which would otherwise equal the
        // initial m_imageLue.
        m_tailleImage = QImageReader(m_imageCourante).size().expandedTo(QSize(0, 0));
        m_imageLue = m_imageCourante;
        m_tailleLue = true;
    }
    const QSize taille = m_tailleImage;
    // The 20 extra pixels lie on the left and top only: at x 100, ratio 0.5 and a width of 60, the
    // rectangle runs from 30 to 80, where the picture ends.
    return QRectF(m_pos.x() * m_ratio - 20, m_pos.y() * m_ratio - 20, taille.width() * m_ratio + 20,
                  taille.height() * m_ratio + 20);
}

void VireloFlecheV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (m_imageCourante.isEmpty())
        return;
    if (m_imageDessineeDe != m_imageCourante || m_ratioDessine != m_ratio) {
        const QPixmap image(m_imageCourante);
        m_imageDessinee = image.isNull() ? QPixmap()
                                         : image.scaled(int(image.width() * m_ratio), int(image.height() * m_ratio),
                                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_imageDessineeDe = m_imageCourante;
        m_ratioDessine = m_ratio;
    }
    if (m_imageDessinee.isNull())
        return;
    painter->drawPixmap(QPoint(int(m_ratio * m_pos.x()), int(m_pos.y() * m_ratio)), m_imageDessinee);
}

void VireloFlecheV1::setRatio(float ratio)
{
    // The scene must be told while boundingRect still gives the old rectangle, or its index would
    // go stale.
    prepareGeometryChange();
    m_ratio = ratio;
}

void VireloFlecheV1::setImage(QString image)
{
    prepareGeometryChange();
    // Only the current picture changes; the next setSurvol goes back to one of the constructor's
    // two.
    m_imageCourante = image;
    update();
}

QString VireloFlecheV1::getImage() const
{
    return m_imageCourante;
}

void VireloFlecheV1::setSurvol(bool survol)
{
    prepareGeometryChange();
    m_imageCourante = survol ? m_imageSurvol : m_imageNormale;
    update();
}

void VireloFlecheV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // An explicit grab lasts until the release handler gives it up.
    grabMouse();
    m_posPression = event->pos();
    event->accept();
}

void VireloFlecheV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    ungrabMouse();
    // The difference is the item position that keeps the pressed point under the pointer: pressed
    // at (120, 80) and released at scene (150, 90), it gives (30, 10).
    if (flags() & QGraphicsItem::ItemIsMovable)
        emit posFlecheChanged(event->scenePos() - m_posPression);
}
