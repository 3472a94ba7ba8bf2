/*
 * Checks the picture menu, which unfolds and folds step by step on a timer, from its start through
 * clicks, resizing, language changes and hiding by name. The step number runs up to 11 when
 * unfolded and down to 0 when folded, and the tests read it together with the timer's state and
 * the visibility of the row's items. Because the menu starts unfolding by itself, a test that
 * needs the open row waits for it first. The display ratio is shared by the whole program and is
 * put back after each test.
 */
#include <QtTest>

#include <QLabel>
#include <QTimer>
#include <QTranslator>

#include "testsupport.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelographicmenuv1/virelographicmenuv1.h"
#include "virelolabelv1/virelolabelv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// Reads private members of the menu, so the menu has to grant this class access under exactly this
// name.
class TestVireloGraphicMenuV1 : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void startsFoldedAndUnfoldsByItself();
    void rowAtTheRatio_data();
    void rowAtTheRatio();
    void closeButtonFoldsStepByStep();
    void overlappingRunsEnd_data();
    void overlappingRunsEnd();
    void buttonsEmitOncePerClick();
    void followsTheLanguage();
    void showsAndHidesByName();

private:
    static int etape(const VireloGraphicMenuV1 &menu) { return menu.m_etape; }
    // False means that no run is in progress. The step number alone cannot tell this, since it
    // passes through the same values in both directions.
    static bool anime(const VireloGraphicMenuV1 &menu) { return menu.m_animation->isActive(); }
    static QWidget *item(VireloGraphicMenuV1 &menu, const char *nom)
    {
        // Searches by object name and gives null for an unknown one, which the callers use without
        // a check; the names are therefore part of what is tested.
        return menu.findChild<QWidget *>(QLatin1String(nom));
    }
    // The six items of the unfolded row, in their order.
    static QList<bool> rangee(VireloGraphicMenuV1 &menu)
    {
        // isVisible() also depends on the parents, so the answers mean something only while the
        // menu's parent is shown.
        QList<bool> visibles;
        // This order is also the order of the columns in the expected lists of
        // closeButtonFoldsStepByStep().
        for (const char *nom : { "vroGraphicMenuBtnClose", "vroGraphicMenuBtnBox", "vroGraphicMenuBtnReport",
                                 "vroGraphicMenuBtnHelp", "vroGraphicMenuBtnQuit", "vroGraphicMenuLblRight" })
            visibles << item(menu, nom)->isVisible();
        return visibles;
    }
    static QImage fondAffiche(VireloGraphicMenuV1 &menu)
    {
        // Taken as an image because QImage compares by content, so two separately made pictures
        // are equal when their pixels are.
        return menu.findChild<VireloLabelV1 *>(QStringLiteral("vroGraphicMenuLblBackground"))->pixmap(Qt::ReturnByValue).toImage();
    }
    static QImage cadre(const char *nom, QSize taille)
    {
        // Scaled with the aspect ratio kept and smooth filtering; another mode would give other
        // pixels and fail the exact comparison with the displayed frame.
        return QPixmap(QStringLiteral(":/virelographicmenuv1/") + QLatin1String(nom))
            .scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .toImage();
    }
};

namespace {
const QList<bool> deplie { true, true, true, true, true, true };
const QList<bool> plie { false, false, false, false, false, false };

// A menu in a shown parent. The menu is built before the parent is shown, so it appears together
// with it, and the test then finds it in its first steps.
struct MenuAffiche {
    MenuAffiche()
    {
        // The width of 1024 is what the expected position in rowAtTheRatio() is counted from.
        parent.resize(1024, 600);
        menu = new VireloGraphicMenuV1(&parent);
        parent.show();
    }
    // Owns the menu as its Qt parent and deletes it, so the pointer below needs no delete.
    QWidget parent;
    VireloGraphicMenuV1 *menu;
};
} // namespace

void TestVireloGraphicMenuV1::cleanup()
{
    // rowAtTheRatio() changes the shared ratio, and the pixel sizes expected elsewhere, such as
    // the 482 x 224 frame, hold for ratio 1.
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
}

// Nothing is clicked or called here: the menu has to go from the round frame to the open row on
// its own.
void TestVireloGraphicMenuV1::startsFoldedAndUnfoldsByItself()
{
    MenuAffiche vue;
    VireloGraphicMenuV1 &menu = *vue.menu;
    QVERIFY(QTest::qWaitForWindowExposed(&vue.parent));
    // right after construction: the round frame and the open-menu button only
    QCOMPARE(etape(menu), 1);
    QCOMPARE(fondAffiche(menu), cadre("fond-00", QSize(482, 224)));
    QVERIFY(item(menu, "vroGraphicMenuBtnOpenMenu")->isVisible());
    QCOMPARE(rangee(menu), plie);
    // These three items stay hidden in the folded state too; the left label is checked again once
    // the row is open.
    QVERIFY(!item(menu, "vroGraphicMenuLblLeft")->isVisible());
    QVERIFY(!item(menu, "vroGraphicMenuBtnOpenFile")->isVisible());
    QVERIFY(!item(menu, "vroGraphicMenuBtnSettings")->isVisible());
    // eleven steps later it is open with its six items, and stays so
    QTRY_COMPARE_WITH_TIMEOUT(rangee(menu), deplie, 10000);
    // Checked without a further wait: when the sixth item appears, the step is already the last
    // one and the timer has stopped.
    QCOMPARE(etape(menu), 11);
    QVERIFY(!anime(menu));
    QVERIFY(!item(menu, "vroGraphicMenuBtnOpenMenu")->isVisible());
    QVERIFY(!item(menu, "vroGraphicMenuLblLeft")->isVisible());
    QCOMPARE(fondAffiche(menu), cadre("fond-04", QSize(482, 224)));
    // Visible but disabled, so a click on it has no effect, as buttonsEmitOncePerClick() confirms.
    QVERIFY(!item(menu, "vroGraphicMenuBtnReport")->isEnabled());
    // the pictures of the resource, the pressed ones being the hover ones
    auto *box = menu.findChild<VireloFlatBoutonV1 *>(QStringLiteral("vroGraphicMenuBtnBox"));
    QCOMPARE(box->getIconeNormale(), QStringLiteral(":/virelographicmenuv1/btnBox"));
    QCOMPARE(box->getIconePressed(), QStringLiteral(":/virelographicmenuv1/btnBoxHover"));
    QCOMPARE(box->getCouleurTexteNormale(), QColor(QStringLiteral("#363636")));
    QCOMPARE(box->getTexteAlignement(), Qt::Alignment(Qt::AlignBottom));
}

// Each width is scaled and rounded by itself, and each position is the sum of the widths before
// it. At 0.5 the close button is at 12 (23 halved and rounded up), the box at 12 + 27 = 39 and the
// booklet at 39 + 55 = 94, not at 93, the half of 186. The font does not follow in proportion: 18
// pixels become 11, not 9.
void TestVireloGraphicMenuV1::rowAtTheRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QList<int>>("abscisses");
    QTest::addColumn<QList<int>>("largeurs");
    QTest::addColumn<int>("pixels");
    // left label, close, box, booklet, help, quit, right label
    QTest::newRow("1") << 1.0f << QSize(482, 224) << QList<int> { 0, 23, 77, 186, 269, 357, 436 }
                       << QList<int> { 23, 54, 109, 83, 88, 79, 46 } << 18;
    QTest::newRow("0.5") << 0.5f << QSize(241, 112) << QList<int> { 0, 12, 39, 94, 136, 180, 220 }
                         << QList<int> { 12, 27, 55, 42, 44, 40, 23 } << 11;
}

void TestVireloGraphicMenuV1::rowAtTheRatio()
{
    QFETCH(float, ratio);
    QFETCH(QSize, taille);
    QFETCH(QList<int>, abscisses);
    QFETCH(QList<int>, largeurs);
    QFETCH(int, pixels);
    MenuAffiche vue;
    VireloGraphicMenuV1 &menu = *vue.menu;
    // Set after the menu was built, so the sizes below can come only from the call that follows.
    VireloProgramValuesV1::vroSetDisplayRatio(ratio);
    menu.setDimensionsWidget();
    QCOMPARE(menu.size(), taille);
    // Against the right edge of the parent: x is 1024 - 482 = 542 at ratio 1 and 1024 - 241 = 783
    // at ratio 0.5.
    QCOMPARE(menu.pos(), QPoint(1024 - taille.width(), 0));
    QCOMPARE(menu.font().pixelSize(), pixels);
    const char *noms[] = { "vroGraphicMenuLblLeft", "vroGraphicMenuBtnClose", "vroGraphicMenuBtnBox",
                           "vroGraphicMenuBtnReport", "vroGraphicMenuBtnHelp", "vroGraphicMenuBtnQuit",
                           "vroGraphicMenuLblRight" };
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(item(menu, noms[i])->x(), abscisses.at(i));
        QCOMPARE(item(menu, noms[i])->width(), largeurs.at(i));
        QCOMPARE(item(menu, noms[i])->y(), 0);
    }
    // The row's buttons do not fill the menu's height: 180 of 224 pixels at ratio 1, and 90 of 112
    // at 0.5.
    QCOMPARE(item(menu, "vroGraphicMenuBtnBox")->height(), qRound(180 * ratio));
    // the open-menu button lies over the quit button, at its size
    QCOMPARE(item(menu, "vroGraphicMenuBtnOpenMenu")->geometry(), item(menu, "vroGraphicMenuBtnQuit")->geometry());
}

// Records the states the row passes through while folding, not just the final one, to see that the
// items disappear singly and in order.
void TestVireloGraphicMenuV1::closeButtonFoldsStepByStep()
{
    MenuAffiche vue;
    VireloGraphicMenuV1 &menu = *vue.menu;
    QTRY_COMPARE_WITH_TIMEOUT(etape(menu), 11, 10000);
    // The opening run must be over before the click, otherwise its last steps would mix with the
    // fold being recorded.
    QTRY_VERIFY(!anime(menu));
    QSignalSpy ferme(&menu, &VireloGraphicMenuV1::btnFermerTriggered);
    QList<QList<bool>> vus;
    QTimer releve;
    connect(&releve, &QTimer::timeout, [&]() {
        // Samples the row every 10 ms and keeps a state only if it differs from the last one. The
        // list then does not depend on how long a step lasts, as long as a step outlasts the
        // sampling interval.
        const QList<bool> r = rangee(menu);
        if (vus.isEmpty() || vus.last() != r)
            vus << r;
    });
    releve.start(10);
    QTest::mouseClick(menu.findChild<VireloFlatBoutonV1 *>(QStringLiteral("vroGraphicMenuBtnClose")), Qt::LeftButton);
    // hidden at once
    QVERIFY(!item(menu, "vroGraphicMenuBtnClose")->isVisible());
    // The signal marks the end of the fold and not the click, and it comes once.
    QTRY_COMPARE_WITH_TIMEOUT(ferme.count(), 1, 10000);
    releve.stop();
    QCOMPARE(etape(menu), 0);
    QVERIFY(!anime(menu));
    QVERIFY(item(menu, "vroGraphicMenuBtnOpenMenu")->isVisible());
    QCOMPARE(fondAffiche(menu), cadre("fond-00", QSize(482, 224)));
    // box, booklet, help, quit and the right label went one after the other
    const QList<QList<bool>> attendus {
        { false, true, true, true, true, true },   { false, false, true, true, true, true },
        { false, false, false, true, true, true }, { false, false, false, false, true, true },
        { false, false, false, false, false, true }, plie };
    QCOMPARE(vus, attendus);
    // the open-menu button unfolds it again
    QTest::mouseClick(menu.findChild<VireloFlatBoutonV1 *>(QStringLiteral("vroGraphicMenuBtnOpenMenu")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(rangee(menu), deplie, 10000);
}

// One row for each direction, since a run can be interrupted while unfolding as well as while
// folding.
void TestVireloGraphicMenuV1::overlappingRunsEnd_data()
{
    QTest::addColumn<bool>("finDepliee");
    QTest::newRow("a fold while unfolding ends folded") << false;
    QTest::newRow("an unfold while folding ends unfolded") << true;
}

// Asks for the opposite movement in the middle of a run. The later request has to win, and the
// timer has to stop instead of the two runs driving the step up and down forever.
void TestVireloGraphicMenuV1::overlappingRunsEnd()
{
    QFETCH(bool, finDepliee);
    MenuAffiche vue;
    VireloGraphicMenuV1 &menu = *vue.menu;
    if (finDepliee) {
        // For this row the menu must first be open and at rest, so that the fold started here is
        // the run being interrupted. The other row interrupts the unfolding that follows
        // construction.
        QTRY_COMPARE_WITH_TIMEOUT(etape(menu), 11, 10000);
        QTRY_VERIFY(!anime(menu));
        menu.plierMenu();
    }
    // halfway through the run, a step the other way
    QTRY_VERIFY_WITH_TIMEOUT(etape(menu) >= 5 && etape(menu) <= 7, 10000);
    if (finDepliee)
        menu.deplierMenu();
    else
        menu.plierMenu();
    QTRY_VERIFY_WITH_TIMEOUT(!anime(menu), 10000);
    // Step, row and open-menu button are compared together: a mixed-up run could reach the right
    // number with some items left in the wrong state.
    QCOMPARE(etape(menu), finDepliee ? 11 : 0);
    QCOMPARE(rangee(menu), finDepliee ? deplie : plie);
    QCOMPARE(item(menu, "vroGraphicMenuBtnOpenMenu")->isVisible(), !finDepliee);
}

void TestVireloGraphicMenuV1::buttonsEmitOncePerClick()
{
    MenuAffiche vue;
    VireloGraphicMenuV1 &menu = *vue.menu;
    // The buttons to be clicked are hidden until the row is open.
    QTRY_COMPARE_WITH_TIMEOUT(rangee(menu), deplie, 10000);
    QSignalSpy box(&menu, &VireloGraphicMenuV1::btnBoxTriggered);
    QSignalSpy aide(&menu, &VireloGraphicMenuV1::btnAideTriggered);
    QSignalSpy quitter(&menu, &VireloGraphicMenuV1::btnQuitterTriggered);
    QSignalSpy livret(&menu, &VireloGraphicMenuV1::btnLivretTriggered);
    // The disabled booklet is clicked like the others, so its count of zero below comes from its
    // state and not from a missing click.
    for (const char *nom : { "vroGraphicMenuBtnBox", "vroGraphicMenuBtnHelp", "vroGraphicMenuBtnQuit",
                             "vroGraphicMenuBtnReport" })
        QTest::mouseClick(menu.findChild<VireloFlatBoutonV1 *>(QLatin1String(nom)), Qt::LeftButton);
    QCOMPARE(box.count(), 1);
    QCOMPARE(aide.count(), 1);
    QCOMPARE(quitter.count(), 1);
    // the booklet is disabled
    QCOMPARE(livret.count(), 0);
}

void TestVireloGraphicMenuV1::followsTheLanguage()
{
    MenuAffiche vue;
    VireloGraphicMenuV1 &menu = *vue.menu;
    // The French texts are the ones in the source, so they appear without a translator.
    QCOMPARE(item(menu, "vroGraphicMenuBtnBox")->toolTip(), QStringLiteral("Ouvrir un module"));
    QTranslator english;
    QVERIFY(english.load(TestSupport::binaryPath(QStringLiteral("lang/dunmarsh-marbelune_en.qm"))));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // Waits, because widgets learn of a new translator through a language change event and not
    // during the install call.
    QTRY_COMPARE(item(menu, "vroGraphicMenuBtnBox")->toolTip(), QStringLiteral("Open a module"));
    // Object name, then tool tip and caption. An empty caption belongs to a button that shows just
    // its picture. Hidden buttons are listed too, as they have to be translated before they are
    // next shown.
    const QMap<QString, QPair<QString, QString>> attendus {
        { "vroGraphicMenuBtnReport", { "Open the skills booklet", "Booklet" } },
        { "vroGraphicMenuBtnHelp", { "Open the Help box", "Help" } },
        { "vroGraphicMenuBtnBox", { "Open a module", "Open" } },
        { "vroGraphicMenuBtnClose", { "Fold the picture menu", "" } },
        { "vroGraphicMenuBtnQuit", { "Quit the program", "Exit" } },
        { "vroGraphicMenuBtnOpenFile", { "Open a file", "" } },
        { "vroGraphicMenuBtnSettings", { "Change the settings", "Settings" } },
        { "vroGraphicMenuBtnOpenMenu", { "Unfold the picture menu", "" } },
    };
    for (auto it = attendus.constBegin(); it != attendus.constEnd(); ++it) {
        auto *bouton = menu.findChild<VireloFlatBoutonV1 *>(it.key());
        QCOMPARE(bouton->toolTip(), it.value().first);
        QCOMPARE(bouton->text(), it.value().second);
    }
    // Removing the translator is a language change as well, and must bring the source texts back.
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(item(menu, "vroGraphicMenuBtnQuit")->toolTip(), QStringLiteral("Quitter le logiciel"));
}

void TestVireloGraphicMenuV1::showsAndHidesByName()
{
    MenuAffiche vue;
    VireloGraphicMenuV1 &menu = *vue.menu;
    QTRY_COMPARE_WITH_TIMEOUT(rangee(menu), deplie, 10000);
    menu.afficherCacher(QStringLiteral("vroGraphicMenuBtnHelp"), false);
    QVERIFY(!item(menu, "vroGraphicMenuBtnHelp")->isVisible());
    // The left label is hidden in the open row, so this shows an item the animation had left out.
    menu.afficherCacher(QStringLiteral("vroGraphicMenuLblLeft"), true);
    QVERIFY(item(menu, "vroGraphicMenuLblLeft")->isVisible());
    // no such item, or no name: nothing changes
    menu.afficherCacher(QStringLiteral("vroGraphicMenuBtnOpen"), false);
    menu.afficherCacher(QString(), false);
    QVERIFY(item(menu, "vroGraphicMenuBtnBox")->isVisible());
}

VIRELO_TEST_MAIN(TestVireloGraphicMenuV1)
#include "tst_virelographicmenuv1.moc"
