/*
 * Drives the box file manager through its widgets, on files really written to disk, and checks
 * what it lists, opens, saves and deletes. initTestCase() makes a temporary working directory with
 * a copy of the shipped module, and init() empties the box folder before each run. A test first
 * puts its files in place, then calls newBox(), which lists them, and afterwards clicks buttons or
 * emits the table's signals. Questions and errors come up as message boxes, which the tests find
 * by title and answer through their buttons. cleanup() closes what is left of them before it
 * destroys the box.
 */
#include <QtTest>

#include "boxfilemanagertesthelpers.h"
#include "virelofilev1/virelofilev1.h"
#include "virelossologinv1/virelossologinv1.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace BoxTest;

// Needed for the "mode" data column of modes_data(), which QtTest keeps as a QVariant.
Q_DECLARE_METATYPE(VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave)

// The box file manager on the local disk: its form, modes and configuration, the listing of
// the local box and of the shipped modules in both views with the table's sorting, opening,
// saving with the overwrite question, deleting, and the import mode.
class TestVireloBoxFileManagerV1 : public QObject
{
    Q_OBJECT
private slots:
    // QtTest knows these three names: initTestCase() runs once before the tests, init() and
    // cleanup() around each test and each data row.
    void initTestCase();
    void init();
    void cleanup();
    void formTexts_data();
    void formTexts();
    void formAfterConstruction();
    void locationButtonsAreOneGroup();
    void modes_data();
    void modes();
    void importListAfterConstruction();
    void topBarConfiguration_data();
    void topBarConfiguration();
    void listsLocalBoxAndShippedModules();
    void tableSortsByEachColumn_data();
    void tableSortsByEachColumn();
    void packageWithoutThumbnailIsReported();
    void opensShippedModule();
    void displaySwitch();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void saveCancelledWritesNothing();
    void saveDoubleClickAsksAndSaves();
    void saveNameNeverLeavesTheBox_data();
    void saveNameNeverLeavesTheBox();
    void saveWithoutName();
    void deleteRemovesThePickedFile();
    void deleteFromIconView();
    void shippedModuleIsNeverDeleted();
    void deleteOnlineIsRefused();
    void importModeListsOtherProgram();
    void onlineLocationAsksSignIn();
    void refusedSignInFallsBackToLocal();

private:
    QString boxPath() const
    {
        // The last folder is the application's name, so each program has a box of its own.
        // importModeListsOtherProgram() builds the same path with another program's name.
        return QDir::homePath() + QStringLiteral("/dunmarsh/vrobox/") + QCoreApplication::applicationName();
    }
    // A copy of the shipped module in the local box under another name.
    QString addModule(const QString &name, const QString &folder = QString()) const
    {
        const QString dir = folder.isEmpty() ? boxPath() : folder;
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name;
        // QFile::copy() does not overwrite, so a file left under this name would make it fail.
        QFile::remove(path);
        if (!QFile::copy(shippedModule(), path))
            qWarning() << "cannot copy to" << path;
        // A copy takes over the permissions of its source, which may be read-only; some tests open
        // the copy for writing.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    // The texts of one table column, top to bottom.
    static QStringList column(QTableWidget *table, int c)
    {
        QStringList texts;
        // A cell without an item gives an empty text, so the result has one entry per row.
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, c) ? table->item(row, c)->text() : QString());
        return texts;
    }
    // Finds a row by the file name in column 3, or gives -1. The number holds only until the table
    // is filled or sorted again, so the tests ask for it anew after a deletion.
    static int rowOf(QTableWidget *table, const QString &name)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 3) && table->item(row, 3)->text() == name)
                return row;
        return -1;
    }
    // A box file manager listing the local disk in a mode, shown.
    VireloBoxFileManagerV1 *newBox(VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave mode = VireloBoxFileManagerV1::vroOpen)
    {
        // Destroys the box of an earlier call. The returned pointer is only lent: m_box owns the
        // box until cleanup().
        m_box.reset(new VireloBoxFileManagerV1(nullptr, mode));
        m_box->resize(1200, 700);
        m_box->show();
        // This call reads the disk, so the files a test needs must exist before newBox().
        m_box->vroRefresh(VireloBoxFileManagerV1::vroPC);
        return m_box.data();
    }
    // Types a name and clicks "Sauvegarder".
    static void saveAs(QWidget *box, const QString &name)
    {
        // The name is entered exactly as given, blanks included, since some tests check what the
        // box makes of them.
        child<QLineEdit>(box, "leNomFichierSauvegarder")->setText(name);
        child<QPushButton>(box, "btnNomFichierSauvegarder")->click();
    }

    QTemporaryDir m_work;
    QScopedPointer<VireloBoxFileManagerV1> m_box;
};

void TestVireloBoxFileManagerV1::initTestCase()
{
    // QSignalSpy can record a signal's argument only if its type is registered, so this comes
    // before any spy is made.
    qRegisterMetaType<QSharedPointer<VireloFileV1>>();
    QVERIFY(m_work.isValid());
    // The shipped modules are looked for under the working directory's "data".
    QVERIFY(QDir().mkpath(m_work.path() + QStringLiteral("/data")));
    QVERIFY(QFile::copy(shippedModule(), m_work.path() + QStringLiteral("/data/le-petit-chat.vro")));
    // The tests use relative paths such as "data/le-petit-chat.vro", which lead to this copy from
    // here on.
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void TestVireloBoxFileManagerV1::init()
{
    // Clears the files and cached thumbnails of earlier runs; either would change what the next
    // box lists or whether it takes a thumbnail again.
    QDir(QDir::homePath() + QStringLiteral("/dunmarsh")).removeRecursively();
    // Removes the configuration file that topBarConfiguration() writes. The shipped module beside
    // this folder stays.
    QDir(m_work.path() + QStringLiteral("/data/virelofilev1")).removeRecursively();
}

void TestVireloBoxFileManagerV1::cleanup()
{
    // m_box is null after tests that made their box on the stack. That does no harm, because the
    // helpers search all widgets and ignore this argument.
    answerAll(m_box.data(), "btnFermer");
    answerAll(m_box.data(), "btnAnnuler");
    m_box.reset();
    // Objects given to deleteLater() go only when this event is delivered. Sending it here keeps
    // them from being found by the next test, which looks through all widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVireloBoxFileManagerV1::formTexts_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    const char *const rows[][2] = {
        { "btnChangeAffichage", "Affichage" }, { "btnMonPC", "Local" },       { "btnBoxPerso", "Box" },
        { "btnBoxPartagee", "Partage" },       { "btnMediatheque", "Médiathèque" }, { "btnOuvrir", "Ouvrir" },
        { "btnSupprimer", "Supprimer" },       { "btnFermer", "Fermer" },      { "btnRechercher", "" },
        { "lblNomFichierSauvegarder", "Nom du fichier à sauvegarder :" },      { "lblNomGroupeSauvegarder", "Groupe :" },
        { "btnNomFichierSauvegarder", "&Sauvegarder" },
    };
    // The object name doubles as the row's name. Only the texts can hold accents, so they are read
    // as UTF-8.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
}

void TestVireloBoxFileManagerV1::formTexts()
{
    QFETCH(QString, object);
    VireloBoxFileManagerV1 box;
    // Looking for a plain QObject and reading its "text" property lets one test cover buttons and
    // labels alike.
    QObject *widget = box.findChild<QObject *>(object);
    QVERIFY(widget);
    QTEST(widget->property("text").toString(), "text");
}

void TestVireloBoxFileManagerV1::formAfterConstruction()
{
    VireloBoxFileManagerV1 box;
    QCOMPARE(box.objectName(), QStringLiteral("VireloBoxFileManagerV1"));
    QCOMPARE(box.windowTitle(), QString::fromUtf8("Gestionnaire de fichiers Virelo : Mode Ouverture"));
    QCOMPARE(box.vroGetDisplaySimpleOrCompleteEnum(), VireloBoxFileManagerV1::vroDisplayComplete);
    QCOMPARE(box.vroGetCurrentLocation(), VireloBoxFileManagerV1::vroPC);
    auto *stack = child<QStackedWidget>(&box, "stackedWidgetVireloBoxFileManager");
    QStringList pages;
    for (int i = 0; i < stack->count(); ++i)
        pages << stack->widget(i)->objectName();
    // The order matters: further down, the media library widget is looked for in the page at index
    // 2.
    QCOMPARE(pages, (QStringList { "pageComplet", "pageSimple", "pageMediatheque", "pageVireloBoxFileManagerSSOLogin" }));
    QCOMPARE(currentPage(&box), QStringLiteral("pageComplet"));
    QVERIFY(child<QWidget>(&box, "widgetMediathequeGet")->parentWidget() == stack->widget(2));
    // The cast gives null unless the form created this very class and not a plain QWidget.
    QVERIFY(qobject_cast<VireloSSOLoginV1 *>(child<QWidget>(&box, "widgetVireloSSOLogin")));
    auto *table = child<QTableWidget>(&box, "twComplet");
    QCOMPARE(table->columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList { "", "Taille", "Date", "Nom du fichier ou du dossier", "Groupe" }));
    QVERIFY(!child<QPushButton>(&box, "btnOuvrir")->isEnabled());
    QVERIFY(!child<QPushButton>(&box, "btnSupprimer")->isEnabled());
    // The box is never shown here, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden.
    QVERIFY(child<QComboBox>(&box, "cbChoixAppliImporter")->isHidden());
    QVERIFY(child<QWidget>(&box, "widgetFichierSauvegarder")->isHidden());
    // init() removed the configuration file, so this is the style for no file at all.
    QCOMPARE(child<QWidget>(&box, "frmCompletHaut")->styleSheet(), QStringLiteral("background-color:#cfcfcf;"));
    // The shop link leads to the storage page the settings name.
    QVERIFY(child<QLabel>(&box, "lblAchetezEspaceStockage")->text().contains(
        QStringLiteral("href=\"http://127.0.0.1:9/boutique/espace-de-stockage\"")));
    QVERIFY(child<QLabel>(&box, "lblAchetezEspaceStockage")->isHidden());
    // The module object the box made is its own, named after it.
    QVERIFY(box.vroGetFile());
    QCOMPARE(box.vroGetFile()->objectName(), QStringLiteral("depuis vireloboxfilemanager"));
    // Building the box is enough to create its folder and the thumbnails folder in it.
    QVERIFY(QFileInfo(boxPath() + QStringLiteral("/.thumbnails")).isDir());
    QCOMPARE(vroBoxFileManagerLocationNames().values(),
             (QStringList { "personnel-pc", "vrobox-personnelle", "vrobox-partagee", "vro-mediatheque" }));
}

void TestVireloBoxFileManagerV1::locationButtonsAreOneGroup()
{
    VireloBoxFileManagerV1 box;
    QVERIFY(child<QPushButton>(&box, "btnMonPC")->isChecked());
    // setChecked() does not emit clicked(), so this tests the exclusive group without asking for a
    // change of location by click.
    child<QPushButton>(&box, "btnBoxPerso")->setChecked(true);
    QVERIFY(!child<QPushButton>(&box, "btnMonPC")->isChecked());
    child<QPushButton>(&box, "btnMediatheque")->setChecked(true);
    QVERIFY(!child<QPushButton>(&box, "btnBoxPerso")->isChecked());
    QVERIFY(!child<QPushButton>(&box, "btnOuvrir")->isCheckable());
}

void TestVireloBoxFileManagerV1::modes_data()
{
    QTest::addColumn<VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave>("mode");
    QTest::addColumn<bool>("saveRow");
    QTest::addColumn<bool>("openWidgets");
    QTest::addColumn<QString>("title");
    // The two flags are opposites: the row for typing a name shows in save mode only, and the
    // widgets for picking a file in open mode only.
    QTest::newRow("open") << VireloBoxFileManagerV1::vroOpen << false << true
                          << QString::fromUtf8("Gestionnaire de fichiers Virelo : Mode Ouverture");
    QTest::newRow("save") << VireloBoxFileManagerV1::vroSave << true << false << QStringLiteral("gardé");
}

void TestVireloBoxFileManagerV1::modes()
{
    QFETCH(VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave, mode);
    QFETCH(bool, openWidgets);
    VireloBoxFileManagerV1 box(nullptr, VireloBoxFileManagerV1::vroSave);
    // A title of the test's own shows which modes write one: open mode replaces it, save mode
    // leaves it alone.
    box.setWindowTitle(QStringLiteral("gardé"));
    box.vroSetOpenOrSaveEnum(mode);
    QCOMPARE(box.property("openOrSave").toInt(), int(mode));
    QTEST(!child<QWidget>(&box, "widgetFichierSauvegarder")->isHidden(), "saveRow");
    // These seven widgets must change together with the mode.
    for (const char *name : { "btnChangeAffichage", "separationVH1", "leRecherche", "btnRechercher", "btnOuvrir",
                              "btnSupprimer", "btnMediatheque" })
        QCOMPARE(!child<QWidget>(&box, name)->isHidden(), openWidgets);
    QTEST(box.windowTitle(), "title");
}

void TestVireloBoxFileManagerV1::importListAfterConstruction()
{
    VireloBoxFileManagerV1 box(nullptr, VireloBoxFileManagerV1::vroImport);
    auto *list = child<QComboBox>(&box, "cbChoixAppliImporter");
    // The mode given to the constructor does not show the program list; the call to
    // vroSetOpenOrSaveEnum() below does.
    QVERIFY(list->isHidden());
    box.vroSetOpenOrSaveEnum(VireloBoxFileManagerV1::vroImport);
    QVERIFY(!list->isHidden());
    // One empty entry, so that no program is chosen at first, and seven programs.
    QCOMPARE(list->count(), 8);
    QCOMPARE(list->itemText(0), QString());
    QCOMPARE(list->itemData(0).toString(), QString());
    QStringList names;
    for (int i = 1; i < list->count(); ++i)
        names << list->itemText(i);
    // The empty entry at index 0 is left out; the rest must already be in the order std::sort
    // gives.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    // findText() gives -1 for a missing name and 0 is the empty entry, so a real program is above
    // 0. Its data is the name of the program's box folder.
    const int own = list->findText(QStringLiteral("Marbelune"));
    QVERIFY(own > 0);
    QCOMPARE(list->itemData(own).toString(), QStringLiteral("dunmarsh-marbelune"));
}

void TestVireloBoxFileManagerV1::topBarConfiguration_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("style");
    // A null array means that no file is written. It gives another result than a file without the
    // key: #cfcfcf and no QFrame rule.
    QTest::newRow("no file") << QByteArray() << QStringLiteral("background-color:#cfcfcf;");
    // The value is a whole style declaration, which the box wraps as QFrame{...;}.
    QTest::newRow("colour given") << QByteArray("buttons-background=\"background-color:#123456\"\n")
                                  << QStringLiteral("QFrame{background-color:#123456;}");
    QTest::newRow("no key") << QByteArray("autre=1\n") << QStringLiteral("QFrame{background-color:#79ac2b;}");
    QTest::newRow("empty value") << QByteArray("buttons-background=\n") << QStringLiteral("QFrame{background-color:#79ac2b;}");
}

void TestVireloBoxFileManagerV1::topBarConfiguration()
{
    QFETCH(QByteArray, file);
    if (!file.isNull()) {
        QVERIFY(QDir().mkpath(QStringLiteral("data/virelofilev1")));
        // The file object ends with this block, which flushes and closes it before the box below
        // reads the configuration.
        QFile conf(QStringLiteral("data/virelofilev1/vireloboxfilemanagerv1.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(file);
    }
    VireloBoxFileManagerV1 box;
    QTEST(child<QWidget>(&box, "frmCompletHaut")->styleSheet(), "style");
}

void TestVireloBoxFileManagerV1::listsLocalBoxAndShippedModules()
{
    const QString mine = addModule(QString::fromUtf8("Château fort.vro"));
    const QDateTime stamp(QDate(2020, 3, 5), QTime(9, 5));
    {
        QFile file(mine);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time can be set only on an open file. Nothing is written to it, so the date stays as
        // set.
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    // A file that is not a package: the two rows expected below are the copy and the shipped
    // module.
    QFile(boxPath() + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
    VireloBoxFileManagerV1 *box = newBox();
    auto *table = child<QTableWidget>(box, "twComplet");
    auto *icons = child<QListWidget>(box, "lwSimple");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(icons->count(), 2);
    const int row = rowOf(table, QString::fromUtf8("Château fort.vro"));
    QVERIFY(row >= 0);
    QCOMPARE(table->item(row, 1)->text(), QString::number(QFileInfo(mine).size()));
    // Day and month are padded to two digits, hour and minute are not: 09:05 becomes "9:5".
    QCOMPARE(table->item(row, 2)->text(), QStringLiteral("05/03/2020 9:5"));
    QCOMPARE(table->item(row, 0)->text(), QString());
    QVERIFY(!table->item(row, 0)->data(Qt::DecorationRole).value<QIcon>().isNull());
    // A local file has no group, so column 4 holds no item at all, not an empty one.
    QVERIFY(!table->item(row, 4));
    // Each filled cell carries the full path, so whichever one is clicked leads to the file.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(table->item(row, c)->data(Qt::UserRole + 1).toString(), mine);
    QVERIFY(!table->item(row, 1)->data(Qt::UserRole + 2).isValid());
    const int shipped = rowOf(table, QStringLiteral("le-petit-chat.vro"));
    QVERIFY(shipped >= 0);
    QCOMPARE(table->item(shipped, 3)->data(Qt::UserRole + 1).toString(),
             QFileInfo(QStringLiteral("data/le-petit-chat.vro")).absoluteFilePath());
    // Thumbnails are taken from the packages into the box's thumbnails folder, once.
    const QString thumbnail = boxPath() + QString::fromUtf8("/.thumbnails/Château fort.png");
    QVERIFY(QFileInfo(thumbnail).size() > 0);
    QVERIFY(QFileInfo::exists(boxPath() + QStringLiteral("/.thumbnails/le-petit-chat.png")));
    // The thumbnail is set back by one hour. If the second listing took it from the package again,
    // its time would change.
    const QDateTime written = QFileInfo(thumbnail).lastModified();
    {
        QFile file(thumbnail);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written.addSecs(-3600), QFileDevice::FileModificationTime));
    }
    box->vroRefresh(VireloBoxFileManagerV1::vroPC);
    QCOMPARE(QFileInfo(thumbnail).lastModified(), written.addSecs(-3600));
    for (int i = 0; i < icons->count(); ++i) {
        // The icon view shows the picture alone; the path is kept in the item's data.
        QCOMPARE(icons->item(i)->text(), QString());
        QVERIFY(!icons->item(i)->icon().isNull());
    }
    // The trailing space is part of the expected text; the one for the icon view has none.
    QCOMPARE(child<QLabel>(box, "lblInfo")->text(), QStringLiteral("Disque Local | Affichage Complet "));
    QVERIFY(messageBoxes(box).isEmpty());
    // The Local button lists again: every row still shows its whole thumbnail.
    QTest::mouseClick(child<QAbstractButton>(box, "btnMonPC"), Qt::LeftButton);
    QCOMPARE(table->rowCount(), 2);
    // A row lower than the icon size would cut the thumbnail.
    for (int r = 0; r < table->rowCount(); ++r)
        QVERIFY2(table->rowHeight(r) >= table->iconSize().height(), qPrintable(QString::number(table->rowHeight(r))));
}

void TestVireloBoxFileManagerV1::tableSortsByEachColumn_data()
{
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    // Sizes 300 < 2000 < 10000 (text order would put 10000 first), dates in 2019, 2020, 2021.
    QTest::newRow("size ascending") << 1 << int(Qt::AscendingOrder) << QStringList { "b.vro", "C.vro", "a.vro" };
    QTest::newRow("size descending") << 1 << int(Qt::DescendingOrder) << QStringList { "a.vro", "C.vro", "b.vro" };
    // Case is ignored: by character code "C.vro" would come before "a.vro".
    QTest::newRow("name ascending") << 3 << int(Qt::AscendingOrder) << QStringList { "a.vro", "b.vro", "C.vro" };
    QTest::newRow("name descending") << 3 << int(Qt::DescendingOrder) << QStringList { "C.vro", "b.vro", "a.vro" };
}

void TestVireloBoxFileManagerV1::tableSortsByEachColumn()
{
    QFETCH(int, sortColumn);
    QFETCH(int, order);
    QDir().mkpath(boxPath() + QStringLiteral("/.thumbnails"));
    const struct { const char *name; int size; } files[] = { { "a.vro", 10000 }, { "b.vro", 300 }, { "C.vro", 2000 } };
    for (const auto &file : files) {
        // Small stand-in packages: their thumbnails are already cached, so none is looked for.
        QFile out(boxPath() + QLatin1Char('/') + QLatin1String(file.name));
        // The size is all the table needs from these files, so they hold nothing but the letter x.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(file.size, 'x'));
        // The cached picture is named after the package without its extension: a.vro has a.png.
        QFile::copy(TestSupport::sourcePath(QStringLiteral("lib/files/vireloboxfilemanagerv1/icones/box.png")),
                    boxPath() + QStringLiteral("/.thumbnails/") + QFileInfo(QLatin1String(file.name)).completeBaseName()
                        + QStringLiteral(".png"));
    }
    // The shipped module is listed too, so it gets a cached picture as well.
    QFile::copy(TestSupport::sourcePath(QStringLiteral("lib/files/vireloboxfilemanagerv1/icones/box.png")),
                boxPath() + QStringLiteral("/.thumbnails/le-petit-chat.png"));
    VireloBoxFileManagerV1 *box = newBox();
    auto *table = child<QTableWidget>(box, "twComplet");
    table->sortByColumn(sortColumn, Qt::SortOrder(order));
    QStringList names = column(table, 3);
    // The shipped module has a size of its own that the data rows do not speak of, so it is taken
    // out before comparing.
    names.removeAll(QStringLiteral("le-petit-chat.vro"));
    QTEST(names, "names");
}

void TestVireloBoxFileManagerV1::packageWithoutThumbnailIsReported()
{
    QVERIFY(QDir().mkpath(boxPath()));
    // Builds a zip archive that has a type and a metadata file but no picture.
    const TestSupport::Run made = TestSupport::python(
        QStringLiteral("import sys, zipfile\n"
                       "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                       "    z.writestr('mimetype', 'application/x-vro')\n"
                       "    z.writestr('lom.xml', '<lom/>')\n"),
        { boxPath() + QStringLiteral("/sans-vignette.vro") });
    QCOMPARE(made.exitCode, 0);
    VireloBoxFileManagerV1 *box = newBox();
    // The package layer puts its message over the last top-level window, whichever it is.
    VireloMessageBoxV1 *reported = nullptr;
    // This looks at hidden message boxes too, unlike messageTitled(), which sees only visible
    // ones.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *message = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (titleOf(message) == QLatin1String("Fichier VRO non conforme"))
                reported = message;
    QVERIFY(reported);
    QVERIFY(textOf(reported).contains(QStringLiteral("sans-vignette.vro")));
    reported->close();
    // The package is reported but still gets its row.
    QVERIFY(rowOf(child<QTableWidget>(box, "twComplet"), QStringLiteral("sans-vignette.vro")) >= 0);
}

void TestVireloBoxFileManagerV1::opensShippedModule()
{
    VireloBoxFileManagerV1 *box = newBox();
    QSignalSpy selected(box, &VireloBoxFileManagerV1::signalVroFileSelected);
    QSignalSpy imported(box, &VireloBoxFileManagerV1::signalVroFileSelectedImport);
    auto *table = child<QTableWidget>(box, "twComplet");
    const int row = rowOf(table, QStringLiteral("le-petit-chat.vro"));
    QVERIFY(row >= 0);
    // Both buttons are off until something is picked, so a row must be selected before the click.
    table->selectRow(row);
    QVERIFY(child<QPushButton>(box, "btnOuvrir")->isEnabled());
    QVERIFY(child<QPushButton>(box, "btnSupprimer")->isEnabled());
    child<QPushButton>(box, "btnOuvrir")->click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(imported.count(), 0);
    // The signal hands over the same module object the box holds, not a second one.
    const auto module = selected.first().first().value<QSharedPointer<VireloFileV1>>();
    QCOMPARE(module, box->vroGetFile());
    // Opening unpacks the package, so its files can be found in the module's directory.
    QVERIFY(QFileInfo(module->vroFileGetDirectory().filePath(QStringLiteral("conf/modules.conf"))).isFile());
    QCOMPARE(QFileInfo(module->fileName).fileName(), QStringLiteral("le-petit-chat.vro"));
    // A double click opens too, into the module object the caller handed over.
    QSharedPointer<VireloFileV1> mine(new VireloFileV1(nullptr), &QObject::deleteLater);
    box->vroSetFile(mine);
    // The signal is emitted directly, with a cell of the date column, to show that the name column
    // is not the only one that opens.
    emit table->itemDoubleClicked(table->item(row, 2));
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.last().first().value<QSharedPointer<VireloFileV1>>(), mine);
    QVERIFY(!mine->vroFileGetFileList(false).isEmpty());
}

void TestVireloBoxFileManagerV1::displaySwitch()
{
    VireloBoxFileManagerV1 *box = newBox();
    auto *button = child<QPushButton>(box, "btnChangeAffichage");
    // A row is picked first, so that the check after the click shows that changing the view turns
    // the Open button off again.
    child<QTableWidget>(box, "twComplet")->selectRow(0);
    button->click();
    QCOMPARE(currentPage(box), QStringLiteral("pageSimple"));
    QCOMPARE(box->vroGetDisplaySimpleOrCompleteEnum(), VireloBoxFileManagerV1::vroDisplaySimple);
    QCOMPARE(button->property("IconeNormale").toString(), QStringLiteral(":/vireloboxfilemanagerv1/affichageSimple"));
    QVERIFY(!child<QPushButton>(box, "btnOuvrir")->isEnabled());
    QCOMPARE(child<QLabel>(box, "lblInfo")->text(), QStringLiteral("Disque Local | Affichage Simple"));
    // The next listing keeps the icon view.
    box->vroRefresh(VireloBoxFileManagerV1::vroPC);
    QCOMPARE(currentPage(box), QStringLiteral("pageSimple"));
    button->click();
    QCOMPARE(currentPage(box), QStringLiteral("pageComplet"));
    QCOMPARE(button->property("IconeNormale").toString(), QStringLiteral(":/vireloboxfilemanagerv1/affichageComplet"));
}

void TestVireloBoxFileManagerV1::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("written");
    QTest::newRow("same base name") << "conte.vro" << "conte" << "conte" << "conte.vro";
    QTest::newRow("typed with its extension") << "conte.vro" << "conte.vro" << "conte" << "conte.vro";
    // A file with another extension also raises the question, because base names are compared:
    // conte.txt stays in the way of conte.vro.
    QTest::newRow("other file of the base name") << "conte.txt" << "conte" << "conte" << "conte.vro";
    // Blanks around the typed name are dropped, both in the question and in the file name.
    QTest::newRow("accented name") << "Leçon d'été.vro" << "  Leçon d'été " << "Leçon d'été" << "Leçon d'été.vro";
}

void TestVireloBoxFileManagerV1::saveAsksBeforeReplacing()
{
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const QString existingPath = boxPath() + QLatin1Char('/') + existing;
    QDir().mkpath(boxPath());
    {
        QFile old(existingPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A short known content shows later whether anything was written before the answer.
        old.write("ancien");
    }
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    // The module needs content and a file list, or there would be nothing to save.
    QVERIFY(openForSaving(box->vroGetFile().data(), shippedModule()));
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    saveAs(box, typed);
    VireloMessageBoxV1 *question = messageTitled(box, QStringLiteral("Confirmation"));
    QVERIFY(question);
    QFETCH(QString, asked);
    // The question names the file without its extension, even when it was typed with one.
    QCOMPARE(textOf(question), QString::fromUtf8("Êtes-vous certain de vouloir remplacer le fichier %1 ?").arg(asked));
    QCOMPARE(saved.count(), 0);
    {
        QFile old(existingPath);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("ancien"));
    }
    question->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(saved.count(), 1);
    const QString path = boxPath() + QLatin1Char('/') + written;
    // The signal's arguments are the location, the full path and whether the save succeeded.
    QCOMPARE(saved.first().at(0).value<VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation>(),
             VireloBoxFileManagerV1::vroPC);
    QCOMPARE(saved.first().at(1).toString(), path);
    QCOMPARE(saved.first().at(2).toBool(), true);
    // testzip() gives the first damaged entry, or None when every entry can be read, so the file
    // written is a whole archive.
    const TestSupport::Run check = TestSupport::python(
        QStringLiteral("import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).testzip())"), { path });
    QCOMPARE(check.out.trimmed(), QByteArray("None"));
    // The flag is spent: the next save of the name asks again.
    saveAs(box, asked);
    // Waits, with events running, until exactly one question is visible: the first must be gone
    // and the second up. The signal count stays at 1 because nobody has answered.
    QTRY_COMPARE(messageTitles(box).count(QStringLiteral("Confirmation")), 1);
    QCOMPARE(saved.count(), 1);
}

void TestVireloBoxFileManagerV1::saveCancelledWritesNothing()
{
    addModule(QStringLiteral("conte.vro"));
    // The checksum is taken before the box opens, so any change to the file will show.
    const QByteArray before = md5Of(boxPath() + QStringLiteral("/conte.vro"));
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    saveAs(box, QStringLiteral("conte"));
    VireloMessageBoxV1 *question = messageTitled(box, QStringLiteral("Confirmation"));
    QVERIFY(question);
    question->findChild<QPushButton *>(QStringLiteral("btnAnnuler"))->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(md5Of(boxPath() + QStringLiteral("/conte.vro")), before);
    // Cancelling empties the name field, whereas a refused name stays in it.
    QCOMPARE(child<QLineEdit>(box, "leNomFichierSauvegarder")->text(), QString());
}

void TestVireloBoxFileManagerV1::saveDoubleClickAsksAndSaves()
{
    addModule(QStringLiteral("histoire.vro"));
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QVERIFY(openForSaving(box->vroGetFile().data(), shippedModule()));
    auto *table = child<QTableWidget>(box, "twComplet");
    const int row = rowOf(table, QStringLiteral("histoire.vro"));
    // A single click in save mode only copies the file's base name into the field; the double
    // click below asks the question.
    emit table->itemClicked(table->item(row, 3));
    QCOMPARE(child<QLineEdit>(box, "leNomFichierSauvegarder")->text(), QStringLiteral("histoire"));
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    emit table->itemDoubleClicked(table->item(row, 3));
    VireloMessageBoxV1 *question = messageTitled(box, QStringLiteral("Confirmation"));
    QVERIFY(question);
    // The message box carries the name it asks about in its whatsThis text.
    QCOMPARE(question->whatsThis(), QStringLiteral("histoire"));
    question->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().at(1).toString(), boxPath() + QStringLiteral("/histoire.vro"));
    QVERIFY(saved.first().at(2).toBool());
    // The answer must lead to the save and not to a second question.
    QCOMPARE(messageTitles(box).count(QStringLiteral("Confirmation")), 0);
}

void TestVireloBoxFileManagerV1::saveNameNeverLeavesTheBox_data()
{
    QTest::addColumn<QString>("typed");
    // Taken as a path from the box folder, this would end up as evasion.vro beside the folder, in
    // vrobox.
    QTest::newRow("parent folder") << "../evasion";
    QTest::newRow("deeper") << "../../evasion";
    QTest::newRow("absolute") << "/tmp/evasion";
    QTest::newRow("sub-folder") << ".thumbnails/evasion";
    QTest::newRow("backslash") << "..\\evasion";
    // This one has no separator at all, so looking for slashes would not be enough to refuse it.
    QTest::newRow("dot dot") << "..";
}

void TestVireloBoxFileManagerV1::saveNameNeverLeavesTheBox()
{
    QFETCH(QString, typed);
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QVERIFY(openForSaving(box->vroGetFile().data(), shippedModule()));
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    // Read after newBox(), so the box's own folder is already in the list and only a file left by
    // the save could change it.
    const QStringList before = QDir(QDir::homePath() + QStringLiteral("/dunmarsh/vrobox")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    saveAs(box, typed);
    VireloMessageBoxV1 *error = messageTitled(box, QStringLiteral("Erreur"));
    QVERIFY(error);
    // The error must show the slash, so that the user learns which character is not accepted.
    QVERIFY(textOf(error).contains(QStringLiteral("/")));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(QDir(QDir::homePath() + QStringLiteral("/dunmarsh/vrobox")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/evasion.vro")));
    // Nothing was written inside the box either, not even under a shortened name.
    QVERIFY(QDir(boxPath()).entryList(QDir::Files).isEmpty());
    // The name stays, to be mended.
    QCOMPARE(child<QLineEdit>(box, "leNomFichierSauvegarder")->text(), typed);
}

void TestVireloBoxFileManagerV1::saveWithoutName()
{
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    // A name of blanks counts as no name. The error leaves the field as it was.
    saveAs(box, QStringLiteral("   "));
    VireloMessageBoxV1 *error = messageTitled(box, QStringLiteral("Erreur"));
    QVERIFY(error);
    QCOMPARE(textOf(error), QString::fromUtf8("Vous n'avez pas donné de nom au fichier !"));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(child<QLineEdit>(box, "leNomFichierSauvegarder")->text(), QStringLiteral("   "));
}

void TestVireloBoxFileManagerV1::deleteRemovesThePickedFile()
{
    const QString picked = addModule(QStringLiteral("a-effacer.vro"));
    const QString other = addModule(QStringLiteral("a-garder.vro"));
    VireloBoxFileManagerV1 *box = newBox();
    auto *table = child<QTableWidget>(box, "twComplet");
    table->selectRow(rowOf(table, QStringLiteral("a-effacer.vro")));
    child<QPushButton>(box, "btnSupprimer")->click();
    VireloMessageBoxV1 *question = messageTitled(box, QStringLiteral("Supprimer un fichier"));
    QVERIFY(question);
    QCOMPARE(textOf(question), QString::fromUtf8("Êtes-vous sûr de vouloir supprimer ce fichier ?"));
    // The selection moves while the question is up: the file asked about is the one removed.
    table->selectRow(rowOf(table, QStringLiteral("a-garder.vro")));
    question->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QVERIFY(!QFileInfo::exists(picked));
    QVERIFY(QFileInfo::exists(other));
    QCOMPARE(rowOf(table, QStringLiteral("a-effacer.vro")), -1);
    QVERIFY(rowOf(table, QStringLiteral("a-garder.vro")) >= 0);
    // The file must also be gone from the icon view, which is filled along with the table but is
    // not on screen.
    for (int i = 0; i < child<QListWidget>(box, "lwSimple")->count(); ++i)
        QVERIFY(child<QListWidget>(box, "lwSimple")->item(i)->data(Qt::UserRole + 1).toString() != picked);
    // Cancelling deletes nothing.
    table->selectRow(rowOf(table, QStringLiteral("a-garder.vro")));
    child<QPushButton>(box, "btnSupprimer")->click();
    messageTitled(box, QStringLiteral("Supprimer un fichier"))->findChild<QPushButton *>(QStringLiteral("btnAnnuler"))->click();
    QVERIFY(QFileInfo::exists(other));
}

void TestVireloBoxFileManagerV1::deleteFromIconView()
{
    const QString picked = addModule(QStringLiteral("icone.vro"));
    const QString other = addModule(QStringLiteral("tableau.vro"));
    VireloBoxFileManagerV1 *box = newBox();
    auto *table = child<QTableWidget>(box, "twComplet");
    // This row stays picked in the table while the icon view is shown. Only the view on screen may
    // decide what is deleted, so tableau.vro must survive.
    table->selectRow(rowOf(table, QStringLiteral("tableau.vro")));
    child<QPushButton>(box, "btnChangeAffichage")->click();
    auto *icons = child<QListWidget>(box, "lwSimple");
    // The icons have no text, so the right one is found by the path in its data.
    for (int i = 0; i < icons->count(); ++i)
        if (icons->item(i)->data(Qt::UserRole + 1).toString() == picked)
            icons->item(i)->setSelected(true);
    child<QPushButton>(box, "btnSupprimer")->click();
    QVERIFY(messageTitled(box, QStringLiteral("Supprimer un fichier")));
    messageTitled(box, QStringLiteral("Supprimer un fichier"))->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QVERIFY(!QFileInfo::exists(picked));
    QVERIFY(QFileInfo::exists(other));
}

void TestVireloBoxFileManagerV1::shippedModuleIsNeverDeleted()
{
    // Also not through a link in the box that leads to it.
    QVERIFY(QDir().mkpath(boxPath()));
    // The target is absolute because a relative one would be resolved from the link's folder, not
    // from the working directory.
    QVERIFY(QFile::link(QFileInfo(QStringLiteral("data/le-petit-chat.vro")).absoluteFilePath(),
                        boxPath() + QStringLiteral("/lien.vro")));
    VireloBoxFileManagerV1 *box = newBox();
    auto *table = child<QTableWidget>(box, "twComplet");
    table->selectRow(rowOf(table, QStringLiteral("le-petit-chat.vro")));
    child<QPushButton>(box, "btnSupprimer")->click();
    // The refusal comes at once, with no question before it.
    QVERIFY(!messageTitled(box, QStringLiteral("Supprimer un fichier")));
    VireloMessageBoxV1 *refusal = messageTitled(box, QString::fromUtf8("Problème"));
    QVERIFY(refusal);
    QVERIFY(QFileInfo::exists(QStringLiteral("data/le-petit-chat.vro")));
    // Closes the refusal, so that the message box found next belongs to the link.
    answerAll(box, "btnFermer");
    // The link itself is the box's own entry: removing it leaves the module it names.
    table->selectRow(rowOf(table, QStringLiteral("lien.vro")));
    child<QPushButton>(box, "btnSupprimer")->click();
    messageTitled(box, QStringLiteral("Supprimer un fichier"))->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    // exists() follows a link to its target, so isSymLink() is what tells that the entry itself is
    // gone.
    QVERIFY(!QFileInfo(boxPath() + QStringLiteral("/lien.vro")).isSymLink());
    // The copy in "data" is compared with its source: it must be neither removed nor changed.
    QCOMPARE(md5Of(QStringLiteral("data/le-petit-chat.vro")), md5Of(shippedModule()));
}

void TestVireloBoxFileManagerV1::deleteOnlineIsRefused()
{
    addModule(QStringLiteral("reste.vro"));
    VireloBoxFileManagerV1 *box = newBox();
    child<QPushButton>(box, "btnBoxPerso")->click();
    // The slot is called directly because click() does nothing on a disabled button, and here
    // nothing is picked.
    box->on_btnSupprimer_clicked();
    VireloMessageBoxV1 *refusal = messageTitled(box, QString::fromUtf8("Problème"));
    QVERIFY(refusal);
    QCOMPARE(textOf(refusal), QString::fromUtf8("Suppression impossible dans les répertoires distants"));
    QVERIFY(QFileInfo::exists(boxPath() + QStringLiteral("/reste.vro")));
}

void TestVireloBoxFileManagerV1::importModeListsOtherProgram()
{
    const QString otherBox = QDir::homePath() + QStringLiteral("/dunmarsh/vrobox/dunmarsh-cartolune");
    // The other program's box is made by hand, since this program creates only its own.
    QDir().mkpath(otherBox + QStringLiteral("/.thumbnails"));
    const QString theirs = addModule(QStringLiteral("carte.vro"), otherBox);
    addModule(QStringLiteral("a-moi.vro"));
    VireloBoxFileManagerV1 *box = newBox();
    box->vroSetOpenOrSaveEnum(VireloBoxFileManagerV1::vroImport);
    auto *list = child<QComboBox>(box, "cbChoixAppliImporter");
    // Choosing an entry starts the listing. The program is found by its folder name, which the
    // entry keeps as data.
    list->setCurrentIndex(list->findData(QStringLiteral("dunmarsh-cartolune")));
    auto *table = child<QTableWidget>(box, "twComplet");
    // Neither this program's own a-moi.vro nor the shipped module may appear.
    QCOMPARE(column(table, 3), QStringList { "carte.vro" });
    // The thumbnail goes into the other program's folder, beside the package it comes from.
    QVERIFY(QFileInfo::exists(otherBox + QStringLiteral("/.thumbnails/carte.png")));
    QSignalSpy selected(box, &VireloBoxFileManagerV1::signalVroFileSelected);
    QSignalSpy imported(box, &VireloBoxFileManagerV1::signalVroFileSelectedImport);
    table->selectRow(0);
    child<QPushButton>(box, "btnOuvrir")->click();
    // In import mode a different signal is sent, so the receiver can tell a foreign file from its
    // own.
    QCOMPARE(imported.count(), 1);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(QFileInfo(box->vroGetFile()->fileName).absoluteFilePath(), theirs);
}

void TestVireloBoxFileManagerV1::onlineLocationAsksSignIn()
{
    VireloBoxFileManagerV1 *box = newBox();
    child<QPushButton>(box, "btnBoxPartagee")->click();
    // Nobody is signed in, so the sign-in page takes the place of the listing while the chosen
    // button stays down.
    QCOMPARE(currentPage(box), QStringLiteral("pageVireloBoxFileManagerSSOLogin"));
    QVERIFY(child<QPushButton>(box, "btnBoxPartagee")->isChecked());
    QVERIFY(!child<QLabel>(box, "lblAchetezEspaceStockage")->isHidden());
    QCOMPARE(child<QLabel>(box, "lblInfo")->text(), QString::fromUtf8("Box Partagée | Affichage Complet "));
    // The sign-in form has a close button of its own, which is hidden when the form is a page of
    // the box.
    QVERIFY(child<QWidget>(box, "btnClose")->isHidden());
}

void TestVireloBoxFileManagerV1::refusedSignInFallsBackToLocal()
{
    VireloBoxFileManagerV1 *box = newBox();
    child<QPushButton>(box, "btnBoxPartagee")->click();
    // Calls what follows a failed sign-in directly, so no server has to answer.
    box->ifAuthenticateFailed();
    VireloMessageBoxV1 *restriction = messageTitled(box, QStringLiteral("Restriction"));
    QVERIFY(restriction);
    QCOMPARE(textOf(restriction), QString::fromUtf8("Cet espace n'est disponible qu'en étant authentifié..."));
    // Location, button, storage link and page must all return together, or the box would show
    // local files under an online heading.
    QCOMPARE(box->vroGetCurrentLocation(), VireloBoxFileManagerV1::vroPC);
    QVERIFY(child<QPushButton>(box, "btnMonPC")->isChecked());
    QVERIFY(child<QLabel>(box, "lblAchetezEspaceStockage")->isHidden());
    QCOMPARE(currentPage(box), QStringLiteral("pageComplet"));
    // The local disk is listed again, not just its empty page shown.
    QVERIFY(rowOf(child<QTableWidget>(box, "twComplet"), QStringLiteral("le-petit-chat.vro")) >= 0);
}

VIRELO_TEST_MAIN(TestVireloBoxFileManagerV1)
#include "tst_vireloboxfilemanagerv1.moc"
