/*
 * Draws one board cell and turns what happens to it into signals: a dropped piece is judged by
 * object name, a press starts a repeating timer and a double click is passed on. Picture and text
 * positions are worked out ahead and stored, so paint() only draws what it finds. Text goes
 * through vroCelluleSetFlagsTexte to placeText, a picture through scaling and then alignment. Both
 * read the rectangle and the margin at that moment, so these have to be set first.
 */
#include "virelocellulev1.h"

#include "virelopicturev1/virelopicturev1.h"

#include "virelocelluleplacement.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
// A press held this long (and again each time it elapses) is a long press.
constexpr int LongPressMs = 3000;
} // namespace

VireloCelluleV1::VireloCelluleV1(const QSizeF &size, QGraphicsItem *parent)
    : QGraphicsObject(parent),
      m_rectangle(0, 0, size.width(), size.height()),
      m_hoverBrush(QColor(QStringLiteral("#eec77c")), Qt::SolidPattern)
{
    // Boards connect the pieces' hover signal to the cells by its text signature.
    qRegisterMetaType<QGraphicsItem *>("QGraphicsItem*");
    qRegisterMetaType<vro::VRO_EVAL>("vro::VRO_EVAL");

    m_pressTimer = new QTimer(this);
    connect(m_pressTimer, &QTimer::timeout, this, &VireloCelluleV1::slotVroCelluleEndTimer,
            Qt::UniqueConnection);
    vroCelluleSetAlignementImage(Qt::AlignCenter);
    vroCelluleSetTexte(QString(), QPointF(0, 0), QSize(0, 0));
    // Has to follow vroCelluleSetTexte, which ends by setting the flags to 0 for the hand-placed
    // box.
    vroCelluleSetFlagsTexte(Qt::AlignCenter);
    vroCelluleSetAccepteDepot(true);
    setAcceptHoverEvents(true);
}

VireloCelluleV1::~VireloCelluleV1() = default;

int VireloCelluleV1::type() const
{
    // Pieces compare this value before they cast an item found under the pointer to a cell.
    return Type;
}

QRectF VireloCelluleV1::boundingRect() const
{
    return VireloCellulePlacement::boundingRectangle(m_rectangle, int(m_pen.widthF()), 3);
}

void VireloCelluleV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPainterPath clip;
    clip.addRect(boundingRect());
    painter->setClipPath(clip, Qt::ReplaceClip);
    painter->setPen(m_pen);
    painter->setBrush(m_currentBrush);
    // RelativeSize reads the radii as percentages, so the corners keep their proportion when the
    // rectangle changes size.
    painter->drawRoundedRect(m_rectangle, m_rayonX, m_rayonY, Qt::RelativeSize);
    if (!m_image.isNull())
        painter->drawImage(m_imagePosition, m_image);
    if (!m_texte.isEmpty()) {
        painter->setFont(m_font);
        painter->setPen(m_textePen);
        // No alignment flag is needed here, because m_texteRectangle is already the aligned box.
        painter->drawText(m_texteRectangle, Qt::TextWordWrap, m_texte);
    }
}

void VireloCelluleV1::vroCelluleDeposePiece(QGraphicsObject *piece)
{
    // Stored before the signal goes out, so a receiver that asks vroCelluleGetPiece gets the new
    // piece. The cell does not check m_accepteDepot here; the piece asks vroCelluleAccepteDepot
    // before it calls.
    m_piece = piece;
    if (!piece)
        return;
    if (m_debug)
        qDebug() << "On a glisse la piece" << piece->objectName() << "sur moi :" << objectName();
    emit signalVroCelluleDropResult(piece->objectName() == objectName() ? vro::EvalTresBien : vro::EvalMal);
    // The drop ends the hover, so the highlight set by slotVroCellulePieceSurvol is taken off.
    m_currentBrush = m_normalBrush;
    update(boundingRect());
}

QGraphicsObject *VireloCelluleV1::vroCelluleGetPiece() const
{
    return m_piece;
}

void VireloCelluleV1::vroCelluleSetAccepteDepot(bool accepte)
{
    m_accepteDepot = accepte;
}

bool VireloCelluleV1::vroCelluleAccepteDepot() const
{
    return m_accepteDepot;
}

void VireloCelluleV1::vroCelluleSetTexte(const QString &texte, const QPointF &position, const QSize &taille)
{
    m_texte = texte;
    m_textePosition = position;
    // With the default margin of 2, a cell of 100 by 60 gives a text box of 96 by 56.
    if (taille.width() == 0 && taille.height() == 0)
        m_texteTaille = QSize(int(m_rectangle.width() - 2 * m_marge), int(m_rectangle.height() - 2 * m_marge));
    else
        m_texteTaille = taille;
    vroCelluleSetFlagsTexte(0);
}

void VireloCelluleV1::vroCelluleSetPositionTexte(const QPointF &position)
{
    m_textePosition = position;
    m_texteFlags = 0;
}

void VireloCelluleV1::vroCelluleSetTailleTexte(const QSize &taille)
{
    m_texteTaille = taille;
    m_texteFlags = 0;
}

void VireloCelluleV1::vroCelluleSetFlagsTexte(int flags)
{
    m_texteFlags = flags;
    placeText();
}

void VireloCelluleV1::placeText()
{
    prepareGeometryChange();
    // Word wrap is passed as true to match paint(), which draws with TextWordWrap; measuring
    // without it would give a box of another shape.
    m_texteRectangle = VireloCellulePlacement::textRectangle(m_rectangle, m_marge, m_texteFlags, m_textePosition,
                                                            m_texteTaille, m_font, m_texte, true);
    update();
}

void VireloCelluleV1::vroCelluleSetImage(const QString &chemin, const QPointF &position, const QSize &taille)
{
    m_image = VireloPictureV1::read(chemin);
    vroCelluleSetPositionImage(position);
    vroCelluleSetTailleImage(taille, Qt::KeepAspectRatio);
    // Alignment comes last because it reads the size of m_image, which the scaling has just
    // changed.
    vroCelluleSetAlignementImage(m_imageAlignement);
}

void VireloCelluleV1::vroCelluleSetImage(const QPixmap &pixmap, const QPointF &position, const QSize &taille)
{
    m_image = pixmap.toImage();
    vroCelluleSetPositionImage(position);
    vroCelluleSetTailleImage(taille, Qt::KeepAspectRatio);
    vroCelluleSetAlignementImage(m_imageAlignement);
}

void VireloCelluleV1::vroCelluleSetTailleImage(const QSize &taille, Qt::AspectRatioMode mode)
{
    if (m_image.isNull())
        return;
    // The scaled copy replaces the stored picture, so a later resize starts from this one. With a
    // cell of 100 by 60, margin 2 and taille (0, 0) the target is 98 by 58, and a picture of 200
    // by 100 becomes 98 by 49 when its proportions are kept.
    m_image = m_image.scaled(VireloCellulePlacement::imageSize(m_rectangle.size(), taille, m_marge), mode,
                             Qt::SmoothTransformation);
    update();
}

void VireloCelluleV1::vroCelluleSetAlignementImage(int alignement)
{
    m_imageAlignement = alignement;
    m_imagePosition = VireloCellulePlacement::imagePosition(m_rectangle.size(), m_image.size(), alignement, m_marge);
    if (m_debug) {
        // These masks repeat those of VireloCellulePlacement::imagePosition, so the log names the
        // case that was applied there; change them together.
        const int vertical = alignement & ~0x1f;
        const int horizontal = alignement & 0x7;
        qDebug() << (vertical == Qt::AlignBottom ? "AlignBottom" : vertical == Qt::AlignTop ? "AlignTop" : "AlignVCenter")
                 << (horizontal == Qt::AlignRight ? "AlignRight" : horizontal == Qt::AlignLeft ? "AlignLeft" : "AlignHCenter");
    }
    update();
}

void VireloCelluleV1::vroCelluleSetPositionImage(const QPointF &position)
{
    if (position.isNull())
        return;
    m_imageAlignement = 0;
    m_imagePosition = position + QPointF(m_marge, m_marge);
    update();
}

void VireloCelluleV1::vroCelluleSetMarge(int marge)
{
    // Only stored: the text and picture keep their places until one of their setters computes them
    // again.
    m_marge = marge;
}

int VireloCelluleV1::vroCelluleGetMarge() const
{
    return m_marge;
}

void VireloCelluleV1::vroCelluleSetRayons(int rayonX, int rayonY)
{
    m_rayonX = rayonX;
    m_rayonY = rayonY;
    update();
}

void VireloCelluleV1::setRectangle(const QRectF &rectangle)
{
    // boundingRect() is derived from m_rectangle, so the scene must be told before the value
    // changes or its index would keep the old bounds. The stored text and picture positions are
    // not recomputed here.
    prepareGeometryChange();
    m_rectangle = rectangle;
    update();
}

void VireloCelluleV1::setPen(const QPen &pen)
{
    // The pen width is part of boundingRect(), which makes this announcement necessary before the
    // change.
    prepareGeometryChange();
    m_pen = pen;
    update();
}

void VireloCelluleV1::slotVroCellulePieceSurvol(QGraphicsItem *item)
{
    // A null item, sent when the piece has nothing under it, matches no cell and so restores the
    // normal brush.
    m_currentBrush = item == this ? m_hoverBrush : m_normalBrush;
    update(boundingRect());
}

void VireloCelluleV1::slotVroCelluleEndTimer()
{
    emit signalVroCelluleEndTimer();
}

void VireloCelluleV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepted, so that the release comes back here and stops the timer.
    event->accept();
    m_pressTimer->start(LongPressMs);
}

void VireloCelluleV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    m_pressTimer->stop();
}

// Left empty because the highlight follows a dragged piece through slotVroCellulePieceSurvol, not
// the bare mouse.
void VireloCelluleV1::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
}

void VireloCelluleV1::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // The second press of a double click arrives here instead of in mousePressEvent, so it does
    // not start the long-press timer.
    emit signalVroCelluleMouseDoubleClicked();
}
