#ifndef VIRELOPACKAGEMANIFEST_H
#define VIRELOPACKAGEMANIFEST_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

// The side documents of a module package, made as an OpenDocument package makes them, so that
// an office suite or a metadata reader recognises one: "meta.xml", "content.xml",
// "META-INF/manifest.xml" and "manifest.rdf". Each is built in the document it is given
// (cleared first), which then holds the last one built, and returned as its bytes.
class VireloPackageManifest
{
public:
    // The describing texts that "meta.xml" carries.
    struct MetaFields
    {
        QString generator;
        QString creator;
        QString title;
        QString description;
        QString date;
        QString language;
        QString keywords;
    };

    explicit VireloPackageManifest(QDomDocument &document);

    // The entries every module package holds beside its own files, in the order they are
    // written; a file list never shows them as the module's own.
    static QStringList reservedNames();
    // The "meta:generator" text: this program, its version and its title.
    static QString generator();
    // The two-letter form of a record's language code ("fre" → "fr"), as the document's
    // language: the module's own, not the desktop's. A code without a two-letter form stays
    // as it is; no code gives no language.
    static QString documentLanguage(const QString &code);
    // The media type a listed file is declared with in "META-INF/manifest.xml", after its
    // suffix; empty for a file that is not declared there.
    static QString entryMediaType(const QString &path);

    // Appends to parent an element tag holding the text.
    void appendTextElement(const QString &tag, const QString &text, QDomElement parent);
    QByteArray metaXml(const MetaFields &fields);
    QByteArray contentXml();
    // The listed files are declared by their path below baseDir.
    QByteArray manifestXml(const QStringList &files, const QString &baseDir);
    QByteArray manifestRdf();

private:
    QDomDocument &m_document;
};

#endif // VIRELOPACKAGEMANIFEST_H
