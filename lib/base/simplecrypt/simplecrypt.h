#ifndef SIMPLECRYPT_H
#define SIMPLECRYPT_H

#include <QByteArray>
#include <QString>
#include <QVector>

// The small symmetric cipher of the local messages between the platform's programs.
// Its cipher text (version byte, flags byte, chained body) is shared with the platform's
// other programs and is produced and accepted byte for byte.
class SimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    // An object without key: every operation fails with ErrorNoKeySet.
    SimpleCrypt();
    // An object holding the key (automatic compression, checksum).
    explicit SimpleCrypt(quint64 key);

    // The key every program of the platform shares (fixed when the program is built,
    // replaceable for the whole process with setPlatformKey).
    static quint64 platformKey();
    static void setPlatformKey(quint64 key);

    // Replaces the key.
    void setCipherKey(quint64 key);
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    // Largest plain text deciphering gives (64 MiB by default): a cipher text whose
    // compressed body inflates beyond it fails with ErrorIntegrityFailed, whatever size it
    // announces, and nothing beyond it is ever held.
    void setMaximumPlaintextSize(int bytes) { m_maxPlaintextSize = qBound(0, bytes, 0x7fff0000); }
    int maximumPlaintextSize() const { return m_maxPlaintextSize; }
    // Outcome of the last enciphering or deciphering.
    Error lastError() const { return m_lastError; }

    // The cipher text of the bytes (of the text's UTF-8 bytes); empty without key.
    QByteArray encipherBytes(const QByteArray &plaintext);
    QByteArray encipherBytes(const QString &plaintext);
    // The base64 text form of the cipher text; empty without key.
    QString encipherText(const QString &plaintext);
    QString encipherText(const QByteArray &plaintext);

    // The plain bytes of a cipher text (of a base64 text form); empty on failure.
    QByteArray decipherBytes(const QByteArray &cipher);
    QByteArray decipherBytes(const QString &cipherText);
    // The plain text (UTF-8) of a base64 text form (of a cipher text); empty on failure.
    QString decipherText(const QString &cipherText);
    QString decipherText(const QByteArray &cipher);

private:
    void splitKey();

    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
    int m_maxPlaintextSize = 64 * 1024 * 1024;
};

#endif // SIMPLECRYPT_H
