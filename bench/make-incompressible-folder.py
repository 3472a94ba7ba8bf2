#!/usr/bin/env python3
"""Writes a module folder of incompressible pictures and sounds for the timing programs.

  make-incompressible-folder.py FOLDER [TOTAL_MIB] [LARGEST_MIB]

Half the bytes are noise pictures (valid PNG files whose pixels are random), half noise
"sounds" (random bytes named .ogg); with LARGEST_MIB one sound of that size is added, to
see whether memory grows with the largest entry. Random bytes come from a fixed seed.
"""
import os
import random
import struct
import sys
import zlib


def png(path, width, height, rng):
    raw = b"".join(b"\0" + rng.randbytes(width * 3) for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 0)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1]
    total = int(sys.argv[2]) if len(sys.argv) > 2 else 16
    largest = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    rng = random.Random(2014)
    data = os.path.join(folder, "data")
    os.makedirs(os.path.join(folder, "conf"), exist_ok=True)
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(folder, "conf", "modules.conf"), "w") as f:
        f.write("[General]\nversion=1.2\ntitre=Bruit\n")
    count = total  # 1 MiB per file, half pictures and half sounds
    for i in range(count):
        if i % 2 == 0:
            png(os.path.join(data, "image%02d.png" % i), 592, 590, rng)
        else:
            with open(os.path.join(data, "son%02d.ogg" % i), "wb") as f:
                f.write(rng.randbytes(1024 * 1024))
    if largest:
        with open(os.path.join(data, "grand-son.ogg"), "wb") as f:
            for _ in range(largest):
                f.write(rng.randbytes(1024 * 1024))


main()
