/*
 * Starts a timer at construction that ends in QWidget::close(), so the deleteOnClose choice still
 * decides whether closing also deletes the box. A delay of 0 or less leaves the timer stopped.
 */
#include "virelomessageboxpulsev1.h"

#include <QTimer>

VireloMessageBoxPulseV1::VireloMessageBoxPulseV1(QString titre, QString texte, bool deleteOnClose,
                                                 int millisecondes, QWidget *parent)
    : VireloMessageBoxV1(titre, texte, deleteOnClose, parent),
      m_timer(new QTimer(this))
{
    if (millisecondes > 0) {
        connect(m_timer, &QTimer::timeout, this, &QWidget::close);
        m_timer->start(millisecondes);
    }
}

VireloMessageBoxPulseV1::~VireloMessageBoxPulseV1()
{
    m_timer->deleteLater();
}
