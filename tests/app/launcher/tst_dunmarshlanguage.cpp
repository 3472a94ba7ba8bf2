#include "testsupport.h"

#include "dunmarshmainwindow.h"

#include "vireloapplicationv1/vireloapplicationv1.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

// The language menu on a desktop whose own language is English: the program starts in
// English, as the desktop speaks, and "Français" must bring back the French texts.
class TestDunmarshLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frenchFromAnEnglishDesktop();
};

void TestDunmarshLanguage::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    QCOMPARE(vroApp()->getInterfaceLanguage(), QStringLiteral("en"));
}

void TestDunmarshLanguage::frenchFromAnEnglishDesktop()
{
    QPointer<DunmarshMainWindow> window = new DunmarshMainWindow(nullptr);
    window->show();
    QMenu *fichier = window->findChild<QMenu *>(QStringLiteral("menuFichier"));
    auto *french = window->findChild<QAction *>(QStringLiteral("fr"));
    auto *english = window->findChild<QAction *>(QStringLiteral("en"));
    QVERIFY(fichier && french && english);
    QCOMPARE(fichier->title(), QStringLiteral("&File"));

    french->trigger();
    QCOMPARE(fichier->title(), QStringLiteral("&Fichier"));
    QCOMPARE(QCoreApplication::translate("DunmarshMainWindowStateMachineV1", "&Quitter"), QStringLiteral("&Quitter"));

    english->trigger();
    QCOMPARE(fichier->title(), QStringLiteral("&File"));
    delete window;
}

VIRELO_TEST_MAIN(TestDunmarshLanguage)

#include "tst_dunmarshlanguage.moc"
