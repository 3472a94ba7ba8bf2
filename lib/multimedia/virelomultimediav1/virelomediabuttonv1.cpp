/*
 * Puts a small button in the lower right corner of its parent and opens a slides façade on click.
 * The façade is created lazily, kept in a guarded pointer and reused until something deletes it.
 */
#include "virelomediabuttonv1.h"

#include "virelomediabuttonfacade.h"
#include "virelomultimediav1.h"

VireloMediaButtonV1::VireloMediaButtonV1(QWidget *parent, QWidget *multimediaParent,
                                         QList<VireloMediaMedias> medias, int ttsLanguage, bool textVisible)
    : VireloFlatBoutonV1(parent)
    , m_medias(medias)
    , m_size(20, 20)
    , m_ttsLanguage(ttsLanguage)
    , m_textVisible(textVisible)
    , m_multimediaParent(multimediaParent)
{
    setFixedSize(m_size);
    setIcones(QStringLiteral(":/controlaudio/more"), QStringLiteral(":/controlaudio/more_hover"),
              QStringLiteral(":/controlaudio/more_hover"), QString());
    // Relies on the fixed size set above: in a 100 by 50 parent, the 20 by 20 button lands at (80,
    // 30). A later resize of the parent does not move it.
    if (parent)
        move(parent->width() - width(), parent->height() - height());
    connect(this, &QAbstractButton::clicked, this, &VireloMediaButtonV1::slotVroShowMultiMedia);
}

VireloMediaButtonV1::~VireloMediaButtonV1() = default;

void VireloMediaButtonV1::setTaille(int width, int height)
{
    m_size = QSize(width, height);
    setFixedSize(m_size);
}

void VireloMediaButtonV1::slotVroShowMultiMedia()
{
    // Null before the first click and again once the façade has been deleted, in which case a new
    // one is built.
    if (!m_multimedia) {
        m_multimedia = VireloMediaButtonFacade::createSlidesFacade(m_medias, m_ttsLanguage, m_textVisible,
                                                                   m_multimediaParent.data());
        m_multimedia->move(0, 0);
    }
    m_multimedia->show();
    emit signalVroButtonMultiMediaWidgetCreated(m_multimedia);
}
