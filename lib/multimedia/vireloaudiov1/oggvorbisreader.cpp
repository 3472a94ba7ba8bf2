/*
 * Collects the tags, tempo, duration and channel count of one Ogg/Vorbis file through
 * libvorbisfile and keeps them in members. The getters are lazy: a value that is still empty or
 * zero sends them to readInfos(), which opens the stream, copies what it finds and closes it
 * again. open() and seek() share that one stream handle, so a getter that has to read the file
 * ends a stream opened before it.
 */
#include "oggvorbisreader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

OggVorbisReader::OggVorbisReader(const QString &fileName)
    : m_fileName(fileName)
{
    std::memset(&m_vorbisFile, 0, sizeof(m_vorbisFile));
}

OggVorbisReader::~OggVorbisReader()
{
    release();
}

void OggVorbisReader::release()
{
    if (m_streamOpen) {
        // Also closes the file the stream was opened on.
        ov_clear(&m_vorbisFile);
        m_streamOpen = false;
    }
    std::memset(&m_vorbisFile, 0, sizeof(m_vorbisFile));
}

int OggVorbisReader::open()
{
    // A stream left by an earlier call is given up first, or its file handle would be lost when
    // the structure is filled again.
    release();
    m_length = 0;
    FILE *file = std::fopen(m_fileName.toUtf8().constData(), "r");
    if (!file)
        return -1;
    if (ov_open(file, &m_vorbisFile, nullptr, 0) < 0) {
        // On failure the library leaves the file to its caller.
        std::fclose(file);
        std::memset(&m_vorbisFile, 0, sizeof(m_vorbisFile));
        return -2;
    }
    m_streamOpen = true;
    const ogg_int64_t frames = ov_pcm_total(&m_vorbisFile, -1);
    // The total is negative when the stream cannot seek, and the length then stays 0. Otherwise it
    // counts two per frame: 44100 frames give 88200.
    if (frames >= 0)
        m_length = qint64(frames) * 2;
    return 1;
}

qint64 OggVorbisReader::seek(qint64 position)
{
    if (!m_streamOpen || !ov_seekable(&m_vorbisFile))
        return 0;
    // The division drops an odd unit: position 7 asks for frame 3, and a seek that lands there
    // answers 6.
    ov_pcm_seek(&m_vorbisFile, ogg_int64_t(position / 2));
    return qint64(ov_pcm_tell(&m_vorbisFile)) * 2;
}

int OggVorbisReader::readInfos()
{
    open();
    // The flag stands in for the result of open(), so a file that did not open ends as -3 here.
    vorbis_comment *comments = m_streamOpen ? ov_comment(&m_vorbisFile, -1) : nullptr;
    int result = 1;
    if (!comments) {
        result = -3;
    } else {
        struct Field {
            const char *name;
            // Null marks the tempo, the one field stored as a number.
            QString *text;
        };
        const Field fields[] = {
            { "title", &m_title },   { "artist", &m_artist }, { "TBPM", nullptr },
            { "album", &m_album },   { "date", &m_date },     { "genre", &m_genre },
            { "tracknumber", &m_trackNumber }, { "description", &m_description },
        };
        for (const Field &field : fields) {
            // Index 0 takes the first of repeated tags. The text belongs to the open stream, so it
            // is copied or converted before release().
            const char *value = vorbis_comment_query(comments, field.name, 0);
            if (!value)
                continue;
            if (field.text)
                *field.text = QString::fromUtf8(value);
            else
                m_bpm = float(std::strtod(value, nullptr));
        }
        m_duration = ov_time_total(&m_vorbisFile, -1);
        if (m_duration == OV_EINVAL) {
            result = -4;
        } else {
            vorbis_info *info = ov_info(&m_vorbisFile, -1);
            if (!info) {
                result = -5;
            } else {
                m_channels = info->channels;
                // What was stored up to here stays in the members even though the answer is -3.
                if (m_channels > 2) {
                    release();
                    m_length = 0;
                    return -3;
                }
            }
        }
    }
    release();
    return result;
}

double OggVorbisReader::duration()
{
    if (m_duration == 0 && !m_fileName.isEmpty())
        readInfos();
    return m_duration;
}

int OggVorbisReader::channels()
{
    if (m_channels != 0)
        return m_channels;
    if (m_fileName.isEmpty())
        return 0;
    readInfos();
    return m_channels;
}

// Empty means not read yet, so a tag the file lacks is looked for again at each call.
#define VIRELO_OGG_TEXT_GETTER(getter, member)                                                  \
    QString OggVorbisReader::getter()                                                           \
    {                                                                                           \
        if (member.isEmpty() && !m_fileName.isEmpty())                                          \
            readInfos();                                                                        \
        return member;                                                                          \
    }

VIRELO_OGG_TEXT_GETTER(title, m_title)
VIRELO_OGG_TEXT_GETTER(artist, m_artist)
VIRELO_OGG_TEXT_GETTER(album, m_album)
VIRELO_OGG_TEXT_GETTER(date, m_date)
VIRELO_OGG_TEXT_GETTER(genre, m_genre)
VIRELO_OGG_TEXT_GETTER(trackNumber, m_trackNumber)
VIRELO_OGG_TEXT_GETTER(description, m_description)

#undef VIRELO_OGG_TEXT_GETTER

float OggVorbisReader::bpm()
{
    if (m_bpm == 0 && !m_fileName.isEmpty())
        readInfos();
    return m_bpm;
}

QStringList OggVorbisReader::supportedExtensions()
{
    return QStringList { QStringLiteral("ogg") };
}
