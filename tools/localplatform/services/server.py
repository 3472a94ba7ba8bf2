"""The loopback HTTP server: one Handler hands each request to the service registered for
its path and logs it; main() reads the command line of localplatform.py."""

import argparse
import ipaddress
import os
import socketserver
import ssl
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from .core import Platform, find_endpoint



def send_reply(handler, status, headers, body):
    """Writes one whole answer: status, headers, its length and the body."""
    handler.send_response(status)
    for name, value in headers.items():
        handler.send_header(name, value)
    handler.send_header("Content-Length", str(len(body)))
    handler.end_headers()
    handler.wfile.write(body)

class LoopbackHTTPServer(ThreadingHTTPServer):
    """ThreadingHTTPServer without the reverse host-name lookup of its bound address:
    only loopback addresses are served, and a lookup of 127.0.0.2 would ask the
    network's name server."""

    def server_bind(self):
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = self.server_address[:2]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "VireloLocalPlatform/1.0"

    def log_message(self, format, *args):  # the request log is requests.jsonl
        pass

    def _serve(self):
        length = int(self.headers.get("Content-Length") or 0)
        self.body = self.rfile.read(length) if length > 0 else b""
        path = self.path.split("?", 1)[0]
        login, _ = self.server.platform.authenticate(self.headers.get("Authorization"))
        entry = {
            "path": path,
            "method": self.command,
            "host": self.headers.get("Host"),
            "user": login,
            "headers": {k: v for k, v in self.headers.items() if k.lower() != "authorization"},
            "body": self.body.decode("utf-8", "replace"),
        }
        cls = find_endpoint(path)
        if cls is None:
            status, headers, body = 404, {"Content-Type": "text/plain"}, b"not found\n"
        else:
            status, headers, body = cls(self.server.platform).handle(self, entry)
        entry["status"] = status
        self.server.platform.record(entry)
        send_reply(self, status, headers, body)

    do_GET = _serve
    do_POST = _serve


def make_loopback_server(handler, host="127.0.0.1", port=0):
    """A threading HTTP server for that handler on a loopback address (port 0: a free one)."""
    if not ipaddress.ip_address(host).is_loopback:
        raise ValueError("only loopback addresses are served")
    server = LoopbackHTTPServer((host, port), handler)
    server.daemon_threads = True
    return server


def serve_loopback(server, lifetime=0):
    """Announces "PORT <number>" on the standard output, then serves until the server is shut
    down, by itself after lifetime seconds when lifetime is positive."""
    if lifetime > 0:
        timer = threading.Timer(lifetime, server.shutdown)
        timer.daemon = True
        timer.start()
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever(poll_interval=0.2)
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


def main(argv=None):
    parser = argparse.ArgumentParser(description="Local stand-in for the platform's online services.")
    parser.add_argument("--host", default="127.0.0.1", help="a 127.0.0.0/8 address (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--data", required=True, help="folder holding users.json; requests.jsonl goes there")
    parser.add_argument("--lifetime", type=float, default=0, help="stop after this many seconds (0: never)")
    parser.add_argument("--cert", help="PEM certificate chain: serve HTTPS")
    parser.add_argument("--key", help="PEM private key of the certificate")
    args = parser.parse_args(argv)

    if not ipaddress.ip_address(args.host).is_loopback:
        parser.error("only loopback addresses are served")
    os.makedirs(args.data, exist_ok=True)

    server = make_loopback_server(Handler, args.host, args.port)
    server.platform = Platform(args.data)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)

    serve_loopback(server, args.lifetime)
    return 0
