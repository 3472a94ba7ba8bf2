/*
 * Splits the text of an HTTP request header into its method and a map of fields once, in the
 * constructor; the other methods only read that result.
 */
#include "qhttprequestheader.h"

#include <QStringList>

QHttpRequestHeader::QHttpRequestHeader(QString headerText) : rawText(headerText)
{
    const QStringList lines = headerText.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    bool first = true;
    for (const QString &line : lines) {
        // The blank line separates header and body, so nothing after it is taken for a field.
        if (line.trimmed().isEmpty())
            break;
        if (first) {
            requestMethod = line.split(QLatin1Char(' '), Qt::KeepEmptyParts).value(0);
            first = false;
            continue;
        }
        const QStringList parts = line.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // A line without a colon names no field and is skipped.
        if (parts.size() < 2)
            continue;
        // A repeated name keeps its last value.
        fields.insert(parts.at(0), parts.at(1).trimmed());
    }
}

QHttpRequestHeader::~QHttpRequestHeader() = default;

bool QHttpRequestHeader::isValid() const
{
    // The map counts distinct names, so one field sent twice is not enough.
    return !rawText.isEmpty()
           && (requestMethod == QLatin1String("GET") || requestMethod == QLatin1String("POST"))
           && fields.size() > 1;
}

QString QHttpRequestHeader::method() const
{
    return requestMethod;
}

uint QHttpRequestHeader::contentLength() const
{
    bool ok = false;
    // Negative or overflowing numbers, such as "-1" or "4294967296", also fail the conversion.
    const uint length = fields.value(QStringLiteral("Content-Length")).toUInt(&ok, 10);
    return ok ? length : 0;
}

QString QHttpRequestHeader::value(const QString &name) const
{
    return fields.value(name);
}
