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
    // Builds those three widgets, hidden, in the host ahead of the exercise, which needs its
    // module first: the next exercise made in that host takes them as they are instead of
    // building its own (the direct launch builds them while its module unpacks). Once per
    // host: a second call before an exercise took the first widgets does nothing.
    static void vroPrepareFrame(QWidget *parent);
    // Connects the process's session bus on a worker, once: Qt's X11 platform asks for it
    // the first time a widget's text changes (its accessibility bridge), and waits for the
    // connection, or for the bus's start on demand where the session has none. Made
    // beforehand, the frame's first caption finds it made. Nothing on other platforms, which
    // never ask for it.
    static void vroPrepareSessionBus();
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
    struct Frame;
    static Frame makeFrame(QWidget *parent);

private:
    QString m_langue;
    QString m_niveauStyle;
};

#endif // VIRELOEXERCICEV1_H
