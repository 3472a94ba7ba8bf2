#ifndef ORDERJUDGE_H
#define ORDERJUDGE_H

#include "vireloevaluationv1/vireloevaluationv1.h"

#include <QList>
#include <QString>
#include <QStringList>

class QRandomGenerator;

// Judges the order a pupil built in "put the pictures in order", with no board and no
// widget: the steps of the exercise (their pictures and texts), the module's alternative
// orders and the step numbers read zone by zone are all it needs. The exercise shows the
// verdict; the codes of its log line and of its summary come from here too.
class OrderJudge
{
public:
    struct Verdict
    {
        // True when the reading order is the story's or one of the alternatives.
        bool solved = false;
        // Per reading position, whether the step placed there is the one expected there.
        QList<bool> rightCells;
        // The positions whose step is not the expected one.
        int misplaced = 0;
        // The leading run of right positions, from the first zone: these are marked ok when
        // the module asks for the well-placed pictures; every position after it turns red.
        int rightFromStart = 0;
        // What the verification returns to the state machine: 0 on success, otherwise the
        // number of misplaced positions.
        int result = 0;
        // The evaluation the board and the head show right after the verification.
        vro::VRO_EVAL evaluation = vro::EvalAttente;
    };

    // images: the picture files of the exercise's steps, in story order; texts: their texts,
    // compared only when withTexts is set; alternatives: the module's text "2,1,3;1,3,2;".
    OrderJudge(const QStringList &images, const QStringList &texts, bool withTexts, const QString &alternatives);

    // placement: the step number (from 0) of each label, in reading order.
    Verdict judge(const QList<int> &placement) const;

    // Whether the pupil can tell steps a and b apart; false when they show the same picture
    // (and, with texts, the same text).
    bool indistinguishable(int a, int b) const;

    // The evaluation of a verification's log line: the summary code for the verifications so
    // far once the order is right, otherwise "attente".
    static vro::VRO_EVAL logCode(int result, int verifications);
    // The summary code of a finished exercise; a correction gives "rien".
    static vro::VRO_EVAL finishedCode(int verifications, bool correction);
    // The answer of a log line: the step numbers from 1, in reading order, "2,1,3".
    static QString logAnswer(const QList<int> &placement);
    // The expected answer of a log line: "1,2,...,n;" followed by the alternatives as stored.
    static QString logExpected(int n, const QString &alternatives);

    // The zone of each of n labels for a deal (label number -> zone): zones 1 to n, never all
    // in story order, so zone 0 stays free; fewer than two labels stay in their own zone.
    static QList<int> deal(int n, QRandomGenerator &random);

private:
    QStringList m_images;
    QStringList m_texts;
    bool m_withTexts = false;
    QString m_alternatives;
};

#endif // ORDERJUDGE_H
