/*
 * Holds a list of media with the index of the current one, and the speech language given at
 * construction.
 */
#include "virelomultimediav1.h"

VireloMultiMediaV1::VireloMultiMediaV1(QList<VireloMediaMedias> medias, enumMediaViewerType type,
                                       int speechLanguage, bool textVisible, int playMode, QWidget *parent)
    : QWidget(parent), m_medias(medias), m_speechLanguage(speechLanguage)
{
    Q_UNUSED(type)
    Q_UNUSED(textVisible)
    Q_UNUSED(playMode)
}

VireloMultiMediaV1::VireloMultiMediaV1(enumMediaViewerType type, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(type)
}

VireloMultiMediaV1::~VireloMultiMediaV1() = default;

void VireloMultiMediaV1::vroMultiMediaSetMediaList(QList<VireloMediaMedias> medias)
{
    m_medias = medias;
    m_currentIndex = 0;
}

VireloMediaMedias VireloMultiMediaV1::vroMultiMediaGetCurrentMedia()
{
    // The index is -1 until a list is set through the setter and reads as 0 then. With an empty
    // list 0 is not below the size, so a default media is returned instead of reading out of
    // range.
    const int index = m_currentIndex < 0 ? 0 : m_currentIndex;
    return index < m_medias.size() ? m_medias.at(index) : VireloMediaMedias();
}

int VireloMultiMediaV1::vroMultiMediaGetTTS() const
{
    return m_speechLanguage;
}
