#ifndef VIRELOEDITORINSTRUCTIONSSTEP_H
#define VIRELOEDITORINSTRUCTIONSSTEP_H

#include <QList>
#include <QString>
#include <QWidget>

class QTextEdit;
class VireloInstructionV1;
class VireloMultiMediaV1;

namespace Ui {
class VireloEditor;
}

// The editor's instructions step: its page holds one instruction box per exercise kind, one
// shown at a time, and a help box that explains what the pointer is over. The editor's form
// builds the page's widgets into it; bindForm() gives the step the ones it works with.
class VireloEditorInstructionsStep : public QWidget
{
    Q_OBJECT
public:
    explicit VireloEditorInstructionsStep(QWidget *parent = nullptr);

    void bindForm(Ui::VireloEditor *form);
    // The four instruction boxes: pictures in order, associate, record, listen.
    QList<VireloInstructionV1 *> boxes() const;
    // Every box records and plays through the editor's recorder.
    void setMultiMedia(VireloMultiMediaV1 *recorder);
    // Shows `box` alone.
    void showOnlyInstruction(QWidget *box);
    // Gives each box its default text and sound; with a module folder the sounds are copied
    // into its "data/sounds" (left writable, the teacher may record over them).
    void giveDefaults(const QString &moduleDir);
    // The help box explains the part of an instruction box under the pointer, or invites to
    // hover once it has left.
    void objectHovered(const QString &objectName);
    void objectLeft();

private:
    QTextEdit *m_help = nullptr;
    VireloInstructionV1 *m_ordre = nullptr;
    VireloInstructionV1 *m_associe = nullptr;
    VireloInstructionV1 *m_enregistre = nullptr;
    VireloInstructionV1 *m_ecoute = nullptr;
};

#endif // VIRELOEDITORINSTRUCTIONSSTEP_H
