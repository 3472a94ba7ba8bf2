#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QString>
#include <QStringList>
#include <QProcess>
#include <QtTest>

#include "dunmarshidentity.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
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
// True when the program is found on PATH (tests needing it skip otherwise).
bool haveTool(const QString &program);

// A memory figure of this process from /proc/self/status ("VmRSS:" now, "VmHWM:" the peak
// since start), in KiB; -1 when it cannot be read.
qint64 processStatusKiB(const char *field);

// The framework message boxes shown as windows of their own.
QList<VireloMessageBoxV1 *> visibleMessageBoxes();

// Settings every test process starts with (e.g. process-wide XML policies).
void initApplication();

} // namespace TestSupport

// main() of a test: builds the program's application object (as the program does), then
// runs the QTest object. Use instead of QTEST_MAIN.
#define VIRELO_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                              \
    {                                                                                             \
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);                                    \
        VireloApplicationV1 app(argc, argv, QStringLiteral(DUNMARSH_APPLICATION_NAME),           \
                                QStringLiteral(DUNMARSH_APPLICATION_VERSION),                     \
                                QStringLiteral(DUNMARSH_ORGANISATION_DOMAIN),                     \
                                QStringLiteral(DUNMARSH_ORGANISATION_NAME),                       \
                                QStringLiteral(DUNMARSH_UNIT_VERSION));                           \
        TestSupport::initApplication();                                                           \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }

#endif // TESTSUPPORT_H
