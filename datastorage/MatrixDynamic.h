#pragma once
// Two-dimensional work array (width x height elements, row-major).

#include <cstddef>
#include <vector>

namespace Zelto {

template <class T>
class MatrixDynamic
{
public:
    MatrixDynamic() = default;
    MatrixDynamic(int width, int height, const T& init = T()) { resize(width, height, init); }

    void resize(int width, int height, const T& init = T())
    {
        m_width = width > 0 ? width : 0;
        m_height = height > 0 ? height : 0;
        m_data.assign(std::size_t(m_width) * std::size_t(m_height), init);
    }
    // Grows the storage without shrinking it, so buffers are reused across calls.
    void reserveElements(std::size_t n)
    {
        if (m_data.size() < n)
            m_data.resize(n);
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::size_t elements() const { return m_data.size(); }
    T* data() { return m_data.data(); }
    const T* data() const { return m_data.data(); }
    T* row(int y) { return m_data.data() + std::size_t(y) * std::size_t(m_width); }
    const T* row(int y) const { return m_data.data() + std::size_t(y) * std::size_t(m_width); }
    T& operator()(int x, int y) { return row(y)[x]; }
    const T& operator()(int x, int y) const { return row(y)[x]; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<T> m_data;
};

} // namespace Zelto
