"""Document services: publishing (identifier request and upload)."""

import base64
import binascii
import json
import os
import xmlrpc.client

from .core import XmlRpcEndpoint, endpoint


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
