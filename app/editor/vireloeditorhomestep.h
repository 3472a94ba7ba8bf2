#ifndef VIRELOEDITORHOMESTEP_H
#define VIRELOEDITORHOMESTEP_H

#include <QWidget>

#include "vireloeditor.h"

namespace Ui {
class VireloEditor;
}

// The editor's home step: a new module begun, the module on display or another one opened.
// Starting or opening a module sets every step's boxes from it.
// The editor's form builds the page's widgets into this widget; the editor gives the step
// itself and the form once built, and forwards its own members to the step's.
class VireloEditorHomeStep : public QWidget
{
    Q_OBJECT
public:
    explicit VireloEditorHomeStep(QWidget *parent = nullptr);
    void bindEditor(VireloEditor *editor, Ui::VireloEditor *form);

    void on_btnCreateUnit_clicked();
    // The new module proper, once unsaved changes of the previous one were dealt with.
    void createNewModule();
    bool resetModuleFolder(const QString &name);
    void initNewProject();
    void updateEditorGUI();
    void on_btnModifyCurrentUnit_clicked();
    void on_btnModifyUnit_clicked();
    // A module was opened in the box file manager: the editor reads it and shows step 1.
    void slotVroEditorOpenUnit();

private:
    VireloEditor *m_editor = nullptr;
    Ui::VireloEditor *ui = nullptr;
};

#endif // VIRELOEDITORHOMESTEP_H
