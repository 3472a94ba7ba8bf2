/*
 * Shows the text of a media item and plays its sound; a picture or a text position is accepted and
 * ignored. Changes of media, sound or text visibility meet in showMedia(), which fills or hides
 * the box and gives the player its file. Setting the media or the sound stops playback first.
 * VireloSoundRecorderV1 builds on this class and overrides the setters that must also move its
 * output file.
 */
#include "virelosoundplayerv1.h"


VireloSoundPlayerV1::VireloSoundPlayerV1(QString picture, QString sound, QString text)
    : m_text(text), m_sound(sound)
{
    Q_UNUSED(picture)
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    m_layout->addWidget(m_textEdit, 1);
    m_textPrefix = QStringLiteral("<div align=\"right\">");
    m_textSuffix = QStringLiteral("</div>");

    m_audioPlayer = createAudioPlayer(m_sound);
    connect(m_audioPlayer, &VireloAudioPlayerV1::stateChanged, this, &VireloSoundPlayerV1::slotVroStateChanged, Qt::UniqueConnection);
}

VireloSoundPlayerV1::~VireloSoundPlayerV1()
{
    // Deleting a layout does not delete the widgets in it, so the box is deleted separately. Both
    // leave their parent's list of children as they go, and the QWidget destructor does not delete
    // them again.
    delete m_layout;
    delete m_textEdit;
    // The player may be the sender of the signal being handled: deleted from the event loop.
    disconnect(m_audioPlayer, nullptr, this, nullptr);
    // Stopped only once disconnected, so that slotVroStateChanged() is not called from here.
    m_audioPlayer->stop();
    m_audioPlayer->deleteLater();
}

void VireloSoundPlayerV1::showMedia(const QString &sound, const QString &text)
{
    if (!text.isEmpty()) {
        m_textEdit->setVisible(m_textVisible);
        m_textEdit->setText(m_textPrefix + plainAsHtml(text) + m_textSuffix);
    } else {
        // The box is hidden with its former content still in it; the next text that is not empty
        // replaces that content.
        m_textEdit->hide();
        m_textEdit->setAlignment(vroMediaViewerGetTextAlignment());
    }
    m_sound = sound;
    // The player gets the file name on every call, also from vroMediaViewerSetTextVisible(), where
    // the sound is the same as before.
    m_audioPlayer->setFileName(sound);
}

void VireloSoundPlayerV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    Q_UNUSED(picture)
    slotVroMediaViewerStop();
    m_sound = sound;
    m_text = text;
    showMedia(m_sound, m_text);
}

void VireloSoundPlayerV1::vroMediaViewerSetPicture(QString picture) { Q_UNUSED(picture) }
void VireloSoundPlayerV1::vroMediaViewerSetTextPosition(enumAlignment position) { Q_UNUSED(position) }

void VireloSoundPlayerV1::vroMediaViewerSetText(QString text)
{
    m_text = text;
    // The visibility is left as it is: a box hidden for an empty text needs a pass through
    // showMedia() to appear.
    m_textEdit->setText(m_textPrefix + plainAsHtml(text) + m_textSuffix);
}

void VireloSoundPlayerV1::vroMediaViewerSetSound(QString sound)
{
    slotVroMediaViewerStop();
    m_sound = sound;
    // The empty text hides the box, but m_text is kept. With m_text "abc", the box disappears here
    // and a later vroMediaViewerSetTextVisible(true) shows "abc" again.
    showMedia(sound, QString());
}

void VireloSoundPlayerV1::vroMediaViewerSetTextVisible(bool visible)
{
    m_textVisible = visible;
    showMedia(m_sound, m_text);
}

void VireloSoundPlayerV1::vroMediaViewerSetOutputDevice(QAudioDeviceInfo device)
{
    m_audioPlayer->setOutputDevice(device);
}

QBoxLayout *VireloSoundPlayerV1::vroMediaViewerGetLayout() { return m_layout; }

Qt::Alignment VireloSoundPlayerV1::vroMediaViewerGetTextAlignment()
{
    return alignmentOfPrefix(m_textPrefix);
}

void VireloSoundPlayerV1::vroMediaViewerSetTextAlignment(Qt::Alignment alignment)
{
    // Only the prefix changes, so a text already in the box keeps its alignment until it is set
    // again.
    setTextAlignmentPrefix(alignment);
}

int VireloSoundPlayerV1::vroMediaViewerGetFontSize()
{
    return fontSizeOf(m_textEdit);
}

void VireloSoundPlayerV1::vroMediaViewerSetFontSize(int size)
{
    setFontSizeOf(m_textEdit, size);
}

void VireloSoundPlayerV1::slotVroMediaViewerPlay() { m_audioPlayer->play(); }
void VireloSoundPlayerV1::slotVroMediaViewerPause() { m_audioPlayer->pause(); }
void VireloSoundPlayerV1::slotVroMediaViewerStop() { m_audioPlayer->stop(); }
void VireloSoundPlayerV1::slotVroMediaViewerResume() { m_audioPlayer->play(); }
// A plain player records nothing; VireloSoundRecorderV1 overrides both slots to drive its
// recording helper.
void VireloSoundPlayerV1::slotVroMediaViewerStartRecording() {}
void VireloSoundPlayerV1::slotVroMediaViewerStopRecording() {}
void VireloSoundPlayerV1::slotVroPlayingFinished() {}

void VireloSoundPlayerV1::slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    passMediaStatus(status);
}

void VireloSoundPlayerV1::slotVroStateChanged(QAudio::State state) { Q_UNUSED(state) }

void VireloSoundPlayerV1::slotVroDurationChanged(qint64 duration)
{
    m_duration = duration;
    emit signalVroMediaDuration(duration);
}
