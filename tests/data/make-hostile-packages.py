#!/usr/bin/env python3
"""Writes the hostile module packages the opening tests feed to the package object.

Each file is a small ".vro" that a careless unpacker would mishandle; the name says how.
Run from this folder: python3 make-hostile-packages.py
"""
import io
import random
import stat
import struct
import zipfile
import zlib


def base(z):
    z.writestr(zipfile.ZipInfo("mimetype"), b"application/virelo")
    z.writestr(zipfile.ZipInfo("virelo"), b"dunmarsh-marbelune")
    z.writestr(zipfile.ZipInfo("version"), b"1.2")


def write(name, entries, extra=None):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
        base(z)
        for entry, data in entries:
            z.writestr(entry, data)
        if extra:
            extra(z)


# An entry climbing out of the unpack folder, between two good ones.
write("entry-dotdot.vro", [("data/avant.txt", b"avant"),
                           ("../virelo-evil-dotdot.txt", b"evil"),
                           ("data/../../virelo-evil-dotdot2.txt", b"evil"),
                           ("data/apres.txt", b"apres")])

# An entry with an absolute name.
write("entry-absolute.vro", [("data/avant.txt", b"avant"),
                             ("/tmp/virelo-evil-absolute.txt", b"evil"),
                             ("data/apres.txt", b"apres")])


# A symbolic link to /tmp, then a file written "through" it.
def symlink(z):
    info = zipfile.ZipInfo("lien")
    info.create_system = 3
    info.external_attr = (stat.S_IFLNK | 0o777) << 16
    z.writestr(info, "/tmp")
    z.writestr("lien/virelo-evil-symlink.txt", b"evil")
    z.writestr("data/apres.txt", b"apres")


write("entry-symlink.vro", [("data/avant.txt", b"avant")], symlink)

# A stored entry whose bytes no longer match the checksum in its headers.
buf = io.BytesIO()
with zipfile.ZipFile(buf, "w", zipfile.ZIP_STORED) as z:
    base(z)
    z.writestr("data/texte.txt", b"Le petit chat dort au soleil." * 4)
raw = bytearray(buf.getvalue())
pos = raw.find(b"Le petit chat")
raw[pos] = ord("l")
open("bad-crc.vro", "wb").write(bytes(raw))

# A package cut in the middle of its last entry (and so without a central directory).
buf = io.BytesIO()
with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
    base(z)
    z.writestr("data/son.ogg", random.Random(5).randbytes(60000))
data = buf.getvalue()
open("truncated.vro", "wb").write(data[: data.find(b"data/son.ogg") + 30000])

# A deflated entry that unpacks to 64 MiB of zeros (a small zip bomb); the tests lower
# the unpack bound below it.
with zipfile.ZipFile("zip-bomb-64mib.vro", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    base(z)
    z.writestr("data/bombe.ogg", b"\0" * (64 * 1024 * 1024))

# Headers that claim an entry of 4 GiB - 1 (past the 2 GiB default bound), with tiny data.
buf = io.BytesIO()
with zipfile.ZipFile(buf, "w", zipfile.ZIP_STORED) as z:
    base(z)
    z.writestr("data/enorme.ogg", b"x" * 16)
raw = bytearray(buf.getvalue())
cd = raw.rfind(b"PK\x01\x02")
while cd >= 0:
    name_len = struct.unpack_from("<H", raw, cd + 28)[0]
    if raw[cd + 46: cd + 46 + name_len] == b"data/enorme.ogg":
        struct.pack_into("<I", raw, cd + 24, 0xFFFFFFFE)
        break
    cd = raw.rfind(b"PK\x01\x02", 0, cd)
open("huge-declared-size.vro", "wb").write(bytes(raw))
