/*
 * Moves values between a metadata record and the widgets of one form page, in both directions.
 * vroWLOMSetLOM keeps the record and hands its values to the add methods, which put the first
 * value in the designer's widget and later ones in widgets they create. Created widgets are listed
 * in m_rows under a tag, by which vroWLOMStoreLOM finds the keyword and resource type rows again.
 * The record must be held before such rows are added, because they take their vocabularies from
 * it.
 */
#include "virelowidgetlomv1.h"
#include "ui_virelowidgetlomv1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTime>

#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelowidgetlomcommonv1/virelowidgetlomcommonv1.h"

using namespace VireloWidgetLOMCommon;

namespace {
// The tags tell the store which widget type an m_rows entry holds, so each must stay tied to one
// type. The two keyword tags, with the row number added, also serve as object names.
const QString tagKeywordText = QStringLiteral("QLineEditKeyword");
const QString tagKeywordLanguage = QStringLiteral("QComboBoxKeyword");
const QString tagResourceType = QStringLiteral("QComboBoxGeneralRessourceType");
const QString tagFormat = QStringLiteral("QLineEditTechnicalFormat");

// Reads the number before the first unit letter of an ISO 8601 duration and removes it with
// its letter: "1H2M3S" gives 1 for "H" and leaves "2M3S".
int takeDurationPart(QString &duration, QChar unit)
{
    // Without the unit, section() returns the whole text: "2M3S" asked for "H" fails as a number,
    // nothing matches "2M3SH", and the result is 0 with the text untouched.
    const QString part = duration.section(unit, 0, 0);
    bool ok = false;
    const int value = part.toInt(&ok);
    const int at = duration.indexOf(part + unit);
    if (at >= 0)
        duration.remove(at, part.size() + 1);
    return ok ? value : 0;
}
}

// Starting with a record of its own, and refusing a null one later, keeps m_lom non-null, so the
// other methods use it untested. The deleter leaves its destruction to the event loop.
VireloWidgetLOMV1::VireloWidgetLOMV1(QWidget *parent)
    : QWidget(parent)
    , form(new Ui::VireloWidgetLOMV1)
    , m_lom(new VireloSCOLOMFrV1, &QObject::deleteLater)
{
    form->setupUi(this);
    setFont(QApplication::font());
}

VireloWidgetLOMV1::~VireloWidgetLOMV1()
{
    // The login callback captures this page and uses form, so the login is dealt with before form
    // is deleted.
    vroDeleteLogin(m_login);
    delete form;
}

void VireloWidgetLOMV1::addFreeKeyword(QString lang, QString keyword)
{
    const QMap<QString, QString> vocabulary = m_lom->vroLOMgetLanguageVocabulary();
    lang = vroLanguageLabel(vocabulary, lang);
    // Counts from 1, the designer's row. The second keyword has n = 2, the object name
    // "QLineEditKeyword2" and grid row 1.
    const int n = ++m_keywordCount;
    // Language and keyword are shown together or not at all. The test is for null, so an empty but
    // non-null keyword still counts as given.
    const bool blank = lang.isNull() || keyword.isNull();
    if (n == 1) {
        if (!blank) {
            form->leLOM1_5->setText(keyword);
            vroSelectByText(form->cbLOM1_5, lang);
        }
        return;
    }
    auto *edit = new QLineEdit;
    edit->setObjectName(tagKeywordText + QString::number(n));
    QComboBox *box = vroNewLanguageBox(vocabulary, tagKeywordLanguage + QString::number(n), blank ? QString() : lang);
    if (!blank)
        edit->setText(keyword);
    form->glLOM1_5->addWidget(box, n - 1, 1);
    form->glLOM1_5->addWidget(edit, n - 1, 2);
    // The text goes in directly before its language, the order in which vroWLOMStoreLOM pairs
    // them.
    m_rows << qMakePair(tagKeywordText, static_cast<QWidget *>(edit))
           << qMakePair(tagKeywordLanguage, static_cast<QWidget *>(box));
    edit->show();
    box->show();
}

void VireloWidgetLOMV1::addCBGeneralDocumentTypology(QString type)
{
    const int n = ++m_typologyCount;
    QComboBox *box = form->cbLOM1_10;
    if (n == 1) {
        // Signals are blocked for the clearing alone; the blocker ends with this branch, before
        // the box is refilled.
        const QSignalBlocker blocker(box);
        box->clear();
    } else {
        box = new QComboBox;
        m_rows << qMakePair(tagResourceType, static_cast<QWidget *>(box));
    }
    const QMap<QString, QString> vocabulary = m_lom->vroSCOLOMFrgetGeneralResourceTypeVocabulary();
    box->addItems(vocabulary.values());
    if (type.isNull()) {
        // For a null type the vocabulary's own entry for an empty key is preferred, and the first
        // item stands in when it has none.
        if (vocabulary.contains(QString()))
            vroSelectByText(box, vocabulary.value(QString()));
        else
            vroSelectByText(box, box->itemText(0));
    } else {
        vroSelectByText(box, type);
    }
    if (n > 1) {
        form->glLOM1_10->addWidget(box, n - 1, 1);
        box->show();
    }
}

void VireloWidgetLOMV1::addLEtechnicalFormat(QString format)
{
    const int n = ++m_formatCount;
    if (n == 1) {
        if (!format.isNull())
            form->leLOM4_1->setText(format);
        // Read-only because vroWLOMStoreLOM doesn't write formats back.
        form->leLOM4_1->setReadOnly(true);
        return;
    }
    auto *edit = new QLineEdit(format);
    edit->setReadOnly(true);
    form->glLOM4_1->addWidget(edit, n - 1, 1);
    m_rows << qMakePair(tagFormat, static_cast<QWidget *>(edit));
    edit->show();
}

void VireloWidgetLOMV1::on_btnPlusLOM1_5_clicked() { addFreeKeyword(); }
void VireloWidgetLOMV1::on_btnPlusLOM1_10_clicked() { addCBGeneralDocumentTypology(); }
void VireloWidgetLOMV1::on_btnPlusLOM4_1_clicked() { addLEtechnicalFormat(); }

void VireloWidgetLOMV1::vroWLOMSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom)
{
    if (!lom)
        return;
    m_lom = lom;
    form->cbLOM1_5->addItems(m_lom->vroLOMgetLanguageVocabulary().values());

    const QStringList keywordLanguages = m_lom->vroLOMgetGeneralKeywordLanguages();
    for (const QString &code : keywordLanguages) {
        for (const QString &keyword : m_lom->vroLOMgetGeneralKeywords(code))
            addFreeKeyword(code, keyword);
    }
    // The blank call claims the designer's row; without it the first "+" click would only raise
    // the counter and show nothing new.
    if (keywordLanguages.isEmpty())
        addFreeKeyword();

    const QStringList types = m_lom->vroSCOLOMFrgetGeneralResourceTypes();
    for (QString type : types)
        addCBGeneralDocumentTypology(type.remove(QStringLiteral("ScoLOMFRv1.0;")));
    if (types.isEmpty())
        addCBGeneralDocumentTypology();

    const QStringList formats = m_lom->vroLOMgetTechnicalFormats();
    for (QString format : formats)
        addLEtechnicalFormat(format.remove(QStringLiteral("LOMv1.0;")));
    if (formats.isEmpty())
        addLEtechnicalFormat();

    const QString size = m_lom->vroLOMgetTechnicalSize();
    if (!size.isEmpty()) {
        form->leLOM4_2->setText(size);
        // The field is made as wide as its text in the page's font, plus 10 pixels.
        form->leLOM4_2->setFixedWidth(QFontMetrics(font()).boundingRect(size).width() + 10);
    }
    form->leLOM4_2->setReadOnly(true);

    QString duration = m_lom->vroLOMgetTechnicalDuration().remove(QStringLiteral("PT"));
    // The units must be taken in the order they are written. "PT1H2M3S" becomes "1H2M3S" and gives
    // 1, 2 and 3; asking for "M" first would read "1H2", fail, and throw the hours away.
    const int hours = takeDurationPart(duration, QLatin1Char('H'));
    const int minutes = takeDurationPart(duration, QLatin1Char('M'));
    const int seconds = takeDurationPart(duration, QLatin1Char('S'));
    const QTime time(hours, minutes, seconds);
    // QTime accepts hours up to 23 and minutes and seconds up to 59, so "PT90M" is invalid and
    // leaves the time field as it was.
    if (time.isValid())
        form->teLOM4_7->setTime(time);

    vroWLOMDisplayAuthenticated(vroSignOnStatus());
}

void VireloWidgetLOMV1::vroWLOMStoreLOM()
{
    m_lom->vroLOMsetGeneralKeyword(form->cbLOM1_5->currentText(), form->leLOM1_5->text());
    // Rows are written from the newest to the oldest, after the designer's. The loop ends at 1
    // because a language is paired with the entry before it.
    for (int i = m_rows.size() - 1; i >= 1; --i) {
        if (m_rows.at(i).first == tagKeywordLanguage && m_rows.at(i - 1).first == tagKeywordText)
            m_lom->vroLOMaddGeneralKeyword(static_cast<QComboBox *>(m_rows.at(i).second)->currentText(),
                                           static_cast<QLineEdit *>(m_rows.at(i - 1).second)->text());
    }
    m_lom->vroSCOLOMFrclearGeneralResourceTypes();
    m_lom->vroSCOLOMFraddGeneralResourceType(form->cbLOM1_10->currentText());
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.at(i).first == tagResourceType)
            m_lom->vroSCOLOMFraddGeneralResourceType(static_cast<QComboBox *>(m_rows.at(i).second)->currentText());
    }
    const QTime time = form->teLOM4_7->time();
    // Zero parts are written and numbers aren't padded: 01:00:05 becomes "PT1H0M5S", which the
    // fill can read back.
    m_lom->vroLOMsetTechnicalDuration(QStringLiteral("PT%1H%2M%3S").arg(time.hour()).arg(time.minute()).arg(time.second()));
}

void VireloWidgetLOMV1::vroWLOMDisplayAuthenticated(int status)
{
    form->frAuthenticate->setVisible(status != 1);
}

void VireloWidgetLOMV1::on_btnAuthenticate_clicked()
{
    vroShowLogin(m_login, this, [this](int status) { vroWLOMDisplayAuthenticated(status); });
}
