#include "vcard.h"

void vCard::addLine(vCardLine line)
{
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).name() == line.name() && m_lines.at(i).params() == line.params()) {
            m_lines[i] = line;
            return;
        }
    }
    m_lines.append(line);
}

QString vCard::formattedName() const
{
    for (const vCardLine &line : m_lines)
        if (line.name() == QLatin1String("FN"))
            return line.values().join(QLatin1Char(';')).trimmed();
    return QString();
}

QList<vCard> vCard::fromByteArray(QByteArray data)
{
    QList<vCard> cards;
    vCard current;
    bool inside = false;
    for (const QByteArray &raw : data.split('\n')) {
        const QString line = QString::fromUtf8(raw).simplified();
        if (line == QLatin1String("BEGIN:VCARD")) {
            inside = true;
            current = vCard();
        } else if (line == QLatin1String("END:VCARD")) {
            if (inside)
                cards.append(current);
            inside = false;
        } else if (inside) {
            const int colon = line.indexOf(QLatin1Char(':'));
            if (colon > 0 && !line.startsWith(QLatin1String("VERSION:")))
                current.m_lines.append(vCardLine(line.left(colon), line.mid(colon + 1)));
        }
    }
    if (cards.isEmpty())
        cards.append(vCard());
    return cards;
}

QByteArray vCard::toByteArray(int version) const
{
    if (version != 0 && version != 1)
        return QByteArray();
    QStringList out;
    out << QStringLiteral("BEGIN:VCARD") << (version == 0 ? QStringLiteral("VERSION:2.1") : QStringLiteral("VERSION:3.0"));
    for (const vCardLine &line : m_lines)
        out << line.name() + QLatin1Char(':') + line.values().join(QLatin1Char(';'));
    out << QStringLiteral("END:VCARD");
    return out.join(QLatin1Char('\n')).toUtf8();
}

bool vCard::operator==(const vCard &other) const
{
    if (m_lines.size() != other.m_lines.size())
        return false;
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).name() != other.m_lines.at(i).name()
            || m_lines.at(i).values() != other.m_lines.at(i).values())
            return false;
    return true;
}
