#ifndef VIRELOINSTRUCTIONV1_H
#define VIRELOINSTRUCTIONV1_H

#include <QGroupBox>
#include <QPointer>
#include <QString>

class VireloMultiMediaV1;
namespace Ui {
class VireloInstructionV1;
}

// The box in which a teacher edits the spoken instruction of one exercise kind: its text,
// and its sound, recorded, played, deleted or reset through the control bar of a borrowed
// recorder façade.
class VireloInstructionV1 : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(bool DefaultInstructionDisabled READ isDefaultInstructionDisabled WRITE setDefaultInstructionDisabled)
public:
    explicit VireloInstructionV1(QWidget *parent = nullptr, VireloMultiMediaV1 *multimedia = nullptr);
    // Gives a control bar that still sits in this box back to its façade, hidden.
    ~VireloInstructionV1() override;

    // Attaches the façade whose control bar the box borrows; enables show and delete.
    void setMultiMedia(VireloMultiMediaV1 *multimedia);
    // Sets the default text, and copies the default sound into the directory unless a
    // sound is there already; true only when a copy was made.
    bool setInstruction(const QString &text, const QString &directory, const QString &defaultSound,
                        const QString &fileName = QString());
    // Sets the default text and plays the default sound from where it lies.
    void setInstruction(const QString &text, const QString &defaultSound);
    void setInstructionText(const QString &text);
    QString instructionHtml() const;
    QString instructionPlainText() const;
    void setDefaultInstruction(const QString &text);
    // Shows the text and makes the sound the instruction sound of the façade.
    void setInstructionTextAndSound(const QString &text, const QString &soundPath);
    void setInstructionSoundPath(const QString &path);
    void setInstructionChecked(bool checked);
    void hideControlAudio();
    void setSingleInstruction(bool single);
    bool isSingleInstruction() const;
    void showSingleInstructionCheckBox();
    bool isDefaultInstructionEnabled() const;
    void setDefaultInstructionEnabled(bool enabled);
    bool isDefaultInstructionDisabled() const;
    void setDefaultInstructionDisabled(bool disabled);

signals:
    void signalVroInstructionShowControlAudio(bool shown);
    void signalVroInstructionInitializeSound();
    void signalVroInstructionObjectHovered(QString objectName);
    void signalVroInstructionObjectLeaved(QString objectName);
    void signalVroInstructionSomethingChanged();

public slots:
    void on_vroInstructionBtnInitialize_clicked();
    void on_vroInstructionBtnDelete_clicked();
    void on_vroInstructionBtnShowControlAudio_clicked();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void on_VireloInstructionV1_toggled(bool checked);

private:
    void releaseControlAudio();
    void setSingleMedia(const QString &sound);

    Ui::VireloInstructionV1 *ui;
    bool m_singleInstruction;
    QString m_instructionText;
    QString m_defaultSound;
    QString m_instructionSound;
    QPointer<VireloMultiMediaV1> m_multimedia;
};

#endif // VIRELOINSTRUCTIONV1_H
