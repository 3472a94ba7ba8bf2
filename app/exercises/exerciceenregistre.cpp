/*
 * Leads the pupil through the pictures of a module, gives each a numbered sound file to record
 * into, then offers to play back a chapter or the whole story. Entering the sequence builds
 * m_etapes, one list of media per exercise; each question hands one entry to the player, whose
 * state changes unlock the remote control's button. The summaries copy a chapter or everything
 * into m_histoire, which slotPlayExercise plays. Leaving may ask about saving: a yes emits a
 * signal to the host, and slotSauvegardeTerminee, called with the outcome, ends the exercise or
 * gives it back.
 */
#include "exerciceenregistre.h"

#include "exercicemodule.h"

#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMetaMethod>
#include <QSettings>
#include <QState>
#include <QStateMachine>

using ExerciceModule::consigneAvecTete;
using ExerciceModule::ratioAffichage;

namespace {

// Switches the traces on or off, both those of the macro below and the direct qDebug calls.
bool enregistreDebug = false;

// The do/while wrapper makes the macro a single statement, so it can stand in an if without
// braces. Its argument is evaluated only when tracing is on.
#define TRACE_ENREGISTRE(nom)                                                                    \
    do {                                                                                          \
        if (enregistreDebug)                                                                      \
            qDebug() << " ++++++++ " << nom;                                                      \
    } while (false)

// Files only, hidden ones too; symbolic links are left out so that a save never takes in
// something from outside the module.
void ajouteFichiers(const QString &dossier, bool sousDossiers, QStringList &fichiers)
{
    // Subdirectories without FollowSymlinks does not walk into linked folders either. A folder
    // that does not exist yields no entries and leaves the list as it was.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    sousDossiers ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList trouves;
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            trouves << it.fileInfo().absoluteFilePath();
    }
    // The iterator promises no order, so each folder's files are sorted to give the same list
    // every time. They are sorted before being appended, which keeps the files of earlier calls in
    // front.
    trouves.sort();
    fichiers << trouves;
}

} // namespace

// The remote control is rewired before the settings are read, so Fermer reaches this class even
// when the module cannot be opened. On that early return there is no player and the machine does
// not run, which is why the closing slots test m_lecteur.
ExerciceEnregistre::ExerciceEnregistre(QWidget *parent, QString moduleDir, QSharedPointer<VireloFileV1> module)
    : VireloCommonStatesV1(parent)
    , m_parent(parent)
    , m_module(module)
    , m_moduleDir(moduleDir)
    , m_className(QStringLiteral("ExerciceEnregistre"))
{
    setVroEvaluation(vro::EvalAttente);
    m_nbVerifications = 0;

    // Fermer goes through the exercise first: recordings not saved yet are asked about.
    disconnect(m_telecommande, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterFermerClicked, this,
               &VireloStateMachineV1::slotQuitterAccueil);
    connect(m_telecommande, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterFermerClicked, this,
            &ExerciceEnregistre::slotFermer, Qt::UniqueConnection);

    // Owned by this object and deleted in the destructor; null when the module could not be read.
    m_settings = ExerciceModule::ouvreReglages(m_moduleDir, VireloModuleConfigV1::Enregistre, this);
    if (!m_settings)
        return;

    TRACE_ENREGISTRE("ExerciceEnregistre");
    setVroExerciceName(tr("Enregistre-toi"));
    m_niveaux.insert(1, tr("Très facile"));
    m_niveaux.insert(2, tr("Facile"));
    m_niveaux.insert(3, tr("Moyen"));
    m_niveaux.insert(4, tr("Difficile"));
    m_niveaux.insert(5, tr("Très difficile"));

    m_lecteur = new VireloMultiMediaV1(VireloMultiMediaV1::Full, m_aireDeTravail);
    // Recording works picture by picture, so the player starts in manual mode; slotPlayExercise
    // changes to automatic for listening.
    m_lecteur->vroMultiMediaSetPlayMode(VireloMultiMediaSettingsV1::Manual);
    m_lecteur->hide();
    m_lecteur->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::flagControlButtons(240), false);
    // Each change of the player's state comes back through this connection, which is what unlocks
    // the button leading to the next picture.
    connect(m_lecteur, &VireloMultiMediaV1::signalVroMultiMediaStateChanged, this,
            &ExerciceEnregistre::slotMultiMediaStateChanged, Qt::UniqueConnection);
    ExerciceModule::ditQuandIlNyAPasDeSon(m_lecteur, m_parent);

    // Started last, since the slots of the first states use the settings and the player without
    // testing them.
    m_machine->start();
}

// exerciseExited goes out while the settings still exist. After a failed opening m_settings is
// null and the delete does nothing.
ExerciceEnregistre::~ExerciceEnregistre()
{
    TRACE_ENREGISTRE("~ExerciceEnregistre ----- Destructeur -----");
    emit exerciseExited();
    delete m_settings;
    m_settings = nullptr;
}

// Exercises count from 0 and steps from 1: exercise 1, step 3 gives data/sound_1_3.ogg in the
// module's folder. ExerciceEcouteHistoire builds the same names to find the recordings, so the two
// must change together.
QString ExerciceEnregistre::cheminEnregistrement(const QString &moduleDir, int exercice, int etape)
{
    // Both markers are filled by one call to arg, so a folder whose name contains "%2" is not
    // itself taken for a marker.
    return QStringLiteral("%1/data/%2")
            .arg(moduleDir, QStringLiteral("sound_") + QString::number(exercice) + QLatin1Char('_')
                                    + QString::number(etape) + QStringLiteral(".ogg"));
}

QAbstractButton *ExerciceEnregistre::bouton(const char *nom) const
{
    return remoteButton(nom);
}

void ExerciceEnregistre::slotSequenceEntered()
{
    TRACE_ENREGISTRE("slotSequenceEntered");
    if (QAbstractButton *verifier = bouton("btnVerifier"))
        verifier->setText(tr("Image suivante"));
    // These values are tied to the states: the machine sets the property whenever one of them is
    // entered. A lone setEnabled elsewhere would be undone at the next such change.
    if (QAbstractButton *corriger = bouton("btnCorriger")) {
        m_realisationExercice->assignProperty(corriger, "enabled", true);
        m_initQuestion->assignProperty(corriger, "enabled", false);
        m_question->assignProperty(corriger, "enabled", false);
        m_continueQuestion->assignProperty(corriger, "enabled", false);
    }

    // The scene refuses a widget that still has a parent outside it, hence the order of these
    // steps.
    m_message->setParent(nullptr);
    if (QGraphicsScene *scene = m_aireDeTravail->vroView()->scene())
        scene->addWidget(m_message);

    m_jouePresentationSequence = true;
    m_jouePresentationExercice = false;

    setVroLevel(m_settings->niveauDifficulteTexte);
    m_texteVisible = m_settings->enregistreAfficherTexte;

    const int nbExercices = m_settings->exercices.size();
    setVroNbExercices(nbExercices);
    // With a single exercise the chapter and the whole story are the same list, so the chapter's
    // question is left out and the pupil is asked once.
    m_joueBilanExercice = nbExercices > 1;
    // Emptied first so that entering the sequence again rebuilds the lists from the settings.
    m_etapes.clear();
    // The keys run from 0 without gaps, and an exercise without steps still gets an empty list.
    // slotBilanSequenceEntered relies on this when it reads the map by counting up to its size.
    for (int i = 0; i < nbExercices; ++i) {
        QList<VireloMediaMedias> etapes;
        const QList<VireloModuleConfigV1::Etape> &lues = m_settings->exercices.at(i).etapes;
        for (int j = 0; j < lues.size(); ++j) {
            const QString texte = m_texteVisible ? lues.at(j).texte : QString();
            // Inside the module's "data" folder only; a refused name shows as a missing picture.
            const QString image = VireloModuleConfigV1::dataFilePath(m_moduleDir, lues.at(j).image);
            // The path is made from the numbers alone and is not checked: before the first
            // recording the file need not exist.
            const QString son = cheminEnregistrement(m_moduleDir, i, j + 1);
            etapes << VireloMediaMedias(image, son, texte);
        }
        m_etapes.insert(i, etapes);
    }

    setVroExerciceName(tr("Enregistre-toi") + QLatin1Char(' ') + m_settings->titre);

    // The exercise count and the lists are ready before the inherited slot runs.
    VireloCommonStatesV1::slotSequenceEntered();

    // value gives an empty list for an unknown exercise number, so a module without steps leaves
    // the player without media instead of failing.
    const QList<VireloMediaMedias> premier = m_etapes.value(m_numExercice);
    if (!premier.isEmpty())
        m_lecteur->vroMultiMediaSetMedia(premier.first());
    setDimensionsWidgets(ratioAffichage());
}

void ExerciceEnregistre::setDimensionsWidgets(float r)
{
    TRACE_ENREGISTRE("setDimensionsWidgets");
    m_aireDeTravail->move(0, 0);
    m_telecommande->move(int(1550 * r), 0);
    const QGraphicsView *vue = m_aireDeTravail->vroView();
    const QSizeF tetes = m_tetes ? m_tetes->geometry().size() : QSizeF();
    const int largeur = int(vue->width() - 50 * r);
    const int hauteur = int(vue->height() - tetes.height() - 60 * r);
    if (enregistreDebug)
        qDebug() << "largeur" << largeur << "hauteur" << hauteur;
    // With a ratio of 1, a view of 1550 by 1000 and heads 100 high, the space is 1500 by 840 and
    // the player 1450 by 790. Placed at 70, 50 it ends at 1520, 840, just where the heads begin.
    m_lecteur->setFixedSize(int(largeur - 50 * r), int(hauteur - 50 * r));
    m_lecteur->move(int(70 * r), int(50 * r));
    if (m_tetes) {
        const QSizeF taille = m_tetes->geometry().size();
        m_tetes->setPos((vue->width() - taille.width()) * 0.5, vue->height() - taille.height() - 60 * r);
    }
    VireloCommonStatesV1::setDimensionsWidgets();
}

void ExerciceEnregistre::slotPresenteSequenceEntered()
{
    TRACE_ENREGISTRE("slotPresenteSequenceEntered");
    VireloCommonStatesV1::slotPresenteSequenceEntered();
    m_message->setTitre(getVroExerciceName());
    QString consigne = m_settings->consigneEnregistre;
    // A module without its own instruction gets these three lines: record, stop, listen.
    if (consigne.isEmpty())
        consigne = tr("Enregistre-toi en cliquant sur le point rouge.") + QStringLiteral("<br>")
                   + tr("Clique sur le carré pour arrêter.") + QStringLiteral("<br>")
                   + tr("Clique sur la flèche pour t'écouter.");
    m_message->setConsigne(consigneAvecTete(consigne));
    m_message->setTexteExerciceVisible(false);
    const float r = ratioAffichage();
    // Raised above the middle, but never past the top of the work area (a short window
    // would cut the pop-up's top off) nor, when it fits, past its bottom.
    const int libre = m_aireDeTravail->height() - m_message->height();
    // If the pop-up is 100 units higher than the area, the free height is -100, both bounds become
    // 0 and the pop-up starts at the top, so that what gets cut is its lower part.
    m_message->move((m_aireDeTravail->width() - m_message->width()) / 2,
                    qBound(0, int(libre / 2 - 200 * r), qMax(0, libre)));
    const QString son = m_moduleDir + QStringLiteral("/data/sounds/defaultInstructionEnregistre.ogg");
    if (QFileInfo::exists(son))
        m_message->setMultimedia(VireloMediaMedias(QString(), son, QString()));
    m_message->show();
}

void ExerciceEnregistre::slotPresenteSequenceExited()
{
    TRACE_ENREGISTRE("slotPresenteSequenceExited");
    m_message->hide();
}

// Prepares the exercise before the inherited slot runs: its title, its number of questions (one
// per picture) and its head.
void ExerciceEnregistre::slotRealisationExerciceEntered()
{
    const int k = m_numExercice;
    const int nbEtapes = m_etapes.value(k).size();
    if (enregistreDebug)
        qDebug() << "slotRealisationExerciceEntered" << nbEtapes;
    setVroAideText(tr("Utilise les boutons de commande pour enregistrer un texte associé à l'image, puis passe à l'image suivante grâce à la télécommande."));
    const QString titre = m_settings->exercices.value(k).titre;
    // An exercise without a title is called by the class name and its number counted from 0, for
    // example "ExerciceEnregistre 0". The same happens for a number outside the list, because
    // value then returns an empty exercise.
    setVroExerciceName(titre.isEmpty() ? m_className + QLatin1Char(' ') + QString::number(k) : titre);
    setVroNbTotalQuestions(nbEtapes);
    // The circle tells how many pictures this chapter has to tell.
    if (m_tetes)
        m_tetes->setEtatTete(k, vro::EvalAttente, false, nbEtapes);
    VireloCommonStatesV1::slotRealisationExerciceEntered();
}

// Sets the two log texts that stay the same for the whole question; verifieReponse and
// donneReponse add the rest before the line is written.
void ExerciceEnregistre::slotInitQuestionEntered()
{
    TRACE_ENREGISTRE("slotInitQuestionEntered");
    m_nbVerifications = 0;
    m_logQuestion = tr("Enregistre-toi");
    m_logAttendu = tr("Texte N°%1 enregistré").arg(m_numQuestion);
    VireloCommonStatesV1::slotInitQuestionEntered();
}

void ExerciceEnregistre::slotQuestionEntered()
{
    const int q = m_numQuestion;
    const int n = getVroNbTotalQuestions();
    if (enregistreDebug)
        qDebug() << "slotQuestionEntered" << "Question N° : " << q;
    if (QAbstractButton *verifier = bouton("btnVerifier")) {
        // With four pictures, questions 1 to 3 show "Image Suivante" and question 4 shows
        // "Écoute". slotMultiMediaStateChanged compares the button's text with "Écoute" to
        // recognise the last picture, so the wording must stay the same in both places.
        verifier->setText(q < n ? tr("Image Suivante") : tr("Écoute"));
        // Locked until the player reports that it has stopped, so that the pupil does not skip the
        // picture by accident.
        verifier->setEnabled(false);
    }
    VireloCommonStatesV1::slotQuestionEntered();
    m_message->hide();
    m_lecteur->show();
    const QList<VireloMediaMedias> etapes = m_etapes.value(m_numExercice);
    // Questions count from 1 and the list from 0, so question 1 takes entry 0. A number outside
    // the list leaves the player with what it had.
    if (q >= 1 && q <= n && q <= etapes.size()) {
        const VireloMediaMedias etape = etapes.at(q - 1);
        m_lecteur->vroMultiMediaSetMedia(VireloMediaMedias(etape.vroMediaMediaGetPicture(), etape.vroMediaMediaGetSound(),
                                                           m_texteVisible ? etape.vroMediaMediaGetText() : QString()));
    }
}

void ExerciceEnregistre::slotMultiMediaStateChanged(VireloMultiMediaV1::enumPlayerState state)
{
    QAbstractButton *verifier = bouton("btnVerifier");
    switch (state) {
    case VireloMultiMediaV1::Stopped: {
        if (!verifier)
            break;
        // The configuration is the set of states active now. Playback during a summary also ends
        // in Stopped, and must not unlock a button that belongs to the recording of pictures.
        const QSet<QAbstractState *> configuration = m_machine->configuration();
        if (configuration.contains(m_bilanSequence) || configuration.contains(m_bilanExercice)) {
            verifier->setEnabled(false);
        } else {
            verifier->setEnabled(true);
            if (verifier->text() == tr("Écoute"))
                setVroAideText(tr("Tu peux maintenant écouter l'ensemble de ce que tu as enregistré en cliquant sur le premier bouton de la télécommande."));
        }
        break;
    }
    case VireloMultiMediaV1::Recording:
        // Set as soon as a recording begins, so even one that is cut short makes Fermer ask about
        // saving.
        m_nonSauvegardes = true;
        if (verifier)
            verifier->setEnabled(false);
        break;
    // Other states leave the button as it is.
    default:
        break;
    }
    // The level meter shows the voice while it is recorded; idle, it would be a black block
    // beside the record button.
    m_lecteur->vroMultiMediaSetLevelMeterVisible(m_modeEnregistrement && state == VireloMultiMediaV1::Recording);
}

// Nothing is judged, so the event that ends this display is posted right away instead of waiting.
// The call goes straight to VireloStateMachineV1 and passes over VireloCommonStatesV1.
void ExerciceEnregistre::slotAfficheVerificationQuestionEntered()
{
    TRACE_ENREGISTRE("slotAfficheVerificationQuestionEntered");
    postNamedEvent(QStringLiteral("finAfficheVerification"));
    if (m_tetes)
        m_tetes->show();
    m_resultatVerification = 0;
    VireloStateMachineV1::slotAfficheVerificationQuestionEntered();
}

void ExerciceEnregistre::slotFinVerificationQuestionEntered()
{
    TRACE_ENREGISTRE("slotFinVerificationQuestionEntered");
    VireloStateMachineV1::slotFinVerificationQuestionEntered();
}

// One box serves both summaries: it is made at the first question and afterwards just gets a new
// text. Its connections therefore pile up over several calls, and UniqueConnection keeps a single
// answer from acting twice.
void ExerciceEnregistre::poseQuestion(const QString &texte, bool ouiSeulement)
{
    if (m_boiteQuestion)
        m_boiteQuestion->setMessage(tr("Enregistre-toi"), texte, false);
    else
        m_boiteQuestion = new VireloMessageBoxV1(tr("Enregistre-toi"), texte, false, m_aireDeTravail);
    m_boiteQuestion->setMode(VireloMessageBoxV1::vroYesNoButton);
    connect(m_boiteQuestion.data(), &VireloMessageBoxV1::signalVroMessageBoxYES, this,
            &ExerciceEnregistre::slotPlayExercise, Qt::UniqueConnection);
    // The link from "Non" to Suivant made for a chapter stays on the box when the whole story is
    // asked about. It has no effect there, because slotBilanSequenceEntered disables btnSuivant
    // first and click does nothing on a disabled button.
    if (!ouiSeulement)
        if (QAbstractButton *suivant = bouton("btnSuivant"))
            connect(m_boiteQuestion.data(), &VireloMessageBoxV1::signalVroMessageBoxNO, suivant, &QAbstractButton::click,
                    Qt::UniqueConnection);
    m_boiteQuestion->show();
    // "Non" to a chapter's question leads straight here while the box is still answering,
    // and the box hides itself once its answer is given: show it again after that.
    QMetaObject::invokeMethod(this, [this]() {
        // This runs later from the event loop, when the summary may already have been left, so the
        // active states are read again. With this object as context, the call is dropped if the
        // object is gone by then.
        const QSet<QAbstractState *> configuration = m_machine->configuration();
        if (m_boiteQuestion && (configuration.contains(m_bilanExercice) || configuration.contains(m_bilanSequence)))
            m_boiteQuestion->show();
    }, Qt::QueuedConnection);
    // Reaching a summary is what makes slotQuitter ask about saving; slotFermer goes by
    // m_nonSauvegardes instead.
    m_enregistrements = true;
}

void ExerciceEnregistre::slotBilanExerciceEntered()
{
    TRACE_ENREGISTRE("slotBilanExerciceEntered");
    if (QAbstractButton *verifier = bouton("btnVerifier"))
        verifier->setEnabled(false);
    m_message->hide();
    // Holds what "Oui" will play, here the chapter just finished. It must be filled before the
    // question can be answered.
    m_histoire = m_etapes.value(m_numExercice);
    m_lecteur->hide();
    if (QAbstractButton *refaire = bouton("btnRefaire"))
        refaire->setEnabled(false);
    poseQuestion(tr("Voulez-vous écouter ce chapitre ?"), false);
}

// Undoes what slotPlayExercise changed: manual mode again, the record button back and the
// listening buttons hidden.
void ExerciceEnregistre::metEnModeEnregistrement()
{
    m_lecteur->vroMultiMediaSetPlayMode(VireloMultiMediaSettingsV1::Manual);
    m_lecteur->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::BtnRecord, true);
    m_modeEnregistrement = true;
    // Leaving a summary does not by itself mean that a recording runs, so the player is asked
    // before the meter is shown.
    m_lecteur->vroMultiMediaSetLevelMeterVisible(m_lecteur->vroMultiMediaGetState() == VireloMultiMediaV1::Recording);
    m_lecteur->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::flagControlButtons(48), false);
}

// Without the return to recording mode, a chapter that was listened to would leave the next one in
// automatic mode and without its record button.
void ExerciceEnregistre::slotBilanExerciceExited()
{
    TRACE_ENREGISTRE("slotBilanExerciceExited");
    if (m_boiteQuestion)
        m_boiteQuestion->hide();
    metEnModeEnregistrement();
}

void ExerciceEnregistre::slotBilanSequenceEntered()
{
    TRACE_ENREGISTRE("slotBilanSequenceEntered");
    // Disabled before the question is asked, because nothing follows the last summary and a "Non"
    // must not press Suivant.
    for (const char *nom : { "btnSuivant", "btnVerifier", "btnRefaire" })
        if (QAbstractButton *b = bouton(nom))
            b->setEnabled(false);
    m_message->hide();
    VireloCommonStatesV1::slotBilanSequenceEntered();
    m_histoire.clear();
    // Chapters are joined in number order: one of three pictures followed by one of two gives a
    // list of five.
    for (int i = 0; i < m_etapes.size(); ++i)
        m_histoire << m_etapes.value(i);
    m_lecteur->hide();
    poseQuestion(tr("Voulez-vous écouter toute l'histoire ?"), true);
}

// Plays whatever m_histoire holds, so the same slot answers for a chapter and for the whole story.
// The buttons and the play mode are set before the list is handed over.
void ExerciceEnregistre::slotPlayExercise()
{
    TRACE_ENREGISTRE("slotPlayExercise");
    m_lecteur->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::BtnRecord, false);
    // Cleared so that slotMultiMediaStateChanged keeps the level meter hidden while the pupil
    // listens.
    m_modeEnregistrement = false;
    m_lecteur->vroMultiMediaSetLevelMeterVisible(false);
    m_lecteur->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::flagControlButtons(48), true);
    m_lecteur->vroMultiMediaSetPlayMode(VireloMultiMediaSettingsV1::Automatic);
    m_lecteur->vroMultiMediaSetMediaList(m_histoire);
    m_lecteur->show();
}

// Lists the files on disk at the moment of the call, those of "data" first and then those of
// "conf". The sub-folders of "conf" and anything else in the module's folder are left out.
QStringList ExerciceEnregistre::fichiersDuModule() const
{
    QStringList fichiers;
    // Sub-folders of "data" hold the instruction sounds: a saved module keeps them too.
    ajouteFichiers(m_moduleDir + QStringLiteral("/data"), true, fichiers);
    ajouteFichiers(m_moduleDir + QStringLiteral("/conf"), false, fichiers);
    return fichiers;
}

// The player is stopped first, so that no recording is still being written when the files are
// listed.
void ExerciceEnregistre::slotQuitter()
{
    TRACE_ENREGISTRE("slotQuitter");
    if (m_lecteur)
        m_lecteur->vroMultiMediaStop();
    // No summary has been reached, so the exercise quits in the usual way without a question.
    if (!m_enregistrements) {
        VireloCommonStatesV1::slotQuitter();
        return;
    }
    demandeSauvegarde();
    // Cleared once the question has been asked: quitting again goes straight to the inherited
    // slot, unless another summary has been shown in between.
    m_enregistrements = false;
}

// Shared by quitting and by Fermer. It asks the question and returns at once; the answer arrives
// later in slotSauvegarder or slotNePasSauvegarder.
void ExerciceEnregistre::demandeSauvegarde()
{
    const QStringList fichiers = fichiersDuModule();
    if (enregistreDebug)
        qDebug() << "Liste des fichiers" << fichiers;
    if (m_module)
        m_module->vroFileSetFileList(fichiers, QDir(m_moduleDir).absolutePath(), QStringLiteral("vro"));
    // deleteLater lets a box that is still handling its own click finish before it goes.
    if (m_boiteSauvegarde)
        m_boiteSauvegarde->deleteLater();
    // A child of the host, beside the quit pop-up: the quit pop-up disables the work area.
    m_boiteSauvegarde = new VireloMessageBoxV1(tr("Enregistre-toi !"),
                                               m_fermeLeProgramme ? tr("Fermeture du programme.\nVoulez-vous sauvegarder?")
                                                                  : tr("Fermeture de l'exercice.\nVoulez-vous sauvegarder?"),
                                               true, m_parent);
    m_boiteSauvegarde->setMode(VireloMessageBoxV1::vroYesNoButton);
    // The box is new each time, so these connections cannot double up.
    connect(m_boiteSauvegarde.data(), &VireloMessageBoxV1::signalVroMessageBoxYES, this,
            &ExerciceEnregistre::slotSauvegarder);
    connect(m_boiteSauvegarde.data(), &VireloMessageBoxV1::signalVroMessageBoxNO, this,
            &ExerciceEnregistre::slotNePasSauvegarder);
    m_boiteSauvegarde->show();
    m_boiteSauvegarde->raise();
}

// The file list is made again here, since files may have changed while the question was open. The
// three tests stop at the first that fails, so a missing module object is not used.
void ExerciceEnregistre::slotSauvegarder()
{
    // The module object refuses an empty list; a host that answers nobody cannot save.
    const bool possible = m_module
            && m_module->vroFileSetFileList(fichiersDuModule(), QDir(m_moduleDir).absolutePath(), QStringLiteral("vro"))
            && isSignalConnected(QMetaMethod::fromSignal(&ExerciceEnregistre::signalExerciceEnregistreSaveRequested));
    // A failure is told to the pupil and then handled as a save that did not succeed, which gives
    // the exercise back if Fermer had been pressed.
    if (!possible) {
        signaleEchecSauvegarde();
        slotSauvegardeTerminee(false);
        return;
    }
    emit signalExerciceEnregistreSaveRequested();
}

// Nothing is deleted from disk here; the flag alone is cleared, so that Fermer does not ask again
// until something new is recorded. If Fermer led here, the exercise now ends.
void ExerciceEnregistre::slotNePasSauvegarder()
{
    // The pupil chose to let these recordings go.
    m_nonSauvegardes = false;
    if (m_fermetureDemandee)
        slotQuitterAccueil();
}

// Its parent is the host and not the work area, so it can still be used while the work area is
// disabled.
void ExerciceEnregistre::signaleEchecSauvegarde()
{
    auto *boite = new VireloMessageBoxV1(tr("Enregistre-toi !"),
                                         tr("Tes enregistrements n'ont pas pu être sauvegardés."), true, m_parent);
    boite->show();
    boite->raise();
}

// Takes the outcome of a save. After a failure m_nonSauvegardes keeps its value, so the next
// Fermer asks again.
void ExerciceEnregistre::slotSauvegardeTerminee(bool sauvegarde, const QString &emplacement)
{
    if (sauvegarde) {
        m_nonSauvegardes = false;
        // The place is shown only when the caller gives one.
        const QString texte = emplacement.isEmpty()
                ? tr("Tes enregistrements sont sauvegardés.")
                : tr("Tes enregistrements sont sauvegardés dans :\n%1").arg(emplacement);
        auto *boite = new VireloMessageBoxV1(tr("Enregistre-toi !"), texte, true, m_parent);
        boite->setWink(true);
        // Fermer ends the exercise (and, on the direct road, the program) once the pupil
        // has read where his work went.
        if (m_fermetureDemandee)
            connect(boite, &QObject::destroyed, this, &VireloStateMachineV1::slotQuitterAccueil);
        boite->show();
        boite->raise();
        // The rest of the method deals with failure, so a successful save must leave here.
        return;
    }
    if (m_fermetureDemandee) {
        // Fermer has hidden the quit pop-up and left everything disabled: the pupil gets
        // the exercise back, recordings and all.
        m_fermetureDemandee = false;
        m_telecommande->on_btnQuitterAnnuler_clicked();
    }
}

// Chooses the wording of the question about saving. The text is fixed when the box is made, so a
// call made while it is open takes effect at the next question.
void ExerciceEnregistre::setFermeLeProgramme(bool fermeLeProgramme)
{
    m_fermeLeProgramme = fermeLeProgramme;
}

// Asks as soon as something was recorded and not saved, even if no summary was reached: after one
// recorded picture Fermer asks, whereas slotQuitter would not.
void ExerciceEnregistre::slotFermer()
{
    if (m_lecteur)
        m_lecteur->vroMultiMediaStop();
    if (!m_nonSauvegardes) {
        slotQuitterAccueil();
        return;
    }
    // Set before the question so that the answer, whichever it is, knows that the exercise should
    // end afterwards.
    m_fermetureDemandee = true;
    demandeSauvegarde();
}

// A recording cannot be right or wrong, so the evaluation stays at waiting and the number of
// errors is 0. The evaluation is set before the head and the log because both read it.
int ExerciceEnregistre::verifieReponse()
{
    TRACE_ENREGISTRE("verifieReponse");
    m_logReponse = QStringLiteral("Lecture de la réponse donnée par l'utilisateur");
    m_logScore = 0;
    setVroEvaluation(vro::EvalAttente);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getVroEvaluation(), false, -1);
    m_logDuree = QStringLiteral("temps mesuré");
    construisLog();
    return 0;
}

// Logs the question as given up, with a score of -1 and no evaluation, and returns -1 where
// verifieReponse returns 0.
int ExerciceEnregistre::donneReponse()
{
    TRACE_ENREGISTRE("donneReponse");
    m_logReponse = QStringLiteral("abandon");
    setVroEvaluation(vro::EvalRien);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getVroEvaluation(), false, -1);
    m_logScore = -1;
    m_logDuree = QStringLiteral("temps mesuré");
    construisLog();
    return -1;
}

// Takes everything from members, so the caller must first set the answer, the score, the duration
// and the evaluation. The question and the expected text come from slotInitQuestionEntered; a
// value not refreshed would be that of the line before.
void ExerciceEnregistre::construisLog()
{
    TRACE_ENREGISTRE("construisLog");
    setVroLineLog(m_logQuestion, m_logReponse, m_logScore, 0, getVroEvaluation(), m_logAttendu, m_logDuree, QString(),
                  QString());
}
