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
    // Asked for at every look at the scene (painting, indexing, the hint's showing): the
    // text is measured once per text, not each time.
    if (m_largeurTexte < 0)
        m_largeurTexte = QFontMetrics(m_police).horizontalAdvance(m_texte);
    const qreal largeurTexte = m_largeurTexte;
    return QRectF(rectDessine().x(), m_pos.y() * m_ratio, (largeurTexte + m_image->width()) * m_ratio,
                  m_image->height() * m_ratio);
}

QFont VireloBulleV1::policeDessinee() const
{
    QFont police(m_police);
    // A font given in points keeps its size (its pixel size reads -1).
    const int taille = int(police.pixelSize() * m_ratio);
    if (taille > 0)
        police.setPixelSize(taille);
    return police;
}

QRectF VireloBulleV1::rectDessine() const
{
    const QFont police = policeDessinee();
    if (m_largeurDessinee < 0 || m_tailleMesuree != police.pixelSize()) {
        m_largeurDessinee = QFontMetrics(police).horizontalAdvance(m_texte);
        m_tailleMesuree = police.pixelSize();
    }
    const qreal largeur = m_largeurDessinee;
    const QSize taille(int(largeur + 40 * m_ratio), int(m_image->height() * m_ratio));
    int x = int(m_ratio * m_pos.x());
    // Kept a few pixels clear of the limit, measured at the drawn size.
    if (m_bordDroit >= 0)
        x = qMin(x, int((m_bordDroit - 6) * m_ratio) - taille.width());
    return QRectF(QPointF(x, int(m_pos.y() * m_ratio)), QSizeF(taille));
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
    const QFont police = policeDessinee();
    const QRectF rect = rectDessine();
    const QPoint coin = rect.topLeft().toPoint();
    const QPoint ligne(int(rect.x() + 20 * m_ratio), int((50 + m_pos.y() + m_offsetV) * m_ratio));
    // Each hint shows and hides every bubble, and so does every pass of the pointer over a
    // zone: the picture and its text are drawn once for the place, size, text and font they
    // are drawn at, and each paint only lays that down, as it would lay them down in turn.
    if (m_rendu.isNull() || m_rectRendu != rect || m_ligneRendu != ligne || m_policeRendu != police
        || m_texteRendu != m_texte || m_cleImageRendu != m_image->cacheKey()
        || m_indicesRendu != int(painter->renderHints())) {
        m_placeRendu = rect.toRect().united(
            QFontMetrics(police).boundingRect(m_texte).translated(ligne).adjusted(-2, -2, 2, 2));
        m_rendu = QImage(m_placeRendu.size(), QImage::Format_ARGB32_Premultiplied);
        m_rendu.fill(Qt::transparent);
        QPainter dessin(&m_rendu);
        dessin.setRenderHints(painter->renderHints());
        dessin.translate(-m_placeRendu.topLeft());
        if (!m_image->isNull()) {
            const QSize taille = rect.size().toSize();
            dessin.drawImage(coin, m_image->scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        dessin.setFont(police);
        dessin.setPen(m_couleurTexte);
        dessin.drawText(ligne, m_texte);
        m_rectRendu = rect;
        m_ligneRendu = ligne;
        m_policeRendu = police;
        m_texteRendu = m_texte;
        m_cleImageRendu = m_image->cacheKey();
        m_indicesRendu = int(painter->renderHints());
    }
    painter->drawImage(m_placeRendu.topLeft(), m_rendu);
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
    m_largeurTexte = -1;
    m_largeurDessinee = -1;
    update();
}

void VireloBulleV1::setBordDroit(qreal x)
{
    prepareGeometryChange();
    m_bordDroit = x;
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
