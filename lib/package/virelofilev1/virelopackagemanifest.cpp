/*
 * Builds the XML side documents of a package as bytes, and supplies the reserved entry names,
 * generator text, language codes and media types that go with them. The four builders, metaXml(),
 * contentXml(), manifestXml() and manifestRdf(), share m_document: each clears it, grows a new
 * tree in it and passes the root to finished(), which serialises the result. The returned bytes no
 * longer depend on that tree, so the builders can run in any order, but two of them must not run
 * at once on the same object. Text content goes through appendTextElement(), and manifestXml()
 * asks entryMediaType() which files to list.
 */
#include "virelopackagemanifest.h"

#include <QCoreApplication>
#include <QDomProcessingInstruction>
#include <QFileInfo>
#include <QMap>

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

namespace {

// Every side document is written with its XML declaration before the root, indented by one.
QByteArray finished(QDomDocument &document, const QDomElement &root)
{
    // The root must already be a child of the document, because insertBefore() needs it as the
    // reference node and otherwise inserts nothing. This is why each builder appends its root
    // before calling here.
    document.insertBefore(document.createProcessingInstruction(QStringLiteral("xml"),
                          QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")), root);
    // QDomDocument returns UTF-8 here, which matches the encoding named in the declaration above;
    // the two must stay in step.
    return document.toByteArray(1);
}

}

VireloPackageManifest::VireloPackageManifest(QDomDocument &document)
    : m_document(document)
{
}

// Entry paths relative to the package root, spelled exactly as they are stored, with the folder
// included for the manifest and the thumbnail. A comparison against a bare file name such as
// "manifest.xml" would therefore not match.
QStringList VireloPackageManifest::reservedNames()
{
    return { QStringLiteral("mimetype"), QStringLiteral("virelo"), QStringLiteral("meta.xml"),
             QStringLiteral("content.xml"), QStringLiteral("META-INF/manifest.xml"),
             QStringLiteral("manifest.rdf"), QStringLiteral("lom.xml"),
             QStringLiteral("Thumbnails/thumbnail.png"), QStringLiteral("version") };
}

// Joins name, version, a fixed platform word and title: "App", "2.0" and "Title" give
// "App/2.0$Unix Title". The word "$Unix " is a literal and does not follow the platform the
// program runs on. The application name and version must be set before the call to appear in the
// text.
QString VireloPackageManifest::generator()
{
    return QCoreApplication::applicationName() + QLatin1Char('/')
            + QCoreApplication::applicationVersion() + QStringLiteral("$Unix ")
            + VireloProgramValuesV1::vroApplicationTitle();
}

// Turns a three-letter language code into its two-letter form. Several languages have two
// three-letter codes, so "fre" and "fra" both lead to "fr", and "ger" and "deu" both lead to "de".
QString VireloPackageManifest::documentLanguage(const QString &code)
{
    static const QMap<QString, QString> twoLetters {
        { QStringLiteral("fre"), QStringLiteral("fr") }, { QStringLiteral("fra"), QStringLiteral("fr") },
        { QStringLiteral("eng"), QStringLiteral("en") }, { QStringLiteral("spa"), QStringLiteral("es") },
        { QStringLiteral("ita"), QStringLiteral("it") }, { QStringLiteral("ger"), QStringLiteral("de") },
        { QStringLiteral("deu"), QStringLiteral("de") }, { QStringLiteral("ara"), QStringLiteral("ar") },
        { QStringLiteral("dut"), QStringLiteral("nl") }, { QStringLiteral("nld"), QStringLiteral("nl") },
        { QStringLiteral("oci"), QStringLiteral("oc") },
    };
    // Only the lookup key is lowered; the fallback is the trimmed input with its case kept. So "
    // FRE " gives "fr", while " PT ", which is not in the table, gives "PT". An empty code stays
    // empty.
    return twoLetters.value(code.trimmed().toLower(), code.trimmed());
}

// Chooses the media type from the suffix alone, without opening the file. An empty result means
// the suffix is not known, and manifestXml() relies on that to leave the file out.
QString VireloPackageManifest::entryMediaType(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Searching the file name rather than the whole path keeps a dot in a folder from counting:
    // "a.b/readme" has no suffix. The last dot decides, so "x.tar.PNG" gives "png", and a name
    // ending in a dot gives an empty suffix.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    QString type;
    if (suffix == QLatin1String("png"))
        type = QStringLiteral("image/png");
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        type = QStringLiteral("image/jpeg");
    else if (suffix == QLatin1String("conf") || suffix == QLatin1String("text")
             || suffix == QLatin1String("txt") || suffix == QLatin1String("xml"))
        type = QStringLiteral("text/xml");
    else if (suffix == QLatin1String("wav") || suffix == QLatin1String("mp3")
             || suffix == QLatin1String("ogg") || suffix == QLatin1String("ogv"))
        type = QStringLiteral("application/vnd.sun.star.media");
    return type;
}

// QDomElement is a handle to a shared node, so appending to the by-value parent changes the
// caller's tree. The text is stored as a text node and escaped on output: "a & b" is written as "a
// &amp; b". An empty text still produces the element.
void VireloPackageManifest::appendTextElement(const QString &tag, const QString &text, QDomElement parent)
{
    QDomElement element = m_document.createElement(tag);
    parent.appendChild(element);
    element.appendChild(m_document.createTextNode(text));
}

QByteArray VireloPackageManifest::metaXml(const MetaFields &fields)
{
    QDomDocument &document = m_document;
    // Drops the tree left by an earlier builder; without this its nodes would still be in the
    // document when the new root is added.
    document.clear();
    QDomElement root = document.createElement(QStringLiteral("office:document-meta"));
    // createElement() treats a prefixed name as plain text and declares no namespace, so the
    // prefixes are bound by hand here. An element added below with a new prefix needs its own
    // declaration as well.
    root.setAttribute(QStringLiteral("xmlns:office"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"));
    root.setAttribute(QStringLiteral("xmlns:xlink"), QStringLiteral("http://www.w3.org/1999/xlink"));
    root.setAttribute(QStringLiteral("xmlns:dc"), QStringLiteral("http://purl.org/dc/elements/1.1/"));
    root.setAttribute(QStringLiteral("xmlns:meta"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0"));
    root.setAttribute(QStringLiteral("xmlns:ooo"), QStringLiteral("http://openoffice.org/2004/office"));
    root.setAttribute(QStringLiteral("xmlns:grddl"), QStringLiteral("http://www.w3.org/2003/g/data-view#"));
    root.setAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    root.setAttribute(QStringLiteral("grddl:transformation"), QStringLiteral("http://docs.oasis-open.org/office/1.2/xslt/odf2rdf.xsl"));
    document.appendChild(root);
    QDomElement meta = document.createElement(QStringLiteral("office:meta"));
    root.appendChild(meta);

    // The elements are written even when their field is empty, so the set of tags is the same for
    // every package.
    appendTextElement(QStringLiteral("meta:generator"), fields.generator, meta);
    appendTextElement(QStringLiteral("meta:initial-creator"), fields.creator, meta);
    appendTextElement(QStringLiteral("dc:creator"), fields.creator, meta);
    appendTextElement(QStringLiteral("dc:title"), fields.title, meta);
    appendTextElement(QStringLiteral("dc:description"), fields.description, meta);
    appendTextElement(QStringLiteral("dc:date"), fields.date, meta);
    appendTextElement(QStringLiteral("dc:language"), fields.language, meta);
    appendTextElement(QStringLiteral("meta:keyword"), fields.keywords, meta);
    appendTextElement(QStringLiteral("dc:subject"), fields.keywords, meta);
    return finished(document, root);
}

QByteArray VireloPackageManifest::contentXml()
{
    QDomDocument &document = m_document;
    document.clear();
    QDomElement root = document.createElement(QStringLiteral("office:document-content"));
    // Namespace bindings and version attributes as name and value pairs, plain ASCII because they
    // are read with fromLatin1(). QDom keeps attributes in a hash, so the order of this table does
    // not fix their order in the output.
    static const char *const attributes[][2] = {
        { "xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0" },
        { "xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0" },
        { "xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0" },
        { "xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0" },
        { "xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" },
        { "xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" },
        { "xmlns:number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" },
        { "xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" },
        { "xmlns:chart", "urn:oasis:names:tc:opendocument:xmlns:chart:1.0" },
        { "xmlns:dr3d", "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0" },
        { "xmlns:math", "http://www.w3.org/1998/Math/MathML" },
        { "xmlns:form", "urn:oasis:names:tc:opendocument:xmlns:form:1.0" },
        { "xmlns:script", "urn:oasis:names:tc:opendocument:xmlns:script:1.0" },
        { "xmlns:ooow", "http://openoffice.org/2004/writer" },
        { "xmlns:oooc", "http://openoffice.org/2004/calc" },
        { "xmlns:dom", "http://www.w3.org/2001/xml-events" },
        { "xmlns:xforms", "http://www.w3.org/2002/xforms" },
        { "xmlns:xsd", "http://www.w3.org/2001/XMLSchema" },
        { "xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance" },
        { "xmlns:rpt", "http://openoffice.org/2005/report" },
        { "xmlns:of", "urn:oasis:names:tc:opendocument:xmlns:of:1.2" },
        { "xmlns:xhtml", "http://www.w3.org/1999/xhtml" },
        { "xmlns:officeooo", "http://openoffice.org/2009/office" },
        { "xmlns:tableooo", "http://openoffice.org/2009/table" },
        { "xmlns:field", "urn:openoffice:names:experimental:ooo-ms-interop:xmlns:field:1.0" },
        { "xmlns:formx", "urn:openoffice:names:experimental:ooxml-odf-interop:xmlns:form:1.0" },
        { "xmlns:css3t", "http://www.w3.org/TR/css3-text/" },
        { "xmlns:xlink", "http://www.w3.org/1999/xlink" },
        { "xmlns:dc", "http://purl.org/dc/elements/1.1/" },
        { "xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0" },
        { "xmlns:ooo", "http://openoffice.org/2004/office" },
        { "xmlns:grddl", "http://www.w3.org/2003/g/data-view#" },
        { "office:version", "1.2" },
        { "grddl:transformation", "http://docs.oasis-open.org/office/1.2/xslt/odf2rdf.xsl" },
    };
    for (const auto &attribute : attributes)
        root.setAttribute(QString::fromLatin1(attribute[0]), QString::fromLatin1(attribute[1]));
    document.appendChild(root);
    QDomElement body = document.createElement(QStringLiteral("office:body"));
    root.appendChild(body);
    QDomElement text = document.createElement(QStringLiteral("office:text"));
    body.appendChild(text);

    // Adds one paragraph holding one span to the body. A non-empty property also marks the
    // paragraph with the two xhtml attributes, whose prefix is bound in the table above; an empty
    // one leaves it plain, as for the opening sentence.
    auto paragraph = [&](const QString &property, const QString &span) {
        QDomElement p = document.createElement(QStringLiteral("text:p"));
        if (!property.isEmpty()) {
            p.setAttribute(QStringLiteral("xhtml:about"), QStringLiteral("http://docs.oasis-open.org/ns/office/1.2/meta/odf#Element"));
            p.setAttribute(QStringLiteral("xhtml:property"), property);
        }
        text.appendChild(p);
        appendTextElement(QStringLiteral("text:span"), span, p);
    };
    paragraph(QString(), QStringLiteral("Bonjour, ceci n'est pas un véritable fichier opendocument mais une réutilisation astucieuse de ce super format de fichier ..."));
    paragraph(QStringLiteral("dc:publisher"), QStringLiteral("namePublisher"));
    paragraph(QStringLiteral("dc:contributor"), QStringLiteral("nameContributor"));
    paragraph(QStringLiteral("dc:identifier"), QStringLiteral("nameIdentifier"));
    paragraph(QStringLiteral("dc:source"), QStringLiteral("nameSource"));
    paragraph(QStringLiteral("dc:relation"), QStringLiteral("nameRelation"));
    paragraph(QStringLiteral("dc:coverage"), QStringLiteral("nameCoverage"));
    paragraph(QStringLiteral("dc:rights"), QStringLiteral("nameRights"));
    return finished(document, root);
}

// Lists the package itself, the two fixed documents, then the files of the list in their given
// order. A path given twice is entered twice.
QByteArray VireloPackageManifest::manifestXml(const QStringList &list, const QString &baseDir)
{
    QDomDocument &document = m_document;
    document.clear();
    QDomElement root = document.createElement(QStringLiteral("manifest:manifest"));
    root.setAttribute(QStringLiteral("xmlns:manifest"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"));
    root.setAttribute(QStringLiteral("manifest:version"), QStringLiteral("1.2"));
    document.appendChild(root);
    // Appends straight to the root, so the order of the calls is the order of the entries.
    auto entry = [&](const QString &type, const QString &path) {
        QDomElement e = document.createElement(QStringLiteral("manifest:file-entry"));
        e.setAttribute(QStringLiteral("manifest:media-type"), type);
        e.setAttribute(QStringLiteral("manifest:full-path"), path);
        root.appendChild(e);
    };
    entry(QStringLiteral("application/vnd.oasis.opendocument.text"), QStringLiteral("/"));
    entry(QStringLiteral("text/xml"), QStringLiteral("content.xml"));
    entry(QStringLiteral("text/xml"), QStringLiteral("meta.xml"));
    for (const QString &path : qAsConst(list)) {
        QString fullPath = path;
        // Turns the disk path into an entry path: with the base "/tmp/p/", "/tmp/p/data/a.png"
        // becomes "data/a.png". The work is done on a copy, since the list is const, and a path
        // that does not contain the base stays whole.
        fullPath.remove(baseDir);
        const QString type = entryMediaType(path);
        if (!type.isEmpty())
            entry(type, fullPath);
    }
    return finished(document, root);
}

// Writes three fixed statements, with no input from the package: "content.xml" is a content file,
// the document has it as a part, and the document is of the Document type. The second and third
// descriptions carry the same rdf:about value, so they speak of the same subject.
QByteArray VireloPackageManifest::manifestRdf()
{
    QDomDocument &document = m_document;
    document.clear();
    QDomElement root = document.createElement(QStringLiteral("rdf:RDF"));
    root.setAttribute(QStringLiteral("xmlns:rdf"), QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"));
    document.appendChild(root);

    QDomElement first = document.createElement(QStringLiteral("rdf:Description"));
    first.setAttribute(QStringLiteral("rdf:about"), QStringLiteral("content.xml"));
    QDomElement firstType = document.createElement(QStringLiteral("rdf:type"));
    firstType.setAttribute(QStringLiteral("rdf:resource"), QStringLiteral("http://docs.oasis-open.org/ns/office/1.2/meta/odf#ContentFile"));
    first.appendChild(firstType);
    root.appendChild(first);

    QDomElement second = document.createElement(QStringLiteral("rdf:Description"));
    second.setAttribute(QStringLiteral("rdf:about"), QString());
    QDomElement part = document.createElement(QStringLiteral("ns0:hasPart"));
    // The ns0 prefix is bound on the element that uses it, unlike rdf on the root, so it is valid
    // only for this element and anything placed inside it.
    part.setAttribute(QStringLiteral("xmlns:ns0"), QStringLiteral("http://docs.oasis-open.org/ns/office/1.2/meta/pkg#"));
    part.setAttribute(QStringLiteral("rdf:resource"), QStringLiteral("content.xml"));
    second.appendChild(part);
    root.appendChild(second);

    QDomElement third = document.createElement(QStringLiteral("rdf:Description"));
    third.setAttribute(QStringLiteral("rdf:about"), QString());
    QDomElement thirdType = document.createElement(QStringLiteral("rdf:type"));
    thirdType.setAttribute(QStringLiteral("rdf:resource"), QStringLiteral("http://docs.oasis-open.org/ns/office/1.2/meta/odf#Document"));
    third.appendChild(thirdType);
    root.appendChild(third);

    return finished(document, root);
}

