#!/usr/bin/env python3
"""Long Ogg/Vorbis files that stay small, for the conversion tests.

  oggtool.py stretch SHORT.ogg OUT.ogg PACKETS [GRANULE_PER_PACKET]

keeps the three header packets of SHORT.ogg (an oggenc file) and writes PACKETS audio
packets cut to their first byte: each one still chooses a long block, and a packet that
ends before its floor data decodes as silence, so every packet is one block of silence
for two bytes of file. The page granule positions count the samples those packets decode
to, unless GRANULE_PER_PACKET is given (0 gives a stream that claims no length at all).
"""
import collections
import struct
import sys


def crc32_ogg(data):
    table = crc32_ogg.table
    crc = 0
    for b in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ table[((crc >> 24) & 0xFF) ^ b]
    return crc


def _table():
    t = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        t.append(r & 0xFFFFFFFF)
    return t


crc32_ogg.table = _table()


def packets(data):
    pos, cur, out, serial = 0, b"", [], None
    while pos < len(data):
        assert data[pos:pos + 4] == b"OggS", "not an Ogg page at %d" % pos
        serial = struct.unpack("<I", data[pos + 14:pos + 18])[0]
        nseg = data[pos + 26]
        lacing = data[pos + 27:pos + 27 + nseg]
        body = pos + 27 + nseg
        for l in lacing:
            cur += data[body:body + l]
            body += l
            if l < 255:
                out.append(cur)
                cur = b""
        pos = body
    return out, serial


def page(serial, seq, granule, flags, pkts):
    lacing = b""
    for p in pkts:
        n = len(p)
        lacing += b"\xff" * (n // 255) + bytes([n % 255])
    assert len(lacing) <= 255
    head = b"OggS" + bytes([0, flags]) + struct.pack("<qII", granule, serial, seq) + b"\0\0\0\0" \
        + bytes([len(lacing)]) + lacing
    body = b"".join(pkts)
    crc = crc32_ogg(head + body)
    return head[:22] + struct.pack("<I", crc) + head[26:] + body


def main():
    _, cmd, src, dst, count = sys.argv[:5]
    assert cmd == "stretch", cmd
    count = int(count)
    pkts, serial = packets(open(src, "rb").read())
    ident, comment, setup, audio = pkts[0], pkts[1], pkts[2], pkts[3:]
    blocksize_long = 1 << (ident[28] >> 4)
    per_packet = int(sys.argv[5]) if len(sys.argv) > 5 else blocksize_long // 2
    # The most common first byte is the one of the stream's long blocks.
    first = collections.Counter(p[0] for p in audio if p).most_common(1)[0][0]
    tiny = bytes([first])
    with open(dst, "wb") as out:
        seq = 0
        out.write(page(serial, seq, 0, 0x02, [ident]))
        seq += 1
        out.write(page(serial, seq, 0, 0x00, [comment, setup]))
        seq += 1
        done = 0
        while done < count:
            n = min(250, count - done)
            done += n
            # The first packet of a stream decodes to nothing: it only primes the window.
            granule = max(0, done - 1) * per_packet
            out.write(page(serial, seq, granule, 0x04 if done == count else 0x00, [tiny] * n))
            seq += 1


main()
