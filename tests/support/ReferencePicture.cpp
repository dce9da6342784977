#include "support/ReferencePicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace Zelto {
namespace Test {

namespace {

// The colour as it shows: premultiplied by alpha, in our own arithmetic
// (Qt's conversions are among the routines that differ by processor).
int shown(int value, int alpha) { return (value * alpha + 127) / 255; }

int pixelDifference(QRgb a, QRgb b)
{
    const int aa = qAlpha(a), ba = qAlpha(b);
    return std::max({std::abs(aa - ba), std::abs(shown(qRed(a), aa) - shown(qRed(b), ba)),
                     std::abs(shown(qGreen(a), aa) - shown(qGreen(b), ba)),
                     std::abs(shown(qBlue(a), aa) - shown(qBlue(b), ba))});
}

void put(std::ostream& out, QRgb p)
{
    out << "(r " << qRed(p) << ", g " << qGreen(p) << ", b " << qBlue(p) << ", a " << qAlpha(p) << ")";
}

QString referencePath(const QString& reference)
{
    return QDir::isAbsolutePath(reference) ? reference : QStringLiteral(ZELTO_SOURCE_DIR "/") + reference;
}

} // namespace

QString artifactFolder()
{
    const QString dir = QStringLiteral(ZELTO_ARTIFACT_DIR);
    QDir().mkpath(dir);
    return dir;
}

std::string PictureDifference::describe(const PictureBounds& b) const
{
    std::ostringstream out;
    if (gotSize != wantSize) {
        out << "the picture is " << gotSize.width() << "x" << gotSize.height() << ", the reference "
            << wantSize.width() << "x" << wantSize.height();
        return out.str();
    }
    out << pixels << " pixels differ (at most " << b.pixels << ")";
    if (pixels == 0)
        return out.str();
    out << " within x " << box.left() << ".." << box.right() << ", y " << box.top() << ".." << box.bottom()
        << "; the largest difference is " << largest << " (at most " << b.largest << ") at (" << largestAt.x()
        << ", " << largestAt.y() << "): ";
    put(out, gotAt);
    out << " against the reference's ";
    put(out, wantAt);
    return out.str();
}

PictureDifference comparePictures(const QImage& gotIn, const QImage& wantIn, const PictureBounds& bounds)
{
    PictureDifference r;
    r.gotSize = gotIn.size();
    r.wantSize = wantIn.size();
    if (r.gotSize != r.wantSize)
        return r;
    const QImage got = gotIn.convertToFormat(QImage::Format_ARGB32);
    const QImage want = wantIn.convertToFormat(QImage::Format_ARGB32);
    r.map = QImage(got.size(), QImage::Format_RGB32);
    for (int y = 0; y < got.height(); ++y) {
        const QRgb* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const QRgb* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        QRgb* m = reinterpret_cast<QRgb*>(r.map.scanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            const int d = pixelDifference(g[x], w[x]);
            const int grey = std::min(255, d * 32);
            m[x] = d > bounds.largest ? qRgb(255, 0, 0) : qRgb(grey, grey, grey);
            if (d == 0)
                continue;
            ++r.pixels;
            r.box |= QRect(x, y, 1, 1);
            if (d > r.largest) {
                r.largest = d;
                r.largestAt = QPoint(x, y);
                r.gotAt = g[x];
                r.wantAt = w[x];
            }
        }
    }
    return r;
}

::testing::AssertionResult outsideBounds(const QImage& got, const QImage& want, const PictureBounds& bounds)
{
    const PictureDifference d = comparePictures(got, want, bounds);
    return (d.within(bounds) ? ::testing::AssertionFailure() : ::testing::AssertionSuccess()) << d.describe(bounds);
}

QImage referencePicture(const QString& reference) { return QImage(referencePath(reference)); }

::testing::AssertionResult matchesReference(const QImage& got, const QString& reference, const PictureBounds& bounds)
{
    const QString path = referencePath(reference);
    if (qEnvironmentVariableIntValue("ZELTO_WRITE_REFERENCES") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!got.convertToFormat(QImage::Format_ARGB32).save(path))
            return ::testing::AssertionFailure() << "cannot write the reference " << path.toStdString();
        return ::testing::AssertionSuccess() << "wrote the reference " << path.toStdString();
    }
    const QImage want(path);
    if (want.isNull())
        return ::testing::AssertionFailure() << "no reference picture at " << path.toStdString();
    const PictureDifference d = comparePictures(got, want, bounds);
    const QString stem = artifactFolder() + QLatin1Char('/') + QFileInfo(path).completeBaseName();
    if (d.within(bounds)) {
        // What an earlier failure left would show a fault that is gone.
        QFile::remove(stem + QStringLiteral("-got.png"));
        QFile::remove(stem + QStringLiteral("-diff.png"));
        return ::testing::AssertionSuccess() << d.describe(bounds);
    }
    got.save(stem + QStringLiteral("-got.png"));
    if (!d.map.isNull())
        d.map.save(stem + QStringLiteral("-diff.png"));
    return ::testing::AssertionFailure() << "against " << reference.toStdString() << ": " << d.describe(bounds)
                                         << "; saved " << stem.toStdString() << "-got.png"
                                         << (d.map.isNull() ? "" : " and -diff.png");
}

} // namespace Test
} // namespace Zelto
