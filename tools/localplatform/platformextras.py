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
  GET [/<scenario>]/application/.../reflector/<feed>   the about window's feeds ("peda" and
        "forum" RSS 2.0, "news" Atom); scenarios: message (the feeds), hostile (markup and
        "javascript:" links in every text), broken (not XML), status500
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
import os
import sys
import threading
from http.server import BaseHTTPRequestHandler
from urllib.parse import urlsplit

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import localplatform  # noqa: E402
from localplatform import Endpoint, endpoint  # noqa: E402

UPDATE_MESSAGE = (b'<?xml version="1.0" encoding="UTF-8"?>\n<updates><application>'
                  b'<title>Nouvelle version</title><description>La version 1.2 est disponible.</description>'
                  b'</application></updates>\n')
UPDATE_EMPTY_TITLE = (b'<?xml version="1.0" encoding="UTF-8"?>\n<updates><application>'
                      b'<title></title><description>Rien</description></application></updates>\n')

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


@endpoint("/wpad.dat", EXTRAS)
class WpadEndpoint(Endpoint):
    def handle(self, request, entry):
        proxy = self.platform.wpad_proxy
        target = ("PROXY %s; DIRECT" % proxy) if proxy else "DIRECT"
        body = ('function FindProxyForURL(url, host) { return "%s"; }\n' % target).encode()
        return 200, {"Content-Type": "application/x-ns-proxy-autoconfig"}, body


@endpoint("/proxytest", EXTRAS)
class ProxyTestEndpoint(Endpoint):
    def handle(self, request, entry):
        return plain(200, b"ok\n")


# ---- The about window's feeds: "/application/<name>/version/<v>/os/linux/action//lang/<l>/reflector/<feed>"
FEEDS = {
    "peda": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
             "<title>Ressources pédagogiques</title>"
             "<item><title>Écouter une histoire en classe</title><link>http://ressources.virelo.example/ecouter</link>"
             "<description>Une séance autour de l'écoute, pour les élèves de maternelle.</description></item>"
             "<item><title>Remettre les images dans l'ordre</title><link>https://ressources.virelo.example/ordre</link>"
             "<description>Fiches à imprimer et conseils pour la classe.</description></item>"
             "<item><title>Créer son premier module</title><link>https://ressources.virelo.example/module</link>"
             "<description>Pas à pas avec l'éditeur : images, sons et textes.</description></item>"
             "</channel></rss>\n"),
    "news": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">"
             "<title>Nouveautés de Dunmarsh Marbelune</title>"
             "<entry><title>Version 1.1.2 disponible</title><id>https://nouvelles.virelo.example/1.1.2</id>"
             "<updated>2026-11-02T10:00:00Z</updated><content>Les sons des consignes sont plus clairs.</content></entry>"
             "<entry><title>Nouveaux modules dans la médiathèque</title><id>https://nouvelles.virelo.example/modules</id>"
             "<updated>2026-10-12T08:30:00Z</updated><content>Douze histoires illustrées à découvrir.</content></entry>"
             "</feed>\n"),
    "forum": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
              "<title>Forum des utilisateurs</title>"
              "<item><title>Comment enregistrer sa voix ?</title><link>https://forum.virelo.example/1</link>"
              "<description>Question d'une maîtresse de CP.</description></item>"
              "</channel></rss>\n"),
}
HOSTILE_FEEDS = {
    "peda": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
             "<title>&lt;b&gt;Piège&lt;/b&gt;</title>"
             "<item><title>&lt;img src=x&gt;Cliquez ici</title><link>javascript:alert(1)</link>"
             "<description>&lt;a href='file:///etc/passwd'&gt;secret&lt;/a&gt;&lt;script&gt;x()&lt;/script&gt;</description></item>"
             "<item><title>Lien avec guillemet</title><link>https://ressources.virelo.example/a' onclick='x</link>"
             "<description>ok</description></item>"
             "</channel></rss>\n"),
    "news": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">"
             "<title>&lt;i&gt;Nouvelles&lt;/i&gt;</title>"
             "<entry><title>&lt;u&gt;Piège&lt;/u&gt;</title><id>javascript:alert(2)</id>"
             "<updated>2026-11-02T10:00:00Z</updated><content>&lt;a href=\"file:///etc/passwd\"&gt;x&lt;/a&gt;</content></entry>"
             "</feed>\n"),
}
HOSTILE_FEEDS["forum"] = HOSTILE_FEEDS["peda"]


class ReflectorEndpoint(Endpoint):
    """One feed of the update server, by its last path segment and the request's scenario."""

    def handle(self, request, entry, scenario="message"):
        feed = entry["path"].rsplit("/", 1)[-1]
        if scenario == "status500":
            return plain(500)
        if scenario == "broken":
            return 200, {"Content-Type": "text/xml"}, b"<rss><channel><title>cut"
        feeds = HOSTILE_FEEDS if scenario == "hostile" else FEEDS
        if feed not in feeds:
            return plain(404)
        kind = "application/atom+xml" if feed == "news" else "application/rss+xml"
        return 200, {"Content-Type": kind}, feeds[feed].encode("utf-8")


@endpoint("*", EXTRAS)
class UpdateEndpoint(Endpoint):
    """/application/... and /<scenario>/application/...; anything else is not found."""

    def handle(self, request, entry):
        path = entry["path"]
        parts = path.split("/")
        scenario, rest = "message", path
        if len(parts) > 2 and parts[1] != "application":
            scenario, rest = parts[1], "/" + "/".join(parts[2:])
        if not rest.startswith("/application/"):
            return plain(404)
        if "/reflector/" in rest:
            return ReflectorEndpoint(self.platform).handle(request, {"path": rest}, scenario)
        if scenario == "message":
            return 200, {"Content-Type": "text/xml"}, UPDATE_MESSAGE
        if scenario == "empty-title":
            return 200, {"Content-Type": "text/xml"}, UPDATE_EMPTY_TITLE
        if scenario == "broken":
            return 200, {"Content-Type": "text/xml"}, b"<updates><application><title>cut"
        if scenario == "status500":
            return plain(500)
        if scenario == "redirect":
            return plain(302, b"", {"Location": "/message" + rest})
        if scenario == "redirect-loop":
            return plain(302, b"", {"Location": path})
        return plain(404)


class Handler(BaseHTTPRequestHandler):
    server_version = "VireloLocalPlatform/1"

    def log_message(self, *args):
        pass

    def reply(self, status, headers, body):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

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
        cls = localplatform.find_endpoint(path, EXTRAS)
        self.reply(*cls(self.server).handle(self, {"path": path}))


def make_server(port=0, wpad_proxy="", proxy_user=""):
    server = localplatform.make_loopback_server(Handler, "127.0.0.1", port)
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
    localplatform.serve_loopback(make_server(args.port, args.wpad_proxy, args.proxy_user), args.lifetime)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
