#ifndef VIRELOSTARTUPCONSTANTSV1_H
#define VIRELOSTARTUPCONSTANTSV1_H

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

#include <QString>

// The constants every source file of the program shares. The service addresses are
// deployment settings (see VireloNetworkSettingsV1), so they are read when used rather than
// frozen before the settings can be read.

// The school server's domain: a login naming it after "@" switches to the school endpoints.
inline QString vroSchoolServerDomain() { return VireloNetworkSettingsV1::schoolServerDomain(); }
// "http://<school host>:8082/solvane-webadmin-xml/"
inline QString vroSchoolWebadminXml() { return VireloNetworkSettingsV1::schoolWebadminXml(); }
// "http://<school host>/solvane-webadmin-files/"
inline QString vroSchoolWebadminFiles() { return VireloNetworkSettingsV1::schoolWebadminFiles(); }
// The platform's web-administration XML-RPC base on the internet (HTTPS, ending with "/").
inline QString vroWebadminXml() { return VireloNetworkSettingsV1::webadminXml(); }
// The platform's file service base on the internet (HTTPS, ending with "/").
inline QString vroWebadminFiles() { return VireloNetworkSettingsV1::webadminFiles(); }

static const QString vroStyleGreen = QStringLiteral("background-color: #00ff00");
static const QString vroStyleRed = QStringLiteral("background-color: #ff0000");
static const QString vroStylePeach = QStringLiteral("background-color: #FFDAB9");
static const QString vroStyleCoral = QStringLiteral("background-color: #FF7F50");
static const QString vroStyleGray = QStringLiteral("background-color: #CCCCCC");
static const QString vroStyleWhite = QStringLiteral("background-color: #FFFFFF");

#endif // VIRELOSTARTUPCONSTANTSV1_H
