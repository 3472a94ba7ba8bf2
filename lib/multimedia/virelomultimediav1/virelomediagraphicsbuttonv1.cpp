/*
 * Draws a clickable picture in a graphics scene and opens a slides façade on a left click. A mouse
 * release becomes a signal, and the left one is connected to the item's own slot, which builds the
 * façade once and then reuses it. The container widget, if given, stays hidden until that slot
 * shows it. Hovering only flips a flag that selects which of two preloaded pictures is painted.
 */
#include "virelomediagraphicsbuttonv1.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "virelocontrolaudiov1.h"
#include "virelomediabuttonfacade.h"
#include "virelomultimediav1.h"

VireloMediaGraphicsButtonV1::VireloMediaGraphicsButtonV1(QGraphicsItem *parent, QWidget *multimediaParent,
                                                         QList<VireloMediaMedias> medias, int ttsLanguage,
                                                         bool textVisible)
    : QGraphicsObject(nullptr)
    , m_medias(medias)
    , m_ttsLanguage(ttsLanguage)
    , m_textVisible(textVisible)
    , m_multimediaParent(multimediaParent)
    , m_normalLook(true)
{
    // A button left out here would never reach the press and release handlers below.
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setFlags(QGraphicsItem::ItemSendsGeometryChanges | QGraphicsItem::ItemClipsToShape);
    setAcceptHoverEvents(true);
    connect(this, &VireloMediaGraphicsButtonV1::signalVroGraphicsButtonClicGaucheReleased, this,
            &VireloMediaGraphicsButtonV1::slotVroCreateMultiMedia, Qt::UniqueConnection);
    // Both paths must be set before setTaille, which loads the pictures from them.
    m_normalIconPath = QStringLiteral(":/controlaudio/more");
    m_hoverIconPath = QStringLiteral(":/controlaudio/more_hover");
    setTaille(30, 30);
    setParentItem(parent);
    if (m_multimediaParent)
        m_multimediaParent->hide();
}

VireloMediaGraphicsButtonV1::~VireloMediaGraphicsButtonV1() = default;

void VireloMediaGraphicsButtonV1::setTaille(int width, int height)
{
    m_size = QSize(width, height);
    // Reloads from the path instead of rescaling the current pixmap, so repeated size changes do
    // not add up to a blurred picture.
    m_normalPicture = QPixmap(m_normalIconPath);
    if (!m_normalPicture.isNull())
        m_normalPicture = m_normalPicture.scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_hoverPicture = QPixmap(m_hoverIconPath);
    if (!m_hoverPicture.isNull())
        m_hoverPicture = m_hoverPicture.scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    prepareGeometryChange();
    update(boundingRect());
}

QRectF VireloMediaGraphicsButtonV1::boundingRect() const
{
    return QRectF(0, 0, m_size.width(), m_size.height());
}

void VireloMediaGraphicsButtonV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPixmap &picture = m_normalLook ? m_normalPicture : m_hoverPicture;
    if (!picture.isNull())
        painter->drawPixmap(boundingRect(), picture, QRectF(picture.rect()));
}

void VireloMediaGraphicsButtonV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
    // The base class ignores a press on an item that is neither selectable nor movable. Accepting
    // afterwards makes this item the mouse grabber, without which no release would arrive.
    event->accept();
}

void VireloMediaGraphicsButtonV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The signals carry the middle of the item, not the click position: (15, 15) at the initial 30
    // by 30.
    const QPoint centre = boundingRect().center().toPoint();
    if (event->button() == Qt::LeftButton)
        emit signalVroGraphicsButtonClicGaucheReleased(centre);
    else if (event->button() == Qt::RightButton)
        emit signalVroGraphicsButtonClicDroitReleased(centre);
    QGraphicsObject::mouseReleaseEvent(event);
}

void VireloMediaGraphicsButtonV1::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_normalLook = false;
    QGraphicsObject::hoverEnterEvent(event);
    update();
}

void VireloMediaGraphicsButtonV1::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_normalLook = true;
    QGraphicsObject::hoverLeaveEvent(event);
    update();
}

void VireloMediaGraphicsButtonV1::slotVroCreateMultiMedia()
{
    if (!m_multimedia) {
        m_multimedia = VireloMediaButtonFacade::createSlidesFacade(m_medias, m_ttsLanguage, m_textVisible,
                                                                   m_multimediaParent.data());
        if (m_multimediaParent) {
            // The bar's hide button closes the whole container, not just the bar.
            connect(m_multimedia->getControlAudio(), &VireloControlAudioV1::signalVroControlAudioBtnHideClicked,
                    m_multimediaParent.data(), &QWidget::hide, Qt::UniqueConnection);
            // Fits the container's size at creation time; later resizes are not followed.
            m_multimedia->setFixedSize(m_multimediaParent->size());
            m_multimedia->move(0, 0);
        }
    }
    m_multimedia->show();
    emit signalVroGraphicsButtonMultiMediaWidgetCreated(m_multimedia);
    // Comes last, so listeners can arrange the façade before a hidden container appears. It also
    // reopens a container closed by the bar's hide button.
    if (m_multimediaParent)
        m_multimediaParent->show();
}
