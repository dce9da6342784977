#pragma once

// The rendered controls of the drawing tests, laid out as one picture for a
// person to look at (build/artifacts/, one file per sheet).

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace StyleTest {

// A picture of the size filled with the colour, drawn by `draw`.
QImage render(const QSize& size, const QColor& background, const std::function<void(QPainter*)>& draw);
constexpr const char* kModernSheet = "modern-skins-contact-sheet.png";
constexpr const char* kClassicSheet = "classic-skins-contact-sheet.png";
// Adds a picture to the sheet's row `row` (one row per element and skin).
void addToSheet(const QString& row, const QString& label, const QImage& image, const char* sheet = kModernSheet);
// Writes a sheet; returns its path.
QString saveSheet(const char* sheet = kModernSheet);

} // namespace StyleTest
