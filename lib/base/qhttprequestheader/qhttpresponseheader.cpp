/*
 * Collects the fields of an HTTP response in a map and writes them out after the status line when
 * the text is asked for.
 */
#include "qhttpresponseheader.h"

QHttpResponseHeader::QHttpResponseHeader(int code, QString text) : statusCode(code), reasonText(text) {}

QHttpResponseHeader::~QHttpResponseHeader() = default;

void QHttpResponseHeader::setValue(QString name, QString value)
{
    fields.insert(name, value);
}

QString QHttpResponseHeader::toString() const
{
    QString text = QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(statusCode).arg(reasonText);
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        text += it.key() + QStringLiteral(": ") + it.value() + QStringLiteral("\r\n");
    // Ends the header, so a body can be appended directly.
    text += QStringLiteral("\r\n");
    return text;
}
