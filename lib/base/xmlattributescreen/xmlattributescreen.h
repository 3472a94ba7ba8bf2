#ifndef XMLATTRIBUTESCREEN_H
#define XMLATTRIBUTESCREEN_H

#include <QByteArray>
#include <QString>

// A look at an XML text before any XML reader sees it: counts the attributes of every start
// tag in one pass over the text. Qt's stream reader compares each attribute of an element
// with all the others, so an element with very many attributes costs time in the square of
// their number; refusing such a document first keeps every reading linear.
//
// Comments, CDATA sections and processing instructions are skipped, quoted attribute values
// may hold any character; the text is not checked for well-formedness here (the reader
// that follows does that). Bytes are read as they are: UTF-8, Latin-1 and UTF-16 texts all
// carry "<", ">", "=" and the quotes as single ASCII units.
class XmlAttributeScreen
{
public:
    // Whether no start tag of the text holds more than maxAttributes attributes (namespace
    // declarations included). When one does, *line gets the line it starts on (from 1).
    static bool withinLimit(const QString &text, int maxAttributes, qint64 *line = nullptr);
    static bool withinLimit(const QByteArray &data, int maxAttributes, qint64 *line = nullptr);
};

#endif // XMLATTRIBUTESCREEN_H
