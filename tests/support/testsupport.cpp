/*
 * Gives the tests their common ground: paths fixed at build time, child processes with captured
 * output, the application object, and small helpers for pictures, windows and events. python() and
 * zipOf() both go through run(), so its time limit and exit code rules hold for them too.
 */
#include "testsupport.h"

#include "testapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

namespace TestSupport {

QString sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(VIRELO_SOURCE_DIR)).absoluteFilePath(relative);
}

QString binaryPath(const QString &relative)
{
    return QDir(QStringLiteral(VIRELO_BINARY_DIR)).absoluteFilePath(relative);
}

QString programPath()
{
    return QStringLiteral(VIRELO_PROGRAM);
}

Run run(const QString &program, const QStringList &arguments, int timeoutMs,
        const QByteArray &input, const QString &workingDirectory)
{
    Run result;
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    // A program that does not start returns the result with its default values.
    if (!process.waitForStarted(10000))
        return result;
    if (!input.isEmpty())
        process.write(input);
    // Closing the input lets a child that reads to the end of it finish instead of waiting until
    // the time limit.
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeoutMs);
    // After the kill, a second wait lets the process end, so that its output up to then can be
    // read. A killed or crashed child gets exit code -1.
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

Run python(const QString &code, const QStringList &arguments, int timeoutMs)
{
    QStringList args { QStringLiteral("-c"), code };
    args << arguments;
    return run(QStringLiteral("python3"), args, timeoutMs);
}

QByteArray zipOf(const QList<QPair<QString, QByteArray>> &entries)
{
    QStringList arguments;
    // Arguments cannot carry zero bytes, so the contents travel as hex: "AB" becomes "4142". Names
    // and contents alternate, and the script pairs them again by taking every second argument.
    for (const auto &entry : entries)
        arguments << entry.first << QString::fromLatin1(entry.second.toHex());
    const Run made = python(QStringLiteral("import io, sys, zipfile\n"
                                           "b = io.BytesIO()\n"
                                           "with zipfile.ZipFile(b, 'w') as z:\n"
                                           "    for name, data in zip(sys.argv[1::2], sys.argv[2::2]):\n"
                                           "        z.writestr(name, bytes.fromhex(data))\n"
                                           "sys.stdout.buffer.write(b.getvalue())\n"),
                            arguments);
    if (!made.finished || made.exitCode != 0)
        qFatal("python3 zipfile failed: %s", made.err.constData());
    return made.out;
}

bool haveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

void initApplication()
{
    QStandardPaths::setTestModeEnabled(true);
}

int runUnderApplication(int &argc, char **argv, int (*body)(int argc, char **argv))
{
    // Qt needs this attribute set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QApplication> app = makeProgramApplication(argc, argv);
    initApplication();
    return body(argc, argv);
}

qint64 processStatusKiB(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The field must include its colon: with "VmRSS:" the line "VmRSS:   1234 kB" gives 1234,
        // while a leftover colon would make the number unreadable and give 0.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QList<VireloMessageBoxV1 *> visibleMessageBoxes()
{
    QList<VireloMessageBoxV1 *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (box->isVisible())
                found.append(box);
    return found;
}

QString makePicture(const QString &path, const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Only the suffix jpg, in either case, selects JPEG; other names get PNG data.
    const bool jpeg = QFileInfo(path).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
    return image.save(path, jpeg ? "JPG" : "PNG") ? path : QString();
}

void runPendingEvents()
{
    // Handling one event may post another, hence several rounds; the fixed number keeps events
    // that renew themselves from holding the test.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        // Deferred deletes are asked for by name, because processEvents() alone may leave them
        // pending outside a running event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace TestSupport
