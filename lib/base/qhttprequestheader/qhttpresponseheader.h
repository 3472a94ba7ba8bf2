#ifndef QHTTPRESPONSEHEADER_H
#define QHTTPRESPONSEHEADER_H

#include <QMap>
#include <QString>

// The header of an HTTP response as the XML-RPC server writes it: a status line and
// named fields, in ascending name order.
class QHttpResponseHeader
{
public:
    QHttpResponseHeader(int code, QString text);
    virtual ~QHttpResponseHeader();

    // Adds the field or replaces its value.
    void setValue(QString name, QString value);
    // The status line, the fields and the closing blank line, each ending with "\r\n".
    virtual QString toString() const;

private:
    int statusCode;
    QString reasonText;
    QMap<QString, QString> fields;
};

#endif // QHTTPRESPONSEHEADER_H
