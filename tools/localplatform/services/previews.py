"""The document services' preview pictures under "/apercus/512/<name>"."""

import json
import os
import urllib.parse

from .core import Endpoint, endpoint
from .documents import DocumentStore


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
