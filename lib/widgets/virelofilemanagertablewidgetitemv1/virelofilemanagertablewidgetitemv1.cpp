#include "virelofilemanagertablewidgetitemv1.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QVariant>

namespace {

// Each dot stands for any one character: a date written day first, or year first with seconds.
const QRegularExpression &dayFirstShape()
{
    static const QRegularExpression shape(QStringLiteral("../../.... ..:.."),
                                          QRegularExpression::DotMatchesEverythingOption);
    return shape;
}

const QRegularExpression &yearFirstShape()
{
    static const QRegularExpression shape(QStringLiteral("....-..-.. ..:..:.."),
                                          QRegularExpression::DotMatchesEverythingOption);
    return shape;
}

// The value of a text written exactly as a base-10 32-bit integer ("42", "-7"; not "042",
// "+5", " 5" or "1.5").
bool integerText(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    if (!ok)
        *value = 0;
    return ok && QString::number(*value) == text;
}

} // namespace

VireloFileManagerTableWidgetItemV1::VireloFileManagerTableWidgetItemV1() = default;

VireloFileManagerTableWidgetItemV1::VireloFileManagerTableWidgetItemV1(const QString &text)
    : QTableWidgetItem(text)
{
}

VireloFileManagerTableWidgetItemV1::~VireloFileManagerTableWidgetItemV1() = default;

bool VireloFileManagerTableWidgetItemV1::operator<(const QTableWidgetItem &other) const
{
    const QString mine = data(Qt::DisplayRole).toString();
    const QString theirs = other.data(Qt::DisplayRole).toString();

    if (dayFirstShape().match(theirs).hasMatch()) {
        const QString format = QStringLiteral("dd'/'MM'/'yyyy hh':'mm");
        return QDateTime::fromString(mine, format) < QDateTime::fromString(theirs, format);
    }
    if (yearFirstShape().match(theirs).hasMatch()) {
        const QString format = QStringLiteral("yyyy'-'MM'-'dd hh':'mm':'ss");
        return QDateTime::fromString(mine, format) < QDateTime::fromString(theirs, format);
    }
    int mineValue = 0;
    if (integerText(mine, &mineValue)) {
        // The other text counts by its value, 0 when it is no number at all.
        bool ok = false;
        int theirValue = theirs.toInt(&ok, 10);
        if (!ok)
            theirValue = 0;
        return mineValue < theirValue;
    }
    return mine.compare(theirs, Qt::CaseInsensitive) < 0;
}
