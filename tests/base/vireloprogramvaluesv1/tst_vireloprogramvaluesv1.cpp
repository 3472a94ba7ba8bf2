#include <QtTest>

#include <QDir>

#include "testsupport.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// The values every layer reads are the application object's: what it is given, the readers
// of the ground component answer, and a new display ratio is announced.
class TestVireloProgramValuesV1 : public QObject
{
    Q_OBJECT
private slots:
    void followTheApplicationObject();
    void normalizedNames_data();
    void normalizedNames();
};

void TestVireloProgramValuesV1::followTheApplicationObject()
{
    QVERIFY(VireloProgramValuesV1::vroShared());
    QCOMPARE(VireloProgramValuesV1::vroHomePath(), QDir::homePath());
    QCOMPARE(VireloProgramValuesV1::vroUnitVersion(), vroApp()->getUnitVersion());
    QVERIFY(!VireloProgramValuesV1::vroUnitVersion().isEmpty());

    vroApp()->setApplicationTitle(QStringLiteral("Dunmarsh Marbelune"));
    QCOMPARE(VireloProgramValuesV1::vroApplicationTitle(), QStringLiteral("Dunmarsh Marbelune"));

    QSignalSpy changed(VireloProgramValuesV1::vroShared(), &VireloProgramValuesV1::displayRatioChanged);
    VireloProgramValuesV1::vroSetDisplayRatio(0.5f);
    QCOMPARE(vroApp()->getDisplayRatio(), 0.5f);
    QCOMPARE(VireloProgramValuesV1::vroDisplayRatio(), 0.5f);
    // Announced again when the page measures itself to the same ratio.
    vroApp()->setDisplayRatio(0.5f);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toFloat(), 0.5f);
    vroApp()->setDisplayRatio(1.0f);
}

void TestVireloProgramValuesV1::normalizedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("accents") << QString::fromUtf8("Été à la forêt") << "ete-a-la-foret";
    QTest::newRow("ligature") << QString::fromUtf8("Cœur") << "coeur";
    QTest::newRow("runs of others") << "Le   petit--chat !" << "le-petit-chat-";
}

// The publishing wizard's file names: the ground component's and the application object's
// answer alike.
void TestVireloProgramValuesV1::normalizedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, normalized);
    QCOMPARE(VireloProgramValuesV1::normalizeFileName(name), normalized);
    QCOMPARE(VireloApplicationV1::normalizeFileName(name), normalized);
}

VIRELO_TEST_MAIN(TestVireloProgramValuesV1)

#include "tst_vireloprogramvaluesv1.moc"
