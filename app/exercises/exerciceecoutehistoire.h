#ifndef EXERCICEECOUTEHISTOIRE_H
#define EXERCICEECOUTEHISTOIRE_H

#include "vireloexercicev1/virelocommonstatesv1.h"
#include "virelomultimediav1/virelomediamedias.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class VireloModuleConfigV1;
class QWidget;
class VireloFlatBoutonV1;
class VireloMultiMediaV1;

// "Écoute l'histoire": the module's story as a slide show, each step of each exercise a
// slide with its picture, its text and its sound. Once the pupil has recorded the story
// ("Enregistre-toi"), the presentation offers the module's own sounds ("Fichier original")
// or the pupil's voice ("Mon Fichier", with the signed-in user's avatar). Its one log line
// says the story was listened to; it is pushed when the exercise closes.
class ExerciceEcouteHistoire : public VireloCommonStatesV1
{
    Q_OBJECT
public:
    // Reads the module in moduleDir and starts; a module that cannot be read is told in a
    // framework message box and the exercise ends at once, without a log.
    ExerciceEcouteHistoire(QWidget *parent, QString moduleDir);
    ~ExerciceEcouteHistoire() override;

    // Nothing to judge: both give 0.
    int verifieReponse() override;
    int donneReponse() override;

signals:
    // Emitted by the destructor, after the log was pushed.
    void exerciseExited();

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresenteSequenceExited() override;
    void slotQuestionEntered() override;
    void slotQuitter() override;
    // The module's sounds, or the pupil's recordings, in the player; leaves the
    // presentation when it is still up.
    void slotPlayOriginalSound();
    void slotPlayUserSound();

private:
    using VireloCommonStatesV1::setDimensionsWidgets;
    void setDimensionsWidgets(float ratio);
    void construisLog();
    bool histoireEnregistree() const;
    // The slides of every step of every exercise, with the module's sounds or the pupil's.
    QList<VireloMediaMedias> diapositives(bool enregistrements);
    void joue(bool enregistrements);

    QWidget *m_parent;
    QString m_moduleDir;
    const VireloModuleConfigV1 *m_settings = nullptr;
    QString m_className;
    QMap<int, QString> m_niveaux;
    VireloMultiMediaV1 *m_lecteur = nullptr;
    QPointer<VireloFlatBoutonV1> m_boutonOriginal;
    QPointer<VireloFlatBoutonV1> m_boutonUtilisateur;
};

#endif // EXERCICEECOUTEHISTOIRE_H
