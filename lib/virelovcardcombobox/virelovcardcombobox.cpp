/*
 * Keeps cards in a list separate from the combo box's own items: adding one creates no visible
 * entry, duplicates are kept, and lookups return cards by value.
 */
#include "virelovcardcombobox.h"

VireloVCardComboBox::VireloVCardComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
}

VireloVCardComboBox::~VireloVCardComboBox() = default;

vCard VireloVCardComboBox::vroGetVCardByName(QString name)
{
    for (const vCard &card : qAsConst(m_cards))
        if (card.formattedName() == name)
            return card;
    return vCard();
}

vCard VireloVCardComboBox::vroGetLastVCard()
{
    return m_cards.isEmpty() ? vCard() : m_cards.last();
}

bool VireloVCardComboBox::vroAddVCard(vCard card)
{
    m_cards.append(card);
    return true;
}
