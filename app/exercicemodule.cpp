/*
 * Helpers the exercises share: the display scale, the instruction's markup, the opening of the
 * module's settings and the no-sound message. They hold no state; ouvreReglages and
 * ditQuandIlNyAPasDeSon act on the exercise, player or parent passed to them.
 */
#include "exercicemodule.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloexercicev1/virelostatemachinev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomultimediav1.h"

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
    // Both tests come before QSettings is built, since it reports no error for a missing file and
    // would just read as empty.
    if (!QFileInfo(moduleDir).isDir() || !QFileInfo(conf).isFile()) {
        auto *boite = new VireloMessageBoxV1(QCoreApplication::translate("QMessageBox", "Échec"),
                                             QCoreApplication::translate("QMessageBox", "Impossible d'ouvrir le fichier spécifié !"),
                                             true, nullptr);
        boite->show();
        // The exercise is told to leave before null is returned, so the caller has only to stop
        // its own setup.
        exercice->slotQuitterAccueil();
        return nullptr;
    }
    auto *settings = new QSettings(conf, QSettings::IniFormat);
    // Set before any value is read, as the Ini format does not take the file for UTF-8 by default.
    settings->setIniCodec("UTF-8");
    return settings;
}

void ditQuandIlNyAPasDeSon(VireloMultiMediaV1 *lecteur, QWidget *parent)
{
    if (!lecteur)
        return;
    // parent is also the connection's context: Qt drops the link when parent is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(lecteur, &VireloMultiMediaV1::signalVroMultiMediaNoSoundDevice, parent, [parent](bool enregistrement) {
        const QString texte = enregistrement
                ? QCoreApplication::translate("ExerciceModule",
                                              "Aucun micro n'est branché sur cet ordinateur : rien ne peut être enregistré.")
                : QCoreApplication::translate("ExerciceModule",
                                              "Aucun haut-parleur ni casque n'est disponible sur cet ordinateur : rien ne peut être écouté.");
        auto *boite = new VireloMessageBoxV1(QCoreApplication::translate("ExerciceModule", "Pas de son"), texte, true, parent);
        boite->show();
        boite->raise();
    });
}

} // namespace ExerciceModule
