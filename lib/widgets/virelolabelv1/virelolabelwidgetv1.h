#ifndef VIRELOLABELWIDGETV1_H
#define VIRELOLABELWIDGETV1_H

#include <QFrame>

class QGridLayout;
class QScrollArea;
class VireloFlatBoutonV1;

// The frame around a label frame: a scroll area (whose widget the label frame becomes) with
// left and right arrows above it and up and down arrows beside it. The arrows ask the label
// frame to move its selected label; the label frame drives which arrows show and apply. A
// press on the widget deselects the labels.
class VireloLabelWidgetV1 : public QFrame
{
    Q_OBJECT
public:
    explicit VireloLabelWidgetV1(QWidget *parent = nullptr);
    ~VireloLabelWidgetV1() override;

    QScrollArea *scrollArea() const { return m_labelsScrollArea; }

signals:
    void moveSelectedLabelUp();
    void moveSelectedLabelDown();
    void moveSelectedLabelRight();
    void moveSelectedLabelLeft();

public slots:
    void on_btnHaut_clicked();
    void on_btnBas_clicked();
    void on_btnGauche_clicked();
    void on_btnDroite_clicked();
    void btnDroiteSetVisible(bool visible);
    void btnGaucheSetVisible(bool visible);
    void btnHautSetVisible(bool visible);
    void btnBasSetVisible(bool visible);
    void btnDroiteSetEnabled(bool enabled);
    void btnGaucheSetEnabled(bool enabled);
    void btnHautSetEnabled(bool enabled);
    void btnBasSetEnabled(bool enabled);
    void mousePressEvent(QMouseEvent *event) override;

private:
    VireloFlatBoutonV1 *arrow(const QString &name, const QString &picture);

    QGridLayout *m_gridLayout;
    VireloFlatBoutonV1 *m_btnGauche;
    VireloFlatBoutonV1 *m_btnDroite;
    VireloFlatBoutonV1 *m_btnHaut;
    VireloFlatBoutonV1 *m_btnBas;
    QScrollArea *m_labelsScrollArea;
    QWidget *m_scrollAreaWidgetContents;
};

#endif // VIRELOLABELWIDGETV1_H
