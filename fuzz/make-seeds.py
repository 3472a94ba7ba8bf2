#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/ (the output is
committed; run again only to change the seeds). Needs sox and oggenc for the sound seeds.

  fuzz/make-seeds.py
"""
import io
import os
import shutil
import struct
import subprocess
import tempfile
import zipfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(TOP, "fuzz", "corpus")


def put(target, name, data):
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def response(inner):
    return '<?xml version="1.0"?>\n<methodResponse>%s</methodResponse>\n' % inner


VALUES = [
    "<value><int>42</int></value>",
    "<value><i4>-7</i4></value>",
    "<value><boolean>1</boolean></value>",
    "<value><double>3.25</double></value>",
    "<value><string>élève &amp; maître</string></value>",
    "<value>texte nu</value>",
    "<value><base64>SGVsbG8=</base64></value>",
    "<value><dateTime.iso8601>20261218T10:20:30</dateTime.iso8601></value>",
    "<value><nil/></value>",
    "<value><array><data><value><int>1</int></value><value><string>b</string></value></data></array></value>",
    "<value><struct><member><name>a</name><value><int>1</int></value></member>"
    "<member><name>b</name><value><array><data/></array></value></member></struct></value>",
]


def xmlrpc():
    for i, v in enumerate(VALUES):
        put("xmlrpc_response", "value-%02d.xml" % i, response("<params><param>%s</param></params>" % v))
    put("xmlrpc_response", "fault.xml", response(
        "<fault><value><struct><member><name>faultCode</name><value><int>4</int></value></member>"
        "<member><name>faultString</name><value><string>Trop de paramètres</string></value></member>"
        "</struct></value></fault>"))
    put("xmlrpc_response", "empty-params.xml", response("<params/>"))
    put("xmlrpc_response", "doctype.xml", '<?xml version="1.0"?><!DOCTYPE a [<!ENTITY e "x">]><methodResponse/>')
    for i, v in enumerate(VALUES[:6] + VALUES[9:]):
        body = ('<?xml version="1.0"?><methodCall><methodName>examples.echo</methodName>'
                "<params><param>%s</param><param><value><int>2</int></value></param></params></methodCall>" % v)
        head = "POST /RPC2 HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\nContent-Length: %d\r\n\r\n" % len(body.encode())
        put("xmlrpc_request", "call-%02d.txt" % i, head + body)
    put("xmlrpc_request", "no-params.txt", "POST / HTTP/1.1\r\nContent-Length: 60\r\n\r\n"
        "<methodCall><methodName>system.listMethods</methodName></methodCall>")


def lom():
    with zipfile.ZipFile(os.path.join(TOP, "data", "le-petit-chat.vro")) as z:
        shipped = z.read("lom.xml")
    for kind in range(3):
        put("lom_import", "shipped-%d.xml" % kind, bytes([kind]) + shipped)
    small = ('<?xml version="1.0" encoding="UTF-8"?>\n<lom xmlns="http://ltsc.ieee.org/xsd/LOM">'
             "<general><title><string language=\"fre\">Titre</string></title><language>fre</language>"
             "<keyword><string language=\"fre\">mot</string></keyword></general>"
             "<lifeCycle><contribute><role><source>LOMv1.0</source><value>author</value></role>"
             "<entity>BEGIN:VCARD\nVERSION:3.0\nFN:Anne\nN:Anne;;;\nORG:École\nEND:VCARD</entity>"
             "<entity>BEGIN:VCARD\nVERSION:2.1\nFN:Bob\nEND:VCARD</entity>"
             "<date><dateTime>2020-01-02</dateTime></date></contribute>"
             "<contribute><role><source>LOMv1.0</source><value>publisher</value></role>"
             "<entity>BEGIN:VCARD\nFN:Éditions\nEND:VCARD</entity></contribute></lifeCycle>"
             "<technical><format>application/virelo</format><location>https://exemple.test/a</location></technical>"
             "<educational><learningResourceType><source>LOMv1.0</source><value>exercise</value></learningResourceType></educational>"
             "<classification><purpose><source>LOMv1.0</source><value>discipline</value></purpose></classification>"
             "</lom>\n")
    for kind in range(3):
        put("lom_import", "small-%d.xml" % kind, bytes([kind]).decode() + small)


def vcard():
    put("vcard", "v21.vcf", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Durand;Anne;;;\r\nFN:Anne Durand\r\n"
        "TEL;HOME;VOICE:+33 1 02 03 04 05\r\nEMAIL;PREF;INTERNET:anne@exemple.test\r\nEND:VCARD\r\n")
    put("vcard", "v30-folded.vcf", "BEGIN:VCARD\nVERSION:3.0\nFN:Un nom\n  qui continue\nNOTE;ENCODING=QUOTED-PRINTABLE:"
        "caf=C3=A9=\n au lait\nORG:École;Classe\nADR;TYPE=work:;;1 rue;Ville;;75000;France\nEND:VCARD\n")
    put("vcard", "two-cards.vcf", "BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nVERSION:2.1\nFN:B\nX-LONG;A=1;B=2,3:v\\;w\nEND:VCARD\n")


def simplecrypt():
    texts = [b"", b"Bonjour", "élève".encode(), b"a" * 300, bytes(range(64))]
    for i, t in enumerate(texts):
        for mode in (0x03, 0x07, 0x13, 0x27, 0x02, 0x0a, 0x26):
            put("simplecrypt", "m%02x-%d.bin" % (mode, i), bytes([mode]) + t + (b"\x05\x41\x09\x10" if mode & 3 == 2 else b""))
    put("simplecrypt", "raw-v3.bin", b"\x00\x03\x01" + b"x" * 20)
    put("simplecrypt", "text.bin", b"\x01AwEB3wlNXnQ=")


def chunk(ident, body):
    return ident + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def wave(tmp):
    path = os.path.join(tmp, "s.wav")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", "0.001", "sine", "440"], check=True)
    put("wave_header", "sox-stereo.wav", open(path, "rb").read())
    fmt = struct.pack("<HHIIHH", 1, 2, 44100, 176400, 4, 16)
    ext = struct.pack("<HHIIHH", 0xFFFE, 2, 44100, 176400, 4, 16) + struct.pack("<H", 22) + bytes(22)
    for name, chunks in (("list-first.wav", chunk(b"LIST", b"INFOabc") + chunk(b"fmt ", fmt) + chunk(b"data", bytes(16))),
                         ("extensible.wav", chunk(b"fmt ", ext) + chunk(b"data", bytes(8))),
                         ("open-data.wav", chunk(b"fmt ", fmt) + b"data" + struct.pack("<I", 0xFFFFFFFF) + bytes(8))):
        put("wave_header", name, b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def ogg(tmp):
    for rate, channels in ((8000, 1), (11025, 2)):
        wav = os.path.join(tmp, "o.wav")
        out = os.path.join(tmp, "o.ogg")
        subprocess.run(["sox", "-n", "-r", str(rate), "-c", str(channels), "-b", "16", wav,
                        "synth", "0.05", "sine", "440"], check=True)
        subprocess.run(["oggenc", "-Q", "-q", "0", "-t", "Titre", "-a", "Artiste", "-c", "TBPM=90",
                        "-o", out, wav], check=True)
        put("ogg", "sine-%d-%d.ogg" % (rate, channels), open(out, "rb").read())


def http():
    put("http_header", "post.txt", "POST /RPC2 HTTP/1.0\r\nHost: 127.0.0.1:8080\r\nContent-Type: text/xml\r\n"
        "Content-Length: 120\r\nUser-Agent: virelo\r\n\r\n")
    put("http_header", "get.txt", "GET / HTTP/1.1\r\nHost: a\r\nX-Folded: a\r\n b\r\n\r\n")
    put("http_header", "bare.txt", "POST / HTTP/1.1\nContent-Length: 4294967296\n\n")


def package():
    def make(name, entries, method=zipfile.ZIP_DEFLATED):
        buf = io.BytesIO()
        with zipfile.ZipFile(buf, "w", method) as z:
            for entry, data in entries:
                z.writestr(entry, data)
        put("package_open", name, buf.getvalue())
    lom_xml = open(os.path.join(OUT, "lom_import", "small-2.xml"), "rb").read()[1:]
    make("module.vro", [("mimetype", "application/virelo"), ("virelo", "dunmarsh-marbelune"), ("version", "1.2"),
                        ("lom.xml", lom_xml), ("conf/modules.conf", "[General]\nversion=1.2\n"), ("data/a.txt", "a")])
    make("stored.vro", [("mimetype", "application/virelo"), ("data/", ""), ("data/.cache", "b"), ("data/b.txt", "b" * 40)],
         zipfile.ZIP_STORED)


def module_config():
    put("module_config", "shipped.conf", "[General]\nversion=1.2\ntitre=Le chat\nconsigneOrdre=<b>Observe</b>\n"
        "[sequence]\nexercice\\size=1\nexercice\\1\\titre=Un\nexercice\\1\\etape\\size=2\n"
        "exercice\\1\\etape\\1\\image=a.png\nexercice\\1\\etape\\1\\texte=Le chat dort.\n"
        "exercice\\1\\etape\\2\\image=../b.png\n")
    put("module_config", "sparse.conf", "[sequence]\nexercice\\size=2147483647\nexercice\\300\\etape\\size=9\n"
        "exercice\\300\\etape\\64\\texte=x\n")


def picture():
    import struct, zlib
    raw = b"\x00\xff\x00\x00" * 2
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 2, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    put("picture", "small.png", png)
    put("picture", "external.svg", '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="23000" height="10"><image xlink:href="file:///etc/passwd" width="5" height="5"/>'
        '<rect width="5" height="5" fill="red"/></svg>')


def box_listing():
    put("box_listing", "personal.txt", ";1234;05/03/2020 14:35;conte.vro;\n;88;06/03/2020 09:01;le château.vro;\n")
    put("box_listing", "shared.txt", "g;;;;Classe B\ng;;;;CM1\n;1234;05/03/2020 14:35;conte.vro; CM1 \n"
        ";9;01/01/2021 00:00;leçon d'été.vro;Classe B;extra;fields\n\n;;\na;b;c\n")
    put("box_listing", "latin-1.txt", b"g;;;;Th\xe9\xe2tre\n;1;d;f\xe9e.vro;Th\xe9\xe2tre\n")


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    with tempfile.TemporaryDirectory() as tmp:
        xmlrpc()
        lom()
        vcard()
        simplecrypt()
        wave(tmp)
        ogg(tmp)
        http()
        package()
        module_config()
        picture()
        box_listing()


main()
