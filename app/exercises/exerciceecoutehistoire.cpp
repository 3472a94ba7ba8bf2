/*
 * Shows a module's story as slides in a media player and writes one log line when the object is
 * destroyed. The constructor reads the settings, builds the player and two buttons, then starts
 * the state machine, whose states call the slots. When a first recording exists, the presentation
 * pop-up offers the two buttons, and the one pressed chooses the sounds; otherwise entering the
 * question starts the module's own sounds. Both ways meet in joue, which first sends this object a
 * Return key press to move the machine on and then hands the player the list built by
 * diapositives.
 */
#include "exerciceecoutehistoire.h"

#include "boutonsexercices.h"
#include "exercicemodule.h"

#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "vireloplainpngv1/vireloplainpngv1.h"
#include "virelomultimediav1/virelomultimediav1.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QSettings>
#include <QSpacerItem>
#include <QStateMachine>

using ExerciceModule::consigneAvecTete;
using ExerciceModule::ratioAffichage;

namespace {

// Switches the qDebug traces of this file on or off; the exercise behaves the same either way.
bool ecouteDebug = false;

// The empty frame of the message pop-up, between its player bar and its exercise text. The
// pop-up's content stands in its own scene, so it is found through that scene.
QFrame *cadreVide(QWidget *message)
{
    // Both objects are looked up by name, so this depends on the names given inside the pop-up.
    // The result is null when the view, its scene or the frame is not there, and the caller has to
    // test it.
    const auto *vue = message->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"));
    if (!vue || !vue->scene())
        return nullptr;
    // Widgets embedded in a scene are not QObject children of the view, so findChild on the pop-up
    // would not reach them. Each scene item is therefore unwrapped through its proxy, and the
    // search goes on inside the widget it carries.
    for (QGraphicsItem *item : vue->scene()->items())
        if (item->isWidget())
            if (auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
                if (proxy->widget())
                    if (QFrame *cadre = proxy->widget()->findChild<QFrame *>(QStringLiteral("frameVide")))
                        return cadre;
    return nullptr;
}

// The pop-up's content is transparent, which leaves a plain button black inside the
// pop-up's scene: the two files' buttons get a warm face and dark letters of their own.
void habilleBouton(VireloFlatBoutonV1 *bouton, float r)
{
    // Sizes below follow the display ratio r, while the colours are fixed.
    bouton->setCouleursFond(QColor(0xff, 0xd9, 0x7a), QColor(0xff, 0xc4, 0x3d), QColor(0xf0, 0xa8, 0x00),
                            QColor(0xdd, 0xdd, 0xdd));
    bouton->setCouleursTexte(QColor(0x1d, 0x2b, 0x4f), QColor(0x1d, 0x2b, 0x4f), QColor(0x1d, 0x2b, 0x4f),
                             QColor(Qt::gray));
    // The added 1 keeps the corner rounded when the product is cut down to zero: a ratio of 1
    // gives 13, 0.5 gives 7 and 0.05 gives 1.
    bouton->setBorderRadius(int(12 * r) + 1);
    bouton->setTextePaddings(12 * r, 6 * r, 16 * r, 6 * r);
}

} // namespace

// Everything the slots use must exist before the machine starts. When the settings cannot be read,
// the constructor returns early: the player and both buttons are not made and the machine is not
// started, so the destructor has to cope with null pointers.
ExerciceEcouteHistoire::ExerciceEcouteHistoire(QWidget *parent, QString moduleDir)
    : VireloCommonStatesV1(parent)
    , m_parent(parent)
    , m_moduleDir(moduleDir)
    , m_className(QStringLiteral("ExerciceEcouteHistoire"))
{
    BoutonsExercices::initialise();
    setVroEvaluation(vro::EvalAttente);
    m_nbVerifications = 0;

    // The settings belong to this object and are deleted in the destructor.
    m_settings = ExerciceModule::ouvreReglages(m_moduleDir, VireloModuleConfigV1::Ecoute, this);
    if (!m_settings)
        return;

    if (ecouteDebug)
        qDebug() << "ExerciceEcouteHistoire";
    setVroAideText(tr("Utilise les boutons de commande sous l'image pour écouter l'histoire."));
    setVroExerciceName(tr("Ecoute l'histoire"));
    m_niveaux.insert(1, tr("Très facile"));
    m_niveaux.insert(2, tr("Facile"));
    m_niveaux.insert(3, tr("Moyen"));
    m_niveaux.insert(4, tr("Difficile"));
    m_niveaux.insert(5, tr("Très difficile"));

    const float r = ratioAffichage();
    // Made without a parent, because the pop-up's frame takes the button in only later, and only
    // when recordings exist. Until then nothing else would delete it.
    m_boutonOriginal = new VireloFlatBoutonV1(nullptr);
    m_boutonOriginal->setObjectName(QStringLiteral("btnFichierOriginal"));
    m_boutonOriginal->setText(tr("Fichier original"));
    m_boutonOriginal->setIcon(QIcon(VireloPlainPngV1::pixmap(QStringLiteral(":/images/prof"))));
    m_boutonOriginal->setIconSize(QSize(int(64 * r), int(64 * r)));
    habilleBouton(m_boutonOriginal.data(), r);
    connect(m_boutonOriginal.data(), &QAbstractButton::clicked, this, &ExerciceEcouteHistoire::slotPlayOriginalSound,
            Qt::UniqueConnection);

    m_boutonUtilisateur = new VireloFlatBoutonV1(nullptr);
    m_boutonUtilisateur->setObjectName(QStringLiteral("btnMonFichier"));
    // The shared identity may be null; the button then keeps its text and has no picture.
    if (const VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
        m_boutonUtilisateur->setIcon(QIcon(identity->vroGetAvatar()));
    // Copied from the other button so that both stay the same size when one icon size is changed.
    m_boutonUtilisateur->setIconSize(m_boutonOriginal->iconSize());
    m_boutonUtilisateur->setText(tr("Mon Fichier"));
    habilleBouton(m_boutonUtilisateur.data(), r);
    connect(m_boutonUtilisateur.data(), &QAbstractButton::clicked, this, &ExerciceEcouteHistoire::slotPlayUserSound,
            Qt::UniqueConnection);

    // The player is a child of the work area, which places it and deletes it. It stays hidden
    // until the question is entered or one of the two buttons is pressed.
    m_lecteur = new VireloMultiMediaV1(VireloMultiMediaV1::Diapos, m_aireDeTravail);
    m_lecteur->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::flagControlButtons(200), false);
    m_lecteur->hide();
    ExerciceModule::ditQuandIlNyAPasDeSon(m_lecteur, m_parent);

    // Kept last: the first states call slots that use the settings, the player and the buttons
    // without testing them.
    m_machine->start();
}

// The log line is built and pushed before exerciseExited is emitted, so a receiver can count on it
// being done.
ExerciceEcouteHistoire::~ExerciceEcouteHistoire()
{
    if (ecouteDebug)
        qDebug() << "~ExerciceEcouteHistoire";
    // A module that never opened was never listened to: nothing to say about it.
    if (m_settings) {
        construisLog();
        vroPushLogs(qApp->property("moduleEnCours").toString());
    }
    emit exerciseExited();
    delete m_settings;
    m_settings = nullptr;
    // The layout may have given the buttons a parent, or that parent may already have deleted
    // them. The QPointer is then null and delete does nothing; otherwise deleting here also takes
    // the button out of its parent.
    delete m_boutonOriginal.data();
    delete m_boutonUtilisateur.data();
}

// Tests the recording of the first step of the first exercise alone. A story recorded only in part
// therefore counts as recorded as soon as that one file is there.
bool ExerciceEcouteHistoire::histoireEnregistree() const
{
    return QFileInfo::exists(m_moduleDir + QStringLiteral("/data/sound_0_1.ogg"));
}

void ExerciceEcouteHistoire::slotSequenceEntered()
{
    if (ecouteDebug)
        qDebug() << "virtual void ExerciceEcouteHistoire::slotSequenceEntered()";
    // A scene accepts only a top-level widget, so the pop-up must lose its parent before addWidget
    // wraps it in a proxy.
    m_message->setParent(nullptr);
    if (QGraphicsScene *scene = m_aireDeTravail->vroView()->scene())
        scene->addWidget(m_message);
    m_jouePresentationSequence = true;
    m_jouePresentationExercice = false;
    m_joueBilanExercice = false;
    VireloCommonStatesV1::slotSequenceEntered();
    // The whole module is one exercise with one question here, however many exercises it holds:
    // diapositives joins all of them into a single list.
    setVroNbExercices(1);
    setDimensionsWidgets(ratioAffichage());
}

// This is an overload and not an override: a call to the version without arguments does not come
// here. The sequence's entry calls it, and it ends by passing control to the inherited version.
void ExerciceEcouteHistoire::setDimensionsWidgets(float r)
{
    m_aireDeTravail->move(0, 0);
    m_telecommande->move(int(1550 * r), 0);
    const QSizeF tetes = m_tetes ? m_tetes->geometry().size() : QSizeF();
    const int largeur = m_aireDeTravail->width();
    const int hauteur = int(m_aireDeTravail->height() - tetes.height() - 60 * r);
    if (ecouteDebug)
        qDebug() << "largeur" << largeur << "hauteur" << hauteur;
    // The player gets 125 units on each side and 100 above it. With a ratio of 1 and a work area
    // 1550 wide it is 1300 wide and starts at 125. Its lower edge meets the top of the heads when
    // view and work area are equally high.
    m_lecteur->setFixedSize(int(largeur - 250 * r), int(hauteur - 100 * r));
    m_lecteur->move(int(125 * r), int(100 * r));
    const QGraphicsView *vue = m_aireDeTravail->vroView();
    if (m_tetes)
        m_tetes->setPos((vue->width() - tetes.width()) * 0.5, vue->height() - tetes.height() - 60 * r);
    VireloCommonStatesV1::setDimensionsWidgets();
}

void ExerciceEcouteHistoire::slotPresenteSequenceEntered()
{
    if (ecouteDebug)
        qDebug() << "virtual void ExerciceEcouteHistoire::slotPresenteSequenceEntered()";
    VireloCommonStatesV1::slotPresenteSequenceEntered();
    m_message->setTitre(getVroExerciceName());
    if (histoireEnregistree()) {
        QFrame *cadre = cadreVide(m_message);
        auto *rangee = cadre ? qobject_cast<QBoxLayout *>(cadre->layout()) : nullptr;
        // The presentation can be entered again, so the buttons are added only if the row does not
        // hold them yet. Three stretching spacers around two buttons spread them evenly.
        if (rangee && rangee->indexOf(m_boutonOriginal.data()) < 0) {
            const auto espace = []() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding); };
            rangee->addItem(espace());
            rangee->addWidget(m_boutonOriginal.data());
            rangee->addItem(espace());
            rangee->addWidget(m_boutonUtilisateur.data());
            rangee->addItem(espace());
        }
        m_boutonOriginal->show();
        m_boutonUtilisateur->show();
        m_message->repaint();
        // With two versions on offer the pupil has to choose one, and the press on either button
        // moves the machine on in place of Suivant.
        if (QAbstractButton *suivant = remoteButton("btnSuivant"))
            suivant->setEnabled(false);
    }
    m_message->setConsigne(consigneAvecTete(m_settings->consigneEcoute));
    m_message->setTexteExerciceVisible(false);
    const float r = ratioAffichage();
    // Raised above the middle, but never past the top of the work area (a short window
    // would cut the pop-up's top off) nor, when it fits, past its bottom.
    const int libre = m_aireDeTravail->height() - m_message->height();
    // With a ratio of 1, an area 1000 high and a pop-up 500 high, 500 units are free and the
    // pop-up stands at 250 - 200 = 50. If only 300 are free, 150 - 200 gives -50, which is raised
    // to 0.
    m_message->move((m_aireDeTravail->width() - m_message->width()) / 2,
                    qBound(0, int(libre / 2 - 200 * r), qMax(0, libre)));
    // The spoken instruction is optional: without the file the pop-up shows its text alone.
    const QString son = m_moduleDir + QStringLiteral("/data/sounds/defaultInstructionEcoute.ogg");
    if (QFileInfo::exists(son))
        m_message->setMultimedia(VireloMediaMedias(QString(), son, QString()));
    m_message->show();
}

void ExerciceEcouteHistoire::slotPresenteSequenceExited()
{
    if (ecouteDebug)
        qDebug() << "virtual void ExerciceEcouteHistoire::slotPresenteSequenceExited()";
    m_message->hide();
}

void ExerciceEcouteHistoire::slotQuestionEntered()
{
    if (ecouteDebug)
        qDebug() << "slotQuestionEntered";
    // Without recordings the presentation showed no choice of sounds, so the slides have to be
    // started from here.
    if (!histoireEnregistree())
        slotPlayOriginalSound();
    m_lecteur->show();
    setVroExerciceName(m_settings->titre);
    setVroNbTotalQuestions(1);
    VireloCommonStatesV1::slotQuestionEntered();
    // There is nothing to check or correct in a story that is listened to. A button missing from
    // the remote control is passed over.
    for (const char *nom : { "btnVerifier", "btnCorriger" })
        if (QAbstractButton *bouton = remoteButton(nom))
            bouton->setEnabled(false);
}

void ExerciceEcouteHistoire::slotQuitter()
{
    if (ecouteDebug)
        qDebug() << "slotQuitter";
    VireloCommonStatesV1::slotQuitter();
}

// Exercises and steps are joined in module order. The setting that hides the text counts for the
// pupil's recordings; with the module's own sounds the text is shown whatever it says.
QList<VireloMediaMedias> ExerciceEcouteHistoire::diapositives(bool enregistrements)
{
    const bool texteVisible = !enregistrements || m_settings->enregistreAfficherTexte;
    QList<VireloMediaMedias> liste;
    for (int e = 0; e < m_settings->exercices.size(); ++e) {
        const QList<VireloModuleConfigV1::Etape> &etapes = m_settings->exercices.at(e).etapes;
        for (int j = 0; j < etapes.size(); ++j) {
            const VireloModuleConfigV1::Etape &etape = etapes.at(j);
            // Exercises are counted from 0 and steps from 1, as when recording: the third step of
            // the second exercise is sound_1_3.ogg. Changing this breaks the link with
            // ExerciceEnregistre::cheminEnregistrement.
            const QString son = enregistrements ? QStringLiteral("sound_%1_%2.ogg").arg(e).arg(j + 1) : etape.son;
            // Names are resolved inside the module's "data" folder only: a refused picture
            // shows as missing, a refused sound is not played.
            liste << VireloMediaMedias(VireloModuleConfigV1::dataFilePath(m_moduleDir, etape.image),
                                       VireloModuleConfigV1::dataFilePath(m_moduleDir, son),
                                       texteVisible ? etape.texte : QString());
        }
    }
    return liste;
}

void ExerciceEcouteHistoire::joue(bool enregistrements)
{
    // The machine's Return transitions watch this object: the press leaves the presentation
    // as Suivant would, or, in the question, goes on to its end.
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // The key press is thus delivered before the new list reaches the player.
    QCoreApplication::sendEvent(this, &appui);
    const QList<VireloMediaMedias> liste = diapositives(enregistrements);
    m_nbVerifications = 0;
    m_lecteur->vroMultiMediaSetMediaList(liste);
    m_lecteur->show();
}

void ExerciceEcouteHistoire::slotPlayOriginalSound()
{
    if (ecouteDebug)
        qDebug() << "slotPlayOriginalSound";
    joue(false);
}

void ExerciceEcouteHistoire::slotPlayUserSound()
{
    if (ecouteDebug)
        qDebug() << "slotPlayUserSound";
    joue(true);
}

// Called once, from the destructor. Both texts and the zero scores are fixed; the evaluation is
// whatever the object holds at that moment.
void ExerciceEcouteHistoire::construisLog()
{
    if (ecouteDebug)
        qDebug() << "construisLog";
    setVroLineLog(tr("Ecoute l'histoire"), tr("Histoire écoutée"), 0, 0, getVroEvaluation(), QString(), QString(),
                  QString(), QString());
}

int ExerciceEcouteHistoire::verifieReponse()
{
    return 0;
}

int ExerciceEcouteHistoire::donneReponse()
{
    return 0;
}
