#include "virelofontconfigv1.h"

#include <QThreadPool>

#include <atomic>
#include <dlfcn.h>

namespace VireloFontconfigV1 {

void vroSetUp()
{
    void *library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    using SetUp = int (*)();
    if (auto setUp = reinterpret_cast<SetUp>(dlsym(library, "FcInit")))
        setUp();
    // The handle stays open: the platform plugin uses the library for the rest of the run.
}

void vroSetUpOnWorker()
{
    static std::atomic<bool> started { false };
    if (started.exchange(true))
        return;
    QThreadPool::globalInstance()->start([] { vroSetUp(); });
}

} // namespace VireloFontconfigV1
