#include "vireloidentitesv1.h"

VireloIdentitesV1::VireloIdentitesV1(QObject *parent)
    : QObject(parent)
{
}

VireloIdentitesV1::~VireloIdentitesV1() = default;

void VireloIdentitesV1::vroReset()
{
    m_fields.clear();
}

void VireloIdentitesV1::slotSetFromNetworkReply(QVariant &value, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    m_fields = value.toMap();
    emit signalLoaded();
}
