// Times each reader of outside input at one, two and four times an input size and reports
// its peak memory, so that the growth can be seen to be linear and bounded.
//
//   vro-bench-parsers                 every reader at 1x, 2x and 4x, one process each
//   vro-bench-parsers <reader> <n>    one reader on an input of scale n (prints one line)
//
// Each line: reader, scale, input bytes, milliseconds, peak resident KiB while reading
// (the high-water mark is reset just before the reader runs, so the input's own making
// does not count; the input held meanwhile does).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <functional>
#include <zlib.h>

#include "benchapp.h"
#include "simplecrypt/simplecrypt.h"
#include "vcard/vcard.h"
#include "virelolomv1/virelolomv1.h"
#include "xmlrpcv1/xmlrpcobject.h"

namespace {

qint64 statusKiB(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// ---- inputs ------------------------------------------------------------------------------

// A card whose quoted-printable value goes on over n soft line breaks, then a property
// folded over n lines.
QByteArray foldedCard(int n)
{
    QByteArray card = "BEGIN:VCARD\nVERSION:2.1\nFN:Jo\nNOTE;ENCODING=QUOTED-PRINTABLE:";
    for (int i = 0; i < n; ++i)
        card += "ab=\n";
    card += "c\nX-LONG-NAME:";
    for (int i = 0; i < n; ++i)
        card += " more\n";
    card += "END:VCARD\n";
    return card;
}

// A LOM record with one contribution of n different people.
QByteArray lomWithContributors(int n)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<lom:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\"><lom:lifeCycle><lom:contribute>"
                     "<lom:role><lom:source>LOMv1.0</lom:source><lom:value>author</lom:value></lom:role>\n";
    for (int i = 0; i < n; ++i)
        xml += "<lom:entity>BEGIN:VCARD\nVERSION:3.0\nFN:Person " + QByteArray::number(i) + "\nEND:VCARD</lom:entity>\n";
    xml += "<lom:date><lom:dateTime>2014-03-21</lom:dateTime></lom:date>"
           "</lom:contribute></lom:lifeCycle></lom:lom>\n";
    return xml;
}

// n elements of 32 attributes each (within the limit).
QString manyAttributedElements(int n)
{
    QString attributes;
    for (int a = 0; a < 32; ++a)
        attributes += QStringLiteral(" a%1=\"v\"").arg(a);
    QString xml = QStringLiteral("<r>");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<e") + attributes + QStringLiteral("/>");
    return xml + QStringLiteral("</r>");
}

// One element with n attributes (far beyond the limit).
QString oneElementWithAttributes(int n)
{
    QString xml = QStringLiteral("<r");
    for (int a = 0; a < n; ++a)
        xml += QStringLiteral(" a%1=\"\"").arg(a);
    return xml + QStringLiteral("/>");
}

// A methodResponse holding a struct of n string members.
QString structResponse(int n)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><methodResponse><params><param><value><struct>");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<member><name>m%1</name><value><string>v</string></value></member>").arg(i);
    return xml + QStringLiteral("</struct></value></param></params></methodResponse>");
}

// A cipher text whose compressed body announces 16 bytes and inflates to n MiB of zeros.
QByteArray cipherBomb(SimpleCrypt &crypt, int mebibytes)
{
    QByteArray compressed(4, '\0');
    compressed[3] = 16;
    z_stream stream = {};
    deflateInit(&stream, 9);
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray out(64 * 1024, '\0');
    for (int i = 0; i < mebibytes; ++i) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, i + 1 == mebibytes ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // Enciphered as the plain bytes would be, then marked compressed.
    crypt.setCompressionMode(SimpleCrypt::CompressionNever);
    QByteArray cipher = crypt.encipherBytes(compressed);
    cipher[1] = char(cipher.at(1) | 0x01);
    return cipher;
}

// ---- one run -------------------------------------------------------------------------------

struct Reader
{
    const char *name;
    int base;
    // Makes the input of that scale, returns its size and the reading to time.
    std::function<qint64(int, std::function<void()> *)> prepare;
};

QList<Reader> readers()
{
    QList<Reader> list;
    list.append({"vcard-unfold", 20000, [](int n, std::function<void()> *run) {
                     const QByteArray card = foldedCard(n);
                     *run = [card]() { vCard::fromByteArray(card); };
                     return qint64(card.size());
                 }});
    list.append({"vcard-addline", 20000, [](int n, std::function<void()> *run) {
                     *run = [n]() {
                         vCard card;
                         for (int i = 0; i < n; ++i)
                             card.addLine(vCardLine(QStringLiteral("X-L%1").arg(i), QStringLiteral("v"),
                                                    QList<vCardLineParam>()));
                     };
                     return qint64(n);
                 }});
    list.append({"lom-contributions", 20000, [](int n, std::function<void()> *run) {
                     const QByteArray xml = lomWithContributors(n);
                     *run = [xml]() {
                         VireloLOMV1 lom;
                         lom.vroLOMimportXML(xml);
                     };
                     return qint64(xml.size());
                 }});
    list.append({"xml-screen-accepted", 2500, [](int n, std::function<void()> *run) {
                     const QString xml = manyAttributedElements(n);
                     *run = [xml]() { XmlRpcObject::vroScreenDocument(xml, nullptr, nullptr); };
                     return qint64(xml.size());
                 }});
    list.append({"xml-screen-refused", 100000, [](int n, std::function<void()> *run) {
                     const QString xml = oneElementWithAttributes(n);
                     *run = [xml]() { XmlRpcObject::vroScreenDocument(xml, nullptr, nullptr); };
                     return qint64(xml.size());
                 }});
    list.append({"xmlrpc-response", 5000, [](int n, std::function<void()> *run) {
                     const QString xml = structResponse(n);
                     *run = [xml]() { (new XmlRpcObject)->parseResponse(xml, nullptr); };
                     return qint64(xml.size());
                 }});
    list.append({"xmlrpc-response-refused", 125000, [](int n, std::function<void()> *run) {
                     const QString xml = structResponse(n);
                     *run = [xml]() { (new XmlRpcObject)->parseResponse(xml, nullptr); };
                     return qint64(xml.size());
                 }});
    list.append({"cipher", 262144, [](int n, std::function<void()> *run) {
                     SimpleCrypt crypt(0x0c2ad4a4acb9f023ULL);
                     QByteArray plain;
                     for (int i = 0; i < n; ++i)
                         plain += QByteArray::number(i * 7919) + ';';
                     const QByteArray cipher = crypt.encipherBytes(plain);
                     *run = [cipher]() {
                         SimpleCrypt reader(0x0c2ad4a4acb9f023ULL);
                         reader.decipherBytes(cipher);
                     };
                     return qint64(cipher.size());
                 }});
    list.append({"cipher-bomb", 256, [](int n, std::function<void()> *run) {
                     SimpleCrypt crypt(0x0c2ad4a4acb9f023ULL);
                     const QByteArray cipher = cipherBomb(crypt, n);
                     *run = [cipher]() {
                         SimpleCrypt reader(0x0c2ad4a4acb9f023ULL);
                         reader.decipherBytes(cipher);
                     };
                     return qint64(cipher.size());
                 }});
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    BENCH_APPLICATION(app, argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const QList<Reader> all = readers();

    if (args.size() == 3) {
        for (const Reader &reader : all) {
            if (args.at(1) != QLatin1String(reader.name))
                continue;
            const int scale = args.at(2).toInt();
            std::function<void()> run;
            const qint64 bytes = reader.prepare(reader.base * scale, &run);
            const qint64 before = statusKiB("VmRSS:");
            resetPeak();
            QElapsedTimer timer;
            timer.start();
            run();
            const qint64 ms = timer.elapsed();
            out << reader.name << ' ' << scale << ' ' << bytes << ' ' << ms << ' ' << statusKiB("VmHWM:") << ' ' << before << '\n';
            return 0;
        }
        return 2;
    }

    out << "reader                     scale    input bytes       ms   peak KiB  before KiB\n";
    for (const Reader &reader : all) {
        for (int scale : {1, 2, 4}) {
            QProcess child;
            child.setStandardErrorFile(QProcess::nullDevice());
            child.start(app.applicationFilePath(), {QLatin1String(reader.name), QString::number(scale)});
            child.waitForFinished(-1);
            const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
            if (f.size() != 6) {
                out << reader.name << " failed\n";
                continue;
            }
            out << QString::fromLatin1(f.at(0)).leftJustified(26) << QString::fromLatin1(f.at(1)).rightJustified(6)
                << QString::fromLatin1(f.at(2)).rightJustified(15) << QString::fromLatin1(f.at(3)).rightJustified(9)
                << QString::fromLatin1(f.at(4)).rightJustified(11) << QString::fromLatin1(f.at(5)).rightJustified(12)
                << '\n';
            out.flush();
        }
    }
    return 0;
}
