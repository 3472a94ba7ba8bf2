"""File service of the personal and shared boxes (base "network/webadminFiles")."""

import base64
import binascii
import hashlib
import os
import re
import time
import xmlrpc.client
import zipfile

from .core import XmlRpcEndpoint, endpoint


# Boxes live in the data folder: files/personal/<login>/<appname>/<file> and
# files/shared/<group>/<appname>/<file>; a user sees the shared boxes of the groups of his
# identity ("groupes"). A user's "boxQuotaBytes" bounds what his personal box may hold, and
# his "filesStallSeconds" holds every answer to his uploads that long, as a server that
# stops answering.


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
