#include <QtTest>

#include "testsupport.h"

class TestVireloApplicationV1 : public QObject
{
    Q_OBJECT
private slots:
    void identity();
};

void TestVireloApplicationV1::identity()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("dunmarsh-marbelune"));
    QVERIFY(vroApp());
}

VIRELO_TEST_MAIN(TestVireloApplicationV1)

#include "tst_vireloapplicationv1.moc"
