#ifndef VIRELOVCARDCOMBOBOX_H
#define VIRELOVCARDCOMBOBOX_H

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "vcard/vcard.h"

class QCompleter;
class QNetworkReply;
class QTimer;
class VireloNetworkAccessManagerV1;
class XmlRpcClient;

// An editable combo box in which the user types part of a contributor's name: 1250 ms after
// the last edit of three characters or more, and only while the user is signed in, the
// sign-on service ("virelo.sso.getVcards" on "login.php") is asked for the matching people,
// whose names the completer then offers. The cards of the latest answer stay with the box,
// so that the form holding it takes the chosen person's card. The cards of other people
// are kept in memory only: they never reach the log.
class VireloVCardComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit VireloVCardComboBox(QWidget *parent = nullptr);
    ~VireloVCardComboBox() override;

    // The first card of the latest answer whose formatted name is exactly name; an empty
    // card when none is.
    vCard vroGetVCardByName(QString name);
    // The last card of the latest answer; an empty card when it held none or none came yet.
    vCard vroGetLastVCard();
    // Appends a card to those of the latest answer; always true.
    bool vroAddVCard(vCard card);

public slots:
    // Follows every change of the edit text: three characters or more (re)start the delay,
    // unless a search is out.
    void vroEditText(QString text);
    // The answer of the search: its cards replace the previous ones; their names fill a new
    // completer, shown at once.
    void rpcGetSearchVCard(QVariant &result, QNetworkReply *reply);
    // The user picked a name: the edit that follows is not searched.
    void completerActivated(QString text);
    // The delay is over: searches the text stored last when signed in.
    void delayReached();
    // Moves the search to the school server's "login.php" when a school login signs in.
    void slotSSOStatusChanged(int status);
    // A failed search ends quietly; the previous cards and completer stay.
    void rpcFault(int code, QString message);

private:
    XmlRpcClient *m_client = nullptr;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
    QPointer<QCompleter> m_completer;
    QList<vCard> m_foundCards;
    QTimer *m_delayTimer = nullptr;
    QString m_text;
    bool m_searchRunning = false;
    bool m_completionChosen = false;
};

#endif // VIRELOVCARDCOMBOBOX_H
