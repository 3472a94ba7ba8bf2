#ifndef VIRELOWIDGETCONTRIBUTION_H
#define VIRELOWIDGETCONTRIBUTION_H

#include <QDate>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

#include "vcard/vcard.h"

class VireloSCOLOMFrV1;
namespace Ui {
class VireloWidgetContribution;
}

// One contribution of a record's life cycle: a role, a date and one or more contributors,
// each chosen in a box that searches the platform's contributors as the user types.
class VireloWidgetContribution : public QFrame
{
    Q_OBJECT
public:
    explicit VireloWidgetContribution(QWidget *parent = nullptr);
    ~VireloWidgetContribution() override;

    // Takes the record: its role labels are appended to the role box, today becomes the date,
    // and the first contributor box is counted as in use.
    void vroWContributionSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom);
    // Shows the label of a role value (LOMFR roles first), or the role itself when it is a label.
    void vroWContributionSetRole(QString role);
    void vroWContributionSetDate(QDate date);
    // The next entity goes into the first box again; the boxes added before stay.
    void vroWContributionResetEntities();
    // Shows the entity in the next box (a new one from the second on) among the record's
    // contributors; an entity without name in the first box changes nothing.
    void vroWContributionAddEntity(vCard entity);
    // Adds to the record, under the role and date shown, the card of each box whose name
    // came from that box's own search.
    void vroWContributionStoreLOM();

private slots:
    void on_btnPlusEntite_clicked();

private:
    Ui::VireloWidgetContribution *form = nullptr;
    QSharedPointer<VireloSCOLOMFrV1> m_lom;
    int m_entityCount = 0;
    QList<QPair<QString, QWidget *>> m_rows;
};

#endif // VIRELOWIDGETCONTRIBUTION_H
