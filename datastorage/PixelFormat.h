#pragma once
// Layout of one interleaved pixel: up to 16 (channel id, element type) pairs
// packed one after the other, plus the channel ids and masks that every
// pixel, document and colour module shares.

#include <cstdint>

namespace Zelto {
namespace DataStorage {

// Channel id = bit number of the channel in a 32-bit channel mask.
enum ChannelId : uint32_t {
  ChannelNone = 0,  // placeholder: keeps its bytes, names no plane channel
  ChannelGray = 1,
  ChannelRed = 2,
  ChannelGreen = 3,
  ChannelBlue = 4,
  ChannelCyan = 5,
  ChannelMagenta = 6,
  ChannelYellow = 7,
  ChannelBlack = 8,
  ChannelL = 9,
  ChannelA = 10,
  ChannelB = 11,
  ChannelIndex = 12,
  ChannelAlpha = 13,
  ChannelMask = 14,
  ChannelSelection = 15,
  ChannelExtra = 16,
  ChannelUserType0 = 17,
  ChannelUserType7 = 24,
};

constexpr int kPlaneSlotCount = 31;      // plane slots for ids 0..30
constexpr int kMaxFormatChannels = 16;  // pairs in one pixel format

constexpr uint32_t kColorChannelsMask = 0x1FFEu;     // ids 1..12
constexpr uint32_t kAuxChannelsMask = 0x1E000u;      // ids 13..16
constexpr uint32_t kPyramidChannelsMask = 0x1FFFEu;  // ids 1..16
constexpr uint32_t kAllChannelsMask = 0x7FFFFFFEu;   // ids 1..30
constexpr uint32_t kNonColorChannelsMask = 0x7FFFE000u;  // ids 13..30

// Colour-channel masks of the colour models.
constexpr uint32_t kGrayMask = 0x2u;
constexpr uint32_t kRGBMask = 0x1Cu;
constexpr uint32_t kCMYKMask = 0x1E0u;
constexpr uint32_t kLabMask = 0xE00u;
constexpr uint32_t kIndexedMask = 0x1000u;

// Bytes per element: 1, 2, 4, 8 for the built-in types, t for a user type.
constexpr uint32_t elementSize(int32_t type) {
  return type < 0 ? (type >= -4 ? (1u << (-type - 1)) : 0u) : uint32_t(type);
}

// The fixed name of a channel id ("(wrong channel id)" for 25 and above).
const char* channelName(uint32_t id);
// Number of named ids (0..24).
constexpr int kChannelNameCount = 25;

struct ChannelPair {
  uint32_t id;
  int32_t type;
};

// Colour-channel mask -> the model's name, used by traces and tests.
enum class ColorModelKind { None, Gray, RGB, CMYK, Lab, Indexed };
ColorModelKind colorModelOfMask(uint32_t mask);

// Cursor over the channel ids of a mask in ascending order; ends at id 32:
//   for (auto c = firstChannelId(mask); c; ++c) use(*c);
struct ChannelCursor {
  uint32_t mask;
  uint32_t id;
  explicit operator bool() const { return id < 32; }
  uint32_t operator*() const { return id; }
  ChannelCursor& operator++() {
    const uint32_t rest = id >= 31 ? 0u : mask & (~0u << (id + 1));
    id = rest ? uint32_t(__builtin_ctz(rest)) : 32u;
    return *this;
  }
};
inline ChannelCursor firstChannelId(uint32_t mask) {
  return ChannelCursor{mask, mask ? uint32_t(__builtin_ctz(mask)) : 32u};
}

class PixelFormat {
public:
  ChannelPair pairs[kMaxFormatChannels];
  uint32_t offsets[kMaxFormatChannels];
  int8_t index[kPlaneSlotCount];  // first position of each id, or -1
  int32_t count;
  uint32_t pixelSize;
  int32_t commonType;  // type shared by every pair, or 0

  // Blue, green, red, alpha, 8 bits each: the byte order of the 32-bit Qt
  // images, the layout most exchanges use.
  PixelFormat();
  // The format without pairs: pixelSize 0, commonType 0.
  static PixelFormat empty();
  // One pair per set bit of mask, ascending, all of the given type.
  PixelFormat(uint32_t mask, int32_t type);
  // Keeps a literal 0 mask from being read as a null id list.
  PixelFormat(int mask, int32_t type) : PixelFormat(uint32_t(mask), type) {}
  // Ids ending with uint32_t(-1); at most 16 are taken. Null: empty format.
  PixelFormat(const uint32_t* ids, int32_t type);
  // Exactly n ids (n is capped to 16).
  PixelFormat(const uint32_t* ids, int n, int32_t type);
  // Pairs ending with a pair whose id is uint32_t(-1); at most 16 are taken.
  explicit PixelFormat(const ChannelPair* pairs);

  // The default layout, by name.
  static PixelFormat bgra8();
  // Copy of format whose pairs with an id in mask become placeholders (id 0).
  static PixelFormat withPlaceholders(const PixelFormat& format, uint32_t mask);
  // Rebuilds this format from the non-placeholder pairs of other.
  void dropPlaceholders(const PixelFormat& other);

  uint32_t channelMask() const;
  void addChannel(uint32_t id, int32_t type);
  void removeChannel(uint32_t id);
  void clear();

  bool hasChannel(uint32_t id) const {
    return id < uint32_t(kPlaneSlotCount) && index[id] >= 0;
  }
  // Byte offset and type of the id's first pair; only when hasChannel(id).
  uint32_t offsetOf(uint32_t id) const { return offsets[index[id]]; }
  int32_t typeOf(uint32_t id) const { return pairs[index[id]].type; }

  bool operator==(const PixelFormat& other) const;
  bool operator!=(const PixelFormat& other) const { return !(*this == other); }

private:
  struct NoPairs {};
  explicit PixelFormat(NoPairs);
  void rebuild();
};

}  // namespace DataStorage
}  // namespace Zelto
