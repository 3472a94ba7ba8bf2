// The pictures of the exercise on display: the picture choice (local disk and media
// library), the conversion of a picture into the module, the deletion of a step, and the
// other accepted orders of an exercise.

#include "vireloeditorexercisesstep.h"

#include "vireloeditor.h"

#include "virelopicturev1/virelopicturev1.h"
#include "vireloeditorsteps.h"

#include "vireloeditorform.h"

#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

using namespace VireloEditorSteps;

namespace {

constexpr int kStoredPictureSide = 500;
constexpr int kThumbnailSide = 130;
constexpr int kItemSide = 140;
// Free names tried for a picture before giving up ("<name>-2.png" … ).
constexpr int kMaxNameTries = 999;
constexpr int kSolutionColumns = 4;
constexpr int kSolutionsPage = 3;
constexpr int kExercisesPage = 5;

bool sameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The picture as the PNG file it would become reads back.
QImage asStored(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
}

bool holdsPicture(const QString &path, const QImage &stored)
{
    const QImage there(path);
    return !there.isNull() && there.size() == stored.size() && there.convertToFormat(QImage::Format_ARGB32) == stored;
}

} // namespace

// --- Step items ------------------------------------------------------------------------------

QListWidgetItem *VireloEditorExercisesStep::appendPictureItem(QListWidget *list, const QString &picture, const QString &text,
                                                              const QString &sound, int step)
{
    auto *item = new QListWidgetItem();
    item->setData(kRolePicture, picture);
    item->setData(kRoleText, text);
    item->setData(kRoleSound, sound);
    if (step >= 0)
        item->setData(kRoleStep, step);
    item->setSizeHint(QSize(kItemSide, kItemSide));
    list->addItem(item);
    auto *thumb = new QLabel();
    const QPixmap pixmap(picture);
    if (!pixmap.isNull())
        thumb->setPixmap(pixmap.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    list->setItemWidget(item, thumb);
    return item;
}

void VireloEditorExercisesStep::appendStepItem(const QString &picture, const QString &text, const QString &sound)
{
    appendPictureItem(ui->lwImagesExercice, picture, text, sound, ui->lwImagesExercice->count());
}

void VireloEditorExercisesStep::cloneListWidgetImages(QListWidget *source, QListWidget *target)
{
    // The items are read before the target is emptied: source and target are never the same
    // list, but the copy must not depend on it.
    struct Step {
        QString picture, text, sound;
    };
    QList<Step> steps;
    for (int i = 0; i < source->count(); ++i) {
        const QListWidgetItem *item = source->item(i);
        steps << Step { item->data(kRolePicture).toString(), item->data(kRoleText).toString(),
                        item->data(kRoleSound).toString() };
    }
    target->clear();
    for (int i = 0; i < steps.size(); ++i)
        appendPictureItem(target, steps.at(i).picture, steps.at(i).text, steps.at(i).sound, i);
}

// --- Picture files ---------------------------------------------------------------------------

QString VireloEditorExercisesStep::writeTemporaryImageFile(const QString &source)
{
    return writeTemporaryImageFile(source, nullptr);
}

QString VireloEditorExercisesStep::writeTemporaryImageFile(const QString &source, bool *created)
{
    if (created)
        *created = false;
    QString name = lastPart(source);
    name = name.left(name.indexOf(QLatin1Char('.')));
    if (!isPlainFileName(name) || m_editor->m_repertoireTemporaire.isEmpty())
        return QString();
    const QString data = m_editor->m_repertoireTemporaire + QStringLiteral("/data/");
    const QString own = data + name + QStringLiteral(".png");
    // Decoded straight at the stored size: a picture claiming an enormous size costs nothing.
    // A small picture is then enlarged to the stored size, as before.
    QImage fitted = VireloPictureV1::read(source, QSize(kStoredPictureSide, kStoredPictureSide));
    if (!fitted.isNull())
        fitted = fitted.scaled(kStoredPictureSide, kStoredPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A module being reopened hands over its own files: each is fitted again in place.
    if (sameFile(source, own)) {
        if (!fitted.isNull())
            fitted.save(own, "PNG");
        return own;
    }
    QDir().mkpath(data);
    const QImage stored = fitted.isNull() ? QImage() : asStored(fitted);
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const QString target = n == 1 ? own : data + name + QStringLiteral("-%1.png").arg(n);
        if (!QFileInfo::exists(target)) {
            const bool written = !fitted.isNull() && fitted.save(target, "PNG");
            if (created)
                *created = written;
            return target;
        }
        // The same picture is shared; a different one keeps its file, which steps may use.
        if (!stored.isNull() && holdsPicture(target, stored))
            return target;
    }
    qWarning() << "No free name for the picture" << source;
    return QString();
}

QString VireloEditorExercisesStep::addPicture(const QString &path)
{
    bool created = false;
    const QString stored = writeTemporaryImageFile(path, &created);
    // A name typed for a file that is not there, a folder, a file that is no picture: a step
    // without its picture, which the module could not be saved with, is not made; the
    // teacher is told which file was refused.
    if (stored.isEmpty() || !QImageReader(stored).canRead()) {
        auto *box = new VireloMessageBoxV1(VireloEditor::tr("Ajouter des images"),
                                           VireloEditor::tr("« %1 » n'est pas une image que l'éditeur sait lire : elle n'a pas été ajoutée.")
                                               .arg(lastPart(path))
                                               .toHtmlEscaped(),
                                           true, m_editor->mainWindowWidget());
        box->setObjectName(QStringLiteral("editorPictureRefusedBox"));
        vroEditorFitBox(box);
        box->show();
        box->raise();
        return QString();
    }
    if (created)
        m_editor->m_choiceFiles[stored] << stored;
    appendPictureItem(ui->lwImages, stored, QString(), QString(), -1);
    if (ui->lwImages->count() > kMaxPicturesPerExercise - 1) {
        QMessageBox::warning(m_editor, QCoreApplication::applicationName(), VireloEditor::tr("On ne peut choisir que 8 images"),
                             QMessageBox::Ok);
        on_btnLeavePicturesChoice_clicked();
    }
    if (ui->lwImages->count() > 2)
        ui->btnAjouteExercice->setEnabled(true);
    return stored;
}

// --- The picture choice ----------------------------------------------------------------------

void VireloEditorExercisesStep::setStepBarUsable(bool usable)
{
    m_editor->m_stepBar->vroWidgetAssistantSetRetourEnabled(usable);
    m_editor->m_stepBar->vroWidgetAssistantSetSuivantEnabled(usable);
    m_editor->m_stepBar->vroWidgetAssistantSetEtapesCliquables(usable);
}

void VireloEditorExercisesStep::on_btnAjouteImage_clicked()
{
    setStepBarUsable(false);
    m_editor->m_choiceFiles.clear();
    cloneListWidgetImages(ui->lwImagesExercice, ui->lwImages);
    m_editor->m_picturesDialog->show();
    ui->swAssistant->setCurrentWidget(ui->pageEditorSelectPictures);
}

void VireloEditorExercisesStep::on_btnLeavePicturesChoice_clicked()
{
    // The choice list is only the exercise's while the choice is open.
    if (ui->swAssistant->currentWidget() != ui->pageEditorSelectPictures)
        return;
    ui->swAssistant->setCurrentWidget(ui->pageEditorExercises);
    setStepBarUsable(true);
    // The steps may come back reordered: the other accepted orders follow their pictures.
    QHash<int, int> renumbered;
    for (int row = 0; row < ui->lwImages->count(); ++row) {
        const QVariant before = ui->lwImages->item(row)->data(kRoleStep);
        if (before.isValid())
            renumbered.insert(before.toInt() + 1, row + 1);
    }
    remapAlternatives(renumbered);
    // Pictures added, taken away or reordered are a change of the module.
    QStringList before, after;
    for (int row = 0; row < ui->lwImagesExercice->count(); ++row)
        before << ui->lwImagesExercice->item(row)->data(kRolePicture).toString();
    for (int row = 0; row < ui->lwImages->count(); ++row)
        after << ui->lwImages->item(row)->data(kRolePicture).toString();
    if (before != after)
        m_editor->slotVroEditorSomethingHasChanged();
    cloneListWidgetImages(ui->lwImages, ui->lwImagesExercice);
    m_editor->m_choiceFiles.clear();
    ui->lwImagesExercice->setCurrentRow(0);
    const int count = ui->lwImages->count();
    ui->btnSupprimeImage->setEnabled(count >= 1);
    ui->btnAutresSolutions->setEnabled(count >= 2);
    if (count >= kMaxPicturesPerExercise)
        ui->btnAjouteImage->setEnabled(false);
}

void VireloEditorExercisesStep::slotVroEditorPicturesFileDialogAcceptClicked()
{
    m_editor->m_picturesDialog->show();
}

void VireloEditorExercisesStep::slotVroEditorPicturesFileDialogFileSelected(QString path)
{
    if (!path.isEmpty())
        addPicture(path);
}

void VireloEditorExercisesStep::slotVroEditorPicturesFileDialogRejectClicked()
{
    ui->swAssistant->setCurrentWidget(ui->pageEditorExercises);
    setStepBarUsable(true);
    // The pictures of this visit are not added: what it wrote for them goes again, so that
    // the package does not carry files no step uses.
    for (auto it = m_editor->m_choiceFiles.cbegin(); it != m_editor->m_choiceFiles.cend(); ++it) {
        if (isUsedByAnotherStep(it.key()))
            continue;
        for (const QString &file : it.value())
            QFile::remove(file);
    }
    m_editor->m_choiceFiles.clear();
}

void VireloEditorExercisesStep::slotVroEditorAddMediathequePicture(QSharedPointer<VireloFileV1> file, int code)
{
    Q_UNUSED(file)
    // Only a download opened as a package is new in the widget's module object; a download
    // arriving after the choice was left has no choice to join.
    if (code != 1 || ui->swAssistant->currentWidget() != ui->pageEditorSelectPictures || !m_editor->m_vireloFile)
        return;
    const QSharedPointer<VireloFileV1> library = ui->vroMediathequeGet->vroGetFile();
    if (!library)
        return;
    const QFileInfo first = library->vroFileGetFileInfo(0);
    if (first.filePath().isEmpty())
        return;
    const QString stored = addPicture(first.absoluteFilePath());
    if (stored.isEmpty())
        return;
    // The document's metadata is kept under the name its picture got in the module.
    const QString base = QFileInfo(stored).completeBaseName();
    const QString xml = m_editor->m_repertoireTemporaire + QStringLiteral("/data/") + base + QStringLiteral(".xml");
    const bool existed = QFileInfo::exists(xml);
    if (m_editor->m_vireloFile->vroFileWriteDataLOM(ui->vroMediathequeGet->vroGetLOM(), base) && !existed)
        m_editor->m_choiceFiles[stored] << xml;
}

// --- Deleting a step -------------------------------------------------------------------------

void VireloEditorExercisesStep::on_btnSupprimeImage_clicked()
{
    QListWidget *steps = ui->lwImagesExercice;
    const int row = steps->currentRow();
    if (steps->count() > 0 && row >= 0) {
        QListWidgetItem *item = steps->item(row);
        for (int role : { kRolePicture, kRoleSound }) {
            const QString path = item->data(role).toString();
            if (!path.isEmpty() && !isUsedByAnotherStep(path, item))
                QFile::remove(path);
        }
        m_editor->m_images.remove(m_editor->m_exerciceCourant);
        m_editor->m_sons.remove(m_editor->m_exerciceCourant);
        m_editor->m_textes.remove(m_editor->m_exerciceCourant);
        ui->lbImage->clear();
        ui->teTexteImage->clear();
        ui->leCheminSon->clear();
        // The other accepted orders lose this picture and the following ones move up a
        // number when the maps are written again below.
        delete steps->takeItem(row);
    }
    if (steps->count() == 0) {
        ui->btnSupprimeImage->setEnabled(false);
        ui->btnChoisirSon->setEnabled(false);
        ui->btnEnregistrer->setEnabled(false);
    }
    saveCurrentExercise();
    ui->btnAjouteImage->setEnabled(true);
}

// --- Other accepted orders -------------------------------------------------------------------

void VireloEditorExercisesStep::remapAlternatives(const QHash<int, int> &oldToNew)
{
    if (!m_editor->m_reponsesAlternatives.contains(m_editor->m_exerciceCourant))
        return;
    const auto shown = [](const QStringList &numbers) { return numbers.join(QStringLiteral(", ")); };
    QString result;
    QStringList kept;
    QStringList told;
    const QString encoded = m_editor->m_reponsesAlternatives.value(m_editor->m_exerciceCourant);
    const QStringList solutions = encoded.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int s = 0; s < solutions.size(); ++s) {
        QStringList before;
        QStringList numbers;
        bool lost = false;
        bool moved = false;
        for (const QString &piece : solutions.at(s).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int number = piece.trimmed().toInt(&ok);
            before << piece.trimmed();
            if (ok && oldToNew.contains(number)) {
                numbers << QString::number(oldToNew.value(number));
                moved = moved || oldToNew.value(number) != number;
            } else {
                lost = true;
            }
        }
        // An order the steps' changes did not touch stays as the teacher made it.
        if (!lost && !moved) {
            kept << numbers.join(QLatin1Char(','));
            result += numbers.join(QLatin1Char(',')) + QLatin1Char(';');
            continue;
        }
        // An order that now reads like the steps' own order, or like an order kept before
        // it, accepts nothing more: it goes, and the teacher hears of it.
        QStringList normal;
        for (int n = 1; n <= numbers.size(); ++n)
            normal << QString::number(n);
        const QString column = VireloEditor::tr("Solution %1").arg(s + 2);
        if (numbers.isEmpty() || numbers == normal || kept.contains(numbers.join(QLatin1Char(',')))) {
            told << VireloEditor::tr("%1 (%2) est retirée : elle ne diffère plus de l'ordre des images ou d'une autre solution.")
                        .arg(column, shown(before));
            continue;
        }
        if (lost)
            told << VireloEditor::tr("%1 (%2) devient %3.").arg(column, shown(before), shown(numbers));
        kept << numbers.join(QLatin1Char(','));
        result += numbers.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    m_editor->m_reponsesAlternatives[m_editor->m_exerciceCourant] = result;
    showAlternativesCount();
    if (told.isEmpty())
        return;
    m_editor->slotVroEditorSomethingHasChanged();
    QStringList lines;
    for (const QString &line : told)
        lines << line.toHtmlEscaped();
    auto *box = new VireloMessageBoxV1(VireloEditor::tr("Autres solutions acceptables"),
                                       VireloEditor::tr("Les images de l'exercice ont changé, ses autres solutions aussi :").toHtmlEscaped()
                                           + QStringLiteral("<br/>") + lines.join(QStringLiteral("<br/>")),
                                       true, m_editor->mainWindowWidget());
    box->setObjectName(QStringLiteral("editorAlternativesChangedBox"));
    vroEditorFitBox(box);
    box->show();
    box->raise();
}

void VireloEditorExercisesStep::showAlternativesCount()
{
    const int count = m_editor->m_reponsesAlternatives.value(m_editor->m_exerciceCourant).count(QLatin1Char(';'));
    ui->leAutresSolutions->setText(VireloEditor::tr("%n autre(s) solution(s) acceptable(s)", nullptr, count));
}

void VireloEditorExercisesStep::on_btnAutresSolutions_clicked()
{
    m_editor->m_stepBar->vroWidgetAssistantSetRetourEnabled(false);
    m_editor->m_stepBar->vroWidgetAssistantSetSuivantEnabled(false);
    saveCurrentExercise();
    QCheckBox *const checks[] = { ui->chkbSolution1, ui->chkbSolution2, ui->chkbSolution3, ui->chkbSolution4 };
    QListWidget *const lists[] = { ui->lwImagesSolution1, ui->lwImagesSolution2, ui->lwImagesSolution3,
                                   ui->lwImagesSolution4 };
    for (QCheckBox *check : checks)
        check->setChecked(false);
    const QString stored = m_editor->m_reponsesAlternatives.value(m_editor->m_exerciceCourant);
    const int k = stored.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
    if (k <= kSolutionColumns) {
        for (int c = k; c >= 1; --c) {
            {
                // Checking a restored column must not refill it with the steps' order.
                const QSignalBlocker block(checks[c - 1]);
                checks[c - 1]->setChecked(true);
            }
            lists[c - 1]->setEnabled(true);
            restoreListWidgetImages(lists[c - 1], c);
        }
    }
    ui->swAssistant->setCurrentIndex(kSolutionsPage);
}

void VireloEditorExercisesStep::restoreListWidgetImages(QListWidget *list, int n)
{
    list->clear();
    const QStringList solutions = m_editor->m_reponsesAlternatives.value(m_editor->m_exerciceCourant).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QMap<int, QString> pictures = m_editor->m_images.value(m_editor->m_exerciceCourant);
    for (const QString &piece : solutions.value(n - 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int step = piece.trimmed().toInt(&ok) - 1;
        // A number that names no step of the exercise shows nothing.
        if (ok && pictures.contains(step))
            appendPictureItem(list, pictures.value(step), QString(), QString(), step);
    }
}

void VireloEditorExercisesStep::initListWidgetImages(QListWidget *list)
{
    const QMap<int, QString> pictures = m_editor->m_images.value(m_editor->m_exerciceCourant);
    for (int i = 0; i < ui->lwImagesExercice->count(); ++i)
        appendPictureItem(list, pictures.value(i), QString(), QString(), i);
}

void VireloEditorExercisesStep::solutionToggled(int column, bool checked)
{
    QListWidget *const lists[] = { ui->lwImagesSolution1, ui->lwImagesSolution2, ui->lwImagesSolution3,
                                   ui->lwImagesSolution4 };
    QListWidget *list = lists[column - 1];
    if (!checked) {
        list->setEnabled(false);
        return;
    }
    list->setEnabled(true);
    // The first column keeps an arrangement made earlier; the others start again.
    if (column == 1 && list->count() > 0)
        return;
    list->clear();
    initListWidgetImages(list);
}

void VireloEditorExercisesStep::on_chkbSolution1_toggled(bool checked)
{
    solutionToggled(1, checked);
}

void VireloEditorExercisesStep::on_chkbSolution2_toggled(bool checked)
{
    solutionToggled(2, checked);
}

void VireloEditorExercisesStep::on_chkbSolution3_toggled(bool checked)
{
    solutionToggled(3, checked);
}

void VireloEditorExercisesStep::on_chkbSolution4_toggled(bool checked)
{
    solutionToggled(4, checked);
}

void VireloEditorExercisesStep::on_btnFinAutresSolutions_clicked()
{
    m_editor->m_stepBar->vroWidgetAssistantSetRetourEnabled(true);
    m_editor->m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
    const QCheckBox *const checks[] = { ui->chkbSolution1, ui->chkbSolution2, ui->chkbSolution3, ui->chkbSolution4 };
    const QListWidget *const lists[] = { ui->lwImagesSolution1, ui->lwImagesSolution2, ui->lwImagesSolution3,
                                         ui->lwImagesSolution4 };
    QString solutions;
    for (int c = 0; c < kSolutionColumns; ++c) {
        if (!checks[c]->isChecked())
            continue;
        QStringList numbers;
        for (int i = 0; i < lists[c]->count(); ++i)
            numbers << QString::number(lists[c]->item(i)->data(kRoleStep).toInt() + 1);
        // An empty column is no order at all.
        if (!numbers.isEmpty())
            solutions += numbers.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    if (solutions != m_editor->m_reponsesAlternatives.value(m_editor->m_exerciceCourant))
        m_editor->slotVroEditorSomethingHasChanged();
    m_editor->m_reponsesAlternatives[m_editor->m_exerciceCourant] = solutions;
    showAlternativesCount();
    ui->swAssistant->setCurrentIndex(kExercisesPage);
}
