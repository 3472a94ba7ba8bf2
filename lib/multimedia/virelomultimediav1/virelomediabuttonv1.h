#ifndef VIRELOMEDIABUTTONV1_H
#define VIRELOMEDIABUTTONV1_H

#include <QList>
#include <QPointer>
#include <QSize>

#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelomediamedias.h"

class VireloMultiMediaV1;

// A small flat button in a corner of a picture or a text: its click shows its media in a
// slide-show façade, built on the first click and handed to the owner through a signal.
class VireloMediaButtonV1 : public VireloFlatBoutonV1
{
    Q_OBJECT
public:
    VireloMediaButtonV1(QWidget *parent, QWidget *multimediaParent, QList<VireloMediaMedias> medias,
                        int ttsLanguage, bool textVisible);
    ~VireloMediaButtonV1() override;

    // The button's fixed size; the button stays where it is.
    void setTaille(int width, int height);

signals:
    // The façade is shown (the same one at every click while it lives).
    void signalVroButtonMultiMediaWidgetCreated(VireloMultiMediaV1 *multimedia);

public slots:
    void slotVroShowMultiMedia();

private:
    QList<VireloMediaMedias> m_medias;
    QSize m_size;
    int m_ttsLanguage;
    bool m_textVisible;
    QPointer<VireloMultiMediaV1> m_multimedia;
    QPointer<QWidget> m_multimediaParent;
};

#endif // VIRELOMEDIABUTTONV1_H
