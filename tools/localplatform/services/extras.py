"""The server of platformextras.py (update server, feeds, proxy detection and test page):
its own registry of services, its request log at /_log and its handler, which also answers
requests in proxy form."""

import base64
import json
import threading
from http.server import BaseHTTPRequestHandler
from urllib.parse import urlsplit

from .core import Endpoint, endpoint, find_endpoint
from .server import make_loopback_server, send_reply


# The services of this server, registered as the local platform's are; the endpoints get the
# server as their platform.
EXTRAS = {}


def plain(status, body=b"", headers=None):
    return status, dict({"Content-Type": "text/plain"}, **(headers or {})), body


@endpoint("/_log", EXTRAS)
class LogEndpoint(Endpoint):
    def handle(self, request, entry):
        with self.platform.lock:
            body = json.dumps(self.platform.log).encode()
        return 200, {"Content-Type": "application/json"}, body


class Handler(BaseHTTPRequestHandler):
    server_version = "VireloLocalPlatform/1"

    def log_message(self, *args):
        pass

    def reply(self, status, headers, body):
        send_reply(self, status, headers, body)

    def do_POST(self):
        length = min(int(self.headers.get("Content-Length", "0") or 0), 1 << 20)
        self.rfile.read(length)
        with self.server.lock:
            self.server.log.append({"method": "POST", "path": self.path, "proxyForm": False, "proxyAuth": ""})
        self.reply(*plain(404))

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
                self.reply(*plain(407, b"", {"Proxy-Authenticate": 'Basic realm="virelo"'}))
                return
        cls = find_endpoint(path, EXTRAS)
        self.reply(*cls(self.server).handle(self, {"path": path}))


def make_server(port=0, wpad_proxy="", proxy_user=""):
    server = make_loopback_server(Handler, "127.0.0.1", port)
    server.log, server.lock = [], threading.Lock()
    server.wpad_proxy, server.proxy_user = wpad_proxy, proxy_user
    return server
