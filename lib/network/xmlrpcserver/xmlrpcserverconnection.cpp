/*
 * Takes one HTTP POST from a socket through fixed stages: header lines, a slot asked of the
 * server, the body, the call itself, the answer. readFromSocket() runs again whenever data arrives
 * and resumes from the members, m_requestHeader marking the step from header to body and
 * m_answered the end of reading. dispatchCall() then turns the body into arguments, has
 * invokeSlot() run the bound slot, and passes exactly one document to writeAnswer(). A single
 * timer, restarted with a new span at each stage, bounds the waiting on the peer. Deletion goes
 * through the event loop, so the object outlives the signal handler that ends it.
 */
#include "xmlrpcserverconnection.h"

#include "qhttprequestheader/qhttprequestheader.h"
#include "qhttprequestheader/qhttpresponseheader.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcv1/xmlrpcfault.h"
#include "xmlrpcv1/xmlrpcobject.h"

#include <QDateTime>
#include <QDomDocument>
#include <QHostAddress>
#include <QMetaMethod>
#include <QTcpSocket>
#include <QTimer>
#include <QtDebug>

namespace {

// A value that is not a number, zero or negative gives the default, so a limit cannot be switched
// off by setting it to 0.
qint64 limit(const char *key, qint64 defaultValue)
{
    bool ok = false;
    const qint64 value = VireloNetworkSettingsV1::value(QString::fromLatin1(key), defaultValue).toLongLong(&ok);
    return ok && value > 0 ? value : defaultValue;
}

} // namespace

XmlRpcServerConnection::XmlRpcServerConnection(QTcpSocket *connection, QObject *parent)
    : QObject(parent), m_socket(connection)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &XmlRpcServerConnection::readFromSocket);
    // This is also the normal end: once the answer is sent and the socket has disconnected, the
    // connection deletes itself and, as its parent, the socket.
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // A request must arrive whole in time: a silent or slow peer does not hold the connection.
    // Its header must come first, within a few seconds, before it is given a slot.
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this]() {
        qDebug() << (m_requestHeader ? "XML-RPC request not complete in time: connection closed"
                                   : "XML-RPC request header not complete in time: connection closed");
        close();
    });
    // The cap of one hour, 3600000 ms, keeps the value within the int that QTimer takes.
    const qint64 requestTime = qMin<qint64>(limit("xmlrpc/requestTimeout", 30000), 3600 * 1000);
    m_timeout->start(int(qMin<qint64>(limit("xmlrpc/headerTimeout", 5000), requestTime)));
    m_sinceAccepted.start();
    // Bytes that came before readyRead was connected raise no signal of their own. The call is
    // queued because the server connects getMethod and slotWanted only after this constructor
    // returns.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, "readFromSocket", Qt::QueuedConnection);
}

XmlRpcServerConnection::~XmlRpcServerConnection()
{
    delete m_requestHeader;
}

// The object lives on until the event loop deletes it, so callers must return after this. Setting
// m_answered makes any later readFromSocket() do nothing.
void XmlRpcServerConnection::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_answered = true;
    m_timeout->stop();
    m_socket->abort();
    deleteLater();
}

void XmlRpcServerConnection::readFromSocket()
{
    if (m_answered)
        return; // one call per connection
    const qint64 maxHeader = limit("xmlrpc/maxHeaderBytes", 16 * 1024);
    const qint64 maxBody = limit("xmlrpc/maxRequestBytes", 8 * 1024 * 1024);

    while (!m_requestHeader) {
        if (!m_socket->canReadLine()) {
            // Bytes without a line end count too, or an endless line would never meet the limit:
            // 16000 read plus 500 buffered exceeds 16384.
            if (m_headerBytes + m_socket->bytesAvailable() > maxHeader) {
                qDebug() << "XML-RPC request header too long: connection closed";
                close();
            }
            return;
        }
        // One byte over the limit is enough for the check below to notice an overlong line without
        // reading all of it.
        const QByteArray line = m_socket->readLine(maxHeader + 1);
        m_headerBytes += line.size();
        if (m_headerBytes > maxHeader) {
            qDebug() << "XML-RPC request header too long: connection closed";
            close();
            return;
        }
        headerText += QString::fromUtf8(line);
        if (line != "\r\n")
            continue;
        m_requestHeader = new QHttpRequestHeader(headerText);
        if (!m_requestHeader->isValid()) {
            qDebug() << "Invalid Header";
            close();
            return;
        }
        if (m_requestHeader->method() != QLatin1String("POST")) {
            qDebug() << "No Post!";
            close();
            return;
        }
        if (m_requestHeader->contentLength() == 0) {
            qDebug() << "No Content Length";
            close();
            return;
        }
        if (qint64(m_requestHeader->contentLength()) > maxBody) {
            qDebug() << "XML-RPC request too large:" << m_requestHeader->contentLength() << "bytes; connection closed";
            close();
            return;
        }
        bool granted = false;
        // The server's answer is in granted when emit returns. With nobody connected it stays
        // false and the connection is closed.
        emit slotWanted(this, &granted);
        if (!granted) {
            qDebug() << "XML-RPC server busy: connection from" << m_socket->peerAddress().toString() << "closed";
            close();
            return;
        }
        m_slotHeld = true;
        m_slotTakenAt = QDateTime::currentMSecsSinceEpoch();
        // The whole request, header included, has the request time.
        const qint64 requestTime = qMin<qint64>(limit("xmlrpc/requestTimeout", 30000), 3600 * 1000);
        // With 30000 ms for the request and a header that took 1200, the body has 28800 left; a
        // time already used up gives 0 and fires at once.
        m_timeout->start(int(qMax<qint64>(0, requestTime - m_sinceAccepted.elapsed())));
    }

    const qint64 length = qint64(m_requestHeader->contentLength());
    // The bytes stay in the socket's buffer until the body is whole: with 120 of 300 there, the
    // next readyRead tries again.
    if (m_socket->bytesAvailable() < length)
        return; // wait for the rest
    QByteArray body = m_socket->read(length);
    // NUL is no XML character; cutting there lets a body that ends in a C string terminator still
    // parse.
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    // Set before the call, since a slot that runs an event loop could bring readyRead back in
    // here. The timer stops as well, so the slot's own running time is not held against the peer.
    m_answered = true;
    m_timeout->stop();
    dispatchCall(QString::fromUtf8(body));
}

void XmlRpcServerConnection::dispatchCall(const QString &body)
{
    int faultCode = 0;
    QString faultText;
    QDomDocument document;
    if (!XmlRpcObject::vroScreenDocument(body, &faultCode, &faultText) || !document.setContent(body)) {
        // The reason the screening gave, after the usual text, tells a peer which limit it met.
        const QString reason = faultText.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(faultText);
        writeAnswer(XmlRpcFault(-32700, QStringLiteral("parse error: not well formed") + reason).toString());
        return;
    }
    const QDomElement root = document.documentElement();
    const QDomElement methodName = root.firstChildElement(QStringLiteral("methodName"));
    const QDomElement params = root.firstChildElement(QStringLiteral("params"));
    if (methodName.isNull()) {
        writeAnswer(XmlRpcFault(XmlRpcFault::NotXmlRpc, QStringLiteral("server error: invalid xml-rpc. not conforming to spec")).toString());
        return;
    }
    QObject *receiver = nullptr;
    const char *slot = nullptr;
    emit getMethod(methodName.text(), &receiver, &slot);
    if (!receiver || !slot) {
        writeAnswer(XmlRpcFault(XmlRpcFault::MethodNotFound, QStringLiteral("server error: requested method not found")).toString());
        return;
    }
    // A param without a value element gives an invalid QVariant, which keeps its place in the list
    // and makes invokeSlot() refuse the call.
    QVariantList args;
    for (QDomNode node = params.firstChild(); !node.isNull(); node = node.nextSibling())
        args << XmlRpcObject::demarshalValue(node.firstChildElement());

    QVariant result;
    if (!invokeSlot(receiver, slot, args, &result)) {
        writeAnswer(XmlRpcFault(XmlRpcFault::InvalidParameters, QStringLiteral("server error: invalid method parameters")).toString());
        return;
    }
    if (result.userType() == qMetaTypeId<XmlRpcFault>())
        writeAnswer(result.value<XmlRpcFault>().toString());
    else
        writeAnswer(XmlRpcObject::buildResponse(result));
}

// Finds the overload whose parameter types equal the decoded ones exactly. An int followed by a
// typed string needs a slot taking (int, QByteArray), as demarshalling hands typed strings over as
// bytes. Empty means no such overload.
QByteArray XmlRpcServerConnection::findReturnType(const QMetaObject *meta, const char *slot,
                                                  const QList<QByteArray> &argTypes)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != slot)
            continue;
        if (method.parameterTypes() == argTypes)
            return QByteArray(method.typeName());
    }
    return QByteArray();
}

bool XmlRpcServerConnection::invokeSlot(QObject *receiver, const char *slot, const QVariantList &args, QVariant *result)
{
    if (args.size() > 10)
        return false;
    QList<QByteArray> types;
    for (const QVariant &arg : args) {
        // A nil value has no type a slot could take.
        if (!arg.isValid())
            return false;
        types << QByteArray(arg.typeName());
    }
    const QByteArray returnType = findReturnType(receiver->metaObject(), slot, types);

    QVariant returned;
    QGenericReturnArgument returnArgument;
    if (!returnType.isEmpty() && returnType != "void") {
        // The slot writes straight into returned here; for other types returned is first given a
        // default value of that type, whose storage the slot fills.
        if (returnType == "QVariant") {
            returnArgument = Q_RETURN_ARG(QVariant, returned);
        } else {
            const int type = QMetaType::type(returnType.constData());
            if (type == QMetaType::UnknownType)
                return false;
            returned = QVariant(type, nullptr);
            returnArgument = QGenericReturnArgument(returnType.constData(), returned.data());
        }
    }

    QGenericArgument arguments[10];
    for (int i = 0; i < args.size(); ++i)
        arguments[i] = QGenericArgument(args.at(i).typeName(), args.at(i).constData());
    // Unused arguments stay empty, which ends the list for Qt. A receiver in another thread would
    // get a queued call, which cannot return a value, so a slot with a result must live in this
    // thread.
    const bool ok = QMetaObject::invokeMethod(receiver, slot, Qt::AutoConnection, returnArgument, arguments[0],
                                              arguments[1], arguments[2], arguments[3], arguments[4], arguments[5],
                                              arguments[6], arguments[7], arguments[8], arguments[9]);
    if (!ok)
        return false;
    *result = returned.isValid() ? returned : QVariant();
    return true;
}

void XmlRpcServerConnection::writeAnswer(const QString &document)
{
    QHttpResponseHeader header(200, QStringLiteral("Ok"));
    header.setValue(QStringLiteral("Server"), QStringLiteral("VroXmlRpc/0.1"));
    header.setValue(QStringLiteral("Content-Type"), QStringLiteral("text/xml"));
    header.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    m_socket->write(header.toString().toUtf8());
    m_socket->write(document.toUtf8());
    // A peer that never reads its answer does not hold the connection either.
    m_timeout->start(int(qMin<qint64>(limit("xmlrpc/requestTimeout", 30000), 3600 * 1000)));
    // Closes only after the buffered answer has been written. No length is set above, so the end
    // of the connection marks the end of the body.
    m_socket->disconnectFromHost();
}
