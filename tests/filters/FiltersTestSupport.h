#pragma once
// Shared helpers of the effect-framework tests: message capture and small
// plane builders (those of the document tests) and the artifacts directory.
// The main of every test creates a QApplication on the offscreen platform.

#include "support/PlanesAndMessages.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace FiltersTest {

using ZeltoTest::MessageCapture;
using ZeltoTest::makePlane;
using ZeltoTest::pixelAt;

// Directory for pictures a person should look at (build/artifacts).
QString artifactsDir();

// The image saved as PNG.
QByteArray pngOf(const QImage& image);

// A small grey PNG whose header claims side x side pixels (the header's
// checksum fixed up), for readers that must refuse it by its header.
QByteArray pngClaimingSize(int side);

} // namespace FiltersTest
