#ifndef WAVETOOGG_H
#define WAVETOOGG_H

#include <QObject>
#include <QString>

#include "waveheaderreader.h"

namespace VireloAudioV1 {

// The sixteen comment tags an encoded file carries, in the converter's tag order.
struct VorbisTags
{
    QString title;
    QString encoder;
    QString version;
    QString album;
    QString trackNumber;
    QString artist;
    QString performer;
    QString copyright;
    QString licence;
    QString organization;
    QString description;
    QString genre;
    QString date;
    QString location;
    QString contact;
    QString isrc;
};

// Converts a 16-bit, 44,100 Hz stereo wave file into an Ogg/Vorbis file carrying sixteen
// comment tags; the encoding runs on a thread of its own and every step is reported.
class WaveToOgg : public QObject
{
    Q_OBJECT
public:
    enum Status {
        ProcessOK = 0,
        ProcessStarted = 2,
        ProcessError = 4,
        FileToEncodeFound = 6,
        FileToEncodeNotFound = 8,
        FileNotReadable = 16,
        EncoderAvailable = 18,
        EncoderNotAvailable = 20,
        FileToConvertNotOpenable = 22,
        FileToWriteNotOpenable = 24,
        ChoosenFormatNotSupported = 32
    };
    Q_ENUM(Status)

    explicit WaveToOgg(QObject *parent = nullptr);
    ~WaveToOgg() override;

    // Stores both names, creates the output when missing and checks the input's header;
    // the verdict is reported before this returns.
    void processWavFile(const QString &input, const QString &output);

    void setTitle(const QString &value) { m_tags.title = value; }
    void setEncoder(const QString &value) { m_tags.encoder = value; }
    void setVersion(const QString &value) { m_tags.version = value; }
    void setAlbum(const QString &value) { m_tags.album = value; }
    void setTrackNumber(const QString &value) { m_tags.trackNumber = value; }
    void setArtist(const QString &value) { m_tags.artist = value; }
    void setPerformer(const QString &value) { m_tags.performer = value; }
    void setCopyright(const QString &value) { m_tags.copyright = value; }
    void setLicence(const QString &value) { m_tags.licence = value; }
    void setOrganization(const QString &value) { m_tags.organization = value; }
    void setDescription(const QString &value) { m_tags.description = value; }
    void setGenre(const QString &value) { m_tags.genre = value; }
    void setDate(const QString &value) { m_tags.date = value; }
    void setLocation(const QString &value) { m_tags.location = value; }
    void setContact(const QString &value) { m_tags.contact = value; }
    void setIsrc(const QString &value) { m_tags.isrc = value; }

public slots:
    // Starts encoding the stored files on a new thread, which deletes itself when done.
    void encodeWavFile();

signals:
    void signalWaveToOggStatus(WaveToOgg::Status status, WaveHeaderReader::Status headerStatus,
                               QString text);
    void signalWaveToOggInformationsAvailable(WaveHeaderReader::WaveInformations informations);
    void signalWaveToOggProcessPercent(float percent);
    void signalWaveToOggStatusPub(VireloAudioV1::WaveToOgg::Status status,
                                  VireloAudioV1::WaveHeaderReader::Status headerStatus,
                                  QString text);
    void signalWaveToOggInformationsAvailablePub(
        VireloAudioV1::WaveHeaderReader::WaveInformations informations);

private slots:
    void slotWaveToOggStatus(WaveHeaderReader::Status status);
    void slotWaveToOggStatusPub(VireloAudioV1::WaveToOgg::Status status,
                                VireloAudioV1::WaveHeaderReader::Status headerStatus,
                                QString text);

private:
    void report(Status status, WaveHeaderReader::Status headerStatus, const QString &text);

    WaveHeaderReader *m_headerReader;
    QString m_input;
    QString m_output;
    VorbisTags m_tags;
};

} // namespace VireloAudioV1

#endif // WAVETOOGG_H
