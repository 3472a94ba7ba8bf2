#!/usr/bin/env python3
"""An independent peer of the platform's local messages, written from the wire format alone.

Library use: encipher(key, text) / decipher(key, base64_text), frame(text) / unframe(bytes).
Command line:
  localmessagepeer.py encipher KEY TEXT            prints the base64 text form
  localmessagepeer.py decipher KEY BASE64          prints the plain text (empty on failure)
  localmessagepeer.py send KEY SOCKETPATH TEXT     sends one enciphered message
  localmessagepeer.py serve KEY SOCKETPATH COUNT   receives COUNT messages and prints each
                                                   deciphered text as a JSON string per line
  localmessagepeer.py bomb KEY MIB                 prints the base64 text form of a cipher text
                                                   announcing 16 bytes whose body inflates to
                                                   MIB mebibytes of zeros
  localmessagepeer.py sendbomb KEY SOCKETPATH MIB  sends a message made so
KEY is hexadecimal (0x...). TEXT arguments are UTF-8.
"""
import base64
import hashlib
import json
import os
import random
import socket
import struct
import sys
import zlib


def crc_iso3309(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return (~crc) & 0xFFFF


def key_bytes(key):
    return [(key >> (8 * i)) & 0xFF for i in range(8)]


def encipher_bytes(key, plain, compression="auto", integrity="checksum", lead=None):
    flags = 0
    payload = plain
    packed = struct.pack(">I", len(plain)) + zlib.compress(plain, 9)
    if compression == "always" or (compression == "auto" and len(packed) < len(plain)):
        payload, flags = packed, flags | 0x01
    field = b""
    if integrity == "checksum":
        flags |= 0x02
        field = struct.pack(">H", crc_iso3309(payload))
    elif integrity == "hash":
        flags |= 0x04
        field = hashlib.sha1(payload).digest()
    if lead is None:
        lead = random.randrange(256)
    body = bytes([lead]) + field + payload
    k = key_bytes(key)
    out, last = bytearray(), 0
    for i, b in enumerate(body):
        last = b ^ k[i % 8] ^ last
        out.append(last)
    return bytes([3, flags]) + bytes(out)


def decipher_bytes(key, cipher):
    if not cipher or cipher[0] != 3:
        return None
    flags = cipher[1] if len(cipher) > 1 else 0
    k = key_bytes(key)
    body, last = bytearray(), 0
    for i, c in enumerate(cipher[2:]):
        body.append(c ^ last ^ k[i % 8])
        last = c
    body = bytes(body[1:])
    if flags & 0x02:
        if len(body) < 2 or struct.unpack(">H", body[:2])[0] != crc_iso3309(body[2:]):
            return None
        body = body[2:]
    elif flags & 0x04:
        if len(body) < 20 or hashlib.sha1(body[20:]).digest() != body[:20]:
            return None
        body = body[20:]
    if flags & 0x01:
        if len(body) < 4:
            return None
        try:
            body = zlib.decompress(body[4:])
        except zlib.error:
            return None
    return body


def inflating_cipher(key, mebibytes):
    """A cipher text (no integrity field) whose compressed body announces 16 bytes and
    inflates to that many mebibytes of zeros."""
    c = zlib.compressobj(9)
    stream = bytearray()
    chunk = bytes(1 << 20)
    for _ in range(mebibytes):
        stream += c.compress(chunk)
    stream += c.flush()
    body = bytes([7]) + struct.pack(">I", 16) + bytes(stream)
    k = key_bytes(key)
    out, last = bytearray(), 0
    for i, b in enumerate(body):
        last = b ^ k[i % 8] ^ last
        out.append(last)
    return bytes([3, 0x01]) + bytes(out)


def encipher(key, text, **kwargs):
    return base64.b64encode(encipher_bytes(key, text.encode("utf-8"), **kwargs)).decode("latin-1")


def decipher(key, text):
    plain = decipher_bytes(key, base64.b64decode(text.encode("latin-1"), validate=False))
    return "" if plain is None else plain.decode("utf-8", "replace")


def frame(text):
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def unframe(data):
    if len(data) < 4:
        return None
    (count,) = struct.unpack(">I", data[:4])
    if count == 0xFFFFFFFF or count % 2 or len(data) < 4 + count:
        return None
    return data[4:4 + count].decode("utf-16-be")


def recv_all(conn):
    chunks = []
    while True:
        chunk = conn.recv(65536)
        if not chunk:
            return b"".join(chunks)
        chunks.append(chunk)


def main(argv):
    command, key = argv[1], int(argv[2], 16)
    if command == "encipher":
        print(encipher(key, argv[3]))
    elif command == "decipher":
        print(decipher(key, argv[3]))
    elif command == "send":
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.connect(argv[3])
            s.sendall(frame(encipher(key, argv[4])))
    elif command == "bomb":
        print(base64.b64encode(inflating_cipher(key, mebibytes=int(argv[3]))).decode("latin-1"))
    elif command == "sendbomb":
        cipher = inflating_cipher(key, mebibytes=int(argv[4]))
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.connect(argv[3])
            s.sendall(frame(base64.b64encode(cipher).decode("latin-1")))
    elif command == "serve":
        path, count = argv[3], int(argv[4])
        if os.path.exists(path):
            os.unlink(path)
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.bind(path)
            os.chmod(path, 0o700)
            s.listen(8)
            s.settimeout(20)
            print("listening", flush=True)
            for _ in range(count):
                conn, _ = s.accept()
                with conn:
                    conn.settimeout(10)
                    text = unframe(recv_all(conn))
                    print(json.dumps(decipher(key, text) if text is not None else None), flush=True)
        os.unlink(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
