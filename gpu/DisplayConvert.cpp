#include "gpu/DisplayConvert.h"

#include <cmath>
#include <cstring>

namespace Zelto {
namespace GPU {

const uint32_t kDisplaySourceCodes[25] = {
    0x40018, 0x40019, 0x4001A, 0x50008, 0x50009, 0x5000A, 0x60018, 0x60019, 0x6001A,
    0x80020, 0x80021, 0x80022, 0x40098, 0x40099, 0x4009A, 0x50088, 0x50089, 0x5008A,
    0x60098, 0x60099, 0x6009A, 0x800A0, 0x800A1, 0x800A2, 0x60C99,
};

namespace {

constexpr uint32_t sizeOf(uint32_t c) { return c & 7; }
constexpr uint32_t coloursOf(uint32_t c) { return (c >> 3) & 15; }
constexpr uint32_t extrasOf(uint32_t c) { return (c >> 7) & 7; }
constexpr uint32_t spaceOf(uint32_t c) { return (c >> 16) & 31; }
constexpr bool bgraOf(uint32_t c) { return (c & 0xC00) == 0xC00; }

// Float to word: round half away from zero in single precision, clamped.
inline uint16_t floatWord(float v)
{
    const float r = std::round(v * 65535.0f);
    if (!(r > 0.0f))
        return 0;
    return r >= 65535.0f ? 65535 : uint16_t(r);
}

// Lab floats take the 0..65280 scale without clamping; in-range values are
// exact, values outside wrap like the integer they round to (limited to the
// 32-bit range, so no input is undefined).
inline uint16_t labFloatWord(float v)
{
    const float r = std::round(v * 65280.0f);
    if (!(r == r))
        return 0;
    const float lim = 2147483520.0f;
    return uint16_t(int32_t(r > lim ? lim : r < -lim ? -lim : r));
}

template <uint32_t S>
inline uint16_t colourWord(const uint8_t* p, int i)
{
    constexpr bool lab = spaceOf(S) == 4;
    if constexpr (sizeOf(S) == 1) {
        return uint16_t(lab ? p[i] * 256 : p[i] * 257);
    } else if constexpr (sizeOf(S) == 2) {
        uint16_t v;
        std::memcpy(&v, p + 2 * i, 2);
        return lab ? uint16_t((uint32_t(v) * 256 + 128) / 257) : v;
    } else {
        float v;
        std::memcpy(&v, p + 4 * i, 4);
        return lab ? labFloatWord(v) : floatWord(v);
    }
}

template <uint32_t S>
inline uint16_t extraWord(const uint8_t* p, int i)
{
    if constexpr (sizeOf(S) == 1) {
        return uint16_t(p[i] * 257);
    } else if constexpr (sizeOf(S) == 2) {
        uint16_t v;
        std::memcpy(&v, p + 2 * i, 2);
        return v;
    } else {
        float v;
        std::memcpy(&v, p + 4 * i, 4);
        return floatWord(v);
    }
}

inline uint8_t outByte(uint16_t w)
{
    return uint8_t((uint32_t(w) + 127) / 257);
}

template <uint32_t S, class Eval>
void convertRow(const void* source, void* destination, int count, const Eval& eval)
{
    constexpr int colours = int(coloursOf(S));
    constexpr int extras = int(extrasOf(S));
    constexpr int bytes = int(sizeOf(S) == 0 ? 4 : sizeOf(S));
    constexpr int pixelBytes = bytes * (colours + extras);
    constexpr int outBytes = extras ? 4 : 3;
    // The extra channel travels in word max(colours, 3), beside the colour.
    constexpr int extraWordIndex = colours > 3 ? colours : 3;
    const auto* src = static_cast<const uint8_t*>(source);
    auto* dst = static_cast<uint8_t*>(destination);
    uint16_t in[16] = {}, out[16] = {};
    for (int i = 0; i < count; ++i, src += pixelBytes, dst += outBytes) {
        if constexpr (bgraOf(S)) {
            in[0] = uint16_t(src[2] * 257);
            in[1] = uint16_t(src[1] * 257);
            in[2] = uint16_t(src[0] * 257);
            in[3] = uint16_t(src[3] * 257);
        } else {
            if constexpr (colours == 1)
                in[0] = in[1] = in[2] = colourWord<S>(src, 0);
            else
                for (int c = 0; c < colours; ++c)
                    in[c] = colourWord<S>(src, c);
            if constexpr (extras > 0)
                in[extraWordIndex] = extraWord<S>(src, colours);
        }
        eval(in, out);
        dst[0] = outByte(out[2]);
        dst[1] = outByte(out[1]);
        dst[2] = outByte(out[0]);
        if constexpr (extras > 0)
            dst[3] = outByte(in[bgraOf(S) ? 3 : extraWordIndex]);
    }
}

template <uint32_t S>
class tDisplayProcessing final : public CMM::cProcessing
{
public:
    explicit tDisplayProcessing(const RefPtr<CMM::cXForm>& xf) { xformRef = xf; }
    void convert(const void* source, void* destination, int count) const override
    {
        const CMM::cXForm* xf = xformRef.get();
        convertRow<S>(source, destination, count, [xf](const uint16_t* in, uint16_t* out) { xf->eval(in, out); });
    }
};

template <uint32_t S>
struct Member
{
    static bool run(const void* s, void* d, int n, const PixelEval& e)
    {
        convertRow<S>(s, d, n, e);
        return true;
    }
    static CMM::cProcessing* make(const RefPtr<CMM::cXForm>& xf) { return new tDisplayProcessing<S>(xf); }
};

template <class F>
bool dispatch(uint32_t code, F&& f)
{
#define ZELTO_DISPLAY_CASE(c) \
    case c: f(Member<c>()); return true;
    switch (code) {
        ZELTO_DISPLAY_CASE(0x40018) ZELTO_DISPLAY_CASE(0x40019) ZELTO_DISPLAY_CASE(0x4001A)
        ZELTO_DISPLAY_CASE(0x50008) ZELTO_DISPLAY_CASE(0x50009) ZELTO_DISPLAY_CASE(0x5000A)
        ZELTO_DISPLAY_CASE(0x60018) ZELTO_DISPLAY_CASE(0x60019) ZELTO_DISPLAY_CASE(0x6001A)
        ZELTO_DISPLAY_CASE(0x80020) ZELTO_DISPLAY_CASE(0x80021) ZELTO_DISPLAY_CASE(0x80022)
        ZELTO_DISPLAY_CASE(0x40098) ZELTO_DISPLAY_CASE(0x40099) ZELTO_DISPLAY_CASE(0x4009A)
        ZELTO_DISPLAY_CASE(0x50088) ZELTO_DISPLAY_CASE(0x50089) ZELTO_DISPLAY_CASE(0x5008A)
        ZELTO_DISPLAY_CASE(0x60098) ZELTO_DISPLAY_CASE(0x60099) ZELTO_DISPLAY_CASE(0x6009A)
        ZELTO_DISPLAY_CASE(0x800A0) ZELTO_DISPLAY_CASE(0x800A1) ZELTO_DISPLAY_CASE(0x800A2)
        ZELTO_DISPLAY_CASE(0x60C99)
    default: return false;
    }
#undef ZELTO_DISPLAY_CASE
}

uint32_t memberFor(uint32_t code)
{
    const uint32_t space = spaceOf(code);
    if (space != 4 && space != 5 && space != 6 && space != 8)
        return 0;
    const bool extra = extrasOf(code) != 0;
    const uint32_t size = sizeOf(code) == 2 ? 2 : sizeOf(code) == 1 ? 1 : 0;
    if (space == 6 && size == 1 && extra && (code & 0x400))
        return DisplayCode::BGRA8;
    const uint32_t colours = space == 5 ? 1 : space == 8 ? 4 : 3;
    return space << 16 | (extra ? 1u : 0u) << 7 | colours << 3 | size;
}

}  // namespace

uint32_t DisplayMemberFor(uint32_t code)
{
    return memberFor(code);
}

uint32_t DisplayTargetFor(uint32_t sourceCode)
{
    bool known = false;
    dispatch(sourceCode, [&](auto) { known = true; });
    if (!known)
        return 0;
    return extrasOf(sourceCode) ? DisplayCode::BGRA8 : DisplayCode::BGR8;
}

bool ConvertDisplayRow(uint32_t sourceCode, const void* source, void* destination, int count,
                       const PixelEval& eval)
{
    return dispatch(sourceCode, [&](auto m) { decltype(m)::run(source, destination, count, eval); });
}

CMM::cProcessing::ptr_t CreateDisplayProcessing(const RefPtr<CMM::cXForm>& xform)
{
    if (!xform)
        return {};
    CMM::cProcessing* made = nullptr;
    dispatch(memberFor(xform->inputFormat), [&](auto m) { made = decltype(m)::make(xform); });
    return CMM::cProcessing::ptr_t(made);
}

}  // namespace GPU
}  // namespace Zelto
