/*
 * Edits the educational part of a record, with a classification section and a sign-in frame beside
 * it. Vocabulary and language properties share one pattern: the first value goes into the widgets
 * of the designed form, later ones into widgets built at run time, placed in the grid row given by
 * the property's own counter and listed in m_rows under a tag. The plus buttons call the same add
 * methods as a caller with values does, but without arguments. Those methods do nothing, and count
 * nothing, while no record is held, because their vocabularies come from it.
 */
#include "virelowidgetlomsuitev1.h"
#include "ui_virelowidgetlomsuitev1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelowidgetlomcommonv1/virelowidgetlomcommonv1.h"
#include "virelowidgettaxon/virelowidgettaxon.h"

using namespace VireloWidgetLOMCommon;

namespace {
// Each tag marks one kind of widget in m_rows. The language rows also build object names from it
// by appending the row number, such as QSpinMinRange2 for the minimum of the second age range, so
// changing a tag changes those names too.
const QString tag5_2 = QStringLiteral("QComboBoxLearningRessourceType");
const QString tag5_6 = QStringLiteral("QComboBoxEducationalContext");
const QString tagMin = QStringLiteral("QSpinMinRange");
const QString tagMax = QStringLiteral("QSpinMaxRange");
const QString tagRangeLanguage = QStringLiteral("QComboBoxLangRange");
const QString tagDescriptionText = QStringLiteral("QTextEditDescription");
const QString tagDescriptionLanguage = QStringLiteral("QComboBoxDescription");
const QString tag5_12 = QStringLiteral("QComboBoxEducationalActivity");
const QString tagValidationText = QStringLiteral("QLineEditValidation");
const QString tagValidationLanguage = QStringLiteral("QComboBoxValidation");
const QString tag5_14 = QStringLiteral("QComboBoxEducationalLocation");
const QString tag5_15 = QStringLiteral("QComboBoxEducationalPedagogicModality");
const QString tag5_16 = QStringLiteral("QComboBoxEducationalTool");
const QString tagTaxon = QStringLiteral("VireloWidgetTaxon");

// "min-max" split keeping empty parts: the first and the last part, 0 for a part that is no number.
QPair<int, int> rangeBounds(const QString &range)
{
    // "6-12" gives 6 and 12, and "8" gives 8 twice, since its single part is both first and last.
    // "-12" gives 0 and 12 because the empty first part is kept. Even an empty text splits into
    // one part, so first() and last() have something to return.
    const QStringList parts = range.split(QLatin1Char('-'));
    return qMakePair(parts.first().toInt(), parts.last().toInt());
}

QStringList labelsOf(const QList<QMap<QString, QString>> &vocabularies)
{
    // The vocabularies stay in the order given, each sorted by key, and a label found in two of
    // them is listed twice.
    QStringList labels;
    for (const auto &vocabulary : vocabularies)
        labels << vocabulary.values();
    return labels;
}
}

VireloWidgetLOMSuiteV1::VireloWidgetLOMSuiteV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloWidgetLOMSuiteV1)
{
    ui->setupUi(this);
    ui->vroWidgetTaxon->setObjectName(QStringLiteral("vroWidgetTaxon"));
    // The classification section starts hidden; calling the method with false shows it again.
    vroWLOMSuiteHideClassification(true);
    setFont(QApplication::font());
    // The description field is taller than its neighbours, so the language box and the plus button
    // are held at the top of their cells.
    ui->glLOM5_10->setAlignment(ui->cbLangLOM5_10, Qt::AlignTop);
    ui->glLOM5_10->setAlignment(ui->btnPlusLOM5_10, Qt::AlignTop);
}

VireloWidgetLOMSuiteV1::~VireloWidgetLOMSuiteV1()
{
    // The login window is made without parent, so deleting the form's widgets would not remove it.
    vroDeleteLogin(m_login);
    delete ui;
}

void VireloWidgetLOMSuiteV1::vroWLOMSuiteHideClassification(bool hidden)
{
    // The casts give the list a single element type, which the loop needs to deduce it. A widget
    // added to the classification section has to be added here as well, or it stays visible when
    // the others are hidden.
    for (QWidget *w : { static_cast<QWidget *>(ui->frLOM9), static_cast<QWidget *>(ui->lblLOM9_1),
                        static_cast<QWidget *>(ui->cbLOM9_1), static_cast<QWidget *>(ui->vroWidgetTaxon),
                        static_cast<QWidget *>(ui->lblAcacher), static_cast<QWidget *>(ui->btnPlusLOM9_2),
                        static_cast<QWidget *>(ui->lblLOM9_3), static_cast<QWidget *>(ui->leLOM9_3) })
        w->setHidden(hidden);
}

QMap<QString, QString> VireloWidgetLOMSuiteV1::languages() const
{
    // Without a record the result is an empty map, so callers can look labels up without testing
    // m_lom first.
    return m_lom ? m_lom->vroLOMgetLanguageVocabulary() : QMap<QString, QString>();
}

VireloWidgetLOMSuiteV1::Vocabularies VireloWidgetLOMSuiteV1::vocabularies5_2() const
{
    // Here and in the two methods below m_lom is used without a test: the callers check it before
    // asking. The order matters twice, as it is the order of the entries and the first vocabulary
    // supplies the label of an unset value.
    return { m_lom->vroSCOLOMFrgetLearningResourceTypeVocabulary(), m_lom->vroLOMFrgetLearningResourceTypeVocabulary(),
             m_lom->vroLOMgetLearningResourceTypeVocabulary() };
}

VireloWidgetLOMSuiteV1::Vocabularies VireloWidgetLOMSuiteV1::vocabularies5_6() const
{
    return { m_lom->vroLOMFrgetContextVocabulary(), m_lom->vroLOMgetContextVocabulary() };
}

VireloWidgetLOMSuiteV1::Vocabularies VireloWidgetLOMSuiteV1::vocabularies5_12() const
{
    return { m_lom->vroSCOLOMFrgetActivityVocabulary(), m_lom->vroLOMFrgetActivityVocabulary() };
}

// ---- Sign-in ----

void VireloWidgetLOMSuiteV1::on_btnAuthenticate_clicked()
{
    vroShowLogin(m_login, this, [this](int status) { vroWLOMSuiteDisplayAuthenticated(status); });
}

void VireloWidgetLOMSuiteV1::vroWLOMSuiteDisplayAuthenticated(int status)
{
    ui->frAuthenticate->setVisible(status != 1);
}

// ---- Taxon paths and 9.4 ----

void VireloWidgetLOMSuiteV1::on_btnPlusLOM9_2_clicked()
{
    addGBtaxon();
}

void VireloWidgetLOMSuiteV1::addGBtaxon(QString source)
{
    // The number is taken before the source is looked at, so a call with a source moves the
    // numbering on without making a widget. The number taken is handed to the new taxon group.
    const int n = ++m_countTaxon;
    if (!source.isNull())
        return;
    auto *group = new VireloWidgetTaxon(nullptr, n);
    ui->verticalLayout->addWidget(group);
    m_rows << qMakePair(tagTaxon, static_cast<QWidget *>(group));
    group->show();
}

void VireloWidgetLOMSuiteV1::on_btnPlusLOM9_4_clicked()
{
}

// ---- Language switches ----

void VireloWidgetLOMSuiteV1::vroWLOMChangeLang5_7(int index)
{
    // Entry 0 stands for no usable language in these switches: the fields beside it are greyed out
    // until another entry is chosen.
    ui->sbMinLOM5_7->setEnabled(index != 0);
    ui->sbMaxLOM5_7->setEnabled(index != 0);
}

void VireloWidgetLOMSuiteV1::vroWLOMChangeLang5_10(int index)
{
    const QString lang = ui->cbLangLOM5_10->itemText(index);
    ui->teLOM5_10->setEnabled(index != 0);
    if (!m_lom)
        return;
    // The description on show is saved before m_lang5_10 and m_text5_10 move on, as they still
    // hold the language left and its text. Doing it later would file the old text under the new
    // language. An empty field saves nothing.
    if (!ui->teLOM5_10->toPlainText().isEmpty())
        m_lom->vroLOMaddEducationalDescription(m_lang5_10, m_text5_10);
    m_lang5_10 = lang;
    const QString code = vroKeyOfLabel(languages(), lang);
    // A label without a code, or a language without a description, gives an empty field; of
    // several descriptions the first is shown.
    const QStringList texts = code.isNull() ? QStringList() : m_lom->vroLOMgetEducationalDescription(code);
    const QString text = texts.isEmpty() ? QString() : texts.first();
    ui->teLOM5_10->setPlainText(text);
    // Setting the text above may already have updated this copy through the textChanged slot; the
    // assignment makes it match in either case.
    m_text5_10 = text;
}

void VireloWidgetLOMSuiteV1::vroWLOMChangeLang5_13(int index)
{
    ui->leLOM5_13->setEnabled(index != 0);
    // Choosing a language also lifts the read-only state; going back to entry 0 disables the field
    // but does not make it read-only again.
    if (index != 0)
        ui->leLOM5_13->setReadOnly(false);
}

void VireloWidgetLOMSuiteV1::vroWLOMChangeLang6_3(int index)
{
    ui->teLOM6_3->setEnabled(index != 0);
    if (index != 0)
        ui->teLOM6_3->setReadOnly(false);
}

// ---- Vocabulary rows ----

void VireloWidgetLOMSuiteV1::addVocabularyRow(int &count, QComboBox *designer, const QString &tag, QGridLayout *grid,
                                              int column, const Vocabularies &vocabularies, const QString &value)
{
    // The counter is passed by reference, so each property numbers its rows on its own. The old
    // value c serves both as the test for the first row and as the grid row: the second call has c
    // = 1 and puts its box in row 1.
    const int c = count++;
    // The label of the null key in the first vocabulary is what a row without value shows.
    const QString unset = vocabularies.isEmpty() ? QString() : vocabularies.first().value(QString());
    QComboBox *box = designer;
    if (c == 0) {
        // The designed box is emptied before it is filled, so entries it had do not stay among the
        // vocabulary's. Blocking its signals hides the passing state without a current entry.
        const QSignalBlocker blocker(designer);
        designer->clear();
    } else {
        box = new QComboBox;
        // Rows made at run time are registered here; the designed box is not, and has to be
        // reached through ui.
        m_rows << qMakePair(tag, static_cast<QWidget *>(box));
    }
    box->addItems(labelsOf(vocabularies));
    // The value is compared with labels, not keys. A label present in several vocabularies is
    // found in the last of them, because the search runs upwards from the bottom entry.
    vroSelectByText(box, value.isNull() ? unset : value);
    if (c > 0) {
        grid->addWidget(box, c, column);
        box->show();
    }
}

void VireloWidgetLOMSuiteV1::addCBLearningRessourceType(QString value)
{
    // This property and the educational context share gridLayout_7, in columns 2 and 6. Their
    // separate counters let one column grow without leaving gaps in the other.
    if (m_lom)
        addVocabularyRow(m_count5_2, ui->cbLOM5_2, tag5_2, ui->gridLayout_7, 2, vocabularies5_2(), value);
}

void VireloWidgetLOMSuiteV1::addCBEducationalContext(QString value)
{
    if (m_lom)
        addVocabularyRow(m_count5_6, ui->cbLOM5_6, tag5_6, ui->gridLayout_7, 6, vocabularies5_6(), value);
}

void VireloWidgetLOMSuiteV1::addCBEducationalActivities(QString value)
{
    if (m_lom)
        addVocabularyRow(m_count5_12, ui->cbLOM5_12, tag5_12, ui->gridLayout_8, 1, vocabularies5_12(), value);
}

void VireloWidgetLOMSuiteV1::addCBEducationalLocation(QString value)
{
    // Shares gridLayout_8 with the activities, which use column 1, and takes column 5.
    if (m_lom)
        addVocabularyRow(m_count5_14, ui->cbLOM5_14, tag5_14, ui->gridLayout_8, 5,
                         { m_lom->vroSCOLOMFrgetPlaceVocabulary() }, value);
}

void VireloWidgetLOMSuiteV1::addCBEducationalPedagogicModality(QString value)
{
    if (m_lom)
        addVocabularyRow(m_count5_15, ui->cbLOM5_15, tag5_15, ui->gridLayout_9, 1,
                         { m_lom->vroSCOLOMFrgetEducationalMethodVocabulary() }, value);
}

void VireloWidgetLOMSuiteV1::addCBEducationalTool(QString value)
{
    // Shares gridLayout_9 with the pedagogic modality, in the same way as the location shares its
    // grid with the activities.
    if (m_lom)
        addVocabularyRow(m_count5_16, ui->cbLOM5_16, tag5_16, ui->gridLayout_9, 5,
                         { m_lom->vroSCOLOMFrgetToolVocabulary() }, value);
}

// ---- Language rows ----

void VireloWidgetLOMSuiteV1::addEducationalTypicalAgeRange(QString lang, QString range)
{
    if (!m_lom)
        return;
    const QMap<QString, QString> vocabulary = languages();
    // From here on lang is a label: a null or empty code has become the empty code's label, and an
    // unknown code a null text, which makes both false below.
    lang = vroLanguageLabel(vocabulary, lang);
    // c is the grid row and n = c + 1 the number in the object names: the second range sits in row
    // 1 and its widgets end in 2.
    const int c = m_count5_7++;
    const int n = m_count5_7;
    const bool both = !lang.isNull() && !range.isNull();
    const QPair<int, int> bounds = both ? rangeBounds(range) : qMakePair(0, 0);
    // The first range uses the designed widgets. When its language or range is missing they stay
    // as they are, but the row is counted, so the next call builds a new one.
    if (c == 0) {
        if (both) {
            ui->sbMinLOM5_7->setValue(bounds.first);
            ui->sbMaxLOM5_7->setValue(bounds.second);
            vroSelectByText(ui->cbLangLOM5_7, lang);
        }
        return;
    }
    auto *minimum = new QSpinBox;
    minimum->setObjectName(tagMin + QString::number(n));
    auto *minus = new QLabel(QStringLiteral("-"));
    minus->setObjectName(QStringLiteral("QLabelMinus") + QString::number(n));
    minus->setAlignment(Qt::AlignCenter);
    auto *maximum = new QSpinBox;
    maximum->setObjectName(tagMax + QString::number(n));
    // Unlike the description and validation rows, a known language is shown even when the range is
    // null; the bounds are then 0 and 0.
    QComboBox *box = vroNewLanguageBox(vocabulary, tagRangeLanguage + QString::number(n), lang);
    // A new QSpinBox accepts 0 to 99 by default and pulls other values into that range, so
    // "18-120" shows 18 and 99.
    minimum->setValue(bounds.first);
    maximum->setValue(bounds.second);
    ui->glTrancheAge->addWidget(box, c, 1);
    ui->glTrancheAge->addWidget(minimum, c, 2);
    ui->glTrancheAge->addWidget(minus, c, 3);
    ui->glTrancheAge->addWidget(maximum, c, 4);
    // The three widgets of a range are registered together as minimum, maximum and language; the
    // minus label is decoration and is left out.
    m_rows << qMakePair(tagMin, static_cast<QWidget *>(minimum)) << qMakePair(tagMax, static_cast<QWidget *>(maximum))
           << qMakePair(tagRangeLanguage, static_cast<QWidget *>(box));
    for (QWidget *w : { static_cast<QWidget *>(box), static_cast<QWidget *>(minimum), static_cast<QWidget *>(minus),
                        static_cast<QWidget *>(maximum) })
        w->show();
}

void VireloWidgetLOMSuiteV1::addEducationalDescription(QString lang, QString text)
{
    if (!m_lom)
        return;
    const QMap<QString, QString> vocabulary = languages();
    lang = vroLanguageLabel(vocabulary, lang);
    const int c = m_count5_10++;
    const int n = m_count5_10;
    const bool both = !lang.isNull() && !text.isNull();
    if (c == 0) {
        if (both) {
            ui->teLOM5_10->setPlainText(text);
            // The language is chosen with signals blocked, so that this does not act as a language
            // switch and replace the text just set.
            vroSelectByText(ui->cbLangLOM5_10, lang);
        }
        return;
    }
    auto *edit = new QTextEdit;
    edit->setObjectName(tagDescriptionText + QString::number(n));
    edit->setMaximumHeight(60);
    // Unless both language and text are given, the new row starts empty on the first language
    // entry.
    QComboBox *box = vroNewLanguageBox(vocabulary, tagDescriptionLanguage + QString::number(n), both ? lang : QString());
    if (both)
        edit->setPlainText(text);
    ui->glLOM5_10->addWidget(edit, c, 2);
    // Aligned to the top for the same reason as the designed row's language box: the text field
    // beside it may be up to 60 pixels high.
    ui->glLOM5_10->addWidget(box, c, 1, Qt::AlignTop);
    m_rows << qMakePair(tagDescriptionText, static_cast<QWidget *>(edit))
           << qMakePair(tagDescriptionLanguage, static_cast<QWidget *>(box));
    edit->show();
    box->show();
}

void VireloWidgetLOMSuiteV1::addEducationalValidation(QString lang, QString text)
{
    if (!m_lom)
        return;
    const QMap<QString, QString> vocabulary = languages();
    lang = vroLanguageLabel(vocabulary, lang);
    const int c = m_count5_13++;
    const int n = m_count5_13;
    const bool both = !lang.isNull() && !text.isNull();
    // Same rule as for descriptions: the first call is counted even when it has nothing to show in
    // the designed line.
    if (c == 0) {
        if (both) {
            ui->leLOM5_13->setText(text);
            vroSelectByText(ui->cbLangLOM5_13, lang);
        }
        return;
    }
    auto *edit = new QLineEdit;
    edit->setObjectName(tagValidationText + QString::number(n));
    QComboBox *box = vroNewLanguageBox(vocabulary, tagValidationLanguage + QString::number(n), both ? lang : QString());
    if (both)
        edit->setText(text);
    ui->glValidation->addWidget(edit, c, 2);
    ui->glValidation->addWidget(box, c, 1);
    // Text and language are appended as a neighbouring pair, in the same order as for
    // descriptions.
    m_rows << qMakePair(tagValidationText, static_cast<QWidget *>(edit))
           << qMakePair(tagValidationLanguage, static_cast<QWidget *>(box));
    edit->show();
    box->show();
}

// ---- Buttons and field slots ----

void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_2_clicked() { addCBLearningRessourceType(); }
// When a property has no row yet, a click fills the designed box with the vocabulary instead of
// adding a second box.
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_6_clicked() { addCBEducationalContext(); }
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_12_clicked() { addCBEducationalActivities(); }
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_14_clicked() { addCBEducationalLocation(); }
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_15_clicked() { addCBEducationalPedagogicModality(); }
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_16_clicked() { addCBEducationalTool(); }
void VireloWidgetLOMSuiteV1::on_sbMinLOM5_7_valueChanged(int) {}
void VireloWidgetLOMSuiteV1::on_sbMaxLOM5_7_valueChanged(int) {}
// Keeps the copy that vroWLOMChangeLang5_10 saves when the language changes; without it, that
// method would write an outdated text.
void VireloWidgetLOMSuiteV1::on_teLOM5_10_textChanged() { m_text5_10 = ui->teLOM5_10->toPlainText(); }
void VireloWidgetLOMSuiteV1::on_leLOM5_13_textChanged(QString) {}
// For descriptions, age ranges and validations, a click while the counter is still 0 counts the
// designed row and builds nothing; the click after it adds the first new row.
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_10_clicked() { addEducationalDescription(); }
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_7_clicked() { addEducationalTypicalAgeRange(); }
void VireloWidgetLOMSuiteV1::on_btnPlusLOM5_13_clicked() { addEducationalValidation(); }
