/*
 * Edits the identifier and the titles of a record through one title field shared by all languages.
 * Switching the language saves the text shown under the language left and loads the one chosen;
 * m_titleLanguage remembers which language the field holds between two switches. Storing runs the
 * same switch on the current entry, so both ways of saving a title go through vroWLOMchangeTitle.
 */
#include "virelowidgetlomfrv1.h"
#include "ui_virelowidgetlomfrv1.h"

#include <QEvent>

#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelowidgetlomcommonv1/virelowidgetlomcommonv1.h"

VireloWidgetLOMFrV1::VireloWidgetLOMFrV1(QWidget *parent)
    : QWidget(parent)
    , form(new Ui::VireloWidgetLOMFrV1)
{
    form->setupUi(this);
}

VireloWidgetLOMFrV1::~VireloWidgetLOMFrV1()
{
    // The login window has no parent, so the form has to delete it itself.
    VireloWidgetLOMCommon::vroDeleteLogin(m_login);
    delete form;
}

void VireloWidgetLOMFrV1::vroWLOMFrSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom)
{
    m_lom = lom;
    if (!m_lom)
        return;
    form->leLOMFR1_1_1->setText(m_lom->vroLOMgetGeneralIdentifierCatalog());
    const QString entry = m_lom->vroLOMgetGeneralIdentifierEntry();
    // An empty entry leaves the form's own text in the field, which vroWLOMFrStoreLOM compares
    // with the note before writing.
    if (!entry.isEmpty())
        form->leLOMFR1_1_2->setText(entry);

    const QMap<QString, QString> vocabulary = m_lom->vroLOMgetLanguageVocabulary();
    form->cbLOMFR1_2Lang->addItems(vocabulary.values());
    const QStringList languages = m_lom->vroLOMgetGeneralLanguages();
    if (!languages.isEmpty()) {
        // A language the vocabulary lacks leaves the box without a chosen entry (-1).
        if (vocabulary.contains(languages.first()))
            form->cbLOMFR1_2Lang->setCurrentIndex(form->cbLOMFR1_2Lang->findText(vocabulary.value(languages.first())));
        else
            form->cbLOMFR1_2Lang->setCurrentIndex(-1);
    }
    // Connected after the first filling, so that this does not run the title switch;
    // UniqueConnection keeps a second record from connecting the slot twice.
    connect(form->cbLOMFR1_2Lang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VireloWidgetLOMFrV1::vroWLOMchangeTitle, Qt::UniqueConnection);
    vroWLOMFrDisplayAuthenticated(VireloWidgetLOMCommon::vroSignOnStatus());
}

void VireloWidgetLOMFrV1::vroWLOMFrStoreLOM()
{
    if (!m_lom)
        return;
    // Passing the current entry saves the title shown and then loads it again from the record.
    vroWLOMchangeTitle(form->cbLOMFR1_2Lang->currentIndex());
    m_lom->vroLOMsetGeneralIdentifierCatalog(form->leLOMFR1_1_1->text());
    // The note shown in place of a missing entry is no address: the record keeps its own.
    if (form->leLOMFR1_1_2->text() != tr("Fournie par VireloMédiathèque"))
        m_lom->vroLOMsetGeneralIdentifierEntry(form->leLOMFR1_1_2->text());
}

void VireloWidgetLOMFrV1::vroWLOMchangeTitle(int index)
{
    if (index != 0) {
        form->leLOMFR1_2->setEnabled(true);
        form->leLOMFR1_2->setFocus(Qt::OtherFocusReason);
    } else {
        form->leLOMFR1_2->setEnabled(false);
    }
    if (!m_lom)
        return;
    const QString label = form->cbLOMFR1_2Lang->itemText(index);
    // This must come before the field and m_titleLanguage change, or the old text would be saved
    // under the new language. An empty field writes nothing, so clearing it does not remove a
    // title from the record.
    if (VireloWidgetLOMCommon::vroSignOnStatus() == 1 && !form->leLOMFR1_2->text().isEmpty())
        m_lom->vroLOMsetGeneralTitle(m_titleLanguage, form->leLOMFR1_2->text());
    form->leLOMFR1_2->setText(m_lom->vroLOMgetGeneralTitle(label));
    const QString code = VireloWidgetLOMCommon::vroKeyOfLabel(m_lom->vroLOMgetLanguageVocabulary(), label);
    m_titleLanguage = code.isNull() ? QString() : code;
}

void VireloWidgetLOMFrV1::vroWLOMFrDisplayAuthenticated(int status)
{
    const bool readOnly = status != 1;
    form->leLOMFR1_1_1->setReadOnly(readOnly);
    form->leLOMFR1_2->setReadOnly(readOnly);
    form->frAuthenticate->setVisible(readOnly);
}

void VireloWidgetLOMFrV1::on_btnAuthenticate_clicked()
{
    VireloWidgetLOMCommon::vroShowLogin(m_login, this, [this](int status) { vroWLOMFrDisplayAuthenticated(status); });
}

void VireloWidgetLOMFrV1::on_cbLOMFR1_2Lang_currentIndexChanged(QString)
{
}

void VireloWidgetLOMFrV1::changeEvent(QEvent *event)
{
    // The base class handles the event first; the form's texts are then set again in the new
    // language.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
}
