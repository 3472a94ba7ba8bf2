#!/usr/bin/env python3
"""XML-RPC peer for the client tests, on 127.0.0.1 only: prints "PORT <n>", stops after
--lifetime seconds.

Paths: /RPC2 (sample, describe, echo, fault), /auth (Basic authentication required;
"whoami" answers the user name), /hang (never answers), /big?n=BYTES (a string result of
that size), /redirect (302), /missing (404), /gzip?mib=N (a gzip body, marked so, of N MiB
of zeros, whatever the request accepts), /seen (the Accept-Encoding of the request before,
as a string result)."""

import base64, datetime, functools, json, os, sys, time, xmlrpc.client, zlib
from http.server import BaseHTTPRequestHandler
from xmlrpc.server import SimpleXMLRPCDispatcher

# The shared serving side stands in tests/support.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "support"))
import localhttppeer  # noqa: E402

FIXTURES = {
    "int": 42,
    "negative": -7,
    "true": True,
    "false": False,
    "double": 2.5,
    "string": "abc <&> \u00e9",
    "base64": b"\x00\x01binary\xff",
    "datetime": datetime.datetime(2014, 3, 5, 8, 9, 10),
    "array": [1, "two", [3.5, False]],
    "struct": {"b": 1, "B": 2, "a": {"nested": [1, {"x": "y"}]}},
    "empty_array": [],
    "empty_struct": {},
    "nil": None,
}


def describe(value):
    if isinstance(value, bool):
        return {"bool": value}
    if isinstance(value, int):
        return {"int": value}
    if isinstance(value, float):
        return {"double": value}
    if isinstance(value, str):
        return {"str": value}
    if isinstance(value, (bytes, bytearray)):
        return {"bytes": base64.b64encode(bytes(value)).decode("ascii")}
    if isinstance(value, datetime.datetime):
        return {"datetime": value.strftime("%Y%m%dT%H:%M:%S")}
    if isinstance(value, list):
        return {"array": [describe(v) for v in value]}
    if isinstance(value, dict):
        return {"struct": {k: describe(v) for k, v in value.items()}}
    if value is None:
        return {"nil": None}
    return {"other": repr(value)}


@functools.lru_cache(maxsize=2)
def gzip_of_zeros(mebibytes):
    c = zlib.compressobj(9, zlib.DEFLATED, 31)  # gzip framing
    chunk = bytes(1 << 20)
    return b"".join([c.compress(chunk) for _ in range(mebibytes)] + [c.flush()])


seen = {"accept-encoding": ""}


def raise_fault(code, text):
    raise xmlrpc.client.Fault(code, text)


dispatcher = SimpleXMLRPCDispatcher(allow_none=True, encoding="utf-8", use_builtin_types=True)
dispatcher.register_function(lambda name: FIXTURES[name], "sample")
dispatcher.register_function(lambda value: json.dumps(describe(value), sort_keys=True), "describe")
dispatcher.register_function(lambda value: value, "echo")
dispatcher.register_function(raise_fault, "fault")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        path, _, query = self.path.partition("?")
        if path == "/seen":
            doc = xmlrpc.client.dumps((seen["accept-encoding"],), methodresponse=True).encode()
            return self.answer(200, doc, [("Content-Type", "text/xml")])
        seen["accept-encoding"] = self.headers.get("Accept-Encoding", "")
        if path == "/gzip":
            data = gzip_of_zeros(int(query.split("=", 1)[1]))
            return self.answer(200, data, [("Content-Type", "text/xml"), ("Content-Encoding", "gzip")])
        if path == "/hang":
            time.sleep(60)
            return
        if path == "/missing":
            return self.answer(404, b"no such page\n")
        if path == "/redirect":
            return self.answer(302, b"<html>moved</html>", [("Location", "/RPC2")])
        if path == "/big":
            n = int(query.split("=", 1)[1])
            doc = xmlrpc.client.dumps(("x" * n,), methodresponse=True).encode()
            return self.answer(200, doc, [("Content-Type", "text/xml")])
        if path == "/auth":
            auth = self.headers.get("Authorization", "")
            if not auth.startswith("Basic "):
                return self.answer(401, b"who?\n", [("WWW-Authenticate", 'Basic realm="peer"')])
            user = base64.b64decode(auth[6:]).decode().partition(":")[0]
            doc = xmlrpc.client.dumps((user,), methodresponse=True).encode()
            return self.answer(200, doc, [("Content-Type", "text/xml"),
                                          ("X-User-Agent-Seen", self.headers.get("User-Agent", ""))])
        response = dispatcher._marshaled_dispatch(body)
        self.answer(200, response, [("Content-Type", "text/xml"),
                                    ("X-User-Agent-Seen", self.headers.get("User-Agent", ""))])


def main():
    localhttppeer.serve(Handler)


if __name__ == "__main__":
    sys.exit(main())
