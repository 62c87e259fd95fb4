// A list that grows by chunks of doubling size and never moves what it
// holds: a change set of a few nodes stays small, one of a million grows
// without copying (and without the peak a vector's regrowth costs).
#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class ChunkedList {
public:
    ChunkedList() = default;
    ChunkedList(const ChunkedList&) = delete;
    ChunkedList& operator=(const ChunkedList&) = delete;
    ~ChunkedList() {
        for (size_t i = 0; i < m_size; ++i) (*this)[i].~T();
        for (size_t k = 0; k < m_chunks.size(); ++k) ::operator delete(m_chunks[k], std::align_val_t{alignof(T)});
    }

    size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }

    T& operator[](size_t i) noexcept {
        const size_t k = ChunkOf(i);
        return m_chunks[k][i - First(k)];
    }
    const T& operator[](size_t i) const noexcept { return const_cast<ChunkedList&>(*this)[i]; }
    T& back() noexcept { return (*this)[m_size - 1]; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (m_free == m_end) {
            const size_t k = m_chunks.size();
            m_chunks.reserve(k + 1);
            m_chunks.push_back(static_cast<T*>(::operator new(sizeof(T) * (kFirst << k), std::align_val_t{alignof(T)})));
            m_free = m_chunks.back();
            m_end = m_free + (kFirst << k);
        }
        T* made = new (m_free) T(std::forward<Args>(args)...);
        ++m_free;
        ++m_size;
        return *made;
    }
    void push_back(T value) { emplace_back(std::move(value)); }

private:
    // Chunk k holds kFirst * 2^k items, from index kFirst * (2^k - 1).
    static constexpr size_t kFirst = 8;
    static size_t ChunkOf(size_t i) noexcept { return static_cast<size_t>(std::bit_width(i / kFirst + 1)) - 1; }
    static size_t First(size_t k) noexcept { return kFirst * ((size_t{1} << k) - 1); }

    std::vector<T*> m_chunks;
    T* m_free = nullptr;  // the next place of the last chunk
    T* m_end = nullptr;
    size_t m_size = 0;
};
