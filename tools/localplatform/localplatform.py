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
"""

import argparse
import base64
import binascii
import datetime
import ipaddress
import json
import os
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse
import xmlrpc.client
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ENDPOINTS = {}


def endpoint(path, registry=None):
    """Registers an Endpoint subclass for one request path, in ENDPOINTS unless another
    registry is given; the path "*" takes every path registered under no other."""
    def register(cls):
        (ENDPOINTS if registry is None else registry)[path] = cls
        return cls
    return register


def find_endpoint(path, registry=None):
    """The Endpoint subclass registered for a request path, or None. A key "/prefix/*" takes
    every path below the prefix that no exact key takes (addresses that carry a name)."""
    registry = ENDPOINTS if registry is None else registry
    if path in registry:
        return registry[path]
    below = [key for key in registry if key.endswith("/*") and path.startswith(key[:-1])]
    if below:
        return registry[max(below, key=len)]
    return registry.get("*")


def jsonable(value):
    """XML-RPC values as JSON for the request log."""
    if isinstance(value, (list, tuple)):
        return [jsonable(v) for v in value]
    if isinstance(value, dict):
        return {str(k): jsonable(v) for k, v in value.items()}
    if isinstance(value, xmlrpc.client.Binary):
        return {"base64": base64.b64encode(value.data).decode("ascii")}
    if isinstance(value, (bytes, bytearray)):
        return {"base64": base64.b64encode(bytes(value)).decode("ascii")}
    if isinstance(value, (xmlrpc.client.DateTime, datetime.datetime)):
        return {"dateTime": str(value)}
    return value


class Platform:
    """The platform's state: users and the request log."""

    def __init__(self, data_dir):
        self.data_dir = os.path.abspath(data_dir)
        self.lock = threading.Lock()
        self.log_path = os.path.join(self.data_dir, "requests.jsonl")
        self.reload()

    def reload(self):
        path = os.path.join(self.data_dir, "users.json")
        users = []
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                users = json.load(f).get("users", [])
        self.users = {u["login"]: u for u in users if u.get("login")}

    def authenticate(self, authorization):
        """(login, accepted) from an Authorization header; (None, False) without one."""
        if not authorization or not authorization.lower().startswith("basic "):
            return None, False
        try:
            decoded = base64.b64decode(authorization[6:].strip(), validate=True).decode("utf-8")
        except (binascii.Error, UnicodeDecodeError):
            return None, False
        login, _, password = decoded.partition(":")
        user = self.users.get(login)
        return login, bool(user) and user.get("password") == password

    def record(self, entry):
        entry["time"] = time.time()
        with self.lock, open(self.log_path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry, ensure_ascii=False) + "\n")


class Endpoint:
    """One service path. handle() returns (status, headers, body bytes)."""

    realm = "virelo"
    needs_authentication = False

    def __init__(self, platform):
        self.platform = platform

    def challenge(self):
        return 401, {"WWW-Authenticate": 'Basic realm="%s"' % self.realm}, b"authentication required\n"

    def handle(self, request, entry):
        raise NotImplementedError


class XmlRpcEndpoint(Endpoint):
    """An XML-RPC service: methods registered by setup() as self.methods[name] = callable,
    each called as method(login, *params). Struct members named in secret_members are
    logged as "***" (or "" when empty), and the raw body of such a call is not logged."""

    secret_members = ()

    def __init__(self, platform):
        super().__init__(platform)
        self.methods = {}
        self.setup()

    def setup(self):
        pass

    def handle(self, request, entry):
        if request.command != "POST":
            return 405, {"Allow": "POST"}, b"POST only\n"
        try:
            params, method = xmlrpc.client.loads(request.body, use_builtin_types=True)
        except Exception as error:  # a broken call is answered as XML-RPC does
            return self.fault(-32700, "parse error: %s" % error)
        entry["rpc"] = method
        entry["params"] = self.masked(jsonable(params))
        if entry["params"] != jsonable(params):
            entry["body"] = ""
        if self.needs_authentication:
            login, accepted = self.platform.authenticate(request.headers.get("Authorization"))
            entry["authorized"] = accepted
            # A slow account answers late whatever the password, like a loaded server.
            delay = float(self.platform.users.get(login, {}).get("delay", 0)) if login else 0
            if delay > 0:
                time.sleep(delay)
            if not accepted:
                return self.challenge()
        else:
            login = None
        function = self.methods.get(method)
        if function is None:
            return self.fault(-32601, "server error: requested method not found")
        try:
            result = function(login, *params)
        except xmlrpc.client.Fault as fault:
            return self.fault(fault.faultCode, fault.faultString)
        body = xmlrpc.client.dumps((result,), methodresponse=True, allow_none=True, encoding="utf-8")
        return 200, {"Content-Type": "text/xml"}, body.encode("utf-8")

    def masked(self, value):
        if isinstance(value, list):
            return [self.masked(v) for v in value]
        if isinstance(value, dict):
            return {k: (("***" if v else "") if k in self.secret_members else self.masked(v))
                    for k, v in value.items()}
        return value

    @staticmethod
    def fault(code, text):
        body = xmlrpc.client.dumps(xmlrpc.client.Fault(code, text), methodresponse=True, encoding="utf-8")
        return 200, {"Content-Type": "text/xml"}, body.encode("utf-8")


IDENTITY_KEYS = ("login", "nom", "prenom", "domaine", "telephone", "mobile", "email",
                 "adresse", "codepostal", "ville", "photo")


SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))


def photo_of(platform, identity):
    """The identity's base64 photo: its "photo", else the picture named by "photoFile"."""
    if identity.get("photo"):
        return str(identity["photo"])
    name = identity.get("photoFile")
    if not name or os.path.isabs(name) or ".." in name.replace("\\", "/").split("/"):
        return ""
    for folder in (platform.data_dir, SCRIPT_DIR):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                return base64.b64encode(f.read()).decode("ascii")
    return ""


@endpoint("/login.php")
class SSOLoginEndpoint(XmlRpcEndpoint):
    needs_authentication = True
    secret_members = ("motdepasse",)
    UPDATED_FIELDS = ("nom", "prenom", "email", "telephone", "mobile", "adresse", "codepostal",
                      "ville", "photo")

    def setup(self):
        self.methods["virelo.sso.login"] = self.sso_login
        self.methods["virelo.sso.updateLogin"] = self.update_login

    def update_login(self, login, fields):
        if not isinstance(fields, dict):
            raise xmlrpc.client.Fault(-32602, "a struct is expected")
        with self.platform.lock:
            identity = self.platform.users[login].setdefault("identity", {})
            for key in self.UPDATED_FIELDS:
                if key in fields:
                    identity[key] = str(fields[key])
            if fields.get("manager"):
                identity["manager"] = [str(fields["manager"])]
        return {"status": "200", "Message": "Vos informations ont été mises à jour."}

    def sso_login(self, login):
        user = self.platform.users[login]
        identity = user.get("identity", {})
        account = {key: str(identity.get(key, "")) for key in IDENTITY_KEYS}
        account["photo"] = photo_of(self.platform, identity)
        account["login"] = login
        account["manager"] = [str(m) for m in identity.get("manager", [])]
        account["groupes"] = [str(g) for g in identity.get("groupes", [])]
        return {"0": account}


@endpoint("/logout.php")
class SSOLogoutEndpoint(Endpoint):
    def handle(self, request, entry):
        login, accepted = self.platform.authenticate(request.headers.get("Authorization"))
        entry["user"] = login
        entry["authorized"] = accepted
        return 200, {"Content-Type": "text/plain"}, b"OK\n"


@endpoint("/resetpassword.php")
class ResetPasswordEndpoint(XmlRpcEndpoint):
    """Account creation and password recovery: nothing is mailed, the answer says what would be."""

    def setup(self):
        self.methods["virelo.resetpassword.createNewAccount"] = self.create_account
        self.methods["virelo.resetpassword.sendNewPassword"] = self.send_password

    def known(self, email):
        return any(login.lower() == str(email).lower() for login in self.platform.users)

    def create_account(self, _login, email):
        if self.known(email):
            return {"status": "409", "Message": "Un compte existe déjà pour l'adresse %s." % email}
        return {"status": "200", "Message": "Un courriel de création de compte a été envoyé à %s." % email}

    def send_password(self, _login, email):
        if not self.known(email):
            return {"status": "404", "Message": "Aucun compte ne correspond à l'adresse %s." % email}
        return {"status": "200", "Message": "Un nouveau mot de passe a été envoyé à %s." % email}


def pdf_document(lines):
    """A one-page PDF whose text pdftotext reads back: Helvetica in WinAnsi encoding, so
    Latin-1 letters (é, ç, à) come through."""
    def literal(text):
        data = text.encode("cp1252", "replace")
        return b"(" + data.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)") + b")"
    stream = b"BT /F1 14 Tf 56 780 Td 20 TL\n"
    for line in lines:
        stream += literal(line) + b" Tj T*\n"
    stream += b"ET\n"
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R"
        b" /Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"endstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    ]
    out = b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return out


@endpoint("/produits/export_logs.php")
class ExportLogsEndpoint(Endpoint):
    """The product server's activity report of the signed-in user, as a PDF document."""

    DEFAULT_DISPOSITION = 'attachment; filename="journal-activites.pdf"'

    def handle(self, request, entry):
        if request.command != "GET":
            return 405, {"Allow": "GET"}, b"GET only\n"
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(request.path).query)
        entry["query"] = {k: v[0] for k, v in query.items()}
        login, accepted = self.platform.authenticate(request.headers.get("Authorization"))
        entry["authorized"] = accepted
        if not accepted:
            return self.challenge()
        user = self.platform.users[login]
        identity = user.get("identity", {})
        name = ("%s %s" % (identity.get("prenom", ""), identity.get("nom", ""))).strip() or login
        body = pdf_document([
            "Journal d'activités",
            "Élève : %s" % name,
            "Groupes : %s" % ", ".join(str(g) for g in identity.get("groupes", [])),
            "Logiciel : %s" % entry["query"].get("logiciel", ""),
            "Exercices réalisés : 3",
        ])
        headers = {"Content-Type": "application/pdf"}
        disposition = user.get("reportDisposition", self.DEFAULT_DISPOSITION)
        if disposition:
            headers["Content-Disposition"] = disposition
        return 200, headers, body
@endpoint("/produits/index.php")
class ProductServerEndpoint(XmlRpcEndpoint):
    """The product server's logging service: it files the pushed lines under the signed-in
    login, so a push without the sign-on credentials is challenged."""
    needs_authentication = True

    def setup(self):
        self.methods["virelo.logs.push"] = self.logs_push

    def logs_push(self, login, logs=None, *extra):
        if not isinstance(logs, dict) or extra:
            raise xmlrpc.client.Fault(-32602, "virelo.logs.push takes one struct")
        count = logs.get("exercice_nb_questions_log")
        if not isinstance(count, int) or isinstance(count, bool) or count < 0:
            raise xmlrpc.client.Fault(-32602, "exercice_nb_questions_log must be a count")
        return {"status": "200", "Message": "%d log line(s) filed for %s" % (count, login)}


# --- Media library: contributors, document services, previews, thesaurus -------------------
# The contributor search of the sign-on service ("virelo.sso.getVcards" on /login.php).

def contributor_cards(platform):
    """Every contributor's vCard text: the users' identities (or a user's own "vcard"
    text), then the cards of <data>/contributors.json (a list of vCard texts or identities)."""
    def card_of(identity, login=""):
        first, last = str(identity.get("prenom", "")), str(identity.get("nom", ""))
        lines = ["BEGIN:VCARD", "VERSION:3.0", "N:%s;%s;;;" % (last, first)]
        name = ("%s %s" % (first, last)).strip()
        if name:
            lines.append("FN:%s" % name)
        email = str(identity.get("email", "") or login)
        if email:
            lines.append("EMAIL;TYPE=INTERNET:%s" % email)
        if identity.get("org"):
            lines.append("ORG:%s" % identity["org"])
        lines.append("END:VCARD")
        return "\n".join(lines)
    cards = []
    for login, user in platform.users.items():
        cards.append(str(user["vcard"]) if user.get("vcard") else card_of(user.get("identity", {}), login))
    path = os.path.join(platform.data_dir, "contributors.json")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for item in json.load(f):
                cards.append(item if isinstance(item, str) else card_of(item))
    return cards


def card_matches(card, text):
    """Whether the words of a card (every value but VERSION) hold the text, without case."""
    wanted = text.casefold()
    for line in card.splitlines():
        name, _, value = line.partition(":")
        if name.upper() not in ("BEGIN", "END", "VERSION") and wanted in value.casefold():
            return True
    return False


@endpoint("/login.php")
class SSOLoginWithContributorsEndpoint(SSOLoginEndpoint):
    """The sign-on service with its contributor search: a signed-in user looks people up by
    part of their name; the answer is {"0": {"vcard": text}, "1": ...}."""

    def setup(self):
        super().setup()
        self.methods["virelo.sso.getVcards"] = self.get_vcards

    def get_vcards(self, _login, text=""):
        text = str(text).strip()
        found = [card for card in contributor_cards(self.platform) if text and card_matches(card, text)]
        return {str(i): {"vcard": card} for i, card in enumerate(found)}

# Document services: the media library, the data service and the fichiers service, each
# under its own prefix ("<service>/Xserver2.php"), their preview pictures under
# "/apercus/512/<name>" and the keyword thesaurus under "/thesaurus/vocabRameau/vocab/services.php".

import hashlib
import io
import unicodedata
import zipfile

SHIPPED_MODULE = os.path.join(SCRIPT_DIR, "..", "..", "data", "le-petit-chat.vro")
CONTRIBUTOR = "zoe.lefevre@ecole.example"


def folded(text):
    """Lower case without accents, for matching words as a search engine does."""
    decomposed = unicodedata.normalize("NFD", str(text).casefold())
    return "".join(c for c in decomposed if not unicodedata.combining(c)).replace("œ", "oe")


def xml_text(text):
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def lom_record(doc, full=False):
    """The ScoLOMFR record of a document (every field filled when full)."""
    def strings(tag, text):
        return '  <lom:%s>\n   <lom:string language="fre">%s</lom:string>\n  </lom:%s>\n' % (tag, xml_text(text), tag)
    def vocabulary(tag, source, value, indent="  "):
        return ('%s<lom:%s>\n%s <lom:source>%s</lom:source>\n%s <lom:value>%s</lom:value>\n%s</lom:%s>\n'
                % (indent, tag, indent, source, indent, value, indent, tag))
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<lomfr:lom xmlns:lomfr="http://www.lom-fr.fr/xsd/LOMFR"'
           ' xmlns:lom="http://ltsc.ieee.org/xsd/LOM" xmlns:scolomfr="http://www.lom-fr.fr/xsd/SCOLOMFR">\n <lom:general>\n'
           '  <lom:identifier>\n   <lom:catalog>URI</lom:catalog>\n   <lom:entry>%s</lom:entry>\n  </lom:identifier>\n'
           % xml_text(doc["URI"])]
    out.append(strings("title", doc["docTitle"]))
    out.append("  <lom:language>fre</lom:language>\n")
    out.append(strings("description", doc["docResume"]))
    for word in doc["docMotscles"].split(";"):
        out.append(strings("keyword", word))
    if full:
        out.append(strings("coverage", "Bretagne"))
        out.append(vocabulary("structure", "LOMv1.0", "atomic"))
        out.append(vocabulary("aggregationLevel", "LOMv1.0", "2"))
    out.append(" </lom:general>\n <lom:lifeCycle>\n")
    if full:
        out.append(strings("version", "1.2"))
        out.append(vocabulary("status", "LOMv1.0", "final"))
    out.append("  <lom:contribute>\n")
    out.append(vocabulary("role", "LOMv1.0", "author", "   "))
    out.append("   <lom:entity>BEGIN:VCARD\nVERSION:3.0\nFN:%s\nN:%s;;;;\nEMAIL;TYPE=INTERNET:%s\nEND:VCARD</lom:entity>\n"
               % (xml_text(doc["docAuteur"]), xml_text(doc["docAuteur"]), CONTRIBUTOR))
    out.append("   <lom:date>\n    <lom:dateTime>%s</lom:dateTime>\n   </lom:date>\n  </lom:contribute>\n </lom:lifeCycle>\n"
               % doc["docDate"])
    out.append(" <lom:technical>\n  <lom:format>%s</lom:format>\n  <lom:size>%d</lom:size>\n"
               "  <lom:location>%s</lom:location>\n </lom:technical>\n" % (doc["docMime"], int(doc["docSize"]), xml_text(doc["URI"])))
    if full:
        out.append(" <lom:educational>\n")
        out.append(vocabulary("interactivityType", "LOMv1.0", "active"))
        out.append(vocabulary("learningResourceType", "LOMv1.0", "narrative text"))
        out.append(vocabulary("intendedEndUserRole", "LOMv1.0", "learner"))
        out.append(vocabulary("context", "LOMFRv1.0", "enseignement primaire"))
        out.append('  <lom:typicalAgeRange>\n   <lom:string language="fre">5-7</lom:string>\n  </lom:typicalAgeRange>\n')
        out.append(vocabulary("difficulty", "LOMv1.0", "easy"))
        out.append(strings("description", "À raconter en classe après la promenade."))
        out.append("  <lom:language>fre</lom:language>\n </lom:educational>\n <lom:rights>\n")
        out.append(vocabulary("cost", "LOMv1.0", "no"))
        out.append(vocabulary("copyrightAndOtherRestrictions", "LOMv1.0", "yes"))
        out.append(strings("description", "Licence libre : partage à l'identique, réutilisation permise."))
        out.append(" </lom:rights>\n <lom:classification>\n")
        out.append(vocabulary("purpose", "LOMv1.0", "discipline"))
        out.append('  <lom:taxonPath>\n   <lom:source>\n    <lom:string language="fre">Programmes de l\'école</lom:string>\n'
                   '   </lom:source>\n   <lom:taxon>\n    <lom:id>fr-lecture</lom:id>\n    <lom:entry>\n'
                   '     <lom:string language="fre">Français : lecture</lom:string>\n    </lom:entry>\n   </lom:taxon>\n'
                   '  </lom:taxonPath>\n </lom:classification>\n')
    out.append("</lomfr:lom>\n")
    return "".join(out).encode("utf-8")


def zip_bytes(entries):
    """A zip of (name, bytes) entries with fixed dates, so that its MD5 never changes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2026, 12, 1, 10, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    return buffer.getvalue()


def shipped_entries():
    with zipfile.ZipFile(SHIPPED_MODULE) as z:
        return [(info.filename, z.read(info.filename)) for info in z.infolist()]


# (service, file name, title, keywords, summary, author, mime, picture of the shipped module)
CATALOGUE = [
    ("mediatheque", "foret-enchantee.vro", "La forêt enchantée", "forêt;conte;écureuil",
     "Un écureuil découvre la forêt au fil des saisons.", "Hélène Lefèvre", "application/x-virelo-module", None),
    ("mediatheque", "gouter-de-noel.vro", "Le goûter de Noël", "noël;goûter;conte",
     "Les préparatifs d'un goûter de fête, à remettre en ordre.", "François Garçon", "application/x-virelo-module", None),
    ("mediatheque", "fiche-foret.pdf", "Fiche élève : la forêt", "forêt;fiche",
     "Une fiche à imprimer.", "Hélène Lefèvre", "application/pdf", None),
    ("data", "ecureuil-roux.vrb", "Écureuil roux dans la forêt", "écureuil;forêt;animal",
     "Un écureuil roux sur une branche.", "Zoé Lefèvre", "image/png", "data/04-oiseau.png"),
    ("data", "chateau-fort.vrb", "Château fort à l'été", "château;été",
     "Un château fort sous le soleil d'été.", "Zoé Lefèvre", "image/png", "data/05-jardin.png"),
    ("fichiers", "comptine-ete.vrf", "Comptine de l'été", "comptine;été",
     "Une comptine à écouter.", "François Garçon", "application/x-virelo-file", "data/01-reveil.png"),
    ("fichiers", "affiche-foret.png", "Affiche de la forêt", "forêt;affiche",
     "Une affiche à accrocher en classe.", "Zoé Lefèvre", "image/png", "data/02-lait.png"),
]


class DocumentStore:
    """The documents of the three services, built once from the shipped module."""

    _documents = None
    _lock = threading.Lock()

    @classmethod
    def documents(cls):
        with cls._lock:
            if cls._documents is None:
                cls._documents = cls._build()
            return cls._documents

    @classmethod
    def _build(cls):
        shipped = shipped_entries()
        shipped_map = dict(shipped)
        documents = []
        for number, (service, name, title, words, summary, author, mime, picture) in enumerate(CATALOGUE, start=1):
            doc = {"service": service, "docId": str(1000 + number), "URI": "http://mediatheque.virelo.example/ressource/%d" % (1000 + number),
                   "docTitle": title, "docType": mime.split("/")[-1], "docDate": "2026-11-%02d" % number,
                   "docAuteur": author, "docNote": number % 5, "docResume": summary, "docMotscles": words,
                   "docFileName": name, "docMime": mime, "owner": CONTRIBUTOR if number % 2 else "",
                   "app": "dunmarsh-marbelune" if name.endswith(".vro") else ""}
            doc["docSize"] = "0"
            thumbnail = shipped_map["Thumbnails/thumbnail.png"]
            if name.endswith(".pdf"):
                content = pdf_document([title, summary])
            elif name.endswith(".png"):
                content = thumbnail = shipped_map[picture]
            elif name.endswith(".vro"):
                entries = [(n, d) for n, d in shipped if n != "lom.xml"]
                content = None
            else:
                thumbnail = shipped_map[picture]
                content = None
            if content is None:
                # The record names the package's own size: built once with a guess, then again.
                for _ in range(2):
                    lom = lom_record(doc, full=(number == 1))
                    if name.endswith(".vro"):
                        content = zip_bytes(entries + [("lom.xml", lom)])
                    else:
                        content = zip_bytes([("mimetype", b"application/x-virelo-data"), ("lom.xml", lom),
                                             (picture, shipped_map[picture]),
                                             ("Thumbnails/thumbnail.png", shipped_map[picture])])
                    doc["docSize"] = str(len(content))
            doc["docSize"] = str(len(content))
            doc["lom"] = lom_record(doc, full=(number == 1))
            doc["content"] = content
            doc["docMD5"] = hashlib.md5(content).hexdigest()
            doc["thumbnail"] = thumbnail
            doc["preview"] = thumbnail if name.endswith(".vro") else (shipped_map[picture] if picture else b"")
            documents.append(doc)
        return documents


PUBLIC_FIELDS = ("docId", "URI", "docTitle", "docType", "docDate", "docSize", "docAuteur", "docNote",
                 "docResume", "docMotscles", "docMD5", "docFileName", "docMime")


def search_record(doc):
    record = {key: doc[key] for key in PUBLIC_FIELDS}
    record["docLOM"] = base64.b64encode(doc["lom"]).decode("ascii")
    return record


def result_list(docs):
    """A search answer: "status", records "0", "1", ... and the further keywords."""
    if not docs:
        return {"status": "404", "Message": "Aucune ressource ne correspond à votre recherche."}
    answer = {"status": "200"}
    words = []
    for i, doc in enumerate(docs):
        answer[str(i)] = search_record(doc)
        words.extend(w for w in doc["docMotscles"].split(";") if w not in words)
    answer["hierarchie"] = ";".join(words)
    answer["TA"] = "conte;album"
    return answer


class DocumentServiceEndpoint(XmlRpcEndpoint):
    """One document service. Searching and fetching are open to everyone; the list of the
    user's own resources needs the sign-on credentials and answers for the signed-in
    login, whatever address the call names."""

    service = "mediatheque"
    KINDS = {"audio": "audio/", "image": "image/", "text": "text/", "video": "video/"}

    def setup(self):
        for name in ("getSearchList", "getThumbnails", "getFile", "sendAlertNoRessource", "getLOM",
                     "checkDoublon", "getValidationWaitingList", "getMyRessourcesToModifyList"):
            self.methods["vro." + name] = getattr(self, name)

    def handle(self, request, entry):
        login, accepted = self.platform.authenticate(request.headers.get("Authorization"))
        self.login = login if accepted else None
        if b"vro.getMyRessourcesToModifyList" in request.body and not accepted:
            entry["rpc"] = "vro.getMyRessourcesToModifyList"
            entry["authorized"] = False
            return self.challenge()
        entry["authorized"] = accepted
        return super().handle(request, entry)

    def docs(self):
        return [d for d in DocumentStore.documents() if d["service"] == self.service]

    def doc(self, doc_id):
        for d in self.docs():
            if d["docId"] == str(doc_id):
                return d
        raise xmlrpc.client.Fault(404, "document inconnu : %s" % doc_id)

    def getSearchList(self, _login, query):
        words = [w for w in str(query.get("recherche", "")).split(";") if w.strip()]
        kinds = [k for k in str(query.get("document_mime", "")).split("|") if k]
        app = query.get("appName")
        found = []
        for d in self.docs():
            text = folded(" ".join((d["docTitle"], d["docMotscles"], d["docResume"], d["docAuteur"])))
            if not words or not all(w.strip() == "%" or folded(w.strip()) in text for w in words):
                continue
            if kinds and not any(d["docMime"].startswith(self.KINDS.get(k, k)) for k in kinds):
                continue
            if app and d["app"] and d["app"] != app:
                continue
            found.append(d)
        return result_list(found)

    def getThumbnails(self, _login, query):
        ids = [i for i in str(query.get("ids", "")).split(",") if i]
        answer = {}
        for i, doc_id in enumerate(ids):
            d = self.doc(doc_id)
            answer[str(i)] = {"docFileName": d["docFileName"],
                              "docThumbnail": base64.b64encode(d["thumbnail"]).decode("ascii")}
        return answer

    def getFile(self, _login, doc_id):
        d = self.doc(doc_id)
        return {"name": d["docFileName"], "content": base64.b64encode(d["content"]).decode("ascii")}

    def sendAlertNoRessource(self, _login, alert):
        if self.service != "data":
            raise xmlrpc.client.Fault(-32601, "server error: requested method not found")
        return {"status": "200", "Message": "Merci, votre signalement « %s » est enregistré." % alert.get("mot", "")}

    def getLOM(self, _login, doc_id):
        return {"docLOM": base64.b64encode(self.doc(doc_id)["lom"]).decode("ascii")}

    def checkDoublon(self, _login, text):
        wanted = folded(text)
        for d in self.docs():
            if wanted and wanted in (folded(d["docTitle"]), folded(d["URI"]), d["docMD5"]):
                return {"docId": d["docId"]}
        return {"docId": "-1"}

    def getValidationWaitingList(self, _login):
        return result_list([d for d in self.docs() if int(d["docId"]) % 2 == 0])

    def getMyRessourcesToModifyList(self, _login, query=None):
        return result_list([d for d in self.docs() if d["owner"] and d["owner"] == self.login])


@endpoint("/mediatheque/Xserver2.php")
class MediathequeEndpoint(DocumentServiceEndpoint):
    service = "mediatheque"


@endpoint("/data/Xserver2.php")
class DataServiceEndpoint(DocumentServiceEndpoint):
    service = "data"


@endpoint("/fichiers/Xserver2.php")
class FichiersServiceEndpoint(DocumentServiceEndpoint):
    service = "fichiers"


@endpoint("/apercus/512/*")
class PreviewEndpoint(Endpoint):
    """The preview pictures: "/apercus/512/<name>", the name one percent-encoded segment
    (a data picture's ".vrb" asked for as ".jpg"). <data>/previews/<name> files come first;
    <data>/previews.json {"<name>": {"repeat": n}} sends a picture n times over, to try limits."""

    def handle(self, request, entry):
        if request.command != "GET":
            return 405, {"Allow": "GET"}, b"GET only\n"
        raw = request.path.split("?", 1)[0][len("/apercus/512/"):]
        name = urllib.parse.unquote(raw)
        entry["name"] = name
        if not name or "/" in name or "\\" in name or name in (".", ".."):
            return 404, {"Content-Type": "text/plain"}, b"not found\n"
        path = os.path.join(self.platform.data_dir, "previews", name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                return 200, {"Content-Type": "image/png"}, f.read()
        for d in DocumentStore.documents():
            candidates = (d["docFileName"], d["docFileName"].replace(".vrb", ".jpg"))
            if name in candidates and d["preview"]:
                body = d["preview"]
                settings_path = os.path.join(self.platform.data_dir, "previews.json")
                if os.path.exists(settings_path):
                    with open(settings_path, encoding="utf-8") as f:
                        body = body * int(json.load(f).get(name, {}).get("repeat", 1))
                return 200, {"Content-Type": "image/png"}, body
        return 404, {"Content-Type": "text/plain"}, b"not found\n"


THESAURUS = [
    ("1", "Forêt", "Bois"), ("2", "Forêt de feuillus", ""), ("3", "Forestier", ""),
    ("9", "Écureuil", ""), ("10", "Écureuil roux", ""), ("12|34", "Château fort", "Forteresse"),
    ("20", "Été", ""), ("21", "Cœur", ""), ("30", "Goûter", "Collation"),
]
NARROWER = {"1": ["2", "3"], "9": ["10"]}


@endpoint("/thesaurus/vocabRameau/vocab/services.php")
class ThesaurusEndpoint(Endpoint):
    """The keyword thesaurus: GET "?task=search&arg=<word>" gives the terms holding the word,
    "?task=fetchDirectTerms&arg=<id>" the narrower terms of a term, as
    <vocabularyservices><result><term><term_id/><string/><no_term_string/></term>...</result>.
    <data>/thesaurus.json may hold {"delay": seconds} (a thesaurus that answers late) or
    {"raw": text} (the body sent as it is)."""

    def handle(self, request, entry):
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(request.path).query, keep_blank_values=True)
        task, arg = query.get("task", [""])[0], query.get("arg", [""])[0]
        entry["query"] = {"task": task, "arg": arg}
        settings = {}
        path = os.path.join(self.platform.data_dir, "thesaurus.json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                settings = json.load(f)
        if settings.get("delay"):
            time.sleep(float(settings["delay"]))
        if "raw" in settings:
            return 200, {"Content-Type": "text/xml; charset=utf-8"}, settings["raw"].encode("utf-8")
        if task == "search":
            wanted = folded(arg)
            terms = [t for t in THESAURUS if wanted and (wanted in folded(t[1]) or (t[2] and wanted in folded(t[2])))]
        elif task == "fetchDirectTerms":
            ids = NARROWER.get(arg.replace("|", ""), [])
            terms = [t for t in THESAURUS if t[0] in ids]
        else:
            terms = []
        out = ['<?xml version="1.0" encoding="UTF-8"?>\n<vocabularyservices><result>']
        for term_id, text, other in terms:
            out.append("<term><term_id>%s</term_id><string>%s</string>" % (xml_text(term_id), xml_text(text)))
            if other:
                out.append("<no_term_string>%s</no_term_string>" % xml_text(other))
            out.append("</term>")
        out.append("</result></vocabularyservices>\n")
        return 200, {"Content-Type": "text/xml; charset=utf-8"}, "".join(out).encode("utf-8")

# --- end of the media library block ---------------------------------------------------------


# --- File service of the personal and shared boxes (base "network/webadminFiles") ---------
# Boxes live in the data folder: files/personal/<login>/<appname>/<file> and
# files/shared/<group>/<appname>/<file>; a user sees the shared boxes of the groups of his
# identity ("groupes"). A user's "boxQuotaBytes" bounds what his personal box may hold, and
# his "filesStallSeconds" holds every answer to his uploads that long, as a server that
# stops answering.

import hashlib  # noqa: E402
import re  # noqa: E402
import zipfile  # noqa: E402


def box_file_name(name):
    """A file name of a box, or None when it is a path or no name at all."""
    name = str(name)
    if not name or name in (".", "..") or "/" in name or "\\" in name or "\0" in name:
        return None
    return name


def package_thumbnail(path):
    """The "Thumbnails/thumbnail.png" entry of a module package, or None."""
    try:
        with zipfile.ZipFile(path) as package:
            return package.read("Thumbnails/thumbnail.png")
    except (KeyError, OSError, zipfile.BadZipFile):
        return None


@endpoint("/webadmin-files/index.php")
@endpoint("/solvane-webadmin-files/index.php")
class FilesEndpoint(XmlRpcEndpoint):
    """virelo.files.getList / getSharedList / getThumbnails / getFile / setFile, behind the
    sign-on's HTTP Basic authentication. Lists are lines of ";"-separated fields: entries
    ";<size>;<dd/mm/yyyy hh:mm>;<name>;<group>" and, in the shared list, one group line
    "g;;;;<group>" per group of the user."""
    needs_authentication = True
    secret_members = ()
    UPLOAD_LOG_LIMIT = 256

    def setup(self):
        self.methods["virelo.files.getList"] = self.get_list
        self.methods["virelo.files.getSharedList"] = self.get_shared_list
        self.methods["virelo.files.getThumbnails"] = self.get_thumbnails
        self.methods["virelo.files.getFile"] = self.get_file
        self.methods["virelo.files.setFile"] = self.set_file

    @staticmethod
    def request_struct(request):
        if not isinstance(request, dict):
            raise xmlrpc.client.Fault(-32602, "one struct is expected")
        app = box_file_name(request.get("appname", ""))
        if app is None:
            raise xmlrpc.client.Fault(-32602, "appname names no application")
        return request, app

    def groups_of(self, login):
        identity = self.platform.users.get(login, {}).get("identity", {})
        return [str(g) for g in identity.get("groupes", [])]

    def folder(self, login, app, group=""):
        if group:
            return os.path.join(self.platform.data_dir, "files", "shared", group, app)
        return os.path.join(self.platform.data_dir, "files", "personal", login, app)

    @staticmethod
    def entries(folder, group=""):
        lines = []
        if os.path.isdir(folder):
            for name in sorted(os.listdir(folder)):
                path = os.path.join(folder, name)
                if os.path.isfile(path):
                    stamp = time.strftime("%d/%m/%Y %H:%M", time.localtime(os.path.getmtime(path)))
                    lines.append(";%d;%s;%s;%s" % (os.path.getsize(path), stamp, name, group))
        return lines

    def shared_group(self, login, group):
        group = str(group)
        if group and (box_file_name(group) is None or group not in self.groups_of(login)):
            raise xmlrpc.client.Fault(-32602, "not a group of this user: %s" % group)
        return group

    def get_list(self, login, request=None):
        _, app = self.request_struct(request)
        return {"Listing": "\n".join(self.entries(self.folder(login, app))) + "\n"}

    def get_shared_list(self, login, request=None):
        _, app = self.request_struct(request)
        lines = []
        for group in self.groups_of(login):
            if box_file_name(group) is None:
                continue
            lines.append("g;;;;%s" % group)
            lines.extend(self.entries(self.folder(login, app, group), group))
        return {"Listing": "\n".join(lines) + "\n"}

    def get_thumbnails(self, login, request=None):
        request, app = self.request_struct(request)
        wanted = [(name, "") for name in str(request.get("filelist", "")).split(";") if name]
        for entry in str(request.get("fileGrouplist", "")).split(";"):
            name, _, group = entry.rpartition(":")
            if name:
                wanted.append((name, group.strip()))
        thumbs = []
        for name, group in wanted:
            name = box_file_name(name)
            if name is None or (group and group not in self.groups_of(login)):
                continue
            picture = package_thumbnail(os.path.join(self.folder(login, app, group), name))
            if picture is not None:
                # A shared entry is named after its group too, as the client caches it.
                shown = "%s-%s" % (group, name) if group else name
                thumbs.append({"name": shown, "thumb": base64.b64encode(picture).decode("ascii")})
        return {"status": "200", "tabThumb": thumbs}

    def get_file(self, login, request=None):
        request, app = self.request_struct(request)
        name = box_file_name(request.get("filename", ""))
        group = self.shared_group(login, request.get("groupe", ""))
        path = os.path.join(self.folder(login, app, group), name) if name else ""
        if not name or not os.path.isfile(path):
            return {"status": "404", "Message": "Fichier introuvable : %s" % request.get("filename", "")}
        with open(path, "rb") as f:
            content = f.read()
        return {"status": "200", "fichier_name": name, "fichier_content": base64.b64encode(content).decode("ascii")}

    def set_file(self, login, request=None):
        request, app = self.request_struct(request)
        user = self.platform.users.get(login, {})
        stall = float(user.get("filesStallSeconds", 0))
        if stall > 0:
            time.sleep(stall)
        name = box_file_name(request.get("fichier_nom", ""))
        if name is None:
            return {"status": "400", "Message": "Nom de fichier refusé : %s" % request.get("fichier_nom", "")}
        group = self.shared_group(login, request.get("groupe_nom", ""))
        try:
            content = base64.b64decode(str(request.get("fichier_content", "")), validate=True)
        except binascii.Error:
            return {"status": "400", "Message": "Le contenu reçu n'est pas du Base64."}
        digest = str(request.get("fichier_md5", ""))
        if not re.fullmatch("[0-9a-f]{32}", digest) or hashlib.md5(content).hexdigest() != digest:
            return {"status": "400", "Message": "Le contenu reçu ne correspond pas à son empreinte MD5."}
        folder = self.folder(login, app, group)
        quota = user.get("boxQuotaBytes")
        if quota is not None and not group:
            others = sum(os.path.getsize(os.path.join(folder, n)) for n in os.listdir(folder)
                         if n != name and os.path.isfile(os.path.join(folder, n))) if os.path.isdir(folder) else 0
            if others + len(content) > int(quota):
                return {"status": "507", "Message": "Votre espace de stockage est plein."}
        os.makedirs(folder, exist_ok=True)
        temporary = os.path.join(folder, ".%s.part" % name)
        with open(temporary, "wb") as f:
            f.write(content)
        os.replace(temporary, os.path.join(folder, name))
        return {"status": "200", "Message": "Fichier %s enregistré." % name}

    def masked(self, value):
        # The request log keeps the upload's size and digest, not its whole content.
        value = super().masked(value)
        if isinstance(value, list):
            return [self.shortened(v) for v in value]
        return value

    def shortened(self, value):
        if isinstance(value, dict) and len(str(value.get("fichier_content", ""))) > self.UPLOAD_LOG_LIMIT:
            value = dict(value, fichier_content="<%d Base64 characters>" % len(value["fichier_content"]))
        return value
# ---- Document services: publishing (identifier request and upload) -----------------------
# Each document service publishes under its own base: /mediatheque/, /data/, /fichiers/
# ("network/mediathequeUpload", "network/dataUpload", "network/fichiersUpload"), served over
# HTTPS in the tests. "vro.getNewURI" hands out the next identifier of the service;
# "vro.setFile" and "vro.updateFile" take a package with its descriptive fields, check its
# MD5 and keep it, with its fields and its "lom.xml", under <data>/<service>/<identifier>/;
# "vro.updateFileLOM" replaces a kept resource's metadata; "vro.moderationAccept" and
# "vro.moderationDeny" record the decision. Every call needs the sign-on credentials.
# <data>/<service>.json may hold {"uri": "..."} to answer the identifier request with a fixed
# text and {"status": "..."} to answer the uploads with that status.

class DocumentUploadEndpoint(XmlRpcEndpoint):
    needs_authentication = True
    service = None
    # The package itself is kept in its folder, not copied into the request log.
    secret_members = ("DOCUMENT_FICHIER_CONTENT",)

    def setup(self):
        self.methods["vro.getNewURI"] = self.get_new_uri
        self.methods["vro.setFile"] = self.set_file
        self.methods["vro.updateFile"] = self.update_file
        self.methods["vro.updateFileLOM"] = self.update_file_lom
        self.methods["vro.moderationAccept"] = self.moderation
        self.methods["vro.moderationDeny"] = self.moderation

    def folder(self):
        path = os.path.join(self.platform.data_dir, self.service)
        os.makedirs(path, exist_ok=True)
        return path

    def overrides(self):
        path = os.path.join(self.platform.data_dir, self.service + ".json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                return json.load(f)
        return {}

    def get_new_uri(self, login, _empty=""):
        fixed = self.overrides().get("uri")
        if fixed is not None:
            return {"URI": fixed}
        with self.platform.lock:
            counter = os.path.join(self.folder(), "last-uri")
            last = int(open(counter).read()) if os.path.exists(counter) else 1000
            with open(counter, "w") as f:
                f.write(str(last + 1))
        return {"URI": str(last + 1)}

    @staticmethod
    def resource_name(identifier):
        # A resource folder is named by digits only: nothing a caller sends picks a path.
        digits = "".join(c for c in str(identifier) if c.isdigit())
        return digits or None

    def keep(self, login, fields, identifier):
        if not isinstance(fields, dict):
            raise xmlrpc.client.Fault(-32602, "one struct expected")
        content = fields.get("DOCUMENT_FICHIER_CONTENT", "")
        try:
            package = base64.b64decode(content, validate=True)
        except (binascii.Error, ValueError):
            return {"status": "400", "SendOK": "KO", "Message": "contenu illisible"}
        import hashlib, io, zipfile
        if hashlib.md5(package).hexdigest() != fields.get("DOCUMENT_MD5", ""):
            return {"status": "400", "SendOK": "KO", "Message": "MD5 différent : fichier incomplet"}
        name = self.resource_name(identifier)
        if name is None:
            return {"status": "400", "SendOK": "KO", "Message": "identifiant manquant"}
        folder = os.path.join(self.folder(), name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "package"), "wb") as f:
            f.write(package)
        try:
            with zipfile.ZipFile(io.BytesIO(package)) as archive:
                lom = archive.read("lom.xml")
            with open(os.path.join(folder, "lom.xml"), "wb") as f:
                f.write(lom)
        except (zipfile.BadZipFile, KeyError):
            return {"status": "415", "SendOK": "KO", "Message": "ce n'est pas un module"}
        meta = {k: v for k, v in fields.items() if k != "DOCUMENT_FICHIER_CONTENT"}
        meta["login"] = login
        with open(os.path.join(folder, "fields.json"), "w", encoding="utf-8") as f:
            json.dump(meta, f, ensure_ascii=False)
        status = self.overrides().get("status", "200")
        return {"status": status, "SendOK": "OK",
                "Message": "Ressource « %s » publiée (%d octets)" % (fields.get("DOCUMENT_TITRE", ""), len(package))}

    def set_file(self, login, fields=None, *extra):
        if extra:
            raise xmlrpc.client.Fault(-32602, "vro.setFile takes one struct")
        # The identifier is the number before the extension of the uploaded file's name.
        stem = str((fields or {}).get("DOCUMENT_FICHIER_NOM", "")).rsplit(".", 1)[0]
        return self.keep(login, fields, stem.rsplit("-", 1)[-1] if "-" in stem else "")

    def update_file(self, login, fields=None, *extra):
        if extra or not isinstance(fields, dict):
            raise xmlrpc.client.Fault(-32602, "vro.updateFile takes one struct")
        return self.keep(login, fields, fields.get("DOCUMENT_URI", ""))

    def update_file_lom(self, login, fields=None, *extra):
        if extra or not isinstance(fields, dict):
            raise xmlrpc.client.Fault(-32602, "vro.updateFileLOM takes one struct")
        name = self.resource_name(fields.get("DOCUMENT_URI", ""))
        if name is None or not os.path.isdir(os.path.join(self.folder(), name)):
            return {"status": "404", "SendOK": "KO", "Message": "ressource inconnue"}
        try:
            lom = base64.b64decode(fields.get("LOM_FICHIER_CONTENT", ""), validate=True)
        except (binascii.Error, ValueError):
            return {"status": "400", "SendOK": "KO", "Message": "contenu illisible"}
        with open(os.path.join(self.folder(), name, "lom.xml"), "wb") as f:
            f.write(lom)
        return {"status": "200", "SendOK": "OK", "Message": "Métadonnées mises à jour"}

    def moderation(self, login, fields=None, *extra):
        if extra or not isinstance(fields, dict):
            raise xmlrpc.client.Fault(-32602, "one struct expected")
        return {"status": "200", "SendOK": "OK", "Message": "Décision enregistrée"}


@endpoint("/mediatheque/Xupload.php")
class MediathequeUploadEndpoint(DocumentUploadEndpoint):
    service = "mediatheque"


@endpoint("/data/Xupload.php")
class DataUploadEndpoint(DocumentUploadEndpoint):
    service = "data"


@endpoint("/fichiers/Xupload.php")
class FichiersUploadEndpoint(DocumentUploadEndpoint):
    service = "fichiers"

# ---- end of the document services' publishing ----------------------------------------------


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
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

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


if __name__ == "__main__":
    sys.exit(main())
