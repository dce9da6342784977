#pragma once
// Per-thread scratch images that the vector layers paint into before their
// tiles are copied into a layer plane: reused by every render on a thread,
// never shared between threads and never allocated per render.

#include <QImage>
#include <QSize>

namespace Zelto {
namespace Document {

// Slot 0: ARGB32 (the painted tile, the un-premultiplied copy of text);
// slot 1: ARGB32 premultiplied (the text painter's target).
// Each side grows to the larger of its current and the requested size,
// clamped to 256..2048; contents survive while the size stays.
QImage& scratchImage(QSize size, int slot);

// Zeroes the top-left width x height pixels of a 32-bit image.
void clearScratchRect(uchar* bits, int width, int height, int bytesPerLine);

} // namespace Document
} // namespace Zelto
