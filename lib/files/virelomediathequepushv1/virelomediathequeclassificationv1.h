#ifndef VIRELOMEDIATHEQUECLASSIFICATIONV1_H
#define VIRELOMEDIATHEQUECLASSIFICATIONV1_H

#include <QDomElement>
#include <QMap>
#include <QObject>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class VireloSCOLOMFrV1;

// The publishing wizard's classification page: the tree of the classification purposes and
// their nomenclatures (read from the ":/xml" resources), the teacher's chosen entries, and
// their passage to and from a record's classifications.
class VireloMediathequeClassificationV1 : public QObject
{
    Q_OBJECT
public:
    VireloMediathequeClassificationV1(QTreeWidget *tree, QListWidget *selection, QObject *parent = nullptr);

    // Fills the tree: the purposes that name a nomenclature, each with its terms.
    void build();
    // Adds the terms below element under parent (top-level terms italic unless nested).
    void examineChildElements(QDomElement element, QTreeWidgetItem *parent, bool nested = false);
    // Adds the classification purposes that name a nomenclature under parent.
    void examineChildElementsBis(QDomElement element, QTreeWidgetItem *parent);
    // A term of the tree chosen (a leaf only), a chosen entry taken away.
    void termDoubleClicked(QTreeWidgetItem *item);
    void entryClicked(QListWidgetItem *item);
    // Empties the chosen entries, as unchanged.
    void clearSelection();
    // Leaving the page: the chosen entries become the record's classification (in the
    // language of that label) when the teacher changed them; the list is emptied.
    void writeToRecord(VireloSCOLOMFrV1 *record, const QString &languageLabel);
    // Entering the page: the record's taxons become the chosen entries.
    void readFromRecord(VireloSCOLOMFrV1 *record);

private:
    static QString topLabel();
    void chooseTerm(QTreeWidgetItem *item);

    QTreeWidget *m_tree = nullptr;
    QListWidget *m_selection = nullptr;
    QMap<QString, QString> m_nomenclatures;
    // The teacher changed the chosen classification entries since the page was entered.
    bool m_classificationChanged = false;
};

#endif // VIRELOMEDIATHEQUECLASSIFICATIONV1_H
