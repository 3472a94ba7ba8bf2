// The HTTP header classes: a request header parsed from the input, and a response header
// built from it (status code, reason and fields taken from the input) and written out.
#include "fuzzsupport.h"

#include "qhttprequestheader/qhttprequestheader.h"
#include "qhttprequestheader/qhttpresponseheader.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    const QHttpRequestHeader request(text);
    if (request.isValid()) {
        (void)request.method();
        (void)request.contentLength();
        (void)request.value(QStringLiteral("Content-Length"));
        (void)request.value(QStringLiteral("host"));
        (void)request.fieldCount();
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int code = size >= 2 ? int(data[0]) * 256 + int(data[1]) - 32768 : 200;
    QHttpResponseHeader response(code, lines.value(0));
    for (int i = 1; i < lines.size() && i < 64; ++i) {
        const int colon = lines.at(i).indexOf(QLatin1Char(':'));
        response.setValue(lines.at(i).left(colon), lines.at(i).mid(colon + 1));
    }
    (void)response.toString();
    return 0;
}
