#ifndef VIRELOEXERCICEV1_H
#define VIRELOEXERCICEV1_H

#include "vireloexercicecommonv1/vireloexercicecommonv1.h"

#include <QObject>
#include <QRandomGenerator>
#include <QString>

class QWidget;
class VireloExerciceWidgetAireDeTravailV1;
class VireloExerciceWidgetMessageV1;
class VireloExerciceWidgetTelecommandeV1;

// The root of every exercise: a QObject carrying the exercise log record, owning the three
// widgets every exercise shows (work area, remote control, message pop-up), which stand in
// the host widget and are deleted with the exercise.
class VireloExerciceV1 : public QObject, public VireloExerciceCommonV1
{
    Q_OBJECT
public:
    // Builds the three widgets hidden in the host widget and seeds the pseudo-random
    // generator the exercises deal and shuffle with.
    explicit VireloExerciceV1(QWidget *parent);
    // The pseudo-random generator the exercises deal and shuffle with, one for the process.
    static QRandomGenerator &vroRandom();
    // Seeds it from the clock (the low 16 bits of the milliseconds since the epoch), as
    // every exercise does when it starts.
    static void vroSeedRandom();
    ~VireloExerciceV1() override;

    // Stores the level in the record and shows that level's picture on the remote control.
    void setVroLevel(const QString &level) override;
    // Stores the total number of questions in the record.
    void setVroNbTotalQuestions(int total) override;
    // Withdrawn: keeps nothing and warns.
    virtual void setVroThemeTeteTelecommande(QString theme);
    // Gives the remote control an evaluation head name; anything but "tresbien", "bien",
    // "moyen", "mal", "attente" or "rien" (exactly) changes nothing.
    virtual void setVroTeteTelecommande(QString head);
    // The percentage count / total, with the head and evaluation code it earns against the
    // "seuils" thresholds; -1 and nothing else when total is 0.
    virtual double vroEvaluer(int count, int total);
    virtual void setVroNiveauStyle(QString style);
    // Tells, in a framework message box over parent, that the module holds no exercise of
    // that kind.
    virtual void vroAfficheExerciceAbsent(QString kind, QWidget *parent);

    VireloExerciceWidgetTelecommandeV1 *getVroExerciceTelecommande() const { return m_telecommande; }
    VireloExerciceWidgetAireDeTravailV1 *getVroExerciceAireDeTravail() const { return m_aireDeTravail; }
    VireloExerciceWidgetMessageV1 *getVroExerciceMessage() const { return m_message; }
    QString getVroLangue() const { return m_langue; }
    void setVroLangue(const QString &langue) { m_langue = langue; }
    QString getVroNiveauStyle() const { return m_niveauStyle; }

public slots:
    // Closes the exercise as its quit pop-up's Fermer would.
    void slotVroFermerExercice();

protected:
    VireloExerciceWidgetAireDeTravailV1 *m_aireDeTravail = nullptr;
    VireloExerciceWidgetTelecommandeV1 *m_telecommande = nullptr;
    VireloExerciceWidgetMessageV1 *m_message = nullptr;

private:
    QString m_langue;
    QString m_niveauStyle;
};

#endif // VIRELOEXERCICEV1_H
