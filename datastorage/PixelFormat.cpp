#include "datastorage/PixelFormat.h"

#include <cstring>

namespace Zelto {
namespace DataStorage {

namespace {
const char* const kChannelNames[kChannelNameCount] = {
    "(None)",        "Gray",         "Red",          "Green",        "Blue",
    "Cyan",          "Magenta",      "Yellow",       "Black",        "L",
    "A",             "B",            "Indexed",      "Alpha",        "Mask",
    "Selection",     "Extra",        "(UserType0)",  "(UserType1)",  "(UserType2)",
    "(UserType3)",   "(UserType4)",  "(UserType5)",  "(UserType6)",  "(UserType7)",
};
constexpr uint32_t kEndOfList = uint32_t(-1);
}  // namespace

const char* channelName(uint32_t id) {
  return id < uint32_t(kChannelNameCount) ? kChannelNames[id] : "(wrong channel id)";
}

ColorModelKind colorModelOfMask(uint32_t mask) {
  switch (mask & kColorChannelsMask) {
    case kGrayMask: return ColorModelKind::Gray;
    case kRGBMask: return ColorModelKind::RGB;
    case kCMYKMask: return ColorModelKind::CMYK;
    case kLabMask: return ColorModelKind::Lab;
    case kIndexedMask: return ColorModelKind::Indexed;
    default: return ColorModelKind::None;
  }
}

PixelFormat::PixelFormat(NoPairs) {
  std::memset(pairs, 0, sizeof(pairs));
  std::memset(offsets, 0, sizeof(offsets));
  clear();
}

PixelFormat PixelFormat::empty() { return PixelFormat(NoPairs{}); }

PixelFormat::PixelFormat() : PixelFormat(NoPairs{}) {
  static const uint32_t ids[] = {ChannelBlue, ChannelGreen, ChannelRed, ChannelAlpha};
  for (uint32_t id : ids) pairs[count++] = {id, -1};  // 8-bit elements
  rebuild();
}

PixelFormat::PixelFormat(uint32_t mask, int32_t type) : PixelFormat(NoPairs{}) {
  for (uint32_t id = 0; id < 32 && count < kMaxFormatChannels; ++id)
    if (mask & (1u << id)) pairs[count++] = {id, type};
  rebuild();
}

PixelFormat::PixelFormat(const uint32_t* ids, int32_t type) : PixelFormat(NoPairs{}) {
  if (ids)
    for (; count < kMaxFormatChannels && ids[count] != kEndOfList; ++count)
      pairs[count] = {ids[count], type};
  rebuild();
}

PixelFormat::PixelFormat(const uint32_t* ids, int n, int32_t type) : PixelFormat(NoPairs{}) {
  if (ids)
    for (; count < n && count < kMaxFormatChannels; ++count) pairs[count] = {ids[count], type};
  rebuild();
}

PixelFormat::PixelFormat(const ChannelPair* list) : PixelFormat(NoPairs{}) {
  if (list)
    for (; count < kMaxFormatChannels && list[count].id != kEndOfList; ++count)
      pairs[count] = list[count];
  rebuild();
}

PixelFormat PixelFormat::bgra8() { return PixelFormat(); }

PixelFormat PixelFormat::withPlaceholders(const PixelFormat& format, uint32_t mask) {
  PixelFormat out(format);
  for (int i = 0; i < out.count; ++i)
    if (out.pairs[i].id < 32 && (mask & (1u << out.pairs[i].id))) out.pairs[i].id = ChannelNone;
  out.rebuild();
  return out;
}

void PixelFormat::dropPlaceholders(const PixelFormat& other) {
  ChannelPair kept[kMaxFormatChannels];
  int n = 0;
  for (int i = 0; i < other.count; ++i)
    if (other.pairs[i].id != ChannelNone) kept[n++] = other.pairs[i];
  std::memcpy(pairs, kept, sizeof(ChannelPair) * size_t(n));
  count = n;
  rebuild();
}

uint32_t PixelFormat::channelMask() const {
  uint32_t mask = 0;
  for (int i = 0; i < count; ++i)
    if (pairs[i].id < 32) mask |= 1u << pairs[i].id;
  return mask;
}

void PixelFormat::addChannel(uint32_t id, int32_t type) {
  if (count >= kMaxFormatChannels) return;  // the pixel holds at most 16 pairs
  pairs[count] = {id, type};
  offsets[count] = pixelSize;
  pixelSize += elementSize(type);
  if (id != ChannelNone) {
    if (id < uint32_t(kPlaneSlotCount)) index[id] = int8_t(count);
    if (count == 0)
      commonType = type;
    else if (commonType != type)
      commonType = 0;
  }
  ++count;
}

void PixelFormat::removeChannel(uint32_t id) {
  if (id >= uint32_t(kPlaneSlotCount) || index[id] < 0) return;
  const int pos = index[id];
  for (int i = pos; i + 1 < count; ++i) pairs[i] = pairs[i + 1];
  --count;
  rebuild();
}

void PixelFormat::clear() {
  count = 0;
  pixelSize = 0;
  commonType = 0;
  std::memset(index, -1, sizeof(index));
}

bool PixelFormat::operator==(const PixelFormat& other) const {
  if (count != other.count || pixelSize != other.pixelSize) return false;
  for (int i = 0; i < count; ++i)
    if (pairs[i].id != other.pairs[i].id || pairs[i].type != other.pairs[i].type) return false;
  return true;
}

void PixelFormat::rebuild() {
  std::memset(index, -1, sizeof(index));
  commonType = count > 0 ? pairs[0].type : 0;
  uint32_t offset = 0;
  for (int i = 0; i < count; ++i) {
    offsets[i] = offset;
    const uint32_t id = pairs[i].id;
    if (id < uint32_t(kPlaneSlotCount) && index[id] < 0) index[id] = int8_t(i);
    if (pairs[i].type != commonType) commonType = 0;
    offset += elementSize(pairs[i].type);
  }
  pixelSize = offset;
  if (count == 0) commonType = 0;
}

}  // namespace DataStorage
}  // namespace Zelto
