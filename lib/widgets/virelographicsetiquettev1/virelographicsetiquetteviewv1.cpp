/*
 * Creates a graphics view with a scene of its own and gives the widget and the area it shows one
 * common size.
 */
#include "virelographicsetiquetteviewv1.h"

#include <QGraphicsScene>

VireloGraphicsEtiquetteViewV1::VireloGraphicsEtiquetteViewV1(QWidget *parent, double largeur, double hauteur)
    : QGraphicsView(parent)
    , m_largeur(largeur)
    , m_hauteur(hauteur)
{
    m_scene = new QGraphicsScene(this);
    m_scene->setObjectName(QStringLiteral("La QGraphicsScene"));
    setScene(m_scene);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
}

VireloGraphicsEtiquetteViewV1::VireloGraphicsEtiquetteViewV1()
    : VireloGraphicsEtiquetteViewV1(nullptr, 0, 0)
{
}

VireloGraphicsEtiquetteViewV1::~VireloGraphicsEtiquetteViewV1()
{
    // Detached first, so the view holds no scene while the items are being destroyed.
    setScene(nullptr);
    delete m_scene;
}

void VireloGraphicsEtiquetteViewV1::setTaille(QSize taille)
{
    setFixedSize(taille);
    setSceneRect(0, 0, taille.width(), taille.height());
}
