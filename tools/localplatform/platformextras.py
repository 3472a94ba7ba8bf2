#!/usr/bin/env python3
"""Local stand-ins of the update server, the proxy detection file and the proxy test page.

Listens on 127.0.0.1 only. Started alone it prints "PORT <n>" once it listens.

  GET /application/...              update request: the answer of the scenario (default "message")
  GET /<scenario>/application/...   the same with another scenario:
        message       200, an XML document with one application title and description
        empty-title   200, a document whose title is empty
        broken        200, a document that does not parse
        status500     500, no document
        redirect      302 to /message/... (the same rest of the path)
        redirect-loop 302 to itself, for ever
  GET /wpad.dat                     proxy detection file naming --wpad-proxy (or "DIRECT")
  GET /proxytest                    200 "ok": the public page the proxy test fetches
  GET /_log                         JSON list of the requests seen so far ({method, path, proxyAuth})

Requests in proxy form ("GET http://host/path") are answered the same way, so the server also
plays an HTTP proxy. With --proxy-user USER:PASSWORD such requests need that Basic proxy
authorisation (407 otherwise).
"""
import argparse
import base64
import json
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

UPDATE_MESSAGE = (b'<?xml version="1.0" encoding="UTF-8"?>\n<updates><application>'
                  b'<title>Nouvelle version</title><description>La version 1.2 est disponible.</description>'
                  b'</application></updates>\n')
UPDATE_EMPTY_TITLE = (b'<?xml version="1.0" encoding="UTF-8"?>\n<updates><application>'
                      b'<title></title><description>Rien</description></application></updates>\n')


class Handler(BaseHTTPRequestHandler):
    server_version = "VireloLocalPlatform/1"

    def log_message(self, *args):
        pass

    def reply(self, status, body=b"", content_type="text/xml", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = min(int(self.headers.get("Content-Length", "0") or 0), 1 << 20)
        self.rfile.read(length)
        with self.server.lock:
            self.server.log.append({"method": "POST", "path": self.path, "proxyForm": False, "proxyAuth": ""})
        self.reply(404, b"", "text/plain")

    def do_GET(self):
        proxy_form = self.path.startswith("http://")
        path = urlsplit(self.path).path if proxy_form else self.path.split("?", 1)[0]
        auth = self.headers.get("Proxy-Authorization", "")
        with self.server.lock:
            if path != "/_log":
                self.server.log.append({"method": "GET", "path": path, "proxyForm": proxy_form, "proxyAuth": auth})
        if proxy_form and self.server.proxy_user:
            expected = "Basic " + base64.b64encode(self.server.proxy_user.encode("utf-8")).decode()
            if auth != expected:
                self.reply(407, b"", "text/plain", [("Proxy-Authenticate", 'Basic realm="virelo"')])
                return
        if path == "/_log":
            with self.server.lock:
                body = json.dumps(self.server.log).encode()
            self.reply(200, body, "application/json")
        elif path == "/wpad.dat":
            target = ("PROXY %s; DIRECT" % self.server.wpad_proxy) if self.server.wpad_proxy else "DIRECT"
            body = ('function FindProxyForURL(url, host) { return "%s"; }\n' % target).encode()
            self.reply(200, body, "application/x-ns-proxy-autoconfig")
        elif path == "/proxytest":
            self.reply(200, b"ok\n", "text/plain")
        else:
            self.update(path)

    def update(self, path):
        parts = path.split("/")
        scenario, rest = "message", path
        if len(parts) > 2 and parts[1] != "application":
            scenario, rest = parts[1], "/" + "/".join(parts[2:])
        if not rest.startswith("/application/"):
            self.reply(404, b"", "text/plain")
        elif scenario == "message":
            self.reply(200, UPDATE_MESSAGE)
        elif scenario == "empty-title":
            self.reply(200, UPDATE_EMPTY_TITLE)
        elif scenario == "broken":
            self.reply(200, b"<updates><application><title>cut")
        elif scenario == "status500":
            self.reply(500, b"", "text/plain")
        elif scenario == "redirect":
            self.reply(302, b"", "text/plain", [("Location", "/message" + rest)])
        elif scenario == "redirect-loop":
            self.reply(302, b"", "text/plain", [("Location", path)])
        else:
            self.reply(404, b"", "text/plain")


def make_server(port=0, wpad_proxy="", proxy_user=""):
    server = ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.daemon_threads = True
    server.log, server.lock = [], threading.Lock()
    server.wpad_proxy, server.proxy_user = wpad_proxy, proxy_user
    return server


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--wpad-proxy", default="", help="HOST:PORT named by wpad.dat")
    parser.add_argument("--proxy-user", default="", help="USER:PASSWORD a proxy-form request needs")
    parser.add_argument("--lifetime", type=float, default=120, help="seconds before the server stops by itself")
    args = parser.parse_args(argv[1:])
    server = make_server(args.port, args.wpad_proxy, args.proxy_user)
    threading.Timer(args.lifetime, server.shutdown).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
