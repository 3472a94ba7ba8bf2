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
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import services  # noqa: E402,F401  (registers every service, these ones in EXTRAS)
from services.server import serve_loopback  # noqa: E402
from services.extras import EXTRAS, Handler, make_server, plain  # noqa: E402,F401


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--wpad-proxy", default="", help="HOST:PORT named by wpad.dat")
    parser.add_argument("--proxy-user", default="", help="USER:PASSWORD a proxy-form request needs")
    parser.add_argument("--lifetime", type=float, default=120, help="seconds before the server stops by itself")
    args = parser.parse_args(argv[1:])
    serve_loopback(make_server(args.port, args.wpad_proxy, args.proxy_user), args.lifetime)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
