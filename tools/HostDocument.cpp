#include "tools/HostDocument.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace Zelto::HostEmu {

uint16_t toHost16(uint16_t v) { return uint16_t((uint32_t(v) * 32768u + 32767u) / 65535u); }
uint16_t fromHost16(uint16_t v)
{
    const uint32_t c = v > 32768 ? 32768u : v;
    return uint16_t((c * 65535u + 16384u) / 32768u);
}

int16_t HostDocument::imageMode() const
{
    if (mode != 0)
        return mode;
    if (colorPlanes == 1)
        return depth == 32 ? 17 : depth == 16 ? 10 : 1;
    return depth == 32 ? 16 : depth == 16 ? 11 : 3;
}

bool HostDocument::forMode(int16_t mode, int32_t width, int32_t height, bool alpha, bool layerMask, HostDocument& doc)
{
    struct Layout {
        int16_t mode;
        int32_t planes, depth;
    };
    static const Layout layouts[] = {{1, 1, 8},   {3, 3, 8},   {4, 4, 8},   {9, 3, 8},   {10, 1, 16},
                                     {11, 3, 16}, {12, 3, 16}, {13, 4, 16}, {16, 3, 32}, {17, 1, 32}};
    for (const Layout& l : layouts) {
        if (l.mode != mode)
            continue;
        doc = HostDocument{};
        doc.width = width;
        doc.height = height;
        doc.colorPlanes = l.planes;
        doc.mode = mode;
        doc.depth = l.depth;
        doc.hasAlpha = alpha;
        doc.hasLayerMask = layerMask;
        doc.data.assign(size_t(width) * size_t(height) * size_t(doc.planes()) * doc.sampleSize(), 0);
        return true;
    }
    return false;
}

namespace {
// A float document's sample travels as its bits.
void putSample(HostDocument& d, size_t index, uint32_t v)
{
    if (d.depth == 32) {
        std::memcpy(&d.data[index * 4], &v, 4);
    } else if (d.depth == 16) {
        const uint16_t s = uint16_t(v);
        std::memcpy(&d.data[index * 2], &s, 2);
    } else {
        d.data[index] = uint8_t(v);
    }
}
uint32_t getSample(const HostDocument& d, size_t index)
{
    if (d.depth == 16) {
        uint16_t s;
        std::memcpy(&s, &d.data[index * 2], 2);
        return s;
    }
    return d.data[index];
}

bool grayImage(const QImage& img)
{
    return img.format() == QImage::Format_Grayscale8 || img.format() == QImage::Format_Grayscale16 ||
           (img.format() == QImage::Format_Indexed8 && img.isGrayscale()) || img.format() == QImage::Format_Mono ||
           img.format() == QImage::Format_MonoLSB;
}

bool sixteenBit(const QImage& img)
{
    switch (img.format()) {
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
        return true;
    default:
        return false;
    }
}

bool loadGray(const QString& path, const HostDocument& doc, QImage& out, QString* error)
{
    QImage img(path);
    if (img.isNull() || img.width() != doc.width || img.height() != doc.height) {
        if (error)
            *error = QStringLiteral("cannot read a %1 x %2 mask from %3").arg(doc.width).arg(doc.height).arg(path);
        return false;
    }
    out = img.convertToFormat(QImage::Format_Grayscale8);
    return true;
}
} // namespace

HostDocument HostDocument::patterned(int16_t mode, int32_t width, int32_t height)
{
    HostDocument doc;
    if (!forMode(mode, width, height, false, false, doc))
        return doc;
    const uint32_t full = doc.depth == 16 ? 32768u : 255u;
    uint32_t state = 12345u;
    for (size_t i = 0; i < doc.data.size() / doc.sampleSize(); ++i) {
        state = state * 1103515245u + 12345u;
        uint32_t v = (state >> 8) % (full + 1);
        if (doc.depth == 32) {
            const float f = float(v) / float(full);
            std::memcpy(&v, &f, 4);
        }
        putSample(doc, i, v);
    }
    return doc;
}

bool HostDocument::load(const QString& path, HostDocument& doc, QString* error)
{
    QImage img(path);
    if (img.isNull()) {
        if (error)
            *error = QStringLiteral("cannot read image %1").arg(path);
        return false;
    }
    doc = HostDocument{};
    doc.width = img.width();
    doc.height = img.height();
    doc.depth = sixteenBit(img) ? 16 : 8;
    doc.colorPlanes = grayImage(img) ? 1 : 3;
    doc.hasAlpha = img.hasAlphaChannel();
    const int planes = doc.planes();
    doc.data.assign(size_t(doc.width) * size_t(doc.height) * size_t(planes) * doc.sampleSize(), 0);
    QImage conv;
    if (doc.colorPlanes == 1 && !doc.hasAlpha)
        conv = img.convertToFormat(doc.depth == 16 ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
    else
        conv = img.convertToFormat(doc.depth == 16 ? QImage::Format_RGBA64 : QImage::Format_RGBA8888);
    for (int y = 0; y < doc.height; ++y) {
        const uchar* line = conv.constScanLine(y);
        for (int x = 0; x < doc.width; ++x) {
            const size_t base = (size_t(y) * size_t(doc.width) + size_t(x)) * size_t(planes);
            if (doc.colorPlanes == 1 && !doc.hasAlpha) {
                if (doc.depth == 16) {
                    uint16_t v;
                    std::memcpy(&v, line + 2 * x, 2);
                    putSample(doc, base, toHost16(v));
                } else {
                    putSample(doc, base, line[x]);
                }
                continue;
            }
            uint32_t rgba[4];
            if (doc.depth == 16) {
                uint16_t v[4];
                std::memcpy(v, line + 8 * x, 8);
                for (int c = 0; c < 4; ++c)
                    rgba[c] = toHost16(v[c]);
            } else {
                for (int c = 0; c < 4; ++c)
                    rgba[c] = line[4 * x + c];
            }
            size_t p = base;
            if (doc.colorPlanes == 1) {
                putSample(doc, p++, rgba[0]);
            } else {
                for (int c = 0; c < 3; ++c)
                    putSample(doc, p++, rgba[c]);
            }
            if (doc.hasAlpha)
                putSample(doc, p, rgba[3]);
        }
    }
    return true;
}

bool HostDocument::addLayerMask(const QString& path, QString* error)
{
    QImage mask;
    if (hasLayerMask || !loadGray(path, *this, mask, error))
        return false;
    const int oldPlanes = planes();
    hasLayerMask = true;
    const int newPlanes = planes();
    std::vector<uint8_t> old;
    old.swap(data);
    data.assign(size_t(width) * size_t(height) * size_t(newPlanes) * sampleSize(), 0);
    const size_t s = sampleSize();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t px = size_t(y) * size_t(width) + size_t(x);
            std::memcpy(&data[px * newPlanes * s], &old[px * oldPlanes * s], oldPlanes * s);
            const uint8_t m = mask.constScanLine(y)[x];
            putSample(*this, px * newPlanes + oldPlanes, depth == 16 ? (uint32_t(m) * 32768u + 127u) / 255u : m);
        }
    }
    return true;
}

bool HostDocument::setSelection(const QString& path, QString* error)
{
    QImage mask;
    if (!loadGray(path, *this, mask, error))
        return false;
    selection.assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        std::memcpy(&selection[size_t(y) * size_t(width)], mask.constScanLine(y), size_t(width));
    return true;
}

HostDocument HostDocument::synthetic(int32_t width, int32_t height, int32_t colorPlanes, bool alpha, int32_t depth)
{
    HostDocument doc;
    doc.width = width;
    doc.height = height;
    doc.colorPlanes = colorPlanes;
    doc.hasAlpha = alpha;
    doc.depth = depth;
    const int planes = doc.planes();
    doc.data.assign(size_t(width) * size_t(height) * size_t(planes) * doc.sampleSize(), 0);
    const uint32_t full = depth == 16 ? 32768u : 255u;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            for (int p = 0; p < planes; ++p) {
                uint32_t v = (uint32_t(x) * 7u + uint32_t(y) * 13u + uint32_t(p) * 61u) % (full + 1);
                if (depth == 32) {
                    const float f = float(v) / 255.0f;
                    std::memcpy(&v, &f, 4);
                }
                putSample(doc, (size_t(y) * size_t(width) + size_t(x)) * size_t(planes) + size_t(p), v);
            }
    return doc;
}

bool HostDocument::save(const QString& path, QString* error) const
{
    if (mode != 0 || depth == 32) {
        if (error)
            *error = QStringLiteral("only gray and RGB documents of 8 or 16 bits can be saved");
        return false;
    }
    const int planes = this->planes();
    const bool gray = colorPlanes == 1 && !hasAlpha;
    // Colour without alpha is saved without an alpha channel so that it
    // loads back as the same layout.
    const QImage::Format format = gray ? (depth == 16 ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8)
                                  : hasAlpha ? (depth == 16 ? QImage::Format_RGBA64 : QImage::Format_RGBA8888)
                                             : (depth == 16 ? QImage::Format_RGBX64 : QImage::Format_RGB888);
    const int channels = format == QImage::Format_RGB888 ? 3 : 4;
    QImage img(width, height, format);
    for (int y = 0; y < height; ++y) {
        uchar* line = img.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t base = (size_t(y) * size_t(width) + size_t(x)) * size_t(planes);
            auto sample = [&](size_t p) {
                const uint32_t v = getSample(*this, base + p);
                return depth == 16 ? uint32_t(fromHost16(uint16_t(v))) : v;
            };
            if (gray) {
                if (depth == 16) {
                    const uint16_t v = uint16_t(sample(0));
                    std::memcpy(line + 2 * x, &v, 2);
                } else {
                    line[x] = uint8_t(sample(0));
                }
                continue;
            }
            uint32_t rgba[4];
            for (int c = 0; c < 3; ++c)
                rgba[c] = sample(colorPlanes == 1 ? 0 : size_t(c));
            rgba[3] = hasAlpha ? sample(size_t(colorPlanes)) : (depth == 16 ? 65535u : 255u);
            for (int c = 0; c < channels; ++c) {
                if (depth == 16) {
                    const uint16_t v = uint16_t(rgba[c]);
                    std::memcpy(line + 8 * x + 2 * c, &v, 2);
                } else {
                    line[channels * x + c] = uint8_t(rgba[c]);
                }
            }
        }
    }
    if (!img.save(path)) {
        if (error)
            *error = QStringLiteral("cannot write image %1").arg(path);
        return false;
    }
    return true;
}

namespace {
// The part of a rectangle and plane range that lies inside a document; the
// rest reads as zero and is not written.
struct RectSpan {
    int64_t left = 0, top = 0, lo = 0; // the rectangle's first column, row and plane
    int64_t w = 0, h = 0, n = 0; // the rectangle's pixels per row, rows and planes per pixel
    int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0; // columns and rows inside, half-open
    int p0 = 0, p1 = 0; // planes inside, half-open
    bool empty() const { return x1 <= x0 || y1 <= y0 || p1 <= p0; }
};

RectSpan rectSpan(const HostDocument& d, int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi)
{
    RectSpan r;
    r.left = left;
    r.top = top;
    r.lo = lo;
    r.w = std::max<int64_t>(0, int64_t(right) - left);
    r.h = std::max<int64_t>(0, int64_t(bottom) - top);
    r.n = std::max<int64_t>(0, int64_t(hi) - lo + 1);
    r.x0 = std::max<int64_t>(left, 0);
    r.x1 = std::min<int64_t>(int64_t(left) + r.w, d.width);
    r.y0 = std::max<int64_t>(top, 0);
    r.y1 = std::min<int64_t>(int64_t(top) + r.h, d.height);
    r.p0 = std::max(lo, 0);
    r.p1 = int(std::min<int64_t>(int64_t(hi) + 1, d.planes()));
    return r;
}
// The bytes of a rectangle's stream, or 0 when they would not fit in 64 bits.
uint64_t streamBytes(const RectSpan& r, size_t sampleSize)
{
    const unsigned __int128 total = (unsigned __int128)uint64_t(r.w) * uint64_t(r.h) * uint64_t(r.n) * sampleSize;
    return total >> 64 ? 0 : uint64_t(total);
}

// Walks the bytes [offset, offset + n) of a rectangle's stream (its rows of
// pixels of the plane range, samples outside the document included) in
// runs: part(bytes into the walk, the document's bytes or nullptr outside
// it, length). Whole pixels inside a row make one run.
template <class Doc, class Part>
void walkRectBytes(Doc& d, const RectSpan& r, uint64_t offset, uint64_t n, Part part)
{
    const uint64_t s = d.sampleSize();
    const uint64_t planes = uint64_t(d.planes());
    const uint64_t pixelBytes = uint64_t(r.n) * s;
    const uint64_t rowBytes = uint64_t(r.w) * pixelBytes;
    const uint64_t total = streamBytes(r, s);
    if (rowBytes == 0 || offset >= total)
        return;
    n = std::min(n, total - offset);
    // Inside a pixel: the planes before the document's, its own, and after.
    const uint64_t before = r.empty() ? pixelBytes : uint64_t(r.p0 - r.lo) * s;
    const uint64_t inside = r.empty() ? 0 : uint64_t(r.p1 - r.p0) * s;
    const bool wholePixels = inside == pixelBytes && inside == planes * s;
    // Inside a row: the columns before the document's and its own.
    const uint64_t lead = r.empty() ? rowBytes : uint64_t(r.x0 - r.left) * pixelBytes;
    const uint64_t span = r.empty() ? 0 : uint64_t(r.x1 - r.x0) * pixelBytes;
    const bool wholeRows = wholePixels && lead == 0 && span == rowBytes && r.w == d.width;
    uint64_t done = 0;
    while (done < n) {
        const uint64_t pos = offset + done;
        const int64_t y = r.top + int64_t(pos / rowBytes);
        const uint64_t col = pos % rowBytes;
        const uint64_t take = std::min(n - done, rowBytes - col);
        if (r.empty() || y < r.y0 || y >= r.y1) {
            part(done, nullptr, take);
            done += take;
            continue;
        }
        auto* row = d.data.data() + ((uint64_t(y) * uint64_t(d.width) + uint64_t(r.x0)) * planes + uint64_t(r.p0)) * s;
        if (wholeRows) {
            // Rows of the whole width lie one after the other: one run.
            const uint64_t run = std::min(n - done, uint64_t(r.y1 - y) * rowBytes - col);
            part(done, row + col, run);
            done += run;
            continue;
        }
        for (uint64_t c = col; c < col + take;) {
            uint64_t len;
            if (c < lead) {
                len = std::min(lead, col + take) - c;
                part(done + (c - col), nullptr, len);
            } else if (c >= lead + span) {
                len = col + take - c;
                part(done + (c - col), nullptr, len);
            } else if (wholePixels) {
                len = std::min(lead + span, col + take) - c;
                part(done + (c - col), row + (c - lead), len);
            } else {
                const uint64_t px = (c - lead) / pixelBytes, q = (c - lead) % pixelBytes;
                const uint64_t pixelEnd = std::min(lead + (px + 1) * pixelBytes, col + take);
                if (q < before) {
                    len = std::min(before - q, pixelEnd - c);
                    part(done + (c - col), nullptr, len);
                } else if (q < before + inside) {
                    len = std::min(before + inside - q, pixelEnd - c);
                    part(done + (c - col), row + px * planes * s + (q - before), len);
                } else {
                    len = pixelEnd - c;
                    part(done + (c - col), nullptr, len);
                }
            }
            c += len;
        }
        done += take;
    }
}
} // namespace

uint64_t HostDocument::rectBytes(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi) const
{
    return streamBytes(rectSpan(*this, left, top, right, bottom, lo, hi), sampleSize());
}

void HostDocument::readRectPart(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi,
                                uint64_t offset, uint8_t* dst, size_t n) const
{
    walkRectBytes(*this, rectSpan(*this, left, top, right, bottom, lo, hi), offset, n,
                  [dst](uint64_t at, const uint8_t* src, uint64_t len) {
                      if (src)
                          std::memcpy(dst + at, src, len);
                      else
                          std::memset(dst + at, 0, len);
                  });
}

void HostDocument::writeRectPart(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi,
                                 uint64_t offset, const uint8_t* src, size_t n)
{
    walkRectBytes(*this, rectSpan(*this, left, top, right, bottom, lo, hi), offset, n,
                  [src](uint64_t at, uint8_t* dst, uint64_t len) {
                      if (dst)
                          std::memcpy(dst, src + at, len);
                  });
}

std::vector<uint8_t> HostDocument::readRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo,
                                            int hi) const
{
    std::vector<uint8_t> out(rectBytes(left, top, right, bottom, lo, hi));
    readRectPart(left, top, right, bottom, lo, hi, 0, out.data(), out.size());
    return out;
}

void HostDocument::writeRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi,
                             const std::vector<uint8_t>& bytes)
{
    // A short stream writes the whole samples it holds.
    writeRectPart(left, top, right, bottom, lo, hi, 0, bytes.data(), bytes.size() - bytes.size() % sampleSize());
}

std::vector<uint8_t> HostDocument::readSelection(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const int64_t w = std::max<int64_t>(0, int64_t(right) - left), h = std::max<int64_t>(0, int64_t(bottom) - top);
    std::vector<uint8_t> out(size_t(w * h), 255);
    size_t o = 0;
    for (int64_t y = top; y < top + h; ++y)
        for (int64_t x = left; x < left + w; ++x, ++o)
            if (!selection.empty() && x >= 0 && y >= 0 && x < width && y < height)
                out[o] = selection[size_t(y) * size_t(width) + size_t(x)];
    return out;
}

} // namespace Zelto::HostEmu
