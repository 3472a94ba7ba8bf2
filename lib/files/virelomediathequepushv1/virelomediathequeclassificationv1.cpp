/*
 * Fills a tree with classification terms parsed from XML resources and keeps a list of chosen
 * terms that is exchanged with a metadata record. build() comes first, because term paths and the
 * default suggestion are both taken from the tree. A page visit then runs readFromRecord(), the
 * teacher's clicks, and writeToRecord(). Each list entry carries in its item data what is needed
 * to store it again, and m_classificationChanged decides whether the record is touched at all.
 */
#include "virelomediathequeclassificationv1.h"
#include "virelomediathequepushtextv1.h"

#include "virelolomv1/vrolangstring.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QListWidget>
#include <QTreeWidget>

namespace {

// Kept as a file name, not as a QIcon: constants at this level are built before main(), when no
// application object exists yet for pixmaps. Each entry makes its own icon from it.
const QString deleteIcon = VireloMediathequePushText::deleteIcon();
// Matched against the tree by readFromRecord(), which uses it only when exactly one item contains
// it.
const QString defaultTermText = QStringLiteral("approprier un environnement informatique de travail");

// Classification entries read from the record keep the taxon they came from, so that an
// entry the teacher did not touch is written back as it was stored.
enum ClassificationRole {
    // Set to true only by readFromRecord(). An entry made by chooseTerm() lacks it, so toBool()
    // gives false and writeToRecord() takes the other branch.
    TaxonFromRecord = Qt::UserRole,
    // The unshortened purpose key of the table; the tooltip shows only its label, from which the
    // key could not be recovered.
    TaxonPurpose = Qt::UserRole + 1,
    TaxonSource = Qt::UserRole + 2,
    TaxonEntry = Qt::UserRole + 3
};

using VireloMediathequePushText::afterLastSemicolon;

} // namespace

// Fills neither widget: the tree stays as given until build(), the list until readFromRecord() or
// chooseTerm().
VireloMediathequeClassificationV1::VireloMediathequeClassificationV1(QTreeWidget *tree, QListWidget *selection,
                                                                     QObject *parent)
    : QObject(parent)
    , m_tree(tree)
    , m_selection(selection)
{
}

// The wizard's text: the tree's top item is named as the wizard's translation has it.
QString VireloMediathequeClassificationV1::topLabel()
{
    // build() names the top item with this text and chooseTerm() stops climbing when it meets it,
    // so the same translation must be in force for both.
    return QCoreApplication::translate("VireloMediathequePushV1", "Objectif de classification");
}

// Also drops the pending change, so a following writeToRecord() leaves the record as it is instead
// of emptying its classification.
void VireloMediathequeClassificationV1::clearSelection()
{
    m_selection->clear();
    m_classificationChanged = false;
}

// Builds the tree in two passes: the "objectif" resource gives the purposes under the top item,
// then each other resource replaces the purpose that bears its name with its own tree of terms.
// Calling it again starts from an empty map and tree.
void VireloMediathequeClassificationV1::build()
{
    m_nomenclatures.clear();
    QDirIterator resources(QStringLiteral(":/xml"));
    while (resources.hasNext()) {
        resources.next();
        QFile file(resources.filePath());
        // Opened only to find out whether it can be read; the map keeps the path, and the content
        // is parsed later.
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            file.close();
            m_nomenclatures.insert(resources.fileName(), file.fileName());
        }
    }

    QTreeWidget *tree = m_tree;
    tree->clear();
    auto *top = new QTreeWidgetItem(QStringList(topLabel()));
    tree->addTopLevelItem(top);

    const auto parse = [](const QString &path, QDomDocument &document) {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return false;
        return document.setContent(&file);
    };
    QDomDocument purposes;
    if (parse(m_nomenclatures.value(QStringLiteral("objectif")), purposes))
        examineChildElementsBis(purposes.documentElement(), top);
    // Removed only after the purposes are read, since examineChildElementsBis() tests against the
    // full map, and before the loop, which would otherwise treat it as a nomenclature.
    m_nomenclatures.remove(QStringLiteral("objectif"));

    for (auto it = m_nomenclatures.constBegin(); it != m_nomenclatures.constEnd(); ++it) {
        auto *nomenclature = new QTreeWidgetItem(QStringList(it.key()));
        QFont bold = nomenclature->font(0);
        bold.setBold(true);
        bold.setItalic(false);
        nomenclature->setFont(0, bold);
        // Searched before the new item joins the tree, so it cannot find itself. The match is
        // exact and case-sensitive: the resource name must equal the purpose's title.
        const QList<QTreeWidgetItem *> found =
            tree->findItems(it.key(), Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive, 0);
        bool placed = false;
        if (!found.isEmpty()) {
            QTreeWidgetItem *purpose = found.first();
            QTreeWidgetItem *parent = purpose->parent();
            // The nomenclature takes over the purpose's identifier, because the purpose item is
            // deleted just below.
            nomenclature->setData(0, Qt::WhatsThisRole, purpose->data(0, Qt::WhatsThisRole));
            if (parent) {
                parent->addChild(nomenclature);
                delete parent->takeChild(parent->indexOfChild(purpose));
                placed = true;
            }
        }
        QDomDocument terms;
        if (parse(it.value(), terms))
            examineChildElements(terms.documentElement(), nomenclature, false);
        // Without a purpose to replace, the item belongs to no tree and has to be freed here,
        // which frees its terms too.
        if (!placed)
            delete nomenclature;
    }
    tree->expandAll();
}

// Adds the terms found below the element to the parent item, depth first. Other tags create no
// item: their content is searched for the same parent, with nested set to true. Terms reached
// directly are italic, those reached through another tag upright.
void VireloMediathequeClassificationV1::examineChildElements(QDomElement element, QTreeWidgetItem *parent, bool nested)
{
    for (QDomElement child = element.firstChild().toElement(); !child.isNull();
         child = child.nextSibling().toElement()) {
        const QString tag = child.tagName();
        const bool isTerm = tag.compare(QLatin1String("TERME"), Qt::CaseInsensitive) == 0;
        const bool isEquivalent = tag.compare(QLatin1String("TERME_TE"), Qt::CaseInsensitive) == 0;
        if (!isTerm && !isEquivalent) {
            examineChildElements(child, parent, true);
            continue;
        }
        auto *item = new QTreeWidgetItem();
        QFont font = item->font(0);
        if (!nested) {
            font.setItalic(true);
            item->setFont(0, font);
        }
        // An equivalent term is shown upright and turns its parent italic, whatever style the
        // parent had before.
        if (isEquivalent) {
            QFont plain = font;
            plain.setItalic(false);
            item->setFont(0, plain);
            QFont italic = parent->font(0);
            italic.setItalic(true);
            parent->setFont(0, italic);
        }
        item->setText(0, child.firstChildElement(QStringLiteral("INTITULE")).text());
        item->setData(0, Qt::WhatsThisRole, child.firstChildElement(QStringLiteral("ID")).text());
        parent->addChild(item);
        examineChildElements(child, item, false);
    }
}

// Keeps only the outermost terms whose title is a key of m_nomenclatures. Deeper terms are left to
// examineChildElements(), so they are not tested and go or stay with their ancestor.
void VireloMediathequeClassificationV1::examineChildElementsBis(QDomElement element, QTreeWidgetItem *parent)
{
    for (QDomElement child = element.firstChild().toElement(); !child.isNull();
         child = child.nextSibling().toElement()) {
        const QString tag = child.tagName();
        if (tag.compare(QLatin1String("TERME"), Qt::CaseInsensitive) != 0
            && tag.compare(QLatin1String("TERME_TE"), Qt::CaseInsensitive) != 0) {
            examineChildElementsBis(child, parent);
            continue;
        }
        auto *item = new QTreeWidgetItem();
        item->setText(0, child.firstChildElement(QStringLiteral("INTITULE")).text());
        item->setData(0, Qt::WhatsThisRole, child.firstChildElement(QStringLiteral("ID")).text());
        examineChildElements(child, item, false);
        if (m_nomenclatures.contains(item->text(0)))
            parent->addChild(item);
        else
            delete item;
    }
}

// Does not set the change flag; termDoubleClicked() does. Choosing the same term twice gives two
// entries.
void VireloMediathequeClassificationV1::chooseTerm(QTreeWidgetItem *item)
{
    QStringList path;
    const QString top = topLabel();
    // The path leaves out the top item and starts with the purpose. For C under B under purpose A,
    // the tooltip becomes "A/B/C", which writeToRecord() splits again.
    for (QTreeWidgetItem *step = item; step && step->text(0) != top; step = step->parent())
        path.prepend(step->text(0));
    auto *entry = new QListWidgetItem(QIcon(deleteIcon), item->text(0));
    entry->setData(Qt::WhatsThisRole, item->data(0, Qt::WhatsThisRole).toString());
    entry->setData(Qt::ToolTipRole, path.join(QLatin1Char('/')));
    m_selection->addItem(entry);
}

// Only leaves can be chosen; a double click on a branch adds nothing.
void VireloMediathequeClassificationV1::termDoubleClicked(QTreeWidgetItem *item)
{
    if (!item || item->childCount() > 0)
        return;
    chooseTerm(item);
    m_classificationChanged = true;
}

void VireloMediathequeClassificationV1::entryClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // Deleting a QListWidgetItem also takes it out of its list.
    delete item;
    m_classificationChanged = true;
}

// Leaving the page: the chosen entries become the record's classification. Entries read
// from the record go back as they were stored; the teacher's new ones are built from the
// term. When the teacher changed nothing, the record keeps its classification untouched.
void VireloMediathequeClassificationV1::writeToRecord(VireloSCOLOMFrV1 *record, const QString &languageLabel)
{
    QListWidget *list = m_selection;
    // With the flag set and an empty list, the record ends up with no classification: removing the
    // last entry is a change like any other.
    if (m_classificationChanged) {
        record->vroLOMclearClassifications();
        // Reverse lookup from the displayed language name to its code; an unknown name gives an
        // empty code.
        const QString language = record->vroLOMgetLanguageVocabulary().key(languageLabel);
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *entry = list->item(row);
            const QString id = entry->data(Qt::WhatsThisRole).toString();
            if (entry->data(TaxonFromRecord).toBool()) {
                QMap<QString, QStringList> source;
                QMap<QString, QStringList> text;
                vroLangStringFromText(source, entry->data(TaxonSource).toString());
                vroLangStringFromText(text, entry->data(TaxonEntry).toString());
                const QString purpose = entry->data(TaxonPurpose).toString();
                record->vroLOMaddClassificationTaxon(purpose.startsWith(QLatin1String("ScoLOMFRv1.0;"))
                                                        ? purpose : afterLastSemicolon(purpose),
                                                    source, id, text);
                continue;
            }
            // The first part of the path is the purpose, the rest the taxon's text: "A/B/C" gives
            // purpose "A" and text "B/C".
            QStringList parts = entry->data(Qt::ToolTipRole).toString().split(QLatin1Char('/'));
            const QString purpose = parts.takeFirst();
            QStringList idParts = id.split(QLatin1Char('-'));
            // The source is the identifier without its last two dash-separated parts: "a-b-c-d"
            // gives "a-b". With two parts or fewer, qMax keeps the length at 0 and the source is
            // empty.
            idParts = idParts.mid(0, qMax(0, idParts.size() - 2));
            QMap<QString, QStringList> source;
            source.insert(language, QStringList(idParts.join(QLatin1Char('-'))));
            QMap<QString, QStringList> text;
            text.insert(language, QStringList(parts.join(QLatin1Char('/'))));
            record->vroLOMaddClassificationTaxon(purpose, source, id, text);
        }
    }
    // Emptied even when nothing was written, so the page needs readFromRecord() before it shows
    // entries again.
    list->clear();
    m_classificationChanged = false;
}

// Entering the page: the record's taxons become the chosen entries. With none, the usual
// competence of a module is pointed out in the tree, not chosen for the teacher.
void VireloMediathequeClassificationV1::readFromRecord(VireloSCOLOMFrV1 *record)
{
    QListWidget *list = m_selection;
    list->clear();
    m_classificationChanged = false;
    const VireloLOMClassificationTable table = record->vroLOMgetClassificationTable();
    if (table.isEmpty()) {
        const QList<QTreeWidgetItem *> found =
            m_tree->findItems(defaultTermText, Qt::MatchContains | Qt::MatchRecursive, 0);
        if (found.size() == 1) {
            m_tree->setCurrentItem(found.first());
            m_tree->scrollToItem(found.first());
        }
        return;
    }
    const QMap<QString, QString> scolomfr = record->vroSCOLOMFrgetClassificationPurposeVocabulary();
    const QMap<QString, QString> extra = record->vroLOMFrgetExtraVocabulary();
    const QMap<QString, QString> lom = record->vroLOMgetClassificationPurposeVocabulary();
    for (auto purpose = table.constBegin(); purpose != table.constEnd(); ++purpose) {
        const QString value = afterLastSemicolon(purpose.key());
        // The first vocabulary that knows the value names it, in the order scolomfr, extra, lom; a
        // value unknown to all three is shown as it is.
        const QString label = scolomfr.contains(value) ? scolomfr.value(value)
            : extra.contains(value)                    ? extra.value(value)
            : lom.contains(value)                      ? lom.value(value)
                                                       : value;
        // The table is nested: purpose, then source, then taxon identifier, which leads to the
        // taxon's text.
        for (auto path = purpose.value().constBegin(); path != purpose.value().constEnd(); ++path) {
            for (auto taxon = path.value().constBegin(); taxon != path.value().constEnd(); ++taxon) {
                QMap<QString, QStringList> byLanguage;
                // Each line holds a language, then its strings, separated by semicolons. A second
                // line for the same language replaces the first.
                for (const QString &line : taxon.value().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    QStringList parts = line.split(QLatin1Char(';'));
                    const QString language = parts.takeFirst();
                    byLanguage.insert(language, parts);
                }
                // QMap sorts its keys, so last() is the highest language code: with "en" and "fr",
                // the "fr" text is shown. This affects display only; TaxonEntry keeps every
                // language.
                const QString text = byLanguage.isEmpty() ? QString() : byLanguage.last().value(0);
                const int slash = text.lastIndexOf(QLatin1Char('/'));
                // The list shows the last step of the path, "C" for "B/C", and the tooltip the
                // whole of it after the purpose label.
                auto *entry = new QListWidgetItem(QIcon(deleteIcon), slash < 0 ? text : text.mid(slash + 1));
                entry->setData(Qt::WhatsThisRole, taxon.key());
                entry->setData(Qt::ToolTipRole, label + QLatin1Char('/') + text);
                entry->setData(TaxonFromRecord, true);
                entry->setData(TaxonPurpose, purpose.key());
                entry->setData(TaxonSource, path.key());
                entry->setData(TaxonEntry, taxon.value());
                list->addItem(entry);
            }
        }
    }
}
