#include "filters/aurora/AuroraParams.h"

#include "filters/EffectFieldTable.h"

#include <algorithm>

namespace Zelto::Document::Filters {

namespace {

using P = AuroraParams;

std::int32_t clampValue(std::int32_t v, std::int32_t lo, std::int32_t hi) { return std::min(std::max(v, lo), hi); }

} // namespace

// The keys skip the digit 9.
const AuroraField kAuroraFields[kAuroraFieldCount] = {
    {"FractRed", fourCharKey("aAu1"), 1, &P::FractRed, nullptr, 0, 100},
    {"FractGreen", fourCharKey("aAu2"), 1, &P::FractGreen, nullptr, 0, 100},
    {"FractBlue", fourCharKey("aAu3"), 1, &P::FractBlue, nullptr, 0, 100},
    {"ColorMix", fourCharKey("aAu4"), 1, &P::ColorMix, nullptr, 0, 100},
    {"Glow", fourCharKey("aAu5"), 1, &P::Glow, nullptr, 0, 100},
    {"Bright", fourCharKey("aAu6"), 1, &P::Bright, nullptr, 0, 100},
    {"Rate", fourCharKey("aAu7"), 1, &P::Rate, nullptr, 1, 100},
    {"SigmaXGlow", fourCharKey("aAu8"), 1, &P::SigmaXGlow, nullptr, 0, 100},
    {"SigmaX", fourCharKey("aAuA"), 1, &P::SigmaX, nullptr, 0, 100},
    {"SigmaY", fourCharKey("aAuB"), 1, &P::SigmaY, nullptr, 0, 100},
    {"Len", fourCharKey("aAuC"), 1, &P::Len, nullptr, 1, 100},
    {"Geom", fourCharKey("aAuD"), 1, &P::Geom, nullptr, 0, 100},
    {"Deg", fourCharKey("aAuE"), 1, &P::Deg, nullptr, 1, 100},
    {"BlendMode", fourCharKey("aAuF"), 1, &P::BlendMode, nullptr, 1, 10},
    {"ColorInv", fourCharKey("aAuG"), 3, nullptr, &P::ColorInv, 0, 1},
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

bool AuroraParams::sameValues(const AuroraParams& o) const { return FieldTable::sameValues(*this, o, kAuroraFields); }

void AuroraParams::copyValues(const AuroraParams& o) { FieldTable::copyValues(*this, o, kAuroraFields); }

void AuroraParams::validate()
{
    FractRed = clampValue(FractRed, 0, 100);
    FractGreen = clampValue(FractGreen, 0, 100);
    FractGreen = std::min(FractGreen, 100 - FractRed);
    FractBlue = 100 - FractRed - FractGreen;
    for (const AuroraField& f : kAuroraFields)
        if (f.intValue && f.intValue != &P::FractRed && f.intValue != &P::FractGreen && f.intValue != &P::FractBlue)
            this->*f.intValue = clampValue(this->*f.intValue, f.minimum, f.maximum);
}

void AuroraParams::readFrom(const ParamSet& set) { FieldTable::readFrom(*this, set, kAuroraFields); }

void AuroraParams::writeTo(ParamSet& set) const { FieldTable::writeTo(*this, set, kAuroraFields); }

void AuroraParams::readSettings(ISettings* settings, const QString& groupName)
{
    FieldTable::readSettings(*this, AuroraParams(), settings, groupName, kAuroraFields);
    validate();
}

void AuroraParams::writeSettings(ISettings* settings, const QString& groupName) const
{
    FieldTable::writeSettings(*this, settings, groupName, kAuroraFields);
}

} // namespace Zelto::Document::Filters
