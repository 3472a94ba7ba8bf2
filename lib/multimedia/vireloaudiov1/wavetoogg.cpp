/*
 * Drives a conversion in two steps. processWavFile stores both names, probes the files and has the
 * header reader judge the format; the verdict comes back through slotWaveToOggStatus.
 * encodeWavFile then hands the stored names and tags to a new WaveToOggThread, so processWavFile
 * must have run first. Both steps send their outcomes through report.
 */
#include "wavetoogg.h"

#include <QFile>
#include <QMetaEnum>

#include "virelologgerv1/virelologgerv1.h"
#include "wavetooggthread.h"

namespace VireloAudioV1 {

WaveToOgg::WaveToOgg(QObject *parent)
    : QObject(parent)
    , m_headerReader(new WaveHeaderReader(this))
{
    // Only these two tags have a default; the others stay empty until a setter fills them.
    m_tags.encoder = QStringLiteral("VireloAudioV1::Vorbis");
    m_tags.genre = QStringLiteral("Dunmarsh Marbelune");
    VRO_TRACE;
    // These types travel as signal arguments, so the meta-object system must know them; the second
    // name of each matches the shorter spelling in the signal declarations.
    qRegisterMetaType<VireloAudioV1::WaveToOgg::Status>();
    qRegisterMetaType<VireloAudioV1::WaveToOgg::Status>("WaveToOgg::Status");
    qRegisterMetaType<VireloAudioV1::WaveHeaderReader::WaveInformations>();
    qRegisterMetaType<VireloAudioV1::WaveHeaderReader::WaveInformations>(
        "WaveHeaderReader::WaveInformations");
    connect(m_headerReader, &WaveHeaderReader::signalWaveHeaderReaderStatus, this, &WaveToOgg::slotWaveToOggStatus,
            Qt::UniqueConnection);
}

WaveToOgg::~WaveToOgg()
{
    VRO_TRACE;
}

// Sends each outcome through both signals, so a receiver connected to both gets it twice.
void WaveToOgg::report(Status status, WaveHeaderReader::Status headerStatus, const QString &text)
{
    emit signalWaveToOggStatus(status, headerStatus, text);
    emit signalWaveToOggStatusPub(status, headerStatus, text);
}

void WaveToOgg::processWavFile(const QString &input, const QString &output)
{
    VRO_TRACE;
    m_input = input;
    m_output = output;

    // An output that already exists is left as it is here; the encoding thread replaces it later.
    if (!QFile::exists(m_output)) {
        QFile created(m_output);
        if (!created.open(QIODevice::ReadWrite)) {
            VRO_DEBUG << "impossible d'ouvir le fichier en ecriture : " << m_output;
            report(FileToWriteNotOpenable, WaveHeaderReader::FileError, m_output);
            return;
        }
        created.close();
    }
    VRO_DEBUG << "  " << m_input << " => " << m_output;

    QFile in(m_input);
    if (!in.exists()) {
        VRO_DEBUG << "  Le fichier In n'existe pas ";
        report(FileToEncodeNotFound, WaveHeaderReader::FileError, QString());
        return;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        VRO_DEBUG << "  Le fichier In n'a pas pu être ouvert ";
        report(FileNotReadable, WaveHeaderReader::FileError, QString());
        return;
    }
    in.close();
    std::ifstream stream(QFile::encodeName(m_input).constData(), std::ios::in | std::ios::binary);
    m_headerReader->slotWaveHeaderReaderReadWave(stream);
}

void WaveToOgg::slotWaveToOggStatus(WaveHeaderReader::Status status)
{
    const QMetaEnum keys = QMetaEnum::fromType<WaveHeaderReader::Status>();
    if (status == WaveHeaderReader::FileOK) {
        VRO_DEBUG << "  FileOK, on peut y aller";
        // The verdict goes out before the header's values, which are those of the read that just
        // ended.
        report(EncoderAvailable, WaveHeaderReader::FileOK, QString());
        emit signalWaveToOggInformationsAvailable(m_headerReader->informations());
    } else if (const char *key = keys.valueToKey(status)) {
        report(EncoderNotAvailable, status, QString());
        VRO_DEBUG << QStringLiteral("  %1, STOP").arg(QLatin1String(key));
    } else {
        VRO_DEBUG << "  Default Case ! : Status : " << int(status);
    }
}

void WaveToOgg::encodeWavFile()
{
    VRO_TRACE;
    report(ProcessStarted, WaveHeaderReader::FileOK, QString());
    WaveToOggThread *thread = new WaveToOggThread;
    // The thread keeps its own names and tags, so later setter calls do not touch a running
    // encode.
    thread->setFiles(m_input, m_output);
    thread->setTags(m_tags);
    // run() emits from the new thread, so these default connections queue the calls for this
    // object's thread.
    connect(thread, &WaveToOggThread::signalWaveToOggThreadStatus, this, &WaveToOgg::slotWaveToOggStatusPub);
    connect(thread, &WaveToOggThread::signalWaveToOggThreadProcessPercent, this,
            &WaveToOgg::signalWaveToOggProcessPercent);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void WaveToOgg::slotWaveToOggStatusPub(VireloAudioV1::WaveToOgg::Status status,
                                       VireloAudioV1::WaveHeaderReader::Status headerStatus,
                                       QString text)
{
    VRO_TRACE;
    report(status, headerStatus, text);
}

} // namespace VireloAudioV1
