#pragma once

// The rendered controls of the drawing tests, laid out as one picture for a
// person to look at (build/artifacts/modern-skins-contact-sheet.png).

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace StyleTest {

// A picture of the size filled with the colour, drawn by `draw`.
QImage render(const QSize& size, const QColor& background, const std::function<void(QPainter*)>& draw);
// Adds a picture to the sheet's row `row` (one row per element and skin).
void addToSheet(const QString& row, const QString& label, const QImage& image);
// Writes the sheet; returns its path.
QString saveSheet();

} // namespace StyleTest
