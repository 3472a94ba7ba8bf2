#include "virelorecordinghelper.h"

#include "virelomultimediasettingsv1.h"
#include "virelorecordingfilev1.h"

#include <QUrl>

VireloRecordingHelper::VireloRecordingHelper(QObject *viewer,
                                             const QSharedPointer<VireloMultiMediaSettingsV1> &settings)
    : m_viewer(viewer)
    , m_recorder(new QAudioRecorder(nullptr))
    , m_recordingFile(new VireloRecordingFileV1(m_recorder))
    , m_probe(new QAudioProbe(nullptr))
{
    if (settings)
        m_recorder->setAudioInput(settings->inputDevice().deviceName());
    VireloRecordingFileV1::setVorbisInOgg(m_recorder);
    m_probe->setSource(m_recorder);
}

VireloRecordingHelper::~VireloRecordingHelper()
{
    disconnect(m_probe, nullptr, m_viewer, nullptr);
    disconnect(m_recorder, nullptr, m_viewer, nullptr);
    m_probe->deleteLater();
    m_recorder->deleteLater();
}

void VireloRecordingHelper::setOutputFile(const QString &path)
{
    VireloRecordingFileV1::makeFolderOf(path);
    m_outputFile = path;
    m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
}

void VireloRecordingHelper::setInputDevice(const QString &deviceName)
{
    m_recorder->setAudioInput(deviceName);
}

void VireloRecordingHelper::start()
{
    // The previous recording stays in place until the new one has succeeded.
    const bool ready = m_recordingFile->begin(m_outputFile);
    emit recordingStarted();
    if (ready)
        m_recorder->record();
}

void VireloRecordingHelper::stop()
{
    m_recorder->stop();
    m_recordingFile->end();
    emit recordingStopped();
}

void VireloRecordingHelper::pause()
{
    emit recordingPaused();
    m_recorder->pause();
}

void VireloRecordingHelper::resume()
{
    emit recordingResumed();
    m_recorder->record();
}
