#ifndef XMLRPCOBJECT_H
#define XMLRPCOBJECT_H

#include <QDomElement>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QNetworkReply;

// The XML-RPC wire format: values to "value" elements and back, call and result documents,
// and the decoding of one response into exactly one result or fault signal.
//
// Value mapping: bool "boolean", int "int", double "double" ("g", 6 digits), QString
// "string" (read back in a QByteArray: its Latin-1 bytes, or its UTF-8 bytes when it holds
// a character beyond Latin-1; vroXmlRpcText gives the text back), QByteArray "base64",
// QDateTime "dateTime.iso8601" (yyyyMMddThh:mm:ss), QVariantList "array", QVariantMap
// "struct"; "nil" reads as an invalid QVariant; other types are not written.
//
// Fault codes: -32700 not well-formed (or refused: document type declarations, nesting
// deeper than the "network/maxXmlDepth" setting, an element with more attributes than
// "network/maxXmlAttributes", more elements than "network/maxXmlElements", text longer than
// "network/maxReplyBytes"),
// -32600 not XML-RPC, -32300 transport failure (client); others come from the peer.
class XmlRpcObject : public QObject
{
    Q_OBJECT
public:
    // Also makes every DOM document of the process drop the characters XML does not allow.
    explicit XmlRpcObject(QObject *parent = nullptr);
    ~XmlRpcObject() override;

    // The "value" element of one value; a null element for a type that cannot be written.
    static QDomElement marshalValue(const QVariant &value);
    // The same element, made by (and owned by) the given document.
    static QDomElement marshalValue(QDomDocument &doc, const QVariant &value);
    // The value of one "value" element (invalid for anything else).
    static QVariant demarshalValue(const QDomElement &element);
    // The text of a methodCall document.
    QString buildCall(const QString &method, const QVariantList &args);
    // The text of a methodResponse document; "params" stays empty for a null result.
    static QString buildResponse(const QVariant &result);
    // Screens a document before the DOM parses it: false, with the fault -32700 and its text,
    // when it is too long, declares a document type, nests deeper than the limits allow or
    // is not well-formed.
    static bool vroScreenDocument(const QString &text, int *faultCode, QString *faultText);
    // Emits this fault as the answer (a failure found before any document came); the object
    // stays, its owner deletes it.
    void reportFault(int code, const QString &text, QNetworkReply *reply);

signals:
    void aresponse(QVariant &value, QNetworkReply *reply);
    void call(QString method, QVariantList args);
    void fault(int code, const QString &text, QNetworkReply *reply);

public slots:
    // Decodes one response text, emits exactly one of aresponse or fault, then deletes
    // this object.
    void parseResponse(QString response, QNetworkReply *reply);

private:
    void decode(const QString &response, QNetworkReply *reply);
};

#endif // XMLRPCOBJECT_H
