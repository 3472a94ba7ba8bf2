"""The keyword thesaurus under "/thesaurus/vocabRameau/vocab/services.php"."""

import json
import os
import time
import urllib.parse

from .core import Endpoint, endpoint
from .documents import folded, xml_text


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
