/*
 * Builds the editor's whole interface in code: a stack of pages with an empty row below it, then
 * the translated texts, the enabling links between widgets and the by-name slot connections.
 * setupUi drives everything and has to run once before anything else here, because the page
 * builders fill the member pointers that retranslateUi and the connections then use without a
 * check. Each page builder creates its page without a parent, fills it and adds it to swAssistant,
 * which takes ownership, so the order of the calls decides the page indexes. Texts are kept apart
 * from construction, so retranslateUi can run again later without rebuilding a widget. The long
 * help texts pass through helpHtml, which translates and formats them paragraph by paragraph.
 */
#include "vireloeditorform.h"

#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/virelomultimediadevicechooserv1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Translates a text marked with QT_TRANSLATE_NOOP("VireloEditor", ...).
QString trEditor(const char *text)
{
    // The lookup uses the source text as its key within this one context, so the context has to
    // match the one given to QT_TRANSLATE_NOOP. Without a translation the source text itself comes
    // back.
    return QCoreApplication::translate("VireloEditor", text);
}

// Returns the pointer it was given, typed as passed, so creation, naming and assignment to a
// member fit in one expression. It serves widgets and layouts alike, both being QObjects; a
// QSpacerItem is not one and cannot go through here.
template <class W>
W *named(W *widget, const char *name)
{
    // The name matters beyond debugging: QMetaObject::connectSlotsByName finds the sender of an
    // on_<name>_<signal> slot by it, so changing a name silently drops that connection.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Makes a new item per call, since a layout takes ownership of the item it is given and one item
// cannot sit in two layouts. It absorbs spare width and asks for 40 pixels when there is room.
QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The vertical counterpart of hSpacer: placed last in a column, it takes the spare height and
// keeps the rows above it packed at the top.
QSpacerItem *vSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A read-only help box: no undo, the grey background of the editor's help boxes.
void makeHelpBox(QTextEdit *box, const char *background)
{
    // Read-only blocks the user's typing but not setHtml, which retranslateHelp uses to fill these
    // boxes.
    box->setReadOnly(true);
    // The content is replaced as a whole by each setHtml, so an undo history would serve no one.
    box->setUndoRedoEnabled(false);
    box->setStyleSheet(QString::fromLatin1(background));
}

// A bare declaration without a selector, meant to be set on the one box concerned and not on the
// editor, where it would spread to the widgets inside.
const char *const kLightBackground = "background-color: rgb(221, 215, 212);";
const char *const kGreyBackground = "background-color: rgb(207, 207, 207);";

// Rich text of translated paragraphs ("" an empty paragraph) in the sans-serif face, the
// first paragraph at firstSize points and the others at otherSize.
QString helpHtml(const QList<const char *> &paragraphs, int firstSize, int otherSize)
{
    // Takes untranslated source texts and translates them here, at each call, so calling again
    // after a language change gives the new language. The pointers are dereferenced, so none may
    // be null; an empty list gives an empty body.
    QString html = QStringLiteral("<html><body style=\"font-family:'Sans Serif';\">");
    bool first = true;
    for (const char *paragraph : paragraphs) {
        // The larger size goes to the first entry whatever it holds: with sizes 12 and 10, entry 0
        // is set at 12pt and entries 1, 2 and so on at 10pt. An empty first entry would use up the
        // larger size.
        const int size = first ? firstSize : otherSize;
        first = false;
        // Tests the first character, so "" becomes a line break without going through the
        // translator. Real text is escaped after translation, so quotes, & or < in a translated
        // sentence show as typed and cannot break the markup; it also means a paragraph cannot
        // carry tags of its own.
        const QString text = *paragraph ? trEditor(paragraph).toHtmlEscaped() : QStringLiteral("<br />");
        // The text is substituted last, after the size, so a percent sequence inside a translation
        // is not taken for a placeholder. Zero margins keep the paragraphs tight, which is why
        // blank lines have to be asked for with "".
        html += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\"font-size:%1pt;\">%2</span></p>")
                    .arg(size)
                    .arg(text);
    }
    return html + QStringLiteral("</body></html>");
}

// Common set-up of the four columns of other accepted orders, so that they look and behave the
// same.
void setupSolutionList(QListWidget *list)
{
    // Matches the check box above the column, which starts unchecked. The list has to be enabled
    // before its pictures can be dragged.
    list->setEnabled(false);
    // A whole thumbnail and the scroll bar.
    list->setFixedWidth(170);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setDragEnabled(true);
    // InternalMove accepts drops from this same list only: the user can reorder the pictures of a
    // column but cannot carry one into another column, so each column keeps its own set.
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDefaultDropAction(Qt::MoveAction);
}

} // namespace

namespace Ui {

// Expects a non-null editor that has no layout yet. The stack must exist before the page builders
// run, as each one ends by adding its page to it. Their order gives the indexes: home 0, settings
// 1, instructions 2, other solutions 3, save 4, exercises 5, picture choice 6, publication 7.
// Moving a call shifts the indexes after it, and any code that selects a page by number with them.
void VireloEditor::setupUi(QWidget *editor)
{
    // A name the caller has already given is kept.
    if (editor->objectName().isEmpty())
        editor->setObjectName(QStringLiteral("VireloEditor"));
    editor->resize(1073, 717);
    editor->setMinimumSize(940, 450);
    // Set on the editor, the rule cascades to the group boxes of the pages in the stack. The top
    // margin of 2ex is the room where the title is drawn, since the title is positioned relative
    // to the margin; without it the title would run into the frame.
    editor->setStyleSheet(QStringLiteral(
        "QGroupBox {\n border: 2px solid gray;\n border-radius: 5px;\n margin-top: 2ex;\n}\n"
        "QGroupBox::title {\n subcontrol-origin: margin;\n subcontrol-position: top center;\n"
        " padding: 0 3px;\n color: gray;\n font-weight: bold;\n}"));
    verticalLayout_2 = named(new QVBoxLayout(editor), "verticalLayout_2");
    swAssistant = named(new QStackedWidget(editor), "swAssistant");
    swAssistant->setLineWidth(0);
    verticalLayout_2->addWidget(swAssistant);
    // This row stays empty during the set-up; it sits under the stack and so remains in place
    // whichever page is shown.
    hBoxFilAriane = named(new QHBoxLayout(), "hBoxFilAriane");
    hBoxFilAriane->setSpacing(0);
    // A margin of -1 leaves that side at its default; just the top one is forced to 0.
    hBoxFilAriane->setContentsMargins(-1, 0, -1, -1);
    verticalLayout_2->addLayout(hBoxFilAriane);

    setupHome();
    setupSettings();
    setupInstructions();
    setupSolutions();
    setupSave();
    setupExercises();
    setupSelectPictures();
    setupPush();

    // Comes after the eight page builders because it dereferences their widgets unchecked. The
    // tabs and buttons have no text until then.
    retranslateUi(editor);

    // A toggled signal is sent on a change, not on connection, and setupSettings has already set
    // its check marks. These links therefore do not align the initial states: a widget that must
    // start disabled is disabled where it is built.
    QObject::connect(chkbAssocieTextesImages, &QCheckBox::toggled, gbAssocie, &QWidget::setEnabled);
    QObject::connect(chkbEnregistre, &QCheckBox::toggled, gbEnregistre, &QWidget::setEnabled);
    // The duration and its label make sense just while the pictures are shown in order beforehand,
    // so both follow the same box.
    QObject::connect(chkbMontrerImagesEnOrdre, &QCheckBox::toggled, sbDuree, &QWidget::setEnabled);
    QObject::connect(chkbMontrerImagesEnOrdre, &QCheckBox::toggled, lbDuree, &QWidget::setEnabled);
    // These last three links cross pages: a kind of exercise ticked on the settings page enables
    // its instruction box on the instructions page, so setupInstructions must have run before.
    QObject::connect(chkbEnregistre, &QCheckBox::toggled, vroInstructionEnregistre, &QWidget::setEnabled);
    QObject::connect(chkbAssocieTextesImages, &QCheckBox::toggled, vroInstructionAssocie, &QWidget::setEnabled);
    QObject::connect(chkbEcoute, &QCheckBox::toggled, vroInstructionEcoute, &QWidget::setEnabled);

    // The starting positions are set before the by-name connections are made, so they do not
    // trigger the editor's on_... slots while the interface is still being built.
    swAssistant->setCurrentIndex(0);
    // -1 means that no language is selected.
    cbLangueRessource->setCurrentIndex(-1);
    tw_loadPictures->setCurrentIndex(0);
    // Must stay last: it walks the editor's descendants as they are now and matches their object
    // names to the editor's on_<name>_<signal> slots. A widget created or renamed afterwards is
    // not connected. It looks at slots of the editor itself, not at those of the step pages.
    QMetaObject::connectSlotsByName(editor);
}

// Builds the first page: the help, the choice of the sound input and the three ways to start work
// on a module.
void VireloEditor::setupHome()
{
    // Created without a parent on purpose: addWidget on the stack, at the end of the method,
    // reparents the page and makes the stack its owner. The other pages follow the same pattern.
    pageEditorHome = named(new VireloEditorHomeStep(), "pageEditorHome");
    auto *layout = named(new QVBoxLayout(pageEditorHome), "verticalLayout_13");
    te_aideAccueil = named(new QTextEdit(pageEditorHome), "te_aideAccueil");
    makeHelpBox(te_aideAccueil, kLightBackground);
    te_aideAccueil->setMinimumHeight(350);
    layout->addWidget(te_aideAccueil);
    widgetInputChooser = named(new ::VireloMultiMediaDeviceChooserV1(pageEditorHome,
                                                                   ::VireloMultiMediaDeviceChooserV1::vroDeviceInput, false),
                               "widgetInputChooser");
    layout->addWidget(widgetInputChooser);
    hl_choixProjet = named(new QHBoxLayout(), "hl_choixProjet");
    // One expanding spacer at each end keeps the three buttons centred as the window widens.
    hl_choixProjet->addItem(hSpacer());
    btnCreateUnit = named(new QPushButton(pageEditorHome), "btnCreateUnit");
    btnModifyCurrentUnit = named(new QPushButton(pageEditorHome), "btnModifyCurrentUnit");
    btnModifyUnit = named(new QPushButton(pageEditorHome), "btnModifyUnit");
    hl_choixProjet->addWidget(btnCreateUnit);
    hl_choixProjet->addWidget(btnModifyCurrentUnit);
    hl_choixProjet->addWidget(btnModifyUnit);
    hl_choixProjet->addItem(hSpacer());
    // The button row has stretch 1 and the other items none, so it is the first to receive spare
    // height.
    layout->addLayout(hl_choixProjet, 1);
    layout->addItem(vSpacer());
    swAssistant->addWidget(pageEditorHome);
}

// Builds the page with the kinds of exercise and their parameters. Much of the layout work serves
// small windows: the help text gives way first, and the groups keep their height.
void VireloEditor::setupSettings()
{
    pageEditorSettings = named(new VireloEditorSettingsStep(), "pageEditorSettings");
    auto *outer = named(new QVBoxLayout(pageEditorSettings), "verticalLayout_5");
    auto *layout = named(new QVBoxLayout(), "verticalLayout_7");
    layout->setContentsMargins(-1, 5, -1, -1);
    outer->addLayout(layout);

    te_aideConsignes = named(new QTextEdit(pageEditorSettings), "te_aideConsignes");
    makeHelpBox(te_aideConsignes, kLightBackground);
    te_aideConsignes->setAcceptRichText(false);
    te_aideConsignes->setMaximumHeight(200);
    // The help scrolls rather than pushing the settings out of a small window.
    te_aideConsignes->setMinimumHeight(40);
    // With a stretch of 1 the help grows and shrinks with the window, within the 40 and 200 pixels
    // set above.
    layout->addWidget(te_aideConsignes, 1);

    gbTypesExercices = named(new QGroupBox(pageEditorSettings), "gbTypesExercices");
    // Two rows: the five kinds do not stand side by side in the smallest window.
    auto *kinds = new QGridLayout(gbTypesExercices);
    kinds->setHorizontalSpacing(20);
    kinds->setVerticalSpacing(2);
    QFont big;
    big.setPointSize(12);
    chkbImagesEnOrdre = named(new QCheckBox(gbTypesExercices), "chkbImagesEnOrdre");
    chkbImagesEnOrdre->setFont(big);
    // The check marks set in this method are the defaults of a fresh page. They are set before
    // setupUi connects anything, so no enabling link reacts to them.
    chkbImagesEnOrdre->setChecked(true);
    chkbAfficherTexte = named(new QCheckBox(gbTypesExercices), "chkbAfficherTexte");
    chkbAfficherTexte->setChecked(true);
    chkbAssocieTextesImages = named(new QCheckBox(gbTypesExercices), "chkbAssocieTextesImages");
    chkbAssocieTextesImages->setFont(big);
    chkbAssocieTextesImages->setChecked(true);
    chkbEnregistre = named(new QCheckBox(gbTypesExercices), "chkbEnregistre");
    chkbEnregistre->setFont(big);
    chkbEcoute = named(new QCheckBox(gbTypesExercices), "chkbEcoute");
    chkbEcoute->setChecked(true);
    int place = 0;
    for (QCheckBox *box : { chkbImagesEnOrdre, chkbAfficherTexte, chkbAssocieTextesImages, chkbEnregistre, chkbEcoute }) {
        // Fills rows of three: places 0, 1 and 2 go to row 0, places 3 and 4 to columns 0 and 1 of
        // row 1. A sixth box added to the list would land in row 1, column 2 without further
        // change.
        kinds->addWidget(box, place / 3, place % 3);
        ++place;
    }
    // Column 3 lies just beyond the three columns in use; the spacer there takes the spare width
    // and keeps the boxes to the left. Using four columns of boxes would mean moving it.
    kinds->addItem(hSpacer(), 0, 3);
    layout->addWidget(gbTypesExercices);

    gbParametresGeneraux = named(new QGroupBox(pageEditorSettings), "gbParametresGeneraux");
    auto *params = new QVBoxLayout(gbParametresGeneraux);
    gbImagesOrdre = named(new QGroupBox(gbParametresGeneraux), "gbImagesOrdre");
    auto *ordre = new QVBoxLayout(gbImagesOrdre);
    auto *duree = new QHBoxLayout();
    chkbMontrerImagesEnOrdre = named(new QCheckBox(gbImagesOrdre), "chkbMontrerImagesEnOrdre");
    lbDuree = named(new QLabel(gbImagesOrdre), "lbDuree");
    // Disabled by hand, like sbDuree below, because chkbMontrerImagesEnOrdre starts unchecked and
    // sends no signal to say so.
    lbDuree->setEnabled(false);
    sbDuree = named(new QSpinBox(gbImagesOrdre), "sbDuree");
    // A new spin box holds 0, so setting this range also moves its value up to 5, which becomes
    // the starting duration.
    sbDuree->setRange(5, 99);
    sbDuree->setEnabled(false);
    duree->addWidget(chkbMontrerImagesEnOrdre);
    duree->addWidget(lbDuree);
    duree->addWidget(sbDuree);
    duree->addItem(hSpacer());
    ordre->addLayout(duree);
    chkbLireTexte = named(new QCheckBox(gbImagesOrdre), "chkbLireTexte");
    ordre->addWidget(chkbLireTexte);
    params->addWidget(gbImagesOrdre);
    gbAssocie = named(new QGroupBox(gbParametresGeneraux), "gbAssocie");
    auto *associe = new QVBoxLayout(gbAssocie);
    chkbAssocieLireTexte = named(new QCheckBox(gbAssocie), "chkbAssocieLireTexte");
    associe->addWidget(chkbAssocieLireTexte);
    // The associate and record groups share a row: the three groups fit the smallest window.
    auto *twoGroups = new QHBoxLayout();
    twoGroups->addWidget(gbAssocie);
    params->addLayout(twoGroups);
    gbEnregistre = named(new QGroupBox(gbParametresGeneraux), "gbEnregistre");
    // Agrees with chkbEnregistre, which starts unchecked. Disabling the group disables the box
    // inside it too. gbAssocie needs no such line because its check box starts checked.
    gbEnregistre->setEnabled(false);
    auto *enregistre = new QVBoxLayout(gbEnregistre);
    chkbEnregistreMontreTexte = named(new QCheckBox(gbEnregistre), "chkbEnregistreMontreTexte");
    enregistre->addWidget(chkbEnregistreMontreTexte);
    // The row was already placed in the page before this group existed; adding to it now puts the
    // group to the right of gbAssocie.
    twoGroups->addWidget(gbEnregistre);
    params->addItem(vSpacer());
    // Each group keeps the height its rows need: in the smallest window the help above
    // scrolls instead.
    for (QGroupBox *group : { gbImagesOrdre, gbAssocie, gbEnregistre })
        group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(gbParametresGeneraux, 1);
    layout->addItem(vSpacer());
    // Counts the items of this layout: 0 the help, 1 the kinds, 2 the parameters, 3 the spacer
    // just added. The spacer has no stretch argument of its own, hence this call; inserting an
    // item above it means changing the index.
    layout->setStretch(3, 1);

    frame = named(new QFrame(pageEditorSettings), "frame");
    // A maximum height of 0 keeps the frame from showing, while it still has its place as the last
    // item of the outer layout.
    frame->setMaximumHeight(0);
    outer->addWidget(frame);
    swAssistant->addWidget(pageEditorSettings);
}

// Builds the page of the instructions given to the learner: a row of radio buttons, one per
// activity, above a frame holding one instruction box per activity.
void VireloEditor::setupInstructions()
{
    pageEditorInstructions = named(new VireloEditorInstructionsStep(), "pageEditorInstructions");
    auto *layout = named(new QVBoxLayout(pageEditorInstructions), "verticalLayout_10");
    te_aideConsignes_2 = named(new QTextEdit(pageEditorInstructions), "te_aideConsignes_2");
    makeHelpBox(te_aideConsignes_2, kGreyBackground);
    te_aideConsignes_2->setMaximumHeight(100);
    layout->addWidget(te_aideConsignes_2);
    label = named(new QLabel(pageEditorInstructions), "label");
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto *radios = new QHBoxLayout();
    radios->setContentsMargins(-1, 10, -1, -1);
    rbImageOrdre = named(new QRadioButton(pageEditorInstructions), "rbImageOrdre");
    rbImageOrdre->setMinimumWidth(40);
    // The four buttons share a parent, which makes them mutually exclusive without a button group.
    // Moving one into another container would take it out of that exclusion.
    rbImageOrdre->setChecked(true);
    rbAssocie = named(new QRadioButton(pageEditorInstructions), "rbAssocie");
    rbEnregistre = named(new QRadioButton(pageEditorInstructions), "rbEnregistre");
    rbEcoute = named(new QRadioButton(pageEditorInstructions), "rbEcoute");
    for (QRadioButton *button : { rbImageOrdre, rbAssocie, rbEnregistre, rbEcoute })
        radios->addWidget(button);
    layout->addLayout(radios);

    frm_instructions = named(new QFrame(pageEditorInstructions), "frm_instructions");
    frm_instructions->setFrameShape(QFrame::StyledPanel);
    frm_instructions->setFrameShadow(QFrame::Raised);
    auto *boxes = new QVBoxLayout(frm_instructions);
    // One row of the table below. The first field is the address of a member pointer, so the loop
    // can store the widget it creates straight into the member.
    struct Box {
        ::VireloInstructionV1 **box;
        const char *name;
        const char *type;
        const char *sound;
    };
    // The order here is the order of the boxes from top to bottom, and it differs from that of the
    // radio buttons: listening comes before recording here, after it there. Nothing may rely on
    // the two having the same position.
    const Box list[] = {
        { &vroInstructionImagesEnOrdre, "vroInstructionImagesEnOrdre", "0", "defaultInstructionOrdre.ogg" },
        { &vroInstructionAssocie, "vroInstructionAssocie", "2", "defaultInstructionAssocie.ogg" },
        { &vroInstructionEcoute, "vroInstructionEcoute", "4", "defaultInstructionEcoute.ogg" },
        { &vroInstructionEnregistre, "vroInstructionEnregistre", "8", "defaultInstructionEnregistre.ogg" },
    };
    // The type and sound are attached as properties, which other code reads back by these exact
    // names. Both are stored as strings, so "8" has to be converted before it is compared as a
    // number. The titles come later, from retranslateUi.
    for (const Box &entry : list) {
        *entry.box = named(new ::VireloInstructionV1(frm_instructions), entry.name);
        (*entry.box)->setMinimumHeight(150);
        (*entry.box)->setProperty("ExerciseType", QString::fromLatin1(entry.type));
        (*entry.box)->setProperty("soundName", QString::fromLatin1(entry.sound));
        boxes->addWidget(*entry.box);
    }
    boxes->addItem(vSpacer());
    layout->addWidget(frm_instructions);
    swAssistant->addWidget(pageEditorInstructions);
}

// Builds the page where up to four other accepted orders of an exercise's pictures are arranged,
// one column for each, with a check box above its list.
void VireloEditor::setupSolutions()
{
    autreSolutions = named(new QWidget(), "autreSolutions");
    auto *layout = named(new QVBoxLayout(autreSolutions), "verticalLayout_20");
    textEdit_2 = named(new QTextEdit(autreSolutions), "textEdit_2");
    makeHelpBox(textEdit_2, kGreyBackground);
    textEdit_2->setMinimumHeight(50);
    textEdit_2->setMaximumHeight(80);
    layout->addWidget(textEdit_2);
    auto *columns = new QHBoxLayout();
    // The two arrays run in parallel: index i pairs a check box with the list under it. They hold
    // addresses of members so that the loop can fill them; keep both in the same order and at four
    // entries.
    QCheckBox **checks[] = { &chkbSolution1, &chkbSolution2, &chkbSolution3, &chkbSolution4 };
    QListWidget **lists[] = { &lwImagesSolution1, &lwImagesSolution2, &lwImagesSolution3, &lwImagesSolution4 };
    for (int i = 0; i < 4; ++i) {
        // No spacer before the first column, so four columns get three gaps and the outer ones
        // stay against the edges.
        if (i > 0)
            columns->addItem(hSpacer());
        auto *column = new QVBoxLayout();
        *checks[i] = new QCheckBox(autreSolutions);
        (*checks[i])->setObjectName(QStringLiteral("chkbSolution%1").arg(i + 1));
        *lists[i] = new QListWidget(autreSolutions);
        (*lists[i])->setObjectName(QStringLiteral("lwImagesSolution%1").arg(i + 1));
        // Applied after the list has been stored in its member, so the pointer read here is the
        // new widget. At i = 0 this is lwImagesSolution1, under chkbSolution1, whose label reads
        // "Solution 2".
        setupSolutionList(*lists[i]);
        column->addWidget(*checks[i]);
        column->addWidget(*lists[i]);
        columns->addLayout(column);
    }
    // Tall, yet within the smallest window: the column scrolls.
    lwImagesSolution1->setMinimumHeight(200);
    layout->addLayout(columns);
    btnFinAutresSolutions = named(new QPushButton(autreSolutions), "btnFinAutresSolutions");
    layout->addWidget(btnFinAutresSolutions);
    swAssistant->addWidget(autreSolutions);
}

// Builds the page with the title, language, description, level and author of the project, and the
// row of buttons to check, try, save and publish it.
void VireloEditor::setupSave()
{
    pageEditorSave = named(new VireloEditorSaveStep(), "pageEditorSave");
    auto *layout = named(new QVBoxLayout(pageEditorSave), "verticalLayout_3");
    tb_aideGenerale = named(new QTextBrowser(pageEditorSave), "tb_aideGenerale");
    tb_aideGenerale->setMinimumHeight(30);
    tb_aideGenerale->setMaximumHeight(150);
    // Just the background is set here: a QTextBrowser is already read-only and keeps no undo
    // history, so makeHelpBox would add nothing else.
    tb_aideGenerale->setStyleSheet(QString::fromLatin1(kLightBackground));
    layout->addWidget(tb_aideGenerale);

    gbTitreProjet = named(new QGroupBox(pageEditorSave), "gbTitreProjet");
    auto *titre = new QHBoxLayout(gbTitreProjet);
    leTitreGeneral = named(new QLineEdit(gbTitreProjet), "leTitreGeneral");
    cbLangueRessource = named(new QComboBox(gbTitreProjet), "cbLangueRessource");
    titre->addWidget(leTitreGeneral);
    titre->addWidget(cbLangueRessource);
    layout->addWidget(gbTitreProjet);

    gbDescriptionProjet = named(new QGroupBox(pageEditorSave), "gbDescriptionProjet");
    auto *description = new QVBoxLayout(gbDescriptionProjet);
    teDescription = named(new QTextEdit(gbDescriptionProjet), "teDescription");
    teDescription->setMaximumHeight(100);
    description->addWidget(teDescription);
    auto *level = new QHBoxLayout();
    lbLevel = named(new QLabel(gbDescriptionProjet), "lbLevel");
    sbLevel = named(new QSpinBox(gbDescriptionProjet), "sbLevel");
    // Raises the initial 0 of the spin box to 1, so a project whose level is not touched has level
    // 1.
    sbLevel->setRange(1, 5);
    level->addWidget(lbLevel);
    level->addWidget(sbLevel);
    level->addItem(hSpacer());
    description->addLayout(level);
    layout->addWidget(gbDescriptionProjet);

    gbAuteur = named(new QGroupBox(pageEditorSave), "gbAuteur");
    auto *auteur = new QHBoxLayout(gbAuteur);
    leAuteur = named(new QLineEdit(gbAuteur), "leAuteur");
    auteur->addWidget(leAuteur);
    layout->addWidget(gbAuteur);
    layout->addItem(vSpacer());

    hl_btnSave = named(new QHBoxLayout(), "hl_btnSave");
    hl_btnSave->setSpacing(20);
    hl_btnSave->addItem(hSpacer());
    btnShowAbstract = named(new QPushButton(pageEditorSave), "btnShowAbstract");
    btnTrySettings = named(new QPushButton(pageEditorSave), "btnTrySettings");
    btnTrySettings->setIcon(QIcon(QStringLiteral(":/icons/try")));
    btnSaveUnit = named(new QPushButton(pageEditorSave), "btnSaveUnit");
    btnSaveUnit->setIcon(QIcon(QStringLiteral(":/icons/disk")));
    btnMediathequePush = named(new QPushButton(pageEditorSave), "btnMediathequePush");
    btnMediathequePush->setIcon(QIcon(QStringLiteral(":/icons/mediathequeUp")));
    for (QPushButton *button : { btnShowAbstract, btnTrySettings, btnSaveUnit, btnMediathequePush }) {
        button->setIconSize(QSize(24, 24));
        hl_btnSave->addWidget(button);
    }
    hl_btnSave->addItem(hSpacer());
    // Six items stand in the row: a spacer, four buttons and a spacer, at indexes 0 to 5. Equal
    // stretches make them share the width evenly. Adding a button means raising this count, or the
    // last item keeps a stretch of 0.
    for (int i = 0; i < 6; ++i)
        hl_btnSave->setStretch(i, 1);
    layout->addLayout(hl_btnSave);
    swAssistant->addWidget(pageEditorSave);
}

// Builds the main working page: a splitter with the list of exercises on the left and, on the
// right, the step being edited next to the list of the exercise's steps.
void VireloEditor::setupExercises()
{
    pageEditorExercises = named(new VireloEditorExercisesStep(), "pageEditorExercises");
    auto *layout = named(new QVBoxLayout(pageEditorExercises), "verticalLayout");
    splitter = named(new QSplitter(Qt::Horizontal, pageEditorExercises), "splitter");
    layout->addWidget(splitter);

    layoutWidget = named(new QWidget(splitter), "layoutWidget");
    auto *left = named(new QVBoxLayout(layoutWidget), "verticalLayout_19");
    // The splitter already separates the two panes, so the left column needs no margin of its own.
    left->setContentsMargins(0, 0, 0, 0);
    btnAjouteExercice = named(new QPushButton(layoutWidget), "btnAjouteExercice");
    btnDeleteCurrentExercise = named(new QPushButton(layoutWidget), "btnDeleteCurrentExercise");
    lwExercices = named(new QListWidget(layoutWidget), "lwExercices");
    lwExercices->setMinimumWidth(150);
    lwExercices->setMaximumWidth(400);
    lwExercices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbHelpCreateExercise = named(new QTextBrowser(layoutWidget), "tbHelpCreateExercise");
    tbHelpCreateExercise->setStyleSheet(QString::fromLatin1(kGreyBackground));
    left->addWidget(btnAjouteExercice);
    left->addWidget(btnDeleteCurrentExercise);
    left->addWidget(lwExercices);
    left->addWidget(tbHelpCreateExercise);
    // The order of the two addWidget calls on the splitter sets the panes from left to right: this
    // column first, frame_2 after it.
    splitter->addWidget(layoutWidget);

    frame_2 = named(new QFrame(splitter), "frame_2");
    frame_2->setFrameShape(QFrame::StyledPanel);
    frame_2->setFrameShadow(QFrame::Raised);
    auto *right = new QHBoxLayout(frame_2);
    verticalLayout_9 = named(new QVBoxLayout(), "verticalLayout_9");
    // Laid out to fit the window's smallest size (1024 x 600): the title on one row, the
    // step's picture beside its buttons, text and other accepted orders, then the sound rows.
    lbTitreExercise = named(new QLabel(frame_2), "lbTitreExercise");
    auto *titleRow = new QHBoxLayout();
    titleRow->addWidget(lbTitreExercise);
    leTitreExercice = named(new QLineEdit(frame_2), "leTitreExercice");
    titleRow->addWidget(leTitreExercice, 1);
    verticalLayout_9->addLayout(titleRow);

    auto *pictureRow = new QHBoxLayout();
    lbImage = named(new QLabel(frame_2), "lbImage");
    // The fixed size keeps the rest of the page from moving when pictures of different shapes
    // follow one another.
    lbImage->setFixedSize(250, 250);
    lbImage->setFrameShape(QFrame::StyledPanel);
    lbImage->setStyleSheet(QStringLiteral("background:transparent"));
    lbImage->setAlignment(Qt::AlignCenter);
    pictureRow->addWidget(lbImage, 0, Qt::AlignTop);
    auto *beside = new QVBoxLayout();
    auto *pictureButtons = new QHBoxLayout();
    btnSupprimeImage = named(new QPushButton(frame_2), "btnSupprimeImage");
    // The page starts without any step, so there is no picture to delete yet; btnEnregistrer
    // further down starts disabled too.
    btnSupprimeImage->setEnabled(false);
    btnAjouteImage = named(new QPushButton(frame_2), "btnAjouteImage");
    auto *pictureButtonColumn = new QVBoxLayout();
    pictureButtonColumn->addWidget(btnAjouteImage);
    pictureButtonColumn->addWidget(btnSupprimeImage);
    pictureButtons->addLayout(pictureButtonColumn);
    pictureButtons->addItem(hSpacer());
    beside->addLayout(pictureButtons);
    lbTexteImage = named(new QLabel(frame_2), "lbTexteImage");
    beside->addWidget(lbTexteImage);
    teTexteImage = named(new QTextEdit(frame_2), "teTexteImage");
    teTexteImage->setMinimumHeight(50);
    teTexteImage->setBaseSize(teTexteImage->baseSize().width(), 50);
    // The text box takes the height left over beside the picture, while the buttons and labels
    // keep theirs.
    beside->addWidget(teTexteImage, 1);
    btnAutresSolutions = named(new QPushButton(frame_2), "btnAutresSolutions");
    leAutresSolutions = named(new QLineEdit(frame_2), "leAutresSolutions");
    auto *solutions = new QHBoxLayout();
    solutions->addWidget(btnAutresSolutions);
    solutions->addItem(hSpacer());
    beside->addLayout(solutions);
    beside->addWidget(leAutresSolutions);
    pictureRow->addLayout(beside, 1);
    verticalLayout_9->addLayout(pictureRow);

    hlSound = named(new QHBoxLayout(), "hlSound");
    btnChoisirSon = named(new QPushButton(frame_2), "btnChoisirSon");
    leCheminSon = named(new QLineEdit(frame_2), "leCheminSon");
    // Read-only stops the user from typing a path, but setText from code still works and still
    // sends textChanged, so the handlers of that signal run when a sound is assigned.
    leCheminSon->setReadOnly(true);
    leCheminSon->setToolTip(QString());
    btnEnregistrer = named(new QPushButton(frame_2), "btnEnregistrer");
    btnEnregistrer->setEnabled(false);
    hlSound->addWidget(btnChoisirSon);
    hlSound->addWidget(leCheminSon);
    hlSound->addWidget(btnEnregistrer);
    verticalLayout_9->addLayout(hlSound);
    // The recorder's control bar has a row of its own.
    hlSoundControls = named(new QHBoxLayout(), "hlSoundControls");
    // The spacer comes first, so a control added to this row later stands at its right end.
    hlSoundControls->addItem(hSpacer());
    verticalLayout_9->addLayout(hlSoundControls);
    verticalLayout_9->addItem(vSpacer());
    right->addLayout(verticalLayout_9);

    lwImagesExercice = named(new QListWidget(frame_2), "lwImagesExercice");
    // Wide enough for a whole step thumbnail and the scroll bar.
    lwImagesExercice->setFixedWidth(170);
    lwImagesExercice->setDragEnabled(true);
    // Steps are reordered by dragging within the list, so the row order is the order of the story
    // and can change without any button being pressed. Drops from other widgets are refused.
    lwImagesExercice->setDragDropMode(QAbstractItemView::InternalMove);
    lwImagesExercice->setDefaultDropAction(Qt::MoveAction);
    lwImagesExercice->setAlternatingRowColors(true);
    lwImagesExercice->setSpacing(5);
    lwImagesExercice->setViewMode(QListView::ListMode);
    // Lets the view measure one item and reuse that size for the others. This holds as long as the
    // thumbnails are all given the same size; a larger one would be laid out wrongly.
    lwImagesExercice->setUniformItemSizes(true);
    right->addWidget(lwImagesExercice);
    splitter->addWidget(frame_2);
    swAssistant->addWidget(pageEditorExercises);
}

// Builds the page where pictures are gathered: two tabs of sources, the media library and the
// local disk, with the pictures chosen so far in a list on the right.
void VireloEditor::setupSelectPictures()
{
    pageEditorSelectPictures = named(new QWidget(), "pageEditorSelectPictures");
    auto *layout = new QHBoxLayout(pageEditorSelectPictures);
    auto *choice = named(new QVBoxLayout(), "verticalLayout_23");
    choice->setContentsMargins(-1, -1, 10, -1);
    tw_loadPictures = named(new QTabWidget(pageEditorSelectPictures), "tw_loadPictures");
    tabMediatheque = named(new QWidget(), "tabMediatheque");
    vl_RechercheImages = named(new QVBoxLayout(tabMediatheque), "vl_RechercheImages");
    vroMediathequeGet = named(new ::VireloMediathequeGetV1(tabMediatheque, QStringLiteral("mediatheque")), "vroMediathequeGet");
    vroMediathequeGet->setMinimumWidth(800);
    vl_RechercheImages->addWidget(vroMediathequeGet);
    // Both tabs are added with an empty title, which retranslateUi fills in. The icon does not
    // depend on the language, so it is set here.
    tw_loadPictures->addTab(tabMediatheque, QIcon(QStringLiteral(":/icons/dataDown")), QString());
    tabLocalSearch = named(new QWidget(), "tabLocalSearch");
    auto *local = named(new QVBoxLayout(tabLocalSearch), "verticalLayout_25");
    // A layout nested in the tab and left empty by the set-up; being a member, it can receive its
    // content afterwards.
    vl_tabLocalSearch = named(new QVBoxLayout(), "vl_tabLocalSearch");
    local->addLayout(vl_tabLocalSearch);
    tw_loadPictures->addTab(tabLocalSearch, QString());
    choice->addWidget(tw_loadPictures);
    btnLeavePicturesChoice = named(new QPushButton(pageEditorSelectPictures), "btnLeavePicturesChoice");
    btnLeavePicturesChoice->setIcon(QIcon(QStringLiteral(":/virelossologinv1/ok")));
    choice->addWidget(btnLeavePicturesChoice);
    layout->addLayout(choice);
    lwImages = named(new QListWidget(pageEditorSelectPictures), "lwImages");
    lwImages->setFixedWidth(150);
    lwImages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lwImages->setDragEnabled(true);
    // The chosen pictures can be put in order here by dragging, without leaving the list.
    lwImages->setDragDropMode(QAbstractItemView::InternalMove);
    // The upper bound of a thumbnail, equal to the fixed width of the list; a smaller picture is
    // not enlarged.
    lwImages->setIconSize(QSize(150, 150));
    layout->addWidget(lwImages);
    swAssistant->addWidget(pageEditorSelectPictures);
}

// Builds the last page, for publication to the media library: a short help, the publishing widget
// and an empty frame under it.
void VireloEditor::setupPush()
{
    pageEditorMediathequePush = named(new QWidget(), "pageEditorMediathequePush");
    auto *layout = named(new QVBoxLayout(pageEditorMediathequePush), "verticalLayout_17");
    teAideMediatheque = named(new QTextEdit(pageEditorMediathequePush), "teAideMediatheque");
    makeHelpBox(teAideMediatheque, "");
    teAideMediatheque->setMinimumHeight(50);
    teAideMediatheque->setMaximumHeight(100);
    layout->addWidget(teAideMediatheque);
    vroMediathequePush = named(new ::VireloMediathequePushV1(pageEditorMediathequePush, QStringLiteral("mediatheque")),
                               "vroMediathequePush");
    layout->addWidget(vroMediathequePush);
    frBtnSave = named(new QFrame(pageEditorMediathequePush), "frBtnSave");
    frBtnSave->setFrameShape(QFrame::NoFrame);
    // Held in a local variable only; afterwards this row is reached through frBtnSave->layout().
    // The zero margins and spacing make the frame add no space around what is put in it.
    auto *buttons = new QHBoxLayout(frBtnSave);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frBtnSave);
    swAssistant->addWidget(pageEditorMediathequePush);
}

// Sets the texts that depend on the language and leaves the entry fields, such as leTitreGeneral
// or teDescription, as they are. Each call spells out its context and literal so that the
// translation tools can extract the strings; a text passed through a variable would escape them.
void VireloEditor::retranslateUi(QWidget *editor)
{
    Q_UNUSED(editor)
    btnCreateUnit->setText(QCoreApplication::translate("VireloEditor", "Créer un nouveau module"));
    btnModifyCurrentUnit->setText(QCoreApplication::translate("VireloEditor", "Modifier le module en cours"));
    btnModifyUnit->setText(QCoreApplication::translate("VireloEditor", "Modifier un module existant"));

    gbTypesExercices->setTitle(QCoreApplication::translate("VireloEditor", "Sélectionnez les types d'exercices à activer dans ce projet"));
    chkbImagesEnOrdre->setText(QCoreApplication::translate("VireloEditor", "Images en ordre sans texte"));
    chkbAfficherTexte->setText(QCoreApplication::translate("VireloEditor", "Images en ordre avec texte"));
    chkbAssocieTextesImages->setText(QCoreApplication::translate("VireloEditor", "Associe texte et image"));
    chkbEnregistre->setText(QCoreApplication::translate("VireloEditor", "Enregistre-toi"));
    chkbEcoute->setText(QCoreApplication::translate("VireloEditor", "Écoute l'histoire"));
    gbParametresGeneraux->setTitle(QCoreApplication::translate("VireloEditor", "Paramètres des exercices"));
    gbImagesOrdre->setTitle(QCoreApplication::translate("VireloEditor", "Images en ordre"));
    chkbMontrerImagesEnOrdre->setText(QCoreApplication::translate("VireloEditor", "Je veux montrer les images dans l'ordre avant l'exercice :"));
    lbDuree->setText(QCoreApplication::translate("VireloEditor", "durée"));
    // The leading space belongs to the suffix: a value of 5 is displayed as "5 s".
    sbDuree->setSuffix(QCoreApplication::translate("VireloEditor", " s"));
    chkbLireTexte->setText(QCoreApplication::translate("VireloEditor", "Je veux pouvoir écouter le texte associé aux images"));
    gbAssocie->setTitle(QCoreApplication::translate("VireloEditor", "Associe Textes et images"));
    chkbAssocieLireTexte->setText(QCoreApplication::translate("VireloEditor", "Je veux pouvoir écouter le texte associé aux images"));
    gbEnregistre->setTitle(QCoreApplication::translate("VireloEditor", "Enregistre-toi"));
    chkbEnregistreMontreTexte->setText(QCoreApplication::translate("VireloEditor", "Je veux afficher le texte sous les images"));

    label->setText(QCoreApplication::translate("VireloEditor", "<b>Consignes à afficher pour</b>"));
    rbImageOrdre->setText(QCoreApplication::translate("VireloEditor", "Images en ordre"));
    rbAssocie->setText(QCoreApplication::translate("VireloEditor", "Associe Texte Images"));
    rbEnregistre->setText(QCoreApplication::translate("VireloEditor", "Enregistre-toi"));
    rbEcoute->setText(QCoreApplication::translate("VireloEditor", "Ecoute"));
    // Title is set by name as a property, so a misspelt name would not be caught at compile time.
    vroInstructionImagesEnOrdre->setProperty("Title", QCoreApplication::translate("VireloEditor", "Consigne de l'activité Images en ordre"));
    vroInstructionAssocie->setProperty("Title", QCoreApplication::translate("VireloEditor", "Consigne de l'activité Associe Textes et Images"));
    vroInstructionEcoute->setProperty("Title", QCoreApplication::translate("VireloEditor", "Consigne de l'activité Écoute l'histoire"));
    vroInstructionEnregistre->setProperty("Title", QCoreApplication::translate("VireloEditor", "Consigne de l'activité Enregistre-toi"));

    // The labels run one ahead of the widget names: chkbSolution1 reads "Solution 2" and
    // chkbSolution4 "Solution 5". Number 1 is left to the exercise's own order, as these columns
    // hold just the other accepted ones.
    chkbSolution1->setText(QCoreApplication::translate("VireloEditor", "Solution 2"));
    chkbSolution2->setText(QCoreApplication::translate("VireloEditor", "Solution 3"));
    chkbSolution3->setText(QCoreApplication::translate("VireloEditor", "Solution 4"));
    chkbSolution4->setText(QCoreApplication::translate("VireloEditor", "Solution 5"));
    btnFinAutresSolutions->setText(QCoreApplication::translate("VireloEditor", "Retour"));

    gbTitreProjet->setTitle(QCoreApplication::translate("VireloEditor", "Titre et langue du projet"));
    gbDescriptionProjet->setTitle(QCoreApplication::translate("VireloEditor", "Description du projet"));
    lbLevel->setText(QCoreApplication::translate("VireloEditor", "Niveau de difficulté"));
    gbAuteur->setTitle(QCoreApplication::translate("VireloEditor", "Auteur"));
    btnShowAbstract->setText(QCoreApplication::translate("VireloEditor", "Vérifier le module..."));
    // The & marks the keyboard shortcut: Y here, E and P on the next two buttons. They share a
    // page, so a translation should keep the three letters different.
    btnTrySettings->setText(QCoreApplication::translate("VireloEditor", "Essa&yer"));
    btnSaveUnit->setText(QCoreApplication::translate("VireloEditor", "&Enregistrer"));
    btnMediathequePush->setText(QCoreApplication::translate("VireloEditor", "&Publier"));

    btnAjouteExercice->setText(QCoreApplication::translate("VireloEditor", "Ajouter un exercice"));
    btnDeleteCurrentExercise->setText(QCoreApplication::translate("VireloEditor", "Supprimer cet exercice"));
    lbTitreExercise->setText(QCoreApplication::translate("VireloEditor", "Titre de l'exercice"));
    btnSupprimeImage->setText(QCoreApplication::translate("VireloEditor", "Supprimer cette image"));
    btnAjouteImage->setText(QCoreApplication::translate("VireloEditor", "Ajouter des images"));
    lbTexteImage->setText(QCoreApplication::translate("VireloEditor", "Texte de l'image"));
    btnChoisirSon->setText(QCoreApplication::translate("VireloEditor", "Choisir un fichier de son"));
    btnEnregistrer->setText(QCoreApplication::translate("VireloEditor", "S'enregistrer"));
    btnAutresSolutions->setText(QCoreApplication::translate("VireloEditor", "Ajouter des solutions acceptables"));

    // Looks the tab up by its page instead of using a fixed index, so the tabs can be reordered in
    // setupSelectPictures without swapping their titles.
    tw_loadPictures->setTabText(tw_loadPictures->indexOf(tabMediatheque), QCoreApplication::translate("VireloEditor", "Virelo Data"));
    tw_loadPictures->setTabText(tw_loadPictures->indexOf(tabLocalSearch), QCoreApplication::translate("VireloEditor", "Disque local"));
    btnLeavePicturesChoice->setText(QCoreApplication::translate("VireloEditor", "J'ai fini de sélectionner des images"));
    retranslateHelp();
}

// Refills the help boxes, replacing their whole content. QT_TRANSLATE_NOOP only marks a literal
// for extraction and returns it unchanged; the translation takes place in helpHtml, under the same
// context.
void VireloEditor::retranslateHelp()
{
    // The welcome line is set at 12pt and the rest at 10pt; the two "" after it leave two blank
    // lines before the explanation.
    te_aideAccueil->setHtml(helpHtml(
        { QT_TRANSLATE_NOOP("VireloEditor", "Bienvenue dans l'éditeur de modules de Marbelune."), "", "",
          QT_TRANSLATE_NOOP("VireloEditor", "Vous allez pouvoir créer ou modifier une série d'exercices en cinq étapes. Pour ce faire, il vous faudra entre cinq et dix minutes."),
          QT_TRANSLATE_NOOP("VireloEditor", "Tout d'abord, vous créerez les exercices : c'est l'étape la plus longue, qui consiste à choisir les images et à associer à chacune un texte et/ou un fichier son."),
          QT_TRANSLATE_NOOP("VireloEditor", "Puis, vous choisirez le ou les types d'exercices que vous voulez activer et leurs paramètres."),
          QT_TRANSLATE_NOOP("VireloEditor", "Ensuite, vous écrirez les consignes pour chacun des types d'exercice sélectionnés."),
          QT_TRANSLATE_NOOP("VireloEditor", "Enfin, il faudra sauvegarder et éventuellement partager votre travail..."), QT_TRANSLATE_NOOP("VireloEditor", "Bon travail !") },
        12, 10));
    te_aideConsignes->setHtml(helpHtml(
        { QT_TRANSLATE_NOOP("VireloEditor", "Dans cette étape, vous déterminerez les paramètres valables pour l'ensemble des exercices."),
          QT_TRANSLATE_NOOP("VireloEditor", "Les types d'exercices"), QT_TRANSLATE_NOOP("VireloEditor", "Et quelques paramètres généraux.") },
        10, 10));
    // The space at the end of the first sentence is part of the translation key: removing it would
    // detach the existing translation.
    te_aideConsignes_2->setHtml(helpHtml(
        { QT_TRANSLATE_NOOP("VireloEditor", "Les consignes sont un texte court précisant la tâche à effectuer. "), "",
          QT_TRANSLATE_NOOP("VireloEditor", "Elles sont adaptées à l'âge de l'utilisateur.") },
        11, 11));
    textEdit_2->setHtml(helpHtml(
        { QT_TRANSLATE_NOOP("VireloEditor", "Si d'autres solutions sont acceptables comme réponses à cet exercice, cocher une colonne, et réarrangez les images à l'aide de la souris."),
          QT_TRANSLATE_NOOP("VireloEditor", "Ces nouvelles solutions alternatives, seront considérées comme juste lors de l'exercice.") },
        10, 10));
    // The first sentence is the same literal as in te_aideConsignes, so both boxes share one
    // translation entry. Rewording it in one place alone creates a second entry to translate.
    tb_aideGenerale->setHtml(helpHtml(
        { QT_TRANSLATE_NOOP("VireloEditor", "Dans cette étape, vous déterminerez les paramètres valables pour l'ensemble des exercices."), "", "", "",
          QT_TRANSLATE_NOOP("VireloEditor", "Le titre du projet"), QT_TRANSLATE_NOOP("VireloEditor", "La description du projet et son niveau de difficulté"), QT_TRANSLATE_NOOP("VireloEditor", "L'auteur") },
        10, 10));
    // The sentences quote the labels of btnAjouteImage and btnAjouteExercice. If a label or its
    // translation changes, the quotation has to follow, as nothing links them. The escaped quotes
    // reach the reader as plain quotes because helpHtml escapes them for HTML.
    tbHelpCreateExercise->setHtml(helpHtml(
        { QT_TRANSLATE_NOOP("VireloEditor", "C'est dans cette page, que l'on donne un titre à l'exercice sélectionné."),
          QT_TRANSLATE_NOOP("VireloEditor", "Puis on choisit les images en cliquant sur \"Ajouter des images\""),
          QT_TRANSLATE_NOOP("VireloEditor", "On peut aussi ajouter un texte et sélectionner un fichier son associé à l'image sélectionnée à droite."), "",
          "", "",
          QT_TRANSLATE_NOOP("VireloEditor", "Ceci fait pour un exercice, on peut créer un autre exercice de la même façon en cliquant sur \"Ajouter un exercice\"") },
        11, 11));
    teAideMediatheque->setHtml(helpHtml(
        { QT_TRANSLATE_NOOP("VireloEditor", "La publication sur la médiathèque permet de mettre ce module à disposition de tous.") }, 10, 10));
}

} // namespace Ui
