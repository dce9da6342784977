// Fuzz target: a mask strokes file as a person may hand it over, read in
// both mask modes. Reading never fails badly; an accepted image is an 8-bit
// mask within the size bounds, and it always goes into the mask channel.

#include "filters/files/MaskStrokesFile.h"

#include "datastorage/DataChannel.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace MF = Zelto::Document::Filters::MaskStrokesFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const QSize document(40, 30);
    for (const bool duo : {false, true}) {
        const MF::ReadResult r = MF::parseMaskFile(bytes, duo, document);
        if (r.status != MF::ReadStatus::Ok)
            continue;
        const QImage& image = r.image;
        if (image.isNull() || image.depth() != 8 || image.width() > MF::kMaxImageSide ||
            image.height() > MF::kMaxImageSide ||
            std::int64_t(image.width()) * image.height() > MF::kMaxAreaFactor * document.width() * document.height())
            std::abort();
        Zelto::DataStorage::DataChannel channel(document.width(), document.height(), Zelto::DataStorage::ElemU8);
        if (!MF::imageToChannel(image, channel))
            std::abort();
    }
    return 0;
}
