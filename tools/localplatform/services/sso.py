"""/login.php: the sign-on, "virelo.sso.login" and "virelo.sso.updateLogin"."""

import base64
import os
import xmlrpc.client

from .core import SCRIPT_DIR, XmlRpcEndpoint, endpoint


IDENTITY_KEYS = ("login", "nom", "prenom", "domaine", "telephone", "mobile", "email",
                 "adresse", "codepostal", "ville", "photo")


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
