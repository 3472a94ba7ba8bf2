#ifndef VIRELOFILEV1_H
#define VIRELOFILEV1_H

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QSvgRenderer;
class VireloLOMV1;
class VireloPackageWriter;

// One module package (".vro", or a plain zip) held together with its private unpack
// directory, the list of its files, the text fields describing it and its metadata record.
// A package comes from anywhere: opening never writes outside a fresh directory of its
// own and saving never destroys the previous file before the new one is complete.
// The object keeps the fields, the file list and its own unpack directory; the work is done
// by VireloPackageReader (unpacking), VireloPackageWriter (the package file),
// VireloPackageManifest (the side documents) and VireloPictureTags (thumbnails, EXIF).
class VireloFileV1 : public QObject
{
    Q_OBJECT
public:
    // Builds the object and sets its construction values (vroFileInit).
    explicit VireloFileV1(QObject *parent = nullptr);
    // Removes the unpack directory this object created, then lets go of the record.
    ~VireloFileV1() override;

    // --- The object, its file list and its unpack directory ---
    // Sets every field to its construction value; always true.
    bool vroFileInit();
    // A fresh, unguessable name for an unpack directory (nothing is created under it).
    static QString vroFileTemporaryDirectoryName();
    // Sets the path of the package file.
    void vroFileSetFileName(QString fileName);
    // The unpack directory, created first (privately) when it does not exist yet.
    QDir vroFileGetDirectory();
    // The package's files; without the reserved entries unless all is true.
    QStringList vroFileGetFileList(bool all);
    // The index-th non-reserved file (an empty information when there is none).
    QFileInfo vroFileGetFileInfo(int index);
    // Replaces the file list (duplicates dropped), the base directory and the extension word;
    // false, changing nothing, when one of them is empty.
    bool vroFileSetFileList(QStringList files, QString baseDir, QString ext);
    // The package's metadata record (shared).
    QSharedPointer<VireloLOMV1> vroFileGetLOM();
    // Removes a directory tree, refusing the home directory and levels of more than
    // 200 - count files; symbolic links are never followed.
    static bool vroFileDeleteDirectory(QString path, int count = 0);
    // Every file below a directory, as absolute paths.
    QStringList vroFileListFiles(QString path);
    // A description of the object for traces.
    QString vroFileToString();

    // --- Writing ---
    // Writes the files into a module package (ext "vro", "vrb", "vrf") or a plain zip;
    // false, keeping the previous file, when the package cannot be written completely.
    bool vroFileExport(QString fileName, QStringList files, QString baseDir, QString ext, bool thumbnail);
    // Writes the object's own file list into the package fileName.
    bool vroFileSave(QString fileName);

    // --- Side documents ---
    // Appends to parent an element tag holding the text.
    void vroFileAppendTextElement(QString tag, QString text, QDomElement parent);
    // The bytes of "content.xml".
    QByteArray vroFileContentXml();
    // The bytes of "META-INF/manifest.xml" for these files.
    QByteArray vroFileManifestXml(QStringList files, QString baseDir);
    // The bytes of "manifest.rdf".
    QByteArray vroFileManifestRdf();

    // --- Opening ---
    // Removes the previous unpack directory and unpacks the package into a fresh private one.
    // Takes over the unpacking vroFilePrepareOpen() started for that very package.
    bool vroFileOpen(QString fileName, QString ext);
    // Starts unpacking the package fileName into a fresh private directory on a worker
    // thread, for the next vroFileOpen(fileName, "zip") on the program's thread to take over
    // (with the same result, refusals and messages as unpacking it there). A package
    // prepared but never opened is removed when the application quits.
    static void vroFilePrepareOpen(const QString &fileName);
    // Unpacks the package into destDir; false on any damaged, oversized or unwritable entry.
    bool vroFileExtractAll(QString fileName, QDir destDir, QString ext);
    // Reads one unpacked reserved entry into the object's fields or record.
    void vroFileReadReservedEntry(QString name, QString path);
    // Re-opens the package file and rewrites its unpacked "lom.xml" from the record.
    void vroFileWriteLOM();
    // The reason of the last failed open or save, for the user (empty after a success).
    QString vroFileGetLastError() const;
    // Whether a failed write shows its own message box (the default) or leaves the telling
    // to the caller, which then reads vroFileGetLastError().
    void vroFileSetShowErrors(bool show);
    bool vroFileGetShowErrors() const;

    // --- Thumbnails, picture tags and utilities ---
    // The cached thumbnail of the package file (a null picture when there is none).
    QPixmap vroFileGetThumbnail();
    // Copies the package's thumbnail to destPath; tells the user when it has none.
    static void vroFileCheckThumbnail(QString fileName, QString destPath);
    // Copies one entry of a zip, checked, to destPath.
    bool vroFileExtractEntry(QString zipName, QString entryName, QString destPath);
    // Writes the artist, copyright, software, identifier, comment and description tags.
    static bool vroFileWriteExif(QFileInfo image, QString artist, QString copyright, QString id);
    // The lower-case hexadecimal MD5 of a file (empty when unreadable).
    static QString vroFileGetMD5(QString path);
    // The package file as Base64 text (empty when unreadable).
    QString vroFileGetContentBase64();
    // Takes a resource's author and keywords into the package record and stores the
    // resource record as "data/<name>.xml", name reduced to a plain file name of that folder
    // (its last component; "document" when nothing is left).
    bool vroFileWriteDataLOM(QSharedPointer<VireloLOMV1> lom, QString name);
    // Copies the EXIF block of a JPEG picture into another picture.
    static bool vroFileCopyExif(QString source, QString target);
    // Every EXIF datum of a picture, key to value, repeated keys kept.
    static QMap<QString, QString> vroFileReadExif(QFileInfo image);
    // Writes a JPEG miniature of a picture into destDir.
    bool vroFileMakeMiniature(QFileInfo file, int size, QString destDir);
    // A human size text ("%1 bytes", "%1KB", ...).
    static QString vroFileSizeText(qint64 bytes);

signals:
    void vroSignalFileOpen(int);

public:
    bool ownsDirectory;
    QDomDocument document;
    QString language;
    QString creator;
    QString date;
    QString subject;
    QString title;
    QString copyright;
    QString description;
    QString keywords;
    QString mimeType;
    QString uri;
    QString fileName;
    QString extension;
    QString baseDirectory;
    QString producer;
    QString formatVersion;
    QDir directory;
    bool writeLom;
    QSharedPointer<VireloLOMV1> lom;
    QStringList files;
    QStringList reservedNames;
    QSvgRenderer *svgRenderer;
    // Descriptive texts of a publication: the name the editor suggests (the module's
    // normalised title), the identifier address the media library gave, the document type
    // sent with an upload and the artist written into published pictures.
    QString m_suggestedName;
    QString m_secondUri;
    QString m_documentType;
    QString m_artist;

private:
    // The steps of an export: "meta.xml" from the record (refreshing the text fields), the
    // reserved entries of a module, and the report of a failure.
    QByteArray refreshedMetaXml();
    void writeReservedEntries(VireloPackageWriter &writer, const QByteArray &metaXml,
                              const QStringList &exportFiles, const QString &baseDir);
    bool exportFailed(const QString &message);

    class Private;
    Private *d;
};

#endif // VIRELOFILEV1_H
