#pragma once
// The small value types of the view's signals and slots.

#include "datastorage/Rect.h"
#include "gpu/DrawItem.h"

#include <QMetaType>

namespace Zelto {
namespace DataView {

using GPU::DPoint;
using DRect = Document::DRect;
using IRect = Zelto::Detail::RectT<int>;

struct IPoint
{
    int x = 0, y = 0;
    bool operator==(const IPoint& o) const { return x == o.x && y == o.y; }
};

struct ISize
{
    int width = 0, height = 0;
    bool operator==(const ISize& o) const { return width == o.width && height == o.height; }
    bool operator!=(const ISize& o) const { return !(*this == o); }
};

// Half away from zero, as every double-to-int conversion of the view does.
inline int roundHalfAway(double v)
{
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

}  // namespace DataView
}  // namespace Zelto

Q_DECLARE_METATYPE(Zelto::DataView::IPoint)
Q_DECLARE_METATYPE(Zelto::DataView::ISize)
Q_DECLARE_METATYPE(Zelto::DataView::IRect)
