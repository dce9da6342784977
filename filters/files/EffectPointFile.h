#pragma once
// Point and shield files of the placed effects (rainbow, sun, snow): the
// strokes-file frame whose root names the effect, the effect's own point
// elements, and the shield strokes as a Base64 PNG in a "strokes" element.
// Writing replaces the file atomically; reading is bounded (file size,
// element count, and the PNG's declared size against the document) before
// anything is decoded, and only the last shield image is decoded.

#include "datastorage/DataChannel.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringRef>

#include <cstdint>
#include <functional>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace Zelto::Document::Filters {

class ToolFilter;

namespace EffectPointFile {

extern const char kStrokesElement[];

// Largest file read at all; a shield image may hold at most this many
// times the document's pixels.
constexpr std::int64_t kMaxFileBytes = std::int64_t(256) << 20;
constexpr std::int64_t kMaxAreaFactor = 4;
// Most elements read from one file (a saved file holds a handful): past it
// the file reads as malformed.
constexpr int kMaxElements = 1024;
// Largest magnitude of a number in a point file: far beyond any point placed
// by hand (a fraction of the picture's side, points may lie outside it) or
// any turn of the sun (radians), and small enough that a point times any
// picture side stays a sane pixel coordinate.
constexpr double kMaxNumber = 1e4;

// Untranslated details of the load failures.
extern const char kDetailOpen[];
extern const char kDetailRead[];
extern const char kDetailNoPoints[];
extern const char kDetailMapFormat[];
extern const char kDetailNoMap[];
extern const char kDetailTooLarge[];
extern const char kDetailMapTooLarge[];
extern const char kDetailUnknown[];

// Writes the frame: the effect's elements, then the shield as "strokes"
// unless it is empty (smaller than 1 x 1 or all 0). False with a detail on
// failure (empty when the shield did not encode); an existing file is then
// untouched.
using ElementWriter = std::function<void(QXmlStreamWriter&)>;
bool write(const QString& path, const QString& type, const ElementWriter& elements,
           const DataStorage::DataChannel& shield, QString* detail);

enum class ReadStatus {
    Ok,
    OpenFailed,
    FileTooLarge,
    XmlError,     // malformed XML
    WrongType,    // the root names another effect
    NoPoints,     // the effect's elements were missing or incomplete
    MapFormat,    // the shield image is not an 8-bit grey or indexed image
    MapTooLarge,  // the shield image declares more pixels than allowed
    NoMap,        // a "strokes" element whose image does not decode
};

struct ReadResult
{
    ReadStatus status = ReadStatus::OpenFailed;
    QString type;   // the root's type, empty without a root
    QImage strokes; // null when the file had no "strokes" element
    QSize declared; // the shield PNG's header size, when read
};

// Reads one start element of the effect's own (the reader stands on it)
// and consumes it up to its end element; answers false for an element it
// does not know, which is then skipped.
using ElementReader = std::function<bool(QXmlStreamReader&)>;

// Reads the file for the effect `type` in a document of documentSize:
// elements go to `elements`, complete() says at the end whether they
// sufficed. Of several "strokes" elements the last one counts, and only it
// is decoded; an element without text reads nothing. More than kMaxElements
// elements read as malformed XML.
ReadResult read(const QString& path, const QString& type, QSize documentSize, const ElementReader& elements,
                const std::function<bool()>& complete);
// The same over the file's bytes.
ReadResult parse(const QByteArray& bytes, const QString& type, QSize documentSize, const ElementReader& elements,
                 const std::function<bool()>& complete);

// For a file that holds nothing but the shield (the snow's): a file of the
// effect's type that brought no image, or bytes that are no well-formed
// image, fails with MapFormat; failures of opening, size, XML, a root of no
// or another type, no root at all and an image that reads as well-formed
// but null keep their own status.
void requireStrokes(ReadResult& result);

// Steps to the next child element of the element the reader stands in:
// false at its end, and past kMaxChildren children (a saved element holds
// a handful) with an XML error raised.
constexpr int kMaxChildren = 64;
bool nextChild(QXmlStreamReader& xml, int& children);

// A number of a point file: the value written when it is a finite number of
// magnitude at most kMaxNumber; anything else (words, nan, inf, 1e300)
// reads as 0.
double numberOf(const QStringRef& text);

// The shield image's bytes into the whole channel: copied at equal size,
// otherwise stretched by nearest pixel. A null image changes nothing.
bool applyStrokes(const QImage& image, DataStorage::DataChannel& shield);

// After a successful read: the shield image (if any) into the filter's
// shield, one undoable "Load strokes" step that stores the parameters and
// the shield in the document with a new strokes revision, and the view
// switched to show the strokes.
void commitLoadedShield(ToolFilter& filter, const QImage& strokes);

// The message of a failed read: the wrong-effect text with the effect's
// name for WrongType, else the load error with its detail line.
QString failureText(const QString& path, const ReadResult& result, const QString& effectName);
const char* failureDetail(ReadStatus status);

// A coordinate divided by the document's side, as written: single
// precision, six significant digits.
QString formatFraction(double value, int side);

} // namespace EffectPointFile
} // namespace Zelto::Document::Filters
