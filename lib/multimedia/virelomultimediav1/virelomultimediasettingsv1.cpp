#include "virelomultimediasettingsv1.h"

#include "virelosounddevicelistingv1.h"

namespace {

// Access to a device's name, so that the rules run alike on real devices and on names.
QString nameOf(const QAudioDeviceInfo &device) { return device.deviceName(); }
QString nameOf(const QString &name) { return name; }
bool isNull(const QAudioDeviceInfo &device) { return device.isNull(); }
bool isNull(const QString &name) { return name.isEmpty(); }

template<typename Device>
struct Choice {
    Device current;
    Device headphones;
    Device loudspeakers;
    Device input;
};

// The device rules: the default output goes to the head-phones or the loud-speakers slot
// by its name; then the first output (by name) holding "usb" or "Plantronics" becomes the
// head-phones and the current output, the first holding "pci" the loud-speakers (and the
// current output when still none); the first input holding "USB" or "Plantronics" replaces
// the default input. When no output was chosen, the system's default output is played to.
template<typename Device>
Choice<Device> chooseDevices(const Device &defaultOutput, const QList<Device> &outputs,
                             const Device &defaultInput, const QList<Device> &inputs)
{
    Choice<Device> c;
    c.input = defaultInput;
    if (nameOf(defaultOutput).contains(QLatin1String("usb"), Qt::CaseInsensitive))
        c.headphones = defaultOutput;
    else
        c.loudspeakers = defaultOutput;

    // Keyed by name: a later device of the same name replaces an earlier one.
    QMap<QString, Device> outputMap;
    for (const Device &d : outputs)
        outputMap.insert(nameOf(d), d);
    for (auto it = outputMap.cbegin(); it != outputMap.cend(); ++it) {
        if (it.key().contains(QLatin1String("USB"), Qt::CaseInsensitive)
            || it.key().contains(QLatin1String("Plantronics"), Qt::CaseSensitive)) {
            c.current = it.value();
            c.headphones = it.value();
            break;
        }
    }
    for (auto it = outputMap.cbegin(); it != outputMap.cend(); ++it) {
        if (it.key().contains(QLatin1String("pci"), Qt::CaseInsensitive)) {
            c.loudspeakers = it.value();
            if (isNull(c.current))
                c.current = it.value();
            break;
        }
    }
    // A player given no device would stay silent: fall back to the system's default.
    if (isNull(c.current))
        c.current = defaultOutput;

    QMap<QString, Device> inputMap;
    for (const Device &d : inputs)
        inputMap.insert(nameOf(d), d);
    for (auto it = inputMap.cbegin(); it != inputMap.cend(); ++it) {
        if (it.key().contains(QLatin1String("USB"), Qt::CaseSensitive)
            || it.key().contains(QLatin1String("Plantronics"), Qt::CaseSensitive)) {
            c.input = it.value();
            break;
        }
    }
    return c;
}

} // namespace

namespace {
// A weak hold: the application object alone decides how long the settings live.
QWeakPointer<VireloMultiMediaSettingsV1> &sharedSettings()
{
    static QWeakPointer<VireloMultiMediaSettingsV1> settings;
    return settings;
}
} // namespace

QSharedPointer<VireloMultiMediaSettingsV1> VireloMultiMediaSettingsV1::vroShared()
{
    return sharedSettings().toStrongRef();
}

void VireloMultiMediaSettingsV1::vroSetShared(const QSharedPointer<VireloMultiMediaSettingsV1> &settings)
{
    sharedSettings() = settings;
}

VireloMultiMediaSettingsV1::VireloMultiMediaSettingsV1(QObject *parent)
    : QObject(parent)
{
    fillLanguageTable();
}

// The rules' output part reads only the outputs and their default, the input part only the
// inputs and theirs: each side is chosen with the other side's lists left empty. Each side
// lists inside a listing scope: ALSA surveys its devices once for the whole listing.
void VireloMultiMediaSettingsV1::chooseOutputsNow() const
{
    m_outputsChosen = true;
    const VireloSoundDeviceListingV1 listing;
    const Choice<QAudioDeviceInfo> c = chooseDevices<QAudioDeviceInfo>(
        QAudioDeviceInfo::defaultOutputDevice(), QAudioDeviceInfo::availableDevices(QAudio::AudioOutput),
        QAudioDeviceInfo(), QList<QAudioDeviceInfo>());
    m_currentOutputDevice = c.current;
    m_headphonesDevice = c.headphones;
    m_loudspeakersDevice = c.loudspeakers;
    // Asked through a reader: those waiting on the choice take it before the reader goes on.
    emit const_cast<VireloMultiMediaSettingsV1 *>(this)->signalVroOutputsChosen();
}

void VireloMultiMediaSettingsV1::chooseInputNow() const
{
    m_inputChosen = true;
    const VireloSoundDeviceListingV1 listing;
    const Choice<QAudioDeviceInfo> c = chooseDevices<QAudioDeviceInfo>(
        QAudioDeviceInfo(), QList<QAudioDeviceInfo>(), QAudioDeviceInfo::defaultInputDevice(),
        QAudioDeviceInfo::availableDevices(QAudio::AudioInput));
    m_inputDevice = c.input;
}

VireloMultiMediaSettingsV1::~VireloMultiMediaSettingsV1() = default;

VireloMultiMediaSettingsV1::DeviceNames VireloMultiMediaSettingsV1::vroChooseDeviceNames(
    const QString &defaultOutput, const QStringList &outputs, const QString &defaultInput,
    const QStringList &inputs)
{
    const Choice<QString> c = chooseDevices<QString>(defaultOutput, outputs, defaultInput, inputs);
    DeviceNames names;
    names.currentOutput = c.current;
    names.headphones = c.headphones;
    names.loudspeakers = c.loudspeakers;
    names.input = c.input;
    return names;
}

void VireloMultiMediaSettingsV1::fillLanguageTable()
{
    m_languages.clear();
    m_languages.insert(-1, qMakePair(QStringLiteral("Unset"), QStringLiteral("Unset")));
    m_languages.insert(0, qMakePair(QStringLiteral("en"), QStringLiteral("eng")));
    m_languages.insert(1, qMakePair(QStringLiteral("en"), QStringLiteral("eng")));
    m_languages.insert(2, qMakePair(QStringLiteral("de"), QStringLiteral("ger")));
    m_languages.insert(3, qMakePair(QStringLiteral("es"), QStringLiteral("spa")));
    m_languages.insert(4, qMakePair(QStringLiteral("fr"), QStringLiteral("fre")));
    m_languages.insert(5, qMakePair(QStringLiteral("it"), QStringLiteral("ita")));
}

QString VireloMultiMediaSettingsV1::iso6391FromLangIndex(int key) const
{
    return m_languages.contains(key) ? m_languages.value(key).first : QString();
}

QString VireloMultiMediaSettingsV1::iso6392FromLangIndex(int key) const
{
    return m_languages.contains(key) ? m_languages.value(key).second : QString();
}

int VireloMultiMediaSettingsV1::langIndexFromCode(const QString &code, bool first) const
{
    // Both English voices share their codes: the smallest key of an equal row wins, and the
    // row of -1 ("Unset") never counts as an answer.
    int answer = -1;
    for (auto it = m_languages.cbegin(); it != m_languages.cend() && answer == -1; ++it) {
        const QString &rowCode = first ? it.value().first : it.value().second;
        if (rowCode != code)
            continue;
        for (auto row = m_languages.cbegin(); row != m_languages.cend(); ++row) {
            if (row.value() == it.value()) {
                answer = row.key();
                break;
            }
        }
    }
    return answer;
}

int VireloMultiMediaSettingsV1::langIndexFromIso6391(const QString &code) const
{
    return langIndexFromCode(code, true);
}

int VireloMultiMediaSettingsV1::langIndexFromIso6392(const QString &code) const
{
    return langIndexFromCode(code, false);
}
