/*
 * Edits one contribution of a record: a role, a date and a grid of contributor boxes that grows as
 * entities are added. The record has to be handed over first, since the role labels and the
 * contributor names are taken from it; role, date and entities can then be set, and storing reads
 * the widgets back into the same shared record. m_entityCount decides where the next entity goes,
 * while m_rows lists the boxes made at run time without owning them.
 */
#include "virelowidgetcontribution.h"
#include "ui_virelowidgetcontribution.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelovcardcombobox/virelovcardcombobox.h"
#include "virelowidgetlomcommonv1/virelowidgetlomcommonv1.h"

VireloWidgetContribution::VireloWidgetContribution(QWidget *parent)
    : QFrame(parent)
    , form(new Ui::VireloWidgetContribution)
{
    // setupUi also connects on_btnPlusEntite_clicked by its name, so renaming the button or the
    // slot breaks the link without a compile error.
    form->setupUi(this);
    setObjectName(QStringLiteral("WidgetContrib1"));
}

VireloWidgetContribution::~VireloWidgetContribution()
{
    // The boxes go with the frame after this destructor: their going must not reach m_rows.
    for (const auto &row : qAsConst(m_rows))
        disconnect(row.second, nullptr, this, nullptr);
    m_rows.clear();
    m_lom.clear();
    delete form;
}

void VireloWidgetContribution::vroWContributionSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom)
{
    m_lom = lom;
    if (m_lom) {
        form->cbRole->addItems(m_lom->vroLOMFrgetContributeRoleVocabulary().values());
        form->cbRole->addItems(m_lom->vroLOMgetContributeRoleVocabulary().values());
    }
    {
        const QSignalBlocker blocker(form->cbRole);
        form->cbRole->setCurrentIndex(0);
    }
    form->deDate->setDate(QDate::currentDate());
    // The empty card counts the designed box as number 1 and leaves it untouched, so that the next
    // entity gets box 2.
    if (m_entityCount == 0)
        vroWContributionAddEntity(vCard());
}

void VireloWidgetContribution::vroWContributionSetRole(QString role)
{
    QString label = role;
    if (m_lom) {
        const QMap<QString, QString> lomfr = m_lom->vroLOMFrgetContributeRoleVocabulary();
        const QMap<QString, QString> lom = m_lom->vroLOMgetContributeRoleVocabulary();
        if (lomfr.contains(role))
            label = lomfr.value(role);
        else if (lom.contains(role))
            label = lom.value(role);
    }
    VireloWidgetLOMCommon::vroSelectByText(form->cbRole, label);
}

void VireloWidgetContribution::vroWContributionSetDate(QDate date)
{
    form->deDate->setDate(date);
}

void VireloWidgetContribution::vroWContributionResetEntities()
{
    m_entityCount = 0;
}

void VireloWidgetContribution::vroWContributionAddEntity(vCard entity)
{
    // The boxes fill the grid two to a row: n = 2 gives row 1, column 2; n = 3 gives row 2, column
    // 1; n = 4 gives row 2, column 2.
    const int n = ++m_entityCount;
    const int row = (n + 1) / 2;
    const int column = (n % 2 == 1) ? 1 : 2;

    QStringList names;
    if (m_lom) {
        for (const vCard &card : m_lom->vroLOMgetAllContributorEntities())
            names << card.formattedName();
    }
    const QString name = entity.formattedName();
    // A name listed twice is shown at its last position; the -1 for a name not listed becomes
    // entry 0.
    const int index = qMax(0, names.lastIndexOf(name));

    if (name.isEmpty() && n == 1)
        return;
    if (!name.isEmpty() && n == 1) {
        const QSignalBlocker blocker(form->cbEntite);
        form->cbEntite->clear();
        form->cbEntite->addItems(names);
        form->cbEntite->setCurrentIndex(index);
        return;
    }
    auto *box = new VireloVCardComboBox(nullptr);
    m_rows << qMakePair(QStringLiteral("QComboBoxEntity") + QString::number(n), static_cast<QWidget *>(box));
    // The box deletes itself when closed: the registry must not keep it then.
    connect(box, &QObject::destroyed, this, [this, box]() {
        // The box is already reduced to its QObject part here, so its pointer is compared and
        // nothing is called on it. Going backwards keeps the indexes still to be visited valid
        // after a removal.
        for (int i = m_rows.size() - 1; i >= 0; --i) {
            if (m_rows.at(i).second == box)
                m_rows.removeAt(i);
        }
    });
    box->addItems(names);
    box->setAttribute(Qt::WA_DeleteOnClose);
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *line = new QHBoxLayout;
    line->setAlignment(Qt::AlignLeft);
    if (column == 2) {
        auto *gap = new QLabel;
        gap->setFixedWidth(15);
        line->addWidget(gap);
    }
    line->addWidget(box);
    // The box was made without parent; joining the form's grid gives it one, which then owns it.
    form->glContribution->addLayout(line, row, column);
    box->show();
}

void VireloWidgetContribution::vroWContributionStoreLOM()
{
    if (!m_lom)
        return;
    // The designed box is not in m_rows, so it is put in front of the added ones.
    QList<VireloVCardComboBox *> boxes { form->cbEntite };
    for (const auto &row : m_rows) {
        if (auto *box = qobject_cast<VireloVCardComboBox *>(row.second))
            boxes << box;
    }
    // Role and date are repeated for each box: three boxes give three contributions that differ in
    // their card.
    for (VireloVCardComboBox *box : boxes)
        m_lom->vroLOMaddLifeCycleContribution(form->cbRole->currentText(), box->vroGetVCardByName(box->currentText()),
                                              form->deDate->date());
}

void VireloWidgetContribution::on_btnPlusEntite_clicked()
{
    vroWContributionAddEntity(vCard());
}
