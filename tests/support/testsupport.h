#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QColor>
#include <QDebug>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QProcess>
#include <QtTest>

#include "virelomessageboxv1/virelomessageboxv1.h"

// Helpers shared by every test: paths of the source tree, running outside tools
// (python3, sox, unzip...) and checking their result.
namespace TestSupport {

// Absolute path of a file in the source tree (e.g. "tests/data/truncated.vro").
QString sourcePath(const QString &relative);
// Absolute path of a file in the build tree (e.g. "lang").
QString binaryPath(const QString &relative);
// The program's executable in the build tree.
QString programPath();

struct Run {
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};
// Runs a program to its end (bounded by timeoutMs) and returns its output.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 60000,
        const QByteArray &input = QByteArray(), const QString &workingDirectory = QString());
// Runs a Python 3 snippet, arguments available as sys.argv[1:].
Run python(const QString &code, const QStringList &arguments = QStringList(), int timeoutMs = 60000);
// A zip archive written by Python's zipfile holding these entries (name, bytes) in this order.
QByteArray zipOf(const QList<QPair<QString, QByteArray>> &entries);
// True when the program is found on PATH (tests needing it skip otherwise).
bool haveTool(const QString &program);

// A memory figure of this process from /proc/self/status ("VmRSS:" now, "VmHWM:" the peak
// since start), in KiB; -1 when it cannot be read.
qint64 processStatusKiB(const char *field);

// The framework message boxes shown as windows of their own.
QList<VireloMessageBoxV1 *> visibleMessageBoxes();

// Settings every test process starts with (e.g. process-wide XML policies).
void initApplication();

// Runs what the event loop already holds (posted events, queued calls, the state machines'
// own events and what they post in turn) a few rounds over, so that a check that "nothing
// happened" follows the work a request set off whatever the machine's load, not a pause.
void runPendingEvents();

// The descendant of that type and object name; a warning names it when there is none.
template <typename T> T *child(const QObject *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning() << "no child" << name;
    return found;
}
template <typename T> T *child(const QObject &parent, const char *name)
{
    return child<T>(&parent, name);
}

// A picture of one colour written at that path (its folders made), as JPEG when the name
// ends in ".jpg", PNG otherwise; the path, or an empty string when it cannot be written.
QString makePicture(const QString &path, const QColor &colour, const QSize &size = QSize(200, 100));

// Builds the program's application object (as the program does) with the test settings,
// then runs body with the arguments the application left; returns what body returns. The
// application's header stays out of this one, which every test includes.
int runUnderApplication(int &argc, char **argv, int (*body)(int argc, char **argv));

} // namespace TestSupport

// main() of a test: builds the program's application object, then runs the QTest object.
// Use instead of QTEST_MAIN.
#define VIRELO_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                              \
    {                                                                                             \
        return TestSupport::runUnderApplication(argc, argv, [](int count, char **values) {                    \
            TestObject tc;                                                                        \
            QTEST_SET_MAIN_SOURCE_PATH                                                            \
            return QTest::qExec(&tc, count, values);                                              \
        });                                                                                       \
    }

#endif // TESTSUPPORT_H
