#include "virelopackagereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSaveFile>
#include <QVector>
#include <QtDebug>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/unzip.h>

#include <algorithm>

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

namespace {

// Entries are copied through a buffer of this size: memory does not grow with the entry.
const qint64 kChunkSize = 256 * 1024;

// False when two entries of the open archive have data sharing a byte. Each entry's data
// run from where the unzip library itself starts reading it, for its compressed size. An
// entry that cannot be read here is left to the unpacking, which reports it.
bool entryDataDisjoint(QuaZip &zip)
{
    QVector<QPair<quint64, quint64>> runs;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            continue;
        // Opened raw: nothing is inflated, the library only reads the entry's local header.
        QuaZipFile entry(&zip);
        int method = 0;
        int level = 0;
        if (!entry.open(QIODevice::ReadOnly, &method, &level, true))
            continue;
        const quint64 start = unzGetCurrentFileZStreamPos64(zip.getUnzFile());
        entry.close();
        if (info.compressedSize > 0)
            runs.append(qMakePair(start, start + info.compressedSize));
    }
    std::sort(runs.begin(), runs.end());
    for (int i = 1; i < runs.size(); ++i)
        if (runs.at(i).first < runs.at(i - 1).second)
            return false;
    return true;
}

// Copies an open entry to an open device in bounded chunks. Returns the bytes copied, or -1
// when reading or writing failed; stops with -1 as soon as budget would be exceeded.
qint64 copyEntry(QuaZipFile &entry, QIODevice &out, qint64 budget)
{
    QByteArray buffer(int(kChunkSize), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = entry.read(buffer.data(), kChunkSize);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += n;
        if (budget >= 0 && total > budget)
            return -1;
        if (out.write(buffer.constData(), n) != n)
            return -1;
    }
    return total;
}

} // namespace

qint64 VireloPackageReader::maxUnpackedSize()
{
    return VireloNetworkSettingsV1::packageMaxUnpackedBytes();
}

bool VireloPackageReader::isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\0')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part == QLatin1String(".."))
            return false;
    const QString clean = QDir::cleanPath(name);
    return !clean.isEmpty() && clean != QLatin1String(".");
}

QString VireloPackageReader::sizeText(qint64 bytes)
{
    if (bytes >= Q_INT64_C(1099511627776))
        return tr("%1TB").arg(QString::number(double(bytes) / 1099511627776.0, 'f', 2));
    if (bytes >= Q_INT64_C(1073741824))
        return tr("%1GB").arg(QString::number(double(bytes) / 1073741824.0, 'f', 2));
    if (bytes >= 1048576)
        return tr("%1MB").arg(QString::number(double(bytes) / 1048576.0, 'f', 1));
    if (bytes >= 1024)
        return tr("%1KB").arg(QString::number(double(bytes) / 1024.0, 'f', 1));
    return tr("%1 bytes").arg(bytes);
}

bool VireloPackageReader::fail(const QString &zipName, const QString &message)
{
    m_lastError = message;
    qWarning() << "vroFileExtractAll:" << zipName << message;
    return false;
}

bool VireloPackageReader::unpack(const QString &name, const QString &destPath, const QStringList &reservedNames,
                                 const ReservedEntryHandler &onReserved)
{
    m_files.clear();
    m_lastError.clear();
    m_reservedSeen = false;
    auto fail = [&](const QString &message) { return this->fail(name, message); };

    QuaZip zip(name);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdUnzip))
        return fail(tr("Le fichier %1 n'est pas un module lisible (archive zip invalide ou tronquée).").arg(name));

    // What the archive declares it unpacks to is checked before anything is written; the
    // copy below also counts what it really writes against the same bound.
    const qint64 limit = maxUnpackedSize();
    const QList<QuaZipFileInfo64> infos = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK)
        return fail(tr("Le fichier %1 est endommagé : sa table des fichiers est illisible.").arg(name));
    qint64 declared = 0;
    for (const QuaZipFileInfo64 &info : infos) {
        declared += qint64(info.uncompressedSize);
        if (info.uncompressedSize > quint64(limit) || declared > limit)
            return fail(tr("Le fichier %1 est refusé : il se décompresserait en plus de %2.")
                        .arg(name, sizeText(limit)));
    }

    // Two entries whose data share bytes unpack one compressed block many times over (a
    // known form of zip bomb): no well-made package is built that way, so it is refused whole.
    if (!entryDataDisjoint(zip))
        return fail(tr("Le fichier %1 est refusé : plusieurs de ses éléments partagent les mêmes données.").arg(name));

    qint64 written = 0;
    const QString prefix = destPath + QLatin1Char('/');
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        const QString entryName = info.name;
        if (!isSafeEntryName(entryName)) {
            qWarning() << "vroFileExtractAll: entry skipped, its name leaves the folder:" << entryName;
            continue;
        }
        if (info.isSymbolicLink()) {
            qWarning() << "vroFileExtractAll: symbolic link entry skipped:" << entryName;
            continue;
        }
        const QString clean = QDir::cleanPath(entryName);
        const QString target = prefix + clean;
        if (entryName.endsWith(QLatin1Char('/'))) {
            // A folder entry: the folder is made, nothing is listed.
            if (!QDir().mkpath(target))
                return fail(tr("Le dossier « %1 » du module ne peut pas être créé.").arg(entryName));
            continue;
        }

        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return fail(tr("L'élément « %1 » du fichier %2 ne peut pas être lu.").arg(entryName, name));
        m_files << target;
        if (entry.getZipError() != UNZ_OK) {
            qWarning() << "testRead(): file.getFileName(): " << entry.getZipError();
            return fail(tr("L'élément « %1 » du fichier %2 est endommagé.").arg(entryName, name));
        }
        if (clean.contains(QLatin1Char('/')) && !QDir().mkpath(QFileInfo(target).absolutePath()))
            return fail(tr("Le dossier de « %1 » ne peut pas être créé.").arg(entryName));

        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(tr("L'élément « %1 » ne peut pas être écrit sur le disque.").arg(entryName));
        const qint64 copied = copyEntry(entry, out, limit - written);
        out.close();
        entry.close();
        if (copied < 0 && written + qint64(info.uncompressedSize) > limit)
            return fail(tr("Le fichier %1 est refusé : il se décompresserait en plus de %2.")
                        .arg(name, sizeText(limit)));
        if (copied < 0 || out.error() != QFileDevice::NoError)
            return fail(tr("L'élément « %1 » du fichier %2 est tronqué ou ne peut pas être écrit.").arg(entryName, name));
        if (entry.getZipError() != UNZ_OK || quint64(copied) != info.uncompressedSize)
            return fail(tr("L'élément « %1 » du fichier %2 est endommagé (somme de contrôle fausse ou contenu tronqué).").arg(entryName, name));
        written += copied;

        if (reservedNames.contains(entryName)) {
            if (onReserved)
                onReserved(entryName, target);
            m_reservedSeen = true;
        }
    }
    const int iterationError = zip.getZipError();
    zip.close();
    if (iterationError != UNZ_OK && iterationError != UNZ_END_OF_LIST_OF_FILE)
        return fail(tr("Le fichier %1 est endommagé.").arg(name));
    return true;
}

bool VireloPackageReader::extractEntry(const QString &zipName, const QString &entryName, const QString &destPath)
{
    if (!QFileInfo::exists(zipName))
        return false;
    QuaZip zip(zipName);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const qint64 limit = maxUnpackedSize();
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly) || entry.getZipError() != UNZ_OK)
            return false;
        if (entry.getActualFileName() != entryName)
            continue;
        // The copy lands under its name only when it is whole and its checksum right.
        QSaveFile out(destPath);
        if (!out.open(QIODevice::WriteOnly))
            continue;
        const qint64 copied = copyEntry(entry, out, limit);
        entry.close();
        if (copied < 0 || entry.getZipError() != UNZ_OK || copied != entry.usize()) {
            out.cancelWriting();
            return false;
        }
        return out.commit();
    }
    return false;
}
