#include "exercicemodule.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloexercicev1/virelostatemachinev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace ExerciceModule {

float ratioAffichage()
{
    const VireloApplicationV1 *app = vroApp();
    return app ? app->getDisplayRatio() : 1.0f;
}

QString consigneAvecTete(const QString &consigne)
{
    return QStringLiteral("<tr valign=middle>") + QStringLiteral("<td> ")
           + QStringLiteral(" <img src=\":/evaluation/neutre\"></td>") + QStringLiteral("<td align = right> ")
           + consigne + QStringLiteral("</td>") + QStringLiteral("</tr>");
}

QSettings *ouvreReglages(const QString &moduleDir, VireloStateMachineV1 *exercice)
{
    const QString conf = moduleDir + QStringLiteral("/conf/modules.conf");
    if (!QFileInfo(moduleDir).isDir() || !QFileInfo(conf).isFile()) {
        auto *boite = new VireloMessageBoxV1(QCoreApplication::translate("QMessageBox", "Échec"),
                                             QCoreApplication::translate("QMessageBox", "Impossible d'ouvrir le fichier spécifié !"),
                                             true, nullptr);
        boite->show();
        exercice->slotQuitterAccueil();
        return nullptr;
    }
    auto *settings = new QSettings(conf, QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    return settings;
}

} // namespace ExerciceModule
