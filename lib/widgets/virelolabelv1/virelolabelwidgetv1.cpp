/*
 * Builds the surroundings of a label frame: a scroll area and four arrow buttons in a grid.
 * Requests and state travel in opposite directions: an arrow click leaves as a move signal, while
 * the visibility and enabled slots set from outside which arrows can be used. No selection or
 * place is kept here, so the arrows are only as current as the last call to those slots.
 */
#include "virelolabelwidgetv1.h"

#include "virelolabelframev1.h"

#include "vireloflatboutonv1/vireloflatboutonv1.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScroller>
#include <QSpacerItem>

VireloLabelWidgetV1::VireloLabelWidgetV1(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(6);
    m_gridLayout->setContentsMargins(11, 11, 11, 11);

    m_btnGauche = arrow(QStringLiteral("btnGauche"), QStringLiteral("left"));
    m_btnDroite = arrow(QStringLiteral("btnDroite"), QStringLiteral("right"));
    m_btnHaut = arrow(QStringLiteral("btnHaut"), QStringLiteral("up"));
    m_btnBas = arrow(QStringLiteral("btnBas"), QStringLiteral("down"));

    m_labelsScrollArea = new QScrollArea(this);
    m_labelsScrollArea->setObjectName(QStringLiteral("LabelsScrollArea"));
    m_labelsScrollArea->setWidgetResizable(true);
    m_labelsScrollArea->setAlignment(Qt::AlignCenter);
    m_labelsScrollArea->setFrameShape(QFrame::NoFrame);
    // Holds the scroll area until a label frame is set. QScrollArea owns its widget and deletes it
    // when another one is set, so this pointer must not be used after that.
    m_scrollAreaWidgetContents = new QWidget();
    m_scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scrollAreaWidgetContents->setGeometry(QRect(0, 0, 328, 193));
    m_labelsScrollArea->setWidget(m_scrollAreaWidgetContents);

    // The expanding spacers in columns 0 and 3 keep the left and right arrows centred above the
    // labels; those in column 4 do the same for up and down.
    m_gridLayout->addItem(new QSpacerItem(68, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_gridLayout->addWidget(m_btnGauche, 0, 1);
    m_gridLayout->addWidget(m_btnDroite, 0, 2);
    m_gridLayout->addItem(new QSpacerItem(68, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    m_gridLayout->addItem(new QSpacerItem(20, 78, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 4);
    m_gridLayout->addWidget(m_labelsScrollArea, 1, 0, 4, 4);
    m_gridLayout->addWidget(m_btnHaut, 2, 4);
    m_gridLayout->addWidget(m_btnBas, 3, 4);
    m_gridLayout->addItem(new QSpacerItem(20, 71, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 4);

    // Matches on_btnHaut_clicked() to the child named btnHaut, and so on, so it has to come after
    // the arrows exist and have their names.
    QMetaObject::connectSlotsByName(this);
    // Only touch scrolls by flicking; a mouse drag stays available for moving labels.
    QScroller::grabGesture(m_labelsScrollArea->viewport(), QScroller::TouchGesture);
}

VireloLabelWidgetV1::~VireloLabelWidgetV1() = default;

// The name must be the one used in the matching on_..._clicked() slot. The picture is a stem for
// four resources: "left" gives left, leftHover, leftPressed and leftDisabled.
VireloFlatBoutonV1 *VireloLabelWidgetV1::arrow(const QString &name, const QString &picture)
{
    VireloFlatBoutonV1 *button = new VireloFlatBoutonV1(this);
    button->setObjectName(name);
    button->setMinimumSize(40, 40);
    const QString base = QStringLiteral(":/virelolabelv1/buttons/") + picture;
    button->setIcones(base, base + QStringLiteral("Hover"), base + QStringLiteral("Pressed"),
                      base + QStringLiteral("Disabled"));
    return button;
}

void VireloLabelWidgetV1::on_btnHaut_clicked()
{
    emit moveSelectedLabelUp();
}

void VireloLabelWidgetV1::on_btnBas_clicked()
{
    emit moveSelectedLabelDown();
}

void VireloLabelWidgetV1::on_btnGauche_clicked()
{
    emit moveSelectedLabelLeft();
}

void VireloLabelWidgetV1::on_btnDroite_clicked()
{
    emit moveSelectedLabelRight();
}

void VireloLabelWidgetV1::btnDroiteSetVisible(bool visible)
{
    m_btnDroite->setVisible(visible);
}

void VireloLabelWidgetV1::btnGaucheSetVisible(bool visible)
{
    m_btnGauche->setVisible(visible);
}

void VireloLabelWidgetV1::btnHautSetVisible(bool visible)
{
    m_btnHaut->setVisible(visible);
}

void VireloLabelWidgetV1::btnBasSetVisible(bool visible)
{
    m_btnBas->setVisible(visible);
}

void VireloLabelWidgetV1::btnDroiteSetEnabled(bool enabled)
{
    m_btnDroite->setEnabled(enabled);
}

void VireloLabelWidgetV1::btnGaucheSetEnabled(bool enabled)
{
    m_btnGauche->setEnabled(enabled);
}

void VireloLabelWidgetV1::btnHautSetEnabled(bool enabled)
{
    m_btnHaut->setEnabled(enabled);
}

void VireloLabelWidgetV1::btnBasSetEnabled(bool enabled)
{
    m_btnBas->setEnabled(enabled);
}

// Labels accept their own presses, so pressing one does not end up here and lose its selection.
// The search goes through all descendants, which finds the frame inside the scroll area; before
// one is set, the press is just consumed.
void VireloLabelWidgetV1::mousePressEvent(QMouseEvent *event)
{
    if (VireloLabelFrameV1 *frame = findChild<VireloLabelFrameV1 *>())
        frame->deselectAllVireloLabels();
    event->accept();
}
