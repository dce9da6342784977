// Fuzz target: a point and shield file as a person may hand it to the
// rainbow, the sun or the snow. Reading never fails badly; a file that reads
// gives points within the reader's bound, a placement inside the picture,
// and a shield image that is an 8-bit mask within the size bound and goes
// into the shield channel.

#include "filters/files/EffectPointFile.h"
#include "filters/rainbow/RainbowParams.h"
#include "filters/sun/SunParams.h"

#include "datastorage/DataChannel.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace Zelto::Document::Filters;
namespace EP = Zelto::Document::Filters::EffectPointFile;

namespace {

const QSize kDocument(40, 30);

void checkShield(const EP::ReadResult& r)
{
    if (r.strokes.isNull())
        return;
    const QImage& image = r.strokes;
    if (image.depth() != 8 ||
        std::int64_t(image.width()) * image.height() > EP::kMaxAreaFactor * kDocument.width() * kDocument.height())
        std::abort();
    Zelto::DataStorage::DataChannel shield(kDocument.width(), kDocument.height(), Zelto::DataStorage::ElemU8);
    if (!EP::applyStrokes(image, shield))
        std::abort();
}

bool within(double v, double bound)
{
    return std::isfinite(v) && std::abs(v) <= bound;
}

void rainbow(const QByteArray& bytes)
{
    std::array<QPointF, 3> pts{};
    bool complete = false;
    const EP::ReadResult r = EP::parse(
        bytes, QStringLiteral("Rainbow"), kDocument,
        [&](QXmlStreamReader& xml) {
            if (xml.name() != QLatin1String(kBowPointsElement))
                return false;
            complete = readBowPoints(xml, kDocument, pts) || complete;
            return true;
        },
        [&] { return complete; });
    if (r.status != EP::ReadStatus::Ok)
        return;
    for (const QPointF& p : pts)
        if (!within(p.x(), EP::kMaxNumber * kDocument.width()) || !within(p.y(), EP::kMaxNumber * kDocument.height()))
            std::abort();
    checkShield(r);
}

void sun(const QByteArray& bytes)
{
    // A file reads over the placement the sun already has, and an element
    // that leaves a value out keeps it: start from the placement attaching
    // to this document gives, inside the picture like every later one.
    SunParams placement;
    const int shorter = std::min(kDocument.width(), kDocument.height());
    placement.cx = placement.cy = shorter / 8;
    placement.radius = float(shorter) / 40.f;
    bool found = false;
    const EP::ReadResult r = EP::parse(
        bytes, QStringLiteral("Sun"), kDocument,
        [&](QXmlStreamReader& xml) {
            if (xml.name() != QLatin1String("sun"))
                return false;
            found = placement.readPlacement(xml, kDocument) || found;
            return true;
        },
        [&] { return found; });
    if (r.status != EP::ReadStatus::Ok)
        return;
    if (placement.cx < 0 || placement.cx > kDocument.width() || placement.cy < 0 || placement.cy > kDocument.height() ||
        !within(placement.radius, 50.0) || !within(placement.angle, EP::kMaxNumber))
        std::abort();
    checkShield(r);
}

void snow(const QByteArray& bytes)
{
    EP::ReadResult r = EP::parse(bytes, QStringLiteral("Snow"), kDocument, nullptr, [] { return true; });
    EP::requireStrokes(r);
    if (r.status != EP::ReadStatus::Ok)
        return;
    if (r.strokes.isNull())
        std::abort();
    checkShield(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    rainbow(bytes);
    sun(bytes);
    snow(bytes);
    return 0;
}
