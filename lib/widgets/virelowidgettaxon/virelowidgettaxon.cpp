/*
 * Shows one group with a source and a growing list of identifier and entry pairs, the line edits
 * themselves holding the values. The first pair comes from the form; each click on the plus button
 * builds another in code and records its edits in m_rows, which vroWTaxonGetLineEdits() appends to
 * the form's three.
 */
#include "virelowidgettaxon.h"
#include "ui_virelowidgettaxon.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

VireloWidgetTaxon::VireloWidgetTaxon(QWidget *parent, int number)
    : QGroupBox(parent)
    , ui(new Ui::VireloWidgetTaxon)
    , m_groupNumber(number)
{
    ui->setupUi(this);
    if (number > 1)
        setTitle(title() + QStringLiteral(" - ") + QString::number(number));
    // The object name carries the number even for group 1, whose title stays as the form has it.
    setObjectName(QStringLiteral("WidgetTaxon") + QString::number(number));
}

VireloWidgetTaxon::~VireloWidgetTaxon()
{
    delete ui;
}

void VireloWidgetTaxon::vroWTaxonSetSource(QString source) { ui->leSource->setText(source); }
void VireloWidgetTaxon::vroWTaxonSetId(QString id) { ui->leId1->setText(id); }
void VireloWidgetTaxon::vroWTaxonSetEntry(QString entry) { ui->leEntry1->setText(entry); }
QString VireloWidgetTaxon::vroWTaxonGetSource() const { return ui->leSource->text(); }
QString VireloWidgetTaxon::vroWTaxonGetId() const { return ui->leId1->text(); }
QString VireloWidgetTaxon::vroWTaxonGetEntry() const { return ui->leEntry1->text(); }

QList<QPair<QString, QLineEdit *>> VireloWidgetTaxon::vroWTaxonGetLineEdits() const
{
    QList<QPair<QString, QLineEdit *>> edits;
    edits << qMakePair(QStringLiteral("leSource"), ui->leSource) << qMakePair(QStringLiteral("leId1"), ui->leId1)
          << qMakePair(QStringLiteral("leEntry1"), ui->leEntry1);
    for (const auto &row : m_rows)
        edits << qMakePair(row.first, qobject_cast<QLineEdit *>(row.second));
    return edits;
}

void VireloWidgetTaxon::on_btnPlusLOM9_2_2_clicked()
{
    // The count starts at 1 for the form's own pair, so the first click in group 3 gives the
    // suffix "3 - 2" and an edit named "leId3 - 2".
    const int n = ++m_pairCount;
    const QString suffix = QString::number(m_groupNumber) + QStringLiteral(" - ") + QString::number(n);
    auto *box = new QGroupBox(QStringLiteral("9.2.2 Taxon - ") + suffix);
    auto *grid = new QGridLayout(box);
    auto *idLabel = new QLabel(tr("9.2.2.1 ID - ") + suffix);
    idLabel->setObjectName(QStringLiteral("lblId") + suffix);
    auto *idEdit = new QLineEdit;
    idEdit->setObjectName(QStringLiteral("leId") + suffix);
    auto *entryLabel = new QLabel(tr("9.2.2.2 Entrée - ") + suffix);
    entryLabel->setObjectName(QStringLiteral("lblEntry") + suffix);
    auto *entryEdit = new QLineEdit;
    entryEdit->setObjectName(QStringLiteral("leEntry") + suffix);
    grid->addWidget(idLabel, 0, 0);
    grid->addWidget(idEdit, 0, 1);
    grid->addWidget(entryLabel, 1, 0);
    grid->addWidget(entryEdit, 1, 1);
    // Shown only after the grid has put them in the box: a widget without a parent would open as a
    // window of its own.
    for (QWidget *w : { static_cast<QWidget *>(idLabel), static_cast<QWidget *>(idEdit),
                        static_cast<QWidget *>(entryLabel), static_cast<QWidget *>(entryEdit) })
        w->show();
    m_rows << qMakePair(idEdit->objectName(), static_cast<QWidget *>(idEdit))
           << qMakePair(entryEdit->objectName(), static_cast<QWidget *>(entryEdit));
    // removeWidget() leaves the button alive under its parent, so it can be added again behind the
    // new box.
    ui->vlThis->removeWidget(ui->btnPlusLOM9_2_2);
    ui->vlThis->addWidget(box);
    ui->vlThis->addWidget(ui->btnPlusLOM9_2_2);
    box->show();
}
