#ifndef VIRELOLOGGERV1_H
#define VIRELOLOGGERV1_H

#include <QDebug>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QVector>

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

// A place log lines are written to.
class VireloLogDestinationV1
{
public:
    virtual ~VireloLogDestinationV1();
    virtual void write(const QString &message, VireloLogLevelV1 level) = 0;
    virtual bool isValid() = 0;
};
typedef QSharedPointer<VireloLogDestinationV1> DestinationPtrV1;

// The process's logger: statements are formatted on the caller's thread and written, in
// order, by the logger's one writer thread.
class VireloLoggerV1
{
public:
    // The logger, created on the first call.
    static VireloLoggerV1 &instance();
    // Waits for every queued line, then destroys the destinations and the logger.
    static void deleteInstance();
    // True between the first instance() and deleteInstance().
    static bool isAlive();

    static QString levelToText(VireloLogLevelV1 level);
    // The level whose tag starts the line; ok false (and OffLevel) when there is none.
    static VireloLogLevelV1 levelOfLine(const QString &line, bool *ok);

    void addDestination(DestinationPtrV1 destination);
    void setLevel(VireloLogLevelV1 newLevel);
    VireloLogLevelV1 level() const;

    // Hands a finished line to the writer thread.
    void queueLine(const QString &line, VireloLogLevelV1 level);
    // Writes a line to every destination, under the logger's mutex.
    void writeLine(const QString &line, VireloLogLevelV1 level);
    // Blocks until every line queued so far is written.
    void flush();

    // One statement: stream items into stream(); the destructor queues the line.
    class Helper
    {
    public:
        explicit Helper(VireloLogLevelV1 logLevel);
        ~Helper();
        QDebug &stream() { return qtDebug; }

    private:
        void formatAndQueue();
        VireloLogLevelV1 level;
        QString buffer;
        QDebug qtDebug;
    };

private:
    VireloLoggerV1();
    ~VireloLoggerV1();
    VireloLoggerV1(const VireloLoggerV1 &) = delete;
    VireloLoggerV1 &operator=(const VireloLoggerV1 &) = delete;

    QMutex m_mutex;
    VireloLogLevelV1 m_level = InfoLevel;
    QVector<DestinationPtrV1> m_destinations;
    QThreadPool *m_pool = nullptr;
};

// The standard error stream.
DestinationPtrV1 makeDebugOutputDestination();
// A log file; with rotate, renamed to ".1" ... ".<backups>" once above maxSizeInBytes.
DestinationPtrV1 makeFileDestination(const QString &filePath, bool rotate = false,
                                     qint64 maxSizeInBytes = 0, int backups = 0);

// The Qt message handler that routes qDebug()/qWarning()/... into the logger.
void routeQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

} // namespace VireloLoggingV1

// Framework statements: "<file>@<line> <function> items..." written only when the logger's
// level allows them, e.g. VRO_TRACE << "opening" << path;
#define VRO_LOG_AT(lvl)                                                                          \
    if (VireloLoggingV1::VireloLoggerV1::instance().level() > (lvl)) {                           \
    } else                                                                                       \
        VireloLoggingV1::VireloLoggerV1::Helper(lvl).stream() << __FILE__ "@" << __LINE__        \
                                                               << Q_FUNC_INFO
#define VRO_TRACE VRO_LOG_AT(VireloLoggingV1::TraceLevel)
#define VRO_DEBUG VRO_LOG_AT(VireloLoggingV1::DebugLevel)

#endif // VIRELOLOGGERV1_H
