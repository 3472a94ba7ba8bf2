#include "vireloeditor.h"

#include "virelopicturev1/virelopicturev1.h"
#include "vireloeditorsteps.h"

#include "vireloeditorform.h"

#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomediaviewerinterface.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelorecordingfilev1.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

using namespace VireloEditorSteps;

namespace {

// The part of the recorder that tells when a recording was put in place (null for viewers
// that record nothing).
VireloRecordingFileV1 *recordingFollowUp(VireloMediaViewerInterface *viewer)
{
    auto *recorder = qobject_cast<VireloSoundRecorderV1 *>(viewer);
    if (!recorder || !recorder->audioRecorder())
        return nullptr;
    return recorder->audioRecorder()->findChild<VireloRecordingFileV1 *>(QString(), Qt::FindDirectChildrenOnly);
}

// The file the recorder writes when recording starts now.
QString recorderTarget(VireloMultiMediaV1 *facade)
{
    if (auto *recorder = qobject_cast<VireloSoundRecorderV1 *>(facade->getViewer()))
        return recorder->vroMediaViewerGetOutputFile();
    return facade->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound();
}

QString samePath(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// --- Steps of the exercise on display -------------------------------------------------------

void VireloEditor::on_lwImagesExercice_currentRowChanged(int row)
{
    ui->lwImagesExercice->clearSelection();
    if (row < 0)
        return;
    QListWidgetItem *item = ui->lwImagesExercice->item(row);
    if (!item)
        return;
    {
        const QSignalBlocker block(ui->lwImagesExercice);
        ui->lwImagesExercice->setCurrentItem(item);
        item->setSelected(true);
    }
    {
        const QSignalBlocker block(ui->teTexteImage);
        ui->teTexteImage->setPlainText(item->data(kRoleText).toString());
    }
    ui->lbImage->setPixmap(VireloPictureV1::pixmap(item->data(kRolePicture).toString(), ui->lbImage->size()));
    ui->leCheminSon->setText(lastPart(item->data(kRoleSound).toString()));
    ui->btnChoisirSon->setEnabled(true);
    ui->btnEnregistrer->setEnabled(true);
    m_fichierEnregistrement = recordingFileOf(item);
    if (VireloMediaViewerInterface *viewer = m_recorder->getViewer())
        viewer->vroMediaViewerSetSound(m_fichierEnregistrement);
    m_recorder->vroMultiMediaSetTTS(-1);
    m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_fichierEnregistrement, QString()));
    // Recording waits for "S'enregistrer".
    m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, false);
}

void VireloEditor::on_teTexteImage_textChanged()
{
    QListWidgetItem *item = ui->lwImagesExercice->currentItem();
    if (!item)
        return;
    item->setData(kRoleText, ui->teTexteImage->toPlainText());
    slotVroEditorSomethingHasChanged();
}

// --- Recording file of a step ---------------------------------------------------------------

QString VireloEditor::recordingBaseName(const QString &picture)
{
    QString name = picture.toLower();
    static const struct {
        const char *letters;
        QChar plain;
    } folds[] = {
        { "éèêë", QLatin1Char('e') },
        { "àâä", QLatin1Char('a') },
        { "îï", QLatin1Char('i') },
        { "ù", QLatin1Char('u') },
    };
    for (const auto &fold : folds)
        for (const QChar letter : QString::fromUtf8(fold.letters))
            name.replace(letter, fold.plain);
    name = lastPart(name);
    return QStringLiteral("mic_") + name.left(name.indexOf(QLatin1Char('.')));
}

QString VireloEditor::recordingFileOf(const QListWidgetItem *step) const
{
    if (!step || m_repertoireTemporaire.isEmpty())
        return QString();
    const QString folder = m_repertoireTemporaire + QStringLiteral("/data/");
    const QString base = recordingBaseName(step->data(kRolePicture).toString());
    // A step that already recorded into a variant of its name keeps that file.
    const QString own = step->data(kRoleSound).toString();
    const QString ownName = lastPart(own);
    if (own == folder + ownName && ownName.startsWith(base) && ownName.endsWith(QLatin1String(".ogg"))
        && !isUsedByAnotherStep(own, step)) {
        const QString middle = ownName.mid(base.size(), ownName.size() - base.size() - 4);
        bool number = false;
        if (middle.isEmpty() || (middle.startsWith(QLatin1Char('-')) && middle.mid(1).toUInt(&number) > 1 && number))
            return own;
    }
    // Two pictures whose names fold alike (Noël.png, NOËL.png) must not share one recording.
    for (int n = 1;; ++n) {
        const QString candidate = folder + base + (n == 1 ? QString() : QStringLiteral("-%1").arg(n))
                                  + QStringLiteral(".ogg");
        if (!isUsedByAnotherStep(candidate, step))
            return candidate;
    }
}

// --- Sound of a step --------------------------------------------------------------------------

QString VireloEditor::writeTemporarySoundFile(const QString &source)
{
    const QString name = lastPart(source);
    if (!isPlainFileName(name) || m_repertoireTemporaire.isEmpty())
        return QString();
    const QString target = m_repertoireTemporaire + QStringLiteral("/data/") + name;
    if (QFileInfo(source).absoluteFilePath() != QFileInfo(target).absoluteFilePath() && !QFileInfo::exists(target))
        QFile::copy(source, target);
    return target;
}

void VireloEditor::on_leCheminSon_textChanged(const QString &name)
{
    Q_UNUSED(name)
    const QListWidgetItem *step = ui->lwImagesExercice->currentItem();
    if (!step) {
        m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
        return;
    }
    const QString sound = step->data(kRoleSound).toString();
    m_listeMedias.clear();
    m_listeMedias << VireloMediaMedias(QString(), sound, QString());
    m_recorder->vroMultiMediaSetMediaList(m_listeMedias);
    // The recorder writes into the media's sound: offered over the step's own recording only,
    // never over a chosen sound that other steps may share.
    const bool ownRecording = !sound.isEmpty() && samePath(sound) == samePath(recordingFileOf(step));
    m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, ownRecording);
}

void VireloEditor::on_btnChoisirSon_clicked()
{
    if (!ui->lwImagesExercice->currentItem())
        return;
    const QString caption = tr("Choisir un fichier de son");
    const QString filter = tr("Fichiers Sons (*.ogg)");
    const QString chosen = m_askSoundFile ? m_askSoundFile(this, caption, m_dernierFichierSon, filter)
                                          : QFileDialog::getOpenFileName(this, caption, m_dernierFichierSon, filter);
    QListWidgetItem *step = ui->lwImagesExercice->currentItem();
    if (chosen.isEmpty() || !step)
        return;
    const QString stored = writeTemporarySoundFile(chosen);
    if (stored.isEmpty() || !QFileInfo(stored).isFile()) {
        // The step keeps the sound it had.
        VireloMessageBoxV1::showMessage(tr("Le fichier de son n'a pas pu être copié dans le module."), this,
                                        tr("Problème !!"), true);
        return;
    }
    const QString old = step->data(kRoleSound).toString();
    if (!old.isEmpty() && samePath(old) != samePath(stored) && !isUsedByAnotherStep(old, step)) {
        if (m_localDebug)
            qDebug() << "          On efface : " << old;
        QFile::remove(old);
    }
    step->setData(kRoleSound, stored);
    const QString name = lastPart(chosen);
    if (ui->leCheminSon->text() == name)
        on_leCheminSon_textChanged(name);
    else
        ui->leCheminSon->setText(name);
    m_dernierFichierSon = QFileInfo(chosen).absoluteFilePath();
    slotVroEditorSomethingHasChanged();
}

// --- Recording a step ---------------------------------------------------------------------------

void VireloEditor::on_btnEnregistrer_clicked()
{
    m_recorder->getControlAudio()->vroControlAudioSetEnabled(true);
    m_recorder->vroMultiMediaSetTTS(-1);
    m_listeMedias.clear();
    // Another step may have taken the file since this one was selected.
    if (const QListWidgetItem *step = ui->lwImagesExercice->currentItem())
        m_fichierEnregistrement = recordingFileOf(step);
    m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_fichierEnregistrement, QString()));
    m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, true);
    ui->btnEnregistrer->setEnabled(false);
}

void VireloEditor::followRecordings()
{
    if (VireloRecordingFileV1 *followUp = recordingFollowUp(m_recorder->getViewer()))
        connect(followUp, &VireloRecordingFileV1::settled, this, &VireloEditor::recordingSettled,
                Qt::UniqueConnection);
    // Pressed comes before the click that starts the recording.
    if (auto *record = m_recorder->getControlAudio()->findChild<QAbstractButton *>(
            QStringLiteral("btnVireloControlAudioRecord")))
        connect(record, &QAbstractButton::pressed, this, &VireloEditor::recordPressed, Qt::UniqueConnection);
}

void VireloEditor::recordPressed()
{
    if (ui->swAssistant->currentWidget() != ui->pageEditorExercises || !ui->lwImagesExercice->currentItem())
        return;
    // The bar offers recording again once a chosen sound was played; the recorder writes
    // into the media's sound, which may be shared with other steps. A step always records
    // into its own file.
    m_fichierEnregistrement = recordingFileOf(ui->lwImagesExercice->currentItem());
    if (samePath(recorderTarget(m_recorder)) != samePath(m_fichierEnregistrement))
        m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_fichierEnregistrement, QString()));
}

void VireloEditor::slotRecordingStarted()
{
    // The instruction boxes record through the same recorder on their own page.
    if (ui->swAssistant->currentWidget() != ui->pageEditorExercises)
        return;
    QListWidgetItem *step = ui->lwImagesExercice->currentItem();
    if (!step)
        return;
    // Only a recording into the step's own file becomes the step's sound.
    const QString target = samePath(recorderTarget(m_recorder));
    if (target.isEmpty() || target != samePath(m_fichierEnregistrement))
        return;
    m_stepRecording = StepRecording();
    m_stepRecording.active = true;
    m_stepRecording.step = step;
    m_stepRecording.exercise = m_exerciceCourant;
    m_stepRecording.row = ui->lwImagesExercice->row(step);
    m_stepRecording.picture = step->data(kRolePicture).toString();
    m_stepRecording.target = target;
}

void VireloEditor::slotRecordingStopped()
{
    // Only a recording started for a step changes a step.
    if (!m_stepRecording.active)
        return;
    m_stepRecording.stopped = true;
    if (!recordingFollowUp(m_recorder->getViewer())) {
        // A viewer that writes its file at once.
        m_stepRecording.settled = true;
        m_stepRecording.installed = QFileInfo(m_stepRecording.target).size() > 0;
    }
    if (m_stepRecording.settled)
        finishStepRecording();
}

void VireloEditor::recordingSettled(const QString &target, bool installed)
{
    if (!m_stepRecording.active || samePath(target) != m_stepRecording.target)
        return;
    m_stepRecording.settled = true;
    m_stepRecording.installed = installed && QFileInfo(m_stepRecording.target).size() > 0;
    if (m_stepRecording.stopped)
        finishStepRecording();
}

void VireloEditor::finishStepRecording()
{
    const StepRecording done = m_stepRecording;
    m_stepRecording = StepRecording();
    if (!done.installed) {
        VireloMessageBoxV1::showMessage(tr("L'enregistrement n'a pas abouti : l'image garde son son précédent."), this,
                                        tr("Problème !!"), true);
        return;
    }
    // The old sound goes once no step refers to it any more.
    auto dropOld = [this, &done](const QString &old, const QListWidgetItem *step) {
        if (old.isEmpty() || samePath(old) == done.target || isUsedByAnotherStep(old, step))
            return;
        if (m_localDebug)
            qDebug() << "          On efface : " << old;
        QFile::remove(old);
    };
    // The teacher may have moved to another exercise, or deleted the step, while the recorder
    // was finishing its file.
    QListWidgetItem *step = nullptr;
    if (done.exercise == m_exerciceCourant) {
        for (int j = 0; j < ui->lwImagesExercice->count() && !step; ++j)
            if (ui->lwImagesExercice->item(j) == done.step)
                step = done.step;
        if (!step)
            step = ui->lwImagesExercice->item(done.row);
        if (!step || step->data(kRolePicture).toString() != done.picture)
            return;
    } else {
        if (m_images.value(done.exercise).value(done.row) != done.picture)
            return;
        const QString old = m_sons.value(done.exercise).value(done.row);
        m_sons[done.exercise][done.row] = done.target;
        dropOld(old, nullptr);
        slotVroEditorSomethingHasChanged();
        return;
    }
    dropOld(step->data(kRoleSound).toString(), step);
    step->setData(kRoleSound, done.target);
    if (step == ui->lwImagesExercice->currentItem())
        ui->leCheminSon->setText(lastPart(done.target));
    slotVroEditorSomethingHasChanged();
}
