/*
 * Keeps a media list of one item in step with three properties. Each setter stores its value and
 * emits its signal; setUp connects those signals to slotVroSomethingChanged, which builds a new
 * item from the three members and gives the base class a list holding just that.
 */
#include "virelopictureplayerv1.h"

VireloPicturePlayerV1::VireloPicturePlayerV1(QWidget *parent)
    : VireloMultiMediaV1(parent)
{
    setUp();
}

VireloPicturePlayerV1::VireloPicturePlayerV1(QString picture, QString sound, QString text, QWidget *parent)
    : VireloMultiMediaV1(parent)
{
    setUp();
    // The item goes straight to the base class; the three members stay empty and no change signal
    // is emitted.
    vroMultiMediaSetMediaList(QList<VireloMediaMedias>() << VireloMediaMedias(picture, sound, text));
}

VireloPicturePlayerV1::~VireloPicturePlayerV1() = default;

void VireloPicturePlayerV1::setUp()
{
    // One media: nothing to record, no previous or next one, no magnifier.
    vroMultiMediaSetButtonVisible(flagControlButtons(BtnRecord | BtnPrevious | BtnNext | BtnMagnifyingGlass),
                                  false);
    connect(this, &VireloPicturePlayerV1::signalVireloPicturePlayerPicturePathChanged, this,
            &VireloPicturePlayerV1::slotVroSomethingChanged, Qt::UniqueConnection);
    connect(this, &VireloPicturePlayerV1::signalVireloPicturePlayerSoundPathChanged, this,
            &VireloPicturePlayerV1::slotVroSomethingChanged, Qt::UniqueConnection);
    connect(this, &VireloPicturePlayerV1::signalVireloPicturePlayerTextChanged, this,
            &VireloPicturePlayerV1::slotVroSomethingChanged, Qt::UniqueConnection);
    connect(this, &VireloPicturePlayerV1::signalVireloPicturePlayerMediaChanged, this,
            &VireloPicturePlayerV1::slotVroSomethingChanged, Qt::UniqueConnection);
}

void VireloPicturePlayerV1::vroPicturePlayerSetPicturePath(QString path)
{
    // Stored before the signal: the connected slot runs inside the emit and rebuilds from the
    // members, not from the signal's argument.
    m_picturePath = path;
    emit signalVireloPicturePlayerPicturePathChanged(path);
}

void VireloPicturePlayerV1::vroPicturePlayerSetSoundPath(QString path)
{
    m_soundPath = path;
    emit signalVireloPicturePlayerSoundPathChanged(path);
}

void VireloPicturePlayerV1::vroPicturePlayerSetText(QString text)
{
    m_text = text;
    emit signalVireloPicturePlayerTextChanged(text);
}

void VireloPicturePlayerV1::vroPicturePlayerSetMedia(QString picture, QString sound, QString text)
{
    // All three are in place before the single signal, so the item is rebuilt once and not from a
    // mix of old and new values.
    m_picturePath = picture;
    m_soundPath = sound;
    m_text = text;
    emit signalVireloPicturePlayerMediaChanged();
}

void VireloPicturePlayerV1::slotVroSomethingChanged()
{
    vroMultiMediaSetMediaList(QList<VireloMediaMedias>() << VireloMediaMedias(m_picturePath, m_soundPath, m_text));
}
