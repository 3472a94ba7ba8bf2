/*
 * Builds RIFF/WAVE bytes by hand and runs command-line sound tools to make or inspect files. The
 * byte helpers nest: a body from pcmFormat goes into chunk, joined chunks go into riff, and
 * writeFile puts the result on disk. The tool helpers go through TestSupport::run and report
 * failure by their return value, so callers have to check it.
 */
#ifndef AUDIOFIXTURES_H
#define AUDIOFIXTURES_H

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "testsupport.h"

// Small sound files for the wave/Ogg tests, made at test time.
namespace AudioFixtures {

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()));
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()));
    return b;
}

// The default value of announced means "use the real size"; another value writes a size field that
// disagrees with the body. An odd body gets a zero byte that the size does not count: 3 bytes give
// 4 + 4 + 3 + 1 = 12, with 3 announced.
inline QByteArray chunk(const QByteArray &id, const QByteArray &body, quint32 announced = 0xffffffffu)
{
    QByteArray c = id + le32(announced == 0xffffffffu ? quint32(body.size()) : announced) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// Returns the 16-byte body without its chunk header. For 2 channels, 44100 Hz and 16 bits, a frame
// takes 2 * 16 / 8 = 4 bytes and a second 176400.
inline QByteArray pcmFormat(quint16 channels, quint32 rate, quint16 bits, quint16 tag = 1)
{
    const quint16 align = quint16(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

// The size field counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size itself.
inline QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// sox -n -r RATE -c CHANNELS -b BITS path synth SECONDS <synth...>
inline bool soxSynth(const QString &path, int rate, int channels, int bits, double seconds,
                     const QStringList &synth = { QStringLiteral("sine"), QStringLiteral("440") })
{
    // The order matters to sox: -n is the empty input, and the format options after it apply to
    // the output path they precede.
    QStringList args { QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate),
                       QStringLiteral("-c"), QString::number(channels), QStringLiteral("-b"),
                       QString::number(bits), path, QStringLiteral("synth"),
                       QString::number(seconds) };
    args << synth;
    const TestSupport::Run r = TestSupport::run(QStringLiteral("sox"), args);
    return r.finished && r.exitCode == 0;
}

// A wave made by sox, encoded by oggenc with the given extra arguments.
inline bool oggenc(const QString &wave, const QString &ogg, const QStringList &extra = {})
{
    QStringList args { QStringLiteral("-Q"), QStringLiteral("-o"), ogg };
    args << extra << wave;
    const TestSupport::Run r = TestSupport::run(QStringLiteral("oggenc"), args);
    return r.finished && r.exitCode == 0;
}

inline QString tool(const QString &program, const QStringList &args)
{
    const TestSupport::Run r = TestSupport::run(program, args);
    return QString::fromUtf8(r.out + r.err);
}

// "Playback length: 1m:02.345s" of ogginfo, in seconds; -1 when absent.
inline double ogginfoLength(const QString &ogg)
{
    const QString out = tool(QStringLiteral("ogginfo"), { ogg });
    const QRegularExpression re(QStringLiteral("Playback length: (\\d+)m:([0-9.]+)s"));
    const QRegularExpressionMatch m = re.match(out);
    if (!m.hasMatch())
        return -1;
    // "1m:02.345s" gives 1 * 60 + 2.345 = 62.345.
    return m.captured(1).toInt() * 60 + m.captured(2).toDouble();
}

} // namespace AudioFixtures

#endif // AUDIOFIXTURES_H
