#ifndef VIRELOPACKAGEWRITER_H
#define VIRELOPACKAGEWRITER_H

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <quazip/quazip.h>
#include <quazip/quazipnewinfo.h>

class QuaZipFile;

// Writes one package file. The package is written into a temporary file beside the target
// and renamed over it only once every entry is complete: a failed save leaves the previous
// package whole. After the first entry that fails it writes nothing more and keeps that
// entry's name.
class VireloPackageWriter
{
public:
    explicit VireloPackageWriter(const QString &targetName);

    // Starts the package; false (nothing written) when its file cannot be created.
    bool open();
    // Writes every entry in the package's file and puts it in the target's place; false,
    // keeping the previous file, when an entry or the file itself failed.
    bool commit();

    bool ok() const { return m_ok; }
    QString failedEntry() const { return m_failedEntry; }

    void writeBytes(const QString &name, const QByteArray &bytes, bool stored);
    void writeFile(const QString &name, const QString &path);
    // The listed files under their paths below baseDir, the first one that gives a thumbnail
    // followed by "Thumbnails/thumbnail.png" when thumbnail is true (a default one after
    // the package's mime type at the end when none gave it).
    void writeListedFiles(const QStringList &files, const QString &baseDir, bool thumbnail,
                          const QString &mimeType);

private:
    void finish(QuaZipFile &entry, const QString &name, bool written);

    QString m_targetName;
    QSaveFile m_output;
    QuaZip m_zip;
    QuaZipNewInfo m_info;
    bool m_ok = true;
    QString m_failedEntry;
};

#endif // VIRELOPACKAGEWRITER_H
