/*
 * Grades a finished exercise by its verification count and turns the resulting code into a name
 * and a picture path, keeping no state between calls.
 */
#include "vireloevaluationv1.h"

QString vro::evaluationName(VRO_EVAL code)
{
    // Indexed by the code itself, so the order must follow the enum.
    static const char *const names[] = { "tresbien", "bien", "moyen", "mal", "attente", "rien" };
    if (code < EvalTresBien || code > EvalRien)
        return QString();
    return QString::fromLatin1(names[code]);
}

vro::VRO_EVAL vro::summaryCode(int nbVerifications, bool endedByCorrection)
{
    if (endedByCorrection)
        return EvalRien;
    if (nbVerifications <= 1)
        return EvalTresBien;
    if (nbVerifications == 2)
        return EvalBien;
    if (nbVerifications <= 4)
        return EvalMoyen;
    return EvalMal;
}

QString vro::summaryPicture(VRO_EVAL code)
{
    return QStringLiteral(":/bilan/") + evaluationName(code);
}
