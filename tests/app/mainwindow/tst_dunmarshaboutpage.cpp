/*
 * Drives the about page through a real main window, by help menu entries picked by position, by F1
 * and by the close button, and reads the result from the object names of the current page and tab.
 * One local server lives for the whole run, and its address enters the environment before the
 * first window is built. Each test then gets a window of its own, shown, active and on the home
 * page, which is deleted afterwards. The news test compares counts of that server's requests to
 * tell one fetch from two.
 */
#include "platformextras.h"
#include "testsupport.h"

#include "dunmarshmainwindow.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>

// The about page as the main window drives it: the help menu, F1 and the close button.
class TestDunmarshAboutPage : public QObject
{
    Q_OBJECT

private:
    static QWidget *currentPage(QWidget *window)
    {
        return window->findChild<QStackedWidget *>(QStringLiteral("swMainWindow"))->currentWidget();
    }
    static QString currentTab(QWidget *window)
    {
        return window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentWidget()->objectName();
    }
    // The index counts the menu's actions from 0, separators included, so a new entry in the
    // middle shifts the numbers used below: 2 leads to the news tab, 3 to the contribute tab and 4
    // to the about tab. QList::value() gives a null action for an index out of range.
    static QAction *helpEntry(QWidget *window, int index)
    {
        QMenu *menu = window->findChild<QMenu *>(QStringLiteral("menuAide"));
        return menu ? menu->actions().value(index) : nullptr;
    }
    // The count covers the whole run, as the server outlives each window. A test has to take the
    // number first and compare the difference.
    int feedRequests() const
    {
        int count = 0;
        for (const QJsonValue &request : m_server.requests())
            count += request.toObject().value(QStringLiteral("path")).toString().contains(QStringLiteral("/reflector/"));
        return count;
    }

    PlatformExtras m_server;
    QPointer<DunmarshMainWindow> m_window;

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isRunning());
        // Set before init() builds the first window, so that no window starts with another server
        // address.
        qputenv("VIRELO_NETWORK_UPDATESERVER", m_server.url().toUtf8());
        // Qt by default quits the application when its last window closes, and here each test ends
        // with its window going away.
        qApp->setQuitOnLastWindowClosed(false);
        VireloProgramValuesV1::vroShared()->setApplicationTitle(QStringLiteral("Virelo Dunmarsh -- Marbelune"));
        QVERIFY(QDir::setCurrent(TestSupport::binaryPath(QString())));
    }
    void init()
    {
        m_window = new DunmarshMainWindow(nullptr);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        // F1 is sent as a key click, and Qt matches shortcuts against the active window.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_COMPARE(currentPage(m_window)->objectName(), QStringLiteral("pageHome"));
    }
    void cleanup()
    {
        delete m_window;
        QTRY_VERIFY(m_window.isNull());
    }

    void f1_showsTheHelpTab()
    {
        QTest::keyClick(m_window, Qt::Key_F1);
        QTRY_COMPARE(currentPage(m_window)->objectName(), QStringLiteral("pageAbout"));
        QCOMPARE(currentTab(m_window), QStringLiteral("tabHelp"));
        // The help text is required only under a French locale: "fr_FR" cut at the underscore
        // gives "fr", while the C locale gives "C" and passes with an empty page.
        QVERIFY(!m_window->findChild<QTextBrowser *>(QStringLiteral("textHelp"))->toPlainText().isEmpty()
                || QLocale::system().name().section(QLatin1Char('_'), 0, 0) != QLatin1String("fr"));
    }

    // The tests run under the C locale, as a bare system does: the pages are French until
    // the language menu asks for English, and French again after.
    void pages_areFrenchByDefaultAndFollowTheLanguageMenu()
    {
        helpEntry(m_window, 0)->trigger();
        QTRY_COMPARE(currentPage(m_window)->objectName(), QStringLiteral("pageAbout"));
        auto text = [this](const char *zone) {
            return m_window->findChild<QTextBrowser *>(QLatin1String(zone))->toPlainText();
        };
        const struct {
            const char *language;
            const char *presentation;
            const char *help;
            const char *about;
        } rounds[] = {
            { nullptr, "Quatre activités", "Lancer un exercice", "logiciel libre" },
            { "en", "Four activities", "Starting an exercise", "free software" },
            { "fr", "Quatre activités", "Lancer un exercice", "logiciel libre" },
        };
        for (const auto &round : rounds) {
            // The null language of the first round leaves the menu alone, so that round reads the
            // texts as the window started with them.
            if (round.language)
                m_window->findChild<QAction *>(QLatin1String(round.language))->trigger();
            QVERIFY2(text("textPresentation").contains(QString::fromUtf8(round.presentation)), qPrintable(text("textPresentation")));
            QVERIFY2(text("textHelp").contains(QString::fromUtf8(round.help)), qPrintable(text("textHelp")));
            QVERIFY2(text("textAbout").contains(QString::fromUtf8(round.about)), qPrintable(text("textAbout")));
        }
    }

    void newsEntry_showsTheNewsTabAndAsksOnce()
    {
        const int before = feedRequests();
        helpEntry(m_window, 2)->trigger();
        QTRY_COMPARE(currentPage(m_window)->objectName(), QStringLiteral("pageAbout"));
        QCOMPARE(currentTab(m_window), QStringLiteral("tabNews"));
        QTextBrowser *news = m_window->findChild<QTextBrowser *>(QStringLiteral("textNews"));
        // Waiting for the text makes sure the first answer has come before the tab is left and
        // shown again.
        QTRY_VERIFY(news->toPlainText().contains(QStringLiteral("Douze histoires")));
        helpEntry(m_window, 4)->trigger();
        QCOMPARE(currentTab(m_window), QStringLiteral("tabAbout"));
        helpEntry(m_window, 2)->trigger();
        QCOMPARE(currentTab(m_window), QStringLiteral("tabNews"));
        QCOMPARE(feedRequests(), before + 1);
    }

    void close_showsTheHomePageAndHidesTheAboutPage()
    {
        helpEntry(m_window, 0)->trigger();
        QTRY_COMPARE(currentPage(m_window)->objectName(), QStringLiteral("pageAbout"));
        // Kept because currentPage() gives the home page after the close. The same page object
        // must come back at the next help entry.
        QWidget *about = currentPage(m_window);
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnAproposClose")), Qt::LeftButton);
        QTRY_COMPARE(currentPage(m_window)->objectName(), QStringLiteral("pageHome"));
        QVERIFY(about->isHidden());
        helpEntry(m_window, 3)->trigger();
        QTRY_COMPARE(currentPage(m_window)->objectName(), QStringLiteral("pageAbout"));
        QVERIFY(about->isVisible());
        QCOMPARE(currentTab(m_window), QStringLiteral("tabContribute"));
    }
};

VIRELO_TEST_MAIN(TestDunmarshAboutPage)
#include "tst_dunmarshaboutpage.moc"
