#ifndef VIRELOEDITORSAVESTEP_H
#define VIRELOEDITORSAVESTEP_H

#include <QWidget>

#include "vireloeditor.h"

namespace Ui {
class VireloEditor;
}

// The editor's save step: the module's title, language, level, author and description, and
// trying, saving, publishing and the summary.
// The editor's form builds the page's widgets into this widget; the editor gives the step
// itself and the form once built, and forwards its own members to the step's.
class VireloEditorSaveStep : public QWidget
{
    Q_OBJECT
public:
    explicit VireloEditorSaveStep(QWidget *parent = nullptr);
    void bindEditor(VireloEditor *editor, Ui::VireloEditor *form);

    void showRecordLanguage();
    void on_cbLangueRessource_currentIndexChanged(const QString &label);
    void on_leTitreGeneral_editingFinished();
    void on_sbLevel_valueChanged(int level);
    bool exportUnit();
    bool prepareForPackaging();
    void on_btnSaveUnit_clicked();
    void slotVroEditorFileBoxSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                             QString path, bool ok);
    void slotVroEditorFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                          QString path, bool ok);
    void on_btnTrySettings_clicked();
    void on_btnMediathequePush_clicked();
    void slotVroEditorPublishSignInEnded();
    void slotVroEditorFileUploaded(int code);
    void slotVroEditorMediathequePushClosed();
    void on_btnShowAbstract_clicked();
    void writeAbstract();

private:
    VireloEditor *m_editor = nullptr;
    Ui::VireloEditor *ui = nullptr;
};

#endif // VIRELOEDITORSAVESTEP_H
