/*
 * Streams a zip archive entry by entry into a save file, which replaces the target only when
 * commit() finds no failure. Calls run open(), then the entry writers in package order, then
 * commit(). One entry description, m_info, serves all entries, with just its name changed before
 * each. Both entry writers end in finish(), where a failure clears m_ok for good and turns later
 * writes into no-ops.
 */
#include "virelopackagewriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <quazip/quazipfile.h>

#include "virelopicturetags.h"

namespace {

// Files are copied through a buffer of this size: memory does not grow with the file.
const qint64 kChunkSize = 256 * 1024;

} // namespace

// m_zip holds a pointer to m_output, so m_output has to stay declared before it in the class:
// built first and destroyed last.
VireloPackageWriter::VireloPackageWriter(const QString &targetName)
    : m_targetName(targetName)
    , m_output(targetName)
    , m_zip(&m_output)
    , m_info(QStringLiteral("mimetype"))
{
    // Closing the zip must leave m_output open, since commit() still has to commit it afterwards.
    m_zip.setAutoClose(false);
    m_zip.setFileNameCodec("UTF-8");
    m_zip.setUtf8Enabled(true);
    // The sizes go into the local headers (the file is seekable): readers that look for
    // "mimetype" at a fixed offset, as for OpenDocument packages, find plain headers.
    m_zip.setDataDescriptorWritingEnabled(false);
}

bool VireloPackageWriter::open()
{
    if (!m_output.open(QIODevice::WriteOnly) || !m_zip.open(QuaZip::mdCreate)) {
        qWarning() << "vroFileExport: cannot create" << m_targetName << m_output.errorString();
        if (m_output.isOpen())
            m_output.cancelWriting();
        return false;
    }
    // The time taken here stamps every entry of the package.
    m_info.dateTime = QDateTime::currentDateTime();
    m_info.internalAttr = 0;
    m_info.externalAttr = 0x81A40000u;
    return true;
}

bool VireloPackageWriter::commit()
{
    // Closing writes the zip's central directory into m_output, so it comes before the error check
    // and the rename.
    m_zip.close();
    const bool ok = m_ok && m_zip.getZipError() == ZIP_OK;
    if (!ok || !m_output.commit()) {
        m_output.cancelWriting();
        qWarning() << "vroFileExport: writing failed" << m_targetName << m_failedEntry << m_output.errorString();
        return false;
    }
    return true;
}

void VireloPackageWriter::writeBytes(const QString &name, const QByteArray &bytes, bool stored)
{
    if (!m_ok)
        return;
    m_info.name = name;
    QuaZipFile entry(&m_zip);
    const bool written = entry.open(QIODevice::WriteOnly, m_info, nullptr, 0, stored ? 0 : Z_DEFLATED,
                                    stored ? 0 : Z_DEFAULT_COMPRESSION, false, -15, 8, 0)
        && entry.write(bytes) == bytes.size();
    finish(entry, name, written);
}

void VireloPackageWriter::writeFile(const QString &name, const QString &path)
{
    if (!m_ok)
        return;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        // A file that has vanished from the list is left out, as before; say so.
        qWarning() << "vroFileExport: cannot read" << path << source.errorString();
        return;
    }
    m_info.name = name;
    QuaZipFile entry(&m_zip);
    bool written = entry.open(QIODevice::WriteOnly, m_info, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                              false, -15, 8, 0);
    if (written) {
        QByteArray buffer(int(kChunkSize), Qt::Uninitialized);
        for (;;) {
            const qint64 n = source.read(buffer.data(), kChunkSize);
            // A read error here fails the whole package, unlike a failed open above: the entry has
            // already been started.
            if (n < 0) {
                written = false;
                break;
            }
            if (n == 0)
                break;
            if (entry.write(buffer.constData(), n) != n) {
                written = false;
                break;
            }
        }
    }
    finish(entry, name, written);
}

void VireloPackageWriter::writeListedFiles(const QStringList &exportFiles, const QString &baseDir, bool thumbnail,
                                           const QString &mimeType)
{
    bool thumbnailWritten = false;
    for (const QString &path : exportFiles) {
        QString entryName = QFileInfo(path).absoluteFilePath();
        // With baseDir "/tmp/m/", "/tmp/m/img/a.png" becomes "img/a.png"; without the final slash
        // the name would begin with "/", which VireloPackageReader::isSafeEntryName() rejects.
        entryName.remove(baseDir);
        writeFile(entryName, path);
        if (!m_ok)
            return;
        if (thumbnail && !thumbnailWritten) {
            const QByteArray png = VireloPictureTags::thumbnailOfFile(entryName, path);
            if (!png.isEmpty()) {
                writeBytes(QStringLiteral("Thumbnails/thumbnail.png"), png, false);
                thumbnailWritten = true;
            }
        }
    }
    // An empty list gets no thumbnail, not even the default one.
    if (m_ok && thumbnail && !thumbnailWritten && !exportFiles.isEmpty())
        writeBytes(QStringLiteral("Thumbnails/thumbnail.png"), VireloPictureTags::defaultThumbnail(mimeType), false);
}

void VireloPackageWriter::finish(QuaZipFile &entry, const QString &name, bool written)
{
    // Closing comes first because it flushes the compressed data and completes the entry's header;
    // an error there shows only in getZipError().
    entry.close();
    if (!written || entry.getZipError() != ZIP_OK) {
        m_ok = false;
        m_failedEntry = name;
    }
}
