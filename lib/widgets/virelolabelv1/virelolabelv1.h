#ifndef VIRELOLABELV1_H
#define VIRELOLABELV1_H

#include <QLabel>
#include <QPoint>
#include <QString>

class QMimeData;

// A text label that can be selected with a click and moved among its sibling labels by
// dragging it: the labels it passes over move one place towards where it came from, live,
// and it lands in the slot the walk leaves it. It carries its creation position (order)
// and its current position (place). All of this is switched on by setAcceptDrops(true);
// with drops off a label only swallows presses and announces releases as clicked().
//
// Siblings are the labels under the same parent. When the parent answers an invokable
// orientation() with 2 (a label frame laid out as a column) they are stacked vertically,
// otherwise in a row.
class VireloLabelV1 : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int intOrdre READ getOrdre WRITE setOrdre)
    Q_PROPERTY(int intPlace READ getPlace WRITE setPlace)
    Q_PROPERTY(QPoint vrolabelLastPos MEMBER m_lastPos)

public:
    // A plain label: no drag format, drops off (as QLabel leaves them), no order or place.
    explicit VireloLabelV1(QWidget *parent = nullptr);
    // A movable label of the label frame: its text, order and place, a box frame, a
    // pointing hand, word wrap, a margin of 10, at most as wide as its parent, drops off
    // until the frame switches them on. Its selection and move signals go to the parent's
    // on_vireloLabelSelected(int) and on_VireloLabel_moved(VireloLabelV1*) when it has them.
    VireloLabelV1(const QString &text, int ordre, int place, QWidget *parent = nullptr);
    ~VireloLabelV1() override;

    int getOrdre() const;
    void setOrdre(int ordre);
    int getPlace() const;
    void setPlace(int place);
    // Where the label goes back to when a drag ends.
    QPoint getLastPos() const;
    void setLastPos(const QPoint &position);

    // The drag format ("virelolabel/x-virelo" for a movable label, empty for a plain one).
    QString getMimeType() const;
    // Style sheets of the label unselected and selected (the label frame gives its own).
    QString getStyleSheetNormal() const;
    void setStyleSheetNormal(const QString &styleSheet);
    QString getStyleSheetSelected() const;
    void setStyleSheetSelected(const QString &styleSheet);

signals:
    // The label was selected by a press, or a drag of it ended; carries its place.
    void vireloLabelSelected(int place);
    // A drag of the label ended.
    void VireloLabel_moved(VireloLabelV1 *label);
    // A mouse button was released on the label, whether drops are on or off.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    friend class TestVireloLabelV1;

    // Whether a drag carrying `data` from `source` may rearrange this label's siblings.
    bool accepteGlisse(const QMimeData *data, QObject *source) const;
    // Moves the labels between `source` and this one one place towards source's old place.
    void laisseLaPlaceA(VireloLabelV1 *source);
    bool enColonne() const;
    VireloLabelV1 *etiquetteALaPlace(int place) const;

    int m_ordre = 0;
    int m_place = 0;
    QPoint m_lastPos;
    QPoint m_dragStart;
    QString m_mimeType;
    QString m_styleSheetNormal;
    QString m_styleSheetSelected;
};

#endif // VIRELOLABELV1_H
