/*
 * Runs the exercises page: it adds, deletes, renames and shows exercises, and checks that a module
 * is complete enough to use. The widget owns none of the module's data; it moves steps between the
 * picture list on screen and the maps in VireloEditor, which are keyed by exercise index and then
 * step index. The exercise on display lives in the list until saveCurrentExercise() copies it into
 * the maps, so that call has to come before the current index changes or the maps are read as a
 * whole. An index of -1 means no exercise is on display, and saving then does nothing.
 */
#include "vireloeditorexercisesstep.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"
#include "vireloeditorsteps.h"

#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>

using namespace VireloEditorSteps;

VireloEditorExercisesStep::VireloEditorExercisesStep(QWidget *parent)
    : QWidget(parent)
{
}

// Must run before anything else here, as the other methods use both pointers without checking
// them.
void VireloEditorExercisesStep::bindEditor(VireloEditor *editor, Ui::VireloEditor *form)
{
    m_editor = editor;
    ui = form;
}

void VireloEditorExercisesStep::on_btnAjouteExercice_clicked()
{
    ui->btnAjouteImage->setEnabled(true);
    auto *item = new QListWidgetItem(VireloEditor::tr("Exercice %1").arg(ui->lwExercices->count() + 1));
    ui->lwExercices->addItem(item);
    ui->lwExercices->clearSelection();
    // Making the new item current changes the row, and the row handler saves the previous exercise
    // and empties the page. The save further down therefore finds no steps to write under the new
    // index.
    ui->lwExercices->setCurrentItem(item);
    item->setSelected(true);
    saveCurrentExercise();
    initNewExercise();
    m_editor->slotVroEditorSomethingHasChanged();
    ui->btnAjouteExercice->setEnabled(false);
    m_editor->m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, false);
    ui->btnEnregistrer->show();
}

void VireloEditorExercisesStep::initNewExercise()
{
    const int row = ui->lwExercices->currentRow();
    ui->leTitreExercice->clear();
    ui->leTitreExercice->setPlaceholderText(VireloEditor::tr("Saisir le titre de l'exercice n°%1").arg(row + 1));
    ui->teTexteImage->setEnabled(true);
    ui->lwImagesExercice->clear();
    ui->lbImage->clear();
    ui->leCheminSon->clear();
    ui->teTexteImage->clear();
    ui->btnChoisirSon->setEnabled(false);
    ui->btnSupprimeImage->setEnabled(false);
    ui->btnAutresSolutions->setEnabled(false);
    ui->btnEnregistrer->setEnabled(false);
    m_editor->m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    // The map gets a default title while the field stays empty with a placeholder: row 0 is stored
    // as number 1. An exercise the teacher never names still has a title.
    m_editor->m_titresExercices[row] = VireloEditor::tr("Exercice n°%1").arg(row + 1);
    showAlternativesCount();
}

void VireloEditorExercisesStep::on_lwExercices_currentRowChanged(int row)
{
    // Saving comes first, while the index still names the exercise being left; after the next line
    // its steps would be filed under the new one.
    saveCurrentExercise();
    m_editor->m_exerciceCourant = row;
    for (QListWidget *list : { ui->lwImagesSolution1, ui->lwImagesSolution2, ui->lwImagesSolution3, ui->lwImagesSolution4 })
        list->clear();
    for (QCheckBox *box : { ui->chkbSolution1, ui->chkbSolution2, ui->chkbSolution3, ui->chkbSolution4 })
        box->setChecked(false);
    restoreExercisePage(row);
}

// Rebuilds the page from the maps alone, so unsaved steps in the list are lost unless they were
// saved before the call.
void VireloEditorExercisesStep::restoreExercisePage(int page)
{
    ui->leTitreExercice->setPlaceholderText(VireloEditor::tr("Saisir le titre de l'exercice n°%1").arg(ui->lwExercices->currentRow() + 1));
    ui->btnAjouteImage->setEnabled(true);
    ui->teTexteImage->setEnabled(true);
    {
        // Emptying the page is not an edit of the step on display.
        const QSignalBlocker blockList(ui->lwImagesExercice);
        const QSignalBlocker blockText(ui->teTexteImage);
        ui->lwImagesExercice->clear();
        ui->teTexteImage->clear();
    }
    ui->lbImage->clear();
    ui->leTitreExercice->clear();
    ui->leCheminSon->clear();
    m_editor->m_exerciceCourant = page;
    ui->leTitreExercice->setText(m_editor->m_titresExercices.value(page));
    // value() gives an empty map for an unknown page, including -1, without creating an entry for
    // it.
    const QMap<int, QString> images = m_editor->m_images.value(page);
    const QMap<int, QString> textes = m_editor->m_textes.value(page);
    const QMap<int, QString> sons = m_editor->m_sons.value(page);
    {
        const QSignalBlocker blockList(ui->lwImagesExercice);
        const QSignalBlocker blockText(ui->teTexteImage);
        // Relies on step keys running from 0 without gaps: three pictures are read as steps 0, 1
        // and 2. A missing text or sound reads as empty.
        for (int i = 0; i < images.size(); ++i) {
            appendStepItem(images.value(i), textes.value(i), sons.value(i));
            // Escaping keeps typed characters literal: "a<b" shows as written instead of being
            // read as the start of a tag.
            ui->teTexteImage->setHtml(textes.value(i).toHtmlEscaped());
            ui->leCheminSon->setText(lastPart(sons.value(i)));
        }
    }
    const int count = ui->lwImagesExercice->count();
    // This sits after the blocked scope on purpose, so that selecting the first step does send its
    // signal.
    if (count > 0)
        ui->lwImagesExercice->setCurrentRow(0);
    if (count >= kMaxPicturesPerExercise)
        ui->btnAjouteImage->setEnabled(false);
    // Removing needs one picture, but another accepted order needs two, since a single picture can
    // only be in one order.
    ui->btnSupprimeImage->setEnabled(count >= 1);
    ui->btnAutresSolutions->setEnabled(count >= 2);
    if (count == 0) {
        ui->btnChoisirSon->setEnabled(false);
        ui->btnEnregistrer->setEnabled(false);
        // No step, nothing to hear or to record over.
        m_editor->m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    }
    showAlternativesCount();
}

void VireloEditorExercisesStep::on_btnDeleteCurrentExercise_clicked()
{
    const int current = m_editor->m_exerciceCourant;
    if (current < 0)
        return;
    // The exercise leaves both maps before the remaining paths are gathered, so its own use of a
    // file does not count. A picture or sound shared with another exercise stays on disk.
    const QMap<int, QString> takenImages = m_editor->m_images.take(current);
    const QMap<int, QString> takenSons = m_editor->m_sons.take(current);
    QSet<QString> stillUsed;
    for (const QMap<int, QString> &steps : qAsConst(m_editor->m_images))
        for (const QString &path : steps)
            stillUsed.insert(path);
    for (const QMap<int, QString> &steps : qAsConst(m_editor->m_sons))
        for (const QString &path : steps)
            stillUsed.insert(path);
    for (const QString &path : takenImages) {
        const bool remove = !path.isEmpty() && !stillUsed.contains(path);
        if (remove)
            QFile::remove(path);
        if (m_editor->m_localDebug)
            qDebug() << (remove ? "        image enlevée : " : "        image pas enlevée") << path;
    }
    for (const QString &path : takenSons) {
        const bool remove = !path.isEmpty() && !stillUsed.contains(path);
        if (remove)
            QFile::remove(path);
        if (m_editor->m_localDebug)
            qDebug() << (remove ? "        Son enlevé : " : "        Son pas enlevé") << path;
    }
    m_editor->m_textes.remove(current);
    m_editor->m_reponsesAlternatives.remove(current);
    m_editor->m_titresExercices.remove(current);

    // With the list empty, the save made by the row handler at the end writes nothing, so the
    // deleted steps cannot come back under another exercise's index.
    ui->lwImagesExercice->clear();
    {
        // Without the block, taking the row out could run the row handler while the maps still
        // have their old numbering. takeItem() hands the item over, hence the delete.
        const QSignalBlocker block(ui->lwExercices);
        delete ui->lwExercices->takeItem(current);
    }
    // The following exercises move down one index in every map.
    auto shift = [](auto &map, int from, int count) {
        // The count is taken after the row is gone. Deleting exercise 1 of 4 leaves count 3: key 2
        // moves to 1, then 3 to 2. Where the next exercise has no entry, the key is removed so
        // that it does not keep a neighbour's value.
        for (int k = from; k < count; ++k) {
            if (map.contains(k + 1))
                map.insert(k, map.take(k + 1));
            else
                map.remove(k);
        }
    };
    const int count = ui->lwExercices->count();
    shift(m_editor->m_images, current, count);
    shift(m_editor->m_sons, current, count);
    shift(m_editor->m_textes, current, count);
    shift(m_editor->m_reponsesAlternatives, current, count);
    shift(m_editor->m_titresExercices, current, count);

    // The page does not stay without an exercise: deleting the last one creates a fresh one in its
    // place.
    if (ui->lwExercices->count() == 0) {
        // Nothing on display belongs to the deleted exercise any more.
        m_editor->m_exerciceCourant = -1;
        on_btnAjouteExercice_clicked();
    }
    // The exercise before the deleted one is shown; deleting the first shows the new index 0.
    m_editor->m_exerciceCourant = qMax(0, current - 1);
    {
        const QSignalBlocker block(ui->lwExercices);
        ui->lwExercices->setCurrentRow(m_editor->m_exerciceCourant);
    }
    // Called directly because the selection above was silent, and because selecting a row that is
    // already current sends no signal anyway.
    on_lwExercices_currentRowChanged(m_editor->m_exerciceCourant);
}

void VireloEditorExercisesStep::on_leTitreExercice_editingFinished()
{
    if (m_editor->m_exerciceCourant < 0)
        return;
    // Leaving the field unchanged is no change.
    QString &title = m_editor->m_titresExercices[m_editor->m_exerciceCourant];
    const bool changed = ui->leTitreExercice->text() != title;
    title = ui->leTitreExercice->text();
    if (QListWidgetItem *item = ui->lwExercices->item(m_editor->m_exerciceCourant))
        item->setText(ui->leTitreExercice->text());
    if (changed)
        m_editor->slotVroEditorSomethingHasChanged();
}

// Tells whether a file must be kept: a path counts as used whether a step has it as its picture or
// as its sound.
bool VireloEditorExercisesStep::isUsedByAnotherStep(const QString &path, const QListWidgetItem *except) const
{
    // Steps without a sound hold an empty path, which would otherwise match one another.
    if (path.isEmpty())
        return false;
    // The exercise on display is read from its list (its maps may lag behind), every other
    // one from the maps.
    for (int j = 0; j < ui->lwImagesExercice->count(); ++j) {
        const QListWidgetItem *item = ui->lwImagesExercice->item(j);
        if (item != except && (item->data(kRolePicture).toString() == path || item->data(kRoleSound).toString() == path))
            return true;
    }
    for (const auto *maps : { &m_editor->m_images, &m_editor->m_sons }) {
        for (auto it = maps->cbegin(); it != maps->cend(); ++it) {
            if (it.key() == m_editor->m_exerciceCourant)
                continue;
            for (const QString &used : it.value())
                if (used == path)
                    return true;
        }
    }
    return false;
}

void VireloEditorExercisesStep::saveCurrentExercise()
{
    if (m_editor->m_exerciceCourant < 0)
        return;
    // Each item still carries the step index it had when the maps were last written: steps
    // dragged into another order or deleted since then take the other accepted orders with
    // them, and from now on the rows are the step indexes again.
    if (ui->lwImagesExercice->count() > 0) {
        QHash<int, int> renumbered;
        for (int j = 0; j < ui->lwImagesExercice->count(); ++j) {
            const QVariant before = ui->lwImagesExercice->item(j)->data(kRoleStep);
            // Step indexes start at 0, picture numbers at 1. If the last of three steps is dragged
            // to the front, the rows carry 2, 0, 1, giving 3 to 1, 1 to 2 and 2 to 3. A step
            // without an index is new and has no old number to map. A second save in a row maps
            // each number to itself.
            if (before.isValid())
                renumbered.insert(before.toInt() + 1, j + 1);
            ui->lwImagesExercice->item(j)->setData(kRoleStep, j);
        }
        remapAlternatives(renumbered);
    }
    for (int j = 0; j < ui->lwImagesExercice->count(); ++j) {
        const QListWidgetItem *item = ui->lwImagesExercice->item(j);
        m_editor->m_images[m_editor->m_exerciceCourant][j] = item->data(kRolePicture).toString();
        m_editor->m_textes[m_editor->m_exerciceCourant][j] = item->data(kRoleText).toString();
        m_editor->m_sons[m_editor->m_exerciceCourant][j] = item->data(kRoleSound).toString();
    }
}

// Saves the exercise on display first, so the checks see what is on screen. All checks run even
// after a failure, so reasons, when given, collects one entry per failing exercise and check, and
// the same sentence can appear several times.
bool VireloEditorExercisesStep::checkDatas(QStringList *reasons)
{
    saveCurrentExercise();
    const int count = ui->lwExercices->count();
    // A module without any exercise has nothing to try, save or publish.
    bool ok = count > 0;
    if (!ok && reasons)
        *reasons << VireloEditor::tr("Il n'y a aucun exercice dans ce module.");
    for (int i = 0; i < count; ++i) {
        if (m_editor->m_images.value(i).size() < kMinPicturesPerExercise) {
            ok = false;
            if (reasons)
                *reasons << VireloEditor::tr("Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !");
        }
    }
    if (ui->chkbAssocieTextesImages->isChecked()) {
        for (int i = 0; i < count; ++i) {
            const int steps = m_editor->m_images.value(i).size();
            for (int k = 0; k < steps; ++k) {
                // A text missing from the map counts as empty too. The first gap ends the search,
                // so an exercise lacking three texts adds a single reason.
                if (m_editor->m_textes.value(i).value(k).isEmpty()) {
                    ok = false;
                    if (reasons)
                        *reasons << VireloEditor::tr("Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"");
                    break;
                }
            }
        }
    }
    return ok;
}
