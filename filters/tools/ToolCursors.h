#pragma once
// Pointer images shared by the painting and transform tools.

#include <QCursor>
#include <QImage>

namespace Zelto::Document::Filters {

// The rotation arrow (":/cursors/Resources/tr_rotate.png"); drawn when the
// resource is missing so that a build without it still shows a pointer.
QImage rotateImage();
// The image turned by degrees about its centre, hot spot in the middle.
QCursor rotatedCursor(const QImage& image, double degrees);

} // namespace Zelto::Document::Filters
