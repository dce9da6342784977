// Reading the point and shield files: kept apart from the writing and the
// effect-side commit so that the fuzz targets build it without the effects.

#include "filters/files/EffectPointFile.h"

#include "filters/files/BoundedXmlParse.h"
#include "filters/files/MaskStrokesFile.h"
#include "filters/files/StrokesFile.h"
#include "filters/files/TableRows.h"

#include <QXmlStreamReader>

#include <cmath>

namespace Zelto::Document::Filters {
namespace EffectPointFile {

using DataStorage::DataChannel;

const char kStrokesElement[] = "strokes";

const char kDetailOpen[] = "Cannot open file for read";
const char kDetailRead[] = "Cannot read the file";
const char kDetailNoPoints[] = "No data for tool";
const char kDetailMapFormat[] = "Invalid format of map data";
const char kDetailNoMap[] = "No data for map";
const char kDetailTooLarge[] = "The file is too large";
const char kDetailMapTooLarge[] = "The map data is too large for this image";
const char kDetailUnknown[] = "Unknown error";

namespace {

bool isMapFormat(QImage::Format f)
{
    return f == QImage::Format_Indexed8 || f == QImage::Format_Alpha8 || f == QImage::Format_Grayscale8;
}

// The PNG header is checked before any pixel memory is taken.
ReadStatus decodeStrokes(const QByteArray& png, QSize documentSize, ReadResult& result)
{
    switch (MaskStrokesFile::decodeBoundedPng(png, documentSize, &isMapFormat, result.strokes, result.declared)) {
    case MaskStrokesFile::PngCheck::Ok:
        return ReadStatus::Ok;
    case MaskStrokesFile::PngCheck::TooLarge:
        return ReadStatus::MapTooLarge;
    case MaskStrokesFile::PngCheck::WrongFormat:
        return ReadStatus::MapFormat;
    default:
        return ReadStatus::NoMap;
    }
}

// The file's elements after the bound check.
void readElements(QXmlStreamReader& xml, const QString& type, QSize documentSize, const ElementReader& elements,
                  const std::function<bool()>& complete, ReadResult& result)
{
    bool inRoot = false;
    // Only the last "strokes" element counts, so only its text is kept and
    // only it is decoded, once the whole file has been read.
    bool haveStrokes = false;
    QByteArray strokes;
    int count = 0;
    // Every token consumes input, so the loop ends with the bytes.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (++count > kMaxElements) {
            xml.raiseError(QStringLiteral("Too many elements"));
            break;
        }
        if (!inRoot) {
            if (xml.name() != QLatin1String(StrokesFile::kRootElement)) {
                xml.skipCurrentElement();
                continue;
            }
            result.type = xml.attributes().value(QLatin1String(StrokesFile::kTypeAttribute)).toString();
            if (result.type != type) {
                result.status = ReadStatus::WrongType;
                return;
            }
            inRoot = true;
            continue;
        }
        if (xml.name() == QLatin1String(kStrokesElement)) {
            // An element that holds no text reads nothing.
            xml.readNext();
            if (xml.isCharacters()) {
                haveStrokes = true;
                strokes.clear();
            }
            while (xml.isCharacters()) {
                strokes += xml.text().toLatin1();
                xml.readNext();
            }
            continue;
        }
        if (!elements || !elements(xml))
            xml.skipCurrentElement();
    }
    if (xml.hasError()) {
        result.status = ReadStatus::XmlError;
        return;
    }
    if (inRoot && haveStrokes) {
        result.status = decodeStrokes(QByteArray::fromBase64(strokes), documentSize, result);
        if (result.status != ReadStatus::Ok)
            return;
    }
    result.status = inRoot && complete && complete() ? ReadStatus::Ok : ReadStatus::NoPoints;
}

} // namespace

bool nextChild(QXmlStreamReader& xml, int& children)
{
    if (!xml.readNextStartElement())
        return false;
    if (++children <= kMaxChildren)
        return true;
    xml.raiseError(QStringLiteral("Too many child elements"));
    return false;
}

double numberOf(const QStringRef& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && std::abs(v) <= kMaxNumber ? v : 0.0;
}

ReadResult read(const QString& path, const QString& type, QSize documentSize, const ElementReader& elements,
                const std::function<bool()>& complete)
{
    ReadResult result;
    QByteArray bytes;
    switch (StrokesFile::readFileBounded(path, kMaxFileBytes, bytes)) {
    case StrokesFile::FileRead::Ok:
        return parse(bytes, type, documentSize, elements, complete);
    case StrokesFile::FileRead::NotOpened:
        result.status = ReadStatus::OpenFailed;
        break;
    case StrokesFile::FileRead::TooLarge:
        result.status = ReadStatus::FileTooLarge;
        break;
    default:
        result.status = ReadStatus::XmlError;
        break;
    }
    return result;
}

ReadResult parse(const QByteArray& bytes, const QString& type, QSize documentSize, const ElementReader& elements,
                 const std::function<bool()>& complete)
{
    ReadResult result;
    const auto readAll = [&](QXmlStreamReader& xml) {
        readElements(xml, type, documentSize, elements, complete, result);
    };
    if (!parseWithinBound(bytes, kMaxFileBytes, readAll))
        result.status = ReadStatus::FileTooLarge;
    return result;
}

void requireStrokes(ReadResult& result)
{
    // Only a file of the effect's own type is due an image: one whose root
    // names no effect, or that has no root, is no file of this effect
    // whatever it holds, and keeps its status.
    if (result.status == ReadStatus::Ok && result.strokes.isNull())
        result.status = ReadStatus::MapFormat;
    // Bytes whose image header does not even read are no well-formed image;
    // "no data" is kept for an image that reads as well-formed but null.
    if (result.status == ReadStatus::NoMap && !result.declared.isValid())
        result.status = ReadStatus::MapFormat;
}

bool applyStrokes(const QImage& image, DataChannel& shield)
{
    if (image.isNull())
        return true;
    if (image.format() == QImage::Format_Alpha8) {
        // The alpha bytes are the mask values.
        const QImage grey(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                          QImage::Format_Grayscale8);
        return MaskStrokesFile::imageToChannel(grey, shield);
    }
    return MaskStrokesFile::imageToChannel(image, shield);
}

namespace {

struct FailureDetail
{
    ReadStatus status;
    const char* detail;
};

const FailureDetail kFailureDetails[] = {
    {ReadStatus::OpenFailed, kDetailOpen},
    {ReadStatus::FileTooLarge, kDetailTooLarge},
    {ReadStatus::XmlError, kDetailRead},
    {ReadStatus::WrongType, kDetailNoPoints}, // a root without a type
    {ReadStatus::NoPoints, kDetailNoPoints},  // no root, or the effect's elements incomplete
    {ReadStatus::MapFormat, kDetailMapFormat},
    {ReadStatus::MapTooLarge, kDetailMapTooLarge},
    {ReadStatus::NoMap, kDetailNoMap},
};

} // namespace

const char* failureDetail(ReadStatus status)
{
    const FailureDetail* row = findRow(kFailureDetails, &FailureDetail::status, status);
    return row ? row->detail : kDetailUnknown;
}

QString formatFraction(double value, int side)
{
    return QString::number(double(float(value) / float(side)), 'g', 6);
}

} // namespace EffectPointFile
} // namespace Zelto::Document::Filters
