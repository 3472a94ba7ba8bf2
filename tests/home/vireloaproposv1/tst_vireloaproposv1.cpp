/*
 * Drives the about window through its tabs, slots, links and help menu, and checks what it
 * displays, what it asks of the update server and what it hands to the desktop. A test that needs
 * a server starts one, publishes its address through the environment and then builds the window;
 * feed texts arrive over the event loop, so they are awaited with the QTRY macros. The server's
 * request log shows how often a feed was fetched, and the URL catcher stands in for the desktop
 * browser. The environment and the shared program values belong to the whole process and carry
 * over from one test to the next.
 */
#include "platformextras.h"
#include "testsupport.h"

#include "vireloaproposv1/vireloaproposv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

// Records the addresses the window hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // In order of arrival and with repeats kept, so a comparison with a one-element list also
    // proves that an address was opened once.
    QList<QUrl> urls;
public slots:
    // Has to stay a slot: QDesktopServices calls it by the name "open" given at registration, with
    // the URL as its argument.
    void open(const QUrl &url) { urls << url; }
};

class TestVireloAproposV1 : public QObject
{
    Q_OBJECT

private:
    // Every link address of a zone's document.
    static QStringList anchors(QTextBrowser *zone)
    {
        // Works on the parsed document and not on the HTML text, so an address that stayed plain
        // text is not counted as a link.
        QStringList list;
        for (QTextBlock block = zone->document()->begin(); block.isValid(); block = block.next()) {
            // A block is split into fragments of uniform format. A link with a bold word in it
            // spans several fragments and gives the same address several times.
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isAnchor())
                    list << format.anchorHref();
            }
        }
        // Folds the repeats left by split links and keeps the first occurrence, so the list stays
        // in document order. Two separate links to one address also count as one.
        list.removeDuplicates();
        return list;
    }
    // How many logged requests went to a feed. Comparing this number before and after an action
    // shows whether the action caused a download.
    static int feedRequests(const PlatformExtras &server)
    {
        int count = 0;
        const QJsonArray requests = server.requests();
        for (const QJsonValue &request : requests) {
            // Feed paths such as "/application/.../lang/fr/reflector/peda" hold this segment,
            // while a request for "proxytest" does not and is left out.
            if (request.toObject().value(QStringLiteral("path")).toString().contains(QStringLiteral("/reflector/")))
                ++count;
        }
        return count;
    }
    // Publishes the server's address for the windows built afterwards. The scenario goes to url()
    // as a path, as with "hostile/" or "status500/", and thereby selects the replies; when it is
    // left out the ordinary feeds are served. The variable outlives the test that set it.
    void useServer(const PlatformExtras &server, const QString &scenario = QString())
    {
        qputenv("VIRELO_NETWORK_UPDATESERVER", server.url(scenario).toUtf8());
    }

    // A member and not a local, because the handlers registered in initTestCase() keep pointing at
    // it while the tests run.
    UrlCatcher m_catcher;

private slots:
    void initTestCase()
    {
        // Set before the first window is built. The about text is later compared with the title
        // held by this shared object.
        VireloProgramValuesV1::vroShared()->setApplicationTitle(QStringLiteral("Virelo Dunmarsh -- Marbelune"));
        // "javascript" and "file" are caught as well: if the window let such an address through,
        // it would be recorded here and fail the test instead of reaching the desktop.
        for (const char *scheme : { "http", "https", "javascript", "file" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
    }
    // QtTest runs this before each test function and each data row, so no test sees addresses
    // opened by an earlier one.
    void init() { m_catcher.urls.clear(); }

    // Checks the state left by the constructor alone: no slot is called and no tab is changed
    // before the checks.
    void construction_showsSixTabsAndTheFrenchPages()
    {
        PlatformExtras server;
        QVERIFY(server.isRunning());
        useServer(server);
        VireloAproposV1 apropos;
        QTabWidget *tabs = apropos.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->count(), 6);
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        QCOMPARE(texts, QStringList({ "Présentation", "Aide intégrée", "Ressources", "Nouveautés", "Contribuez", "À propos" }));
        // The help page is in front at the start although it is the second tab, so a test that
        // wants to see a move to it must leave it first.
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabHelp"));
        QVERIFY(apropos.windowTitle().startsWith(QStringLiteral("A propos de ")));
        QVERIFY(apropos.windowTitle().endsWith(QCoreApplication::applicationVersion()));

        auto zone = [&](const char *name) { return apropos.findChild<QTextBrowser *>(QLatin1String(name)); };
        QVERIFY(zone("textPresentation")->toPlainText().contains(QStringLiteral("Quatre activités")));
        QVERIFY(zone("textHelp")->toPlainText().contains(QStringLiteral("Lancer un exercice")));
        const QString about = zone("textAbout")->toPlainText();
        // The whole beginning is compared, title, blank, version and revision mark. On a failure
        // the message shows the first 80 characters instead of the full licence text.
        QVERIFY2(about.startsWith(VireloProgramValuesV1::vroApplicationTitle() + QLatin1Char(' ')
                                  + QCoreApplication::applicationVersion() + QStringLiteral(" ~revno297")),
                 qPrintable(about.left(80)));
        QVERIFY(about.contains(QStringLiteral("GNU")));
        // Bold is lost in plain text, so the weight has to be looked for in the HTML.
        QVERIFY(zone("textAbout")->toHtml().contains(QStringLiteral("font-weight:600")));
        // The documentation link points at the update server in use.
        QCOMPARE(anchors(zone("textHelp")).value(0),
                 server.url(QStringLiteral("application/dunmarsh-marbelune/reflector/doc/lang/fr/version/1.1")));
        // Building the window downloads nothing; a feed is asked for when its page is shown.
        QCOMPARE(feedRequests(server), 0);
    }

    // Needs no server of its own, since the style sheets are in place as soon as the window is
    // built.
    void styleSheet_holdsTheNonEmptyBlocksOnly()
    {
        VireloAproposV1 apropos;
        const QString sheet = apropos.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->styleSheet();
        // The selector, the brace and the line break are matched together, so the check also fixes
        // how a block is written out.
        QVERIFY(sheet.contains(QStringLiteral("QTabBar::tab{\n")));
        QVERIFY(sheet.contains(QStringLiteral("QTabBar::tab:!selected{\n")));
        QVERIFY(sheet.contains(QStringLiteral("QTabBar::tab:selected{\nbackground-color:#478cc9;")));
        QVERIFY(sheet.contains(QStringLiteral("QTabWidget::pane{\nborder-top:2px solid #478cc9;")));
        // No hover rule may appear at all, not even one with an empty body.
        QVERIFY(!sheet.contains(QStringLiteral("hover")));
        QVERIFY(apropos.styleSheet().startsWith(QStringLiteral("background-color:#f4f9fc;")));
        // Read through Qt's property system, so the button's own class is not needed here. An
        // unknown property would give an invalid colour and fail the comparison.
        QCOMPARE(apropos.findChild<QPushButton *>(QStringLiteral("btnAproposClose"))->property("CouleurTextePressed").value<QColor>(),
                 QColor(QStringLiteral("#478cc9")));
    }

    // Follows the resources page from the waiting text to the downloaded feed, then returns to it
    // to see that the text is reused.
    void resources_areAskedOnceAndShownWithGreenLinks()
    {
        PlatformExtras server;
        useServer(server);
        VireloAproposV1 apropos;
        QTabWidget *tabs = apropos.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QTextBrowser *zone = apropos.findChild<QTextBrowser *>(QStringLiteral("textResources"));
        // Changes the tab directly instead of calling the slot, which proves that the tab change
        // by itself starts the download.
        tabs->setCurrentWidget(apropos.findChild<QWidget *>(QStringLiteral("tabResources")));
        // The event loop has not run since the tab change, so the reply cannot have been handled
        // yet and the waiting text must still be there.
        QCOMPARE(zone->toPlainText(), QStringLiteral("Téléchargement en cours ... veuillez patienter."));
        QTRY_VERIFY(zone->toPlainText().contains(QStringLiteral("Créer son premier module")));
        QVERIFY(zone->toPlainText().startsWith(QStringLiteral("Ressources pédagogiques")));
        QVERIFY(zone->toHtml().contains(QStringLiteral("color:#ff0000")));
        QVERIFY(zone->toHtml().contains(QStringLiteral("color:#008000")));
        // Both http and https addresses become links, in the order of the feed.
        QCOMPARE(anchors(zone), QStringList({ "http://ressources.virelo.example/ecouter",
                                              "https://ressources.virelo.example/ordre",
                                              "https://ressources.virelo.example/module" }));
        // Copied before any other request is made, so that its last entry is the feed request.
        const QJsonArray requests = server.requests();
        QCOMPARE(feedRequests(server), 1);
        // The action value is empty, which leaves the double slash before "lang". The version is
        // filled in from the application; the system name is fixed to linux.
        QCOMPARE(requests.last().toObject().value(QStringLiteral("path")).toString(),
                 QStringLiteral("/application/dunmarsh-marbelune/version/%1/os/linux/action//lang/fr/reflector/peda")
                     .arg(QCoreApplication::applicationVersion()));

        // Leaves the page first, so that the slot has a real tab change to make on the way back.
        tabs->setCurrentIndex(0);
        apropos.slotVroAproposShowResource();
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabResources"));
        // The log is read over the event loop, in which a second request would have gone out.
        QCOMPARE(feedRequests(server), 1);
        // Asked a second time on purpose: a request set off by the slot could still be on its way
        // during the first reading, and would be in the log by now.
        QCOMPARE(feedRequests(server), 1);

        // A click on a web link goes to the desktop browser.
        emit zone->anchorClicked(QUrl(QStringLiteral("https://ressources.virelo.example/ordre")));
        // Exactly one address, unchanged. The signal was emitted by hand, which spares the test
        // from finding the link's position on screen.
        QCOMPARE(m_catcher.urls, QList<QUrl>({ QUrl(QStringLiteral("https://ressources.virelo.example/ordre")) }));
    }

    void news_entryLinesLeaveTheDateOut()
    {
        PlatformExtras server;
        useServer(server);
        VireloAproposV1 apropos;
        QTextBrowser *zone = apropos.findChild<QTextBrowser *>(QStringLiteral("textNews"));
        apropos.slotVroAproposShowNews();
        QTRY_VERIFY(zone->toPlainText().contains(QStringLiteral("Douze histoires")));
        const QString text = zone->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Nouveautés de Dunmarsh Marbelune")));
        // Title and description follow each other without a blank in the plain text, hence
        // "disponibleLes".
        QVERIFY(text.contains(QStringLiteral("Version 1.1.2 disponibleLes sons des consignes sont plus clairs.")));
        // The date of the entry must not turn up anywhere on the page, not just be missing from
        // its title line.
        QVERIFY(!text.contains(QStringLiteral("2026-11-02")));
        QCOMPARE(anchors(zone), QStringList({ "https://nouvelles.virelo.example/1.1.2",
                                              "https://nouvelles.virelo.example/modules" }));
    }

    // Feeds whose titles and descriptions contain tags must come out as literal text. The
    // addresses are tested twice: first as links in the document, then at the click handler.
    void hostileFeeds_showMarkupAsTextAndOpenNothing()
    {
        PlatformExtras server;
        useServer(server, QStringLiteral("hostile/"));
        VireloAproposV1 apropos;
        QTextBrowser *resources = apropos.findChild<QTextBrowser *>(QStringLiteral("textResources"));
        QTextBrowser *news = apropos.findChild<QTextBrowser *>(QStringLiteral("textNews"));
        apropos.slotVroAproposShowResource();
        QTRY_VERIFY(resources->toPlainText().contains(QStringLiteral("Lien avec guillemet")));
        const QString text = resources->toPlainText();
        // Plain text drops tags that were interpreted, so finding them here letter for letter
        // means they were escaped.
        QVERIFY(text.startsWith(QStringLiteral("<b>Piège</b>")));
        QVERIFY(text.contains(QStringLiteral("<img src=x>Cliquez ici")));
        QVERIFY(text.contains(QStringLiteral("<script>x()</script>")));
        // Neither the "javascript:" item nor the address holding a quote and a blank is a link.
        QCOMPARE(anchors(resources), QStringList());

        apropos.slotVroAproposShowNews();
        QTRY_VERIFY(news->toPlainText().contains(QStringLiteral("<u>Piège</u>")));
        QVERIFY(news->toPlainText().contains(QStringLiteral("<a href=\"file:///etc/passwd\">x</a>")));
        // The "file:" address was shown as text above and must not have become a link as well.
        QVERIFY(anchors(news).isEmpty());

        // Whatever reaches a zone as a link, only web addresses are opened.
        emit resources->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
        // Emitted directly, past the document, so the handler's own check of the scheme is tested
        // even though no such link exists on the page.
        emit news->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        QVERIFY(m_catcher.urls.isEmpty());
    }

    // An HTTP error replaces the waiting text with the error text, whereas a reply that arrives
    // but is not XML leaves the waiting text in place.
    void failures_leaveTheErrorText_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("expected");
        QTest::newRow("status 500") << "status500/" << "Le site n'est pas accessible";
        QTest::newRow("not XML") << "broken/" << "Téléchargement en cours ... veuillez patienter.";
    }
    void failures_leaveTheErrorText()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, expected);
        PlatformExtras server;
        useServer(server, scenario);
        VireloAproposV1 apropos;
        QTextBrowser *zone = apropos.findChild<QTextBrowser *>(QStringLiteral("textResources"));
        apropos.slotVroAproposShowResource();
        // Waits for the request first. In the "not XML" row the expected text is already displayed
        // before the reply, so the text alone would prove nothing.
        QTRY_COMPARE(feedRequests(server), 1);
        QTRY_COMPARE(zone->toPlainText(), expected);
        // Reading the log again gives the event loop time to deliver the reply. A second request
        // or a later change of the text would show in these two checks.
        QCOMPARE(feedRequests(server), 1);
        QCOMPARE(zone->toPlainText(), expected);
    }

    void unreachableServer_showsTheErrorOnce()
    {
        // Local port 9, where no server of this test listens, so the connection itself fails and
        // no HTTP status is received.
        qputenv("VIRELO_NETWORK_UPDATESERVER", "http://127.0.0.1:9/");
        VireloAproposV1 apropos;
        QTextBrowser *zone = apropos.findChild<QTextBrowser *>(QStringLiteral("textNews"));
        apropos.slotVroAproposShowNews();
        QTRY_COMPARE(zone->toPlainText(), QStringLiteral("Le site n'est pas accessible"));
    }

    // The window and other components share one network manager. The window must pick out its own
    // reply and neither read nor delete a foreign one.
    void otherReplies_areLeftToTheirOwners()
    {
        PlatformExtras server;
        useServer(server);
        VireloAproposV1 apropos;
        QNetworkAccessManager *manager = VireloNetworkAccessManagerV1::vroShared();
        QTextBrowser *zone = apropos.findChild<QTextBrowser *>(QStringLiteral("textNews"));
        apropos.slotVroAproposShowNews();
        // Another component's request through the same manager, finishing on its own.
        QNetworkReply *other = manager->get(QNetworkRequest(QUrl(server.url(QStringLiteral("proxytest")))));
        // Created before the event loop runs again, so the end of the request cannot be missed.
        QSignalSpy finished(other, &QNetworkReply::finished);
        QVERIFY(finished.wait());
        // The body can be read once. Finding it complete shows that the window did not consume it.
        QCOMPARE(other->readAll(), QByteArray("ok\n"));
        QTRY_VERIFY(zone->toPlainText().contains(QStringLiteral("Douze histoires")));
        QVERIFY(!zone->toPlainText().contains(QStringLiteral("ok")));
        // The test owns this reply, and deletes it after the news page has been filled, when the
        // window has had its chance to mistake it for its own.
        delete other;
    }

    void helpMenu_opensThePageOnItsTabs()
    {
        PlatformExtras server;
        useServer(server);
        QMainWindow window;
        // The first call makes QMainWindow create its menu bar, so there is one for the help menu
        // to go into.
        window.menuBar();
        VireloAproposV1 *apropos = new VireloAproposV1(&window);
        window.setCentralWidget(apropos);
        apropos->installHelpMenu(&window);
        // Repeated on purpose: a second installation must find the existing menu and add no other.
        apropos->installHelpMenu(&window);
        QList<QMenu *> menus = window.findChildren<QMenu *>(QStringLiteral("menuAide"));
        QCOMPARE(menus.size(), 1);
        QStringList entries;
        for (QAction *action : menus.first()->actions())
            entries << action->text();
        // The order counts, because the actions are triggered by index below: 4 is the about page,
        // 3 contribute, 0 help and 2 news.
        QCOMPARE(entries, QStringList({ "Aide intégrée...", "Ressources pédagogiques...", "Nouveautés...",
                                        "Contribuez...", "À Propos de ce logiciel..." }));
        QCOMPARE(menus.first()->actions().first()->shortcut(), QKeySequence(Qt::Key_F1));

        QSignalSpy index(apropos, &VireloAproposV1::signalVroAproposSetindex);
        QTabWidget *tabs = apropos->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // The help page is in front at first, so the round starts elsewhere and the final trigger
        // of entry 0 is a real change.
        menus.first()->actions().at(4)->trigger();
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabAbout"));
        menus.first()->actions().at(3)->trigger();
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabContribute"));
        menus.first()->actions().at(0)->trigger();
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabHelp"));
        // Three triggers give three signals, and the last one carries the index of the page now in
        // front.
        QCOMPARE(index.size(), 3);
        QCOMPARE(index.last().first().toInt(), tabs->indexOf(tabs->currentWidget()));

        // isVisible() is false for a child of a hidden window, so the window has to be on screen
        // before hiding and showing again can be observed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy closed(apropos, &VireloAproposV1::signalVroAproposBtnCloseClicked);
        QTest::mouseClick(apropos->findChild<QPushButton *>(QStringLiteral("btnAproposClose")), Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
        QVERIFY(apropos->isHidden());
        // The page was hidden by its close button; a menu entry has to bring it back as well as
        // change the tab.
        menus.first()->actions().at(2)->trigger();
        QVERIFY(apropos->isVisible());
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabNews"));
        // One request in the whole test: the news page asked for its feed, the help, about and
        // contribute pages for none.
        QTRY_COMPARE(feedRequests(server), 1);
    }

    void forumLabel_opensTheForumHomeOnly()
    {
        qputenv("VIRELO_NETWORK_FORUM", "https://forum.virelo.example/");
        VireloAproposV1 apropos;
        QLabel *label = apropos.findChild<QLabel *>(QStringLiteral("lblPosezVotreQuestion"));
        QVERIFY(label->text().startsWith(
            QStringLiteral("<a href='https://forum.virelo.example/rss/tags/dunmarsh-marbelune/redirect/on/lang/fr'>")));
        // The address passed along is ignored: whatever the label reports, the configured forum
        // home is opened, not even the longer address in the label's own link.
        emit label->linkActivated(QStringLiteral("javascript:alert(3)"));
        QCOMPARE(m_catcher.urls, QList<QUrl>({ QUrl(QStringLiteral("https://forum.virelo.example/")) }));
    }
};

// Both classes carry Q_OBJECT in a source file, so their generated moc code is included below,
// after their definitions.
VIRELO_TEST_MAIN(TestVireloAproposV1)
#include "tst_vireloaproposv1.moc"
