#ifndef VIRELOGRAPHICSTETESWIDGETV1_H
#define VIRELOGRAPHICSTETESWIDGETV1_H

#include <QBrush>
#include <QGraphicsWidget>
#include <QList>
#include <QMap>
#include <QPen>
#include <QSize>
#include <QString>

class QGraphicsPixmapItem;

// The row of evaluation heads of an exercise's work area: one head per exercise of the
// sequence, left to right, each a face whose expression tells how that exercise went.
// Evaluation codes: 0 "tresbien", 1 "bien", 2 "moyen", 3 "mal", 4 "attente", 5 "rien";
// an evaluated head shows ":/evaluation/<name>", the head of the exercise under way
// ":/current/<name>", a fifth larger and centred on its place, with an optional numbered
// circle.
class VireloGraphicsTetesWidgetV1 : public QGraphicsWidget
{
    Q_OBJECT
public:
    VireloGraphicsTetesWidgetV1(int nombre, int taille, QGraphicsWidget *parent = nullptr);
    ~VireloGraphicsTetesWidgetV1() override;

    // Rebuilds the row with that many heads, all waiting (code 4); 0 or less leaves it
    // empty. The parent argument is not used.
    void setNbTetes(int nombre, QGraphicsWidget *parent);
    void setNbTetes(int nombre);
    // Shows a code on one head, from the evaluation pictures (evaluation true) or the
    // current ones; a current head gets a numbered circle when numero is 0 or more. An
    // index outside the row changes no head.
    void setEtatTete(int index, int code, bool evaluation, int numero);
    // New head size: every head is drawn again on its own place with its own picture.
    void setTailleTetes(int taille);
    int tailleTete() const;
    // The code of a head; 5 for an index outside the row.
    int etatTete(int index) const;
    QList<int> etatsTetes() const;
    // Outline and fill of the row's rounded background (both transparent by default).
    void setPenBrush(QPen pen, QBrush brush);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    QPointF placeTete(int index) const;
    void afficheTete(int index, const QString &chemin, bool evaluation, int numero);
    void resizeRow();

    QMap<int, QString> *m_noms;
    QList<int> m_codes;
    QList<QGraphicsPixmapItem *> m_tetes;
    // Per head: drawn from the evaluation set (true) or the current set, and the number
    // of its circle (-1: none), so that a new layout draws each head as it was.
    QList<bool> m_evaluations;
    QList<int> m_numeros;
    // Per head: whether it stands a tenth up-left of its place, as a current head does.
    QList<bool> m_decalees;
    QSize m_taille;
    int m_gap;
    int m_border;
    QPen m_pen;
    QBrush m_brush;
    int m_derniereTete;
    bool m_dernierJeu;
    int m_dernierNumero;
};

#endif // VIRELOGRAPHICSTETESWIDGETV1_H
