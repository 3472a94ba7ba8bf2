/*
 * Lets text labels be reordered by dragging, rearranging them while the pointer is still moving. A
 * press marks the label and reports its place; a long enough move then starts a drag whose nested
 * loop runs until the drop. Meanwhile the sibling that the pointer enters, not the dragged label,
 * runs the walk that swaps places and positions step by step. Both sides share the dragged label's
 * place and last position: the walk updates them, and the end of the drag reads them to put the
 * label down.
 */
#include "virelolabelv1.h"

#include <QApplication>
#include <QDataStream>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

namespace {

const QString kMimeType = QStringLiteral("virelolabel/x-virelo");
const QString kSelectionne = QStringLiteral("background-color: #FFDAB9");
// Has to match kColonne of the label frame, because enColonne() compares it with the frame's
// orientation().
const int kColonne = 2;

} // namespace

VireloLabelV1::VireloLabelV1(QWidget *parent)
    : QLabel(parent)
    , m_styleSheetSelected(kSelectionne)
{
}

VireloLabelV1::VireloLabelV1(const QString &text, int ordre, int place, QWidget *parent)
    : QLabel(parent)
    , m_ordre(ordre)
    , m_place(place)
    , m_mimeType(kMimeType)
    , m_styleSheetNormal(QStringLiteral(""))
    , m_styleSheetSelected(kSelectionne)
{
    setObjectName(QStringLiteral("VireloLabel"));
    setText(text);
    m_lastPos = QPoint(0, 0);
    setMargin(10);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(false);
    setWordWrap(true);
    if (parent) {
        setMaximumWidth(parent->width());
        // Only a label frame listens; any other parent simply has no such slots. The frame is
        // built on the label, so its slots are found by name rather than by its class.
        const QMetaObject *meta = parent->metaObject();
        // The lookup needs the normalized signature, without spaces or argument names, and gives
        // -1 when there is no such slot.
        const int selectedSlot = meta->indexOfSlot("on_vireloLabelSelected(int)");
        if (selectedSlot >= 0)
            connect(this, QMetaMethod::fromSignal(&VireloLabelV1::vireloLabelSelected), parent,
                    meta->method(selectedSlot), Qt::UniqueConnection);
        const int movedSlot = meta->indexOfSlot("on_VireloLabel_moved(VireloLabelV1*)");
        if (movedSlot >= 0)
            connect(this, QMetaMethod::fromSignal(&VireloLabelV1::VireloLabel_moved), parent,
                    meta->method(movedSlot), Qt::UniqueConnection);
    }
}

VireloLabelV1::~VireloLabelV1() = default;

int VireloLabelV1::getOrdre() const { return m_ordre; }
void VireloLabelV1::setOrdre(int ordre) { m_ordre = ordre; }
int VireloLabelV1::getPlace() const { return m_place; }
void VireloLabelV1::setPlace(int place) { m_place = place; }
QPoint VireloLabelV1::getLastPos() const { return m_lastPos; }
void VireloLabelV1::setLastPos(const QPoint &position) { m_lastPos = position; }
QString VireloLabelV1::getMimeType() const { return m_mimeType; }
QString VireloLabelV1::getStyleSheetNormal() const { return m_styleSheetNormal; }
void VireloLabelV1::setStyleSheetNormal(const QString &styleSheet) { m_styleSheetNormal = styleSheet; }
QString VireloLabelV1::getStyleSheetSelected() const { return m_styleSheetSelected; }
void VireloLabelV1::setStyleSheetSelected(const QString &styleSheet) { m_styleSheetSelected = styleSheet; }

void VireloLabelV1::mousePressEvent(QMouseEvent *event)
{
    // Consumed either way: a press on a label never reaches what lies under it.
    event->accept();
    if (!acceptDrops())
        return;
    m_dragStart = event->pos();
    // The loop resets this label too, so the selected sheet has to be set after it.
    if (QWidget *parent = parentWidget())
        for (VireloLabelV1 *label : parent->findChildren<VireloLabelV1 *>())
            label->setStyleSheet(m_styleSheetNormal);
    setStyleSheet(m_styleSheetSelected);
    emit vireloLabelSelected(m_place);
    qDebug() << " ++++++++ " << "lib/virelolabelv1/virelolabelv1" << __LINE__ << "mousePressEvent" << m_place;
}

void VireloLabelV1::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}

void VireloLabelV1::mouseMoveEvent(QMouseEvent *event)
{
    if (!acceptDrops() || !(event->buttons() & Qt::LeftButton))
        return;
    // The distance is horizontal plus vertical travel since the press: with a start distance of
    // 10, a move of 6 and 3 does nothing yet, 6 and 4 starts the drag.
    if ((event->pos() - m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;

    QByteArray donnees;
    {
        QDataStream flux(&donnees, QIODevice::WriteOnly);
        flux << m_mimeType << styleSheet();
    }
    auto *mime = new QMimeData;
    mime->setData(m_mimeType, donnees);
    mime->setText(text());

    QPixmap image(size());
    image.fill(Qt::transparent);
    render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setHotSpot(event->pos());
    drag->setPixmap(image);

    hide();
    QPointer<VireloLabelV1> moi(this);
    // Blocks until the drag ends; the siblings' dragEnterEvent runs inside this call and changes
    // m_place and m_lastPos.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    // The nested drag loop may have let the owner rebuild its labels.
    if (!moi)
        return;
    move(m_lastPos);
    show();
    emit vireloLabelSelected(m_place);
    qDebug() << "VireloLabel_moved(static_cast<VireloLabel *>(event->source())" << this;
    emit VireloLabel_moved(this);
    event->accept();
}

void VireloLabelV1::dragEnterEvent(QDragEnterEvent *event)
{
    // Never accepted: nothing is dropped, the dragged label lands where the walk left it.
    event->ignore();
    if (!acceptDrops())
        return;
    if (!accepteGlisse(event->mimeData(), event->source()))
        return;
    laisseLaPlaceA(static_cast<VireloLabelV1 *>(event->source()));
}

// Accepts only another label under the same parent. A drag from another application has a null
// source, which the cast turns into a refusal.
bool VireloLabelV1::accepteGlisse(const QMimeData *data, QObject *source) const
{
    if (!data || !data->formats().contains(m_mimeType, Qt::CaseSensitive))
        return false;
    const auto *label = qobject_cast<VireloLabelV1 *>(source);
    return label && label != this && label->parent() == parent();
}

bool VireloLabelV1::enColonne() const
{
    QObject *cadre = parent();
    if (!cadre)
        return false;
    int orientation = 0;
    // A direct call, so the result is filled in on return; it fails for a parent without an
    // invokable orientation(), which then counts as a row.
    if (!QMetaObject::invokeMethod(cadre, "orientation", Qt::DirectConnection, Q_RETURN_ARG(int, orientation)))
        return false;
    return orientation == kColonne;
}

VireloLabelV1 *VireloLabelV1::etiquetteALaPlace(int place) const
{
    if (!parent())
        return nullptr;
    for (VireloLabelV1 *label : parent()->findChildren<VireloLabelV1 *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->m_place == place)
            return label;
    return nullptr;
}

// Runs on the label that was entered; s is the dragged one. Each step swaps s with its neighbour
// on the side of this label, until that neighbour is this label. Dragging place 0 onto place 2
// takes two steps: the label at 1 goes to 0, then this one goes from 2 to 1 and s holds 2. A
// missing place stops the walk, and the swaps already made stay.
void VireloLabelV1::laisseLaPlaceA(VireloLabelV1 *s)
{
    const bool colonne = enColonne();
    // Every step moves the dragged label one place on; a file with repeated places cannot
    // make the walk go round for ever.
    const int pasMax = parent() ? parent()->children().size() : 0;
    VireloLabelV1 *l = nullptr;
    for (int pas = 0; pas < pasMax && l != this; ++pas) {
        if (s->m_place > m_place) {
            l = etiquetteALaPlace(s->m_place - 1);
            if (!l)
                return;
            // The neighbour's far edge goes where that of s was, which keeps the gap when widths
            // differ. In a row, with s at x 100 and 50 wide and the neighbour at 10 and 80 wide,
            // the neighbour goes to 100 + 50 - 80 = 70 and s gets 10.
            const QPoint nouvelle(s->m_lastPos.x() + s->width() - l->width(),
                                  colonne ? s->m_lastPos.y() + s->height() - l->height() : s->m_lastPos.y());
            l->move(nouvelle);
            qSwap(l->m_place, s->m_place);
            s->m_lastPos = l->m_lastPos;
            l->m_lastPos = nouvelle;
        } else {
            l = etiquetteALaPlace(s->m_place + 1);
            if (!l)
                return;
            // Saved before the move, since the new slot of s is computed from it. With s at x 10
            // and 50 wide and the neighbour at 70 and 80 wide, the neighbour goes to 10 and s gets
            // 70 + 80 - 50 = 100.
            const QPoint ancienne = l->m_lastPos;
            l->move(s->m_lastPos);
            qSwap(l->m_place, s->m_place);
            s->m_lastPos = QPoint(ancienne.x() + l->width() - s->width(),
                                  colonne ? ancienne.y() + l->height() - s->height() : ancienne.y());
            l->m_lastPos = l->pos();
        }
    }
}
