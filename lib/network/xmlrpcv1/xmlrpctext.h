#ifndef XMLRPCTEXT_H
#define XMLRPCTEXT_H

#include <QString>
#include <QVariant>

// The text of a string member of an XML-RPC reply. The client hands a string value over as
// the Latin-1 bytes of its text; a service that sends UTF-8 bytes arrives as those bytes.
// The text ends at the first zero byte and is read as UTF-8 when the bytes are valid UTF-8,
// else as Latin-1, so that both kinds of service show their accents right. An untyped value
// (already a text) is taken as it is; a missing one gives an empty text.
QString vroXmlRpcText(const QVariant &value);

#endif // XMLRPCTEXT_H
