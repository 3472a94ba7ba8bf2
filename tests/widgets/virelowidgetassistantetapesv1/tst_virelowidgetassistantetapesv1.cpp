/*
 * Exercises the step assistant bar through its accessors, setters and signals, covering its
 * pictures, layout, step styling, navigation and quitting. Tests that need a bar build their own
 * on the stack, so the current step, the enabled arrows and the clickable state never carry over
 * from one test to the next. Signal spies are attached after construction and often after a first
 * step is set, so they record only what follows. Step indices start at 0, and the three
 * constructor sizes apply to far, neighbouring and current steps, in that order.
 */
#include <QHBoxLayout>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "testsupport.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

using Bar = VireloWidgetAssistantEtapesV1;
using Steps = QList<QPair<QString, QString>>;

namespace {

// Pairs hold the full label, then the short one. Short labels count from 1 while indices count
// from 0, so index 2 is "Sons" or "3".
Steps editorSteps()
{
    return { { QStringLiteral("Exercices"), QStringLiteral("1") },
             { QStringLiteral("Images et textes"), QStringLiteral("2") },
             { QStringLiteral("Sons"), QStringLiteral("3") },
             { QStringLiteral("Consignes"), QStringLiteral("4") },
             { QStringLiteral("Paramètres"), QStringLiteral("5") } };
}

// Flattens the recorded emissions to their first argument, so one comparison covers number, order
// and value: two emissions carrying 1 give { 1, 1 }. The spied signal must have at least one
// argument, or at(0) is out of range.
QList<int> announced(const QSignalSpy &spy)
{
    QList<int> steps;
    for (const QList<QVariant> &args : spy)
        steps << args.at(0).toInt();
    return steps;
}

} // namespace

// QtTest runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot of the same name and runs before it.
class TestVireloWidgetAssistantEtapesV1 : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : { "flecheDroite", "flecheDroiteOver", "flecheDroiteGris", "flecheGauche", "flecheGaucheOver",
                               "flecheGaucheGris", "quitter", "quitterOver", "quitterGris" })
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void pictures()
    {
        QFETCH(QString, name);
        // The resource names have no extension, so QImage finds the format from the content. A
        // missing or unreadable picture gives a null image of size 0x0, which the size check below
        // also catches.
        const QImage image(QStringLiteral(":/widgetAssistantEtapes/") + name);
        QCOMPARE(image.size(), QSize(128, 128));
    }

    void formAndFixedButtons()
    {
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        QCOMPARE(bar.objectName(), QStringLiteral("VireloWidgetAssistantEtapesV1"));
        QCOMPARE(bar.vroWidgetAssistantGetBoutonSuivant()->getIconeNormale(), QStringLiteral(":/widgetAssistantEtapes/flecheDroite"));
        QCOMPARE(bar.vroWidgetAssistantGetBoutonRetour()->getIconeDisabled(), QStringLiteral(":/widgetAssistantEtapes/flecheGaucheGris"));
        auto *quit = bar.findChild<VireloFlatBoutonV1 *>(QStringLiteral("pbQuitter"));
        QVERIFY(quit);
        QCOMPARE(quit->getIconeSurvol(), QStringLiteral(":/widgetAssistantEtapes/quitterOver"));
        // The quit button has no disabled picture set, although quitterGris exists in the
        // resources.
        QVERIFY(quit->getIconeDisabled().isEmpty());
        QCOMPARE(quit->maximumSize(), QSize(48, 48));
        QCOMPARE(bar.vroWidgetAssistantGetBoutonSuivant()->iconSize(), QSize(32, 32));
        // Step 0 right after construction: both arrows off until the owner says otherwise.
        QVERIFY(!bar.vroWidgetAssistantGetBoutonSuivant()->isEnabled());
        QVERIFY(!bar.vroWidgetAssistantGetBoutonRetour()->isEnabled());
        // The step buttons sit between the two spacers, in step order.
        auto *row = bar.findChild<QHBoxLayout *>(QStringLiteral("hLayoutBoutons"));
        // Five step buttons plus five fixed items: quit at 0, spacers at 1 and 7, and two more
        // items at 8 and 9.
        QCOMPARE(row->count(), 5 + 5);
        QCOMPARE(row->itemAt(0)->widget(), quit);
        QVERIFY(row->itemAt(1)->spacerItem());
        // Quit and the first spacer take places 0 and 1, hence the offset: step 0 is at 2 and step
        // 4 at 6.
        for (int k = 0; k < 5; ++k)
            QCOMPARE(row->itemAt(k + 2)->widget(), bar.vroWidgetAssistantGetBoutonEtape(k));
        QVERIFY(row->itemAt(7)->spacerItem());
        QCOMPARE(bar.vroWidgetAssistantGetBoutonsEtapes().size(), 5);
        QCOMPARE(bar.vroWidgetAssistantGetBoutonsEtapes().size(), 5); // refilled, not appended
    }

    void currentStepStyling_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("sizes");
        // Distance from the current step decides the look. At 0 or 1 the full label is used, with
        // size 20 or 16; beyond that the short label, with size 12. Every step but the last ends
        // in " ->". With step 2 current, step 0 is two away and reads "1 ->" at 12, while step 4
        // reads just "5".
        QTest::newRow("step 2") << 2
            << QStringList { "1 ->", "Images et textes ->", "Sons ->", "Consignes ->", "5" } << QList<int> { 12, 16, 20, 16, 12 };
        QTest::newRow("step 0") << 0
            << QStringList { "Exercices ->", "Images et textes ->", "3 ->", "4 ->", "5" } << QList<int> { 20, 16, 12, 12, 12 };
        QTest::newRow("last step") << 4
            << QStringList { "1 ->", "2 ->", "3 ->", "Consignes ->", "Paramètres" } << QList<int> { 12, 12, 12, 16, 20 };
    }

    void currentStepStyling()
    {
        QFETCH(int, current);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, sizes);
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        bar.vroWidgetAssistantSetEtapeCourante(current);
        for (int i = 0; i < 5; ++i) {
            VireloFlatBoutonV1 *b = bar.vroWidgetAssistantGetBoutonEtape(i);
            QCOMPARE(b->text(), texts.at(i));
            QCOMPARE(b->font().pixelSize(), sizes.at(i));
            QCOMPARE(b->font().bold(), i == current);
            // The bar is never shown, so isVisible() would be false here; isVisibleTo() asks
            // whether the button would appear if the bar did.
            QVERIFY(b->isVisibleTo(&bar));
        }
    }

    // A lone step is both first and last: it gets the current style without " ->", and neither
    // arrow has anywhere to go.
    void singleAndNoStep()
    {
        Bar one({ { QStringLiteral("Tout"), QStringLiteral("T") } }, 10, 14, 18, nullptr);
        QCOMPARE(one.vroWidgetAssistantGetBoutonEtape(0)->text(), QStringLiteral("Tout"));
        QVERIFY(one.vroWidgetAssistantGetBoutonEtape(0)->font().bold());
        QCOMPARE(one.vroWidgetAssistantGetBoutonEtape(0)->font().pixelSize(), 18);
        QVERIFY(!one.vroWidgetAssistantGetBoutonSuivant()->isEnabled());
        QVERIFY(!one.vroWidgetAssistantGetBoutonRetour()->isEnabled());

        Bar none(Steps(), 12, 16, 20, nullptr);
        // An index out of range, negative ones included, gives a null pointer, so callers must
        // check before use.
        QVERIFY(none.vroWidgetAssistantGetBoutonEtape(0) == nullptr);
        QVERIFY(none.vroWidgetAssistantGetBoutonEtape(-1) == nullptr);
        QVERIFY(none.vroWidgetAssistantGetBoutonsEtapes().isEmpty());
        QVERIFY(!none.vroWidgetAssistantGetBoutonSuivant()->isEnabled());
        QVERIFY(!none.vroWidgetAssistantGetBoutonRetour()->isEnabled());

        Bar plain(nullptr);
        QVERIFY(plain.vroWidgetAssistantGetBoutonEtape(0) == nullptr);
        // The constructor without a step list leaves next enabled, unlike the one given an empty
        // list just above.
        QVERIFY(plain.vroWidgetAssistantGetBoutonSuivant()->isEnabled());

        Bar empty({ { QString(), QString() }, { QString(), QString() } }, 12, 16, 20, nullptr);
        // The suffix is added even to an empty label, and still left off the last step.
        QCOMPARE(empty.vroWidgetAssistantGetBoutonEtape(0)->text(), QStringLiteral(" ->"));
        QCOMPARE(empty.vroWidgetAssistantGetBoutonEtape(1)->text(), QString());
    }

    void nextAndPrevious()
    {
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        QSignalSpy changed(&bar, &Bar::signalEtapeHasChanged);
        QSignalSpy nextAsked(&bar, &Bar::signalEtapeSuivanteRequested);
        QSignalSpy previousAsked(&bar, &Bar::signalEtapePrecedenteRequested);

        // Previous on step 0, the owner having enabled it: asked, nothing moves.
        bar.vroWidgetAssistantSetRetourEnabled(true);
        // click() does nothing on a disabled button, so previous has to be enabled first for the
        // request to be sent.
        bar.vroWidgetAssistantGetBoutonRetour()->click();
        QCOMPARE(previousAsked.count(), 1);
        QVERIFY(changed.isEmpty());
        QCOMPARE(bar.vroWidgetAssistantGetBoutonEtape(0)->font().pixelSize(), 20);

        // A step that moves is announced twice, the owner enabling the arrows between.
        connect(&bar, &Bar::signalEtapeHasChanged, &bar, [&bar](int) {
            // Stands in for the owner, which turns the arrows back on at each announcement.
            // Passing the bar as context ends the connection with it.
            bar.vroWidgetAssistantSetSuivantEnabled(true);
            bar.vroWidgetAssistantSetRetourEnabled(true);
        });
        bar.vroWidgetAssistantSetSuivantEnabled(true);
        // Turned off here so that the click on step 3 further down can prove that next turned it
        // on again.
        bar.vroWidgetAssistantSetEtapesCliquables(false);
        bar.vroWidgetAssistantGetBoutonSuivant()->click();
        QCOMPARE(nextAsked.count(), 1);
        QCOMPARE(announced(changed), (QList<int> { 1, 1 }));
        // Next and previous make the step buttons clickable again.
        changed.clear();
        // A direct click on a step button announces the move once, where the arrows announce it
        // twice.
        bar.vroWidgetAssistantGetBoutonEtape(3)->click();
        QCOMPARE(announced(changed), QList<int> { 3 });

        changed.clear();
        // Goes from step 3 back to 2, hence 2 twice.
        bar.vroWidgetAssistantGetBoutonRetour()->click();
        QCOMPARE(announced(changed), (QList<int> { 2, 2 }));

        // Next on the last step: asked, no move, no announcement; the bar disabled next.
        bar.vroWidgetAssistantSetEtapeCourante(4);
        // Drops what setting step 4 may have announced, leaving only the effect of the click
        // below.
        changed.clear();
        nextAsked.clear();
        bar.vroWidgetAssistantSetSuivantEnabled(true);
        bar.vroWidgetAssistantGetBoutonSuivant()->click();
        QCOMPARE(nextAsked.count(), 1);
        QVERIFY(changed.isEmpty());
    }

    void lastStepDisablesNext()
    {
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        bar.vroWidgetAssistantSetSuivantEnabled(true);
        bar.vroWidgetAssistantSetRetourEnabled(true);
        bar.vroWidgetAssistantSetEtapeCourante(4);
        QVERIFY(!bar.vroWidgetAssistantGetBoutonSuivant()->isEnabled());
        QVERIFY(bar.vroWidgetAssistantGetBoutonRetour()->isEnabled());
        // Going back to step 0 switches previous off but does not switch next on again; that is
        // left to the owner.
        bar.vroWidgetAssistantSetEtapeCourante(0);
        QVERIFY(!bar.vroWidgetAssistantGetBoutonSuivant()->isEnabled());
        QVERIFY(!bar.vroWidgetAssistantGetBoutonRetour()->isEnabled());
    }

    void stepButtonClicks()
    {
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        QSignalSpy changed(&bar, &Bar::signalEtapeHasChanged);
        // Clicking the step already current is silent.
        bar.vroWidgetAssistantGetBoutonEtape(0)->click(); // the current step
        QVERIFY(changed.isEmpty());
        bar.vroWidgetAssistantGetBoutonEtape(3)->click();
        QCOMPARE(announced(changed), QList<int> { 3 });
        bar.vroWidgetAssistantSetEtapesCliquables(false);
        bar.vroWidgetAssistantGetBoutonEtape(1)->click();
        // The spy was not cleared, so an unchanged list means the click on step 1 added nothing.
        // The size check then confirms that step 3 is still current.
        QCOMPARE(announced(changed), QList<int> { 3 });
        QCOMPARE(bar.vroWidgetAssistantGetBoutonEtape(3)->font().pixelSize(), 20);
    }

    void settingStepsAgain()
    {
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        bar.vroWidgetAssistantSetEtapeCourante(3);
        // QPointer turns null when its object is destroyed, which lets the test watch the old
        // button go.
        QPointer<VireloFlatBoutonV1> old = bar.vroWidgetAssistantGetBoutonEtape(0);
        QSignalSpy changed(&bar, &Bar::signalEtapeHasChanged);
        bar.vroWidgetAssistantSetEtapes({ { QStringLiteral("Un"), QStringLiteral("1") }, { QStringLiteral("Deux"), QStringLiteral("2") } });
        // New steps put the bar back from step 3 to step 0 and announce it once.
        QCOMPARE(announced(changed), QList<int> { 0 });
        QVERIFY(old); // deleted later, not at once
        // Deferred deletion needs the event loop, which QTRY_VERIFY keeps running while it waits.
        QTRY_VERIFY(old.isNull());
        QCOMPARE(bar.vroWidgetAssistantGetBoutonsEtapes().size(), 2);
        QVERIFY(bar.vroWidgetAssistantGetBoutonEtape(2) == nullptr);
        // One click, one announcement: the mapper is not connected twice.
        changed.clear();
        bar.vroWidgetAssistantGetBoutonEtape(1)->click();
        QCOMPARE(announced(changed), QList<int> { 1 });
    }

    void pixelSizesAnnounceTheStepAgain()
    {
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        bar.vroWidgetAssistantSetEtapeCourante(2);
        QSignalSpy changed(&bar, &Bar::signalEtapeHasChanged);
        // With step 2 current, step 0 is far and takes 8, step 1 is a neighbour and takes 9, and
        // step 2 takes 30. The step is announced although it did not move.
        bar.vroWidgetAssistantSetTaillesPolices(8, 9, 30);
        QCOMPARE(announced(changed), QList<int> { 2 });
        QCOMPARE(bar.vroWidgetAssistantGetBoutonEtape(2)->font().pixelSize(), 30);
        QCOMPARE(bar.vroWidgetAssistantGetBoutonEtape(0)->font().pixelSize(), 8);
        QCOMPARE(bar.vroWidgetAssistantGetBoutonEtape(1)->font().pixelSize(), 9);
        // Only the size changes; the font family stays the bar's own.
        QCOMPARE(bar.vroWidgetAssistantGetBoutonEtape(1)->font().family(), bar.font().family());
    }

    void quitOnlyAsks()
    {
        Bar bar(editorSteps(), 12, 16, 20, nullptr);
        QSignalSpy quit(&bar, &Bar::signalQuitterRequested);
        QSignalSpy changed(&bar, &Bar::signalEtapeHasChanged);
        // Quitting sends a request and leaves the current step alone.
        bar.findChild<VireloFlatBoutonV1 *>(QStringLiteral("pbQuitter"))->click();
        QCOMPARE(quit.count(), 1);
        QVERIFY(changed.isEmpty());
    }
};

VIRELO_TEST_MAIN(TestVireloWidgetAssistantEtapesV1)
#include "tst_virelowidgetassistantetapesv1.moc"
