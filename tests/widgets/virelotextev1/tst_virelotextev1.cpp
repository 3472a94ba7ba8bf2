/*
 * Drives a VireloTexteV1 rich-text page through its public calls, its named child objects and its
 * modal dialogs, then checks the document, the state of the actions and the files produced. Tests
 * that need a page build a fresh one on the stack, so text, file name and modified flag do not
 * pass from one test to the next. Where a call opens a dialog, a handler is registered first and
 * answers the dialog while the call waits. Saved and printed results are read back by outside
 * tools rather than by the page itself.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <functional>

#include "modaltestsupport.h"
#include "testsupport.h"
#include "virelotextev1/virelotextev1.h"

namespace {

// The text area is found by object name. The result is null if that name changes, and callers use
// it without a check, so a rename shows up as a crash rather than as a failed comparison.
QTextEdit *zone(VireloTexteV1 &page)
{
    return page.findChild<QTextEdit *>(QStringLiteral("teZoneTexte"));
}

// The name is the object name of the action, not its visible text. Most callers use the pointer at
// once, so it must exist; only actions() looks one up and verifies it first.
QAction *action(VireloTexteV1 &page, const char *name)
{
    return page.findChild<QAction *>(QLatin1String(name));
}

// A cursor made from the document starts at position 0, so text goes in front of what is already
// there, and a second call does not append. With "mot" in the page, writing "!" gives "!mot". The
// insertion goes through the document, not through key events, and marks it modified.
void write(VireloTexteV1 &page, const QString &text)
{
    QTextCursor c(page.document());
    c.insertText(text);
}

// The accents and the Œ, which lies outside Latin-1, make a wrong encoding on the way to a file
// visible as a failed comparison.
const QString kStory = QStringLiteral("Le petit chat se réveille ; il boit son lait, à l'aube. Œuf");

} // namespace

// QtTest runs each private slot as a test, except that a slot named X_data fills the table first
// and X then runs once per row. A failed QVERIFY or QCOMPARE returns from the function at once, so
// state that outlives a test must be restored by a guard.
class TestVireloTexteV1 : public QObject
{
    Q_OBJECT

private slots:
    void freshPageAndFirstKey()
    {
        VireloTexteV1 page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // windowTitle() returns the raw title with its [*] placeholder; Qt replaces it only on
        // screen, with a modified mark when isWindowModified() is true.
        QCOMPARE(page.windowTitle(), QStringLiteral("Sans nom[*]"));
        QVERIFY(!page.isWindowModified());
        QVERIFY(!action(page, "save")->isEnabled());
        // The spy starts after the page is built, so the count of 1 below covers the key press
        // alone.
        QSignalSpy changed(&page, &VireloTexteV1::somethingHasChangedInText);
        zone(page)->setFocus();
        QTest::keyClick(zone(page), Qt::Key_A);
        QVERIFY(action(page, "save")->isEnabled());
        QVERIFY(page.isWindowModified());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
    }

    // With the program's own font (Andika, tall), the two choosers are seen whole in the bar,
    // not cut at the bottom: the bar is 24 pixels high, or as high as they need.
    void choosersFitTheBar()
    {
        const QFont before = QApplication::font();
        // The application font is shared by the whole test program. The guard puts it back even
        // when a check below returns early, so later tests keep the normal metrics.
        auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        // Set before the page is constructed, so that the choosers and the bar are measured with
        // this font from the start.
        QApplication::setFont(QFont(QStringLiteral("Andika")));
        VireloTexteV1 page;
        page.resize(800, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QToolBar *bar = page.findChild<QToolBar *>();
        QVERIFY(bar->height() >= 24);
        for (const char *name : { "combofont", "comboSize" }) {
            auto *combo = page.findChild<QComboBox *>(QLatin1String(name));
            QVERIFY(combo);
            // geometry() is given in the coordinates of the parent, so this comparison with the
            // bar's own rect relies on the combo being a direct child of the bar.
            QVERIFY2(bar->rect().contains(combo->geometry()), name);
            // Lying inside the bar is not enough, since a combo squeezed to fit would pass that
            // check; it must also get the height it asks for.
            QVERIFY2(combo->height() >= combo->sizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(QLatin1String(name)).arg(combo->height()).arg(combo->sizeHint().height())));
        }
    }

    // A page without a parent builds its menu bar by itself. A page placed inside another widget
    // has none until the menuBarVisible property is set.
    void menuBarOnlyAsAWindow()
    {
        VireloTexteV1 window;
        QVERIFY(window.menuBar());
        // The page has not been shown yet, so a true value here cannot come from isVisible(),
        // which would still be false.
        QVERIFY(window.property("menuBarVisible").toBool());
        auto *layout = window.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
        QCOMPARE(layout->itemAt(0)->widget(), window.menuBar());
        QCOMPARE(layout->itemAt(1)->widget(), window.toolBar());
        const QList<QAction *> menus = window.menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.at(0)->text(), QStringLiteral("&Fichier"));
        QCOMPARE(menus.at(0)->menu()->objectName(), QStringLiteral("fichier"));
        // The lists are compared in order, and by pointer: the menu must hold the very same action
        // objects that the rest of the page uses, not copies with the same text.
        QCOMPARE(menus.at(0)->menu()->actions(), (QList<QAction *> { action(window, "save"), action(window, "print") }));
        QCOMPARE(menus.at(1)->text(), QStringLiteral("F&ormat"));
        // Ten entries in all. QMenu::actions() counts separators as well, so adding or removing
        // one changes this number too.
        QCOMPARE(menus.at(1)->menu()->actions().size(), 3 + 1 + 4 + 1 + 1);

        QWidget host;
        // Owned by host, which deletes it at the end of the test.
        auto *inside = new VireloTexteV1(&host);
        QVERIFY(inside->menuBar() == nullptr);
        QVERIFY(!inside->property("menuBarVisible").toBool());
        inside->setProperty("menuBarVisible", false); // builds it whatever the value
        QVERIFY(inside->menuBar());
        QVERIFY(!inside->property("menuBarVisible").toBool());
        QVERIFY(inside->toolBar()->height() >= 24);
        QCOMPARE(inside->toolBar()->windowTitle(), QStringLiteral("&Édition"));
    }

    // The first column is the object name used for the lookup and may differ from the row label:
    // the row "italic" looks for "italique". Save and Print use the platform's standard keys,
    // while the other shortcuts are fixed. The empty sequence for colour demands that it has no
    // shortcut.
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("save") << "save" << "&Enregistrer" << QKeySequence(QKeySequence::Save) << false;
        QTest::newRow("print") << "print" << "Im&primer..." << QKeySequence(QKeySequence::Print) << false;
        QTest::newRow("bold") << "bold" << "&Gras" << QKeySequence(QStringLiteral("Ctrl+B")) << true;
        QTest::newRow("italic") << "italique" << "&Italique" << QKeySequence(QStringLiteral("Ctrl+I")) << true;
        QTest::newRow("underline") << "underline" << "&Souligné" << QKeySequence(QStringLiteral("Ctrl+U")) << true;
        QTest::newRow("left") << "alignleft" << "À gauc&he" << QKeySequence(QStringLiteral("Ctrl+L")) << true;
        QTest::newRow("centre") << "aligncenter" << "Au c&entre" << QKeySequence(QStringLiteral("Ctrl+E")) << true;
        QTest::newRow("right") << "alignright" << "À d&roite" << QKeySequence(QStringLiteral("Ctrl+R")) << true;
        QTest::newRow("justify") << "alignjustify" << "&Justifié" << QKeySequence(QStringLiteral("Ctrl+J")) << true;
        QTest::newRow("colour") << "color" << "&Couleur..." << QKeySequence() << false;
    }

    void actions()
    {
        QFETCH(QString, name);
        VireloTexteV1 page;
        QAction *a = page.findChild<QAction *>(name);
        QVERIFY(a);
        // QTEST compares the value with the column of that name in the current row.
        QTEST(a->text(), "text");
        QTEST(a->shortcut(), "shortcut");
        QTEST(a->isCheckable(), "checkable");
        QVERIFY(!a->icon().isNull());
        QVERIFY(page.toolBar()->actions().contains(a));
        // findChild() searches all descendants, so finding the action does not prove this; the
        // page itself must be the direct parent.
        QCOMPARE(a->parent(), &page);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : { "filesave", "fileprint", "textbold", "textitalic", "textunder", "textleft", "textcenter",
                               "textright", "textjustify" })
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    // A picture missing from the resources loads as a null image of size 0 x 0, so this one
    // comparison checks both presence and size.
    void pictures()
    {
        QFETCH(QString, file);
        QCOMPARE(QImage(QStringLiteral(":/images/win/") + file + QStringLiteral(".png")).size(), QSize(32, 32));
    }

    // The input may mix horizontal and vertical flags, and the expected value keeps only the
    // horizontal part: AlignHCenter | AlignVCenter gives AlignHCenter. Left and right come back
    // with AlignAbsolute, which pins them to the physical side even in right-to-left text.
    void alignment_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("checked"); // empty: none changes
        QTest::addColumn<int>("alignment");
        QTest::newRow("centre, as the print page asks") << int(Qt::AlignHCenter | Qt::AlignVCenter) << "aligncenter" << int(Qt::AlignHCenter);
        QTest::newRow("justify") << int(Qt::AlignJustify) << "alignjustify" << int(Qt::AlignJustify);
        QTest::newRow("left") << int(Qt::AlignLeft) << "alignleft" << int(Qt::AlignLeft | Qt::AlignAbsolute);
        QTest::newRow("right wins over left") << int(Qt::AlignRight | Qt::AlignLeft) << "alignright" << int(Qt::AlignRight | Qt::AlignAbsolute);
        // With no horizontal flag the block is left alone: the result is plain AlignLeft, without
        // the AlignAbsolute that an explicit left would have added.
        QTest::newRow("top changes nothing") << int(Qt::AlignTop) << "alignleft" << int(Qt::AlignLeft);
    }

    void alignment()
    {
        QFETCH(int, flags);
        QFETCH(QString, checked);
        VireloTexteV1 page;
        write(page, kStory);
        page.setAlignement(flags);
        QTEST(int(zone(page)->alignment()), "alignment");
        // Checks all four buttons, so that the one checked before is also seen to be released.
        for (const char *n : { "alignleft", "aligncenter", "alignright", "alignjustify" })
            QCOMPARE(action(page, n)->isChecked(), checked == QLatin1String(n));
    }

    void fontSize()
    {
        VireloTexteV1 page;
        write(page, QStringLiteral("grand mot"));
        QTextCursor c = zone(page)->textCursor();
        // Position 2 is inside "grand", with nothing selected. The size is then expected to reach
        // the whole word as well as the text typed next.
        c.setPosition(2);
        zone(page)->setTextCursor(c);
        page.setFontSize(12);
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("comboSize"))->currentText(), QStringLiteral("12"));
        QTextCursor probe(page.document());
        // charFormat() describes the character before the cursor. Position 3 therefore reads the
        // "a" of "grand", and position 7 below reads the "m" of "mot", which starts at 6.
        probe.setPosition(3);
        QCOMPARE(probe.charFormat().fontPointSize(), 12.0); // the word under the cursor
        probe.setPosition(7);
        QVERIFY(probe.charFormat().fontPointSize() != 12.0); // not the next word
        QCOMPARE(zone(page)->currentCharFormat().fontPointSize(), 12.0); // what is typed next

        // Text that is not a number, zero and negative sizes must all be ignored, leaving the 12
        // points set above.
        for (const QString &bad : { QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-3") }) {
            page.setTextSize(bad);
            QCOMPARE(zone(page)->currentCharFormat().fontPointSize(), 12.0);
        }
        page.setFontSize(13); // not a standard size: no current item, the size applies
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("comboSize"))->currentIndex(), -1);
        QCOMPARE(zone(page)->currentCharFormat().fontPointSize(), 13.0);
    }

    // The picture is 400 x 200. Fitted into 100 x 100 it keeps its proportions and becomes 100 x
    // 50. A width of 0 turns scaling off even though a height is given. 80.9 is cut to 80, which
    // gives 80 x 40.
    void insertImage_data()
    {
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::addColumn<QSize>("inserted");
        QTest::newRow("fitted into 100 x 100") << 100.0 << 100.0 << QSize(100, 50);
        QTest::newRow("own size when width is 0") << 0.0 << 100.0 << QSize(400, 200);
        QTest::newRow("fractions truncated") << 80.9 << 80.9 << QSize(80, 40);
    }

    void insertImage()
    {
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QTemporaryDir dir;
        QImage picture(400, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        // The space and the # are deliberate hard cases: in a URL, # starts the fragment, so a
        // file name taken from the path part of QUrl(path) would lose "#1.png".
        const QString path = dir.filePath(QStringLiteral("chat #1.png"));
        QVERIFY(picture.save(path));
        VireloTexteV1 page;
        QVERIFY(page.vroTexteInsertImage(path, w, h, QTextFrameFormat::InFlow, QString()));
        // The image is looked up under the same QUrl(path) that the page must have registered it
        // with; another form of the address would find nothing.
        const QVariant res = page.document()->resource(QTextDocument::ImageResource, QUrl(path));
        QTEST(res.value<QImage>().size(), "inserted");
        QTextCursor c(page.document());
        // The image is the first character of the document, and charFormat() looks at the
        // character before the cursor, so the cursor has to step past it.
        c.movePosition(QTextCursor::NextCharacter);
        QVERIFY(c.charFormat().isImageFormat());
        QCOMPARE(c.charFormat().toImageFormat().name(), path);
    }

    void missingPictureInsertsNothing()
    {
        VireloTexteV1 page;
        write(page, kStory);
        // Comparing the whole HTML also catches an empty frame or a stray paragraph left behind by
        // the failed insertion.
        const QString before = page.document()->toHtml();
        QVERIFY(!page.vroTexteInsertImage(QStringLiteral("/nowhere/chat.png"), 100, 100, QTextFrameFormat::InFlow, QString()));
        QCOMPARE(page.document()->toHtml(), before);
    }

    // Moving the cursor must only refresh the buttons. If updating a button applied its format
    // back to the text, the HTML or the modified flag would change.
    void cursorIntoBoldCentredText()
    {
        VireloTexteV1 page;
        write(page, QStringLiteral("simple\n"));
        QTextCursor c(page.document());
        c.movePosition(QTextCursor::End);
        QTextBlockFormat centre;
        centre.setAlignment(Qt::AlignHCenter);
        c.insertBlock(centre);
        QTextCharFormat gras;
        gras.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("titre"), gras);
        // Building the text has set the flag, so it is cleared here to make the last check depend
        // on the cursor move alone.
        page.document()->setModified(false);
        const QString before = page.document()->toHtml();
        QTextCursor into(page.document());
        into.movePosition(QTextCursor::End);
        // One step back from the end puts the cursor inside "titre", between its last two letters.
        into.movePosition(QTextCursor::Left);
        zone(page)->setTextCursor(into);
        QVERIFY(action(page, "bold")->isChecked());
        QVERIFY(action(page, "aligncenter")->isChecked());
        QVERIFY(!action(page, "alignleft")->isChecked());
        QCOMPARE(page.document()->toHtml(), before);
        QVERIFY(!page.document()->isModified());
    }

    void boldItalicUnderline()
    {
        VireloTexteV1 page;
        write(page, QStringLiteral("mot"));
        QTextCursor c = zone(page)->textCursor();
        c.setPosition(1);
        zone(page)->setTextCursor(c);
        page.setBold(true);
        page.setItalic(true);
        page.setUnderline(true);
        QTextCursor probe(page.document());
        probe.setPosition(2);
        // 75 and 50 are the bold and normal weights on the Qt 5 scale; Qt 6 uses 700 and 400.
        QVERIFY(probe.charFormat().fontWeight() >= 75);
        QVERIFY(probe.charFormat().fontItalic());
        QVERIFY(probe.charFormat().fontUnderline());
        page.setBold(false);
        probe.setPosition(2);
        QCOMPARE(probe.charFormat().fontWeight(), 50);
    }

    // The saved file is read the way an office suite reads it.
    void savesAnOpenDocumentText()
    {
        QTemporaryDir dir;
        VireloTexteV1 page;
        write(page, kStory);
        const QString path = dir.filePath(QStringLiteral("résumé.odt"));
        QSignalSpy title(&page, &VireloTexteV1::fileNameHasChanged);
        page.setFileName(path);
        QCOMPARE(title.at(0).at(0).toString(), QStringLiteral("résumé.odt[*]"));
        QCOMPARE(page.windowTitle(), QStringLiteral("résumé.odt[*]"));
        // Leaves an unsaved change after the naming, so that fileSave() has a flag to clear. The
        // space goes in at position 0, so the story stays in one piece for the search below.
        write(page, QStringLiteral(" "));
        QVERIFY(page.document()->isModified());
        QVERIFY(page.fileSave());
        QVERIFY(!page.document()->isModified());
        QVERIFY(!action(page, "save")->isEnabled());
        // The script checks the type entry of the zip package, then joins all text nodes of
        // content.xml, so the way the text is split into spans does not matter. It writes UTF-8
        // bytes straight to the output, whatever the console encoding. A failed assert gives a
        // non-zero exit code, and its message is shown through r.err.
        const TestSupport::Run r = TestSupport::python(QStringLiteral(
            "import sys, zipfile, xml.etree.ElementTree as ET\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "assert z.read('mimetype') == b'application/vnd.oasis.opendocument.text'\n"
            "root = ET.fromstring(z.read('content.xml'))\n"
            "sys.stdout.buffer.write(''.join(root.itertext()).encode('utf-8'))\n"), { path });
        QVERIFY2(r.finished && r.exitCode == 0, r.err.constData());
        QVERIFY2(QString::fromUtf8(r.out).contains(kStory), r.out.constData());
    }

    // An absolute name is used as it stands. A relative one is placed in the temporary folder,
    // where a file of that name is written beforehand.
    void failedSaveKeepsTheDocumentModified_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder that does not exist") << "/nonexistent-folder/x.odt";
        QTest::newRow("format no writer knows") << "resume.xyz";
    }

    void failedSaveKeepsTheDocumentModified()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = QDir::isAbsolutePath(name) ? name : dir.filePath(name);
        QFile earlier(path);
        if (!QDir::isAbsolutePath(name)) {
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier summary");
            earlier.close();
        }
        VireloTexteV1 page;
        write(page, kStory);
        page.setFileName(path);
        // Typed after the name is set, so the document is surely modified when the save is tried.
        write(page, QStringLiteral("!"));
        QVERIFY(!page.fileSave());
        QVERIFY(page.document()->isModified());
        QVERIFY(action(page, "save")->isEnabled());
        if (!QDir::isAbsolutePath(name)) { // an earlier file stays as it was
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            QCOMPARE(earlier.readAll(), QByteArray("earlier summary"));
        }
    }

    void saveAsNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("suffix added") << "resume" << "resume.odt";
        QTest::newRow("suffix in capitals kept") << "Resume.ODT" << "Resume.ODT";
    }

    void saveAsNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        VireloTexteV1 page;
        write(page, kStory);
        // Registered before fileSaveAs(), which does not return until the dialog is closed. A
        // failed check inside the lambda leaves only the lambda, not the test.
        TestSupport::whenModal<QFileDialog>([&](QFileDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Sauvegarder sous..."));
            d->setDirectory(dir.path());
            // Typed as a user would, with its full path: the dialog may still be listing a folder.
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(dir.filePath(typed));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs, with its handling of the typed name.
            static_cast<QDialog *>(d)->accept();
        });
        QVERIFY(page.fileSaveAs());
        QVERIFY(QFileInfo(dir.filePath(written)).size() > 0);
        QCOMPARE(page.windowTitle(), written + QStringLiteral("[*]"));
        // Exactly one file may exist: neither an extra "resume" beside "resume.odt" nor a second
        // suffix after "Resume.ODT".
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void cancelledSaveAs()
    {
        VireloTexteV1 page;
        write(page, kStory);
        TestSupport::whenModal<QFileDialog>([](QFileDialog *d) { d->reject(); });
        // The page has no file name yet, so fileSave() asks for one through the same dialog;
        // refusing it makes the save return false and keeps the title.
        QVERIFY(!page.fileSave());
        QCOMPARE(page.windowTitle(), QStringLiteral("Sans nom[*]"));
    }

    // Printing to a PDF file, whose text a PDF reader gives back.
    void printsToPdf()
    {
        if (!TestSupport::haveTool(QStringLiteral("pdftotext")))
            QSKIP("pdftotext is missing");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("resume.pdf"));
        VireloTexteV1 page;
        write(page, kStory);
        // The checks in the lambda prove nothing if the dialog never opens, so its appearance is
        // recorded and verified afterwards.
        bool seen = false;
        TestSupport::whenModal<QPrintDialog>([&](QPrintDialog *d) {
            seen = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Imprimer le document"));
            // Nothing is selected here, so the choice must be absent; selectionOffersToPrintIt()
            // covers the opposite case.
            QVERIFY(!d->testOption(QAbstractPrintDialog::PrintSelection));
            if (auto *printers = d->findChild<QComboBox *>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("filename"));
            QVERIFY(name);
            name->setText(pdf);
            static_cast<QDialog *>(d)->accept();
        });
        page.filePrint();
        QVERIFY(seen);
        QVERIFY(QFileInfo(pdf).size() > 0);
        const TestSupport::Run r = TestSupport::run(QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-") });
        QVERIFY(r.finished && r.exitCode == 0);
        // Line breaks and runs of spaces become single spaces, so the phrase is found even where
        // the page layout wrapped it.
        const QString text = QString::fromUtf8(r.out).simplified();
        QVERIFY2(text.contains(QStringLiteral("Le petit chat se réveille")), r.out.constData());
    }

    void selectionOffersToPrintIt()
    {
        VireloTexteV1 page;
        write(page, kStory);
        zone(page)->selectAll();
        // Stays false if no dialog appears, so the last check fails in that case too. The dialog
        // is rejected, so nothing is printed.
        bool offered = false;
        TestSupport::whenModal<QPrintDialog>([&](QPrintDialog *d) {
            offered = d->testOption(QAbstractPrintDialog::PrintSelection);
            d->reject();
        });
        page.filePrint();
        QVERIFY(offered);
    }

    void policeProperty()
    {
        VireloTexteV1 page;
        write(page, QStringLiteral("mot"));
        page.setProperty("Police", QStringLiteral("Andika"));
        // setProperty() would quietly create a dynamic property if "Police" were not declared, so
        // the effect is checked on the text format rather than by reading the value back.
        QCOMPARE(zone(page)->currentCharFormat().fontFamily(), QStringLiteral("Andika"));
        // The value read is compared with the font the chooser widget itself is drawn in, not with
        // the family written above.
        QCOMPARE(page.property("Police").toString(), page.findChild<QWidget *>(QStringLiteral("combofont"))->font().family());
        page.setProperty("toolBarVisible", false);
        QVERIFY(!page.property("toolBarVisible").toBool());
    }
};

VIRELO_TEST_MAIN(TestVireloTexteV1)
#include "tst_virelotextev1.moc"
