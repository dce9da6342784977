#pragma once

// Skin pictures by name and at the UI scale, and cursors from ":/cursors/".

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace Zelto {
namespace Style {

// '$', '/', ':' or '\\' first, or ':' second (a drive letter).
bool isAbsoluteStyleName(const QString& name);
// A relative name under the installed style's "ResourcePath".
QString resolveStyleName(const QString& name);
// Whether a path names an SVG file ("svg", exact case, at its end only).
bool isSvgPath(const QString& path);

QPixmap loadScaledPixmap(double factor, const QString& path, const QSize& size);
QPixmap renderSvg(double factor, QSvgRenderer& renderer, const QSize& size);
QPixmap fadedPixmap(double opacity, const QPixmap& pixmap);
bool loadPixmapFile(QPixmap& pixmap, const QString& path, const QSize& size);
// The skins' picture loader: SVG rendered, other pictures scaled by height.
bool loadStylePixmap(QPixmap& pixmap, const QString& path);
// A cursor from ":/cursors/<name>"; the arrow when the picture is missing.
QCursor cursor(const char* name, int hotX, int hotY, const QSize& size = QSize(-1, -1));

} // namespace Style
} // namespace Zelto
