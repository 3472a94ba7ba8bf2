#ifndef VIRELOLOADINGANIMATIONV1_H
#define VIRELOLOADINGANIMATIONV1_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include "virelosingletonv1/virelosingletonv1.h"

class QGraphicsColorizeEffect;
class QLabel;
class QMovie;
class QVBoxLayout;

// The program's one waiting overlay, reached through instance(). While a long operation
// runs, a caller covers a widget with it: the widget is disabled and tinted gray, and an
// animation with an optional caption turns in its middle until the caller stops it.
// If a covered widget is destroyed the overlay goes with it, and the next instance()
// builds a fresh one.
class VireloLoadingAnimationV1 : public QWidget,
                                 public VireloSingleton::VireloSingletonV1<VireloLoadingAnimationV1>
{
    Q_OBJECT
    friend class VireloSingleton::VireloSingletonV1<VireloLoadingAnimationV1>;

public:
    ~VireloLoadingAnimationV1() override;

    // Covers the widget and shows the caption (an empty caption keeps the previous one).
    void start(QWidget *widget, QString caption = QString());
    // Uncovers the widget and hides the overlay.
    void stop(QWidget *widget);

    // Keeps the overlay centred when a watched widget is resized.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VireloLoadingAnimationV1();
    void centre();

    QPointer<QMovie> m_movie;
    QPointer<QLabel> m_pictureLabel;
    QPointer<QGraphicsColorizeEffect> m_tint;
    QString m_caption;
    QVBoxLayout *m_layout;
    QLabel *m_captionLabel;
    QPointer<QWidget> m_covered;
};

#endif // VIRELOLOADINGANIMATIONV1_H
