#ifndef VCARD_H
#define VCARD_H

#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include "vcardline.h"
#include "vcardlineparam.h"

// A contributor's identity: an ordered list of content lines, written and read as vCard
// 2.1 or 3.0 text. A plain value type; the version is chosen when the card is written.
class vCard
{
public:
    // An empty card, with no content line.
    vCard();
    vCard(const vCard &other);
    // A card holding exactly these lines, duplicates included.
    vCard(QList<vCardLine> lines);
    virtual ~vCard();
    vCard &operator=(const vCard &other);

    // A copy of the lines.
    QList<vCardLine> lines() const;
    int count() const;
    // Adds the line, replacing in place the first line with the same name and parameters.
    void addLine(vCardLine line);
    // addLine() for each line, in order.
    void addLines(QList<vCardLine> lines);
    // The first line of that name whose parameters match (all of them in order when strict,
    // at least these in any order otherwise); an empty line when none.
    vCardLine line(QString name, QList<vCardLineParam> params = QList<vCardLineParam>(),
                   bool strict = false) const;
    // Whether line() would find a line.
    bool contains(QString name, QList<vCardLineParam> params = QList<vCardLineParam>(),
                  bool strict = false) const;
    // Whether some line has the same name and values.
    bool contains(vCardLine line) const;
    // At least one line and every line valid.
    bool isValid() const;

    // Same number of lines and, position by position, same names and value texts.
    bool operator==(const vCard &other) const;
    bool operator!=(const vCard &other) const;

    // The text of the FN line, trimmed; empty when there is none.
    QString formattedName() const;
    // The card as vCard 2.1 (0) or 3.0 (1) UTF-8 text; empty for any other version.
    QByteArray toByteArray(int version) const;
    // Every complete card of the text; never an empty list (one empty card when none).
    static QList<vCard> fromByteArray(QByteArray data);
    // Writes the 2.1 text; false when the file cannot be opened for writing.
    bool saveToFile(QString fileName) const;
    // The cards of the file; an empty list when it cannot be opened.
    static QList<vCard> fromFile(QString fileName);

private:
    // The position of the first line of each name and parameter list, made when first
    // needed, so that adding many lines does not compare each with all the others.
    void buildIndex() const;

    QList<vCardLine> m_lines;
    mutable QHash<QString, int> m_index;
    mutable bool m_indexed = false;
};

// Agrees with operator==: cards with the same names and value texts, in order, hash alike.
uint qHash(const vCard &card, uint seed = 0);

// Debug output: the 2.1 text without line feeds, quoted.
QDebug operator<<(QDebug dbg, const vCard &card);

Q_DECLARE_METATYPE(vCard)

#endif // VCARD_H
