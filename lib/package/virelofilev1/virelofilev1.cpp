#include "virelofilev1.h"

#include "virelopicturev1/virelopicturev1.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QDomProcessingInstruction>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>
#include <QVector>
#include <QWidget>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <quazip/unzip.h>

#include <algorithm>
#include <exception>

#include <exiv2/exiv2.hpp>

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelologgerv1/virelologgerv1.h"
#include "virelomimetypesv1/virelomimetypesv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelousernoticev1/virelousernoticev1.h"

namespace {

// Entries are copied through a buffer of this size: memory does not grow with the entry.
const qint64 kChunkSize = 256 * 1024;
// The deleter every shared QObject of the framework uses.
void deleteLaterDeleter(QObject *object)
{
    if (object)
        object->deleteLater();
}

QString systemTempPath() { return QDir::tempPath(); }

// The bound on what one package may unpack to, from the settings; a value that is not a
// positive number of bytes gives the default.
qint64 maxUnpackedSize()
{
    return VireloNetworkSettingsV1::packageMaxUnpackedBytes();
}

// The text up to the first NUL byte.
QByteArray upToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

// The size of the package file as the record's technical size stores it.
QString packageSizeText(qint64 s)
{
    if (s > Q_INT64_C(1073741824))
        return QStringLiteral(" %1 Go").arg(QString::number(double(s) / 1073741824.0, 'f', 1));
    if (s > 1048576)
        return QStringLiteral(" %1 Mo").arg(QString::number(double(s) / 1048576.0, 'f', 1));
    if (s <= 1024)
        return QStringLiteral(" %1 octets").arg(s);
    return QStringLiteral(" %1 Ko").arg(s / 1024);
}

// True when a name chosen by the package stays inside the folder it is unpacked in.
bool isSafeEntryName(const QString &name)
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

// The picture painted on a 128 x 128 background, fitting in 124 x 124, as PNG bytes.
// The two-letter form of a record's language code ("fre" → "fr"), as the document's
// language: the module's own, not the desktop's. A code without a two-letter form stays as
// it is; no code gives no language.
QString documentLanguage(const QString &code)
{
    static const QMap<QString, QString> twoLetters {
        { QStringLiteral("fre"), QStringLiteral("fr") }, { QStringLiteral("fra"), QStringLiteral("fr") },
        { QStringLiteral("eng"), QStringLiteral("en") }, { QStringLiteral("spa"), QStringLiteral("es") },
        { QStringLiteral("ita"), QStringLiteral("it") }, { QStringLiteral("ger"), QStringLiteral("de") },
        { QStringLiteral("deu"), QStringLiteral("de") }, { QStringLiteral("ara"), QStringLiteral("ar") },
        { QStringLiteral("dut"), QStringLiteral("nl") }, { QStringLiteral("nld"), QStringLiteral("nl") },
        { QStringLiteral("oci"), QStringLiteral("oc") },
    };
    return twoLetters.value(code.trimmed().toLower(), code.trimmed());
}

QByteArray thumbnailFromPicture(const QString &path)
{
    QImage picture = VireloPictureV1::read(path, QSize(124, 124));
    if (picture.isNull())
        return QByteArray();
    picture = picture.scaled(124, 124, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage background(QStringLiteral(":/virelofilev1/fond-vide"));
    background = background.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&background);
        painter.drawImage((124 - picture.width()) / 2 + 2, (124 - picture.height()) / 2 + 2, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    background.save(&buffer, "PNG");
    return bytes;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

namespace {

bool removeTreeNow(const QString &path)
{
    return QDir(path).removeRecursively();
}

class Leftovers;
Leftovers &leftovers();

// The unpack directories of every VireloFileV1 alive. An object that is never destroyed
// (a window kept to the end of the process) or a process that ends on a fatal error
// would leave its unpacked module in the temporary folder: they are removed when the
// application quits and, as a last resort, when the process terminates on an uncaught
// exception (std::bad_alloc from a hostile file, say).
class Leftovers
{
public:
    void add(const QString &path)
    {
        if (path.isEmpty())
            return;
        QMutexLocker lock(&m_mutex);
        m_paths.insert(path);
        installHooks();
    }
    void remove(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        m_paths.remove(path);
    }
    void removeAll()
    {
        QSet<QString> paths;
        {
            QMutexLocker lock(&m_mutex);
            paths.swap(m_paths);
        }
        for (const QString &path : qAsConst(paths))
            if (path.startsWith(systemTempPath() + QLatin1Char('/')) && QFileInfo(path).isDir()
                && !QFileInfo(path).isSymLink())
                removeTreeNow(path);
    }

private:
    void installHooks()
    {
        if (m_hooked)
            return;
        m_hooked = true;
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { leftovers().removeAll(); });
        s_previousTerminate = std::set_terminate([] {
            leftovers().removeAll();
            if (s_previousTerminate)
                s_previousTerminate();
            std::abort();
        });
    }

    QMutex m_mutex;
    QSet<QString> m_paths;
    bool m_hooked = false;
    static std::terminate_handler s_previousTerminate;
    friend Leftovers &leftovers();
};

std::terminate_handler Leftovers::s_previousTerminate = nullptr;

Leftovers &leftovers()
{
    static Leftovers instance;
    return instance;
}

} // namespace

class VireloFileV1::Private
{
public:
    // The unpack directory this object created itself (the only one it ever removes).
    QString ownedPath;
    // The name given at construction, created (privately) only when first needed.
    QString pendingName;
    QString lastError;
    bool showErrors = true;

    // Makes a fresh private directory (mode 0700, created atomically under a random name).
    static QString createPrivateDirectory()
    {
        const QString appName = QCoreApplication::applicationName().isEmpty()
                ? QStringLiteral("virelo") : QCoreApplication::applicationName();
        QTemporaryDir dir(systemTempPath() + QLatin1Char('/') + appName + QStringLiteral("-XXXXXX"));
        if (!dir.isValid())
            return QString();
        dir.setAutoRemove(false);
        return QDir(dir.path()).absolutePath();
    }

    // Takes `path` as this object's own unpack directory, and registers it so that the
    // process removes it on any way out (see leftovers()).
    void own(const QString &path)
    {
        if (!ownedPath.isEmpty() && ownedPath != path)
            leftovers().remove(ownedPath);
        ownedPath = path;
        leftovers().add(path);
    }

    void removeOwned()
    {
        const QString path = ownedPath;
        ownedPath.clear();
        leftovers().remove(path);
        if (path.isEmpty() || path == QLatin1String("/") || path == QDir::currentPath())
            return;
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            removeTree(path);
    }

    // Removes everything below the object's own directory, hidden entries included and
    // however many there are: a package decides what it holds, not the guard meant for
    // folders the object did not make. Symbolic links are removed, never followed.
    static bool emptyTree(const QString &path)
    {
        bool ok = true;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir() && !info.isSymLink()) {
                // A folder made without write or search rights still goes.
                QFile::setPermissions(info.absoluteFilePath(), QFileDevice::ReadOwner
                                      | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                ok = emptyTree(info.absoluteFilePath()) && QDir().rmdir(info.absoluteFilePath()) && ok;
            } else {
                ok = QFile::remove(info.absoluteFilePath()) && ok;
            }
        }
        return ok;
    }

    static bool removeTree(const QString &path)
    {
        return emptyTree(path) && QDir().rmdir(path);
    }

    // After a failed open nothing of the refused package stays on the disk: the directory
    // is emptied at once (it goes itself with the object) and lists no file.
    void discardUnpacked(QStringList &files)
    {
        if (!ownedPath.isEmpty() && QFileInfo(ownedPath).isDir() && !QFileInfo(ownedPath).isSymLink())
            emptyTree(ownedPath);
        files.clear();
    }
};

VireloFileV1::VireloFileV1(QObject *parent)
    : QObject(parent), ownsDirectory(false), writeLom(true), svgRenderer(nullptr), d(new Private)
{
    vroFileInit();
}

VireloFileV1::~VireloFileV1()
{
    // Only what this object created goes: a directory handed over by the writer (the
    // teacher's own folder) or named by a caller is never removed.
    d->removeOwned();
    lom.reset();
    delete svgRenderer;
    delete d;
}

bool VireloFileV1::vroFileInit()
{
    language = QStringLiteral("fr-FR");
    creator.clear();
    date = QDateTime::currentDateTime().toString(Qt::ISODate);
    subject.clear();
    title.clear();
    copyright.clear();
    description.clear();
    keywords.clear();
    mimeType.clear();
    uri.clear();
    m_suggestedName.clear();
    m_secondUri.clear();
    m_documentType.clear();
    m_artist.clear();
    fileName.clear();
    extension.clear();
    baseDirectory.clear();
    producer.clear();
    formatVersion.clear();
    formatVersion = VireloProgramValuesV1::vroUnitVersion();
    ownsDirectory = false;
    d->pendingName = vroFileTemporaryDirectoryName();
    directory.setPath(d->pendingName);
    writeLom = true;
    lom = QSharedPointer<VireloLOMV1>(new VireloSCOLOMFrV1(), deleteLaterDeleter);
    files.clear();
    reservedNames.clear();
    reservedNames << QStringLiteral("mimetype") << QStringLiteral("virelo") << QStringLiteral("meta.xml")
                  << QStringLiteral("content.xml") << QStringLiteral("META-INF/manifest.xml")
                  << QStringLiteral("manifest.rdf") << QStringLiteral("lom.xml")
                  << QStringLiteral("Thumbnails/thumbnail.png") << QStringLiteral("version");
    return true;
}

QString VireloFileV1::vroFileTemporaryDirectoryName()
{
    // A random name, not the name of a temporary file that was just deleted: the directory
    // is only ever made under it by an exclusive creation (see vroFileGetDirectory).
    const QString appName = QCoreApplication::applicationName().isEmpty()
            ? QStringLiteral("virelo") : QCoreApplication::applicationName();
    return systemTempPath() + QLatin1Char('/') + appName + QLatin1Char('-')
            + QUuid::createUuid().toString(QUuid::Id128);
}

void VireloFileV1::vroFileSetFileName(QString name)
{
    fileName = name;
}

QDir VireloFileV1::vroFileGetDirectory()
{
    if (!directory.exists()) {
        if (directory.path() == d->pendingName || directory.absolutePath() == d->ownedPath) {
            // The object's own working directory: made privately, never under a name that
            // someone else could have prepared.
            const QString fresh = Private::createPrivateDirectory();
            if (!fresh.isEmpty()) {
                d->removeOwned();
                d->own(fresh);
                d->pendingName.clear();
                directory.setPath(fresh);
            }
        } else {
            QDir().mkpath(directory.absolutePath());
        }
    }
    return directory;
}

QStringList VireloFileV1::vroFileGetFileList(bool all)
{
    if (all)
        return files;
    const QString prefix = directory.absolutePath() + QLatin1Char('/');
    QStringList result;
    for (const QString &path : files) {
        QString relative = path;
        relative.remove(prefix);
        if (!reservedNames.contains(relative))
            result << path;
    }
    return result;
}

QFileInfo VireloFileV1::vroFileGetFileInfo(int index)
{
    const QStringList list = vroFileGetFileList(false);
    if (index < 0 || index >= list.size())
        return QFileInfo(QString());
    return QFileInfo(list.at(index));
}

bool VireloFileV1::vroFileSetFileList(QStringList newFiles, QString baseDir, QString ext)
{
    if (newFiles.isEmpty() || baseDir.isEmpty() || ext.isEmpty())
        return false;
    newFiles.removeDuplicates();
    files = newFiles;
    baseDirectory = baseDir;
    extension = ext;
    return true;
}

QSharedPointer<VireloLOMV1> VireloFileV1::vroFileGetLOM()
{
    return lom;
}

bool VireloFileV1::vroFileDeleteDirectory(QString path, int count)
{
    const QString home = VireloProgramValuesV1::vroHomePath();
    // The home directory itself is never removed, even when it looks empty.
    if (QDir(path).absolutePath() == QDir(home).absolutePath())
        return false;
    QStringList collected;
    QDirIterator it(path, QDir::Files | QDir::Dirs | QDir::System | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.absolutePath() == QDir(home).absolutePath())
            return false;
        if (info.isDir() && !info.isSymLink()) {
            vroFileDeleteDirectory(info.absoluteFilePath(), collected.size());
        } else {
            if (collected.size() > 200 - count)
                return false;
            collected << info.absoluteFilePath();
        }
    }
    bool ok = true;
    for (const QString &file : collected)
        ok = QFile::remove(file) && ok;
    if (!ok)
        return false;
    return QDir().rmdir(path);
}

QStringList VireloFileV1::vroFileListFiles(QString path)
{
    QStringList result;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                           | QDir::System, QDir::Unsorted);
    for (const QFileInfo &info : entries) {
        if (info.isDir() && !info.isSymLink())
            result << vroFileListFiles(info.absoluteFilePath());
        else if (!info.isDir())
            result << info.absoluteFilePath();
    }
    return result;
}

QString VireloFileV1::vroFileToString()
{
    return QStringLiteral("  @@@@ ") + objectName() + QStringLiteral(" : ")
            + QChar(ownsDirectory ? 1 : 0) + QStringLiteral(" et ") + directory.absolutePath()
            + QStringLiteral(" nom du fichier ") + fileName;
}

// ---------------------------------------------------------------------------------------
// Writing

// Writes the entries of one package. After the first entry that fails it writes nothing
// more and keeps that entry's name.
class VireloPackageWriter
{
public:
    explicit VireloPackageWriter(QuaZip &zip)
        : m_zip(zip)
        , m_info(QStringLiteral("mimetype"))
    {
        m_info.dateTime = QDateTime::currentDateTime();
        m_info.internalAttr = 0;
        m_info.externalAttr = 0x81A40000u;
    }

    bool ok() const { return m_ok; }
    QString failedEntry() const { return m_failedEntry; }

    void writeBytes(const QString &name, const QByteArray &bytes, bool stored)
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

    void writeFile(const QString &name, const QString &path)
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

private:
    void finish(QuaZipFile &entry, const QString &name, bool written)
    {
        entry.close();
        if (!written || entry.getZipError() != ZIP_OK) {
            m_ok = false;
            m_failedEntry = name;
        }
    }

    QuaZip &m_zip;
    QuaZipNewInfo m_info;
    bool m_ok = true;
    QString m_failedEntry;
};

namespace {

// The thumbnail of one listed file: the picture itself, or the picture prepared beside a
// video in ".thumbnails/"; empty for any other file or when none can be made.
QByteArray thumbnailOfFile(const QString &entryName, const QString &path)
{
    const QString lower = entryName.toLower();
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))
        || lower.endsWith(QLatin1String(".svg")) || lower.endsWith(QLatin1String(".png")))
        return thumbnailFromPicture(path);
    if (lower.endsWith(QLatin1String(".ogv"))) {
        const QFileInfo fi(path);
        QString prepared = fi.fileName();
        prepared.replace(QStringLiteral("ogv"), QStringLiteral("png"));
        prepared = fi.absolutePath() + QStringLiteral("/.thumbnails/") + prepared;
        const QImage picture(prepared);
        if (QFileInfo::exists(prepared) && !picture.isNull())
            return pngBytes(picture);
    }
    return QByteArray();
}

// The thumbnail of a package none of whose files gave one, after its kind.
QByteArray defaultThumbnail(const QString &mimeType)
{
    QString background = QStringLiteral(":/virelofilev1/fond-vide");
    if (mimeType.startsWith(QLatin1String("text/")))
        background = QStringLiteral(":/virelofilev1/fond-text");
    else if (mimeType.startsWith(QLatin1String("audio/")))
        background = QStringLiteral(":/virelofilev1/fond-music");
    else if (mimeType.startsWith(QLatin1String("video/")))
        background = QStringLiteral(":/virelofilev1/fond-video");
    return pngBytes(QImage(background));
}

} // namespace

bool VireloFileV1::vroFileExport(QString targetName, QStringList exportFiles, QString baseDir,
                                 QString ext, bool thumbnail)
{
    VRO_TRACE << "vroFileExport" << targetName << exportFiles.size() << baseDir << ext;
    d->lastError.clear();
    if (!baseDir.endsWith(QLatin1Char('/')))
        baseDir += QLatin1Char('/');
    const QString unpackPath = directory.absolutePath();
    // An empty working directory of our own is let go; should it be needed again, it is
    // made afresh (privately) by vroFileGetDirectory.
    if (unpackPath.startsWith(systemTempPath()) && unpackPath == d->ownedPath && QDir(unpackPath).isEmpty())
        QDir().rmdir(unpackPath);
    if (!baseDir.trimmed().isEmpty() && QFileInfo(baseDir).isDir())
        directory.setPath(baseDir);
    if (ext == QLatin1String("vrb") || ext == QLatin1String("vrf"))
        ext = QStringLiteral("vro");

    const bool module = ext == QLatin1String("vro");
    QByteArray metaXml;
    if (module) {
        for (const QString &name : reservedNames)
            exportFiles.removeAll(baseDir + name);
        const QString lower = targetName.toLower();
        if (!lower.endsWith(QLatin1String(".vro")) && !lower.endsWith(QLatin1String(".vrb"))
            && !lower.endsWith(QLatin1String(".vrf")))
            targetName += QStringLiteral(".vro");
        // Built first: it refreshes the text fields from the record.
        metaXml = refreshedMetaXml();
    } else if (!targetName.toLower().endsWith(QLatin1String(".zip"))) {
        targetName += QStringLiteral(".zip");
    }

    fileName = targetName;
    files = exportFiles;
    extension = ext;

    // The package is written into a temporary file beside the target and renamed over it
    // only once every entry is complete: a failed save leaves the previous package whole.
    QSaveFile output(targetName);
    QuaZip zip(&output);
    zip.setAutoClose(false);
    zip.setFileNameCodec("UTF-8");
    zip.setUtf8Enabled(true);
    // The sizes go into the local headers (the file is seekable): readers that look for
    // "mimetype" at a fixed offset, as for OpenDocument packages, find plain headers.
    zip.setDataDescriptorWritingEnabled(false);
    if (!output.open(QIODevice::WriteOnly) || !zip.open(QuaZip::mdCreate)) {
        qWarning() << "vroFileExport: cannot create" << targetName << output.errorString();
        if (output.isOpen())
            output.cancelWriting();
        return exportFailed(tr("Erreur d'export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et réessayez.").arg(targetName));
    }

    VireloPackageWriter writer(zip);
    if (module)
        writeReservedEntries(writer, metaXml, exportFiles, baseDir);
    writeListedFiles(writer, exportFiles, baseDir, thumbnail);

    zip.close();
    const bool ok = writer.ok() && zip.getZipError() == ZIP_OK;
    if (!ok || !output.commit()) {
        output.cancelWriting();
        const QString failedEntry = writer.failedEntry();
        qWarning() << "vroFileExport: writing failed" << targetName << failedEntry << output.errorString();
        return exportFailed(failedEntry.isEmpty()
                ? tr("Erreur d'export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et réessayez.").arg(targetName)
                : tr("Erreur d'écriture de « %1 » dans le fichier %2 : le fichier précédent est conservé.").arg(failedEntry, targetName));
    }
    return true;
}

QByteArray VireloFileV1::refreshedMetaXml()
{
    document.clear();
    QDomElement root = document.createElement(QStringLiteral("office:document-meta"));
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

    const QString generator = QCoreApplication::applicationName() + QLatin1Char('/')
            + QCoreApplication::applicationVersion() + QStringLiteral("$Unix ")
            + VireloProgramValuesV1::vroApplicationTitle();
    const QDate today = QDate::currentDate();
    const QList<vCard> authors = lom->vroLOMgetLifeCycleContributionEntities(QStringLiteral("author"), today);
    creator = authors.isEmpty() ? QString() : authors.first().formattedName();
    const QStringList languages = lom->vroLOMgetGeneralLanguages();
    const QString lang = languages.value(0);
    title = lom->vroLOMgetGeneralTitle(lang);
    description = lom->vroLOMgetGeneralDescription(lang).value(0);
    date = today.toString(QStringLiteral("yyyy-MM-dd"));
    language = documentLanguage(lang);
    keywords = lom->vroLOMgetGeneralKeywords(lang).join(QLatin1Char(','));

    vroFileAppendTextElement(QStringLiteral("meta:generator"), generator, meta);
    vroFileAppendTextElement(QStringLiteral("meta:initial-creator"), creator, meta);
    vroFileAppendTextElement(QStringLiteral("dc:creator"), creator, meta);
    vroFileAppendTextElement(QStringLiteral("dc:title"), title, meta);
    vroFileAppendTextElement(QStringLiteral("dc:description"), description, meta);
    vroFileAppendTextElement(QStringLiteral("dc:date"), date, meta);
    vroFileAppendTextElement(QStringLiteral("dc:language"), language, meta);
    vroFileAppendTextElement(QStringLiteral("meta:keyword"), keywords, meta);
    vroFileAppendTextElement(QStringLiteral("dc:subject"), keywords, meta);
    document.insertBefore(document.createProcessingInstruction(QStringLiteral("xml"),
                          QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")), root);
    return document.toByteArray(1);
}

void VireloFileV1::writeReservedEntries(VireloPackageWriter &writer, const QByteArray &metaXml,
                                        const QStringList &exportFiles, const QString &baseDir)
{
    writer.writeBytes(QStringLiteral("mimetype"), QByteArrayLiteral("application/virelo"), true);
    writer.writeBytes(QStringLiteral("virelo"), QCoreApplication::applicationName().toUtf8(), true);
    writer.writeBytes(QStringLiteral("version"), formatVersion.toUtf8(), true);
    writer.writeBytes(QStringLiteral("meta.xml"), metaXml, false);
    writer.writeBytes(QStringLiteral("content.xml"), vroFileContentXml(), false);
    writer.writeBytes(QStringLiteral("META-INF/manifest.xml"), vroFileManifestXml(exportFiles, baseDir), false);
    writer.writeBytes(QStringLiteral("manifest.rdf"), vroFileManifestRdf(), false);
    if (writeLom)
        writer.writeBytes(QStringLiteral("lom.xml"), lom->vroLOMexportAsXML(), false);
}

void VireloFileV1::writeListedFiles(VireloPackageWriter &writer, const QStringList &exportFiles,
                                    const QString &baseDir, bool thumbnail)
{
    bool thumbnailWritten = false;
    for (const QString &path : exportFiles) {
        QString entryName = QFileInfo(path).absoluteFilePath();
        entryName.remove(baseDir);
        writer.writeFile(entryName, path);
        if (!writer.ok())
            return;
        if (thumbnail && !thumbnailWritten) {
            const QByteArray png = thumbnailOfFile(entryName, path);
            if (!png.isEmpty()) {
                writer.writeBytes(QStringLiteral("Thumbnails/thumbnail.png"), png, false);
                thumbnailWritten = true;
            }
        }
    }
    if (writer.ok() && thumbnail && !thumbnailWritten && !exportFiles.isEmpty())
        writer.writeBytes(QStringLiteral("Thumbnails/thumbnail.png"), defaultThumbnail(mimeType), false);
}

bool VireloFileV1::exportFailed(const QString &message)
{
    d->lastError = message;
    if (d->showErrors)
        VireloUserNotice::vroNotify(VireloUserNoticeV1::OverLastWindow, tr("Erreur de création du fichier d'export !"),
                                    d->lastError);
    return false;
}

bool VireloFileV1::vroFileSave(QString name)
{
    return vroFileExport(name, files, baseDirectory, extension, true);
}

// ---------------------------------------------------------------------------------------
// Side documents

void VireloFileV1::vroFileAppendTextElement(QString tag, QString text, QDomElement parent)
{
    QDomElement element = document.createElement(tag);
    parent.appendChild(element);
    element.appendChild(document.createTextNode(text));
}

QByteArray VireloFileV1::vroFileContentXml()
{
    document.clear();
    QDomElement root = document.createElement(QStringLiteral("office:document-content"));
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

    auto paragraph = [&](const QString &property, const QString &span) {
        QDomElement p = document.createElement(QStringLiteral("text:p"));
        if (!property.isEmpty()) {
            p.setAttribute(QStringLiteral("xhtml:about"), QStringLiteral("http://docs.oasis-open.org/ns/office/1.2/meta/odf#Element"));
            p.setAttribute(QStringLiteral("xhtml:property"), property);
        }
        text.appendChild(p);
        vroFileAppendTextElement(QStringLiteral("text:span"), span, p);
    };
    paragraph(QString(), QStringLiteral("Bonjour, ceci n'est pas un véritable fichier opendocument mais une réutilisation astucieuse de ce super format de fichier ..."));
    paragraph(QStringLiteral("dc:publisher"), QStringLiteral("namePublisher"));
    paragraph(QStringLiteral("dc:contributor"), QStringLiteral("nameContributor"));
    paragraph(QStringLiteral("dc:identifier"), QStringLiteral("nameIdentifier"));
    paragraph(QStringLiteral("dc:source"), QStringLiteral("nameSource"));
    paragraph(QStringLiteral("dc:relation"), QStringLiteral("nameRelation"));
    paragraph(QStringLiteral("dc:coverage"), QStringLiteral("nameCoverage"));
    paragraph(QStringLiteral("dc:rights"), QStringLiteral("nameRights"));
    document.insertBefore(document.createProcessingInstruction(QStringLiteral("xml"),
                          QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")), root);
    return document.toByteArray(1);
}

QByteArray VireloFileV1::vroFileManifestXml(QStringList list, QString baseDir)
{
    document.clear();
    QDomElement root = document.createElement(QStringLiteral("manifest:manifest"));
    root.setAttribute(QStringLiteral("xmlns:manifest"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"));
    root.setAttribute(QStringLiteral("manifest:version"), QStringLiteral("1.2"));
    document.appendChild(root);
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
        fullPath.remove(baseDir);
        const QString name = QFileInfo(path).fileName();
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
        if (!type.isEmpty())
            entry(type, fullPath);
    }
    document.insertBefore(document.createProcessingInstruction(QStringLiteral("xml"),
                          QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")), root);
    return document.toByteArray(1);
}

QByteArray VireloFileV1::vroFileManifestRdf()
{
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

    document.insertBefore(document.createProcessingInstruction(QStringLiteral("xml"),
                          QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")), root);
    return document.toByteArray(1);
}

// ---------------------------------------------------------------------------------------
// Opening

bool VireloFileV1::vroFileOpen(QString name, QString ext)
{
    VRO_TRACE << "vroFileOpen" << name << ext;
    // The previous unpack directory goes only when this object made it.
    d->removeOwned();
    d->pendingName.clear();
    d->lastError.clear();
    if (ext != QLatin1String("zip"))
        return vroFileExtractAll(name, QDir(vroFileTemporaryDirectoryName()), ext);
    const QString fresh = Private::createPrivateDirectory();
    if (fresh.isEmpty()) {
        formatVersion = QStringLiteral("1.0");
        files.clear();
        fileName = name;
        d->lastError = tr("Impossible de créer le dossier temporaire pour ouvrir le fichier %1.").arg(name);
        return false;
    }
    // The fresh directory is ours from the start: extraction below sees it as existing.
    d->own(fresh);
    const bool ok = vroFileExtractAll(name, QDir(fresh), ext);
    ownsDirectory = true;
    return ok;
}

bool VireloFileV1::vroFileExtractAll(QString name, QDir destDir, QString ext)
{
    formatVersion = QStringLiteral("1.0");
    files.clear();
    if (ext != QLatin1String("zip"))
        return false;
    fileName = name;
    d->lastError.clear();
    const QString destPath = destDir.absolutePath();
    ownsDirectory = !destDir.exists();
    directory.setPath(destPath);
    if (ownsDirectory) {
        if (!QDir().mkpath(destPath)) {
            d->lastError = tr("Impossible de créer le dossier %1.").arg(destPath);
            return false;
        }
        d->own(destPath);
    }

    auto fail = [&](const QString &message) {
        d->lastError = message;
        qWarning() << "vroFileExtractAll:" << name << message;
        if (d->ownedPath == destPath)
            d->discardUnpacked(files);
        return false;
    };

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
                        .arg(name, vroFileSizeText(limit)));
    }

    // Two entries whose data share bytes unpack one compressed block many times over (a
    // known form of zip bomb): no well-made package is built that way, so it is refused whole.
    if (!entryDataDisjoint(zip))
        return fail(tr("Le fichier %1 est refusé : plusieurs de ses éléments partagent les mêmes données.").arg(name));

    bool reservedSeen = false;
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
        files << target;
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
                        .arg(name, vroFileSizeText(limit)));
        if (copied < 0 || out.error() != QFileDevice::NoError)
            return fail(tr("L'élément « %1 » du fichier %2 est tronqué ou ne peut pas être écrit.").arg(entryName, name));
        if (entry.getZipError() != UNZ_OK || quint64(copied) != info.uncompressedSize)
            return fail(tr("L'élément « %1 » du fichier %2 est endommagé (somme de contrôle fausse ou contenu tronqué).").arg(entryName, name));
        written += copied;

        if (reservedNames.contains(entryName)) {
            vroFileReadReservedEntry(entryName, target);
            reservedSeen = true;
        }
    }
    const int iterationError = zip.getZipError();
    zip.close();
    if (iterationError != UNZ_OK && iterationError != UNZ_END_OF_LIST_OF_FILE)
        return fail(tr("Le fichier %1 est endommagé.").arg(name));

    if (reservedSeen && lom->vroLOMgetTechnicalSize().isEmpty())
        lom->vroLOMsetTechnicalSize(packageSizeText(QFileInfo(name).size()));
    return true;
}

void VireloFileV1::vroFileReadReservedEntry(QString name, QString path)
{
    if (name == QLatin1String("virelo") || name == QLatin1String("version")) {
        QFile file(path);
        if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        const QByteArray bytes = upToNul(file.read(64 * 1024));
        if (name == QLatin1String("virelo"))
            producer = QString::fromUtf8(bytes);
        else
            formatVersion = QString::fromLatin1(bytes);
        return;
    }
    if (name != QLatin1String("lom.xml"))
        return;

    lom->vroLOMimportFromFile(path);

    const QStringList hosts = VireloNetworkSettingsV1::mediaLibraryHosts();
    bool found = false;
    for (const QString &location : lom->vroLOMgetTechnicalLocations()) {
        for (const QString &host : hosts) {
            if (!host.isEmpty() && location.contains(host)) {
                uri = location;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }

    const QList<QDate> authorDates = lom->vroLOMgetLifeCycleContributionDates(QStringLiteral("author"));
    if (!authorDates.isEmpty()) {
        const QList<vCard> cards = lom->vroLOMgetLifeCycleContributionEntities(QStringLiteral("author"), authorDates.first());
        if (!cards.isEmpty()) {
            const QString name = cards.first().formattedName();
            // Older cards reach us with their UTF-8 bytes read as Latin-1; undo that only
            // when it is what happened, never on a name that was read right.
            bool latin1Only = true;
            for (const QChar c : name)
                if (c.unicode() > 0xFF) {
                    latin1Only = false;
                    break;
                }
            QString recoded = name;
            if (latin1Only) {
                const QByteArray bytes = name.toLatin1();
                const QString decoded = QString::fromUtf8(bytes);
                if (!decoded.contains(QChar::ReplacementCharacter) && decoded.toUtf8() == bytes)
                    recoded = decoded;
            }
            creator = recoded;
        }
    }
    const QString lang = lom->vroLOMgetGeneralLanguages().value(0);
    language = lang;
    title = lom->vroLOMgetGeneralTitle(lang);
    subject = lom->vroLOMgetGeneralKeywords(lang).join(QLatin1Char(','));
    description = lom->vroLOMgetGeneralDescription(lang).value(0);
    date = authorDates.isEmpty() ? QString() : authorDates.first().toString(QStringLiteral("yyyy-MM-dd"));
    keywords = lom->vroLOMgetGeneralKeywords(lang).join(QLatin1Char(','));
}

void VireloFileV1::vroFileWriteLOM()
{
    if (QFileInfo::exists(fileName))
        vroFileOpen(fileName, QStringLiteral("zip"));
    const QString path = directory.absoluteFilePath(QStringLiteral("lom.xml"));
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << QString::fromUtf8(lom->vroLOMexportAsXML());
}

QString VireloFileV1::vroFileGetLastError() const
{
    return d->lastError;
}

void VireloFileV1::vroFileSetShowErrors(bool show)
{
    d->showErrors = show;
}

bool VireloFileV1::vroFileGetShowErrors() const
{
    return d->showErrors;
}

// ---------------------------------------------------------------------------------------
// Thumbnails, picture tags and utilities

QPixmap VireloFileV1::vroFileGetThumbnail()
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString home = VireloProgramValuesV1::vroHomePath();
    QString name = info.fileName();
    QString path;
    if (suffix == QLatin1String("vrb")) {
        path = home + QStringLiteral("/dunmarsh/vrbbox/.thumbnails/") + name.replace(QStringLiteral(".vrb"), QStringLiteral(".png"));
    } else if (suffix == QLatin1String("vrf")) {
        path = home + QStringLiteral("/dunmarsh/vrbbox/.thumbnails/") + name.replace(QStringLiteral(".vrf"), QStringLiteral(".png"));
    } else if (suffix == QLatin1String("vro")) {
        path = home + QStringLiteral("/dunmarsh/vrobox/") + QCoreApplication::applicationName()
                + QStringLiteral("/.thumbnails/") + name.replace(QStringLiteral(".vro"), QStringLiteral(".png"));
    } else {
        return QPixmap();
    }
    QPixmap picture;
    if (QFileInfo::exists(path))
        picture = VireloPictureV1::pixmap(path);
    return picture;
}

void VireloFileV1::vroFileCheckThumbnail(QString name, QString destPath)
{
    VireloFileV1 *package = new VireloFileV1(nullptr);
    if (!package->vroFileExtractEntry(name, QStringLiteral("Thumbnails/thumbnail.png"), destPath)) {
        VireloUserNotice::vroNotify(VireloUserNoticeV1::OverLastWindow, tr("Fichier VRO non conforme"),
                    tr("Votre fichier vro ne respecte pas la norme, il ne contient pas de vignette.\n\nNom du fichier:\n%1").arg(name));
    }
    delete package;
}

bool VireloFileV1::vroFileExtractEntry(QString zipName, QString entryName, QString destPath)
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

bool VireloFileV1::vroFileWriteExif(QFileInfo image, QString artist, QString copyrightText, QString id)
{
    if (!image.exists())
        return false;
    try {
        auto picture = Exiv2::ImageFactory::open(std::string(QFile::encodeName(image.absoluteFilePath()).constData()));
        if (!picture.get())
            return false;
        picture->readMetadata();
        Exiv2::ExifData exif = picture->exifData();
        const QString software = QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion();
        const QList<QPair<QString, QString>> tags {
            { QStringLiteral("Exif.Image.Artist"), artist },
            { QStringLiteral("Exif.Image.Copyright"), copyrightText },
            { QStringLiteral("Exif.Image.Software"), software },
            { QStringLiteral("Exif.Photo.ImageUniqueID"), id },
            { QStringLiteral("Exif.Photo.UserComment"), id },
            { QStringLiteral("Exif.Image.ImageDescription"), id },
        };
        for (const auto &tag : tags) {
            const std::string key = tag.first.toStdString();
            const std::string text = tag.second.toUtf8().toStdString();
            auto it = exif.findKey(Exiv2::ExifKey(key));
            if (it != exif.end()) {
                for (auto &datum : exif)
                    if (datum.key() == key)
                        datum = text;
            } else {
                Exiv2::Value::AutoPtr value = Exiv2::Value::create(Exiv2::asciiString);
                value->read(text);
                exif.add(Exiv2::ExifKey(key), value.get());
            }
        }
        picture->setExifData(exif);
        picture->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &error) {
        qWarning() << "vroFileWriteExif:" << image.absoluteFilePath() << error.what();
    } catch (const std::exception &error) {
        qWarning() << "vroFileWriteExif:" << image.absoluteFilePath() << error.what();
    }
    return false;
}

QString VireloFileV1::vroFileGetMD5(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

QString VireloFileV1::vroFileGetContentBase64()
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

bool VireloFileV1::vroFileWriteDataLOM(QSharedPointer<VireloLOMV1> resource, QString name)
{
    if (!resource)
        return false;
    // The resource's name, chosen by a server, becomes a file name inside "data/": only its
    // last component is kept, so that it never leads elsewhere.
    const QString given = name;
    name.remove(QLatin1Char('\0'));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("document");
    if (name != given)
        qWarning() << "vroFileWriteDataLOM: resource name" << given << "stored as" << name;
    const QList<QDate> dates = resource->vroLOMgetLifeCycleContributionDates(QStringLiteral("author"));
    QDate when = dates.isEmpty() ? QDate() : dates.first();
    if (!when.isValid())
        when = QDate::currentDate();
    const QList<vCard> cards = resource->vroLOMgetLifeCycleContributionEntities(QStringLiteral("author"), when);
    const vCard card = cards.isEmpty() ? vCard() : cards.first();
    lom->vroLOMaddLifeCycleContribution(tr("fournisseur de contenu"), card, when);
    const QString lang = lom->vroLOMgetGeneralLanguages().value(0);
    for (const QString &keyword : resource->vroLOMgetGeneralKeywords(lang))
        lom->vroLOMaddGeneralKeyword(lang, keyword);

    const QDir dir = vroFileGetDirectory();
    QDir().mkpath(dir.absoluteFilePath(QStringLiteral("data")));
    QFile *file = new QFile(dir.absolutePath() + QStringLiteral("/data/") + name + QStringLiteral(".xml"), this);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file->write(resource->vroLOMexportAsXML());
    file->close();
    return true;
}

bool VireloFileV1::vroFileCopyExif(QString source, QString target)
{
    if (!QFileInfo::exists(source) || !QFileInfo::exists(target))
        return false;
    if (vroMimeTypeForExtension(QFileInfo(source).suffix()) != QLatin1String("image/jpeg"))
        return false;
    try {
        auto from = Exiv2::ImageFactory::open(std::string(QFile::encodeName(source).constData()));
        auto to = Exiv2::ImageFactory::open(std::string(QFile::encodeName(target).constData()));
        if (!from.get() || !to.get())
            return false;
        from->readMetadata();
        to->readMetadata();
        to->setExifData(from->exifData());
        to->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &error) {
        qWarning() << "vroFileCopyExif:" << error.what();
    } catch (const std::exception &error) {
        qWarning() << "vroFileCopyExif:" << error.what();
    }
    return false;
}

QMap<QString, QString> VireloFileV1::vroFileReadExif(QFileInfo image)
{
    QMultiMap<QString, QString> result;
    if (!image.exists())
        return result;
    try {
        auto picture = Exiv2::ImageFactory::open(std::string(QFile::encodeName(image.absoluteFilePath()).constData()));
        if (!picture.get())
            return result;
        picture->readMetadata();
        const Exiv2::ExifData &exif = picture->exifData();
        for (auto it = exif.begin(); it != exif.end(); ++it)
            result.insert(QString::fromStdString(it->key()), QString::fromStdString(it->toString()));
    } catch (const Exiv2::AnyError &error) {
        qWarning() << "vroFileReadExif:" << error.what();
    } catch (const std::exception &error) {
        qWarning() << "vroFileReadExif:" << error.what();
    }
    return result;
}

bool VireloFileV1::vroFileMakeMiniature(QFileInfo file, int size, QString destDir)
{
    const QString suffix = file.suffix().toLower();
    const QString target = destDir + QDir::separator() + file.fileName().section(QLatin1Char('.'), 0, 0)
            + QStringLiteral(".jpg");
    static const QStringList plain { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                     QStringLiteral("ppm"), QStringLiteral("xbm"), QStringLiteral("xpm") };
    if (plain.contains(suffix)) {
        const QImage picture = VireloPictureV1::read(file.absoluteFilePath(), QSize(size, VireloPictureV1::MaxSide));
        if (picture.isNull())
            return false;
        return picture.scaledToWidth(size, Qt::SmoothTransformation).save(target, "JPG");
    }
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        return false;
    // The picture is decoded at the miniature's width (an SVG drawn without its outside
    // references), never at the size it claims.
    const QImage png = VireloPictureV1::read(file.absoluteFilePath(), QSize(size, 8 * size));
    if (png.isNull())
        return false;
    QImage canvas(size, qBound(1, int(double(size) * png.height() / png.width()), 8 * size), QImage::Format_RGB32);
    if (canvas.isNull())
        return false;
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage(canvas.rect(), png);
    }
    return canvas.save(target, "JPG");
}

QString VireloFileV1::vroFileSizeText(qint64 bytes)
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
