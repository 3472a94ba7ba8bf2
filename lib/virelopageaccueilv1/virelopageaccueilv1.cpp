/*
 * Builds a scene of five clickable zones from a constant table and turns mouse and key events into
 * signals and bubble visibility. The constructor creates the items at ratio 1, then
 * setDimensionsWidget() scales them to the parent; showing the view, or resizing it while visible,
 * runs that step again. A zone's index in the table is also its index in m_zones and its number,
 * so desactiverZones() and retraduireBulles() can go back to the table for the original activity
 * and text.
 */
#include "virelopageaccueilv1.h"

#include "virelobullev1.h"
#include "virelozonev1.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "virelographicmenuv1/virelographicmenuv1.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// The design surface every screen of the program is drawn for.
const int kDesignWidth = 2048;
const int kDesignHeight = 1100;

// The rectangle and the bubble position are in design units, before scaling. The text is the
// untranslated source string: QT_TRANSLATE_NOOP marks it for extraction, and tr() looks it up at
// run time, which lets retraduireBulles() translate it again after a language change.
struct ZoneDesign {
    QRectF rect;
    QPoint bulle;
    const char *texte;
    bool actif;
};

// The five zones, in exercise order.
const ZoneDesign kZones[] = {
    { QRectF(776, 703, 300, 287), QPoint(672, 933), QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Images en ordre sans texte"), true },
    { QRectF(1562, 244, 213, 224), QPoint(1523, 233), QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Images en ordre avec texte"), true },
    { QRectF(859, 344, 350, 250), QPoint(924, 340), QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Associe texte et image"), true },
    { QRectF(256, 317, 255, 225), QPoint(209, 302), QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Enregistre-toi"), true },
    { QRectF(552, 31, 450, 250), QPoint(376, 51), QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Écoute l'histoire"), true },
};
} // namespace

VireloPageAccueilV1::VireloPageAccueilV1(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_ratio(0)
    , m_graphicMenu(nullptr)
    , m_btnRetourEditeur(nullptr)
    , m_proxyRetourEditeur(nullptr)
{
    setCacheMode(QGraphicsView::CacheBackground);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A style sheet cascades to child widgets, so this colours the bands left around the fitted
    // view and also reaches the parent's other children.
    if (parent)
        parent->setStyleSheet(QStringLiteral("background-color:rgb(31,44,78); margin: 0; border-width: 0"));

    QFont police(QStringLiteral("Andika"));
    police.setPixelSize(38);
    for (int i = 0; i < int(sizeof kZones / sizeof kZones[0]); ++i) {
        const ZoneDesign &design = kZones[i];
        VireloZoneV1 *zone = new VireloZoneV1(i, design.rect, tr(design.texte), police, 1.0f, design.bulle,
                                              design.actif);
        m_zones << zone;
        // The bubble joins the scene as an item of its own, not as a child of its zone, so its z
        // value of 1 lifts it above neighbouring zones too.
        m_scene->addItem(zone);
        m_scene->addItem(zone->getBulle());
        zone->setPos(0, 0);
    }

    m_graphicMenu = new VireloGraphicMenuV1(this);
    m_graphicMenu->setVisible(true);

    // The button is created without a parent because addWidget() embeds top-level widgets; from
    // then on the proxy owns it.
    m_btnRetourEditeur = new QPushButton(tr("Revenir à l'éditeur"));
    m_btnRetourEditeur->move(0, kDesignHeight - m_btnRetourEditeur->height());
    m_proxyRetourEditeur = m_scene->addWidget(m_btnRetourEditeur);
    m_btnRetourEditeur->hide();
    setDimensionsWidget();
}

VireloPageAccueilV1::~VireloPageAccueilV1()
{
    // The zones must go while the scene still exists: a destroyed item removes itself from its
    // scene, whereas the scene, deleted later as a child of this view, would delete any item it
    // still held.
    delete m_graphicMenu;
    qDeleteAll(m_zones);
}

void VireloPageAccueilV1::setDimensionsWidget()
{
    QWidget *parent = parentWidget();
    if (!parent || parent->width() <= 0 || parent->height() <= 0)
        return;
    const float w = parent->width();
    const float h = parent->height();
    const float aspect = float(kDesignWidth) / float(kDesignHeight);
    // The tighter side decides the scale. A 1000 x 800 parent has a ratio of 1.25, below 1.86, so
    // the width rules: the view becomes 1000 x 537, the scale 1000 / 2048 = 0.488, and move() puts
    // it at y = 131. A 2000 x 500 parent gives 930 x 500 at x = 535.
    if (aspect > w / h) {
        setFixedSize(int(w), int(w / aspect));
        m_ratio = w / kDesignWidth;
    } else {
        setFixedSize(int(aspect * h), int(h));
        m_ratio = h / kDesignHeight;
    }
    move(int((w - width()) * 0.5f), int((h - height()) * 0.5f));
    m_scene->setSceneRect(0, 0, width(), height());
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(QStringLiteral("#8fd3f4")));
    sky.setColorAt(0.62, QColor(QStringLiteral("#d8f1c0")));
    sky.setColorAt(1, QColor(QStringLiteral("#7cbf5a")));
    setBackgroundBrush(sky);
    for (VireloZoneV1 *zone : qAsConst(m_zones))
        zone->setRatio(m_ratio);
    // The new ratio is stored before the menu is laid out and the signal goes out, so code
    // reacting to either finds the current scale.
    if (VireloApplicationV1 *app = vroApp())
        app->setDisplayRatio(m_ratio);
    if (m_proxyRetourEditeur)
        m_proxyRetourEditeur->setPos(0, height() - m_btnRetourEditeur->height());
    if (m_graphicMenu)
        m_graphicMenu->setDimensionsWidget();
    emit dimensionsChangees();
}

void VireloPageAccueilV1::afficherBulles(bool afficher, bool toutes)
{
    for (VireloZoneV1 *zone : qAsConst(m_zones))
        zone->getBulle()->setVisible(afficher && (toutes || zone->isActif()));
}

void VireloPageAccueilV1::desactiverZones(bool toutes)
{
    // Activity comes from the table, not from the zone's present state, so a call with false also
    // undoes any setActif() made elsewhere.
    for (int i = 0; i < m_zones.size(); ++i)
        m_zones.at(i)->setActif(!toutes && kZones[i].actif);
}

void VireloPageAccueilV1::retraduireBulles()
{
    for (int i = 0; i < m_zones.size(); ++i)
        m_zones.at(i)->getBulle()->setTexte(tr(kZones[i].texte));
}

QList<VireloZoneV1 *> VireloPageAccueilV1::getZones() const
{
    return m_zones;
}

VireloGraphicMenuV1 *VireloPageAccueilV1::getGraphicMenu() const
{
    return m_graphicMenu;
}

QPushButton *VireloPageAccueilV1::getBoutonRetourEditeur() const
{
    return m_btnRetourEditeur;
}

void VireloPageAccueilV1::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        afficherBulles(true, true);
    // This runs after the bubbles may have been shown, so a right press under a bubble that has
    // just appeared counts as a hit. Over an item the event is ignored, which lets it travel on to
    // the parent widget.
    if (items(event->pos()).isEmpty())
        emit signalVroPageAccueilMousePressed();
    else
        event->ignore();
}

void VireloPageAccueilV1::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        afficherBulles(false, false);
    } else if (event->button() == Qt::LeftButton) {
        const QList<QGraphicsItem *> under = items(event->pos());
        for (QGraphicsItem *item : under) {
            // Zones keep the rectangle item's type, so this drops other items cheaply before the
            // search through m_zones.
            if (item->type() != QGraphicsRectItem::Type)
                continue;
            for (VireloZoneV1 *zone : qAsConst(m_zones)) {
                if (static_cast<QGraphicsItem *>(zone) != item || !zone->isActif())
                    continue;
                // Both overloads are emitted, the one with the text first, so a slot connected to
                // both runs twice for one click.
                emit boutonPressed(zone->getNumero(), zone->getBulle()->getTexte());
                emit boutonPressed(zone->getNumero());
            }
        }
    }
    event->ignore();
}

void VireloPageAccueilV1::keyPressEvent(QKeyEvent *event)
{
    // Holding a key produces repeated press and release events; skipping them keeps the bubbles
    // from flickering until the key is really let go.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        afficherBulles(true, true);
    QGraphicsView::keyPressEvent(event);
}

void VireloPageAccueilV1::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        afficherBulles(false, false);
    QGraphicsView::keyReleaseEvent(event);
}

void VireloPageAccueilV1::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // setFixedSize() can bring control back here from within setDimensionsWidget(). The nested run
    // asks for the same size, which causes no further resize, so the recursion ends, though
    // dimensionsChangees() may be emitted twice.
    if (isVisible())
        setDimensionsWidget();
}

void VireloPageAccueilV1::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    setDimensionsWidget();
}
