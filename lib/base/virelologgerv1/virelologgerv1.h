#ifndef VIRELOLOGGERV1_H
#define VIRELOLOGGERV1_H

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QTextStream>
#include <QVector>

#include <atomic>

class QThreadPool;

namespace VireloLoggingV1 {

enum VireloLogLevelV1 {
    TraceLevel = 0,
    DebugLevel,
    InfoLevel,
    WarnLevel,
    ErrorLevel,
    FatalLevel,
    OffLevel
};

// The tag a finished line starts with ("[T]" ... "[F]", empty for OffLevel).
QString LevelToText(VireloLogLevelV1 level);

// A place log lines are written to.
class VireloLogDestinationV1
{
public:
    virtual ~VireloLogDestinationV1();
    virtual void write(const QString &message, VireloLogLevelV1 level) = 0;
    virtual bool isValid() = 0;
};
typedef QSharedPointer<VireloLogDestinationV1> DestinationPtrV1;

// How a log file makes room once it has grown.
class RotationStrategyV1
{
public:
    virtual ~RotationStrategyV1();
    virtual void initFromFile(const QFile &file) = 0;
    virtual void countLine(const QString &line) = 0;
    virtual bool isRotationDue() const = 0;
    virtual void rotate() = 0;
    virtual QIODevice::OpenMode openMode() const = 0;
};
typedef QSharedPointer<RotationStrategyV1> RotationStrategyPtrV1;

// Never rotates; the file is truncated when opened.
class NullRotationStrategyV1 : public RotationStrategyV1
{
public:
    void initFromFile(const QFile &) override {}
    void countLine(const QString &) override {}
    bool isRotationDue() const override { return false; }
    void rotate() override {}
    QIODevice::OpenMode openMode() const override { return QIODevice::Truncate; }
};

// Rotates when the lines counted since the file was opened pass the maximum size; the
// file becomes backup ".1", older backups shift up to the backup count.
class SizeRotationStrategyV1 : public RotationStrategyV1
{
public:
    static const int MaxBackupCount;

    void initFromFile(const QFile &file) override;
    void countLine(const QString &line) override;
    bool isRotationDue() const override;
    void rotate() override;
    QIODevice::OpenMode openMode() const override { return QIODevice::Append; }

    void setMaximumSize(qint64 size);
    void setBackupCount(int backups);

private:
    QString m_fileName;
    qint64 m_currentSizeInBytes = 0;
    qint64 m_maxSizeInBytes = 0;
    int m_backupsCount = 0;
};

// The standard error stream.
class DebugOutputDestination : public VireloLogDestinationV1
{
public:
    void write(const QString &message, VireloLogLevelV1 level) override;
    bool isValid() override { return true; }
};

// A log file written in UTF-8 through a rotation strategy.
class FileDestinationV1 : public VireloLogDestinationV1
{
public:
    FileDestinationV1(const QString &filePath, RotationStrategyPtrV1 rotationStrategy);
    void write(const QString &message, VireloLogLevelV1 level) override;
    bool isValid() override;

private:
    QFile m_file;
    QTextStream m_outputStream;
    RotationStrategyPtrV1 m_rotationStrategy;
};

// The process's logger: statements are formatted on the caller's thread and written, in
// order, by the logger's one writer thread, so a caller never waits for a file.
class VireloLoggerV1
{
public:
    // The logger, created on the first call. After deleteInstance() it is an inert logger
    // (level off, no destination) so late statements never reach a destroyed one.
    static VireloLoggerV1 &instance();
    // Waits for every queued line, then destroys the destinations and the logger.
    static void deleteInstance();

    // The level whose tag starts the line; ok false (and OffLevel) when there is none.
    static VireloLogLevelV1 levelOfLine(const QString &line, bool *ok);

    // Appends a destination (only during the set-up, before any line is written).
    void addDestination(DestinationPtrV1 destination);
    void setLevel(VireloLogLevelV1 newLevel);
    VireloLogLevelV1 level() const;

    // Hands a finished line to the writer thread.
    void queueLine(const QString &line, VireloLogLevelV1 level);
    // Writes a line to every destination, under the logger's mutex.
    void writeLine(const QString &line, VireloLogLevelV1 level);
    // Blocks until every line queued so far has been written.
    void flush();

    // One statement: stream items into stream(); the destructor queues the finished line.
    class Helper
    {
    public:
        explicit Helper(VireloLogLevelV1 logLevel);
        ~Helper();
        QDebug &stream() { return m_qtDebug; }

    private:
        void formatAndQueue();
        VireloLogLevelV1 m_level;
        QString m_buffer;
        QDebug m_qtDebug;
    };

private:
    explicit VireloLoggerV1(bool inert);
    ~VireloLoggerV1();
    VireloLoggerV1(const VireloLoggerV1 &) = delete;
    VireloLoggerV1 &operator=(const VireloLoggerV1 &) = delete;

    QMutex m_mutex;
    std::atomic<int> m_level { InfoLevel };
    QVector<DestinationPtrV1> m_destinations;
    // The logger's own pool of one long-lived thread (not Qt's global pool, which Qt owns).
    QThreadPool *m_pool = nullptr;
    bool m_inert = false;
};

// The standard error stream.
DestinationPtrV1 makeDebugOutputDestination();
// A log file; with rotate, renamed to ".1" ... ".<backups>" once above maxSizeInBytes.
DestinationPtrV1 makeFileDestination(const QString &filePath, bool rotate = false,
                                     qint64 maxSizeInBytes = 0, int backups = 0);

// The Qt message handler that routes qDebug()/qWarning()/qCritical()/qFatal() into the logger.
void routeQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

} // namespace VireloLoggingV1

// Framework statements: "<file> @ <line> <function> items..." written only when the
// logger's level allows them, e.g. VRO_TRACE << "opening" << path;
#define VRO_LOG_AT(lvl)                                                                          \
    if (VireloLoggingV1::VireloLoggerV1::instance().level() > (lvl)) {                           \
    } else                                                                                       \
        VireloLoggingV1::VireloLoggerV1::Helper(lvl).stream() << __FILE__ << "@" << __LINE__     \
                                                               << Q_FUNC_INFO
#define VRO_TRACE VRO_LOG_AT(VireloLoggingV1::TraceLevel)
#define VRO_DEBUG VRO_LOG_AT(VireloLoggingV1::DebugLevel)

#endif // VIRELOLOGGERV1_H
