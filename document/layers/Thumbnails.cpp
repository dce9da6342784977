#include "document/layers/Thumbnails.h"

#include "datastorage/region/QtImage.h"
#include "document/model/DocumentData.h"

#include <atomic>

namespace Zelto {
namespace Document {

const char kThumbnailTextKey[] = "Thumbnail";

void storeThumbnail(QList<QImage>& list, const QImage& image, const QString& text)
{
    list.clear();
    if (image.isNull() && text.isEmpty())
        return;
    QImage stored = qMax(image.width(), image.height()) > kThumbnailSize ? DataStorage::RegionOps::scaleImageToFit(image, kThumbnailSize)
                                                                          : image;
    stored.setText(QLatin1String(kThumbnailTextKey), text);
    list.append(stored);
}

bool lookupThumbnail(QList<QImage>& list, QImage& out, int size)
{
    if (list.isEmpty()) {
        out = QImage();
        return false;
    }
    if (size < 0) {
        out = list.first();
        return true;
    }
    for (const QImage& image : list)
        if (image.isNull() || qMax(image.width(), image.height()) == size) {
            out = image;
            return true;
        }
    QImage scaled = DataStorage::RegionOps::scaleImageToFit(list.first(), size);
    scaled.setText(QLatin1String(kThumbnailTextKey), thumbnailTextOf(list));
    list.append(scaled);
    out = scaled;
    return true;
}

void stampThumbnails(QList<QImage>& list, const DocumentData& document, const Tagged& object, std::uint32_t id)
{
    if (list.isEmpty() || !thumbnailTextOf(list).isEmpty())
        return;
    const QString key = makeThumbnailKey(document, object, id);
    for (QImage& image : list)
        image.setText(QLatin1String(kThumbnailTextKey), key);
}

QString makeThumbnailKey(const DocumentData& document, const Tagged& object, std::uint32_t id)
{
    static std::atomic<std::uint32_t> serial{0};
    const std::uint32_t n = serial.fetch_add(1) + 1;
    return QStringLiteral("ShapeCache_%1:%2:%3@%4")
        .arg(document.tag(), 0, 16)
        .arg(object.tag(), 0, 16)
        .arg(id)
        .arg(n);
}

int thumbnailSerial(const QString& key)
{
    const int at = key.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return 0;
    bool ok = false;
    const int v = key.mid(at + 1).toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace Document
} // namespace Zelto
