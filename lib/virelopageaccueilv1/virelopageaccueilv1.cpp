#include "virelopageaccueilv1.h"

#include "vireloapplicationv1/vireloapplicationv1.h"

#include <QGraphicsScene>

namespace {
// The design surface every screen of the program is drawn for.
const int kDesignWidth = 2048;
const int kDesignHeight = 1100;
}

VireloPageAccueilV1::VireloPageAccueilV1(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_ratio(0)
{
    setCacheMode(QGraphicsView::CacheBackground);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDimensionsWidget();
}

VireloPageAccueilV1::~VireloPageAccueilV1() = default;

void VireloPageAccueilV1::setDimensionsWidget()
{
    QWidget *parent = parentWidget();
    if (!parent || parent->width() <= 0 || parent->height() <= 0)
        return;
    const float w = parent->width();
    const float h = parent->height();
    const float aspect = float(kDesignWidth) / float(kDesignHeight);
    if (aspect > w / h) {
        setFixedSize(int(w), int(w / aspect));
        m_ratio = w / kDesignWidth;
    } else {
        setFixedSize(int(aspect * h), int(h));
        m_ratio = h / kDesignHeight;
    }
    move(int((w - width()) * 0.5f), int((h - height()) * 0.5f));
    m_scene->setSceneRect(0, 0, width(), height());
    if (VireloApplicationV1 *app = vroApp())
        app->setDisplayRatio(m_ratio);
    emit dimensionsChangees();
}

void VireloPageAccueilV1::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (isVisible())
        setDimensionsWidget();
}

void VireloPageAccueilV1::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    setDimensionsWidget();
}
