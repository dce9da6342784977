#pragma once
// Cached thumbnail lists of layers, masks and extra channels: the first
// image is the stored picture (at most 256 on its longer side), further
// images cached smaller sizes; each carries the "Thumbnail" key text.

#include "datastorage/RefCounted.h"

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>

namespace Zelto {
namespace Document {

class DocumentData;

constexpr int kThumbnailSize = 256;
extern const char kThumbnailTextKey[];

// Replaces the list by the picture; a null picture without text empties it.
void storeThumbnail(QList<QImage>& list, const QImage& image, const QString& text);
// The stored picture (size < 0), a cached size or a new one appended.
bool lookupThumbnail(QList<QImage>& list, QImage& out, int size);
// Gives a list whose first picture has no key the key of this version.
void stampThumbnails(QList<QImage>& list, const DocumentData& document, const Tagged& object, std::uint32_t id);
inline QString thumbnailTextOf(const QList<QImage>& list)
{
    return list.isEmpty() ? QString() : list.first().text(QLatin1String(kThumbnailTextKey));
}

// Thumbnail keys: "ShapeCache_<document tag>:<object tag>:<id>@<serial>".
QString makeThumbnailKey(const DocumentData& document, const Tagged& object, std::uint32_t id);
int thumbnailSerial(const QString& key);

} // namespace Document
} // namespace Zelto
