/*
 * Moves a module's metadata between its record and the widgets of the wizard's form.
 * formFromRecord fills the combos, lists and texts, and recordFromForm writes them back, replacing
 * the lists whole but the two descriptions only when their text has changed. The two share the
 * current language, the descriptions as first shown and a counter that numbers the contribution
 * rows, so a record has to be loaded before it is written. Contributions are the exception: adding
 * or clicking one changes the record at once as well as the list. Loading adds to the value and
 * contribution lists without emptying them, so they must be empty beforehand.
 */
#include "virelomediathequerecordbindingv1.h"
#include "virelomediathequepushtextv1.h"

#include "ui_virelomediathequepushv1.h"

#include "vcard/vcard.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace {

const QString deleteIcon = VireloMediathequePushText::deleteIcon();
const QString readOnlyIcon = QStringLiteral(":/virelomediathequepushv1/VireloMediathequeLectureSeule");
// Compared with the role as the record holds it, not with the label shown. Translating this text
// would make the content provider's rows deletable.
const QString contentProvider = QStringLiteral("content provider");

// Contribution rows: deletable flag, vCard 2.1 text, role as made, date, and the card itself
// (the text form folds multi-line values, the card is written back as it was).
enum ContributionRole {
    // Qt uses the roles below Qt::UserRole for its own item data, such as text and icon, so the
    // row's private data starts there.
    RowDeletable = Qt::UserRole,
    RowCardText = Qt::UserRole + 1,
    RowRole = Qt::UserRole + 2,
    RowDate = Qt::UserRole + 3,
    RowCard = Qt::UserRole + 4,
    // The order rows were read or added in: the list shows them sorted, the record keeps
    // its own order.
    RowOrder = Qt::UserRole + 5
};

using VireloMediathequePushText::afterLastSemicolon;

// Compares whole texts, case included, and returns the first matching row or null.
QListWidgetItem *findExact(QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return list->item(row);
    return nullptr;
}

// Replaces one of the record's value lists with the texts of a form list, in the list's order.
template <typename Clear, typename Add>
void storeTexts(VireloSCOLOMFrV1 *record, Clear clear, Add add, const QListWidget *list)
{
    (record->*clear)();
    // The clearing above runs even for an empty list, so removing the last row on the form also
    // empties the record's values. What is added is the label shown, not the vocabulary key.
    for (int row = 0; row < list->count(); ++row)
        (record->*add)(list->item(row)->text());
}

} // namespace

// Keeps the pointer and touches no widget yet, so the form's widgets need to exist only when
// another method is called. The form must stay valid for as long as those methods are used.
VireloMediathequeRecordBindingV1::VireloMediathequeRecordBindingV1(Ui_VireloMediathequePushV1 *form, QObject *parent)
    : QObject(parent)
    , ui(form)
{
}

// ---------------------------------------------------------------- vocabulary lists

void VireloMediathequeRecordBindingV1::addVocabularyValue(QListWidget *list, const QString &label)
{
    // Two stored values can lead to the same label: if one is a vocabulary key and the other
    // already that key's label, both end as one text, and the list gets a single row.
    if (!findExact(list, label))
        list->addItem(new QListWidgetItem(QIcon(deleteIcon), label));
}

// One combo box and its value list filled from the record: the combo offers the labels of
// its vocabularies, the list shows the stored values by label, or the defaults when the
// record holds none.
void VireloMediathequeRecordBindingV1::fillVocabulary(VireloSCOLOMFrV1 *r, int pair)
{
    QComboBox *combo = nullptr;
    // The combo lists these vocabularies one after the other, each in the order of its keys,
    // because QMap::values() follows the keys.
    QList<QMap<QString, QString>> offered;
    // Turns a stored value into its label, and the first vocabulary that has the key wins. It
    // stays empty for pair 0, whose values are therefore shown without translation.
    QList<QMap<QString, QString>> lookup;
    QStringList stored;
    // Each default is a vocabulary with a key in it. The label is looked up when the default is
    // applied, so a label may change without touching this table.
    QList<QPair<QMap<QString, QString>, QString>> defaults;
    QListWidget *list = nullptr;
    switch (pair) {
    case 0:
        combo = ui->cbLOM1_10;
        offered << r->vroSCOLOMFrgetGeneralResourceTypeVocabulary();
        stored = r->vroSCOLOMFrgetGeneralResourceTypes();
        defaults << qMakePair(r->vroSCOLOMFrgetGeneralResourceTypeVocabulary(), QStringLiteral("collection de données"));
        list = ui->lwLOM1_10;
        break;
    case 1:
        combo = ui->cbLOM5_2;
        offered << r->vroSCOLOMFrgetLearningResourceTypeVocabulary() << r->vroLOMFrgetLearningResourceTypeVocabulary()
                << r->vroLOMgetLearningResourceTypeVocabulary();
        // The record keeps the values of all three vocabularies in one list, so a value does not
        // tell where it comes from. The search runs in the reverse of the order offered: a key
        // known to several gets its LOM label.
        lookup << r->vroLOMgetLearningResourceTypeVocabulary() << r->vroLOMFrgetLearningResourceTypeVocabulary()
               << r->vroSCOLOMFrgetLearningResourceTypeVocabulary();
        stored = r->vroLOMgetEducationalLearningResourceTypes();
        defaults << qMakePair(r->vroLOMgetLearningResourceTypeVocabulary(), QStringLiteral("exercise"));
        list = ui->lwLOM5_2;
        break;
    case 2:
        combo = ui->cbLOM5_6;
        offered << r->vroLOMFrgetContextVocabulary() << r->vroLOMgetContextVocabulary();
        lookup << r->vroLOMgetContextVocabulary() << r->vroLOMFrgetContextVocabulary();
        stored = r->vroLOMgetEducationalContexts();
        defaults << qMakePair(r->vroLOMgetContextVocabulary(), QStringLiteral("school"))
                 << qMakePair(r->vroLOMFrgetContextVocabulary(), QStringLiteral("enseignement primaire"));
        list = ui->lwLOM5_6;
        break;
    case 3:
        combo = ui->cbLOM5_12;
        offered << r->vroSCOLOMFrgetActivityVocabulary() << r->vroLOMFrgetActivityVocabulary();
        lookup = offered;
        stored = r->vroLOMFrgetEducationalActivities();
        list = ui->lwLOM5_12;
        break;
    case 4:
        combo = ui->cbLOM5_14;
        offered << r->vroSCOLOMFrgetPlaceVocabulary();
        lookup = offered;
        stored = r->vroSCOLOMFrgetEducationalPlaces();
        for (const char *place : { "en salle de classe", "en salle informatique", "en salle multimédia" })
            defaults << qMakePair(r->vroSCOLOMFrgetPlaceVocabulary(), QString::fromUtf8(place));
        list = ui->lwLOM5_14;
        break;
    case 5:
        combo = ui->cbLOM5_15;
        offered << r->vroSCOLOMFrgetEducationalMethodVocabulary();
        lookup = offered;
        stored = r->vroSCOLOMFrgetEducationalMethods();
        list = ui->lwLOM5_15;
        break;
    // Takes pair 6 and any other number not handled above, so a new pair needs its own case before
    // this one.
    default:
        combo = ui->cbLOM5_16;
        offered << r->vroSCOLOMFrgetToolVocabulary();
        lookup = offered;
        stored = r->vroSCOLOMFrgetEducationalTools();
        for (const char *tool : { "ordinateur", "tablette informatique", "vidéoprojecteur" })
            defaults << qMakePair(r->vroSCOLOMFrgetToolVocabulary(), QString::fromUtf8(tool));
        list = ui->lwLOM5_16;
        break;
    }

    // Clearing and refilling a combo moves its current index. Blocked signals keep the wizard's
    // currentIndexChanged slots from taking that for a choice by the teacher.
    combo->blockSignals(true);
    combo->clear();
    for (const QMap<QString, QString> &vocabulary : qAsConst(offered))
        combo->addItems(vocabulary.values());
    if (!stored.isEmpty()) {
        QString last;
        for (const QString &value : qAsConst(stored)) {
            QString text = afterLastSemicolon(value);
            for (const QMap<QString, QString> &vocabulary : qAsConst(lookup)) {
                if (vocabulary.contains(text)) {
                    text = vocabulary.value(text);
                    break;
                }
            }
            addVocabularyValue(list, text);
            last = text;
        }
        // The combo ends on the last stored value, or on no entry when its label is not offered.
        // For pair 0 an empty last value leaves the combo where the filling put it.
        if (pair != 0 || !last.isEmpty())
            combo->setCurrentIndex(combo->findText(last, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->blockSignals(false);
        return;
    }
    // Unlike stored values, defaults are selected with signals on, so a change of index reaches
    // the wizard's slot as a choice by hand would. Pairs 3 and 5 have no defaults, and their lists
    // stay as they were.
    combo->blockSignals(false);
    for (const auto &fallback : qAsConst(defaults))
        combo->setCurrentIndex(combo->findText(fallback.first.value(fallback.second), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void VireloMediathequeRecordBindingV1::formFromRecord(VireloSCOLOMFrV1 *r)
{
    m_currentLanguage.clear();
    // A record without any language gives an empty string here, not an error.
    m_currentLanguage = r->vroLOMgetGeneralLanguages().value(0);

    const QMap<QString, QString> languages = r->vroLOMgetLanguageVocabulary();
    ui->cbLOMLang->blockSignals(true);
    ui->cbLOMLang->clear();
    ui->cbLOMLang->addItems(languages.values());
    // A language that is not a key of the vocabulary leaves the combo without a selection.
    ui->cbLOMLang->setCurrentIndex(languages.contains(m_currentLanguage)
                                       ? ui->cbLOMLang->findText(languages.value(m_currentLanguage),
                                                                 Qt::MatchExactly | Qt::MatchCaseSensitive)
                                       : -1);
    ui->cbLOMLang->blockSignals(false);

    ui->leLOMFR1_2->setText(r->vroLOMgetGeneralTitle(m_currentLanguage));

    // The record answers a language without descriptions or keywords with one empty text.
    const QString code = languages.contains(m_currentLanguage) ? m_currentLanguage : languages.key(m_currentLanguage);
    // The code above is the vocabulary key: a language held as a key is used as it is, one held as
    // a label is turned back into its key, and one that is neither gives an empty code.
    const QStringList descriptions = r->vroLOMgetGeneralDescriptionLanguages().contains(code)
        ? r->vroLOMgetGeneralDescription(code) : QStringList();
    // The hints are real text in the field, not a placeholder, which is why the text shown is
    // remembered below. They are translated under the wizard's context name; another name would
    // miss its translations.
    if (descriptions.isEmpty())
        ui->teSCOLOMFR1_4->setPlainText(QCoreApplication::translate("VireloMediathequePushV1", "Écrivez ici une description rapide de la ressource ..."));
    else if (descriptions.first().trimmed().isEmpty())
        ui->teSCOLOMFR1_4->setPlainText(QCoreApplication::translate("VireloMediathequePushV1", "Écrivez ici le titre de la ressource"));
    else
        ui->teSCOLOMFR1_4->setPlainText(descriptions.first().trimmed());
    // Read back from the widget, which may normalise line ends, so that recordFromForm compares
    // two texts that went through the same treatment.
    m_shownDescription = ui->teSCOLOMFR1_4->toPlainText();

    ui->VireloMediathequePushlwMotsCles->blockSignals(true);
    ui->VireloMediathequePushlwMotsCles->clear();
    if (r->vroLOMgetGeneralKeywordLanguages().contains(code))
        for (const QString &keyword : r->vroLOMgetGeneralKeywords(code))
            ui->VireloMediathequePushlwMotsCles->insertItem(0, keyword);
    ui->VireloMediathequePushlwMotsCles->blockSignals(false);

    fillVocabulary(r, 0);

    ui->cbRole->clear();
    ui->cbRole->addItems(r->vroLOMFrgetContributeRoleVocabulary().values());
    ui->cbRole->addItems(r->vroLOMgetContributeRoleVocabulary().values());

    const QMap<QString, QString> lomfrRoles = r->vroLOMFrgetContributeRoleVocabulary();
    const QMap<QString, QString> lomRoles = r->vroLOMgetContributeRoleVocabulary();
    for (const QString &role : r->vroLOMgetLifeCycleContributionRoles()) {
        // The LOMFR label wins when both vocabularies know the role. The label is only for
        // display; the row keeps the role itself for writing back.
        const QString label = lomfrRoles.contains(role) ? lomfrRoles.value(role) : lomRoles.value(role);
        for (const QDate &date : r->vroLOMgetLifeCycleContributionDates(role)) {
            // One row per card, so two cards with the same role and date give two rows that can be
            // removed separately.
            for (const vCard &card : r->vroLOMgetLifeCycleContributionEntities(role, date))
                addContributionRow(card.formattedName(), label, card, role, date, role != contentProvider);
        }
    }
    ui->deDate->setDate(QDate::currentDate());

    fillVocabulary(r, 1);
    fillVocabulary(r, 2);
    // Each pass replaces the text: with descriptions A then B, the field ends on B. Without any,
    // it keeps what it held, and that text becomes the reference for later changes.
    for (const QString &text : r->vroLOMgetEducationalDescription(m_currentLanguage))
        ui->teLOM5_10->setPlainText(text);
    m_shownEducationalDescription = ui->teLOM5_10->toPlainText();
    fillVocabulary(r, 3);
    fillVocabulary(r, 4);
    fillVocabulary(r, 5);
    fillVocabulary(r, 6);

    ui->cbLOM6Licence->blockSignals(true);
    const QString licence = r->vroLOMgetRightsDescription(m_currentLanguage);
    // Without a licence the first entry is selected with signals on, so the wizard can react to
    // the change. A stored licence is selected silently.
    if (licence.isEmpty()) {
        ui->cbLOM6Licence->blockSignals(false);
        ui->cbLOM6Licence->setCurrentIndex(0);
    } else {
        ui->cbLOM6Licence->setCurrentIndex(ui->cbLOM6Licence->findText(licence, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->cbLOM6Licence->blockSignals(false);
    }
}

void VireloMediathequeRecordBindingV1::addContribution(VireloSCOLOMFrV1 *record)
{
    // The card stored is the one of the name shown: the found contributor of that name, or
    // a card made from the typed name. Without a name there is nothing to credit.
    const QString name = ui->cbEntite->currentText().trimmed();
    if (name.isEmpty())
        return;
    vCard card = ui->cbEntite->vroGetVCardByName(name);
    // A card without a formatted name counts as not found. It is replaced by a new one, so nothing
    // else it may hold reaches the record.
    if (card.formattedName().isEmpty()) {
        card = vCard();
        card.addLine(vCardLine(QStringLiteral("FN"), name, QList<vCardLineParam>()));
    }
    const QString role = ui->cbRole->currentText();
    const QDate date = ui->deDate->date();
    // The role combo holds labels, so here the same text serves as label and as role, both in the
    // row and in the record.
    addContributionRow(name, role, card, role, date, true);
    record->vroLOMaddLifeCycleContribution(role, card, date);
}

void VireloMediathequeRecordBindingV1::addContributionRow(const QString &name, const QString &roleLabel, const vCard &card,
                                                          const QString &role, const QDate &date, bool deletable)
{
    auto *row = new QListWidgetItem(QIcon(deletable ? deleteIcon : readOnlyIcon),
                                    QStringLiteral("%1 (%2)").arg(name, roleLabel));
    row->setData(RowDeletable, deletable);
    row->setData(RowCardText, card.toByteArray(0));
    row->setData(RowRole, role);
    row->setData(RowDate, date);
    // Compiles only while vCard is declared as a Qt metatype. contributionClicked and
    // recordFromForm take the card back from here.
    row->setData(RowCard, QVariant::fromValue(card));
    // The counter is not reset between loads, so a row added later always has a higher number than
    // the rows before it.
    row->setData(RowOrder, ++m_rowOrder);
    // The row is complete before it enters the list, which then owns it and may place it by its
    // text.
    ui->lwScoLOMFR2_3->addItem(row);
}

void VireloMediathequeRecordBindingV1::contributionClicked(VireloSCOLOMFrV1 *record, QListWidgetItem *item)
{
    // Rows of the content provider stop here, as does a null item.
    if (!item || !item->data(RowDeletable).toBool())
        return;
    const vCard card = item->data(RowCard).value<vCard>();
    // The record is asked to remove the same role, card and date the row was made with. Deleting
    // the item then takes it out of the list, so the caller must not use the pointer afterwards.
    record->vroLOMremoveLifeCycleContribution(item->data(RowRole).toString(), card, item->data(RowDate).toDate());
    delete item;
}

void VireloMediathequeRecordBindingV1::recordFromForm(VireloSCOLOMFrV1 *r)
{
    // The language combo is not read here: texts go under the language last made current, whatever
    // the combo shows.
    const QString lang = m_currentLanguage;

    r->vroLOMsetGeneralTitle(lang, ui->leLOMFR1_2->text().trimmed());
    // A description the teacher left as shown (a hint, or the first of several) stays as
    // the record holds it.
    const QString description = ui->teSCOLOMFR1_4->toPlainText();
    // The text was trimmed for display, so a stored description with blanks around it keeps them
    // until the teacher edits it.
    if (description != m_shownDescription)
        r->vroLOMsetGeneralDescription(lang, description);

    // Keywords of the other languages are not on the form: they stay.
    const QString code = r->vroLOMgetLanguageVocabulary().contains(lang)
        ? lang : r->vroLOMgetLanguageVocabulary().key(lang);
    // The list shows its keywords sorted: those the record held keep their stored order,
    // the new ones follow.
    QStringList chosen;
    for (int row = 0; row < ui->VireloMediathequePushlwMotsCles->count(); ++row)
        chosen << ui->VireloMediathequePushlwMotsCles->item(row)->text();
    // Example: the record holds zoo, arbre, mer; the teacher removes mer and adds bois, and the
    // list shows arbre, bois, zoo. The loop over the record keeps zoo, arbre, the next one appends
    // bois, and zoo, arbre, bois is stored.
    QStringList keywords;
    QMap<QString, QStringList> otherKeywords;
    for (const QString &keywordLanguage : r->vroLOMgetGeneralKeywordLanguages()) {
        if (keywordLanguage != code)
            otherKeywords.insert(keywordLanguage, r->vroLOMgetGeneralKeywords(keywordLanguage));
        else
            for (const QString &keyword : r->vroLOMgetGeneralKeywords(keywordLanguage))
                if (chosen.contains(keyword))
                    keywords << keyword;
    }
    for (const QString &keyword : qAsConst(chosen))
        if (!keywords.contains(keyword))
            keywords << keyword;
    // This clears every language at once, so the other languages' keywords had to be copied first.
    // They go back in the order of their codes, ahead of the current language's.
    r->vroLOMclearGeneralKeywords();
    for (auto it = otherKeywords.constBegin(); it != otherKeywords.constEnd(); ++it)
        for (const QString &keyword : it.value())
            r->vroLOMaddGeneralKeyword(it.key(), keyword);
    for (const QString &keyword : qAsConst(keywords))
        r->vroLOMaddGeneralKeyword(lang, keyword);

    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearGeneralResourceTypes, &VireloSCOLOMFrV1::vroSCOLOMFraddGeneralResourceType,
               ui->lwLOM1_10);

    // The contributions are rebuilt from the rows, including the read-only ones; a row left out
    // here would be lost from the record.
    r->vroLOMclearLifeCycleContributions();
    QList<const QListWidgetItem *> rows;
    for (int row = 0; row < ui->lwScoLOMFR2_3->count(); ++row)
        rows << ui->lwScoLOMFR2_3->item(row);
    // Example: a contributor Z read first has order 1 and A read second has order 2. The list
    // shows A, Z, and the sort writes back Z, A.
    std::stable_sort(rows.begin(), rows.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
        return a->data(RowOrder).toULongLong() < b->data(RowOrder).toULongLong();
    });
    for (const QListWidgetItem *item : qAsConst(rows)) {
        r->vroLOMaddLifeCycleContribution(item->data(RowRole).toString(), item->data(RowCard).value<vCard>(),
                                          item->data(RowDate).toDate());
    }

    storeTexts(r, &VireloSCOLOMFrV1::vroLOMclearEducationalLearningResourceTypes,
               &VireloSCOLOMFrV1::vroLOMaddEducationalLearningResourceType, ui->lwLOM5_2);
    storeTexts(r, &VireloSCOLOMFrV1::vroLOMclearEducationalContexts, &VireloSCOLOMFrV1::vroLOMaddEducationalContext,
               ui->lwLOM5_6);

    // The educational description is written when the teacher changed it; the other
    // languages' descriptions stay.
    const QString use = ui->teLOM5_10->toPlainText();
    // The clearing drops all languages, so the others are set aside and put back first. The
    // current language's descriptions are replaced by the single text of the field.
    if (use != m_shownEducationalDescription) {
        QMap<QString, QStringList> others;
        for (const QString &descriptionLanguage : r->vroLOMgetEducationalDescriptionLanguages())
            if (descriptionLanguage != code)
                others.insert(descriptionLanguage, r->vroLOMgetEducationalDescription(descriptionLanguage));
        r->vroLOMclearEducationalDescription();
        for (auto it = others.constBegin(); it != others.constEnd(); ++it)
            for (const QString &text : it.value())
                r->vroLOMaddEducationalDescription(it.key(), text);
        r->vroLOMaddEducationalDescription(lang, use);
        // The text just written becomes the reference: a second call does not write it again, and
        // going back to the earlier text counts as a change.
        m_shownEducationalDescription = use;
    }

    storeTexts(r, &VireloSCOLOMFrV1::vroLOMFrclearEducationalActivities, &VireloSCOLOMFrV1::vroLOMFraddEducationalActivity,
               ui->lwLOM5_12);
    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalPlaces, &VireloSCOLOMFrV1::vroSCOLOMFraddEducationalPlace,
               ui->lwLOM5_14);
    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalMethods, &VireloSCOLOMFrV1::vroSCOLOMFraddEducationalMethod,
               ui->lwLOM5_15);
    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalTools, &VireloSCOLOMFrV1::vroSCOLOMFraddEducationalTool,
               ui->lwLOM5_16);

    r->vroLOMsetRightsCost(QStringLiteral("no"));
    r->vroLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes"));
    // The licence is stored as the text of the combo entry, and formFromRecord finds it again by
    // exact match. Rewording an entry would leave records with the old wording without a
    // selection.
    r->vroLOMsetRightsDescription(lang, ui->cbLOM6Licence->currentText());
}
