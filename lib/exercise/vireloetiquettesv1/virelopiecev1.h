#ifndef VIRELOPIECEV1_H
#define VIRELOPIECEV1_H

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

class QGraphicsDropShadowEffect;
class QGraphicsScene;
class QTimer;
class VireloCelluleV1;

// A piece the child drags with the mouse or a finger onto the cells of a board: a white
// rounded card with an optional picture and text, raised with a shadow while held. Released
// over a free cell that accepts pieces it settles centred there and the cell judges it;
// anywhere else it goes back. The scene it is shown in is its QObject parent.
class VireloPieceV1 : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF position READ pos WRITE setPos)
public:
    enum { Type = QGraphicsItem::UserType };

    VireloPieceV1(const QRectF &rectangle, QGraphicsItem *parent = nullptr);
    VireloPieceV1(const QSizeF &size, QGraphicsItem *parent = nullptr);
    ~VireloPieceV1() override;

    int type() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    QRectF boundingRect() const override;

    // Moves the piece and makes that place where it goes back to.
    void vroPieceSetPosition(const QPointF &position);
    void vroPieceSetPosition(qreal x, qreal y);
    // Position plus half the rectangle.
    QPointF vroPieceGetCentre();
    // Centres the piece on the cell, at once or over a second; returns the position it
    // starts from.
    QPointF vroPieceCentreSur(VireloCelluleV1 *cellule, bool anime);

    // Picture and text, placed as in a cell with the piece's margin.
    void vroPieceSetImage(const QString &chemin, const QPointF &position, const QSize &taille);
    void vroPieceSetImage(const QPixmap &pixmap, const QPointF &position, const QSize &taille);
    void vroPieceSetTailleImage(const QSize &taille, Qt::AspectRatioMode mode);
    void vroPieceSetAlignementImage(int alignement);
    void vroPieceSetPositionImage(const QPointF &position);
    void vroPieceSetTexte(const QString &texte, const QPointF &position, const QSize &taille);
    void vroPieceSetPositionTexte(const QPointF &position);
    void vroPieceSetTailleTexte(const QSize &taille);
    void vroPieceSetFlagsTexte(int flags);
    // Corner radii in pixels.
    void vroPieceSetRayons(int rayonX, int rayonY);

    QRectF rectangle() const { return m_rectangle; }
    QImage image() const { return m_image; }
    QPointF imagePosition() const { return m_imagePosition; }
    QRectF texteRectangle() const { return m_texteRectangle; }
    QPointF homePosition() const { return m_homePosition; }
    QPointF lastAcceptedPosition() const { return m_lastAcceptedPosition; }
    QGraphicsDropShadowEffect *shadow() const { return m_shadow; }
    // Which place a refused drop goes back to: home (true, the default) or the last place the
    // piece was accepted at.
    void setReturnHome(bool returnHome) { m_returnHome = returnHome; }
    // An inactive piece ignores presses and releases and does not follow drags.
    void setActive(bool active) { m_active = active; }

signals:
    // After every drop that moves the piece: the cell's number, or -1 when it went back.
    void signalVroPieceDeposee(QString nom, int numCellule);
    void signalVroPieceCliquee(VireloPieceV1 *piece);
    void signalPiecePressed(VireloPieceV1 *piece);
    void signalPieceReleased(VireloPieceV1 *piece);
    void signalVroPieceDoubleCliquee();
    // Each item under the pointer during a drag, topmost first; null over nothing.
    void signalVroPieceSurvole(QGraphicsItem *item);
    // The accepting cell last passed over and the one now under the pointer (or null).
    void signalVroPieceSurvolCellule(QGraphicsObject *precedente, QGraphicsObject *actuelle);
    void signalVroPieceEndTimer();
    void signalVroPieceMediaButtonClicked();

public slots:
    // Runs the release handling as if released at the scene's origin.
    void slotVroPieceFakeRelease();

protected slots:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void slotVroPieceEndTimer();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void init();
    void placeText();
    QGraphicsScene *boardScene() const;
    QList<QGraphicsItem *> itemsUnder(const QPointF &scenePos) const;
    void refuse();
    void goBack();
    void release(const QPointF &scenePos);

    QRectF m_rectangle;
    QPointF m_grabOffset;
    QPointF m_homePosition;
    QPointF m_lastAcceptedPosition;
    QPointF m_centre;
    bool m_returnHome = true;
    bool m_active = true;
    QPen m_pen;
    QBrush m_brush;
    QImage m_image;
    QPointF m_imagePosition;
    int m_imageAlignement = Qt::AlignCenter;
    QString m_texte;
    QFont m_font;
    QPen m_textePen;
    QPointF m_textePosition;
    QSize m_texteTaille;
    int m_texteFlags = Qt::AlignCenter;
    QRectF m_texteRectangle;
    int m_marge = 6;
    int m_rayonX = 6;
    int m_rayonY = 6;
    QTimer *m_pressTimer = nullptr;
    bool m_wordWrap = true;
    QGraphicsObject *m_lastCell = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
};

#endif // VIRELOPIECEV1_H
