#pragma once
// Small fixtures of the combine-function tests: planes filled from a value
// function, raw element reads, and the oracle that applies one operator
// family channel by channel.

#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "document/combine/CombineFamilies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace CombineTest {

using namespace Zelto::DataStorage;

// Forces the scalar loops while alive: the expectations are computed on
// the same path.
struct PlainPath
{
    PlainPath() { setCpuSimdLevelOverride(0); }
    ~PlainPath() { setCpuSimdLevelOverride(-1); }
};

// Unit value (0..1) of element (x, y) of channel id.
using ValueFn = std::function<double(std::uint32_t id, int x, int y)>;

inline void fillChannel(DataChannel& c, const ValueFn& value, std::uint32_t id)
{
    const int w = c.width(), h = c.height();
    std::vector<std::uint8_t> buf(std::size_t(w) * h * c.elemSize());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = value(id, x, y);
            const std::size_t i = std::size_t(y) * w + x;
            if (c.type() == ElemU8)
                buf[i] = std::uint8_t(std::lround(std::min(std::max(v, 0.0), 1.0) * 255.0));
            else if (c.type() == ElemU16) {
                const std::uint16_t e = std::uint16_t(std::lround(std::min(std::max(v, 0.0), 1.0) * 65535.0));
                std::memcpy(buf.data() + 2 * i, &e, 2);
            } else {
                const float f = float(v);
                std::memcpy(buf.data() + 4 * i, &f, 4);
            }
        }
    setData(c, c.rect(), buf.data(), std::uint32_t(w * c.elemSize()));
}

inline PixelPlane::ptr_t makePlane(std::uint32_t mask, int type, QSize size, const ValueFn& value)
{
    PixelPlane::ptr_t p(new PixelPlane(mask, type, size));
    for (auto id = firstChannelId(mask); id; ++id)
        fillChannel(*p->channelRW(*id), value, *id);
    return p;
}

// Stored elements (integers, or float bits) of a channel, row-major.
inline std::vector<std::uint32_t> elements(const DataChannel& c)
{
    const int w = c.width(), h = c.height();
    std::vector<std::uint8_t> buf(std::size_t(w) * h * c.elemSize());
    getData(c, c.rect(), buf.data(), std::uint32_t(w * c.elemSize()));
    std::vector<std::uint32_t> out(std::size_t(w) * h, 0);
    for (std::size_t i = 0; i < out.size(); ++i)
        std::memcpy(&out[i], buf.data() + i * c.elemSize(), c.elemSize());
    return out;
}

inline double unitAt(const DataChannel& c, int x, int y)
{
    std::uint32_t raw = 0;
    getData(c, Rect(x, y, x + 1, y + 1), &raw, c.elemSize());
    if (c.type() == ElemU8)
        return raw / 255.0;
    if (c.type() == ElemU16)
        return raw / 65535.0;
    float f;
    std::memcpy(&f, &raw, 4);
    return f;
}

// A plane holding its own copies of every channel of p.
inline PixelPlane::ptr_t deepCopy(const PixelPlane& p)
{
    PixelPlane::ptr_t copy(new PixelPlane(p));
    for (auto id = firstChannelId(p.channelMask()); id; ++id)
        copy->channelRW(*id);
    return copy;
}

// One family applied to one colour channel as the combine functions must:
// the result is `out`'s channel, the inputs the backdrop's channel and alpha
// at (0, 0), the source at srcAt and the coverage at maskAt. False when the
// family gives no operator for the types.
inline bool applyFamily(Zelto::Document::Detail::BlendFamily family, bool complement, std::uint32_t id,
                        PixelPlane& out, const PixelPlane& backdrop, const DataChannel& backdropAlpha,
                        const PixelPlane& src, const DataChannel& mask, float opacity, const RectSet& region,
                        QPoint srcAt, QPoint maskAt)
{
    Zelto::Document::Detail::OperatorPtr op;
    Zelto::Document::Detail::familyFactory(family)(op, out.channelType(id), backdrop.channelType(id),
                                                   backdropAlpha.type(), src.channelType(id), mask.type());
    if (!op)
        return false;
    op->setOpacity(opacity);
    if (complement) {
        EXPECT_TRUE(Zelto::Document::Detail::setComplement(op.get(), true));
    }
    DataTarget t;
    t.channel = out.channelRW(id);
    t.region = region;
    applyDataProcessing5(op.get(), t, DataSource{backdrop.channel(id), 0, 0}, DataSource{&backdropAlpha, 0, 0},
                         DataSource{src.channel(id), srcAt.x(), srcAt.y()},
                         DataSource{&mask, maskAt.x(), maskAt.y()});
    return true;
}

// The alpha union a + m o - a m o into out's alpha.
inline void applyUnion(PixelPlane& out, const DataChannel& backdropAlpha, const DataChannel& mask, float opacity,
                       const RectSet& region, QPoint maskAt)
{
    DataChannel* alpha = out.channelRW(ChannelAlpha);
    BaseDataProcessing::ptr_t op;
    createDataProcessing_alpha_blend(op, alpha->type(), backdropAlpha.type(), mask.type());
    ASSERT_TRUE(op);
    op->setOpacity(opacity);
    DataTarget t;
    t.channel = alpha;
    t.region = region;
    applyDataProcessing3(op.get(), t, DataSource{&backdropAlpha, 0, 0}, DataSource{&mask, maskAt.x(), maskAt.y()});
}

inline bool familyAvailable(Zelto::Document::Detail::BlendFamily family, int type = ElemF32)
{
    Zelto::Document::Detail::OperatorPtr op;
    Zelto::Document::Detail::familyFactory(family)(op, type, type, type, type, type);
    return bool(op);
}

} // namespace CombineTest
