// The XML-RPC server's decoding of a request: the HTTP request header, then the body the
// way a connection reads it (screening, DOM, method name, every parameter's value), and
// the answer document built back from the values.
#include "fuzzsupport.h"

#include <QDomDocument>

#include "qhttprequestheader/qhttprequestheader.h"
#include "xmlrpcv1/xmlrpcobject.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input = FuzzSupport::bytes(data, size);
    const int end = input.indexOf("\r\n\r\n");
    QByteArray body = input;
    if (end >= 0) {
        const QHttpRequestHeader header(QString::fromUtf8(input.left(end + 4)));
        if (header.isValid()) {
            (void)header.method();
            (void)header.contentLength();
            (void)header.value(QStringLiteral("content-type"));
        }
        body = input.mid(end + 4);
    }
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    const QString text = QString::fromUtf8(body);

    int faultCode = 0;
    QString faultText;
    QDomDocument document;
    if (!XmlRpcObject::vroScreenDocument(text, &faultCode, &faultText)) {
        if (faultCode == 0 || faultText.isEmpty())
            std::abort();
        return 0;
    }
    if (!document.setContent(text))
        return 0;
    const QDomElement root = document.documentElement();
    (void)root.firstChildElement(QStringLiteral("methodName")).text();
    const QDomElement params = root.firstChildElement(QStringLiteral("params"));
    QVariantList args;
    for (QDomNode node = params.firstChild(); !node.isNull(); node = node.nextSibling())
        args << XmlRpcObject::demarshalValue(node.firstChildElement());
    (void)XmlRpcObject::buildResponse(args);
    return 0;
}
