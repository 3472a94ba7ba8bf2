/*
 * Scores a placement of steps against the story's order, then against the alternative orders if
 * that fails. Every comparison goes through indiscernables, so interchangeable steps count as
 * right in both. Judging only reads what the constructor stored; the log, summary and dealing
 * functions are static and need no instance. Steps count from 0 in the lists and from 1 in the
 * texts.
 */
#include "jugeordre.h"

#include "virelofilev1/virelofilev1.h"

#include <QFileInfo>
#include <QRandomGenerator>

JugeOrdre::JugeOrdre(const QStringList &images, const QStringList &textes, bool avecTexte, const QString &alternatives)
    : m_images(images)
    , m_textes(textes)
    , m_avecTexte(avecTexte)
    , m_alternatives(alternatives)
{
}

bool JugeOrdre::indiscernables(int a, int b) const
{
    if (a == b)
        return true;
    // Two steps showing the same picture (one file twice, or two files of the same content)
    // and, where texts are shown, the same text: the pupil cannot tell them apart, so either
    // may stand in the other's place.
    if (a < 0 || b < 0 || a >= m_images.size() || b >= m_images.size())
        return false;
    // value() gives an empty string past the end of the list, so two steps without a text compare
    // as equal.
    if (m_avecTexte && m_textes.value(a) != m_textes.value(b))
        return false;
    const QFileInfo first(m_images.at(a));
    const QFileInfo second(m_images.at(b));
    // The canonical path is empty for a file that does not exist: two missing pictures are not
    // taken for the same one.
    if (first.canonicalFilePath().isEmpty() || second.canonicalFilePath().isEmpty())
        return false;
    if (first.canonicalFilePath() == second.canonicalFilePath())
        return true;
    // Sizes are compared first, so files are hashed only when their sizes agree.
    return first.size() == second.size()
           && VireloFileV1::vroFileGetMD5(first.absoluteFilePath()) == VireloFileV1::vroFileGetMD5(second.absoluteFilePath());
}

JugeOrdre::Verdict JugeOrdre::juge(const QList<int> &placement) const
{
    Verdict verdict;
    for (int p = 0; p < placement.size(); ++p) {
        const bool juste = indiscernables(placement.at(p), p);
        verdict.justes << juste;
        if (!juste)
            ++verdict.malPlaces;
    }
    // Stops at the first wrong position: for 0,2,1,3 with distinct pictures debutJuste is 1,
    // although the last step is right too.
    while (verdict.debutJuste < verdict.justes.size() && verdict.justes.at(verdict.debutJuste))
        ++verdict.debutJuste;

    verdict.reussi = verdict.malPlaces == 0;
    if (!verdict.reussi && !m_alternatives.isEmpty()) {
        for (const QString &alternative : m_alternatives.split(QLatin1Char(';'))) {
            const QStringList entrees = alternative.split(QLatin1Char(','));
            // Also drops the empty piece left by a closing semicolon. Entries beyond the
            // placement's length are ignored.
            if (entrees.size() < placement.size())
                continue;
            bool correspond = true;
            for (int p = 0; p < placement.size() && correspond; ++p) {
                bool nombre = false;
                const int attendu = entrees.at(p).trimmed().toInt(&nombre) - 1;
                correspond = nombre && indiscernables(placement.at(p), attendu);
            }
            if (correspond) {
                // Only the outcome changes: justes, malPlaces and debutJuste still describe the
                // distance from the story's order.
                verdict.reussi = true;
                break;
            }
        }
    }
    verdict.resultat = verdict.reussi ? 0 : verdict.malPlaces;
    verdict.evaluation = verdict.reussi ? vro::EvalTresBien : vro::EvalMal;
    return verdict;
}

vro::VRO_EVAL JugeOrdre::codeJournal(int resultat, int nbVerifications)
{
    return resultat == 0 ? vro::summaryCode(nbVerifications, false) : vro::EvalAttente;
}

vro::VRO_EVAL JugeOrdre::codeBilan(int nbVerifications, bool correction)
{
    return vro::summaryCode(nbVerifications, correction);
}

QString JugeOrdre::reponseJournal(const QList<int> &placement)
{
    QStringList reponse;
    for (int numero : placement)
        reponse << QString::number(numero + 1);
    return reponse.join(QLatin1Char(','));
}

QString JugeOrdre::attenduJournal(int n, const QString &alternatives)
{
    QStringList attendu;
    for (int p = 0; p < n; ++p)
        attendu << QString::number(p + 1);
    // For n = 3 and "2,1,3;" this gives "1,2,3;2,1,3;". The first semicolon is there even without
    // alternatives.
    return attendu.join(QLatin1Char(',')) + QLatin1Char(';') + alternatives;
}

QList<int> JugeOrdre::distribue(int n, QRandomGenerator &hasard)
{
    QList<int> zones;
    for (int i = 0; i < n; ++i)
        zones << i; // fewer than two labels: no order to hide, each stays in its own zone
    if (n < 2)
        return zones;
    bool differe = false;
    // Each pass draws a full permutation and is redone only if it came out as zones 1 to n in
    // order. With n = 2 the result is therefore always 2,1.
    while (!differe) {
        QList<int> libres;
        for (int i = 0; i < n; ++i)
            libres << i;
        for (int p = 0; p < n; ++p) {
            const int k = int(hasard.bounded(quint32(libres.size())));
            const int o = libres.takeAt(k);
            zones[o] = p + 1;
            if (o + 1 != p + 1)
                differe = true;
        }
    }
    return zones;
}
