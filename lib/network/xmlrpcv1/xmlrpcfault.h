#ifndef XMLRPCFAULT_H
#define XMLRPCFAULT_H

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

// One XML-RPC fault: a code and a text, with its own response document. A plain value
// object that a QVariant can carry (a server slot returns one to answer with a fault).
class XmlRpcFault : public QObject
{
    Q_OBJECT
public:
    // The fault codes this framework itself gives; the others come from the peer.
    static constexpr int NotWellFormed = -32700;    // not well-formed, or refused by the screening
    static constexpr int NotXmlRpc = -32600;        // well-formed, but no XML-RPC call or response
    static constexpr int MethodNotFound = -32601;   // server: no such method
    static constexpr int InvalidParameters = -32602; // server: the method refused its parameters
    static constexpr int TransportFailure = -32300; // client: the network reply failed
    static constexpr int TimeLimitReached = -32301; // client: the reply took longer than the
                                                    // total time limit and was given up

    XmlRpcFault(int faultCode = 0, const QString &faultString = QString(), QObject *parent = nullptr);
    // A copy holds the same code and text. It takes no parent: copies live inside QVariants
    // and on the stack, where a parent deleting them would free memory it does not own.
    XmlRpcFault(const XmlRpcFault &other);
    // Takes the code and text; the parent stays. A server slot returns faults by value.
    XmlRpcFault &operator=(const XmlRpcFault &other);
    ~XmlRpcFault() override;

    int faultCode() const;
    QString faultString() const;
    // The fault response document: methodResponse > fault > value > struct of
    // "faultCode" (int) then "faultString" (string).
    QString toString() const;

    // "faultCode" (int) and "faultString" (QString).
    QVariantMap faultMap;
};

Q_DECLARE_METATYPE(XmlRpcFault)

#endif // XMLRPCFAULT_H
