/*
 * Sets up a scrollable view around a scene of its own, fills that scene with a grid of cells on
 * request and turns wheel movements into a signal. The scene exists from the constructor on, so
 * setTaille and vroEtiquettesCreeCellules can be called in either order.
 */
#include "vireloetiquettesv1.h"

#include "virelosceneetiquettesv1.h"
#include "virelocellulev1/virelocellulev1.h"

#include <QDebug>
#include <QScrollBar>
#include <QScroller>
#include <QWheelEvent>
#include <QtGlobal>

VireloEtiquettesV1::VireloEtiquettesV1(const QPointF &point, QWidget *parent)
    : QGraphicsView(parent), m_point(point)
{
    m_scene = new VireloSceneEtiquettesV1(this);
    m_scene->setObjectName(QStringLiteral("La QGraphicsScene"));
    setScene(m_scene);
    setAttribute(Qt::WA_MouseTracking, false);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAttribute(Qt::WA_AcceptTouchEvents);
    QScroller::grabGesture(this, QScroller::TouchGesture);
}

VireloEtiquettesV1::~VireloEtiquettesV1()
{
    // The scene and its items go before the view's own teardown, which still reaches them.
    setScene(nullptr);
    delete m_scene;
}

void VireloEtiquettesV1::setTaille(const QSize &taille)
{
    setFixedSize(taille);
    m_scene->setSceneRect(0, 0, taille.width(), taille.height());
}

QMap<int, VireloCelluleV1 *> VireloEtiquettesV1::vroEtiquettesCreeCellules(const QPointF &origine, int nbColonnes,
                                                                           int largeur, int nbLignes, int hauteur)
{
    QMap<int, VireloCelluleV1 *> cells;
    for (int r = 0; r < nbLignes; ++r) {
        for (int c = 0; c < nbColonnes; ++c) {
            VireloCelluleV1 *cell = new VireloCelluleV1(QSizeF(largeur, hauteur), nullptr);
            // The scene takes ownership of the cell here; the returned map only refers to it and
            // must not be used after the scene is gone.
            m_scene->addItem(cell);
            cell->setPos(origine.x() + c * largeur, origine.y() + r * hauteur);
            // With 3 columns of 40, rows of 20 and origin (10, 5), row 1 and column 2 give index 5
            // at (90, 25). The name matters beyond display: a dropped piece reports it as the
            // cell's number.
            const int index = r * nbColonnes + c;
            cell->setObjectName(QString::number(index));
            cells.insert(index, cell);
        }
    }
    return cells;
}

void VireloEtiquettesV1::wheelEvent(QWheelEvent *event)
{
    if (m_debug)
        qDebug() << "VireloEtiquettesV1::wheelEvent(QWheelEvent *event)";
    // The old single-axis delta: the larger of the two turns.
    const QPoint angle = event->angleDelta();
    // The sign is kept and a tie goes to the vertical turn.
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    // The value is not limited to the scroll bar's range: at 50, a delta of 120 emits -70.
    emit wheelTurn(verticalScrollBar()->value() - delta);
    // Ignored, so that the event can go on to the parent widget.
    event->ignore();
}
