#include "gpu/TextureFormat.h"

#include "gpu/GLDefs.h"

#include <QMutex>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace Zelto {
namespace GPU {

namespace {
const TextureFormatGL kFormats[8] = {
    {GL_ALPHA8, GL_ALPHA, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE8, GL_LUMINANCE, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2},
    {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2},
    {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2},
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4},
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4},
};
}  // namespace

TextureFormatGL TextureFormatInfo(int format)
{
    if (format < 0 || format >= 8)
        qFatal("unknown the texture format: %d\n", format);
    return kFormats[format];
}

int BytesPerPixel(int format)
{
    return format >= 0 && format < 8 ? kFormats[format].bytesPerPixel : 0;
}

bool HasAlpha(int format)
{
    return format == A8 || format == LA8 || format == BGRA5551 || format == BGRA4444 || format == BGRA8888;
}

void ConvertTexturePixels(uint8_t* dst, int dstFormat, int dstRowBytes, const uint8_t* src, int width, int height,
                          int srcFormat)
{
    const int sb = BytesPerPixel(srcFormat);
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src + size_t(y) * width * sb;
        uint8_t* d = dst + size_t(y) * dstRowBytes;
        for (int x = 0; x < width; ++x) {
            if (dstFormat == BGRA8888) {
                uint8_t b, g, r, a;
                switch (srcFormat) {
                case A8: b = g = r = 255, a = s[x]; break;
                case L8: b = g = r = s[x], a = 255; break;
                case LA8: b = g = r = s[2 * x], a = s[2 * x + 1]; break;
                case BGRX8888: b = s[4 * x], g = s[4 * x + 1], r = s[4 * x + 2], a = 255; break;
                default: qFatal("Unsupported convertion texture format (source: %d, destination: %d)\n", srcFormat, dstFormat);
                }
                d[4 * x] = b, d[4 * x + 1] = g, d[4 * x + 2] = r, d[4 * x + 3] = a;
            } else if (dstFormat == LA8 && (srcFormat == L8 || srcFormat == A8)) {
                d[2 * x] = srcFormat == L8 ? s[x] : 255;
                d[2 * x + 1] = srcFormat == L8 ? 255 : s[x];
            } else {
                qFatal("Unsupported convertion texture format (source: %d, destination: %d)\n", srcFormat, dstFormat);
            }
        }
    }
}

void DownsampleTexturePixels(uint8_t* dst, int dstRowBytes, const uint8_t* src, int width, int height, int format)
{
    const int bpp = BytesPerPixel(format);
    if (bpp == 0)
        return;
    const size_t row = size_t(width) * bpp;
    if ((width & 1) == 0 && (height & 1) == 0) {
        for (int y = 0; y < height / 2; ++y) {
            const uint8_t* s0 = src + 2 * y * row;
            const uint8_t* s1 = s0 + row;
            uint8_t* d = dst + size_t(y) * dstRowBytes;
            for (int x = 0; x < width / 2; ++x)
                for (int c = 0; c < bpp; ++c) {
                    const int i = 2 * x * bpp + c;
                    d[x * bpp + c] = uint8_t((s0[i] + s0[i + bpp] + s1[i] + s1[i + bpp] + 2) >> 2);
                }
        }
    } else if (width & 1) {
        // One pixel wide: average vertical neighbours.
        for (int y = 0; y < height / 2; ++y) {
            const uint8_t* s0 = src + 2 * y * row;
            const uint8_t* s1 = s0 + row;
            uint8_t* d = dst + size_t(y) * dstRowBytes;
            for (int c = 0; c < bpp; ++c)
                d[c] = uint8_t((s0[c] + s1[c] + 1) >> 1);
        }
    } else {
        // One pixel high: average horizontal neighbours.
        for (int x = 0; x < width / 2; ++x)
            for (int c = 0; c < bpp; ++c)
                dst[x * bpp + c] = uint8_t((src[2 * x * bpp + c] + src[(2 * x + 1) * bpp + c] + 1) >> 1);
    }
}

int ClassifyUniform(uint32_t& colour, const uint8_t* data, int width, int height, int format)
{
    const size_t n = size_t(width) * height;
    colour = 0;
    if (n == 0)
        return 0;
    const int bpp = BytesPerPixel(format);
    auto allEqual = [&] {
        for (size_t i = 1; i < n; ++i)
            if (std::memcmp(data + i * bpp, data, bpp) != 0)
                return false;
        return true;
    };
    auto alphaAt = [&](size_t i) { return data[i * bpp + bpp - 1]; };
    auto allTransparent = [&] {
        for (size_t i = 0; i < n; ++i)
            if (alphaAt(i))
                return false;
        return true;
    };
    switch (format) {
    case A8:
        if (!allEqual())
            return 0;
        colour = uint32_t(data[0]) << 24;
        return data[0] ? 1 : -1;
    case L8:
        if (!allEqual())
            return 0;
        colour = 0xFF000000u | data[0] * 0x010101u;
        return 1;
    case BGRX8888:
    case BGRA8888: {
        uint32_t first;
        std::memcpy(&first, data, 4);
        if (data[3]) {
            if (!allEqual())
                return 0;
            colour = first;
            return 1;
        }
        if (allEqual()) {
            colour = first;
            return -1;
        }
        if (!allTransparent())
            return 0;
        colour = 0x00FFFFFFu;
        return -2;
    }
    case LA8: {
        if (data[1]) {
            if (!allEqual())
                return 0;
            colour = uint32_t(data[1]) << 24 | data[0] * 0x010101u;
            return 1;
        }
        const uint8_t second = n > 1 ? data[2] : data[0];
        int result;
        if (allEqual())
            result = -1;
        else if (allTransparent())
            result = -2;
        else
            return 0;
        colour = uint32_t(second) << 16 | uint32_t(second) << 8 | data[0];
        return result;
    }
    default:
        return 0;
    }
}

namespace TextureHeap {
namespace {
struct Slot
{
    size_t capacity = 0;
    uint8_t* buffer = nullptr;
    bool lent = false;
};
struct Heap
{
    Slot slot[4];
    ~Heap()
    {
        for (auto& s : slot)
            std::free(s.buffer);
    }
};
Heap& heap()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    static Heap h;
    return h;
}
}  // namespace

uint8_t* Alloc(size_t size)
{
    Heap& h = heap();
    Slot* chosen = nullptr;
    for (auto& s : h.slot) {
        if (s.lent)
            continue;
        if (s.capacity >= size && s.buffer) {
            s.lent = true;
            return s.buffer;
        }
        if (s.capacity == 0) {
            chosen = &s;
            break;
        }
        if (!chosen || s.capacity < chosen->capacity)
            chosen = &s;
    }
    if (!chosen)
        qFatal("Heap is full\n");
    if (chosen->buffer) {
        Slot* empty = nullptr;
        for (auto& s : h.slot)
            if (!s.buffer && &s != chosen) {
                empty = &s;
                break;
            }
        if (empty) {
            empty->buffer = chosen->buffer;
            empty->capacity = chosen->capacity;
        } else {
            std::free(chosen->buffer);
        }
    }
    chosen->buffer = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (!chosen->buffer)
        qFatal("Heap is full\n");
    chosen->capacity = size;
    chosen->lent = true;
    return chosen->buffer;
}

void Free(uint8_t* buffer)
{
    for (auto& s : heap().slot)
        if (s.buffer == buffer && s.lent) {
            s.lent = false;
            return;
        }
    qFatal("Invalid heap pointer\n");
}

size_t SlotCapacity(int slot)
{
    return heap().slot[slot].capacity;
}
bool SlotLent(int slot)
{
    return heap().slot[slot].lent;
}
}  // namespace TextureHeap

}  // namespace GPU
}  // namespace Zelto
