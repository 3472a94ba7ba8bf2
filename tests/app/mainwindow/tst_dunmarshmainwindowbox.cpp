#include <QtTest>

#include "dunmarshmainwindow.h"
#include "testsupport.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>

// The main window's box page: "Ouvrir un module" shows the box file manager on the local
// disk with the shipped module, and opening that module brings the window home with the
// exercises it holds enabled.
class TestDunmarshMainWindowBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensShippedModuleFromTheBox();

private:
    QTemporaryDir m_work;
};

void TestDunmarshMainWindowBox::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(QDir().mkpath(m_work.path() + QStringLiteral("/data")));
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")),
                        m_work.path() + QStringLiteral("/data/le-petit-chat.vro")));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void TestDunmarshMainWindowBox::opensShippedModuleFromTheBox()
{
    auto *window = new DunmarshMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QScopedPointer<DunmarshMainWindow> owner(window);
    window->show();
    auto *menu = window->findChild<QMenu *>(QStringLiteral("menuExercices"));
    QVERIFY(menu);
    QTRY_VERIFY(!menu->isEnabled());

    auto *open = window->findChild<QAction *>(QStringLiteral("action_Ouvrir_un_module"));
    QVERIFY(open);
    open->trigger();
    VireloBoxFileManagerV1 *box = window->vroDMMWSMgetVireloBoxFileManager();
    QVERIFY(box);
    QCOMPARE(box->objectName(), QStringLiteral("vroBoxFileManager"));
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->vroGetOpenOrSaveEnum(), VireloBoxFileManagerV1::vroOpen);
    QCOMPARE(box->vroGetFile(), window->vroDMMWSMgetVireloFile());

    auto *table = box->findChild<QTableWidget *>(QStringLiteral("twComplet"));
    int row = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 3)->text() == QLatin1String("le-petit-chat.vro"))
            row = r;
    QVERIFY(row >= 0);
    table->selectRow(row);
    box->findChild<QPushButton *>(QStringLiteral("btnOuvrir"))->click();

    // Home again, with the module the box opened and the exercises it holds.
    QTRY_VERIFY(menu->isEnabled());
    QTRY_VERIFY(!box->isVisible());
    const QSharedPointer<VireloFileV1> module = window->vroDMMWSMgetVireloFile();
    QCOMPARE(QFileInfo(module->fileName).fileName(), QStringLiteral("le-petit-chat.vro"));
    QVERIFY(!module->vroFileGetFileList(false).isEmpty());
    int enabled = 0;
    for (QAction *action : menu->actions())
        enabled += action->isEnabled() ? 1 : 0;
    QVERIFY(enabled > 0);
}

VIRELO_TEST_MAIN(TestDunmarshMainWindowBox)
#include "tst_dunmarshmainwindowbox.moc"
