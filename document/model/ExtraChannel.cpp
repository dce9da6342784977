#include "document/model/ExtraChannel.h"

#include "document/model/DocumentData.h"
#include "document/layers/Layer.h"
#include "document/layers/Thumbnails.h"

namespace Zelto {
namespace Document {

using DataStorage::DataChannel;
using DataStorage::Rect;

ExtraChannel::ExtraChannel(std::uint32_t id) : m_id(id)
{
    setObjectName(QStringLiteral("ExtraChannel"));
}

ExtraChannel::ExtraChannel(const ExtraChannel& o)
    : Scriptable(o), m_id(o.m_id), m_offset(o.m_offset), m_channel(o.m_channel), m_thumbnails(o.m_thumbnails)
{
    std::lock_guard<std::mutex> lock(o.m_cacheLock);
    m_flags.store(o.flags());
    m_bounds = o.m_bounds;
}

Scriptable* ExtraChannel::clone() const
{
    return new ExtraChannel(*this);
}

void ExtraChannel::setOffset(QPoint offset)
{
    m_offset = offset;
    m_flags.fetch_or(BoundsStale | Changed);
}

void ExtraChannel::setChannel(const DataChannel::ptr_t& channel)
{
    m_flags.fetch_or(BoundsStale | Changed);
    if (channel && (channel->width() <= 0 || channel->height() <= 0))
        m_channel.reset();
    else
        m_channel = channel;
}

DataChannel::ptr_t& ExtraChannel::channelForWrite()
{
    m_flags.fetch_or(BoundsStale | Changed);
    return m_channel;
}

Rect ExtraChannel::bounds() const
{
    std::lock_guard<std::mutex> lock(m_cacheLock);
    const std::uint32_t f = flags();
    if (!(f & (BoundsEmpty | BoundsStale)))
        return m_bounds;
    if (m_channel && m_channel->width() > 0 && m_channel->height() > 0) {
        m_bounds = m_channel->nonZeroBounds(m_channel->rect());
        m_flags.fetch_and(~(BoundsEmpty | BoundsStale));
    } else if (!(f & BoundsEmpty)) {
        m_bounds = Rect();
        m_flags.fetch_and(~BoundsStale);
        m_flags.fetch_or(BoundsEmpty);
    }
    return m_bounds;
}

void ExtraChannel::setBounds(const Rect& r, bool clear)
{
    std::lock_guard<std::mutex> lock(m_cacheLock);
    m_bounds = r;
    if (clear)
        m_flags.fetch_and(~(BoundsEmpty | BoundsStale));
}

void ExtraChannel::validate(const DocumentData& document, bool onlyIfChanged)
{
    if (onlyIfChanged && !(flags() & Changed))
        return;
    if (!m_channel)
        return;
    GrownChannel grown;
    if (growChannel(*m_channel, bounds(), m_offset, document.size(), grown)) {
        setChannel(grown.channel);
        setOffset(grown.origin);
        setBounds(grown.bounds, true);
    }
    m_flags.fetch_and(~Changed);
    if (onlyIfChanged)
        return;
    stampThumbnails(m_thumbnails, document, *this, m_id);
}

void ExtraChannel::setThumbnail(const QImage& image, const QString& text)
{
    storeThumbnail(m_thumbnails, image, text);
}

bool ExtraChannel::thumbnail(QImage& out, int size)
{
    return lookupThumbnail(m_thumbnails, out, size);
}

} // namespace Document
} // namespace Zelto
