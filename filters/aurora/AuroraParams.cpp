#include "filters/aurora/AuroraParams.h"

#include <algorithm>

namespace Zelto::Document::Filters {

namespace {

using P = AuroraParams;

} // namespace

// The keys skip the digit 9.
const AuroraField kAuroraFields[kAuroraFieldCount] = {
    {"FractRed", fourCharCode("aAu1"), 1, &P::FractRed, nullptr, 0, 100},
    {"FractGreen", fourCharCode("aAu2"), 1, &P::FractGreen, nullptr, 0, 100},
    {"FractBlue", fourCharCode("aAu3"), 1, &P::FractBlue, nullptr, 0, 100},
    {"ColorMix", fourCharCode("aAu4"), 1, &P::ColorMix, nullptr, 0, 100},
    {"Glow", fourCharCode("aAu5"), 1, &P::Glow, nullptr, 0, 100},
    {"Bright", fourCharCode("aAu6"), 1, &P::Bright, nullptr, 0, 100},
    {"Rate", fourCharCode("aAu7"), 1, &P::Rate, nullptr, 1, 100},
    {"SigmaXGlow", fourCharCode("aAu8"), 1, &P::SigmaXGlow, nullptr, 0, 100},
    {"SigmaX", fourCharCode("aAuA"), 1, &P::SigmaX, nullptr, 0, 100},
    {"SigmaY", fourCharCode("aAuB"), 1, &P::SigmaY, nullptr, 0, 100},
    {"Len", fourCharCode("aAuC"), 1, &P::Len, nullptr, 1, 100},
    {"Geom", fourCharCode("aAuD"), 1, &P::Geom, nullptr, 0, 100},
    {"Deg", fourCharCode("aAuE"), 1, &P::Deg, nullptr, 1, 100},
    {"BlendMode", fourCharCode("aAuF"), 1, &P::BlendMode, nullptr, 1, 10},
    {"ColorInv", fourCharCode("aAuG"), 3, nullptr, &P::ColorInv, 0, 1},
};

AuroraParams AuroraParams::fromValues(const std::array<std::int32_t, 15>& values)
{
    AuroraParams p;
    for (int i = 0; i < kAuroraFieldCount; ++i) {
        const AuroraField& f = kAuroraFields[i];
        if (f.intValue)
            p.*f.intValue = values[std::size_t(i)];
        else
            p.*f.boolValue = values[std::size_t(i)] != 0;
    }
    return p;
}

std::array<std::int32_t, 15> AuroraParams::values() const
{
    std::array<std::int32_t, 15> out{};
    for (int i = 0; i < kAuroraFieldCount; ++i) {
        const AuroraField& f = kAuroraFields[i];
        out[std::size_t(i)] = f.intValue ? this->*f.intValue : std::int32_t(this->*f.boolValue);
    }
    return out;
}

const AuroraParams::FieldList& AuroraParams::fields() { return kAuroraFields; }

void AuroraParams::validate()
{
    // The blue share's own range is overwritten: it follows from the others.
    FieldTable::clampIntegers(*this, kAuroraFields);
    FractGreen = std::min(FractGreen, 100 - FractRed);
    FractBlue = 100 - FractRed - FractGreen;
}

void AuroraParams::readSettings(ISettings* settings, const QString& groupName)
{
    readSettingsValues(settings, groupName);
    validate();
}

} // namespace Zelto::Document::Filters
