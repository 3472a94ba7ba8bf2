/*
 * Translates between QVariant values and XML-RPC documents, for the calling side and the answering
 * side alike. Marshalling and demarshalling are recursive functions over DOM elements, one call
 * per value, and the public static methods wrap them with a document or a depth limit. Incoming
 * text has to pass the screening before a DOM tree is built from it; decode() keeps that order
 * itself, and other callers must do the same. An object of the class serves a single response:
 * parseResponse() decodes it, emits either the result or a fault, and deletes the object.
 */
#include "xmlrpcobject.h"

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcfault.h"
#include "xmlrpctext.h"
#include "xmlattributescreen/xmlattributescreen.h"

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QDomImplementation>
#include <QNetworkReply>
#include <QXmlStreamReader>

namespace {

// There is no zone and no fraction of a second: a time is written as its own clock reading and
// read back as local time. Text with anything extra, such as a trailing Z, gives an invalid
// QDateTime.
const QString dateTimeLayout = QStringLiteral("yyyyMMdd'T'hh:mm:ss");

// Builds the value element for one variant and calls itself for list items and map values. A type
// without a case below, such as qlonglong or an invalid variant, gives a null element, so callers
// should convert to a supported type first.
QDomElement marshalInto(QDomDocument &doc, const QVariant &value)
{
    QDomElement valueElement = doc.createElement(QStringLiteral("value"));
    auto typed = [&](const QString &name, const QString &text) {
        QDomElement e = doc.createElement(name);
        e.appendChild(doc.createTextNode(text));
        valueElement.appendChild(e);
    };
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool:
        typed(QStringLiteral("boolean"), value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case QMetaType::Int:
        typed(QStringLiteral("int"), QString::number(value.toInt()));
        break;
    case QMetaType::Double:
        // Six significant digits are kept: 3.14159265 goes out as 3.14159.
        typed(QStringLiteral("double"), QString::number(value.toDouble(), 'g', 6));
        break;
    case QMetaType::QString:
        typed(QStringLiteral("string"), value.toString());
        break;
    case QMetaType::QByteArray:
        typed(QStringLiteral("base64"), QString::fromLatin1(value.toByteArray().toBase64()));
        break;
    case QMetaType::QDateTime:
        typed(QStringLiteral("dateTime.iso8601"), value.toDateTime().toString(dateTimeLayout));
        break;
    case QMetaType::QVariantList: {
        QDomElement array = doc.createElement(QStringLiteral("array"));
        QDomElement data = doc.createElement(QStringLiteral("data"));
        array.appendChild(data);
        valueElement.appendChild(array);
        const QVariantList list = value.toList();
        for (const QVariant &item : list)
            data.appendChild(marshalInto(doc, item));
        break;
    }
    case QMetaType::QVariantMap: {
        QDomElement structElement = doc.createElement(QStringLiteral("struct"));
        valueElement.appendChild(structElement);
        // The local copy keeps both iterators on the same map; calling toMap() for each would give
        // iterators of two different temporaries. Members come out in key order.
        const QVariantMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            QDomElement member = doc.createElement(QStringLiteral("member"));
            QDomElement name = doc.createElement(QStringLiteral("name"));
            name.appendChild(doc.createTextNode(it.key()));
            member.appendChild(name);
            member.appendChild(marshalInto(doc, it.value()));
            structElement.appendChild(member);
        }
        break;
    }
    default:
        qDebug() << "Failed to marshal unknown variant type: " << value.type();
        return QDomElement();
    }
    return valueElement;
}

// The bytes a "string" value is handed over as: its Latin-1 bytes, which every caller reads,
// as long as the text holds only Latin-1 characters; otherwise its UTF-8 bytes, so that "œ"
// and the other characters beyond Latin-1 are not lost (vroXmlRpcText reads both).
QByteArray stringBytes(const QString &text)
{
    // One character beyond Latin-1 changes the encoding of the whole text: "é" alone is the byte
    // E9, but next to "œ" it becomes C3 A9.
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return text.toUtf8();
    return text.toLatin1();
}

// Turns one value element into a variant. Scalars that cannot be read become a neutral value or an
// invalid variant, and a bad item inside an array or struct does not stop the rest from being
// read.
QVariant demarshalAt(const QDomElement &element, int depth, int maxDepth)
{
    // A null element has an empty tag name and ends here too, so callers may pass the result of a
    // failed lookup.
    if (element.tagName().toLower() != QLatin1String("value"))
        return QVariant();
    if (depth > maxDepth) {
        qDebug() << "Cannot demarshal a value nested deeper than" << maxDepth;
        return QVariant();
    }
    // A value without a type element is a string by the XML-RPC rules. It comes back as a QString,
    // while an explicit string element gives a QByteArray; on the server this decides which slot
    // overload fits.
    if (!element.firstChild().isElement())
        return QVariant(element.text());

    const QDomElement typeElement = element.firstChildElement();
    const QString type = typeElement.tagName().toLower();
    const QString text = typeElement.text();
    if (type == QLatin1String("string"))
        return QVariant(stringBytes(text));
    if (type == QLatin1String("i4") || type == QLatin1String("int")) {
        bool ok = false;
        // Text outside the int range fails as well: 3000000000 becomes 0, not a wrapped number.
        const int number = text.toInt(&ok);
        return QVariant(ok ? number : 0);
    }
    if (type == QLatin1String("double")) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        return QVariant(ok ? number : 0.0);
    }
    if (type == QLatin1String("boolean"))
        return QVariant(text.toLower() == QLatin1String("true") || text == QLatin1String("1"));
    if (type == QLatin1String("base64")) {
        // Peers fold long base64 texts into lines; anything else outside the alphabet is
        // a damaged value, not something to guess around.
        QByteArray encoded = text.toLatin1();
        encoded.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\r', QByteArray()).replace('\t', QByteArray());
        // Without the abort option Qt would skip characters outside the alphabet and return bytes
        // that only look decoded.
        const QByteArray::FromBase64Result decoded =
            QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            qDebug() << "Cannot demarshal a base64 value that is not base64";
            return QVariant();
        }
        return QVariant(decoded.decoded);
    }
    if (type == QLatin1String("datetime") || type == QLatin1String("datetime.iso8601"))
        return QVariant(QDateTime::fromString(text, dateTimeLayout));
    if (type == QLatin1String("nil"))
        return QVariant();
    if (type == QLatin1String("array")) {
        QVariantList list;
        // The array's first child element is taken as its data. If there is none, the loop has
        // nothing to walk and the result is an empty list.
        const QDomElement data = typeElement.firstChildElement();
        for (QDomElement item = data.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
            list.append(demarshalAt(item, depth + 1, maxDepth));
        return QVariant(list);
    }
    if (type == QLatin1String("struct")) {
        QVariantMap map;
        for (QDomElement member = typeElement.firstChildElement(); !member.isNull();
             member = member.nextSiblingElement()) {
            // The search covers all descendants in document order. In a member written as name
            // then value, the first hits are its own, even when the value holds further structs.
            const QDomElement name = member.elementsByTagName(QStringLiteral("name")).item(0).toElement();
            const QDomElement value = member.elementsByTagName(QStringLiteral("value")).item(0).toElement();
            // A repeated name overwrites the earlier one, so the last member counts.
            map.insert(name.text(), demarshalAt(value, depth + 1, maxDepth));
        }
        return QVariant(map);
    }
    qDebug() << "Cannot demarshal unknown type " << type;
    return QVariant();
}

QString notWellFormed(qint64 line, const QString &why)
{
    // The reason is filled in last, so a percent sign followed by a digit inside it is not taken
    // for a placeholder.
    return QStringLiteral("parse error: response not well formed at line %1: %2").arg(line).arg(why);
}

// Refuses what the DOM parser must never see: a text longer than the reply bound, a
// document type declaration (entity expansion, external entities) and nesting deeper than
// the limit (DOM trees are built and freed recursively), and anything not well-formed.
bool screenDocument(const QString &text, int *faultCode, QString *faultText)
{
    // Fills whichever outputs the caller gave, either may be null, and returns false so that each
    // check can refuse in one statement. On success the outputs are left as they were.
    auto refuse = [&](qint64 line, const QString &why) {
        if (faultCode)
            *faultCode = XmlRpcFault::NotWellFormed;
        if (faultText)
            *faultText = notWellFormed(line, why);
        return false;
    };
    const qint64 maxBytes = VireloNetworkSettingsV1::maxReplyBytes();
    if (text.size() > maxBytes)
        return refuse(0, QStringLiteral("document larger than %1 bytes").arg(maxBytes));

    // Before the stream reader, whose check of an element's attributes grows with the
    // square of their number.
    const int maxAttributes = VireloNetworkSettingsV1::maxXmlAttributes();
    qint64 attributesLine = 0;
    if (!XmlAttributeScreen::withinLimit(text, maxAttributes, &attributesLine))
        return refuse(attributesLine, QStringLiteral("element with more than %1 attributes").arg(maxAttributes));

    // Every element becomes a node of the tree the document is read into: their number,
    // not only the text's length, bounds its memory.
    const int maxElements = VireloNetworkSettingsV1::maxXmlElements();
    const int maxDepth = VireloNetworkSettingsV1::maxXmlDepth();
    // Reads the document token by token without building a tree, so memory stays small while depth
    // and number are counted.
    QXmlStreamReader reader(text);
    int depth = 0;
    qint64 elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Counted before the comparison: with a limit of 3, the third nested element passes
            // and the fourth is refused. The end of an element gives its level back, whereas the
            // element count only grows.
            if (++depth > maxDepth)
                return refuse(reader.lineNumber(), QStringLiteral("elements nested deeper than %1").arg(maxDepth));
            if (++elements > maxElements)
                return refuse(reader.lineNumber(), QStringLiteral("more than %1 elements").arg(maxElements));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            return refuse(reader.lineNumber(), QStringLiteral("document type declarations are not accepted"));
        default:
            break;
        }
    }
    // An error also makes atEnd() true, so the loop ends the same way for a complete document and
    // a broken one; text that stops in the middle of an element is caught here.
    if (reader.hasError())
        return refuse(reader.lineNumber(), reader.errorString());
    return true;
}

QDomDocument newDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    return doc;
}

} // namespace

// The policy is global to the process and affects every QDomDocument made afterwards: characters
// XML cannot hold are dropped from the text instead of being written into a document no parser
// accepts.
XmlRpcObject::XmlRpcObject(QObject *parent)
    : QObject(parent)
{
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
}

XmlRpcObject::~XmlRpcObject() = default;

// All callers share the scratch document, and QtXml does not guard it against use from several
// threads; the overload taking a document avoids the sharing.
QDomElement XmlRpcObject::marshalValue(const QVariant &value)
{
    // A DOM node must not outlive the document that made it: the one scratch document of
    // the process lives as long as the process, and its free-standing nodes go with their
    // last handle.
    static QDomDocument scratch;
    return marshalInto(scratch, value);
}

QDomElement XmlRpcObject::marshalValue(QDomDocument &doc, const QVariant &value)
{
    return marshalInto(doc, value);
}

// Depth here counts values, while the screening counts elements. Each array level takes three
// elements (value, array, data), so a screened document meets the screening's limit first; this
// one covers elements that came another way.
QVariant XmlRpcObject::demarshalValue(const QDomElement &element)
{
    return demarshalAt(element, 1, VireloNetworkSettingsV1::maxXmlDepth());
}

// Params is written even without arguments, as an empty element.
QString XmlRpcObject::buildCall(const QString &method, const QVariantList &args)
{
    QDomDocument doc = newDocument();
    QDomElement root = doc.createElement(QStringLiteral("methodCall"));
    doc.appendChild(root);
    QDomElement methodName = doc.createElement(QStringLiteral("methodName"));
    methodName.appendChild(doc.createTextNode(method));
    root.appendChild(methodName);
    QDomElement params = doc.createElement(QStringLiteral("params"));
    root.appendChild(params);
    for (const QVariant &arg : args) {
        QDomElement param = doc.createElement(QStringLiteral("param"));
        param.appendChild(marshalInto(doc, arg));
        params.appendChild(param);
    }
    return doc.toString(1);
}

QString XmlRpcObject::buildResponse(const QVariant &result)
{
    QDomDocument doc = newDocument();
    QDomElement root = doc.createElement(QStringLiteral("methodResponse"));
    doc.appendChild(root);
    QDomElement params = doc.createElement(QStringLiteral("params"));
    root.appendChild(params);
    // A slot returning void ends up here with an invalid variant and is answered with empty
    // params. A null QString counts as null too and is sent the same way.
    if (result.isValid() && !result.isNull()) {
        QDomElement param = doc.createElement(QStringLiteral("param"));
        param.appendChild(marshalInto(doc, result));
        params.appendChild(param);
    }
    return doc.toString(1);
}

bool XmlRpcObject::vroScreenDocument(const QString &text, int *faultCode, QString *faultText)
{
    return screenDocument(text, faultCode, faultText);
}

// Raises the fault signal without decoding anything. Unlike parseResponse(), it leaves the object
// alive.
void XmlRpcObject::reportFault(int code, const QString &text, QNetworkReply *reply)
{
    emit fault(code, text, reply);
}

// The object must have been made with new and must not be touched after this call. Slots connected
// directly run before the deletion and must not delete it themselves.
void XmlRpcObject::parseResponse(QString response, QNetworkReply *reply)
{
    decode(response, reply);
    // One decoder for one response.
    delete this;
}

// Each path emits exactly one signal, so whoever waits for the reply hears once, whether the
// document was good, broken or a fault.
void XmlRpcObject::decode(const QString &response, QNetworkReply *reply)
{
    int code = 0;
    QString text;
    // A document the streaming parser finds malformed never reaches the DOM parser: the
    // DOM parser is more lenient and could go on building a tree past the depth check.
    if (!vroScreenDocument(response, &code, &text)) {
        // Both excerpts are cut at 4096 to keep the log bounded, and peek() leaves the reply's
        // data unread for others.
        qDebug() << "XmlRpcObject:" << text << ":" << response.left(4096)
                 << (reply && reply->isOpen() ? reply->peek(4096) : QByteArray());
        emit fault(code, text, reply);
        return;
    }

    QDomDocument doc;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    if (!doc.setContent(response, &errorMessage, &errorLine, &errorColumn)) {
        emit fault(XmlRpcFault::NotWellFormed, notWellFormed(errorLine, errorMessage), reply);
        return;
    }

    // Only the first child of the root decides. An empty root gives an empty kind and ends as a
    // NotXmlRpc fault.
    const QDomNode first = doc.documentElement().firstChild();
    const QString kind = first.isElement() ? first.toElement().tagName().toLower() : QString();
    if (kind == QLatin1String("params")) {
        const QDomNode param = first.firstChild();
        QVariant value;
        // Empty params, as buildResponse() writes for no result, give an invalid variant and still
        // count as success. Only the first param is read.
        if (!param.isNull())
            value = demarshalValue(param.firstChildElement());
        emit aresponse(value, reply);
    } else if (kind == QLatin1String("fault")) {
        // If the fault holds no struct, the map is empty and the code becomes 0.
        const QVariantMap map = demarshalValue(first.firstChildElement()).toMap();
        const QVariant faultString = map.value(QStringLiteral("faultString"));
        // A "string" value arrives as its bytes: read back so that a French fault text keeps
        // its accents.
        const QString faultText = vroXmlRpcText(faultString);
        emit fault(map.value(QStringLiteral("faultCode")).toInt(), faultText, reply);
    } else {
        emit fault(XmlRpcFault::NotXmlRpc, tr("parse error: invalid xml-rpc. not conforming to spec."), reply);
    }
}
