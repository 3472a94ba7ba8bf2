/*
 * A small button in the corner of its parent that opens a multimedia façade for a list of media.
 * The façade is built on the first click and shown again on later ones, and each click announces
 * it through a signal.
 */
#include "virelomediabuttonv1.h"

#include "vireloapplicationv1.h"
#include "virelomultimediasettingsv1.h"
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
    // Needs the fixed size set above, as the position is computed from it: in a parent of 300 by
    // 200, a button of 20 by 20 goes to (280, 180).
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
    if (!m_multimedia) {
        // The button's text flag is a choice for its own façade: the settings keep the one
        // the exercises that follow rely on.
        QSharedPointer<VireloMultiMediaSettingsV1> settings =
            vroApp() ? vroApp()->getMultiMediaSettings() : QSharedPointer<VireloMultiMediaSettingsV1>();
        const bool settingsTextVisible = settings ? settings->isTextVisible() : true;
        m_multimedia = new VireloMultiMediaV1(m_medias, VireloMultiMediaV1::Diapos, m_ttsLanguage, m_textVisible,
                                              VireloMultiMediaSettingsV1::Automatic, m_multimediaParent.data());
        // Has to follow the façade's construction, so that the value read beforehand is what
        // remains in the shared settings.
        if (settings)
            settings->setTextVisible(settingsTextVisible);
        m_multimedia->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::BtnPrevious | VireloMultiMediaV1::BtnNext
                                                        | VireloMultiMediaV1::BtnMagnifyingGlass,
                                                    false);
        m_multimedia->move(0, 0);
    }
    m_multimedia->show();
    // Sent on every click, not just when the façade is created, so receivers must cope with
    // getting the same pointer again.
    emit signalVroButtonMultiMediaWidgetCreated(m_multimedia);
}
