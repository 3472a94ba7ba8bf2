/*
 * Completes a typed name with people found through a remote call. Each edit of a long enough text
 * restarts a delay; when it expires, and the single sign-on status is 1, the text goes out through
 * the XML-RPC client. The answer replaces the list of cards and the completer built from their
 * names, while a failure leaves both as they were. m_searchRunning spans the time from call to
 * answer: it keeps edits from starting the delay and stands for one wait cursor to give back.
 */
#include "virelovcardcombobox.h"

#include "virelologgerv1/virelologgerv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcclient/xmlrpcclient.h"
#include "xmlrpcv1/xmlrpctext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QNetworkReply>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace {

// The pause after the last edit before the people are looked up.
const int searchDelayMs = 1250;
// The shortest text that is looked up.
const int shortestSearch = 3;

// The first complete card of a "vcard" member, or an empty card when it holds none.
vCard firstCardOf(const QByteArray &text)
{
    // Compared in upper case, so the end mark is accepted in either case. A card cut off before
    // its end counts as empty.
    if (!text.toUpper().contains("END:VCARD"))
        return vCard();
    const QList<vCard> cards = vCard::fromByteArray(text);
    return cards.isEmpty() ? vCard() : cards.first();
}

} // namespace

VireloVCardComboBox::VireloVCardComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Comes first because a combo box takes a completer only when it has an edit line.
    setEditable(true);
    connect(this, &QComboBox::editTextChanged, this, &VireloVCardComboBox::vroEditText, Qt::UniqueConnection);

    m_delayTimer = new QTimer(this);
    connect(m_delayTimer, &QTimer::timeout, this, &VireloVCardComboBox::delayReached, Qt::UniqueConnection);

    m_manager = VireloNetworkAccessManagerV1::vroShared();
    if (m_manager)
        connect(m_manager.data(), &VireloNetworkAccessManagerV1::ssoAuthStatus, this,
                &VireloVCardComboBox::slotSSOStatusChanged, Qt::UniqueConnection);

    m_client = new XmlRpcClient(QUrl(VireloNetworkSettingsV1::webadminXml() + QStringLiteral("login.php")), this);
}

VireloVCardComboBox::~VireloVCardComboBox()
{
    // A search still out when the box goes takes its wait cursor with it.
    if (m_searchRunning)
        QApplication::restoreOverrideCursor();
}

vCard VireloVCardComboBox::vroGetVCardByName(QString name)
{
    for (int i = 0; i < m_foundCards.size(); ++i) {
        // The people found are other users: their cards stay out of the log.
        VRO_DEBUG << "vCard cherchee avec la fiche" << i + 1 << "sur" << m_foundCards.size();
        // The comparison is exact, case included, and the first of several people with the same
        // name is returned. With no match the caller gets an empty card.
        if (m_foundCards.at(i).formattedName() == name)
            return m_foundCards.at(i);
    }
    return vCard();
}

vCard VireloVCardComboBox::vroGetLastVCard()
{
    return m_foundCards.isEmpty() ? vCard() : m_foundCards.last();
}

bool VireloVCardComboBox::vroAddVCard(vCard card)
{
    // Added without a check for duplicates, and kept only until the next answer clears the list.
    m_foundCards.append(card);
    return true;
}

void VireloVCardComboBox::vroEditText(QString text)
{
    // Kept even when no delay is started, as delayReached() sends this copy. start() restarts a
    // running timer: with edits at 0 and 800 ms, the search leaves at 2050 ms.
    m_text = text;
    if (m_text.size() >= shortestSearch && !m_searchRunning)
        m_delayTimer->start(searchDelayMs);
}

void VireloVCardComboBox::delayReached()
{
    // The timer repeats, so without this it would fire again every 1250 ms.
    m_delayTimer->stop();
    if (m_completionChosen) {
        // The name the completer has just written is not looked up again.
        m_completionChosen = false;
        return;
    }
    // Returns before the running flag is set, so a later edit can try again once the status is 1.
    if (!m_manager || m_manager->vroGetSSOStatus() != 1)
        return;
    m_searchRunning = true;
    // SLOT() turns the signatures into text: the compiler does not notice when one of these slots
    // is renamed or its parameters change.
    m_client->call(QStringLiteral("virelo.sso.getVcards"), QVariantList { m_text }, this,
                   SLOT(rpcGetSearchVCard(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void VireloVCardComboBox::rpcGetSearchVCard(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    if (m_searchRunning)
        QApplication::restoreOverrideCursor();

    // Cards added through vroAddVCard() go as well.
    m_foundCards.clear();
    QStringList names;
    const QVariantMap entries = result.toMap();
    // The members are named "0", "1", "2" and so on. Asking for them by number keeps the service's
    // order, whereas the map itself sorts "10" before "2". A missing number gives an empty card,
    // skipped below.
    for (int i = 0; i < entries.size(); ++i) {
        const QVariantMap entry = entries.value(QString::number(i)).toMap();
        // The service's text, UTF-8 or Latin-1, as the UTF-8 the card reader takes.
        const vCard card = firstCardOf(vroXmlRpcText(entry.value(QStringLiteral("vcard"))).toUtf8());
        if (card.count() == 0)
            continue;
        // A card without a name is kept in the list but not offered for completion.
        m_foundCards.append(card);
        const QString name = card.formattedName().trimmed();
        if (!name.isEmpty())
            names.append(name);
    }

    auto *completer = new QCompleter(names, this);
    completer->setCompletionRole(Qt::EditRole);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    QCompleter *previous = m_completer.data();
    setCompleter(completer);
    m_completer = completer;
    // The old completer is a child of the box, so without this one more would stay alive after
    // each answer.
    if (previous && previous != completer)
        previous->deleteLater();
    connect(completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &VireloVCardComboBox::completerActivated, Qt::UniqueConnection);
    // Asks for the list at once, since the answer arrives without a key press to open it.
    completer->complete();
    m_searchRunning = false;
}

// A chosen name changes the edit text as typing does and so can start the delay; the flag makes
// the next expiry end without a search.
void VireloVCardComboBox::completerActivated(QString text)
{
    Q_UNUSED(text)
    m_completionChosen = true;
}

void VireloVCardComboBox::slotSSOStatusChanged(int status)
{
    // Status 1 is also what delayReached() requires. The login is read at this point to choose the
    // address the following searches go to.
    if (status != 1 || !m_manager)
        return;
    if (VireloNetworkSettingsV1::isSchoolLogin(m_manager->vroGetLogin()))
        m_client->setUrl(QUrl(VireloNetworkSettingsV1::schoolWebadminXml() + QStringLiteral("login.php")));
}

void VireloVCardComboBox::rpcFault(int code, QString message)
{
    // Tested before the flag is cleared, so that only a cursor pushed by this box is popped.
    if (m_searchRunning)
        QApplication::restoreOverrideCursor();
    m_searchRunning = false;
    VRO_DEBUG << "contributor search failed:" << code << VireloNetworkAccessManagerV1::vroMaskCredentials(message);
}
