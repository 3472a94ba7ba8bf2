#ifndef EXERCICEENREGISTRE_H
#define EXERCICEENREGISTRE_H

#include "vireloexercicev1/virelocommonstatesv1.h"
#include "virelomultimediav1/virelomediamedias.h"
#include "virelomultimediav1/virelomultimediav1.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class VireloModuleConfigV1;
class QWidget;
class VireloFileV1;
class VireloMessageBoxV1;

// "Enregistre-toi": the pupil goes through the pictures of the module's story, chapter by
// chapter, records himself telling each one into "data/sound_<chapter>_<picture>.ogg" of
// the unpacked module, and may listen to a chapter or to the whole story told in his own
// voice. The unpacked module goes when the module is closed, so recordings are kept only
// by saving the module: the exercise asks before it lets them go.
class ExerciceEnregistre : public VireloCommonStatesV1
{
    Q_OBJECT
public:
    // Reads the module in moduleDir and starts; a module that cannot be read is told in a
    // framework message box and the exercise ends at once. module is the host's package
    // object, which receives the list of files to save.
    ExerciceEnregistre(QWidget *parent, QString moduleDir, QSharedPointer<VireloFileV1> module);
    ~ExerciceEnregistre() override;

    // Never called by this exercise's states: no answer is judged.
    int verifieReponse() override;
    int donneReponse() override;

    // The recording file of a picture: "<moduleDir>/data/sound_<exercise>_<step>.ogg",
    // exercise from 0, step from 1.
    static QString cheminEnregistrement(const QString &moduleDir, int exercice, int etape);

    // Whether ending the exercise ends the program (the direct road, the default) or only
    // brings the host back (the home page): the save question says which.
    void setFermeLeProgramme(bool fermeLeProgramme);

signals:
    // Emitted by the destructor.
    void exerciseExited();
    // The pupil wants the module saved with his recordings; the host saves it (the module
    // object holds the file list) and answers with slotSauvegardeTerminee().
    void signalExerciceEnregistreSaveRequested();

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresenteSequenceExited() override;
    void slotRealisationExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
    void slotAfficheVerificationQuestionEntered() override;
    void slotFinVerificationQuestionEntered() override;
    void slotBilanExerciceEntered() override;
    void slotBilanExerciceExited() override;
    void slotBilanSequenceEntered() override;
    // Follows the player: "Image suivante" is usable only once it has stopped.
    void slotMultiMediaStateChanged(VireloMultiMediaV1::enumPlayerState state);
    // Sortie: after a summary, also asks whether to save the recordings.
    void slotQuitter() override;
    // "Oui" to a summary's question: the chapter or the story in the pupil's voice.
    void slotPlayExercise();
    // The host's answer to signalExerciceEnregistreSaveRequested(): the recordings are in
    // the saved module (true), which the pupil is told with where it went (emplacement), or
    // still only in the unpacked one (false, the host said why).
    void slotSauvegardeTerminee(bool sauvegarde, const QString &emplacement = QString());

private slots:
    // Fermer of the quit pop-up: asks first when recordings would be lost.
    void slotFermer();
    void slotSauvegarder();
    void slotNePasSauvegarder();

private:
    using VireloCommonStatesV1::setDimensionsWidgets;
    // Lays out the work area, the remote control, the player and the heads for a ratio.
    void setDimensionsWidgets(float ratio);
    void construisLog();
    void metEnModeEnregistrement();
    void poseQuestion(const QString &texte, bool ouiSeulement);
    // Every file of the module's "data" (with its sub-folders) and "conf" folders.
    QStringList fichiersDuModule() const;
    // Asks the save question, as a child of the host so that it can be answered while the
    // quit pop-up has the work area disabled.
    void demandeSauvegarde();
    void signaleEchecSauvegarde();
    QAbstractButton *bouton(const char *nom) const;

    QWidget *m_parent;
    QSharedPointer<VireloFileV1> m_module;
    QString m_moduleDir;
    const VireloModuleConfigV1 *m_settings = nullptr;
    QString m_className;
    QMap<int, QList<VireloMediaMedias>> m_etapes;
    QList<VireloMediaMedias> m_histoire;
    bool m_texteVisible = false;
    // A summary was reached since the save question was last asked.
    bool m_enregistrements = false;
    // A recording was made since the module was last saved (or the pupil said not to).
    bool m_nonSauvegardes = false;
    // Fermer waits for the save's answer before the exercise ends.
    bool m_fermetureDemandee = false;
    bool m_fermeLeProgramme = true;
    // The player records (record mode) rather than plays the story back.
    bool m_modeEnregistrement = true;
    VireloMultiMediaV1 *m_lecteur = nullptr;
    QPointer<VireloMessageBoxV1> m_boiteQuestion;
    QPointer<VireloMessageBoxV1> m_boiteSauvegarde;
    QString m_logQuestion;
    QString m_logReponse;
    QString m_logAttendu;
    QString m_logDuree;
    int m_logScore = -1;
    QMap<int, QString> m_niveaux;
};

#endif // EXERCICEENREGISTRE_H
