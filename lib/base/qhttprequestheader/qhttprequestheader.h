#ifndef QHTTPREQUESTHEADER_H
#define QHTTPREQUESTHEADER_H

#include <QMap>
#include <QString>

// The header of an HTTP request as the XML-RPC server reads it: the method, the named
// fields (names compared with case) and the announced content length.
class QHttpRequestHeader
{
public:
    // Parses the header text (lines ending with "\r\n", up to the first blank line).
    explicit QHttpRequestHeader(QString headerText);
    virtual ~QHttpRequestHeader();

    // True for a non-empty text whose method is "GET" or "POST" and that has more than one field.
    bool isValid() const;
    // The first word of the request line.
    QString method() const;
    // The field "Content-Length" as an unsigned number; 0 when absent or not a number.
    uint contentLength() const;
    // The value of a field (exact name); empty when absent.
    QString value(const QString &name) const;
    // Number of fields read.
    int fieldCount() const { return fields.size(); }

private:
    QString rawText;
    QString requestMethod;
    QMap<QString, QString> fields;
};

#endif // QHTTPREQUESTHEADER_H
