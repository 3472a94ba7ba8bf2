/*
 * Builds a grid of cells as items of the parent view's scene and computes their positions from
 * their sizes. The constructor creates the cells first and lays them out second; each resizing
 * method changes rectangles and then runs the same layout again, so positions follow from the
 * cells' current sizes and the table's corner. Cells are found by a flat index counted row by row,
 * and headers by column or row number. A header the table was built without is missing from its
 * map, so lookups give null and the code that walks the maps passes over it.
 */
#include "virelotableauv1.h"

#include "virelocellulev1/virelocellulev1.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtGlobal>

namespace {
// These four flags stand for single cells kept in m_coins under the flag's own value; the other
// four flags stand for whole sides.
const VireloTableauV1::Entete Corners[] = {VireloTableauV1::HautGauche, VireloTableauV1::HautDroit,
                                           VireloTableauV1::BasDroit, VireloTableauV1::BasGauche};

// Accepts null so that callers can pass the result of a map lookup directly. The rectangle keeps
// its origin at 0,0, because the cell's place in the scene is carried by setPos() alone.
void resizeWidth(VireloCelluleV1 *cell, qreal width)
{
    if (cell)
        cell->setRectangle(QRectF(0, 0, width, cell->rectangle().height()));
}

void resizeHeight(VireloCelluleV1 *cell, qreal height)
{
    if (cell)
        cell->setRectangle(QRectF(0, 0, cell->rectangle().width(), height));
}
} // namespace

// The cells must exist before the layout, which reads their rectangles. Position and cell size
// come from the member defaults: corner at 20,20 and cells of 80 by 50.
VireloTableauV1::VireloTableauV1(QObject *parent, int nbColonnes, int nbLignes, Entetes entetes)
    : QObject(parent), m_nbColonnes(nbColonnes), m_nbLignes(nbLignes), m_entetes(entetes)
{
    vroTableauCreeCellules();
    vroTableauConstruitTableau();
}

VireloTableauV1::~VireloTableauV1()
{
    if (m_debug)
        qDebug() << "~VireloTableauV1";
}

// Gives null when the parent is not a graphics view or the view has no scene.
QGraphicsScene *VireloTableauV1::boardScene() const
{
    QGraphicsView *view = qobject_cast<QGraphicsView *>(parent());
    return view ? view->scene() : nullptr;
}

// The cell is built without a parent item; adding it to the scene is what hands over its
// ownership.
VireloCelluleV1 *VireloTableauV1::newCell(bool acceptePieces)
{
    VireloCelluleV1 *cell = new VireloCelluleV1(QSizeF(m_largeurCellule, m_hauteurCellule), nullptr);
    cell->vroCelluleSetAccepteDepot(acceptePieces);
    if (QGraphicsScene *scene = boardScene())
        scene->addItem(cell);
    return cell;
}

void VireloTableauV1::vroTableauCreeCellules()
{
    if (m_debug)
        qDebug() << "vroTableauCreeCellules";
    m_entetesHaut.clear();
    m_entetesBas.clear();
    m_entetesGauche.clear();
    m_entetesDroit.clear();
    m_cellules.clear();
    m_coins.clear();
    for (Entete corner : Corners) {
        if (m_entetes.testFlag(corner))
            m_coins.insert(corner, newCell(false));
    }
    // Top and bottom sides hold one header per column, left and right sides one per row, each
    // numbered from 0.
    const struct {
        Entete side;
        QMap<int, VireloCelluleV1 *> *map;
        int count;
    } sides[] = {{Haut, &m_entetesHaut, m_nbColonnes},
                 {Bas, &m_entetesBas, m_nbColonnes},
                 {Gauche, &m_entetesGauche, m_nbLignes},
                 {Droit, &m_entetesDroit, m_nbLignes}};
    for (const auto &side : sides) {
        if (!m_entetes.testFlag(side.side))
            continue;
        for (int i = 0; i < side.count; ++i)
            side.map->insert(i, newCell(false));
    }
    // The index runs along a row before going down: with 3 columns, index 4 is row 1, column 1.
    // Its decimal form is also the cell's object name.
    for (int index = 0; index < m_nbLignes * m_nbColonnes; ++index) {
        VireloCelluleV1 *cell = newCell(true);
        cell->setObjectName(QString::number(index));
        m_cellules.insert(index, cell);
    }
}

// Works from the top down with a running y: top band, rows, bottom band. With the defaults, 2
// columns, 2 rows and the flags Haut and Gauche, the left band is 80 wide, so the top headers
// stand at x 100 and 180 on y 20, the rows start at y 70 and 120, and the left headers stand at x
// 20.
void VireloTableauV1::vroTableauConstruitTableau()
{
    if (m_debug)
        qDebug() << "vroTableauConstruitTableau";
    // Positions run in single precision, as the cells' sizes do.
    const float x0 = float(m_x);
    const float y0 = float(m_y);

    // The left band is as wide as its widest cell, corners included. It stays 0 when no left flag
    // is set, and the inner cells then start at the table's own x.
    float left = 0;
    if (m_entetes & (HautGauche | Gauche | BasGauche)) {
        if (VireloCelluleV1 *c = m_coins.value(HautGauche))
            left = qMax(left, float(c->rectangle().width()));
        for (VireloCelluleV1 *c : m_entetesGauche)
            left = qMax(left, float(c->rectangle().width()));
        if (VireloCelluleV1 *c = m_coins.value(BasGauche))
            left = qMax(left, float(c->rectangle().width()));
    }
    // This x serves the two right corners only and is summed over the first inner row: 20 + 80 + 2
    // × 80 = 260 in the case above. The right headers take the x where their own row ends.
    float rightX = x0;
    if (m_entetes & (Droit | HautDroit | BasDroit)) {
        rightX = x0 + left;
        for (int c = 0; c < m_nbColonnes; ++c) {
            if (VireloCelluleV1 *cell = m_cellules.value(c))
                rightX += float(cell->rectangle().width());
        }
    }

    // Without any top flag the rows start at the table's y; otherwise they start below the tallest
    // cell of the top band.
    float y = y0;
    if (m_entetes & (Haut | HautGauche | HautDroit)) {
        float height = 0;
        if (VireloCelluleV1 *c = m_coins.value(HautGauche)) {
            c->setPos(x0, y0);
            height = qMax(height, float(c->rectangle().height()));
        }
        float x = x0 + left;
        for (VireloCelluleV1 *c : m_entetesHaut) {
            c->setPos(x, y0);
            x += float(c->rectangle().width());
            height = qMax(height, float(c->rectangle().height()));
        }
        if (VireloCelluleV1 *c = m_coins.value(HautDroit)) {
            c->setPos(rightX, y0);
            height = qMax(height, float(c->rectangle().height()));
        }
        y = y0 + height;
    }

    float rowHeight = 0;
    for (int r = 0; r < m_nbLignes; ++r) {
        if (VireloCelluleV1 *c = m_entetesGauche.value(r)) {
            c->setPos(x0, y);
            rowHeight = float(c->rectangle().height());
        }
        float x = x0 + left;
        for (int col = 0; col < m_nbColonnes; ++col) {
            VireloCelluleV1 *c = m_cellules.value(r * m_nbColonnes + col);
            if (!c)
                continue;
            c->setPos(x, y);
            x += float(c->rectangle().width());
            rowHeight = qMax(rowHeight, float(c->rectangle().height()));
        }
        // Here x has moved past the last inner cell, so the header touches the end of its row.
        if (VireloCelluleV1 *c = m_entetesDroit.value(r)) {
            c->setPos(x, y);
            rowHeight = float(c->rectangle().height());
        }
        y += rowHeight;
    }

    // After the loop y is the lower edge of the last row. The bottom headers start from the same x
    // as the inner cells, which keeps them under their columns while the widths agree.
    if (m_entetes & (Bas | BasGauche | BasDroit)) {
        if (VireloCelluleV1 *c = m_coins.value(BasGauche))
            c->setPos(x0, y);
        float x = x0 + left;
        for (VireloCelluleV1 *c : m_entetesBas) {
            c->setPos(x, y);
            x += float(c->rectangle().width());
        }
        if (VireloCelluleV1 *c = m_coins.value(BasDroit))
            c->setPos(rightX, y);
    }
}

void VireloTableauV1::vroTableauSetPos(qreal x, qreal y)
{
    if (m_debug)
        qDebug() << "vroTableauSetPos";
    // An unchanged position costs no new layout. A first call with 20,20 returns here, as the
    // constructor has already placed the cells there.
    if (qAbs(x - m_x) <= 1e-12 && qAbs(y - m_y) <= 1e-12)
        return;
    m_x = x;
    m_y = y;
    vroTableauConstruitTableau();
}

// A whole band shares one width, headers and corners included. With 3 columns, 0 is the left band,
// 1 to 3 are the inner columns 0 to 2, and 4 is the right band; any other number resizes nothing
// and only repeats the layout.
void VireloTableauV1::vroTableauColonneRedim(int colonne, qreal largeur)
{
    if (m_debug)
        qDebug() << "vroTableauColonneRedim";
    if (colonne == 0) {
        resizeWidth(m_coins.value(HautGauche), largeur);
        resizeWidth(m_coins.value(BasGauche), largeur);
        for (VireloCelluleV1 *c : qAsConst(m_entetesGauche))
            resizeWidth(c, largeur);
    } else if (colonne == m_nbColonnes + 1) {
        resizeWidth(m_coins.value(HautDroit), largeur);
        resizeWidth(m_coins.value(BasDroit), largeur);
        for (VireloCelluleV1 *c : qAsConst(m_entetesDroit))
            resizeWidth(c, largeur);
    } else if (colonne >= 1 && colonne <= m_nbColonnes) {
        const int c = colonne - 1;
        resizeWidth(m_entetesHaut.value(c), largeur);
        resizeWidth(m_entetesBas.value(c), largeur);
        for (int r = 0; r < m_nbLignes; ++r)
            resizeWidth(m_cellules.value(r * m_nbColonnes + c), largeur);
    }
    vroTableauConstruitTableau();
}

// Mirror of the column version: with 2 rows, 3 is the bottom band. A corner belongs to one column
// band and one row band, so it gets its width there and its height here.
void VireloTableauV1::vroTableauLigneRedim(int ligne, qreal hauteur)
{
    if (m_debug)
        qDebug() << "vroTableauLigneRedim";
    if (ligne == 0) {
        resizeHeight(m_coins.value(HautGauche), hauteur);
        resizeHeight(m_coins.value(HautDroit), hauteur);
        for (VireloCelluleV1 *c : qAsConst(m_entetesHaut))
            resizeHeight(c, hauteur);
    } else if (ligne == m_nbLignes + 1) {
        resizeHeight(m_coins.value(BasGauche), hauteur);
        resizeHeight(m_coins.value(BasDroit), hauteur);
        for (VireloCelluleV1 *c : qAsConst(m_entetesBas))
            resizeHeight(c, hauteur);
    } else if (ligne >= 1 && ligne <= m_nbLignes) {
        const int r = ligne - 1;
        resizeHeight(m_entetesGauche.value(r), hauteur);
        resizeHeight(m_entetesDroit.value(r), hauteur);
        for (int c = 0; c < m_nbColonnes; ++c)
            resizeHeight(m_cellules.value(r * m_nbColonnes + c), hauteur);
    }
    vroTableauConstruitTableau();
}

void VireloTableauV1::vroTableauRedimensionne(qreal largeur, qreal hauteur)
{
    if (m_debug)
        qDebug() << "vroTableauRedimensionne";
    for (VireloCelluleV1 *c : creeListeCellules())
        c->setRectangle(QRectF(0, 0, largeur, hauteur));
    vroTableauConstruitTableau();
}

// An index outside the table gives null.
VireloCelluleV1 *VireloTableauV1::vroTableauGetCellule(int index) const
{
    return m_cellules.value(index, nullptr);
}

// Column and row are the remainder and the quotient of the flat index: with 3 columns, index 7 is
// column 1, row 2. The index is not compared with the number of cells.
int VireloTableauV1::vroTableauGetCelluleColumn(int index) const
{
    // A table without columns has no column to name.
    return m_nbColonnes > 0 ? index % m_nbColonnes : -1;
}

int VireloTableauV1::vroTableauGetCelluleRow(int index) const
{
    return m_nbColonnes > 0 ? index / m_nbColonnes : -1;
}

// Also null for a corner the table was built without.
VireloCelluleV1 *VireloTableauV1::vroTableauGetEnteteCoin(Entete coin) const
{
    switch (coin) {
    case HautGauche:
    case HautDroit:
    case BasDroit:
    case BasGauche:
        return m_coins.value(coin, nullptr);
    default:
        return nullptr;
    }
}

// The map is a copy, so changing it leaves the table alone, but the pointers in it are the table's
// cells.
QMap<int, VireloCelluleV1 *> VireloTableauV1::vroTableauGetEntetes(Entete cote) const
{
    switch (cote) {
    case Haut:
        return m_entetesHaut;
    case Bas:
        return m_entetesBas;
    case Gauche:
        return m_entetesGauche;
    case Droit:
        return m_entetesDroit;
    default:
        return {};
    }
}

QMap<int, VireloCelluleV1 *> VireloTableauV1::vroTableauGetCellules() const
{
    return m_cellules;
}

// Every position has an entry, even where no cell stands, so callers must test the pointers. With
// 3 columns the keys are -1 to 3; a row outside the table gives null throughout.
QMap<int, VireloCelluleV1 *> VireloTableauV1::vroTableauGetRowCellules(int ligne) const
{
    QMap<int, VireloCelluleV1 *> row;
    row.insert(-1, m_entetesGauche.value(ligne, nullptr));
    for (int c = 0; c < m_nbColonnes; ++c)
        row.insert(c, m_cellules.value(ligne * m_nbColonnes + c, nullptr));
    row.insert(m_nbColonnes, m_entetesDroit.value(ligne, nullptr));
    return row;
}

// Steps through the flat index by the number of columns: column 1 of 3 takes cells 1, 4, 7 and so
// on.
QMap<int, VireloCelluleV1 *> VireloTableauV1::vroTableauGetColumnCellules(int colonne) const
{
    QMap<int, VireloCelluleV1 *> column;
    column.insert(-1, m_entetesHaut.value(colonne, nullptr));
    for (int r = 0; r < m_nbLignes; ++r)
        column.insert(r, m_cellules.value(r * m_nbColonnes + colonne, nullptr));
    column.insert(m_nbLignes, m_entetesBas.value(colonne, nullptr));
    return column;
}

// Sums row 0 and column 0, skipping null entries: a 2 by 2 table with left headers only measures
// 240 by 100 at the default sizes.
QSizeF VireloTableauV1::vroTableauGetSize() const
{
    float width = 0;
    for (VireloCelluleV1 *c : vroTableauGetRowCellules(0)) {
        if (c)
            width += float(c->rectangle().width());
    }
    float height = 0;
    for (VireloCelluleV1 *c : vroTableauGetColumnCellules(0)) {
        if (c)
            height += float(c->rectangle().height());
    }
    return QSizeF(width, height);
}

QList<VireloCelluleV1 *> VireloTableauV1::creeListeCellules() const
{
    QList<VireloCelluleV1 *> all;
    all << m_entetesHaut.values() << m_entetesBas.values() << m_entetesGauche.values()
        << m_entetesDroit.values() << m_coins.values() << m_cellules.values();
    return all;
}
