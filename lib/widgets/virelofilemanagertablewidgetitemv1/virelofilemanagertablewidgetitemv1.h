#ifndef VIRELOFILEMANAGERTABLEWIDGETITEMV1_H
#define VIRELOFILEMANAGERTABLEWIDGETITEMV1_H

#include <QString>
#include <QTableWidgetItem>

// A cell of the box file manager's table. It sorts date texts ("05/03/2020 14:35" or
// "2020-03-05 14:35:00") as dates, integer texts ("42", "-7") by value and every other text
// without regard to case, so that sorting a column by size or date gives what users expect.
class VireloFileManagerTableWidgetItemV1 : public QTableWidgetItem
{
public:
    // An empty cell (the icon cell of a row).
    VireloFileManagerTableWidgetItemV1();
    // A cell showing text.
    explicit VireloFileManagerTableWidgetItemV1(const QString &text);
    ~VireloFileManagerTableWidgetItemV1() override;

    // True when this cell sorts before the other one of the same column. The kind of
    // comparison is chosen from the other cell's text (dates) or from this one's (integers),
    // so two cells of different kinds may both count as not before the other.
    bool operator<(const QTableWidgetItem &other) const override;
};

#endif // VIRELOFILEMANAGERTABLEWIDGETITEMV1_H
