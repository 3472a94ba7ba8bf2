#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// What every fuzz target of the framework shares: a Qt application for the whole run, a
// home of its own (settings, caches) removed at exit, Qt's messages silenced (a fatal one
// still aborts, so the fuzzer sees it), and a scratch folder for readers that take a file.
namespace FuzzSupport {

inline QTemporaryDir *&homeDir()
{
    static QTemporaryDir *dir = nullptr;
    return dir;
}

inline QTemporaryDir *&scratch()
{
    static QTemporaryDir *dir = nullptr;
    return dir;
}

inline void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

inline void removeFolders()
{
    delete scratch();
    scratch() = nullptr;
    delete homeDir();
    homeDir() = nullptr;
}

inline void init()
{
    // Under the temporary directory, which fuzz/run.sh points at a folder of each run's own
    // (in memory when the machine has it) and removes afterwards, crash or not.
    const QString base = QDir::tempPath();
    homeDir() = new QTemporaryDir(base + QStringLiteral("/virelo-fuzz-home-XXXXXX"));
    scratch() = new QTemporaryDir(base + QStringLiteral("/virelo-fuzz-XXXXXX"));
    if (!homeDir()->isValid() || !scratch()->isValid())
        std::abort();
    qputenv("HOME", QFile::encodeName(homeDir()->path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DATA_HOME");
    qInstallMessageHandler(dropMessage);
    static int argc = 1;
    static char name[] = "virelo-fuzz";
    static char *argv[] = { name, nullptr };
    new QCoreApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dovrik.example"));
    QCoreApplication::setApplicationName(QStringLiteral("virelo-fuzz"));
    std::atexit(removeFolders);
}

// A path in the scratch folder.
inline QString scratchPath(const QString &name)
{
    return scratch()->filePath(name);
}

// Writes the input to a file of the scratch folder and returns its path.
inline QString writeInput(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    if (file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

// Runs the deletions objects asked for with deleteLater().
inline void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

} // namespace FuzzSupport

#define VIRELO_FUZZ_INIT                                                                          \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                          \
    {                                                                                             \
        FuzzSupport::init();                                                                      \
        return 0;                                                                                 \
    }

#endif // FUZZSUPPORT_H
