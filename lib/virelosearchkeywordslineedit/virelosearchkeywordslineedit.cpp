/*
 * Provides a plain line edit: the automatic search setting has no effect and the list of keywords
 * is always empty.
 */
#include "virelosearchkeywordslineedit.h"

VireloSearchKeywordsLineEdit::VireloSearchKeywordsLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

VireloSearchKeywordsLineEdit::~VireloSearchKeywordsLineEdit() = default;

void VireloSearchKeywordsLineEdit::vroSetAutoSearch(bool, int)
{
}

QStringList VireloSearchKeywordsLineEdit::vroGetKeywordsDownloaded()
{
    return QStringList();
}
