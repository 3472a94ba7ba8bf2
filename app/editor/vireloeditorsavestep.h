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

    // The language box shows the language of the module's record.
    void showRecordLanguage();
    void on_cbLangueRessource_currentIndexChanged(const QString &label);
    void on_leTitreGeneral_editingFinished();
    void on_sbLevel_valueChanged(int level);
    // Prepares the module object for packaging: its file list and its metadata.
    bool exportUnit();
    // Saving and trying: the exercise on display into the maps, the configuration written,
    // then the export; false when the export failed (traced only).
    bool prepareForPackaging();
    void on_btnSaveUnit_clicked();
    // The box file manager has saved (or failed to save) the module: tells the teacher where.
    void slotVroEditorFileBoxSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                   QString path, bool ok);
    // Shows the save step again; connected to nothing.
    void slotVroEditorFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                QString path, bool ok);
    void on_btnTrySettings_clicked();
    void on_btnMediathequePush_clicked();
    // The sign-in that "Publier" asked for has ended: signed in, the publishing widget opens
    // now; cancelled or refused, nothing opens.
    void slotVroEditorPublishSignInEnded();
    // The publishing widget's answer: 1 brings the teacher back to the save step.
    void slotVroEditorFileUploaded(int code);
    // The publishing widget was closed: back to the save step.
    void slotVroEditorMediathequePushClosed();
    void on_btnShowAbstract_clicked();
    // Writes the module's summary into the main window's print page.
    void writeAbstract();
    // The step comes on screen: the title box takes the focus, and what the module still
    // lacks disables trying, saving and publishing, said on the page and on the buttons.
    void enterStep();
    // Shows in the step's help box what `watched` is for; false when it is not the step's.
    bool showHelp(QObject *watched);
    // The help box invites to hover again.
    void clearHelp();

private:
    VireloEditor *m_editor = nullptr;
    Ui::VireloEditor *ui = nullptr;
};

#endif // VIRELOEDITORSAVESTEP_H
