/*
 * Pins down the embedded pictures and the INI configuration by reading them straight from the Qt
 * resources, without building a widget. One table gives the size expected of each picture path,
 * another the value expected of each configuration key, and their test functions open the resource
 * anew for each row. The remote control's column is an array in the same configuration, checked
 * entry by entry and in order. A picture or value changed on purpose needs its row changed here as
 * well.
 */
#include <QtTest>

#include <QFile>
#include <QImageReader>
#include <QSettings>

#include "testsupport.h"
#include "vireloexercicecommonv1/vireloexercicecommonv1.h"

// The embedded pictures and configuration that the exercise widgets lay themselves out
// from: the layouts read pixel sizes and keys, so both are part of the contract.
class TestVireloExerciceV1Resources : public QObject
{
    Q_OBJECT
private slots:
    void pictureSizes_data();
    void pictureSizes();
    void separatorPictureIsAbsent();
    void configurationValues_data();
    void configurationValues();
    void remoteControlColumn();
};

void TestVireloExerciceV1Resources::pictureSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QString base = QStringLiteral(":/vireloexercicev1/");
    QTest::newRow("telecommande") << base + "fonds/telecommande" << QSize(498, 1100);
    QTest::newRow("top") << base + "boutons/top" << QSize(498, 60);
    // Five level pictures, numbered from 1.
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("niveau %d", n) << base + QStringLiteral("niveaux/%1").arg(n) << QSize(460, 172);
    // The buttons share the width of the remote control's background, 498, and differ only in
    // height.
    const struct { const char *name; int height; } buttons[] = {
        {"btnVerifier", 129}, {"btnSuivant", 118}, {"btnRefaire", 149},
        {"btnAide", 138},     {"btnCorriger", 124}, {"btnQuitter", 116},
    };
    // Six buttons in three states make 18 rows. The empty state is the plain picture, so btnAide
    // gives "btnAide", "btnAideOver" and "btnAideDisabled".
    for (const auto &b : buttons)
        for (const char *state : {"", "Over", "Disabled"})
            QTest::addRow("%s%s", b.name, state)
                << base + "boutons/" + b.name + state << QSize(498, b.height);
    QTest::newRow("lblCustom") << base + "fonds/lblCustom" << QSize(20, 9);
    QTest::newRow("imageLblCustom1") << base + "fonds/imageLblCustom1" << QSize(498, 8);
    QTest::newRow("imageLblCustom2") << base + "fonds/imageLblCustom2" << QSize(498, 8);
    // Beside the 498 wide remote control this makes 1550 + 498 = 2048, by 1100: the size the tests
    // give their hosts.
    QTest::newRow("airedetravail") << base + "fonds/airedetravail" << QSize(1550, 1100);
    QTest::newRow("fondmessagegrand") << base + "fonds/fondmessagegrand" << QSize(869, 530);
    // One pixel narrower than the large one above, so the two widths are not interchangeable.
    QTest::newRow("fondmessagepetit") << base + "fonds/fondmessagepetit" << QSize(868, 327);
    // Two sets of seven heads, 14 rows. These paths start at the resource root, not under the base
    // used above.
    for (const char *set : {"evaluation", "current"})
        for (const char *head : {"tresbien", "bien", "moyen", "mal", "attente", "rien", "neutre"})
            QTest::addRow("%s %s", set, head) << QStringLiteral(":/%1/%2").arg(set, head) << QSize(115, 115);
    // The exercise summaries: one picture per evaluation code, by the code's name.
    for (int code = vro::EvalTresBien; code <= vro::EvalRien; ++code)
        QTest::addRow("bilan %d", code) << vro::summaryPicture(code) << QSize(128, 128);
}

void TestVireloExerciceV1Resources::pictureSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    // Asked before read(), since a reader whose image has already been read reports no format. The
    // paths have no extension, so the format comes from the content.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

// The message pop-up's separator lines take no height because this picture is missing.
void TestVireloExerciceV1Resources::separatorPictureIsAbsent()
{
    QVERIFY(!QFile::exists(QStringLiteral(":/vireloexercicev1/fonds/traitseparation")));
}

// An invalid QVariant means that the key must be absent. An int is compared as a number, and the
// rest as text.
void TestVireloExerciceV1Resources::configurationValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("no height factor") << "resizeHeightFactor" << QVariant();
    QTest::newRow("normal") << "CouleurTexteNormale" << QVariant("#1f2c4e");
    QTest::newRow("pointer over") << "CouleurTexteSurvol" << QVariant("#5f779b");
    QTest::newRow("pressed") << "CouleurTextePressed" << QVariant("#5f779b");
    QTest::newRow("general gap") << "generalGap" << QVariant(35);
    QTest::newRow("pop-up gap") << "popupQuitter/gap" << QVariant(40);
    // The slashes are QSettings groups, here a button's colours within the pop-up's group.
    QTest::newRow("Fermer normal") << "popupQuitter/btnQuitterRetourMenuPrincipal/CouleurTexteNormale" << QVariant("#ff4100");
    QTest::newRow("Fermer over") << "popupQuitter/btnQuitterRetourMenuPrincipal/CouleurTexteSurvol" << QVariant("#ffff55");
    QTest::newRow("Fermer pressed") << "popupQuitter/btnQuitterRetourMenuPrincipal/CouleurTextePressed" << QVariant("#5f779b");
    QTest::newRow("Annuler normal") << "popupQuitter/btnQuitterAnnuler/CouleurTexteNormale" << QVariant("#1f9404");
    QTest::newRow("Annuler over") << "popupQuitter/btnQuitterAnnuler/CouleurTexteSurvol" << QVariant("#b9ff90");
    QTest::newRow("Annuler pressed") << "popupQuitter/btnQuitterAnnuler/CouleurTextePressed" << QVariant("#5f779b");
    // The evaluation rows of tst_vireloexercicev1.cpp sit on these same limits, 10, 30 and 60.
    QTest::newRow("very well up to") << "seuils/seuilTresBien" << QVariant(10);
    QTest::newRow("well up to") << "seuils/seuilBien" << QVariant(30);
    QTest::newRow("fair up to") << "seuils/seuilMoyen" << QVariant(60);
    // Compared as a whole text, so even a semicolon added at the end would fail.
    QTest::newRow("plain pop-up") << "message/styleSheet" << QVariant("background-color: #F8FCF4");
}

void TestVireloExerciceV1Resources::configurationValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QSettings settings(QStringLiteral(":/vireloexercicev1/conf/vireloexercicev1.conf"), QSettings::IniFormat);
    // The codec has to be set before any value is read, or it may not apply to it.
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.status(), QSettings::NoError);
    if (!value.isValid()) {
        // Checked with contains(), because value() would return an invalid variant without telling
        // why.
        QVERIFY(!settings.contains(key));
        return;
    }
    QVERIFY2(settings.contains(key), qPrintable(key));
    // An INI file holds text, so 35 is read back as "35". Both sides are converted to the row's
    // type before they are compared.
    if (value.type() == QVariant::Int)
        QCOMPARE(settings.value(key).toInt(), value.toInt());
    else
        QCOMPARE(settings.value(key).toString(), value.toString());
}

void TestVireloExerciceV1Resources::remoteControlColumn()
{
    QSettings settings(QStringLiteral(":/vireloexercicev1/conf/vireloexercicev1.conf"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QStringList names = {"lblNiveauEnCours", "lblCustom1", "btnVerifier", "btnSuivant", "btnRefaire",
                               "lblCustom2", "btnAide", "btnCorriger", "btnQuitter"};
    // Returns the number of entries stored for the array, so an extra or missing one fails before
    // the loop. Until endArray(), keys are looked up within the current entry.
    QCOMPARE(settings.beginReadArray(QStringLiteral("telecommande")), names.size());
    for (int i = 0; i < names.size(); ++i) {
        settings.setArrayIndex(i);
        QCOMPARE(settings.value("name").toString(), names.at(i));
        const bool custom = names.at(i).startsWith(QLatin1String("lblCustom"));
        // The buttons have 200, the level label 160 and the two separators nothing. With the
        // default of 0, an entry that leaves the key out counts the same as one that says 0.
        QCOMPARE(settings.value("padding", 0).toInt(), custom ? 0 : names.at(i).startsWith("btn") ? 200 : 160);
        QCOMPARE(settings.value("gap", 0).toInt(), custom ? 12 : 0);
        // Only the separators carry a size of their own, 395 by 4; the other entries give 0 or no
        // key.
        QCOMPARE(settings.value("width", 0).toInt(), custom ? 395 : 0);
        QCOMPARE(settings.value("height", 0).toInt(), custom ? 4 : 0);
        QVERIFY(!settings.contains("image"));
    }
    settings.endArray();
}

VIRELO_TEST_MAIN(TestVireloExerciceV1Resources)
#include "tst_vireloexercicev1resources.moc"
