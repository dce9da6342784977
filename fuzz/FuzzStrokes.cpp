// Fuzz target: a direction-line strokes file as a person may hand it over.
// Reading never fails badly; a file that reads holds at least one line and
// no more than the bound, no line is a single point, and every end point
// stays within the margin the reader clamps to.

#include "filters/files/StrokesFile.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace SF = Zelto::Document::Filters::StrokesFile;
using Zelto::Document::Filters::Trunk;
using Zelto::Document::Filters::TrunkList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    // A landscape and a portrait picture, so either side is the larger.
    const int sizes[][2] = {{300, 200}, {64, 480}};
    for (const auto& s : sizes) {
        TrunkList lines = {Trunk{1, 2, 3, 4}};
        QString type;
        if (!SF::parseTrunkList(bytes, s[0], s[1], lines, &type))
            continue;
        if (lines.empty() || lines.size() > std::size_t(SF::kMaxTrunks) || !SF::isTrunkListType(type))
            std::abort();
        const std::int32_t reach = 2 * std::max(s[0], s[1]);
        for (const Trunk& t : lines) {
            if (t.x1 == t.x2 && t.y1 == t.y2)
                std::abort();
            for (const std::int32_t v : {t.x1, t.y1, t.x2, t.y2})
                if (v < -reach || v > reach)
                    std::abort();
        }
    }
    return 0;
}
