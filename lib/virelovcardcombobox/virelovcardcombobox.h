#ifndef VIRELOVCARDCOMBOBOX_H
#define VIRELOVCARDCOMBOBOX_H

#include <QComboBox>
#include <QList>

#include "vcard/vcard.h"

// Stand-in for the contributor combo box until its search through the sign-on service is
// built: an editable combo box that keeps the contributor cards handed to it and gives them
// out by name or as the last one. It searches nothing.
class VireloVCardComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit VireloVCardComboBox(QWidget *parent = nullptr);
    ~VireloVCardComboBox() override;

    // The first kept card whose formatted name is exactly name; an empty card when none.
    vCard vroGetVCardByName(QString name);
    // The last kept card; an empty card when none.
    vCard vroGetLastVCard();
    // Keeps one more card; always true.
    bool vroAddVCard(vCard card);

private:
    QList<vCard> m_cards;
};

#endif // VIRELOVCARDCOMBOBOX_H
