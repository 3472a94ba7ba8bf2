/*
 * Lays the page out in design pixels once, then rescales it whenever the view is shown or resized.
 * The constructor loads the background, whose size fixes the aspect, reads the zones from the
 * settings, adds the menu and the button, and ends with a first fit in setDimensionsWidget(). The
 * settings object stays open afterwards, because the active flags and bubble texts are read from
 * it again by array index; m_zones must therefore keep the settings' order. Holding Space or the
 * right button shows the bubbles until release, while a left release looks up the zones under the
 * pointer and emits their numbers.
 */
#include "virelopageaccueilv1.h"

#include "virelobullev1.h"
#include "vireloflechev1.h"
#include "virelozonev1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelographicmenuv1/virelographicmenuv1.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>

namespace {
const QString kSettings = QStringLiteral(":/virelopageaccueilv1/settings.conf");
const QString kImages = QStringLiteral(":/virelopageaccueilv1/images/");
const QString kFond = QStringLiteral(":/virelopageaccueilv1/images/fond.jpg");

// The bubble texts of the shipped zones, for the translators: the settings hold them.
const char *const kTextesBulles[] = {
    QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Images en ordre sans texte"),
    QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Images en ordre avec texte"),
    QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Associe texte et image"),
    QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Enregistre-toi"),
    QT_TRANSLATE_NOOP("VireloPageAccueilV1", "Écoute l'histoire"),
};
} // namespace

VireloPageAccueilV1::VireloPageAccueilV1(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(parent))
    , m_settings(new QSettings(kSettings, QSettings::IniFormat))
    , m_tailleDesign(-1, -1)
    , m_rapportLH(0)
    , m_ratio(0)
    , m_graphicMenu(nullptr)
    , m_btnRetourEditeur(nullptr)
{
    Q_UNUSED(kTextesBulles)
    m_settings->setIniCodec("UTF-8");
    setCacheMode(QGraphicsView::CacheBackground);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The key only switches the background on: its text is not used as a path, the picture comes
    // from kFond. If it is empty or the picture fails to load, m_rapportLH stays 0 and
    // setDimensionsWidget() returns early.
    if (!m_settings->value(QStringLiteral("cheminFond")).toString().isEmpty()) {
        m_fond = QPixmap(kFond);
        if (!m_fond.isNull()) {
            m_tailleDesign = m_fond.size();
            m_rapportLH = float(m_tailleDesign.width()) / float(m_tailleDesign.height());
        }
    }
    if (parent) {
        const QString couleurFond = m_settings->value(QStringLiteral("couleurFond")).toString();
        // couleurFond is style sheet text, applied as it stands and replacing any sheet the parent
        // had. The next declarations are appended with no separator, so the text has to end with
        // its own.
        parent->setStyleSheet(couleurFond);
        parent->setStyleSheet(parent->styleSheet() + QStringLiteral("margin: 0; border-width: 0"));
        m_parentColore = !couleurFond.isEmpty();
    }

    lireZones();

    m_graphicMenu = new VireloGraphicMenuV1(this);
    m_graphicMenu->setVisible(true);

    // Created without a parent because addWidget() embeds a top-level widget; its proxy then owns
    // the button.
    m_btnRetourEditeur = new QPushButton(tr("Revenir à l'éditeur"));
    m_btnRetourEditeur->move(0, m_tailleDesign.height() - m_btnRetourEditeur->height());
    m_scene->addWidget(m_btnRetourEditeur);
    m_btnRetourEditeur->hide();

    setDimensionsWidget();
}

VireloPageAccueilV1::~VireloPageAccueilV1()
{
    delete m_settings;
    delete m_graphicMenu;
    // The zones (with their bubbles and arrows) and the button's proxy go with the scene.
    delete m_scene;
}

void VireloPageAccueilV1::lireZones()
{
    // QSettings numbers array entries from 1 in the file, so i = 0 reads zone/1/rect and the like.
    // The array must be closed with endArray(), or later lookups would still be resolved inside
    // it.
    const int taille = m_settings->beginReadArray(QStringLiteral("zone"));
    for (int i = 0; i < taille; ++i) {
        m_settings->setArrayIndex(i);
        // A plain string also converts to QFont, so the type test accepts only a value stored as a
        // font; anything else gives the default font.
        const QVariant valeurPolice = m_settings->value(QStringLiteral("police"));
        QFont police = valeurPolice.canConvert<QFont>() && valeurPolice.userType() == QMetaType::QFont
                           ? valeurPolice.value<QFont>()
                           : QFont();
        const int pixelSize = m_settings->value(QStringLiteral("pixelSize")).toInt();
        if (pixelSize > 0)
            police.setPixelSize(pixelSize);
        const QRectF rect = m_settings->value(QStringLiteral("rect")).toRectF();
        const QString cheminBulle = kImages + m_settings->value(QStringLiteral("cheminBulle")).toString();
        // The stored text is the translation key: it must match an entry of kTextesBulles byte for
        // byte in UTF-8, otherwise tr() returns it untranslated.
        const QString texte = tr(m_settings->value(QStringLiteral("texteBulle")).toString().toUtf8().constData());
        const QPoint posBulle = m_settings->value(QStringLiteral("posBulle")).toPointF().toPoint();
        const QPoint posFleche = m_settings->value(QStringLiteral("posFleche")).toPointF().toPoint();
        const QString type = m_settings->value(QStringLiteral("type")).toString();
        const int offsetV = m_settings->value(QStringLiteral("offsetV")).toInt();
        const bool actif = m_settings->value(QStringLiteral("actif")).toBool();
        // Built at ratio 1, in design pixels; the first successful fit applies the real ratio.
        VireloZoneV1 *zone = new VireloZoneV1(i, rect, cheminBulle, texte, police, 1.0, posBulle, posFleche, type,
                                              offsetV, actif);
        m_zones.append(zone);
        // The bubble and the arrow are scene items of their own, not children of the zone, so they
        // do not follow its visibility or geometry by themselves. The zone's destructor deletes
        // both.
        m_scene->addItem(zone);
        m_scene->addItem(zone->getBulle());
        m_scene->addItem(zone->getFleche());
        zone->setPos(0, 0);
    }
    m_settings->endArray();
}

void VireloPageAccueilV1::setDimensionsWidget()
{
    QWidget *parent = parentWidget();
    // Without a background there is no aspect to keep, and a parent without area has no
    // scale: the view then stays as it is rather than turn the display ratio to 0.
    if (!parent || parent->width() <= 0 || parent->height() <= 0 || m_rapportLH <= 0)
        return;
    const float w = parent->width();
    const float h = parent->height();
    const float a = m_rapportLH;
    // The tighter side decides. With a 1600x800 design (a = 2), a 1000x800 parent gives 1.25, so
    // the width rules: 1000x500, ratio 0.625, moved to (0, 150). A 1000x400 parent gives 2.5, so
    // the height rules: 800x400, ratio 0.5, moved to (100, 0).
    if (a > w / h) {
        setFixedSize(int(w), int(w / a));
        m_ratio = w / float(m_tailleDesign.width());
    } else {
        setFixedSize(int(a * h), int(h));
        m_ratio = h / float(m_tailleDesign.height());
    }
    move(int((w - width()) * 0.5f), int((h - height()) * 0.5f));
    m_scene->setSceneRect(0, 0, width(), height());
    // Scaled from the full-size picture each time, so repeated resizing does not add up losses.
    setBackgroundBrush(m_fond.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The background now covers every pixel of the view: the viewport's own fill under it
    // (its colour or style) would only be painted over, at every repaint of an area (the
    // idle hint's, the bubbles').
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (VireloZoneV1 *zone : qAsConst(m_zones))
        zone->setRatio(m_ratio);
    VireloProgramValuesV1::vroSetDisplayRatio(m_ratio);
    if (m_btnRetourEditeur && m_btnRetourEditeur->graphicsProxyWidget())
        m_btnRetourEditeur->graphicsProxyWidget()->setPos(0, height() - m_btnRetourEditeur->height());
    if (m_graphicMenu)
        m_graphicMenu->setDimensionsWidget();
    // Emitted last, so that listeners read the new ratio. The constructor's own fit emits before
    // anyone can connect; the fit in showEvent() reaches them.
    emit dimensionsChangees();
}

void VireloPageAccueilV1::afficherBulles(bool afficher, bool toutes)
{
    for (VireloZoneV1 *zone : qAsConst(m_zones))
        zone->getBulle()->setVisible(afficher && (toutes || zone->isActif()));
}

void VireloPageAccueilV1::desactiverZones(bool toutes)
{
    const int taille = m_settings->beginReadArray(QStringLiteral("zone"));
    for (int i = 0; i < m_zones.size(); ++i) {
        bool actif = false;
        // The flag comes from the settings, not from the zone's earlier state, so a setActif()
        // made meanwhile is lost. A zone without an entry becomes inactive.
        if (!toutes && i < taille) {
            m_settings->setArrayIndex(i);
            actif = m_settings->value(QStringLiteral("actif")).toBool();
        }
        m_zones.at(i)->setActif(actif);
    }
    m_settings->endArray();
}

void VireloPageAccueilV1::retraduireBulles()
{
    const int taille = m_settings->beginReadArray(QStringLiteral("zone"));
    for (int i = 0; i < taille && i < m_zones.size(); ++i) {
        m_settings->setArrayIndex(i);
        m_zones.at(i)->getBulle()->setTexte(
            tr(m_settings->value(QStringLiteral("texteBulle")).toString().toUtf8().constData()));
    }
    m_settings->endArray();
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
        const QList<QGraphicsItem *> sousLeClic = items(event->pos());
        for (QGraphicsItem *item : sousLeClic) {
            if (item->type() != QGraphicsRectItem::Type)
                continue;
            VireloZoneV1 *zone = dynamic_cast<VireloZoneV1 *>(item);
            if (zone && zone->isActif()) {
                // Overlapping active zones each emit. The zone and the list are used again after
                // this signal, so a directly connected slot must not delete zones.
                emit boutonPressed(zone->getNumero(), zone->getBulle()->getTexte());
                emit boutonPressed(zone->getNumero());
            }
        }
    }
    event->ignore();
}

void VireloPageAccueilV1::keyPressEvent(QKeyEvent *event)
{
    // A held key repeats its press and release events; without this test the bubbles would flicker
    // while Space is down.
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
    // Fitting a visible view changes its size and can bring control back here; the nested fit asks
    // for the same size, which ends the recursion. While hidden, nothing is fitted: showEvent()
    // catches up.
    if (isVisible())
        setDimensionsWidget();
}

void VireloPageAccueilV1::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The parent's colour covers every pixel around the view: filled, the parent is opaque,
    // and what lies under it (the main window's stack, central widget and window) is not
    // painted first at each repaint that reaches past the view, as the idle hint's do. Set
    // here, once the parent is polished: the style sheet's polish turns filling off.
    if (m_parentColore && parentWidget())
        parentWidget()->setAutoFillBackground(true);
    setDimensionsWidget();
}
