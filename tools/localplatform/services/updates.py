"""The update server: "/application/..." and "/<scenario>/application/...", with the about
window's feeds under ".../reflector/<feed>"."""

from .core import Endpoint, endpoint
from .extras import EXTRAS, plain

UPDATE_MESSAGE = (b'<?xml version="1.0" encoding="UTF-8"?>\n<updates><application>'
                  b'<title>Nouvelle version</title><description>La version 1.2 est disponible.</description>'
                  b'</application></updates>\n')
UPDATE_EMPTY_TITLE = (b'<?xml version="1.0" encoding="UTF-8"?>\n<updates><application>'
                      b'<title></title><description>Rien</description></application></updates>\n')

# ---- The about window's feeds: "/application/<name>/version/<v>/os/linux/action//lang/<l>/reflector/<feed>"
FEEDS = {
    "peda": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
             "<title>Ressources pédagogiques</title>"
             "<item><title>Écouter une histoire en classe</title><link>http://ressources.virelo.example/ecouter</link>"
             "<description>Une séance autour de l'écoute, pour les élèves de maternelle.</description></item>"
             "<item><title>Remettre les images dans l'ordre</title><link>https://ressources.virelo.example/ordre</link>"
             "<description>Fiches à imprimer et conseils pour la classe.</description></item>"
             "<item><title>Créer son premier module</title><link>https://ressources.virelo.example/module</link>"
             "<description>Pas à pas avec l'éditeur : images, sons et textes.</description></item>"
             "</channel></rss>\n"),
    "news": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">"
             "<title>Nouveautés de Dunmarsh Marbelune</title>"
             "<entry><title>Version 1.1.2 disponible</title><id>https://nouvelles.virelo.example/1.1.2</id>"
             "<updated>2026-11-02T10:00:00Z</updated><content>Les sons des consignes sont plus clairs.</content></entry>"
             "<entry><title>Nouveaux modules dans la médiathèque</title><id>https://nouvelles.virelo.example/modules</id>"
             "<updated>2026-10-12T08:30:00Z</updated><content>Douze histoires illustrées à découvrir.</content></entry>"
             "</feed>\n"),
    "forum": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
              "<title>Forum des utilisateurs</title>"
              "<item><title>Comment enregistrer sa voix ?</title><link>https://forum.virelo.example/1</link>"
              "<description>Question d'une maîtresse de CP.</description></item>"
              "</channel></rss>\n"),
}
HOSTILE_FEEDS = {
    "peda": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
             "<title>&lt;b&gt;Piège&lt;/b&gt;</title>"
             "<item><title>&lt;img src=x&gt;Cliquez ici</title><link>javascript:alert(1)</link>"
             "<description>&lt;a href='file:///etc/passwd'&gt;secret&lt;/a&gt;&lt;script&gt;x()&lt;/script&gt;</description></item>"
             "<item><title>Lien avec guillemet</title><link>https://ressources.virelo.example/a' onclick='x</link>"
             "<description>ok</description></item>"
             "</channel></rss>\n"),
    "news": ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">"
             "<title>&lt;i&gt;Nouvelles&lt;/i&gt;</title>"
             "<entry><title>&lt;u&gt;Piège&lt;/u&gt;</title><id>javascript:alert(2)</id>"
             "<updated>2026-11-02T10:00:00Z</updated><content>&lt;a href=\"file:///etc/passwd\"&gt;x&lt;/a&gt;</content></entry>"
             "</feed>\n"),
}
HOSTILE_FEEDS["forum"] = HOSTILE_FEEDS["peda"]


class ReflectorEndpoint(Endpoint):
    """One feed of the update server, by its last path segment and the request's scenario."""

    def handle(self, request, entry, scenario="message"):
        feed = entry["path"].rsplit("/", 1)[-1]
        if scenario == "status500":
            return plain(500)
        if scenario == "broken":
            return 200, {"Content-Type": "text/xml"}, b"<rss><channel><title>cut"
        feeds = HOSTILE_FEEDS if scenario == "hostile" else FEEDS
        if feed not in feeds:
            return plain(404)
        kind = "application/atom+xml" if feed == "news" else "application/rss+xml"
        return 200, {"Content-Type": kind}, feeds[feed].encode("utf-8")


@endpoint("*", EXTRAS)
class UpdateEndpoint(Endpoint):
    """/application/... and /<scenario>/application/...; anything else is not found."""

    def handle(self, request, entry):
        path = entry["path"]
        parts = path.split("/")
        scenario, rest = "message", path
        if len(parts) > 2 and parts[1] != "application":
            scenario, rest = parts[1], "/" + "/".join(parts[2:])
        if not rest.startswith("/application/"):
            return plain(404)
        if "/reflector/" in rest:
            return ReflectorEndpoint(self.platform).handle(request, {"path": rest}, scenario)
        if scenario == "message":
            return 200, {"Content-Type": "text/xml"}, UPDATE_MESSAGE
        if scenario == "empty-title":
            return 200, {"Content-Type": "text/xml"}, UPDATE_EMPTY_TITLE
        if scenario == "broken":
            return 200, {"Content-Type": "text/xml"}, b"<updates><application><title>cut"
        if scenario == "status500":
            return plain(500)
        if scenario == "redirect":
            return plain(302, b"", {"Location": "/message" + rest})
        if scenario == "redirect-loop":
            return plain(302, b"", {"Location": path})
        return plain(404)
