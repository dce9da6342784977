#pragma once
// Helpers of the region operation tests: channels built from functions,
// element reads and writes, random fills.

#include "datastorage/DataChannel.h"
#include "datastorage/ProgressData.h"
#include "datastorage/region/RegionOps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace RegionTest {

using namespace Zelto::DataStorage;
using Zelto::makeRef;
namespace R = Zelto::DataStorage::RegionOps;

template <class T>
constexpr std::int32_t typeOf()
{
    if (std::is_same<T, std::uint8_t>::value)
        return ElemU8;
    if (std::is_same<T, std::uint16_t>::value)
        return ElemU16;
    if (std::is_same<T, float>::value)
        return ElemF32;
    return ElemF64;
}

template <class T>
std::vector<T> readRect(const DataChannel& c, const Rect& r)
{
    std::vector<T> v(std::size_t(r.width()) * std::size_t(r.height()));
    EXPECT_TRUE(getData(c, r, v.data(), std::uint32_t(r.width() * sizeof(T))));
    return v;
}

template <class T>
std::vector<T> readAll(const DataChannel& c)
{
    return readRect<T>(c, c.rect());
}

template <class T>
void writeAll(DataChannel& c, const std::vector<T>& v)
{
    ASSERT_TRUE(setData(c, c.rect(), v.data(), std::uint32_t(c.width() * sizeof(T))));
}

template <class T>
T at(const DataChannel& c, int x, int y)
{
    T v;
    EXPECT_TRUE(getData(c, Rect(x, y, x + 1, y + 1), &v, sizeof(T)));
    return v;
}

template <class T>
DataChannel::ptr_t makeChannel(int w, int h, const std::function<T(int, int)>& f)
{
    auto c = makeRef<DataChannel>(w, h, typeOf<T>());
    std::vector<T> v(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v[std::size_t(y) * w + x] = f(x, y);
    writeAll(*c, v);
    return c;
}

// Values over the type's nominal range (floats within 0..1).
template <class T>
T randomValue(std::mt19937& rng)
{
    if constexpr (std::is_floating_point<T>::value)
        return T(std::uniform_real_distribution<double>(0.0, 1.0)(rng));
    else
        return T(std::uniform_int_distribution<int>(0, int(std::numeric_limits<T>::max()))(rng));
}

template <class T>
DataChannel::ptr_t randomChannel(int w, int h, std::mt19937& rng)
{
    return makeChannel<T>(w, h, [&](int, int) { return randomValue<T>(rng); });
}

// Bit-exact comparison that reports the first differing element.
template <class T>
::testing::AssertionResult sameElements(const std::vector<T>& a, const std::vector<T>& b, int width)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0)
            return ::testing::AssertionFailure()
                   << "element (" << i % std::size_t(width) << ", " << i / std::size_t(width)
                   << "): " << double(a[i]) << " vs " << double(b[i]);
    return ::testing::AssertionSuccess();
}

} // namespace RegionTest
