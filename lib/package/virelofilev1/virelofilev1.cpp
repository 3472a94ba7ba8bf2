/*
 * Opens, builds and saves module packages, archives that carry a descriptive record (lom) beside
 * their files. Opening unpacks the archive into a private temporary directory, reads the reserved
 * entries into the record and the text fields, and leaves the file paths in files;
 * vroFilePrepareOpen can start that unpacking on a worker thread for vroFileOpen to collect.
 * Exporting goes the other way, from the record and a file list to a new archive. Directories made
 * for unpacking are tracked as owned, in the object and in a process-wide registry, and only those
 * go with the object.
 */
#include "virelofilev1.h"

#include "virelopackagemanifest.h"
#include "virelopackagereader.h"
#include "virelopackagewriter.h"
#include "virelopicturetags.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QSvgRenderer>
#include <QThread>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>
#include <QVector>
#include <QtDebug>

#include <exception>
#include <future>
#include <utility>

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelologgerv1/virelologgerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelousernoticev1/virelousernoticev1.h"

namespace {

// The deleter every shared QObject of the framework uses.
void deleteLaterDeleter(QObject *object)
{
    // deleteLater leaves the deletion to the object's event loop, so the last shared pointer may
    // be dropped while one of the object's own slots is still running.
    if (object)
        object->deleteLater();
}

QString systemTempPath() { return QDir::tempPath(); }

// The text up to the first NUL byte.
QByteArray upToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

// The size of the package file as the record's technical size stores it.
QString packageSizeText(qint64 s)
{
    // The bounds are strict and the Ko branch divides whole numbers: 1024 gives " 1024 octets",
    // 1536 gives " 1 Ko", 1048576 still gives " 1024 Ko" and 1572864 gives " 1.5 Mo". The leading
    // space is part of the stored text.
    if (s > Q_INT64_C(1073741824))
        return QStringLiteral(" %1 Go").arg(QString::number(double(s) / 1073741824.0, 'f', 1));
    if (s > 1048576)
        return QStringLiteral(" %1 Mo").arg(QString::number(double(s) / 1048576.0, 'f', 1));
    if (s <= 1024)
        return QStringLiteral(" %1 octets").arg(s);
    return QStringLiteral(" %1 Ko").arg(s / 1024);
}

} // namespace

namespace {

bool removeTreeNow(const QString &path)
{
    return QDir(path).removeRecursively();
}

class Leftovers;
// Declared ahead of the class because the hooks set up inside it reach the single instance through
// this function.
Leftovers &leftovers();

// The unpack directories of every VireloFileV1 alive. An object that is never destroyed
// (a window kept to the end of the process) or a process that ends on a fatal error
// would leave its unpacked module in the temporary folder: they are removed when the
// application quits and, as a last resort, when the process terminates on an uncaught
// exception (std::bad_alloc from a hostile file, say).
class Leftovers
{
public:
    // Registers a directory for removal at the end of the process. A path added twice is held
    // once, and the first non-empty path also installs the exit hooks, under the same lock that
    // guards the set.
    void add(const QString &path)
    {
        if (path.isEmpty())
            return;
        QMutexLocker lock(&m_mutex);
        m_paths.insert(path);
        installHooks();
    }
    // Only forgets the path; deleting the directory is left to the caller, as removeOwned does.
    void remove(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        m_paths.remove(path);
    }
    void removeAll()
    {
        // The set is emptied under the lock and the deletion runs outside it, so a slow removal
        // does not hold up add or remove on another thread. A second call finds an empty set and
        // does nothing.
        QSet<QString> paths;
        {
            QMutexLocker lock(&m_mutex);
            paths.swap(m_paths);
        }
        // A registered path can lie outside the temporary folder, since vroFileExtractAll owns
        // whatever destination it had to create. Such a path is skipped here, as is one that has
        // become a symbolic link.
        for (const QString &path : qAsConst(paths))
            if (path.startsWith(systemTempPath() + QLatin1Char('/')) && QFileInfo(path).isDir()
                && !QFileInfo(path).isSymLink())
                removeTreeNow(path);
    }

private:
    void installHooks()
    {
        // Runs once per process. The quit hook needs an application object at that moment, whereas
        // the terminate hook is set either way.
        if (m_hooked)
            return;
        m_hooked = true;
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { leftovers().removeAll(); });
        // A terminate handler is a plain function pointer, so this lambda can capture nothing;
        // that is why the earlier handler is kept in a static member.
        s_previousTerminate = std::set_terminate([] {
            leftovers().removeAll();
            if (s_previousTerminate)
                s_previousTerminate();
            // A terminate handler must not return. This ends the process when there was no earlier
            // handler, or when the earlier one came back.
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
    // Built on the first call, and the language guarantees that threads arriving together get one
    // and the same instance.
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
    // Text for the user about the last failed open or export. Both clear it when they start, so an
    // empty string after either means that no failure was recorded.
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
        // Without this the QTemporaryDir would delete the directory when it goes out of scope at
        // the return, and the caller would get the path of a folder that is gone.
        dir.setAutoRemove(false);
        return QDir(dir.path()).absolutePath();
    }

    // Takes `path` as this object's own unpack directory, and registers it so that the
    // process removes it on any way out (see leftovers()).
    void own(const QString &path)
    {
        // The former directory is only struck off the registry, not deleted. A caller that wants
        // it off the disk calls removeOwned first.
        if (!ownedPath.isEmpty() && ownedPath != path)
            leftovers().remove(ownedPath);
        ownedPath = path;
        leftovers().add(path);
    }

    void removeOwned()
    {
        // The path is copied and the member cleared before anything is deleted, so a second call
        // has nothing left to remove.
        const QString path = ownedPath;
        ownedPath.clear();
        leftovers().remove(path);
        // The root and the current working directory are refused even when recorded as owned. By
        // then they have already been dropped from the object and the registry.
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
        // Qt lists broken symbolic links only with the System flag and dot files only with Hidden.
        // If either were left out, such an entry would stay behind and the rmdir of its folder
        // would fail.
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // A link to a folder answers true to isDir as well, so the second test is what sends
            // it to QFile::remove, which deletes the link and leaves its target alone.
            if (info.isDir() && !info.isSymLink()) {
                // A folder made without write or search rights still goes.
                QFile::setPermissions(info.absoluteFilePath(), QFileDevice::ReadOwner
                                      | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                // ok comes last in the condition: placed first, one earlier failure would
                // short-circuit the expression and leave the remaining folders untouched. The
                // children must go before the rmdir, which accepts only an empty folder.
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

namespace {

// A package unpacked ahead on a worker thread (vroFilePrepareOpen): what the reader told,
// and each reserved entry it met, for the program's thread to read in the archive's order.
struct EarlyUnpackResult
{
    bool ok = false;
    QStringList files;
    QString lastError;
    bool reservedSeen = false;
    // Pairs of entry name and unpacked path, in the order met. The worker only records them,
    // because reading them changes the record and the fields of a VireloFileV1.
    QVector<QPair<QString, QString>> reserved;
};

// The one package being unpacked ahead. Only the program's thread starts, takes or drops it.
struct EarlyUnpack
{
    QString name;
    QString path;
    // The names the worker treated as reserved. vroFileOpen takes the result over only if its own
    // list is equal, otherwise entries might have been sorted differently.
    QStringList reservedNames;
    std::future<EarlyUnpackResult> result;

    // True from the launch until the result is collected or dropped, so it also covers an
    // unpacking that has finished but that nobody has asked for yet.
    bool pending() const { return result.valid(); }
};

EarlyUnpack &earlyUnpack()
{
    static EarlyUnpack early;
    return early;
}

// Also false when there is no application object, so nothing is unpacked ahead before the
// application exists.
bool onProgramThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

VireloFileV1::VireloFileV1(QObject *parent)
    : QObject(parent), ownsDirectory(false), writeLom(true), svgRenderer(nullptr), d(new Private)
{
    // Needs d to exist already, since it stores the pending directory name there.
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

// Puts the descriptive fields back to their defaults, with a new empty record and the standard
// reserved names. It creates nothing on disk and does not delete a directory owned so far.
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
    // Only a name is chosen here. vroFileGetDirectory later recognises it by comparing the path
    // with pendingName, and then makes a private directory under another random name.
    d->pendingName = vroFileTemporaryDirectoryName();
    directory.setPath(d->pendingName);
    writeLom = true;
    lom = QSharedPointer<VireloLOMV1>(new VireloSCOLOMFrV1(), deleteLaterDeleter);
    files.clear();
    reservedNames = VireloPackageManifest::reservedNames();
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

// Returns the working directory and creates it if it is missing. The path can change in that case,
// so callers should use the returned value rather than a path they read earlier.
QDir VireloFileV1::vroFileGetDirectory()
{
    if (!directory.exists()) {
        // Two cases count as the object's own: the name picked at construction but never created,
        // and an owned directory that has vanished, for instance after vroFileExport let an empty
        // one go. Another path was set by a caller and is created exactly as named.
        if (directory.path() == d->pendingName || directory.absolutePath() == d->ownedPath) {
            // The object's own working directory: made privately, never under a name that
            // someone else could have prepared.
            const QString fresh = Private::createPrivateDirectory();
            if (!fresh.isEmpty()) {
                // Must precede own(), which overwrites ownedPath; the old directory could no
                // longer be found for removal afterwards.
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
    // Reserved names are relative to the package root, so the directory prefix is cut off for the
    // comparison only. With the directory /tmp/a, /tmp/a/lom.xml becomes "lom.xml" and is left
    // out, while /tmp/a/data/x.png is returned with its full path.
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
    // The index counts within the list without reserved entries, so it is not an index into files.
    // Out of range gives an empty QFileInfo.
    const QStringList list = vroFileGetFileList(false);
    if (index < 0 || index >= list.size())
        return QFileInfo(QString());
    return QFileInfo(list.at(index));
}

bool VireloFileV1::vroFileSetFileList(QStringList newFiles, QString baseDir, QString ext)
{
    // An empty argument refuses the whole call and leaves the previous list, base folder and
    // extension as they were.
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
        // An entry lying directly in the home directory means that path leads there under another
        // spelling, so the removal stops.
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
    // Files lying directly in this folder are deleted only once the scan is over, so a refusal
    // during the scan leaves them in place.
    for (const QString &file : collected)
        ok = QFile::remove(file) && ok;
    if (!ok)
        return false;
    // rmdir takes only an empty folder. Hidden entries and symbolic links are not listed by the
    // scan above, so a folder holding one is kept and the result is false.
    return QDir().rmdir(path);
}

QStringList VireloFileV1::vroFileListFiles(QString path)
{
    QStringList result;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                           | QDir::System, QDir::Unsorted);
    for (const QFileInfo &info : entries) {
        // A link to a folder matches neither branch: it is not followed, which also rules out
        // endless loops, and it is not listed. A link to a file is listed like a file.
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

bool VireloFileV1::vroFileExport(QString targetName, QStringList exportFiles, QString baseDir,
                                 QString ext, bool thumbnail)
{
    VRO_TRACE << "vroFileExport" << targetName << exportFiles.size() << baseDir << ext;
    d->lastError.clear();
    // The closing slash lets a reserved name be appended directly below to form the full path that
    // exportFiles holds.
    if (!baseDir.endsWith(QLatin1Char('/')))
        baseDir += QLatin1Char('/');
    // Read before directory is pointed at the base folder further down; afterwards the unpack path
    // could not be had from it.
    const QString unpackPath = directory.absolutePath();
    // An empty working directory of our own is let go; should it be needed again, it is
    // made afresh (privately) by vroFileGetDirectory.
    if (unpackPath.startsWith(systemTempPath()) && unpackPath == d->ownedPath && QDir(unpackPath).isEmpty())
        QDir().rmdir(unpackPath);
    // From here on the object works in the caller's folder. ownedPath is left as it is, so this
    // folder is never taken for one to delete.
    if (!baseDir.trimmed().isEmpty() && QFileInfo(baseDir).isDir())
        directory.setPath(baseDir);
    // Both variants are written as an ordinary module. The target name keeps its own ending, so
    // "cours.vrb" stays "cours.vrb", while "cours" becomes "cours.vro".
    if (ext == QLatin1String("vrb") || ext == QLatin1String("vrf"))
        ext = QStringLiteral("vro");

    const bool module = ext == QLatin1String("vro");
    QByteArray metaXml;
    if (module) {
        // These entries are generated anew by writeReservedEntries. Left in the list, the unpacked
        // copies would be written a second time beside them.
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

    // Stored before the writer is opened, so they describe the attempted export even when it
    // fails.
    fileName = targetName;
    files = exportFiles;
    extension = ext;

    VireloPackageWriter writer(targetName);
    if (!writer.open())
        return exportFailed(tr("Erreur d'export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et réessayez.").arg(targetName));
    if (module)
        writeReservedEntries(writer, metaXml, exportFiles, baseDir);
    writer.writeListedFiles(exportFiles, baseDir, thumbnail, mimeType);
    // Success is decided here. When the writer can name the entry that failed, the message quotes
    // it; otherwise the user gets the general message about write permission.
    if (!writer.commit()) {
        const QString failedEntry = writer.failedEntry();
        return exportFailed(failedEntry.isEmpty()
                ? tr("Erreur d'export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et réessayez.").arg(targetName)
                : tr("Erreur d'écriture de « %1 » dans le fichier %2 : le fichier précédent est conservé.").arg(failedEntry, targetName));
    }
    return true;
}

// Copies the record into the text fields and builds meta.xml from them. Values typed straight into
// creator, title, description, date, language or keywords are replaced, so the record is where
// such changes belong.
QByteArray VireloFileV1::refreshedMetaXml()
{
    const QDate today = QDate::currentDate();
    const QList<vCard> authors = lom->vroLOMgetLifeCycleContributionEntities(QStringLiteral("author"), today);
    creator = authors.isEmpty() ? QString() : authors.first().formattedName();
    const QStringList languages = lom->vroLOMgetGeneralLanguages();
    // value(0) gives an empty string when the record names no language, where first() would need a
    // non-empty list. The description below relies on the same behaviour.
    const QString lang = languages.value(0);
    title = lom->vroLOMgetGeneralTitle(lang);
    description = lom->vroLOMgetGeneralDescription(lang).value(0);
    date = today.toString(QStringLiteral("yyyy-MM-dd"));
    language = VireloPackageManifest::documentLanguage(lang);
    keywords = lom->vroLOMgetGeneralKeywords(lang).join(QLatin1Char(','));
    return VireloPackageManifest(document).metaXml(
        { VireloPackageManifest::generator(), creator, title, description, date, language, keywords });
}

void VireloFileV1::writeReservedEntries(VireloPackageWriter &writer, const QByteArray &metaXml,
                                        const QStringList &exportFiles, const QString &baseDir)
{
    // The type entry is written before the others, the position that OpenDocument and EPUB
    // packages also give it. vroFileExport calls this method ahead of the listed files, which
    // keeps it first in the archive.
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

// Returns false in every case, so vroFileExport can report and leave in a single statement. With
// notices switched off the text can still be read through vroFileGetLastError.
bool VireloFileV1::exportFailed(const QString &message)
{
    d->lastError = message;
    if (d->showErrors)
        VireloUserNotice::vroNotify(VireloUserNoticeV1::OverLastWindow, tr("Erreur de création du fichier d'export !"),
                                    d->lastError);
    return false;
}

// Exports again with the list, base folder and extension held by the object, so vroFileSetFileList
// has to come first. The true argument asks for a thumbnail.
bool VireloFileV1::vroFileSave(QString name)
{
    return vroFileExport(name, files, baseDirectory, extension, true);
}

// ---------------------------------------------------------------------------------------
// Side documents

void VireloFileV1::vroFileAppendTextElement(QString tag, QString text, QDomElement parent)
{
    VireloPackageManifest(document).appendTextElement(tag, text, parent);
}

QByteArray VireloFileV1::vroFileContentXml()
{
    return VireloPackageManifest(document).contentXml();
}

QByteArray VireloFileV1::vroFileManifestXml(QStringList list, QString baseDir)
{
    return VireloPackageManifest(document).manifestXml(list, baseDir);
}

QByteArray VireloFileV1::vroFileManifestRdf()
{
    return VireloPackageManifest(document).manifestRdf();
}

// ---------------------------------------------------------------------------------------
// Opening

void VireloFileV1::vroFilePrepareOpen(const QString &name)
{
    EarlyUnpack &early = earlyUnpack();
    // One unpacking ahead at a time: a request made while another is uncollected is dropped
    // without notice, and vroFileOpen then unpacks that package in the ordinary way.
    if (!onProgramThread() || early.pending() || name.isEmpty())
        return;
    // Made here, as vroFileOpen() would make it: a directory that cannot be made leaves the
    // package to vroFileOpen(), which tells why.
    const QString path = Private::createPrivateDirectory();
    if (path.isEmpty())
        return;
    early.name = name;
    early.path = path;
    early.reservedNames = VireloPackageManifest::reservedNames();
    const QStringList reservedNames = early.reservedNames;
    // The lambda captures copies, so the worker shares no data with the program's thread until the
    // future hands over the result. The async policy forces a real thread; the default could put
    // the work off until get().
    early.result = std::async(std::launch::async, [name, path, reservedNames] {
        EarlyUnpackResult result;
        VireloPackageReader reader;
        result.ok = reader.unpack(name, path, reservedNames, [&result](const QString &entry, const QString &at) {
            result.reserved.append(qMakePair(entry, at));
        });
        result.files = reader.files();
        result.lastError = reader.lastError();
        result.reservedSeen = reader.reservedSeen();
        return result;
    });
    // Never taken over: the worker is waited for and its directory removed.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            EarlyUnpack &left = earlyUnpack();
            if (!left.pending())
                return;
            // The worker may still be writing into the directory, so it has to finish before the
            // tree is removed. This directory is not in the leftovers registry, because only
            // vroFileOpen puts it there.
            left.result.wait();
            left.result = std::future<EarlyUnpackResult>();
            Private::removeTree(left.path);
        });
    }
}

bool VireloFileV1::vroFileOpen(QString name, QString ext)
{
    VRO_TRACE << "vroFileOpen" << name << ext;
    // The previous unpack directory goes only when this object made it.
    d->removeOwned();
    // From now on vroFileGetDirectory recognises the object's own directory by ownedPath alone.
    d->pendingName.clear();
    d->lastError.clear();
    EarlyUnpack &early = earlyUnpack();
    if (early.pending() && onProgramThread()) {
        // The names are compared as plain strings, so "a.vro" and "./a.vro" do not match. On a
        // mismatch the prepared package stays pending for a later call, and this one unpacks for
        // itself.
        if (ext == QLatin1String("zip") && early.name == name && early.reservedNames == reservedNames) {
            const QString path = early.path;
            // Owned before the result is fetched: get() rethrows an exception from the worker, and
            // the directory is then already registered for removal.
            d->own(path);
            // Waits for the worker if need be and leaves the future invalid, so pending() turns
            // false and another package can be prepared.
            EarlyUnpackResult result = early.result.get();
            formatVersion = QStringLiteral("1.0");
            fileName = name;
            directory.setPath(path);
            // The reserved entries are read as the unpacking met them.
            for (const QPair<QString, QString> &entry : qAsConst(result.reserved))
                vroFileReadReservedEntry(entry.first, entry.second);
            files = result.files;
            ownsDirectory = true;
            if (!result.ok) {
                d->lastError = result.lastError;
                d->discardUnpacked(files);
                return false;
            }
            // The size is filled in only for a package that had a reserved entry and whose record
            // gives none; a size stated by the record is kept.
            if (result.reservedSeen && lom->vroLOMgetTechnicalSize().isEmpty())
                lom->vroLOMsetTechnicalSize(packageSizeText(QFileInfo(name).size()));
            return true;
        }
    }
    // The directory is only a name at this point. vroFileExtractAll returns false for an extension
    // other than "zip" before creating anything.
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
    // vroFileExtractAll has just set this to false, because it found the directory already there,
    // so it must be set again after the call.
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
    // A destination that already exists belongs to the caller and is not claimed. A missing one is
    // created below and registered as this object's own.
    ownsDirectory = !destDir.exists();
    directory.setPath(destPath);
    if (ownsDirectory) {
        if (!QDir().mkpath(destPath)) {
            d->lastError = tr("Impossible de créer le dossier %1.").arg(destPath);
            return false;
        }
        d->own(destPath);
    }

    VireloPackageReader reader;
    // The callback reads each reserved entry during the unpacking, in the order the reader reports
    // them, so the record is already filled when unpack returns.
    const bool unpacked = reader.unpack(name, destPath, reservedNames, [this](const QString &entry, const QString &path) {
        vroFileReadReservedEntry(entry, path);
    });
    files = reader.files();
    if (!unpacked) {
        d->lastError = reader.lastError();
        // ownedPath is tested rather than ownsDirectory, since vroFileOpen hands over an existing
        // directory that is owned all the same. A caller's existing folder does not match, and its
        // contents are left alone.
        if (d->ownedPath == destPath)
            d->discardUnpacked(files);
        return false;
    }

    if (reader.reservedSeen() && lom->vroLOMgetTechnicalSize().isEmpty())
        lom->vroLOMsetTechnicalSize(packageSizeText(QFileInfo(name).size()));
    return true;
}

void VireloFileV1::vroFileReadReservedEntry(QString name, QString path)
{
    if (name == QLatin1String("virelo") || name == QLatin1String("version")) {
        QFile file(path);
        if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        // At most 64 KiB is read, which bounds the memory used however large the entry is, and the
        // text ends at the first NUL byte.
        const QByteArray bytes = upToNul(file.read(64 * 1024));
        if (name == QLatin1String("virelo"))
            producer = QString::fromUtf8(bytes);
        else
            formatVersion = QString::fromLatin1(bytes);
        return;
    }
    // Other reserved entries, such as meta.xml, are not read back: the fields below come from the
    // record in lom.xml.
    if (name != QLatin1String("lom.xml"))
        return;

    lom->vroLOMimportFromFile(path);

    const QStringList hosts = VireloNetworkSettingsV1::mediaLibraryHosts();
    bool found = false;
    for (const QString &location : lom->vroLOMgetTechnicalLocations()) {
        for (const QString &host : hosts) {
            // An empty host must be skipped, because contains() is true for an empty string and
            // the first location would then match. The first location naming a known host becomes
            // uri.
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
            // A character above 0xFF cannot come from a single Latin-1 byte, so such a name was
            // decoded properly and is kept.
            for (const QChar c : name)
                if (c.unicode() > 0xFF) {
                    latin1Only = false;
                    break;
                }
            QString recoded = name;
            if (latin1Only) {
                const QByteArray bytes = name.toLatin1();
                const QString decoded = QString::fromUtf8(bytes);
                // Bytes C3 A9 misread as Latin-1 show as "Ã©"; turned back into bytes they decode
                // to "é", which replaces the name. A correct "é" is the lone byte E9, which is not
                // valid UTF-8, so the replacement character appears and the name stays.
                if (!decoded.contains(QChar::ReplacementCharacter) && decoded.toUtf8() == bytes)
                    recoded = decoded;
            }
            creator = recoded;
        }
    }
    const QString lang = lom->vroLOMgetGeneralLanguages().value(0);
    language = lang;
    title = lom->vroLOMgetGeneralTitle(lang);
    // The record's keywords fill both subject and keywords, joined with commas.
    subject = lom->vroLOMgetGeneralKeywords(lang).join(QLatin1Char(','));
    description = lom->vroLOMgetGeneralDescription(lang).value(0);
    date = authorDates.isEmpty() ? QString() : authorDates.first().toString(QStringLiteral("yyyy-MM-dd"));
    keywords = lom->vroLOMgetGeneralKeywords(lang).join(QLatin1Char(','));
}

void VireloFileV1::vroFileWriteLOM()
{
    // Unpacks the package again and points directory at the new copy. The file written below is
    // the unpacked lom.xml; the package itself is not changed by this method.
    if (QFileInfo::exists(fileName))
        vroFileOpen(fileName, QStringLiteral("zip"));
    const QString path = directory.absoluteFilePath(QStringLiteral("lom.xml"));
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream stream(&file);
    // In Qt 5 a text stream writes in the locale's encoding unless told otherwise, which could
    // garble accented letters in the XML.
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
    return VireloPictureTags::cachedThumbnail(fileName);
}

void VireloFileV1::vroFileCheckThumbnail(QString name, QString destPath)
{
    // The thumbnail is really extracted to destPath, not just looked for. The notice appears on
    // any failure, whatever vroFileSetShowErrors was given.
    if (!VireloPackageReader::extractEntry(name, QStringLiteral("Thumbnails/thumbnail.png"), destPath)) {
        VireloUserNotice::vroNotify(VireloUserNoticeV1::OverLastWindow, tr("Fichier VRO non conforme"),
                    tr("Votre fichier vro ne respecte pas la norme, il ne contient pas de vignette.\n\nNom du fichier:\n%1").arg(name));
    }
}

bool VireloFileV1::vroFileExtractEntry(QString zipName, QString entryName, QString destPath)
{
    return VireloPackageReader::extractEntry(zipName, entryName, destPath);
}

bool VireloFileV1::vroFileWriteExif(QFileInfo image, QString artist, QString copyrightText, QString id)
{
    return VireloPictureTags::writeExif(image, artist, copyrightText, id);
}

QString VireloFileV1::vroFileGetMD5(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Reads the file through the device in blocks instead of loading it whole. A read error gives
    // an empty string, just like a file that cannot be opened.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// Holds the whole package in memory, and its base64 text, a third longer, beside it. An empty
// result means an unreadable or an empty file.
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
    // NUL characters go first, so that ".." followed by one is still caught by the test below.
    // Backslashes then count as separators: "a\b\img.png" is stored as "img.png", and "dir/" has
    // an empty last part and becomes "document".
    name.remove(QLatin1Char('\0'));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("document");
    if (name != given)
        qWarning() << "vroFileWriteDataLOM: resource name" << given << "stored as" << name;
    const QList<QDate> dates = resource->vroLOMgetLifeCycleContributionDates(QStringLiteral("author"));
    QDate when = dates.isEmpty() ? QDate() : dates.first();
    // The same date serves to look up the author's card and to record the contribution, so today
    // stands in for both when the resource has no valid author date.
    if (!when.isValid())
        when = QDate::currentDate();
    const QList<vCard> cards = resource->vroLOMgetLifeCycleContributionEntities(QStringLiteral("author"), when);
    const vCard card = cards.isEmpty() ? vCard() : cards.first();
    lom->vroLOMaddLifeCycleContribution(tr("fournisseur de contenu"), card, when);
    const QString lang = lom->vroLOMgetGeneralLanguages().value(0);
    // Keywords are looked up in the first language of this object's record, not in the resource's
    // own.
    for (const QString &keyword : resource->vroLOMgetGeneralKeywords(lang))
        lom->vroLOMaddGeneralKeyword(lang, keyword);

    const QDir dir = vroFileGetDirectory();
    QDir().mkpath(dir.absoluteFilePath(QStringLiteral("data")));
    // ".xml" is added after the full resource name, so "img.png" gives data/img.png.xml. A second
    // resource of the same name overwrites the first.
    QFile *file = new QFile(dir.absolutePath() + QStringLiteral("/data/") + name + QStringLiteral(".xml"), this);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file->write(resource->vroLOMexportAsXML());
    file->close();
    return true;
}

// Like the picture methods below it, this uses no state of the object and simply passes its
// arguments on, so no package needs to be open.
bool VireloFileV1::vroFileCopyExif(QString source, QString target)
{
    return VireloPictureTags::copyExif(source, target);
}

QMap<QString, QString> VireloFileV1::vroFileReadExif(QFileInfo image)
{
    return VireloPictureTags::readExif(image);
}

bool VireloFileV1::vroFileMakeMiniature(QFileInfo file, int size, QString destDir)
{
    return VireloPictureTags::makeMiniature(file, size, destDir);
}

QString VireloFileV1::vroFileSizeText(qint64 bytes)
{
    return VireloPackageReader::sizeText(bytes);
}
