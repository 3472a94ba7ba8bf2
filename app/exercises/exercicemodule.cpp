/*
 * Gives exercises a common way to open their settings and to warn about missing sound devices,
 * keeping no state between calls. Opening ends either with a configuration the caller must delete,
 * or with null once a box is up and the exercise has been told to quit. The delayed and
 * signal-driven boxes are tied to the exercise or its widget, so they are dropped with it.
 */
#include "exercicemodule.h"

#include "vireloexercicev1/virelostatemachinev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedPointer>
#include <QTimer>

namespace ExerciceModule {

float ratioAffichage()
{
    return VireloProgramValuesV1::vroDisplayRatio();
}

QString consigneAvecTete(const QString &consigne)
{
    return QStringLiteral("<tr valign=middle>") + QStringLiteral("<td> ")
           + QStringLiteral(" <img src=\":/evaluation/neutre\"></td>") + QStringLiteral("<td align = right> ")
           + consigne + QStringLiteral("</td>") + QStringLiteral("</tr>");
}

const VireloModuleConfigV1 *ouvreReglages(const QString &moduleDir, VireloModuleConfigV1::Reader lecteur,
                                          VireloStateMachineV1 *exercice)
{
    const QString conf = VireloModuleConfigV1::filePath(moduleDir);
    QString refus;
    // Holds the configuration until take() hands it over; on a refusal it is deleted here on
    // return.
    QScopedPointer<VireloModuleConfigV1> config;
    if (!QFileInfo(moduleDir).isDir() || !QFileInfo(conf).isFile()) {
        refus = QCoreApplication::translate("QMessageBox", "Impossible d'ouvrir le fichier spécifié !");
    } else {
        config.reset(new VireloModuleConfigV1(VireloModuleConfigV1::read(moduleDir, lecteur)));
        refus = config->refus;
    }
    if (!refus.isEmpty()) {
        // Without a parent and shown before the exercise quits: on exit the launcher looks for a
        // visible top-level box, and closes the view at once if it finds none.
        auto *boite = new VireloMessageBoxV1(QCoreApplication::translate("QMessageBox", "Échec"), refus, true, nullptr);
        boite->show();
        exercice->slotQuitterAccueil();
        return nullptr;
    }
    if (config->textesCoupes) {
        // The exercise goes on with the shortened texts; the box only tells why they end short.
        // Shown once the exercise's window is up, over it: a box shown before would end
        // up behind the exercise, holding its keyboard and mouse.
        const QString texte = config->problemMessage();
        // The lambda keeps its own copy of the text, since the caller may delete the configuration
        // before the event loop runs this.
        QTimer::singleShot(0, exercice, [texte] {
            VireloMessageBoxV1::showOverLastWindow(QCoreApplication::translate("QMessageBox", "Attention"), texte);
        });
    }
    return config.take();
}

void ditQuandIlNyAPasDeSon(VireloMultiMediaV1 *lecteur, QWidget *parent)
{
    if (!lecteur)
        return;
    // Lambda connections are not deduplicated: calling this twice for one player would open two
    // boxes. The parent must not be null, as it is the connection's context.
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
