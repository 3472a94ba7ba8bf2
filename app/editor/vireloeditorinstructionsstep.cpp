/*
 * Drives the instruction boxes of the editor's form through pointers that bindForm() borrows from
 * it. Those pointers are null until then, so bindForm() has to run before any other method here.
 * Changes to the boxes go to all four together, whether handing over the recorder, switching
 * visibility or restoring default texts and sounds. The help box is written separately, from the
 * object name under the pointer.
 */
#include "vireloeditorinstructionsstep.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"
#include "vireloeditorsteps.h"

#include "virelomultimediav1/vireloinstructionv1.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextEdit>

VireloEditorInstructionsStep::VireloEditorInstructionsStep(QWidget *parent)
    : QWidget(parent)
{
}

void VireloEditorInstructionsStep::bindForm(Ui::VireloEditor *form)
{
    m_help = form->te_aideConsignes_2;
    m_ordre = form->vroInstructionImagesEnOrdre;
    m_associe = form->vroInstructionAssocie;
    m_enregistre = form->vroInstructionEnregistre;
    m_ecoute = form->vroInstructionEcoute;
}

QList<VireloInstructionV1 *> VireloEditorInstructionsStep::boxes() const
{
    return { m_ordre, m_associe, m_enregistre, m_ecoute };
}

void VireloEditorInstructionsStep::setMultiMedia(VireloMultiMediaV1 *recorder)
{
    // With unbound boxes this loop would call through null pointers.
    for (VireloInstructionV1 *box : boxes())
        box->setMultiMedia(recorder);
}

void VireloEditorInstructionsStep::showOnlyInstruction(QWidget *box)
{
    // The casts give the list one element type, comparable with `box`. A pointer that is none of
    // the four, null included, hides them all.
    for (QWidget *each : { static_cast<QWidget *>(m_ordre), static_cast<QWidget *>(m_associe),
                           static_cast<QWidget *>(m_enregistre), static_cast<QWidget *>(m_ecoute) })
        each->setVisible(each == box);
}

void VireloEditorInstructionsStep::giveDefaults(const QString &moduleDir)
{
    // For a moduleDir of "/tmp/m", the first sound's target becomes
    // "/tmp/m/data/sounds/defaultInstructionOrdre.ogg".
    const QString sounds = moduleDir + QStringLiteral("/data/sounds");
    struct Default {
        VireloInstructionV1 *box;
        QString text;
        const char *name;
    };
    // Built on each call, so the default texts are asked of the editor again every time.
    const Default defaults[] = {
        { m_ordre, VireloEditor::defaultInstructionOrdre(), "defaultInstructionOrdre.ogg" },
        { m_associe, VireloEditor::defaultInstructionAssocie(), "defaultInstructionAssocie.ogg" },
        { m_enregistre, VireloEditor::defaultInstructionEnregistre(), "defaultInstructionEnregistre.ogg" },
        { m_ecoute, VireloEditor::defaultInstructionEcoute(), "defaultInstructionEcoute.ogg" },
    };
    for (const Default &entry : defaults) {
        const QString name = QString::fromLatin1(entry.name);
        const QString resource = QStringLiteral(":/instructions/") + name;
        if (moduleDir.isEmpty()) {
            // No module folder: the texts only, never a copy into a folder of the root.
            entry.box->setInstruction(entry.text, resource);
            continue;
        }
        const QString target = sounds + QLatin1Char('/') + name;
        // Looked up before setInstruction() runs, since a copy made there would hide that the file
        // was missing.
        const bool present = QFileInfo::exists(target);
        // A false return is logged only when the sound was missing beforehand and its folder
        // exists; an earlier sound or an absent folder stays silent.
        if (!entry.box->setInstruction(entry.text, sounds, resource, name) && !present && QFileInfo(sounds).isDir())
            qWarning() << "Default instruction sound not copied:" << target;
        // A copy of a resource is read-only; the teacher may record over it.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

void VireloEditorInstructionsStep::objectHovered(const QString &objectName)
{
    // The map is static and filled once, so it holds the untranslated sources; QT_TRANSLATE_NOOP
    // only marks them for extraction under the "VireloEditor" context.
    static const QMap<QString, const char *> texts {
        { QStringLiteral("vroInstructionBtnShowControlAudio"), QT_TRANSLATE_NOOP("VireloEditor", "Cliquez sur ce bouton pour afficher les boutons permettant l'enregistrement et l'écoute de la consigne.") },
        { QStringLiteral("vroInstructionBtnDelete"), QT_TRANSLATE_NOOP("VireloEditor", "Cliquez sur ce bouton pour supprimer la consigne lue.") },
        { QStringLiteral("vroInstructionBtnInitialize"), QT_TRANSLATE_NOOP("VireloEditor", "Cliquez sur ce bouton pour rétablir la consigne lue par défaut. Attention aux problèmes de cohérence avec la consigne écrite.") },
        { QStringLiteral("vroInstructionText"), QT_TRANSLATE_NOOP("VireloEditor", "Réécrivez la consigne si vous le souhaitez.") },
        { QStringLiteral("vroInstructionFrmMultiMedia"), QT_TRANSLATE_NOOP("VireloEditor", "Utilisez les boutons Pause, Lecture, Stop et Enregistrement pour écouter ou enregistrer une consigne.") },
    };
    // Keys must match the object names exactly; an unknown name yields null, which empties the
    // help box.
    const char *text = texts.value(objectName, nullptr);
    m_help->setText(text ? VireloEditor::tr(text) : QString());
}

void VireloEditorInstructionsStep::objectLeft()
{
    // Translated on each call, through the same VireloEditor context as the hover texts.
    m_help->setText(VireloEditor::tr(VireloEditorSteps::kHoverInvitation));
}
