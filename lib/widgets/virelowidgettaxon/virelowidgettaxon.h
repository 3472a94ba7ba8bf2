#ifndef VIRELOWIDGETTAXON_H
#define VIRELOWIDGETTAXON_H

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>

class QLineEdit;
namespace Ui {
class VireloWidgetTaxon;
}

// One taxon path of a record's classification: its source and its taxons, each an
// identifier and an entry. The "+" button adds further identifier and entry pairs.
class VireloWidgetTaxon : public QGroupBox
{
    Q_OBJECT
public:
    // Group number 1 is the page's own group; later groups carry their number in the title.
    VireloWidgetTaxon(QWidget *parent, int number = 1);
    ~VireloWidgetTaxon() override;

    // The source and the first identifier and entry (the pairs added later are not touched).
    void vroWTaxonSetSource(QString source);
    void vroWTaxonSetId(QString id);
    void vroWTaxonSetEntry(QString entry);
    QString vroWTaxonGetSource() const;
    QString vroWTaxonGetId() const;
    QString vroWTaxonGetEntry() const;
    // (object name, line edit): the source, the first pair, then the added pairs in order.
    QList<QPair<QString, QLineEdit *>> vroWTaxonGetLineEdits() const;

private slots:
    // Adds an identifier and entry pair, the "+" button staying last.
    void on_btnPlusLOM9_2_2_clicked();

private:
    Ui::VireloWidgetTaxon *ui = nullptr;
    int m_pairCount = 1;
    int m_groupNumber = 1;
    QList<QPair<QString, QWidget *>> m_rows;
};

#endif // VIRELOWIDGETTAXON_H
