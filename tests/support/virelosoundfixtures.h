#ifndef VIRELOSOUNDFIXTURES_H
#define VIRELOSOUNDFIXTURES_H

#include <QString>
#include <QStringList>

// Sound fixtures made at test time with sox and oggenc, and measures read back with sox.
namespace SoundFixtures {

// True when sox, soxi and oggenc are all there.
bool haveSoundTools();
// A 16-bit tone of that many channels and seconds; rightSilent leaves channel 2 silent.
bool makeTone(const QString &path, int rate, int channels, double seconds, bool rightSilent = false);
// The wave file encoded as Ogg/Vorbis.
bool makeOgg(const QString &wave, const QString &ogg);
// soxi's duration of a sound file in seconds (-1 when unreadable).
double duration(const QString &path);
// The RMS amplitude of one channel (1-based) of a sound file, from "sox … stat".
double channelRms(const QString &path, int channel);
// The length in seconds of a recording once its leading and trailing silence is cut.
double soundingLength(const QString &path);
// True when a PulseAudio server of the test run is there (with-pulseaudio.sh).
bool haveSoundServer();
// Why a test that records on the test sound server cannot run here (the server, sox, oggenc,
// ogginfo, paplay and the extra tools it names), or an empty text when it can.
QString missingForRecording(const QStringList &extraTools = QStringList());

} // namespace SoundFixtures

#endif // VIRELOSOUNDFIXTURES_H
