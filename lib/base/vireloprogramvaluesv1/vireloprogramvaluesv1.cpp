/*
 * Keeps one registered set of values behind a process-wide guarded pointer, through which the
 * static readers reach it. Each reader looks the pointer up anew and falls back to a default when
 * it is null, so callers work before registration and after the set is destroyed. A new ratio goes
 * through the registered set, whose signal tells the listeners. The folding of file names uses
 * none of this state.
 */
#include "vireloprogramvaluesv1.h"

#include <QDir>
#include <QPointer>
#include <QRegExp>

namespace {

QPointer<VireloProgramValuesV1> &shared()
{
    static QPointer<VireloProgramValuesV1> values;
    return values;
}

} // namespace

VireloProgramValuesV1::VireloProgramValuesV1(QObject *parent)
    : QObject(parent)
    , m_homePath(QDir::homePath())
{
}

void VireloProgramValuesV1::setDisplayRatio(float ratio)
{
    m_displayRatio = ratio;
    emit displayRatioChanged(ratio);
}

VireloProgramValuesV1 *VireloProgramValuesV1::vroShared()
{
    return shared().data();
}

void VireloProgramValuesV1::vroSetShared(VireloProgramValuesV1 *values)
{
    shared() = values;
}

float VireloProgramValuesV1::vroDisplayRatio()
{
    const VireloProgramValuesV1 *values = vroShared();
    return values ? values->displayRatio() : 1.0f;
}

QString VireloProgramValuesV1::vroHomePath()
{
    const VireloProgramValuesV1 *values = vroShared();
    return values ? values->homePath() : QDir::homePath();
}

QString VireloProgramValuesV1::vroApplicationTitle()
{
    const VireloProgramValuesV1 *values = vroShared();
    return values ? values->applicationTitle() : QString();
}

QString VireloProgramValuesV1::vroUnitVersion()
{
    const VireloProgramValuesV1 *values = vroShared();
    return values ? values->unitVersion() : QString();
}

void VireloProgramValuesV1::vroSetDisplayRatio(float ratio)
{
    if (VireloProgramValuesV1 *values = vroShared())
        values->setDisplayRatio(ratio);
}

QString VireloProgramValuesV1::normalizeFileName(QString name)
{
    // Lower case comes first, since the table below holds only small letters.
    name = name.toLower();
    static const struct { const char *from; const char *to; } folds[] = {
        { "à", "a" }, { "â", "a" }, { "ä", "a" },
        { "é", "e" }, { "ê", "e" }, { "ë", "e" }, { "è", "e" },
        { "ï", "i" }, { "î", "i" },
        { "ö", "o" }, { "ô", "o" },
        { "ù", "u" }, { "û", "u" }, { "ü", "u" },
        { "ç", "c" }, { "œ", "oe" },
    };
    for (const auto &fold : folds)
        name.replace(QString::fromUtf8(fold.from), QLatin1String(fold.to));
    // Runs after the folds, or accented letters would become dashes too: "À & B.png" is
    // "a---b-png" after this line and "a-b-png" after the next.
    name.replace(QRegExp(QStringLiteral("[^a-z0-9]")), QStringLiteral("-"));
    name.replace(QRegExp(QStringLiteral("\\-\\-+")), QStringLiteral("-"));
    return name;
}
