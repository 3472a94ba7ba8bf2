#ifndef VIRELOBOXTHUMBNAILCACHEV1_H
#define VIRELOBOXTHUMBNAILCACHEV1_H

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

// The thumbnails of a local box's modules and of the online boxes' files, kept as PNG
// pictures in the box's ".thumbnails" folder. Online pictures are named after the location
// they belong to ("vrobox-personnelle-<name>.png"); no name given by a server can leave the
// folder.
class VireloBoxThumbnailCacheV1
{
public:
    void setFolder(const QDir &folder) { m_folder = folder; }
    QDir folder() const { return m_folder; }

    // The picture of a module on the disk, made from the module when it is not there yet.
    QString localThumbnail(const QFileInfo &package) const;
    // Where the picture of a box file is looked for (the group counts in a shared box).
    QString boxEntryPath(const QString &locationName, const QString &fileName, const QString &group,
                         bool shared) const;
    // Keeps the picture the service sent for a file of that location; the path written, or
    // nothing when it could not be written.
    QString store(const QString &locationName, const QString &name, const QByteArray &picture) const;
    // "<name>" with ".vro" made ".png", as the cache names pictures.
    static QString pictureName(const QString &name);

private:
    QDir m_folder;
};

#endif // VIRELOBOXTHUMBNAILCACHEV1_H
