#include "virelorecordingfilev1.h"

#include <QAudioEncoderSettings>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <QtEndian>

#include <cstdio>

namespace {

// A finished recording is a whole Ogg stream holding sound: its pages follow one another
// up to the end of the file, and one of them has a positive granule position (the number
// of samples recorded up to it). A recording stopped before any sound came in holds its
// headers only, at granule 0.
bool isOggFileWithSound(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    qint64 at = 0;
    qint64 samples = 0;
    while (at < data.size()) {
        if (data.size() - at < 27 || data.mid(int(at), 4) != "OggS")
            return false;
        const uchar *page = reinterpret_cast<const uchar *>(data.constData() + at);
        const qint64 granule = qFromLittleEndian<qint64>(page + 6);
        const int segments = page[26];
        if (data.size() - at < 27 + segments)
            return false;
        qint64 body = 0;
        for (int i = 0; i < segments; ++i)
            body += page[27 + i];
        at += 27 + segments + body;
        if (at > data.size())
            return false;
        if (granule > samples)
            samples = granule;
    }
    return samples > 0;
}

} // namespace

void VireloRecordingFileV1::setVorbisInOgg(QAudioRecorder *recorder)
{
    QAudioEncoderSettings settings;
    settings.setCodec(QStringLiteral("audio/x-vorbis"));
    recorder->setEncodingSettings(settings, QVideoEncoderSettings(), QStringLiteral("audio/ogg"));
}

VireloRecordingFileV1::VireloRecordingFileV1(QAudioRecorder *recorder)
    : QObject(recorder), m_recorder(recorder)
{
    connect(recorder, &QMediaRecorder::statusChanged, this, &VireloRecordingFileV1::slotStatusChanged,
            Qt::UniqueConnection);
    connect(recorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), this,
            &VireloRecordingFileV1::slotError, Qt::UniqueConnection);
}

VireloRecordingFileV1::~VireloRecordingFileV1()
{
    if (isPending())
        settle(!m_failed);
}

void VireloRecordingFileV1::makeFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
}

bool VireloRecordingFileV1::begin(const QString &target)
{
    if (isPending())
        settle(!m_failed);
    m_failed = false;
    m_ending = false;
    if (target.isEmpty())
        return false;
    makeFolderOf(target);
    const QFileInfo info(target);
    // Beside the target, so that the final rename stays on one file system.
    QTemporaryFile partial(info.absolutePath() + QDir::separator() + QLatin1Char('.')
                           + info.fileName() + QStringLiteral(".recording-XXXXXX"));
    partial.setAutoRemove(false);
    if (!partial.open()) {
        qWarning() << "VireloRecordingFileV1: no room for a recording beside" << target;
        return false;
    }
    m_target = info.absoluteFilePath();
    m_partial = partial.fileName();
    partial.close();
    // A local-file URL: "#", "%" or ".." in a name stay part of the path.
    m_recorder->setOutputLocation(QUrl::fromLocalFile(m_partial));
    return true;
}

void VireloRecordingFileV1::end()
{
    if (!isPending())
        return;
    m_ending = true;
    const QMediaRecorder::Status status = m_recorder->status();
    if (m_recorder->state() == QMediaRecorder::StoppedState && status != QMediaRecorder::FinalizingStatus)
        settle(!m_failed);
}

void VireloRecordingFileV1::slotStatusChanged(QMediaRecorder::Status status)
{
    if (!m_ending || !isPending())
        return;
    if (status == QMediaRecorder::LoadedStatus || status == QMediaRecorder::UnloadedStatus
        || status == QMediaRecorder::UnavailableStatus)
        settle(!m_failed);
}

void VireloRecordingFileV1::slotError(QMediaRecorder::Error error)
{
    if (error == QMediaRecorder::NoError || !isPending())
        return;
    qWarning() << "VireloRecordingFileV1: recording failed:" << m_recorder->errorString();
    m_failed = true;
    if (m_recorder->state() == QMediaRecorder::StoppedState)
        settle(false);
}

void VireloRecordingFileV1::settle(bool success)
{
    const QString partial = m_partial;
    const QString target = m_target;
    m_partial.clear();
    m_ending = false;
    bool installed = false;
    if (success && isOggFileWithSound(partial)) {
        // rename() replaces the target in one step: there is always a whole recording there.
        installed = std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0;
        if (installed)
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    if (!installed) {
        const qint64 size = QFileInfo(partial).size();
        QFile::remove(partial);
        qWarning() << "VireloRecordingFileV1: recording not kept, the previous one stays at" << target
                   << "(" << size << "bytes)";
    }
    emit settled(target, installed);
}
