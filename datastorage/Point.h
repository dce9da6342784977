#pragma once
// A whole-element point, shared by the document and the view; a Qt metatype
// so that it travels through queued signals.

#include <QMetaType>

namespace Zelto {

struct IPoint
{
    int x = 0, y = 0;
    bool operator==(const IPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const IPoint& o) const { return !(*this == o); }
};

} // namespace Zelto

Q_DECLARE_METATYPE(Zelto::IPoint)
