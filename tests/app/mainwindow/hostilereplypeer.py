#!/usr/bin/env python3
"""A file service and a media library that answer as hostile servers do, on 127.0.0.1 only;
prints "PORT <n>". Each answer follows the JSON file named by VIRELO_TEST_PEER_SCENARIO,
read again at every request:

  {"files": ["a.vro", ...]}   listing of these names (virelo.files.getList/getSharedList)
  {"count": N, "groups": G}   listing of N generated files and G groups
  {"name": ..., "content": base64}  the answer of virelo.files.getFile
  {"title": ...}              title of the one media-library result (vro.getSearchList)
  {"trickle": true}           every answer sent one byte a second

POST /webadmin-files/index.php (file service), /mediatheque/Xserver2.php (media library)."""

import base64, json, os, sys, time, xmlrpc.client
from http.server import BaseHTTPRequestHandler

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "support"))
import localhttppeer  # noqa: E402


def scenario():
    with open(os.environ["VIRELO_TEST_PEER_SCENARIO"], encoding="utf-8") as f:
        return json.load(f)


def listing(s):
    lines = ["g;;;;groupe %d" % g for g in range(s.get("groups", 0))]
    lines += [";%d;01/12/2026 10:00;%s;" % (i + 1, name) for i, name in enumerate(s.get("files", []))]
    lines += [";1;01/12/2026 10:00;f%07d.vro;" % i for i in range(s.get("count", 0))]
    return "\n".join(lines) + "\n"


def answer(method, s):
    if method in ("virelo.files.getList", "virelo.files.getSharedList"):
        return {"Listing": listing(s)}
    if method == "virelo.files.getFile":
        return {"status": "200", "fichier_name": s.get("name", ""), "fichier_content": s.get("content", "")}
    if method == "vro.getSearchList":
        return {"status": "200", "hierarchie": "", "TA": "",
                "0": {"docId": "1001", "URI": "http://mediatheque.example/1001", "docTitle": s.get("title", "Titre"),
                      "docType": "vro", "docDate": "2026-12-01", "docSize": "10", "docAuteur": "Zoé",
                      "docNote": 3, "docResume": "Résumé", "docMotscles": "conte", "docMD5": "0" * 32,
                      "docFileName": "conte.vro", "docMime": "application/virelo", "docLOM": ""}}
    return {"status": "404"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        _params, method = xmlrpc.client.loads(body)
        s = scenario()
        doc = xmlrpc.client.dumps((answer(method, s),), methodresponse=True, allow_none=True).encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(doc)))
        self.end_headers()
        try:
            if s.get("trickle"):
                for i in range(len(doc)):
                    self.wfile.write(doc[i:i + 1])
                    self.wfile.flush()
                    time.sleep(1)
            else:
                self.wfile.write(doc)
        except (BrokenPipeError, ConnectionResetError):
            pass


if __name__ == "__main__":
    localhttppeer.serve(Handler)
