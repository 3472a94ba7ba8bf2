/*
 * Builds a row of three themed buttons and relays their clicks as the menu's own signals, so the
 * owner decides what each one does. The constructor creates the buttons before it sets texts and
 * size, since both steps use them. Texts are set again on a language change, while size and
 * position follow only from a call to setDimensionsWidget().
 */
#include "virelographicmenuv1.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {
const int kDesignWidth = 482;
const int kDesignHeight = 120;

VireloFlatBoutonV1 *makeButton(QWidget *parent, const char *name)
{
    VireloFlatBoutonV1 *button = new VireloFlatBoutonV1(parent);
    button->setObjectName(QLatin1String(name));
    button->setCouleursTexte(QColor(QStringLiteral("#363636")), QColor(QStringLiteral("#8b2500")),
                             QColor(QStringLiteral("#8b2500")), QColor(Qt::gray));
    button->setCouleursFond(QColor(QStringLiteral("#f5deb3")), QColor(QStringLiteral("#ffe4b5")),
                            QColor(QStringLiteral("#deb887")), QColor(QStringLiteral("#d3d3d3")));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    return button;
}
} // namespace

VireloGraphicMenuV1::VireloGraphicMenuV1(QWidget *parent)
    : QWidget(parent)
    , m_btnBox(makeButton(this, "vroGraphicMenuBtnBox"))
    , m_btnHelp(makeButton(this, "vroGraphicMenuBtnHelp"))
    , m_btnQuit(makeButton(this, "vroGraphicMenuBtnQuit"))
{
    setObjectName(QStringLiteral("VireloGraphicMenuV1"));
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->addWidget(m_btnBox);
    layout->addWidget(m_btnHelp);
    layout->addWidget(m_btnQuit);
    connect(m_btnBox, &QAbstractButton::clicked, this, &VireloGraphicMenuV1::btnBoxTriggered);
    connect(m_btnHelp, &QAbstractButton::clicked, this, &VireloGraphicMenuV1::btnAideTriggered);
    connect(m_btnQuit, &QAbstractButton::clicked, this, &VireloGraphicMenuV1::btnQuitterTriggered);
    retranslate();
    setDimensionsWidget();
}

void VireloGraphicMenuV1::setDimensionsWidget()
{
    // When vroApp() gives null the ratio is 1, so the menu keeps its design size.
    const float ratio = vroApp() ? vroApp()->getDisplayRatio() : 1.0f;
    resize(int(kDesignWidth * ratio), int(kDesignHeight * ratio));
    QFont font = this->font();
    // The floor of 8 keeps the text legible at small ratios: at 0.2, int(6.4) is 6, so 8 is used.
    font.setPixelSize(qMax(8, int(32 * ratio)));
    for (VireloFlatBoutonV1 *button : { m_btnBox, m_btnHelp, m_btnQuit })
        button->setFont(font);
    // Reads width() after the resize above: a menu 482 wide in a parent 1000 wide goes to x = 518.
    // If the parent's width changes later, this method has to be called again.
    if (parentWidget())
        move(parentWidget()->width() - width(), 0);
}

void VireloGraphicMenuV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void VireloGraphicMenuV1::retranslate()
{
    m_btnBox->setText(tr("Ouverture"));
    m_btnBox->setToolTip(tr("Ouvrir un module"));
    m_btnHelp->setText(tr("Aide"));
    m_btnHelp->setToolTip(tr("Ouvrir la boîte d'Aide"));
    m_btnQuit->setText(tr("Sortie"));
    m_btnQuit->setToolTip(tr("Quitter le logiciel"));
}
