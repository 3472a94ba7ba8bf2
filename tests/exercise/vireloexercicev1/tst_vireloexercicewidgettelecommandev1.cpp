/*
 * Checks a column of buttons placed at the right of its host, along with the quit pop-up that the
 * column parents to that host. Geometry is compared with worked tables for two display ratios, and
 * repeated layouts must give the same result as a new control. Clicks are followed through the
 * signals they emit and through the widgets they disable or show. The ratio is shared by the whole
 * program, so tests set it before building a control or call for a new layout afterwards, and
 * cleanup() restores it. The last tests cover captions, their font size and the order in which
 * host, control and pop-up are deleted.
 */
#include <QtTest>

#include <QLabel>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include "testsupport.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// The widgets' forms, which these checks look into.
#include "ui_vireloexercicewidgettelecommandev1.h"

// The private slots are the tests, run in declaration order, and those ending in _data provide
// rows for their namesakes. The static helpers stay under private so that the framework does not
// run them.
class TestVireloExerciceWidgetTelecommandeV1 : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void layoutAtRatio_data();
    void layoutAtRatio();
    void layoutTwiceGivesSameGeometry();
    void relayoutAfterARatioChangeAsIfNew();
    void followsHomePage();
    void sortieThenAnnuler();
    void sortieThenFermer();
    void popupStaysOpenAcrossRelayout();
    void aideIsSignalled();
    void levelPicture_data();
    void levelPicture();
    void levelAsNumberRelaysOut();
    void separatorLinesAreTiled();
    void headNameOnlyRelaysOut();
    void columnButtonsGetPicturesAndColours();
    void quitButtonsGetConfiguredColours();
    void languageChangeRestoresCaptions();
    void captionsInEnglish();
    void captionFittedAgainWhenItChanges();
    void hostMayGoFirst();
    void popupGoesWithControl();

private:
    static QRect geometryOf(VireloExerciceWidgetTelecommandeV1 &control, const QString &where);
    static QMap<QString, QRect> allGeometries(VireloExerciceWidgetTelecommandeV1 &control);
};

void TestVireloExerciceWidgetTelecommandeV1::cleanup()
{
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
}

QRect TestVireloExerciceWidgetTelecommandeV1::geometryOf(VireloExerciceWidgetTelecommandeV1 &control,
                                                         const QString &where)
{
    if (where == QLatin1String("control"))
        return control.geometry();
    // The pop-up is a child of the host, so a search below the control would not find it. It is
    // read through the form instead.
    if (where == QLatin1String("framePopupQuitter"))
        return control.ui->framePopupQuitter->geometry();
    QWidget *w = control.findChild<QWidget *>(where);
    // An unknown name gives a rectangle that matches no expected row, so a renamed widget makes
    // its row fail instead of crashing the test.
    return w ? w->geometry() : QRect(-1, -1, -1, -1);
}

// Takes a snapshot keyed by object name, which lets two layouts or two controls be compared in one
// step. Widgets without a name are left out, and of the pop-up only the outer frame is recorded,
// since its buttons are not below the control.
QMap<QString, QRect> TestVireloExerciceWidgetTelecommandeV1::allGeometries(VireloExerciceWidgetTelecommandeV1 &control)
{
    QMap<QString, QRect> map;
    map.insert(QStringLiteral("control"), control.geometry());
    map.insert(QStringLiteral("framePopupQuitter"), control.ui->framePopupQuitter->geometry());
    const QList<QWidget *> widgets = control.findChildren<QWidget *>();
    for (QWidget *w : widgets)
        if (!w->objectName().isEmpty())
            map.insert(w->objectName(), w->geometry());
    return map;
}

// The worked layouts: the control in its host, every widget of the column in the control
// and the quit pop-up in the host.
void TestVireloExerciceWidgetTelecommandeV1::layoutAtRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QRect>("expected");

    // The column is stacked without gaps, each top being the previous top plus height: 60 + 187 =
    // 247, + 4 = 251, + 129 = 380. Changing one height therefore moves every row under it. At half
    // size the heights 187, 129 and 149 round up to 94, 65 and 75, while lblImageTop and
    // lblNiveauEnCours keep their left edge at 35. The pop-up keeps its 124 by 101 size at both
    // ratios and reaches 40 pixels into the control: 1466 + 124 = 1550 + 40, and 691 + 124 = 775 +
    // 40.
    const struct { const char *where; QRect full; QRect half; } rows[] = {
        {"control", QRect(1550, 0, 498, 1100), QRect(775, 0, 249, 550)},
        {"lbImageFond", QRect(0, 0, 498, 1100), QRect(0, 0, 249, 550)},
        {"lblImageTop", QRect(35, 0, 498, 60), QRect(35, 0, 249, 30)},
        {"lblNiveauEnCours", QRect(35, 60, 498, 187), QRect(35, 30, 249, 94)},
        {"lblCustom1", QRect(47, 247, 395, 4), QRect(23, 124, 197, 2)},
        {"btnVerifier", QRect(35, 251, 498, 129), QRect(17, 126, 249, 65)},
        {"btnSuivant", QRect(35, 380, 498, 118), QRect(17, 191, 249, 59)},
        {"btnRefaire", QRect(35, 498, 498, 149), QRect(17, 250, 249, 75)},
        {"lblCustom2", QRect(47, 647, 395, 4), QRect(23, 325, 197, 2)},
        {"btnAide", QRect(35, 651, 498, 138), QRect(17, 327, 249, 69)},
        {"btnCorriger", QRect(35, 789, 498, 124), QRect(17, 396, 249, 62)},
        {"btnQuitter", QRect(35, 913, 498, 116), QRect(17, 458, 249, 58)},
        {"framePopupQuitter", QRect(1466, 903, 124, 101), QRect(691, 402, 124, 101)},
    };
    for (const auto &row : rows) {
        // The row name carries both the ratio and the widget, so a failure points at one cell of
        // the table.
        QTest::addRow("1.0 %s", row.where) << 1.0f << QString::fromLatin1(row.where) << row.full;
        QTest::addRow("0.5 %s", row.where) << 0.5f << QString::fromLatin1(row.where) << row.half;
    }
}

void TestVireloExerciceWidgetTelecommandeV1::layoutAtRatio()
{
    QFETCH(float, ratio);
    QFETCH(QString, where);
    QFETCH(QRect, expected);
    // Has to come before the control is built, because the geometry is read straight after
    // construction with no further layout call.
    VireloProgramValuesV1::vroSetDisplayRatio(ratio);
    QWidget host;
    // The host keeps this size for both ratios. At 0.5 the control is still expected at x = 775,
    // so its place follows the ratio and not the host's width.
    host.resize(2048, 1100);
    VireloExerciceWidgetTelecommandeV1 control(&host);
    QCOMPARE(geometryOf(control, where), expected);
    // Qt disables descendants together with their parent. The pop-up has to belong to the host to
    // stay usable while the control is disabled.
    QCOMPARE(control.ui->framePopupQuitter->parentWidget(), &host);
}

void TestVireloExerciceWidgetTelecommandeV1::layoutTwiceGivesSameGeometry()
{
    VireloProgramValuesV1::vroSetDisplayRatio(0.625f);
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    const QMap<QString, QRect> first = allGeometries(control);
    control.setDimensionsWidget();
    QCOMPARE(allGeometries(control), first);
    control.relayout();
    QCOMPARE(allGeometries(control), first);
}

// A control that has lived through a ratio change must equal one built at the new ratio, down to
// the pixels of its background. The pictures would differ if the background were scaled from its
// already scaled copy.
void TestVireloExerciceWidgetTelecommandeV1::relayoutAfterARatioChangeAsIfNew()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    control.relayout();
    VireloProgramValuesV1::vroSetDisplayRatio(0.5f);
    control.relayout();
    QWidget otherHost;
    VireloExerciceWidgetTelecommandeV1 fresh(&otherHost);
    QCOMPARE(allGeometries(control), allGeometries(fresh));
    QCOMPARE(control.ui->lbImageFond->pixmap(Qt::ReturnByValue).toImage(),
             fresh.ui->lbImageFond->pixmap(Qt::ReturnByValue).toImage());
    QCOMPARE(control.ui->framePopupQuitter->geometry(), fresh.ui->framePopupQuitter->geometry());
}

// The control is built while the page is small and then has to grow with it, through the page's
// setDimensionsWidget() alone.
void TestVireloExerciceWidgetTelecommandeV1::followsHomePage()
{
    QWidget window;
    window.resize(1024, 600);
    VireloPageAccueilV1 page(&window);
    page.setDimensionsWidget();
    VireloExerciceWidgetTelecommandeV1 control(&page);
    QCOMPARE(control.geometry(), QRect(775, 0, 249, 550));

    window.resize(2048, 1100);
    page.setDimensionsWidget();
    QCOMPARE(control.geometry(), QRect(1550, 0, 498, 1100));
    // The full-size values are computed afresh and not doubled from the small layout, where this
    // button's top is 458. Doubling that would give 916 instead of 913.
    QCOMPARE(control.ui->btnQuitter->geometry(), QRect(35, 913, 498, 116));
    QCOMPARE(control.ui->framePopupQuitter->geometry(), QRect(1466, 903, 124, 101));
}

// Follows the exit button and then the cancel button. Exit disables the control and every work
// area in the host, and cancel must enable them all again.
void TestVireloExerciceWidgetTelecommandeV1::sortieThenAnnuler()
{
    QWidget host;
    host.resize(2048, 1100);
    // work areas are found by their object name, wherever they stand in the host
    QWidget aire1(&host);
    aire1.setObjectName(QStringLiteral("VireloExerciceWidgetAireDeTravailV1"));
    QWidget inner(&host);
    // This work area is nested one level down, so looking only at the host's direct children would
    // miss it. The unnamed widget below must be left alone.
    QWidget aire2(&inner);
    aire2.setObjectName(QStringLiteral("VireloExerciceWidgetAireDeTravailV1"));
    QWidget other(&host);
    VireloExerciceWidgetTelecommandeV1 control(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Each handler notes its signal along with the pop-up's state at that moment. This fixes the
    // order: the pop-up is shown before the quit signal goes out and hidden before the cancel
    // signal does.
    QStringList heard;
    connect(&control, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterClicked, this,
            [&] { heard << QStringLiteral("quitter") << (control.ui->framePopupQuitter->isVisible() ? "shown" : "hidden"); });
    connect(&control, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterAnnulerClicked, this,
            [&] { heard << QStringLiteral("annuler") << (control.ui->framePopupQuitter->isVisible() ? "shown" : "hidden"); });
    QVERIFY(!control.ui->framePopupQuitter->isVisible());

    QTest::mouseClick(control.ui->btnQuitter, Qt::LeftButton);
    QCOMPARE(heard, QStringList({"quitter", "shown"}));
    QVERIFY(!aire1.isEnabled());
    QVERIFY(!aire2.isEnabled());
    QVERIFY(other.isEnabled());
    QVERIFY(!control.isEnabled());
    // the pop-up stands beside the disabled control and stays usable
    QVERIFY(control.ui->btnQuitterAnnuler->isEnabled());
    QVERIFY(control.ui->btnQuitterRetourMenuPrincipal->isEnabled());

    QTest::mouseClick(control.ui->btnQuitterAnnuler, Qt::LeftButton);
    QCOMPARE(heard, QStringList({"quitter", "shown", "annuler", "hidden"}));
    QVERIFY(aire1.isEnabled());
    QVERIFY(aire2.isEnabled());
    QVERIFY(control.isEnabled());
}

// Closing differs from cancelling in what it leaves behind: the work area and the control stay
// disabled, and only the closing signal is sent.
void TestVireloExerciceWidgetTelecommandeV1::sortieThenFermer()
{
    QWidget host;
    host.resize(2048, 1100);
    QWidget aire(&host);
    aire.setObjectName(QStringLiteral("VireloExerciceWidgetAireDeTravailV1"));
    VireloExerciceWidgetTelecommandeV1 control(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy fermer(&control, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterFermerClicked);
    QSignalSpy annuler(&control, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterAnnulerClicked);
    // Starts as false, so the later check also fails if the signal never arrives.
    bool hiddenWhenHeard = false;
    connect(&control, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterFermerClicked, this,
            [&] { hiddenWhenHeard = !control.ui->framePopupQuitter->isVisible(); });

    QTest::mouseClick(control.ui->btnQuitter, Qt::LeftButton);
    QTest::mouseClick(control.ui->btnQuitterRetourMenuPrincipal, Qt::LeftButton);
    QCOMPARE(fermer.count(), 1);
    QCOMPARE(annuler.count(), 0);
    QVERIFY(hiddenWhenHeard);
    QVERIFY(!aire.isEnabled());
    QVERIFY(!control.isEnabled());
}

// A new layout while the pop-up is open (the window was resized) keeps it open and in place.
void TestVireloExerciceWidgetTelecommandeV1::popupStaysOpenAcrossRelayout()
{
    QWidget window;
    window.resize(2048, 1100);
    VireloPageAccueilV1 page(&window);
    VireloExerciceWidgetTelecommandeV1 control(&page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(control.ui->btnQuitter, Qt::LeftButton);
    QVERIFY(control.ui->framePopupQuitter->isVisible());
    window.resize(1024, 600);
    page.setDimensionsWidget();
    QVERIFY(control.ui->framePopupQuitter->isVisible());
    // The same place as the 0.5 row of the layout table, so an open pop-up is moved by the layout
    // exactly as a closed one is.
    QCOMPARE(control.ui->framePopupQuitter->geometry(), QRect(691, 402, 124, 101));
}

// Help only emits its signal. The quit signal and the pop-up are checked too, to make sure that
// the button is not wired to the exit path.
void TestVireloExerciceWidgetTelecommandeV1::aideIsSignalled()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy aide(&control, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeAideClicked);
    QSignalSpy quitter(&control, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterClicked);
    QTest::mouseClick(control.ui->btnAide, Qt::LeftButton);
    QCOMPARE(aide.count(), 1);
    QCOMPARE(quitter.count(), 0);
    QVERIFY(!control.ui->framePopupQuitter->isVisible());
}

// Levels count from 0 and pictures from 1, so level 2 shows niveaux/3. Text that is not a number
// reads as 0 and shows the first picture. The last level is 4, and an empty picture column means
// that the label must end up without any.
void TestVireloExerciceWidgetTelecommandeV1::levelPicture_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("picture");
    QTest::newRow("2 shows the third") << "2" << ":/vireloexercicev1/niveaux/3";
    QTest::newRow("0 shows the first") << "0" << ":/vireloexercicev1/niveaux/1";
    QTest::newRow("4 shows the last") << "4" << ":/vireloexercicev1/niveaux/5";
    QTest::newRow("not a number counts as 0") << "abc" << ":/vireloexercicev1/niveaux/1";
    QTest::newRow("beyond the levels shows nothing") << "7" << "";
}

void TestVireloExerciceWidgetTelecommandeV1::levelPicture()
{
    QFETCH(QString, level);
    QFETCH(QString, picture);
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    const QRect before = control.ui->lblNiveauEnCours->geometry();
    control.setNiveauEnCours(level);
    const QImage shown = control.ui->lblNiveauEnCours->pixmap(Qt::ReturnByValue).toImage();
    if (picture.isEmpty()) {
        QVERIFY(shown.isNull());
    } else {
        QVERIFY(!shown.isNull());
        // The expected picture is built with the same width and smooth scaling, so the images can
        // be compared pixel by pixel. 498 is the label's width at ratio 1.0.
        QCOMPARE(shown, QPixmap(picture).scaledToWidth(498, Qt::SmoothTransformation).toImage());
    }
    // setting the level as text leaves the column where it was
    QCOMPARE(control.ui->lblNiveauEnCours->geometry(), before);
}

// The overload taking a number lays the column out, so level 3 shows niveaux/4 at 249, half of
// 498. The overload taking text is followed by an explicit relayout(), which has to keep that
// level and not return to 3.
void TestVireloExerciceWidgetTelecommandeV1::levelAsNumberRelaysOut()
{
    VireloProgramValuesV1::vroSetDisplayRatio(0.5f);
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    control.setNiveauEnCours(3);
    QCOMPARE(control.ui->lblNiveauEnCours->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(":/vireloexercicev1/niveaux/4").scaledToWidth(249, Qt::SmoothTransformation).toImage());
    // a level given as text is kept by the next layout
    control.setNiveauEnCours(QStringLiteral("1"));
    control.relayout();
    QCOMPARE(control.ui->lblNiveauEnCours->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(":/vireloexercicev1/niveaux/2").scaledToWidth(249, Qt::SmoothTransformation).toImage());
    // The column keeps its half-size places after both ways of setting the level, as in the layout
    // table.
    QCOMPARE(control.ui->btnVerifier->geometry(), QRect(17, 126, 249, 65));
}

// The lines are drawn by a repeating style sheet background, so the labels must hold neither text
// nor a pixmap. A pixmap would be drawn over the tiles.
void TestVireloExerciceWidgetTelecommandeV1::separatorLinesAreTiled()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    for (const char *name : {"lblCustom1", "lblCustom2"}) {
        QLabel *line = control.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(line);
        QCOMPARE(line->styleSheet(), QStringLiteral("background-image:url(:/vireloexercicev1/fonds/lblCustom);"
                                                    "background-repeat: repeat-x;background-position: top right;"));
        QCOMPARE(line->alignment(), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(line->text().isEmpty());
        QVERIFY(line->pixmap(Qt::ReturnByValue).isNull());
    }
}

// Giving a head name must change neither the geometry nor the background, so the state before the
// call is kept and compared afterwards.
void TestVireloExerciceWidgetTelecommandeV1::headNameOnlyRelaysOut()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    const QMap<QString, QRect> before = allGeometries(control);
    const QImage fond = control.ui->lbImageFond->pixmap(Qt::ReturnByValue).toImage();
    control.setTete(QStringLiteral("tresbien"));
    QCOMPARE(allGeometries(control), before);
    QCOMPARE(control.ui->lbImageFond->pixmap(Qt::ReturnByValue).toImage(), fond);
}

void TestVireloExerciceWidgetTelecommandeV1::columnButtonsGetPicturesAndColours()
{
    VireloProgramValuesV1::vroSetDisplayRatio(0.5f);
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    const QStringList names = {"btnVerifier", "btnSuivant", "btnRefaire", "btnAide", "btnCorriger", "btnQuitter"};
    for (const QString &name : names) {
        VireloFlatBoutonV1 *b = control.findChild<VireloFlatBoutonV1 *>(name);
        QVERIFY2(b, qPrintable(name));
        // Picture paths are built from the button's object name: btnAide uses boutons/btnAide,
        // btnAideOver and btnAideDisabled. Renaming a button in the form thus means renaming its
        // resources as well. There is no picture for the pressed state.
        QCOMPARE(b->getIconeNormale(), ":/vireloexercicev1/boutons/" + name);
        QCOMPARE(b->getIconeSurvol(), ":/vireloexercicev1/boutons/" + name + "Over");
        QCOMPARE(b->getIconeDisabled(), ":/vireloexercicev1/boutons/" + name + "Disabled");
        QVERIFY(b->getIconePressed().isEmpty());
        QCOMPARE(b->getTexteAlignement(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(b->getCouleurTexteNormale(), QColor("#1f2c4e"));
        QCOMPARE(b->getCouleurTexteSurvol(), QColor("#5f779b"));
        QCOMPARE(b->getCouleurTextePressed(), QColor("#5f779b"));
        // Read at ratio 0.5 only, so 100.0 is the padding expected at that ratio.
        QCOMPARE(b->getTextePaddingLeft(), 100.0);
    }
}

// Each quit button has its own normal and hover colours, while the pressed colour is the same for
// both. They are reached through the form, because the pop-up is not among the control's children.
void TestVireloExerciceWidgetTelecommandeV1::quitButtonsGetConfiguredColours()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    VireloFlatBoutonV1 *fermer = control.ui->btnQuitterRetourMenuPrincipal;
    VireloFlatBoutonV1 *annuler = control.ui->btnQuitterAnnuler;
    QCOMPARE(fermer->getCouleurTexteNormale(), QColor("#ff4100"));
    QCOMPARE(fermer->getCouleurTexteSurvol(), QColor("#ffff55"));
    QCOMPARE(fermer->getCouleurTextePressed(), QColor("#5f779b"));
    QCOMPARE(annuler->getCouleurTexteNormale(), QColor("#1f9404"));
    QCOMPARE(annuler->getCouleurTexteSurvol(), QColor("#b9ff90"));
    QCOMPARE(annuler->getCouleurTextePressed(), QColor("#5f779b"));
    // captions only: the pop-up's buttons have no pictures
    QVERIFY(fermer->getIconeNormale().isEmpty());
    QVERIFY(annuler->getIconeNormale().isEmpty());
}

void TestVireloExerciceWidgetTelecommandeV1::languageChangeRestoresCaptions()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    // A caption that differs from the form's, so the check below can tell that the event really
    // wrote the text again.
    control.ui->btnSuivant->setText(QStringLiteral("Continuer"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the captions can be compared at once.
    // No translator is installed by this test, which is why the French source texts are expected.
    QCoreApplication::sendEvent(&control, &change);
    const QMap<QString, QString> captions = {
        {"btnQuitterRetourMenuPrincipal", "Fermer"}, {"btnQuitterAnnuler", "Annuler"},
        {"btnVerifier", "Vérification"},           {"btnQuitter", "Sortie"},
        {"btnAide", "Aide"},                       {"btnRefaire", "Début"},
        {"btnSuivant", "Suivant"},                 {"btnCorriger", "Solution"},
    };
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        // The search starts from the host because two of these buttons are in the pop-up, outside
        // the control.
        QPushButton *b = host.findChild<QPushButton *>(it.key());
        QVERIFY2(b, qPrintable(it.key()));
        QCOMPARE(b->text(), it.value());
    }
}

void TestVireloExerciceWidgetTelecommandeV1::captionsInEnglish()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    QTranslator english;
    QVERIFY(english.load(TestSupport::binaryPath(QStringLiteral("lang/dunmarsh-marbelune_en.qm"))));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // Installing a translator reaches the widgets through the event loop, so the first check waits
    // with QTRY_COMPARE. Once that caption has changed, the others can be compared directly.
    QTRY_COMPARE(control.ui->btnVerifier->text(), QStringLiteral("Check"));
    QCOMPARE(control.ui->btnSuivant->text(), QStringLiteral("Next"));
    QCOMPARE(control.ui->btnQuitter->text(), QStringLiteral("Exit"));
    QCOMPARE(control.ui->btnQuitterRetourMenuPrincipal->text(), QStringLiteral("Close"));
    // Removing the translator has to bring the source captions back, and it also keeps the English
    // texts out of the tests that follow.
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(control.ui->btnVerifier->text(), QStringLiteral("Vérification"));
    QCOMPARE(control.ui->btnQuitterAnnuler->text(), QStringLiteral("Annuler"));
}

// The caption's font follows the caption each time it is laid out, a caption seen before
// getting the size it got then, as a fresh control gives it.
void TestVireloExerciceWidgetTelecommandeV1::captionFittedAgainWhenItChanges()
{
    VireloProgramValuesV1::vroSetDisplayRatio(0.5f);
    const QString longue = QStringLiteral("Une très longue légende qui ne tient pas");
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 control(&host);
    QPushButton *verifier = control.ui->btnVerifier;
    // Font size of a caption that fits, taken at ratio 0.5. It is the size that a short caption
    // must return to.
    const qreal form = verifier->font().pointSizeF();
    verifier->setText(longue);
    // setText() is followed by a layout each time, as the font is fitted there.
    control.relayout();
    const qreal shrunk = verifier->font().pointSizeF();
    QVERIFY2(shrunk < form, qPrintable(QString::number(shrunk)));
    verifier->setText(QStringLiteral("Ok"));
    control.relayout();
    // The fit starts again from the form's size. If it started from the shrunk font, a short
    // caption would stay small after a long one.
    QCOMPARE(verifier->font().pointSizeF(), form);
    verifier->setText(longue);
    control.relayout();
    QCOMPARE(verifier->font().pointSizeF(), shrunk);

    QWidget otherHost;
    VireloExerciceWidgetTelecommandeV1 other(&otherHost);
    other.ui->btnVerifier->setText(longue);
    other.relayout();
    // The fresh control has never shown the short caption, so an equal size means that the result
    // depends on the caption and not on those laid out before it.
    QCOMPARE(other.ui->btnVerifier->font().pointSizeF(), shrunk);
}

// The host may delete the pop-up (its child after the first layout) before the control.
void TestVireloExerciceWidgetTelecommandeV1::hostMayGoFirst()
{
    QWidget *host = new QWidget;
    VireloExerciceWidgetTelecommandeV1 *control = new VireloExerciceWidgetTelecommandeV1(host);
    QPointer<QFrame> popup = control->ui->framePopupQuitter;
    // Qt deletes children in list order and raise() moves the control to the end of that list. The
    // pop-up therefore goes first, and the control's destructor has to cope with it being gone
    // already.
    control->raise(); // now the control comes after the pop-up among the host's children
    delete host;
    QVERIFY(popup.isNull());
}

// The opposite order: the control goes while its host lives on. Qt would leave the pop-up with the
// host, its parent, so the control has to delete it itself.
void TestVireloExerciceWidgetTelecommandeV1::popupGoesWithControl()
{
    QWidget host;
    VireloExerciceWidgetTelecommandeV1 *control = new VireloExerciceWidgetTelecommandeV1(&host);
    QPointer<QFrame> popup = control->ui->framePopupQuitter;
    QCOMPARE(popup->parentWidget(), &host);
    delete control;
    QVERIFY(popup.isNull());
    // QLabel derives from QFrame, so this search would also find a label left behind in the host,
    // not only the pop-up.
    QVERIFY(host.findChildren<QFrame *>().isEmpty());
}

VIRELO_TEST_MAIN(TestVireloExerciceWidgetTelecommandeV1)
#include "tst_vireloexercicewidgettelecommandev1.moc"
