/*
 * Runs the exercise in which the pupil gives each picture its text. The constructor builds two
 * tables that take turns on screen, the play area (picture, chosen text, arrow) and the shuffled
 * phrase list, then starts the state machine, whose slots load the module, deal the phrases, check
 * or correct the rows and show the summaries. An arrow opens the list for the play area's current
 * row and slotTextSelected writes the choice back there, so that row must stay current meanwhile.
 * Texts are known by index: row i is right when it holds index i.
 */
#include "exerciceassocietexte.h"

#include "virelopicturev1/virelopicturev1.h"

#include "boutonsexercices.h"
#include "exercicemodule.h"

#include "vireloexercicev1/vireloafterfirstframev1.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomediabuttonv1.h"
#include "virelomultimediav1/virelomediagraphicsbuttonv1.h"
#include "virelomultimediav1/virelomediamedias.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QStateMachine>
#include <QTableWidget>
#include <QVBoxLayout>

using ExerciceModule::consigneAvecTete;
using ExerciceModule::ratioAffichage;

namespace {

// The French speech voice of the media windows.
constexpr int langueFrancais = 4;
// Item data holding a text's index in the exercise, in both tables; -1 marks a play row with no
// choice yet. Checking compares this index with the row number and leaves the displayed words
// aside.
constexpr int roleIndexTexte = Qt::UserRole + 1;
const char texteVide[] = "Clique sur la flèche pour choisir un texte";

// Items are enabled but neither selectable nor editable, so Qt paints no selection on them;
// setSelectedRowBackgroundColor colours the current row instead.
QTableWidgetItem *nouvelItem(const QString &texte)
{
    auto *item = new QTableWidgetItem(texte);
    item->setFlags(Qt::NoItemFlags);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// A 40 x 40 picture button standing in the middle of a cell.
QWidget *celluleBouton(const QString &nom, const QString &icone, VireloFlatBoutonV1 **bouton)
{
    auto *cellule = new QWidget;
    auto *layout = new QVBoxLayout(cellule);
    layout->addStretch();
    auto *b = new VireloFlatBoutonV1(cellule);
    b->setFixedSize(40, 40);
    // The name ends with the row number (blueArrow2, choose0), and the click slots read the row
    // back from it. Changing a prefix here means changing it in those slots too.
    b->setObjectName(nom);
    b->setIconeNormale(icone);
    // The hover and pressed pictures are found by suffix, so an icon passed here needs its _hover
    // and _pressed versions beside it in the resources.
    b->setIconeSurvol(icone + QStringLiteral("_hover"));
    b->setIconePressed(icone + QStringLiteral("_pressed"));
    layout->addWidget(b);
    layout->addStretch();
    *bouton = b;
    return cellule;
}

QIcon marque(bool juste)
{
    const QPixmap image(juste ? QStringLiteral(":/virelographicsetiquette/marques/ok")
                              : QStringLiteral(":/virelographicsetiquette/marques/false"));
    return QIcon(image.scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// Everything the state slots touch is built before the settings are opened, and the machine starts
// last, only if they did open.
ExerciceAssocieTexte::ExerciceAssocieTexte(QWidget *parent, QString moduleDir)
    : VireloCommonStatesV1(parent)
    , m_parent(parent)
    , m_moduleDir(moduleDir)
{
    // Has to come before the cells are filled, since their buttons load pictures from ":/images/".
    BoutonsExercices::initialise();
    // Every exercise seeds the exercises' generator the same way; the deals draw from it.
    vroSeedRandom();
    setVroAideText(QString());

    m_palette = QApplication::palette();
    // Both tables take this palette; the grey is set in all three colour groups so that the
    // striped rows look the same whether the window is active or not.
    for (QPalette::ColorGroup groupe : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        m_palette.setBrush(groupe, QPalette::AlternateBase, QBrush(QColor(200, 200, 200), Qt::SolidPattern));
    m_nbVerifications = 0;
    m_police = QFont(QStringLiteral("Andika"));
    // The size is in pixels scaled by the display ratio: 28 at ratio 1, 14 at ratio 0.5. Row
    // heights are later measured with this same font.
    m_police.setPixelSize(int(28 * ratioAffichage()));

    m_aireDeTravail->vroView()->setAcceptDrops(true);
    setVroTeteTelecommande(QStringLiteral("attente"));
    // The home page says when it changed size; the direct road's view has no such signal.
    if (parent && parent->metaObject()->indexOfSignal("dimensionsChangees()") >= 0)
        connect(parent, SIGNAL(dimensionsChangees()), this, SLOT(setDimensionsWidgets()), Qt::UniqueConnection);
    m_message->setParent(parent);

    // Columns are the picture, the chosen text and the arrow button. The table stays hidden until
    // its rows have been filled for an exercise.
    m_aireDeJeu = new QTableWidget(1, 3, m_aireDeTravail);
    m_aireDeJeu->hide();
    m_aireDeJeu->setObjectName(QStringLiteral("aireDeJeu"));
    m_aireDeJeu->horizontalHeader()->hide();
    m_aireDeJeu->verticalHeader()->hide();
    m_aireDeJeu->setAttribute(Qt::WA_AcceptTouchEvents);
    m_aireDeJeu->setAlternatingRowColors(true);
    m_aireDeJeu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_aireDeJeu->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_aireDeJeu->setFrameShape(QFrame::NoFrame);
    m_aireDeJeu->setSelectionMode(QAbstractItemView::SingleSelection);
    m_aireDeJeu->setColumnWidth(0, 140);
    m_aireDeJeu->setColumnWidth(2, 64);
    m_aireDeJeu->setPalette(m_palette);
    connect(m_aireDeJeu, &QTableWidget::cellPressed, this, &ExerciceAssocieTexte::slotCellClicked, Qt::UniqueConnection);
    connect(m_aireDeJeu, &QTableWidget::cellDoubleClicked, this, &ExerciceAssocieTexte::slotTwAireDeJeuDoubleClicked,
            Qt::UniqueConnection);
    // eventFilter gives both tables their keyboard control: the arrow keys move the coloured row,
    // and Return or Enter acts on it.
    m_aireDeJeu->installEventFilter(this);

    // Columns are the phrase and its tick button. This list covers the play area's place while a
    // text is being chosen and is hidden the rest of the time.
    m_listePhrases = new QTableWidget(1, 2, m_aireDeTravail);
    m_listePhrases->setObjectName(QStringLiteral("listePhrases"));
    m_listePhrases->setAttribute(Qt::WA_AcceptTouchEvents);
    m_listePhrases->setWordWrap(true);
    m_listePhrases->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_listePhrases->setFrameShape(QFrame::Box);
    m_listePhrases->horizontalHeader()->hide();
    m_listePhrases->verticalHeader()->hide();
    m_listePhrases->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listePhrases->setPalette(m_palette);
    // Two slots listen to the same press and run in the order they are connected: slotCellClicked
    // colours the row or takes the choice, then slotTwPictureTextClicked makes the pressed cell
    // current.
    connect(m_listePhrases, &QTableWidget::cellPressed, this, &ExerciceAssocieTexte::slotCellClicked, Qt::UniqueConnection);
    connect(m_listePhrases, &QTableWidget::cellPressed, this, &ExerciceAssocieTexte::slotTwPictureTextClicked,
            Qt::UniqueConnection);
    m_listePhrases->hide();
    connect(m_listePhrases, &QTableWidget::itemDoubleClicked, this, &ExerciceAssocieTexte::slotTextSelected,
            Qt::UniqueConnection);
    m_listePhrases->installEventFilter(this);

    m_settings = ExerciceModule::ouvreReglages(m_moduleDir, VireloModuleConfigV1::AssocieTexte, this);
    // The state slots use m_settings without testing it, so the machine must not start when it is
    // null. The object then exists with empty lists until it is ended.
    if (!m_settings)
        return;
    m_machine->start();
}

ExerciceAssocieTexte::~ExerciceAssocieTexte()
{
    // Noted before the delete, because the pointer is reset to null before the logs are pushed.
    const bool ouvert = m_settings;
    delete m_settings;
    m_settings = nullptr;
    // A module that never opened gave no answer to report.
    if (ouvert)
        vroPushLogs(qApp->property("moduleEnCours").toString());
    emit exerciseExited();
}

void ExerciceAssocieTexte::trace(const char *operation) const
{
    if (m_debug)
        qDebug() << " ++++++++ " << operation;
}

// Gives an empty string when the settings are not open or the exercise number is out of range, so
// callers need no test of their own.
QString ExerciceAssocieTexte::titreExercice() const
{
    return m_settings ? m_settings->exercices.value(m_numExercice).titre : QString();
}

void ExerciceAssocieTexte::slotSequenceEntered()
{
    trace("slotSequenceEntered");
    setVroExerciceName(tr("Associe images et textes") + QLatin1Char(' ')
                       + m_settings->titre);
    // A widget can be put in a graphics scene only if it has no parent, so the one given by the
    // constructor is taken away first.
    m_message->setParent(nullptr);
    if (QGraphicsScene *scene = m_aireDeTravail->vroView()->scene())
        scene->addWidget(m_message);
    m_jouePresentationSequence = true;
    m_jouePresentationExercice = false;
    m_joueBilanExercice = true;
    m_lireTexte = m_settings->associeLireTexte;
    m_images.clear();

    // The module's names are resolved inside its "data" folder only; a refused name is an
    // empty path, which the table shows as a missing picture.
    const int nbExercices = m_settings->exercices.size();
    setVroNbExercices(nbExercices);
    for (int i = 0; i < nbExercices; ++i) {
        QStringList images, textes, sons;
        // The three lists are filled together, so one index names a picture, its text and its
        // sound. This pairing is the answer key: picture 2 goes with text 2, whatever order the
        // phrases are later shown in.
        for (const VireloModuleConfigV1::Etape &etape : m_settings->exercices.at(i).etapes) {
            images << VireloModuleConfigV1::dataFilePath(m_moduleDir, etape.image);
            textes << etape.texte;
            sons << VireloModuleConfigV1::dataFilePath(m_moduleDir, etape.son);
        }
        m_images.insert(i, images);
        m_textes.insert(i, textes);
        m_sons.insert(i, sons);
    }
    if (m_debug)
        for (int i = 0; i < nbExercices; ++i)
            qDebug() << m_images.value(i) << m_textes.value(i) << m_sons.value(i);

    // The framework's slot runs once the number of exercises and the lists are in place.
    VireloCommonStatesV1::slotSequenceEntered();
    setVroLevel(m_settings->niveauDifficulteTexte);
}

void ExerciceAssocieTexte::placePopup()
{
    const float r = ratioAffichage();
    const int W = m_aireDeTravail->width();
    const int H = m_aireDeTravail->height();
    // Raised above the middle, but never past the top of the work area (a short window
    // would cut the pop-up's top off) nor, when it fits, past its bottom.
    const int y = int((H - m_message->height()) / 2 - 200 * r);
    // The inner qMax keeps the upper bound from going below the lower one: a pop-up taller than
    // the area is placed at 0 and overflows at the bottom. The pop-up's size must be final before
    // this call, as both coordinates depend on it.
    m_message->move((W - m_message->width()) / 2, qBound(0, y, qMax(0, H - m_message->height())));
}

void ExerciceAssocieTexte::slotPresenteSequenceEntered()
{
    trace("slotPresenteSequenceEntered");
    VireloCommonStatesV1::slotPresenteSequenceEntered();
    if (QAbstractButton *suivant = remoteButton("btnSuivant"))
        suivant->setEnabled(true);
    QString titre = m_settings->titre;
    // The module may leave the title or the instruction empty; each then falls back on a
    // translated default.
    if (titre.isEmpty())
        titre = tr("Associer Textes et Images");
    m_message->setTitre(titre);
    QString consigne = m_settings->consigneAssocie;
    if (consigne.isEmpty())
        consigne = tr("<b>Observe</b> bien les images et retrouve le <b>texte qui correspond</b> à chacune.");
    m_message->setConsigne(consigneAvecTete(consigne));
    m_message->setTexteExerciceVisible(false);
    placePopup();
    const QString son = m_moduleDir + QStringLiteral("/data/sounds/defaultInstructionAssocie.ogg");
    // The spoken instruction is optional: without the file the pop-up is shown with its text
    // alone.
    if (QFileInfo::exists(son))
        m_message->setMultimedia(VireloMediaMedias(QString(), son, QString()));
    m_message->show();
}

void ExerciceAssocieTexte::slotPresenteSequenceExited()
{
    trace("slotPresenteSequenceExited");
    m_message->hide();
}

void ExerciceAssocieTexte::setDimensionsWidgets()
{
    trace("setDimensionsWidgets");
    const float r = ratioAffichage();
    // Kept for the picture label and its button, which are built and placed later, outside this
    // method.
    m_ratio = r;
    m_telecommande->relayout();
    m_aireDeTravail->move(0, 0);
    m_telecommande->move(int(1550 * r), 0);
    VireloCommonStatesV1::setDimensionsWidgets();

    const QSize vue = m_aireDeTravail->vroView()->size();
    const double y0 = m_tetes ? m_tetes->pos().y() : 0.0;
    const int largeurAire = int(vue.width() - 250 * r);
    // The table starts at 100 * r and stops where the row of heads begins. With ratio 1, a view
    // 1500 wide and heads at y 800, it is 1250 x 700 and placed at (125, 100), leaving 125 on each
    // side. With no heads y0 is 0 and the negative height becomes 0.
    const double hauteurAire = y0 - 100.0 * double(r);
    m_aireDeJeu->setFixedSize(largeurAire, hauteurAire > 0 ? int(hauteurAire) : 0);
    m_aireDeJeu->move(int(250 * r * 0.5f), int(100 * r));
    m_listePhrases->setFixedSize(m_aireDeJeu->width() - 100, m_aireDeJeu->height());
    // The list begins 150 * r further right than the play area, which leaves room on its left for
    // the label of the picture being matched.
    m_listePhrases->move(int(250 * r * 0.5f + 150 * r), int(100 * r));
    // This method can run several times before the first frame; the flag keeps it from asking for
    // the label more than once.
    if (!m_etiquetteImage && !m_etiquetteImageAttendue) {
        // Hidden until a picture is chosen: made just after the first frame, or at that
        // choice if it comes before.
        m_etiquetteImageAttendue = true;
        VireloAfterFirstFrameV1::vroRun(m_parent, this, [this] { createEtiquetteImage(); });
    }
    if (m_tetes) {
        const QRectF rangee = m_tetes->geometry();
        // Centres the row of heads and leaves 60 * r below it: at ratio 1, a row 600 x 100 in a
        // view 1500 x 1000 goes to (450, 840).
        m_tetes->setPos((vue.width() - rangee.width()) * 0.5, vue.height() - rangee.height() - 60 * r);
    }
}

void ExerciceAssocieTexte::createEtiquetteImage()
{
    // There are two ways in, the deferred call after the first frame and the first choice of a
    // picture. Whichever comes second finds the label made and leaves it alone.
    if (m_etiquetteImage)
        return;
    m_etiquetteImage = new VireloGraphicsEtiquetteV1(QStringLiteral(":/fond/fond"), QString(), QString(), nullptr,
                                                     nullptr, 200 * m_ratio, 200 * m_ratio);
    m_etiquetteImage->hide();
    m_etiquetteImage->vroGraphicsEtiquetteSetMarge(int(20 * m_ratio));
    m_etiquetteImage->vroGraphicsEtiquetteAutoriseGraphicsDropEffect(true);
    m_etiquetteImage->vroGraphicsEtiquetteAdapteFondToChildren();
    m_etiquetteImage->setFlag(QGraphicsItem::ItemIsMovable, false);
    // Once added, the label belongs to the scene, which deletes it with its other items.
    if (QGraphicsScene *scene = m_aireDeTravail->vroView()->scene())
        scene->addItem(m_etiquetteImage);
    m_etiquetteImage->setZValue(90);
}

void ExerciceAssocieTexte::slotRealisationExerciceEntered()
{
    trace("slotRealisationExerciceEntered");
    // The whole table counts as one question: a check or a correction covers all its rows at once,
    // and the log gets one line for them.
    setVroNbTotalQuestions(1);
    VireloCommonStatesV1::slotRealisationExerciceEntered();
}

void ExerciceAssocieTexte::slotInitQuestionEntered()
{
    trace("slotInitQuestionEntered");
    m_message->hide();
    // The play area is refilled first, which resets its rows to the unanswered state before the
    // phrase list is dealt.
    initTwAireDeJeu();
    if (m_tetes)
        m_tetes->show();
    // Counts the checks made on this exercise; the log lines and the summary read it, so it starts
    // again from zero for each one.
    m_nbVerifications = 0;

    const QStringList textes = m_textes.value(m_numExercice);
    m_listePhrases->clear();
    m_listePhrases->setRowCount(m_images.value(m_numExercice).size());
    QList<int> restants;
    // Holds the indexes of the texts not dealt yet. Each turn below draws a position in it and
    // removes that index, so a text is dealt at most once. With three texts, drawing position 1
    // takes text 1 and leaves 0 and 2; drawing position 1 again takes text 2.
    for (int k = 0; k < textes.size(); ++k)
        restants << k;
    const QFontMetrics mesure(m_police);
    // There are never more turns than texts, so the list of remaining indexes is not empty when
    // the draw asks for a number below its size.
    for (int g = 0; g < textes.size() && g < m_listePhrases->rowCount(); ++g) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const int p = int(vroRandom().bounded(quint32(restants.size())));
        QT_WARNING_POP
        const int k = restants.takeAt(p);
        QTableWidgetItem *item = nouvelItem(textes.at(k));
        item->setForeground(QColor(0, 0, 0));
        item->setFont(m_police);
        // Stores the text's own index k, not its place g in the shuffled list; this is what links
        // the shown phrase to the answer key.
        item->setData(roleIndexTexte, k);
        item->setData(Qt::DecorationRole, QIcon());
        m_listePhrases->setItem(g, 0, item);
        m_listePhrases->setAlternatingRowColors(true);
        m_listePhrases->setColumnWidth(1, 64);
        VireloFlatBoutonV1 *coche = nullptr;
        m_listePhrases->setCellWidget(g, 1, celluleBouton(QStringLiteral("choose%1").arg(g), QStringLiteral(":/images/ok"), &coche));
        connect(coche, &QAbstractButton::clicked, this, &ExerciceAssocieTexte::slotTwPictureTextBtnClicked,
                Qt::UniqueConnection);
        // The phrase takes what the tick column leaves, less 80 scaled pixels. The tick column's
        // width must therefore be set before this line.
        const int largeur0 = int(float(m_listePhrases->width()) - float(m_listePhrases->columnWidth(1)) - 80 * ratioAffichage());
        m_listePhrases->setColumnWidth(0, largeur0);
        // Measures the phrase wrapped at nearly the column's width. The row then gets two more
        // line heights as margin, so a phrase wrapped on two lines has a row about four lines
        // high.
        const QRect place = mesure.boundingRect(QRect(QPoint(0, 0), QPoint(largeur0 - 11, 399)), Qt::TextWordWrap, textes.at(k));
        m_listePhrases->setRowHeight(g, place.height() + 2 * mesure.height());
    }
    setSelectedRowBackgroundColor(m_listePhrases, 0);

    // Clears the result of the previous exercise, both in the framework and on this exercise's
    // head.
    setVroEvaluation(vro::EvalAttente);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, vro::EvalAttente, false, -1);
    VireloCommonStatesV1::slotInitQuestionEntered();
}

void ExerciceAssocieTexte::initTwAireDeJeu()
{
    m_aireDeJeu->setColumnWidth(0, 140);
    m_aireDeJeu->setColumnWidth(2, 64);
    // The text column takes the remaining width: in a table 1250 wide at ratio 1, 1250 - 140 - 64
    // - 80 = 966. The two fixed columns are set first because they are read back here.
    m_aireDeJeu->setColumnWidth(1, int(float(m_aireDeJeu->width()) - float(m_aireDeJeu->columnWidth(0))
                                       - float(m_aireDeJeu->columnWidth(2)) - 80 * ratioAffichage()));
    // The rows must exist before the two fillers run, since a table ignores items set outside its
    // rows.
    m_aireDeJeu->setRowCount(m_images.value(m_numExercice).size());
    twAireDeJeuShowPictures();
    initTextRow();
    setSelectedRowBackgroundColor(m_aireDeJeu, 0);
    m_aireDeJeu->setFocus(Qt::OtherFocusReason);
}

void ExerciceAssocieTexte::twAireDeJeuShowPictures()
{
    // Hidden while the rows are filled and shown again at the end, so the pupil does not see them
    // being built.
    m_aireDeJeu->hide();
    const QStringList images = m_images.value(m_numExercice);
    const QStringList sons = m_sons.value(m_numExercice);
    const QStringList textes = m_textes.value(m_numExercice);
    for (int a = 0; a < images.size(); ++a) {
        m_aireDeJeu->setRowHeight(a, 140);
        // The picture covers this empty item, but setSelectedRowBackgroundColor needs an item in
        // column 0 to scroll to the row.
        m_aireDeJeu->setItem(a, 0, nouvelItem(QString()));
        VireloFlatBoutonV1 *fleche = nullptr;
        m_aireDeJeu->setCellWidget(a, 2, celluleBouton(QStringLiteral("blueArrow%1").arg(a), QStringLiteral(":/images/go"), &fleche));
        connect(fleche, &QAbstractButton::clicked, this, &ExerciceAssocieTexte::slotTwAireDeJeuBtnClicked,
                Qt::UniqueConnection);

        auto *image = new QLabel;
        image->setFixedSize(130, 130);
        // Decoded at the size shown; a refused or missing picture shows as the missing-picture one.
        QPixmap vignette = VireloPictureV1::pixmap(images.at(a), QSize(130, 130));
        if (vignette.isNull())
            vignette = VireloPictureV1::missingPicture(QSize(130, 130));
        image->setPixmap(vignette);
        m_aireDeJeu->setCellWidget(a, 0, image);
        // The sound and the text go to the media window only when the module allows texts to be
        // read out; otherwise they would give the answer away, so it gets the picture alone.
        const QList<VireloMediaMedias> medias { m_lireTexte ? VireloMediaMedias(images.at(a), sons.value(a), textes.value(a))
                                                            : VireloMediaMedias(images.at(a), QString(), QString()) };
        auto *bouton = new VireloMediaButtonV1(image, nullptr, medias, langueFrancais, false);
        bouton->setTaille(40, 40);
        // Puts the 40 pixel button in the picture's lower right corner, at (90, 90) in the 130
        // pixel label.
        bouton->move(image->width() - 40, image->height() - 40);
        connect(bouton, &VireloMediaButtonV1::signalVroButtonMultiMediaWidgetCreated, this,
                &ExerciceAssocieTexte::slotCreateMultiMediaWidget, Qt::UniqueConnection);
    }
    m_aireDeJeu->show();
}

void ExerciceAssocieTexte::initTextRow()
{
    const QStringList textes = m_textes.value(m_numExercice);
    // New items replace those of the previous exercise, so its texts, colours and marks go with
    // them.
    for (int i = 0; i < textes.size() && i < m_aireDeJeu->rowCount(); ++i) {
        QTableWidgetItem *item = nouvelItem(QString::fromUtf8(texteVide));
        item->setForeground(QColor(128, 128, 128));
        item->setFont(m_police);
        // The -1 must be written out: data that was never set reads as 0 through toInt(), and an
        // unanswered first row would then pass for right.
        item->setData(roleIndexTexte, -1);
        m_aireDeJeu->setItem(i, 1, item);
    }
}

void ExerciceAssocieTexte::setSelectedRowBackgroundColor(QTableWidget *table, int row)
{
    // The last column holds only buttons in both tables, so it is left out of the colouring.
    const int colonnes = table->columnCount() - 1;
    // All rows are cleared before one is coloured, which also wipes the green and red left by a
    // check. Transparent lets the striped rows show through again.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < colonnes; ++c)
            if (QTableWidgetItem *item = table->item(r, c))
                item->setBackground(QBrush(Qt::transparent));
    for (int c = 0; c < colonnes; ++c)
        if (QTableWidgetItem *item = table->item(row, c))
            item->setBackground(QColor(151, 205, 255));
    if (QTableWidgetItem *item = table->item(row, 0))
        table->scrollToItem(item, QAbstractItemView::EnsureVisible);
    // The current cell ends in column 0 whatever column the caller had set. This suits the
    // callers, which afterwards use the current row, or the list's current item, whose phrase is
    // in column 0.
    table->setCurrentCell(row, 0);
}

void ExerciceAssocieTexte::slotQuestionEntered()
{
    trace("slotQuestionEntered");
    VireloCommonStatesV1::slotQuestionEntered();
    // The window to rename is three parents above the host. Each step is tested, so a host nested
    // less deeply just leaves the title unchanged.
    QWidget *fenetre = m_parent ? m_parent->parentWidget() : nullptr;
    fenetre = fenetre ? fenetre->parentWidget() : nullptr;
    fenetre = fenetre ? fenetre->parentWidget() : nullptr;
    if (fenetre) {
        fenetre->setWindowTitle(VireloProgramValuesV1::vroApplicationTitle() + QStringLiteral("--")
                                + getVroExerciceName() + QStringLiteral("--") + titreExercice());
    }
    m_aireDeJeu->show();
    m_aireDeJeu->setCurrentCell(0, 1);
    m_aireDeJeu->setFocus(Qt::OtherFocusReason);
    // With the grab, the arrow keys reach the table even if another widget has the focus.
    // eventFilter gives it up at the first event that is not a key it handles.
    m_aireDeJeu->grabKeyboard();
    // Kept apart from the displayed help, because opening a media window may replace that text and
    // slotRestorePreviousHelpText must bring this one back.
    m_aideConservee = tr("Le clic sur la flèche bleue affiche les phrases à associer.");
    setVroAideText(m_aideConservee);
}

// ---- choosing the texts ----

void ExerciceAssocieTexte::slotTwAireDeJeuDoubleClicked(int row, int)
{
    m_aideConservee = tr("Clique sur la coche verte au bout de la phrase qui correspond à cette image. \nTu peux cliquer sur le point d'interrogation pour l'agrandir.");
    setVroAideText(m_aideConservee);
    // Hiding the play area does not change its current row, and slotTextSelected relies on that to
    // know which picture the chosen phrase is for.
    m_aireDeJeu->hide();
    const QStringList images = m_images.value(m_numExercice);
    // The pupil may choose a picture before the deferred creation has run; this makes the label
    // now, or does nothing if it exists.
    createEtiquetteImage();
    m_etiquetteImage->vroGraphicsEtiquetteSetImage(images.value(row));
    const double largeur = m_etiquetteImage->boundingRect().width();
    // Places the label to the left of the list with a gap of 10 scaled pixels. Its width is read
    // after the image is set.
    m_etiquetteImage->setPos(m_listePhrases->x() - largeur - 10 * m_ratio, m_listePhrases->y());
    m_listePhrases->setCurrentCell(0, 0);
    m_etiquetteImage->show();
    m_listePhrases->show();
    m_aireDeJeu->releaseKeyboard();
    m_listePhrases->setFocus(Qt::OtherFocusReason);
    // Checking and correcting work on the play area, which is hidden now; slotTextSelected enables
    // both buttons again once a phrase is taken.
    for (const char *nom : { "btnCorriger", "btnVerifier" })
        if (QAbstractButton *bouton = remoteButton(nom))
            bouton->setEnabled(false);

    const QList<VireloMediaMedias> medias { m_lireTexte ? VireloMediaMedias(images.value(row), m_sons.value(m_numExercice).value(row),
                                                                            m_textes.value(m_numExercice).value(row))
                                                        : VireloMediaMedias(images.value(row), QString(), QString()) };
    // The button carries the media of one picture, so the previous one is deleted and another is
    // built on the label each time the list opens.
    delete m_boutonMediaImage.data();
    m_boutonMediaImage = new VireloMediaGraphicsButtonV1(m_etiquetteImage, nullptr, medias, langueFrancais, false);
    m_boutonMediaImage->setTaille(40, 40);
    const QRectF cadre = m_etiquetteImage->boundingRect();
    m_boutonMediaImage->setPos(cadre.width() - 40, cadre.height() - 40);
    connect(m_boutonMediaImage.data(), &VireloMediaGraphicsButtonV1::signalVroGraphicsButtonMultiMediaWidgetCreated, this,
            &ExerciceAssocieTexte::slotCreateMultiMediaWidget, Qt::UniqueConnection);
}

void ExerciceAssocieTexte::slotTwAireDeJeuBtnClicked()
{
    // Reads the row from the button's name: blueArrow2 gives 2.
    const int row = sender() ? sender()->objectName().remove(QStringLiteral("blueArrow")).toInt() : 0;
    // A click on a cell's button does not make its row current in the table. Without this line the
    // chosen phrase would go to whichever row was current before.
    m_aireDeJeu->setCurrentCell(row, 1);
    slotTwAireDeJeuDoubleClicked(row, 2);
}

void ExerciceAssocieTexte::slotTextSelected(QTableWidgetItem *item)
{
    const int r = m_aireDeJeu->currentRow();
    // Nothing changes when there is no item, when it comes from another table, or when no picture
    // row is current; the list then stays open.
    if (!item || item->tableWidget() != m_listePhrases || r < 0)
        return;
    const int k = item->data(roleIndexTexte).toInt();
    QTableWidgetItem *cellule = m_aireDeJeu->item(r, 1);
    if (!cellule) {
        cellule = nouvelItem(QString());
        cellule->setFont(m_police);
        m_aireDeJeu->setItem(r, 1, cellule);
    }
    // The phrase is copied and stays in the list, so it can be given to several rows. If the
    // phrase of index 2 is chosen while row 0 is current, row 0 stores 2 and a check counts it
    // wrong.
    cellule->setText(m_textes.value(m_numExercice).value(k));
    cellule->setForeground(QBrush(Qt::black));
    cellule->setData(roleIndexTexte, k);
    m_listePhrases->hide();
    m_aireDeJeu->show();
    // The grab passes from one table to the other, so the arrow keys move in the play area again
    // as soon as the list closes.
    m_listePhrases->releaseKeyboard();
    m_aireDeJeu->setFocus(Qt::OtherFocusReason);
    m_aireDeJeu->grabKeyboard();
    if (m_etiquetteImage)
        m_etiquetteImage->hide();
    for (const char *nom : { "btnCorriger", "btnVerifier" })
        if (QAbstractButton *bouton = remoteButton(nom))
            bouton->setEnabled(true);
}

void ExerciceAssocieTexte::slotTwPictureTextBtnClicked()
{
    const int row = sender() ? sender()->objectName().remove(QStringLiteral("choose")).toInt() : 0;
    // A row that has no item gives null here, which slotTextSelected turns away.
    slotTextSelected(m_listePhrases->item(row, 0));
    setVroAideText(tr("Le clic sur la flèche bleue affiche les phrases à associer."));
}

void ExerciceAssocieTexte::slotCellClicked(int row, int column)
{
    // Both tables are connected to this slot, and the sender tells which was pressed. Called
    // directly, without a sender, it does nothing.
    auto *table = qobject_cast<QTableWidget *>(sender());
    if (!table)
        return;
    // Other buttons leave the coloured row as it is.
    if (QGuiApplication::mouseButtons() == Qt::LeftButton)
        setSelectedRowBackgroundColor(table, row);
    if (table == m_listePhrases) {
        setVroAideText(tr("Le clic sur la flèche bleue affiche les phrases à associer."));
        // A press beside the tick, in the same cell, counts as a press on the tick: the row is
        // made current and its phrase is taken.
        if (column == 1) {
            m_listePhrases->setCurrentCell(row, 0);
            slotTextSelected(m_listePhrases->currentItem());
        }
    } else if (table == m_aireDeJeu && column == 2) {
        // Likewise, a press around the arrow opens the list for that row, which is made current
        // first as in slotTwAireDeJeuBtnClicked.
        m_aireDeJeu->setCurrentCell(row, 1);
        slotTwAireDeJeuDoubleClicked(row, 2);
        m_aireDeJeu->releaseKeyboard();
        m_listePhrases->setFocus(Qt::OtherFocusReason);
    }
}

void ExerciceAssocieTexte::slotTwPictureTextClicked(int row, int column)
{
    m_listePhrases->setCurrentCell(row, column);
}

void ExerciceAssocieTexte::slotCreateMultiMediaWidget(VireloMultiMediaV1 *window)
{
    if (!window)
        return;
    window->setStyleSheet(QStringLiteral("background: rgba(128, 128, 128, 200)"));
    // The media buttons are built with a null parent, so the window is placed in the work area
    // here. Changing a widget's parent hides it, hence the show() that follows.
    window->setParent(m_aireDeTravail);
    window->show();
    // Covers the play area at 98 % of its size: 1225 x 686 over a table of 1250 x 700. The table's
    // size and position hold even while it is hidden behind the phrase list.
    window->setFixedSize(m_aireDeJeu->size() * 0.98);
    window->move(m_aireDeJeu->pos());
    connect(window, &VireloMultiMediaV1::signalVroMultiMediaStoppedAndHidden, this,
            &ExerciceAssocieTexte::slotRestorePreviousHelpText, Qt::UniqueConnection);
    if (m_lireTexte)
        setVroAideText(tr("Le bouton de Lecture permet d'entendre la phrase qui correspond.</br>Tu peux fermer cette fenêtre en cliquant sur la croix."));
    else
        window->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::flagControlButtons(VireloMultiMediaV1::BtnPlay
                                                                                    | VireloMultiMediaV1::BtnPause
                                                                                    | VireloMultiMediaV1::BtnStop),
                                              false);
}

void ExerciceAssocieTexte::slotRestorePreviousHelpText()
{
    setVroAideText(m_aideConservee);
}

bool ExerciceAssocieTexte::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_aireDeJeu && watched != m_listePhrases)
        return false;
    // Any other kind of event on either table, such as a key release, ends the grab and goes on
    // its normal way; the table then gets its keys through the focus.
    if (event->type() != QEvent::KeyPress) {
        m_aireDeJeu->releaseKeyboard();
        return false;
    }
    auto *table = static_cast<QTableWidget *>(watched);
    const bool aire = table == m_aireDeJeu;
    // The column made current is the chosen text in the play area and the phrase in the list. The
    // colouring call afterwards moves it to column 0, so the row is what counts.
    const int colonne = aire ? 1 : 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
        table->setCurrentCell(qMax(table->currentRow() - 1, 0), colonne);
        setSelectedRowBackgroundColor(table, table->currentRow());
        return true;
    case Qt::Key_Down:
        // Stops at the last row: with 4 rows, going down from row 3 gives min(4, 3) = 3. Going up
        // stops at row 0 in the same way.
        table->setCurrentCell(qMin(table->currentRow() + 1, table->rowCount() - 1), colonne);
        setSelectedRowBackgroundColor(table, table->currentRow());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return does what a double click does: in the play area it opens the list for the current
        // row, in the list it takes the current phrase.
        if (aire)
            slotTwAireDeJeuDoubleClicked(m_aireDeJeu->currentRow(), 1);
        else
            slotTextSelected(m_listePhrases->currentItem());
        return true;
    default:
        m_aireDeJeu->releaseKeyboard();
        // Keys not used here are offered to the host. The call goes through QObject, where
        // eventFilter is public, whatever access the host's own class gives it.
        return m_parent ? static_cast<QObject *>(m_parent)->eventFilter(watched, event) : false;
    }
}

// ---- checking and summaries ----

int ExerciceAssocieTexte::verifieReponse()
{
    int faux = 0;
    for (int i = 0; i < m_aireDeJeu->rowCount(); ++i) {
        QTableWidgetItem *cellule = m_aireDeJeu->item(i, 1);
        if (!cellule)
            continue;
        // A row is right when the index it stores is its own number. An unanswered row stores -1,
        // which equals no row, so it is counted wrong: indexes 0, 2, 1 give two faults, and 0, -1,
        // 2 give one.
        const bool juste = cellule->data(roleIndexTexte).toInt() == i;
        if (!juste)
            ++faux;
        cellule->setBackground(juste ? QColor(128, 255, 128) : QColor(255, 128, 128));
        cellule->setData(Qt::DecorationRole, marque(juste));
    }
    // One wrong row is enough for a bad evaluation. The head takes the same value just after, so
    // the two agree.
    if (faux > 0) {
        setVroAideText(tr("Les textes sur fond rouge sont mal placés. Tu peux les changer et cliquer sur <b>Vérification</b> à nouveau."));
        setVroEvaluation(vro::EvalMal);
    } else {
        setVroAideText(tr("Tu as réussi, passe à la <b>Suite</b>."));
        setVroEvaluation(vro::EvalTresBien);
    }
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getVroEvaluation(), false, -1);
    // The count is never negative, which leaves -1 free for donneReponse to mean that the answer
    // was given.
    return faux;
}

int ExerciceAssocieTexte::donneReponse()
{
    setVroAideText(tr("Voilà, c'était l'ordre correct. Tu peux passer à la <b>Suite</b>"));
    const QStringList textes = m_textes.value(m_numExercice);
    for (int i = 0; i < m_aireDeJeu->rowCount(); ++i)
        if (QTableWidgetItem *cellule = m_aireDeJeu->item(i, 1)) {
            // Only the text and the mark are replaced; the stored index remains the one the pupil
            // chose.
            cellule->setText(textes.value(i));
            cellule->setData(Qt::DecorationRole, marque(true));
        }
    setVroEvaluation(vro::EvalRien);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, vro::EvalRien, false, -1);
    // This value, kept in m_resultatVerification, is how slotBilanExerciceEntered knows that the
    // correction was asked for.
    return -1;
}

void ExerciceAssocieTexte::slotAfficheVerificationQuestionEntered()
{
    trace("slotAfficheVerificationQuestionEntered");
    // Kept for the summary, where a count of wrong rows is told apart from the -1 of a correction.
    m_resultatVerification = verifieReponse();
    VireloStateMachineV1::slotAfficheVerificationQuestionEntered();
}

QString ExerciceAssocieTexte::reponseAttendue() const
{
    QStringList attendue;
    // The right order is simply the rows in turn, numbered from 1: "1,2,3" for three texts. The
    // pupil's answer is logged with the same numbering so that the two can be compared.
    for (int i = 1; i <= m_textes.value(m_numExercice).size(); ++i)
        attendue << QString::number(i);
    return attendue.join(QLatin1Char(','));
}

void ExerciceAssocieTexte::slotFinVerificationQuestionEntered()
{
    trace("slotFinVerificationQuestionEntered");
    VireloStateMachineV1::slotFinVerificationQuestionEntered();
    const int n = m_textes.value(m_numExercice).size();
    QStringList donnee;
    bool vide = false;
    bool faux = false;
    for (int i = 0; i < n; ++i) {
        const QTableWidgetItem *cellule = m_aireDeJeu->item(i, 1);
        const int k = cellule ? cellule->data(roleIndexTexte).toInt() : -1;
        // Shifted by one to match reponseAttendue, so an empty row is logged as 0. Stored indexes
        // 0, 2, 1 give "1,3,2", and 0, 2, -1 give "1,3,0".
        donnee << QString::number(k + 1);
        vide = vide || k < 0;
        faux = faux || k != i;
    }
    // A row left empty is given up; a wrong row is wrong, as the head shows it.
    int evaluation = vro::summaryCode(m_nbVerifications, false);
    if (vide)
        evaluation = vro::EvalRien;
    else if (faux)
        evaluation = vro::EvalMal;
    setVroLineLog(titreExercice(), donnee.join(QLatin1Char(',')), m_nbVerifications, 1, evaluation, reponseAttendue(),
                  QString(), QString(), QString());
    if (m_debug)
        qDebug() << titreExercice() << donnee.join(QLatin1Char(',')) << m_nbVerifications << evaluation << reponseAttendue();
}

void ExerciceAssocieTexte::slotAfficheCorrectionQuestionEntered()
{
    trace("slotAfficheCorrectionQuestionEntered");
    if (m_tetes)
        m_tetes->show();
    // Replaces the count left by an earlier check with -1, so an exercise that was checked and
    // then corrected is summed up as corrected.
    m_resultatVerification = donneReponse();
    VireloStateMachineV1::slotAfficheCorrectionQuestionEntered();
}

void ExerciceAssocieTexte::slotFinCorrectionQuestionEntered()
{
    trace("slotFinCorrectionQuestionEntered");
    VireloStateMachineV1::slotFinCorrectionQuestionEntered();
    // The pupil's rows are not logged here: the word for giving up takes their place, with the
    // number of checks made before the correction was asked for.
    setVroLineLog(titreExercice(), tr("Abandon"), m_nbVerifications, 1, vro::EvalRien, reponseAttendue(), QString(),
                  QString(), QString());
    qDebug() << "---------- log bouton Corriger ----------";
    qDebug() << titreExercice() << tr("Abandon") << m_nbVerifications << vro::EvalRien << reponseAttendue();
    qDebug() << "---------- fin log bouton Corriger ----------";
}

void ExerciceAssocieTexte::slotFinQuestionEntered()
{
    trace("slotFinQuestionEntered");
    VireloStateMachineV1::slotFinQuestionEntered();
}

void ExerciceAssocieTexte::slotBilanExerciceEntered()
{
    trace("slotBilanExerciceEntered");
    m_aireDeJeu->hide();
    const bool corrige = m_resultatVerification == -1;
    // Each result pairs the exercise number with its number of checks, or -1 when it was
    // corrected; slotBilanSequenceEntered builds its table from these pairs.
    m_resultats.append(qMakePair(m_numExercice, corrige ? -1 : m_nbVerifications));
    const vro::VRO_EVAL code = vro::summaryCode(m_nbVerifications, corrige);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, code, true, -1);
    const QString image = vro::summaryPicture(code);
    VireloCommonStatesV1::slotBilanExerciceEntered();

    QString message;
    if (corrige) {
        // Zero, one and several checks have separate sentences because the wording and the plural
        // differ. A success after two checks reads as two tries.
        if (m_nbVerifications == 0)
            message = tr("Correction demandée sans avoir proposé de réponse");
        else if (m_nbVerifications == 1)
            message = tr("Correction demandée après %1 proposition de réponse").arg(m_nbVerifications);
        else
            message = tr("Correction demandée après %1 propositions de réponse").arg(m_nbVerifications);
    } else if (m_nbVerifications <= 1) {
        message = tr("Bravo, tu as réussi l'exercice du premier coup !");
    } else {
        //: %1 est supérieur à 1
        message = tr("Tu as réussi l'exercice en %1 essais").arg(m_nbVerifications);
    }
    m_message->setTitre(titreExercice());
    m_message->setConsigne(QStringLiteral("<center><img src=") + image + QStringLiteral("/><br>") + message
                           + QStringLiteral("</center>"));
    // The pop-up is laid out again after its text changes and before placePopup, which centres it
    // from its new size.
    m_message->relayout();
    m_message->setTexteExerciceVisible(false);
    placePopup();
    // An empty medium takes the place of the spoken instruction set when the sequence was
    // presented.
    m_message->setMultimedia(VireloMediaMedias());
    m_message->show();
}

void ExerciceAssocieTexte::slotBilanSequenceEntered()
{
    trace("slotBilanSequenceEntered");
    if (QAbstractButton *suivant = remoteButton("btnSuivant"))
        suivant->setEnabled(false);
    VireloCommonStatesV1::slotBilanSequenceEntered();
    // The summary pictures are all given the width of this one, scaled by the display ratio.
    const int W = int(QPixmap(QStringLiteral(":/bilan/tresbien")).width() * ratioAffichage());
    const int premier = m_resultats.isEmpty() ? 0 : m_resultats.first().first;
    // The first row is opened before the loop, with the number of the first result, or 1 when
    // there are none.
    QString html = QStringLiteral("<center>")
                   + QStringLiteral("<table cellpadding=\"4\" cellspacing=\"0\" border=\"0\" align=\"center\" valign=\"middle\"><tr><td>")
                   + tr("Exercice N°") + QString::number(premier + 1) + QStringLiteral("</td>");
    int courant = 0;
    for (const QPair<int, int> &resultat : qAsConst(m_resultats)) {
        // A new row begins when the exercise number changes, so several tries at one exercise
        // stand side by side. Results (0, 1), (0, -1), (1, 2) give a row N°1 with two pictures and
        // a row N°2 with one.
        if (resultat.first != courant) {
            html += QStringLiteral("</tr>") + QStringLiteral("<tr><td>") + tr("Exercice N°")
                    + QString::number(resultat.first + 1) + QStringLiteral("</td>");
            courant = resultat.first;
        }
        // The -1 stored for a corrected exercise is turned back here into the flag summaryCode
        // expects.
        const vro::VRO_EVAL code = vro::summaryCode(resultat.second, resultat.second == -1);
        html += QStringLiteral("<td> ") + QStringLiteral(" <img src=\":/bilan/") + vro::evaluationName(code)
                + QStringLiteral("\" width=%1/></td>").arg(W);
        if (m_debug)
            qDebug() << "code pour l'exercice " << courant << " : " << html;
    }
    html += QStringLiteral("</table>");
    m_message->setTitre(tr("Associer Textes et Images"));
    m_message->setConsigne(html);
    m_message->relayout();
    m_message->setTexteExerciceVisible(false);
    placePopup();
    m_message->setMultimedia(VireloMediaMedias());
    m_message->show();
    // Places the pop-up once more, now that it is shown and its final size is known to the scene.
    redimensionneBilan();
}

void ExerciceAssocieTexte::slotBilanSequenceExited()
{
    trace("slotBilanSequenceExited");
    m_message->hide();
    VireloCommonStatesV1::slotBilanSequenceExited();
}

void ExerciceAssocieTexte::slotQuitter()
{
    trace("slotQuitter");
    VireloCommonStatesV1::slotQuitter();
}

void ExerciceAssocieTexte::redimensionneBilan()
{
    trace("redimensionneBilan");
    placePopup();
}

void ExerciceAssocieTexte::redimensionneConsigne()
{
    // The instruction and the summaries use the same pop-up, so both resizing methods come down to
    // placing it again.
    placePopup();
}

void ExerciceAssocieTexte::resizeEvent(QResizeEvent *)
{
    // No layout is done here: setDimensionsWidgets places the widgets, and it is called when the
    // host signals that its dimensions changed.
    trace("resizeEvent");
}

void ExerciceAssocieTexte::showEvent(QShowEvent *)
{
    trace("showEvent");
}
