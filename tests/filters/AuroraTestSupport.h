#pragma once
// Planes from and to pictures for the aurora tests, and a checksum of a
// plane's pixels in its own element type.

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

// An 8-bit mask of the size holding a filled ellipse over the box (255
// inside, 0 outside).
Zelto::DataStorage::DataChannel ellipseMask(int width, int height, const QRect& box);
// A plane of the source's format and size (its channels new).
Zelto::DataStorage::PixelPlane emptyLike(const Zelto::DataStorage::PixelPlane& source);

} // namespace AuroraTest
