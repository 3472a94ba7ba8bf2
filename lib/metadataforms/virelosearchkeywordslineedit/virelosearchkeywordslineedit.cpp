/*
 * Sends the typed word, or the identifier of a known term, as a GET request and turns the XML
 * answer into a map of identifiers to texts. An edit arms the delay timer and its expiry leads to
 * sendLookup(); Return takes the same path without the timer. The reply's finished() signal then
 * brings keywordsDownloaded(), which refills the map, frees the waiting state and announces the
 * result. Three things have to stay in step: m_pending holds back a second search, m_currentReply
 * is the reply to abort on destruction, and m_cursors counts the wait cursors still to be given
 * back.
 */
#include "virelosearchkeywordslineedit.h"

#include "virelologgerv1/virelologgerv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

#include <QApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QVector>
#include <QXmlStreamReader>

namespace {

// Written on each reply by sendLookup() and checked by keywordsDownloaded(), which ignores a
// sender without it.
const char *const downloadName = "downloadKeywords";
// Holds for the automatic search; Return searches a shorter text too.
const int shortestSearch = 3;

struct Term {
    QString id;
    QString text;
    QString otherText;
    // The flags tell a field not yet read from one read as empty, so the first occurrence counts
    // even when it has no text.
    bool hasId = false;
    bool hasText = false;
    bool hasOtherText = false;
};

// The terms of a thesaurus answer, in document order; none when the answer is no XML.
// A streaming reader: no entity of the answer is fetched, and nothing but the terms is kept.
QVector<Term> readTerms(const QByteArray &body)
{
    QVector<Term> terms;
    // Indices rather than pointers, because appending a nested term may move the elements of the
    // vector.
    QVector<int> open;   // indices of the "term" elements being read
    QVector<int> starts; // the depth at which each of them began
    QXmlStreamReader xml(body);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringRef name = xml.name();
            // Only direct children count as a term's fields: for a term begun at depth 3, a
            // "string" at depth 4 is its own, while one at depth 5 is passed over or belongs to a
            // term nested at depth 4.
            if (!open.isEmpty() && depth == starts.last() + 1) {
                Term &term = terms[open.last()];
                const bool wanted = (name == QLatin1String("string") && !term.hasText)
                    || (name == QLatin1String("term_id") && !term.hasId)
                    || (name == QLatin1String("no_term_string") && !term.hasOtherText);
                if (wanted) {
                    // With IncludeChildElements, markup inside the field adds its text; the
                    // default mode would raise an error and so lose the whole answer.
                    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    --depth; // the reader stands on the element's end
                    if (name == QLatin1String("string")) {
                        term.text = text;
                        term.hasText = true;
                    } else if (name == QLatin1String("term_id")) {
                        term.id = text;
                        term.hasId = true;
                    } else {
                        term.otherText = text;
                        term.hasOtherText = true;
                    }
                    continue;
                }
            }
            if (name == QLatin1String("term")) {
                terms.append(Term());
                open.append(terms.size() - 1);
                starts.append(depth);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Compared before depth is lowered, since an element ends at the same depth at which
            // it began. The enclosing term, if there is one, then receives fields again.
            if (!open.isEmpty() && starts.last() == depth) {
                open.removeLast();
                starts.removeLast();
            }
            --depth;
        }
    }
    // An answer cut short or malformed gives no terms at all, even those already read in full. An
    // empty body ends here too.
    if (xml.hasError())
        return QVector<Term>();
    return terms;
}

} // namespace

VireloSearchKeywordsLineEdit::VireloSearchKeywordsLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_manager = VireloNetworkAccessManagerV1::vroShared();
    // Created without a parent, so the destructor has to delete it.
    m_delayTimer = new QTimer();
    connect(m_delayTimer.data(), &QTimer::timeout, this, &VireloSearchKeywordsLineEdit::delayReached,
            Qt::UniqueConnection);
    connect(this, &QLineEdit::textChanged, this, &VireloSearchKeywordsLineEdit::vroTextChanged, Qt::UniqueConnection);
    connect(this, &QLineEdit::returnPressed, this, &VireloSearchKeywordsLineEdit::vroReturnPressed,
            Qt::UniqueConnection);
}

VireloSearchKeywordsLineEdit::~VireloSearchKeywordsLineEdit()
{
    delete m_delayTimer.data();
    if (m_currentReply) {
        // Disconnected first, because abort() makes the reply emit finished(), which would run
        // keywordsDownloaded() in the middle of the destruction.
        disconnect(m_currentReply.data(), nullptr, this, nullptr);
        m_currentReply->abort();
        m_currentReply->deleteLater();
    }
    while (m_cursors > 0)
        restoreCursor();
}

void VireloSearchKeywordsLineEdit::vroSetAutoSearch(bool automatic, int delayMs)
{
    // The new delay counts from the next edit that starts the timer; one already running keeps its
    // own.
    m_autoSearch = automatic;
    m_delay = delayMs;
}

void VireloSearchKeywordsLineEdit::vroTextChanged(QString text)
{
    m_lastText = text;
    if (text.size() < shortestSearch || m_pending || !m_autoSearch)
        return;
    m_delayTimer->stop();
    m_delayTimer->start(m_delay);
}

void VireloSearchKeywordsLineEdit::vroReturnPressed()
{
    if (!m_autoSearch)
        delayReached();
}

void VireloSearchKeywordsLineEdit::delayReached()
{
    // The timer is a repeating one and would fire again after each interval if it were not
    // stopped.
    m_delayTimer->stop();
    if (m_pending)
        return;
    sendLookup(QStringLiteral("search"), text());
    // When there is no manager, sendLookup() leaves no reply; setting the flag then would block
    // later searches, as no answer would come to clear it.
    if (m_currentReply)
        m_pending = true;
}

void VireloSearchKeywordsLineEdit::vroFetchDirectTerms(QString term)
{
    // Goes through the map in key order, so the first of several terms with the same text is used.
    // A term without an identifier sends nothing, and neither does an unknown text.
    for (auto it = m_terms.constBegin(); it != m_terms.constEnd(); ++it) {
        if (it.value() != term)
            continue;
        if (!it.key().isEmpty())
            sendLookup(QStringLiteral("fetchDirectTerms"), it.key());
        return;
    }
}

void VireloSearchKeywordsLineEdit::sendLookup(const QString &task, const QString &argument)
{
    if (!m_manager)
        return;
    QUrl url(VireloNetworkSettingsV1::thesaurusServer() + QStringLiteral("vocabRameau/vocab/services.php"));
    // The word is one query value, every reserved character escaped.
    url.setQuery(QStringLiteral("task=") + task + QStringLiteral("&arg=")
                     + QString::fromLatin1(QUrl::toPercentEncoding(argument)),
                 QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(VireloNetworkSettingsV1::transferTimeoutMs());
    QNetworkReply *reply = m_manager->get(request);
    VireloNetworkAccessManagerV1::vroLimitReplySize(reply);
    reply->setObjectName(QLatin1String(downloadName));
    m_currentReply = reply;
    connect(reply, &QNetworkReply::finished, this, &VireloSearchKeywordsLineEdit::keywordsDownloaded,
            Qt::UniqueConnection);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors form a stack shared by the whole application, so each push made here needs
    // exactly one pop.
    ++m_cursors;
}

void VireloSearchKeywordsLineEdit::restoreCursor()
{
    if (m_cursors <= 0)
        return;
    --m_cursors;
    QApplication::restoreOverrideCursor();
}

void VireloSearchKeywordsLineEdit::keywordsDownloaded()
{
    // Done before the sender is checked, so that the cursor is given back on the early return as
    // well.
    restoreCursor();
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->objectName() != QLatin1String(downloadName))
        return;
    disconnect(reply, &QNetworkReply::finished, this, &VireloSearchKeywordsLineEdit::keywordsDownloaded);

    if (reply->error() != QNetworkReply::NoError)
        VRO_DEBUG << "thesaurus lookup failed:" << reply->error()
                  << (reply->property("vroReplyTooLarge").toBool() ? "answer too large" : "");
    // An aborted reply may already be closed; it is then read as an empty body, which clears the
    // list like any other failure.
    const QVector<Term> terms = readTerms(reply->isOpen() ? reply->readAll() : QByteArray());
    m_terms.clear();
    for (const Term &term : terms) {
        const QString id = QString(term.id).remove(QLatin1Char('|'));
        // The map keeps one text per key, the later one for a repeated identifier. An identifier
        // "1|2" becomes "12", and its other text, when not empty, is kept under "12b".
        m_terms.insert(id, term.text);
        if (!term.otherText.isEmpty())
            m_terms.insert(id + QLatin1Char('b'), term.otherText);
    }
    m_pending = false;
    // A later lookup may have taken m_currentReply over, and its pointer must survive the end of
    // this one.
    if (reply == m_currentReply)
        m_currentReply = nullptr;
    reply->deleteLater();
    // Emitted last, when the terms are in place and the waiting state is over, so a connected slot
    // can read them or start another search.
    emit vroSignalKeywordsDownloaded();
}

QStringList VireloSearchKeywordsLineEdit::vroGetKeywordsDownloaded()
{
    // Keys compare as texts: 9, 12, 120 and 12b come out as 12, 120, 12b, 9.
    return m_terms.values();
}

void VireloSearchKeywordsLineEdit::rpcFault(int code, QString message)
{
    // The terms of the last answer stay, and a reply still out is not aborted.
    Q_UNUSED(code)
    Q_UNUSED(message)
    restoreCursor();
    m_pending = false;
}
