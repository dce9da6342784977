#pragma once

// Three services that the widgets, the docks and the text-on-path layers
// expect of Qt beyond its public interface, built on stock Qt.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QtGlobal>

#include <utility>
#include <vector>

class QComboBox;
class QTextLayout;
class QWidget;

namespace Zelto {

// Switches a combo box's edit mode. Leaving the edit mode keeps the current
// item; `keepText` entering it keeps the shown text in the new line edit.
void comboSetEditable(QComboBox* combo, bool editable, bool keepText);

// The widget that receives the mouse events while a button is held, or null.
QWidget* buttonDownWidget();
// Hands the rest of the current drag to `widget`: the remaining moves and the
// release of the held button reach it, wherever the press began. The hand-over
// ends with that release (or when the widget goes). Null ends it at once.
void setButtonDownWidget(QWidget* widget);

struct sGlyphPath {
    quint16 code = 0;
    qreal baseline = 0;
    QPainterPath path;
};

// Appends one outline per glyph of a laid-out text, positioned as laid out
// and moved by `origin`; the index is the glyph's place in the layout's
// glyph runs. A non-empty `clip` keeps only glyphs whose outline meets it.
void TextLayout2Path(const QTextLayout& layout, const QPointF& origin, const QRectF& clip,
                     std::vector<std::pair<unsigned, sGlyphPath>>& out);

} // namespace Zelto
