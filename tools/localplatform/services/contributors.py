"""The contributor search of the sign-on service ("virelo.sso.getVcards" on /login.php)."""

import json
import os

from .core import endpoint
from .sso import SSOLoginEndpoint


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
