#pragma once
// Cursors of the rulers and the guide tool. The cursor pictures belong to
// the skins, a layer above this one, so the program installs the skins'
// loader here; without it the view shows arrow cursors.

#include <QCursor>
#include <QSize>

namespace Zelto {
namespace DataView {
namespace ViewStyle {

// Loads ":/cursors/<name>"; a hot spot of (-1, -1) is the picture's centre.
using CursorLoader = QCursor (*)(const char* name, int hotX, int hotY, const QSize& size);
void setCursorLoader(CursorLoader loader);
QCursor cursor(const char* name, int hotX = -1, int hotY = -1, const QSize& size = QSize(-1, -1));
// Makes the view's cursor pictures available under ":/cursors/".
void registerCursorPictures();

// Custom colour roles of the rulers.
constexpr int RulersBackground = 49;
constexpr int RulersMarks = 50;
constexpr int RulersMouseMark = 51;

}  // namespace ViewStyle
}  // namespace DataView
}  // namespace Zelto
