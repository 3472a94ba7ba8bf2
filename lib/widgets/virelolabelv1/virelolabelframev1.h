#ifndef VIRELOLABELFRAMEV1_H
#define VIRELOLABELFRAMEV1_H

#include <QFont>
#include <QFrame>
#include <QMap>
#include <QString>
#include <QStringList>

class VireloLabelV1;

// A set of movable labels built from a list of texts, laid out in one row (or, with the
// orientation 2, one column) in the order of their places. It sizes itself to fit them,
// tracks the selected label and moves it one place at a time on request; its button
// signals tell the label widget around it which arrows apply. Built with the label widget
// as its parent and then set as the widget of that widget's scroll area.
class VireloLabelFrameV1 : public QFrame
{
    Q_OBJECT
public:
    static const int kColonne = 2;

    VireloLabelFrameV1(int orientation, QWidget *parent = nullptr);
    ~VireloLabelFrameV1() override;

    // Replaces the labels by one per text (order and place = its index), with these style
    // sheets and font; deselects, lays them out and shows them.
    void setVireloLabels(QStringList texts, QString styleSheetNormal, QString styleSheetSelected, QFont font);
    // Every label unselected, nothing selected, the four arrows disabled.
    void deselectAllVireloLabels();
    // Lays the labels out by place (placeVireloLabelsInOrder: by order, places unchanged).
    void placeVireloLabels();
    void placeVireloLabelsInOrder();
    void setVireloLabelsVisible(bool visible);
    // The frame's fixed size from its labels and margins.
    void fitFrameSize();
    // With a label width set, fixes every label's width and its height to its text.
    void fitVireloLabelsHeight();
    // Swaps the labels at two places and lays out again; false for a place out of range.
    bool swapVireloLabelPlaces(int a, int b);
    // +1 moves the selected label one place towards the start, -1 towards the end.
    void moveSelectedVireloLabel(int step);
    // Every place from 0 to n - 1 given to exactly one label, at random.
    void shuffleVireloLabels();
    void setOrientation(int orientation);
    // 2: a column; anything else: a row (the dragged labels read it).
    Q_INVOKABLE int orientation() const;
    void setSpacing(int spacing);
    void setMargins(int left, int top);
    void setMargins(const QPair<int, int> &margins);
    void setVireloLabelWidth(int width);

    int selectedPlace() const { return m_selectedPlace; }
    // The labels by place as of the last rebuild.
    QMap<int, VireloLabelV1 *> vireloLabels() const { return m_labels; }

signals:
    void btnDroiteSetVisible(bool visible);
    void btnGaucheSetVisible(bool visible);
    void btnHautSetVisible(bool visible);
    void btnBasSetVisible(bool visible);
    void btnDroiteSetEnabled(bool enabled);
    void btnGaucheSetEnabled(bool enabled);
    void btnHautSetEnabled(bool enabled);
    void btnBasSetEnabled(bool enabled);
    void VireloLabel_moved(VireloLabelV1 *label);

public slots:
    void moveSelectedVireloLabelUp();
    void moveSelectedVireloLabelDown();
    void moveSelectedVireloLabelLeft();
    void moveSelectedVireloLabelRight();
    // A label was selected (press or end of a drag) at that place.
    void on_vireloLabelSelected(int place);
    // Scrolls the scroll area around the frame so that the label shows.
    void on_VireloLabel_moved(VireloLabelV1 *label);

private slots:
    void childEvent(QChildEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<VireloLabelV1 *> labelsSortedBy(const char *property) const;
    void layOut(const QList<VireloLabelV1 *> &labels);
    void rebuildTableByPlace();
    void emitEnabled();

    int m_orientation;
    int m_labelWidth = 0;
    int m_leftMargin = 10;
    int m_topMargin = 10;
    int m_spacing = 10;
    int m_selectedPlace = -1;
    QMap<int, VireloLabelV1 *> m_labels;
};

#endif // VIRELOLABELFRAMEV1_H
