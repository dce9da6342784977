#pragma once

// The host's document as the emulator holds it: interleaved samples in the
// host's ranges (8-bit 0..255, 16-bit 0..32768, float 0..1), loaded from
// and saved to PNG or TIFF through Qt (gray and RGB at 8 and 16 bits).

#include <QString>

#include <cstdint>
#include <vector>

namespace Zelto::HostEmu {

struct HostDocument {
    int32_t width = 0;
    int32_t height = 0;
    int32_t colorPlanes = 1; // 1 gray, 3 RGB or Lab, 4 CMYK
    int16_t mode = 0; // the host image mode; 0: gray or RGB by colorPlanes and depth
    bool hasAlpha = false;
    bool hasLayerMask = false;
    int32_t depth = 8; // 8, 16 or 32 (float)
    std::vector<uint8_t> data; // planes() samples per pixel, row by row
    std::vector<uint8_t> selection; // one byte per pixel; empty: none

    int32_t planes() const { return colorPlanes + (hasAlpha ? 1 : 0) + (hasLayerMask ? 1 : 0); }
    uint32_t sampleSize() const { return depth == 32 ? 4 : depth == 16 ? 2 : 1; }
    // Host image mode: `mode` when set, else 1 gray, 3 RGB, 10 gray 16-bit,
    // 11 RGB 16-bit, 17 gray float, 16 RGB float.
    int16_t imageMode() const;
    // An empty document of a host mode (colour planes and depth from it);
    // false for a mode without pixel data.
    static bool forMode(int16_t mode, int32_t width, int32_t height, bool alpha, bool layerMask, HostDocument& doc);
    // A document of a host mode whose samples cover the host's whole range
    // (a fixed pseudo-random sequence), so every code value of a channel
    // takes part; empty for a mode without pixel data.
    static HostDocument patterned(int16_t mode, int32_t width, int32_t height);
    bool empty() const { return width <= 0 || height <= 0; }

    // Loads an image (8 or 16 bits, gray or colour, with or without alpha).
    static bool load(const QString& path, HostDocument& doc, QString* error);
    // Adds a layer mask plane from a gray image of the same size.
    bool addLayerMask(const QString& path, QString* error);
    // Sets the selection mask from a gray image of the same size.
    bool setSelection(const QString& path, QString* error);
    // A generated document (gradients) for sizes no image file should need.
    static HostDocument synthetic(int32_t width, int32_t height, int32_t colorPlanes, bool alpha, int32_t depth);
    bool save(const QString& path, QString* error) const;

    // Copies the samples of a rectangle and plane range out of or into the
    // document; samples outside it read as zero and are not written.
    std::vector<uint8_t> readRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi) const;
    void writeRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi,
                   const std::vector<uint8_t>& bytes);
    // The same a piece at a time, straight between the document and a
    // caller's buffer: the bytes [offset, offset + n) of the rectangle's
    // stream (rectBytes long; 0 when that does not fit in 64 bits).
    uint64_t rectBytes(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi) const;
    void readRectPart(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi, uint64_t offset,
                      uint8_t* dst, size_t n) const;
    void writeRectPart(int32_t left, int32_t top, int32_t right, int32_t bottom, int lo, int hi, uint64_t offset,
                       const uint8_t* src, size_t n);
    std::vector<uint8_t> readSelection(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
};

// 16-bit conversions between file samples (0..65535) and host samples (0..32768).
uint16_t toHost16(uint16_t v);
uint16_t fromHost16(uint16_t v);

} // namespace Zelto::HostEmu
