// The package open on a file holding the input: whatever the archive holds, nothing of
// it is left on the disk once the object goes.
#include "fuzzsupport.h"

#include <QFileInfo>

#include "virelofilev1/virelofilev1.h"

namespace {

bool initialised = false;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    // A small bound keeps each run short; the bound itself is part of what is fuzzed.
    QSettings().setValue(QStringLiteral("VireloFileV1/tailleMaximaleDecompressee"), 16 * 1024 * 1024);
    initialised = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!initialised)
        std::abort();
    const QString path = FuzzSupport::writeInput(QStringLiteral("input.vro"), data, size);
    QString unpacked;
    {
        VireloFileV1 package;
        const bool opened = package.vroFileOpen(path, QStringLiteral("zip"));
        unpacked = package.directory.absolutePath();
        if (!opened && package.vroFileGetLastError().isEmpty())
            std::abort(); // a refusal always says why
        (void)package.vroFileGetFileList(false);
    }
    FuzzSupport::flushDeferredDeletes();
    if (QFileInfo::exists(unpacked))
        std::abort(); // the unpack folder outlived its object
    return 0;
}
