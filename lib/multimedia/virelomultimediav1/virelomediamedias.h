#ifndef VIRELOMEDIAMEDIAS_H
#define VIRELOMEDIAMEDIAS_H

#include <QDebug>
#include <QMetaType>
#include <QString>

// One picture, one sound and one text that belong together (a step of a story, an
// instruction, a recording target). Plain data: the paths are never opened or tested.
class VireloMediaMedias
{
public:
    // Note the order: picture, sound, text.
    VireloMediaMedias(QString picture = QString(), QString sound = QString(), QString text = QString());

    QString vroMediaMediaGetPicture() const { return m_picture; }
    QString vroMediaMediaGetSound() const { return m_sound; }
    QString vroMediaMediaGetText() const { return m_text; }
    // Replaces the text; copies made earlier keep theirs.
    void vroMediaMediaSetText(const QString &text);
    // Same picture, sound and text (exact, case-sensitive).
    bool operator==(VireloMediaMedias other) const;
    // True when picture, sound and text are all empty.
    bool vroMediaMediaIsEmpty() const;

private:
    QString m_picture;
    QString m_text;
    QString m_sound;
};

// Writes the picture, the sound and the text as quoted strings run together; the stream's
// automatic spacing is left off.
QDebug operator<<(QDebug debug, const VireloMediaMedias &media);

Q_DECLARE_METATYPE(VireloMediaMedias)

#endif // VIRELOMEDIAMEDIAS_H
