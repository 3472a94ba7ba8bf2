#ifndef OGGVORBISREADER_H
#define OGGVORBISREADER_H

#include <QString>
#include <QStringList>

#include <vorbis/vorbisfile.h>

// The facts of one Ogg/Vorbis sound file: duration, channels, seven text tags and a tempo;
// it can also open the stream and seek in it.
class OggVorbisReader
{
public:
    explicit OggVorbisReader(const QString &fileName);
    ~OggVorbisReader();

    OggVorbisReader(const OggVorbisReader &) = delete;
    OggVorbisReader &operator=(const OggVorbisReader &) = delete;

    // 1 opened, -1 the file cannot be opened, -2 the file is not an Ogg/Vorbis stream.
    int open();
    // Moves to a position counted in half frames; answers the position reached, 0 when the
    // stream cannot seek.
    qint64 seek(qint64 position);
    // Reads tags, duration and channels: 1, or -3 (no comments, or more than 2 channels),
    // -4 (no duration), -5 (no stream information).
    int readInfos();

    double duration();
    int channels();
    QString title();
    QString artist();
    QString album();
    QString date();
    QString genre();
    QString trackNumber();
    QString description();
    float bpm();

    static QStringList supportedExtensions();

private:
    void release();

    OggVorbis_File m_vorbisFile;
    QString m_fileName;
    int m_channels = 0;
    qint64 m_length = 0;
    double m_duration = 0;
    QString m_title;
    QString m_artist;
    QString m_album;
    QString m_date;
    QString m_genre;
    QString m_trackNumber;
    QString m_description;
    float m_bpm = 0;
    // Whether m_vorbisFile holds a stream to release (a stream of no frame has length 0).
    bool m_streamOpen = false;
};

#endif // OGGVORBISREADER_H
