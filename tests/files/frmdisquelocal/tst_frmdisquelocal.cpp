/*
 * Checks the search of a page that lists local files and the way it finds their thumbnails. The
 * tests give the page a fixed list of paths, type a search, click the button and read the names
 * back from the list widget. The list shows matches in the reverse of the order given, so item 0
 * is the last path of m_files.
 */
#include "testsupport.h"

#include "frmdisquelocal/frmdisquelocal.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

class TestFrmDisqueLocal : public QObject
{
    Q_OBJECT

private:
    // Writes a thumbnail for the file into the folder, named as the thumbnail standard says.
    static void thumbnail(const QString &folder, const QString &file)
    {
        // QVERIFY returns from this helper only, so a failed save is recorded but the calling test
        // goes on.
        QDir().mkpath(folder);
        // The name is the MD5 of the encoded address, not of the plain path: a space becomes %20
        // and é becomes %C3%A9, while the slashes stay.
        const QByteArray uri = "file://" + QUrl::toPercentEncoding(file, "/");
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(folder + QLatin1Char('/')
                             + QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
                             + QStringLiteral(".png")));
    }
    static QStringList listed(frmDisqueLocal &page, const QString &search)
    {
        // The text alone does not start the search; the click does.
        page.findChild<QLineEdit *>(QStringLiteral("leRecherche"))->setText(search);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnRecherche")), Qt::LeftButton);
        QListWidget *list = page.findChild<QListWidget *>(QStringLiteral("lwSimple"));
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    QTemporaryDir m_dir;
    QStringList m_files;

private slots:
    void initTestCase()
    {
        // The first file is a .jpg in a folder named PNG, so a search for "png" can find it only
        // through its folder.
        m_files = QStringList { m_dir.filePath("PNG/chat.jpg"), m_dir.filePath("sons/miaou.ogg"),
                                m_dir.filePath("images/école été.png") };
        for (const QString &file : qAsConst(m_files)) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            // Empty files are enough, since the search looks at paths and not at contents.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void search_listsTheMatchingPathsInReverse_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << "" << QStringList({ "école été.png", "miaou.ogg", "chat.jpg" });
        // The pattern is matched against the whole path, but the list shows the file name alone.
        QTest::newRow("folder counts, case ignored") << "png" << QStringList({ "école été.png", "chat.jpg" });
        // The dot stands for any character, here the "o" of "miaou".
        QTest::newRow("regular expression") << "mia.u|chat" << QStringList({ "miaou.ogg", "chat.jpg" });
        // An expression that cannot be compiled matches nothing, instead of listing everything.
        QTest::newRow("invalid expression") << "(" << QStringList();
    }
    void search_listsTheMatchingPathsInReverse()
    {
        QFETCH(QString, search);
        frmDisqueLocal page;
        page.setFichiers(m_files);
        QTEST(listed(page, search), "names");
    }

    void noFileList_listsNothing()
    {
        // The page is searched without setFichiers() ever being called.
        frmDisqueLocal page;
        QCOMPARE(listed(page, QString()), QStringList());
    }

    void thumbnails_areReadFromTheCacheThenTheOldFolder()
    {
        const QString home = VireloProgramValuesV1::vroHomePath();
        QTemporaryDir cache;
        // The variable belongs to the whole process, so it must be set before the paths are looked
        // up and unset at the end.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        thumbnail(cache.path() + QStringLiteral("/thumbnails/normal"), m_files.at(2));
        thumbnail(home + QStringLiteral("/.thumbnails/normal"), m_files.at(0));
        QVERIFY(frmDisqueLocal::thumbnailPath(m_files.at(2)).startsWith(cache.path()));
        QVERIFY(frmDisqueLocal::thumbnailPath(m_files.at(0)).startsWith(home + QStringLiteral("/.thumbnails/")));
        // A file without a thumbnail in either folder gives an empty path.
        QCOMPARE(frmDisqueLocal::thumbnailPath(m_files.at(1)), QString());

        frmDisqueLocal page;
        page.setFichiers(m_files);
        listed(page, QString());
        QListWidget *list = page.findChild<QListWidget *>(QStringLiteral("lwSimple"));
        QCOMPARE(list->count(), 3);
        QVERIFY(!list->item(0)->icon().isNull()); // école été.png, from the cache
        QVERIFY(list->item(1)->icon().isNull());  // miaou.ogg has none
        QVERIFY(!list->item(2)->icon().isNull()); // chat.jpg, from the older folder
        // The icon size is fixed by the list and does not follow the pictures, which are 32 by 32
        // here.
        QCOMPARE(list->iconSize(), QSize(120, 120));
        QDir(home + QStringLiteral("/.thumbnails")).removeRecursively();
        qunsetenv("XDG_CACHE_HOME");
    }
};

VIRELO_TEST_MAIN(TestFrmDisqueLocal)
#include "tst_frmdisquelocal.moc"
