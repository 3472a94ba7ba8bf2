// How the second LOM page is filled from a record and written back into it.
#include "virelowidgetlomsuitev1.h"
#include "ui_virelowidgetlomsuitev1.h"

#include <QDebug>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelowidgetlomcommonv1/virelowidgetlomcommonv1.h"

using namespace VireloWidgetLOMCommon;

namespace {
// The record stores a vocabulary value behind its source, and these prefixes are cut off before a
// label is looked up. The text of lomfr also ends scolomfr, so lists holding both must name
// scolomfr first: cutting lomfr first would turn "ScoLOMFRv1.0;x" into "Scox", which the later cut
// could no longer repair.
const QString scolomfr = QStringLiteral("ScoLOMFRv1.0;");
const QString lomfr = QStringLiteral("LOMFRv1.0;");
const QString lom = QStringLiteral("LOMv1.0;");

// Searches the vocabularies in the order given, so the first one holding the key decides the
// label. A value found in none comes back unchanged, which leaves a free or unknown term as its
// own label.
QString labelOfStored(const QList<QMap<QString, QString>> &vocabularies, const QString &value)
{
    for (const auto &vocabulary : vocabularies) {
        const auto found = vocabulary.constFind(value);
        if (found != vocabulary.constEnd())
            return found.value();
    }
    return value;
}

// Works on its own copy, so the record's list keeps its order while the rows appear in the order
// of the language codes.
QStringList sorted(QStringList codes)
{
    codes.sort();
    return codes;
}

// Selects the label of a stored "LOMv1.0;<value>" of a vocabulary; the first entry when none.
void selectStored(QComboBox *box, const QMap<QString, QString> &vocabulary, QString stored)
{
    // With nothing stored, entry 0 is chosen with signals blocked, so slots connected to the box
    // don't take the default for a user's choice.
    if (stored.isEmpty()) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
        return;
    }
    // The prefix is cut from the by-value copy: "LOMv1.0;x" is looked up as "x". An unknown key
    // gives a null label here, whereas labelOfStored() would hand back the key.
    vroSelectByText(box, vocabulary.value(stored.remove(lom)));
}
}

void VireloWidgetLOMSuiteV1::fillVocabularyField(const QStringList &stored, const QStringList &prefixes,
                                                 const Vocabularies &vocabularies,
                                                 void (VireloWidgetLOMSuiteV1::*add)(QString))
{
    // An empty field still gets one call with a null value. That call uses up the designer's box,
    // so the next "+" click creates a second box instead of being spent on the first.
    if (stored.isEmpty()) {
        (this->*add)(QString());
        return;
    }
    // Each value is copied because cutting the prefixes changes it; the add method then receives
    // the label, not the stored key.
    for (QString value : stored) {
        for (const QString &prefix : prefixes)
            value.remove(prefix);
        (this->*add)(labelOfStored(vocabularies, value));
    }
}

void VireloWidgetLOMSuiteV1::vroWLOMSuiteSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom)
{
    // A null record leaves the page and the record already held as they were.
    if (!lom)
        return;
    // Held before the fills below, which read values and vocabularies through m_lom.
    m_lom = lom;
    const QStringList labels = languages().values();
    // The cast picks the int overload of the signal, which matches the int parameter of the
    // language slots.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);

    // The qualified ::lom is the prefix constant; plain lom would be this method's record
    // parameter.
    fillVocabularyField(m_lom->vroLOMgetEducationalLearningResourceTypes(), { scolomfr, lomfr, ::lom },
                        vocabularies5_2(), &VireloWidgetLOMSuiteV1::addCBLearningRessourceType);
    fillVocabularyField(m_lom->vroLOMgetEducationalContexts(), { lomfr, ::lom }, vocabularies5_6(),
                        &VireloWidgetLOMSuiteV1::addCBEducationalContext);

    // On the first fill the labels go in before the connection is made, so the index change caused
    // by filling an empty box doesn't reach the slot. Qt::UniqueConnection keeps a repeated call
    // from connecting the slot twice.
    ui->cbLangLOM5_7->addItems(labels);
    connect(ui->cbLangLOM5_7, changed, this, &VireloWidgetLOMSuiteV1::vroWLOMChangeLang5_7, Qt::UniqueConnection);
    const QStringList rangeLanguages = sorted(m_lom->vroLOMgetEducationalTypicalAgeRangeLanguages());
    // A language can hold several ranges, and each gets its own row: two ranges under one code and
    // one under another make three rows.
    for (const QString &code : rangeLanguages) {
        for (const QString &range : m_lom->vroLOMgetEducationalTypicalAgeRange(code))
            addEducationalTypicalAgeRange(code, range);
    }
    // Without languages a blank call still claims the designer's row, as fillVocabularyField()
    // does for the vocabulary boxes.
    if (rangeLanguages.isEmpty())
        addEducationalTypicalAgeRange();

    ui->cbLangLOM5_10->addItems(labels);
    connect(ui->cbLangLOM5_10, changed, this, &VireloWidgetLOMSuiteV1::vroWLOMChangeLang5_10, Qt::UniqueConnection);
    const QStringList descriptionLanguages = sorted(m_lom->vroLOMgetEducationalDescriptionLanguages());
    for (const QString &code : descriptionLanguages) {
        for (const QString &text : m_lom->vroLOMgetEducationalDescription(code))
            addEducationalDescription(code, text);
    }
    if (descriptionLanguages.isEmpty())
        addEducationalDescription();

    fillVocabularyField(m_lom->vroLOMFrgetEducationalActivities(), { scolomfr, lomfr }, vocabularies5_12(),
                        &VireloWidgetLOMSuiteV1::addCBEducationalActivities);

    ui->cbLangLOM5_13->addItems(labels);
    connect(ui->cbLangLOM5_13, changed, this, &VireloWidgetLOMSuiteV1::vroWLOMChangeLang5_13, Qt::UniqueConnection);
    const QStringList creditLanguages = sorted(m_lom->vroLOMFrgetEducationalCreditLanguages());
    for (const QString &code : creditLanguages) {
        for (const QString &text : m_lom->vroLOMFrgetEducationalCredit(code))
            addEducationalValidation(code, text);
    }
    if (creditLanguages.isEmpty())
        addEducationalValidation();

    fillVocabularyField(m_lom->vroSCOLOMFrgetEducationalPlaces(), { scolomfr }, { m_lom->vroSCOLOMFrgetPlaceVocabulary() },
                        &VireloWidgetLOMSuiteV1::addCBEducationalLocation);
    fillVocabularyField(m_lom->vroSCOLOMFrgetEducationalMethods(), { scolomfr },
                        { m_lom->vroSCOLOMFrgetEducationalMethodVocabulary() },
                        &VireloWidgetLOMSuiteV1::addCBEducationalPedagogicModality);
    fillVocabularyField(m_lom->vroSCOLOMFrgetEducationalTools(), { scolomfr }, { m_lom->vroSCOLOMFrgetToolVocabulary() },
                        &VireloWidgetLOMSuiteV1::addCBEducationalTool);

    // QMap::values() follows the order of the keys, so entry 0, the default of selectStored(), is
    // the label of the smallest key.
    ui->cbLOM6_1->addItems(m_lom->vroLOMgetCostVocabulary().values());
    selectStored(ui->cbLOM6_1, m_lom->vroLOMgetCostVocabulary(), m_lom->vroLOMgetRightsCost());
    ui->cbLOM6_2->addItems(m_lom->vroLOMgetCopyrightVocabulary().values());
    selectStored(ui->cbLOM6_2, m_lom->vroLOMgetCopyrightVocabulary(), m_lom->vroLOMgetRightsCopyrightAndOtherRestrictions());

    ui->cbLangLOM6_3->addItems(labels);
    // Called by hand for entry 0, because the slot is connected only afterwards and would
    // otherwise not run for the starting language.
    vroWLOMChangeLang6_3(0);
    connect(ui->cbLangLOM6_3, changed, this, &VireloWidgetLOMSuiteV1::vroWLOMChangeLang6_3, Qt::UniqueConnection);
    // The page has a single description field for 6.3, so it shows the first non-empty text in
    // code order: with "en" empty and "fr" filled, "fr" is shown. The language is selected before
    // the text is set, so a slot set off by the selection has run by then.
    for (const QString &code : sorted(m_lom->vroLOMgetRightsDescriptionLanguages())) {
        const QString text = m_lom->vroLOMgetRightsDescription(code);
        if (!text.isEmpty()) {
            vroSelectByText(ui->cbLangLOM6_3, languages().value(code));
            ui->teLOM6_3->setPlainText(text);
            break;
        }
    }

    // The box lists the three vocabularies in this order, and the label lookup below searches them
    // in the same order, so a key present in two of them takes its label from the earlier one.
    const Vocabularies purposes { m_lom->vroSCOLOMFrgetClassificationPurposeVocabulary(), m_lom->vroLOMFrgetExtraVocabulary(),
                                  m_lom->vroLOMgetClassificationPurposeVocabulary() };
    for (const auto &vocabulary : purposes)
        ui->cbLOM9_1->addItems(vocabulary.values());
    const QString purpose = m_lom->vroLOMgetClassificationPurpose(2);
    if (purpose.isEmpty()) {
        const QSignalBlocker blocker(ui->cbLOM9_1);
        ui->cbLOM9_1->setCurrentIndex(0);
    } else {
        // "<source>;<value>": the value's label, from the first vocabulary holding it.
        vroSelectByText(ui->cbLOM9_1, labelOfStored(purposes, purpose.section(QLatin1Char(';'), 1)));
    }

    ui->cbLOM9_4->addItems(labels);
    // Comes last, so the sign-in state is applied once the rows exist.
    vroWLOMSuiteDisplayAuthenticated(vroSignOnStatus());
}

// Passes on the visible labels, not the stored keys. The designer's box comes first and the added
// boxes follow from the newest to the oldest: boxes A, B and C are sent as A, C, B.
void VireloWidgetLOMSuiteV1::storeVocabularyField(QComboBox *designer, const QString &tag,
                                                  const std::function<void(const QString &)> &add)
{
    add(designer->currentText());
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        // The tag is what makes the cast valid: only combo boxes may be put in m_rows under a tag
        // given to this method.
        if (m_rows.at(i).first == tag)
            add(static_cast<QComboBox *>(m_rows.at(i).second)->currentText());
    }
}

void VireloWidgetLOMSuiteV1::vroWLOMSuiteStoreLOM()
{
    if (!m_lom)
        return;
    // The lambdas below capture this plain pointer; they run before the method returns, while
    // m_lom still holds the record.
    VireloSCOLOMFrV1 *r = m_lom.data();

    // Cleared before the adds, so the choices on the page replace the stored values instead of
    // joining them. The other vocabulary fields follow the same pattern.
    r->vroLOMclearEducationalLearningResourceTypes();
    storeVocabularyField(ui->cbLOM5_2, QStringLiteral("QComboBoxLearningRessourceType"),
                         [r](const QString &v) { r->vroLOMaddEducationalLearningResourceType(v); });
    r->vroLOMclearEducationalContexts();
    storeVocabularyField(ui->cbLOM5_6, QStringLiteral("QComboBoxEducationalContext"),
                         [r](const QString &v) { r->vroLOMaddEducationalContext(v); });

    r->vroLOMclearEducationalTypicalAgeRange();
    // A range is written as minimum, hyphen, maximum: spin boxes at 6 and 11 give "6-11". The
    // result of this first add is only logged, and the added rows are written whatever it was.
    const bool added = r->vroLOMaddEducationalTypicalAgeRange(
        ui->cbLangLOM5_7->currentText(), QStringLiteral("%1-%2").arg(ui->sbMinLOM5_7->value()).arg(ui->sbMaxLOM5_7->value()));
    qDebug() << "VireloWidgetLOMSuiteV1 typical age range" << (added ? "true" : "false");
    // An added range takes three neighbouring entries in m_rows: minimum, maximum, then language.
    // The language entry marks the row and the spin boxes are read at i - 2 and i - 1, so the loop
    // stops at 2, and a change in the order of adding must be made here too.
    for (int i = m_rows.size() - 1; i >= 2; --i) {
        if (m_rows.at(i).first != QLatin1String("QComboBoxLangRange"))
            continue;
        const auto *minimum = static_cast<QSpinBox *>(m_rows.at(i - 2).second);
        const auto *maximum = static_cast<QSpinBox *>(m_rows.at(i - 1).second);
        r->vroLOMaddEducationalTypicalAgeRange(static_cast<QComboBox *>(m_rows.at(i).second)->currentText(),
                                               QStringLiteral("%1-%2").arg(minimum->value()).arg(maximum->value()));
    }

    // Descriptions and credits are only added to: each language switch has already added the
    // texts edited under earlier languages, and the record keeps every text it held.
    r->vroLOMaddEducationalDescription(ui->cbLangLOM5_10->currentText(), ui->teLOM5_10->toPlainText());
    // An added description takes two entries, the text directly before its language. Both tags are
    // checked before the casts, and the loop starts at 1 so that i - 1 exists.
    for (int i = 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i).first == QLatin1String("QComboBoxDescription")
            && m_rows.at(i - 1).first == QLatin1String("QTextEditDescription"))
            r->vroLOMaddEducationalDescription(static_cast<QComboBox *>(m_rows.at(i).second)->currentText(),
                                               static_cast<QTextEdit *>(m_rows.at(i - 1).second)->toPlainText());
    }

    r->vroLOMFrclearEducationalActivities();
    storeVocabularyField(ui->cbLOM5_12, QStringLiteral("QComboBoxEducationalActivity"),
                         [r](const QString &v) { r->vroLOMFraddEducationalActivity(v); });

    r->vroLOMFraddEducationalCredit(ui->cbLangLOM5_13->currentText(), ui->leLOM5_13->text());
    // Credits are paired like the descriptions, with a line edit in place of the text edit.
    for (int i = 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i).first == QLatin1String("QComboBoxValidation")
            && m_rows.at(i - 1).first == QLatin1String("QLineEditValidation"))
            r->vroLOMFraddEducationalCredit(static_cast<QComboBox *>(m_rows.at(i).second)->currentText(),
                                            static_cast<QLineEdit *>(m_rows.at(i - 1).second)->text());
    }

    r->vroSCOLOMFrclearEducationalPlaces();
    storeVocabularyField(ui->cbLOM5_14, QStringLiteral("QComboBoxEducationalLocation"),
                         [r](const QString &v) { r->vroSCOLOMFraddEducationalPlace(v); });
    r->vroSCOLOMFrclearEducationalMethods();
    storeVocabularyField(ui->cbLOM5_15, QStringLiteral("QComboBoxEducationalPedagogicModality"),
                         [r](const QString &v) { r->vroSCOLOMFraddEducationalMethod(v); });
    r->vroSCOLOMFrclearEducationalTools();
    storeVocabularyField(ui->cbLOM5_16, QStringLiteral("QComboBoxEducationalTool"),
                         [r](const QString &v) { r->vroSCOLOMFraddEducationalTool(v); });

    r->vroLOMsetRightsCost(ui->cbLOM6_1->currentText());
    r->vroLOMsetRightsCopyrightAndOtherRestrictions(ui->cbLOM6_2->currentText());
    // The text is stored under the language selected at this moment, so the box and the field must
    // be read together.
    r->vroLOMsetRightsDescription(ui->cbLangLOM6_3->currentText(), ui->teLOM6_3->toPlainText());

    r->vroLOMsetClassificationKeyword(ui->cbLOM9_4->currentText(), ui->leLOM9_4->text());
}
