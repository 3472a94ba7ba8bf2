/*
 * Joins the form's text editor to a toolbar and, when the widget is a window, a menu bar. Commands
 * run from an action or chooser to a slot that puts only the properties to change in a
 * QTextCharFormat, and applyCharFormat() merges it into the text. In the other direction, a cursor
 * move makes updateActions() show the current format on the same controls. The document's modified
 * flag drives the window title's mark and the save action, and both fileSave() and setFileName()
 * clear it.
 */
#include "virelotextev1.h"

#include "virelopicturev1/virelopicturev1.h"
#include "ui_virelotextev1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QToolBar>
#include <QUrl>

namespace {

// A 16 by 16 square of plain colour, the icon of the colour action.
QPixmap pastille(const QColor &couleur)
{
    QPixmap pix(16, 16);
    pix.fill(couleur);
    return pix;
}

} // namespace

VireloTexteV1::VireloTexteV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloTexteV1)
{
    ui->setupUi(this);
    // Qt shows the [*] as a modified mark while isWindowModified() is true and hides it otherwise;
    // without this marker in the title, setWindowModified() would have nowhere to show the state.
    setWindowTitle(tr("Sans nom") + QStringLiteral("[*]"));

    m_toolBarHeight = 24;
    // isWindow() holds for a widget without a parent. An editor placed inside another widget gets
    // the toolbar alone, and m_menuBar is then not built here.
    if (isWindow()) {
        m_menuBar = new QMenuBar(this);
        m_menuBarVisible = true;
    }
    // The toolbar comes first because the menus reuse its actions, and the connections below need
    // those actions too.
    construisBarreOutils();
    if (isWindow())
        construisMenus();

    // These connections belong to the document the editor holds now. Giving teZoneTexte another
    // document would leave the title, the save action and somethingHasChangedInText() tied to the
    // old one. The signal comes only when the flag flips, not at each keystroke.
    QTextDocument *doc = ui->teZoneTexte->document();
    connect(doc, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(doc, &QTextDocument::modificationChanged, m_actionSave, &QAction::setEnabled);
    connect(doc, &QTextDocument::modificationChanged, this, &VireloTexteV1::somethingHasChangedInText);
    connect(ui->teZoneTexte, &QTextEdit::cursorPositionChanged, this, &VireloTexteV1::cursorMoved);
    // Each alignment signal passes on as the action's triggered(false), unchecked as from a
    // plain click: the alignment group then passes the action to setTextAlign().
    const auto relay = [this](void (VireloTexteV1::*alignment)(), QAction *action) {
        connect(this, alignment, action, [action]() { emit action->triggered(false); });
    };
    relay(&VireloTexteV1::alignmentRight, m_actionAlignRight);
    relay(&VireloTexteV1::alignmentLeft, m_actionAlignLeft);
    relay(&VireloTexteV1::alignmentCenter, m_actionAlignCenter);
    relay(&VireloTexteV1::alignmentJustify, m_actionAlignJustify);
}

VireloTexteV1::~VireloTexteV1()
{
    delete ui;
}

QAction *VireloTexteV1::creeAction(const QString &texte, const QString &nom, const QString &theme,
                                   const QString &fichier, const QKeySequence &raccourci, bool cochable)
{
    // The desktop theme's icon wins; the resource is the fallback, its path joined from both
    // parts: "/filesave.png" gives ":/images/win/filesave.png". The editor is the action's parent
    // and so deletes it.
    auto *action = new QAction(QIcon::fromTheme(theme, QIcon(QStringLiteral(":/images/win") + fichier)), texte, this);
    action->setObjectName(nom);
    action->setShortcut(raccourci);
    action->setCheckable(cochable);
    return action;
}

void VireloTexteV1::construisBarreOutils()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setWindowTitle(tr("&Édition"));
    m_toolBar->setFixedHeight(m_toolBarHeight);
    ui->verticalLayout->insertWidget(0, m_toolBar);

    m_actionSave = creeAction(tr("&Enregistrer"), QStringLiteral("save"), QStringLiteral("document-save"),
                              QStringLiteral("/filesave.png"), QKeySequence::Save, false);
    connect(m_actionSave, &QAction::triggered, this, &VireloTexteV1::fileSave);
    // A new document is unmodified, so no modificationChanged signal would come to disable the
    // action: it has to start disabled.
    m_actionSave->setEnabled(false);
    m_actionPrint = creeAction(tr("Im&primer..."), QStringLiteral("print"), QStringLiteral("document-print"),
                               QStringLiteral("/fileprint.png"), QKeySequence::Print, false);
    m_actionPrint->setPriority(QAction::LowPriority);
    connect(m_actionPrint, &QAction::triggered, this, &VireloTexteV1::filePrint);
    m_toolBar->addAction(m_actionSave);
    m_toolBar->addAction(m_actionPrint);
    m_toolBar->addSeparator();

    m_actionBold = creeAction(tr("&Gras"), QStringLiteral("bold"), QStringLiteral("format-text-bold"),
                              QStringLiteral("/textbold.png"), QKeySequence(Qt::CTRL + Qt::Key_B), true);
    QFont gras;
    // 75 is the bold weight on Qt's 0 to 99 scale. setTextFormat() writes the same number and
    // updateActions() compares with it, so the three must change together.
    gras.setWeight(75);
    m_actionBold->setFont(gras);
    m_actionItalic = creeAction(tr("&Italique"), QStringLiteral("italique"), QStringLiteral("format-text-italic"),
                                QStringLiteral("/textitalic.png"), QKeySequence(Qt::CTRL + Qt::Key_I), true);
    QFont italique;
    italique.setItalic(true);
    m_actionItalic->setFont(italique);
    m_actionUnderline = creeAction(tr("&Souligné"), QStringLiteral("underline"), QStringLiteral("format-text-underline"),
                                   QStringLiteral("/textunder.png"), QKeySequence(Qt::CTRL + Qt::Key_U), true);
    QFont souligne;
    souligne.setUnderline(true);
    m_actionUnderline->setFont(souligne);
    for (QAction *a : { m_actionBold, m_actionItalic, m_actionUnderline }) {
        a->setPriority(QAction::LowPriority);
        // triggered() comes from a user's click or shortcut, not from setChecked(). That lets
        // updateActions() move the buttons without rewriting the text, and it is why setBold() and
        // its two siblings call setTextFormat() themselves.
        connect(a, &QAction::triggered, this, &VireloTexteV1::setTextFormat);
        m_toolBar->addAction(a);
    }
    m_toolBar->addSeparator();

    // An action group is exclusive by default: choosing one alignment releases the previous one.
    // One connection on the group serves the four actions.
    m_groupAlign = new QActionGroup(this);
    m_groupAlign->setObjectName(QStringLiteral("groupalign"));
    connect(m_groupAlign, &QActionGroup::triggered, this, &VireloTexteV1::setTextAlign);
    auto alignement = [this](const QString &texte, const QString &nom, const QString &theme, const QString &fichier,
                             Qt::Key touche) {
        QAction *a = creeAction(texte, nom, theme, fichier, QKeySequence(Qt::CTRL + touche), true);
        a->setPriority(QAction::LowPriority);
        m_groupAlign->addAction(a);
        return a;
    };
    auto gauche = [&]() { m_actionAlignLeft = alignement(tr("À gauc&he"), QStringLiteral("alignleft"),
        QStringLiteral("format-justify-left"), QStringLiteral("/textleft.png"), Qt::Key_L); };
    auto droite = [&]() { m_actionAlignRight = alignement(tr("À d&roite"), QStringLiteral("alignright"),
        QStringLiteral("format-justify-right"), QStringLiteral("/textright.png"), Qt::Key_R); };
    // The order of creation is the order in the group, and so in the toolbar and the Format menu.
    // In a right-to-left layout, right is created first and left third.
    if (QApplication::isLeftToRight())
        gauche();
    else
        droite();
    m_actionAlignCenter = alignement(tr("Au c&entre"), QStringLiteral("aligncenter"),
        QStringLiteral("format-justify-center"), QStringLiteral("/textcenter.png"), Qt::Key_E);
    if (QApplication::isLeftToRight())
        droite();
    else
        gauche();
    m_actionAlignJustify = alignement(tr("&Justifié"), QStringLiteral("alignjustify"),
        QStringLiteral("format-justify-fill"), QStringLiteral("/textjustify.png"), Qt::Key_J);
    m_toolBar->addActions(m_groupAlign->actions());
    m_toolBar->addSeparator();

    m_comboFont = new QFontComboBox(m_toolBar);
    m_comboFont->setObjectName(QStringLiteral("combofont"));
    m_comboFont->setEditable(false);
    m_toolBar->addWidget(m_comboFont);
    // textActivated() reports only a choice made by the user, so setting the chooser from code
    // leaves the text alone.
    connect(m_comboFont, &QComboBox::textActivated, this, &VireloTexteV1::setTextFamily);

    m_comboSize = new QComboBox(m_toolBar);
    m_comboSize->setObjectName(QStringLiteral("comboSize"));
    m_comboSize->setEditable(true);
    for (int taille : QFontDatabase::standardSizes())
        m_comboSize->addItem(QString::number(taille));
    // findText() gives -1 when the program's font size is not among the standard sizes, and index
    // -1 leaves the field empty.
    m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(QApplication::font().pointSize())));
    m_toolBar->addWidget(m_comboSize);
    connect(m_comboSize, &QComboBox::textActivated, this, &VireloTexteV1::setTextSize);

    m_actionColor = new QAction(QIcon(pastille(Qt::black)), tr("&Couleur..."), this);
    m_actionColor->setObjectName(QStringLiteral("color"));
    connect(m_actionColor, &QAction::triggered, this, &VireloTexteV1::setTextColor);
    m_toolBar->addAction(m_actionColor);
    // 24 pixels, or what the two choosers need with the program's font (Andika is tall):
    // squeezed into less, they show their text cut at the bottom.
    m_toolBar->setFixedHeight(qMax(m_toolBarHeight, m_toolBar->sizeHint().height()));
}

void VireloTexteV1::construisMenus()
{
    QMenu *fichier = m_menuBar->addMenu(tr("&Fichier"));
    fichier->setObjectName(QStringLiteral("fichier"));
    fichier->addAction(m_actionSave);
    fichier->addAction(m_actionPrint);
    QMenu *format = m_menuBar->addMenu(tr("F&ormat"));
    format->addAction(m_actionBold);
    format->addAction(m_actionItalic);
    format->addAction(m_actionUnderline);
    format->addSeparator();
    format->addActions(m_groupAlign->actions());
    format->addSeparator();
    format->addAction(m_actionColor);
    // Position 0 puts the menu bar above the toolbar, which took that place earlier.
    ui->verticalLayout->insertWidget(0, m_menuBar);
}

QTextDocument *VireloTexteV1::document() const
{
    return ui->teZoneTexte->document();
}

// The first match wins, in the order right, left, centre, justify: AlignRight | AlignJustify
// aligns right. Flags with none of the four change nothing. The signal reaches setTextAlign()
// through the relays set up in the constructor.
void VireloTexteV1::setAlignement(int flags)
{
    if (flags & Qt::AlignRight)
        emit alignmentRight();
    else if (flags & Qt::AlignLeft)
        emit alignmentLeft();
    else if (flags & Qt::AlignHCenter)
        emit alignmentCenter();
    else if (flags & Qt::AlignJustify)
        emit alignmentJustify();
    // The relayed signal does not check the action, so the buttons are brought in line with the
    // paragraph here.
    updateActions(ui->teZoneTexte->textCursor().charFormat());
}

void VireloTexteV1::setFontSize(int points)
{
    const QString texte = QString::number(points);
    // A size outside the list, such as 13, empties the field, yet the text still takes it from the
    // call below.
    m_comboSize->setCurrentIndex(m_comboSize->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setTextSize(texte);
}

// Inserts the picture at the editor's cursor; false comes only from a missing file. The text holds
// just the picture's name, under which the document keeps the image as a resource.
bool VireloTexteV1::vroTexteInsertImage(QString path, qreal width, qreal height, QTextFrameFormat::Position position,
                                        QString name)
{
    if (!QFile::exists(path)) {
        qDebug() << "vroTexteInsertImage" << "Le fichier n'existe pas" << path;
        return false;
    }
    // The name is the resource's key: a second picture inserted under the same name replaces the
    // first one's resource, so two different pictures need two names.
    if (name.isEmpty())
        name = path;
    // A size is passed only when both width and height are non-zero, and fractions are dropped:
    // 120.7 by 80 asks for 120 by 80. With one of them at 0, read() gets an invalid QSize.
    QImage image = VireloPictureV1::read(path, width != 0 && height != 0 ? QSize(int(width), int(height)) : QSize());
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    // position either leaves the picture in the line like a character or floats it to the left or
    // right of the text. The resource is added before this so that the layout finds the image by
    // name.
    ui->teZoneTexte->textCursor().insertImage(format, position);
    return true;
}

QToolBar *VireloTexteV1::toolBar() const
{
    return m_toolBar;
}

// Null for an editor inside another widget until setMenuBarVisible() builds the bar.
QMenuBar *VireloTexteV1::menuBar() const
{
    return m_menuBar;
}

void VireloTexteV1::setBold(bool bold)
{
    m_actionBold->setChecked(bold);
    setTextFormat();
}

void VireloTexteV1::setItalic(bool italic)
{
    m_actionItalic->setChecked(italic);
    setTextFormat();
}

void VireloTexteV1::setUnderline(bool underline)
{
    m_actionUnderline->setChecked(underline);
    setTextFormat();
}

void VireloTexteV1::setFileName(const QString &name)
{
    // The path is kept whole for fileSave(), while the title and the signal carry only the file's
    // name with the marker: "notes/bilan.odt" gives "bilan.odt[*]". An empty name gives the
    // untitled title and sends the next save to fileSaveAs().
    m_fileName = name;
    document()->setModified(false);
    const QString titre = (name.isEmpty() ? tr("Sans nom") : QFileInfo(name).fileName()) + QStringLiteral("[*]");
    setWindowTitle(titre);
    emit fileNameHasChanged(titre);
}

QString VireloTexteV1::getPolice() const
{
    return m_comboFont->font().family();
}

void VireloTexteV1::setPolice(const QString &family)
{
    m_comboFont->setCurrentFont(QFont(family));
    // setCurrentFont() does not raise textActivated(), so the text has to be changed by this
    // direct call.
    setTextFamily(family);
}

bool VireloTexteV1::isToolBarVisible() const
{
    // False as long as the editor itself is not shown, even after setToolBarVisible(true).
    return m_toolBar->isVisible();
}

void VireloTexteV1::setToolBarVisible(bool visible)
{
    m_toolBar->setVisible(visible);
}

bool VireloTexteV1::isMenuBarVisible() const
{
    return m_menuBarVisible;
}

void VireloTexteV1::setMenuBarVisible(bool visible)
{
    if (!m_menuBarVisible && !m_menuBar) {
        m_menuBar = new QMenuBar(this);
        construisMenus();
    }
    m_menuBarVisible = visible;
}

// Merging touches only the properties set in format: a new size keeps the bold and the colour.
// Without a selection the word under the cursor changes.
void VireloTexteV1::applyCharFormat(const QTextCharFormat &format)
{
    // textCursor() returns a copy, so selecting the word on it does not show as a selection in the
    // editor.
    QTextCursor cursor = ui->teZoneTexte->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Also sets the format for what is typed next, which matters when the cursor stands on no
    // word.
    ui->teZoneTexte->mergeCurrentCharFormat(format);
}

// The three styles are written together from their buttons: pressing Bold on a partly italic
// selection also gives all of it the state of the Italic button.
void VireloTexteV1::setTextFormat()
{
    QTextCharFormat format;
    format.setFontWeight(m_actionBold->isChecked() ? 75 : 50);
    format.setFontItalic(m_actionItalic->isChecked());
    format.setFontUnderline(m_actionUnderline->isChecked());
    applyCharFormat(format);
}

void VireloTexteV1::setTextAlign(QAction *action)
{
    // AlignAbsolute keeps left and right literal; without it Qt swaps the two in right-to-left
    // paragraphs.
    if (action == m_actionAlignLeft)
        ui->teZoneTexte->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (action == m_actionAlignCenter)
        ui->teZoneTexte->setAlignment(Qt::AlignHCenter);
    else if (action == m_actionAlignRight)
        ui->teZoneTexte->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (action == m_actionAlignJustify)
        ui->teZoneTexte->setAlignment(Qt::AlignJustify);
}

void VireloTexteV1::setTextFamily(QString family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    applyCharFormat(format);
}

void VireloTexteV1::setTextSize(QString size)
{
    const qreal points = size.toDouble();
    if (points > 0) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        applyCharFormat(format);
    }
}

void VireloTexteV1::setTextColor()
{
    const QColor couleur = QColorDialog::getColor(ui->teZoneTexte->textColor(), this);
    // Cancelling the dialog returns an invalid colour, and the text stays as it is.
    if (!couleur.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(couleur));
    applyCharFormat(format);
    // The cursor has not moved, so cursorMoved() cannot be counted on to refresh the icon.
    colorChanged(couleur);
}

void VireloTexteV1::colorChanged(const QColor &couleur)
{
    m_actionColor->setIcon(QIcon(pastille(couleur)));
}

bool VireloTexteV1::fileSave()
{
    if (m_fileName.isEmpty())
        return fileSaveAs();
    // Composed in memory, then written beside the old file and put in its place only once
    // complete, so that a failed write leaves an earlier summary as it was. Qt's writer never
    // sees a file it cannot open either (it loses its zip writer on that road).
    QBuffer composed;
    // A buffer has no file name from which the writer could find the format, so the suffix names
    // it, in lower case: "Bilan.ODT" asks for "odt". A format the writer does not know makes
    // write() fail before the file on disk is touched.
    QTextDocumentWriter writer(&composed, QFileInfo(m_fileName).suffix().toLower().toLatin1());
    if (!writer.write(document()))
        return false;
    QSaveFile file(m_fileName);
    // Each step runs only if the one before succeeded. A short write therefore never reaches
    // commit(), and QSaveFile then discards its temporary file.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(composed.data()) == composed.data().size()
                    && file.commit();
    if (ok)
        document()->setModified(false);
    return ok;
}

bool VireloTexteV1::fileSaveAs()
{
    QString name = QFileDialog::getSaveFileName(this, tr("Sauvegarder sous..."), QString(), tr("Fichiers ODF (*.odt)"));
    if (name.isEmpty())
        return false;
    // The suffix decides the format in fileSave(), so it is completed here: "bilan" becomes
    // "bilan.odt" and "bilan.txt" becomes "bilan.txt.odt".
    if (!name.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive))
        name += QStringLiteral(".odt");
    // The name must be set before saving: fileSave() comes back here while m_fileName is empty.
    setFileName(name);
    return fileSave();
}

void VireloTexteV1::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog writes the user's choices into printer, which has to outlive it and is then used
    // for printing.
    auto *dialog = new QPrintDialog(&printer, this);
    // Printing the selection alone is offered only when there is one.
    if (ui->teZoneTexte->textCursor().hasSelection())
        dialog->setOption(QAbstractPrintDialog::PrintSelection, true);
    dialog->setWindowTitle(tr("Imprimer le document"));
    if (dialog->exec() == QDialog::Accepted)
        ui->teZoneTexte->print(&printer);
    // As a child of the editor the dialog would otherwise stay in memory until the editor goes,
    // one more at each print.
    delete dialog;
}

void VireloTexteV1::cursorMoved()
{
    updateActions(ui->teZoneTexte->textCursor().charFormat());
}

// Shows a format on the controls without changing the text. Each control is blocked while it is
// set, so its listeners do not take the display for a user's change.
void VireloTexteV1::updateActions(QTextCharFormat format)
{
    {
        const QSignalBlocker b(m_actionBold);
        // Any weight from 75 up shows as bold, so heavier faces light the button too.
        m_actionBold->setChecked(format.fontWeight() >= 75);
    }
    {
        const QSignalBlocker b(m_actionItalic);
        m_actionItalic->setChecked(format.fontItalic());
    }
    {
        const QSignalBlocker b(m_actionUnderline);
        m_actionUnderline->setChecked(format.fontUnderline());
    }
    {
        const QSignalBlocker b(m_actionColor);
        // Text without a colour of its own has a default brush, whose colour is black.
        colorChanged(format.foreground().color());
    }
    const Qt::Alignment alignement = ui->teZoneTexte->alignment();
    const QPair<QAction *, Qt::Alignment> alignements[] = { { m_actionAlignLeft, Qt::AlignLeft },
                                                             { m_actionAlignCenter, Qt::AlignHCenter },
                                                             { m_actionAlignRight, Qt::AlignRight },
                                                             { m_actionAlignJustify, Qt::AlignJustify } };
    // Alignment belongs to the paragraph, so it is read from the editor and not from format. With
    // its signals blocked, each action is set on or off here instead of leaving that to the group.
    for (const auto &a : alignements) {
        const QSignalBlocker b(a.first);
        // A mask test, because setTextAlign() adds AlignAbsolute: AlignLeft | AlignAbsolute is
        // 0x11, which still matches AlignLeft (0x1) but would not equal it.
        a.first->setChecked(alignement & a.second);
    }
    {
        const QSignalBlocker b(m_comboFont);
        m_comboFont->setCurrentFont(format.font());
    }
    {
        const QSignalBlocker b(m_comboSize);
        // A size missing from the list shows as an empty field, as in the toolbar's first filling.
        m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(format.font().pointSize())));
    }
}
