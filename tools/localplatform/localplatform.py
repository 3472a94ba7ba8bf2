#!/usr/bin/env python3
"""Local stand-in for the platform's online services, for tests and offline work.

Speaks what the program expects of the platform's web administration:

  /login.php   XML-RPC "virelo.sso.login" behind HTTP Basic authentication: a request
               without credentials gets a challenge, a known user with the right password
               gets the identity struct ({"0": {...account...}}), a wrong password gets a
               second challenge.
               "virelo.sso.updateLogin" (same authentication) takes the identity struct of
               the identity sheet, keeps it for later sign-ins and answers {status, Message}.
  /logout.php  GET, answers "OK".
  /resetpassword.php  XML-RPC "virelo.resetpassword.createNewAccount" and
               "virelo.resetpassword.sendNewPassword" (one e-mail each), answered with
               {"status": "200" or another code, "Message": text}; no authentication.
  /produits/export_logs.php  the product server's activity report: GET behind HTTP Basic
               authentication, answered with a small PDF document (Content-Disposition
               "attachment; filename=..."); the product server's base is <server>/produits/.
  /produits/index.php
               the product server (base "network/productServer"): XML-RPC
               "virelo.logs.push" with one struct of exercise log members, behind the same
               HTTP Basic authentication; answers {"status": "200", "Message": ...} with the
               number of log lines it took.

Users come from <data>/users.json (see users.example.json); an identity's "photoFile" (a
picture relative to the data folder or to this folder) becomes its base64 "photo"; a
user's "reportDisposition" replaces the report's Content-Disposition value ("" sends none).
A user's "delay" (seconds)
holds every answer to a request bearing that login, as a loaded server would. Every request is appended to
<data>/requests.jsonl (path, method, user, XML-RPC method and parameters, headers, body;
never a password: a new password sent by an identity update is logged as "***") so that
tests can check what the program sent.

Only 127.0.0.0/8 addresses are served. "--port 0" picks a free port; the line
"PORT <number>" on the standard output gives it. "--lifetime SECONDS" stops the server by
itself. "--cert/--key" serve HTTPS.

Further services are added by registering an Endpoint subclass under its path with
@endpoint("/path.php"); XmlRpcEndpoint subclasses register their methods in setup().
Each service is a module of the services package beside this script (services/core.py
holds the registry and the bases, services/server.py the loopback server); this script
starts the server and keeps the names the other Python peers import from it.
"""

import sys

import services  # noqa: F401  (registers every service)
from services.core import (ENDPOINTS, SCRIPT_DIR, Endpoint, Platform, XmlRpcEndpoint,  # noqa: F401
                           endpoint, find_endpoint, jsonable)
from services.server import (Handler, LoopbackHTTPServer, main, make_loopback_server,  # noqa: F401
                             serve_loopback)

if __name__ == "__main__":
    sys.exit(main())
