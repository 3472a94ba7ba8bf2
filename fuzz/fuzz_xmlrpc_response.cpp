// The XML-RPC client's decoding of a response text: screening, DOM, values, fault.
#include "fuzzsupport.h"

#include <QNetworkReply>

#include "xmlrpcv1/xmlrpcobject.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The object emits exactly one signal and deletes itself.
    XmlRpcObject *object = new XmlRpcObject;
    int outcomes = 0;
    QObject::connect(object, &XmlRpcObject::aresponse, [&outcomes](QVariant &, QNetworkReply *) { ++outcomes; });
    QObject::connect(object, &XmlRpcObject::fault, [&outcomes](int, const QString &, QNetworkReply *) { ++outcomes; });
    object->parseResponse(QString::fromUtf8(FuzzSupport::bytes(data, size)), nullptr);
    if (outcomes != 1)
        std::abort();
    FuzzSupport::flushDeferredDeletes();
    return 0;
}
