#ifndef VIRELOPROGRAMVALUESV1_H
#define VIRELOPROGRAMVALUESV1_H

#include <QObject>
#include <QString>

// The few values of the running program that windows and the package model of every layer
// read: the display ratio the design sizes are multiplied by, the home path kept at start-up,
// the long title and the module format version. The application object makes the one set of
// the process and registers it (vroSetShared); without it (a process with a plain
// QApplication) the readers below answer the defaults and the ratio is not kept.
class VireloProgramValuesV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloProgramValuesV1(QObject *parent = nullptr);

    float displayRatio() const { return m_displayRatio; }
    // Keeps the ratio and announces it (displayRatioChanged), even when it is the same: the
    // home page gives it each time it has measured itself again.
    void setDisplayRatio(float ratio);
    QString homePath() const { return m_homePath; }
    void setHomePath(const QString &path) { m_homePath = path; }
    QString applicationTitle() const { return m_applicationTitle; }
    void setApplicationTitle(const QString &title) { m_applicationTitle = title; }
    QString unitVersion() const { return m_unitVersion; }
    void setUnitVersion(const QString &version) { m_unitVersion = version; }

    // The registered set (null when none is).
    static VireloProgramValuesV1 *vroShared();
    static void vroSetShared(VireloProgramValuesV1 *values);

    // The registered values, or what a process without them has always read: a ratio of 1,
    // the user's home folder, an empty title and an empty format version.
    static float vroDisplayRatio();
    static QString vroHomePath();
    static QString vroApplicationTitle();
    static QString vroUnitVersion();
    // Gives the registered set a new ratio; nothing without one.
    static void vroSetDisplayRatio(float ratio);

    // The normalised file name (lower case, accents folded, other characters as "-").
    static QString normalizeFileName(QString name);

signals:
    void displayRatioChanged(float ratio);

private:
    float m_displayRatio = 1.0f;
    QString m_homePath;
    QString m_applicationTitle;
    QString m_unitVersion;
};

#endif // VIRELOPROGRAMVALUESV1_H
