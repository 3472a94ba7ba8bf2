#ifndef VIRELOMEDIATHEQUEPUSHTEXTV1_H
#define VIRELOMEDIATHEQUEPUSHTEXTV1_H

#include <QString>

// What the publishing wizard's form pieces share: the icon of a removable entry, and the last
// part of a vocabulary value ("source;entry" shows as "entry").
namespace VireloMediathequePushText {

inline QString deleteIcon()
{
    return QStringLiteral(":/virelomediathequepushv1/VireloMediathequeSupprimer");
}

inline QString afterLastSemicolon(const QString &text)
{
    const int at = text.lastIndexOf(QLatin1Char(';'));
    return at < 0 ? text : text.mid(at + 1);
}

}

#endif // VIRELOMEDIATHEQUEPUSHTEXTV1_H
