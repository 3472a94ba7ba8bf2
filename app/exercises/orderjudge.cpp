/*
 * Decides whether a pupil's sequence of steps is acceptable and derives from it the marks, the
 * count of errors and the evaluation. The story's order is tried first and the alternatives only
 * after a failure, both with the same test for look-alike steps. An instance is not changed by
 * judging, so it can judge many attempts. The static helpers turn results into log texts and
 * codes, and deal the labels out.
 */
#include "orderjudge.h"

#include "virelofilev1/virelofilev1.h"

#include <QFileInfo>
#include <QRandomGenerator>

OrderJudge::OrderJudge(const QStringList &images, const QStringList &texts, bool withTexts, const QString &alternatives)
    : m_images(images)
    , m_texts(texts)
    , m_withTexts(withTexts)
    , m_alternatives(alternatives)
{
}

bool OrderJudge::indistinguishable(int a, int b) const
{
    // Comes before the range check, so equal numbers match whatever their value, without touching
    // the files.
    if (a == b)
        return true;
    // Two steps showing the same picture (one file twice, or two files of the same content)
    // and, where texts are shown, the same text: the pupil cannot tell them apart, so either
    // may stand in the other's place.
    if (a < 0 || b < 0 || a >= m_images.size() || b >= m_images.size())
        return false;
    if (m_withTexts && m_texts.value(a) != m_texts.value(b))
        return false;
    const QFileInfo first(m_images.at(a));
    const QFileInfo second(m_images.at(b));
    if (first.canonicalFilePath().isEmpty() || second.canonicalFilePath().isEmpty())
        return false;
    if (first.canonicalFilePath() == second.canonicalFilePath())
        return true;
    // Catches copies of one picture under different names. The hash is reached only for equal
    // sizes, which spares reading most differing files.
    return first.size() == second.size()
           && VireloFileV1::vroFileGetMD5(first.absoluteFilePath()) == VireloFileV1::vroFileGetMD5(second.absoluteFilePath());
}

OrderJudge::Verdict OrderJudge::judge(const QList<int> &placement) const
{
    Verdict verdict;
    for (int p = 0; p < placement.size(); ++p) {
        // Position p expects step p, as the pictures were given in story order.
        const bool isRight = indistinguishable(placement.at(p), p);
        verdict.rightCells << isRight;
        if (!isRight)
            ++verdict.misplaced;
    }
    while (verdict.rightFromStart < verdict.rightCells.size() && verdict.rightCells.at(verdict.rightFromStart))
        ++verdict.rightFromStart;

    verdict.solved = verdict.misplaced == 0;
    // Example with distinct pictures: the placement 1,0,2 has misplaced = 2, but the alternative
    // "2,1,3" reads as 1,0,2 and matches, so solved becomes true and result 0.
    if (!verdict.solved && !m_alternatives.isEmpty()) {
        for (const QString &alternative : m_alternatives.split(QLatin1Char(';'))) {
            const QStringList entries = alternative.split(QLatin1Char(','));
            if (entries.size() < placement.size())
                continue;
            bool matches = true;
            for (int p = 0; p < placement.size() && matches; ++p) {
                bool isNumber = false;
                // Entries count from 1, hence the subtraction. Text that is not a number clears
                // isNumber and rejects the whole alternative.
                const int expected = entries.at(p).trimmed().toInt(&isNumber) - 1;
                matches = isNumber && indistinguishable(placement.at(p), expected);
            }
            if (matches) {
                verdict.solved = true;
                break;
            }
        }
    }
    verdict.result = verdict.solved ? 0 : verdict.misplaced;
    verdict.evaluation = verdict.solved ? vro::EvalTresBien : vro::EvalMal;
    return verdict;
}

vro::VRO_EVAL OrderJudge::logCode(int result, int verifications)
{
    // A result of 0 means solved, by the story's order or an alternative, as judge() sets it.
    return result == 0 ? vro::summaryCode(verifications, false) : vro::EvalAttente;
}

vro::VRO_EVAL OrderJudge::finishedCode(int verifications, bool correction)
{
    return vro::summaryCode(verifications, correction);
}

QString OrderJudge::logAnswer(const QList<int> &placement)
{
    QStringList answer;
    for (int step : placement)
        answer << QString::number(step + 1);
    return answer.join(QLatin1Char(','));
}

QString OrderJudge::logExpected(int n, const QString &alternatives)
{
    QStringList expected;
    for (int p = 0; p < n; ++p)
        expected << QString::number(p + 1);
    return expected.join(QLatin1Char(',')) + QLatin1Char(';') + alternatives;
}

QList<int> OrderJudge::deal(int n, QRandomGenerator &random)
{
    QList<int> zones;
    for (int i = 0; i < n; ++i)
        zones << i; // fewer than two labels: no order to hide, each stays in its own zone
    if (n < 2)
        return zones;
    bool differs = false;
    while (!differs) {
        QList<int> freeZones;
        for (int i = 0; i < n; ++i)
            freeZones << i;
        for (int p = 0; p < n; ++p) {
            const int k = int(random.bounded(quint32(freeZones.size())));
            // Taking the zone out of the list keeps two labels from sharing one. For n = 3,
            // drawing 0, then 1, then 0 takes zones 0, 2 and 1, which gives the deal 1,3,2.
            const int o = freeZones.takeAt(k);
            zones[o] = p + 1;
            if (o + 1 != p + 1)
                differs = true;
        }
    }
    return zones;
}
