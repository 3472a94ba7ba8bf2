#ifndef VIRELOPACKAGEREADER_H
#define VIRELOPACKAGEREADER_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// Unpacks a package that may come from anywhere into a folder, refusing what no well-made
// package holds: a damaged archive or entry, more than the unpack bound (declared or really
// written), entries sharing their data. An entry whose name would leave the folder, and a
// symbolic link, are skipped. Nothing is written outside the folder it is given.
class VireloPackageReader
{
    // Its refusals are the package's own messages, under the package's translations.
    Q_DECLARE_TR_FUNCTIONS(VireloFileV1)

public:
    // Told of each reserved entry once it is unpacked whole: its name and where it lies.
    using ReservedEntryHandler = std::function<void(const QString &name, const QString &path)>;

    // The bound on what one package may unpack to, from the settings; a value that is not a
    // positive number of bytes gives the default.
    static qint64 maxUnpackedSize();
    // True when a name chosen by the package stays inside the folder it is unpacked in.
    static bool isSafeEntryName(const QString &name);
    // A human size text ("%1 bytes", "%1KB", ...).
    static QString sizeText(qint64 bytes);

    // Unpacks the package zipName into the existing folder destPath; false, with the reason
    // in lastError(), on the first refusal (what was written so far stays for the caller).
    bool unpack(const QString &zipName, const QString &destPath, const QStringList &reservedNames,
                const ReservedEntryHandler &onReserved);
    // The files unpacked, in the archive's order (after a refusal, the last may be partial).
    QStringList files() const { return m_files; }
    // Whether a reserved entry was unpacked.
    bool reservedSeen() const { return m_reservedSeen; }
    QString lastError() const { return m_lastError; }

    // Copies one entry of a zip, checked, to destPath; the copy lands under its name only
    // when it is whole and its checksum right.
    static bool extractEntry(const QString &zipName, const QString &entryName, const QString &destPath);

private:
    bool fail(const QString &zipName, const QString &message);

    QStringList m_files;
    QString m_lastError;
    bool m_reservedSeen = false;
};

#endif // VIRELOPACKAGEREADER_H
