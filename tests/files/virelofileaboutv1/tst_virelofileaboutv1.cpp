/*
 * Opens the module properties window on real archives and reads its labels and text boxes back by
 * object name. The shipped module gives the ordinary values, and copies with an edited record,
 * made by moduleWith(), give the special ones. Names that cannot be opened must leave an empty
 * window as it was. The view reads its module while it is being built, so each fixture has to
 * exist before the view does.
 */
#include "testsupport.h"

#include "virelofileaboutv1/virelofileaboutv1.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>

class TestVireloFileAboutV1 : public QObject
{
    Q_OBJECT

private:
    // A copy of the shipped module whose "lom.xml" is rewritten by a Python snippet working
    // on the text `lom` (identifier, contributions, keywords, description).
    static QString moduleWith(const QTemporaryDir &dir, const QString &edit)
    {
        // The path lies inside the caller's temporary folder, which is deleted with its
        // QTemporaryDir, so that object must outlive the use of the path.
        const QString path = dir.filePath(QStringLiteral("fixture.vro"));
        // The edit lands between the decoding and the encoding of the record, inside the Python
        // `if`, so each of its lines needs twelve leading spaces. Other entries are copied
        // unchanged.
        const TestSupport::Run run = TestSupport::python(
            QStringLiteral("import sys, zipfile\n"
                           "src, dst = sys.argv[1], sys.argv[2]\n"
                           "with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, 'w') as zout:\n"
                           "    for item in zin.infolist():\n"
                           "        data = zin.read(item.filename)\n"
                           "        if item.filename == 'lom.xml':\n"
                           "            lom = data.decode('utf-8')\n")
                + edit
                + QStringLiteral("            data = lom.encode('utf-8')\n"
                                 "        zout.writestr(item, data)\n"),
            { TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), path });
        // An edit that raises, such as index() on a missing element, ends Python with an error and
        // gives an empty path. A replace() that matches nothing goes unnoticed here.
        return run.exitCode == 0 ? path : QString();
    }
    static QString text(QWidget *view, const char *name)
    {
        // A label is tried first, then a text box. The name must belong to one of the two, because
        // the second lookup is used without a check.
        if (QLabel *label = view->findChild<QLabel *>(QLatin1String(name)))
            return label->text();
        return view->findChild<QPlainTextEdit *>(QLatin1String(name))->toPlainText();
    }

private slots:
    void shippedModule_showsItsProperties()
    {
        const QString path = TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro"));
        VireloFileAboutV1 view(nullptr, path);
        QCOMPARE(view.windowTitle(), QStringLiteral("Propriétés du module le-petit-chat.vro"));
        QCOMPARE(text(&view, "lblTitreValue"), QStringLiteral("Le petit chat"));
        QVERIFY(!text(&view, "lblTailleValue").isEmpty());
        // The record holds the date as 2026-12-18 and the window turns it round to 18.12.2026.
        // Each contribution ends with a line break.
        QCOMPARE(text(&view, "teAuteurs"), QStringLiteral("Équipe Dunmarsh (author, 18.12.2026)\n"));
        QVERIFY(text(&view, "teResume").startsWith(QStringLiteral("La journée d'un petit chat en six images")));
        QCOMPARE(text(&view, "teMotsCles"), QStringLiteral("chat\nhistoire\nlecture\n"));
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("lblIcone"))->pixmap(Qt::ReturnByValue).isNull());
        // The view is on the stack, so the attribute is only read: closing this one would make Qt
        // delete an object it must not delete.
        QVERIFY(view.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(view.isHidden());
    }

    void fixture_authorKeywordsAndIdentifier()
    {
        QTemporaryDir dir;
        const QString path = moduleWith(dir, QStringLiteral(
            "            lom = lom.replace('<lom:entry></lom:entry>', '<lom:entry>https://mediatheque.virelo.example/m/42</lom:entry>')\n"
            "            lom = lom.replace('<lom:value>author</lom:value>', '<lom:value>publisher</lom:value>')\n"
            "            lom = lom.replace('2026-12-18', '2014-03-05')\n"
            "            lom = lom.replace('<lom:string language=\"fre\">lecture</lom:string>', '<lom:string language=\"eng\">reading</lom:string>')\n"
            "            start = lom.index('<lom:description>'); end = lom.index('</lom:description>') + len('</lom:description>')\n"
            "            lom = lom[:start] + lom[end:]\n"));
        QVERIFY(!path.isEmpty());
        VireloFileAboutV1 view(nullptr, path);
        QCOMPARE(text(&view, "lblURIValue"), QStringLiteral("https://mediatheque.virelo.example/m/42"));
        QCOMPARE(text(&view, "teAuteurs"), QStringLiteral("Équipe Dunmarsh (publisher, 05.03.2014)\n"));
        // "lecture" was last in the shipped list, but its replacement in English is expected ahead
        // of the French keywords.
        QCOMPARE(text(&view, "teMotsCles"), QStringLiteral("reading\nchat\nhistoire\n"));
        QCOMPARE(text(&view, "teResume"), QString());
    }

    void markupInTheRecord_isShownAsText()
    {
        QTemporaryDir dir;
        const QString path = moduleWith(dir, QStringLiteral(
            "            lom = lom.replace('>Le petit chat<', '>&lt;b&gt;Le petit chat&lt;/b&gt;&lt;img src=x&gt;<')\n"));
        VireloFileAboutV1 view(nullptr, path);
        // The XML entities become real angle brackets once parsed, and the label has to show them
        // literally instead of rendering bold text and an image.
        QCOMPARE(text(&view, "lblTitreValue"), QStringLiteral("<b>Le petit chat</b><img src=x>"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("lblTitreValue"))->textFormat(), Qt::PlainText);
    }

    void badNames_returnFalseAndChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << QStringLiteral("/nonexistent/module.vro");
        QTest::newRow("truncated") << TestSupport::sourcePath(QStringLiteral("tests/data/truncated.vro"));
    }
    void badNames_returnFalseAndChangeNothing()
    {
        QFETCH(QString, name);
        VireloFileAboutV1 view(nullptr, QString());
        QCOMPARE(view.vroSetFileName(name), false);
        QCOMPARE(view.vroSetFileName(), false);
        // The title still ends after its fixed words, so the refused name has not slipped into it.
        QCOMPARE(view.windowTitle(), QStringLiteral("Propriétés du module "));
        QCOMPARE(text(&view, "lblTitreValue"), QString());
        QCOMPARE(text(&view, "teAuteurs"), QString());
    }

    void closing_deletesTheView()
    {
        // Allocated with new because closing deletes the view; the QPointer turns null when that
        // happens.
        QPointer<VireloFileAboutV1> view = new VireloFileAboutV1(nullptr, QString());
        view->show();
        view->close();
        // Deletion on close waits for the event loop, hence the polling.
        QTRY_VERIFY(view.isNull());
    }
};

VIRELO_TEST_MAIN(TestVireloFileAboutV1)
#include "tst_virelofileaboutv1.moc"
