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
    void setTags(const VorbisTags &tags) { m_tags = tags; }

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
    VorbisTags m_tags;
};

} // namespace VireloAudioV1

#endif // WAVETOOGGTHREAD_H
