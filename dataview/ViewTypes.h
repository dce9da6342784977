#pragma once
// The small value types of the view's signals and slots.

#include "datastorage/Point.h"
#include "datastorage/Rect.h"
#include "gpu/DrawItem.h"

#include <QMetaType>

#include <limits>

namespace Zelto {
namespace DataView {

using GPU::DPoint;
using DRect = Document::DRect;
using IRect = Zelto::Detail::RectT<int>;

using IPoint = Zelto::IPoint;

struct ISize
{
    int width = 0, height = 0;
    bool operator==(const ISize& o) const { return width == o.width && height == o.height; }
    bool operator!=(const ISize& o) const { return !(*this == o); }
};

// Half away from zero, as every double-to-int conversion of the view does;
// saturating (and 0 for NaN) so that no value converts out of range.
inline int roundHalfAway(double v)
{
    if (v != v)
        return 0;
    const double r = v < 0 ? v - 0.5 : v + 0.5;
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

}  // namespace DataView
}  // namespace Zelto

Q_DECLARE_METATYPE(Zelto::DataView::ISize)
Q_DECLARE_METATYPE(Zelto::DataView::IRect)
