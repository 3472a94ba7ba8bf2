#include "virelosounddevicelistingv1.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <system_error>
#include <vector>

#include <dlfcn.h>

namespace {

using NameHintFunction = int (*)(int card, const char *iface, void ***hints);
using FreeHintFunction = int (*)(void **hints);

std::atomic<const char *> s_libraryName { "libasound.so.2" };
std::atomic<int> s_answered { 0 };

// ALSA's functions, reached through the loader: the program is not linked against ALSA
// (Qt's ALSA back end is, and loads the same library). Never unloaded: ALSA keeps its
// parsed configuration in it for the rest of the run.
struct Alsa {
    NameHintFunction nameHint = nullptr;
    FreeHintFunction freeHint = nullptr;
    bool available() const { return nameHint && freeHint; }
};

const Alsa &alsa()
{
    static const Alsa functions = [] {
        Alsa found;
        // Looked up in the library itself, not in the program's scope, where the survey
        // below answers for it.
        if (void *library = dlopen(s_libraryName.load(), RTLD_LAZY | RTLD_LOCAL)) {
            found.nameHint = reinterpret_cast<NameHintFunction>(dlsym(library, "snd_device_name_hint"));
            found.freeHint = reinterpret_cast<FreeHintFunction>(dlsym(library, "snd_device_name_free_hint"));
        }
        return found;
    }();
    return functions;
}

// One survey of ALSA's PCM devices: its result and its hints, copied out of ALSA's list.
struct Survey {
    int result = -ENOSYS;
    std::vector<std::string> hints;
};

Survey takeSurvey()
{
    Survey survey;
    const Alsa &functions = alsa();
    if (!functions.available())
        return survey;
    void **hints = nullptr;
    survey.result = functions.nameHint(-1, "pcm", &hints);
    if (survey.result >= 0 && hints) {
        for (void **hint = hints; *hint; ++hint)
            survey.hints.emplace_back(static_cast<const char *>(*hint));
        functions.freeHint(hints);
    }
    return survey;
}

// A list laid out as ALSA lays out its own (an array of strings from malloc, ending with a
// null), so that the caller's snd_device_name_free_hint() frees it as it frees ALSA's.
int copyOut(const Survey &survey, void ***hints)
{
    if (survey.result < 0)
        return survey.result;
    char **list = static_cast<char **>(std::calloc(survey.hints.size() + 1, sizeof(char *)));
    if (!list)
        return -ENOMEM;
    for (size_t i = 0; i < survey.hints.size(); ++i) {
        list[i] = strdup(survey.hints[i].c_str());
        if (!list[i]) {
            for (size_t j = 0; j < i; ++j)
                std::free(list[j]);
            std::free(list);
            return -ENOMEM;
        }
    }
    *hints = reinterpret_cast<void **>(list);
    return 0;
}

// The scope of this thread: its survey, taken when first asked for, or being taken on a
// worker since the scope began.
struct Scope {
    int depth = 0;
    bool taken = false;
    Survey survey;
    std::future<Survey> ahead;
};
thread_local Scope t_scope;

} // namespace

// ALSA's own entry point, answered here for the thread inside a listing scope: the program
// is loaded before Qt's ALSA back end, whose calls thus reach this definition first. Any
// other survey goes to ALSA as it was asked.
extern "C" __attribute__((visibility("default"))) int snd_device_name_hint(int card, const char *iface,
                                                                             void ***hints)
{
    const Alsa &functions = alsa();
    if (!functions.nameHint)
        return -ENOSYS;
    Scope &scope = t_scope;
    if (scope.depth == 0 || card != -1 || !iface || std::strcmp(iface, "pcm") != 0 || !hints)
        return functions.nameHint(card, iface, hints);
    if (!scope.taken) {
        scope.survey = scope.ahead.valid() ? scope.ahead.get() : takeSurvey();
        scope.taken = true;
    } else {
        s_answered.fetch_add(1);
    }
    return copyOut(scope.survey, hints);
}

VireloSoundDeviceListingV1::VireloSoundDeviceListingV1(enumSurvey survey)
{
    if (t_scope.depth++ == 0 && survey == SurveyAhead) {
        // The worker loads ALSA too, the first time it is needed.
        try {
            t_scope.ahead = std::async(std::launch::async, takeSurvey);
        } catch (const std::system_error &) {
            // No thread to be had: the survey is taken when first asked for, as by default.
        }
    }
}

VireloSoundDeviceListingV1::~VireloSoundDeviceListingV1()
{
    if (--t_scope.depth == 0) {
        // A survey taken ahead and never asked for ends with its scope.
        if (t_scope.ahead.valid())
            t_scope.ahead.wait();
        t_scope.ahead = std::future<Survey>();
        t_scope.taken = false;
        t_scope.survey = Survey();
    }
}

bool VireloSoundDeviceListingV1::vroAlsaAvailable()
{
    return alsa().available();
}

int VireloSoundDeviceListingV1::vroAnsweredSurveys()
{
    return s_answered.load();
}

void VireloSoundDeviceListingV1::vroSetLibraryName(const char *name)
{
    s_libraryName = name;
}
