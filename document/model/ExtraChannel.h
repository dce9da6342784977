#pragma once
// A document-wide single channel that belongs to no layer (a stored
// selection or an additional channel), placed at an offset with a cached
// bounds rectangle and thumbnails, like a layer mask.

#include "datastorage/DataChannel.h"
#include "datastorage/Rect.h"
#include "document/model/Scriptable.h"

#include <QImage>
#include <QList>
#include <QPoint>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Zelto {
namespace Document {

class DocumentData;

class ExtraChannel : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<ExtraChannel>;

    static constexpr std::uint32_t BoundsEmpty = 2;
    static constexpr std::uint32_t BoundsStale = 4;
    static constexpr std::uint32_t Changed = 8;

    explicit ExtraChannel(std::uint32_t id = 0);
    ExtraChannel(const ExtraChannel& other);
    Scriptable* clone() const override;

    std::uint32_t id() const { return m_id; }
    std::uint32_t flags() const { return m_flags.load(std::memory_order_acquire); }
    QPoint offset() const { return m_offset; }
    void setOffset(QPoint offset);
    // A channel without positive size is dropped.
    void setChannel(const DataStorage::DataChannel::ptr_t& channel);
    const DataStorage::DataChannel::ptr_t& channelRef() const { return m_channel; }
    DataStorage::DataChannel::ptr_t& channelForWrite();

    // Refreshes a stale cache under the channel's cache lock.
    DataStorage::Rect bounds() const;
    void setBounds(const DataStorage::Rect& r, bool clear);
    void validate(const DocumentData& document, bool onlyIfChanged);

    void setThumbnail(const QImage& image, const QString& text);
    bool thumbnail(QImage& out, int size);
    const QList<QImage>& thumbnails() const { return m_thumbnails; }

private:
    std::uint32_t m_id;
    mutable std::atomic<std::uint32_t> m_flags{0};
    QPoint m_offset;
    mutable DataStorage::Rect m_bounds;
    DataStorage::DataChannel::ptr_t m_channel;
    QList<QImage> m_thumbnails;
    mutable std::mutex m_cacheLock;
};

} // namespace Document
} // namespace Zelto
