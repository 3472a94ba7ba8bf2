/*
 * Turns the bytes of a string member back into text, trying strict UTF-8 first and falling back to
 * Latin-1.
 */
#include "xmlrpctext.h"

#include <QTextCodec>

QString vroXmlRpcText(const QVariant &value)
{
    if (value.type() == QVariant::String)
        return value.toString();
    QByteArray bytes = value.toByteArray();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    // remainingChars catches a UTF-8 sequence cut short at the end, which invalidChars does not
    // count.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLatin1(bytes);
}
