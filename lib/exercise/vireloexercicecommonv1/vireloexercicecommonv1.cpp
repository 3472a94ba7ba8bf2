/*
 * Keeps an exercise's log as numbered lines of text fields and hands them to the platform's
 * logging service through a log sender. Setters hold the current name, level, skill and question
 * total, and setVroLineLog() copies these into a new line together with the answer data.
 * vroPushLogs() flattens the table into one map for the sender, and the owner is told of progress
 * by posted events that carry just a type number. The state has to be set before a line is
 * written, and the lines written before the push.
 */
#include "vireloexercicecommonv1.h"

#include "vireloexercicelogsv1.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QVariantMap>

#include <algorithm>

namespace {

// 1000 is QEvent::User, the start of Qt's range for application events. The types posted here run
// from 1000 to 1009, and the owner tells them apart by that number.
constexpr int pushedEventType = 1000;
constexpr int levelChangedEventType = 1009;

// The fifteen members of line i in the pushed struct: (member suffix, line key).
struct PushedField {
    const char *member;
    const char *key;
};
// A null key marks the member that gets the push time instead of a field of the line. The key
// "evaluation" feeds two members, so both carry the same code.
constexpr PushedField pushedFields[] = {
    { "exercice_name", "exerciceName" },
    { "exercice_level", "level" },
    { "exercice_skill", "skill" },
    { "exercice_score", "score" },
    { "exercice_nb_total_questions", "nbTotalQuestions" },
    { "exercice_nb_printed_questions", "nbPrintedQuestions" },
    { "exercice_evaluation", "evaluation" },
    { "question_date", nullptr },
    { "question_question", "question" },
    { "question_answer", "answer" },
    { "question_expected", "expected" },
    { "question_answer_time", "answerDuration" },
    { "question_answer_intermediate", "answerIntermediate" },
    { "question_proposed", "answerProposed" },
    { "question_evaluation", "evaluation" },
};

// A null manager counts as signed out, and so does a status other than 1.
bool signedIn()
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    return manager && manager->vroGetSSOStatus() == 1;
}

} // namespace

// The sender gets no parent because the destructor leaves it to end its own life; a parent could
// delete it while a push is still on its way.
VireloExerciceCommonV1::VireloExerciceCommonV1(QObject *owner)
    : m_owner(owner)
    , m_logSender(new VireloExerciceLogsV1(nullptr))
{
}

VireloExerciceCommonV1::~VireloExerciceCommonV1()
{
    // A push still on its way keeps its sender until the answer or the transfer time-out,
    // so that a failure is still written to the log.
    if (m_logSender)
        m_logSender->vroReleaseWhenDone();
    m_logSender = nullptr;
}

VroLogTable VireloExerciceCommonV1::getVroLogs(const QString &exerciceName)
{
    if (exerciceName.isEmpty())
        return m_logs;
    // QHash iterates in no fixed order, so the keys are sorted to keep the lines in the order they
    // were written.
    QList<int> keys = m_logs.keys();
    std::sort(keys.begin(), keys.end());
    VroLogTable selected;
    for (int key : keys) {
        const VroLogLine &line = m_logs.value(key);
        if (line.value(QStringLiteral("exerciceName")) == exerciceName)
            selected.insert(selected.size(), line);
    }
    return selected;
}

// Getters that return a const reference expose the member itself: a held reference shows later
// changes and must not outlive this record. m_lines is separate from m_logs, so setVroLineLog()
// adds nothing to it.
const QHash<int, VroLogLine> &VireloExerciceCommonV1::getVroLines() { return m_lines; }
void VireloExerciceCommonV1::setVroLines(const QHash<int, VroLogLine> &lines) { m_lines = lines; }
const QHash<QString, QString> &VireloExerciceCommonV1::getVroLogsFilter() { return m_logsFilter; }
void VireloExerciceCommonV1::setVroTextsByLine(const QHash<int, QHash<int, QString>> &texts) { m_textsByLine = texts; }
QHash<int, QHash<int, QString>> VireloExerciceCommonV1::getVroTextsByLine() const { return m_textsByLine; }

const QHash<int, QString> &VireloExerciceCommonV1::getVroTextsA() { return m_textsA; }
void VireloExerciceCommonV1::setVroTextsA(const QHash<int, QString> &texts) { m_textsA = texts; }
const QHash<QString, QString> &VireloExerciceCommonV1::getVroValuesA() { return m_valuesA; }
void VireloExerciceCommonV1::setVroValuesA(const QHash<QString, QString> &values) { m_valuesA = values; }
const QHash<QString, QString> &VireloExerciceCommonV1::getVroValuesB() { return m_valuesB; }
void VireloExerciceCommonV1::setVroValuesB(const QHash<QString, QString> &values) { m_valuesB = values; }
const QHash<int, QString> &VireloExerciceCommonV1::getVroTextsB() { return m_textsB; }
void VireloExerciceCommonV1::setVroTextsB(const QHash<int, QString> &texts) { m_textsB = texts; }
const QHash<int, QString> &VireloExerciceCommonV1::getVroTextsC() { return m_textsC; }
void VireloExerciceCommonV1::setVroTextsC(const QHash<int, QString> &texts) { m_textsC = texts; }
const QHash<int, QString> &VireloExerciceCommonV1::getVroTextsD() { return m_textsD; }
void VireloExerciceCommonV1::setVroTextsD(const QHash<int, QString> &texts) { m_textsD = texts; }
const QHash<int, QString> &VireloExerciceCommonV1::getVroTextsE() { return m_textsE; }
void VireloExerciceCommonV1::setVroTextsE(const QHash<int, QString> &texts) { m_textsE = texts; }

void VireloExerciceCommonV1::vroPushLogs(const QString &moduleName)
{
    if (signedIn() && m_logSender) {
        QVariantMap pushed;
        pushed.insert(QStringLiteral("module_name"), moduleName);
        // One moment for the whole push: every line carries the time it was sent.
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const int count = m_logs.size();
        // Relies on the keys running from 0 to count - 1 without gaps, as setVroLineLog() and
        // clearVroLogs() keep them. A missing key would be sent as a line that is empty except for
        // its date.
        for (int i = 0; i < count; ++i) {
            const VroLogLine line = m_logs.value(i);
            const QString prefix = QString::number(i) + QLatin1Char('_');
            for (const PushedField &field : pushedFields) {
                // An optional field that the line lacks comes back from value() as an empty text,
                // so its member is still sent.
                const QString value = field.key ? line.value(QLatin1String(field.key)) : now;
                pushed.insert(prefix + QLatin1String(field.member), value);
            }
        }
        // Two lines give 30 members, "0_exercice_name" to "1_question_evaluation" among them; with
        // the module name and this count the map holds 32 entries before the sender adds its own.
        pushed.insert(QStringLiteral("exercice_nb_questions_log"), count);
        m_logSender->vroLogsPush(pushed);
    }
    // Posted without waiting for the server, so the owner cannot take this event as a sign that
    // the logs have arrived.
    postOwnerEvent(pushedEventType);
}

void VireloExerciceCommonV1::setVroLevelChange(const QString &level, bool levelChange)
{
    // The event carries no data, so both values are in place before it is posted; the owner reads
    // them back with getVroLevel() and getVroLevelChange().
    m_level = level;
    m_levelChange = levelChange;
    postOwnerEvent(levelChangedEventType);
}

void VireloExerciceCommonV1::vroPostEvent1001() { postOwnerEvent(1001); }
void VireloExerciceCommonV1::vroPostEvent1002() { postOwnerEvent(1002); }
void VireloExerciceCommonV1::vroPostEvent1003() { postOwnerEvent(1003); }
void VireloExerciceCommonV1::vroPostEvent1004() { postOwnerEvent(1004); }
void VireloExerciceCommonV1::vroPostEvent1005() { postOwnerEvent(1005); }
void VireloExerciceCommonV1::vroPostEvent1006() { postOwnerEvent(1006); }
void VireloExerciceCommonV1::vroPostEvent1007() { postOwnerEvent(1007); }
void VireloExerciceCommonV1::vroPostEvent1008() { postOwnerEvent(1008); }

// The event is queued and handled when the owner's event loop gets to it, not during this call.
// postEvent() takes ownership, which is why the event is created on the heap. m_owner is a plain
// pointer that is not reset here, so the owner has to be alive whenever something is posted; with
// a null owner nothing happens.
void VireloExerciceCommonV1::postOwnerEvent(int type)
{
    if (m_owner)
        QCoreApplication::postEvent(m_owner, new QEvent(static_cast<QEvent::Type>(type)));
}

// Name, level, question total and skill are copied from the current state, so changing them later
// leaves existing lines as they are. The evaluation comes from the parameter and not from
// m_evaluation. Numbers are stored as text because a line maps text to text.
void VireloExerciceCommonV1::setVroLineLog(const QString &question, const QString &answer, int score,
                                           int nbPrintedQuestions, int evaluation, const QString &expected,
                                           const QString &answerDuration, const QString &answerIntermediate,
                                           const QString &answerProposed)
{
    VroLogLine line;
    line.insert(QStringLiteral("exerciceName"), m_exerciceName);
    line.insert(QStringLiteral("level"), m_level);
    line.insert(QStringLiteral("score"), QString::number(score));
    line.insert(QStringLiteral("nbTotalQuestions"), QString::number(m_nbTotalQuestions));
    line.insert(QStringLiteral("nbPrintedQuestions"), QString::number(nbPrintedQuestions));
    line.insert(QStringLiteral("question"), question);
    line.insert(QStringLiteral("answer"), answer);
    line.insert(QStringLiteral("evaluation"), QString::number(evaluation));
    // Leaves the key out for an empty value, so a line has 8 keys without optional fields and up
    // to 13 with them.
    const auto optional = [&line](const char *key, const QString &value) {
        if (!value.isEmpty())
            line.insert(QLatin1String(key), value);
    };
    optional("expected", expected);
    optional("skill", m_skill);
    optional("answerDuration", answerDuration);
    optional("answerIntermediate", answerIntermediate);
    optional("answerProposed", answerProposed);
    m_logs.insert(m_logs.size(), line);
}

void VireloExerciceCommonV1::setVroLogsFilter(const QDate &dateBegin, const QDate &dateEnd, const QString &login,
                                              const QString &group, const QString &evaluation, const QString &skill)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    // insert() replaces the previous value, so an empty argument blanks a criterion instead of
    // keeping the old one.
    m_logsFilter.insert(QStringLiteral("login"), login);
    m_logsFilter.insert(QStringLiteral("group"), group);
    m_logsFilter.insert(QStringLiteral("dateBegin"), dateBegin.toString(format));
    m_logsFilter.insert(QStringLiteral("dateEnd"), dateEnd.toString(format));
    m_logsFilter.insert(QStringLiteral("evaluation"), evaluation);
    m_logsFilter.insert(QStringLiteral("skill"), skill);
}

void VireloExerciceCommonV1::clearVroLogs() { m_logs.clear(); }

void VireloExerciceCommonV1::setVroExerciceName(const QString &name) { m_exerciceName = name; }
void VireloExerciceCommonV1::setVroEvaluation(const vro::VRO_EVAL &evaluation) { m_evaluation = evaluation; }
// Stores the level without telling the owner; setVroLevelChange() is the variant that also posts
// an event.
void VireloExerciceCommonV1::setVroLevel(const QString &level) { m_level = level; }
void VireloExerciceCommonV1::setVroNbTotalQuestions(int total) { m_nbTotalQuestions = total; }
void VireloExerciceCommonV1::setVroSkill(const QString &skill) { m_skill = skill; }

const QString &VireloExerciceCommonV1::getVroExerciceName() { return m_exerciceName; }
const vro::VRO_EVAL &VireloExerciceCommonV1::getVroEvaluation() { return m_evaluation; }
const QString &VireloExerciceCommonV1::getVroLevel() { return m_level; }
int VireloExerciceCommonV1::getVroNbTotalQuestions() { return m_nbTotalQuestions; }
const QString &VireloExerciceCommonV1::getVroSkill() { return m_skill; }
bool VireloExerciceCommonV1::getVroLevelChange() { return m_levelChange; }
void VireloExerciceCommonV1::setVroLevelChangeFlag(bool levelChange) { m_levelChange = levelChange; }

// New rows are numbered on from those already held, and the return value counts them together:
// with 3 rows present and 2 matching lines, the result is 5.
int VireloExerciceCommonV1::buildVroLogRows(const QString &exerciceName)
{
    if (exerciceName.isEmpty())
        return m_logs.size();
    const int count = m_logs.size();
    for (int i = 0; i < count; ++i) {
        const VroLogLine line = m_logs.value(i);
        if (line.value(QStringLiteral("exerciceName")) == exerciceName)
            m_logRows.insert(m_logRows.size(), line.values());
    }
    return m_logRows.size();
}

// Needs rows made earlier by buildVroLogRows() with a non-empty name; without them, or for an
// unknown row number, the list is empty.
QStringList VireloExerciceCommonV1::getVroLogRow(int row, const QStringList &columns)
{
    if (m_logRows.isEmpty() || row < 0 || !m_logRows.contains(row))
        return QStringList();
    const QStringList values = m_logRows.value(row);
    if (columns.isEmpty())
        return values;
    const QStringList keys = m_logs.value(0).keys();
    QStringList selected;
    for (const QString &column : columns) {
        const int position = keys.indexOf(column);
        // An unknown column has position -1 and yields an empty text, so the result keeps one
        // entry per requested column, in the requested order.
        selected << ((position >= 0 && position < values.size()) ? values.at(position) : QString());
    }
    return selected;
}
