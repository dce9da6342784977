#include "filters/files/MaskStrokesFile.h"

#include "datastorage/region/RegionOps.h"
#include "filters/files/BoundedXmlParse.h"
#include "filters/files/StrokesFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Zelto::Document::Filters {
namespace MaskStrokesFile {

const char kMaskType[] = "mask";
const char kDuoMaskType[] = "duomask";
const char kNonameType[] = "noname";
const char kStrokesType[] = "strokes";

using DataStorage::DataChannel;

namespace {

const char kContext[] = "DocumentFilters";

QVector<QRgb> colourTable(bool duo)
{
    if (duo)
        return {0x00000000u, 0xFFFF0000u, 0xFF0000FFu};
    QVector<QRgb> grey(256);
    for (int i = 0; i < 256; ++i)
        grey[i] = qRgba(i, i, i, 255);
    return grey;
}

bool isAcceptedType(const QString& type)
{
    return type == QLatin1String(kMaskType) || type == QLatin1String(kDuoMaskType) ||
           type == QLatin1String(kStrokesType);
}

bool isMaskFormat(QImage::Format f)
{
    return f == QImage::Format_Indexed8 || f == QImage::Format_Grayscale8;
}

// The character content right after the root's start tag.
QByteArray payloadOf(QXmlStreamReader& xml)
{
    QByteArray text;
    xml.readNext();
    while (xml.isCharacters()) {
        text += xml.text().toLatin1();
        xml.readNext();
    }
    return text;
}

void decodePng(const QByteArray& png, QSize documentSize, ReadResult& result)
{
    QImage image;
    switch (decodeBoundedPng(png, documentSize, &isMaskFormat, image, result.declared)) {
    case PngCheck::TooLarge:
        result.status = ReadStatus::ImageTooLarge;
        break;
    case PngCheck::Ok:
        result.image = image;
        result.status = ReadStatus::Ok;
        break;
    default:
        break;
    }
}

// The root and its payload after the bound check.
void readRoot(QXmlStreamReader& xml, bool duo, QSize documentSize, ReadResult& result)
{
    if (!xml.readNextStartElement() || xml.name() != QLatin1String(StrokesFile::kRootElement))
        return;
    result.type = xml.attributes().value(QLatin1String(StrokesFile::kTypeAttribute)).toString();
    if (result.type.isEmpty())
        return;
    const bool modeMatches = (result.type == QLatin1String(kDuoMaskType)) == duo;
    if (!isAcceptedType(result.type) || !modeMatches) {
        result.status = ReadStatus::WrongKind;
        return;
    }
    const QByteArray png = QByteArray::fromBase64(payloadOf(xml));
    decodePng(png, documentSize, result);
}

} // namespace

PngCheck decodeBoundedPng(const QByteArray& png, QSize documentSize, bool (*accepted)(QImage::Format), QImage& image,
                          QSize& declared)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return PngCheck::Unreadable;
    declared = size;
    const std::int64_t area = std::int64_t(size.width()) * size.height();
    const std::int64_t documentArea = std::int64_t(documentSize.width()) * documentSize.height();
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide || area > kMaxAreaFactor * documentArea)
        return PngCheck::TooLarge;
    if (!accepted(reader.imageFormat()))
        return PngCheck::WrongFormat;
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull() || decoded.width() <= 0 || decoded.height() <= 0)
        return PngCheck::Unreadable;
    if (!accepted(decoded.format()))
        return PngCheck::WrongFormat;
    image = decoded;
    return PngCheck::Ok;
}

QImage channelToImage(const DataChannel& channel, bool duo)
{
    QImage image(channel.width(), channel.height(), QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    image.setColorTable(colourTable(duo));
    if (!DataStorage::getData(channel, channel.rect(), image.bits(), std::uint32_t(image.bytesPerLine())))
        return QImage();
    return image;
}

QByteArray encodeChannel(const DataChannel& channel, bool duo)
{
    const QImage image = channelToImage(channel, duo);
    QByteArray png;
    if (image.isNull())
        return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        png.clear();
    return png;
}

bool writeMaskFile(const QString& path, const QString& type, const DataChannel& channel, bool duo, QString* detail)
{
    const QByteArray png = encodeChannel(channel, duo);
    if (png.isEmpty()) {
        if (detail)
            detail->clear();
        return false;
    }
    return StrokesFile::writeFrame(path, type, [&](QXmlStreamWriter& xml) {
        xml.writeCharacters(QString::fromLatin1(png.toBase64()));
    }, detail);
}

ReadResult readMaskFile(const QString& path, bool duo, QSize documentSize)
{
    ReadResult result;
    QByteArray bytes;
    const StrokesFile::FileRead read = StrokesFile::readFileBounded(path, kMaxFileBytes, bytes);
    if (read == StrokesFile::FileRead::Ok)
        return parseMaskFile(bytes, duo, documentSize);
    if (read == StrokesFile::FileRead::TooLarge)
        result.status = ReadStatus::FileTooLarge;
    return result;
}

ReadResult parseMaskFile(const QByteArray& bytes, bool duo, QSize documentSize)
{
    ReadResult result;
    const auto readAll = [&](QXmlStreamReader& xml) { readRoot(xml, duo, documentSize, result); };
    if (!parseWithinBound(bytes, kMaxFileBytes, readAll))
        result.status = ReadStatus::FileTooLarge;
    return result;
}

bool imageToChannel(const QImage& image, DataChannel& target)
{
    if (image.isNull() || !isMaskFormat(image.format()) || target.type() != DataStorage::ElemU8)
        return false;
    const std::uint32_t stride = std::uint32_t(image.bytesPerLine());
    if (image.size() == target.size())
        return DataStorage::setData(target, target.rect(), image.constBits(), stride);
    DataChannel scratch(image.width(), image.height(), DataStorage::ElemU8);
    if (!DataStorage::setData(scratch, scratch.rect(), image.constBits(), stride))
        return false;
    return DataStorage::RegionOps::resampleNearest(target, scratch, target.rect(), scratch.rect(), nullptr);
}

QString refusalText(const QString& path, const ReadResult& result, const QString& effectName)
{
    const QString name = QFileInfo(path).fileName();
    switch (result.status) {
    case ReadStatus::WrongKind:
        return StrokesFile::wrongKindText(path, effectName);
    case ReadStatus::FileTooLarge:
        return QCoreApplication::translate(kContext, "File %1 is too large to be a selection.").arg(name);
    case ReadStatus::ImageTooLarge:
        return QCoreApplication::translate(kContext,
                                           "The selection in %1 measures %2 x %3 pixels, too large for this image.")
            .arg(name)
            .arg(result.declared.width())
            .arg(result.declared.height());
    default:
        return StrokesFile::loadErrorText(path);
    }
}

} // namespace MaskStrokesFile
} // namespace Zelto::Document::Filters
