/*
 * Checks how a push button turns its look properties into one style sheet, and how it reacts to
 * pointer and clicks. Writes on a hidden button are only stored, and the sheet is made at show; on
 * a visible button the rebuild waits for a posted call or for the next read of the sheet. Some
 * tests compare the whole sheet with an expected text, others look for fragments. They share a
 * temporary picture, needed because paths to missing files are dropped, and the application's
 * override cursor, which must be clear again after a click delay.
 */
#include <QtTest>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QTemporaryDir>

#include "testsupport.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"

class TestVireloFlatBoutonV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noSheetWithoutWrites();
    void defaultSheetWithNormalPicture();
    void backgroundPositionMakesBackgroundImage();
    void sheetFragments_data();
    void sheetFragments();
    void paddingsAreFloored();
    void backgroundAlignementFlags_data();
    void backgroundAlignementFlags();
    void coloursReadBack();
    void groupedColoursSkipInvalid();
    void picturesMustExist();
    void hiddenWritesGenerateOnceAtShow();
    void visibleWritesRebuildOnceWhenDone();
    void unknownPropertyLeavesSheet();
    void pointerSignals();
    void disableDelayAfterClick();
    void destroyedDuringDelayRestoresCursor();

private:
    QString sheetWith(const QString &picture, const QString &position = QString());
    // The directory is removed with the test object, so the picture path stays valid through all
    // the tests.
    QTemporaryDir m_dir;
    QString m_picture;
};

void TestVireloFlatBoutonV1::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("bouton.png"));
    // A real file is needed: the picture setters keep a path only if something exists there.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_picture));
}

// The expected sheet of a button that only got its normal picture.
QString TestVireloFlatBoutonV1::sheetWith(const QString &picture, const QString &position)
{
    // Without a position the picture is a border-image, with one it becomes a background-image.
    // Passing both texts to a single arg() call fills them in together, so a percent sign in the
    // path is not taken for a place marker.
    const QString rule = position.isEmpty()
        ? QStringLiteral("border-image:url('%1');image-position: center;").arg(picture)
        : QStringLiteral("background-image:url('%1');background-position: %2;").arg(picture, position);
    // Compared character by character, so the order of the rules, the spaces and the line ends all
    // count. 160,160,164 is Qt::gray and 0,0,255 is Qt::blue.
    return QStringLiteral("QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;"
                          "background-color:rgba(0,0,0,0);")
        + rule
        + QStringLiteral("}\n"
                         "QPushButton:hover{color:rgba(0,0,255,255);background-color:rgba(0,0,0,0);image-position: center;}\n"
                         "QPushButton:pressed{color:rgba(0,0,255,255);background-color:rgba(0,0,0,0);image-position: center;}\n"
                         "QPushButton:disabled{border: none; color:rgba(160,160,164,255);background-color:rgba(0,0,0,0);"
                         "image:none;image-position: center;}\n"
                         "QToolTip {background: #f5ffbb; color: black; border-color: #000; border-width: 1px; border-style:solid; }\n"
                         "QPushButton:focus {border: none;outline: none;}");
}

void TestVireloFlatBoutonV1::noSheetWithoutWrites()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.show();
    QVERIFY(bouton.isVisible());
    // Showing alone makes no sheet; at least one write has to come first.
    QVERIFY(bouton.styleSheet().isEmpty());
    QCOMPARE(bouton.focusPolicy(), Qt::NoFocus);
    QCOMPARE(bouton.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(bouton.getVroFlatBoutonFontSize(), -1);
}

void TestVireloFlatBoutonV1::defaultSheetWithNormalPicture()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.setIconeNormale(m_picture);
    // Still empty although a property was written: reading the sheet of a button not yet shown
    // does not build it.
    QVERIFY(bouton.styleSheet().isEmpty());
    bouton.show();
    QCOMPARE(bouton.styleSheet(), sheetWith(m_picture));
}

void TestVireloFlatBoutonV1::backgroundPositionMakesBackgroundImage()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.setIconeNormale(m_picture);
    bouton.setBackgroundAlignement(QStringLiteral("center"));
    bouton.show();
    QCOMPARE(bouton.styleSheet(), sheetWith(m_picture, QStringLiteral("center")));
}

void TestVireloFlatBoutonV1::sheetFragments_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("absent");

    // One side is enough to write the whole margin, in the style sheet order top, right, bottom,
    // left, with 0 for the sides not set.
    QTest::newRow("top margin writes all four")
        << "MarginTop" << QVariant(5) << "QPushButton{margin: 5px 0px 0px 0px ;border: none; " << "";
    QTest::newRow("negative margin alone writes none")
        << "MarginLeft" << QVariant(-3) << "QPushButton{border: none; " << "margin";
    // The radius replaces "border: none" in the normal rule only. The disabled and focus rules
    // keep theirs, but their selectors do not match the absent text.
    QTest::newRow("border radius")
        << "BorderRadius" << QVariant(8) << "QPushButton{border:0px solid red; border-radius:8px;color:" << "QPushButton{border: none";
    QTest::newRow("border radius, lower-case name")
        << "borderRadius" << QVariant(4) << "border-radius:4px;" << "";
    // Vertical centring adds no word beside left, whereas AlignTop further down is spelled out as
    // "left top".
    QTest::newRow("text left")
        << "TexteAlignement" << QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter))
        << "color:rgba(0,0,0,255);text-align: left;background-repeat" << "";
    // Qt::AlignCenter is AlignHCenter together with AlignVCenter, and the word center depends on
    // having both.
    QTest::newRow("text centre")
        << "TexteAlignement" << QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)) << "text-align: center;" << "";
    QTest::newRow("text horizontal centre alone")
        << "TexteAlignement" << QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter)) << "text-align: ;" << "";
    QTest::newRow("text left top")
        << "TexteAlignement" << QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop))
        << "text-align: left top;" << "";
    QTest::newRow("font size")
        << "VroFlatBoutonFontSize" << QVariant(14) << "font-size:14pt;background-repeat" << "";
    // Zero counts as no size at all, so the font-size entry is left out instead of being written
    // as 0pt.
    QTest::newRow("font size zero")
        << "VroFlatBoutonFontSize" << QVariant(0) << "QPushButton{border: none; " << "font-size";
    // Unlike margins, paddings are written side by side: the right one stays out when only the
    // left is set. The value is a double but appears without decimals.
    QTest::newRow("left padding")
        << "TextePaddingLeft" << QVariant(40.0) << "padding-left: 40px;background-repeat" << "padding-right";
    QTest::newRow("invalid text colour")
        << "CouleurTexteNormale" << QVariant(QColor()) << "color:(0,0,0,0);" << "";
    QTest::newRow("background colour")
        << "CouleurFondSurvol" << QVariant(QColor(1, 2, 3, 4)) << "QPushButton:hover{color:rgba(0,0,255,255);background-color:rgba(1,2,3,4);image-position" << "";
}

void TestVireloFlatBoutonV1::sheetFragments()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, fragment);
    QFETCH(QString, absent);

    VireloFlatBoutonV1 bouton(nullptr);
    bouton.show();
    // setProperty returns false for a name that is not declared, so a misspelt row fails here. The
    // Latin-1 copy lives until the call has returned, which keeps constData() valid.
    QVERIFY(bouton.setProperty(property.toLatin1().constData(), value));
    // This read also completes the rebuild that the write left pending, so no event loop is
    // needed.
    const QString sheet = bouton.styleSheet();
    QVERIFY2(sheet.contains(fragment), qPrintable(sheet));
    // Every text contains the empty one, so rows with nothing to exclude must skip this check.
    if (!absent.isEmpty())
        QVERIFY2(!sheet.contains(absent), qPrintable(sheet));
    QVERIFY(sheet.endsWith(QStringLiteral("QPushButton:focus {border: none;outline: none;}")));
}

void TestVireloFlatBoutonV1::paddingsAreFloored()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.show();
    bouton.setTextePaddingLeft(3.7);
    QCOMPARE(bouton.getTextePaddingLeft(), 3.0);
    QVERIFY(bouton.styleSheet().contains(QStringLiteral("padding-left: 3px;")));
    bouton.setTextePaddingLeft(-0.5);
    // Rounding goes down and not towards zero: -0.5 becomes -1, where a cut would give 0. A
    // negative padding is stored but not written to the sheet.
    QCOMPARE(bouton.getTextePaddingLeft(), -1.0);
    QVERIFY(!bouton.styleSheet().contains(QStringLiteral("padding-left")));

    // The arguments go left, top, right, bottom, while the sheet lists left, right, top, bottom.
    // So 1.9, 2.2, 3.5, 4.0 gives 1, 3, 2, 4 in the sheet.
    bouton.setTextePaddings(1.9, 2.2, 3.5, 4.0);
    QCOMPARE(bouton.getTextePaddingRight(), 3.0);
    QVERIFY2(bouton.styleSheet().contains(QStringLiteral(
                 "padding-left: 1px;padding-right: 3px;padding-top: 2px;padding-bottom: 4px;")),
             qPrintable(bouton.styleSheet()));
}

void TestVireloFlatBoutonV1::backgroundAlignementFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("position");
    // No flags at all give the single word left; the other rows give the horizontal word first and
    // then the vertical one.
    QTest::newRow("none") << 0 << "left";
    QTest::newRow("centre") << int(Qt::AlignCenter) << "center center";
    QTest::newRow("right vcentre") << int(Qt::AlignRight | Qt::AlignVCenter) << "right center";
    QTest::newRow("right top") << int(Qt::AlignRight | Qt::AlignTop) << "right top";
    QTest::newRow("hcentre bottom") << int(Qt::AlignHCenter | Qt::AlignBottom) << "center bottom";
}

void TestVireloFlatBoutonV1::backgroundAlignementFlags()
{
    QFETCH(int, flags);
    QFETCH(QString, position);
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.setVroFlatBoutonBackgroundAlignement(Qt::Alignment(flags));
    QCOMPARE(bouton.getBackgroundAlignement(), position);
    // The flags are kept beside the text and not worked out from it, since 0 comes back as 0
    // although its text is "left".
    QCOMPARE(int(bouton.getVroFlatBoutonBackgroundAlignement()), flags);
    // A later position text leaves the flags as they were given.
    bouton.setProperty("BackgroundAlignement", QStringLiteral("right"));
    QCOMPARE(bouton.getBackgroundAlignement(), QStringLiteral("right"));
    QCOMPARE(bouton.property("VroFlatBoutonBackgroundAlignement").value<Qt::Alignment>(), Qt::Alignment(flags));
}

void TestVireloFlatBoutonV1::coloursReadBack()
{
    VireloFlatBoutonV1 bouton(nullptr);
    QCOMPARE(bouton.getCouleurTexteNormale(), QColor(0, 0, 0, 255));
    QCOMPARE(bouton.getCouleurTexteSurvol(), QColor(0, 0, 255));
    QCOMPARE(bouton.getCouleurTexteDisabled(), QColor(160, 160, 164));
    QCOMPARE(bouton.getCouleurFondPressed(), QColor(0, 0, 0, 0));

    const QColor couleur(12, 200, 255, 77);
    const char *names[] = { "CouleurTexteNormale", "CouleurTexteSurvol", "CouleurTextePressed",
                            "CouleurTexteDisabled", "CouleurFondNormale", "CouleurFondSurvol",
                            "CouleurFondPressed", "CouleurFondDisabled" };
    for (const char *name : names) {
        QVERIFY(bouton.setProperty(name, couleur));
        QCOMPARE(bouton.property(name).value<QColor>(), couleur);
        // A single setter stores an invalid colour as it is, unlike the grouped setters, which
        // skip it.
        QVERIFY(bouton.setProperty(name, QColor()));
        QVERIFY2(!bouton.property(name).value<QColor>().isValid(), name);
    }
}

void TestVireloFlatBoutonV1::groupedColoursSkipInvalid()
{
    VireloFlatBoutonV1 bouton(nullptr);
    // The order is normal, hover, pressed, disabled. An invalid colour leaves that state as it
    // was, here the default blue and gray.
    bouton.setCouleursTexte(QColor(Qt::red), QColor(), QColor(Qt::green), QColor());
    QCOMPARE(bouton.getCouleurTexteNormale(), QColor(Qt::red));
    QCOMPARE(bouton.getCouleurTexteSurvol(), QColor(Qt::blue));
    QCOMPARE(bouton.getCouleurTextePressed(), QColor(Qt::green));
    QCOMPARE(bouton.getCouleurTexteDisabled(), QColor(Qt::gray));
    bouton.setCouleursFond(QColor(), QColor(Qt::white), QColor(), QColor());
    QCOMPARE(bouton.getCouleurFondNormale(), QColor(Qt::transparent));
    QCOMPARE(bouton.getCouleurFondSurvol(), QColor(Qt::white));
    bouton.show();
    QVERIFY(bouton.styleSheet().contains(QStringLiteral("QPushButton{border: none; color:rgba(255,0,0,255);")));
    QVERIFY(bouton.styleSheet().contains(QStringLiteral("QPushButton:hover{color:rgba(0,0,255,255);background-color:rgba(255,255,255,255);")));
}

void TestVireloFlatBoutonV1::picturesMustExist()
{
    const QString missing = m_dir.filePath(QStringLiteral("absent.png"));
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.setIconeNormale(missing);
    QVERIFY(bouton.getIconeNormale().isEmpty());
    bouton.setIconeDisabled(m_picture);
    QCOMPARE(bouton.getIconeDisabled(), m_picture);
    bouton.show();
    QString sheet = bouton.styleSheet();
    QVERIFY(!sheet.contains(missing));
    // The doubled image-position is expected: the picture's fragment ends with one and the
    // disabled rule adds its own. Reaching on to QToolTip ties the match to the disabled rule, the
    // one just before it.
    QVERIFY2(sheet.contains(QStringLiteral("background-color:rgba(0,0,0,0);border-image:url('%1');image-position: center;image-position: center;}\n"
                                           "QToolTip").arg(m_picture)),
             qPrintable(sheet));

    // Grouped writes keep only existing pictures; the disabled state then falls back to none.
    bouton.setIcones(m_picture, QString(), missing, QString());
    QCOMPARE(bouton.getIconeNormale(), m_picture);
    QVERIFY(bouton.getIconeSurvol().isEmpty());
    QVERIFY(bouton.getIconePressed().isEmpty());
    QVERIFY(bouton.getIconeDisabled().isEmpty());
    sheet = bouton.styleSheet();
    QVERIFY(sheet.contains(QStringLiteral("image:none;image-position: center;}\n")));
    QCOMPARE(sheet.count(QStringLiteral("border-image")), 1);

    // An embedded resource counts as an existing picture once it exists.
    bouton.setIconeSurvol(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"));
    QCOMPARE(bouton.getIconeSurvol(), QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"));
    bouton.setIconeSurvol(QStringLiteral(":/nulle/part.png"));
    QVERIFY(bouton.getIconeSurvol().isEmpty());
}

void TestVireloFlatBoutonV1::hiddenWritesGenerateOnceAtShow()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.setBorderRadius(3);
    bouton.setMargin(2);
    bouton.setVroFlatBoutonFontSize(9);
    QVERIFY(bouton.styleSheet().isEmpty());
    bouton.show();
    QVERIFY(bouton.styleSheet().startsWith(
        QStringLiteral("QPushButton{margin: 2px 2px 2px 2px ;border:0px solid red; border-radius:3px;"
                       "color:rgba(0,0,0,255);font-size:9pt;")));
    // While visible each write regenerates; a caller's own sheet replaces the generated one.
    bouton.setMargins(1, 0, 0, 0);
    // The first argument of setMargins is the top, whereas that of setTextePaddings is the left.
    QVERIFY(bouton.styleSheet().startsWith(QStringLiteral("QPushButton{margin: 1px 0px 0px 0px ;")));
    bouton.applyStyleSheet(QStringLiteral("QPushButton{color:red;}"));
    QCOMPARE(bouton.styleSheet(), QStringLiteral("QPushButton{color:red;}"));
    // Nothing is pending after the caller's sheet, so hiding and showing again must not bring the
    // generated one back.
    bouton.hide();
    bouton.show();
    QCOMPARE(bouton.styleSheet(), QStringLiteral("QPushButton{color:red;}"));
}

namespace {
// Counts the style changes a widget goes through (one per sheet applied).
struct StyleChanges : QObject {
    int count = 0;
    // Returning false lets the event go on to the widget, so counting does not alter its
    // behaviour.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};
} // namespace

void TestVireloFlatBoutonV1::visibleWritesRebuildOnceWhenDone()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.setBorderRadius(3);
    bouton.show();
    StyleChanges changes;
    bouton.installEventFilter(&changes);
    bouton.applyStyleSheet(QStringLiteral("QPushButton{color:red;}"));
    // One applied sheet may cause more than one StyleChange event, so the number is measured here
    // and later counts are compared with it.
    const int perSheet = changes.count;
    QVERIFY(perSheet > 0);
    changes.count = 0;
    // Writes in a row on a visible button: one sheet once they are done, not one each.
    bouton.setCouleurTexteNormale(QColor(Qt::red));
    bouton.setCouleurTexteSurvol(QColor(Qt::green));
    bouton.setTextePaddingLeft(4);
    QCOMPARE(changes.count, 0);
    // Runs only the queued calls of this button, which is where the delayed rebuild waits, without
    // depending on timers or the event loop.
    QCoreApplication::sendPostedEvents(&bouton, QEvent::MetaCall);
    QCOMPARE(changes.count, perSheet);
    // Reads through QWidget's own property to see the sheet really applied; the button's
    // styleSheet() would complete a pending rebuild itself and hide a missing one.
    QVERIFY(QWidget::staticMetaObject.cast(&bouton)->property("styleSheet").toString().contains(
        QStringLiteral("padding-left: 4px;")));
    // Read before they are done, the sheet is already the one the button will paint.
    bouton.setMarginTop(2);
    QVERIFY(bouton.styleSheet().startsWith(QStringLiteral("QPushButton{margin: 2px 0px 0px 0px ;")));
    QVERIFY(bouton.styleSheet().contains(QStringLiteral("color:rgba(255,0,0,255);")));
    changes.count = 0;
    QCoreApplication::sendPostedEvents(&bouton, QEvent::MetaCall);
    // The read above already brought the sheet up to date, so the call still queued finds nothing
    // to change.
    QCOMPARE(changes.count, 0);
    // A value written back as it was makes the same sheet: the button is not polished again.
    bouton.setTextePaddingLeft(4);
    bouton.setCouleurTexteNormale(QColor(Qt::red));
    QCoreApplication::sendPostedEvents(&bouton, QEvent::MetaCall);
    QCOMPARE(changes.count, 0);
    // The counterpart of the unchanged writes: a new value is still applied, so the zero above
    // does not come from a rebuild that has stopped working.
    bouton.setTextePaddingLeft(5);
    QCoreApplication::sendPostedEvents(&bouton, QEvent::MetaCall);
    QCOMPARE(changes.count, perSheet);
}

void TestVireloFlatBoutonV1::unknownPropertyLeavesSheet()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.show();
    // The name lacks its final e. QObject then stores a dynamic property and returns false, and
    // neither the colour nor the sheet may change.
    QVERIFY(!bouton.setProperty("CouleurTexteNormal", QColor(Qt::red)));
    QVERIFY(bouton.styleSheet().isEmpty());
    QCOMPARE(bouton.getCouleurTexteNormale(), QColor(Qt::black));
}

void TestVireloFlatBoutonV1::pointerSignals()
{
    VireloFlatBoutonV1 bouton(nullptr);
    QSignalSpy in(&bouton, &VireloFlatBoutonV1::signalSurvolIn);
    QSignalSpy out(&bouton, &VireloFlatBoutonV1::signalSurvolOut);
    QEvent enter(QEvent::Enter);
    // The events are sent directly, so the result does not depend on where the real pointer is.
    QApplication::sendEvent(&bouton, &enter);
    QCOMPARE(in.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bouton, &leave);
    QCOMPARE(out.count(), 1);
    bouton.click();
    // A click emits the hover-in signal once more, with no hover-out to match it; listeners cannot
    // count on the two coming in pairs.
    QCOMPARE(in.count(), 2);
    QCOMPARE(out.count(), 1);
}

void TestVireloFlatBoutonV1::disableDelayAfterClick()
{
    VireloFlatBoutonV1 bouton(nullptr);
    bouton.resize(80, 30);
    bouton.setDisableTimeout(300);
    bouton.setDisableTimeout(300); // unique connection: one expiry, one cursor pop
    bouton.show();
    QSignalSpy clicked(&bouton, &QPushButton::clicked);
    QSignalSpy in(&bouton, &VireloFlatBoutonV1::signalSurvolIn);
    QTest::mouseClick(&bouton, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Only a lower bound, because the click itself emits the signal and a pointer entering the
    // button may add another.
    QVERIFY(in.count() >= 1);
    // The button is disabled within the click, before the event loop runs again.
    QVERIFY(!bouton.isEnabled());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTRY_VERIFY_WITH_TIMEOUT(bouton.isEnabled(), 2000);
    QVERIFY(!QApplication::overrideCursor());
    // Waits longer than the 300 ms delay so that a second expiry, from a doubled connection, would
    // have time to show. Override cursors form a stack in QApplication, so pushes and pops must
    // balance.
    QTest::qWait(400);
    QVERIFY(bouton.isEnabled());
    QVERIFY(!QApplication::overrideCursor());

    // Without a delay a click leaves the button enabled.
    VireloFlatBoutonV1 libre(nullptr);
    libre.show();
    QTest::mouseClick(&libre, Qt::LeftButton);
    QVERIFY(libre.isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void TestVireloFlatBoutonV1::destroyedDuringDelayRestoresCursor()
{
    auto *bouton = new VireloFlatBoutonV1(nullptr);
    // 5 s is far longer than this test lasts, so only the destructor can restore the cursor. The
    // cursor belongs to the whole application and would otherwise stay on wait after the button is
    // gone.
    bouton->setDisableTimeout(5000);
    bouton->show();
    QTest::mouseClick(bouton, Qt::LeftButton);
    QVERIFY(QApplication::overrideCursor());
    delete bouton;
    QVERIFY(!QApplication::overrideCursor());
}

VIRELO_TEST_MAIN(TestVireloFlatBoutonV1)

#include "tst_vireloflatboutonv1.moc"
