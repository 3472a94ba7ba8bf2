/*
 * Checks the message box: its texts and colours, the buttons each mode shows, the answers given by
 * mouse or key, and its end as a hidden or deleted widget. Most boxes are children of m_parent, a
 * KeyRecorder whose count tells whether a key press was taken by the box or passed on. An answer
 * sends the button's own signal first and the general one next, and leaves the box hidden, with
 * deletion following later if asked for. Later tests compare whole renderings, and look at the
 * timed box and the multimedia bar. The box's parts are found by object name, so those names must
 * stay.
 */
#include <QtTest>

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QTemporaryDir>

#include "testsupport.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelomessageboxv1/virelomessageboxpulsev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "vireloscreenv1/vireloscreenv1.h"

#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"

// Embedded resources of the message box, unregistered while a test stands other settings in.
int qInitResources_virelomessageboxv1();
// Both functions are generated with global names by Qt's resource compiler. Declared inside the
// anonymous namespace below, they would name other functions and fail to link.
int qCleanupResources_virelomessageboxv1();

namespace {

// A widget that counts the key presses that reach it.
class KeyRecorder : public QWidget
{
public:
    // Goes up only for presses that no visible box has taken. The recorder is shared by the tests,
    // so they reset it before counting.
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

// The order matters: shownButtons() lists names in this order, and modes() expects the buttons
// from left to right in the same one, so the lists in modes_data() have to follow it.
const QStringList kButtons { QStringLiteral("btnAnnuler"), QStringLiteral("btnFermer"), QStringLiteral("btnOK"),
                             QStringLiteral("btnNon"), QStringLiteral("btnOui") };

// Gives null for an unknown name; the callers use the result without a check.
VireloFlatBoutonV1 *button(VireloMessageBoxV1 *box, const QString &name)
{
    return box->findChild<VireloFlatBoutonV1 *>(name);
}

QStringList shownButtons(VireloMessageBoxV1 *box)
{
    QStringList shown;
    for (const QString &name : kButtons) {
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // all of them until the box is shown, and several tests ask before that.
        if (!button(box, name)->isHidden())
            shown << name;
    }
    return shown;
}

} // namespace

class TestVireloMessageBoxV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void otherSettings_data();
    void otherSettings();
    void construction();
    void embeddedColours();
    void modes_data();
    void modes();
    void keys_data();
    void keys();
    void keysPassWhenHiddenOrRepeated();
    void newestBoxTakesTheKey();
    void answers_data();
    void answers();
    void hiddenBoxAnswersAgain();
    void withoutParent();
    void overLastWindowStaysInSight();
    void winkAndIcon();
    void titleFontSize();
    void shownAgainDrawsAsNew_data();
    void shownAgainDrawsAsNew();
    void childrenLeaveTheFrameItsBackground_data();
    void childrenLeaveTheFrameItsBackground();
    void pulseClosesItself();
    void heardThroughTheMultimediaBar();

private:
    // Holds the settings, pictures and sound written by the tests, and is removed with the test
    // object.
    QTemporaryDir m_dir;
    // Lives for the whole run, so a box made on the heap must be deleted by its test or it stays
    // here until the end.
    KeyRecorder m_parent;
};

// Qt Test runs this before the other tests. The parent has to be shown, since a child box cannot
// be visible without it.
void TestVireloMessageBoxV1::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // construction() relies on this size for the box's expected position.
    m_parent.resize(800, 600);
    m_parent.show();
}

// Each row gives the text of a settings file and the colours that must come out of it for the
// title, the text and the buttons.
void TestVireloMessageBoxV1::otherSettings_data()
{
    QTest::addColumn<QString>("conf");
    QTest::addColumn<QString>("titleSheet");
    QTest::addColumn<QString>("textSheet");
    QTest::addColumn<QColor>("texteNormale");
    QTest::addColumn<QColor>("texteSurvol");
    QTest::addColumn<QColor>("fondNormale");
    QTest::addColumn<QColor>("fondPressed");

    // With no key at all the defaults apply: black for the texts, orange tones for the buttons'
    // words and transparent backgrounds.
    QTest::newRow("keys absent") << "[colors]\n"
                                 << "color:#000000;" << "color:#000000;"
                                 << QColor(233, 45, 0) << QColor(249, 80, 0)
                                 << QColor(Qt::transparent) << QColor(Qt::transparent);
    // Eight digits put the opacity first: in #80c5c5c5 the 0x80 gives an alpha of 128 and the rest
    // the colour. A value without its # sign, a8a8a8, is read as well. Keys left out, such as the
    // title's, keep their defaults.
    QTest::newRow("opacity in the background")
        << "[colors]\ntext=#123456\nbtnFermerFondNormal=#80c5c5c5\nbtnFermerFondPressed=a8a8a8\n"
           "btnFermerTexteSurvol=#00ff00\n"
        << "color:#000000;" << "color:#123456;"
        << QColor(233, 45, 0) << QColor(0, 255, 0)
        << QColor(0xc5, 0xc5, 0xc5, 128) << QColor(0xa8, 0xa8, 0xa8);
    // An unreadable title colour falls back to black, but an unreadable button colour comes out as
    // an invalid QColor instead of the default. The defaults apply there only when the key is
    // absent.
    QTest::newRow("unreadable values")
        << "[colors]\ntitle=nocolour\nbtnFermerTexteNormal=pasunecouleur\nbtnFermerFondNormal=#zz\n"
        << "color:#000000;" << "color:#000000;"
        << QColor() << QColor(249, 80, 0) << QColor() << QColor(Qt::transparent);
}

// Writes the row's settings, compiles them into a resource file and puts it in place of the
// embedded resources, then builds a box and reads its colours back.
void TestVireloMessageBoxV1::otherSettings()
{
    QFETCH(QString, conf);
    QFETCH(QString, titleSheet);
    QFETCH(QString, textSheet);
    QFETCH(QColor, texteNormale);
    QFETCH(QColor, texteSurvol);
    QFETCH(QColor, fondNormale);
    QFETCH(QColor, fondPressed);

    // Settings compiled into a resource of their own, standing in for the embedded ones.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    // The file names come from the row's tag, with spaces turned into dashes, so each row has
    // files of its own in the shared folder.
    const QString confPath = m_dir.filePath(tag + QStringLiteral(".conf"));
    const QString qrcPath = m_dir.filePath(tag + QStringLiteral(".qrc"));
    const QString rccPath = m_dir.filePath(tag + QStringLiteral(".rcc"));
    QFile confFile(confPath);
    QVERIFY(confFile.open(QIODevice::WriteOnly));
    confFile.write(conf.toUtf8());
    // Closing writes out what is still buffered; rcc reads this file from another process.
    confFile.close();
    QFile qrc(qrcPath);
    QVERIFY(qrc.open(QIODevice::WriteOnly));
    // The alias gives the file the resource path :/virelomessageboxv1/settings/conf, whatever its
    // name on disk.
    qrc.write(QStringLiteral("<RCC><qresource prefix=\"/virelomessageboxv1\"><file alias=\"settings/conf\">%1</file>"
                             "</qresource></RCC>")
                  .arg(confPath)
                  .toUtf8());
    qrc.close();
    // The -binary option writes a file that can be registered at run time, where rcc would by
    // default produce C++ source.
    const TestSupport::Run rcc = TestSupport::run(QStringLiteral(VIRELO_RCC), { QStringLiteral("-binary"), qrcPath,
                                                                               QStringLiteral("-o"), rccPath });
    QVERIFY2(rcc.exitCode == 0, rcc.err.constData());

    // The embedded resources hold the same settings path, so they are withdrawn first; otherwise
    // the box could read those instead of the row's.
    qCleanupResources_virelomessageboxv1();
    QVERIFY(QResource::registerResource(rccPath));
    // QVERIFY and QCOMPARE leave the function when they fail, so the embedded resources are put
    // back by a scope guard. Without it one failing row would leave the later tests without icons
    // and colours.
    auto restore = qScopeGuard([&] {
        QResource::unregisterResource(rccPath);
        qInitResources_virelomessageboxv1();
    });

    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Texte"), false, &m_parent);
    // The title's sheet also holds font rules, so the colour is searched for within it; the sheet
    // of the text has to end with its colour.
    QVERIFY2(box.findChild<QLabel *>(QStringLiteral("lblTitre"))->styleSheet().contains(titleSheet),
             qPrintable(box.findChild<QLabel *>(QStringLiteral("lblTitre"))->styleSheet()));
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("lblTexte"))->styleSheet().endsWith(textSheet));
    // None of the rows sets the frame's background, so this is the default in all of them.
    QVERIFY(box.findChild<QFrame *>(QStringLiteral("mainFrame"))->styleSheet().endsWith(
        QStringLiteral("background-color:#e3e4ed;")));
    // The btnFermer keys colour all five buttons, not just the one they are named after.
    for (const QString &name : kButtons) {
        VireloFlatBoutonV1 *b = button(&box, name);
        QCOMPARE(b->getCouleurTexteNormale(), texteNormale);
        QCOMPARE(b->getCouleurTexteSurvol(), texteSurvol);
        QCOMPARE(b->getCouleurFondNormale(), fondNormale);
        // The background under the mouse is expected to equal the normal one, whatever the row.
        QCOMPARE(b->getCouleurFondSurvol(), fondNormale);
        QCOMPARE(b->getCouleurFondPressed(), fondPressed);
    }
}

void TestVireloMessageBoxV1::construction()
{
    VireloMessageBoxV1 box(QStringLiteral("Un titre"), QStringLiteral("Un texte"), false, &m_parent);
    QCOMPARE(box.objectName(), QStringLiteral("VireloMessageBoxV1"));
    QCOMPARE(box.size(), QSize(440, 247));
    // Centred in the 800 by 600 parent: (800 - 440) / 2 = 180 and (600 - 247) / 2 = 176, rounded
    // down.
    QCOMPARE(box.pos(), QPoint(180, 176));
    QVERIFY(box.isHidden());
    // With a parent the box is an ordinary child and not a window; withoutParent() checks the
    // other case.
    QVERIFY(!box.isWindow());
    QCOMPARE(box.getMode(), VireloMessageBoxV1::vroCloseButton);
    // The mode is also a property, read as a plain number, and 1 stands for the single close
    // button.
    QCOMPARE(box.property("mode").toInt(), 1);
    QCOMPARE(shownButtons(&box), QStringList { QStringLiteral("btnFermer") });
    QVERIFY(!box.getWink());
    QVERIFY(!box.getLastClicked());
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lblTitre"))->text(), QStringLiteral("Un titre"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lblTexte"))->text(), QStringLiteral("Un texte"));
    QVERIFY(!box.findChild<QLabel *>(QStringLiteral("lblIcone"))->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    // Follows the third constructor argument, false here. A box on the stack needs it so, as it
    // must not delete itself.
    QVERIFY(!box.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(button(&box, QStringLiteral("btnFermer"))->text(), QStringLiteral("&Fermer"));
    QCOMPARE(button(&box, QStringLiteral("btnOui"))->whatsThis(), QStringLiteral("yes"));
    QCOMPARE(button(&box, QStringLiteral("btnNon"))->getIconePressed(), QStringLiteral(":/virelomessageboxv1/button/closePressed"));
    QCOMPARE(button(&box, QStringLiteral("btnOK"))->getTextePaddingLeft(), 40.0);
}

void TestVireloMessageBoxV1::embeddedColours()
{
    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Texte"), false, &m_parent);
    const QString title = box.findChild<QLabel *>(QStringLiteral("lblTitre"))->styleSheet();
    // Compared whole, line breaks included: titleFontSize() expects the same form with another
    // size.
    QCOMPARE(title, QStringLiteral("font-weight:bold;\nfont-size:16pt;\ncolor:#606060;"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lblTexte"))->styleSheet(), QStringLiteral("color:#000000;"));
    QVERIFY(box.findChild<QFrame *>(QStringLiteral("mainFrame"))->styleSheet().endsWith(
        QStringLiteral("border-radius: 10px;background-color:#e3e4ed;")));
    for (const QString &name : kButtons) {
        VireloFlatBoutonV1 *b = button(&box, name);
        QCOMPARE(b->getCouleurTexteNormale(), QColor(Qt::white));
        QCOMPARE(b->getCouleurTexteSurvol(), QColor(Qt::white));
        QCOMPARE(b->getCouleurTextePressed(), QColor(Qt::white));
        QCOMPARE(b->getCouleurFondNormale(), QColor(0xc5, 0xc5, 0xc5));
        QCOMPARE(b->getCouleurFondSurvol(), QColor(0xc5, 0xc5, 0xc5));
        QCOMPARE(b->getCouleurFondPressed(), QColor(0xa8, 0xa8, 0xa8));
        QVERIFY(!b->getIconeNormale().isEmpty());
        QVERIFY(!b->getIconeSurvol().isEmpty());
        QVERIFY(!b->getIconePressed().isEmpty());
    }
    // The buttons generate their sheets when the box is first shown.
    box.setMode(VireloMessageBoxV1::vroAcceptCancelButton);
    // Mode and showing come before the sheet is read: the mode brings btnOK into view, and the
    // sheet does not exist until then.
    box.show();
    const QString sheet = button(&box, QStringLiteral("btnOK"))->styleSheet();
    // The normal rule must open the sheet. Its colours are written in decimal: 197 is 0xc5, the
    // background set in the settings.
    QVERIFY2(sheet.startsWith(QStringLiteral("QPushButton{border: none; color:rgba(255,255,255,255);padding-left: 40px;"
                                             "background-repeat: no-repeat;background-color:rgba(197,197,197,255);"
                                             "border-image:url(':/virelomessageboxv1/button/ok');")),
             qPrintable(sheet));
    // The place of the pressed rule within the sheet is left open, hence a search. Its 168 is
    // 0xa8, the darker background.
    QVERIFY(sheet.contains(QStringLiteral("QPushButton:pressed{color:rgba(255,255,255,255);background-color:rgba(168,168,168,255);"
                                          "border-image:url(':/virelomessageboxv1/button/okPressed');")));
}

void TestVireloMessageBoxV1::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("0 none") << 0 << QStringList();
    QTest::newRow("1 close") << 1 << QStringList { "btnFermer" };
    QTest::newRow("2 accept cancel") << 2 << QStringList { "btnAnnuler", "btnOK" };
    QTest::newRow("3 accept cancel close") << 3 << QStringList { "btnAnnuler", "btnFermer", "btnOK" };
    QTest::newRow("4 yes no") << 4 << QStringList { "btnNon", "btnOui" };
    QTest::newRow("5 yes no cancel") << 5 << QStringList { "btnAnnuler", "btnNon", "btnOui" };
    QTest::newRow("6 ok") << 6 << QStringList { "btnOK" };
    // A number outside the known modes shows no button; modes() also checks that it is kept as
    // given.
    QTest::newRow("7 unknown") << 7 << QStringList();
}

void TestVireloMessageBoxV1::modes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shown);
    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Texte"), false, &m_parent);
    // Going through the property lets a plain integer in, 7 included. setProperty() returns false
    // when no such property is declared.
    QVERIFY(box.setProperty("mode", mode));
    QCOMPARE(box.property("mode").toInt(), mode);
    // Checked before the box is shown: the mode alone decides which buttons are hidden.
    QCOMPARE(shownButtons(&box), shown);
    box.show();
    // On screen the buttons stand left to right in the row's fixed order.
    int x = -1;
    // x holds the left edge of the button before and starts at -1, so that a first button at 0
    // passes too.
    for (const QString &name : shown) {
        VireloFlatBoutonV1 *b = button(&box, name);
        QVERIFY(b->isVisible());
        QCOMPARE(b->size(), QSize(120, 50));
        // Mapped into the box's coordinates, so the positions stay comparable even if a button
        // sits in an inner frame.
        const int left = b->mapTo(&box, QPoint(0, 0)).x();
        QVERIFY2(left > x, qPrintable(name));
        x = left;
    }
}

// An empty name in the last column means that the key clicks no button. Return and the keypad's
// Enter are two different keys in Qt.
void TestVireloMessageBoxV1::keys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("escape cancels") << 2 << int(Qt::Key_Escape) << "btnAnnuler";
    QTest::newRow("return accepts") << 2 << int(Qt::Key_Return) << "btnOK";
    // Mode 3 shows both OK and close, and OK wins; the next row shows the key falling to the close
    // button when there is no OK.
    QTest::newRow("enter accepts before closing") << 3 << int(Qt::Key_Enter) << "btnOK";
    QTest::newRow("return closes") << 1 << int(Qt::Key_Return) << "btnFermer";
    QTest::newRow("escape without cancel") << 1 << int(Qt::Key_Escape) << "";
    // A yes or no question has no default answer: neither Escape nor Return settles it.
    QTest::newRow("yes no ignores escape") << 4 << int(Qt::Key_Escape) << "";
    QTest::newRow("yes no ignores return") << 4 << int(Qt::Key_Return) << "";
    QTest::newRow("other key") << 3 << int(Qt::Key_A) << "";
}

// The key is sent to the parent, not to the box, which catches it through its event filter. That
// is how the box answers without holding the keyboard focus.
void TestVireloMessageBoxV1::keys()
{
    QFETCH(int, mode);
    QFETCH(int, key);
    QFETCH(QString, clicked);
    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Texte"), false, &m_parent);
    box.setMode(VireloMessageBoxV1::enumVireloMessageBoxMode(mode));
    box.show();
    QSignalSpy answers(&box, &VireloMessageBoxV1::signalVroMessageBoxButtonClicked);
    // Earlier tests may have left presses in the shared recorder.
    m_parent.presses = 0;
    QTest::keyClick(&m_parent, Qt::Key(key));
    // Every key press is taken by the visible box, whether or not it clicked a button.
    QCOMPARE(m_parent.presses, 0);
    if (clicked.isEmpty()) {
        // The key was swallowed, yet nothing was answered: the box stays open and has no last
        // clicked button.
        QCOMPARE(answers.count(), 0);
        QVERIFY(!box.getLastClicked());
        QVERIFY(box.isVisible());
    } else {
        QCOMPARE(answers.count(), 1);
        QVERIFY(box.getLastClicked());
        QCOMPARE(box.getLastClicked()->objectName(), clicked);
        QVERIFY(box.isHidden());
    }
}

void TestVireloMessageBoxV1::keysPassWhenHiddenOrRepeated()
{
    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Texte"), false, &m_parent);
    QSignalSpy answers(&box, &VireloMessageBoxV1::signalVroMessageBoxButtonClicked);
    m_parent.presses = 0;
    // The box exists but is not shown, so its filter lets the press through and the count becomes
    // 1.
    QTest::keyClick(&m_parent, Qt::Key_Return);
    QCOMPARE(m_parent.presses, 1);

    box.show();
    // The last argument marks the event as an automatic repeat, which keyClick() does not produce.
    // Such a press goes through to the parent, so a key held down since before the box opened does
    // not answer it.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&m_parent, &repeated);
    QCOMPARE(m_parent.presses, 2);
    QCOMPARE(answers.count(), 0);
    // Other events go on while the box is visible.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    // False from an event filter means that the event goes on to its receiver.
    QVERIFY(!box.eventFilter(&m_parent, &release));
    QTest::keyClick(&m_parent, Qt::Key_Return);
    // Still 2: the fresh press was taken by the box, which gave its single answer.
    QCOMPARE(m_parent.presses, 2);
    QCOMPARE(answers.count(), 1);
}

// Qt calls the filter installed last first, and a box that takes the key ends its journey there.
// The newer box therefore answers alone.
void TestVireloMessageBoxV1::newestBoxTakesTheKey()
{
    VireloMessageBoxV1 older(QStringLiteral("Ancienne"), QStringLiteral("Texte"), false, &m_parent);
    VireloMessageBoxV1 newer(QStringLiteral("Récente"), QStringLiteral("Texte"), false, &m_parent);
    older.show();
    newer.show();
    QSignalSpy olderAnswers(&older, &VireloMessageBoxV1::signalVroMessageBoxButtonClicked);
    QSignalSpy newerAnswers(&newer, &VireloMessageBoxV1::signalVroMessageBoxButtonClicked);
    QTest::keyClick(&m_parent, Qt::Key_Return);
    QCOMPARE(newerAnswers.count(), 1);
    QCOMPARE(olderAnswers.count(), 0);
    // The newer box is hidden by its answer and lets keys through, so this second press reaches
    // the older one.
    QTest::keyClick(&m_parent, Qt::Key_Return);
    QCOMPARE(olderAnswers.count(), 1);
}

// Each row clicks one button and names the signal of its own, the value the general signal must
// carry, and whether the box is to delete itself.
void TestVireloMessageBoxV1::answers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleteOnClose");
    QTest::newRow("ok, deleted") << 2 << "btnOK" << "OK" << int(VireloMessageBoxV1::Accept) << true;
    QTest::newRow("ok, hidden") << 6 << "btnOK" << "OK" << int(VireloMessageBoxV1::Accept) << false;
    QTest::newRow("close") << 1 << "btnFermer" << "CloseOrHide" << int(VireloMessageBoxV1::CloseOrHide) << true;
    QTest::newRow("cancel") << 2 << "btnAnnuler" << "Cancel" << int(VireloMessageBoxV1::Reject) << false;
    QTest::newRow("yes") << 4 << "btnOui" << "YES" << int(VireloMessageBoxV1::Yes) << true;
    QTest::newRow("no") << 5 << "btnNon" << "NO" << int(VireloMessageBoxV1::No) << false;
}

void TestVireloMessageBoxV1::answers()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(int, answer);
    QFETCH(bool, deleteOnClose);

    // A QPointer, because a box that deletes itself has to be seen to go.
    QPointer<VireloMessageBoxV1> box = new VireloMessageBoxV1(QStringLiteral("Titre"), QStringLiteral("Texte"),
                                                              deleteOnClose, &m_parent);
    QCOMPARE(box->testAttribute(Qt::WA_DeleteOnClose), deleteOnClose);
    box->setMode(VireloMessageBoxV1::enumVireloMessageBoxMode(mode));
    box->show();
    // One list for all signals keeps the order in which they arrive across signals, which separate
    // spies would not show.
    QStringList heard;
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxOK, this, [&] { heard << "OK"; });
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxCloseOrHide, this, [&] { heard << "CloseOrHide"; });
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxCancel, this, [&] { heard << "Cancel"; });
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxYES, this, [&] { heard << "YES"; });
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxNO, this, [&] { heard << "NO"; });
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxButtonClicked, this,
            [&](VireloMessageBoxV1::enumVireloMessageBoxButtonClicked a) {
                heard << QStringLiteral("clicked %1").arg(int(a));
                // The answer is heard while the box still stands.
                QVERIFY(box);
            });
    // Callers also connect by text signature.
    QSignalSpy byName(box.data(), SIGNAL(signalVroMessageBoxButtonClicked(VireloMessageBoxV1::enumVireloMessageBoxButtonClicked)));
    // A connection by text is checked only at run time. isValid() is false if the signal's name or
    // the spelling of its argument type no longer matches.
    QVERIFY(byName.isValid());

    VireloFlatBoutonV1 *b = button(box, name);
    QTest::mouseClick(b, Qt::LeftButton);
    // Both the content and the order count: the button's own signal, then the general one, and no
    // other.
    QCOMPARE(heard, (QStringList { first, QStringLiteral("clicked %1").arg(answer) }));
    QCOMPARE(byName.count(), 1);
    QCOMPARE(byName.at(0).at(0).value<VireloMessageBoxV1::enumVireloMessageBoxButtonClicked>(),
             VireloMessageBoxV1::enumVireloMessageBoxButtonClicked(answer));
    // The box can still be read here even when it is to be deleted, as its deletion waits for the
    // event loop.
    QCOMPARE(box->getLastClicked(), b);
    QVERIFY(box->isHidden());
    if (deleteOnClose) {
        // Runs the event loop until the box has gone, or fails after a time limit.
        QTRY_VERIFY(box.isNull());
    } else {
        // Carries out any deletion still waiting, so that finding the box afterwards proves that
        // none had been asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box.isNull());
        // Nothing else removes this one: it would stay in m_parent until the end of the run.
        delete box;
    }
}

// A box that is hidden and not deleted can ask again. Each showing must give one answer.
void TestVireloMessageBoxV1::hiddenBoxAnswersAgain()
{
    VireloMessageBoxV1 box(QStringLiteral("Question"), QStringLiteral("Encore ?"), false, &m_parent);
    box.setMode(VireloMessageBoxV1::vroYesNoButton);
    QSignalSpy yes(&box, &VireloMessageBoxV1::signalVroMessageBoxYES);
    QSignalSpy no(&box, &VireloMessageBoxV1::signalVroMessageBoxNO);
    // setMessage() also shows the box, so no call to show() is needed, here or for the second
    // question.
    box.setMessage(QStringLiteral("Question"), QStringLiteral("Oui ?"));
    QVERIFY(box.isVisible());
    QTest::mouseClick(button(&box, QStringLiteral("btnOui")), Qt::LeftButton);
    QVERIFY(box.isHidden());
    QCOMPARE(box.getLastClicked(), button(&box, QStringLiteral("btnOui")));
    box.setMessage(QStringLiteral("Question"), QStringLiteral("Non ?"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lblTexte"))->text(), QStringLiteral("Non ?"));
    QTest::mouseClick(button(&box, QStringLiteral("btnNon")), Qt::LeftButton);
    // One of each: showing the box a second time has not doubled an answer.
    QCOMPARE(yes.count(), 1);
    QCOMPARE(no.count(), 1);
    QCOMPARE(box.getLastClicked(), button(&box, QStringLiteral("btnNon")));
}

void TestVireloMessageBoxV1::withoutParent()
{
    // The text comes first and the title after the parent, unlike in the constructor. The last
    // argument asks for deletion on close.
    QPointer<VireloMessageBoxV1> box = VireloMessageBoxV1::showMessage(QStringLiteral("Texte"), nullptr,
                                                                     QStringLiteral("Titre"), true);
    QVERIFY(box->isWindow());
    QVERIFY(box->isVisible());
    // Without a parent to stand in, the box is a window of its own and blocks the rest of the
    // application.
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);

    // Centred on the screen by the application object, once it does so.
    QWidget probe;
    // The probe finds out whether centring works here: a widget of 10 by 10 put at the corner and
    // still there after the call was not centred. The position is then not checked and a warning
    // is given instead.
    probe.resize(10, 10);
    probe.move(0, 0);
    vroCenterWidgetOnScreen(&probe);
    if (probe.pos() != QPoint(0, 0)) {
        const QRect screen = box->screen()->geometry();
        QCOMPARE(box->pos(), QPoint((screen.width() - box->width()) / 2, (screen.height() - box->height()) / 2));
    } else {
        qWarning("the application object does not centre widgets yet: position not checked");
    }

    // There is no parent to type into, so the key goes to the box itself, which must answer and
    // then delete itself.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(box.isNull());
}

void TestVireloMessageBoxV1::overLastWindowStaysInSight()
{
    // Hidden windows and a widget standing in a graphics scene (an exercise's message
    // pop-up) would take the box out of sight: it goes over a window one can see.
    QWidget hidden;
    QGraphicsScene scene;
    QWidget *embedded = new QWidget;
    // The scene takes the widget over through its proxy and deletes it at the end.
    scene.addWidget(embedded);
    QWidget shown;
    shown.resize(400, 300);
    shown.show();
    QPointer<VireloMessageBoxV1> box = VireloMessageBoxV1::showOverLastWindow(QStringLiteral("Titre"), QStringLiteral("Texte"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QWidget *over = box->parentWidget();
    // The parent need not be the window made here, as m_parent is on screen as well. Any visible
    // widget outside a graphics scene will do.
    QVERIFY(over);
    QVERIFY(over->isVisible());
    QVERIFY(over != embedded && !over->graphicsProxyWidget());
    // Deleted here, before the local windows it may stand over go out of scope.
    delete box.data();
}

void TestVireloMessageBoxV1::winkAndIcon()
{
    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Texte"), false, &m_parent);
    QLabel *icone = box.findChild<QLabel *>(QStringLiteral("lblIcone"));
    // Keeps the first icon to compare with later: setWink(false) and a missing picture must both
    // give exactly this image.
    const QImage oups = icone->pixmap(Qt::ReturnByValue).toImage();
    // Announces a debug message that mentions QSize. It has to be announced before the call that
    // prints it, and the test fails if it never comes.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("QSize")));
    box.setWink(true);
    QVERIFY(box.getWink());
    const QImage wink = icone->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!wink.isNull());
    QVERIFY(wink != oups);
    QCOMPARE(wink.size(), QSize(92, 92));
    box.setWink(false);
    QVERIFY(!box.getWink());
    QCOMPARE(icone->pixmap(Qt::ReturnByValue).toImage(), oups);

    // No such file was ever written, and the icon must stay as it was.
    box.setIcon(m_dir.filePath(QStringLiteral("absent.png")));
    QCOMPARE(icone->pixmap(Qt::ReturnByValue).toImage(), oups);
    const QString picture = m_dir.filePath(QStringLiteral("icone.png"));
    // 20 by 20 differs from the 92 by 92 of the wink, so the size alone shows that the new picture
    // is in place, unscaled.
    QImage red(20, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));
    box.setIcon(picture);
    QCOMPARE(icone->pixmap(Qt::ReturnByValue).size(), QSize(20, 20));
}

void TestVireloMessageBoxV1::titleFontSize()
{
    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Texte"), false, &m_parent);
    QLabel *titre = box.findChild<QLabel *>(QStringLiteral("lblTitre"));
    // 6 is chosen because the colour #606060 contains that digit. If the next call replaced 6 by
    // 20 throughout the sheet, the colour would become #200200200.
    box.setTitleFontSize(6);
    QCOMPARE(titre->styleSheet(), QStringLiteral("font-weight:bold;\nfont-size:6pt;\ncolor:#606060;"));
    // A second size leaves the colour's digits alone.
    box.setTitleFontSize(20);
    QCOMPARE(titre->styleSheet(), QStringLiteral("font-weight:bold;\nfont-size:20pt;\ncolor:#606060;"));
}

// A box keeps its texts' shaped lines from one showing to the next: a change between two
// showings must draw as a box made with it.
void TestVireloMessageBoxV1::shownAgainDrawsAsNew_data()
{
    // The number picks the branch of the switch in the test below; 3 goes to its default branch.
    QTest::addColumn<int>("change");
    QTest::addRow("title size") << 0;
    QTest::addRow("new message") << 1;
    QTest::addRow("text font") << 2;
    QTest::addRow("width") << 3;
}

void TestVireloMessageBoxV1::shownAgainDrawsAsNew()
{
    QFETCH(int, change);
    const QString titre = QStringLiteral("On y va ?");
    const QString texte = QStringLiteral("Choisis un module en cliquant sur le bouton <b>Ouverture</b> du parchemin.");
    // Applied to both boxes, so they undergo the same change, one after a first showing and the
    // other before it.
    const auto apply = [&](VireloMessageBoxV1 &box) {
        switch (change) {
        case 0:
            box.setTitleFontSize(24);
            break;
        case 1:
            box.setMessage(QStringLiteral("Autre titre"), QStringLiteral("Un <i>autre</i> texte, plus long que le premier."));
            break;
        case 2: {
            QLabel *label = box.findChild<QLabel *>(QStringLiteral("lblTexte"));
            QFont police = label->font();
            police.setPointSize(police.pointSize() + 6);
            label->setFont(police);
            break;
        }
        default:
            // Only the width changes, which makes the text wrap at other places.
            box.resize(box.width() + 120, box.height());
        }
    };
    VireloMessageBoxV1 shown(titre, texte, false, &m_parent);
    shown.setMode(VireloMessageBoxV1::vroNoButton);
    shown.show();
    // Rendering the box once makes it lay out its texts, so that lines kept from this showing
    // could wrongly turn up in the next.
    QVERIFY(!shown.grab().isNull());
    shown.hide();
    // The change is made while the box is hidden, the moment at which kept lines could go stale.
    apply(shown);
    shown.show();

    VireloMessageBoxV1 fresh(titre, texte, false, &m_parent);
    fresh.setMode(VireloMessageBoxV1::vroNoButton);
    apply(fresh);
    fresh.show();
    // Sizes first: a difference here is easier to read than two images that do not match. grab()
    // draws a widget by itself, so the two boxes lying over each other in the parent do not
    // matter.
    QCOMPARE(shown.size(), fresh.size());
    QCOMPARE(shown.grab().toImage(), fresh.grab().toImage());
}

// The labels and frames of the form inside the frame leave it the background its sheet
// gives them all: the box must draw as Qt draws it when each of them paints it again.
void TestVireloMessageBoxV1::childrenLeaveTheFrameItsBackground_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("texte");
    // An additional sheet for the text label; empty means that the label keeps the one it has.
    QTest::addColumn<QString>("feuilleTexte");
    const QString court = QStringLiteral("Clique sur la flèche d'une des zones actives.");
    QTest::newRow("hint") << int(VireloMessageBoxV1::vroNoButton) << court << QString();
    QTest::newRow("yes, no, cancel") << int(VireloMessageBoxV1::vroYesNoCancelButton) << court << QString();
    // Twelve repetitions make the text too long for the usual box, so the larger size is covered
    // too.
    QTest::newRow("long text") << int(VireloMessageBoxV1::vroCloseButton)
                               << QStringLiteral("Un texte bien plus long que la boîte, qui la fait grandir. ").repeated(12)
                               << QString();
    // A label with a background of its own is the exception: that one must still be painted.
    QTest::newRow("text with a background of its own")
        << int(VireloMessageBoxV1::vroCloseButton) << court << QStringLiteral("background: #f0c040;");
}

// Draws the box as it is, then forces the five inner widgets to paint their sheet's background and
// draws it again. Equal images mean that leaving those backgrounds out changes nothing one can
// see.
void TestVireloMessageBoxV1::childrenLeaveTheFrameItsBackground()
{
    QFETCH(int, mode);
    QFETCH(QString, texte);
    QFETCH(QString, feuilleTexte);
    VireloMessageBoxV1 box(QStringLiteral("On y va ?"), texte, false, &m_parent);
    box.setMode(VireloMessageBoxV1::enumVireloMessageBoxMode(mode));
    QLabel *lblTexte = box.findChild<QLabel *>(QStringLiteral("lblTexte"));
    // Added after the existing sheet, so the text keeps its colour.
    if (!feuilleTexte.isEmpty())
        lblTexte->setStyleSheet(lblTexte->styleSheet() + feuilleTexte);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_parent));
    // Must be taken before the attribute is set below, since that changes how the same box paints
    // itself.
    const QImage dessinee = box.grab().toImage();
    for (const char *nom : { "frm_multimedia", "lblIcone", "lblTitre", "vroMessageBoxCustomFrame", "lblTexte" })
        box.findChild<QWidget *>(QLatin1String(nom))->setAttribute(Qt::WA_StyledBackground, true);
    QCOMPARE(dessinee, box.grab().toImage());
    if (!feuilleTexte.isEmpty()) {
        // Its own background is still there around its words.
        const QRect place(lblTexte->mapTo(&box, QPoint(0, 0)), lblTexte->size());
        // Counts the pixels of exactly #f0c040. Letters and their smoothed edges do not match, so
        // more than half the label's area is asked for and not all of it. In a label of 300 by 40
        // that means more than 6000 pixels.
        int jaunes = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                jaunes += dessinee.pixelColor(x, y) == QColor(0xf0, 0xc0, 0x40);
        QVERIFY2(jaunes > place.width() * place.height() / 2, qPrintable(QString::number(jaunes)));
    }
}

// The number before the parent is the delay in milliseconds after which the box closes by itself;
// a delay of 0 leaves it open.
void TestVireloMessageBoxV1::pulseClosesItself()
{
    QPointer<VireloMessageBoxPulseV1> box = new VireloMessageBoxPulseV1(QStringLiteral("Titre"), QStringLiteral("Texte"),
                                                                      true, 100, &m_parent);
    box->show();
    // The limit of 3 seconds is far above the 100 milliseconds asked for, so a slow machine does
    // not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 3000);

    VireloMessageBoxPulseV1 stays(QStringLiteral("Titre"), QStringLiteral("Texte"), false, 0, &m_parent);
    stays.show();
    // Longer than the delay that closed the first box, so a box treating 0 as a short delay would
    // be gone by now.
    QTest::qWait(150);
    QVERIFY(stays.isVisible());
}

void TestVireloMessageBoxV1::heardThroughTheMultimediaBar()
{
    const QString sound = m_dir.filePath(QStringLiteral("son.wav"));
    QFile wav(sound);
    QVERIFY(wav.open(QIODevice::WriteOnly));
    // The content is no real sound: the test looks at what the bar was given, and expects it to be
    // stopped.
    wav.write(QByteArray(44, '\0'));
    wav.close();

    VireloMessageBoxV1 box(QStringLiteral("Titre"), QStringLiteral("Un texte à dire"), false, &m_parent);
    QFrame *frame = box.findChild<QFrame *>(QStringLiteral("frm_multimedia"));
    // Noted before the sound is set, because adding the bar moves the box.
    const QPoint before = box.pos();
    box.setMultimediaSound(sound);
    auto *media = frame->findChild<VireloMultiMediaV1 *>();
    QVERIFY(media);
    QVERIFY(frame->layout());
    // The audio control must come first in the frame's layout.
    QCOMPARE(frame->layout()->indexOf(media->getControlAudio()), 0);
    QCOMPARE(media->vroMultiMediaGetTTS(), -1);
    // A sound file and a spoken text exclude each other: here the media holds the path and no
    // text, and in the second half the text and no path.
    QCOMPARE(media->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound(), sound);
    QVERIFY(media->vroMultiMediaGetCurrentMedia().vroMediaMediaGetText().isEmpty());
    QCOMPARE(media->vroMultiMediaGetState(), VireloMultiMediaV1::Stopped);
    // The box moves up by the height of the bar's frame and keeps its horizontal place.
    QCOMPARE(box.pos(), before - QPoint(0, frame->height()));

    VireloMessageBoxV1 spoken(QStringLiteral("Titre"), QStringLiteral("Un texte à dire"), false, &m_parent);
    // Without an argument the box's own text is to be spoken, which the value 4 for the speech
    // setting goes with, against -1 for a sound file.
    spoken.setMultimediaSound();
    auto *speaker = spoken.findChild<QFrame *>(QStringLiteral("frm_multimedia"))->findChild<VireloMultiMediaV1 *>();
    QVERIFY(speaker);
    QCOMPARE(speaker->vroMultiMediaGetTTS(), 4);
    QCOMPARE(speaker->vroMultiMediaGetCurrentMedia().vroMediaMediaGetText(), QStringLiteral("Un texte à dire"));
    QVERIFY(speaker->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound().isEmpty());
    speaker->vroMultiMediaSetTTS(-1);
}

VIRELO_TEST_MAIN(TestVireloMessageBoxV1)

#include "tst_virelomessageboxv1.moc"
