#ifndef WAVETOOGGTHREAD_H
#define WAVETOOGGTHREAD_H

#include <QString>
#include <QThread>

#include "waveheaderreader.h"
#include "wavetoogg.h"

namespace VireloAudioV1 {

// Encodes the samples of one accepted wave file into an Ogg/Vorbis file, off the GUI thread.
class WaveToOggThread : public QThread
{
    Q_OBJECT
public:
    WaveToOggThread();
    ~WaveToOggThread() override;

    void setFiles(const QString &input, const QString &output);
    // The sixteen values in the converter's tag order: title, encoder, version, album,
    // track number, artist, performer, copyright, licence, organization, description,
    // genre, date, location, contact, ISRC.
    void setTags(const QString &title, const QString &encoder, const QString &version,
                 const QString &album, const QString &trackNumber, const QString &artist,
                 const QString &performer, const QString &copyright, const QString &licence,
                 const QString &organization, const QString &description, const QString &genre,
                 const QString &date, const QString &location, const QString &contact,
                 const QString &isrc);

signals:
    void signalWaveToOggThreadStatus(VireloAudioV1::WaveToOgg::Status status,
                                     VireloAudioV1::WaveHeaderReader::Status headerStatus,
                                     QString text);
    void signalWaveToOggThreadInformationsAvailable(
        VireloAudioV1::WaveHeaderReader::WaveInformations informations);
    void signalWaveToOggThreadProcessPercent(float percent);

protected:
    void run() override;

private:
    char m_buffer[8236];
    QString m_input;
    QString m_output;
    QString m_title;
    QString m_encoder;
    QString m_version;
    QString m_album;
    QString m_trackNumber;
    QString m_artist;
    QString m_performer;
    QString m_copyright;
    QString m_licence;
    QString m_organization;
    QString m_description;
    QString m_genre;
    QString m_date;
    QString m_location;
    QString m_contact;
    QString m_isrc;
};

} // namespace VireloAudioV1

#endif // WAVETOOGGTHREAD_H
