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
    bool isUsedByAnotherStep(const QString &path, const QListWidgetItem *except = nullptr) const;
    void saveCurrentExercise();
    bool checkDatas(QStringList *reasons = nullptr);
    QListWidgetItem *appendPictureItem(QListWidget *list, const QString &picture, const QString &text,
                                                 const QString &sound, int step);
    void appendStepItem(const QString &picture, const QString &text, const QString &sound);
    void cloneListWidgetImages(QListWidget *source, QListWidget *target);
    QString writeTemporaryImageFile(const QString &source);
    QString writeTemporaryImageFile(const QString &source, bool *created);
    QString addPicture(const QString &path);
    void setStepBarUsable(bool usable);
    void on_btnAjouteImage_clicked();
    void on_btnLeavePicturesChoice_clicked();
    void slotVroEditorPicturesFileDialogAcceptClicked();
    void slotVroEditorPicturesFileDialogFileSelected(QString path);
    void slotVroEditorPicturesFileDialogRejectClicked();
    void slotVroEditorAddMediathequePicture(QSharedPointer<VireloFileV1> file = QSharedPointer<VireloFileV1>(), int code = 1);
    void on_btnSupprimeImage_clicked();
    void remapAlternatives(const QHash<int, int> &oldToNew);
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
    static QString recordingBaseName(const QString &picture);
    QString recordingFileOf(const QListWidgetItem *step) const;
    QString writeTemporarySoundFile(const QString &source);
    void on_leCheminSon_textChanged(const QString &name);
    void on_btnChoisirSon_clicked();
    void on_btnEnregistrer_clicked();
    void followRecordings();
    void recordPressed();
    void slotRecordingStarted();
    void slotRecordingStopped();
    void recordingSettled(const QString &target, bool installed);
    void finishStepRecording();

private:
    VireloEditor *m_editor = nullptr;
    Ui::VireloEditor *ui = nullptr;
};

#endif // VIRELOEDITOREXERCISESSTEP_H
