/*
 * Passes formatted log lines to the registered destinations through one logger, created on first
 * use. A Helper collects a statement in its buffer, and its destructor hands the line to
 * queueLine(), which writes it at once on the calling thread. The logger's level is not tested on
 * this path, so whoever builds a Helper has to test it first.
 */
#include "virelologgerv1.h"

// Minimal body until the writer thread lands: lines go straight to the destinations.
namespace VireloLoggingV1 {

VireloLogDestinationV1::~VireloLogDestinationV1() = default;

static VireloLoggerV1 *s_instance = nullptr;

VireloLoggerV1 &VireloLoggerV1::instance()
{
    if (!s_instance)
        s_instance = new VireloLoggerV1;
    return *s_instance;
}

void VireloLoggerV1::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

bool VireloLoggerV1::isAlive() { return s_instance != nullptr; }

QString VireloLoggerV1::levelToText(VireloLogLevelV1 level)
{
    static const char *tags[] = { "[T]", "[D]", "[I]", "[W]", "[E]", "[F]", "" };
    // Indexed by the enum's values, so the table must keep the enum's order, with the empty text
    // of OffLevel last.
    return QString::fromLatin1(tags[level]);
}

VireloLogLevelV1 VireloLoggerV1::levelOfLine(const QString &line, bool *ok)
{
    // Stops before OffLevel, because every line starts with its empty tag and would match.
    for (int l = TraceLevel; l < OffLevel; ++l) {
        if (line.startsWith(levelToText(VireloLogLevelV1(l)))) {
            if (ok)
                *ok = true;
            return VireloLogLevelV1(l);
        }
    }
    if (ok)
        *ok = false;
    return OffLevel;
}

VireloLoggerV1::VireloLoggerV1() = default;
VireloLoggerV1::~VireloLoggerV1() = default;

void VireloLoggerV1::addDestination(DestinationPtrV1 destination) { m_destinations.push_back(destination); }
void VireloLoggerV1::setLevel(VireloLogLevelV1 newLevel) { m_level = newLevel; }
VireloLogLevelV1 VireloLoggerV1::level() const { return m_level; }
void VireloLoggerV1::queueLine(const QString &line, VireloLogLevelV1 level) { writeLine(line, level); }
void VireloLoggerV1::flush() {}

void VireloLoggerV1::writeLine(const QString &line, VireloLogLevelV1 level)
{
    // Held for the whole loop, so lines from several threads are not interleaved. The mutex is not
    // recursive: a destination must not log from its write().
    QMutexLocker lock(&m_mutex);
    for (const DestinationPtrV1 &d : qAsConst(m_destinations))
        d->write(line, level);
}

// The buffer is declared before qtDebug, which writes into it, so it exists first and outlives it.
VireloLoggerV1::Helper::Helper(VireloLogLevelV1 logLevel)
    : level(logLevel), qtDebug(&buffer)
{
}

VireloLoggerV1::Helper::~Helper() { formatAndQueue(); }

void VireloLoggerV1::Helper::formatAndQueue()
{
    VireloLoggerV1::instance().queueLine(buffer, level);
}

DestinationPtrV1 makeDebugOutputDestination() { return DestinationPtrV1(); }
DestinationPtrV1 makeFileDestination(const QString &, bool, qint64, int) { return DestinationPtrV1(); }
void routeQtMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace VireloLoggingV1
