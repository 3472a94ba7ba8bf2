/*
 * Shows an exercise's background picture in one graphics view, sized to the picture. The
 * constructor builds the scene and an empty picture item, setImageFond() keeps the picture at full
 * size, and setDimensionsWidget() draws a scaled copy and gives the view and the widget its size.
 * Made with `later`, the work area has no picture until the caller gives one.
 */
#include "vireloexercicewidgetairedetravailv1.h"
#include "ui_vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicepicturesv1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloexercicedimensionsv1.h"

#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

VireloExerciceWidgetAireDeTravailV1::VireloExerciceWidgetAireDeTravailV1(QWidget *parent)
    : VireloExerciceWidgetAireDeTravailV1(parent, false)
{
}

QString VireloExerciceWidgetAireDeTravailV1::vroDefaultBackground()
{
    return QStringLiteral(":/vireloexercicev1/fonds/airedetravail");
}

VireloExerciceWidgetAireDeTravailV1::VireloExerciceWidgetAireDeTravailV1(QWidget *parent, bool later)
    : QWidget(parent)
    , ui(new Ui_VireloExerciceWidgetAireDeTravailV1)
    , m_scene(nullptr)
    , m_itemFond(nullptr)
{
    setStyleSheet(QStringLiteral("background-color: transparent"));
    ui->setupUi(this);
    vroFollowPageDimensions(parent, this, SLOT(setDimensionsWidget()));
    m_scene = new QGraphicsScene(ui->gvPrincipale);
    m_scene->setObjectName(QStringLiteral("gsPrincipale"));
    ui->gvPrincipale->setScene(m_scene);
    ui->gvPrincipale->setSceneRect(0, 0, ui->gvPrincipale->width(), ui->gvPrincipale->height());
    ui->gvPrincipale->setStyleSheet(QStringLiteral("background-color: transparent;"));
    m_itemFond = new QGraphicsPixmapItem;
    m_scene->addItem(m_itemFond);
    // Below the default depth of 0, so items added to the scene later stand in front of the
    // background.
    m_itemFond->setZValue(-10);
    if (!later)
        setImageFond(vroDefaultBackground());
}

VireloExerciceWidgetAireDeTravailV1::~VireloExerciceWidgetAireDeTravailV1()
{
    // Frees only the structure of pointers; the view itself goes with the QWidget base, after the
    // scene.
    delete ui;
    delete m_scene;
}

void VireloExerciceWidgetAireDeTravailV1::setImageFond(QString chemin)
{
    setImageFond(VireloExercicePicturesV1::vroPixmap(chemin));
}

void VireloExerciceWidgetAireDeTravailV1::setImageFond(QPixmap image)
{
    m_pixmapFond = image;
    m_itemFond->setPixmap(m_pixmapFond);
    setDimensionsWidget();
}

void VireloExerciceWidgetAireDeTravailV1::setDimensionsWidget()
{
    // Scaling starts from the full-size picture each time, so successive ratios never add up their
    // losses: 1550 x 1100 at 0.5 gives 775 x 550.
    const float r = VireloProgramValuesV1::vroDisplayRatio();
    const QPixmap fond = m_fondAuRatio.scaled(
            m_pixmapFond, QSize(qRound(m_pixmapFond.width() * r), qRound(m_pixmapFond.height() * r)), Qt::KeepAspectRatio);
    setFixedSize(fond.size());
    m_itemFond->setPixmap(fond);
    ui->gvPrincipale->setFixedSize(fond.size());
}

void VireloExerciceWidgetAireDeTravailV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

QGraphicsView *VireloExerciceWidgetAireDeTravailV1::vroView() const
{
    return ui->gvPrincipale;
}
