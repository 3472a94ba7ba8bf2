#ifndef VIRELOAPROPOSV1_H
#define VIRELOAPROPOSV1_H

#include <QDomDocument>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QMenu;
class QAction;
class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;

namespace Ui {
class VireloAproposV1;
}

// The about and help page of the main window: a tab widget presenting the program, its
// built-in help, the educational resources and the news of the update server, a call for
// contributions and the credits, beside a close button. The pages are embedded per language
// (only French exists: other languages leave them empty); the resources and news feeds are
// fetched once each, the first time their tab is shown. Feed texts are shown as plain text
// and only http(s) links ever open, in the desktop browser.
class VireloAproposV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloAproposV1(QWidget *parent = nullptr);
    ~VireloAproposV1() override;

    // Installs the "&Aide" menu in the first menu bar under the window (nothing is added
    // when the window already holds a menu named "menuAide") and lets the close button close
    // (hide) the page.
    void installHelpMenu(QObject *mainWindow);
    // Gives the help menu and its entries their texts in the current language (the host
    // calls it when it changes the language; a language change event does it as well).
    void retranslateHelpMenu();
    // Shows the presentation, help and about pages of that language ("fr", "en"); French
    // ones for a language that has none.
    void vroAproposSetPagesLanguage(const QString &language);

    // The address a feed ("peda", "news", "forum") is asked for at.
    static QUrl feedUrl(const QString &feedWord);
    // The page language: the system locale's name up to its first "_".
    static QString pageLanguage();

signals:
    // Asks the host to show the page with the given tab current.
    void signalVroAproposSetindex(int index);
    void signalVroAproposBtnCloseClicked();

public slots:
    void on_tabWidget_currentChanged(int index);
    // Opens the users' forum home page, whatever link of the label was activated.
    void on_lblPosezVotreQuestion_linkActivated(QString link);
    // Opens the organisation's web help page in the desktop browser.
    void slotVroAproposShowWebAide();
    void slotVroAproposShowHelp();
    // Each of the three asks for its feed the first time only.
    void slotVroAproposShowResource();
    void slotVroAproposShowNews();
    void slotVroAproposShowForum();
    void slotVroAproposShowContribute();
    void slotVroAproposShowAbout();
    void slotVroAproposChangeTab(int index);
    void slotVroAproposFinishedForum(QNetworkReply *reply);
    void slotVroAproposFinishedNews(QNetworkReply *reply);
    void slotVroAproposFinishedResources(QNetworkReply *reply);
    void on_btnAproposClose_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The text of the help menu's entry (0 to 4) in the current language.
    static QString helpEntryText(int entry);
    enum Feed { FeedResources = 0, FeedNews = 1, FeedForum = 2, FeedCount = 3 };

    void readPage(QTextBrowser *zone, const QString &path, const QString &header = QString());
    void readColours();
    void requestFeed(Feed feed);
    // Whether the reply is the pending one of the feed; ends the feed's wait when it is.
    bool takeReply(Feed feed, QNetworkReply *reply);
    void detachHandlers();
    void showRss(Feed feed, QTextBrowser *zone);
    void showAtom(QTextBrowser *zone);
    QTextBrowser *zoneOf(Feed feed) const;
    // Opens http(s) links in the desktop browser; anything else is ignored.
    void openLink(const QUrl &url);

    Ui::VireloAproposV1 *ui;
    bool m_requested[FeedCount] = { false, false, false };
    QPointer<QNetworkReply> m_pending[FeedCount];
    QPointer<QNetworkAccessManager> m_networkAccessManager;
    QDomDocument m_feed;
    QString m_title;
    QString m_link;
    QString m_description;
    QString m_updated;
    QList<QAction *> m_helpActions;
    QPointer<QMenu> m_helpMenu;
};

#endif // VIRELOAPROPOSV1_H
