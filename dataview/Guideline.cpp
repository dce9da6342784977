#include "dataview/Guideline.h"

#include "document/model/WorkSpaceSeams.h"

#include <QStringList>

#include <cmath>

namespace Zelto {
namespace DataView {

namespace {
constexpr double kDegreesToRadians = 0.017453292519943295;

bool isVerticalAngle(double a)
{
    return std::fabs(std::fabs(a) - 90.0) <= kViewEpsilon;
}
bool isHorizontalAngle(double a)
{
    a = std::fabs(a);
    return a <= kViewEpsilon || std::fabs(a - 180.0) <= kViewEpsilon;
}
void zero(double segment[4])
{
    segment[0] = segment[1] = segment[2] = segment[3] = 0;
}
}  // namespace

bool Guideline::IsVertical() const
{
    return isVerticalAngle(angle);
}

bool Guideline::IsHorizontal() const
{
    return isHorizontalAngle(angle);
}

bool Guideline::HasDegenerateSegment() const
{
    return std::fabs(segment[0] - segment[2]) <= kViewEpsilon && std::fabs(segment[1] - segment[3]) <= kViewEpsilon;
}

bool Guideline::SameAs(const Guideline& o) const
{
    return std::fabs(x - o.x) <= kViewEpsilon && std::fabs(y - o.y) <= kViewEpsilon &&
           std::fabs(double(angle) - double(o.angle)) <= kViewEpsilon;
}

QString Guideline::ToText() const
{
    return QStringLiteral("%1:%2:%3")
        .arg(x, 0, 'g', -1, QLatin1Char(' '))
        .arg(y, 0, 'g', -1, QLatin1Char(' '))
        .arg(double(angle), 0, 'g', -1, QLatin1Char(' '));
}

float NormalizeAngle(float a)
{
    // The remainder first bounds the loops for huge angles.
    if (!std::isfinite(a))
        return 0.0f;
    a = std::fmod(a, 720.0f);
    while (a < -180.0f)
        a += 360.0f;
    while (a > 180.0f)
        a -= 360.0f;
    return a;
}

float WrapDegrees(double angle)
{
    return float(Document::normalisedGuideAngle(angle));
}

bool Guideline::FromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return false;
    double v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].toDouble(&ok);
        // Infinities and NaN read as numbers but place no line.
        if (!ok || !std::isfinite(v[i]))
            return false;
    }
    x = v[0];
    y = v[1];
    angle = NormalizeAngle(float(v[2]));
    return true;
}

QString GuidelinesToText(const std::vector<Guideline>& guides)
{
    QString text;
    for (const Guideline& g : guides)
        text += QStringLiteral("%1;").arg(g.ToText());
    return text;
}

std::vector<Guideline> GuidelinesFromText(const QString& text)
{
    std::vector<Guideline> list;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        Guideline g;
        if (g.FromText(part))
            list.push_back(g);
    }
    return list;
}

bool ClipSegmentToRect(const DRect& r, DPoint& p1, DPoint& p2)
{
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {p1.x - r.left, r.right - p1.x, p1.y - r.top, r.bottom - p1.y};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) <= kViewEpsilon) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const DPoint a = p1;
    p1 = {a.x + t0 * dx, a.y + t0 * dy};
    p2 = {a.x + t1 * dx, a.y + t1 * dy};
    return true;
}

bool ClipGuideline(const Guideline& g, const DRect& r, double segment[4])
{
    zero(segment);
    if (isVerticalAngle(g.angle)) {
        if (r.left <= g.x && g.x <= r.right) {
            segment[0] = segment[2] = g.x;
            segment[1] = r.top;
            segment[3] = r.bottom;
            return true;
        }
        return false;
    }
    if (isHorizontalAngle(g.angle)) {
        if (r.top <= g.y && g.y <= r.bottom) {
            segment[0] = r.left;
            segment[2] = r.right;
            segment[1] = segment[3] = g.y;
            return true;
        }
        return false;
    }
    const double d = std::hypot(r.right - r.left, r.bottom - r.top);
    const double a = double(g.angle) * kDegreesToRadians;
    double c = std::cos(a), s = std::sin(a);
    // A direction component this small counts as parallel to that edge.
    if (std::fabs(c) <= kViewEpsilon)
        c = 0;
    if (std::fabs(s) <= kViewEpsilon)
        s = 0;
    DPoint p1{g.x - d * c, g.y - d * s}, p2{g.x + d * c, g.y + d * s};
    if (!ClipSegmentToRect(r, p1, p2))
        return false;
    segment[0] = p1.x;
    segment[1] = p1.y;
    segment[2] = p2.x;
    segment[3] = p2.y;
    return true;
}

}  // namespace DataView
}  // namespace Zelto
