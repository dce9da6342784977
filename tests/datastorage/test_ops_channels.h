// Channel helpers of the operator tests: whole-channel reads and writes of
// element values as doubles.
#pragma once

#include "datastorage/DataChannel.h"
#include "datastorage/ops/ApplyEngine.h"
#include "test_ops_support.h"

#include <cstring>
#include <functional>
#include <vector>

namespace OpsTest {

using namespace Zelto::DataStorage;
using ChannelPtr = DataChannel::ptr_t;

inline ChannelPtr makeChannel(int w, int h, int type) { return ChannelPtr(new DataChannel(w, h, type)); }

// Every element of the channel, row-major.
inline std::vector<double> readAll(const DataChannel& c)
{
    const int e = int(c.elemSize());
    std::vector<uint8_t> raw(size_t(c.width()) * c.height() * e);
    getData(c, c.rect(), raw.data(), uint32_t(c.width() * e));
    std::vector<double> out(size_t(c.width()) * c.height());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = readElem(raw.data() + i * e, c.type());
    return out;
}

inline void writeAll(DataChannel& c, const std::function<double(int, int)>& value)
{
    const int e = int(c.elemSize());
    std::vector<uint8_t> raw(size_t(c.width()) * c.height() * e);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            writeElem(raw.data() + (size_t(y) * c.width() + x) * e, c.type(), value(x, y));
    setData(c, c.rect(), raw.data(), uint32_t(c.width() * e));
}

inline double elemAt(const DataChannel& c, int x, int y)
{
    uint8_t raw[8] = {};
    getData(c, Rect(x, y, x + 1, y + 1), raw, c.elemSize());
    return readElem(raw, c.type());
}

inline void fillValue(DataChannel& c, const Rect& r, double v)
{
    uint8_t raw[8] = {};
    writeElem(raw, c.type(), v);
    c.fillRect(r, raw);
}

inline DataTarget targetOf(DataChannel& c, const Rect& r, bool fillOutside = false, uint8_t fill = 0)
{
    DataTarget t;
    t.channel = &c;
    rectsAdd(t.region, r);
    t.fillOutside = fillOutside ? 1 : 0;
    t.fillValue = fill;
    return t;
}

inline DataSource sourceOf(const DataChannel& c, int dx = 0, int dy = 0) { return DataSource{&c, dx, dy}; }

} // namespace OpsTest
