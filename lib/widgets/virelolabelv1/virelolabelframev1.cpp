/*
 * Arranges text labels in a row or a column and lets the selected one trade places with its
 * neighbour. Each label carries its own place number; m_labels indexes the labels by place and
 * m_selectedPlace names the selected one, -1 for none. A move swaps two place numbers, lays the
 * labels out again, rebuilds the index and then signals which arrow buttons still make sense.
 * Spacing, margins and label width are only stored by their setters, so they belong before
 * setVireloLabels().
 */
#include "virelolabelframev1.h"

#include "virelolabelv1.h"

#include <QChildEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollArea>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Connects by name when both ends have the member, so that a host without them (not a label
// widget) gives no warnings.
void connectByName(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    if (!sender || !receiver)
        return;
    // SIGNAL() and SLOT() put a code digit before the signature, which the meta-object lookup does
    // not know; + 1 skips it.
    const QByteArray signalSignature = QMetaObject::normalizedSignature(signal + 1);
    const QByteArray slotSignature = QMetaObject::normalizedSignature(slot + 1);
    if (sender->metaObject()->indexOfSignal(signalSignature.constData()) < 0)
        return;
    if (receiver->metaObject()->indexOfMethod(slotSignature.constData()) < 0)
        return;
    QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
}

} // namespace

// A null parent is accepted: connectByName() then returns at once and the frame works without
// buttons.
VireloLabelFrameV1::VireloLabelFrameV1(int orientation, QWidget *parent)
    : QFrame(parent)
    , m_orientation(orientation)
{
    setFixedSize(200, 50);
    connectByName(parent, SIGNAL(moveSelectedLabelUp()), this, SLOT(moveSelectedVireloLabelUp()));
    connectByName(parent, SIGNAL(moveSelectedLabelDown()), this, SLOT(moveSelectedVireloLabelDown()));
    connectByName(parent, SIGNAL(moveSelectedLabelLeft()), this, SLOT(moveSelectedVireloLabelLeft()));
    connectByName(parent, SIGNAL(moveSelectedLabelRight()), this, SLOT(moveSelectedVireloLabelRight()));
    connectByName(this, SIGNAL(btnDroiteSetVisible(bool)), parent, SLOT(btnDroiteSetVisible(bool)));
    connectByName(this, SIGNAL(btnGaucheSetVisible(bool)), parent, SLOT(btnGaucheSetVisible(bool)));
    connectByName(this, SIGNAL(btnHautSetVisible(bool)), parent, SLOT(btnHautSetVisible(bool)));
    connectByName(this, SIGNAL(btnBasSetVisible(bool)), parent, SLOT(btnBasSetVisible(bool)));
    connectByName(this, SIGNAL(btnDroiteSetEnabled(bool)), parent, SLOT(btnDroiteSetEnabled(bool)));
    connectByName(this, SIGNAL(btnGaucheSetEnabled(bool)), parent, SLOT(btnGaucheSetEnabled(bool)));
    connectByName(this, SIGNAL(btnHautSetEnabled(bool)), parent, SLOT(btnHautSetEnabled(bool)));
    connectByName(this, SIGNAL(btnBasSetEnabled(bool)), parent, SLOT(btnBasSetEnabled(bool)));
    // Labels' own moves are forwarded to this signal too, so a move by button and a move by a
    // label both end in the same scrolling.
    connect(this, &VireloLabelFrameV1::VireloLabel_moved, this, &VireloLabelFrameV1::on_VireloLabel_moved,
            Qt::UniqueConnection);
}

VireloLabelFrameV1::~VireloLabelFrameV1() = default;

int VireloLabelFrameV1::orientation() const
{
    return m_orientation;
}

// The labels are laid out again at once, but the signals that hide the unused pair of buttons come
// only from setVireloLabels().
void VireloLabelFrameV1::setOrientation(int orientation)
{
    m_orientation = orientation;
    placeVireloLabels();
}

void VireloLabelFrameV1::setSpacing(int spacing)
{
    m_spacing = spacing;
}

void VireloLabelFrameV1::setMargins(int left, int top)
{
    m_leftMargin = left;
    m_topMargin = top;
}

void VireloLabelFrameV1::setMargins(const QPair<int, int> &margins)
{
    setMargins(margins.first, margins.second);
}

void VireloLabelFrameV1::setVireloLabelWidth(int width)
{
    m_labelWidth = width;
}

void VireloLabelFrameV1::setVireloLabels(QStringList texts, QString styleSheetNormal, QString styleSheetSelected,
                                         QFont font)
{
    // Deletes the previous labels immediately, so pointers to them held elsewhere become invalid.
    // The table is emptied first and never holds a deleted label. An empty list ends here, without
    // any button signal.
    const QList<VireloLabelV1 *> old = findChildren<VireloLabelV1 *>();
    m_labels.clear();
    qDeleteAll(old);
    if (texts.isEmpty())
        return;
    for (int i = 0; i < texts.size(); ++i) {
        VireloLabelV1 *label = new VireloLabelV1(texts.at(i), i, i, this);
        connect(label, &VireloLabelV1::VireloLabel_moved, this, &VireloLabelFrameV1::VireloLabel_moved,
                Qt::UniqueConnection);
        label->setObjectName(QStringLiteral("Etiquette ") + QString::number(i));
        label->setStyleSheetNormal(styleSheetNormal);
        label->setStyleSheetSelected(styleSheetSelected);
        label->setFrameShape(QFrame::NoFrame);
        // The spacing doubles as the inner margin of each label and counts in the measuring below,
        // as does the font; both must be set before it.
        label->setMargin(m_spacing);
        label->setAcceptDrops(true);
        label->setFont(font);
        // Sized to its text now, on one line as far as the label may grow, wrapped beyond:
        // the layout below steps by the labels' current sizes.
        const int oneLine = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin()
                            + 2 * label->frameWidth() + 2;
        // A text 80 wide with a margin of 5 and no frame needs 80 + 10 + 2 = 92; with a maximum of
        // 60 it becomes 60 wide and takes the height for that width.
        const int width = qMin(oneLine, label->maximumWidth());
        label->resize(width, label->heightForWidth(width));
        m_labels.insert(i, label);
    }
    if (m_orientation == kColonne) {
        emit btnDroiteSetVisible(false);
        emit btnGaucheSetVisible(false);
    } else {
        emit btnHautSetVisible(false);
        emit btnBasSetVisible(false);
    }
    deselectAllVireloLabels();
    // Heights before places, because the layout steps by the current sizes.
    fitVireloLabelsHeight();
    placeVireloLabels();
    // Children added to a frame that is already on screen stay hidden until shown explicitly.
    setVireloLabelsVisible(true);
}

void VireloLabelFrameV1::deselectAllVireloLabels()
{
    const QList<VireloLabelV1 *> labels = findChildren<VireloLabelV1 *>();
    for (VireloLabelV1 *label : labels)
        label->setStyleSheet(label->getStyleSheetNormal());
    m_selectedPlace = -1;
    emit btnHautSetEnabled(false);
    emit btnBasSetEnabled(false);
    emit btnGaucheSetEnabled(false);
    emit btnDroiteSetEnabled(false);
}

// A label without the property counts as 0, and equal values keep the order of the children.
QList<VireloLabelV1 *> VireloLabelFrameV1::labelsSortedBy(const char *property) const
{
    QList<VireloLabelV1 *> labels = findChildren<VireloLabelV1 *>();
    std::stable_sort(labels.begin(), labels.end(), [property](VireloLabelV1 *a, VireloLabelV1 *b) {
        return a->property(property).toInt() < b->property(property).toInt();
    });
    return labels;
}

void VireloLabelFrameV1::layOut(const QList<VireloLabelV1 *> &labels)
{
    // In a column with a top margin of 5, a spacing of 4 and heights of 20 and 30, the first
    // labels start at 5 and 29 and a third would start at 63.
    QPoint position(m_leftMargin, m_topMargin);
    for (VireloLabelV1 *label : labels) {
        label->move(position);
        label->setLastPos(position);
        if (m_orientation == kColonne)
            position.ry() += m_spacing + label->height();
        else
            position.rx() += m_spacing + label->width();
    }
}

// Sorts by each label's place number and not by the table's keys, so it is correct even before
// rebuildTableByPlace() has run.
void VireloLabelFrameV1::placeVireloLabels()
{
    QList<VireloLabelV1 *> labels = m_labels.values();
    std::stable_sort(labels.begin(), labels.end(),
                     [](VireloLabelV1 *a, VireloLabelV1 *b) { return a->getPlace() < b->getPlace(); });
    layOut(labels);
}

// Only moves the widgets: the place numbers stay, and the next placeVireloLabels() brings the
// arrangement by place back.
void VireloLabelFrameV1::placeVireloLabelsInOrder()
{
    QList<VireloLabelV1 *> labels = m_labels.values();
    std::stable_sort(labels.begin(), labels.end(),
                     [](VireloLabelV1 *a, VireloLabelV1 *b) { return a->getOrdre() < b->getOrdre(); });
    layOut(labels);
}

void VireloLabelFrameV1::setVireloLabelsVisible(bool visible)
{
    for (VireloLabelV1 *label : qAsConst(m_labels))
        label->setVisible(visible);
}

void VireloLabelFrameV1::fitFrameSize()
{
    int width = 0;
    int height = 0;
    if (m_orientation == kColonne) {
        int widest = 0;
        // Each label adds its height and one spacing, so the last spacing closes the column at the
        // bottom: 5 + 24 + 34 = 63 for heights of 20 and 30.
        height = m_topMargin;
        for (VireloLabelV1 *label : qAsConst(m_labels)) {
            widest = qMax(widest, label->width());
            height += label->height() + m_spacing;
        }
        width = widest + 2 * m_leftMargin;
    } else {
        int highest = 0;
        width = m_spacing;
        for (VireloLabelV1 *label : qAsConst(m_labels)) {
            highest = qMax(highest, label->height());
            width += label->width() + m_spacing;
        }
        height = 2 * m_topMargin + highest;
    }
    setFixedSize(width, height);
}

void VireloLabelFrameV1::fitVireloLabelsHeight()
{
    // Without a set width the labels keep the sizes fitted to their texts.
    if (m_labelWidth <= 0)
        return;
    const QFontMetrics metrics(font());
    for (VireloLabelV1 *label : qAsConst(m_labels)) {
        label->setFixedWidth(m_labelWidth);
        if (label->width() >= 1) {
            const int textWidth = metrics.horizontalAdvance(label->text());
            // Estimates the lines by whole division plus one: a text of 250 in a width of 100 gets
            // 3 lines, and so does one of exactly 200. The width test above keeps the divisor from
            // being zero.
            label->setFixedHeight(2 * label->margin() + (textWidth / label->width() + 1) * metrics.lineSpacing());
        }
    }
}

bool VireloLabelFrameV1::swapVireloLabelPlaces(int a, int b)
{
    const QList<VireloLabelV1 *> labels = findChildren<VireloLabelV1 *>();
    // Turns away a step past either end as well as the -1 of an empty selection, so callers need
    // no check of their own.
    if (a < 0 || b < 0 || qMax(a, b) >= labels.size())
        return false;
    VireloLabelV1 *atA = nullptr;
    VireloLabelV1 *atB = nullptr;
    for (VireloLabelV1 *label : labels) {
        if (label->getPlace() == a && !atA)
            atA = label;
        else if (label->getPlace() == b && !atB)
            atB = label;
    }
    if (!atA || !atB)
        return false;
    // Both labels are found before either number changes, so a failed search leaves the places as
    // they were. The keys of m_labels are out of date from here until rebuildTableByPlace().
    atA->setPlace(b);
    atB->setPlace(a);
    placeVireloLabels();
    return true;
}

// If two labels shared a place, the later child would take the entry.
void VireloLabelFrameV1::rebuildTableByPlace()
{
    m_labels.clear();
    const QList<VireloLabelV1 *> labels = findChildren<VireloLabelV1 *>();
    for (VireloLabelV1 *label : labels)
        m_labels.insert(label->getPlace(), label);
}

void VireloLabelFrameV1::emitEnabled()
{
    // With three labels, place 0 switches up and left off, place 2 down and right; a lone label
    // switches all four off.
    const bool notFirst = m_selectedPlace != 0;
    const bool notLast = m_selectedPlace != m_labels.size() - 1;
    emit btnHautSetEnabled(notFirst);
    emit btnGaucheSetEnabled(notFirst);
    emit btnBasSetEnabled(notLast);
    emit btnDroiteSetEnabled(notLast);
}

// A step of 1 goes towards place 0: from place 2 it swaps 2 and 1, and the selection follows to 1.
void VireloLabelFrameV1::moveSelectedVireloLabel(int step)
{
    if (step != 1 && step != -1)
        return;
    if (!swapVireloLabelPlaces(m_selectedPlace, m_selectedPlace - step))
        return;
    m_selectedPlace -= step;
    // Must precede the signal, which looks the moved label up under its new place.
    rebuildTableByPlace();
    emit VireloLabel_moved(m_labels.value(m_selectedPlace));
    emitEnabled();
}

void VireloLabelFrameV1::moveSelectedVireloLabelUp()
{
    moveSelectedVireloLabel(1);
}

void VireloLabelFrameV1::moveSelectedVireloLabelDown()
{
    moveSelectedVireloLabel(-1);
}

// The same step as up; the orientation decides only how it looks on screen.
void VireloLabelFrameV1::moveSelectedVireloLabelLeft()
{
    moveSelectedVireloLabel(1);
}

void VireloLabelFrameV1::moveSelectedVireloLabelRight()
{
    moveSelectedVireloLabel(-1);
}

void VireloLabelFrameV1::on_vireloLabelSelected(int place)
{
    m_selectedPlace = place;
    emitEnabled();
}

void VireloLabelFrameV1::on_VireloLabel_moved(VireloLabelV1 *label)
{
    if (!label || !parentWidget())
        return;
    // A widget set into a scroll area has the viewport as its parent, so the area is one level
    // further up. Elsewhere the cast gives null and nothing scrolls.
    if (QScrollArea *area = qobject_cast<QScrollArea *>(parentWidget()->parentWidget()))
        area->ensureWidgetVisible(label, 80, 80);
}

void VireloLabelFrameV1::shuffleVireloLabels()
{
    QList<int> places;
    const QList<VireloLabelV1 *> labels = labelsSortedBy("intOrdre");
    for (int i = 0; i < labels.size(); ++i)
        places << i;
    for (VireloLabelV1 *label : labels) {
        // Draws without putting back, so each place is given once: from 0, 1, 2 the index 1 takes
        // place 1, and the same index then takes 2 from the remaining 0, 2. The original order can
        // come out too.
        const int index = QRandomGenerator::global()->bounded(places.size());
        label->setPlace(places.takeAt(index));
    }
    rebuildTableByPlace();
    placeVireloLabels();
}

void VireloLabelFrameV1::childEvent(QChildEvent *event)
{
    // Polishing comes after a child is constructed, unlike ChildAdded, which can arrive while it
    // is still being built.
    if (event->type() == QEvent::ChildPolished && event->child())
        fitFrameSize();
}

void VireloLabelFrameV1::mousePressEvent(QMouseEvent *event)
{
    deselectAllVireloLabels();
    // Accepted so that the press does not go on to the parent widget.
    event->accept();
}
