/*
 * Names and fills the PNG files of a thumbnails folder. The methods build a file name from the
 * location and the package name, and localThumbnail has the module class make a picture that is
 * missing. setFolder has to be called first, since the paths start from m_folder.
 */
#include "vireloboxthumbnailcachev1.h"

#include "virelofilev1/virelofilev1.h"

#include <QFile>
#include <QtDebug>

namespace {

// A piece of a cache file name that cannot leave the thumbnails folder.
QString flattened(QString piece)
{
    piece.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    return piece;
}

} // namespace

QString VireloBoxThumbnailCacheV1::pictureName(const QString &name)
{
    QString pngName = name;
    // Replaces ".vro" wherever it stands, in that case only: "a.vro" gives "a.png", "a.VRO" stays
    // as it is.
    pngName.replace(QStringLiteral(".vro"), QStringLiteral(".png"));
    return pngName;
}

QString VireloBoxThumbnailCacheV1::localThumbnail(const QFileInfo &package) const
{
    const QString thumbnail = m_folder.absolutePath() + QLatin1Char('/') + package.completeBaseName() + QStringLiteral(".png");
    if (!QFileInfo::exists(thumbnail))
        VireloFileV1::vroFileCheckThumbnail(package.absoluteFilePath(), thumbnail);
    return thumbnail;
}

QString VireloBoxThumbnailCacheV1::boxEntryPath(const QString &locationName, const QString &fileName,
                                                const QString &group, bool shared) const
{
    const QString pngName = pictureName(fileName);
    // Location "a", group "g" and file "x.vro" give "a-g-x.png" in a shared box and "a-x.png"
    // otherwise, so two groups can hold files of the same name.
    const QString name = shared ? flattened(locationName + QLatin1Char('-') + group + QLatin1Char('-') + pngName)
                                : flattened(locationName + QLatin1Char('-') + pngName);
    return m_folder.absolutePath() + QLatin1Char('/') + name;
}

QString VireloBoxThumbnailCacheV1::store(const QString &locationName, const QString &name, const QByteArray &picture) const
{
    const QString path = m_folder.absolutePath() + QLatin1Char('/') + locationName + QLatin1Char('-') + pictureName(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Thumbnail SAVE KO" << path;
        return QString();
    }
    file.write(picture);
    file.close();
    qDebug() << "Thumbnail SAVE OK" << name << path;
    return path;
}
