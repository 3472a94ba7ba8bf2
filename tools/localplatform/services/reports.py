"""/produits/export_logs.php: the product server's activity report, a small PDF."""

import urllib.parse

from .core import Endpoint, endpoint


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
