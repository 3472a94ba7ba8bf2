#!/usr/bin/env python3
"""Download peer for the progress bar tests, on 127.0.0.1 only; prints "PORT <n>".

GET  /headers?l2=N      ten bytes, "Content-length: 10" and "Content-length2: N"
GET  /slow?n=N&s=S      N bytes sent in 20 pieces over S seconds
POST /rpc?delay=S       an XML-RPC answer (the int 1) after S seconds"""

import os, sys, time, xmlrpc.client
from http.server import BaseHTTPRequestHandler
from urllib.parse import parse_qs, urlsplit

# The shared serving side stands in tests/support.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "support"))
import localhttppeer  # noqa: E402


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def query(self):
        parts = urlsplit(self.path)
        return parts.path, {k: v[0] for k, v in parse_qs(parts.query).items()}

    def do_GET(self):
        path, q = self.query()
        try:
            if path == "/headers":
                self.send_response(200)
                self.send_header("Content-length", "10")
                self.send_header("Content-length2", q.get("l2", "0"))
                self.end_headers()
                self.wfile.write(b"0123456789")
            elif path == "/slow":
                n, seconds = int(q["n"]), float(q["s"])
                self.send_response(200)
                self.send_header("Content-length", str(n))
                self.end_headers()
                piece = n // 20
                for i in range(20):
                    self.wfile.write(b"x" * (piece if i < 19 else n - 19 * piece))
                    self.wfile.flush()
                    time.sleep(seconds / 20)
            else:
                self.send_error(404)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length") or 0))
        path, q = self.query()
        time.sleep(float(q.get("delay", "0")))
        body = xmlrpc.client.dumps((1,), methodresponse=True).encode()
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    localhttppeer.serve(Handler)


if __name__ == "__main__":
    sys.exit(main())
