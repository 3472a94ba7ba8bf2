"""Document services: the media library, the data service and the fichiers service, each
under its own prefix ("<service>/Xserver2.php"), their documents built once from the
shipped module."""

import base64
import hashlib
import io
import threading
import unicodedata
import xmlrpc.client
import zipfile
import os

from .core import SCRIPT_DIR, XmlRpcEndpoint, endpoint
from .reports import pdf_document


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
