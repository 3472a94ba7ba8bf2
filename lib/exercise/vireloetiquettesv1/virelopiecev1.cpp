/*
 * Lets the mouse drag a rectangle with a picture and a text over a scene, and decides on release
 * where it comes to rest. A press raises the piece, frees the cell below and records the grab
 * offset; moves follow the pointer and report what lies under it; release() then centres the piece
 * on a cell, accepts a free spot or sends it back. The home position and the last accepted
 * position are the two places to return to, chosen by m_returnHome. Position changes pass through
 * itemChange, which holds the piece inside the scene rectangle.
 */
#include "virelopiecev1.h"

#include "virelopicturev1/virelopicturev1.h"

#include "virelocellulev1/virelocelluleplacement.h"
#include "virelocellulev1/virelocellulev1.h"

#include <QCursor>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>
#include <QtMath>

namespace {
constexpr int LongPressMs = 3000;
constexpr int CentringMs = 1000;
constexpr qreal RestZ = 10;
// Above RestZ, so a held piece is drawn over the resting ones; release() puts the lower value
// back.
constexpr qreal HeldZ = 11;

bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}

// Only the sizes of the rectangles count, not their own x and y. An inner 40 by 20 on an outer 100
// by 60 at (20, 10) goes to (50, 30).
QPointF centredOn(const QRectF &outer, const QPointF &outerPos, const QRectF &inner)
{
    return outerPos + QPointF((outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2);
}

// The number a cell's name stands for; a name that is not a number gives 0.
int cellNumber(const QString &name)
{
    return name.toInt(nullptr, 10);
}
} // namespace

VireloPieceV1::VireloPieceV1(const QRectF &rectangle, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_rectangle(rectangle)
{
    init();
}

VireloPieceV1::VireloPieceV1(const QSizeF &size, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_rectangle(0, 0, size.width(), size.height())
{
    init();
}

VireloPieceV1::~VireloPieceV1() = default;

// Shared by both constructors, which have set m_rectangle by then; the alignment calls below need
// it.
void VireloPieceV1::init()
{
    m_pen = QPen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_brush = QBrush(Qt::white, Qt::SolidPattern);
    // A copy, so m_pen must be filled in first.
    m_textePen = m_pen;
    m_texteTaille = QSize(-1, -1);
    setZValue(RestZ);
    const QString hand = QStringLiteral(":/vireloetiquettesv1/handCursor");
    if (QFile::exists(hand)) {
        const QPixmap picture(hand);
        // The hot spot is the middle of the picture rather than its top-left corner.
        setCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
    } else {
        setCursor(Qt::PointingHandCursor);
    }
    // Without ItemSendsGeometryChanges Qt would not send ItemPositionChange to itemChange, and the
    // piece could leave the scene.
    setFlags(QGraphicsItem::ItemSendsGeometryChanges | QGraphicsItem::ItemIsMovable);
    vroPieceSetAlignementImage(Qt::AlignCenter);
    vroPieceSetFlagsTexte(Qt::AlignCenter);
    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(24);
    m_shadow->setColor(QColor(63, 63, 63, 100));
    m_shadow->setOffset(8, 8);
    // The item takes over the effect, which is created once and then only switched on by a press
    // and off by a release.
    setGraphicsEffect(m_shadow);
    m_shadow->setEnabled(false);
    m_pressTimer = new QTimer(this);
    connect(m_pressTimer, &QTimer::timeout, this, &VireloPieceV1::slotVroPieceEndTimer, Qt::UniqueConnection);
}

int VireloPieceV1::type() const
{
    return Type;
}

QRectF VireloPieceV1::boundingRect() const
{
    return VireloCellulePlacement::boundingRectangle(m_rectangle, int(m_pen.widthF()), 1);
}

void VireloPieceV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPainterPath clip;
    clip.addRect(boundingRect());
    painter->setClipPath(clip, Qt::ReplaceClip);
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    // AbsoluteSize reads the radii as lengths in the item's coordinates, whereas the cell treats
    // its own as percentages.
    painter->drawRoundedRect(m_rectangle, m_rayonX, m_rayonY, Qt::AbsoluteSize);
    if (!m_image.isNull())
        painter->drawImage(m_imagePosition, m_image);
    if (!m_texte.isEmpty()) {
        painter->setFont(m_font);
        painter->setPen(m_textePen);
        painter->drawText(m_texteRectangle, Qt::TextWordWrap, m_texte);
    }
}

void VireloPieceV1::vroPieceSetPosition(const QPointF &position)
{
    // Setting the same home again does nothing, so a piece that has been dragged away stays where
    // it lies.
    if (samePoint(position, m_homePosition))
        return;
    // Both return places are set, so goBack() has a target in either mode. They keep the position
    // as asked for, even if itemChange limits the one setPos applies.
    m_homePosition = position;
    m_lastAcceptedPosition = position;
    setPos(position);
}

void VireloPieceV1::vroPieceSetPosition(qreal x, qreal y)
{
    vroPieceSetPosition(QPointF(x, y));
}

QPointF VireloPieceV1::vroPieceGetCentre()
{
    m_centre = pos() + QPointF(m_rectangle.width() / 2, m_rectangle.height() / 2);
    return m_centre;
}

QPointF VireloPieceV1::vroPieceCentreSur(VireloCelluleV1 *cellule, bool anime)
{
    // Uses the cell's pos() directly, so piece and cell must share one coordinate system, as two
    // items without a parent do.
    const QPointF target = centredOn(cellule->rectangle(), cellule->pos(), m_rectangle);
    const QPointF start = pos();
    if (!anime) {
        setPos(target);
        // Read back rather than returning target, because itemChange may have limited the move.
        return pos();
    }
    QPropertyAnimation *animation = new QPropertyAnimation(this, "position", this);
    animation->setDuration(CentringMs);
    animation->setStartValue(start);
    animation->setEndValue(target);
    // The animation is still running when the method returns, so the caller gets the starting
    // point here and not the target. DeleteWhenStopped frees the animation at its end, and the
    // piece as its parent frees it if it goes first.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return start;
}

void VireloPieceV1::vroPieceSetImage(const QString &chemin, const QPointF &position, const QSize &taille)
{
    // isEmpty() is true as soon as one side is zero or less; the picture is then requested with an
    // invalid QSize, while the overload still receives taille unchanged.
    vroPieceSetImage(VireloPictureV1::pixmap(chemin, taille.isEmpty() ? QSize() : taille), position, taille);
}

void VireloPieceV1::vroPieceSetImage(const QPixmap &pixmap, const QPointF &position, const QSize &taille)
{
    m_image = pixmap.toImage();
    vroPieceSetPositionImage(position);
    vroPieceSetTailleImage(taille, Qt::KeepAspectRatio);
    // Has to come after the scaling, since alignment is computed from the new size of m_image.
    vroPieceSetAlignementImage(m_imageAlignement);
}

void VireloPieceV1::vroPieceSetTailleImage(const QSize &taille, Qt::AspectRatioMode mode)
{
    if (m_image.isNull())
        return;
    // Overwrites the stored picture, so repeated calls scale an already scaled image.
    m_image = m_image.scaled(VireloCellulePlacement::imageSize(m_rectangle.size(), taille, m_marge), mode,
                             Qt::SmoothTransformation);
    update();
}

void VireloPieceV1::vroPieceSetAlignementImage(int alignement)
{
    m_imageAlignement = alignement;
    m_imagePosition = VireloCellulePlacement::imagePosition(m_rectangle.size(), m_image.size(), alignement, m_marge);
    update();
}

void VireloPieceV1::vroPieceSetPositionImage(const QPointF &position)
{
    if (position.isNull())
        return;
    m_imageAlignement = 0;
    m_imagePosition = position + QPointF(m_marge, m_marge);
    update();
}

void VireloPieceV1::vroPieceSetTexte(const QString &texte, const QPointF &position, const QSize &taille)
{
    m_texte = texte;
    m_textePosition = position;
    if (taille.width() == 0 && taille.height() == 0)
        m_texteTaille = QSize(int(m_rectangle.width() - 2 * m_marge), int(m_rectangle.height() - 2 * m_marge));
    else
        m_texteTaille = taille;
    // Flags 0 select the hand-placed box; a caller who wants aligned text must set the flags after
    // the text.
    vroPieceSetFlagsTexte(0);
}

void VireloPieceV1::vroPieceSetPositionTexte(const QPointF &position)
{
    // Only stored: m_texteRectangle keeps its value until vroPieceSetFlagsTexte runs placeText,
    // for instance with flags 0.
    m_textePosition = position;
    m_texteFlags = 0;
}

void VireloPieceV1::vroPieceSetTailleTexte(const QSize &taille)
{
    m_texteTaille = taille;
    m_texteFlags = 0;
}

void VireloPieceV1::vroPieceSetFlagsTexte(int flags)
{
    m_texteFlags = flags;
    placeText();
}

void VireloPieceV1::placeText()
{
    m_texteRectangle = VireloCellulePlacement::textRectangle(m_rectangle, m_marge, m_texteFlags, m_textePosition,
                                                            m_texteTaille, m_font, m_texte, m_wordWrap);
    update();
}

void VireloPieceV1::vroPieceSetRayons(int rayonX, int rayonY)
{
    m_rayonX = rayonX;
    m_rayonY = rayonY;
    update();
}

QGraphicsScene *VireloPieceV1::boardScene() const
{
    // A scene that is the QObject parent takes precedence over the one the item was added to.
    if (QGraphicsScene *owner = qobject_cast<QGraphicsScene *>(parent()))
        return owner;
    return scene();
}

QList<QGraphicsItem *> VireloPieceV1::itemsUnder(const QPointF &scenePos) const
{
    QGraphicsScene *board = boardScene();
    if (!board)
        return {};
    QList<QGraphicsItem *> items = board->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    // The piece itself lies under the pointer while it is dragged; left in the list it would hide
    // the cell as first item and upset the counts release() relies on.
    items.removeOne(const_cast<VireloPieceV1 *>(this));
    return items;
}

void VireloPieceV1::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_active)
        return;
    setZValue(HeldZ);
    m_shadow->setEnabled(true);
    // Keeps the grabbed spot under the pointer: pressed at (130, 80) on a piece at (100, 60) the
    // offset is (30, 20), and a move to (150, 90) puts the piece at (120, 70).
    m_grabOffset = event->scenePos() - scenePos();
    const QList<QGraphicsItem *> under = itemsUnder(event->scenePos());
    // Only the topmost item is considered. Null tells the cell that its piece was picked up, so
    // that it can take another one.
    if (!under.isEmpty() && under.first()->type() == VireloCelluleV1::Type)
        static_cast<VireloCelluleV1 *>(under.first())->vroCelluleDeposePiece(nullptr);
    m_pressTimer->start(LongPressMs);
    emit signalPiecePressed(this);
    event->accept();
}

void VireloPieceV1::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->ignore();
    // Any movement makes the press a drag, so no long press is reported.
    m_pressTimer->stop();
    if (m_active && (flags() & QGraphicsItem::ItemIsMovable))
        setPos(event->scenePos() - m_grabOffset);
    const QList<QGraphicsItem *> under = itemsUnder(event->scenePos());
    if (under.isEmpty()) {
        // The pair names the cell left and the cell entered; null stands for none.
        emit signalVroPieceSurvolCellule(m_lastCell, nullptr);
        m_lastCell = nullptr;
        emit signalVroPieceSurvole(nullptr);
        return;
    }
    for (QGraphicsItem *item : under) {
        // Sent for each item from top to bottom. A connected cell sets its brush on every signal,
        // so the last and lowest item decides: a cell below another piece is still lit.
        emit signalVroPieceSurvole(item);
        if (item->type() != VireloCelluleV1::Type)
            continue;
        VireloCelluleV1 *cell = static_cast<VireloCelluleV1 *>(item);
        if (cell->vroCelluleAccepteDepot()) {
            emit signalVroPieceSurvolCellule(m_lastCell, cell);
            m_lastCell = cell;
        } else {
            // A cell that takes no deposit is reported like having no cell under the piece.
            emit signalVroPieceSurvolCellule(m_lastCell, nullptr);
            m_lastCell = nullptr;
        }
    }
}

void VireloPieceV1::goBack()
{
    setPos(m_returnHome ? m_homePosition : m_lastAcceptedPosition);
}

// Handles a drop on no usable cell. In free mode a spot where the piece touches no other item
// becomes the new accepted position; otherwise the piece goes back to the earlier one. The number
// -1 tells receivers that no cell took it.
void VireloPieceV1::refuse()
{
    if (m_returnHome) {
        setPos(m_homePosition);
    } else if (collidingItems(Qt::IntersectsItemShape).isEmpty()) {
        m_lastAcceptedPosition = pos();
    } else {
        setPos(m_lastAcceptedPosition);
    }
    emit signalVroPieceDeposee(objectName(), -1);
}

void VireloPieceV1::release(const QPointF &scenePos)
{
    m_pressTimer->stop();
    if (!m_active)
        return;
    // An active piece that is not movable skips the placing but still reports the click and the
    // release below.
    if (flags() & QGraphicsItem::ItemIsMovable) {
        m_shadow->setEnabled(false);
        const QList<QGraphicsItem *> under = itemsUnder(scenePos);
        QGraphicsItem *top = under.isEmpty() ? nullptr : under.first();
        // Exactly one item means that no other piece lies over the cell at this point.
        if (under.size() == 1 && top->type() == VireloCelluleV1::Type) {
            VireloCelluleV1 *cell = static_cast<VireloCelluleV1 *>(top);
            // Asked as well, because the cell may remember a piece that does not cover the release
            // point.
            QGraphicsObject *lying = cell->vroCelluleGetPiece();
            if (lying && lying != this) {
                // A cell holds one piece: the one dropped over it goes back where it came from.
                goBack();
                emit signalVroPieceDeposee(objectName(), -1);
            } else if (cell->vroCelluleAccepteDepot()) {
                // Moved before the cell is told, so receivers of its result signal find the piece
                // already in place.
                setPos(centredOn(cell->rectangle(), cell->pos(), m_rectangle));
                cell->vroCelluleDeposePiece(this);
                // A cell named "5" is reported as 5; a name that is not a number gives 0, the same
                // as the cell named "0".
                emit signalVroPieceDeposee(objectName(), cellNumber(cell->objectName()));
            } else {
                goBack();
                emit signalVroPieceDeposee(objectName(), -1);
            }
        } else if (under.isEmpty() || under.size() == 2
                   || (under.size() == 1 && top->type() == VireloPieceV1::Type)) {
            // Reached with nothing below, with one other piece, or with two items such as a cell
            // and the piece lying on it.
            refuse();
        }
        setZValue(RestZ);
    }
    emit signalVroPieceCliquee(this);
    emit signalPieceReleased(this);
}

void VireloPieceV1::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    release(event->scenePos());
}

void VireloPieceV1::slotVroPieceFakeRelease()
{
    // Runs a full release without a mouse event, taking the scene's point (0, 0) as the drop
    // point; the items lying there decide the outcome.
    release(QPointF(0, 0));
}

void VireloPieceV1::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // Replaces the default handling, which would call mousePressEvent, so the second click neither
    // raises the piece nor starts the timer.
    emit signalVroPieceDoubleCliquee();
}

void VireloPieceV1::slotVroPieceEndTimer()
{
    // The timer repeats, so a piece held still emits this every three seconds until it is moved or
    // released.
    emit signalVroPieceEndTimer();
}

QVariant VireloPieceV1::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange && scene()) {
        QPointF proposed = value.toPointF();
        // The top-left corner is what moves, so the allowed area is the scene less the piece's
        // size. For a scene of 800 by 600 from (0, 0) and a piece of 100 by 50 it ends at (700,
        // 550), and a proposed (750, -10) becomes (700, 0).
        const QRectF area = scene()->sceneRect().adjusted(0, 0, -m_rectangle.width(), -m_rectangle.height());
        if (!area.contains(proposed)) {
            proposed.setX(qBound(area.left(), proposed.x(), area.right()));
            proposed.setY(qBound(area.top(), proposed.y(), area.bottom()));
            // Qt applies the returned value instead of the proposed one, so setPos must not be
            // called here.
            return proposed;
        }
    }
    return QGraphicsObject::itemChange(change, value);
}
