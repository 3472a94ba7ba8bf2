/*
 * Runs an exercise in which the pupil drags the picture cards of a sequence over a board of ten
 * zones until they stand in the right order. The constructor reads the module and starts the state
 * machine if that worked; after that the state slots drive the exercise. For each exercise the
 * cards are built first, then dealt at random, either at once or after being shown in order beside
 * a waiting animation. A card carries its rank in the module, and getListeEtiquettes() turns card
 * positions back into a sequence while refreshing m_zonesOccupees, so it has to run after cards
 * have moved. Drops, verification and logging rely on that scan, and the results gather in
 * m_resultats for the final table.
 */
#include "exerciceimagesenordre.h"

#include "exercicemodule.h"
#include "graphicswidgetattente.h"
#include "orderjudge.h"
#include "vireloexercicev1/vireloafterfirstframev1.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelographicsetiquettev1/virelographicsetiquetteviewv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomediagraphicsbuttonv1.h"
#include "virelomultimediav1/virelomediamedias.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelopicottsv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "virelofilev1/virelofilev1.h"
#include <QFont>
#include <QGraphicsColorizeEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QSettings>
#include <QState>
#include <QStateMachine>

using ExerciceModule::ratioAffichage;

namespace {

// Two rows of five zones; the deal leaves zone 0 free, so nine pictures at most.
const int kColonnes = 5;
const int kZones = 10;
const int kImagesMax = kZones - 1;
// Key under which a card keeps its rank through QGraphicsItem::setData(). createImages() writes it
// and numero() reads it back.
const int kCleNumero = 1;
// Top left part of a zone that getListeEtiquettes() probes for a card. It is much smaller than a
// zone, so a card counts for the zone whose corner it covers.
const QSize kCoinZone(50, 50);
const int kTailleBoutonMedia = 40;

// Rank of the card in the module's order, counted from 0. A label on which no rank was stored
// would also give 0, since an invalid QVariant converts to 0.
int numero(VireloGraphicsEtiquetteV1 *label)
{
    return label->data(kCleNumero).toInt();
}

// The step number of each label, in the order given.
QList<int> numeros(const QList<VireloGraphicsEtiquetteV1 *> &labels)
{
    QList<int> placement;
    for (VireloGraphicsEtiquetteV1 *label : labels)
        placement << numero(label);
    return placement;
}

} // namespace

// The board and its layout come before ouvreModule(), because a readable module starts the state
// machine at once and its slots use m_vue. When the module is refused the machine stays stopped
// and refuseModule() arranges the deletion of the object.
ExerciceImagesEnOrdre::ExerciceImagesEnOrdre(int avecTexte, QWidget *parent, QString moduleDir)
    : VireloCommonStatesV1(parent)
    , m_avecTexte(avecTexte != 0)
    , m_moduleDir(moduleDir)
    , m_hote(parent)
{
    // The board's pictures live in the program's own resources, linked from a static library.
    Q_INIT_RESOURCE(dunmarshimages);
    vroSeedRandom();
    m_pauseAvantContinue = true;
    // Starting value; lisSequence() replaces it with the module's own duration.
    m_dureeMontre = 5000;
    m_nbVerifications = 0;

    if (QGraphicsView *vue = vueTravail())
        vue->setAcceptDrops(true);
    setVroTeteTelecommande(QStringLiteral("attente"));

    // The signal is looked up by name because the host is known here just as a QWidget. A host
    // without it is left unconnected, which spares Qt's runtime warning about a missing signal.
    if (parent && parent->metaObject()->indexOfSignal("dimensionsChangees()") >= 0)
        connect(parent, SIGNAL(dimensionsChangees()), this, SLOT(setDimensionsWidgets()), Qt::UniqueConnection);

    m_vue = new VireloGraphicsEtiquetteViewV1(nullptr, 0, 0);
    if (QGraphicsScene *scene = sceneTravail()) {
        // The board is a view of its own, with its own scene, embedded in the work area's scene. Z
        // value -1 puts it behind the items left at the default 0, such as the message pop-up.
        m_proxyVue = scene->addWidget(m_vue);
        m_proxyVue->setZValue(-1);
    }
    m_vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_vue->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    m_vue->setFrameShape(QFrame::NoFrame);
    setDimensionsWidgets();

    if (ouvreModule())
        m_machine->start();
}

// Logs are pushed and exerciseExited() is emitted while the board still exists. Listeners
// connected directly therefore run in the middle of the destruction, when m_settings is already
// null.
ExerciceImagesEnOrdre::~ExerciceImagesEnOrdre()
{
    delete m_settings;
    m_settings = nullptr;
    vroPushLogs(QCoreApplication::instance()->property("moduleEnCours").toString());
    emit exerciseExited();
    // Leaving in the middle of a drag would otherwise keep the blank cursor for the whole
    // application, as override cursors stay stacked until they are restored.
    if (m_curseurCache)
        QGuiApplication::restoreOverrideCursor();
    // The board and the waiting animation talk to this object: they go before its bases.
    delete m_attente.data();
    // A graphics proxy owns the widget it embeds, so deleting the proxy also deletes m_vue.
    // Deleting both would free the view twice; the view is deleted directly just when it was never
    // embedded.
    if (m_proxyVue)
        delete m_proxyVue.data();
    else
        delete m_vue;
}

// --- the module -------------------------------------------------------------------------

bool ExerciceImagesEnOrdre::ouvreModule()
{
    // The empty name is tested apart because QDir takes an empty path as the current directory,
    // which exists.
    if (m_moduleDir.isEmpty() || !QDir(m_moduleDir).exists()) {
        refuseModule(QCoreApplication::translate("QMessageBox", "Échec"),
                     QCoreApplication::translate("QMessageBox", "Impossible d'ouvrir le fichier spécifié !"));
        return false;
    }
    const QString conf = VireloModuleConfigV1::filePath(m_moduleDir);
    // Owned by this object and deleted in the destructor. It stays null when the folder itself is
    // refused, which is why titreExercice() and alternatives() test it first.
    m_settings = new VireloModuleConfigV1(VireloModuleConfigV1::read(m_moduleDir, VireloModuleConfigV1::ImagesEnOrdre));
    if (!m_settings->refus.isEmpty()) {
        refuseModule(QCoreApplication::translate("QMessageBox", "Échec"), m_settings->refus);
        return false;
    }
    const int exercices = m_settings->exercices.size();
    // A module that failed to open arrives as an empty folder: nothing to deal, say so.
    if (!QFileInfo(conf).isFile() || exercices <= 0) {
        refuseModule(tr("Exercice absent du module"),
                     tr("Ce module ne contient aucun exercice de type <i>%1</i>").arg(tr("Images en ordre")));
        return false;
    }
    if (m_settings->textesCoupes) {
        // The exercise goes on with the shortened texts; the box only tells why they end short.
        VireloMessageBoxV1::showMessage(m_settings->problemMessage(), m_hote,
                                        QCoreApplication::translate("QMessageBox", "Attention"), true);
    }
    return true;
}

// Tells why the module cannot be used, then ends the exercise when the box is closed. Without a
// box there is no closing to wait for, so the deletion is requested at once. It has to be
// deleteLater() and not delete, because ouvreModule() is called from the constructor, which is
// still running.
void ExerciceImagesEnOrdre::refuseModule(const QString &titre, const QString &texte)
{
    VireloMessageBoxV1 *box = VireloMessageBoxV1::showMessage(texte, m_hote, titre, true);
    if (box)
        connect(box, &VireloMessageBoxV1::signalVroMessageBoxCloseOrHide, this, &QObject::deleteLater,
                Qt::UniqueConnection);
    else
        deleteLater();
}

QString ExerciceImagesEnOrdre::dataPath(const QString &name) const
{
    // The module names files of its own data folder only: a name that climbs out of it or
    // into another folder is taken as a missing file (an empty path).
    if (name.contains(QLatin1Char('\\')))
        return QString();
    return VireloModuleConfigV1::dataFilePath(m_moduleDir, name);
}

// Copies the module into three maps keyed by exercise number, each holding one list entry per
// step. The lists stay parallel: index i is the picture, the text and the sound of the same step,
// and i is also the step's rank in the right order. It uses m_settings without a test, so it may
// run only after ouvreModule() has succeeded.
void ExerciceImagesEnOrdre::lisSequence()
{
    m_images.clear();
    m_textes.clear();
    m_sons.clear();
    m_montrerImagesEnOrdre = m_settings->montrerImagesEnOrdre;
    m_dureeMontre = m_settings->dureeMontreImagesEnOrdre;

    const int exercices = m_settings->exercices.size();
    setVroNbExercices(exercices);
    for (int e = 0; e < exercices; ++e) {
        QStringList images, textes, sons;
        for (const VireloModuleConfigV1::Etape &etape : m_settings->exercices.at(e).etapes) {
            images << dataPath(etape.image);
            textes << etape.texte;
            // A step without sound still gets an empty entry; leaving it out would shift the
            // sounds of the steps after it.
            sons << (etape.son.isEmpty() ? QString() : dataPath(etape.son));
        }
        m_images.insert(e, images);
        m_textes.insert(e, textes);
        m_sons.insert(e, sons);
    }
    m_afficherBienPlacees = m_settings->afficherImagesBienPlacees;
}

// An index past the last exercise gives the title of a default-made entry and not a crash, because
// QList::value() is used.
QString ExerciceImagesEnOrdre::titreExercice(int index) const
{
    if (!m_settings)
        return QString();
    return m_settings->exercices.value(index).titre;
}

QString ExerciceImagesEnOrdre::alternatives(int index) const
{
    if (!m_settings)
        return QString();
    // Quoted in the file ("2,1,3;"), so it reads back as one text, never as a list.
    return m_settings->exercices.value(index).reponsesAlternatives;
}

// --- scenes -------------------------------------------------------------------------------

QGraphicsView *ExerciceImagesEnOrdre::vueTravail() const
{
    return m_aireDeTravail ? m_aireDeTravail->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale")) : nullptr;
}

QGraphicsScene *ExerciceImagesEnOrdre::sceneTravail() const
{
    QGraphicsView *vue = vueTravail();
    return vue ? vue->scene() : nullptr;
}

QGraphicsScene *ExerciceImagesEnOrdre::sceneEtiquettes() const
{
    return m_vue ? m_vue->scene() : nullptr;
}

// Centres the waiting animation across the work area and puts its top halfway down the row of
// heads. With a scene 1600 wide, an animation 1200 wide, and heads at y 800 with height 100, it
// goes to (200, 850). Without heads it goes to the top.
QPointF ExerciceImagesEnOrdre::placeAttente() const
{
    QGraphicsScene *scene = sceneTravail();
    if (!m_attente || !scene)
        return QPointF();
    const double x = (scene->sceneRect().width() - m_attente->boundingRect().width()) / 2;
    const double y = m_tetes ? m_tetes->y() + m_tetes->boundingRect().height() / 2 : 0;
    return QPointF(x, y);
}

void ExerciceImagesEnOrdre::placeAttenteDansScene()
{
    QGraphicsScene *scene = sceneTravail();
    if (!m_attente || !scene)
        return;
    // Adding an item to the scene it is already in makes Qt print a warning, so a repeated call
    // merely repositions it.
    if (m_attente->scene() != scene)
        scene->addItem(m_attente);
    m_attente->setPos(placeAttente());
    scene->update();
}

// --- reading the module and presenting the sequence ------------------------------------

void ExerciceImagesEnOrdre::slotSequenceEntered()
{
    if (QGraphicsScene *scene = sceneTravail()) {
        // QGraphicsScene::addWidget() takes only a widget without a parent, so the pop-up is
        // detached before it is embedded. The proxy kept here is what redimensionneBilan() moves
        // later.
        m_message->setParent(nullptr);
        m_proxyMessage = scene->addWidget(m_message);
    }
    m_jouePresentationSequence = true;
    m_jouePresentationExercice = false;
    m_joueBilanExercice = true;
    // Must come before the test of m_montrerImagesEnOrdre below, as that setting and the duration
    // are read here.
    lisSequence();
    VireloCommonStatesV1::slotSequenceEntered();

    setVroExerciceName(tr("Images en ordre") + QLatin1Char(' ') + m_settings->titre);
    setVroLevel(m_settings->niveauDifficulteTexte);

    // One asked for by an earlier start of the sequence is made as it stood.
    attente();
    if (m_montrerImagesEnOrdre) {
        // Hidden until the pupil goes on to the exercises: made just after the first frame,
        // or sooner where something asks for it before.
        m_tailleAttente = QSize(m_vue->width() - 10, int(50 * ratioAffichage()));
        m_dureeAttente = m_dureeMontre;
        m_attenteAFaire = true;
        VireloAfterFirstFrameV1::vroRun(m_hote, this, [this] { attente(); });
    }
}

// Returns the waiting animation, building it on the first call after slotSequenceEntered() has
// asked for one. The result is null when none was asked for or when removeAttente() has dropped
// it, so callers test it. The end of the animation is what sends the cards to their random places.
GraphicsWidgetAttente *ExerciceImagesEnOrdre::attente()
{
    if (m_attenteAFaire) {
        m_attenteAFaire = false;
        m_attente = new GraphicsWidgetAttente(m_tailleAttente, m_dureeAttente);
        placeAttenteDansScene();
        m_attente->hide();
        connect(m_attente, &GraphicsWidgetAttente::animationStopped, this,
                &ExerciceImagesEnOrdre::moveEtiquetteToRandomPlace, Qt::UniqueConnection);
    }
    return m_attente;
}

// Const in name only: it may build the animation through attente().
GraphicsWidgetAttente *ExerciceImagesEnOrdre::getAttente() const
{
    return const_cast<ExerciceImagesEnOrdre *>(this)->attente();
}

// The title belongs to the window three parents above the host. When the chain is shorter than
// that, nothing is changed.
void ExerciceImagesEnOrdre::metTitreFenetre(const QString &titre)
{
    QWidget *p = m_hote ? m_hote->parentWidget() : nullptr;
    QWidget *gp = p ? p->parentWidget() : nullptr;
    QWidget *ggp = gp ? gp->parentWidget() : nullptr;
    if (ggp)
        ggp->setWindowTitle(titre);
}

// Fills the pop-up, lays it out, places it, then shows it. The place is computed from the pop-up's
// size, so it comes after relayout(). The empty media replaces the sound that the opening
// instructions may have set.
void ExerciceImagesEnOrdre::montreMessage(const QString &titre, const QString &html)
{
    m_message->setTitre(titre);
    m_message->setConsigne(html);
    m_message->relayout();
    m_message->setTexteExerciceVisible(false);
    redimensionneBilan();
    m_message->setMultimedia(VireloMediaMedias());
    m_message->show();
}

void ExerciceImagesEnOrdre::slotPresenteSequenceEntered()
{
    VireloCommonStatesV1::slotPresenteSequenceEntered();
    if (QAbstractButton *suivant = remoteButton("btnSuivant"))
        suivant->setEnabled(true);
    const QString titre = VireloProgramValuesV1::vroApplicationTitle();
    metTitreFenetre(titre + QStringLiteral("--") + getVroExerciceName());

    QString consigne = m_settings->consigneOrdre;
    if (consigne.isEmpty())
        consigne = tr("<b>Observe</b> bien les images et remets-les en <b>ordre</b>.");
    m_message->setTitre(QStringLiteral("Images en ordre"));
    m_message->setConsigne(ExerciceModule::consigneAvecTete(consigne));
    m_message->setTexteExerciceVisible(false);
    redimensionneBilan();
    // The sound before the showing: given to a pop-up on the screen, it hides and shows it
    // again, which laid the pop-up out for a moment without its player and then with it,
    // scaling its background each time, before the first frame.
    const QString son = m_moduleDir + QStringLiteral("/data/sounds/defaultInstructionOrdre.ogg");
    if (QFileInfo::exists(son))
        m_message->setMultimedia(VireloMediaMedias(QString(), son, QString()));
    m_message->show();
}

void ExerciceImagesEnOrdre::slotPresenteSequenceExited()
{
    m_message->hide();
}

// Left empty so that the base class's handling does not run; slotSequenceEntered() also turns
// m_jouePresentationExercice off.
void ExerciceImagesEnOrdre::slotPresentationExerciceEntered() {}

// --- one exercise, one question ---------------------------------------------------------

void ExerciceImagesEnOrdre::slotRealisationExerciceEntered()
{
    // Putting the whole series in order counts as one question, so each exercise has a single one.
    setVroNbTotalQuestions(1);
    VireloCommonStatesV1::slotRealisationExerciceEntered();
}

void ExerciceImagesEnOrdre::slotInitQuestionEntered()
{
    m_message->hide();
    m_nbVerifications = 0;
    const int W = m_vue->width();
    const int H = m_vue->height();
    // Asks for cards a little smaller than a zone, so that neighbours do not touch. On a board of
    // 1550 by 810 a card is 300 by 400, while a zone is 310 by 405.
    createImages(QSize(int((W - 50) / 5), int((H - 10) / 2)));
    setVroEvaluation(vro::EvalAttente);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getVroEvaluation(), false, -1);

    // Counts the pictures in the module and not the cards, because createImages() stops at nine.
    // With 12 pictures the box names 12 and 9. Neither message stops the exercise, which goes on
    // with the cards it has.
    const int images = m_images.value(m_numExercice).size();
    if (images < 2)
        VireloMessageBoxV1::showMessage(
            tr("Cet exercice a moins de deux images : il n'y a pas d'ordre à retrouver. Clique sur <b>Vérification</b> "
               "pour passer à la suite."),
            m_hote, tr("Images en ordre"), true);
    else if (images > kImagesMax)
        VireloMessageBoxV1::showMessage(
            tr("Cet exercice a %1 images, mais le plateau n'en tient que %2 : seules les %2 premières sont à remettre "
               "en ordre.")
                .arg(images)
                .arg(kImagesMax),
            m_hote, tr("Images en ordre"), true);
    VireloCommonStatesV1::slotInitQuestionEntered();
}

// Clears the board and makes one card per picture, each with its rank, optional text and media
// button. The cards are not placed here; setImagesRandomPos() does that when the question starts.
// Returns true when there is one card for each picture kept.
bool ExerciceImagesEnOrdre::createImages(QSize tailleEtiquette)
{
    clearScene();
    const float r = ratioAffichage();
    const int m = int(20 * r);
    QFont police(QStringLiteral("andika"));
    police.setPointSizeF(14 * r);
    m_etiquettes.clear();
    // The board has room for nine: the pictures past the ninth stay out.
    const QStringList images = m_images.value(m_numExercice).mid(0, kImagesMax);
    const QStringList textes = m_textes.value(m_numExercice);
    const QStringList sons = m_sons.value(m_numExercice);
    for (int i = 0; i < images.size(); ++i) {
        auto *label = new VireloGraphicsEtiquetteV1(QString(), QString(), QString(), sceneEtiquettes(), nullptr,
                                                    tailleEtiquette.width(), tailleEtiquette.height());
        // The rank is the picture's place in the module, so it stays the same wherever the card is
        // dragged. The judge and the log work from these ranks.
        label->setData(kCleNumero, QString::number(i));
        label->vroGraphicsEtiquetteSetMarge(m);
        label->vroGraphicsEtiquetteSetImage(images.at(i));
        label->vroGraphicsEtiquetteSetTailleImage(tailleEtiquette.width() - 2 * m, tailleEtiquette.width() - 2 * m);
        label->vroGraphicsEtiquetteSetContrainte(true);
        label->vroGraphicsEtiquetteAutoriseGraphicsDropEffect(false);
        const QString texte = textes.value(i);
        if (m_avecTexte && !texte.isEmpty()) {
            // Read once the picture has been given its size, since the text goes just under it.
            // With ratio 1, margin 20 and a picture of 260 by 195, the text starts at y 215 and is
            // 234 wide: 260 + 20 - 40 - 6. On a narrow card it keeps at least half the picture's
            // width.
            const QSizeF image = label->getItemImage()->pixmap().size();
            // The step's text is plain text: markup in it is shown as typed, never drawn.
            label->vroGraphicsEtiquetteSetTexte(texte.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")), m,
                                                image.height() + m);
            // The text ends before the blue "+" that the card's bottom right corner holds,
            // so that the button stands beside the text, never over its end.
            label->vroGraphicsEtiquetteSetTexteLargeur(
                qMax(int(image.width()) / 2, int(image.width()) + m - kTailleBoutonMedia - int(6 * r)));
            label->getItemTexte()->setFont(police);
        }
        label->vroGraphicsEtiquetteAdapteFondToChildren();
        sceneEtiquettes()->addItem(label);
        // Above the zone highlight, which has 5, and below an opened player, which has 2000.
        label->setZValue(10);
        m_etiquettes << label;
        connect(label, &VireloGraphicsEtiquetteV1::etiquetteMoved, this, &ExerciceImagesEnOrdre::etiquetteDeplacee,
                Qt::UniqueConnection);
        connect(label, &VireloGraphicsEtiquetteV1::etiquetteClicGauchePressed, this,
                &ExerciceImagesEnOrdre::etiquetteClicGauchePressed, Qt::UniqueConnection);
        connect(label, &VireloGraphicsEtiquetteV1::etiquetteClicGaucheReleased, this,
                &ExerciceImagesEnOrdre::etiquetteClicGaucheReleased, Qt::UniqueConnection);
        connect(label, &VireloGraphicsEtiquetteV1::etiquetteChange, this, &ExerciceImagesEnOrdre::etiquetteChanged,
                Qt::UniqueConnection);

        const QList<VireloMediaMedias> medias { VireloMediaMedias(images.at(i), sons.value(i), texte) };
        auto *bouton = new VireloMediaGraphicsButtonV1(label, nullptr, medias, VireloPicottsV1::fr, false);
        bouton->setTaille(kTailleBoutonMedia, kTailleBoutonMedia);
        // Measured after the background has been adapted to the picture and text, so that the
        // button lands in the final corner. A card of 300 by 350 puts the 40 by 40 button at (260,
        // 310).
        const QRectF carte = label->boundingRect();
        bouton->setPos(carte.width() - kTailleBoutonMedia, carte.height() - kTailleBoutonMedia);
        connect(bouton, &VireloMediaGraphicsButtonV1::signalVroGraphicsButtonMultiMediaWidgetCreated, this,
                &ExerciceImagesEnOrdre::slotCreateMultiMediaWidget, Qt::UniqueConnection);
    }
    return m_etiquettes.size() == images.size();
}

// Empties the board between exercises while keeping the two items that outlive them, the zone
// highlight and the waiting animation. The animation sits in the work area's scene, so it is taken
// out of there and put back in place at the end.
void ExerciceImagesEnOrdre::clearScene()
{
    QGraphicsScene *travail = sceneTravail();
    if (m_montrerImagesEnOrdre && attente() && travail && m_attente->scene() == travail) {
        travail->removeItem(m_attente);
        travail->update();
    }
    QGraphicsScene *scene = sceneEtiquettes();
    // QGraphicsScene::clear() deletes the items it holds. Taking the highlight out first keeps
    // m_surbrillance valid, and it is added again below.
    if (m_surbrillance && m_surbrillance->scene() == scene)
        scene->removeItem(m_surbrillance);
    scene->clear();
    // The cards were deleted with the scene's content, so their pointers must not be used again.
    m_etiquettes.clear();
    m_vue->setSceneRect(0, 0, m_vue->width(), m_vue->height());
    if (m_surbrillance)
        scene->addItem(m_surbrillance);
    if (m_montrerImagesEnOrdre && attente())
        placeAttenteDansScene();
}

// The result is read by card: entry i is the zone that card i goes to. If entry 2 is 7, the third
// picture goes to zone 7.
QList<int> ExerciceImagesEnOrdre::distribue() const
{
    return OrderJudge::deal(m_etiquettes.size(), vroRandom());
}

void ExerciceImagesEnOrdre::setImagesRandomPos(bool random)
{
    m_zones.clear();
    const int W = m_vue->width();
    const int H = m_vue->height();
    // Whole-number divisions keep the zones on whole pixels. A board of 1552 by 811 gives zones of
    // 310 by 405, with columns at 0, 310, 620, 930 and 1240.
    m_tailleZone = QSizeF(W / kColonnes, H / 2);
    for (int k = 0; k < kColonnes; ++k)
        m_zones << QPointF(k * (W / kColonnes), 0);
    // Zones are numbered in reading order, 0 to 4 on the top row and 5 to 9 on the bottom one. The
    // sequence read by getListeEtiquettes() depends on this order.
    for (int k = 0; k < kColonnes; ++k)
        m_zones << QPointF(k * (W / kColonnes), H / 2);

    // Made on the first deal, when the size of a zone is known, then reused from one exercise to
    // the next. Z value 5 keeps it under the cards.
    if (!m_surbrillance) {
        const QSize taille(qRound(m_tailleZone.width()), qRound(m_tailleZone.height()));
        m_surbrillance = new QGraphicsPixmapItem(
            QPixmap(QStringLiteral(":/images/contour_zone")).scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        sceneEtiquettes()->addItem(m_surbrillance);
        m_surbrillance->setZValue(5);
        m_surbrillance->hide();
    }

    // Without the random deal card i goes to zone i, which shows the right order.
    if (!random) {
        for (int i = 0; i < m_etiquettes.size(); ++i)
            m_etiquettes.at(i)->setPos(m_zones.at(i));
    } else {
        const QList<int> zones = distribue();
        for (int o = 0; o < m_etiquettes.size(); ++o) {
            qDebug() << "i" << zones.at(o) - 1 << "num[h]" << o;
            m_etiquettes.at(o)->setPos(m_zones.at(zones.at(o)));
        }
    }
    // Called for its side effect: m_zonesOccupees must match the new places before the first drop.
    getListeEtiquettes();
}

// Reads the board zone by zone and returns the cards in reading order, skipping the empty zones.
// It also rebuilds m_zonesOccupees, with the card's rank for a taken zone and -1 for a free one.
// With card 2 in zone 1 and card 0 in zone 3, the list is 2, 0 and the map starts -1, 2, -1, 0.
// Gaps between cards therefore do not change the order that is judged.
QList<VireloGraphicsEtiquetteV1 *> ExerciceImagesEnOrdre::getListeEtiquettes()
{
    m_zonesOccupees.clear();
    for (int z = 0; z < kZones; ++z)
        m_zonesOccupees << -1;
    QList<VireloGraphicsEtiquetteV1 *> liste;
    QGraphicsScene *scene = sceneEtiquettes();
    if (!scene)
        return liste;
    for (int z = 0; z < m_zones.size() && z < kZones; ++z) {
        const QList<QGraphicsItem *> items =
            scene->items(QRectF(m_zones.at(z), QSizeF(kCoinZone)), Qt::IntersectsItemShape, Qt::AscendingOrder);
        for (QGraphicsItem *item : items) {
            if (item->type() != VireloGraphicsEtiquetteV1::Type)
                continue;
            auto *label = qgraphicsitem_cast<VireloGraphicsEtiquetteV1 *>(item);
            // A card that touches the corners of two zones is counted once, for the lower-numbered
            // zone.
            if (!label || liste.contains(label))
                continue;
            liste << label;
            m_zonesOccupees[z] = numero(label);
        }
    }
    return liste;
}

void ExerciceImagesEnOrdre::slotQuestionEntered()
{
    VireloCommonStatesV1::slotQuestionEntered();
    // The cards are dealt at once both when the module does not ask for the showing and when
    // removeAttente() has dropped the animation.
    if (m_montrerImagesEnOrdre && attente())
        showImagesEnOrdre();
    else
        setImagesRandomPos(true);
    setVroAideText(tr("Dépose la première image en haut à gauche."));
    const QString titre = VireloProgramValuesV1::vroApplicationTitle();
    metTitreFenetre(titre + QStringLiteral("--") + getVroExerciceName() + QStringLiteral("--")
                    + titreExercice(m_numExercice));
}

void ExerciceImagesEnOrdre::showImagesEnOrdre()
{
    setImagesRandomPos(false);
    if (QAbstractButton *verifier = remoteButton("btnVerifier"))
        m_question->assignProperty(verifier, "enabled", false);
    if (QAbstractButton *corriger = remoteButton("btnCorriger"))
        m_question->assignProperty(corriger, "enabled", false);
    // Cards stay fixed while the right order is on show; moveEtiquetteToRandomPlace() frees them
    // again.
    for (VireloGraphicsEtiquetteV1 *label : qAsConst(m_etiquettes))
        label->setFlag(QGraphicsItem::ItemIsMovable, false);
    if (m_tetes)
        m_tetes->hide();
    if (attente()) {
        m_attente->show();
        m_attente->vroWidgetAttenteStart();
    }
    // The remote control stays disabled until moveEtiquetteToRandomPlace() runs, when the
    // animation ends or stopAnimation() cuts it short.
    m_telecommande->setEnabled(false);
}

// Ends the showing: hides the animation, sends the cards to a random deal and gives the pupil the
// controls back. Each card has its own group of two animations and the groups run side by side, so
// the cards gather in one place and then spread out, in one second altogether.
void ExerciceImagesEnOrdre::moveEtiquetteToRandomPlace()
{
    m_telecommande->setEnabled(true);
    if (attente()) {
        m_attente->hide();
        if (QGraphicsScene *scene = sceneTravail())
            scene->update();
    }
    const QList<int> zones = distribue();
    for (int i = 0; i < m_etiquettes.size(); ++i) {
        VireloGraphicsEtiquetteV1 *label = m_etiquettes.at(i);
        auto *groupe = new QSequentialAnimationGroup(this);
        auto *rassemble = new QPropertyAnimation(label, "position", groupe);
        rassemble->setDuration(500);
        rassemble->setStartValue(label->pos());
        // Zone 7 is the middle of the bottom row, the third of zones 5 to 9. On a board of 1550 by
        // 810 it starts at (620, 405).
        rassemble->setEndValue(m_zones.value(7));
        auto *place = new QPropertyAnimation(label, "position", groupe);
        place->setDuration(500);
        place->setStartValue(m_zones.value(7));
        place->setEndValue(m_zones.value(zones.at(i)));
        groupe->addAnimation(rassemble);
        groupe->addAnimation(place);
        connect(groupe, &QAbstractAnimation::stateChanged, this, &ExerciceImagesEnOrdre::stateAnimationHasChanged,
                Qt::UniqueConnection);
        m_dernierGroupe = groupe;
        groupe->start(QAbstractAnimation::DeleteWhenStopped);
        label->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    if (QAbstractButton *corriger = remoteButton("btnCorriger"))
        corriger->setEnabled(true);
    if (QAbstractButton *verifier = remoteButton("btnVerifier"))
        verifier->setEnabled(true);
    if (m_tetes)
        m_tetes->show();
}

// The zone map cannot be trusted while cards are on their way. Each group that stops scans the
// board again, so the map is right once the last card has landed.
void ExerciceImagesEnOrdre::stateAnimationHasChanged(QAbstractAnimation::State newState, QAbstractAnimation::State)
{
    if (newState == QAbstractAnimation::Stopped)
        getListeEtiquettes();
}

void ExerciceImagesEnOrdre::removeAttente()
{
    // Clearing the flag as well matters: otherwise the next call to attente() would build the
    // animation that is being dropped. With both gone, later questions deal their cards at once.
    m_attenteAFaire = false;
    if (m_attente)
        m_attente->deleteLater();
    m_attente = nullptr;
}

// Cuts the showing short. The animation is dropped before the cards move, so
// moveEtiquetteToRandomPlace() finds none to hide. The cards then leave from wherever they stand.
void ExerciceImagesEnOrdre::stopAnimation()
{
    if (m_dernierGroupe)
        m_dernierGroupe->stop();
    removeAttente();
    moveEtiquetteToRandomPlace();
}

// --- drag and drop ----------------------------------------------------------------------

int ExerciceImagesEnOrdre::zoneContenant(const QPoint &point) const
{
    // Returns the first zone that holds the point, or -1 outside the board. With zones of 310 by
    // 405, the point (700, 500) is in the third column of the second row, which is zone 7.
    const QSize taille(qRound(m_tailleZone.width()), qRound(m_tailleZone.height()));
    for (int z = 0; z < m_zones.size(); ++z)
        if (QRect(m_zones.at(z).toPoint(), taille).contains(point))
            return z;
    return -1;
}

// Removes the red tint of a failed verification. The cast leaves a graphics effect of another kind
// in place.
void ExerciceImagesEnOrdre::retireEffetsCouleur(const QList<VireloGraphicsEtiquetteV1 *> &labels)
{
    for (VireloGraphicsEtiquetteV1 *label : labels)
        if (auto *effet = qobject_cast<QGraphicsColorizeEffect *>(label->graphicsEffect()))
            effet->deleteLater();
}

// A press on a card first clears the red left by the last verification on all the cards. Then, if
// the card may be moved and the point lies in a zone, that zone is highlighted and the cursor is
// hidden for the drag.
void ExerciceImagesEnOrdre::etiquetteClicGauchePressed(QPoint centre)
{
    retireEffetsCouleur(getListeEtiquettes());
    auto *label = qobject_cast<VireloGraphicsEtiquetteV1 *>(sender());
    const int zone = zoneContenant(centre);
    if (!label || zone < 0 || !(label->flags() & QGraphicsItem::ItemIsMovable) || !m_surbrillance)
        return;
    m_surbrillance->setPos(m_zones.at(zone));
    // Override cursors form a stack, so each one set needs one restore. The flag keeps to a single
    // one even if two presses come without a release between them.
    if (!m_curseurCache) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        m_curseurCache = true;
    }
    m_surbrillance->show();
}

// Moves the highlight while a card is dragged. Outside the zones it stays on the last zone it
// marked.
void ExerciceImagesEnOrdre::etiquetteChanged(QGraphicsItem::GraphicsItemChange changement, QVariant valeur)
{
    if (changement != QGraphicsItem::ItemPositionChange || !m_surbrillance)
        return;
    const int zone = zoneContenant(valeur.toPoint());
    if (zone >= 0)
        m_surbrillance->setPos(m_zones.at(zone));
}

void ExerciceImagesEnOrdre::etiquetteDeplacee(QPointF anciennePosition, QPointF nouveauCentre)
{
    setVroAideText(tr("Dépose à la suite les autres images dans l'ordre."));
    auto *label = qobject_cast<VireloGraphicsEtiquetteV1 *>(sender());
    if (!label)
        return;
    const int zone = zoneContenant(nouveauCentre.toPoint());
    // A drop is accepted only in a free zone; otherwise the card goes back, and cards are never
    // swapped. A card dropped in its own zone finds its own rank there and also returns to its old
    // place. The default 0 makes a zone missing from the map count as taken. As at most nine cards
    // share ten zones, there is room to move one.
    if (zone >= 0 && m_zonesOccupees.value(zone, 0) == -1) {
        label->setPos(m_zones.at(zone));
        getListeEtiquettes();
    } else {
        label->setPos(anciennePosition);
    }
}

// Ends what the press began. The cursor is restored only if it was hidden, since a press on a
// locked card hides nothing.
void ExerciceImagesEnOrdre::etiquetteClicGaucheReleased(QPoint)
{
    if (m_surbrillance)
        m_surbrillance->hide();
    if (m_curseurCache) {
        QGuiApplication::restoreOverrideCursor();
        m_curseurCache = false;
    }
}

// --- a step's slide show ----------------------------------------------------------------

void ExerciceImagesEnOrdre::slotCreateMultiMediaWidget(VireloMultiMediaV1 *multimedia)
{
    if (!multimedia)
        return;
    // A player that is already embedded keeps its proxy; otherwise it is added to the board's
    // scene. It covers nearly the whole board, above the cards.
    QGraphicsProxyWidget *proxy = multimedia->graphicsProxyWidget();
    if (!proxy)
        proxy = sceneEtiquettes()->addWidget(multimedia);
    proxy->setZValue(2000);
    multimedia->setFixedSize(qRound(0.98 * m_vue->width()), qRound(0.98 * m_vue->height()));
    proxy->setPos(10, 10);
    multimedia->vroMultiMediaSetTextVisible(m_avecTexte);
    multimedia->vroMultiMediaSetTextPosition(VireloMediaViewerInterface::Right);
    multimedia->setStyleSheet(QStringLiteral("QWidget#MultiMediaWidget{background-color: rgba(128, 128, 128, 160);}"));
    connect(multimedia, &VireloMultiMediaV1::signalVroMultiMediaStoppedAndHidden, this,
            &ExerciceImagesEnOrdre::slotMultiMediaWidgetHidden, Qt::UniqueConnection);
    multimedia->setEnabled(true);
    // The cards are disabled so that none can be dragged behind the player.
    // slotMultiMediaWidgetHidden() enables them again when the player stops and hides.
    for (VireloGraphicsEtiquetteV1 *label : qAsConst(m_etiquettes))
        label->setEnabled(false);
}

void ExerciceImagesEnOrdre::slotMultiMediaWidgetHidden()
{
    for (VireloGraphicsEtiquetteV1 *label : qAsConst(m_etiquettes))
        label->setEnabled(true);
}

// --- verification and correction --------------------------------------------------------

void ExerciceImagesEnOrdre::anime(VireloGraphicsEtiquetteV1 *label, const QPointF &to, int ms)
{
    // The card is the animation's parent, so clearing the board in mid-flight deletes the
    // animation together with the card it moves.
    auto *animation = new QPropertyAnimation(label, "position", label);
    animation->setDuration(ms);
    animation->setStartValue(label->pos());
    animation->setEndValue(to);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Gathers what the judge needs for the current exercise. The texts go with a flag telling whether
// the pupil sees them, and the alternative orders come as the module wrote them.
OrderJudge ExerciceImagesEnOrdre::judge() const
{
    return OrderJudge(m_images.value(m_numExercice), m_textes.value(m_numExercice), m_avecTexte,
                     alternatives(m_numExercice));
}

// Judges the cards in reading order and shows the verdict on the board. Marks, locks and tints
// from the previous attempt are removed first, so that a card which was right before and has
// become wrong does not keep its tick.
int ExerciceImagesEnOrdre::verifieReponse()
{
    const QList<VireloGraphicsEtiquetteV1 *> liste = getListeEtiquettes();
    for (VireloGraphicsEtiquetteV1 *label : liste) {
        label->vroGraphicsEtiquetteSetMarque(false, QString());
        label->setFlag(QGraphicsItem::ItemIsMovable, true);
        if (auto *effet = qobject_cast<QGraphicsColorizeEffect *>(label->graphicsEffect()))
            delete effet;
    }
    const OrderJudge::Verdict verdict = judge().judge(numeros(liste));

    const QString ok = QStringLiteral(":/virelographicsetiquette/marques/ok");
    if (verdict.solved) {
        setVroAideText(tr("Tu as réussi, passe à la <b>Suite</b>."));
        for (int p = 0; p < liste.size(); ++p) {
            VireloGraphicsEtiquetteV1 *label = liste.at(p);
            // A right order may have been laid out with gaps between the cards. They slide to
            // zones 0, 1, 2 and so on, then are locked.
            anime(label, m_zones.value(p), 500);
            label->vroGraphicsEtiquetteSetMarque(true, ok);
            label->setFlag(QGraphicsItem::ItemIsMovable, false);
        }
    } else {
        setVroAideText(tr("Les étiquettes sur fond rouge sont mal placées. Tu peux les changer et cliquer sur "
                          "<b>Vérification</b> à nouveau."));
        if (m_afficherBienPlacees) {
            int p = 0;
            // The cards that are right from the start of the row move up to the first zones, get a
            // tick and are locked; the rest turn red and stay movable. With five cards and
            // rightFromStart at 2, cards at places 0 and 1 are locked and the three others are
            // red.
            for (; p < verdict.rightFromStart; ++p) {
                VireloGraphicsEtiquetteV1 *label = liste.at(p);
                const QPointF coin = m_zones.value(p);
                // Cards already in their zone are not animated; the tiny tolerance allows for
                // floating point positions.
                if (qAbs(label->x() - coin.x()) > 1e-12 || qAbs(label->y() - coin.y()) > 1e-12)
                    anime(label, coin, 500);
                label->vroGraphicsEtiquetteSetMarque(true, ok);
                label->setFlag(QGraphicsItem::ItemIsMovable, false);
            }
            for (; p < liste.size(); ++p) {
                auto *rouge = new QGraphicsColorizeEffect;
                rouge->setColor(QColor(255, 10, 10, 255));
                rouge->setStrength(0.7);
                liste.at(p)->vrographicsEtiquetteSetGraphicsEffect(rouge);
            }
        }
    }
    setVroEvaluation(verdict.evaluation);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getVroEvaluation(), false, -1);
    return verdict.result;
}

// Shows the solution by sending card i to zone i, the order of the module, even when the module
// also accepts other orders. The cards are locked, as there is nothing left to try.
int ExerciceImagesEnOrdre::donneReponse()
{
    const QString ok = QStringLiteral(":/virelographicsetiquette/marques/ok");
    for (int i = 0; i < m_etiquettes.size(); ++i) {
        VireloGraphicsEtiquetteV1 *label = m_etiquettes.at(i);
        anime(label, m_zones.value(i), 1000);
        label->vroGraphicsEtiquetteSetMarque(true, ok);
        label->setFlag(QGraphicsItem::ItemIsMovable, false);
    }
    setVroAideText(tr("Voilà, c'était l'ordre correct. Tu peux passer à la <b>Suite</b>"));
    setVroEvaluation(vro::EvalRien);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getVroEvaluation(), false, -1);
    // -1 marks an exercise ended by the correction; slotBilanExerciceEntered() tests for it.
    return -1;
}

void ExerciceImagesEnOrdre::slotAfficheVerificationQuestionEntered()
{
    m_resultatVerification = verifieReponse();
    VireloCommonStatesV1::slotAfficheVerificationQuestionEntered();
}

void ExerciceImagesEnOrdre::slotFinVerificationQuestionEntered()
{
    const int evaluation = OrderJudge::logCode(m_resultatVerification, m_nbVerifications);
    VireloCommonStatesV1::slotFinVerificationQuestionEntered();

    // The answer is read from the board again and logged as ranks in reading order. Its size is
    // the number of cards found, which also sets the length of the expected order.
    const QList<int> placement = numeros(getListeEtiquettes());
    setVroLineLog(titreExercice(m_numExercice), OrderJudge::logAnswer(placement), m_nbVerifications, 1, evaluation,
                  OrderJudge::logExpected(placement.size(), alternatives(m_numExercice)), QString(), QString(),
                  QString());
}

void ExerciceImagesEnOrdre::slotAfficheCorrectionQuestionEntered()
{
    m_resultatVerification = donneReponse();
    VireloCommonStatesV1::slotAfficheCorrectionQuestionEntered();
}

void ExerciceImagesEnOrdre::slotFinCorrectionQuestionEntered()
{
    VireloCommonStatesV1::slotFinCorrectionQuestionEntered();
    const int labels = getListeEtiquettes().size();
    // A correction is logged as "Abandon" in place of an order, since the cards now stand where
    // donneReponse() sent them and no longer show the pupil's answer.
    setVroLineLog(titreExercice(m_numExercice), tr("Abandon"), m_nbVerifications, 1, vro::EvalRien,
                  OrderJudge::logExpected(labels, alternatives(m_numExercice)), QString(), QString(), QString());
}

void ExerciceImagesEnOrdre::slotContinueQuestionEntered()
{
    // The next try starts without red cards; ticks and locks stay until the next verification.
    retireEffetsCouleur(getListeEtiquettes());
}

void ExerciceImagesEnOrdre::slotFinQuestionEntered() {}

// --- summaries and leaving --------------------------------------------------------------

void ExerciceImagesEnOrdre::slotBilanExerciceEntered()
{
    clearScene();
    const bool correction = m_resultatVerification == -1;
    const int v = m_nbVerifications;
    // One pair per finished exercise: its number, then the count of verifications or -1 after a
    // correction. Solved on the second try, exercise 0 gives (0, 2); corrected, it gives (0, -1).
    // slotBilanSequenceEntered() builds its table from these pairs.
    m_resultats << qMakePair(m_numExercice, correction ? -1 : v);
    const vro::VRO_EVAL code = OrderJudge::finishedCode(v, correction);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, code, true, -1);
    const QString image = vro::summaryPicture(code);
    VireloCommonStatesV1::slotBilanExerciceEntered();

    QString texte;
    if (correction) {
        if (v == 0)
            texte = tr("Correction demandée sans avoir proposé de réponse");
        else if (v == 1)
            texte = tr("Correction demandée après %1 proposition de réponse").arg(1);
        else
            texte = tr("Correction demandée après %1 propositions de réponse").arg(v);
    } else if (v == 1) {
        texte = tr("Bravo, tu as réussi l'exercice du premier coup !");
    } else {
        texte = tr("Tu as réussi l'exercice en %1 essais", "%1 est supérieur à 1").arg(v);
    }
    montreMessage(titreExercice(m_numExercice),
                  QStringLiteral("<center><img src=") + image + QStringLiteral("/><br>") + texte + QStringLiteral("</center>"));
}

void ExerciceImagesEnOrdre::redimensionneBilan()
{
    // The pop-up has no proxy until slotSequenceEntered() has embedded it, so there is nothing to
    // place before that.
    if (!m_proxyMessage)
        return;
    const int x = (m_aireDeTravail->width() - m_message->width()) / 2;
    // Raised above the middle, but never past the top of the work area (a short window
    // would cut the pop-up's top off) nor, when it fits, past its bottom.
    const int libre = m_aireDeTravail->height() - m_message->height();
    // With ratio 1, an area 900 high and a pop-up of 300 leave 600, so y is 300 - 200 = 100. A
    // pop-up of 600 leaves 300, and 150 - 200 is raised to 0. A pop-up taller than the area also
    // gets 0, because the inner qMax() keeps the upper bound from falling below the lower one.
    const int y = qBound(0, int(libre / 2 - 200 * ratioAffichage()), qMax(0, libre));
    m_proxyMessage->setPos(x, y);
}

void ExerciceImagesEnOrdre::slotBilanSequenceEntered()
{
    if (QAbstractButton *suivant = remoteButton("btnSuivant"))
        suivant->setEnabled(false);
    VireloCommonStatesV1::slotBilanSequenceEntered();
    // One width, taken from a single picture and scaled, serves for all the results so that the
    // columns line up.
    const int largeur = int(QPixmap(vro::summaryPicture(vro::EvalTresBien)).width() * ratioAffichage());
    QString html = QStringLiteral("<center>")
                   + QStringLiteral("<table cellpadding=\"4\" cellspacing=\"0\" border=\"0\" align=\"center\" "
                                    "valign=\"middle\"><tr><td>")
                   + titreExercice(0) + QStringLiteral("</td>");
    // The first row is already open with the title of exercise 0, so the loop starts a new row
    // only when the exercise number changes. Results (0, -1), (0, 2), (1, 1) give two pictures on
    // the first row and one on the second.
    int ligne = 0;
    for (const QPair<int, int> &resultat : qAsConst(m_resultats)) {
        if (resultat.first != ligne) {
            html += QStringLiteral("</tr>") + QStringLiteral("<tr><td>") + titreExercice(resultat.first)
                    + QStringLiteral("</td>");
            ligne = resultat.first;
        }
        // The stored -1 is turned back into the correction flag, so the table shows the same
        // picture as the exercise's own summary did.
        const vro::VRO_EVAL code = OrderJudge::finishedCode(resultat.second, resultat.second == -1);
        html += QStringLiteral("<td> ") + QStringLiteral(" <img src=\"") + vro::summaryPicture(code)
                + QStringLiteral("\"") + QStringLiteral(" width=%1/></td>").arg(largeur);
    }
    html += QStringLiteral("</table>");
    montreMessage(tr("Images en ordre"), html);
    redimensionneBilan();
}

void ExerciceImagesEnOrdre::slotBilanSequenceExited()
{
    m_message->hide();
}

void ExerciceImagesEnOrdre::slotQuitter()
{
    VireloCommonStatesV1::slotQuitter();
}

// Resizing lays nothing out here; that is the work of setDimensionsWidgets(), called by the
// constructor and by the host's dimensionsChangees() signal.
void ExerciceImagesEnOrdre::resizeEvent(QResizeEvent *)
{
    if (m_debug)
        qDebug() << " ++++++++ " << __func__;
}

void ExerciceImagesEnOrdre::showEvent(QShowEvent *)
{
    if (m_debug)
        qDebug() << " ++++++++ " << __func__;
}

// Places the remote control, the board and the heads for the current display ratio, then lets the
// base class do its part.
void ExerciceImagesEnOrdre::setDimensionsWidgets()
{
    const float r = ratioAffichage();
    m_telecommande->relayout();
    m_aireDeTravail->move(0, 0);
    m_telecommande->move(int(1550 * r), 0);
    QGraphicsView *vue = vueTravail();
    if (!vue || !m_vue)
        return;
    const double Gw = vue->width();
    const double Gh = vue->height();
    const double hh = m_tetes ? m_tetes->boundingRect().height() : 0;
    const int A = int(Gh - hh - 60 * r);
    // The board takes the space left above the heads. With ratio 1, a view of 1550 by 1000 and
    // heads 100 high, A is 840 and the board is 1300 by 740. Placed at (125, 100), it ends at y
    // 840, just where the heads begin. qMax() keeps a very small window from giving a negative
    // size.
    const QSize taille(qMax(0, int(Gw - 250 * r)), qMax(0, int(A - 100 * r)));
    m_vue->setTaille(taille);
    if (m_proxyVue)
        m_proxyVue->setPos(int(125 * r), int(100 * r));
    m_vue->scene()->setSceneRect(0, 0, taille.width(), taille.height());
    if (m_tetes)
        m_tetes->setPos((Gw - m_tetes->boundingRect().width()) / 2, Gh - hh - 60 * r);
    VireloCommonStatesV1::setDimensionsWidgets();
}
