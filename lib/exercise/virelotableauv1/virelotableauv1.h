#ifndef VIRELOTABLEAUV1_H
#define VIRELOTABLEAUV1_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QSizeF>

class QGraphicsScene;
class VireloCelluleV1;

// A table of cells in the scene of its parent graphics view: inner cells that accept pieces,
// named by their index, optionally framed by header cells on any side and in any corner,
// which do not. The table lays them out edge to edge and says which cell stands where; the
// scene owns the cells and keeps them after the table is gone.
class VireloTableauV1 : public QObject
{
    Q_OBJECT
public:
    enum Entete {
        Haut = 1,
        Bas = 2,
        Gauche = 4,
        Droit = 8,
        HautGauche = 16,
        HautDroit = 32,
        BasDroit = 64,
        BasGauche = 128
    };
    Q_DECLARE_FLAGS(Entetes, Entete)
    Q_FLAG(Entetes)
    Q_ENUM(Entete)

    // `parent` is the graphics view whose scene receives the cells.
    VireloTableauV1(QObject *parent, int nbColonnes, int nbLignes, Entetes entetes);
    ~VireloTableauV1() override;

    // Makes every cell again (the former ones stay in the scene).
    void vroTableauCreeCellules();
    // Places every cell from the table's position.
    void vroTableauConstruitTableau();
    void vroTableauSetPos(qreal x, qreal y);
    // Column 0 is the left headers, 1 … columns the inner ones, columns + 1 the right headers.
    void vroTableauColonneRedim(int colonne, qreal largeur);
    // Row 0 is the top headers, 1 … rows the inner ones, rows + 1 the bottom headers.
    void vroTableauLigneRedim(int ligne, qreal hauteur);
    // Gives every cell that size.
    void vroTableauRedimensionne(qreal largeur, qreal hauteur);

    VireloCelluleV1 *vroTableauGetCellule(int index) const;
    int vroTableauGetCelluleColumn(int index) const;
    int vroTableauGetCelluleRow(int index) const;
    // The corner cell for HautGauche, HautDroit, BasDroit or BasGauche; null otherwise.
    VireloCelluleV1 *vroTableauGetEnteteCoin(Entete coin) const;
    // The headers of one side (Haut, Bas, Gauche or Droit); empty otherwise.
    QMap<int, VireloCelluleV1 *> vroTableauGetEntetes(Entete cote) const;
    QMap<int, VireloCelluleV1 *> vroTableauGetCellules() const;
    // -1: left header, 0 … columns - 1: inner cells, columns: right header (null when absent).
    QMap<int, VireloCelluleV1 *> vroTableauGetRowCellules(int ligne) const;
    // -1: top header, 0 … rows - 1: inner cells, rows: bottom header (null when absent).
    QMap<int, VireloCelluleV1 *> vroTableauGetColumnCellules(int colonne) const;
    // Width of the first row and height of the first column, headers included.
    QSizeF vroTableauGetSize() const;
    // Every cell: top, bottom, left, right headers, corners, inner cells.
    QList<VireloCelluleV1 *> creeListeCellules() const;


private:
    VireloCelluleV1 *newCell(bool acceptePieces);
    QGraphicsScene *boardScene() const;

    int m_nbColonnes;
    int m_nbLignes;
    Entetes m_entetes;
    double m_x = 20;
    double m_y = 20;
    float m_largeurCellule = 80;
    float m_hauteurCellule = 50;
    QMap<int, VireloCelluleV1 *> m_entetesHaut;
    QMap<int, VireloCelluleV1 *> m_entetesBas;
    QMap<int, VireloCelluleV1 *> m_entetesGauche;
    QMap<int, VireloCelluleV1 *> m_entetesDroit;
    QMap<int, VireloCelluleV1 *> m_cellules;
    QMap<int, VireloCelluleV1 *> m_coins;
    bool m_debug = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VireloTableauV1::Entetes)

#endif // VIRELOTABLEAUV1_H
