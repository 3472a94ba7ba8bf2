// The Ogg/Vorbis readers on a file holding the input: the tag and length reader with a
// seek, then the conversion to wave, which leaves no output when it fails.
#include "fuzzsupport.h"

#include "vireloaudiov1/oggtowave.h"
#include "vireloaudiov1/oggvorbisreader.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeInput(QStringLiteral("input.ogg"), data, size);
    {
        OggVorbisReader reader(path);
        if (reader.readInfos() == 1) {
            (void)reader.title();
            (void)reader.bpm();
            if (reader.open() == 1)
                (void)reader.seek(qint64(reader.duration() * 22050));
        }
    }
    // The wave goes to the disk, not to memory: a small stream may decode to a long one.
    static const QString wave = QString::fromLocal8Bit(qgetenv("VIRELO_FUZZ_DISK_DIR").isEmpty()
        ? QByteArray("/var/tmp") : qgetenv("VIRELO_FUZZ_DISK_DIR"))
        + QStringLiteral("/virelo-fuzz-ogg-%1.wav").arg(QCoreApplication::applicationPid());
    QFile::remove(wave);
    VireloAudioV1::OggToWave converter;
    if (!converter.convert(path, wave) && QFile::exists(wave))
        std::abort();
    QFile::remove(wave);
    return 0;
}
