#ifndef VIRELOGRAPHICSETIQUETTEV1_H
#define VIRELOGRAPHICSETIQUETTEV1_H

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVariant>

class QGraphicsEffect;
class QGraphicsScene;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsTextItem;
class QTimer;

// The card the exercises place in a scene and the child drags with the left button: a
// background stretched to the card's size, a picture, an HTML text and an optional mark
// (right or wrong). Presses, releases, moves, double clicks and held presses are reported
// with the card's centre; a constrained card keeps inside the scene rectangle; a pressed
// card rises above the others and a dragged one may throw a drop shadow.
class VireloGraphicsEtiquetteV1 : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF position READ getPosition WRITE setPosition)
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    // A missing background gives the default one, a missing picture a red one; the size is
    // rounded to whole pixels.
    VireloGraphicsEtiquetteV1(QString imageFond, QString image, QString texte, QGraphicsScene *scene,
                              QGraphicsItem *parent, double largeur, double hauteur);
    ~VireloGraphicsEtiquetteV1() override;

    // QGraphicsItem::UserType + 2: how the exercises tell labels from other items.
    int type() const override;
    // Sizes the card to its children's extent plus one margin (fractions cut off).
    virtual void vroGraphicsEtiquetteAdapteFondToChildren();

    // The background, unscaled, from a file (resources included); true when it existed,
    // otherwise the default white card is taken. The card keeps its size.
    bool vroGraphicsEtiquetteSetImageFond(QString chemin);
    // The margin the short setters and the fit to the children use; nothing moves now.
    void vroGraphicsEtiquetteSetMarge(int marge);

    // The picture at (x, y) fitted into width x height (aspect ratio kept); a missing file
    // gives a red picture of the card's size. True when the file existed.
    bool vroGraphicsEtiquetteSetImage(QString chemin, double x, double y, double largeur, double hauteur);
    // Inside the margins.
    bool vroGraphicsEtiquetteSetImage(QString chemin);
    // At that place, as large as the inner card.
    bool vroGraphicsEtiquetteSetImage(QString chemin, QPointF position);
    // At the inner corner, fitted into that size.
    bool vroGraphicsEtiquetteSetImage(QString chemin, QSizeF taille);
    // Fits the picture into that size (0 x 0: the inner card); the stored size stays.
    void vroGraphicsEtiquetteSetTailleImage(double largeur, double hauteur);
    void vroGraphicsEtiquetteSetPositionImage(double x, double y);
    // Lays picture and text side by side, the text on the side the flag names (one of
    // Qt::AlignLeft, AlignRight, AlignTop, AlignBottom; anything else changes nothing).
    void vroGraphicsEtiquetteSetPositionImageRelativeToText(Qt::Alignment cote);

    // The HTML text wrapped at that width, at (x, y).
    void vroGraphicsEtiquetteSetTexte(QString texte, int largeur, double x, double y);
    // Inside the margins, as wide as the inner card.
    void vroGraphicsEtiquetteSetTexte(QString texte);
    void vroGraphicsEtiquetteSetTexte(QString texte, double x, double y);
    void vroGraphicsEtiquetteSetTexte(QString texte, int largeur);
    void vroGraphicsEtiquetteSetTextePosition(double x, double y);
    void vroGraphicsEtiquetteSetTexteLargeur(int largeur);

    // Shows or hides the mark, a 24 x 24 picture from that file (the "ok" mark when the
    // file does not exist), at the card's top-left corner.
    void vroGraphicsEtiquetteSetMarque(bool visible, QString chemin);
    QGraphicsItem *vroGraphicsEtiquetteGetMarqueItem() const;
    // Installs an effect on the card; the one it carried before is deleted.
    void vrographicsEtiquetteSetGraphicsEffect(QGraphicsEffect *effet);
    // Whether a drag step switches a drop shadow on.
    void vroGraphicsEtiquetteAutoriseGraphicsDropEffect(bool autorise);
    bool isGraphicsDropEffect() const;
    // Whether a right press and a double click are reported; the card never zooms itself.
    void vroGraphicsEtiquetteAutoriseZoomOnPress(bool autorise);
    bool isZoomOnPress() const;
    // Whether position changes keep the whole card inside the scene rectangle.
    void vroGraphicsEtiquetteSetContrainte(bool contrainte);

    // The card's position in its parent (the item's pos).
    QPointF getPosition() const;
    void setPosition(QPointF position);

    // The picture and text items, for clients that read the shown picture's size or style
    // the text.
    QGraphicsPixmapItem *getItemImage() const { return m_itemImage; }
    QGraphicsTextItem *getItemTexte() const { return m_itemTexte; }
    QSize getTaille() const { return m_taille; }
    int getMarge() const { return m_marge; }

signals:
    // Left release after the card moved: its top-left position at the press, its centre now.
    void etiquetteMoved(QPointF positionAuClic, QPointF centre);
    void etiquetteClicDroitPressed(QPoint centre);
    void etiquetteClicDroitReleased(QPoint centre);
    void etiquetteClicGauchePressed(QPoint centre);
    void etiquetteClicGaucheReleased(QPoint centre);
    // Declared for clients; never emitted.
    void etiquetteCtrlClicGaucheReleased(QPoint centre);
    void etiquetteDoubleClic(QPoint centre);
    // Every 2000 ms while a press is held without a drag.
    void etiquetteLongClic(QPoint centre);
    // A constrained card in a scene is about to move; carries its centre before the move.
    void etiquetteChange(QGraphicsItem::GraphicsItemChange changement, QVariant valeur);

public slots:
    // Sizes the card and stretches the background to it; picture and text stay.
    virtual void vroGraphicsEtiquetteSetTaille(QSize taille);
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void slotLongClic();
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // The card's rectangle in its parent's coordinates (position and size); the scene's
    // idea of the card's extent is the item's own.
    QRectF boundingRect();

private:
    QPoint centre();
    void installDropShadow(bool enabled);

    bool m_dropEffect = true;
    bool m_zoomOnPress = true;
    QTimer *m_timerLongClic = nullptr;
    bool m_contrainte = false;
    QSize m_taille;
    QString m_cheminFond;
    QString m_cheminImage;
    QPixmap m_pixmapFond;
    // What the label's picture was last scaled from (the background's cache key, the size)
    // and the key of that scaled picture: asked again alike while the label still shows it,
    // the background is not scaled again (the constructor asks twice).
    qint64 m_fondSource = 0;
    QSize m_fondTaille;
    qint64 m_fondAffiche = 0;
    QPixmap m_pixmapImage;
    QSizeF m_tailleImage = QSizeF(-1, -1);
    QPointF m_positionImage;
    QString m_texte;
    QPointF m_positionTexte;
    double m_largeurTexte = 0;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsItem *m_parentItem = nullptr;
    QGraphicsPixmapItem *m_itemImage = nullptr;
    QGraphicsTextItem *m_itemTexte = nullptr;
    QGraphicsPixmapItem *m_itemMarque = nullptr;
    bool m_marque = false;
    int m_marge = 3;
    double m_zRepos = 10.0;
    QPointF m_pointSaisie;
    QPointF m_positionAuClic;
    bool m_debug = false;
};

// Carried by etiquetteChange(), so that queued receivers and spies can hold it.
Q_DECLARE_METATYPE(QGraphicsItem::GraphicsItemChange)

#endif // VIRELOGRAPHICSETIQUETTEV1_H
