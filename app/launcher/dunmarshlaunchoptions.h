#ifndef DUNMARSHLAUNCHOPTIONS_H
#define DUNMARSHLAUNCHOPTIONS_H

#include <QString>
#include <QStringList>

// The options of a direct launch (one exercise on one module), read from the argument list.
class DunmarshLaunchOptions
{
public:
    // Reads every argument in order; a later argument overrides an earlier one, and an
    // argument holding "--help" stops the reading with help() set.
    static DunmarshLaunchOptions read(const QStringList &arguments);

    // Whether the arguments ask for the direct road: anything besides the program's name
    // and the sign-in options of the application object ("-u"/"--user", "-p"/"--password"
    // and their values), which sign in on the normal road as well.
    static bool asksForDirectRoad(const QStringList &arguments);

    QString exercise() const { return m_exercise; }
    QString module() const { return m_module; }
    QString background() const { return m_background; }
    bool textsUnderPictures() const { return m_textsUnderPictures; }
    bool help() const { return m_help; }

private:
    QString m_exercise;
    QString m_module;
    QString m_background;
    bool m_textsUnderPictures = false;
    bool m_help = false;
};

#endif // DUNMARSHLAUNCHOPTIONS_H
