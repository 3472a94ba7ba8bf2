#ifndef VIRELOSEARCHKEYWORDSLINEEDIT_H
#define VIRELOSEARCHKEYWORDSLINEEDIT_H

#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class QNetworkReply;
class QTimer;
class VireloNetworkAccessManagerV1;

// A one-line field that looks the typed word up in the platform's keyword thesaurus
// ("vocabRameau/vocab/services.php" under the "network/thesaurusServer" address) and keeps
// the terms of the last answer. A search leaves on Return, or, with automatic search on, a
// delay after the last edit of three characters or more; one search is out at a time. The
// answer is a plain download, bounded in size and time: a thesaurus that does not answer
// never holds the window, it only leaves the term list empty once the transfer gives up.
class VireloSearchKeywordsLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VireloSearchKeywordsLineEdit(QWidget *parent = nullptr);
    ~VireloSearchKeywordsLineEdit() override;

    // Looks up the direct terms of a term of the last answer (by its text).
    void vroFetchDirectTerms(QString term);

signals:
    // An answer has been read (its terms may be none).
    void vroSignalKeywordsDownloaded();

public slots:
    // Automatic search on or off, with its delay in milliseconds.
    void vroSetAutoSearch(bool automatic, int delayMs);
    // Keeps the text; with automatic search on, (re)starts the delay for three characters or more.
    void vroTextChanged(QString text);
    // Without automatic search, searches the current text at once.
    void vroReturnPressed();
    // Searches the current text unless a search is out.
    void delayReached();
    // Reads an answer into the term list.
    void keywordsDownloaded();
    // The texts of the last answer's terms, in the order of their identifiers sorted as texts.
    QStringList vroGetKeywordsDownloaded();
    // Ends the waiting state.
    void rpcFault(int code, QString message);

private:
    void sendLookup(const QString &task, const QString &argument);
    void restoreCursor();

    QPointer<VireloNetworkAccessManagerV1> m_manager;
    QPointer<QTimer> m_delayTimer;
    QPointer<QNetworkReply> m_currentReply;
    bool m_pending = false;
    QString m_lastText;
    QMap<QString, QString> m_terms;
    bool m_autoSearch = false;
    int m_delay = 1250;
    // Wait cursors pushed for lookups still out, so that each is taken back once.
    int m_cursors = 0;
};

#endif // VIRELOSEARCHKEYWORDSLINEEDIT_H
