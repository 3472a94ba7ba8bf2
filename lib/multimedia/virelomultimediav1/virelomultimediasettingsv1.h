#ifndef VIRELOMULTIMEDIASETTINGSV1_H
#define VIRELOMULTIMEDIASETTINGSV1_H

#include <QAudioDeviceInfo>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QPair>
#include <QString>
#include <QStringList>

// The application's one multimedia settings object: the audio devices chosen once at
// start-up, the defaults every multimedia façade starts from, and the table linking the
// speech-language numbers to ISO 639-1 and ISO 639-2 codes. Nothing is stored on disk.
class VireloMultiMediaSettingsV1 : public QObject
{
    Q_OBJECT
public:
    enum enumPlayMode { Automatic = 0, Manual = 1, AutoStart = 2 };
    Q_ENUM(enumPlayMode)

    // Fills the language table; the output devices (current, head-phones, loud-speakers) are
    // chosen when one of them is first asked for or set, the input device when it is.
    explicit VireloMultiMediaSettingsV1(QObject *parent = nullptr);
    ~VireloMultiMediaSettingsV1() override;

    // The device every audio player plays to.
    const QAudioDeviceInfo &currentOutputDevice() const { ensureOutputs(); return m_currentOutputDevice; }
    void setCurrentOutputDevice(const QAudioDeviceInfo &device) { ensureOutputs(); m_currentOutputDevice = device; }
    // The device the output toggle selects when checked (null when none was found).
    const QAudioDeviceInfo &headphonesDevice() const { ensureOutputs(); return m_headphonesDevice; }
    // The device the output toggle selects when unchecked.
    const QAudioDeviceInfo &loudspeakersDevice() const { ensureOutputs(); return m_loudspeakersDevice; }
    // The device the recorders record from.
    const QAudioDeviceInfo &inputDevice() const { ensureInput(); return m_inputDevice; }
    void setInputDevice(const QAudioDeviceInfo &device) { ensureInput(); m_inputDevice = device; }
    // Speech language of new façades (-1: none).
    int ttsLanguage() const { return m_ttsLanguage; }
    void setTtsLanguage(int language) { m_ttsLanguage = language; }
    // Whether new façades show the media text.
    bool isTextVisible() const { return m_textVisible; }
    void setTextVisible(bool visible) { m_textVisible = visible; }
    // Play mode of new façades (an enumPlayMode value).
    int playMode() const { return m_playMode; }
    // Output volume handed to every audio player (1.0 = full).
    double volume() const { return m_volume; }

    // ISO 639-1 code of a speech language ("" for an unknown key).
    QString iso6391FromLangIndex(int key) const;
    // ISO 639-2 (bibliographic) code of a speech language ("" for an unknown key).
    QString iso6392FromLangIndex(int key) const;
    // Speech language of an ISO 639-1 code (-1 when no row holds it).
    int langIndexFromIso6391(const QString &code) const;
    // Speech language of an ISO 639-2 code (-1 when no row holds it).
    int langIndexFromIso6392(const QString &code) const;

    // What the device rules chose, by device name (empty: none).
    struct DeviceNames {
        QString currentOutput;
        QString headphones;
        QString loudspeakers;
        QString input;
    };
    // The device rules applied to plain names, in the order the system lists the devices;
    // the settings apply the same rules to the devices the sound back end reports.
    static DeviceNames vroChooseDeviceNames(const QString &defaultOutput, const QStringList &outputs,
                                            const QString &defaultInput, const QStringList &inputs);

    // The process's settings: the object the application object made and answers with
    // getMultiMediaSettings() (empty before it makes them and once it lets go of them).
    // The players, viewers and controls read it here, below the application object.
    static QSharedPointer<VireloMultiMediaSettingsV1> vroShared();
    static void vroSetShared(const QSharedPointer<VireloMultiMediaSettingsV1> &settings);

    // Whether the sound back end was asked for its devices yet (outputs or input).
    bool devicesChosen() const { return m_outputsChosen || m_inputChosen; }
    // Whether the outputs were chosen yet; whether the input was.
    bool outputDevicesChosen() const { return m_outputsChosen; }
    bool inputDeviceChosen() const { return m_inputChosen; }

    // A window whose first frame should not wait for the outputs (the direct road: choosing
    // them loads Qt's sound back ends, and connects to the sound server when there is one)
    // puts them off until something asks for one. Meanwhile the players and their output
    // toggles built read no device: they show the toggle as a machine without head-phones
    // does, and take the choice when signalVroOutputsChosen() tells it.
    void vroPutOffOutputs() { m_outputsPutOff = true; }
    bool outputsPutOff() const { return m_outputsPutOff && !m_outputsChosen; }

signals:
    // The outputs were just chosen (once per settings object), by the first ask for one.
    void signalVroOutputsChosen();

private:
    // Asking the sound back end for its devices is a large part of the program's start (the
    // ALSA device list), and most starts play nothing before the home page: the devices are
    // chosen once, the first time one is asked for. The rules choose the outputs and the
    // input apart from each other, so the inputs are listed only once a recorder needs one
    // (an exercise that only plays shows its output toggle without them).
    void ensureOutputs() const
    {
        if (!m_outputsChosen)
            chooseOutputsNow();
    }
    void ensureInput() const
    {
        if (!m_inputChosen)
            chooseInputNow();
    }
    void chooseOutputsNow() const;
    void chooseInputNow() const;
    void fillLanguageTable();
    int langIndexFromCode(const QString &code, bool first) const;

    mutable QAudioDeviceInfo m_currentOutputDevice;
    mutable QAudioDeviceInfo m_headphonesDevice;
    mutable QAudioDeviceInfo m_loudspeakersDevice;
    mutable QAudioDeviceInfo m_inputDevice;
    mutable bool m_outputsChosen = false;
    bool m_outputsPutOff = false;
    mutable bool m_inputChosen = false;
    int m_ttsLanguage = -1;
    bool m_textVisible = true;
    int m_playMode = Automatic;
    double m_volume = 1.0;
    QMap<int, QPair<QString, QString>> m_languages;
};

#endif // VIRELOMULTIMEDIASETTINGSV1_H
