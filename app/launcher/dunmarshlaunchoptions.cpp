/*
 * Turns the argument list of a direct launch into option values, and decides whether the list asks
 * for such a launch at all. Both work on plain strings without an application object. Matching is
 * by substring in a fixed order, so one argument sets at most one option and unknown ones are
 * passed over.
 */
#include "dunmarshlaunchoptions.h"

#include <QDir>

namespace {

// Takes what follows the last "=", so "--module=a=b" gives "b"; an argument without "=" comes back
// whole.
QString afterLastEquals(const QString &argument)
{
    return argument.section(QLatin1Char('='), -1);
}

// Every "~" stands for the home folder, not only a leading one.
QString expandHome(QString path)
{
    return path.replace(QLatin1Char('~'), QDir::homePath());
}

} // namespace

DunmarshLaunchOptions DunmarshLaunchOptions::read(const QStringList &arguments)
{
    DunmarshLaunchOptions options;
    for (const QString &argument : arguments) {
        if (argument.contains(QLatin1String("--exercice"))) {
            options.m_exercise = afterLastEquals(argument);
        } else if (argument.contains(QLatin1String("--module="))) {
            options.m_module = expandHome(afterLastEquals(argument));
        } else if (argument.contains(QLatin1String("--fond="))) {
            options.m_background = expandHome(afterLastEquals(argument));
        } else if (argument.contains(QLatin1String("--options"))) {
            const QString value = afterLastEquals(argument);
            if (value.contains(QLatin1String("texteimagesenordre"), Qt::CaseInsensitive)) {
                // "--options=texteimagesenordre:true" splits into the name at 0 and "true" at 1,
                // which sets the flag; a different word after the name clears it.
                const QStringList elements = value.split(QLatin1Char(':'));
                const int position = elements.indexOf(QStringLiteral("texteimagesenordre"));
                if (position + 1 < elements.size())
                    options.m_textsUnderPictures = elements.at(position + 1) == QLatin1String("true");
            }
        } else if (argument.contains(QLatin1String("--help"))) {
            options.m_help = true;
            break;
        }
    }
    return options;
}

bool DunmarshLaunchOptions::asksForDirectRoad(const QStringList &arguments)
{
    // Starts at 1 to pass over the program's name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-u") || argument == QLatin1String("--user") || argument == QLatin1String("-p")
            || argument == QLatin1String("--password")) {
            // With "prog -u ana", i moves from 1 to 2 here and the loop ends, so the answer is
            // false.
            ++i; // its value
            continue;
        }
        if (argument.startsWith(QLatin1String("--user=")) || argument.startsWith(QLatin1String("--password=")))
            continue;
        return true;
    }
    return false;
}
