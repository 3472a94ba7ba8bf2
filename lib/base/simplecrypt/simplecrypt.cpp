#include "simplecrypt.h"

#include <QAtomicInteger>
#include <QCryptographicHash>
#include <QDataStream>
#include <QRandomGenerator>
#include <QtDebug>

#include <zlib.h>

#ifndef VIRELO_LOCAL_MESSAGE_KEY
#error "VIRELO_LOCAL_MESSAGE_KEY is set by cmake/virelokey.cmake"
#endif

namespace {

const char cipherVersion = 3;
const char flagCompression = 0x01;
const char flagChecksum = 0x02;
const char flagHash = 0x04;
// Inflates the zlib stream, writing into out (of size room) or, when out is null, only
// counting; stops once more than limit bytes came out. The count made, or -1 for a damaged
// stream or one cut before its end marker.
qint64 inflateStream(const char *data, qint64 size, char *out, qint64 room, qint64 limit)
{
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return -1;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(size);
    char scratch[16 * 1024];
    qint64 produced = 0;
    int status = Z_OK;
    while (produced <= limit) {
        char *target = out ? out + produced : scratch;
        const qint64 space = out ? qMin<qint64>(room - produced, 1 << 20) : qint64(sizeof scratch);
        if (space <= 0)
            break;
        stream.next_out = reinterpret_cast<Bytef *>(target);
        stream.avail_out = uInt(space);
        status = inflate(&stream, Z_NO_FLUSH);
        produced += space - qint64(stream.avail_out);
        if (status == Z_STREAM_END)
            break;
        if (status != Z_OK && !(status == Z_BUF_ERROR && stream.avail_out == 0))
            break;
    }
    inflateEnd(&stream);
    if (produced > limit)
        return produced;
    return status == Z_STREAM_END ? produced : -1;
}

// qUncompress for the form qCompress writes (the count of uncompressed bytes, big-endian,
// then a zlib stream), but never holding more than maxSize bytes: the announced count is
// only a hint, and a stream can inflate far beyond it. The stream is first inflated without
// keeping anything, to learn its size, then once more into a buffer of exactly that size.
// Empty, with *tooLarge set, past the bound; empty on a damaged stream.
QByteArray boundedUncompress(const QByteArray &data, int maxSize, bool *tooLarge)
{
    *tooLarge = false;
    if (data.size() < 4)
        return QByteArray();
    const quint32 announced = (quint32(uchar(data.at(0))) << 24) | (quint32(uchar(data.at(1))) << 16)
                              | (quint32(uchar(data.at(2))) << 8) | quint32(uchar(data.at(3)));
    if (announced > quint32(maxSize)) {
        *tooLarge = true;
        return QByteArray();
    }
    const qint64 size = inflateStream(data.constData() + 4, data.size() - 4, nullptr, 0, maxSize);
    if (size > maxSize) {
        *tooLarge = true;
        return QByteArray();
    }
    if (size < 0)
        return QByteArray();
    // One byte to spare, so that the stream's end is always seen with room left.
    QByteArray out(int(size) + 1, Qt::Uninitialized);
    if (inflateStream(data.constData() + 4, data.size() - 4, out.data(), size + 1, size) != size)
        return QByteArray();
    out.truncate(int(size));
    return out;
}

QAtomicInteger<quint64> &sharedKey()
{
    static QAtomicInteger<quint64> key(quint64(VIRELO_LOCAL_MESSAGE_KEY));
    return key;
}

QByteArray checksumBytes(const QByteArray &payload)
{
    QByteArray field;
    QDataStream stream(&field, QIODevice::WriteOnly);
    stream << qint16(qChecksum(payload.constData(), uint(payload.size())));
    return field;
}

} // namespace

SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(quint64 key) : m_key(key)
{
    splitKey();
}

quint64 SimpleCrypt::platformKey()
{
    return sharedKey().loadAcquire();
}

void SimpleCrypt::setPlatformKey(quint64 key)
{
    sharedKey().storeRelease(key);
}

void SimpleCrypt::setCipherKey(quint64 key)
{
    m_key = key;
    splitKey();
}

void SimpleCrypt::splitKey()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = char((m_key >> (8 * i)) & 0xff);
}

QByteArray SimpleCrypt::encipherBytes(const QByteArray &plaintext)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    QByteArray payload = plaintext;
    char flags = 0;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(payload, 9);
        flags |= flagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(payload, 9);
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= flagCompression;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= flagChecksum;
        integrity = checksumBytes(payload);
    } else if (m_protectionMode == ProtectionHash) {
        flags |= flagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    // The lead byte makes every later byte of the chain differ between two cipher texts of
    // the same message; it need not be reproducible, so it comes from the system generator.
    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    body.append(char(QRandomGenerator::global()->generate() & 0xff));
    body.append(integrity);
    body.append(payload);

    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(body.at(i) ^ m_keyParts.at(i % 8) ^ last);
        last = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(cipherVersion);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QByteArray SimpleCrypt::encipherBytes(const QString &plaintext)
{
    return encipherBytes(plaintext.toUtf8());
}

QString SimpleCrypt::encipherText(const QString &plaintext)
{
    return encipherText(plaintext.toUtf8());
}

QString SimpleCrypt::encipherText(const QByteArray &plaintext)
{
    const QByteArray cipher = encipherBytes(plaintext);
    if (cipher.isEmpty())
        return QString();
    return QString::fromLatin1(cipher.toBase64());
}

QByteArray SimpleCrypt::decipherBytes(const QByteArray &cipher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cipher.isEmpty() || cipher.at(0) != cipherVersion) {
        m_lastError = ErrorUnknownVersion;
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }
    const char flags = cipher.size() > 1 ? cipher.at(1) : char(0);
    QByteArray body = cipher.mid(2);

    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char current = body.at(i);
        body[i] = char(current ^ last ^ m_keyParts.at(i % 8));
        last = current;
    }
    body.remove(0, 1); // lead byte

    if (flags & flagChecksum) {
        if (body.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(2);
        body.remove(0, 2);
        if (stored != checksumBytes(body)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & flagHash) {
        if (body.size() < 20) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (stored != QCryptographicHash::hash(body, QCryptographicHash::Sha1)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    if (flags & flagCompression) {
        bool tooLarge = false;
        body = boundedUncompress(body, m_maxPlaintextSize, &tooLarge);
        if (tooLarge) {
            qWarning() << "Refused cypher text inflating beyond" << m_maxPlaintextSize << "bytes.";
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (body.size() > m_maxPlaintextSize) {
        m_lastError = ErrorIntegrityFailed;
        return QByteArray();
    }

    m_lastError = ErrorNoError;
    return body;
}

QByteArray SimpleCrypt::decipherBytes(const QString &cipherText)
{
    return decipherBytes(QByteArray::fromBase64(cipherText.toLatin1()));
}

QString SimpleCrypt::decipherText(const QString &cipherText)
{
    return decipherText(QByteArray::fromBase64(cipherText.toLatin1()));
}

QString SimpleCrypt::decipherText(const QByteArray &cipher)
{
    return QString::fromUtf8(decipherBytes(cipher));
}
