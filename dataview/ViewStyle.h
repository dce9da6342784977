#pragma once
// What the rulers, the guide tool and the info panel need of the skins. The
// skins live in a layer above this one, so the program fills these hooks
// with the installed skin's answers; without them the view uses the
// fallbacks (scale 1, the given colour, the classic look, arrow cursors).

#include <QColor>
#include <QCursor>
#include <QSize>

namespace Zelto {
namespace DataView {
namespace ViewStyle {

struct Hooks
{
    double (*scaleFactor)() = nullptr;
    QColor (*customColor)(int role, const QColor& fallback) = nullptr;
    bool (*isModern)() = nullptr;
    // A cursor from ":/cursors/<name>"; a hot spot of (-1, -1) is the centre.
    QCursor (*cursor)(const char* name, int hotX, int hotY, const QSize& size) = nullptr;
};

void setHooks(const Hooks& hooks);

double scaleFactor();
QColor customColor(int role, const QColor& fallback);
bool isModern();
QCursor cursor(const char* name, int hotX = -1, int hotY = -1, const QSize& size = QSize(-1, -1));

// Custom colour roles of the rulers.
constexpr int RulersBackground = 49;
constexpr int RulersMarks = 50;
constexpr int RulersMouseMark = 51;

}  // namespace ViewStyle
}  // namespace DataView
}  // namespace Zelto
