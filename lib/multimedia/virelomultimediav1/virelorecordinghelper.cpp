/*
 * Drives one audio recorder for a viewer and makes it only when it is needed. makeRecorder builds
 * the recorder, its file handler and its probe together, applies the values stored by the setters
 * and forwards the signals; start, stop, pause and resume then act on that recorder. A recording
 * runs from begin to end of the VireloRecordingFileV1, which lets the new file take the place of
 * the output file.
 */
#include "virelorecordinghelper.h"

#include "virelomultimediasettingsv1.h"
#include "virelorecordingfilev1.h"

#include <QUrl>

VireloRecordingHelper::VireloRecordingHelper(QObject *viewer,
                                             const QSharedPointer<VireloMultiMediaSettingsV1> &settings)
    : m_viewer(viewer)
    , m_settings(settings)
{
}

VireloRecordingHelper::~VireloRecordingHelper()
{
    if (!m_recorder)
        return;
    disconnect(m_probe, nullptr, m_viewer, nullptr);
    disconnect(m_recorder, nullptr, m_viewer, nullptr);
    // Neither has a parent, so they must be released here; the file handler is a child of the
    // recorder and goes with it.
    m_probe->deleteLater();
    m_recorder->deleteLater();
}

void VireloRecordingHelper::makeRecorder() const
{
    if (m_recorder)
        return;
    // The const getters make the recorder on demand, while connect and emit need a non-const
    // helper.
    auto *self = const_cast<VireloRecordingHelper *>(this);
    m_recorder = new QAudioRecorder(nullptr);
    m_recordingFile = new VireloRecordingFileV1(m_recorder);
    m_probe = new QAudioProbe(nullptr);
    // A device set explicitly wins over the one in the settings, even when its name is empty.
    if (m_inputDeviceSet)
        m_recorder->setAudioInput(m_inputDevice);
    else if (m_settings)
        m_recorder->setAudioInput(m_settings->inputDevice().deviceName());
    VireloRecordingFileV1::setVorbisInOgg(m_recorder);
    m_probe->setSource(m_recorder);
    if (m_outputFileSet)
        m_recorder->setOutputLocation(QUrl::fromLocalFile(m_outputFile));
    connect(m_recorder, QOverload<QMultimedia::AvailabilityStatus>::of(&QMediaRecorder::availabilityChanged), self,
            &VireloRecordingHelper::availabilityChanged);
    connect(m_recorder, &QMediaRecorder::statusChanged, self, &VireloRecordingHelper::statusChanged);
    connect(m_recorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), self,
            &VireloRecordingHelper::error);
    connect(m_probe, &QAudioProbe::audioBufferProbed, self, &VireloRecordingHelper::audioBufferProbed);
    emit self->recorderReady(m_recorder);
}

QAudioRecorder *VireloRecordingHelper::recorder() const
{
    makeRecorder();
    return m_recorder;
}

QAudioProbe *VireloRecordingHelper::probe() const
{
    makeRecorder();
    return m_probe;
}

void VireloRecordingHelper::setOutputFile(const QString &path)
{
    VireloRecordingFileV1::makeFolderOf(path);
    m_outputFile = path;
    m_outputFileSet = true;
    if (m_recorder)
        m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
}

void VireloRecordingHelper::setInputDevice(const QString &deviceName)
{
    m_inputDevice = deviceName;
    m_inputDeviceSet = true;
    if (m_recorder)
        m_recorder->setAudioInput(deviceName);
}

void VireloRecordingHelper::start()
{
    makeRecorder();
    // The previous recording stays in place until the new one has succeeded.
    const bool ready = m_recordingFile->begin(m_outputFile);
    // Emitted even when begin failed; only record() is skipped then.
    emit recordingStarted();
    if (ready)
        m_recorder->record();
}

void VireloRecordingHelper::stop()
{
    // Nothing was ever recorded before the recorder is made.
    if (m_recorder) {
        // stop() comes first because end() reads the recorder's state: it settles at once if the
        // recorder has finished, otherwise on a later status change.
        m_recorder->stop();
        m_recordingFile->end();
    }
    emit recordingStopped();
}

void VireloRecordingHelper::pause()
{
    emit recordingPaused();
    recorder()->pause();
}

void VireloRecordingHelper::resume()
{
    emit recordingResumed();
    recorder()->record();
}
