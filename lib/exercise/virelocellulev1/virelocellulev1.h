#ifndef VIRELOCELLULEV1_H
#define VIRELOCELLULEV1_H

#include <QBrush>
#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "vireloevaluationv1/vireloevaluationv1.h"

class QTimer;
class VireloPieceV1;

// One cell of a board on which pieces are put down: a rounded rectangle that may show a
// picture and a text, lights up while a piece is dragged over it, judges a piece dropped on
// it by comparing names and reports long presses and double clicks.
//
// The cell knows its piece as the QGraphicsObject it is (a VireloPieceV1 converts to it):
// the piece's component builds on this one, never the other way round.
class VireloCelluleV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    VireloCelluleV1(const QSizeF &size, QGraphicsItem *parent = nullptr);
    ~VireloCelluleV1() override;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // A piece was put down on the cell and is judged by its name (very good when it is the
    // cell's, bad otherwise); null: the piece lying on
    // the cell was picked up (only forgotten, nothing is signalled).
    void vroCelluleDeposePiece(QGraphicsObject *piece);
    // The last piece put down and not picked up since, or null.
    QGraphicsObject *vroCelluleGetPiece() const;

    void vroCelluleSetAccepteDepot(bool accepte);
    bool vroCelluleAccepteDepot() const;

    // Text placed by hand at `position` in a box of `size` ((0, 0): the cell less its margins).
    void vroCelluleSetTexte(const QString &texte, const QPointF &position, const QSize &taille);
    // Store the hand-placed position or size; the text moves at the next text or flags change.
    void vroCelluleSetPositionTexte(const QPointF &position);
    void vroCelluleSetTailleTexte(const QSize &taille);
    // Qt alignment flags of the text, or 0 for the hand-placed box; places the text.
    void vroCelluleSetFlagsTexte(int flags);

    // The picture, scaled to `taille` ((0, 0): the cell less one margin) with its proportions
    // kept and placed by the current alignment.
    void vroCelluleSetImage(const QString &chemin, const QPointF &position, const QSize &taille);
    void vroCelluleSetImage(const QPixmap &pixmap, const QPointF &position, const QSize &taille);
    void vroCelluleSetTailleImage(const QSize &taille, Qt::AspectRatioMode mode);
    void vroCelluleSetAlignementImage(int alignement);
    // Puts the picture's corner at `position` plus the margin; (0, 0) changes nothing.
    void vroCelluleSetPositionImage(const QPointF &position);

    void vroCelluleSetMarge(int marge);
    int vroCelluleGetMarge() const;
    // Corner radii in percent of the half sides (0: square corners).
    void vroCelluleSetRayons(int rayonX, int rayonY);

    // What is drawn, for the board's owner and for checks.
    QRectF rectangle() const { return m_rectangle; }
    void setRectangle(const QRectF &rectangle);
    QImage image() const { return m_image; }
    QPointF imagePosition() const { return m_imagePosition; }
    QString texte() const { return m_texte; }
    QRectF texteRectangle() const { return m_texteRectangle; }
    QBrush currentBrush() const { return m_currentBrush; }
    QBrush hoverBrush() const { return m_hoverBrush; }
    QBrush normalBrush() const { return m_normalBrush; }
    QPen pen() const { return m_pen; }
    void setPen(const QPen &pen);

signals:
    void signalVroCelluleDropResult(vro::VRO_EVAL eval);
    void signalVroCelluleMouseDoubleClicked();
    void signalVroCelluleEndTimer();

public slots:
    // Counterpart of the piece's signalVroPieceSurvole: lit when `item` is this cell.
    void slotVroCellulePieceSurvol(QGraphicsItem *item);

private slots:
    void slotVroCelluleEndTimer();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void placeText();

    QRectF m_rectangle;
    bool m_accepteDepot = true;
    QGraphicsObject *m_piece = nullptr;
    QPen m_pen;
    QBrush m_currentBrush;
    QBrush m_normalBrush;
    QBrush m_hoverBrush;
    QImage m_image;
    QPointF m_imagePosition;
    int m_imageAlignement = Qt::AlignCenter;
    int m_marge = 2;
    QFont m_font;
    QString m_texte;
    QPen m_textePen;
    QPointF m_textePosition;
    QSize m_texteTaille;
    int m_texteFlags = Qt::AlignCenter;
    QRectF m_texteRectangle;
    int m_rayonX = 0;
    int m_rayonY = 0;
    bool m_debug = false;
    QTimer *m_pressTimer = nullptr;
};


#endif // VIRELOCELLULEV1_H
