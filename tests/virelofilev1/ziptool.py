#!/usr/bin/env python3
"""What outside readers see of a package, for the package tests.

  ziptool.py list ZIP          one line per entry: name|method|size (after a full CRC test)
  ziptool.py read ZIP NAME     the entry's bytes on standard output
  ziptool.py sidedocs ZIP      the meta.xml children, creator | title, the manifest entries
  ziptool.py make ZIP SIZE NAME=TEXT...   a deflated zip; "@pad=N" adds a stored filler,
                               and SIZE >= 0 pads the file to exactly SIZE bytes by its comment
"""
import os
import sys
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


main()
