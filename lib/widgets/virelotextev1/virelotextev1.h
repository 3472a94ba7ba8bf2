#ifndef VIRELOTEXTEV1_H
#define VIRELOTEXTEV1_H

#include <QString>
#include <QTextCharFormat>
#include <QTextFrameFormat>
#include <QWidget>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QMenuBar;
class QTextDocument;
class QToolBar;

namespace Ui {
class VireloTexteV1;
}

// A small rich-text page: a text zone under a tool bar (and, built as a window of its own,
// a menu bar) with bold, italic, underline, the four alignments, font, size and colour,
// saving as an OpenDocument text and printing. The main window's print page and the
// editor write module summaries into its document; the user prints or saves them.
class VireloTexteV1 : public QWidget
{
    Q_OBJECT
    // The family of the font chooser's own font; writing it picks that family for the text.
    Q_PROPERTY(QString Police READ getPolice WRITE setPolice)
    Q_PROPERTY(bool toolBarVisible READ isToolBarVisible WRITE setToolBarVisible)
    // Writing it builds the menu bar when there is none yet; a menu bar is never hidden.
    Q_PROPERTY(bool menuBarVisible READ isMenuBarVisible WRITE setMenuBarVisible)

public:
    // Without a parent the page is a window of its own and carries the menu bar.
    explicit VireloTexteV1(QWidget *parent = nullptr);
    ~VireloTexteV1() override;

    // The text zone's document; callers clear it and write into it with their own cursor.
    QTextDocument *document() const;
    // Aligns the paragraphs under the text zone's cursor: the first of right, left,
    // horizontal centre and justify found in `flags`; nothing for other flags.
    void setAlignement(int flags);
    // Picks that size in the size chooser and applies it as setTextSize() does.
    void setFontSize(int points);
    // Inserts the picture at `path` at the text zone's cursor, fitted into width x height
    // (its own size when either is 0), under `name` (the path when empty); false, and
    // nothing inserted, when no file exists there.
    bool vroTexteInsertImage(QString path, qreal width, qreal height, QTextFrameFormat::Position position,
                             QString name);
    QToolBar *toolBar() const;
    // The menu bar, null while none is built.
    QMenuBar *menuBar() const;
    // Check or uncheck the matching action and apply the format.
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    // Keeps the file name of the next saves and titles the page after it.
    void setFileName(const QString &name);

    QString getPolice() const;
    void setPolice(const QString &family);
    bool isToolBarVisible() const;
    void setToolBarVisible(bool visible);
    bool isMenuBarVisible() const;
    void setMenuBarVisible(bool visible);

signals:
    // The document's modified state changed.
    void somethingHasChangedInText(bool modified);
    // The title changed with the file name (file name and "[*]").
    void fileNameHasChanged(QString title);
    void alignmentRight();
    void alignmentLeft();
    void alignmentCenter();
    void alignmentJustify();

public slots:
    void setTextFormat();
    void setTextAlign(QAction *action);
    void setTextFamily(QString family);
    void setTextSize(QString size);
    void setTextColor();
    // Writes the document under its file name (asking for one first), in the format its
    // suffix names (".odt": OpenDocument text); true when written. A failed write leaves
    // the document modified and an earlier file of that name untouched.
    bool fileSave();
    // Asks for a file name (".odt" added when missing) and saves under it.
    bool fileSaveAs();
    void filePrint();
    void cursorMoved();
    void updateActions(QTextCharFormat format);

private:
    QAction *creeAction(const QString &texte, const QString &nom, const QString &theme, const QString &fichier,
                        const QKeySequence &raccourci, bool cochable);
    void construisBarreOutils();
    void construisMenus();
    void applyCharFormat(const QTextCharFormat &format);
    void colorChanged(const QColor &couleur);

    Ui::VireloTexteV1 *ui;
    QString m_fileName;
    int m_toolBarHeight = 24;
    QToolBar *m_toolBar = nullptr;
    QMenuBar *m_menuBar = nullptr;
    bool m_menuBarVisible = false;
    QAction *m_actionSave = nullptr;
    QAction *m_actionPrint = nullptr;
    QAction *m_actionBold = nullptr;
    QAction *m_actionItalic = nullptr;
    QAction *m_actionUnderline = nullptr;
    QAction *m_actionColor = nullptr;
    QAction *m_actionAlignLeft = nullptr;
    QAction *m_actionAlignCenter = nullptr;
    QAction *m_actionAlignRight = nullptr;
    QAction *m_actionAlignJustify = nullptr;
    QActionGroup *m_groupAlign = nullptr;
    QFontComboBox *m_comboFont = nullptr;
    QComboBox *m_comboSize = nullptr;
};

#endif // VIRELOTEXTEV1_H
