// The cipher. The first byte chooses: deciphering the rest as it stands (bytes or text),
// or enciphering it, corrupting the cipher text at the places the input names, and
// deciphering that (which reaches the inflation and integrity checks with a well-formed
// start), or a round trip that must give back the plain text.
#include "fuzzsupport.h"

#include "simplecrypt/simplecrypt.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const QByteArray rest = FuzzSupport::bytes(data + 1, size - 1);
    SimpleCrypt crypt(Q_UINT64_C(0x0c2ad4a4acb9f023));
    // A small bound on what deciphering may give: the bound itself is fuzzed, and runs stay short.
    crypt.setMaximumPlaintextSize(1024 * 1024);
    crypt.setCompressionMode(SimpleCrypt::CompressionMode((mode >> 2) % 3));
    crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode((mode >> 4) % 3));
    switch (mode & 3) {
    case 0:
        (void)crypt.decipherBytes(rest);
        break;
    case 1:
        (void)crypt.decipherText(QString::fromLatin1(rest));
        break;
    case 2: {
        // The last bytes (up to 8) are pairs of position and mask.
        const int pairs = qMin(4, rest.size() / 2);
        const QByteArray plain = rest.left(rest.size() - 2 * pairs);
        QByteArray cipher = crypt.encipherBytes(plain);
        for (int i = 0; i < pairs && !cipher.isEmpty(); ++i) {
            const int at = uint8_t(rest.at(rest.size() - 2 * pairs + 2 * i)) % cipher.size();
            cipher[at] = char(cipher.at(at) ^ rest.at(rest.size() - 2 * pairs + 2 * i + 1));
        }
        (void)crypt.decipherBytes(cipher);
        break;
    }
    default: {
        const QByteArray cipher = crypt.encipherBytes(rest);
        if (crypt.lastError() != SimpleCrypt::ErrorNoError)
            std::abort();
        const QByteArray back = crypt.decipherBytes(cipher);
        if (back != rest || crypt.lastError() != SimpleCrypt::ErrorNoError)
            std::abort();
        break;
    }
    }
    return 0;
}
