#pragma once
// Element type codes: -1 unsigned 8-bit, -2 unsigned 16-bit, -3 float,
// -4 double; a positive code is a raw element of that many bytes; 0 is none.

#include <cstdint>

namespace Zelto {
namespace DataStorage {

enum ElementType : std::int32_t {
    ElemU8 = -1,
    ElemU16 = -2,
    ElemF32 = -3,
    ElemF64 = -4
};

inline bool isStandardType(std::int32_t type) { return type >= -4 && type <= -1; }

// Bytes per element of a type code; 0 for codes that are no type.
inline std::uint32_t elementSizeOf(std::int32_t type)
{
    if (isStandardType(type))
        return 1u << (-type - 1);
    if (type > 0 && type <= 255)
        return std::uint32_t(type);
    return 0;
}

} // namespace DataStorage
} // namespace Zelto
