/*
 * Opens the proxy settings under fixed names, independent of the application's own organisation
 * and application names.
 */
#include "vireloproxysettingsfile.h"

#include <QSettings>

namespace VireloProxySettingsFile {

QSettings *open(QObject *parent)
{
    auto *settings = new QSettings(QStringLiteral("virelo"), QStringLiteral("VireloProxySettings"), parent);
    settings->beginGroup(QStringLiteral("proxy"));
    return settings;
}

} // namespace VireloProxySettingsFile
