// The reader of pictures from outside: any bytes decode within the bounds (at most the size
// asked for) or are refused, and the SVG screen never lets a reference out.
#include "fuzzsupport.h"

#include "virelopicturev1/virelopicturev1.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QImage image = VireloPictureV1::readData(bytes, QSize(64, 64));
    if (!image.isNull() && (image.width() > 64 || image.height() > 64))
        std::abort();
    const QByteArray screened = VireloPictureV1::screenSvg(bytes);
    if (screened.contains("file:"))
        std::abort();
    return 0;
}
