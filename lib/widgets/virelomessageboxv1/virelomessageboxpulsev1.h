#ifndef VIRELOMESSAGEBOXPULSEV1_H
#define VIRELOMESSAGEBOXPULSEV1_H

#include "virelomessageboxv1.h"

class QTimer;

// A message box that closes itself after a delay.
class VireloMessageBoxPulseV1 : public VireloMessageBoxV1
{
    Q_OBJECT
public:
    // As the message box; with milliseconds above 0 the box closes itself after that delay.
    VireloMessageBoxPulseV1(QString titre, QString texte, bool deleteOnClose, int millisecondes,
                            QWidget *parent = nullptr);
    ~VireloMessageBoxPulseV1() override;

private:
    QTimer *m_timer;
};

#endif // VIRELOMESSAGEBOXPULSEV1_H
