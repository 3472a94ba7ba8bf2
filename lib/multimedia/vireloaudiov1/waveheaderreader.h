#ifndef WAVEHEADERREADER_H
#define WAVEHEADERREADER_H

#include <QMetaType>
#include <QObject>

#include <fstream>

namespace VireloAudioV1 {

// Checks that a wave file is one the wave-to-Ogg converter can encode: RIFF/WAVE whose
// format chunk says 2 channels, 44,100 Hz, 16 bits per sample.
class WaveHeaderReader : public QObject
{
    Q_OBJECT
public:
    enum Status {
        FileOK = 0,
        FileError = 2,
        RiffHeader_ID = 4,
        RiffHeader_Type = 6,
        Header_Size = 8,
        WaveFMT_Size = 16,
        PCMWaveFMT_Size = 18,
        WaveFMTExtr_Size = 20,
        ChannelsNotSupported = 22,
        SampleRateNotSupported = 24,
        BytesPerSampleNotSupported = 32
    };
    Q_ENUM(Status)

    // What the reader found in the header, as the file states it.
    struct WaveInformations {
        quint32 audioFormat;
        quint32 riffSize;
        quint32 channelCount;
        quint32 sampleRate;
        quint32 byteRate;
        quint32 blockAlign;
        quint32 bitsPerSample;
        quint32 chunkSize;
        // The chunk's size with its pad byte: 64 bits, 0xffffffff + 1 does not wrap.
        quint64 paddedChunkSize;
        quint32 firstChunkSize;
    };

    explicit WaveHeaderReader(QObject *parent = nullptr);
    ~WaveHeaderReader() override;

    // What the last read found (all zero before any read).
    WaveInformations informations() const { return m_infos; }

public slots:
    // Reads the header from the stream's current position and emits the outcome once;
    // closes the stream only when the file was accepted.
    void slotWaveHeaderReaderReadWave(std::ifstream &file);

signals:
    // The outcome of one read.
    void signalWaveHeaderReaderStatus(WaveHeaderReader::Status status);

private:
    Status readWave(std::ifstream &file);

    WaveInformations m_infos;
};

} // namespace VireloAudioV1

Q_DECLARE_METATYPE(VireloAudioV1::WaveHeaderReader::WaveInformations)

#endif // WAVEHEADERREADER_H
