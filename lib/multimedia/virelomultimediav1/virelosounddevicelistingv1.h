#ifndef VIRELOSOUNDDEVICELISTINGV1_H
#define VIRELOSOUNDDEVICELISTINGV1_H

// Listing the sound devices through Qt costs ALSA's whole device survey many times over:
// Qt's ALSA back end asks ALSA for its list of PCM devices (snd_device_name_hint, which
// reads and evaluates ALSA's configuration files) once for the list, then once more for
// each device it builds (its surround check), a dozen surveys for one answer on a common
// machine. While a listing scope lives on a thread, that thread's surveys of the PCM
// devices are all answered from one survey taken at the scope's start; other threads, and
// the thread outside the scope, reach ALSA untouched.
class VireloSoundDeviceListingV1
{
public:
    // How an outermost scope takes its survey: on the calling thread when first asked for, or
    // on a worker thread from the scope's start, while the thread goes on with other work
    // (ALSA alone is reached there, none of Qt's sound objects). Either way the survey is
    // taken within the scope, and the scope's answers are the same.
    enum enumSurvey { SurveyWhenAsked, SurveyAhead };
    // Begins the scope on the calling thread (a scope begun inside another answers from the
    // outer one's survey).
    explicit VireloSoundDeviceListingV1(enumSurvey survey = SurveyWhenAsked);
    ~VireloSoundDeviceListingV1();
    VireloSoundDeviceListingV1(const VireloSoundDeviceListingV1 &) = delete;
    VireloSoundDeviceListingV1 &operator=(const VireloSoundDeviceListingV1 &) = delete;

    // Whether ALSA could be loaded, and the number of surveys the scopes answered from a
    // survey taken once (for the tests).
    static bool vroAlsaAvailable();
    static int vroAnsweredSurveys();

    // The library holding ALSA (for the tests: a name that cannot be loaded stands for a
    // machine without it). Read the first time ALSA is needed.
    static void vroSetLibraryName(const char *name);
};

#endif // VIRELOSOUNDDEVICELISTINGV1_H
