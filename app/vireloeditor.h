#ifndef VIRELOEDITOR_H
#define VIRELOEDITOR_H

#include <QSharedPointer>
#include <QWidget>

class DunmarshMainWindowStateMachineV1;
class QLabel;
class VireloFileV1;
class VireloFlatBoutonV1;

// The teacher's module editor, a page of the main window. Stand-in until the five-step
// editor lands: it says so and lets the teacher leave; it keeps the binding and the five
// signals through which the editor drives the main window.
class VireloEditor : public QWidget
{
    Q_OBJECT
public:
    explicit VireloEditor(QWidget *parent = nullptr);

    // Binds the editor to the window's current module.
    void vroEditorSetMainWindow(DunmarshMainWindowStateMachineV1 *window);
    QSharedPointer<VireloFileV1> vroEditorGetFile() const;

signals:
    void signalVroEditorLeaveEditor();
    void signalVroEditorOpenUnit();
    void signalVroEditorSaveUnit();
    void signalVroEditorTrySettings(QSharedPointer<VireloFileV1> file);
    void signalVroEditorPrintPage();

public slots:
    void slotVroEditorLeaveVireloEditor();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QSharedPointer<VireloFileV1> m_file;
    QLabel *m_texte;
    VireloFlatBoutonV1 *m_btnQuitter;
};

#endif // VIRELOEDITOR_H
