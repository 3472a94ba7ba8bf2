#include "virelologgerv1.h"

#include <QCalendar>
#include <QDateTime>
#include <QLocale>
#include <QFileInfo>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace VireloLoggingV1 {

namespace {

QBasicMutex s_instanceMutex;
VireloLoggerV1 *s_instance = nullptr;
bool s_shutDown = false;

// Set on the writer thread, so a fatal message raised while writing does not wait for itself.
thread_local bool t_onWriterThread = false;
// The writer thread's task number, known from its first line on.
std::atomic<long> s_writerTask { 0 };

// A QThread's wait() returns before its system thread has ended: Qt frees the thread's own
// data on the thread's way out, and skips it once the process has begun its exit. The logger
// is the last thing the application object destroys, right before the process exits, so its
// writer is waited for until the system no longer lists it.
void waitUntilWriterEnded()
{
    const long task = s_writerTask.exchange(0);
    if (task == 0)
        return;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld", task);
    const timespec pause { 0, 200 * 1000 };
    for (int i = 0; i < 5000 && ::access(path, F_OK) == 0; ++i)
        nanosleep(&pause, nullptr);
}

void writeToStderr(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

class VireloLogWriterRunnableV1 : public QRunnable
{
public:
    // The line goes to the logger that queued it: one queued while the shut-down is under
    // way is still written by that logger (which waits for its pool) and never dropped.
    VireloLogWriterRunnableV1(VireloLoggerV1 *logger, const QString &message, VireloLogLevelV1 level)
        : m_logger(logger), m_message(message), m_level(level)
    {
        setAutoDelete(true);
    }
    void run() override
    {
        if (!t_onWriterThread) {
            t_onWriterThread = true;
            s_writerTask.store(long(::syscall(SYS_gettid)));
        }
        m_logger->writeLine(m_message, m_level);
    }

private:
    VireloLoggerV1 *m_logger;
    QString m_message;
    VireloLogLevelV1 m_level;
};

} // namespace

QString LevelToText(VireloLogLevelV1 level)
{
    switch (level) {
    case TraceLevel: return QStringLiteral("[T]");
    case DebugLevel: return QStringLiteral("[D]");
    case InfoLevel: return QStringLiteral("[I]");
    case WarnLevel: return QStringLiteral("[W]");
    case ErrorLevel: return QStringLiteral("[E]");
    case FatalLevel: return QStringLiteral("[F]");
    case OffLevel: return QString();
    }
    Q_ASSERT(!"bad log level");
    return QString();
}

VireloLogDestinationV1::~VireloLogDestinationV1() = default;
RotationStrategyV1::~RotationStrategyV1() = default;

// --- rotation -------------------------------------------------------------------------

const int SizeRotationStrategyV1::MaxBackupCount = 10;

void SizeRotationStrategyV1::initFromFile(const QFile &file)
{
    m_fileName = file.fileName();
    m_currentSizeInBytes = file.size();
}

void SizeRotationStrategyV1::countLine(const QString &line)
{
    m_currentSizeInBytes += line.toUtf8().size();
}

bool SizeRotationStrategyV1::isRotationDue() const
{
    return m_currentSizeInBytes > m_maxSizeInBytes;
}

void SizeRotationStrategyV1::setMaximumSize(qint64 size)
{
    m_maxSizeInBytes = size;
}

void SizeRotationStrategyV1::setBackupCount(int backups)
{
    m_backupsCount = qMin(backups, MaxBackupCount);
}

void SizeRotationStrategyV1::rotate()
{
    if (!m_backupsCount) {
        if (!QFile::remove(m_fileName))
            writeToStderr(QStringLiteral("VireloLoggingV1: backup delete failed ") + m_fileName);
        return;
    }

    const QString backupTemplate = m_fileName + QStringLiteral(".%1");
    int lastExistingBackupIndex = 0;
    for (int i = 1; i <= m_backupsCount; ++i) {
        if (!QFile::exists(backupTemplate.arg(i)))
            break;
        lastExistingBackupIndex = qMin(i, m_backupsCount - 1);
    }

    for (int i = lastExistingBackupIndex; i >= 1; --i) {
        const QString oldName = backupTemplate.arg(i);
        const QString newName = backupTemplate.arg(i + 1);
        QFile::remove(newName);
        if (!QFile::rename(oldName, newName))
            writeToStderr(QStringLiteral("VireloLoggingV1: could not rename backup ") + oldName
                          + QStringLiteral(" to ") + newName);
    }

    const QString newName = backupTemplate.arg(1);
    if (QFile::exists(newName))
        QFile::remove(newName);
    if (!QFile::rename(m_fileName, newName))
        writeToStderr(QStringLiteral("VireloLoggingV1: could not rename log ") + m_fileName
                      + QStringLiteral(" to ") + newName);
}

// --- destinations ----------------------------------------------------------------------

void DebugOutputDestination::write(const QString &message, VireloLogLevelV1)
{
    writeToStderr(message + QLatin1Char('\n'));
}

FileDestinationV1::FileDestinationV1(const QString &filePath, RotationStrategyPtrV1 rotationStrategy)
    : m_rotationStrategy(rotationStrategy)
{
    m_file.setFileName(filePath);
    if (!m_file.open(QFile::WriteOnly | QFile::Text | m_rotationStrategy->openMode())) {
        writeToStderr(QStringLiteral("VireloLoggingV1 : could not open log file ") + filePath);
        return;
    }
    m_outputStream.setDevice(&m_file);
    m_outputStream.setCodec("UTF-8");
    m_rotationStrategy->initFromFile(m_file);
}

void FileDestinationV1::write(const QString &message, VireloLogLevelV1)
{
    if (!m_file.isOpen())
        return;
    m_rotationStrategy->countLine(message);
    if (m_rotationStrategy->isRotationDue()) {
        m_outputStream.setDevice(nullptr);
        m_file.close();
        m_rotationStrategy->rotate();
        if (!m_file.open(QFile::WriteOnly | QFile::Text | m_rotationStrategy->openMode())) {
            writeToStderr(QStringLiteral("QsLog: could not reopen log file ") + m_file.fileName());
            return;
        }
        m_rotationStrategy->initFromFile(m_file);
        m_outputStream.setDevice(&m_file);
        m_outputStream.setCodec("UTF-8");
    }
    m_outputStream << message << '\n';
    m_outputStream.flush();
}

bool FileDestinationV1::isValid()
{
    return m_file.isOpen();
}

DestinationPtrV1 makeDebugOutputDestination()
{
    return DestinationPtrV1(new DebugOutputDestination);
}

DestinationPtrV1 makeFileDestination(const QString &filePath, bool rotate, qint64 maxSizeInBytes, int backups)
{
    RotationStrategyPtrV1 strategy;
    if (rotate) {
        auto *sizeStrategy = new SizeRotationStrategyV1;
        sizeStrategy->setMaximumSize(maxSizeInBytes);
        sizeStrategy->setBackupCount(backups);
        strategy.reset(sizeStrategy);
    } else {
        strategy.reset(new NullRotationStrategyV1);
    }
    return DestinationPtrV1(new FileDestinationV1(filePath, strategy));
}

// --- logger ----------------------------------------------------------------------------

VireloLoggerV1::VireloLoggerV1(bool inert)
    : m_inert(inert)
{
    m_destinations.reserve(2);
    if (inert) {
        m_level = OffLevel;
        return;
    }
    m_pool = new QThreadPool;
    m_pool->setMaxThreadCount(1);
    m_pool->setExpiryTimeout(-1);
}

VireloLoggerV1::~VireloLoggerV1()
{
    if (m_pool) {
        m_pool->waitForDone(-1);
        delete m_pool;
        waitUntilWriterEnded();
    }
}

VireloLoggerV1 &VireloLoggerV1::instance()
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_instance) {
        if (s_shutDown) {
            // Statements made after the shut-down (while Qt tears down) are dropped.
            static VireloLoggerV1 *inert = new VireloLoggerV1(true);
            return *inert;
        }
        s_instance = new VireloLoggerV1(false);
    }
    return *s_instance;
}

void VireloLoggerV1::deleteInstance()
{
    VireloLoggerV1 *logger = nullptr;
    {
        QMutexLocker lock(&s_instanceMutex);
        logger = s_instance;
        if (!logger)
            return;
    }
    // Late Qt messages go back to Qt's own output rather than to a logger being destroyed.
    qInstallMessageHandler(nullptr);
    logger->m_pool->waitForDone(-1);
    {
        QMutexLocker lock(&s_instanceMutex);
        s_instance = nullptr;
        s_shutDown = true;
    }
    delete logger;
}

VireloLogLevelV1 VireloLoggerV1::levelOfLine(const QString &line, bool *ok)
{
    for (int l = TraceLevel; l < OffLevel; ++l) {
        if (line.startsWith(LevelToText(VireloLogLevelV1(l)))) {
            if (ok)
                *ok = true;
            return VireloLogLevelV1(l);
        }
    }
    if (ok)
        *ok = false;
    return OffLevel;
}

void VireloLoggerV1::addDestination(DestinationPtrV1 destination)
{
    Q_ASSERT(destination.data());
    if (m_inert || !destination)
        return;
    m_destinations.push_back(destination);
}

void VireloLoggerV1::setLevel(VireloLogLevelV1 newLevel)
{
    if (!m_inert)
        m_level = newLevel;
}

VireloLogLevelV1 VireloLoggerV1::level() const
{
    return VireloLogLevelV1(m_level.load());
}

void VireloLoggerV1::queueLine(const QString &line, VireloLogLevelV1 level)
{
    if (m_inert)
        return;
    m_pool->start(new VireloLogWriterRunnableV1(this, line, level));
}

void VireloLoggerV1::writeLine(const QString &line, VireloLogLevelV1 level)
{
    QMutexLocker lock(&m_mutex);
    for (const DestinationPtrV1 &destination : qAsConst(m_destinations))
        destination->write(line, level);
}

void VireloLoggerV1::flush()
{
    if (m_pool && !t_onWriterThread)
        m_pool->waitForDone(-1);
}

VireloLoggerV1::Helper::Helper(VireloLogLevelV1 logLevel)
    : m_level(logLevel), m_qtDebug(&m_buffer)
{
}

VireloLoggerV1::Helper::~Helper()
{
    try {
        formatAndQueue();
    } catch (...) {
        Q_ASSERT(!"exception in logger helper destructor");
    }
}

void VireloLoggerV1::Helper::formatAndQueue()
{
    Q_ASSERT(m_level >= TraceLevel && m_level <= OffLevel && "bad log level");
    // Formatted through the C locale: QDateTime's own formatting reads the system locale,
    // whose shared data Qt 5 rewrites unguarded, so lines of threads logging at once came
    // out now and then without their time. The calendar too is made once, under the
    // static's guard: Qt 5 registers its calendars at their first use, unguarded, and
    // threads formatting their first dates at once could get none (a line without its
    // time) or one being deleted.
    static const QCalendar gregorian;
    const QString completeMessage = QStringLiteral("%1 %2 %3")
            .arg(LevelToText(m_level),
                 QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"),
                                       gregorian),
                 m_buffer);
    VireloLoggerV1::instance().queueLine(completeMessage, m_level);
}

// --- Qt messages -----------------------------------------------------------------------

void routeQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    VireloLogLevelV1 level;
    switch (type) {
    case QtDebugMsg: level = DebugLevel; break;
    case QtWarningMsg: level = WarnLevel; break;
    case QtCriticalMsg: level = ErrorLevel; break;
    case QtFatalMsg: level = FatalLevel; break;
    default: return; // info messages are dropped
    }
    {
        VireloLoggerV1::Helper helper(level);
        helper.stream().noquote() << QString::fromUtf8(context.file ? context.file : "") << "@"
                                  << context.line << message;
    }
    if (type == QtFatalMsg) {
        // The fatal line is the one that explains the end: write it before aborting.
        VireloLoggerV1::instance().flush();
        std::abort();
    }
}

} // namespace VireloLoggingV1
