/*
 * Implements a small value type of three strings with comparison, an emptiness test and debug
 * output.
 */
#include "virelomediamedias.h"

#include "virelologgerv1/virelologgerv1.h"

VireloMediaMedias::VireloMediaMedias(QString picture, QString sound, QString text)
    : m_picture(picture), m_text(text), m_sound(sound)
{
}

void VireloMediaMedias::vroMediaMediaSetText(const QString &text)
{
    VRO_TRACE << text;
    m_text = text;
}

bool VireloMediaMedias::operator==(VireloMediaMedias other) const
{
    VRO_TRACE;
    return m_picture == other.m_picture && m_sound == other.m_sound && m_text == other.m_text;
}

// Null and empty strings count alike, but a single space already makes the media non-empty.
bool VireloMediaMedias::vroMediaMediaIsEmpty() const
{
    return m_picture.isEmpty() && m_sound.isEmpty() && m_text.isEmpty();
}

QDebug operator<<(QDebug debug, const VireloMediaMedias &media)
{
    debug.setAutoInsertSpaces(false);
    // QDebug quotes each QString, so the boundaries stay visible without spaces.
    debug << media.vroMediaMediaGetPicture() << media.vroMediaMediaGetSound()
          << media.vroMediaMediaGetText();
    return debug;
}
