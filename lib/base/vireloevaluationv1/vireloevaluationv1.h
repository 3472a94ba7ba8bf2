#ifndef VIRELOEVALUATIONV1_H
#define VIRELOEVALUATIONV1_H

#include <QString>

// The evaluation codes of the exercises and their summary table. Nothing but Qt's strings:
// the board's cells, the exercise framework and the exercises all judge with them.
namespace vro {
// The evaluation code of an exercise or a log line; each code names a head picture.
using VRO_EVAL = int;
enum VroEvaluationCode : int {
    EvalTresBien = 0,
    EvalBien = 1,
    EvalMoyen = 2,
    EvalMal = 3,
    EvalAttente = 4, // no result yet: a new record's code
    EvalRien = 5     // the correction gave the answer, or the child gave up
};
// "tresbien", "bien", "moyen", "mal", "attente" or "rien"; empty outside 0 to 5.
QString evaluationName(VRO_EVAL code);
// The summary code of a finished exercise: 0 or 1 verifications give 0, 2 give 1, 3 or 4
// give 2, 5 or more give 3; an exercise ended by a correction gives 5.
VRO_EVAL summaryCode(int nbVerifications, bool endedByCorrection);
// The summary picture a code names: ":/bilan/" followed by the code's name.
QString summaryPicture(VRO_EVAL code);
} // namespace vro

#endif // VIRELOEVALUATIONV1_H
