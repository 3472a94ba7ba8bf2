#ifndef VIRELOPROXYSETTINGSFILE_H
#define VIRELOPROXYSETTINGSFILE_H

class QObject;
class QSettings;

namespace VireloProxySettingsFile {

// The settings file that keeps the proxy configuration and the proxy login, its group "proxy"
// begun; the caller owns it unless it gives a parent.
QSettings *open(QObject *parent = nullptr);

} // namespace VireloProxySettingsFile

#endif // VIRELOPROXYSETTINGSFILE_H
