#ifndef VIRELOPLUGINLOADERV1_H
#define VIRELOPLUGINLOADERV1_H

#include "virelosingletonv1/virelosingletonv1.h"

#include <QList>
#include <QObject>

// The plugins loaded at start-up (root components of the files in "<app dir>/plugins").
class VireloPluginLoaderV1 : public VireloSingleton::VireloSingletonV1<VireloPluginLoaderV1>
{
public:
    QList<QObject *> plugins() const { return m_plugins; }
    void setPlugins(const QList<QObject *> &plugins) { m_plugins = plugins; }

private:
    friend class VireloSingleton::VireloSingletonV1<VireloPluginLoaderV1>;
    VireloPluginLoaderV1() = default;
    QList<QObject *> m_plugins;
};

#endif // VIRELOPLUGINLOADERV1_H
