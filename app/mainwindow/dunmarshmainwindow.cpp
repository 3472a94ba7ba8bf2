/*
 * Extends the state-machine main window with a print page, the choice of exercises a module
 * offers, and the launch and return of those exercises. Entering the home state reads the module's
 * configuration and enables the matching zones and menu entries; one of these then launches an
 * exercise, whose exit signal brings the window back. The overridden slots do their own part and
 * also call the base class, which keeps the common behaviour. The running exercise and its save
 * transition are shared state: the launch sets them, and the return or the destructor clears them.
 */
#include "dunmarshmainwindow.h"
#include "ui_dunmarshmainwindowstatemachinev1.h"

#include "activityfilter.h"
#include "dunmarshstringevent.h"
#include "exerciceassocietexte.h"
#include "exerciceecoutehistoire.h"
#include "exerciceenregistre.h"
#include "exerciceimagesenordre.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "vireloeditor.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelopageaccueilv1/virelozonev1.h"
#include "virelotextev1/virelotextev1.h"

#include <QAbstractTransition>
#include <QAction>
#include <QDebug>
#include <QFileInfo>
#include <QHistoryState>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedPointer>
#include <QSettings>
#include <QSignalTransition>
#include <QState>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

// The if/else form lets a whole "<<" chain hang on the else branch, so its operands are not
// evaluated while tracing is off. It reads m_localDebugPrint and so works only inside members of
// this class.
#define DMMW_TRACE if (!m_localDebugPrint) {} else qDebug()

namespace {
// The exercise numbers of the home-page zones and of the "Exercices" entries.
enum ExerciseNumber {
    // The values index the zones, the menu entries and the offered[] table alike, and they are
    // also what a sender's object name is converted to. Reordering them means reordering all of
    // these together.
    ImagesEnOrdreSansTexte = 0,
    ImagesEnOrdreAvecTexte = 1,
    AssocieTexte = 2,
    Enregistre = 3,
    EcouteHistoire = 4,
    ExerciseCount = 5
};

// Milliseconds: twelve seconds without user input before the hint, once a module is there.
const int kIdleWithModule = 12000;
}

// The print page is built first because the transitions below need its button and its action as
// senders.
DunmarshMainWindow::DunmarshMainWindow(QWidget *parent)
    : DunmarshMainWindowStateMachineV1(parent)
    , m_localDebugPrint(false)
    , m_actionImprimer(nullptr)
    , m_btnBackToPreviousPage(nullptr)
    , m_pageImpression(nullptr)
    , m_texte(nullptr)
    , m_printPageState(nullptr)
    , m_saveRequestTransition(nullptr)
{
    setAttribute(Qt::WA_QuitOnClose);
    setAttribute(Qt::WA_DeleteOnClose);
    buildPrintPage();

    m_printPageState = new QState();
    m_printPageState->setObjectName(QStringLiteral("printPageState"));
    // The machine takes ownership of the state, which was created without a parent.
    m_stateMachine.addState(m_printPageState);
    // The target is the history state rather than a fixed one, so the same button returns to
    // whichever state printing was asked from.
    m_printPageState->addTransition(m_btnBackToPreviousPage, &QPushButton::clicked, m_historyState);
    m_homeState->addTransition(m_actionImprimer, &QAction::triggered, m_printPageState);
    connect(m_printPageState, &QState::entered, this, &DunmarshMainWindow::slotVroDMMWPrintStateEntered,
            Qt::UniqueConnection);
    // Connected before the machine runs: on a trigger the page is filled before the machine
    // moves to the print state.
    connect(m_actionImprimer, &QAction::triggered, this, &DunmarshMainWindow::on_actionImprimer_triggered,
            Qt::UniqueConnection);
    // The transitions leaving the editor need the editor object as sender, so they wait for this
    // signal.
    connect(this, &DunmarshMainWindowStateMachineV1::signalVroDMMSMeditorCreated, this,
            &DunmarshMainWindow::slotVroDMMWSMeditorCreated, Qt::UniqueConnection);
}

DunmarshMainWindow::~DunmarshMainWindow()
{
    DMMW_TRACE << "~DunmarshMainWindow" << "++++++++ Destructeur";
    // An exercise still running (the window quit over it) ends now, while the window is
    // whole, without sending the window home: its own clean-up still runs.
    if (m_exercise) {
        // Cut before the deletion below, so that an exit signal sent while the exercise is
        // destroyed cannot call the return slot on a window being torn down.
        disconnect(m_exercise, nullptr, this, nullptr);
        if (m_saveRequestTransition) {
            // removeTransition gives up ownership, which is why the delete follows. The transition
            // goes before the exercise because the exercise is its sender.
            m_exerciseState->removeTransition(m_saveRequestTransition);
            delete m_saveRequestTransition;
            m_saveRequestTransition = nullptr;
        }
        delete m_exercise.data();
    }
}

// The text is created once by the constructor through buildPrintPage and belongs to the print
// page; callers must not delete it.
VireloTexteV1 *DunmarshMainWindow::vroDMMWgetTexte() const
{
    return m_texte;
}

QAction *DunmarshMainWindow::vroDMMWgetPrintAction() const
{
    return m_actionImprimer;
}

// Creates the page and the action without wiring them to the machine, which the constructor does
// afterwards. Everything made here ends up owned by the window's widgets or by the window itself.
void DunmarshMainWindow::buildPrintPage()
{
    m_pageImpression = new QWidget();
    m_pageImpression->setObjectName(QStringLiteral("pageImpression"));
    QVBoxLayout *layout = new QVBoxLayout(m_pageImpression);
    m_texte = new VireloTexteV1(nullptr);
    layout->insertWidget(0, m_texte);
    m_btnBackToPreviousPage = new QPushButton(tr("Retour"));
    m_btnBackToPreviousPage->setObjectName(QStringLiteral("btnBackToPreviousPage"));
    layout->insertWidget(1, m_btnBackToPreviousPage);
    // The stacked widget takes ownership of the page, and with it of the text and the button in
    // its layout.
    ui->swMainWindow->addWidget(m_pageImpression);

    m_actionImprimer = new QAction(this);
    m_actionImprimer->setObjectName(QStringLiteral("actionImprimer"));
    // The translation context is the base class's name, so these texts are looked up under that
    // context and not under this class's.
    m_actionImprimer->setText(QCoreApplication::translate("DunmarshMainWindowStateMachineV1", "Im&primer..."));
    m_actionImprimer->setToolTip(QCoreApplication::translate("DunmarshMainWindowStateMachineV1", "Imprimer les exercices"));
    m_actionImprimer->setShortcut(QKeySequence(QCoreApplication::translate("DunmarshMainWindowStateMachineV1", "Ctrl+P")));
    // Stays disabled until the home state is entered with module files present.
    m_actionImprimer->setEnabled(false);
    // Both insertions go just before the quit entry, which gives the order print, separator, quit.
    ui->menuFichier->insertAction(ui->actionQuitter, m_actionImprimer);
    ui->menuFichier->insertSeparator(ui->actionQuitter);
}

// Gives the editor two ways to the print page: the menu action and the editor's own print signal.
// Only the first also triggers the slot that fills the page.
void DunmarshMainWindow::slotVroDMMWSMeditorCreated()
{
    m_editorState->addTransition(m_actionImprimer, &QAction::triggered, m_printPageState);
    m_editorState->addTransition(m_editor, &VireloEditor::signalVroEditorPrintPage, m_printPageState);
}

// ---------------------------------------------------------------------------------------
// Home state and exercises

void DunmarshMainWindow::slotVroDMMWSMhomeStateEntered()
{
    // The test is on the module's files, not on its name, so a module being tried counts as
    // present here.
    if (!moduleFiles().isEmpty()) {
        const QString moduleDir = m_vireloFile->vroFileGetDirectory().absolutePath();
        // The settings object belongs to this method and is deleted at the end of the block.
        QScopedPointer<QSettings> conf(VireloModuleConfigV1::open(moduleDir));
        const QList<VireloZoneV1 *> zones = m_pageAccueil->getZones();
        const QList<QAction *> entries = ui->menuExercices->actions();
        // The order must follow ExerciseNumber. When their key is missing, types 0 and 2 are off
        // while 3 and 4 are on, so a module that says nothing about them still offers recording
        // and listening.
        const bool offered[ExerciseCount] = {
            conf->value(QStringLiteral("typeImagesEnOrdre"), false).toBool(),
            // "afficherTexteImages" in modules of format "1" (or without a version).
            VireloModuleConfigV1::withTextsFlag(*conf),
            conf->value(QStringLiteral("typeAssocieTexte"), false).toBool(),
            conf->value(QStringLiteral("typeEnregistre"), true).toBool(),
            conf->value(QStringLiteral("typeEcoute"), true).toBool(),
        };
        // Each list has its own bound check, so a menu or a page with fewer than five items is
        // filled as far as it goes.
        for (int n = 0; n < ExerciseCount; ++n) {
            if (n < entries.size())
                entries.at(n)->setEnabled(offered[n]);
            if (n < zones.size())
                zones.at(n)->setActif(offered[n]);
        }
        m_actionImprimer->setEnabled(true);
        m_hintText = hintText();
        // The hint box gets its new text now and is hidden at once; the text waits there for the
        // next time the box is shown.
        m_hintBox->setMessage(tr("On y va ?"), m_hintText, m_hintBox->getWink());
        m_hintBox->hide();
        // The running countdown keeps its old length; the filter uses the new interval from its
        // next restart.
        m_activityFilter->setInterval(kIdleWithModule);
    } else {
        // Nothing to play or print: a new module never saved, or one let go in the editor.
        const QList<VireloZoneV1 *> zones = m_pageAccueil->getZones();
        for (QAction *entry : ui->menuExercices->actions())
            entry->setEnabled(false);
        for (VireloZoneV1 *zone : zones)
            zone->setActif(false);
        m_actionImprimer->setEnabled(false);
    }
    // Runs last and in both cases, once the zones and entries have their final state.
    DunmarshMainWindowStateMachineV1::slotVroDMMWSMhomeStateEntered();
}

// Without a module the base class's hint is kept; the text here speaks of active zones, which only
// a module can provide.
QString DunmarshMainWindow::hintText() const
{
    if (!hasModule())
        return DunmarshMainWindowStateMachineV1::hintText();
    return tr("Clique sur la flèche d'une des zones actives pour lancer un exercice.<br/>Tu peux voir les "
              "zones actives en appuyant sur la barre d'espace.");
}

// Reached from a zone, a menu entry or a direct call. The sender's object name has priority over
// n: a sender named "3" starts number 3 whatever n holds, an unnamed sender or a direct call uses
// n, and a name that is no number gives -1 and starts nothing.
void DunmarshMainWindow::slotVroDMMWSMlaunchExercise(int n)
{
    const QStringList files = moduleFiles();
    if (!files.isEmpty()) {
        const QString name = sender() ? sender()->objectName() : QString();
        bool isNumber = false;
        const int fromName = name.toInt(&isNumber, 10);
        const int number = name.isEmpty() ? n : (isNumber ? fromName : -1);
        // Only a zone or an entry of the home state starts an exercise: never a second one
        // over a running exercise, never an unknown number.
        if (number >= 0 && number < ExerciseCount && !m_exercise) {
            // The event is only queued here; the machine handles it later, while this method goes
            // on to build the exercise.
            m_stateMachine.postEvent(new DunmarshStringEvent(QStringLiteral("launchExercise")));
            m_pageAccueil->desactiverZones(true);
            m_currentExercise = number;
            QWidget *page = m_pageAccueil;
            const QString moduleDir = m_vireloFile->vroFileGetDirectory().absolutePath();
            QObject *exercise = nullptr;
            switch (number) {
            case ImagesEnOrdreSansTexte:
                // The first argument separates the two variants of this exercise: 0 without texts,
                // 1 with them.
                exercise = new ExerciceImagesEnOrdre(0, page, moduleDir);
                break;
            case ImagesEnOrdreAvecTexte:
                exercise = new ExerciceImagesEnOrdre(1, page, moduleDir);
                break;
            case AssocieTexte:
                exercise = new ExerciceAssocieTexte(page, moduleDir);
                break;
            case Enregistre: {
                ExerciceEnregistre *record = new ExerciceEnregistre(page, moduleDir, m_vireloFile);
                // A transition left from an earlier recording has that exercise as sender, so it
                // is dropped before a new one is made. The pointer needs no reset because it is
                // assigned again just below.
                if (m_saveRequestTransition) {
                    m_exerciseState->removeTransition(m_saveRequestTransition);
                    delete m_saveRequestTransition;
                }
                // A save request from the exercise moves the machine to the file box. The
                // transition is kept in a member because it must be removed when this exercise
                // ends.
                m_saveRequestTransition = m_exerciseState->addTransition(
                    record, &ExerciceEnregistre::signalExerciceEnregistreSaveRequested, m_boxFileManagerState);
                // Puts the box in save mode in advance, so that it is ready when the transition
                // shows it.
                ui->vroBoxFileManager->vroSetOpenOrSaveEnum(VireloBoxFileManagerV1::vroSave, QString());
                // The exercise keeps the recordings until it hears how the save went; a box
                // closed without saving gives the pupil the exercise back, recordings and all.
                record->setFermeLeProgramme(false);
                // The exercise is the context object of this connection and the next, so both
                // vanish with it and the lambdas never run on a deleted pointer.
                connect(ui->vroBoxFileManager, &VireloBoxFileManagerV1::signalVroFileSaved, record,
                        [record](VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                 const QString &name, bool success) {
                            // The local box names the file it wrote; an online box, the file in it.
                            const QString where = location == VireloBoxFileManagerV1::vroPC
                                    ? name
                                    : tr("ta box en ligne (%1)").arg(QFileInfo(name).fileName());
                            // For an online save of "dossier/chat.vro" the pupil reads "ta box en
                            // ligne (chat.vro)"; a local save shows the name as received.
                            record->slotSauvegardeTerminee(success, where);
                        });
                connect(ui->vroBoxFileManager, &VireloBoxFileManagerV1::signalVroFileCloseOrHide, record,
                        [record]() { record->slotSauvegardeTerminee(false); });
                exercise = record;
                break;
            }
            case EcouteHistoire:
                exercise = new ExerciceEcouteHistoire(page, moduleDir);
                break;
            default:
                break;
            }
            // From here until the return slot runs, the test above refuses a second launch.
            m_exercise = exercise;
            if (exercise)
                connect(exercise, SIGNAL(exerciseExited()), this, SLOT(slotVroDMMWSMbackFromExercise()),
                        Qt::UniqueConnection);
        }
    }
    // Called in every case, even when no exercise was started.
    DunmarshMainWindowStateMachineV1::slotVroDMMWSMlaunchExercise(n);
}

// Undoes what the launch set up. The transition goes first, then the pointer is cleared, which
// allows the next launch; the exercise itself is not deleted here.
void DunmarshMainWindow::slotVroDMMWSMbackFromExercise()
{
    if (m_saveRequestTransition) {
        m_exerciseState->removeTransition(m_saveRequestTransition);
        delete m_saveRequestTransition;
        m_saveRequestTransition = nullptr;
    }
    m_exercise = nullptr;
    DunmarshMainWindowStateMachineV1::slotVroDMMWSMbackFromExercise();
}

void DunmarshMainWindow::slotVroDMMWSMexerciseStateEntered()
{
    m_actionImprimer->setEnabled(false);
    DunmarshMainWindowStateMachineV1::slotVroDMMWSMexerciseStateEntered();
    // Chosen after the base slot, so this page is the one shown whatever the base slot selected.
    ui->swMainWindow->setCurrentWidget(ui->pageHome);
}

// ---------------------------------------------------------------------------------------
// Printing

void DunmarshMainWindow::on_actionImprimer_triggered()
{
    // These four settings are repeated on entering the print state, because the editor's own print
    // signal leads there without passing through this slot.
    ui->swMainWindow->setCurrentWidget(m_pageImpression);
    ui->action_Editeur_de_modules->setEnabled(false);
    m_actionImprimer->setEnabled(false);
    ui->action_Ouvrir_un_module->setEnabled(false);
    // A module being tried has its files without a package name yet.
    if (hasModule() || !moduleFiles().isEmpty())
        showAbstract();
    else
        QMessageBox::critical(this, QStringLiteral("Imprimer..."), tr("Veuillez choisir un exercice avant d'imprimer"),
                              QMessageBox::Ok);
}

// Sets the page and the actions but leaves the text alone: when the print action was used, its
// slot has already filled it.
void DunmarshMainWindow::slotVroDMMWPrintStateEntered()
{
    ui->swMainWindow->setCurrentWidget(m_pageImpression);
    ui->action_Editeur_de_modules->setEnabled(false);
    m_actionImprimer->setEnabled(false);
    ui->action_Ouvrir_un_module->setEnabled(false);
}

// Rebuilds the whole page from the module's configuration: the title, then for each exercise a
// header, its pictures in a row and its texts below. Text goes through a local cursor while
// pictures and alignment go through the widget, so the two must keep acting at the same place, the
// end of the document.
void DunmarshMainWindow::showAbstract()
{
    DMMW_TRACE << "showAbstract";
    QTextDocument *document = m_texte->document();
    // Emptied first, so that a second printing replaces the earlier content instead of adding to
    // it.
    document->clear();
    const QString moduleDir = m_vireloFile->vroFileGetDirectory().absolutePath();
    // Read through the module configuration's reader: its arrays never run past the entries
    // the file holds, whatever count a downloaded module claims.
    const VireloModuleConfigV1 conf = VireloModuleConfigV1::read(moduleDir, VireloModuleConfigV1::PrintPage);
    // A refused module leaves the page empty; cut texts are laid out as they were cut.
    if (!conf.problemMessage().isEmpty())
        VireloMessageBoxV1::showMessage(conf.problemMessage(), this,
                                        conf.refus.isEmpty() ? QCoreApplication::translate("QMessageBox", "Attention")
                                                             : QCoreApplication::translate("QMessageBox", "Échec"),
                                        true);
    // The page's own cursor sits where this one writes, at the end of the document: the
    // page's alignment and picture insertion act there too.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);

    QTextCharFormat titleFormat;
    titleFormat.setFontPointSize(18);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    QTextCharFormat plain;
    plain.setFontItalic(false);
    QTextCharFormat exerciseTitle = plain;
    exerciseTitle.setFontPointSize(16);
    QTextBlockFormat headerBlock;
    headerBlock.setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    headerBlock.setAlignment(Qt::AlignCenter);
    // Taken before a header is written, so the grey background can be removed again after each
    // one.
    const QTextBlockFormat normalBlock = cursor.blockFormat();
    // The cursor's character format, but never a picture's: right after a picture the
    // cursor carries its format, and a tab written with it would draw the picture again.
    auto currentFormat = [&cursor] {
        const QTextCharFormat format = cursor.charFormat();
        return format.isImageFormat() ? cursor.blockCharFormat() : format;
    };

    m_texte->setAlignement(Qt::AlignCenter);
    cursor.insertText(conf.titre + QLatin1Char('\n'), titleFormat);
    m_texte->setFontSize(12);

    const int count = conf.exercices.size();
    for (int i = 0; i < count; ++i) {
        const VireloModuleConfigV1::Exercice &exercice = conf.exercices.at(i);
        // A module with a single exercise gets no numbered header; the module's title is enough.
        if (count != 1) {
            cursor.insertText(QStringLiteral("\n"), plain);
            m_texte->setAlignement(Qt::AlignCenter);
            cursor.setBlockFormat(headerBlock);
            cursor.insertText(tr("Exercice N°%1 : ").arg(i + 1), plain);
            cursor.insertText(exercice.titre + QLatin1Char('\n'), exerciseTitle);
            // The line break just inserted opened a new block that inherited the header's format,
            // so the plain one is put back before the pictures.
            cursor.setBlockFormat(normalBlock);
            cursor.insertText(QStringLiteral("\n"), currentFormat());
        }
        // Two passes over the steps: all pictures first, separated by tabs, then the texts, which
        // refer to them by number.
        for (const VireloModuleConfigV1::Etape &etape : exercice.etapes) {
            m_texte->setAlignement(Qt::AlignCenter);
            // Only a picture of the module's own "data" folder is laid out.
            const QString picture = VireloModuleConfigV1::dataFilePath(moduleDir, etape.image);
            if (!picture.isEmpty())
                m_texte->vroTexteInsertImage(picture, 100, 100, QTextFrameFormat::InFlow, QString());
            // Written even when the picture was left out, so the later pictures keep their place
            // in the row.
            cursor.insertText(QStringLiteral("\t"), currentFormat());
        }
        cursor.insertText(QStringLiteral("\n"), currentFormat());
        m_texte->setAlignement(Qt::AlignLeft);
        // Numbered by position among all the steps, not among the texts: if only the second of
        // three steps has no text, the page shows "Image N°1" and "Image N°3", matching the row
        // above.
        for (int j = 0; j < exercice.etapes.size(); ++j) {
            const QString &texte = exercice.etapes.at(j).texte;
            if (!texte.isEmpty()) {
                cursor.insertText(QStringLiteral("\n\n") + tr("Image N°%1 :").arg(j + 1) + QLatin1Char(' '), italic);
                cursor.insertText(texte, plain);
            }
            cursor.insertText(QStringLiteral("\n"), plain);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Saving before the window closes

bool DunmarshMainWindow::canShowEditorForSaving() const
{
    // The print page goes back to the editor, or to home where the editor is one click away.
    if (isActive(m_printPageState))
        return m_editorBound;
    // Outside the print state the base class decides.
    return DunmarshMainWindowStateMachineV1::canShowEditorForSaving();
}

void DunmarshMainWindow::showEditorForSaving()
{
    // Clicking the button leaves the print state by the same transition as the user's own press;
    // this has to come before the base class is asked to show the editor.
    if (isActive(m_printPageState))
        m_btnBackToPreviousPage->click();
    DunmarshMainWindowStateMachineV1::showEditorForSaving();
}
