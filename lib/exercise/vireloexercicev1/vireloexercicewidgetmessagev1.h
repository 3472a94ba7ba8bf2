#ifndef VIRELOEXERCICEWIDGETMESSAGEV1_H
#define VIRELOEXERCICEWIDGETMESSAGEV1_H

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "vireloexercicepicturesv1.h"

#include "virelomultimediav1/virelomediamedias.h"

class QEvent;
class QFrame;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QShowEvent;
class QSpacerItem;
class QTextEdit;
class QVBoxLayout;
class Ui_VireloExerciceWidgetMessageV1;
class VireloMultiMediaV1;

// The message pop-up of an exercise: a title, an instruction in rich text, an optional
// player bar for the instruction's sound and an optional exercise text, stacked in a frame
// that a graphics scene lays over a background picture. In picture mode (the default) the
// pop-up is transparent and sized on its background; in plain mode it takes the configured
// style sheet and two thirds of its host's width. A click (but on one of its buttons) or a key
// release on it hides it.
class VireloExerciceWidgetMessageV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloExerciceWidgetMessageV1(QWidget *parent = nullptr);
    ~VireloExerciceWidgetMessageV1() override;

    // The title, shown centred in large bold letters.
    void setTitre(QString titre);
    // The instruction (HTML); an empty one hides the instruction and the line under the title.
    void setConsigne(QString html);
    // The exercise text (HTML); an empty one hides it and the line above it.
    void setTexteExercice(QString html);
    // The instruction's sound (or picture, or text): the player bar shows exactly while the
    // item is not empty. Does not play it; keeps the pop-up shown when it was.
    void setMultimedia(VireloMediaMedias media);
    // Shows or hides the exercise text; in picture mode takes the large or the small
    // background accordingly, and lays out again.
    void setTexteExerciceVisible(bool visible);
    // Loads the background picture and lays out again.
    void setImageFond(QString chemin);
    // Lays out again.
    void relayout();
    // Picture mode (true) or plain mode with the configured style sheet (false).
    void setTransparent(bool transparent);
    bool isTransparent() const;
    // Makes clicks and key releases hide the pop-up.
    void setHideOnClick();

signals:
    // The player changed state or its output was switched.
    void signalVroExerciceWidgetMessageMultimediaEvent();

public slots:
    // Sizes the pop-up and its content from the background (or the host) and the display
    // ratio; rescales the instruction's pictures when the ratio changed.
    void setDimensionsWidget();
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The HTML with the width (height) of its first picture multiplied by the factor; the
    // attribute is added from the picture's own size when the tag has none.
    QString scaleImgWidthHtml(QString html, float factor);
    QString scaleImgHeightHtml(QString html, float factor);
    // Hides the pop-up.
    void btnFermer_clicked();
    // Repaints the pop-up.
    void slotRepaintParent();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString scaleImgHtml(QString html, float factor, const QString &attribut);
    // Whether an enabled button of the content stands under that point of the view.
    bool enabledButtonAt(const QPoint &viewportPos) const;

    Ui_VireloExerciceWidgetMessageV1 *ui;
    QGraphicsScene *m_scene;
    QGraphicsPixmapItem *m_itemFond;
    QPixmap m_pixmapFond;
    VireloScaledPictureV1 m_fondAuRatio;
    QFrame *m_frPrincipale;
    QVBoxLayout *m_vLayout;
    QLabel *m_lbTitre;
    QLabel *m_lbSeparationTitre;
    QTextEdit *m_teConsigne;
    QFrame *m_frameLecteur;
    QLabel *m_lbSeparationConsigne;
    QFrame *m_frameVide;
    QTextEdit *m_teTextExercice;
    QSpacerItem *m_spacer;
    VireloMultiMediaV1 *m_lecteur;
    float m_dernierRatio;
    bool m_hideOnClick;
    bool m_transparent;
    QWidget *m_hote;
    QString m_styleSheetPlain;
};

#endif // VIRELOEXERCICEWIDGETMESSAGEV1_H
