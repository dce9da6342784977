#pragma once

// Small parameter tables for the rain and ice effects, standing in for the
// effects' own: an integer, a real, a boolean and a colour.

#include "window/EffectTable.h"

namespace WindowTest {

inline uint64_t key(const char* four) { return Zelto::Window::keyFromText(QString::fromLatin1(four)); }

inline const Zelto::Window::ParamTable* testParamTables(int effectId)
{
    using namespace Zelto::Window;
    static const ParamTable rain = {{"Density", key("aRn1"), ParamInt},
                                    {"Wind", key("aRn2"), ParamReal},
                                    {"Drops", key("aRn3"), ParamBool},
                                    {"Tint", key("aRn4"), ParamColor}};
    static const ParamTable ice = {{"Glow", key("aIc1"), ParamBool}, {"Size", key("aIc2"), ParamInt}};
    return effectId == 0 ? &rain : effectId == 7 ? &ice : nullptr;
}

} // namespace WindowTest
