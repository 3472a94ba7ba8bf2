/*
 * Copies the parameter page's choices into the editor and explains its boxes in the page's help
 * area. bindEditor() has to run first, because the handlers and the help methods use the editor
 * and form pointers without checking them. Each checkbox handler stores the new value in the
 * editor and then tells it that something changed, so the settings themselves are not held here.
 */
#include "vireloeditorsettingsstep.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"
#include "vireloeditorsteps.h"

#include "virelomultimediav1/vireloinstructionv1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTextEdit>

using namespace VireloEditorSteps;

VireloEditorSettingsStep::VireloEditorSettingsStep(QWidget *parent)
    : QWidget(parent)
{
}

void VireloEditorSettingsStep::bindEditor(VireloEditor *editor, Ui::VireloEditor *form)
{
    // Both pointers are borrowed: nothing here deletes them, so the editor and the form must stay
    // alive as long as the step is used.
    m_editor = editor;
    ui = form;
}

void VireloEditorSettingsStep::on_chkbImagesEnOrdre_toggled(bool checked)
{
    // The slots of m_typeExercice are fixed by kind: 0 pictures in order, 1 matching texts and
    // pictures, 2 recording, 3 listening, 4 pictures in order with text.
    m_editor->m_typeExercice[0] = checked;
    // Both in-order kinds share one instruction box, which stays usable while either is ticked:
    // unticking this one with chkbAfficherTexte still on gives false || true, so it remains
    // enabled.
    const bool enabled = checked || ui->chkbAfficherTexte->isChecked();
    ui->gbImagesOrdre->setEnabled(enabled);
    ui->vroInstructionImagesEnOrdre->setEnabled(enabled);
    m_editor->slotVroEditorSomethingHasChanged();
}

void VireloEditorSettingsStep::on_chkbAfficherTexte_toggled(bool checked)
{
    const bool enabled = checked || ui->chkbImagesEnOrdre->isChecked();
    ui->gbImagesOrdre->setEnabled(enabled);
    ui->vroInstructionImagesEnOrdre->setEnabled(enabled);
    m_editor->m_typeExercice[4] = checked;
    m_editor->slotVroEditorSomethingHasChanged();
}

void VireloEditorSettingsStep::on_chkbAssocieTextesImages_toggled(bool checked)
{
    m_editor->m_typeExercice[1] = checked;
    m_editor->slotVroEditorSomethingHasChanged();
}

void VireloEditorSettingsStep::on_chkbEnregistre_toggled(bool checked)
{
    m_editor->m_typeExercice[2] = checked;
    m_editor->slotVroEditorSomethingHasChanged();
}

void VireloEditorSettingsStep::on_chkbEcoute_toggled(bool checked)
{
    m_editor->m_typeExercice[3] = checked;
    m_editor->slotVroEditorSomethingHasChanged();
}

void VireloEditorSettingsStep::on_chkbMontrerImagesEnOrdre_toggled(bool checked)
{
    m_editor->m_montrerImagesEnOrdre = checked;
    m_editor->slotVroEditorSomethingHasChanged();
}

void VireloEditorSettingsStep::on_sbDuree_valueChanged(int seconds)
{
    // The spin box counts seconds and the editor keeps thousandths: 5 is stored as 5000.
    m_editor->m_dureeMontreImagesEnOrdre = seconds * 1000;
}

void VireloEditorSettingsStep::on_chkbLireTexte_toggled(bool checked)
{
    m_editor->m_lireTexte = checked;
    m_editor->slotVroEditorSomethingHasChanged();
}

bool VireloEditorSettingsStep::showHelp(QObject *watched)
{
    struct Help {
        QObject *widget;
        QString text;
    };
    // Rebuilt on each call, since it holds the bound form's widgets and texts translated at that
    // moment; a static table would keep those of the first call.
    const Help helps[] = {
        { ui->chkbImagesEnOrdre, VireloEditor::tr("Cochez cette case pour que votre module comporte des exercices du type <b>Images en ordre sans texte</b>.") },
        { ui->chkbAfficherTexte, VireloEditor::tr("Cochez cette case pour que votre module comporte des exercices du type <b>Images en ordre avec texte</b>.") },
        { ui->chkbAssocieTextesImages, VireloEditor::tr("Cochez cette case pour que votre module comporte des exercices du type <b>Associe texte et image</b>.") },
        { ui->chkbEnregistre, VireloEditor::tr("Cochez cette case pour que votre module comporte des exercices du type <b>Enregistre-toi</b>.") },
        { ui->chkbEcoute, VireloEditor::tr("Cochez cette case pour que votre module comporte des exercices du type <b>Ecoute l'histoire</b>.") },
        { ui->chkbMontrerImagesEnOrdre, VireloEditor::tr("Cochez cette case pour les images soient affichées dans le bon ordre avant d'être mélangées.") },
        { ui->sbDuree, VireloEditor::tr("Fixez le temps d'affichage des images dans le bon ordre.") },
        { ui->chkbLireTexte, VireloEditor::tr("Cochez cette case pour autoriser l'écoute du texte associé à l'image dans les exercices de type <b>Images en ordre</b> .") },
        { ui->chkbAssocieLireTexte, VireloEditor::tr("Cochez cette case pour autoriser l'écoute du texte associé à l'image dans les exercices de type <b>Associe texte et image</b> .") },
        { ui->chkbEnregistreMontreTexte, VireloEditor::tr("Cochez cette case si vous souhaitez que le texte prévu soit affiché sous l'image dans l'exercice <b>Enregistre-toi</b>.") },
    };
    for (const Help &help : helps) {
        // Matching is by object address, so a child inside a listed widget does not count as that
        // widget. Without a match the help box keeps its text.
        if (help.widget == watched) {
            ui->te_aideConsignes->setText(help.text);
            return true;
        }
    }
    return false;
}

void VireloEditorSettingsStep::clearHelp()
{
    // The constant is only marked for translation; the lookup happens here and needs the same
    // "VireloEditor" context.
    ui->te_aideConsignes->setText(VireloEditor::tr(kHoverInvitation));
}
