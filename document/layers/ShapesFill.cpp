#include "document/layers/ShapesFill.h"

#include "document/combine/BlendModes.h"
#include "document/layers/Layer.h"

#include "datastorage/PlaneTransfer.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/CopyNotZero.h"
#include "datastorage/ops/Multiply.h"
#include "datastorage/raster/GradientFill.h"
#include "document/model/BufferMgr.h"

#include <algorithm>
#include <vector>

namespace Zelto {
namespace Document {

using DataStorage::DataChannel;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;

Private::sShapesLayerFillCache::sShapesLayerFillCache() : strokeColor(DataStorage::ColorExchange::RGB) {}

Private::sShapesLayerFillCache* fillCache(RenderCache& cache, bool create)
{
    auto* slot = cache.cache(QStringLiteral("ShapesLayerFillCache"), create);
    if (!slot)
        return nullptr;
    if (!*slot)
        *slot = RenderCache::CachePtr(new Private::sShapesLayerFillCache());
    return static_cast<Private::sShapesLayerFillCache*>(slot->get());
}

void copyImageComponent(PixelPlane& plane, std::uint32_t id, const QImage& image, const Rect& rect, int byteOffset,
                        int pixelStep)
{
    if (rect.isEmpty() || !plane.hasChannel(id))
        return;
    std::vector<std::uint8_t> bytes(std::size_t(rect.width()) * std::size_t(rect.height()));
    for (int y = 0; y < rect.height(); ++y) {
        const uchar* row = image.constBits() + std::size_t(y) * std::size_t(image.bytesPerLine()) + byteOffset;
        for (int x = 0; x < rect.width(); ++x)
            bytes[std::size_t(y) * std::size_t(rect.width()) + std::size_t(x)] = row[std::size_t(x) * std::size_t(pixelStep)];
    }
    const std::uint32_t ids[1] = {id};
    DataStorage::tSetData(plane, rect, bytes.data(), std::uint32_t(rect.width()), PixelFormat(ids, 1, -1));
}

void prepareFillCoverage(const ShapeStyle& style, RenderCache& cache, PixelPlane& plane, DataChannel** fill,
                         PixelPlane** stroke)
{
    *fill = nullptr;
    *stroke = nullptr;
    if (style.fillMode != 2)
        return;
    *fill = plane.channelRW(DataStorage::ChannelAlpha);
    if (!style.strokeOn)
        return;
    auto* fc = fillCache(cache, true);
    PixelPlane& sp = fc->strokePlane;
    const std::uint32_t mask = plane.channelMask(DataStorage::kAllChannelsMask);
    if (sp.size() != plane.size() || sp.channelMask(DataStorage::kAllChannelsMask) != mask) {
        sp = PixelPlane(mask, DataStorage::ElemU8, plane.size(), plane.profile());
        fc->strokeColor.components[0] = -1.0f;
    }
    if (!style.strokeColor.isEqual(fc->strokeColor, false)) {
        fc->strokeColor = style.strokeColor;
        const PixelFormat format = sp.pixelFormat(DataStorage::kColorChannelsMask);
        std::vector<std::uint8_t> pixel(format.pixelSize);
        style.strokeColor.toPixel(format, sp.profile(), pixel.data());
        for (int i = 0; i < format.count; ++i)
            sp.channelRW(format.pairs[i].id)->fillRect(sp.rect(), pixel.data() + format.offsets[i]);
        ++fc->strokeFills;
    }
    // The plane is shared by every layer drawn with this cache: coverage
    // left from another render must not show as a stroke here.
    sp.channelRW(DataStorage::ChannelAlpha)->fillRect(sp.rect(), nullptr);
    *stroke = &sp;
}

void composeGradientFill(QSize document, QPoint offset, const ShapeStyle& style, RenderCache& cache,
                         PixelPlane* strokePlane, PixelPlane& plane)
{
    DataChannel* coverage = plane.channelRW(DataStorage::ChannelAlpha);
    if (!coverage)
        return;
    const Rect B = coverage->nonZeroBounds(plane.rect());
    auto* fc = fillCache(cache, true);
    if (!B.isEmpty()) {
        const QSize frame = style.alignWithLayer ? QSize(B.width(), B.height()) : document;
        const int slot = style.alignWithLayer ? 0 : 1;
        PixelPlane& G = fc->gradientPlanes[slot];
        const std::uint32_t mask = plane.channelMask(DataStorage::kAllChannelsMask);
        const bool keep = G.size() == frame &&
                          (G.commonType() == plane.commonType() || G.channelMask(DataStorage::kAllChannelsMask) == mask) &&
                          G.profile() == plane.profile();
        const bool current = keep && fc->rendered[slot] && sameGradient(style.gradient, fc->gradients[slot]) &&
                             sameGradientSettings(style.gradientSettings, fc->settings[slot]);
        if (!current && frame.width() > 0 && frame.height() > 0) {
            if (!keep)
                G = PixelPlane(mask, plane.commonType(), frame, plane.profile());
            fc->gradients[slot] = style.gradient;
            fc->settings[slot] = style.gradientSettings;
            fc->rendered[slot] = true;
            const GradientSettings& s = style.gradientSettings;
            DataStorage::GradientParams params;
            params.kind = std::uint32_t(s.kind);
            params.fillOpacity = std::uint32_t(s.opacity);
            params.further = std::uint32_t(s.gradientOption);
            params.reverse = s.reverse;
            params.dither = s.dither;
            params.x = s.centreX;
            params.y = s.centreY;
            params.angle = s.angle;
            params.scale = s.scale;
            const DataStorage::GradientGeometry geometry(params, G.rect());
            DataStorage::fillGradient(G, style.gradient, geometry, DataStorage::RectSet(G.rect()), nullptr, 0, nullptr);
            ++fc->gradientRenders;
        }
        const QPoint origin = style.alignWithLayer ? QPoint(B.left, B.top) : -offset;
        if (G.width() > 0 && G.height() > 0) {
            for (auto id = DataStorage::firstChannelId(mask & DataStorage::kColorChannelsMask); id; ++id) {
                if (!G.hasChannel(*id))
                    continue;
                DataChannel* target = plane.channelRW(*id);
                DataStorage::BaseDataProcessing::ptr_t op;
                DataStorage::createDataProcessing_copy_not_zero(op, target->type(), G.channelType(*id),
                                                                 coverage->type());
                if (!op)
                    continue;
                DataStorage::DataTarget t;
                t.channel = target;
                t.region = DataStorage::RectSet(B);
                DataStorage::applyDataProcessing3(op.get(), t, DataStorage::DataSource{G.channel(*id), origin.x(), origin.y()},
                                                  DataStorage::DataSource{coverage, 0, 0});
            }
            if (G.hasChannel(DataStorage::ChannelAlpha)) {
                DataStorage::BaseDataProcessing::ptr_t op;
                DataStorage::createDataProcessing_mul(op, coverage->type(), coverage->type(),
                                                      G.channelType(DataStorage::ChannelAlpha));
                if (op) {
                    DataStorage::DataTarget t;
                    t.channel = coverage;
                    t.region = DataStorage::RectSet(B);
                    DataStorage::applyDataProcessing3(
                        op.get(), t, DataStorage::DataSource{coverage, 0, 0},
                        DataStorage::DataSource{G.channel(DataStorage::ChannelAlpha), origin.x(), origin.y()});
                }
            }
        }
    }
    if (strokePlane && strokePlane->size() == plane.size()) {
        // The stroke (colours, coverage as transparency) in Normal mode over
        // the gradient fill.
        const QPoint origin;
        combinePlanes(plane, DataStorage::RectSet(plane.rect()),
                      plane.channelMask(DataStorage::kColorChannelsMask) | kTransparencyBit, *strokePlane,
                      strokePlane->channel(DataStorage::ChannelAlpha), &origin, &origin, BlendMode::Normal, true,
                      nullptr, 0, 1.0f);
    }
}

} // namespace Document
} // namespace Zelto
