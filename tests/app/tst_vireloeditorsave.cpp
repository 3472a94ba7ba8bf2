/*
 * Drives the editor's save step inside a real main window: a module is built through the editor's
 * own slots, saved through the box file manager, tried out, published to a local platform or
 * summed up in the print page. The outcome is judged from outside, by the window's active states,
 * the message boxes on screen, the signals sent and the bytes of the package written. Each row
 * starts with a new window already in the editor, whereas the platform and the folder of source
 * pictures serve the whole run. Saving crosses two parts, as the editor hands over to the box page
 * and then words the result when that page reports back.
 */
#include "localplatform.h"
#include "editortestsupport.h"
#include "testsupport.h"

#include "dunmarshmainwindow.h"
#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelotextev1/virelotextev1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QAbstractState>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsView>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The framework message boxes on screen.
QList<VireloMessageBoxV1 *> shownBoxes()
{
    // The boxes are gathered in a list first, so a caller may delete them while going through the
    // result.
    QList<VireloMessageBoxV1 *> found;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (box->isVisible())
                found.append(box);
    return found;
}

QString boxText(VireloMessageBoxV1 *box, const char *label)
{
    const QLabel *found = box->findChild<QLabel *>(QLatin1String(label));
    // A missing label reads as empty text, so a comparison fails cleanly where a null pointer
    // would crash.
    return found ? found->text() : QString();
}

// The shown box whose title is that text (null when none).
VireloMessageBoxV1 *shownBox(const QString &title)
{
    for (VireloMessageBoxV1 *box : shownBoxes())
        if (boxText(box, "lblTitre") == title)
            return box;
    return nullptr;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // Empty also when the file cannot be opened; a caller to whom the difference matters checks
    // for that itself.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kLogin = QStringLiteral("elise.lefevre@ecole.example");
// The colon, the slash and the blanks have a meaning of their own in URLs and credentials, so the
// login works only if they are encoded properly on the way.
const QString kPassword = QStringLiteral("Mot:de/passe 1");

} // namespace

// The editor's save step driven in the main window as a teacher drives it: the module
// prepared and saved through the box file manager, the save message, trying, publishing to
// the local platform, and the summary in the print page.
class TestVireloEditorSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formHoldsThePublishingWidgetAndIcons();
    void newModuleDisablesPrinting();
    void saveResultTexts_data();
    void saveResultTexts();
    void titleProposedAsFileName_data();
    void titleProposedAsFileName();
    void savedPackageHoldsFilesAndMetadata();
    void shippedModuleSavedReopensAlike();
    void failedSaveKeepsPreviousModule_data();
    void failedSaveKeepsPreviousModule();
    void pictureGoneBeforeWritingIsNotReportedSaved();
    void tryModeHandsTheModuleOver();
    void summary_data();
    void summary();
    void publishAnswers_data();
    void publishAnswers();
    void publishesTheSavedModule();

private:
    // Valid only between init() and cleanup(), as it goes through the editor of the current
    // window.
    Ui::VireloEditor *form() const { return m_editor->ui; }
    // A new module whose exercises hold that many pictures each.
    void newModule(const QList<int> &pictures, const QString &title = QStringLiteral("Le petit chat"),
                   bool withTexts = true);
    // Saves the module through the box file manager under that name; the path it reports.
    QString saveThroughBox(const QString &name, bool *ok = nullptr);
    QStringList activeStates() const;
    // Saves a new module, then adds a picture, brings about the fault and saves it again
    // over the first package; the package's path (empty when the first save failed).
    QString saveTwice(const QString &fault, QByteArray *before, QSignalSpy **spy);

    // Pictures are drawn here, outside the module's own directory, so the editor has to copy them
    // in as it would a user's files.
    QTemporaryDir m_sources;
    TestSupport::LocalPlatform m_platform;
    QPointer<DunmarshMainWindow> m_window;
    // Belongs to the window, which is why cleanup() only clears the pointer once the window is
    // deleted.
    VireloEditor *m_editor = nullptr;
};

void TestVireloEditorSave::initTestCase()
{
    QVERIFY(m_sources.isValid());
    // The window quits the program when closed: not the test's.
    qApp->setQuitOnLastWindowClosed(false);
    // The publishing widget is pointed at its service when the editor is built.
    const QJsonObject identity { { "nom", QString::fromUtf8("Lefèvre") }, { "prenom", QString::fromUtf8("Élise") },
                                 { "email", kLogin } };
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(kLogin, kPassword, identity) },
                             QStringLiteral("127.0.0.1"), QString(), QString(), 900));
    // Both services point at the same local platform, so what is published can be read back from
    // its data folder.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", (m_platform.baseUrl() + "mediatheque/").toUtf8());
}

void TestVireloEditorSave::init()
{
    m_window = new DunmarshMainWindow(nullptr);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    // The state machine enters its first state from the event loop, so this is waited for. The
    // change to the editor is compared without waiting, as it is complete when trigger() returns.
    QTRY_COMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    m_editor = m_window->findChild<VireloEditor *>();
    QVERIFY(m_editor);
}

void TestVireloEditorSave::cleanup()
{
    // Boxes are deleted outright, not closed, so none is left waiting for the event loop when the
    // next row counts them. They go before the window because some are its children.
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    delete m_window;
    m_editor = nullptr;
}

// The expected lists name the states in alphabetical order. The box page and the print page stand
// alone in theirs, without globalState, so entering them leaves that state.
QStringList TestVireloEditorSave::activeStates() const
{
    return TestSupport::activeStates(m_window);
}

// Builds the module through the slots the form uses. For { 3, 2 } it makes two exercises, the
// first with image0 to image2 and the second with image3 and image4, texted "Texte 0" to "Texte
// 4".
void TestVireloEditorSave::newModule(const QList<int> &pictures, const QString &title, bool withTexts)
{
    m_editor->on_btnCreateUnit_clicked();
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    int made = 0;
    // A new module already has its first exercise, so one is added only from the second round on.
    for (int i = 0; i < pictures.size(); ++i) {
        if (i > 0)
            m_editor->on_btnAjouteExercice_clicked();
        form()->leTitreExercice->setText(QStringLiteral("Exercice %1").arg(i + 1));
        // Setting the text from code does not send editingFinished, so the slot has to be called
        // by hand for the title to be taken over.
        m_editor->on_leTitreExercice_editingFinished();
        // The count runs on across exercises, which keeps the file names unique; the colours
        // repeat from the seventh picture.
        for (int j = 0; j < pictures.at(i); ++j, ++made) {
            const QString picture = TestSupport::makePicture(m_sources.filePath(QStringLiteral("image%1.png").arg(made)), colours[made % 6]);
            m_editor->appendStepItem(m_editor->writeTemporaryImageFile(picture),
                                     withTexts ? QStringLiteral("Texte %1").arg(made) : QString(), QString());
        }
    }
    form()->leTitreGeneral->setText(title);
    m_editor->on_leTitreGeneral_editingFinished();
}

QString TestVireloEditorSave::saveThroughBox(const QString &name, bool *ok)
{
    // The click on save is passed as a callback because the shared helper has to carry it out
    // before it fills in the box page.
    return TestSupport::saveThroughBox(m_window, [this]() { m_editor->on_btnSaveUnit_clicked(); }, name, ok);
}

void TestVireloEditorSave::formHoldsThePublishingWidgetAndIcons()
{
    VireloMediathequePushV1 *push = form()->vroMediathequePush;
    QCOMPARE(push->objectName(), QStringLiteral("vroMediathequePush"));
    QCOMPARE(push->parentWidget(), form()->pageEditorMediathequePush);
    // Asks for the widget's own hidden flag. isVisible() would also be false merely because its
    // page is not the current one.
    QVERIFY(push->isHidden());
    QCOMPARE(push->vroGetServiceDistant(), vroMediatheque);
    // A resource missing from the program would give an empty icon without any error, so the drawn
    // pixels are looked at.
    for (const char *name : { ":/icons/try", ":/icons/disk", ":/icons/mediathequeUp", ":/icons/dataDown" }) {
        const QImage picture = QIcon(QLatin1String(name)).pixmap(32, 32).toImage();
        QVERIFY2(!picture.isNull(), name);
        // Drawn, not blank: some pixels are opaque and not all of one colour.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255)
                    colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 2, name);
    }
    QVERIFY(!form()->btnSaveUnit->icon().isNull());
}

void TestVireloEditorSave::newModuleDisablesPrinting()
{
    QAction *print = m_window->vroDMMWgetPrintAction();
    QCOMPARE(print->objectName(), QStringLiteral("actionImprimer"));
    // Switched on first, as an action that was disabled anyway would make the last check
    // worthless.
    print->setEnabled(true);
    m_editor->on_btnCreateUnit_clicked();
    QVERIFY(!print->isEnabled());
}

void TestVireloEditorSave::saveResultTexts_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    const QString saved = QString::fromUtf8("Votre fichier a été enregistré dans ");
    // Only the last part of the path is told to the user:
    // "/home/eleve/dunmarsh/vrobox/le-chat.vro" becomes "le-chat.vro". With an empty path the
    // sentence ends after the place.
    QTest::newRow("disk") << 0 << "/home/eleve/dunmarsh/vrobox/le-chat.vro" << true
                          << saved + "votre ordinateur sous le nom : le-chat.vro";
    QTest::newRow("personal box") << 1 << "boite/mon-module.vro" << true
                                  << saved + "votre vroBox personnelle sous le nom : mon-module.vro";
    QTest::newRow("shared box, plain name") << 2 << "partage.vro" << true
                                            << saved + QString::fromUtf8("une vroBox partagée sous le nom : partage.vro");
    QTest::newRow("media library") << 3 << "m.vro" << true
                                   << saved + QString::fromUtf8("Virelo-Médiathèque sous le nom : m.vro");
    // (A value outside the four places cannot be carried by the enumeration without undefined
    // behaviour, so "un endroit inconnu" is not reached from here.)
    QTest::newRow("no path") << 1 << "" << true << saved + "votre vroBox personnelle";
    QTest::newRow("failed") << 0 << "/tmp/x.vro" << false << QString::fromUtf8("Votre fichier n'a pas pu être enregistré...");
}

void TestVireloEditorSave::saveResultTexts()
{
    QFETCH(int, location);
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    // The binding connected the box file manager once, however often the editor was bound.
    m_editor->vroEditorSetMainWindow(m_window);
    // The signal is sent by hand, so only the wording is tested and no file is written. Had the
    // second binding above connected the slot again, two boxes would appear.
    emit m_window->vroDMMWSMgetVireloBoxFileManager()->signalVroFileSaved(
        VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation(location), path, ok);
    const QList<VireloMessageBoxV1 *> boxes = shownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxText(boxes.first(), "lblTitre"), QStringLiteral("Enregistrement"));
    QCOMPARE(boxText(boxes.first(), "lblTexte"), text);
    QCOMPARE(boxes.first()->getWink(), ok);
    QCOMPARE(boxes.first()->parentWidget(), m_window.data());
    // The box has no other owner than the window, so without this each save would leave one behind
    // until the window goes.
    QVERIFY(boxes.first()->testAttribute(Qt::WA_DeleteOnClose));
}

void TestVireloEditorSave::titleProposedAsFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposed");
    // Blanks at the ends are cut and each run of blanks inside becomes one hyphen, so "  Le
    // petit  chat  " gives "le-petit-chat".
    QTest::newRow("blanks at the ends and doubled") << "  Le   petit  chat  " << "le-petit-chat";
    QTest::newRow("accents") << QString::fromUtf8("Été à la mer") << "ete-a-la-mer";
    QTest::newRow("tab inside") << "Les\t saisons" << "les-saisons";
}

void TestVireloEditorSave::titleProposedAsFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, proposed);
    newModule({ 3 }, title);
    // Clicks save directly, without saveThroughBox(), because the test has to stop in the box page
    // and look at the name it offers before anything is written.
    m_editor->on_btnSaveUnit_clicked();
    QCOMPARE(activeStates(), QStringList { "boxFileManagerState" });
    VireloBoxFileManagerV1 *box = m_window->vroDMMWSMgetVireloBoxFileManager();
    QCOMPARE(box->vroGetOpenOrSaveEnum(), VireloBoxFileManagerV1::vroSave);
    QCOMPARE(m_editor->vroEditorGetFile()->title, proposed);
    QCOMPARE(box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->text(), proposed);
}

void TestVireloEditorSave::savedPackageHoldsFilesAndMetadata()
{
    newModule({ 3 }, QString::fromUtf8("Le chêne"));
    const QString dir = m_editor->vroEditorGetFile()->vroFileGetDirectory().absolutePath();
    // A hidden file is the module's; a sub-folder and a link are not.
    QFile hidden(dir + "/data/.legende");
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.write("x");
    hidden.close();
    QVERIFY(QDir().mkpath(dir + "/data/brouillons"));
    QFile draft(dir + "/data/brouillons/vieux.png");
    QVERIFY(draft.open(QIODevice::WriteOnly));
    draft.close();
    // The link points at a picture that is packed itself, so only its being a link can keep it
    // out.
    QVERIFY(QFile::link(dir + "/data/image0.png", dir + "/data/lien.png"));
    form()->teDescription->setPlainText(QString::fromUtf8("Une histoire à remettre en ordre"));
    form()->leAuteur->setText(QString::fromUtf8("Élise Martin"));
    form()->cbLangueRessource->setCurrentText(QStringLiteral("Anglais"));

    bool ok = false;
    const QString path = saveThroughBox(QStringLiteral("le-chene"), &ok);
    QVERIFY(ok);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("le-chene.vro"));
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    VireloMessageBoxV1 *message = shownBox(QStringLiteral("Enregistrement"));
    QVERIFY(message);
    QCOMPARE(boxText(message, "lblTexte"),
             QString::fromUtf8("Votre fichier a été enregistré dans votre ordinateur sous le nom : le-chene.vro"));
    // Saving leaves the modified mark as it was.
    QVERIFY(m_window->isWindowModified());

    // Reads the package with another zip and XML implementation than the program's. It sets the
    // fixed entries aside, compares the rest with the module's directory by name and by content,
    // and collects metadata as pairs of text and language attribute, found by the end of their
    // element path with namespaces stripped.
    const TestSupport::Run run = TestSupport::python(
        "import sys, os, json, zipfile, xml.etree.ElementTree as ET\n"
        "pkg, base = sys.argv[1], sys.argv[2]\n"
        "z = zipfile.ZipFile(pkg)\n"
        "reserved = {'mimetype', 'virelo', 'version', 'meta.xml', 'content.xml', 'META-INF/manifest.xml',\n"
        "            'manifest.rdf', 'lom.xml', 'Thumbnails/thumbnail.png'}\n"
        "listed = [n for n in z.namelist() if n not in reserved]\n"
        "expected = []\n"
        "for folder in ('data/', 'data/sounds/', 'conf/'):\n"
        "    for name in os.listdir(os.path.join(base, folder)):\n"
        "        p = os.path.join(base, folder, name)\n"
        "        if os.path.isfile(p) and not os.path.islink(p):\n"
        "            expected.append(folder + name)\n"
        "same = all(z.read(n) == open(os.path.join(base, n), 'rb').read() for n in listed)\n"
        "root = ET.fromstring(z.read('lom.xml'))\n"
        "def local(e): return e.tag.rsplit('}', 1)[-1]\n"
        "def texts(path):\n"
        "    out = []\n"
        "    def walk(e, trail):\n"
        "        trail = trail + [local(e)]\n"
        "        if '/'.join(trail).endswith(path) and (e.text or '').strip():\n"
        "            out.append([e.text.strip(), e.get('language', '')])\n"
        "        for c in e: walk(c, trail)\n"
        "    walk(root, [])\n"
        "    return out\n"
        "print(json.dumps({'listed': listed, 'expected': expected, 'same': same,\n"
        "  'title': texts('general/title/string'), 'description': texts('general/description/string'),\n"
        "  'language': texts('general/language'), 'entity': texts('contribute/entity'),\n"
        "  'role': texts('contribute/role/value'), 'cost': texts('rights/cost/value'),\n"
        "  'copyright': texts('rights/copyrightAndOtherRestrictions/value')}))\n",
        { path, dir });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject found = QJsonDocument::fromJson(run.out).object();
    QVERIFY2(!found.isEmpty(), run.out.constData());
    const QJsonArray listed = found.value("listed").toArray();
    // Compared as ordered lists: a missing entry, an extra one and a different order within a
    // folder all fail here.
    QCOMPARE(listed, found.value("expected").toArray());
    QVERIFY(listed.contains(QStringLiteral("data/.legende")));
    QVERIFY(listed.contains(QStringLiteral("conf/modules.conf")));
    // The test has added no sound, so this one comes from the new module itself.
    QVERIFY(listed.contains(QStringLiteral("data/sounds/defaultInstructionOrdre.ogg")));
    QVERIFY(!listed.contains(QStringLiteral("data/lien.png")));
    QVERIFY(found.value("same").toBool());
    // data/ first, then data/sounds/, then conf/.
    QVERIFY(listed.first().toString().startsWith("data/") && !listed.first().toString().startsWith("data/sounds/"));
    QCOMPARE(listed.last().toString(), QStringLiteral("conf/modules.conf"));

    // Takes the first pair found for a key. A key without a hit gives an empty text, which then
    // fails its comparison.
    const auto first = [&](const char *key) { return found.value(key).toArray().at(0).toArray(); };
    QCOMPARE(first("title").at(0).toString(), QString::fromUtf8("Le chêne"));
    // The language chosen in the form, "Anglais", ends up as the code "eng" on the title and the
    // description as well as in the language field.
    QCOMPARE(first("title").at(1).toString(), QStringLiteral("eng"));
    QCOMPARE(first("description").at(0).toString(), QString::fromUtf8("Une histoire à remettre en ordre"));
    QCOMPARE(first("description").at(1).toString(), QStringLiteral("eng"));
    QCOMPARE(first("language").at(0).toString(), QStringLiteral("eng"));
    QCOMPARE(first("cost").at(0).toString(), QStringLiteral("no"));
    QCOMPARE(first("copyright").at(0).toString(), QStringLiteral("yes"));
    QVERIFY(found.value("role").toString().contains("author") || QJsonDocument(found.value("role").toArray()).toJson().contains("author"));
    const QByteArray entity = QJsonDocument(found.value("entity").toArray()).toJson();
    QVERIFY2(entity.contains("FN:\\u00c9lise Martin") || entity.contains("FN:Élise Martin"), entity.constData());
    // In a vCard the N field lists the family name first and the given name second. The author is
    // typed as one string, so it goes whole into the second place and the first stays empty.
    QVERIFY2(entity.contains("N:;\\u00c9lise Martin;;;") || entity.contains("N:;Élise Martin;;;"), entity.constData());
}

void TestVireloEditorSave::shippedModuleSavedReopensAlike()
{
    // The shipped module, opened in the window, changed nowhere, saved under another name.
    QSharedPointer<VireloFileV1> module = m_window->vroDMMWSMgetVireloFile();
    // Opened in the file object that the window shares, so the editor finds it as the current
    // module.
    QVERIFY(module->vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")));
    const VireloModuleConfigV1 shipped =
        VireloModuleConfigV1::read(module->vroFileGetDirectory().absolutePath(), VireloModuleConfigV1::Editor);
    QVERIFY(!shipped.exercices.isEmpty());
    m_editor->vroEditorSetMainWindow(m_window);
    m_editor->on_btnModifyCurrentUnit_clicked();
    // Page 4 is the save step. The checks on its buttons make sense only once the editor has been
    // asked to go there.
    m_editor->slotVroEditorChangePageRequested(4);
    QVERIFY(form()->btnSaveUnit->isEnabled());
    bool ok = false;
    const QString path = saveThroughBox(QStringLiteral("copie-du-chat"), &ok);
    QVERIFY(ok);

    // A second file object opens the saved package, so the comparison reads what was written and
    // not the directory it was made from.
    QSharedPointer<VireloFileV1> again(new VireloFileV1(nullptr), &QObject::deleteLater);
    QVERIFY(again->vroFileOpen(path, QStringLiteral("zip")));
    const VireloModuleConfigV1 reopened =
        VireloModuleConfigV1::read(again->vroFileGetDirectory().absolutePath(), VireloModuleConfigV1::Editor);
    QCOMPARE(reopened.titre, shipped.titre);
    QCOMPARE(reopened.exercices, shipped.exercices);
    // Equal names in the configuration do not prove that the pictures came along, so each one is
    // decoded from the reopened package.
    for (const VireloModuleConfigV1::Exercice &exercice : reopened.exercices)
        for (const VireloModuleConfigV1::Etape &etape : exercice.etapes)
            QVERIFY2(!QImage(again->vroFileGetDirectory().absoluteFilePath("data/" + etape.image)).isNull(),
                     qPrintable(etape.image));
}

QString TestVireloEditorSave::saveTwice(const QString &fault, QByteArray *before, QSignalSpy **spy)
{
    newModule({ 3 });
    bool ok = false;
    const QString path = saveThroughBox(QStringLiteral("le-chat"), &ok);
    // Leaves before the spy is made, so the caller's pointer stays null and its check on path and
    // spy fails the test.
    if (!ok)
        return QString();
    *before = readAll(path);
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    m_editor->slotVroEditorChangePageRequested(4);

    // The teacher adds a picture and saves again over the first package.
    const QString dir = m_editor->vroEditorGetFile()->vroFileGetDirectory().absolutePath();
    const QString added = dir + "/data/nouvelle.png";
    m_editor->appendStepItem(m_editor->writeTemporaryImageFile(TestSupport::makePicture(m_sources.filePath("nouvelle.png"), Qt::black)), "n", QString());
    // This fault is set before the click on save because the editor meets it there: it stays out
    // of the box page, and the function returns early with the folder and the limits untouched.
    if (fault == QLatin1String("unreadable"))
        QFile::setPermissions(added, QFileDevice::WriteOwner);
    // The spy is created after the first save, so it counts only the second. It is handed to the
    // caller, who has to delete it.
    VireloBoxFileManagerV1 *box = m_window->vroDMMWSMgetVireloBoxFileManager();
    *spy = new QSignalSpy(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    m_editor->on_btnSaveUnit_clicked();
    if (activeStates() != QStringList { "boxFileManagerState" })
        return path;
    const QString folder = QFileInfo(path).absolutePath();
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const struct rlimit saved = limit;
    if (fault == QLatin1String("gone")) {
        // The picture goes once the box page is open, after the editor has prepared the module and
        // before the package is written.
        QFile::remove(added);
    } else if (fault == QLatin1String("readonly")) {
        // Without the write permission the folder can still be entered and its files read, but no
        // file can be created or replaced in it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else if (fault == QLatin1String("full")) {
        // The disk fills up half-way through the new package.
        ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, which allows raising it again afterwards. A first
        // package of 40000 bytes would stop the new one at 20000. With the signal ignored above, a
        // write past that point returns an error where it would otherwise end the process.
        limit.rlim_cur = rlim_t(before->size() / 2);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The same name as the first time, so the box asks before overwriting, and that question is
    // answered with OK below.
    box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->setText(QStringLiteral("le-chat"));
    box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
    if (VireloMessageBoxV1 *confirm = shownBox(QStringLiteral("Confirmation")))
        QMetaObject::invokeMethod(confirm, "on_btnOK_clicked");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and permissions are put back whatever the fault was, and before the caller checks
    // anything. A failed check would otherwise leave later tests unable to write.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void TestVireloEditorSave::failedSaveKeepsPreviousModule_data()
{
    QTest::addColumn<QString>("fault");
    // Tells whether the save got as far as the box page reporting a result. For the unreadable
    // picture the editor gives up earlier, so no signal is expected and the message names the
    // file.
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    const QString failed = QString::fromUtf8("Votre fichier n'a pas pu être enregistré...");
    QTest::newRow("disk full half-way") << "full" << true << failed;
    QTest::newRow("read-only folder") << "readonly" << true << failed;
    QTest::newRow("unreadable picture") << "unreadable" << false
        << QString::fromUtf8("Le fichier « data/nouvelle.png » du module ne peut pas être lu : le module n'a pas été enregistré.");
}

void TestVireloEditorSave::failedSaveKeepsPreviousModule()
{
    QFETCH(QString, fault);
    QFETCH(bool, written);
    QFETCH(QString, message);
    // Permission bits do not apply to root, so two of the faults would not happen. The size limit
    // holds for root too, so that row still runs.
    if (fault != QLatin1String("full") && ::geteuid() == 0)
        QSKIP("file permissions do not hold back this user");
    QByteArray before;
    QSignalSpy *spy = nullptr;
    const QString path = saveTwice(fault, &before, &spy);
    // Takes over the spy, which is then deleted however the test ends.
    QScopedPointer<QSignalSpy> saved(spy);
    QVERIFY(!path.isEmpty() && saved);
    QCOMPARE(saved->size(), written ? 1 : 0);
    if (written)
        QCOMPARE(saved->first().at(2).toBool(), false);
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    // The earlier package has to be the same byte for byte, so a new version must not be written
    // over it in place.
    QCOMPARE(readAll(path), before);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({ "le-chat*" }, QDir::Files | QDir::Hidden),
             QStringList { "le-chat.vro" });
    VireloMessageBoxV1 *box = shownBox(QStringLiteral("Enregistrement"));
    QVERIFY(box);
    QCOMPARE(boxText(box, "lblTexte"), message);
    QVERIFY(!box->getWink());
    if (written)
        QVERIFY(shownBox(QString::fromUtf8("Erreur de création du fichier d'export !")));
}

void TestVireloEditorSave::pictureGoneBeforeWritingIsNotReportedSaved()
{
    QByteArray before;
    QSignalSpy *spy = nullptr;
    const QString path = saveTwice(QStringLiteral("gone"), &before, &spy);
    QScopedPointer<QSignalSpy> saved(spy);
    QVERIFY(!path.isEmpty() && saved);
    // The package writer leaves the vanished picture out and says it saved.
    QCOMPARE(saved->size(), 1);
    // The reported result is true, yet the message below tells of a failure: the editor has to
    // look beyond this flag before it says that a module is saved.
    QCOMPARE(saved->first().at(2).toBool(), true);
    VireloMessageBoxV1 *box = shownBox(QStringLiteral("Enregistrement"));
    QVERIFY(box);
    QCOMPARE(boxText(box, "lblTexte"), QString::fromUtf8("Votre fichier n'a pas pu être enregistré..."));
    QVERIFY(!box->getWink());
}

void TestVireloEditorSave::tryModeHandsTheModuleOver()
{
    newModule({ 3 }, QStringLiteral("Au jardin"));
    const QString dir = m_editor->vroEditorGetFile()->vroFileGetDirectory().absolutePath();
    // With the old configuration gone, the one read at the end can only have been written by the
    // click on try.
    QFile::remove(dir + "/conf/modules.conf");
    QSignalSpy tried(m_editor, &VireloEditor::signalVroEditorTrySettings);
    // Becomes null by itself when the box is deleted, which is how the end of the test sees that
    // OK really got rid of it.
    QPointer<VireloMessageBoxV1> seen;
    bool fired = false;
    bool found = false;
    QGraphicsView *home = m_window->vroDMMWSMgetVireloPageAccueil();
    // The teacher closes the box once it is on screen.
    QTimer::singleShot(0, m_editor, [&]() {
        // Runs on the first pass of the event loop. The click below returns with the box still
        // open, so the direct checks come first and this closes the box during the wait for fired.
        fired = true;
        for (VireloMessageBoxV1 *box : shownBoxes())
            if (boxText(box, "lblTitre") == QStringLiteral("Passage en mode essai...") && box->parentWidget() == home)
                seen = box;
        found = !seen.isNull();
        if (seen)
            QMetaObject::invokeMethod(seen, "on_btnOK_clicked");
    });
    m_editor->on_btnTrySettings_clicked();
    QCOMPARE(tried.size(), 1);
    // The receiver gets the very file object the window holds, not a copy.
    QCOMPARE(tried.first().first().value<QSharedPointer<VireloFileV1>>(), m_window->vroDMMWSMgetVireloFile());
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    VireloMessageBoxV1 *box = shownBox(QStringLiteral("Passage en mode essai..."));
    QVERIFY(box);
    QCOMPARE(box->getMode(), VireloMessageBoxV1::vroOKButton);
    QCOMPARE(boxText(box, "lblTexte"),
             QString::fromUtf8("Vous êtes en mode <b>essai</b>. Si les paramètres des exercices vous conviennent, "
                               "revenez dans l'éditeur pour <b>enregistrer</b> ou <b>publier</b>."));
    QTRY_VERIFY(fired);
    QVERIFY(found);
    QTRY_VERIFY(seen.isNull());
    QVERIFY(!shownBox(QStringLiteral("Passage en mode essai...")));
    // What the exercises read is what the editor shows; no package was written.
    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(dir, VireloModuleConfigV1::HomeState);
    QCOMPARE(config.titre, QStringLiteral("Au jardin"));
    QCOMPARE(config.exercices.size(), 1);
    QCOMPARE(config.exercices.first().etapes.size(), 3);
    // Trying needs no saved package, so the module still has no file name.
    QVERIFY(m_editor->vroEditorGetFile()->fileName.isEmpty());
}

void TestVireloEditorSave::summary_data()
{
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<bool>("associate");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("redLines");
    QTest::addColumn<int>("bigRedLines");
    const QString few = QString::fromUtf8("Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !");
    const QString noText = QString::fromUtf8("Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"");
    QTest::newRow("exercises of 3 and 2 pictures")
        << QList<int> { 3, 2 } << false
        << QStringList { "Nombre d'exercices : 2 exercices.", "Nombre d'images 5.", QString::fromUtf8("Exercice N°1"),
                         "Nombre d'images dans l'exercice : 3", QString::fromUtf8("Exercice N°2"),
                         "Nombre d'images dans l'exercice : 2", few }
        << QStringList { few } << 3;
    QTest::newRow("one exercise")
        << QList<int> { 3 } << false
        << QStringList { " Nombre d'exercices : 1 exercice.", "Nombre d'images 3.", "Nombre d'images dans l'exercice : 3" }
        << QStringList() << 0;
    // The missing text is reported once for each picture, so three pictures give three red lines,
    // while the list of lines to look for needs it only once.
    QTest::newRow("associate without texts")
        << QList<int> { 3 } << true << QStringList { "Consigne Associe Textes et images", noText }
        << QStringList { noText, noText, noText } << 3;
}

void TestVireloEditorSave::summary()
{
    QFETCH(QList<int>, pictures);
    QFETCH(bool, associate);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, redLines);
    QFETCH(int, bigRedLines);
    // Texts are left out exactly when the associate exercise is on, which is the case that lacks
    // them.
    newModule(pictures, QStringLiteral("Le petit chat"), !associate);
    form()->chkbAssocieTextesImages->setChecked(associate);
    form()->leAuteur->setText(QStringLiteral("Paul"));
    m_editor->slotVroEditorChangePageRequested(4);
    QVERIFY(form()->btnShowAbstract->isEnabled());
    QTest::mouseClick(form()->btnShowAbstract, Qt::LeftButton);
    QCOMPARE(activeStates(), QStringList { "printPageState" });

    QTextDocument *document = m_window->vroDMMWgetTexte()->document();
    const QString text = document->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Titre du module : Le petit chat\n")), qPrintable(text));
    const QStringList big { "Il y a quelque chose qui ne va pas !",
                            QString::fromUtf8("Les lignes en rouge vous indiqueront où se situe l'erreur."),
                            QString::fromUtf8("Cliquez sur le bouton \"Retour\" en bas d'écran et faites les corrections nécessaires.") };
    // The three introductory sentences appear together or not at all, depending on whether any
    // error is expected.
    for (const QString &line : big)
        QCOMPARE(text.contains(line), bigRedLines > 0);
    QVERIFY(text.contains(QStringLiteral("Auteur : Paul")));
    QVERIFY(text.contains(QStringLiteral("Consigne Images en ordre\n")));
    QVERIFY(text.contains(QStringLiteral("Remets les images en ordre.")));
    QVERIFY(text.contains(QString::fromUtf8("L'activité Ecoute n'est pas activée.")));
    int from = 0;
    for (const QString &line : lines) {
        // Each search starts where the last hit ended, so the lines also have to come in order:
        // the count of 2 pictures is looked for only after "Exercice N°2".
        const int at = text.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + " after " + text.mid(from, 80)));
        from = at + line.size();
    }

    // The colours: red and big red lines, nothing else red.
    QStringList red;
    int big14 = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of text in a single format. Red at 14 points counts as an
            // introductory sentence, and red in another size is kept as an error line.
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().foreground().color() != QColor(Qt::red))
                continue;
            if (fragment.charFormat().fontPointSize() == 14)
                ++big14;
            else
                red << fragment.text();
        }
    }
    QCOMPARE(red, redLines);
    QCOMPARE(big14, bigRedLines);

    // Printed, the summary reads the same.
    QVERIFY(TestSupport::haveTool(QStringLiteral("pdftotext")));
    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath("resume.pdf"));
    document->print(&printer);
    QProcess pdftotext;
    // The final "-" sends the text to standard output, where the test reads it.
    pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), out.filePath("resume.pdf"), QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    QCOMPARE(pdftotext.exitCode(), 0);
    // Line breaks and runs of blanks become single blanks, so a sentence wrapped on the page is
    // still found.
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(printed.contains(QStringLiteral("Titre du module : Le petit chat")), qPrintable(printed));
    // (Tabs let the PDF reader put neighbouring pieces in another order.)
    for (const QString &line : lines)
        QVERIFY2(printed.contains(line.trimmed()), qPrintable(line + " in " + printed));

    // "Retour" goes back to the editor.
    m_window->findChild<QPushButton *>(QStringLiteral("btnBackToPreviousPage"))->click();
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
}

void TestVireloEditorSave::publishAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("backToSave");
    QTest::newRow("accepted") << 1 << true;
    QTest::newRow("refused") << -1 << false;
    QTest::newRow("other") << 0 << false;
}

void TestVireloEditorSave::publishAnswers()
{
    QFETCH(int, code);
    QFETCH(bool, backToSave);
    newModule({ 3 });
    m_editor->slotVroEditorChangePageRequested(4);
    m_editor->on_btnMediathequePush_clicked();
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorMediathequePush);
    QVERIFY(m_editor->m_stepBar->isHidden());
    QVERIFY(form()->frBtnSave->isHidden());
    QVERIFY(!form()->vroMediathequePush->isHidden());
    QVERIFY(m_window->isWindowModified());
    // The widget's answer is sent by hand, so the three codes can be tried without an upload.
    emit form()->vroMediathequePush->signalMediathequePushFileUploaded(code);
    QCOMPARE(form()->swAssistant->currentWidget(),
             backToSave ? form()->pageEditorSave : form()->pageEditorMediathequePush);
    QCOMPARE(m_editor->m_stepBar->isHidden(), !backToSave);
    // Only an accepted upload counts as keeping the work: code 1 clears the modified mark, while
    // -1 and 0 leave it and stay on the publishing page.
    QCOMPARE(m_window->isWindowModified(), !backToSave);
    // Closing the widget always leads back to the save step.
    emit form()->vroMediathequePush->signalMediathequePushCloseOrHide();
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorSave);
    QVERIFY(!m_editor->m_stepBar->isHidden());
}

void TestVireloEditorSave::publishesTheSavedModule()
{
    TestSupport::LocalPlatform &platform = m_platform;
    VireloNetworkAccessManagerV1 *manager = vroApp()->getNetworkAccessManager();
    // Attached before the login begins, so that a fast answer is not lost. Publishing needs the
    // signed-in session.
    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(kLogin, kPassword);
    manager->vroSSOLogin();
    QVERIFY(QTest::qWaitFor([&]() { return !status.isEmpty(); }, 30000));
    QCOMPARE(status.last().first().toInt(), 1);

    newModule({ 3 }, QString::fromUtf8("Le chêne"));
    bool ok = false;
    const QString saved = saveThroughBox(QStringLiteral("le-chene"), &ok);
    QVERIFY(ok);
    // Clears the save message, so a box that shows up later belongs to the publishing and its text
    // can go into the failure report.
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    m_editor->slotVroEditorChangePageRequested(4);
    QVERIFY(m_window->isWindowModified());

    // Remembers which temporary directories exist before the upload. The package the widget writes
    // is then looked for only in directories that are new.
    QSet<QString> before;
    for (const QFileInfo &info : QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        before.insert(info.absoluteFilePath());
    QTest::mouseClick(form()->btnMediathequePush, Qt::LeftButton);
    VireloMediathequePushV1 *push = form()->vroMediathequePush;
    QVERIFY(push->isVisible());
    QSignalSpy uploaded(push, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(push->findChild<QPushButton *>(QStringLiteral("btnVireloMediathequePushUpload")), Qt::LeftButton);
    const bool answered = QTest::qWaitFor([&]() { return !uploaded.isEmpty(); }, 60000);
    // On failure this shows the widget's own log, the number of boxes on screen and the text of
    // the first one, as the upload runs in the background and leaves little else to go by.
    QVERIFY2(answered, qPrintable(push->findChild<QPlainTextEdit *>(QStringLiteral("teVireloMediathequePushLog"))->toPlainText()
                                  + QString::number(shownBoxes().size()) + (shownBoxes().isEmpty() ? QString() : boxText(shownBoxes().first(), "lblTexte"))));
    QCOMPARE(uploaded.first().first().toInt(), 1);

    // Back on the save step, the step bar shown, the module no longer marked modified.
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorSave);
    QVERIFY(m_editor->m_stepBar->isVisible());
    QVERIFY(!m_window->isWindowModified());

    // The platform received the very package the widget wrote, from the files the editor
    // listed: the same entries, the module's files byte for byte, as in the saved package.
    const QByteArray received = readAll(platform.dataPath() + "/mediatheque/1001/package");
    // An empty package could equal an unreadable file in the search below, because readAll() gives
    // the same empty result for both.
    QVERIFY(!received.isEmpty());
    bool found = false;
    for (const QFileInfo &info : QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!before.contains(info.absoluteFilePath()) && readAll(info.absoluteFilePath() + "/le-chene.vro") == received)
            found = true;
    QVERIFY2(found, "the package sent is not the one written");
    QTemporaryDir copy;
    QFile sent(copy.filePath("sent.vro"));
    QVERIFY(sent.open(QIODevice::WriteOnly));
    sent.write(received);
    sent.close();
    // Compares the saved package with the one received: the same entries in the same order and
    // with the same bytes. Four metadata files are left out of the comparison.
    const TestSupport::Run run = TestSupport::python(
        "import sys, zipfile\n"
        "a, b = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2])\n"
        "skip = {'meta.xml', 'lom.xml', 'content.xml', 'manifest.rdf'}\n"
        "na = [n for n in a.namelist() if n not in skip]\n"
        "nb = [n for n in b.namelist() if n not in skip]\n"
        "assert na == nb, (na, nb)\n"
        "assert all(a.read(n) == b.read(n) for n in na)\n"
        "print(len([n for n in na if n.startswith(('data/', 'conf/'))]), end='')\n",
        { saved, copy.filePath("sent.vro") });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Two equal but nearly empty packages would pass the script, so the entries under data/ and
    // conf/ must number at least 3 + 4 + 1, that is 8.
    QVERIFY(run.out.toInt() >= 3 + 4 + 1);

    // The network manager belongs to the application and outlives the window, so the session is
    // ended here and not left to whatever runs next.
    manager->resetSSOState();
}

VIRELO_TEST_MAIN(TestVireloEditorSave)

#include "tst_vireloeditorsave.moc"
