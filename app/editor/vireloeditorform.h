/*
 * Holds the widget pointers of the editor's form, so that the editor and its step classes can
 * reach the controls by name. Two public calls build and translate the form, and private helpers
 * split the work by page. Step code uses the members across pages: when the home step loads a
 * module, it fills controls of the settings, instructions, save and exercises pages. The pointers
 * have no initial value of their own, so setupUi() has to run before one is read.
 */
#ifndef VIRELOEDITORFORM_H
#define VIRELOEDITORFORM_H

#include <QWidget>

#include "vireloeditorexercisesstep.h"
#include "vireloeditorhomestep.h"
#include "vireloeditorinstructionsstep.h"
#include "vireloeditorsavestep.h"
#include "vireloeditorsettingsstep.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTextBrowser;
class QTextEdit;
class QVBoxLayout;
class VireloInstructionV1;
class VireloMediathequeGetV1;
class VireloMediathequePushV1;
class VireloMultiMediaDeviceChooserV1;

// The editor's form: eight pages in a stacked widget (the five steps' pages and three
// sub-pages) over an empty row for the step bar. setupUi() builds it on the editor, sets
// every text through the "VireloEditor" translation context and connects the editor's
// on_<object>_<signal> slots by name.
namespace Ui {
// Shares its name with the global editor class. Inside this class a plain VireloEditor means the
// form, so the editor itself has to be written ::VireloEditor here.
class VireloEditor
{
public:
    QVBoxLayout *verticalLayout_2;
    QStackedWidget *swAssistant;
    QHBoxLayout *hBoxFilAriane;

    // Page 0: home.
    VireloEditorHomeStep *pageEditorHome;
    QTextEdit *te_aideAccueil;
    ::VireloMultiMediaDeviceChooserV1 *widgetInputChooser;
    QHBoxLayout *hl_choixProjet;
    // The home step has an on_<name>_clicked() slot for each of these three buttons. The pairing
    // is by name, so a button and its slot must be renamed together; the compiler does not notice
    // a mismatch.
    QPushButton *btnCreateUnit;
    QPushButton *btnModifyCurrentUnit;
    QPushButton *btnModifyUnit;

    // Page 1: exercise kinds and general parameters.
    VireloEditorSettingsStep *pageEditorSettings;
    QTextEdit *te_aideConsignes;
    QGroupBox *gbTypesExercices;
    // Switches the ordering exercise itself, index 0 of the editor's m_typeExercice.
    // chkbMontrerImagesEnOrdre is a separate option, kept in m_montrerImagesEnOrdre.
    QCheckBox *chkbImagesEnOrdre;
    // Kept at index 4 of m_typeExercice, after the exercise kinds at 0 to 3.
    QCheckBox *chkbAfficherTexte;
    QCheckBox *chkbAssocieTextesImages;
    QCheckBox *chkbEnregistre;
    QCheckBox *chkbEcoute;
    QGroupBox *gbParametresGeneraux;
    QGroupBox *gbImagesOrdre;
    QCheckBox *chkbMontrerImagesEnOrdre;
    QLabel *lbDuree;
    // Counts seconds, while the editor and the module configuration hold milliseconds: 5 here
    // stands for 5000 there.
    QSpinBox *sbDuree;
    QCheckBox *chkbLireTexte;
    QGroupBox *gbAssocie;
    QCheckBox *chkbAssocieLireTexte;
    QGroupBox *gbEnregistre;
    QCheckBox *chkbEnregistreMontreTexte;
    QFrame *frame;

    // Page 2: instructions.
    VireloEditorInstructionsStep *pageEditorInstructions;
    QTextEdit *te_aideConsignes_2;
    QLabel *label;
    QRadioButton *rbImageOrdre;
    QRadioButton *rbAssocie;
    QRadioButton *rbEnregistre;
    QRadioButton *rbEcoute;
    QFrame *frm_instructions;
    ::VireloInstructionV1 *vroInstructionImagesEnOrdre;
    ::VireloInstructionV1 *vroInstructionAssocie;
    ::VireloInstructionV1 *vroInstructionEcoute;
    ::VireloInstructionV1 *vroInstructionEnregistre;

    // Page 3: alternative solutions.
    QWidget *autreSolutions;
    QTextEdit *textEdit_2;
    QCheckBox *chkbSolution1;
    QCheckBox *chkbSolution2;
    QCheckBox *chkbSolution3;
    QCheckBox *chkbSolution4;
    QListWidget *lwImagesSolution1;
    QListWidget *lwImagesSolution2;
    QListWidget *lwImagesSolution3;
    QListWidget *lwImagesSolution4;
    QPushButton *btnFinAutresSolutions;

    // Page 4: save.
    VireloEditorSaveStep *pageEditorSave;
    QTextBrowser *tb_aideGenerale;
    QGroupBox *gbTitreProjet;
    QLineEdit *leTitreGeneral;
    // The current text is also the key by which the module's description is looked up, so it has
    // to be set before teDescription is filled.
    QComboBox *cbLangueRessource;
    QGroupBox *gbDescriptionProjet;
    QTextEdit *teDescription;
    QLabel *lbLevel;
    // Starts at 1 for a new module, while the configuration counts from 0: a stored 0 is shown as
    // 1.
    QSpinBox *sbLevel;
    QGroupBox *gbAuteur;
    QLineEdit *leAuteur;
    QHBoxLayout *hl_btnSave;
    QPushButton *btnShowAbstract;
    QPushButton *btnTrySettings;
    QPushButton *btnSaveUnit;
    QPushButton *btnMediathequePush;

    // Page 5: exercises.
    VireloEditorExercisesStep *pageEditorExercises;
    QSplitter *splitter;
    QWidget *layoutWidget;
    QPushButton *btnAjouteExercice;
    QPushButton *btnDeleteCurrentExercise;
    // Row i is exercise i, the same number that keys the editor's maps of titles, pictures, texts
    // and sounds.
    QListWidget *lwExercices;
    QTextBrowser *tbHelpCreateExercise;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_9;
    QLabel *lbTitreExercise;
    QLineEdit *leTitreExercice;
    QPushButton *btnSupprimeImage;
    QPushButton *btnAjouteImage;
    QLabel *lbImage;
    QLabel *lbTexteImage;
    QTextEdit *teTexteImage;
    QHBoxLayout *hlSound;
    QHBoxLayout *hlSoundControls;
    QPushButton *btnChoisirSon;
    QLineEdit *leCheminSon;
    QPushButton *btnEnregistrer;
    QPushButton *btnAutresSolutions;
    QLineEdit *leAutresSolutions;
    QListWidget *lwImagesExercice;

    // Page 6: picture choice.
    QWidget *pageEditorSelectPictures;
    QTabWidget *tw_loadPictures;
    QWidget *tabMediatheque;
    QVBoxLayout *vl_RechercheImages;
    ::VireloMediathequeGetV1 *vroMediathequeGet;
    QWidget *tabLocalSearch;
    QVBoxLayout *vl_tabLocalSearch;
    QPushButton *btnLeavePicturesChoice;
    QListWidget *lwImages;

    // Page 7: publishing.
    QWidget *pageEditorMediathequePush;
    QTextEdit *teAideMediatheque;
    ::VireloMediathequePushV1 *vroMediathequePush;
    QFrame *frBtnSave;

    void setupUi(QWidget *editor);
    void retranslateUi(QWidget *editor);

private:
    void setupHome();
    void setupSettings();
    void setupInstructions();
    void setupSolutions();
    void setupSave();
    void setupExercises();
    void setupSelectPictures();
    void setupPush();
    void retranslateHelp();
};
} // namespace Ui

#endif // VIRELOEDITORFORM_H
