#include "filters/fire/FireParams.h"

#include <algorithm>

namespace Zelto::Document::Filters {

const FireField kFireFields[kFireFieldCount] = {
    {"Flames", 1632004401u, &FireParams::Flames, 5, 200, 50},
    {"Wide", 1632004402u, &FireParams::Wide, 1, 50, 15},
    {"Height", 1632004403u, &FireParams::Height, 1, 250, 125},
    {"BlurX", 1632004404u, &FireParams::BlurX, 5, 50, 20},
    {"ShiftX", 1632004405u, &FireParams::ShiftX, 1, 100, 70},
    {"Transparency", 1632004406u, &FireParams::Transparency, 0, 60, 0},
    {"Color", 1632004407u, &FireParams::Color, -180, 180, 0},
};

void FireParams::validate()
{
    for (const FireField& f : kFireFields)
        this->*f.value = std::min(std::max(this->*f.value, f.minimum), f.maximum);
}

} // namespace Zelto::Document::Filters
