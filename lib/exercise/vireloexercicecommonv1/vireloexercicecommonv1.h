#ifndef VIRELOEXERCICECOMMONV1_H
#define VIRELOEXERCICECOMMONV1_H

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

// The evaluation codes and the summary table (vro::VRO_EVAL, vro::summaryCode, ...).
#include "vireloevaluationv1/vireloevaluationv1.h"

class QObject;
class VireloExerciceLogsV1;

// One log line: "exerciceName", "level", "score", "nbTotalQuestions", "nbPrintedQuestions",
// "question", "answer", "evaluation", and, when not empty, "expected", "skill",
// "answerDuration", "answerIntermediate", "answerProposed".
using VroLogLine = QHash<QString, QString>;
// Log lines under the keys 0, 1, 2, ... in the order they were written.
using VroLogTable = QHash<int, VroLogLine>;

// The exercise log record, second base of every exercise: what identifies the running
// exercise in the logs, the question counters the exercise state machine advances, the
// current evaluation code and the log table that is pushed to the platform's logging
// service as the exercise closes. Not a QObject; it posts its events to its owner.
class VireloExerciceCommonV1
{
public:
    // Empty name, level and skill, no question, evaluation 4 ("attente"), no log line; the
    // owner (the exercise object) receives the posted events and is not owned.
    explicit VireloExerciceCommonV1(QObject *owner);
    virtual ~VireloExerciceCommonV1();

    // With an empty name every log line; otherwise the lines of that exercise name
    // (case counts), renumbered from 0 in the order of their keys.
    virtual VroLogTable getVroLogs(const QString &exerciceName);

    virtual const QHash<int, VroLogLine> &getVroLines();
    virtual void setVroLines(const QHash<int, VroLogLine> &lines);
    // The criteria last written by setVroLogsFilter(); nothing applies them.
    virtual const QHash<QString, QString> &getVroLogsFilter();
    virtual void setVroTextsByLine(const QHash<int, QHash<int, QString>> &texts);

    virtual const QHash<int, QString> &getVroTextsA();
    virtual void setVroTextsA(const QHash<int, QString> &texts);
    virtual const QHash<QString, QString> &getVroValuesA();
    virtual void setVroValuesA(const QHash<QString, QString> &values);
    virtual const QHash<QString, QString> &getVroValuesB();
    virtual void setVroValuesB(const QHash<QString, QString> &values);
    virtual const QHash<int, QString> &getVroTextsB();
    virtual void setVroTextsB(const QHash<int, QString> &texts);
    virtual const QHash<int, QString> &getVroTextsC();
    virtual void setVroTextsC(const QHash<int, QString> &texts);
    virtual const QHash<int, QString> &getVroTextsD();
    virtual void setVroTextsD(const QHash<int, QString> &texts);
    virtual const QHash<int, QString> &getVroTextsE();
    virtual void setVroTextsE(const QHash<int, QString> &texts);

    // While the user is signed in, sends the log table with the module name to the product
    // server (fire and forget; a failure is written to the program's log); then posts an
    // event of type 1000 to the owner in every case.
    virtual void vroPushLogs(const QString &moduleName);
    virtual void vroPostEvent1001();
    // Stores the level and the level-change flag, then posts an event of type 1009.
    virtual void setVroLevelChange(const QString &level, bool levelChange);
    virtual void vroPostEvent1002();
    virtual void vroPostEvent1003();
    virtual void vroPostEvent1004();
    virtual void vroPostEvent1005();
    virtual void vroPostEvent1006();
    virtual void vroPostEvent1007();
    virtual void vroPostEvent1008();

    // Appends one log line under the key equal to the number of lines already there. The
    // optional fields are written only when they hold at least one character.
    virtual void setVroLineLog(const QString &question, const QString &answer, int score,
                               int nbPrintedQuestions, int evaluation, const QString &expected,
                               const QString &answerDuration, const QString &answerIntermediate,
                               const QString &answerProposed);
    // Writes the "login", "group", "dateBegin", "dateEnd" ("yyyy-MM-dd", empty for an invalid
    // date), "evaluation" and "skill" criteria; other criteria stay.
    virtual void setVroLogsFilter(const QDate &dateBegin, const QDate &dateEnd, const QString &login,
                                  const QString &group, const QString &evaluation, const QString &skill);
    // Empties the log table: the next line gets key 0.
    virtual void clearVroLogs();

    virtual void setVroExerciceName(const QString &name);
    virtual void setVroEvaluation(const vro::VRO_EVAL &evaluation);
    virtual void setVroLevel(const QString &level);
    virtual void setVroNbTotalQuestions(int total);
    virtual void setVroSkill(const QString &skill);

    virtual const QString &getVroExerciceName();
    virtual const vro::VRO_EVAL &getVroEvaluation();
    virtual const QString &getVroLevel();
    virtual int getVroNbTotalQuestions();
    virtual const QString &getVroSkill();
    virtual bool getVroLevelChange();

    QHash<int, QHash<int, QString>> getVroTextsByLine() const;
    void setVroLevelChangeFlag(bool levelChange);
    // Appends, for every line of that exercise name, the list of its values as a row; with an
    // empty name adds nothing. Returns the number of rows (or of log lines for an empty name).
    int buildVroLogRows(const QString &exerciceName);
    // The values of one row, all of them or those of the named columns (positions taken from
    // the keys of log line 0; a column that cannot be found gives an empty text).
    QStringList getVroLogRow(int row, const QStringList &columns);

    // The log sender, for the exercise's tests and its own clean-up.
    VireloExerciceLogsV1 *getVroLogSender() const { return m_logSender; }

protected:
    void postOwnerEvent(int type);

    int m_nbQuestionsPosees = 0;
    QString m_exerciceName;
    int m_numQuestion = 0;
    int m_nbTotalQuestions = 0;
    QString m_level;
    QString m_skill;
    VroLogTable m_logs;
    QHash<int, QHash<int, QString>> m_textsByLine;
    vro::VRO_EVAL m_evaluation = vro::EvalAttente;
    QObject *m_owner = nullptr;
    QHash<int, QStringList> m_logRows;
    QHash<int, VroLogLine> m_lines;
    QHash<int, QString> m_textsA;
    QHash<QString, QString> m_valuesA;
    QHash<QString, QString> m_valuesB;
    QHash<int, QString> m_textsB;
    QHash<int, QString> m_textsC;
    QHash<int, QString> m_textsD;
    QHash<int, QString> m_textsE;
    QHash<QString, QString> m_logsFilter;
    bool m_levelChange = true;
    VireloExerciceLogsV1 *m_logSender = nullptr;

private:
    VireloExerciceCommonV1(const VireloExerciceCommonV1 &) = delete;
    VireloExerciceCommonV1 &operator=(const VireloExerciceCommonV1 &) = delete;
};

#endif // VIRELOEXERCICECOMMONV1_H
