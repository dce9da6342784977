#include "filters/files/StrokesFile.h"

#include "document/layers/TransformSampling.h"
#include "filters/files/BoundedXmlParse.h"
#include "filters/base/FilterSeams.h"
#include "kernel/FileWriter.h"
#include "kernel/ProductInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {
namespace StrokesFile {

const char kRootElement[] = "verdaline";
const char kTypeAttribute[] = "type";
const char kTrunkListType[] = "TrunkList";
const char kDetailOpen[] = "Cannot open temporary file for write.";
const char kDetailWrite[] = "Cannot write the file.";
const char kDetailRename[] = "Cannot rename temporary file.";
const char kLastPathKey[] = "strokeFilePath";

namespace {

const char kContext[] = "DocumentFilters";
const char kAspectAttribute[] = "aspect";
const char kFixedAspect[] = "fixed";
const char kTrunkElement[] = "trunk";

QString translate(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A read value: numbers only (not-a-number text and NaN count as 0),
// limited to a margin around the picture, in pixels of the axis.
std::int32_t toPixels(double v, double unit)
{
    if (std::isnan(v))
        v = 0;
    v = std::clamp(v, -1.0, 2.0);
    return std::int32_t(roundHalfAway(v * unit));
}

double numberOf(const QXmlStreamAttributes& attributes, const char* name)
{
    bool ok = false;
    const double v = attributes.value(QLatin1String(name)).toDouble(&ok);
    return ok ? v : 0.0;
}

void appendLine(TrunkList& lines, double x1, double y1, double x2, double y2, const Units& units)
{
    Trunk t;
    t.x1 = toPixels(x1, units.x);
    t.y1 = toPixels(y1, units.y);
    t.x2 = toPixels(x2, units.x);
    t.y2 = toPixels(y2, units.y);
    if (t.x1 != t.x2 || t.y1 != t.y2)
        lines.push_back(t);
}

// One "trunk" element, the reader standing on its start; ends on its end.
void readTrunk(QXmlStreamReader& xml, const Units& units, TrunkList& lines)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute(QLatin1String("x1"))) {
        appendLine(lines, numberOf(attributes, "x1"), numberOf(attributes, "y1"), numberOf(attributes, "x2"),
                   numberOf(attributes, "y2"), units);
        xml.skipCurrentElement();
        return;
    }
    bool haveBegin = false, haveEnd = false;
    double bx = 0, by = 0, ex = 0, ey = 0;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes a = xml.attributes();
        const bool point = a.hasAttribute(QLatin1String("x")) && a.hasAttribute(QLatin1String("y"));
        if (point && xml.name() == QLatin1String("begin")) {
            bx = numberOf(a, "x");
            by = numberOf(a, "y");
            haveBegin = true;
        } else if (point && xml.name() == QLatin1String("end")) {
            ex = numberOf(a, "x");
            ey = numberOf(a, "y");
            haveEnd = true;
        }
        xml.skipCurrentElement();
    }
    if (haveBegin && haveEnd)
        appendLine(lines, bx, by, ex, ey, units);
}

// The lines of the file's roots after the bound check; false when the file
// is refused (too many lines) or malformed.
bool readTrunks(QXmlStreamReader& xml, int width, int height, TrunkList& read, QString& rootType)
{
    bool refused = false;
    int trunks = 0;
    while (!xml.atEnd() && !refused) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() != QLatin1String(kRootElement)) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        rootType = attributes.value(QLatin1String(kTypeAttribute)).toString();
        if (!isTrunkListType(rootType))
            break;
        const bool hasAspect = attributes.hasAttribute(QLatin1String(kAspectAttribute));
        const QString aspect = attributes.value(QLatin1String(kAspectAttribute)).toString();
        const Units units = readerUnits(hasAspect ? &aspect : nullptr, width, height);
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String(kTrunkElement)) {
                xml.skipCurrentElement();
            } else if (++trunks > kMaxTrunks) {
                refused = true;
                break;
            } else {
                readTrunk(xml, units, read);
            }
        }
    }
    return !refused && !xml.hasError();
}

} // namespace

QString extension()
{
    return QStringLiteral(".verdal");
}

FileRead readFileBounded(const QString& path, qint64 maxBytes, QByteArray& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileRead::NotOpened;
    switch (readBounded(file, maxBytes, out)) {
    case BoundedRead::Ok:
        return FileRead::Ok;
    case BoundedRead::TooLarge:
        return FileRead::TooLarge;
    default:
        return FileRead::Failed;
    }
}

BoundedRead readBounded(QIODevice& device, qint64 maxBytes, QByteArray& out)
{
    out.clear();
    const qint64 declared = device.isSequential() ? 0 : device.size();
    if (declared > maxBytes)
        return BoundedRead::TooLarge;
    out.reserve(int(declared));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = device.read(chunk, qint64(sizeof chunk));
        if (n < 0)
            return BoundedRead::Failed;
        if (n == 0)
            return BoundedRead::Ok;
        if (out.size() + n > maxBytes)
            return BoundedRead::TooLarge;
        out.append(chunk, int(n));
    }
}

bool writeFrame(const QString& path, const QString& type, const PayloadWriter& payload, QString* detail)
{
    const FileWriteTexts texts{QString::fromLatin1(kDetailOpen), QString::fromLatin1(kDetailWrite),
                               QString::fromLatin1(kDetailRename)};
    const QString failure = writeFileWhole(path, [&](QIODevice& device) {
        QXmlStreamWriter xml(&device);
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(4);
        xml.writeStartDocument();
        xml.writeStartElement(QLatin1String(kRootElement));
        xml.writeAttribute(QLatin1String(kTypeAttribute), type);
        if (payload)
            payload(xml);
        xml.writeEndElement();
        xml.writeEndDocument();
        return !xml.hasError();
    }, texts, {QIODevice::Truncate | QIODevice::Text, {}});
    if (detail && !failure.isEmpty())
        *detail = failure;
    return failure.isEmpty();
}

QString proposedPath(const QString& remembered, const QString& userDataFolder, const QString& pictureName,
                     bool exporting)
{
    QString folder;
    const QFileInfo info(remembered);
    if (remembered.isEmpty())
        folder = userDataFolder;
    else if (info.isFile())
        folder = info.canonicalPath();
    else if (info.isDir())
        folder = remembered;
    else
        folder = remembered.left(std::max(0, int(remembered.lastIndexOf(QLatin1Char('/')))));
    const int dot = pictureName.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? QString() : pictureName.left(dot);
    if (base.isEmpty() && exporting)
        base = QStringLiteral("Untitled");
    return folder + QLatin1Char('/') + base + extension();
}

QString writeErrorTitle()
{
    return QString::fromUtf8(ProductInfo::organizationName()) + QLatin1Char(' ') +
           QString::fromUtf8(ProductInfo::name());
}

QString writeErrorText(const QString& path, const QString& detail)
{
    return translate("Write error of file:\n %1").arg(fileNameOf(path)) + QLatin1Char('\n') + detail;
}

QString loadErrorText(const QString& path)
{
    return translate("Error loading from %1").arg(fileNameOf(path));
}

QString wrongKindText(const QString& path, const QString& effectName)
{
    return translate("File %1 is for %2 effect").arg(fileNameOf(path), effectName);
}

void reportWriteError(QWidget* parent, const QString& path, const QString& detail)
{
    FilterDialogs::current().critical(parent, writeErrorTitle(), writeErrorText(path, detail));
}

void reportLoadError(QWidget* parent, const QString& path)
{
    FilterDialogs::current().critical(parent, QString::fromUtf8(ProductInfo::name()), loadErrorText(path));
}

void reportWrongKind(QWidget* parent, const QString& path, const QString& effectName)
{
    FilterDialogs::current().critical(parent, QString::fromUtf8(ProductInfo::name()), wrongKindText(path, effectName));
}

int writerAspect(int width, int height)
{
    if (height <= 0)
        return 0;
    return int(float(width) * 100.0f / float(height) + 0.5f);
}

QString formatCoordinate(float value)
{
    return QString::number(double(value), 'g', 6);
}

Units readerUnits(const QString* aspect, int width, int height)
{
    const double w = width, h = height;
    if (!aspect)
        return {w, h};
    const double larger = std::max(w, h);
    if (*aspect == QLatin1String(kFixedAspect))
        return {larger, larger};
    bool ok = false;
    int n = aspect->toInt(&ok);
    if (!ok)
        n = 0;
    // A picture of the writer's own proportions reads back at the writer's
    // unit, so a file round-trips exactly whatever its orientation.
    if (n > 0 && n == writerAspect(width, height))
        return {larger, larger};
    if (n <= 0)
        return {h, h};
    // Otherwise the written picture (1 x 100/n for landscape, n/100 x 1 for
    // portrait, in units) is fitted inside this one. Landscape files at most
    // as wide as the picture span its full width.
    const double unit = n >= 100 ? std::min(w, h * n / 100.0) : std::min(w * 100.0 / n, h);
    return {unit, unit};
}

bool isTrunkListType(const QString& type)
{
    return type == QLatin1String(kTrunkListType) || type == QLatin1String("Aurora") ||
           type == QLatin1String("Lightning");
}

bool parseTrunkList(const QByteArray& bytes, int width, int height, TrunkList& lines, QString* type)
{
    TrunkList read;
    QString rootType;
    bool readWhole = false;
    parseWithinBound(bytes, kMaxTrunkFileBytes,
                     [&](QXmlStreamReader& xml) { readWhole = readTrunks(xml, width, height, read, rootType); });
    if (type)
        *type = rootType;
    if (read.empty() || !readWhole)
        return false;
    lines.swap(read);
    return true;
}

bool readTrunkList(const QString& path, int width, int height, TrunkList& lines, QString* type)
{
    QFile file(path);
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) ||
        readBounded(file, kMaxTrunkFileBytes, bytes) != BoundedRead::Ok) {
        if (type)
            type->clear();
        return false;
    }
    return parseTrunkList(bytes, width, height, lines, type);
}

bool writeTrunkList(const QString& path, const TrunkList& lines, int width, int height, QString* detail)
{
    const float unit = float(std::max(width, height));
    const QString aspect = QString::number(writerAspect(width, height));
    return writeFrame(path, QLatin1String(kTrunkListType), [&](QXmlStreamWriter& xml) {
        xml.writeAttribute(QLatin1String(kAspectAttribute), aspect);
        for (const Trunk& t : lines) {
            xml.writeEmptyElement(QLatin1String(kTrunkElement));
            xml.writeAttribute(QStringLiteral("x1"), formatCoordinate(float(t.x1) / unit));
            xml.writeAttribute(QStringLiteral("y1"), formatCoordinate(float(t.y1) / unit));
            xml.writeAttribute(QStringLiteral("x2"), formatCoordinate(float(t.x2) / unit));
            xml.writeAttribute(QStringLiteral("y2"), formatCoordinate(float(t.y2) / unit));
        }
    }, detail);
}

bool loadTrunkList(QWidget* parent, const QString& path, int width, int height, TrunkList& lines,
                   const EffectNameForType& effectName)
{
    QString type;
    if (readTrunkList(path, width, height, lines, &type))
        return true;
    if (type.isEmpty() || isTrunkListType(type))
        reportLoadError(parent, path);
    else
        reportWrongKind(parent, path, effectName ? effectName(type) : type);
    return false;
}

bool saveTrunkList(QWidget* parent, const QString& path, const TrunkList* lines, int width, int height)
{
    if (!lines)
        return false;
    if (lines->empty())
        return true;
    QString detail;
    if (writeTrunkList(path, *lines, width, height, &detail))
        return true;
    reportWriteError(parent, path, detail);
    return false;
}

} // namespace StrokesFile
} // namespace Zelto::Document::Filters
