#ifndef WAVEFILEWRITER_H
#define WAVEFILEWRITER_H

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QBuffer>
#include <QFile>
#include <QObject>
#include <QPointer>

// Writes PCM buffers as a RIFF/WAVE stream: the 44-byte header at open, the samples as
// they come, the two length fields patched at close. Into a file (file mode, the default)
// or into a memory buffer.
class WaveFileWriter : public QObject
{
    Q_OBJECT
public:
    // Size of the header written in front of the samples.
    static const int HeaderSize = 44;

    explicit WaveFileWriter(QObject *parent = nullptr);
    ~WaveFileWriter() override;

    // Opens the file (created or truncated) and the memory buffer and writes the header to
    // the device of the mode; false for a non-PCM or unsigned format or a device that fails.
    bool open(const QString &fileName, const QAudioFormat &format);
    // Appends the buffer's samples; false when its format differs from the one opened with.
    bool write(const QAudioBuffer &buffer);
    // Patches the length fields and closes the device of the mode; false when it was not
    // open or the fields could not be patched.
    bool close();
    // Whether the device of the mode is open.
    bool isOpen() const;
    // The device of the mode (the memory buffer in memory mode).
    QPointer<QIODevice> device();
    // True sends the stream to the file, false to the memory buffer.
    void setFileMode(bool fileMode) { m_fileMode = fileMode; }
    bool fileMode() const { return m_fileMode; }

private:
    bool writeHeader(const QAudioFormat &format);
    bool writeDataLength();
    QIODevice *modeDevice();
    const QIODevice *modeDevice() const;

    qint64 m_dataLength = 0;
    bool m_fileMode = true;
    QFile m_file;
    QBuffer m_buffer;
    QAudioFormat m_format;
};

#endif // WAVEFILEWRITER_H
