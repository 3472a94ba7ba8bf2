#ifndef VIRELOPICTURETAGS_H
#define VIRELOPICTURETAGS_H

#include <QByteArray>
#include <QFileInfo>
#include <QMap>
#include <QPixmap>
#include <QString>

// What a package does with pictures besides carrying them: its thumbnail (written into the
// package, and the copy the module boxes keep in their caches), the miniatures of pictures
// and their EXIF tags. Pictures come from anywhere: they are decoded at the size needed,
// never at the size they claim, and a damaged tag block is a failure, not a crash.
class VireloPictureTags
{
public:
    // The thumbnail of one listed file of a package: the picture itself on the blank
    // background, or the picture prepared beside a video in ".thumbnails/"; empty for any
    // other file or when none can be made.
    static QByteArray thumbnailOfFile(const QString &entryName, const QString &path);
    // The thumbnail of a package none of whose files gave one, after its kind.
    static QByteArray defaultThumbnail(const QString &mimeType);
    // The thumbnail a module box keeps for the package file (a null picture when there is none).
    static QPixmap cachedThumbnail(const QString &packageFileName);

    // Writes the artist, copyright, software, identifier, comment and description tags.
    static bool writeExif(const QFileInfo &image, const QString &artist, const QString &copyrightText,
                          const QString &id);
    // Copies the EXIF block of a JPEG picture into another picture.
    static bool copyExif(const QString &source, const QString &target);
    // Every EXIF datum of a picture, key to value, repeated keys kept.
    static QMap<QString, QString> readExif(const QFileInfo &image);
    // Writes a JPEG miniature of a picture into destDir.
    static bool makeMiniature(const QFileInfo &file, int size, const QString &destDir);
};

#endif // VIRELOPICTURETAGS_H
