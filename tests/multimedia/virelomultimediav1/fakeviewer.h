/*
 * Takes the place of a real viewer so that tests can read which calls were made and in what order.
 * Slots, combined media changes and text visibility append short entries to the caller's log; the
 * single setters and the device setters only store their value. Nothing ends by itself: finish()
 * emits the end-of-media signal when the test wants it.
 */
#ifndef FAKEVIEWER_H
#define FAKEVIEWER_H

#include <QStringList>
#include <QVBoxLayout>

#include "virelomultimediav1/virelomediaviewerinterface.h"

// A viewer that plays nothing: it writes every call the façade makes into a shared log, and
// the test ends its media with finish().
class FakeViewer : public VireloMediaViewerInterface
{
    Q_OBJECT
public:
    // The log belongs to the caller and must outlive the viewer; null turns the logging off.
    explicit FakeViewer(QStringList *log)
        : m_log(log)
        , m_layout(new QVBoxLayout(this))
    {
    }

    void vroMediaViewerSetPicture(QString picture) override { m_picture = picture; }
    void vroMediaViewerSetText(QString text) override { m_text = text; }
    void vroMediaViewerSetSound(QString sound) override { m_sound = sound; }
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override
    {
        m_picture = picture;
        m_sound = sound;
        m_text = text;
        // The picture names the entry, or the text when there is no picture: "show:a.png" or
        // "show:Hello". The sound is not logged.
        add(QStringLiteral("show:") + (picture.isEmpty() ? text : picture));
    }
    void vroMediaViewerSetTextPosition(enumAlignment) override {}
    void vroMediaViewerSetTextVisible(bool visible) override
    {
        textVisible = visible;
        // The bool is written as a number, "textVisible:1" or "textVisible:0".
        add(QStringLiteral("textVisible:%1").arg(visible));
    }
    void vroMediaViewerSetOutputDevice(QAudioDeviceInfo device) override { outputDevice = device; }
    void vroMediaViewerSetInputDevice(QAudioDeviceInfo device) override { inputDevice = device; }
    // The viewer is the layout's parent and deletes it, so callers must not.
    QBoxLayout *vroMediaViewerGetLayout() override { return m_layout; }
    bool vroMediaViewerHasSoundDevice(bool) const override { return soundDevice; }

    void finish() { emit signalVroMediaFinished(); }
    QString sound() const { return m_sound; }

    bool textVisible = true;
    // The double records and plays nothing, whatever the computer has.
    bool soundDevice = true;
    QAudioDeviceInfo outputDevice;
    QAudioDeviceInfo inputDevice;

public slots:
    void slotVroMediaViewerPlay() override { add(QStringLiteral("play")); }
    void slotVroMediaViewerPause() override { add(QStringLiteral("pause")); }
    void slotVroMediaViewerStop() override { add(QStringLiteral("stop")); }
    void slotVroMediaViewerResume() override { add(QStringLiteral("resume")); }
    // Uses the sound held at this moment, so it has to be set first: "a.wav" gives "record:a.wav".
    void slotVroMediaViewerStartRecording() override { add(QStringLiteral("record:") + m_sound); }
    void slotVroMediaViewerStopRecording() override { add(QStringLiteral("endRecord")); }

private:
    void add(const QString &entry)
    {
        if (m_log)
            m_log->append(entry);
    }

    QStringList *m_log;
    QVBoxLayout *m_layout;
    QString m_picture;
    QString m_sound;
    QString m_text;
};

#endif // FAKEVIEWER_H
