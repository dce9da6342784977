#pragma once
// Render cache of a renderer: named scratch planes, named raw buffers and
// named cache objects that survive between renders. One owner uses it on
// one thread at a time.

#include "datastorage/RefCounted.h"

#include <QMap>
#include <QString>

#include <cstdlib>
#include <cstring>

namespace Zelto {
namespace DataStorage {

template <class Plane>
class tBufferMgr
{
public:
    // A block of memory grown by reallocation to the largest size asked for.
    class sBuffer : public RefCountedMT
    {
    public:
        using ptr_t = RefPtr<sBuffer>;
        sBuffer() = default;
        sBuffer(const sBuffer&) = delete;
        sBuffer& operator=(const sBuffer&) = delete;
        ~sBuffer() override { std::free(m_data); }

        // Null when the allocation failed (the old block then stays).
        void* reserve(size_t bytes)
        {
            if (bytes <= m_capacity)
                return m_data;
            void* grown = std::realloc(m_data, bytes);
            if (!grown)
                return nullptr;
            m_data = grown;
            m_capacity = bytes;
            return m_data;
        }
        void* data() const { return m_data; }
        size_t capacity() const { return m_capacity; }

    private:
        void* m_data = nullptr;
        size_t m_capacity = 0;
    };

    using PlanePtr = RefPtr<Plane>;
    using CachePtr = RefPtr<RefCountedMT>;

    // The named entry, or null; create inserts a new one when absent.
    PlanePtr* plane(const QString& name, bool create)
    {
        return lookup(m_planes, name, create, [] { return PlanePtr(new Plane()); });
    }
    typename sBuffer::ptr_t* buffer(const QString& name, bool create)
    {
        return lookup(m_buffers, name, create, [] { return typename sBuffer::ptr_t(new sBuffer()); });
    }
    CachePtr* cache(const QString& name, bool create)
    {
        return lookup(m_caches, name, create, [] { return CachePtr(); });
    }

private:
    template <class Map, class Make>
    static typename Map::mapped_type* lookup(Map& map, const QString& name, bool create, Make make)
    {
        auto it = map.find(name);
        if (it == map.end()) {
            if (!create)
                return nullptr;
            it = map.insert(name, make());
        }
        return &it.value();
    }

    QMap<QString, PlanePtr> m_planes;
    QMap<QString, typename sBuffer::ptr_t> m_buffers;
    QMap<QString, CachePtr> m_caches;
};

} // namespace DataStorage
} // namespace Zelto
