/*
 * Records into a hidden file beside the target and moves it over the target only once a whole Ogg
 * stream is there. begin() creates that partial file and points the recorder at it; the caller
 * then records, stops the recorder and calls end(). Either end() or a later status change reaches
 * settle(), which installs or deletes the partial file and emits settled(). An error in between is
 * remembered in m_failed and makes the outcome a failure.
 */
#include "virelorecordingfilev1.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>

namespace {

// A finished recording is an Ogg stream: it starts with its capture pattern.
bool isWholeOggFile(const QString &path)
{
    // A recording that wrote nothing leaves the empty temporary file, which the size test refuses.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 4)
        return false;
    return file.read(4) == "OggS";
}

} // namespace

VireloRecordingFileV1::VireloRecordingFileV1(QAudioRecorder *recorder)
    : QObject(recorder), m_recorder(recorder)
{
    connect(recorder, SIGNAL(statusChanged(QMediaRecorder::Status)), this,
            SLOT(slotStatusChanged(QMediaRecorder::Status)), Qt::UniqueConnection);
    connect(recorder, SIGNAL(error(QMediaRecorder::Error)), this, SLOT(slotError(QMediaRecorder::Error)),
            Qt::UniqueConnection);
}

VireloRecordingFileV1::~VireloRecordingFileV1()
{
    // The recorder is the parent and may be half destroyed here, so settle() must not use
    // m_recorder.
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
    // A pending recording is settled before the members are reused; otherwise its partial file
    // would be neither installed nor removed.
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
    // The file has to outlive this local object, whose destructor would otherwise delete it before
    // the recorder writes there.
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
    // Set before the status is read: while the recorder is still finalizing, slotStatusChanged()
    // settles instead.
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
    // With the recorder still active, the error is only noted, and the later settle() then drops
    // the partial file.
    m_failed = true;
    if (m_recorder->state() == QMediaRecorder::StoppedState)
        settle(false);
}

void VireloRecordingFileV1::settle(bool success)
{
    // Copied and cleared before settled() is emitted, so a slot may begin the next recording from
    // that signal.
    const QString partial = m_partial;
    const QString target = m_target;
    m_partial.clear();
    m_ending = false;
    bool installed = false;
    if (success && isWholeOggFile(partial)) {
        // rename() replaces the target in one step: there is always a whole recording there.
        installed = std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0;
        // QTemporaryFile creates its file for the owner alone, so group and others get read access
        // here.
        if (installed)
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    if (!installed) {
        QFile::remove(partial);
        qWarning() << "VireloRecordingFileV1: recording not kept, the previous one stays at" << target;
    }
    emit settled(target, installed);
}
