#pragma once
// Colour table of an indexed image: up to 256 32-bit colours.

#include "datastorage/RefCounted.h"

#include <cstdint>
#include <cstring>

namespace Zelto {
namespace DataStorage {

class DataPalette : public RefCountedMT {
public:
  using ptr_t = RefPtr<DataPalette>;
  static constexpr uint32_t kMaxEntries = 256;

  DataPalette() { std::memset(entries, 0, sizeof(entries)); }
  DataPalette(const uint32_t* colors, uint32_t n, uint32_t header = 0) : DataPalette() {
    setEntries(colors, n);
    header2 = header;
  }

  void setEntries(const uint32_t* colors, uint32_t n) {
    count = n > kMaxEntries ? kMaxEntries : n;
    if (colors && count) std::memcpy(entries, colors, count * sizeof(uint32_t));
  }
  // Entry i (0 for an index past the table: an index byte can exceed count).
  uint32_t entry(uint32_t i) const { return i < kMaxEntries ? entries[i] : 0u; }

  // Equal counts, second header words and first count entries.
  bool isEqual(const DataPalette& other) const {
    return count == other.count && header2 == other.header2 &&
           std::memcmp(entries, other.entries, count * sizeof(uint32_t)) == 0;
  }

  uint32_t count = 0;
  uint32_t header2 = 0;
  uint32_t entries[kMaxEntries];
};

}  // namespace DataStorage
}  // namespace Zelto
