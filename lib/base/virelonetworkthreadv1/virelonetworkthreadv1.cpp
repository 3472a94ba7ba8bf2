#include "virelonetworkthreadv1.h"

#include <QDesktopServices>

VireloNetworkThreadV1::VireloNetworkThreadV1(QUrl url, QObject *parent) : QThread(parent), m_url(url)
{
    // Connected here rather than in run(): the connection then exists before the thread can
    // finish, and the object is deleted by the event loop of the thread that created it.
    connect(this, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
}

VireloNetworkThreadV1::~VireloNetworkThreadV1()
{
    wait();
}

void VireloNetworkThreadV1::run()
{
    QDesktopServices::openUrl(m_url);
}
