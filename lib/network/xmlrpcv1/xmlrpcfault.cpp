/*
 * Keeps a fault's code and text in one map, which is both what the getters read and what
 * toString() marshals into the response document. Copying takes the map alone and leaves the
 * QObject side, parent included, untouched.
 */
#include "xmlrpcfault.h"

#include "xmlrpcobject.h"

#include <QDomDocument>

namespace {
// Registered while the program loads, so the type can be found by name before any fault exists.
const int faultTypeId = qRegisterMetaType<XmlRpcFault>("XmlRpcFault");
}

XmlRpcFault::XmlRpcFault(int faultCode, const QString &faultString, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(faultTypeId)
    faultMap.insert(QStringLiteral("faultCode"), faultCode);
    faultMap.insert(QStringLiteral("faultString"), faultString);
}

XmlRpcFault::XmlRpcFault(const XmlRpcFault &other)
    : QObject(nullptr), faultMap(other.faultMap)
{
}

XmlRpcFault &XmlRpcFault::operator=(const XmlRpcFault &other)
{
    faultMap = other.faultMap;
    return *this;
}

XmlRpcFault::~XmlRpcFault() = default;

int XmlRpcFault::faultCode() const
{
    return faultMap.value(QStringLiteral("faultCode")).toInt();
}

QString XmlRpcFault::faultString() const
{
    return faultMap.value(QStringLiteral("faultString")).toString();
}

// The map sorts its keys, which is what puts faultCode before faultString in the struct.
QString XmlRpcFault::toString() const
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("methodResponse"));
    doc.appendChild(root);
    QDomElement fault = doc.createElement(QStringLiteral("fault"));
    root.appendChild(fault);
    fault.appendChild(XmlRpcObject::marshalValue(doc, faultMap));
    return doc.toString(1);
}
