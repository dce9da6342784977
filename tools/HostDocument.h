#pragma once

// The host's document as the emulator holds it: interleaved samples in the
// host's ranges (8-bit 0..255, 16-bit 0..32768), loaded from and saved to
// PNG or TIFF through Qt.

#include <QString>

#include <cstdint>
#include <vector>

namespace Zelto::HostEmu {

struct HostDocument {
    int32_t width = 0;
    int32_t height = 0;
    int32_t colorPlanes = 1; // 1 gray, 3 RGB
    bool hasAlpha = false;
    bool hasLayerMask = false;
    int32_t depth = 8; // 8 or 16
    std::vector<uint8_t> data; // planes() samples per pixel, row by row
    std::vector<uint8_t> selection; // one byte per pixel; empty: none

    int32_t planes() const { return colorPlanes + (hasAlpha ? 1 : 0) + (hasLayerMask ? 1 : 0); }
    uint32_t sampleSize() const { return depth == 16 ? 2 : 1; }
    // Host image mode: 1 gray, 3 RGB, 10 gray 16-bit, 11 RGB 16-bit.
    int16_t imageMode() const;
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
    std::vector<uint8_t> readSelection(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
};

// 16-bit conversions between file samples (0..65535) and host samples (0..32768).
uint16_t toHost16(uint16_t v);
uint16_t fromHost16(uint16_t v);

} // namespace Zelto::HostEmu
