/*
 * Shows a record's languages, descriptions, contributions and locations in growing lists of
 * widgets and writes them back. vroWScoLOMSetLOM stores the record, sizes the widgets that the
 * language layout is computed from, then calls the add methods, whose first call uses the
 * designer's widget and whose later calls create new ones. Created widgets are kept in m_rows
 * under a tag, which both the store and the sign-in display use to find them and cast them.
 * Signing in decides here whether several fields can be edited, so that state is applied after the
 * rows are built.
 */
#include "virelowidgetscolomfrv1.h"
#include "ui_virelowidgetscolomfrv1.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelowidgetcontribution/virelowidgetcontribution.h"
#include "virelowidgetlomcommonv1/virelowidgetlomcommonv1.h"

using namespace VireloWidgetLOMCommon;

namespace {
// Both combo box tags begin with "QComboBox", which vroWScoLOMDisplayAuthenticated relies on to
// enable them together. A new tag with that beginning would be enabled and disabled along with
// them.
const QString tagLanguage = QStringLiteral("QComboBoxLang");
const QString tagLocation = QStringLiteral("QLineEdit");
const QString tagDescriptionText = QStringLiteral("QTextEditDescription");
const QString tagDescriptionLanguage = QStringLiteral("QComboBoxDescription");
const QString tagContribution = QStringLiteral("VireloWidgetContribution");
}

VireloWidgetSCOLOMFrV1::VireloWidgetSCOLOMFrV1(QWidget *parent)
    : QWidget(parent)
    , form(new Ui::VireloWidgetSCOLOMFrV1)
{
    form->setupUi(this);
}

VireloWidgetSCOLOMFrV1::~VireloWidgetSCOLOMFrV1()
{
    // Done while form still exists, because the login callback captures this page and works on
    // form's widgets.
    vroDeleteLogin(m_login);
    delete form;
}

void VireloWidgetSCOLOMFrV1::addCBLang(QString label)
{
    // A width of 0 would divide by zero below, so 1 is the least used.
    const int w = form->cbScoLOMFR1_3->width() > 0 ? form->cbScoLOMFR1_3->width() : 1;
    int avail = form->glLangues->geometry().width() - form->lblSCOLOMFR1_3->width();
    // The layout may have no useful geometry before it is first laid out; the page's own width
    // then stands in. A negative result is harmless, since qMax() below keeps at least one box per
    // row.
    if (avail < 1) {
        avail = width() - form->lblSCOLOMFR1_3->width();
        if (avail == 0)
            avail = 1;
    }
    // The division is cut to whole boxes: 500 pixels for boxes of 120 gives 4 per row.
    const int perRow = qMax(1, int(double(avail) / w));
    // Counts from 0, the designer's box, so that the division and remainder below give the grid
    // place directly.
    const int e = m_languageCount++;
    const QStringList labels = m_lom ? m_lom->vroLOMgetLanguageVocabulary().values() : QStringList();

    // A null label selects entry 0 without a signal; another label is looked up among the box's
    // texts.
    auto choose = [&](QComboBox *box) {
        if (label.isNull()) {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(0);
        } else {
            vroSelectByText(box, label);
        }
    };
    if (e == 0) {
        // Blocks the signals of clearing, filling and choosing together. The blocker inside
        // choose() restores the blocked state it found, so this one stays in force until the
        // return.
        const QSignalBlocker blocker(form->cbScoLOMFR1_3);
        form->cbScoLOMFR1_3->clear();
        form->cbScoLOMFR1_3->addItems(labels);
        choose(form->cbScoLOMFR1_3);
        return;
    }
    auto *box = new QComboBox;
    box->addItems(labels);
    choose(box);
    // Takes the width of the designer's box, the same w that perRow was computed with, so the
    // count per row holds.
    box->setFixedWidth(w);
    auto *line = new QHBoxLayout;
    line->setAlignment(Qt::AlignLeft);
    // Only boxes that aren't first in their row get the 15 pixel gap, which keeps the left edges
    // of the rows aligned.
    if (e % perRow != 0) {
        auto *gap = new QLabel;
        gap->setFixedWidth(15);
        line->addWidget(gap);
    }
    line->addWidget(box);
    // With 4 per row, the sixth box has e = 5 and goes to row 1, column 2. The 1 added to the
    // column leaves column 0 free of boxes.
    form->glLangues->addLayout(line, e / perRow, e % perRow + 1);
    m_rows << qMakePair(tagLanguage, static_cast<QWidget *>(box));
    box->show();
}

void VireloWidgetSCOLOMFrV1::addDescription(QString lang, QString text)
{
    const QMap<QString, QString> vocabulary = m_lom ? m_lom->vroLOMgetLanguageVocabulary() : QMap<QString, QString>();
    lang = vroLanguageLabel(vocabulary, lang);
    const int n = ++m_descriptionCount;
    // One null argument is enough to leave the whole row unfilled, so a text is not shown without
    // its language.
    const bool blank = lang.isNull() || text.isNull();
    if (n == 1) {
        if (!blank) {
            form->teSCOLOMFR1_4->setPlainText(text);
            vroSelectByText(form->cbSCOLOMFR1_4Langs, lang);
        }
        return;
    }
    auto *edit = new QTextEdit;
    edit->setObjectName(tagDescriptionText + QString::number(n));
    edit->setMaximumHeight(60);
    QComboBox *box = vroNewLanguageBox(vocabulary, tagDescriptionLanguage + QString::number(n), blank ? QString() : lang);
    if (!blank)
        edit->setPlainText(text);
    form->glDescription->addWidget(box, n - 1, 1);
    form->glDescription->addWidget(edit, n - 1, 2);
    // storeDescriptions() expects the text directly before its language, so nothing may be
    // inserted between the two.
    m_rows << qMakePair(tagDescriptionText, static_cast<QWidget *>(edit))
           << qMakePair(tagDescriptionLanguage, static_cast<QWidget *>(box));
    edit->show();
    box->show();
}

void VireloWidgetSCOLOMFrV1::addContribution(QString role, QList<vCard> entities, QDate date)
{
    const int n = ++m_contributionCount;
    // A contribution is filled in only when role, entities and date are all present. The "+"
    // button passes a null role, so its row stays unfilled although a valid date comes with it.
    const bool blank = role.isNull() || entities.isEmpty() || !date.isValid();
    if (n == 1) {
        if (!blank) {
            form->frScoLOMFR2_3->vroWContributionSetRole(role);
            form->frScoLOMFR2_3->vroWContributionSetDate(date);
            // Clears the entities the row starts with, so only those passed in are listed.
            form->frScoLOMFR2_3->vroWContributionResetEntities();
            for (const vCard &entity : entities)
                form->frScoLOMFR2_3->vroWContributionAddEntity(entity);
        }
        return;
    }
    auto *row = new VireloWidgetContribution(nullptr);
    row->setObjectName(QStringLiteral("WidgetContrib") + QString::number(n));
    // The row writes itself back through its own vroWContributionStoreLOM(), so it is given the
    // record here, before any values. The designer's row gets it in vroWScoLOMSetLOM.
    row->vroWContributionSetLOM(m_lom);
    if (!blank) {
        row->vroWContributionResetEntities();
        row->vroWContributionSetRole(role);
        row->vroWContributionSetDate(date);
        for (const vCard &entity : entities)
            row->vroWContributionAddEntity(entity);
    }
    form->vlContributions->addWidget(row);
    // The button shares the layout with the rows; taking it out and adding it again keeps it below
    // the newest one.
    form->vlContributions->removeWidget(form->btnPlus2_3);
    form->vlContributions->addWidget(form->btnPlus2_3);
    m_rows << qMakePair(tagContribution, static_cast<QWidget *>(row));
    row->show();
}

void VireloWidgetSCOLOMFrV1::addLELocation(QString location)
{
    const int n = ++m_locationCount;
    if (n == 1) {
        if (!location.isNull())
            form->leScoLOMFR4_3->setText(location);
        return;
    }
    auto *edit = new QLineEdit(location);
    form->glLocalisation->addWidget(edit, n - 1, 1);
    m_rows << qMakePair(tagLocation, static_cast<QWidget *>(edit));
    edit->show();
}

// setupUi() connects these slots by name, as on_<object>_<signal>. The object name must match
// letter for letter, so renaming a widget in the form means renaming its slot.
void VireloWidgetSCOLOMFrV1::on_pushBbtnPlusSCOLOMFR1_3utton_clicked() { addCBLang(); }
void VireloWidgetSCOLOMFrV1::on_btnPlusSCOLOMFR1_4_clicked() { addDescription(); }
void VireloWidgetSCOLOMFrV1::on_btnPlus2_3_clicked() { addContribution(QString(), QList<vCard>(), QDate::currentDate()); }
void VireloWidgetSCOLOMFrV1::on_btnPlusScoLOMFR4_3_clicked() { addLELocation(); }

void VireloWidgetSCOLOMFrV1::vroWScoLOMSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom)
{
    // Unlike an early return, a null record replaces the one held, after which storing does
    // nothing; the widgets keep what they showed.
    m_lom = lom;
    if (!m_lom)
        return;
    form->frScoLOMFR2_3->vroWContributionSetLOM(m_lom);

    const QFontMetrics metrics(QApplication::font());
    // The box and label widths are fixed before the first addCBLang(), which reads both to work
    // out how many boxes fit in a row.
    form->cbScoLOMFR1_3->setFixedWidth(120);
    form->lblSCOLOMFR1_3->setFixedWidth(metrics.boundingRect(form->lblSCOLOMFR1_3->text()).width() + 10);
    form->glLangues->setAlignment(Qt::AlignLeft);

    const QMap<QString, QString> vocabulary = m_lom->vroLOMgetLanguageVocabulary();
    const QStringList languages = m_lom->vroLOMgetGeneralLanguages();
    // A code missing from the vocabulary is passed as null and so shows entry 0, but it still gets
    // its own box.
    for (const QString &code : languages)
        addCBLang(vocabulary.contains(code) ? vocabulary.value(code) : QString());
    if (languages.isEmpty())
        addCBLang();

    // Connected before the labels go in, so filling an empty box moves it to entry 0 and the slot
    // disables the description text. Selecting another language enables it again.
    connect(form->cbSCOLOMFR1_4Langs, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VireloWidgetSCOLOMFrV1::vroWLOMchangeDescription, Qt::UniqueConnection);
    form->cbSCOLOMFR1_4Langs->addItems(vocabulary.values());
    const QStringList descriptionLanguages = m_lom->vroLOMgetGeneralDescriptionLanguages();
    for (const QString &code : descriptionLanguages) {
        for (const QString &text : m_lom->vroLOMgetGeneralDescription(code))
            addDescription(code, text);
    }
    if (descriptionLanguages.isEmpty())
        addDescription();

    const QStringList roles = m_lom->vroLOMgetLifeCycleContributionRoles();
    // One row is made per role and date: a role with two dates gives two rows, each with the
    // entities of its own date.
    for (const QString &role : roles) {
        for (const QDate &date : m_lom->vroLOMgetLifeCycleContributionDates(role))
            addContribution(role, m_lom->vroLOMgetLifeCycleContributionEntities(role, date), date);
    }
    if (roles.isEmpty())
        addContribution(QString(), QList<vCard>(), QDate::currentDate());

    form->lblScoLOMFR4_3->setFixedWidth(metrics.boundingRect(form->lblScoLOMFR4_3->text()).width() + 10);
    const QStringList locations = m_lom->vroLOMgetTechnicalLocations();
    for (const QString &location : locations)
        addLELocation(location);
    if (locations.isEmpty())
        addLELocation();

    // Must follow the additions above, because it walks m_rows and sets only the widgets already
    // there.
    vroWScoLOMDisplayAuthenticated(vroSignOnStatus());
}

void VireloWidgetSCOLOMFrV1::vroWScoLOMStoreLOM()
{
    if (!m_lom)
        return;
    m_lom->vroLOMsetGeneralLanguage(form->cbScoLOMFR1_3->currentText());
    m_lom->vroLOMaddTechnicalLocation(form->leScoLOMFR4_3->text());
    // The designer's language and location were written first; the added ones follow from the
    // newest to the oldest.
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        const QString &tag = m_rows.at(i).first;
        if (tag == tagLanguage)
            m_lom->vroLOMaddGeneralLanguage(static_cast<QComboBox *>(m_rows.at(i).second)->currentText());
        else if (tag == tagLocation)
            m_lom->vroLOMaddTechnicalLocation(static_cast<QLineEdit *>(m_rows.at(i).second)->text());
    }
    storeDescriptions();
    // Each contribution row writes its own part into the record, the designer's row before the
    // added ones.
    form->frScoLOMFR2_3->vroWContributionStoreLOM();
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.at(i).first == tagContribution)
            static_cast<VireloWidgetContribution *>(m_rows.at(i).second)->vroWContributionStoreLOM();
    }
}

// The descriptions are written back as the rows show them, the first row's first, so that
// texts added or changed in any row reach the record. A record holding descriptions in a
// language the form cannot show keeps them: its texts are then only added to.
void VireloWidgetSCOLOMFrV1::storeDescriptions()
{
    QList<QPair<QString, QString>> shown;
    shown << qMakePair(form->cbSCOLOMFR1_4Langs->currentText(), form->teSCOLOMFR1_4->toPlainText());
    // Runs forward, unlike the other loops, so the descriptions keep the order of the rows.
    for (int i = 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i).first == tagDescriptionLanguage && m_rows.at(i - 1).first == tagDescriptionText)
            shown << qMakePair(static_cast<QComboBox *>(m_rows.at(i).second)->currentText(),
                               static_cast<QTextEdit *>(m_rows.at(i - 1).second)->toPlainText());
    }
    const QMap<QString, QString> vocabulary = m_lom->vroLOMgetLanguageVocabulary();
    bool allShown = true;
    // One unknown code is enough to prevent the clearing: with texts under a known code and an
    // unknown one, both stay and the page's texts are added beside them.
    for (const QString &code : m_lom->vroLOMgetGeneralDescriptionLanguages())
        allShown = allShown && vocabulary.contains(code);
    if (allShown)
        m_lom->vroLOMclearGeneralDescriptions();
    for (const auto &pair : shown) {
        // Blank texts are skipped, so emptying a row removes its description when the record was
        // cleared above.
        if (pair.second.trimmed().isEmpty())
            continue;
        const QString code = vroKeyOfLabel(vocabulary, pair.first);
        // The lookup takes the language code while the add takes the label, hence the conversion.
        // The test keeps a text from being stored twice under one language, whether it was left in
        // the record or appears in two rows.
        if (!m_lom->vroLOMgetGeneralDescription(code).contains(pair.second))
            m_lom->vroLOMaddGeneralDescription(pair.first, pair.second);
    }
}

void VireloWidgetSCOLOMFrV1::vroWLOMchangeDescription(int index)
{
    // Entry 0 is treated as no language chosen, so no text can be typed until another entry is
    // selected.
    form->teSCOLOMFR1_4->setEnabled(index != 0);
}

void VireloWidgetSCOLOMFrV1::vroWScoLOMDisplayAuthenticated(int status)
{
    // Only status 1 counts as signed in; other values lock the fields below and show the sign-in
    // frame.
    const bool on = status == 1;
    form->pushBbtnPlusSCOLOMFR1_3utton->setVisible(on);
    form->btnPlusScoLOMFR4_3->setVisible(on);
    form->cbScoLOMFR1_3->setEnabled(on);
    form->teSCOLOMFR1_4->setReadOnly(!on);
    form->leScoLOMFR4_3->setReadOnly(!on);
    for (const auto &row : qAsConst(m_rows)) {
        // The prefix covers the added language boxes and the language boxes of added descriptions.
        // Locations are set read-only instead of disabled, so their text can still be selected and
        // copied.
        if (row.first.startsWith(QLatin1String("QComboBox")))
            row.second->setEnabled(on);
        else if (row.first == tagLocation)
            static_cast<QLineEdit *>(row.second)->setReadOnly(!on);
    }
    form->frAuthenticate->setVisible(!on);
}

void VireloWidgetSCOLOMFrV1::on_btnAuthenticate_clicked()
{
    vroShowLogin(m_login, this, [this](int status) { vroWScoLOMDisplayAuthenticated(status); });
}

void VireloWidgetSCOLOMFrV1::on_cbEntityChanged(QString)
{
}

void VireloWidgetSCOLOMFrV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when the application's translators change; without this call the form's
    // texts would stay in the former language.
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
}
