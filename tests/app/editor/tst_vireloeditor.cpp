/*
 * Qt Test cases that run one editor window, never shown, against one module record, both built
 * anew before every case. Each case acts on the editor by simulated clicks and keys, by calling
 * its slots, or by emitting its child widgets' signals, then compares the form's widgets with the
 * editor's own members. Cases about saving go one step further: they have the editor write the
 * module folder and read the result back from disk. The usual order is to create or reopen a
 * module, add steps, store the exercise being edited, and only then write the configuration.
 */
#include "testsupport.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "virelofilev1/virelofilev1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/vireloaudiolevelwidgetv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

// The module editor driven as a teacher drives it: its form and help texts, its exercise
// list and settings, a new module written to "conf/modules.conf", the checks, and the
// shipped module reopened.
class TestVireloEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function, and before every row of a data-driven one,
    // with cleanup() after each. No editor state passes from one case or row to the next.
    void init();
    void cleanup();
    void levelMeterShowsOnlyWhileRecording();

    void formPagesInOrder();
    // The "_data" suffix is what ties this slot to formTexts(): Qt Test runs it first, then runs
    // formTexts() once per row. Renaming one of the pair without the other breaks the link.
    void formTexts_data();
    void formTexts();
    void formInitialStates();
    void hoverHelpOnSettingsAndSave();
    void hoverHelpOnInstructions();

    void exercisesAddDeleteAndTitles();
    void deletingOnlyExerciseLeavesNewOne();
    void deletingExerciseRemovesOnlyUnsharedPictures();
    void picturesInOrderGroupFollowsBothBoxes();
    void durationAndLevelDoNotMarkModified();
    void instructionRadioShowsOneBox();
    void languageGivesSpeechLanguage_data();
    void languageGivesSpeechLanguage();

    void newModuleResetsFolderAndGivesDefaults();
    void newModuleNeverTouchesAnotherFolder();
    void newModuleMovesRefusedFolderOutOfTheModule();
    void newModuleWithTwoExercisesWritesItsConfiguration();
    void exerciseWithoutStepsWritesNoStep();
    void checks_data();
    void checks();
    void reopenShippedModule();
    void reopenedExerciseWithoutPicturesIsRefused();
    void reopenDoesNotFollowNamesOutOfData();

private:
    // Valid only between init() and cleanup(), since it goes through m_editor.
    Ui::VireloEditor *form() const { return m_editor->ui; }
    void addStep(const QString &picture, const QString &text = QString(), const QString &sound = QString());
    void setTitle(QLineEdit *edit, const QString &text);

    QSharedPointer<VireloFileV1> m_file;
    VireloEditor *m_editor = nullptr;
    // Source pictures are made here, outside the module folder, so what the editor writes or
    // deletes in the module can be told apart from its input. The folder lives as long as the test
    // object, so cases share it and rows may write the same file names again.
    QTemporaryDir m_sources;
};

void TestVireloEditor::init()
{
    // With deleteLater as the deleter, dropping the last reference only schedules the record's
    // deletion; the object goes when Qt handles deferred deletions.
    m_file = QSharedPointer<VireloFileV1>(new VireloFileV1(nullptr), &QObject::deleteLater);
    m_editor = new VireloEditor();
    // Binding gives the editor its module and the folder it works in.
    // newModuleNeverTouchesAnotherFolder() covers an editor left without this call.
    m_editor->vroEditorBindModule(m_file);
}

void TestVireloEditor::cleanup()
{
    // The editor goes first, while m_file still holds the record it was bound to.
    delete m_editor;
    m_editor = nullptr;
    m_file.clear();
}

// Adds a step the way the editor stores one: the picture is first written into the module's data
// folder, and the step carries the path returned for that copy, not the source path. Callers
// create a module first, so that there is an exercise to receive the step.
void TestVireloEditor::addStep(const QString &picture, const QString &text, const QString &sound)
{
    m_editor->appendStepItem(m_editor->writeTemporaryImageFile(picture), text, sound);
}

void TestVireloEditor::setTitle(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // keyClicks() takes only ASCII; the teacher's accents are typed as one text.
    edit->setText(text);
    // setText() does not emit editingFinished, so the new text alone would not be stored. Return
    // emits it, and the editor then copies the title to its list and its title map.
    QTest::keyClick(edit, Qt::Key_Return);
}

void TestVireloEditor::formPagesInOrder()
{
    // The order matters because pages are also reached by number: index 4 is pageEditorSave, and 4
    // is what checks() passes to slotVroEditorChangePageRequested().
    const QStringList expected { "pageEditorHome", "pageEditorSettings", "pageEditorInstructions", "autreSolutions",
                                 "pageEditorSave", "pageEditorExercises", "pageEditorSelectPictures",
                                 "pageEditorMediathequePush" };
    // Comparing the count first keeps widget(i) from being null in the loop, and catches a page
    // added at the end.
    QCOMPARE(form()->swAssistant->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(form()->swAssistant->widget(i)->objectName(), expected.at(i));
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorHome);
    QCOMPARE(m_editor->objectName(), QStringLiteral("VireloEditor"));
    QCOMPARE(m_editor->minimumSize(), QSize(940, 450));
}

void TestVireloEditor::formTexts_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::newRow("create") << "btnCreateUnit" << "Créer un nouveau module";
    QTest::newRow("modify current") << "btnModifyCurrentUnit" << "Modifier le module en cours";
    QTest::newRow("modify") << "btnModifyUnit" << "Modifier un module existant";
    QTest::newRow("with texts") << "chkbAfficherTexte" << "Images en ordre avec texte";
    QTest::newRow("listen") << "chkbEcoute" << "Écoute l'histoire";
    // Object names count from 1 but labels from 2: chkbSolution1 reads "Solution 2" and
    // chkbSolution4 reads "Solution 5".
    QTest::newRow("solution 2") << "chkbSolution1" << "Solution 2";
    QTest::newRow("solution 5") << "chkbSolution4" << "Solution 5";
    // The ampersand marks the keyboard shortcut and is part of the text property, so it has to be
    // in the expected value.
    QTest::newRow("try") << "btnTrySettings" << "Essa&yer";
    QTest::newRow("record") << "btnEnregistrer" << "S'enregistrer";
    QTest::newRow("radio listen") << "rbEcoute" << "Ecoute";
    QTest::newRow("leave pictures") << "btnLeavePicturesChoice" << "J'ai fini de sélectionner des images";
}

void TestVireloEditor::formTexts()
{
    QFETCH(QString, object);
    QFETCH(QString, text);
    // Push buttons, check boxes and radio buttons are looked up as plain QObjects and read through
    // the "text" property, so one test body serves them all. A missing object stops the row at the
    // next check, with its name in the message.
    QObject *widget = m_editor->findChild<QObject *>(object);
    QVERIFY2(widget, qPrintable(object));
    QCOMPARE(widget->property("text").toString(), text);
}

void TestVireloEditor::formInitialStates()
{
    Ui::VireloEditor *ui = form();
    // isEnabled() is also false when a parent is disabled, so this holds whether a widget was
    // disabled itself or through its group.
    for (QWidget *w : QList<QWidget *> { ui->btnSupprimeImage, ui->btnEnregistrer, ui->lbDuree, ui->sbDuree,
                                         ui->gbEnregistre, ui->lwImagesSolution1, ui->lwImagesSolution4 })
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(ui->cbLangueRessource->count() > 0, true);
    // isHidden() is used instead of isVisible() because the window is never shown: isVisible()
    // would be false for every box, including the one meant to be open.
    QCOMPARE(ui->vroInstructionImagesEnOrdre->isHidden(), false);
    QVERIFY(ui->vroInstructionAssocie->isHidden());
    QVERIFY(ui->vroInstructionEcoute->isHidden());
    QVERIFY(ui->vroInstructionEnregistre->isHidden());
    QCOMPARE(ui->vroInstructionEnregistre->property("ExerciseType").toString(), QStringLiteral("8"));
    // The sound name held by the box is the same file name that
    // newModuleResetsFolderAndGivesDefaults() expects under data/sounds.
    QCOMPARE(ui->vroInstructionEcoute->property("soundName").toString(), QStringLiteral("defaultInstructionEcoute.ogg"));
    QCOMPARE(ui->vroInstructionAssocie->title(), QStringLiteral("Consigne de l'activité Associe Textes et Images"));
    QVERIFY(ui->vroMediathequePush->isHidden());
    QVERIFY(ui->te_aideAccueil->toPlainText().startsWith(QStringLiteral("Bienvenue dans l'éditeur de modules de Marbelune.")));
    QVERIFY(ui->tbHelpCreateExercise->toPlainText().contains(QStringLiteral("en cliquant sur \"Ajouter un exercice\"")));
    // The language list shows the module's first language, French for a new record.
    QCOMPARE(ui->cbLangueRessource->currentText(), QStringLiteral("Français"));
    // A module never saved has no package name to modify.
    QVERIFY(!ui->btnModifyCurrentUnit->isEnabled());
}

void TestVireloEditor::hoverHelpOnSettingsAndSave()
{
    Ui::VireloEditor *ui = form();
    // The events are handed straight to eventFilter() with the hovered widget as first argument,
    // so neither a visible window nor a real pointer is needed. The same two event objects serve
    // for all widgets.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QVERIFY(m_editor->eventFilter(ui->chkbEcoute, &enter));
    QVERIFY(ui->te_aideConsignes->toPlainText().contains(QStringLiteral("Ecoute l'histoire")));
    m_editor->eventFilter(ui->sbDuree, &enter);
    QCOMPARE(ui->te_aideConsignes->toPlainText(), QStringLiteral("Fixez le temps d'affichage des images dans le bon ordre."));
    // The filter returns false here, which in Qt lets the event go on to the widget. After the
    // leave event both help panes read the default text.
    QVERIFY(!m_editor->eventFilter(ui->sbDuree, &leave));
    QCOMPARE(ui->te_aideConsignes->toPlainText(), QStringLiteral("Survolez les zones actives pour être guidé"));
    QCOMPARE(ui->tb_aideGenerale->toPlainText(), QStringLiteral("Survolez les zones actives pour être guidé"));
    m_editor->eventFilter(ui->btnSaveUnit, &enter);
    QCOMPARE(ui->tb_aideGenerale->toPlainText(), QStringLiteral("Cliquez sur ce bouton pour enregistrer votre module."));
    // The bold part of a help text is rich text, not tags shown as text.
    m_editor->eventFilter(ui->chkbEnregistre, &enter);
    QVERIFY(!ui->te_aideConsignes->toPlainText().contains(QStringLiteral("<b>")));
}

void TestVireloEditor::hoverHelpOnInstructions()
{
    Ui::VireloEditor *ui = form();
    // The signal is emitted in the instruction box's place. Its argument is the name of the
    // hovered part, from which the editor picks the help text.
    emit ui->vroInstructionAssocie->signalVroInstructionObjectHovered(QStringLiteral("vroInstructionBtnDelete"));
    QCOMPARE(ui->te_aideConsignes_2->toPlainText(), QStringLiteral("Cliquez sur ce bouton pour supprimer la consigne lue."));
    emit ui->vroInstructionAssocie->signalVroInstructionObjectHovered(QStringLiteral("vroInstructionFrmButtons"));
    // Hovering a part that has no help of its own empties the pane; the text for the previous part
    // must not stay.
    QCOMPARE(ui->te_aideConsignes_2->toPlainText(), QString());
    // The part left here is not the one last hovered, and the default text still comes back.
    emit ui->vroInstructionAssocie->signalVroInstructionObjectLeaved(QStringLiteral("vroInstructionText"));
    QCOMPARE(ui->te_aideConsignes_2->toPlainText(), QStringLiteral("Survolez les zones actives pour être guidé"));
}

void TestVireloEditor::exercisesAddDeleteAndTitles()
{
    Ui::VireloEditor *ui = form();
    QTest::mouseClick(ui->btnCreateUnit, Qt::LeftButton);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    // The slot is called directly because the add button is disabled while the new exercise has no
    // picture, and a simulated click on a disabled button does nothing. Creating the module
    // already gave one exercise, so two calls make three.
    m_editor->on_btnAjouteExercice_clicked();
    m_editor->on_btnAjouteExercice_clicked();
    QCOMPARE(ui->lwExercices->count(), 3);
    for (int i = 0; i < 3; ++i) {
        // An untitled exercise has two default forms: the list shows "Exercice 1" while the title
        // map holds "Exercice n°1". They become equal only once a title is typed.
        QCOMPARE(ui->lwExercices->item(i)->text(), QStringLiteral("Exercice %1").arg(i + 1));
        QCOMPARE(m_editor->m_titresExercices.value(i), QStringLiteral("Exercice n°%1").arg(i + 1));
    }
    // An added exercise becomes the current one, so the title typed next goes to key 2.
    QCOMPARE(ui->leTitreExercice->placeholderText(), QStringLiteral("Saisir le titre de l'exercice n°3"));
    setTitle(ui->leTitreExercice, QStringLiteral("Le goûter"));
    QCOMPARE(ui->lwExercices->item(2)->text(), QStringLiteral("Le goûter"));
    QCOMPARE(m_editor->m_titresExercices.value(2), QStringLiteral("Le goûter"));

    // Deleting the middle row tests that the keys close up. The titles at 0, 1, 2 become 0, 1: "Le
    // goûter" moves from key 2 to key 1, and nothing is left at key 2.
    ui->lwExercices->setCurrentRow(1);
    QTest::mouseClick(ui->btnDeleteCurrentExercise, Qt::LeftButton);
    QCOMPARE(ui->lwExercices->count(), 2);
    QCOMPARE(ui->lwExercices->item(0)->text(), QStringLiteral("Exercice 1"));
    QCOMPARE(ui->lwExercices->item(1)->text(), QStringLiteral("Le goûter"));
    QCOMPARE(m_editor->m_titresExercices.value(1), QStringLiteral("Le goûter"));
    QCOMPARE(m_editor->m_titresExercices.size(), 2);
    // After row 1 is deleted the row before it becomes current, and the title box shows that
    // exercise's stored title.
    QCOMPARE(m_editor->m_exerciceCourant, 0);
    QCOMPARE(ui->leTitreExercice->text(), QStringLiteral("Exercice n°1"));
    m_editor->on_btnAjouteExercice_clicked();
    // The default number comes from the position in the list: two exercises remain, so the next
    // one is 3.
    QCOMPARE(ui->lwExercices->item(2)->text(), QStringLiteral("Exercice 3"));

    // An empty title is stored and shown as it is.
    setTitle(ui->leTitreExercice, QString());
    ui->leTitreExercice->clear();
    // Calling the slot directly stores the empty box once more without a key press; the result has
    // to be the same.
    m_editor->on_leTitreExercice_editingFinished();
    QCOMPARE(ui->lwExercices->item(2)->text(), QString());
    QCOMPARE(m_editor->m_titresExercices.value(2), QString());
}

void TestVireloEditor::deletingOnlyExerciseLeavesNewOne()
{
    Ui::VireloEditor *ui = form();
    m_editor->on_btnCreateUnit_clicked();
    setTitle(ui->leTitreExercice, QStringLiteral("Seul"));
    // The list never stays empty after a deletion: a fresh exercise takes the place of the last
    // one, with default titles at key 0 and nothing left of "Seul".
    m_editor->on_btnDeleteCurrentExercise_clicked();
    QCOMPARE(ui->lwExercices->count(), 1);
    QCOMPARE(ui->lwExercices->item(0)->text(), QStringLiteral("Exercice 1"));
    QCOMPARE(m_editor->m_titresExercices.value(0), QStringLiteral("Exercice n°1"));
    QCOMPARE(m_editor->m_exerciceCourant, 0);
}

void TestVireloEditor::deletingExerciseRemovesOnlyUnsharedPictures()
{
    m_editor->on_btnCreateUnit_clicked();
    // The first exercise uses both pictures and the second only the shared one, so deleting the
    // first may remove one file and has to keep the other.
    const QString shared = TestSupport::makePicture(m_sources.filePath(QStringLiteral("partage.png")), Qt::red);
    const QString own = TestSupport::makePicture(m_sources.filePath(QStringLiteral("seul.jpg")), Qt::blue);
    addStep(shared);
    addStep(own);
    m_editor->on_btnAjouteExercice_clicked();
    addStep(shared);
    // Stores the exercise being edited before the row changes, so that its use of partage.png
    // counts when the first exercise is deleted.
    m_editor->saveCurrentExercise();
    const QString data = m_editor->m_repertoireTemporaire + QStringLiteral("/data/");
    QVERIFY(QFile::exists(data + "partage.png"));
    // Pictures are stored as PNG under their base name: the source seul.jpg becomes seul.png.
    QVERIFY(QFile::exists(data + "seul.png"));
    form()->lwExercices->setCurrentRow(0);
    m_editor->on_btnDeleteCurrentExercise_clicked();
    QVERIFY(QFile::exists(data + "partage.png"));
    QVERIFY(!QFile::exists(data + "seul.png"));
    // The remaining exercise has moved from key 1 to key 0, and its picture is held as a full path
    // inside the data folder.
    QCOMPARE(m_editor->m_images.value(0).value(0), data + "partage.png");
}

void TestVireloEditor::picturesInOrderGroupFollowsBothBoxes()
{
    Ui::VireloEditor *ui = form();
    // Both boxes are cleared because either one alone keeps the group enabled. Ticking only
    // chkbAfficherTexte must then bring the group and its instruction box back.
    ui->chkbImagesEnOrdre->setChecked(false);
    ui->chkbAfficherTexte->setChecked(false);
    QVERIFY(!ui->gbImagesOrdre->isEnabled());
    QVERIFY(!ui->vroInstructionImagesEnOrdre->isEnabled());
    QCOMPARE(m_editor->m_typeExercice.value(0), false);
    QCOMPARE(m_editor->m_typeExercice.value(4), false);
    QTest::mouseClick(ui->chkbAfficherTexte, Qt::LeftButton);
    QVERIFY(ui->gbImagesOrdre->isEnabled());
    QVERIFY(ui->vroInstructionImagesEnOrdre->isEnabled());
    // In m_typeExercice, entry 4 follows chkbAfficherTexte and entry 2 follows chkbEnregistre.
    QCOMPARE(m_editor->m_typeExercice.value(4), true);
    ui->chkbEnregistre->setChecked(true);
    QVERIFY(ui->gbEnregistre->isEnabled());
    QCOMPARE(m_editor->m_typeExercice.value(2), true);
}

void TestVireloEditor::durationAndLevelDoNotMarkModified()
{
    Ui::VireloEditor *ui = form();
    QCOMPARE(m_editor->m_dureeMontreImagesEnOrdre, 5000);
    // Clears the flag so that only the changes made below can set it.
    m_editor->setWindowModified(false);
    ui->sbDuree->setValue(7);
    // The spin box counts seconds and the member milliseconds: 7 gives 7000, as the initial 5
    // gives 5000.
    QCOMPARE(m_editor->m_dureeMontreImagesEnOrdre, 7000);
    ui->sbLevel->setValue(4);
    QCOMPARE(m_editor->m_niveauDifficulte, 4);
    QVERIFY(!m_editor->isWindowModified());
    // A setting that does mark the module as modified, to show that the flag was able to change
    // and the check above was not empty.
    ui->chkbLireTexte->setChecked(true);
    QVERIFY(m_editor->m_lireTexte);
    QVERIFY(m_editor->isWindowModified());
}

void TestVireloEditor::instructionRadioShowsOneBox()
{
    Ui::VireloEditor *ui = form();
    QTest::mouseClick(ui->rbEcoute, Qt::LeftButton);
    QVERIFY(!ui->vroInstructionEcoute->isHidden());
    QVERIFY(ui->vroInstructionImagesEnOrdre->isHidden());
    QVERIFY(ui->vroInstructionAssocie->isHidden());
    QVERIFY(ui->vroInstructionEnregistre->isHidden());
    // The second choice shows that the box opened by the first one closes too, not just the box
    // open at the start.
    QTest::mouseClick(ui->rbAssocie, Qt::LeftButton);
    QVERIFY(!ui->vroInstructionAssocie->isHidden());
    QVERIFY(ui->vroInstructionEcoute->isHidden());
}

void TestVireloEditor::languageGivesSpeechLanguage_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("speech");
    QTest::newRow("German") << "Allemand" << 2;
    QTest::newRow("English") << "Anglais" << 1;
    QTest::newRow("French") << "Français" << 4;
    // A language without a voice gives -1; the list still offers it as a module language.
    QTest::newRow("Arabic, no voice") << "Arabe" << -1;
}

// Idle, the recorder's level meter would be a black block beside the record button.
void TestVireloEditor::levelMeterShowsOnlyWhileRecording()
{
    QWidget *meter = m_editor->m_recorder->getControlAudio()->getLevelMeter();
    QVERIFY(meter->isHidden());
    // Emitting the recorder's state signal by hand tests the editor's reaction without a
    // microphone or a real recording.
    emit m_editor->m_recorder->signalVroMultiMediaStateChanged(VireloMultiMediaV1::Recording);
    QVERIFY(!meter->isHidden());
    emit m_editor->m_recorder->signalVroMultiMediaStateChanged(VireloMultiMediaV1::Stopped);
    QVERIFY(meter->isHidden());
}

void TestVireloEditor::languageGivesSpeechLanguage()
{
    QFETCH(QString, label);
    QFETCH(int, speech);
    QComboBox *languages = form()->cbLangueRessource;
    QVERIFY(languages->findText(label) >= 0);
    // Italian is chosen first so that the next line is a real change. French is already selected
    // at the start, and choosing the current index again would emit no change signal, leaving the
    // speech language untested.
    languages->setCurrentIndex(languages->findText(QStringLiteral("Italien")));
    languages->setCurrentIndex(languages->findText(label));
    QCOMPARE(m_editor->m_recorder->vroMultiMediaGetTTS(), speech);
    // A second binding keeps each language once.
    const int count = languages->count();
    m_editor->vroEditorBindModule(m_file);
    QCOMPARE(languages->count(), count);
}

void TestVireloEditor::newModuleResetsFolderAndGivesDefaults()
{
    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    // Leaves an old picture and an old configuration in the editor's own folder, to be cleared
    // when a new module is created.
    QDir().mkpath(dir + "/data");
    QDir().mkpath(dir + "/conf");
    QFile old(dir + "/data/ancienne.png");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    QFile conf(dir + "/conf/modules.conf");
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\ntitre=ancien\n");
    conf.close();

    Ui::VireloEditor *ui = form();
    m_editor->on_btnCreateUnit_clicked();
    QVERIFY(!QFile::exists(dir + "/data/ancienne.png"));
    QVERIFY(!QFile::exists(dir + "/conf/modules.conf"));
    for (const char *name : { "defaultInstructionOrdre.ogg", "defaultInstructionAssocie.ogg",
                              "defaultInstructionEnregistre.ogg", "defaultInstructionEcoute.ogg" }) {
        const QString path = dir + "/data/sounds/" + QString::fromLatin1(name);
        // The size limit rejects an empty or cut-off sound file. Where ogginfo is installed the
        // format is checked as well; without the tool, only the size is.
        QVERIFY2(QFileInfo(path).size() > 1000, qPrintable(path));
        if (TestSupport::haveTool(QStringLiteral("ogginfo"))) {
            QProcess ogginfo;
            ogginfo.start(QStringLiteral("ogginfo"), { path });
            QVERIFY(ogginfo.waitForFinished(30000));
            QCOMPARE(ogginfo.exitCode(), 0);
            QVERIFY(ogginfo.readAllStandardOutput().contains("Vorbis"));
        }
    }
    QCOMPARE(ui->vroInstructionImagesEnOrdre->instructionPlainText(), QStringLiteral("Remets les images en ordre."));
    QCOMPARE(ui->vroInstructionEnregistre->instructionPlainText(), VireloEditor::defaultInstructionEnregistre());
    QVERIFY(ui->chkbImagesEnOrdre->isChecked());
    QVERIFY(!ui->chkbAfficherTexte->isChecked());
    QVERIFY(!ui->chkbAssocieTextesImages->isChecked());
    QVERIFY(!ui->chkbEcoute->isChecked());
    // The listening activity is off in a new module, so its instruction box is disabled although
    // its default sound has been written.
    QVERIFY(!ui->vroInstructionEcoute->isEnabled());
    QCOMPARE(ui->sbLevel->value(), 1);
    QCOMPARE(ui->sbDuree->value(), 5);
    // Nobody is signed in: the proposed author is a single blank.
    QCOMPARE(ui->leAuteur->text(), QStringLiteral(" "));
    QCOMPARE(ui->leTitreGeneral->placeholderText(), QStringLiteral("Saisir le titre de la série d'exercices"));
    QCOMPARE(ui->lwExercices->count(), 1);
    QCOMPARE(m_editor->m_exerciceCourant, 0);
    QVERIFY(!ui->btnAjouteExercice->isEnabled());
    // A new module counts as modified from the start, before anything is typed.
    QVERIFY(m_editor->isWindowModified());
}

void TestVireloEditor::newModuleNeverTouchesAnotherFolder()
{
    // Without a module the editor has no folder of its own and removes nothing.
    VireloEditor unbound;
    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.filePath("data"));
    QFile keep(elsewhere.filePath("data/garde.png"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    // The member is pointed at a folder that does not belong to a module. Since nothing is bound,
    // initNewProject() has to leave its data folder alone.
    unbound.m_repertoireTemporaire = elsewhere.path();
    unbound.initNewProject();
    QVERIFY(QFile::exists(elsewhere.filePath("data/garde.png")));
    // The second case is an empty folder name: the call has to get through it, and the same file
    // must still be there.
    unbound.m_repertoireTemporaire.clear();
    unbound.initNewProject();
    QVERIFY(QFile::exists(elsewhere.filePath("data/garde.png")));
}

// Covers an old data folder that is not emptied in place: it is moved to a "virelo-stale-*" folder
// in the system's temporary directory. The closing loop removes only those stale folders that
// contain vieux-0.png, so others stay.
void TestVireloEditor::newModuleMovesRefusedFolderOutOfTheModule()
{
    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    QDir().mkpath(dir + "/data");
    for (int i = 0; i < 230; ++i) {
        QFile f(dir + QStringLiteral("/data/vieux-%1.png").arg(i));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    m_editor->on_btnCreateUnit_clicked();
    // entryList() does not look into subfolders, so data/sounds is not counted here. It is checked
    // next, and holds the four default instruction sounds.
    const QStringList left = QDir(dir + "/data").entryList(QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
    QCOMPARE(QDir(dir + "/data/sounds").entryList(QDir::Files).size(), 4);
    // Clean up what was moved aside.
    for (const QFileInfo &info : QDir::temp().entryInfoList({ "virelo-stale-*" }, QDir::Dirs))
        if (QFile::exists(info.absoluteFilePath() + "/vieux-0.png"))
            QDir(info.absoluteFilePath()).removeRecursively();
}

void TestVireloEditor::newModuleWithTwoExercisesWritesItsConfiguration()
{
    Ui::VireloEditor *ui = form();
    QTest::mouseClick(ui->btnCreateUnit, Qt::LeftButton);
    setTitle(ui->leTitreExercice, QStringLiteral("Au jardin"));
    // The comma and semicolon are there for the INI file, where QSettings gives both a meaning of
    // their own unless the value is quoted. The text has to come back in one piece.
    addStep(TestSupport::makePicture(m_sources.filePath(QStringLiteral("Fleur.jpg")), Qt::yellow), QStringLiteral("Une fleur, jaune; belle"));
    // The base name stops at the first dot, so vacances.ete.png is stored as vacances.png.
    addStep(TestSupport::makePicture(m_sources.filePath(QStringLiteral("vacances.ete.png")), Qt::green), QStringLiteral("L'été"));
    addStep(TestSupport::makePicture(m_sources.filePath(QStringLiteral("arbre.png")), Qt::darkGreen), QString());
    m_editor->on_btnAjouteExercice_clicked();
    setTitle(ui->leTitreExercice, QStringLiteral("Œufs et « chocolat »"));
    addStep(TestSupport::makePicture(m_sources.filePath(QStringLiteral("oeuf.png")), Qt::white), QStringLiteral("Un œuf"));

    // Both boxes are off in a new module, so one click turns each on.
    QTest::mouseClick(ui->chkbEcoute, Qt::LeftButton);
    QTest::mouseClick(ui->chkbAfficherTexte, Qt::LeftButton);
    setTitle(ui->leTitreGeneral, QStringLiteral("Le printemps"));
    ui->leAuteur->setText(QStringLiteral("Élise Martin"));
    ui->cbLangueRessource->setCurrentText(QStringLiteral("Anglais"));
    ui->vroInstructionEcoute->setInstructionText(QStringLiteral("Écoute bien, puis \"raconte\"."));
    ui->sbLevel->setValue(3);

    // The second exercise is still being edited, so it is stored first; the configuration is then
    // written from what is stored.
    m_editor->saveCurrentExercise();
    m_editor->writeTemporaryConfigFile();

    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    QVERIFY(QFile::exists(dir + "/conf/modules.conf"));
    const VireloModuleConfigV1 read = VireloModuleConfigV1::read(dir, VireloModuleConfigV1::Editor);
    QCOMPARE(read.version, QStringLiteral("1.2"));
    QCOMPARE(read.titre, QStringLiteral("Le printemps"));
    QCOMPARE(read.auteur, QStringLiteral("Élise Martin"));
    QCOMPARE(read.langage, QStringLiteral("Anglais"));
    // The file holds the level counted from 0: the spin box value 3 is written as 2.
    QCOMPARE(read.niveauDifficulte, 2);
    QCOMPARE(read.dureeMontreImagesEnOrdre, 5000);
    QCOMPARE(read.afficherImagesBienPlacees, true);
    QCOMPARE(read.typeImagesEnOrdre, true);
    QCOMPARE(read.typeImagesEnOrdreAvecTexte, true);
    QCOMPARE(read.typeAssocieTexte, false);
    QCOMPARE(read.typeEnregistre, false);
    QCOMPARE(read.typeEcoute, true);
    QCOMPARE(read.consigneEcoute, ui->vroInstructionEcoute->instructionHtml());
    QCOMPARE(read.consigneOrdre, ui->vroInstructionImagesEnOrdre->instructionHtml());
    QCOMPARE(read.exercices.size(), 2);
    QCOMPARE(read.exercices.at(0).titre, QStringLiteral("Au jardin"));
    // Each step is picture, text and sound. The file holds bare names, while the editor works with
    // full paths, so the module folder can be moved.
    const QList<VireloModuleConfigV1::Etape> first {
        { "Fleur.png", "Une fleur, jaune; belle", "" }, { "vacances.png", "L'été", "" }, { "arbre.png", "", "" } };
    QCOMPARE(read.exercices.at(0).etapes, first);
    QCOMPARE(read.exercices.at(1).titre, QStringLiteral("Œufs et « chocolat »"));
    QCOMPARE(read.exercices.at(1).etapes.size(), 1);
    QCOMPARE(read.exercices.at(1).etapes.at(0).texte, QStringLiteral("Un œuf"));
    // The pictures are in the module, fitted into 500 × 500.
    QCOMPARE(QImage(dir + "/data/Fleur.png").size(), QSize(500, 250));
}

void TestVireloEditor::exerciseWithoutStepsWritesNoStep()
{
    m_editor->on_btnCreateUnit_clicked();
    m_editor->writeTemporaryConfigFile();
    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    // Read with plain QSettings rather than VireloModuleConfigV1, so that the keys themselves are
    // checked. Exercises and steps are numbered from 1.
    QSettings settings(dir + "/conf/modules.conf", QSettings::IniFormat);
    QCOMPARE(settings.value("sequence/exercice/size").toInt(), 1);
    // The default of 0 accepts either a size of 0 or no size key at all. The next check rules out
    // an empty first step written without being counted.
    QCOMPARE(settings.value("sequence/exercice/1/etape/size", 0).toInt(), 0);
    QVERIFY(!settings.contains("sequence/exercice/1/etape/1/image"));
}

void TestVireloEditor::checks_data()
{
    QTest::addColumn<int>("exercises");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("associate");
    QTest::addColumn<bool>("withTexts");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("reason");
    // Without withTexts the first step has no text, yet this row passes: texts are required only
    // when the associate activity is on.
    QTest::newRow("three pictures") << 1 << 3 << false << false << true << QString();
    QTest::newRow("two pictures") << 1 << 2 << false << false << false
                                  << "Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !";
    QTest::newRow("no picture") << 1 << 0 << false << false << false
                                << "Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !";
    QTest::newRow("associate, a text missing") << 1 << 3 << true << false << false
                                               << "Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"";
    QTest::newRow("associate, texts given") << 1 << 3 << true << true << true << QString();
    // Reached by emptying the list widget, since deleting exercises in the editor always leaves
    // one.
    QTest::newRow("no exercise at all") << 0 << 0 << false << false << false << "Il n'y a aucun exercice dans ce module.";
}

void TestVireloEditor::checks()
{
    QFETCH(int, exercises);
    QFETCH(int, pictures);
    QFETCH(bool, associate);
    QFETCH(bool, withTexts);
    QFETCH(bool, expected);
    QFETCH(QString, reason);
    m_editor->on_btnCreateUnit_clicked();
    for (int i = 0; i < pictures; ++i)
        addStep(TestSupport::makePicture(m_sources.filePath(QStringLiteral("p%1.png").arg(i)), Qt::red), (withTexts || i > 0) ? QStringLiteral("t") : QString());
    if (exercises == 0)
        form()->lwExercices->clear();
    form()->chkbAssocieTextesImages->setChecked(associate);
    QStringList reasons;
    QCOMPARE(m_editor->checkDatas(&reasons), expected);
    // value(0) gives an empty string when the list has no reasons, which matches the empty reason
    // of the passing rows.
    QCOMPARE(reasons.value(0), reason);
    // The save step follows the checks.
    m_editor->slotVroEditorChangePageRequested(4);
    QCOMPARE(form()->btnSaveUnit->isEnabled(), expected);
    QCOMPARE(form()->btnTrySettings->isEnabled(), expected);
}

void TestVireloEditor::reopenShippedModule()
{
    QVERIFY(m_file->vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")));
    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    // init() bound the record while it was still empty. Binding again after the package is opened
    // lets the editor take up its name and enable btnModifyCurrentUnit.
    m_editor->vroEditorBindModule(m_file);
    // Read before the editor touches the folder, so these values stay the reference for the form
    // and for the file written at the end.
    const VireloModuleConfigV1 shipped = VireloModuleConfigV1::read(dir, VireloModuleConfigV1::Editor);
    QVERIFY(!shipped.exercices.isEmpty());
    Ui::VireloEditor *ui = form();
    QVERIFY(ui->btnModifyCurrentUnit->isEnabled());
    QTest::mouseClick(ui->btnModifyCurrentUnit, Qt::LeftButton);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    QCOMPARE(ui->lwExercices->count(), shipped.exercices.size());
    QCOMPARE(ui->lwExercices->item(0)->text(), shipped.exercices.at(0).titre);
    QCOMPARE(ui->leTitreGeneral->text(), shipped.titre);
    QCOMPARE(ui->chkbEcoute->isChecked(), shipped.typeEcoute);
    QCOMPARE(ui->lwImagesExercice->count(), shipped.exercices.at(0).etapes.size());
    for (int j = 0; j < ui->lwImagesExercice->count(); ++j) {
        const QListWidgetItem *item = ui->lwImagesExercice->item(j);
        const VireloModuleConfigV1::Etape &etape = shipped.exercices.at(0).etapes.at(j);
        // An item's data holds the picture path at UserRole + 1, the text at + 2 and the sound
        // path at + 3. Names from the file become full paths, except that a missing sound stays
        // empty instead of becoming the folder path.
        QCOMPARE(item->data(Qt::UserRole + 1).toString(), dir + "/data/" + etape.image);
        QCOMPARE(item->data(Qt::UserRole + 2).toString(), etape.texte);
        QCOMPARE(item->data(Qt::UserRole + 3).toString(), etape.son.isEmpty() ? QString() : dir + "/data/" + etape.son);
        QVERIFY(!QImage(item->data(Qt::UserRole + 1).toString()).isNull());
    }
    // The first step is shown at once on reopening: its picture is in the preview, and its sound
    // appears as a bare file name.
    QVERIFY(!ui->lbImage->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui->leCheminSon->text(), shipped.exercices.at(0).etapes.at(0).son);
    QVERIFY(m_editor->checkDatas());

    // Written again, the module reads back as it was, now in the current format.
    m_editor->writeTemporaryConfigFile();
    VireloModuleConfigV1 again = VireloModuleConfigV1::read(dir, VireloModuleConfigV1::Editor);
    QCOMPARE(again.exercices, shipped.exercices);
    QCOMPARE(again.titre, shipped.titre);
    QCOMPARE(again.langage, shipped.langage);
    QCOMPARE(again.version, QStringLiteral("1.2"));
}

void TestVireloEditor::reopenedExerciseWithoutPicturesIsRefused()
{
    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    // The configuration is written without the editor, to get an exercise with a title and no
    // step.
    VireloModuleConfigV1 config;
    config.titre = QStringLiteral("Sans images");
    VireloModuleConfigV1::Exercice empty;
    empty.titre = QStringLiteral("Vide");
    config.exercices << empty;
    QVERIFY(config.write(dir));
    // Only the name is set; the test creates no such file. A record without a name leaves the
    // modify button disabled.
    m_file->vroFileSetFileName(QStringLiteral("/tmp/sans-images.vro"));
    m_editor->vroEditorBindModule(m_file);
    m_editor->on_btnModifyCurrentUnit_clicked();
    QCOMPARE(form()->lwExercices->count(), 1);
    QStringList reasons;
    QVERIFY(!m_editor->checkDatas(&reasons));
    // The whole list is compared, so a second reason would fail the test too.
    QCOMPARE(reasons, QStringList { QStringLiteral("Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !") });
}

void TestVireloEditor::reopenDoesNotFollowNamesOutOfData()
{
    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    QTemporaryDir outside;
    QImage secret(20, 20, QImage::Format_RGB32);
    secret.fill(Qt::black);
    QVERIFY(secret.save(outside.filePath("secret.png")));
    // Gives a path that climbs out of the data folder through ".." to a picture that really
    // exists, so a missing source cannot be why nothing is copied.
    const QString relative = QDir(dir + "/data").relativeFilePath(outside.filePath("secret.png"));
    VireloModuleConfigV1 config;
    config.exercices << VireloModuleConfigV1::Exercice { "x", "", { { relative, "t", "../../etc/passwd" } } };
    QSettings settings(VireloModuleConfigV1::filePath(dir), QSettings::IniFormat);
    QVERIFY(config.write(dir));
    // Force the hostile names in as they stand.
    settings.sync();
    settings.setValue("sequence/exercice/1/etape/1/image", relative);
    settings.setValue("sequence/exercice/1/etape/1/son", "../../etc/passwd");
    settings.sync();
    m_editor->updateEditorGUI();
    // Checks the last part of each name, which is where a copy into the data folder would have
    // landed.
    QVERIFY(!QFile::exists(dir + "/data/secret.png"));
    QVERIFY(!QFile::exists(dir + "/data/passwd"));
}

// The class is declared in a .cpp file, so the .moc file has to be included after it; without
// that, the code Q_OBJECT needs would be missing at link time.
VIRELO_TEST_MAIN(TestVireloEditor)

#include "tst_vireloeditor.moc"
