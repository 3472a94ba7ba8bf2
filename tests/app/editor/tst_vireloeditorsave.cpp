/*
 * Exercises the editor's saving, trying, publishing and summary through a real main window, then
 * checks what a user or the disk would show: active states, message boxes, package contents and
 * files held by a local service. One local platform serves the whole run, so files stored in a
 * teacher's box outlive the test that put them there. The window and editor, by contrast, are
 * rebuilt before each test row and destroyed after it, and the shared network manager's sign-in is
 * reset then too. Message boxes, sign-in windows and progress bars are found by scanning the
 * application's widgets, so leftovers from an earlier step must be deleted before boxes are
 * counted.
 */
#include "localplatform.h"
#include "editortestsupport.h"
#include "testsupport.h"

#include "dunmarshmainwindow.h"
#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelodownloadprogressbar/virelodownloadprogressbar.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelossologinv1/virelossologinv1.h"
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
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The framework message boxes on screen.
QList<VireloMessageBoxV1 *> shownBoxes()
{
    // The list is a snapshot of pointers, which is why callers can delete the boxes while looping
    // over it.
    QList<VireloMessageBoxV1 *> found;
    // allWidgets() also lists widgets embedded in a parent. topLevelWidgets() would miss a box
    // that is a child of the window or of the home view.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (box->isVisible())
                found.append(box);
    return found;
}

// Finds the label by its object name inside the box, which must not be null. A missing label and
// an empty one both give an empty string, so a renamed label shows up as a failed text comparison
// rather than a crash.
QString boxText(VireloMessageBoxV1 *box, const char *label)
{
    const QLabel *found = box->findChild<QLabel *>(QLatin1String(label));
    return found ? found->text() : QString();
}

// The shown box whose title is that text (null when none).
VireloMessageBoxV1 *shownBox(const QString &title)
{
    // Returns the first match only, so two boxes with the same title look like one here. Tests
    // that require a single message also check shownBoxes().size().
    for (VireloMessageBoxV1 *box : shownBoxes())
        if (boxText(box, "lblTitre") == title)
            return box;
    return nullptr;
}

// A file that cannot be opened reads the same as an empty one. Check for non-empty contents before
// relying on a comparison, as the publishing and cancelled-save tests do.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kLogin = QStringLiteral("elise.lefevre@ecole.example");
// The colon, slash and space all carry meaning in a URL, so the sign-ins below also show that such
// characters reach the service intact.
const QString kPassword = QStringLiteral("Mot:de/passe 1");
// A teacher whose personal box holds next to nothing, and one whose file service answers
// each upload only after a long pause.
const QString kFullLogin = QStringLiteral("paul.plein@ecole.example");
const QString kSlowLogin = QStringLiteral("lea.lente@ecole.example");
// Handed to the platform as the pause before it answers this teacher's uploads. It must be long
// enough for a test to cancel, close or leave while the answer is pending, and stay well under the
// 30-second waits for the result.
const int kSlowSeconds = 4;

// The sign-in window the network access manager shows when it has no credentials.
VireloSSOLoginV1 *shownSignInWindow()
{
    // Looks at top-level widgets only, so it relies on the sign-in form being a window of its own.
    // The null result when none is shown lets cleanup() delete whatever this returns without a
    // test.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<VireloSSOLoginV1 *>(widget))
            if (form->isVisible())
                return form;
    return nullptr;
}

// The first part of the box that does not show whole (empty when all do): a label shorter
// than its wrapped text or its picture, a part outside the box, the box outside its parent.
QString clippedPart(VireloMessageBoxV1 *box)
{
    // The checks stop at the first fault and return a text naming it. Comparing that text with an
    // empty string makes the failing part appear in the test output.
    const QRect inside = box->rect();
    for (QWidget *part : box->findChildren<QWidget *>()) {
        // isVisibleTo(box) asks whether the part would show if the box did. Parts hidden on
        // purpose are skipped, whatever the state of the box's own ancestors.
        if (!part->isVisibleTo(box))
            continue;
        // A nested part's position is relative to its direct parent, so it is mapped to the box's
        // coordinates before being compared with the box's rectangle.
        const QRect area(part->mapTo(box, QPoint(0, 0)), part->size());
        if (!inside.contains(area))
            return part->objectName() + QStringLiteral(" leaves the box");
        if (auto *label = qobject_cast<QLabel *>(part)) {
            // heightForWidth() gives the height the wrapped text needs at the label's present
            // width. A label 45 pixels high whose text needs 60 is reported as cut.
            if (label->wordWrap() && label->height() < label->heightForWidth(label->width()))
                return label->objectName() + QStringLiteral(" cut");
            // A label may be capped below its picture's height on purpose, so the smaller of the
            // two heights is required. With a picture 128 high and a maximum of 64, a label of 64
            // passes and one of 50 is reported.
            if (!label->pixmap(Qt::ReturnByValue).isNull() && label->height() < qMin(label->pixmap(Qt::ReturnByValue).height(), label->maximumHeight()))
                return label->objectName() + QStringLiteral(" picture cut");
        }
    }
    // geometry() is expressed in the parent's coordinates, so it can be compared directly with the
    // parent's rect(). A box without a parent skips this check.
    if (box->parentWidget() && !box->parentWidget()->rect().contains(box->geometry()))
        return QStringLiteral("the box leaves its parent");
    return QString();
}

// Searches all widgets because the bar may be embedded in another one. Null also serves as an
// answer: the test that leaves the box page uses it to show that the bar has gone.
VireloDownloadProgressBar *shownProgressBar()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *bar = qobject_cast<VireloDownloadProgressBar *>(widget))
            if (bar->isVisible())
                return bar;
    return nullptr;
}

} // namespace

// The editor's save step driven in the main window as a teacher drives it: the module
// prepared and saved through the box file manager, the save message, trying, publishing to
// the local platform, and the summary in the print page.
class TestVireloEditorSave : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these three by name: initTestCase() once before the first test, init() and
    // cleanup() around each test function, and around each data row where the function has a _data
    // partner.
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
    void tryMessageShowsWhole_data();
    void tryMessageShowsWhole();
    void summary_data();
    void summary();
    void publishAnswers_data();
    void publishAnswers();
    void publishesTheSavedModule();
    void cancelledSignInOpensNoPublishing();
    void boxRefusalShowsItsReason();
    void cancelledBoxSaveTellsWhatHappened();
    void closingDuringBoxSaveWaitsForIt();
    void leavingTheBoxPageEndsItsUpload();

private:
    // Usable only between init() and cleanup(), since m_editor is null outside them.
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
    bool signIn(const QString &login, const QString &password = kPassword);
    // From the save step into the personal box under that name (the answer comes later).
    bool startSaveToPersonalBox(const QString &name);
    QString personalBoxFile(const QString &login, const QString &name) const;

    // Holds the pictures the tests generate and the thumbnail extracted from a package. It lasts
    // for the whole run, and newModule() reuses the names image0.png, image1.png and so on,
    // overwriting the files of earlier tests.
    QTemporaryDir m_sources;
    // Started once and never emptied between tests. Tests that store files in the same teacher's
    // box must use different names or allow for what is already there.
    TestSupport::LocalPlatform m_platform;
    // A guarded pointer that becomes null when the window is destroyed, so deleting it in
    // cleanup() is harmless even if the window has already gone.
    QPointer<DunmarshMainWindow> m_window;
    // Found among the window's children and destroyed with the window. It is never deleted
    // separately, only set back to null.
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
    // A quota of 1000 bytes is less than a three-picture package needs, so the service refuses
    // this teacher's upload for lack of space.
    QJsonObject full = TestSupport::LocalPlatform::user(kFullLogin, kPassword);
    full.insert("boxQuotaBytes", 1000);
    QJsonObject slow = TestSupport::LocalPlatform::user(kSlowLogin, kPassword);
    slow.insert("filesStallSeconds", kSlowSeconds);
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(kLogin, kPassword, identity), full, slow },
                             QStringLiteral("127.0.0.1"), QString(), QString(), 900));
    // The addresses are known only once the platform has started, and the editor reads its service
    // address while being built. These variables must therefore be set after start() and before
    // the first init(). The base address ends with a slash, so the sub-paths are appended
    // directly.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_WEBADMINFILES", (m_platform.baseUrl() + "webadmin-files/").toUtf8());
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", (m_platform.baseUrl() + "mediatheque/").toUtf8());
}

void TestVireloEditorSave::init()
{
    m_window = new DunmarshMainWindow(nullptr);
    // Closing must hide the window without destroying it: the test that quits during a save still
    // asks the window whether it is visible afterwards.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    // The first states become active once the event loop has run, hence the retrying comparison.
    // Triggering the editor action below takes effect at once and is compared directly.
    QTRY_COMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    m_editor = m_window->findChild<VireloEditor *>();
    QVERIFY(m_editor);
}

void TestVireloEditorSave::cleanup()
{
    // Boxes go first because they may be children of the window. Deleting the window first would
    // destroy them behind the list's back.
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    delete m_window;
    m_editor = nullptr;
    // The network manager is shared and outlives the window. Without this reset, a test that
    // expects to be signed out would inherit the sign-in of the one before it.
    VireloNetworkAccessManagerV1::vroShared()->resetSSOState();
    // Left open only when a test stops half-way. Being a top-level window, it would otherwise be
    // found by the next test.
    delete shownSignInWindow();
}

bool TestVireloEditorSave::signIn(const QString &login, const QString &password)
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    // The spy is in place before the sign-in starts, so an answer that comes at once is still
    // recorded.
    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(login, password);
    manager->vroSSOLogin();
    // A status of 1 is success. The left operand guards the right one: after a timeout the spy is
    // empty and last() is never reached.
    return QTest::qWaitFor([&]() { return !status.isEmpty(); }, 30000) && status.last().first().toInt() == 1;
}

// Gives up at the first step that did not take effect, so a false result means the upload was
// never asked for. True means only that the button was clicked; the outcome arrives through
// signalVroFileSaved. A confirmation about replacing a file is not answered here.
bool TestVireloEditorSave::startSaveToPersonalBox(const QString &name)
{
    m_editor->on_btnSaveUnit_clicked();
    if (activeStates() != QStringList { "boxFileManagerState" })
        return false;
    VireloBoxFileManagerV1 *box = m_window->vroDMMWSMgetVireloBoxFileManager();
    box->findChild<QPushButton *>(QStringLiteral("btnBoxPerso"))->click();
    if (box->vroGetCurrentLocation() != VireloBoxFileManagerV1::vroBoxPerso)
        return false;
    // The name goes in without its extension: "le-chat" is stored as "le-chat.vro", and that full
    // name is what personalBoxFile() must be given.
    box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->setText(name);
    box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
    return true;
}

QString TestVireloEditorSave::personalBoxFile(const QString &login, const QString &name) const
{
    // Points straight into the platform's data folder, so a test sees what the service really
    // stored without asking the application.
    return m_platform.dataPath() + "/files/personal/" + login + "/dunmarsh-marbelune/" + name;
}

QStringList TestVireloEditorSave::activeStates() const
{
    // Whole lists are compared, so an unexpected extra state fails as surely as a missing one. The
    // expected names are written in alphabetical order.
    return TestSupport::activeStates(m_window);
}

void TestVireloEditorSave::newModule(const QList<int> &pictures, const QString &title, bool withTexts)
{
    m_editor->on_btnCreateUnit_clicked();
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    // Counts pictures across exercises, so names, texts and colours carry on from one to the next.
    // For { 3, 2 } the first exercise gets image0 to image2 in red, green and blue, and the second
    // image3 and image4 in yellow and cyan. Colours repeat after six pictures.
    int made = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        // A new module already has its first exercise, so one is added only from the second
        // onwards.
        if (i > 0)
            m_editor->on_btnAjouteExercice_clicked();
        form()->leTitreExercice->setText(QStringLiteral("Exercice %1").arg(i + 1));
        // setText() does not emit editingFinished, so the slot is called by hand for the editor to
        // take the title in. The module title below needs the same.
        m_editor->on_leTitreExercice_editingFinished();
        for (int j = 0; j < pictures.at(i); ++j, ++made) {
            const QString picture = TestSupport::makePicture(m_sources.filePath(QStringLiteral("image%1.png").arg(made)), colours[made % 6]);
            // The picture is first copied to the module's data folder under its own file name.
            // Later steps rely on that, for instance to find data/image0.png or data/nouvelle.png.
            m_editor->appendStepItem(m_editor->writeTemporaryImageFile(picture),
                                     withTexts ? QStringLiteral("Texte %1").arg(made) : QString(), QString());
        }
    }
    form()->leTitreGeneral->setText(title);
    m_editor->on_leTitreGeneral_editingFinished();
}

QString TestVireloEditorSave::saveThroughBox(const QString &name, bool *ok)
{
    return TestSupport::saveThroughBox(m_window, [this]() { m_editor->on_btnSaveUnit_clicked(); }, name, ok);
}

void TestVireloEditorSave::formHoldsThePublishingWidgetAndIcons()
{
    VireloMediathequePushV1 *push = form()->vroMediathequePush;
    QCOMPARE(push->objectName(), QStringLiteral("vroMediathequePush"));
    QCOMPARE(push->parentWidget(), form()->pageEditorMediathequePush);
    // isHidden() tells whether the widget itself was hidden, whatever page is current. isVisible()
    // would also be false merely because its page is not the one shown.
    QVERIFY(push->isHidden());
    QCOMPARE(push->vroGetServiceDistant(), vroMediatheque);
    for (const char *name : { ":/icons/try", ":/icons/disk", ":/icons/mediathequeUp", ":/icons/dataDown" }) {
        // An icon whose resource is missing yields a null image, which separates a wrong path from
        // a picture that exists but is blank.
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
    // Enabled first, so the final check cannot pass merely because the action was disabled from
    // the start.
    print->setEnabled(true);
    m_editor->on_btnCreateUnit_clicked();
    QVERIFY(!print->isEnabled());
}

void TestVireloEditorSave::saveResultTexts_data()
{
    // The location is the number behind the box file manager's enumeration, cast back in the test:
    // 0 the computer, 1 the personal box, 2 a shared box, 3 the media library.
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    const QString saved = QString::fromUtf8("Votre fichier a été enregistré dans ");
    QTest::newRow("disk") << 0 << "/home/eleve/dunmarsh/vrobox/le-chat.vro" << true
                          << saved + "votre ordinateur sous le nom : le-chat.vro<br/>dans le dossier : /home/eleve/dunmarsh/vrobox";
    // Names and folders are shown as text, never as markup.
    QTest::newRow("disk, markup in the folder") << 0 << "/home/eleve/<b>&/x.vro" << true
                          << saved + "votre ordinateur sous le nom : x.vro<br/>dans le dossier : /home/eleve/&lt;b&gt;&amp;";
    // The folder is given only for a file on the computer. Here "boite/mon-module.vro" is
    // announced as "mon-module.vro" and "boite" is dropped. With an empty path, as in the "no
    // path" row, the sentence ends after the place.
    QTest::newRow("personal box") << 1 << "boite/mon-module.vro" << true
                                  << saved + "votre vroBox personnelle sous le nom : mon-module.vro";
    QTest::newRow("shared box, plain name") << 2 << "partage.vro" << true
                                            << saved + QString::fromUtf8("une vroBox partagée sous le nom : partage.vro");
    QTest::newRow("media library") << 3 << "m.vro" << true
                                   << saved + QString::fromUtf8("Virelo-Médiathèque sous le nom : m.vro");
    // (A value outside the four places cannot be carried by the enumeration without undefined
    // behaviour, so "un endroit inconnu" is not reached from here.)
    QTest::newRow("no path") << 1 << "" << true << saved + "votre vroBox personnelle";
    // On failure neither the place nor the path is mentioned, whatever was passed.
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
    // Emitting the signal directly tests the wording without writing a file; the paths in the rows
    // need not exist.
    emit m_window->vroDMMWSMgetVireloBoxFileManager()->signalVroFileSaved(
        VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation(location), path, ok);
    const QList<VireloMessageBoxV1 *> boxes = shownBoxes();
    // The editor is bound a second time just above. Two connections to the signal would show two
    // boxes here.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxText(boxes.first(), "lblTitre"), QStringLiteral("Enregistrement"));
    QCOMPARE(boxText(boxes.first(), "lblTexte"), text);
    QCOMPARE(boxes.first()->getWink(), ok);
    QCOMPARE(boxes.first()->parentWidget(), m_window.data());
    // The message has to free itself when closed, since the tests show it standing on its own
    // after the slot has returned.
    QVERIFY(boxes.first()->testAttribute(Qt::WA_DeleteOnClose));
}

void TestVireloEditorSave::titleProposedAsFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("blanks at the ends and doubled") << "  Le   petit  chat  " << "le-petit-chat";
    // Three changes at once: accents are removed, capitals lowered and each blank becomes a
    // hyphen, which turns "Été à la mer" into "ete-a-la-mer".
    QTest::newRow("accents") << QString::fromUtf8("Été à la mer") << "ete-a-la-mer";
    // A tab followed by a space is one run of blanks and gives one hyphen, not two.
    QTest::newRow("tab inside") << "Les\t saisons" << "les-saisons";
}

void TestVireloEditorSave::titleProposedAsFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, proposed);
    newModule({ 3 }, title);
    m_editor->on_btnSaveUnit_clicked();
    QCOMPARE(activeStates(), QStringList { "boxFileManagerState" });
    VireloBoxFileManagerV1 *box = m_window->vroDMMWSMgetVireloBoxFileManager();
    QCOMPARE(box->vroGetOpenOrSaveEnum(), VireloBoxFileManagerV1::vroSave);
    // The proposal is checked in two places: in the title of the module's file object, and below
    // in the field the teacher sees on the box page.
    QCOMPARE(m_editor->vroEditorGetFile()->title, proposed);
    QCOMPARE(box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->text(), proposed);
}

void TestVireloEditorSave::savedPackageHoldsFilesAndMetadata()
{
    newModule({ 3 }, QString::fromUtf8("Le chêne"));
    const QString dir = m_editor->vroEditorGetFile()->vroFileGetDirectory().absolutePath();
    // A hidden file is the module's; a sub-folder and a link are not.
    QFile hidden(dir + "/data/.legende");
    // The module's folder is seeded with a hidden file, a sub-folder holding a file, and a link.
    // The script below keeps the first in its expected list and filters out the other two.
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.write("x");
    hidden.close();
    QVERIFY(QDir().mkpath(dir + "/data/brouillons"));
    QFile draft(dir + "/data/brouillons/vieux.png");
    QVERIFY(draft.open(QIODevice::WriteOnly));
    draft.close();
    QVERIFY(QFile::link(dir + "/data/image0.png", dir + "/data/lien.png"));
    form()->teDescription->setPlainText(QString::fromUtf8("Une histoire à remettre en ordre"));
    // Typed after the lone blank the field starts with when nobody is signed in.
    form()->leAuteur->setText(QString::fromUtf8(" Élise Martin "));
    form()->cbLangueRessource->setCurrentText(QStringLiteral("Anglais"));

    bool ok = false;
    const QString path = saveThroughBox(QStringLiteral("le-chene"), &ok);
    QVERIFY(ok);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("le-chene.vro"));
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    VireloMessageBoxV1 *message = shownBox(QStringLiteral("Enregistrement"));
    QVERIFY(message);
    QCOMPARE(boxText(message, "lblTexte"),
             QString::fromUtf8("Votre fichier a été enregistré dans votre ordinateur sous le nom : le-chene.vro<br/>dans le dossier : ")
                 + QFileInfo(path).absolutePath());
    QCOMPARE(shownBoxes().size(), 1);
    // Saved: the window no longer shows the modified mark.
    QVERIFY(!m_window->isWindowModified());

    // Python's zipfile reads the package independently of the application. The expected list
    // follows os.listdir() over data/, data/sounds/ and conf/, with the first picture moved to the
    // front. os.listdir() does not sort, and the lists are compared element by element, so the
    // package must keep the folder's own order. texts() matches the end of an element's path with
    // namespaces removed and returns pairs of text and language attribute.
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
        "expected.remove(sys.argv[3]); expected.insert(0, sys.argv[3])\n"
        "open(sys.argv[4], 'wb').write(z.read('Thumbnails/thumbnail.png'))\n"
        "meta = ET.fromstring(z.read('meta.xml'))\n"
        "dc = [e.text for e in meta.iter('{http://purl.org/dc/elements/1.1/}language')]\n"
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
        "print(json.dumps({'listed': listed, 'expected': expected, 'same': same, 'dc': dc,\n"
        "  'title': texts('general/title/string'), 'description': texts('general/description/string'),\n"
        "  'language': texts('general/language'), 'entity': texts('contribute/entity'),\n"
        "  'role': texts('contribute/role/value'), 'cost': texts('rights/cost/value'),\n"
        "  'copyright': texts('rights/copyrightAndOtherRestrictions/value')}))\n",
        { path, dir, QStringLiteral("data/image0.png"), m_sources.filePath(QStringLiteral("vignette.png")) });
    // An entry the script reads by name, such as lom.xml, or a data/image0.png absent from the
    // folder raises an exception in Python. It surfaces here as a non-zero exit code with the
    // traceback as the message.
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject found = QJsonDocument::fromJson(run.out).object();
    // Output that is not valid JSON parses to an empty object, which would otherwise make the
    // lists below equal by both being empty.
    QVERIFY2(!found.isEmpty(), run.out.constData());
    const QJsonArray listed = found.value("listed").toArray();
    QCOMPARE(listed, found.value("expected").toArray());
    // Named entries are checked as well as the two lists, since a folder missed on both sides
    // would leave the lists equal.
    QVERIFY(listed.contains(QStringLiteral("data/.legende")));
    QVERIFY(listed.contains(QStringLiteral("conf/modules.conf")));
    QVERIFY(listed.contains(QStringLiteral("data/sounds/defaultInstructionOrdre.ogg")));
    QVERIFY(!listed.contains(QStringLiteral("data/lien.png")));
    QVERIFY(found.value("same").toBool());
    // The story's first picture leads, then data/, data/sounds/ and conf/: the package's
    // thumbnail is that picture's, on its white background.
    QCOMPARE(listed.first().toString(), QStringLiteral("data/image0.png"));
    const QImage thumbnail(m_sources.filePath(QStringLiteral("vignette.png")));
    QVERIFY(!thumbnail.isNull());
    // newModule() paints its first picture red, so a red centre shows that the thumbnail comes
    // from image0 and not from another picture.
    QCOMPARE(QColor(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2)), QColor(Qt::red));
    // The document's language is the module's, not the desktop's.
    QCOMPARE(found.value("dc").toArray(), QJsonArray { QStringLiteral("en") });
    QCOMPARE(listed.last().toString(), QStringLiteral("conf/modules.conf"));

    // Takes the first pair found for a key: element 0 is the text, element 1 its language
    // attribute. An empty result gives undefined values that read as empty strings, so the
    // comparison fails without a crash.
    const auto first = [&](const char *key) { return found.value(key).toArray().at(0).toArray(); };
    QCOMPARE(first("title").at(0).toString(), QString::fromUtf8("Le chêne"));
    QCOMPARE(first("title").at(1).toString(), QStringLiteral("eng"));
    QCOMPARE(first("description").at(0).toString(), QString::fromUtf8("Une histoire à remettre en ordre"));
    QCOMPARE(first("description").at(1).toString(), QStringLiteral("eng"));
    QCOMPARE(first("language").at(0).toString(), QStringLiteral("eng"));
    QCOMPARE(first("cost").at(0).toString(), QStringLiteral("no"));
    QCOMPARE(first("copyright").at(0).toString(), QStringLiteral("yes"));
    QVERIFY(found.value("role").toString().contains("author") || QJsonDocument(found.value("role").toArray()).toJson().contains("author"));
    const QByteArray entity = QJsonDocument(found.value("entity").toArray()).toJson();
    // The accented capital may come out of the JSON text either escaped or as UTF-8, so both
    // spellings are accepted. The match also shows that the blank typed before the name was
    // trimmed, since nothing stands between "FN:" and the name.
    QVERIFY2(entity.contains("FN:\\u00c9lise Martin") || entity.contains("FN:Élise Martin"), entity.constData());
    // In a vCard the N field starts with the family name, then the given name. The whole author
    // text goes into the second place and the first stays empty.
    QVERIFY2(entity.contains("N:;\\u00c9lise Martin;;;") || entity.contains("N:;Élise Martin;;;"), entity.constData());
    QCOMPARE(VireloModuleConfigV1::read(dir, VireloModuleConfigV1::Editor).auteur, QString::fromUtf8("Élise Martin"));
}

void TestVireloEditorSave::shippedModuleSavedReopensAlike()
{
    // The shipped module, opened in the window, changed nowhere, saved under another name.
    QSharedPointer<VireloFileV1> module = m_window->vroDMMWSMgetVireloFile();
    QVERIFY(module->vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")));
    // Read into a value before anything is saved, so the comparison at the end is with the module
    // as shipped.
    const VireloModuleConfigV1 shipped =
        VireloModuleConfigV1::read(module->vroFileGetDirectory().absolutePath(), VireloModuleConfigV1::Editor);
    // Without this check, two configurations that both failed to read would compare equal.
    QVERIFY(!shipped.exercices.isEmpty());
    m_editor->vroEditorSetMainWindow(m_window);
    m_editor->on_btnModifyCurrentUnit_clicked();
    // Page 4 is the save step, the page form()->pageEditorSave; the other tests move to it in the
    // same way.
    m_editor->slotVroEditorChangePageRequested(4);
    QVERIFY(form()->btnSaveUnit->isEnabled());
    bool ok = false;
    const QString path = saveThroughBox(QStringLiteral("copie-du-chat"), &ok);
    QVERIFY(ok);

    // deleteLater is the deleter, so the file object is destroyed when the event loop next runs
    // and not in the middle of a call.
    QSharedPointer<VireloFileV1> again(new VireloFileV1(nullptr), &QObject::deleteLater);
    QVERIFY(again->vroFileOpen(path, QStringLiteral("zip")));
    const VireloModuleConfigV1 reopened =
        VireloModuleConfigV1::read(again->vroFileGetDirectory().absolutePath(), VireloModuleConfigV1::Editor);
    QCOMPARE(reopened.titre, shipped.titre);
    QCOMPARE(reopened.exercices, shipped.exercices);
    // The configuration names its pictures. Loading each one from the reopened module shows that
    // the files travelled with it and still decode.
    for (const VireloModuleConfigV1::Exercice &exercice : reopened.exercices)
        for (const VireloModuleConfigV1::Etape &etape : exercice.etapes)
            QVERIFY2(!QImage(again->vroFileGetDirectory().absoluteFilePath("data/" + etape.image)).isNull(),
                     qPrintable(etape.image));
}

// On success the caller owns the spy stored in *spy. When the first save fails, neither output is
// set, so callers start with a null pointer. The spy covers the second save only.
QString TestVireloEditorSave::saveTwice(const QString &fault, QByteArray *before, QSignalSpy **spy)
{
    newModule({ 3 });
    bool ok = false;
    const QString path = saveThroughBox(QStringLiteral("le-chat"), &ok);
    if (!ok)
        return QString();
    *before = readAll(path);
    // The first save's message is removed so that the boxes counted later belong to the second
    // save.
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    m_editor->slotVroEditorChangePageRequested(4);

    // The teacher adds a picture and saves again over the first package.
    const QString dir = m_editor->vroEditorGetFile()->vroFileGetDirectory().absolutePath();
    const QString added = dir + "/data/nouvelle.png";
    m_editor->appendStepItem(m_editor->writeTemporaryImageFile(TestSupport::makePicture(m_sources.filePath("nouvelle.png"), Qt::black)), "n", QString());
    // This fault is set before the save begins, because the editor checks that the files can be
    // read before it opens the box page. The other faults strike once that page is open.
    if (fault == QLatin1String("unreadable"))
        QFile::setPermissions(added, QFileDevice::WriteOwner);
    VireloBoxFileManagerV1 *box = m_window->vroDMMWSMgetVireloBoxFileManager();
    *spy = new QSignalSpy(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    m_editor->on_btnSaveUnit_clicked();
    // The unreadable picture ends here: the editor stays where it was, nothing is written and the
    // spy remains empty.
    if (activeStates() != QStringList { "boxFileManagerState" })
        return path;
    const QString folder = QFileInfo(path).absolutePath();
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The file size limit applies to the whole process, so the original is kept to be restored
    // before any other file is written.
    const struct rlimit saved = limit;
    if (fault == QLatin1String("gone")) {
        // The picture vanishes after the editor has handed over to the box page and before the
        // package is written, a gap an earlier check of the files cannot cover.
        QFile::remove(added);
    } else if (fault == QLatin1String("readonly")) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else if (fault == QLatin1String("full")) {
        // The disk fills up half-way through the new package.
        ::signal(SIGXFSZ, SIG_IGN);
        // The second package holds four pictures against the first's three, so half the first
        // one's size is reached while writing. SIGXFSZ, which by default ends the process, is
        // ignored so that the write fails with an error instead. Only the soft limit is lowered;
        // the hard one stays, which allows raising it again.
        limit.rlim_cur = rlim_t(before->size() / 2);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->setText(QStringLiteral("le-chat"));
    box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
    // The name is already taken by the first package, so the page asks before replacing it. The
    // slot is called directly in this thread, so the write is over before the limit and the
    // permissions are put back.
    if (VireloMessageBoxV1 *confirm = shownBox(QStringLiteral("Confirmation")))
        QMetaObject::invokeMethod(confirm, "on_btnOK_clicked");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The folder must be writable again for later saves and for its own removal.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void TestVireloEditorSave::failedSaveKeepsPreviousModule_data()
{
    QTest::addColumn<QString>("fault");
    // Whether the save gets as far as the box file manager's writing. When false, no
    // signalVroFileSaved is expected at all.
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("title");
    // The whole text, or its beginning followed by the package writer's reason.
    QTest::addColumn<QString>("message");
    const QString failed = QString::fromUtf8("Le fichier n'a pas été enregistré sur votre ordinateur.<br/><br/>");
    QTest::newRow("disk full half-way") << "full" << true << "Erreur" << failed;
    QTest::newRow("read-only folder") << "readonly" << true << "Erreur" << failed;
    QTest::newRow("unreadable picture") << "unreadable" << false << "Enregistrement"
        << QString::fromUtf8("Le fichier « data/nouvelle.png » du module ne peut pas être lu : le module n'a pas été enregistré.");
}

void TestVireloEditorSave::failedSaveKeepsPreviousModule()
{
    QFETCH(QString, fault);
    QFETCH(bool, written);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // Root is not held back by permission bits, so those two faults would not occur. The size
    // limit applies to root as well, so the "full" row still runs.
    if (fault != QLatin1String("full") && ::geteuid() == 0)
        QSKIP("file permissions do not hold back this user");
    QByteArray before;
    QSignalSpy *spy = nullptr;
    const QString path = saveTwice(fault, &before, &spy);
    // Takes ownership at once, because a failing check below returns from the function early.
    QScopedPointer<QSignalSpy> saved(spy);
    QVERIFY(!path.isEmpty() && saved);
    QCOMPARE(saved->size(), written ? 1 : 0);
    // The signal's arguments are the location, the path and the success flag, in that order, so
    // index 2 is the flag.
    if (written)
        QCOMPARE(saved->first().at(2).toBool(), false);
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    // The failed attempt must leave the first package byte for byte as it was, so a new package
    // cannot be written directly over the old one.
    QCOMPARE(readAll(path), before);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({ "le-chat*" }, QDir::Files | QDir::Hidden),
             QStringList { "le-chat.vro" });
    // One failure, one message with the whole reason, over the window the teacher is back
    // in (the box page has gone).
    QCOMPARE(shownBoxes().size(), 1);
    VireloMessageBoxV1 *box = shownBox(title);
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), m_window.data());
    QVERIFY(!box->getWink());
    if (!written) {
        QCOMPARE(boxText(box, "lblTexte"), message);
        return;
    }
    const QString text = boxText(box, "lblTexte");
    // Only the beginning is fixed; what follows is the writer's own reason. It must name the
    // package, and the text must not carry the advice to try again.
    QVERIFY2(text.startsWith(message), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("le-chat.vro")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("re-essayez")), qPrintable(text));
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
    // The box file manager reports success while the editor must still announce a failure. The
    // editor therefore cannot simply pass this flag on to the teacher.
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
    // With the configuration file removed, the one read at the end of the test can only have been
    // written by the try action.
    QFile::remove(dir + "/conf/modules.conf");
    QSignalSpy tried(m_editor, &VireloEditor::signalVroEditorTrySettings);
    QPointer<VireloMessageBoxV1> seen;
    bool fired = false;
    bool found = false;
    QGraphicsView *home = m_window->vroDMMWSMgetVireloPageAccueil();
    // The teacher closes the box once it is on screen.
    QTimer::singleShot(0, m_editor, [&]() {
        // Runs on the first turn of the event loop, which comes with QTRY_VERIFY(fired) below. The
        // try action returns without waiting for its box, so the checks in between still find it
        // open. The flags are recorded here and verified in the test body, because a failed check
        // inside the lambda would leave only the lambda.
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
    // The same shared object is handed over, not a copy, so the exercises work on the very folder
    // the editor has been filling.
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
    // The guarded pointer turns null once the box is really destroyed, which happens through the
    // event loop after it is closed.
    QTRY_VERIFY(seen.isNull());
    QVERIFY(!shownBox(QStringLiteral("Passage en mode essai...")));
    // What the exercises read is what the editor shows; no package was written.
    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(dir, VireloModuleConfigV1::HomeState);
    QCOMPARE(config.titre, QStringLiteral("Au jardin"));
    QCOMPARE(config.exercices.size(), 1);
    QCOMPARE(config.exercices.first().etapes.size(), 3);
    // An empty file name means the module has still not been saved to a package.
    QVERIFY(m_editor->vroEditorGetFile()->fileName.isEmpty());
}

void TestVireloEditorSave::tryMessageShowsWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest window") << QSize(1024, 600);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

void TestVireloEditorSave::tryMessageShowsWhole()
{
    QFETCH(QSize, size);
    m_window->resize(size);
    // The window system may apply the new size a little later. Measuring the box before that would
    // test the wrong window size.
    QTRY_COMPARE(m_window->size(), size);
    newModule({ 3 });
    m_editor->on_btnTrySettings_clicked();
    VireloMessageBoxV1 *box = shownBox(QStringLiteral("Passage en mode essai..."));
    QVERIFY(box);
    QCOMPARE(clippedPart(box), QString());
    // A long reason grows the box in the same way.
    auto *longer = new VireloMessageBoxV1(QStringLiteral("Erreur"), QString(QStringLiteral("Une raison assez longue. ")).repeated(30),
                                          true, m_window);
    longer->show();
    QCOMPARE(clippedPart(longer), QString());
}

void TestVireloEditorSave::summary_data()
{
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<bool>("associate");
    // Pieces of text expected in this order, not necessarily next to each other. The red lines in
    // the next column are compared exactly, repeats included.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("redLines");
    QTest::addColumn<int>("bigRedLines");
    const QString few = QString::fromUtf8("Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !");
    const QString noText = QString::fromUtf8("Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"");
    // 3 and 2 pictures make 5. The second exercise is below the minimum of 3, so it gets one red
    // line, and the three large warning lines appear at the top.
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
    // The missing-text line appears once for each of the three pictures. The ordered list needs it
    // only once, while the red list must hold it three times.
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
    // The row that switches the association activity on is the one built without texts, which is
    // the fault the summary has to report.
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
    for (const QString &line : big)
        QCOMPARE(text.contains(line), bigRedLines > 0);
    QVERIFY(text.contains(QStringLiteral("Auteur : Paul")));
    QVERIFY(text.contains(QStringLiteral("Consigne Images en ordre\n")));
    QVERIFY(text.contains(QStringLiteral("Remets les images en ordre.")));
    QVERIFY(text.contains(QString::fromUtf8("L'activité Ecoute n'est pas activée.")));
    int from = 0;
    for (const QString &line : lines) {
        // Each search starts where the last match ended, so order matters: the count of 2 pictures
        // has to come after the heading of exercise 2, not just anywhere in the text.
        const int at = text.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + " after " + text.mid(from, 80)));
        from = at + line.size();
    }

    // The colours: red and big red lines, nothing else red.
    QStringList red;
    int big14 = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment is a stretch of text within a block that shares one character format, so
            // a line coloured as a whole arrives in one piece.
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().foreground().color() != QColor(Qt::red))
                continue;
            // The point size separates the two kinds of red: 14 points for the general warning,
            // counted only, and other sizes for a line about one exercise, kept with its text.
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
    pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), out.filePath("resume.pdf"), QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    QCOMPARE(pdftotext.exitCode(), 0);
    // simplified() turns the line breaks added by the page layout into single blanks, so a
    // sentence wrapped in the PDF still matches.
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
    // The code the publishing widget reports: 1 means accepted and leads back to the save step,
    // while -1 and 0 leave the teacher on the publishing page.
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
    // Needed first: when signed out, the publish button asks for a sign-in instead of opening the
    // widget.
    QVERIFY(signIn(kLogin));
    newModule({ 3 });
    m_editor->slotVroEditorChangePageRequested(4);
    m_editor->on_btnMediathequePush_clicked();
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorMediathequePush);
    QVERIFY(m_editor->m_stepBar->isHidden());
    QVERIFY(form()->frBtnSave->isHidden());
    QVERIFY(!form()->vroMediathequePush->isHidden());
    QVERIFY(m_window->isWindowModified());
    // Emitted in the widget's place, so the editor's reaction to each code is tested without an
    // upload.
    emit form()->vroMediathequePush->signalMediathequePushFileUploaded(code);
    QCOMPARE(form()->swAssistant->currentWidget(),
             backToSave ? form()->pageEditorSave : form()->pageEditorMediathequePush);
    QCOMPARE(m_editor->m_stepBar->isHidden(), !backToSave);
    // The modified mark goes only with an accepted publication. After a refusal the module still
    // counts as unsaved.
    QCOMPARE(m_window->isWindowModified(), !backToSave);
    // A publication is told, with where the module is found; a refusal is the widget's to tell.
    VireloMessageBoxV1 *told = shownBox(QStringLiteral("Publication"));
    QCOMPARE(told != nullptr, backToSave);
    if (told) {
        QCOMPARE(told->parentWidget(), m_window.data());
        QCOMPARE(boxText(told, "lblTexte"),
                 QString::fromUtf8("Votre module « Le petit chat » a été publié dans Virelo-Médiathèque.<br/><br/>"
                                   "Vous le retrouverez dans la médiathèque en cherchant son titre : menu « Fichier », "
                                   "« Ouvrir un module... », bouton « Médiathèque »."));
    }
    // Closing the widget always leads back to the save step.
    emit form()->vroMediathequePush->signalMediathequePushCloseOrHide();
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorSave);
    QVERIFY(!m_editor->m_stepBar->isHidden());
}

void TestVireloEditorSave::publishesTheSavedModule()
{
    TestSupport::LocalPlatform &platform = m_platform;
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(kLogin, kPassword);
    manager->vroSSOLogin();
    QVERIFY(QTest::qWaitFor([&]() { return !status.isEmpty(); }, 30000));
    // The steps of signIn() are written out so that a failure shows the status received instead of
    // a plain false.
    QCOMPARE(status.last().first().toInt(), 1);

    newModule({ 3 }, QString::fromUtf8("Le chêne"));
    bool ok = false;
    const QString saved = saveThroughBox(QStringLiteral("le-chene"), &ok);
    QVERIFY(ok);
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    m_editor->slotVroEditorChangePageRequested(4);
    // Saved, then changed again before publishing.
    QVERIFY(!m_window->isWindowModified());
    form()->leAuteur->setText(QString::fromUtf8("Élise Lefèvre"));
    m_editor->slotVroEditorSomethingHasChanged();
    QVERIFY(m_window->isWindowModified());

    // Records the folders already in the temporary directory. The widget writes its package to a
    // new one, which is recognised later by not being in this set.
    QSet<QString> before;
    for (const QFileInfo &info : QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        before.insert(info.absoluteFilePath());
    QTest::mouseClick(form()->btnMediathequePush, Qt::LeftButton);
    VireloMediathequePushV1 *push = form()->vroMediathequePush;
    QVERIFY(push->isVisible());
    QSignalSpy uploaded(push, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(push->findChild<QPushButton *>(QStringLiteral("btnVireloMediathequePushUpload")), Qt::LeftButton);
    const bool answered = QTest::qWaitFor([&]() { return !uploaded.isEmpty(); }, 60000);
    // On a timeout, the message carries the widget's log, the number of boxes shown and the first
    // box's text, to show where the upload stopped.
    QVERIFY2(answered, qPrintable(push->findChild<QPlainTextEdit *>(QStringLiteral("teVireloMediathequePushLog"))->toPlainText()
                                  + QString::number(shownBoxes().size()) + (shownBoxes().isEmpty() ? QString() : boxText(shownBoxes().first(), "lblTexte"))));
    QCOMPARE(uploaded.first().first().toInt(), 1);

    // Back on the save step, the step bar shown, the module no longer marked modified, and
    // the teacher told so.
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorSave);
    QVERIFY(m_editor->m_stepBar->isVisible());
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(shownBox(QStringLiteral("Publication")));

    // The platform received the very package the widget wrote, from the files the editor
    // listed: the same entries, the module's files byte for byte, as in the saved package.
    const QByteArray received = readAll(platform.dataPath() + "/mediatheque/1001/package");
    QVERIFY(!received.isEmpty());
    bool found = false;
    // Folders seen before the upload are ignored, so an identical package left by an earlier run
    // cannot satisfy the check.
    for (const QFileInfo &info : QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!before.contains(info.absoluteFilePath()) && readAll(info.absoluteFilePath() + "/le-chene.vro") == received)
            found = true;
    QVERIFY2(found, "the package sent is not the one written");
    QTemporaryDir copy;
    QFile sent(copy.filePath("sent.vro"));
    QVERIFY(sent.open(QIODevice::WriteOnly));
    sent.write(received);
    sent.close();
    // Compares the saved package with the one received, entry names in order and then contents.
    // Four metadata entries are left out, since the author was changed between the save and the
    // publication.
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
    // Guards against two packages that agree only because both lack their files: at least eight
    // entries must lie under data/ and conf/, the three pictures and conf/modules.conf among them.
    QVERIFY(run.out.toInt() >= 3 + 4 + 1);

    manager->resetSSOState();
}

// "Publier" while signed out asks for the sign-in first: cancelling it leaves the teacher on
// the save step; signing in opens the publishing widget.
void TestVireloEditorSave::cancelledSignInOpensNoPublishing()
{
    newModule({ 3 });
    m_editor->slotVroEditorChangePageRequested(4);
    QTest::mouseClick(form()->btnMediathequePush, Qt::LeftButton);
    // The sign-in window opens through the event loop, so it is waited for, and its closing below
    // likewise.
    QTRY_VERIFY(shownSignInWindow());
    QVERIFY(!form()->vroMediathequePush->isVisible());
    VireloSSOLoginV1 *signInWindow = shownSignInWindow();
    signInWindow->findChild<QToolButton *>(QStringLiteral("btnClose"))->click();
    QTRY_VERIFY(!shownSignInWindow());
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorSave);
    QVERIFY(!form()->vroMediathequePush->isVisible());
    QVERIFY(m_editor->m_stepBar->isVisible());
    // A later sign-in made elsewhere opens nothing either.
    QVERIFY(signIn(kLogin));
    // Lets any queued reaction to the sign-in run before the check. An editor that still
    // remembered the cancelled request would open the widget here.
    QCoreApplication::processEvents();
    QVERIFY(!form()->vroMediathequePush->isVisible());
    // Signing out again is necessary, otherwise the next click would open the widget without
    // asking.
    VireloNetworkAccessManagerV1::vroShared()->resetSSOState();

    // Asked again, and signed in through the window this time: the widget opens.
    QTest::mouseClick(form()->btnMediathequePush, Qt::LeftButton);
    QTRY_VERIFY(shownSignInWindow());
    signInWindow = shownSignInWindow();
    signInWindow->findChild<QLineEdit *>(QStringLiteral("leLogin"))->setText(kLogin);
    signInWindow->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(kPassword);
    QMetaObject::invokeMethod(signInWindow, "on_btnLogin_clicked");
    // The login goes to the platform and back before the widget can open, hence the longer wait.
    QTRY_VERIFY_WITH_TIMEOUT(form()->vroMediathequePush->isVisible(), 30000);
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorMediathequePush);
}

// A save the file service refuses: the teacher, back in the editor, sees one message that
// gives the service's reason.
void TestVireloEditorSave::boxRefusalShowsItsReason()
{
    QVERIFY(signIn(kFullLogin));
    newModule({ 3 });
    // Created before the save starts. wait() below counts only signals that arrive after it is
    // called, so it depends on the service's answer coming through the event loop.
    QSignalSpy saved(m_window->vroDMMWSMgetVireloBoxFileManager(), &VireloBoxFileManagerV1::signalVroFileSaved);
    QVERIFY(startSaveToPersonalBox(QStringLiteral("le-chat")));
    QVERIFY(saved.wait(30000));
    QCOMPARE(saved.first().at(2).toBool(), false);
    // The return to the editor may come just after the signal, so it is waited for. The single box
    // is counted only once the teacher is back there.
    QTRY_COMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    QCOMPARE(shownBoxes().size(), 1);
    VireloMessageBoxV1 *box = shownBoxes().first();
    QCOMPARE(box->parentWidget(), m_window.data());
    QCOMPARE(boxText(box, "lblTexte"),
             QString::fromUtf8("Le fichier n'a pas été enregistré dans la box.<br/><br/>Votre espace de stockage est plein."));
    // Looks in the service's own storage: a refused upload must leave no file there, not even a
    // partial one.
    QVERIFY(!QFileInfo::exists(personalBoxFile(kFullLogin, "le-chat.vro")));
}

// "Annuler" on the upload's progress bar while the service holds its answer: the request was
// already whole with the service, which stores the file all the same; the teacher is told
// that this may happen, at once, and nothing of that transfer speaks later.
void TestVireloEditorSave::cancelledBoxSaveTellsWhatHappened()
{
    QVERIFY(signIn(kSlowLogin));
    newModule({ 3 });
    QSignalSpy saved(m_window->vroDMMWSMgetVireloBoxFileManager(), &VireloBoxFileManagerV1::signalVroFileSaved);
    // A first copy in the box (its answer also settles the credentials of the connection).
    QVERIFY(startSaveToPersonalBox(QStringLiteral("le-chat")));
    QVERIFY(saved.wait(30000));
    // takeFirst() also empties the spy, so the counts below start from zero for the second save.
    QCOMPARE(saved.takeFirst().at(2).toBool(), true);
    const QString kept = personalBoxFile(kSlowLogin, "le-chat.vro");
    const QByteArray first = readAll(kept);
    QVERIFY(!first.isEmpty());
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;

    // The teacher adds a picture and saves over it, then gives up waiting.
    m_editor->slotVroEditorChangePageRequested(4);
    // The fourth picture makes the second package differ from the first, which is how its late
    // arrival is recognised.
    m_editor->appendStepItem(m_editor->writeTemporaryImageFile(TestSupport::makePicture(m_sources.filePath("ajout.png"), Qt::black)), "n", QString());
    m_editor->on_btnSaveUnit_clicked();
    QCOMPARE(activeStates(), QStringList { "boxFileManagerState" });
    VireloBoxFileManagerV1 *page = m_window->vroDMMWSMgetVireloBoxFileManager();
    page->findChild<QPushButton *>(QStringLiteral("btnBoxPerso"))->click();
    auto *listing = page->findChild<QTableWidget *>(QStringLiteral("twComplet"));
    // Waits for the first copy to be listed, since the confirmation expected next is about that
    // file. Exactly one row is required, so this test must run before the others that save into
    // the same teacher's box. The row count is tested first because item(0, 3) is null on an empty
    // table.
    QTRY_VERIFY_WITH_TIMEOUT(listing->rowCount() == 1 && listing->item(0, 3)->text() == QLatin1String("le-chat.vro"), 15000);
    page->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->setText(QStringLiteral("le-chat"));
    page->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
    VireloMessageBoxV1 *replace = shownBox(QStringLiteral("Confirmation"));
    QVERIFY(replace);
    QMetaObject::invokeMethod(replace, "on_btnOK_clicked");
    // The whole request has gone: the bar is full.
    QTRY_VERIFY_WITH_TIMEOUT(shownProgressBar(), 15000);
    VireloDownloadProgressBar *bar = shownProgressBar();
    auto *progress = bar->findChild<QProgressBar *>(QStringLiteral("VireloDownloadProgressBarProgressBar"));
    // The maximum must be above zero, so a bar that does not yet know its size is not taken for a
    // full one. A full bar places the cancel inside the service's pause, after everything has been
    // sent.
    QTRY_VERIFY_WITH_TIMEOUT(progress->maximum() > 0 && progress->value() == progress->maximum(), 15000);
    QVERIFY(saved.isEmpty());
    bar->findChild<QPushButton *>(QStringLiteral("VireloDownloadProgressBarBtnCancel"))->click();

    // This one result is the cancellation itself, reported without waiting for the service.
    QTRY_COMPARE(saved.size(), 1);
    QCOMPARE(saved.first().at(2).toBool(), false);
    QTRY_COMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    QCOMPARE(shownBoxes().size(), 1);
    VireloMessageBoxV1 *box = shownBoxes().first();
    // Told over the editor, not inside the box page that has gone.
    QCOMPARE(box->parentWidget(), m_window.data());
    QVERIFY2(boxText(box, "lblTexte").contains(QString::fromUtf8("la box a pu l'enregistrer malgré tout")),
             qPrintable(boxText(box, "lblTexte")));
    delete box;

    // What the message warned of: the service replaced the box copy once its pause was over,
    // with the package of the cancelled save (four pictures).
    QTRY_VERIFY_WITH_TIMEOUT(readAll(kept) != first, 30000);
    const TestSupport::Run run = TestSupport::python(
        "import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
        "print(len([n for n in z.namelist() if n.startswith('data/') and n.endswith('.png')]), end='')\n", { kept });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Three pictures from newModule() and the one added make 4. A count of 3 would mean the box
    // still held the first package.
    QCOMPARE(run.out, QByteArray("4"));

    // A local save afterwards shows its own message only: the left transfer stays silent.
    m_editor->slotVroEditorChangePageRequested(4);
    bool ok = false;
    saveThroughBox(QStringLiteral("apres-annulation"), &ok);
    QVERIFY(ok);
    // The cancelled save and the local one make 2. A third signal would be the abandoned transfer
    // reporting after all.
    QCOMPARE(saved.size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(shownBoxes().size(), 1);
    QVERIFY(shownBox(QStringLiteral("Enregistrement")));
}

// Closing the window while a box save waits for its answer keeps the window and asks; "Oui"
// quits once the save has succeeded, and the box then holds the whole package.
void TestVireloEditorSave::closingDuringBoxSaveWaitsForIt()
{
    QVERIFY(signIn(kSlowLogin));
    newModule({ 3 });
    // A name of its own, because the box of this teacher keeps the files stored by earlier tests
    // and an existing name would raise a confirmation.
    const QString kept = personalBoxFile(kSlowLogin, "le-chat-ferme.vro");
    QSignalSpy saved(m_window->vroDMMWSMgetVireloBoxFileManager(), &VireloBoxFileManagerV1::signalVroFileSaved);
    QVERIFY(startSaveToPersonalBox(QStringLiteral("le-chat-ferme")));
    QVERIFY(m_window->vroDMMWSMgetVireloBoxFileManager()->vroIsSaving());

    // close() returns false when the window refuses the close event, which is how the pending save
    // holds it open.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    VireloMessageBoxV1 *question = shownBox(QStringLiteral("Quitter"));
    QVERIFY(question);
    QCOMPARE(question->getMode(), VireloMessageBoxV1::vroYesNoButton);
    // Ctrl+Q asks the same question, once.
    m_window->findChild<QAction *>(QStringLiteral("actionQuitter"))->trigger();
    QVERIFY(m_window->isVisible());
    int questions = 0;
    // Counts by title, since shownBox() would find the question just as well if there were two.
    for (VireloMessageBoxV1 *box : shownBoxes())
        questions += boxText(box, "lblTitre") == QLatin1String("Quitter") ? 1 : 0;
    QCOMPARE(questions, 1);
    QMetaObject::invokeMethod(question, "on_btnOui_clicked");

    QVERIFY(saved.wait(30000));
    QCOMPARE(saved.first().at(2).toBool(), true);
    // The window leaves by itself once the save has been reported, a moment after the signal. It
    // can still be queried because init() switched off deletion on close.
    QTRY_VERIFY(!m_window->isVisible());
    // testzip() checks the checksum of each entry and returns None when all are right, so a
    // truncated upload fails here even if the file exists.
    const TestSupport::Run run = TestSupport::python(
        "import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
        "print(len([n for n in z.namelist() if n.startswith('data/')]), end='')\n", { kept });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(run.out.toInt() >= 3);
}

// "Fermer" on the box page while its upload waits: the upload ends there and then and is
// told at once, over the editor the teacher is back in.
void TestVireloEditorSave::leavingTheBoxPageEndsItsUpload()
{
    QVERIFY(signIn(kSlowLogin));
    newModule({ 3 });
    VireloBoxFileManagerV1 *page = m_window->vroDMMWSMgetVireloBoxFileManager();
    QSignalSpy saved(page, &VireloBoxFileManagerV1::signalVroFileSaved);
    QVERIFY(startSaveToPersonalBox(QStringLiteral("le-chat-quitte")));
    // Confirms that the upload is still pending. If it had already finished, leaving the page
    // would prove nothing.
    QVERIFY(page->vroIsSaving());
    page->findChild<QPushButton *>(QStringLiteral("btnFermer"))->click();
    QTRY_COMPARE(saved.size(), 1);
    // Leaving the page reports the save as failed at once. What the service itself ends up storing
    // is not checked here.
    QCOMPARE(saved.first().at(2).toBool(), false);
    QVERIFY(!page->vroIsSaving());
    QTRY_COMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    QCOMPARE(shownBoxes().size(), 1);
    QCOMPARE(shownBoxes().first()->parentWidget(), m_window.data());
    // The bar belongs to the ended transfer and must disappear with it, not stay over the editor.
    QVERIFY(!shownProgressBar());
}

VIRELO_TEST_MAIN(TestVireloEditorSave)

#include "tst_vireloeditorsave.moc"
