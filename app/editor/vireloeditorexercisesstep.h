#ifndef VIRELOEDITOREXERCISESSTEP_H
#define VIRELOEDITOREXERCISESSTEP_H

#include <QWidget>

#include "vireloeditor.h"

namespace Ui {
class VireloEditor;
}

// The editor's exercises step: the list of exercises and, for the exercise on display, its
// steps (pictures, texts, sounds and recordings), the picture choice and the other accepted
// orders (the two sub-pages this step opens).
// The editor's form builds the page's widgets into this widget; the editor gives the step
// itself and the form once built, and forwards its own members to the step's.
class VireloEditorExercisesStep : public QWidget
{
    Q_OBJECT
public:
    explicit VireloEditorExercisesStep(QWidget *parent = nullptr);
    void bindEditor(VireloEditor *editor, Ui::VireloEditor *form);

    void on_btnAjouteExercice_clicked();
    void initNewExercise();
    void on_lwExercices_currentRowChanged(int row);
    void restoreExercisePage(int page);
    void on_btnDeleteCurrentExercise_clicked();
    void on_leTitreExercice_editingFinished();
    // Whether a picture or sound path is used by a step other than `except`, in any exercise.
    bool isUsedByAnotherStep(const QString &path, const QListWidgetItem *except = nullptr) const;
    void saveCurrentExercise();
    bool checkDatas(QStringList *reasons = nullptr);
    QListWidgetItem *appendPictureItem(QListWidget *list, const QString &picture, const QString &text,
                                       const QString &sound, int step);
    void appendStepItem(const QString &picture, const QString &text, const QString &sound);
    void cloneListWidgetImages(QListWidget *source, QListWidget *target);
    // Stores a picture as "data/<name>.png" (fitted into 500 x 500) and returns its path; a
    // different picture already there keeps its file and this one gets a free name.
    // `created` tells whether a new file was written.
    QString writeTemporaryImageFile(const QString &source);
    QString writeTemporaryImageFile(const QString &source, bool *created);
    QString addPicture(const QString &path);
    void setStepBarUsable(bool usable);
    // The exercise's pictures and other accepted orders.
    void on_btnAjouteImage_clicked();
    void on_btnLeavePicturesChoice_clicked();
    // The embedded picture dialog: stays on screen after Open, adds the chosen picture,
    // and Cancel returns to the exercises page.
    void slotVroEditorPicturesFileDialogAcceptClicked();
    void slotVroEditorPicturesFileDialogFileSelected(QString path);
    void slotVroEditorPicturesFileDialogRejectClicked();
    // A picture downloaded from the media library joins the picture choice (code 1 only:
    // the download was opened as a package into the media-library widget's module object).
    void slotVroEditorAddMediathequePicture(QSharedPointer<VireloFileV1> file = QSharedPointer<VireloFileV1>(), int code = 1);
    void on_btnSupprimeImage_clicked();
    // Renumbers the current exercise's other accepted orders: picture number before → after,
    // a number without entry is dropped.
    void remapAlternatives(const QHash<int, int> &oldToNew);
    // The count of other accepted orders of the exercise on display.
    void showAlternativesCount();
    void on_btnAutresSolutions_clicked();
    void restoreListWidgetImages(QListWidget *list, int n);
    void initListWidgetImages(QListWidget *list);
    void solutionToggled(int column, bool checked);
    void on_chkbSolution1_toggled(bool checked);
    void on_chkbSolution2_toggled(bool checked);
    void on_chkbSolution3_toggled(bool checked);
    void on_chkbSolution4_toggled(bool checked);
    void on_btnFinAutresSolutions_clicked();
    void on_lwImagesExercice_currentRowChanged(int row);
    void on_teTexteImage_textChanged();
    // "mic_" and the folded name of a picture path, without folder nor ".ogg".
    static QString recordingBaseName(const QString &picture);
    // The file a step records into: its own "data/mic_<name>.ogg", or a variant of it
    // ("mic_<name>-2.ogg", …) when another step already has that file as its sound.
    QString recordingFileOf(const QListWidgetItem *step) const;
    QString writeTemporarySoundFile(const QString &source);
    void on_leCheminSon_textChanged(const QString &name);
    void on_btnChoisirSon_clicked();
    void on_btnEnregistrer_clicked();
    // Listens to the recorder for the moment a recording was put in place, or dropped.
    void followRecordings();
    void recordPressed();
    // The recorder's viewer started or stopped a recording (the instruction boxes record
    // through it too).
    void slotRecordingStarted();
    void slotRecordingStopped();
    void recordingSettled(const QString &target, bool installed);
    void finishStepRecording();

private:
    VireloEditor *m_editor = nullptr;
    Ui::VireloEditor *ui = nullptr;
};

#endif // VIRELOEDITOREXERCISESSTEP_H
