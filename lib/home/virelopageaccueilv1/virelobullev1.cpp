#include "virelobullev1.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

VireloBulleV1::VireloBulleV1(QPointF pos, QString cheminImage, QString texte, int offsetV, QFont police,
                             float ratio, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_pos(pos)
    , m_texte(texte)
    , m_offsetV(offsetV)
    , m_image(new QImage(cheminImage))
    , m_cheminImage(cheminImage)
    , m_police(police)
    , m_ratio(ratio)
    , m_couleurTexte(Qt::black)
{
    setVisible(true);
}

VireloBulleV1::~VireloBulleV1()
{
    delete m_image;
}

QRectF VireloBulleV1::boundingRect() const
{
    const qreal largeurTexte = QFontMetrics(m_police).horizontalAdvance(m_texte);
    return QRectF(m_pos.x() * m_ratio, m_pos.y() * m_ratio, (largeurTexte + m_image->width()) * m_ratio,
                  m_image->height() * m_ratio);
}

QPainterPath VireloBulleV1::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void VireloBulleV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    QFont police(m_police);
    // A font given in points keeps its size (its pixel size reads -1).
    const int taille = int(police.pixelSize() * m_ratio);
    if (taille > 0)
        police.setPixelSize(taille);
    const qreal largeur = QFontMetrics(police).horizontalAdvance(m_texte);
    if (!m_image->isNull()) {
        const QSize taille(int(largeur + 40 * m_ratio), int(m_image->height() * m_ratio));
        if (m_imageDessinee.size() != taille || m_cleImageDessinee != m_image->cacheKey()) {
            m_imageDessinee = m_image->scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_cleImageDessinee = m_image->cacheKey();
        }
        painter->drawImage(QPoint(int(m_ratio * m_pos.x()), int(m_pos.y() * m_ratio)), m_imageDessinee);
    }
    painter->setFont(police);
    painter->setPen(m_couleurTexte);
    painter->drawText(QPoint(int((20 + m_pos.x()) * m_ratio), int((50 + m_pos.y() + m_offsetV) * m_ratio)), m_texte);
}

void VireloBulleV1::setRatio(float ratio)
{
    prepareGeometryChange();
    m_ratio = ratio;
}

void VireloBulleV1::setTexte(QString texte)
{
    prepareGeometryChange();
    m_texte = texte;
    update();
}

QString VireloBulleV1::getTexte() const
{
    return m_texte;
}

void VireloBulleV1::setImage(QString cheminImage)
{
    prepareGeometryChange();
    *m_image = QImage(cheminImage);
    m_cheminImage = cheminImage;
    update();
}
