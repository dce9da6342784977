#pragma once
// The mask kinds of strokes files: the painted mask as the character content
// of the root element, a Base64 PNG of the mask channel (8-bit indexed; grey
// palette for a single mask, transparent/red/blue for the two-zone mask).
// Reading is bounded: the file size is capped and the PNG's declared size is
// checked before anything is decoded.

#include "datastorage/DataChannel.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

class QWidget;

namespace Zelto::Document::Filters {
namespace MaskStrokesFile {

extern const char kMaskType[];
extern const char kDuoMaskType[];
extern const char kNonameType[];
extern const char kStrokesType[];

// Largest file read at all; largest side and area (in documents) of the
// mask image accepted.
constexpr std::int64_t kMaxFileBytes = std::int64_t(256) << 20;
constexpr int kMaxImageSide = 32768;
constexpr std::int64_t kMaxAreaFactor = 4;

// Decodes a PNG only once its header passed: the declared size (into
// `declared`) at most kMaxImageSide a side and kMaxAreaFactor times the
// document's area, and a format that `accepted` takes, both in the header
// and in the decoded image.
enum class PngCheck { Unreadable, TooLarge, WrongFormat, Ok };
PngCheck decodeBoundedPng(const QByteArray& png, QSize documentSize, bool (*accepted)(QImage::Format), QImage& image,
                          QSize& declared);

// The indexed image of an 8-bit mask channel with the mode's colour table.
QImage channelToImage(const DataStorage::DataChannel& channel, bool duo);
// PNG bytes of the channel; empty when encoding fails.
QByteArray encodeChannel(const DataStorage::DataChannel& channel, bool duo);
// Writes the file (type: "mask", "duomask" or "noname"). False with a
// detail on failure; the detail is empty when the image did not encode.
bool writeMaskFile(const QString& path, const QString& type, const DataStorage::DataChannel& channel, bool duo,
                   QString* detail);

enum class ReadStatus {
    Ok,
    // Unreadable, not a strokes file, no payload or no usable image.
    LoadError,
    // A strokes file of another kind or of the other mask mode.
    WrongKind,
    // Refused before decoding.
    FileTooLarge,
    ImageTooLarge,
};

struct ReadResult
{
    ReadStatus status = ReadStatus::LoadError;
    QString type;
    QImage image;      // 8-bit indexed or greyscale when status is Ok
    QSize declared;    // the PNG header's size, when it was read
};

// Reads and checks a mask file for a document of the given size.
ReadResult readMaskFile(const QString& path, bool duo, QSize documentSize);
// The same over the file's bytes.
ReadResult parseMaskFile(const QByteArray& bytes, bool duo, QSize documentSize);

// The image's pixel bytes into the whole target channel: copied row by row
// at equal size, otherwise resampled by nearest pixel.
bool imageToChannel(const QImage& image, DataStorage::DataChannel& target);

// The text of a refusal (status other than Ok and WrongKind, or WrongKind
// with the owning effect's name).
QString refusalText(const QString& path, const ReadResult& result, const QString& effectName);

} // namespace MaskStrokesFile
} // namespace Zelto::Document::Filters
