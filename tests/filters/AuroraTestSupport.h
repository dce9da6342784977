#pragma once
// Planes from and to pictures for the effect render tests, a checksum of a
// plane's pixels in its own element type, and painted masks.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

namespace AuroraTest {

// An RGBA plane of the element type (8-bit, 16-bit or float) holding the
// picture, scaled to the type's range.
Zelto::DataStorage::PixelPlane planeFromImage(const QImage& image, std::int32_t type);
// The plane's RGBA as an 8-bit picture.
QImage imageFromPlane(const Zelto::DataStorage::PixelPlane& plane);
// FNV-1a over the plane's interleaved RGBA pixels in its own element type.
std::uint64_t checksum(const Zelto::DataStorage::PixelPlane& plane);
// Saves into build/artifacts; answers the path.
QString saveArtifact(const QImage& image, const QString& name);

// A small picture with a dark sky gradient and a lighter ground.
QImage syntheticSky(int width, int height);

// A plane of the source's format, size and profile, not yet written.
Zelto::DataStorage::PixelPlane emptyLike(const Zelto::DataStorage::PixelPlane& source);
// Same 8-bit RGBA pictures.
bool samePixels(const Zelto::DataStorage::PixelPlane& a, const Zelto::DataStorage::PixelPlane& b);
// An 8-bit mask holding a filled ellipse over the given box.
Zelto::DataStorage::DataChannel ellipseMask(int width, int height, const QRect& box);

} // namespace AuroraTest
