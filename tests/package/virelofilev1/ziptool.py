#!/usr/bin/env python3
"""What outside readers see of a package, for the package tests.

  ziptool.py list ZIP          one line per entry: name|method|size (after a full CRC test)
  ziptool.py read ZIP NAME     the entry's bytes on standard output
  ziptool.py sidedocs ZIP      the meta.xml children, creator | title, the manifest entries
  ziptool.py make ZIP SIZE NAME=TEXT...   a deflated zip; "@pad=N" adds a stored filler,
                               and SIZE >= 0 pads the file to exactly SIZE bytes by its comment
  ziptool.py zeros ZIP COUNT SIZE PREFIX [badcrc]   COUNT deflated entries PREFIXnnnn.bin of
                               SIZE zero bytes; "badcrc" adds a last stored entry whose data
                               do not match their checksum
  ziptool.py overlap ZIP same COUNT SIZE   COUNT entries whose central records all point at
                               one deflated block of SIZE zero bytes
  ziptool.py overlap ZIP inside 0 SIZE     a stored entry whose data hold a whole second entry
                               (local header and data), listed as an entry of its own
"""
import os
import struct
import sys
import zlib
import xml.etree.ElementTree as ET
import zipfile


def main():
    cmd, path = sys.argv[1], sys.argv[2]
    if cmd == "list":
        with zipfile.ZipFile(path) as z:
            assert z.testzip() is None
            for i in z.infolist():
                print("%s|%d|%d" % (i.filename, i.compress_type, i.file_size))
    elif cmd == "read":
        sys.stdout.buffer.write(zipfile.ZipFile(path).read(sys.argv[3]))
    elif cmd == "sidedocs":
        z = zipfile.ZipFile(path)
        m = ET.fromstring(z.read("meta.xml"))
        meta = m.find("{urn:oasis:names:tc:opendocument:xmlns:office:1.0}meta")
        print([c.tag.split("}")[1] for c in meta])
        dc = "{http://purl.org/dc/elements/1.1/}"
        print(meta.find(dc + "creator").text, "|", meta.find(dc + "title").text)
        man = ET.fromstring(z.read("META-INF/manifest.xml"))
        ns = "{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}"
        print([(e.get(ns + "full-path"), e.get(ns + "media-type")) for e in man])
        ET.fromstring(z.read("content.xml"))
        ET.fromstring(z.read("manifest.rdf"))
    elif cmd == "make":
        size = int(sys.argv[3])
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
            for arg in sys.argv[4:]:
                name, _, text = arg.partition("=")
                if name == "@pad":
                    z.writestr(zipfile.ZipInfo("data/pad.bin"), b"p" * int(text))
                else:
                    z.writestr(name, text.encode())
        if size >= 0:
            missing = size - os.path.getsize(path)
            assert 0 <= missing < 65536, missing
            with zipfile.ZipFile(path, "a") as z:
                z.comment = b"c" * missing
            assert os.path.getsize(path) == size
    elif cmd == "zeros":
        count, size, prefix = int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
            z.writestr("mimetype", b"application/virelo")
            for i in range(count):
                z.writestr("%s%04d.bin" % (prefix, i), bytes(size))
            if sys.argv[6:] == ["badcrc"]:
                z.writestr(zipfile.ZipInfo("data/zz-abime.txt"), b"contenu intact")
        if sys.argv[6:] == ["badcrc"]:
            with open(path, "r+b") as f:
                raw = f.read()
                at = raw.rindex(b"contenu intact")
                f.seek(at)
                f.write(b"C")
    elif cmd == "overlap":
        overlap(path, sys.argv[3], int(sys.argv[4]), int(sys.argv[5]))


def local_header(name, method, crc, csize, usize):
    return struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0x21, crc, csize, usize,
                       len(name), 0) + name


def central_record(name, method, crc, csize, usize, offset):
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0x21, crc, csize,
                       usize, len(name), 0, 0, 0, 0, 0, offset) + name


def end_record(count, cd_size, cd_offset):
    return struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, cd_size, cd_offset, 0)


def overlap(path, mode, count, size):
    data = bytes(size)
    crc = zlib.crc32(data)
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(data) + packer.flush()
    if mode == "same":
        # One local header and its block; every central record names it.
        names = [b"data/f%04d.bin" % i for i in range(count)]
        body = local_header(names[0], 8, crc, len(packed), size) + packed
        central = b"".join(central_record(n, 8, crc, len(packed), size, 0) for n in names)
    else:
        inner_name = b"data/dedans.bin"
        inner = local_header(inner_name, 8, crc, len(packed), size) + packed
        outer_name = b"data/dehors.bin"
        outer_head = local_header(outer_name, 0, zlib.crc32(inner), len(inner), len(inner))
        body = outer_head + inner
        names = [outer_name, inner_name]
        central = central_record(outer_name, 0, zlib.crc32(inner), len(inner), len(inner), 0) \
            + central_record(inner_name, 8, crc, len(packed), size, len(outer_head))
    with open(path, "wb") as f:
        f.write(body + central + end_record(len(names), len(central), len(body)))


main()
