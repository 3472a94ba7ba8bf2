#ifndef OGGTOWAVE_H
#define OGGTOWAVE_H

#include <QObject>
#include <QString>

#include <cstdio>

#include <vorbis/vorbisfile.h>

class WaveFileWriter;

namespace VireloAudioV1 {

// Decodes a whole Ogg/Vorbis file and writes it as a wave file with the stream's own sample
// rate and channel count.
class OggToWave : public QObject
{
    Q_OBJECT
public:
    enum OggToWave_Error {
        Error_Open_Infile = 0,
        Error_Open_Outfile = 2,
        Error_Open_Vorbis_CallBacks = 4,
        Error_Info_Channel = 6,
        Error_Vorbis_Info = 8,
        Error_Out_Pcm_Buffer = 16,
        Error_Vorbis_Data = 18,
        Error_Wave_Header = 20,
        Error_PCM_Data = 22
    };
    Q_ENUM(OggToWave_Error)

    explicit OggToWave(QObject *parent = nullptr);
    ~OggToWave() override;

    // True when the whole wave file was written; on failure no output is left behind.
    bool convert(QString input, QString output);
    // Releases and forgets what a conversion holds: input file, Vorbis state, PCM buffer.
    void reset();

    // The seek function handed to the Vorbis library; -1 when there is no file.
    static int seekCallback(void *file, ogg_int64_t offset, int origin);

signals:
    void signalOggtoWaveError(OggToWave_Error error);

private slots:
    void slotHandleOggToWaveError(OggToWave_Error error);

private:
    void closeInput();
    void releaseVorbis();
    void freePcm();
    bool fail(OggToWave_Error error);

    FILE *m_input = nullptr;
    // A writer opens once only, so every conversion gets a fresh one.
    WaveFileWriter *m_writer = nullptr;
    OggVorbis_File *m_vorbisFile = nullptr;
    bool m_vorbisOpen = false;
    vorbis_info *m_info = nullptr;
    qint64 m_byteCount = 0;
    char *m_pcm = nullptr;
    qint64 m_capacity = 0;
};

} // namespace VireloAudioV1

#endif // OGGTOWAVE_H
