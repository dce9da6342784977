#include "filters/EffectPointFile.h"

#include "filters/MaskStrokesFile.h"
#include "filters/StrokesFile.h"
#include "filters/ToolFilter.h"

#include "document/model/WorkSpace.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Zelto {
namespace Document {
namespace Filters {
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

bool isEmptyShield(const DataChannel& shield)
{
    if (shield.width() < 1 || shield.height() < 1)
        return true;
    std::uint8_t v = 0;
    return shield.isUniform(&v) && v == 0;
}

bool isMapFormat(QImage::Format f)
{
    return f == QImage::Format_Indexed8 || f == QImage::Format_Alpha8 || f == QImage::Format_Grayscale8;
}

// The PNG header is checked before any pixel memory is taken.
void decodeStrokes(const QByteArray& png, QSize documentSize, ReadResult& result)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        result.status = ReadStatus::NoMap;
        return;
    }
    result.declared = size;
    const std::int64_t area = std::int64_t(size.width()) * size.height();
    const std::int64_t documentArea = std::int64_t(documentSize.width()) * documentSize.height();
    if (area > kMaxAreaFactor * documentArea) {
        result.status = ReadStatus::MapTooLarge;
        return;
    }
    if (!isMapFormat(reader.imageFormat())) {
        result.status = ReadStatus::MapFormat;
        return;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        result.status = ReadStatus::NoMap;
        return;
    }
    if (!isMapFormat(image.format())) {
        result.status = ReadStatus::MapFormat;
        return;
    }
    result.strokes = image;
}

} // namespace

bool write(const QString& path, const QString& type, const ElementWriter& elements, const DataChannel& shield,
           QString* detail)
{
    QByteArray png;
    if (!isEmptyShield(shield)) {
        png = MaskStrokesFile::encodeChannel(shield, false);
        if (png.isEmpty()) {
            if (detail)
                detail->clear();
            return false;
        }
    }
    return StrokesFile::writeFrame(path, type, [&](QXmlStreamWriter& xml) {
        if (elements)
            elements(xml);
        if (!png.isEmpty())
            xml.writeTextElement(QLatin1String(kStrokesElement), QString::fromLatin1(png.toBase64()));
    }, detail);
}

ReadResult read(const QString& path, const QString& type, QSize documentSize, const ElementReader& elements,
                const std::function<bool()>& complete)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QByteArray bytes;
    const StrokesFile::BoundedRead got = StrokesFile::readBounded(file, kMaxFileBytes, bytes);
    if (got != StrokesFile::BoundedRead::Ok) {
        result.status = got == StrokesFile::BoundedRead::TooLarge ? ReadStatus::FileTooLarge : ReadStatus::XmlError;
        return result;
    }
    return parse(bytes, type, documentSize, elements, complete);
}

ReadResult parse(const QByteArray& bytes, const QString& type, QSize documentSize, const ElementReader& elements,
                 const std::function<bool()>& complete)
{
    ReadResult result;
    if (bytes.size() > kMaxFileBytes) {
        result.status = ReadStatus::FileTooLarge;
        return result;
    }
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    bool inRoot = false;
    // Every token consumes input, so the loop ends with the bytes.
    while (!xml.atEnd() && result.status != ReadStatus::MapTooLarge && result.status != ReadStatus::MapFormat &&
           result.status != ReadStatus::NoMap) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (!inRoot) {
            if (xml.name() != QLatin1String(StrokesFile::kRootElement)) {
                xml.skipCurrentElement();
                continue;
            }
            result.type = xml.attributes().value(QLatin1String(StrokesFile::kTypeAttribute)).toString();
            if (result.type != type) {
                result.status = ReadStatus::WrongType;
                return result;
            }
            inRoot = true;
            continue;
        }
        if (xml.name() == QLatin1String(kStrokesElement)) {
            QByteArray text;
            xml.readNext();
            while (xml.isCharacters()) {
                text += xml.text().toLatin1();
                xml.readNext();
            }
            result.status = ReadStatus::OpenFailed;
            decodeStrokes(QByteArray::fromBase64(text), documentSize, result);
            if (result.status == ReadStatus::OpenFailed)
                result.status = ReadStatus::Ok;
            continue;
        }
        if (!elements || !elements(xml))
            xml.skipCurrentElement();
    }
    if (result.status == ReadStatus::MapTooLarge || result.status == ReadStatus::MapFormat ||
        result.status == ReadStatus::NoMap)
        return result;
    if (xml.hasError()) {
        result.status = ReadStatus::XmlError;
        return result;
    }
    if (!inRoot || !complete || !complete()) {
        result.status = ReadStatus::NoPoints;
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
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

void commitLoadedShield(ToolFilter& filter, const QImage& strokes)
{
    DataStorage::DataPyramid& shield = filter.shieldPyramid();
    if (!strokes.isNull() && shield.levelCount() > 0)
        if (DataChannel* c = shield.channelRW(Strokes::ShieldChannel)) {
            applyStrokes(strokes, *c);
            shield.touch();
        }
    if (WorkSpace* ws = filter.workSpace()) {
        if (!ws->inTransaction()) {
            ws->TransactionBegin(QCoreApplication::translate("UndoRedo", "Load strokes"), QString(), Job::UndoEdit);
            filter.ParamsToDocument(ws);
            filter.storeStrokeChannels(DataStorage::RectSet());
            filter.OnStrokesChanged();
            ws->TransactionCommit();
        }
    }
    if (FilterHostUi* ui = filter.host()) {
        if (ui->btnBefore && !ui->btnBefore->isChecked())
            ui->btnBefore->click();
        if (ui->btnShowStroke && !ui->btnShowStroke->isChecked())
            ui->btnShowStroke->setChecked(true);
    }
}

const char* failureDetail(ReadStatus status)
{
    switch (status) {
    case ReadStatus::OpenFailed:
        return kDetailOpen;
    case ReadStatus::FileTooLarge:
        return kDetailTooLarge;
    case ReadStatus::XmlError:
        return kDetailRead;
    case ReadStatus::WrongType: // a root without a type
    case ReadStatus::NoPoints:
        return kDetailNoPoints;
    case ReadStatus::MapFormat:
        return kDetailMapFormat;
    case ReadStatus::MapTooLarge:
        return kDetailMapTooLarge;
    case ReadStatus::NoMap:
        return kDetailNoMap;
    default:
        return kDetailUnknown;
    }
}

QString failureText(const QString& path, const ReadResult& result, const QString& effectName)
{
    if (result.status == ReadStatus::WrongType && !result.type.isEmpty())
        return StrokesFile::wrongKindText(path, effectName);
    return StrokesFile::loadErrorText(path) + QLatin1Char('\n') + QString::fromLatin1(failureDetail(result.status));
}

QString formatFraction(double value, int side)
{
    return QString::number(double(float(value) / float(side)), 'g', 6);
}

} // namespace EffectPointFile
} // namespace Filters
} // namespace Document
} // namespace Zelto
