/*
 * Fills a tabbed information page from embedded HTML files and from feeds downloaded when their
 * tab is first shown. A show slot emits signalVroAproposSetindex to change the tab, then for a
 * feed tab calls requestFeed(), whose reply comes back through a finished slot to takeReply() and
 * on to showRss() or showAtom(). m_requested limits each feed to one request in the page's life,
 * and m_pending recognises its reply on the shared network manager. Links clicked in the text
 * zones go through openLink(). The main window gets its help menu from installHelpMenu(), which
 * has to be called separately.
 */
#include "vireloaproposv1.h"
#include "ui_vireloaproposv1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "vireloupdaterequestv1/vireloupdaterequestv1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTextStream>

namespace {

// Indexed by the Feed value in requestFeed(), so the order of the words has to follow that of the
// enumeration.
const char *const feedWords[] = { "peda", "news", "forum" };
const char *const confPath = ":/vireloaproposv1/vireloaproposv1.conf";
const char *const revisionTag = "~revno297";
// Stands for the update server's base address in the embedded pages' links.
const char *const updateServerMark = "@UPDATESERVER@";

// Returns the configured forum address without its trailing slashes, so that callers can append a
// path starting with one; an address ending in two slashes loses both, and an empty one stays
// empty.
QString forumAddress()
{
    QString forum = VireloNetworkSettingsV1::forum();
    while (forum.endsWith(QLatin1Char('/')))
        forum.chop(1);
    return forum;
}

// A feed text shown as it reads: markup in it is escaped, never interpreted.
QString plain(const QString &text)
{
    return text.toHtmlEscaped();
}

// A feed item's line: the title as a green link when the link is an http(s) address,
// as green text otherwise; the description follows as plain text.
QString itemLine(const QString &title, const QString &link, const QString &description, bool paragraph)
{
    // Strict parsing turns a malformed address into an invalid one instead of repairing it, and
    // the surrounding blanks, common in feed files, are trimmed first so that they do not count as
    // an error.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                     && !url.host().isEmpty();
    const QString title_ = QStringLiteral("<font color=green>") + plain(title) + QStringLiteral("</font>");
    // The address is escaped as well as the title: a quote inside it would otherwise end the href
    // attribute and let the feed add markup of its own.
    QString line = web ? QStringLiteral("<a href=\"") + plain(url.toString(QUrl::FullyEncoded)) + QStringLiteral("\">")
                                 + title_ + QStringLiteral("</a>")
                       : title_;
    if (paragraph)
        line = QStringLiteral("<p>") + line + QStringLiteral("</p>");
    return line + plain(description);
}

QString heading(const QString &title)
{
    return QStringLiteral("<h4><font color=red>") + plain(title) + QStringLiteral("</font></h4>");
}

// Returns the data of the first child only, whether plain text or a CDATA section. An empty
// element, or one that starts with another element, gives an empty string.
QString firstChildData(const QDomElement &element)
{
    return element.firstChild().toCharacterData().data();
}

} // namespace

VireloAproposV1::VireloAproposV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloAproposV1)
{
    ui->setupUi(this);

    const VireloProgramValuesV1 *values = VireloProgramValuesV1::vroShared();
    const QString title = values ? values->applicationTitle() : QCoreApplication::applicationName();
    setWindowTitle(tr("A propos de") + QLatin1Char(' ') + title + QLatin1Char(' ')
                   + QCoreApplication::applicationVersion());

    const QString language = pageLanguage();
    // The label reports a click through linkActivated instead of opening the address itself, which
    // leaves the choice of target to on_lblPosezVotreQuestion_linkActivated().
    ui->lblPosezVotreQuestion->setOpenExternalLinks(false);
    ui->lblPosezVotreQuestion->setText(QStringLiteral("<a href='") + forumAddress() + QStringLiteral("/rss/tags/")
                                       + QCoreApplication::applicationName() + QStringLiteral("/redirect/on/lang/")
                                       + language + QStringLiteral("'>")
                                       + tr("Posez votre question sur le forum des utilisateurs ...")
                                       + QStringLiteral("</a>"));

    // The process's manager (the application object's, which it registers).
    m_networkAccessManager = VireloNetworkAccessManagerV1::vroShared();

    // Every zone hands its links to openLink(), which opens only web addresses: a page or a
    // feed can never make the program open a local file, a script or another scheme.
    const QList<QTextBrowser *> zones = findChildren<QTextBrowser *>();
    for (QTextBrowser *zone : zones) {
        zone->setOpenExternalLinks(false);
        // Without this the browser would also try to load the target into the zone and replace the
        // page; anchorClicked is emitted either way.
        zone->setOpenLinks(false);
        connect(zone, &QTextBrowser::anchorClicked, this, &VireloAproposV1::openLink);
    }

    vroAproposSetPagesLanguage(language);

    // This program shows no forum: its tab leaves the tab widget (its widgets stay).
    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabForum));
    // The help tab has no branch in on_tabWidget_currentChanged(), so opening on it starts no
    // download.
    ui->tabWidget->setCurrentWidget(ui->tabHelp);

    connect(this, &VireloAproposV1::signalVroAproposSetindex, this, &VireloAproposV1::slotVroAproposChangeTab,
            Qt::UniqueConnection);

    // Has to run before the button is measured below, because the configuration may change the
    // button's text and properties.
    readColours();

    ui->btnAproposClose->setTexteAlignement(Qt::AlignHCenter | Qt::AlignBottom);
    // The text's width serves as minimum for both sides, so a text 60 pixels wide gives a button
    // of at least 60 x 60.
    const int side = QFontMetrics(ui->btnAproposClose->font()).boundingRect(ui->btnAproposClose->text()).width();
    ui->btnAproposClose->setMinimumWidth(side);
    ui->btnAproposClose->setMinimumHeight(side);
}

VireloAproposV1::~VireloAproposV1()
{
    // Done before the aborts, since abort() can emit finished and would call a slot of this page
    // while it is being destroyed.
    detachHandlers();
    // A feed still on its way is of no use to anyone once the page is gone.
    for (const QPointer<QNetworkReply> &reply : m_pending) {
        // The guarded pointer is null when the feed was never requested, when its reply has been
        // taken, or when the reply was deleted elsewhere.
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
    }
    delete ui;
}

void VireloAproposV1::vroAproposSetPagesLanguage(const QString &language)
{
    // French is the program's own language: a language without pages (the "C" locale of a
    // bare system among them) shows the French ones.
    const QString prefix = QStringLiteral(":/vireloaproposv1/");
    // Only the help page is looked up, and its answer decides for all three, so a language has to
    // come with its presentation and about pages too. For "C" there is no help_C.html, and the
    // French pages are read.
    const QString pages = QFile::exists(prefix + QStringLiteral("help_") + language + QStringLiteral(".html"))
            ? language
            : QStringLiteral("fr");
    readPage(ui->textPresentation, prefix + QStringLiteral("presentation_") + pages + QStringLiteral(".html"));
    readPage(ui->textHelp, prefix + QStringLiteral("help_") + pages + QStringLiteral(".html"));
    const VireloProgramValuesV1 *values = VireloProgramValuesV1::vroShared();
    const QString title = values ? values->applicationTitle() : QCoreApplication::applicationName();
    // The three values are passed to one arg() call, so a "%2" inside the title stays text and is
    // not taken for a place marker.
    const QString header = QStringLiteral("<b><center>%1 %2 %3</center></b>")
                               .arg(title, QCoreApplication::applicationVersion(), QLatin1String(revisionTag))
                           + QLatin1Char('\n');
    readPage(ui->textAbout, prefix + QStringLiteral("about_") + pages + QStringLiteral(".html"), header);
}

QString VireloAproposV1::pageLanguage()
{
    // Keeps what stands before the underscore: "fr_FR" gives "fr", and a name without one, such as
    // "C", is returned whole.
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

QUrl VireloAproposV1::feedUrl(const QString &feedWord)
{
    QString base = VireloUpdateRequestV1::updateServer();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString action; // always empty
    // The path alternates names and values, ending with the feed's word. Tolerant parsing encodes
    // characters such as a space in the application's name, where strict parsing would reject the
    // address.
    return QUrl(base + QStringLiteral("/application/") + QCoreApplication::applicationName() + QStringLiteral("/version/")
                    + QCoreApplication::applicationVersion() + QStringLiteral("/os/") + QStringLiteral("linux")
                    + QStringLiteral("/action/") + action + QStringLiteral("/lang/") + pageLanguage()
                    + QStringLiteral("/reflector/") + feedWord,
                QUrl::TolerantMode);
}

void VireloAproposV1::readPage(QTextBrowser *zone, const QString &path, const QString &header)
{
    // Cleared before the file is opened, so a missing page leaves the zone empty and not showing
    // the previous language.
    zone->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    // Set before the first read; otherwise the stream would decode the page with the system's
    // encoding, and accented letters would depend on the machine.
    stream.setCodec("UTF-8");
    QString html = header;
    while (!stream.atEnd())
        html += stream.readLine() + QLatin1Char('\n');
    QString base = VireloUpdateRequestV1::updateServer();
    // The slashes are dropped because the address is put in the middle of links, where the page's
    // own text continues the path.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    html.replace(QLatin1String(updateServerMark), base);
    zone->setHtml(html);
}

void VireloAproposV1::readColours()
{
    QSettings settings(QLatin1String(confPath), QSettings::IniFormat);
    // Has to precede the first value read, since an INI file is otherwise not decoded as UTF-8.
    settings.setIniCodec("UTF-8");

    settings.beginGroup(QStringLiteral("VireloAproposV1"));
    const QString background = settings.value(QStringLiteral("background-color"), QString()).toString();
    if (!background.isEmpty()) {
        setStyleSheet(QStringLiteral("background-color:%1;").arg(background));
        setAttribute(Qt::WA_StyledBackground); // the page itself, not only its children
    }
    settings.endGroup();

    settings.beginGroup(QStringLiteral("tabWidget"));
    QString sheet;
    const QStringList widgets = settings.childGroups();
    // Two levels of groups become a selector and the keys its properties: the widget QTabBar with
    // the sub-control tab and color=red gives a rule for QTabBar::tab containing color:red. Each
    // beginGroup() needs its endGroup(), because the names read are relative to the current group.
    for (const QString &widget : widgets) {
        settings.beginGroup(widget);
        const QStringList subControls = settings.childGroups();
        for (const QString &subControl : subControls) {
            settings.beginGroup(subControl);
            QString body;
            const QStringList keys = settings.childKeys();
            for (const QString &key : keys) {
                const QString value = settings.value(key, QString()).toString();
                if (!value.isEmpty())
                    body += key + QLatin1Char(':') + value + QStringLiteral(";\n");
            }
            // A sub-control whose values are all empty adds no rule, and if none adds one the tab
            // widget keeps its present style.
            if (!body.isEmpty())
                sheet += widget + QStringLiteral("::") + subControl + QStringLiteral("{\n") + body + QStringLiteral("}\n");
            settings.endGroup();
        }
        settings.endGroup();
    }
    settings.endGroup();
    if (!sheet.isEmpty())
        ui->tabWidget->setStyleSheet(sheet);

    settings.beginGroup(QStringLiteral("btnAproposClose"));
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        const QVariant value = settings.value(key);
        // The text key is the button's label; any other key names a property of the button and is
        // set through the meta-object. Values are trimmed first, because the pattern matches
        // semicolons only at the very end: "12px; " becomes "12px".
        if (key == QLatin1String("text"))
            ui->btnAproposClose->setText(QString::fromUtf8(value.toByteArray()));
        else // a style-sheet value's closing ";" is no part of a colour or a size
            ui->btnAproposClose->setProperty(key.toLatin1().constData(),
                                             value.toString().trimmed().remove(QRegularExpression(QStringLiteral(";+$"))));
    }
    settings.endGroup();
}

namespace {

// The help menu's entries, in their order; their texts are given by helpEntryText().
const int helpEntryCount = 5;

} // namespace

// The numbers follow the order of the slots listed in installHelpMenu(). The texts are kept here
// so that creating the menu and retranslating it give the same ones; the last entry falls to the
// default case.
QString VireloAproposV1::helpEntryText(int entry)
{
    switch (entry) {
    case 0:
        return tr("Aide intégrée...");
    case 1:
        return tr("Ressources pédagogiques...");
    case 2:
        return tr("Nouveautés...");
    case 3:
        return tr("Contribuez...");
    default:
        return tr("À Propos de ce logiciel...");
    }
}

void VireloAproposV1::installHelpMenu(QObject *mainWindow)
{
    if (!mainWindow)
        return;
    QMenuBar *menuBar = mainWindow->findChild<QMenuBar *>();
    // The object name makes a second call harmless: a window that already has a child menu called
    // menuAide gets no other.
    if (menuBar && !mainWindow->findChild<QMenu *>(QStringLiteral("menuAide"))) {
        QMenu *menu = new QMenu(tr("&Aide"), menuBar);
        menu->setObjectName(QStringLiteral("menuAide"));
        menuBar->addMenu(menu);
        m_helpMenu = menu;
        // One slot per entry, in the order of helpEntryText(); a new entry needs its place in both
        // and a larger helpEntryCount.
        void (VireloAproposV1::*const shows[helpEntryCount])() = {
            &VireloAproposV1::slotVroAproposShowHelp, &VireloAproposV1::slotVroAproposShowResource,
            &VireloAproposV1::slotVroAproposShowNews, &VireloAproposV1::slotVroAproposShowContribute,
            &VireloAproposV1::slotVroAproposShowAbout,
        };
        for (int entry = 0; entry < helpEntryCount; ++entry) {
            // The actions belong to the main window, not to this page, so the page keeps pointers
            // to them for later retranslation.
            QAction *action = new QAction(helpEntryText(entry), mainWindow);
            if (entry == 0)
                action->setShortcut(QKeySequence(Qt::Key_F1));
            connect(action, &QAction::triggered, this, shows[entry]);
            menu->addAction(action);
            m_helpActions << action;
        }
    }
    // Outside the condition, so the button closes the page even when no menu was added; the unique
    // connection keeps repeated calls from adding another.
    connect(ui->btnAproposClose, &QAbstractButton::clicked, this, &QWidget::close, Qt::UniqueConnection);
}

void VireloAproposV1::retranslateHelpMenu()
{
    if (m_helpMenu)
        m_helpMenu->setTitle(tr("&Aide"));
    // Positions in the list match entry numbers because installHelpMenu() appended the actions in
    // that order. Before the menu is installed the list is empty and nothing happens.
    for (int entry = 0; entry < m_helpActions.size(); ++entry)
        if (m_helpActions.at(entry))
            m_helpActions.at(entry)->setText(helpEntryText(entry));
}

void VireloAproposV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, and the help menu's texts are
    // then fetched again through tr().
    if (event->type() == QEvent::LanguageChange)
        retranslateHelpMenu();
}

// ---- tabs ---------------------------------------------------------------------------------

void VireloAproposV1::on_tabWidget_currentChanged(int index)
{
    // Calling the show slot from here does not loop: it asks for the tab that is already current,
    // and the tab widget emits nothing when its index does not change.
    if (index == ui->tabWidget->indexOf(ui->tabResources))
        slotVroAproposShowResource();
    if (index == ui->tabWidget->indexOf(ui->tabNews))
        slotVroAproposShowNews();
    if (index == ui->tabWidget->indexOf(ui->tabForum))
        slotVroAproposShowForum();
}

void VireloAproposV1::on_lblPosezVotreQuestion_linkActivated(QString link)
{
    // The address inside the label is ignored, and a click opens the root of the forum.
    Q_UNUSED(link)
    openLink(QUrl(forumAddress() + QLatin1Char('/')));
}

void VireloAproposV1::slotVroAproposShowWebAide()
{
    QUrl url;
    // Built from the application's identity as host, then /organisation/application. Without an
    // organisation domain the address has no host, and openLink() does nothing.
    url.setScheme(QStringLiteral("http"));
    url.setHost(QCoreApplication::organizationDomain());
    url.setPath(QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
                + QCoreApplication::applicationName());
    openLink(url);
}

void VireloAproposV1::slotVroAproposShowHelp()
{
    emit signalVroAproposSetindex(ui->tabWidget->indexOf(ui->tabHelp));
    show();
}

void VireloAproposV1::slotVroAproposShowResource()
{
    emit signalVroAproposSetindex(ui->tabWidget->indexOf(ui->tabResources));
    show();
    // Changing the tab calls on_tabWidget_currentChanged(), which runs this slot again before the
    // signal above returns. The inner call makes the request, and the outer one then finds the
    // flag already set.
    if (!m_requested[FeedResources])
        requestFeed(FeedResources);
}

void VireloAproposV1::slotVroAproposShowNews()
{
    emit signalVroAproposSetindex(ui->tabWidget->indexOf(ui->tabNews));
    show();
    if (!m_requested[FeedNews])
        requestFeed(FeedNews);
}

void VireloAproposV1::slotVroAproposShowForum()
{
    // The constructor took this tab out, so indexOf() gives -1 and the current tab stays; the feed
    // is still loaded into its text zone.
    emit signalVroAproposSetindex(ui->tabWidget->indexOf(ui->tabForum));
    show();
    if (!m_requested[FeedForum])
        requestFeed(FeedForum);
}

void VireloAproposV1::slotVroAproposShowContribute()
{
    emit signalVroAproposSetindex(ui->tabWidget->indexOf(ui->tabContribute));
}

void VireloAproposV1::slotVroAproposShowAbout()
{
    emit signalVroAproposSetindex(ui->tabWidget->indexOf(ui->tabAbout));
}

void VireloAproposV1::slotVroAproposChangeTab(int index)
{
    ui->tabWidget->setCurrentIndex(index);
}

void VireloAproposV1::on_btnAproposClose_clicked()
{
    emit signalVroAproposBtnCloseClicked();
}

// ---- feeds --------------------------------------------------------------------------------

QTextBrowser *VireloAproposV1::zoneOf(Feed feed) const
{
    switch (feed) {
    case FeedResources:
        return ui->textResources;
    case FeedNews:
        return ui->textNews;
    default:
        return ui->textForum;
    }
}

void VireloAproposV1::detachHandlers()
{
    // The manager may be gone before this page, in which case its connections went with it. The
    // disconnections name this page's own slots, so other users of the manager keep theirs.
    if (!m_networkAccessManager)
        return;
    disconnect(m_networkAccessManager.data(), &QNetworkAccessManager::finished, this,
               &VireloAproposV1::slotVroAproposFinishedResources);
    disconnect(m_networkAccessManager.data(), &QNetworkAccessManager::finished, this,
               &VireloAproposV1::slotVroAproposFinishedNews);
    disconnect(m_networkAccessManager.data(), &QNetworkAccessManager::finished, this,
               &VireloAproposV1::slotVroAproposFinishedForum);
}

void VireloAproposV1::requestFeed(Feed feed)
{
    // Set before anything can fail: a feed that proves unreachable keeps its message and is not
    // asked for again by this page.
    m_requested[feed] = true;
    const QUrl url = feedUrl(QLatin1String(feedWords[feed]));
    QTextBrowser *zone = zoneOf(feed);
    zone->setHtml(tr("Téléchargement en cours ... veuillez patienter."));
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    // An update server without an http or https scheme, or a missing manager, ends here with a
    // message in place of the waiting text, and no reply is left pending.
    if (!web || !m_networkAccessManager) {
        zone->setHtml(feed == FeedForum ? tr("Le forum n'est pas accessible") : tr("Le site n'est pas accessible"));
        return;
    }
    detachHandlers();
    void (VireloAproposV1::*handler)(QNetworkReply *) = feed == FeedResources ? &VireloAproposV1::slotVroAproposFinishedResources
                                                        : feed == FeedNews    ? &VireloAproposV1::slotVroAproposFinishedNews
                                                                              : &VireloAproposV1::slotVroAproposFinishedForum;
    connect(m_networkAccessManager.data(), &QNetworkAccessManager::finished, this, handler, Qt::UniqueConnection);
    QNetworkReply *reply = m_networkAccessManager->get(QNetworkRequest(url));
    VireloNetworkAccessManagerV1::vroLimitReplySize(reply);
    // Recorded so that takeReply() can recognise the answer; until then the destructor can abort
    // it.
    m_pending[feed] = reply;
}

bool VireloAproposV1::takeReply(Feed feed, QNetworkReply *reply)
{
    // Other users' replies arrive here too and are refused, which leaves the slot connected for
    // the right one. A null reply is refused separately, because it would equal the null pending
    // pointer of an idle feed.
    if (!reply || reply != m_pending[feed])
        return false;
    m_pending[feed] = nullptr;
    QTextBrowser *zone = zoneOf(feed);
    if (reply->error() != QNetworkReply::NoError) {
        zone->setHtml(feed == FeedForum ? tr("Le forum n'est pas accessible") : tr("Le site n'est pas accessible"));
    } else {
        QDomDocument document;
        if (!document.setContent(reply->readAll()))
            document = QDomDocument(); // a body cut short adds nothing, not the part before the cut
        m_feed = document;
        if (feed == FeedNews)
            showAtom(zone);
        else
            showRss(feed, zone);
    }
    // Appending lines may leave the zone scrolled down, so the view is brought back to the first
    // one.
    zone->verticalScrollBar()->setValue(zone->verticalScrollBar()->minimum());
    // The reply is still emitting its signal at this point, so its deletion waits for the event
    // loop.
    reply->deleteLater();
    return true;
}

void VireloAproposV1::slotVroAproposFinishedResources(QNetworkReply *reply)
{
    // The slot lets go of the manager only after its own reply was taken; somebody else's reply
    // leaves the connection in place. The two slots below work the same way.
    if (takeReply(FeedResources, reply) && m_networkAccessManager)
        disconnect(m_networkAccessManager.data(), &QNetworkAccessManager::finished, this,
                   &VireloAproposV1::slotVroAproposFinishedResources);
}

void VireloAproposV1::slotVroAproposFinishedNews(QNetworkReply *reply)
{
    if (takeReply(FeedNews, reply) && m_networkAccessManager)
        disconnect(m_networkAccessManager.data(), &QNetworkAccessManager::finished, this,
                   &VireloAproposV1::slotVroAproposFinishedNews);
}

void VireloAproposV1::slotVroAproposFinishedForum(QNetworkReply *reply)
{
    if (takeReply(FeedForum, reply) && m_networkAccessManager)
        disconnect(m_networkAccessManager.data(), &QNetworkAccessManager::finished, this,
                   &VireloAproposV1::slotVroAproposFinishedForum);
}

void VireloAproposV1::showRss(Feed feed, QTextBrowser *zone)
{
    for (QDomNode node = m_feed.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Nodes that are not elements have an empty tag name, so this test passes over comments
        // and text as well.
        if (node.toElement().tagName() != QLatin1String("channel"))
            continue;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QDomElement element = child.toElement();
            if (element.tagName() == QLatin1String("title")) {
                // Replaces everything in the zone, the waiting message included, while items are
                // appended; the channel's title is therefore expected ahead of its items.
                zone->setHtml(heading(firstChildData(element)));
            } else if (element.tagName() == QLatin1String("item")) {
                for (QDomNode part = element.firstChild(); !part.isNull(); part = part.nextSibling()) {
                    const QDomElement field = part.toElement();
                    if (field.tagName() == QLatin1String("title"))
                        m_title = firstChildData(field);
                    else if (field.tagName() == QLatin1String("link"))
                        m_link = firstChildData(field);
                    else if (field.tagName() == QLatin1String("description"))
                        m_description = firstChildData(field);
                }
                // Added once all the item's children have been read, so title, link and
                // description may come in any order. Only the resources feed sets each title in a
                // paragraph of its own.
                zone->append(itemLine(m_title, m_link, m_description, feed == FeedResources));
            }
        }
    }
}

void VireloAproposV1::showAtom(QTextBrowser *zone)
{
    const QDomElement root = m_feed.documentElement();
    const QDomElement title = root.firstChildElement(QStringLiteral("title"));
    if (!title.isNull())
        zone->setHtml(heading(title.text().trimmed()));
    for (QDomElement entry = root.firstChildElement(QStringLiteral("entry")); !entry.isNull();
         entry = entry.nextSibling().toElement()) {
        // Reads title, id, updated and content in that order, moving from each to the next sibling
        // with the expected name. Elements in between are skipped, for example an author placed
        // between title and id.
        QDomElement e = entry.firstChild().toElement();
        if (e.tagName() == QLatin1String("title")) {
            m_title = e.text().trimmed();
            e = e.nextSiblingElement(QStringLiteral("id"));
        }
        if (e.tagName() == QLatin1String("id")) {
            // The identifier serves as the link: itemLine() makes it clickable when it is an http
            // or https address, and with one such as "urn:..." the title stays plain green text.
            m_link = e.text().trimmed();
            e = e.nextSiblingElement(QStringLiteral("updated"));
        }
        if (e.tagName() == QLatin1String("updated")) {
            m_updated = e.text().trimmed();
            e = e.nextSiblingElement(QStringLiteral("content"));
        }
        if (e.tagName() == QLatin1String("content"))
            m_description = e.text().trimmed();
        zone->append(itemLine(m_title, m_link, m_description, false));
    }
}

void VireloAproposV1::openLink(const QUrl &url)
{
    // A relative link has no scheme and is refused like file or mailto. QUrl stores schemes in
    // lower case, so "HTTP" passes the comparison too.
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
}
