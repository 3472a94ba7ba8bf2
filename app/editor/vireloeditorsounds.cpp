// The exercises step's sounds: the step on display with its text and sound, a sound chosen
// from a file or recorded into the module, and the recordings followed until they are in place.

#include "vireloeditorexercisesstep.h"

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

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a), second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd())
        if (first.read(1 << 16) != second.read(1 << 16))
            return false;
    return true;
}

constexpr int kMaxSoundNameTries = 999;

} // namespace

// --- Steps of the exercise on display -------------------------------------------------------

void VireloEditorExercisesStep::on_lwImagesExercice_currentRowChanged(int row)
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
    m_editor->m_fichierEnregistrement = recordingFileOf(item);
    if (VireloMediaViewerInterface *viewer = m_editor->m_recorder->getViewer())
        viewer->vroMediaViewerSetSound(m_editor->m_fichierEnregistrement);
    m_editor->m_recorder->vroMultiMediaSetTTS(-1);
    m_editor->m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_editor->m_fichierEnregistrement, QString()));
    // Recording waits for "S'enregistrer".
    m_editor->m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, false);
}

void VireloEditorExercisesStep::on_teTexteImage_textChanged()
{
    QListWidgetItem *item = ui->lwImagesExercice->currentItem();
    if (!item)
        return;
    item->setData(kRoleText, ui->teTexteImage->toPlainText());
    m_editor->slotVroEditorSomethingHasChanged();
}

// --- Recording file of a step ---------------------------------------------------------------

QString VireloEditorExercisesStep::recordingBaseName(const QString &picture)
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

QString VireloEditorExercisesStep::recordingFileOf(const QListWidgetItem *step) const
{
    if (!step || m_editor->m_repertoireTemporaire.isEmpty())
        return QString();
    const QString folder = m_editor->m_repertoireTemporaire + QStringLiteral("/data/");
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

QString VireloEditorExercisesStep::writeTemporarySoundFile(const QString &source)
{
    const QString name = lastPart(source);
    if (!isPlainFileName(name) || m_editor->m_repertoireTemporaire.isEmpty())
        return QString();
    const QString folder = m_editor->m_repertoireTemporaire + QStringLiteral("/data/");
    const QFileInfo parts(name);
    const QString stem = parts.completeBaseName();
    const QString suffix = parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix();
    const QListWidgetItem *step = ui->lwImagesExercice->currentItem();
    for (int n = 1; n <= kMaxSoundNameTries; ++n) {
        const QString target = n == 1 ? folder + name : folder + stem + QStringLiteral("-%1").arg(n) + suffix;
        if (samePath(source) == samePath(target))
            return target;
        if (!QFileInfo::exists(target)) {
            QFile::copy(source, target);
            return target;
        }
        if (sameContent(source, target))
            return target;
        // Another sound under that name: the same file corrected and chosen again for this
        // step replaces the one only this step plays; a namesake from elsewhere goes beside
        // what other steps play, or the step would play theirs.
        if (step && step->data(kRoleSound).toString() == target && !isUsedByAnotherStep(target, step)) {
            QFile::remove(target);
            QFile::copy(source, target);
            return target;
        }
    }
    qWarning() << "No free name for the sound" << source;
    return QString();
}

void VireloEditorExercisesStep::on_leCheminSon_textChanged(const QString &name)
{
    Q_UNUSED(name)
    const QListWidgetItem *step = ui->lwImagesExercice->currentItem();
    if (!step) {
        m_editor->m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
        return;
    }
    const QString sound = step->data(kRoleSound).toString();
    m_editor->m_listeMedias.clear();
    m_editor->m_listeMedias << VireloMediaMedias(QString(), sound, QString());
    m_editor->m_recorder->vroMultiMediaSetMediaList(m_editor->m_listeMedias);
    // The recorder writes into the media's sound: offered over the step's own recording only,
    // never over a chosen sound that other steps may share.
    const bool ownRecording = !sound.isEmpty() && samePath(sound) == samePath(recordingFileOf(step));
    m_editor->m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, ownRecording);
}

void VireloEditorExercisesStep::on_btnChoisirSon_clicked()
{
    if (!ui->lwImagesExercice->currentItem())
        return;
    const QString caption = VireloEditor::tr("Choisir un fichier de son");
    const QString filter = VireloEditor::tr("Fichiers Sons (*.ogg)");
    const QString chosen = m_editor->m_askSoundFile
                               ? m_editor->m_askSoundFile(m_editor, caption, m_editor->m_dernierFichierSon, filter)
                               : QFileDialog::getOpenFileName(m_editor, caption, m_editor->m_dernierFichierSon, filter);
    QListWidgetItem *step = ui->lwImagesExercice->currentItem();
    if (chosen.isEmpty() || !step)
        return;
    const QString stored = writeTemporarySoundFile(chosen);
    if (stored.isEmpty() || !QFileInfo(stored).isFile()) {
        // The step keeps the sound it had.
        VireloMessageBoxV1::showMessage(VireloEditor::tr("Le fichier de son n'a pas pu être copié dans le module."), m_editor,
                                        VireloEditor::tr("Problème !!"), true);
        return;
    }
    const QString old = step->data(kRoleSound).toString();
    if (!old.isEmpty() && samePath(old) != samePath(stored) && !isUsedByAnotherStep(old, step)) {
        if (m_editor->m_localDebug)
            qDebug() << "          On efface : " << old;
        QFile::remove(old);
    }
    step->setData(kRoleSound, stored);
    const QString name = lastPart(chosen);
    if (ui->leCheminSon->text() == name)
        on_leCheminSon_textChanged(name);
    else
        ui->leCheminSon->setText(name);
    m_editor->m_dernierFichierSon = QFileInfo(chosen).absoluteFilePath();
    m_editor->slotVroEditorSomethingHasChanged();
}

// --- Recording a step ---------------------------------------------------------------------------

void VireloEditorExercisesStep::on_btnEnregistrer_clicked()
{
    m_editor->m_recorder->getControlAudio()->vroControlAudioSetEnabled(true);
    m_editor->m_recorder->vroMultiMediaSetTTS(-1);
    m_editor->m_listeMedias.clear();
    // Another step may have taken the file since this one was selected.
    if (const QListWidgetItem *step = ui->lwImagesExercice->currentItem())
        m_editor->m_fichierEnregistrement = recordingFileOf(step);
    m_editor->m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_editor->m_fichierEnregistrement, QString()));
    m_editor->m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, true);
    ui->btnEnregistrer->setEnabled(false);
}

void VireloEditorExercisesStep::followRecordings()
{
    if (VireloRecordingFileV1 *followUp = recordingFollowUp(m_editor->m_recorder->getViewer()))
        connect(followUp, &VireloRecordingFileV1::settled, m_editor, &VireloEditor::recordingSettled,
                Qt::UniqueConnection);
    // Pressed comes before the click that starts the recording.
    if (auto *record = m_editor->m_recorder->getControlAudio()->findChild<QAbstractButton *>(
            QStringLiteral("btnVireloControlAudioRecord")))
        connect(record, &QAbstractButton::pressed, m_editor, &VireloEditor::recordPressed, Qt::UniqueConnection);
}

void VireloEditorExercisesStep::recordPressed()
{
    if (ui->swAssistant->currentWidget() != ui->pageEditorExercises || !ui->lwImagesExercice->currentItem())
        return;
    // The bar offers recording again once a chosen sound was played; the recorder writes
    // into the media's sound, which may be shared with other steps. A step always records
    // into its own file.
    m_editor->m_fichierEnregistrement = recordingFileOf(ui->lwImagesExercice->currentItem());
    if (samePath(recorderTarget(m_editor->m_recorder)) != samePath(m_editor->m_fichierEnregistrement))
        m_editor->m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_editor->m_fichierEnregistrement, QString()));
}

void VireloEditorExercisesStep::slotRecordingStarted()
{
    // The instruction boxes record through the same recorder on their own page.
    if (ui->swAssistant->currentWidget() != ui->pageEditorExercises)
        return;
    QListWidgetItem *step = ui->lwImagesExercice->currentItem();
    if (!step)
        return;
    // Only a recording into the step's own file becomes the step's sound.
    const QString target = samePath(recorderTarget(m_editor->m_recorder));
    if (target.isEmpty() || target != samePath(m_editor->m_fichierEnregistrement))
        return;
    m_editor->m_stepRecording = VireloEditor::StepRecording();
    m_editor->m_stepRecording.active = true;
    m_editor->m_stepRecording.step = step;
    m_editor->m_stepRecording.exercise = m_editor->m_exerciceCourant;
    m_editor->m_stepRecording.row = ui->lwImagesExercice->row(step);
    m_editor->m_stepRecording.picture = step->data(kRolePicture).toString();
    m_editor->m_stepRecording.target = target;
}

void VireloEditorExercisesStep::slotRecordingStopped()
{
    // Only a recording started for a step changes a step.
    if (!m_editor->m_stepRecording.active)
        return;
    m_editor->m_stepRecording.stopped = true;
    if (!recordingFollowUp(m_editor->m_recorder->getViewer())) {
        // A viewer that writes its file at once.
        m_editor->m_stepRecording.settled = true;
        m_editor->m_stepRecording.installed = QFileInfo(m_editor->m_stepRecording.target).size() > 0;
    }
    if (m_editor->m_stepRecording.settled)
        finishStepRecording();
}

void VireloEditorExercisesStep::recordingSettled(const QString &target, bool installed)
{
    if (!m_editor->m_stepRecording.active || samePath(target) != m_editor->m_stepRecording.target)
        return;
    m_editor->m_stepRecording.settled = true;
    m_editor->m_stepRecording.installed = installed && QFileInfo(m_editor->m_stepRecording.target).size() > 0;
    if (m_editor->m_stepRecording.stopped)
        finishStepRecording();
}

void VireloEditorExercisesStep::finishStepRecording()
{
    const VireloEditor::StepRecording done = m_editor->m_stepRecording;
    m_editor->m_stepRecording = VireloEditor::StepRecording();
    if (!done.installed) {
        VireloMessageBoxV1::showMessage(VireloEditor::tr("L'enregistrement n'a pas abouti : l'image garde son son précédent."), m_editor,
                                        VireloEditor::tr("Problème !!"), true);
        return;
    }
    // The old sound goes once no step refers to it any more.
    auto dropOld = [this, &done](const QString &old, const QListWidgetItem *step) {
        if (old.isEmpty() || samePath(old) == done.target || isUsedByAnotherStep(old, step))
            return;
        if (m_editor->m_localDebug)
            qDebug() << "          On efface : " << old;
        QFile::remove(old);
    };
    // The teacher may have moved to another exercise, or deleted the step, while the recorder
    // was finishing its file.
    QListWidgetItem *step = nullptr;
    if (done.exercise == m_editor->m_exerciceCourant) {
        for (int j = 0; j < ui->lwImagesExercice->count() && !step; ++j)
            if (ui->lwImagesExercice->item(j) == done.step)
                step = done.step;
        if (!step)
            step = ui->lwImagesExercice->item(done.row);
        if (!step || step->data(kRolePicture).toString() != done.picture)
            return;
    } else {
        if (m_editor->m_images.value(done.exercise).value(done.row) != done.picture)
            return;
        const QString old = m_editor->m_sons.value(done.exercise).value(done.row);
        m_editor->m_sons[done.exercise][done.row] = done.target;
        dropOld(old, nullptr);
        m_editor->slotVroEditorSomethingHasChanged();
        return;
    }
    dropOld(step->data(kRoleSound).toString(), step);
    step->setData(kRoleSound, done.target);
    if (step == ui->lwImagesExercice->currentItem())
        ui->leCheminSon->setText(lastPart(done.target));
    m_editor->slotVroEditorSomethingHasChanged();
}
