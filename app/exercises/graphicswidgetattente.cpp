/*
 * Shows a waiting time as a sprite sliding beside two buttons, all child items of this one. One
 * animation moves the sprite, while a separate timer reads the animation's clock and passes it on.
 * A run that reaches its end and one that is stopped both come out as animationStopped, by
 * different paths. The duration and geometry are read at each start, so a new time does not touch
 * a run in progress.
 */
#include "graphicswidgetattente.h"

#include "virelographicsetiquettev1/virelographicsetiquettev1.h"

#include <QDebug>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

const QString kFondTransparent = QStringLiteral(":/virelographicsetiquette/fond/fond_transparent");
const int kIntervalle = 100;

VireloGraphicsEtiquetteV1 *bouton(const QString &image, int cote, QGraphicsItem *parent)
{
    auto *label = new VireloGraphicsEtiquetteV1(kFondTransparent, image, QString(), nullptr, nullptr, cote, cote);
    label->setParentItem(parent);
    // Not movable, so that a child's drag cannot pull a button or the sprite out of place.
    label->setFlag(QGraphicsItem::ItemIsMovable, false);
    return label;
}

} // namespace

GraphicsWidgetAttente::GraphicsWidgetAttente(QSize size, int duration)
    : QGraphicsObject(nullptr)
    , m_duree(duration)
    , m_taille(size)
{
    // The pictures live in the program's own resources, linked from a static library.
    Q_INIT_RESOURCE(dunmarshimages);
    const int h = size.height();
    m_pause = bouton(QStringLiteral(":/images/pause"), h, this);
    m_pause->setPos(0, 0);
    connect(m_pause, &VireloGraphicsEtiquetteV1::etiquetteClicGaucheReleased, this,
            &GraphicsWidgetAttente::btnPauseReleased, Qt::UniqueConnection);

    m_stop = bouton(QStringLiteral(":/images/stop"), h, this);
    // Placed from the pause button's width, as the sprite is from this one's: the three must be
    // created and positioned in this order.
    m_stop->setPos(m_pause->boundingRect().width(), 0);
    connect(m_stop, &VireloGraphicsEtiquetteV1::etiquetteClicGaucheReleased, this,
            &GraphicsWidgetAttente::btnStopReleased, Qt::UniqueConnection);

    m_sprite = bouton(QStringLiteral(":/images/sprite"), int(h * 1.7), this);
    m_sprite->setPos(m_stop->x() + m_stop->boundingRect().width() + 5, -0.5 * h);

    m_animation = new QPropertyAnimation(m_sprite, "position", this);
    connect(m_animation, &QAbstractAnimation::finished, this, &GraphicsWidgetAttente::animationStopped,
            Qt::UniqueConnection);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &GraphicsWidgetAttente::slotElapsedTime, Qt::UniqueConnection);
}

GraphicsWidgetAttente::~GraphicsWidgetAttente()
{
    // The animation drives a child item: stop it before the items go.
    m_animation->stop();
}

void GraphicsWidgetAttente::vroWidgetAttenteSetTime(int ms)
{
    m_duree = ms;
}

void GraphicsWidgetAttente::vroWidgetAttenteStart()
{
    qDebug() << "m_sprite bonudingrect" << m_sprite->boundingRect();
    const int h = m_taille.height();
    m_animation->setDuration(m_duree);
    // With a size of 800 x 100 and bounding rectangles as wide as the sides asked for, the sprite
    // is 170 wide and runs from x = 205 to x = 630, at y = -70.
    m_animation->setStartValue(
        QPointF(int(m_stop->x() + m_stop->boundingRect().width() + 5), int(-0.7 * h)));
    m_animation->setEndValue(QPointF(int(m_taille.width() - m_sprite->boundingRect().width()), int(-0.7 * h)));
    // Kept when stopped because the same animation serves the next run, and the destructor still
    // calls it.
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    m_timer->start(kIntervalle);
}

void GraphicsWidgetAttente::vroWidgetAttenteStop()
{
    m_animation->stop();
    m_timer->stop();
    // QAbstractAnimation emits finished only when a run reaches its end, so an early stop has to
    // be reported by hand.
    emit animationStopped();
}

void GraphicsWidgetAttente::vroWidgetAttentePause()
{
    // Any state but Running takes the resume branch. The timer is left alone, so elapsedTime goes
    // on repeating the same value during a pause.
    if (m_animation->state() == QAbstractAnimation::Running) {
        m_animation->pause();
        m_pause->vroGraphicsEtiquetteSetImage(QStringLiteral(":/images/play"));
    } else {
        m_animation->resume();
        m_pause->vroGraphicsEtiquetteSetImage(QStringLiteral(":/images/pause"));
    }
}

void GraphicsWidgetAttente::btnPauseReleased()
{
    vroWidgetAttentePause();
}

void GraphicsWidgetAttente::btnStopReleased()
{
    vroWidgetAttenteStop();
}

void GraphicsWidgetAttente::slotElapsedTime()
{
    emit elapsedTime(m_animation->currentTime());
}

QRectF GraphicsWidgetAttente::boundingRect() const
{
    // From the sprite's highest point down to the panel and its strip, which run below the
    // origin: the whole drawing has to be inside, or it would leave trails as the item moves.
    const int h = m_taille.height();
    // For a size of 800 x 100 this spans x from -1 to 806 and y from -200 to 100. The strip ends
    // at x = 805 and the sprite's run starts at y = -70, so both fit. Widen it if either is moved.
    return QRectF(m_origine.x() - 1, m_origine.y() - 2 * h, m_taille.width() + 7, 3 * h);
}

void GraphicsWidgetAttente::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Qt::transparent);
    painter->setBrush(QBrush(m_couleurPanneau, Qt::SolidPattern));
    const int largeur = int(m_pause->boundingRect().width() + m_stop->boundingRect().width());
    const int hauteur = int(m_pause->boundingRect().height());
    painter->drawRoundedRect(QRect(m_origine, QSize(largeur, hauteur)), 5, 5, Qt::AbsoluteSize);
    // The strip overlaps the panel's bottom 5 pixels and starts 5 to the right, clear of the
    // rounded corner.
    painter->drawRect(QRect(m_origine.x() + 5, int(m_origine.y() + m_pause->boundingRect().height() - 5),
                            m_taille.width(), 5));
}
