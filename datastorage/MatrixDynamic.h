#pragma once
// Two-dimensional work arrays: width x height elements stored row after row
// without gaps, element (x, y) at index y * width + x. MatrixBase carries the
// shape and the element pointer, so code that only walks a grid needs no
// knowledge of who owns it; MatrixDynamic owns its elements.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Zelto {

template <class T>
class MatrixBase
{
public:
    virtual ~MatrixBase() = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Null while the array has never been sized.
    T* data() { return m_elements; }
    const T* data() const { return m_elements; }
    T* row(int y) { return m_elements + std::size_t(y) * std::size_t(m_width); }
    const T* row(int y) const { return m_elements + std::size_t(y) * std::size_t(m_width); }
    // No bounds checks: callers keep x and y inside the array.
    T& operator()(int x, int y) { return row(y)[x]; }
    const T& operator()(int x, int y) const { return row(y)[x]; }

protected:
    MatrixBase() = default;
    MatrixBase(const MatrixBase&) = default;
    MatrixBase& operator=(const MatrixBase&) = default;

    int m_width = 0;
    int m_height = 0;
    T* m_elements = nullptr;
};

template <class T>
class MatrixDynamic : public MatrixBase<T>
{
public:
    MatrixDynamic() = default;
    MatrixDynamic(int width, int height, const T& init = T())
    {
        resize(width, height);
        std::fill(m_storage.begin(), m_storage.end(), init);
    }
    MatrixDynamic(const MatrixDynamic& other) : MatrixBase<T>(other), m_storage(other.m_storage) { repoint(); }
    MatrixDynamic(MatrixDynamic&& other) noexcept { swap(other); }
    MatrixDynamic& operator=(MatrixDynamic other) noexcept
    {
        swap(other);
        return *this;
    }
    ~MatrixDynamic() override = default;

    // Elements that stay keep their values in storage order; added ones are
    // value-initialised. Shrinking keeps the capacity, so arrays resized for
    // every use reuse their memory. Negative sizes count as 0.
    void resize(int width, int height)
    {
        this->m_width = width > 0 ? width : 0;
        this->m_height = height > 0 ? height : 0;
        m_storage.resize(std::size_t(this->m_width) * std::size_t(this->m_height));
        repoint();
    }
    // Writes zero (a value-initialised T) into every element.
    void clear() { std::fill(m_storage.begin(), m_storage.end(), T()); }
    // Exchanges shapes and contents without copying elements.
    void swap(MatrixDynamic& other) noexcept
    {
        std::swap(this->m_width, other.m_width);
        std::swap(this->m_height, other.m_height);
        std::swap(this->m_elements, other.m_elements);
        m_storage.swap(other.m_storage);
    }
    // Grows the storage without shrinking it, so buffers are reused across calls.
    void reserveElements(std::size_t n)
    {
        if (m_storage.size() < n)
            m_storage.resize(n);
        repoint();
    }
    std::size_t elements() const { return m_storage.size(); }
    std::size_t capacity() const { return m_storage.capacity(); }

private:
    void repoint() { this->m_elements = m_storage.data(); }

    std::vector<T> m_storage;
};

} // namespace Zelto
