// Fuzz target: the two palette files of a skin. Reading never fails badly
// (a document of another type is refused with the one exception the
// readers name), and a file that is not well-formed changes nothing.

#include "style/PaletteFile.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace Zelto::Style;

namespace {

bool wellFormed(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const bool good = wellFormed(bytes);
    QPalette base;
    base.setColor(QPalette::Active, QPalette::Window, QColor(1, 2, 3));
    CustomColorMap custom;
    custom[1] = 0xff102030u;
    try {
        QXmlStreamReader xml(bytes);
        const QPalette palette = readStandardPalette(xml, base);
        if (!good && palette != base)
            std::abort();
    } catch (const std::runtime_error&) {
    }
    try {
        QXmlStreamReader xml(bytes);
        const CustomColorMap colors = readCustomColors(xml, custom);
        if (!good && colors != custom)
            std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
