// The reader of pictures from outside: any bytes decode within the bounds (at most the size
// asked for) or are refused, and the SVG screen never lets a reference out.
#include "fuzzsupport.h"

#include "virelopicturev1/virelopicturev1.h"

#include <QXmlStreamReader>

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QImage image = VireloPictureV1::readData(bytes, QSize(64, 64));
    if (!image.isNull() && (image.width() > 64 || image.height() > 64))
        std::abort();
    // Every reference left in a screened SVG stays inside it (or is an inline picture).
    QXmlStreamReader screened(VireloPictureV1::screenSvg(bytes));
    while (!screened.atEnd()) {
        if (screened.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute &attribute : screened.attributes()) {
            const QString value = attribute.value().trimmed().toString();
            if (attribute.name() == QLatin1String("href") && !value.startsWith(QLatin1Char('#'))
                && !(screened.name() == QLatin1String("image") && value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)))
                std::abort();
        }
    }
    return 0;
}
