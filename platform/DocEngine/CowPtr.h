// A value shared between the versions of a node that undo keeps, and copied
// only when one of them changes it: a move of an object with a long path or
// a bitmap copies a pointer, not the path.
//
// One pointer wide (the count lives with the value), so the many unset
// parts of a plain shape cost little; the count is atomic because a
// document's values may be shared with a copy used on another thread.
#pragma once

#include <atomic>
#include <utility>

template <class T>
class CowPtr {
public:
    CowPtr() = default;
    CowPtr(T value) : m_block(new Block(std::move(value))) {}
    CowPtr(const CowPtr& other) noexcept : m_block(other.m_block) {
        if (m_block) m_block->refs.fetch_add(1, std::memory_order_relaxed);
    }
    CowPtr(CowPtr&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    ~CowPtr() { Release(); }
    CowPtr& operator=(const CowPtr& other) noexcept {
        CowPtr(other).Swap(*this);
        return *this;
    }
    CowPtr& operator=(CowPtr&& other) noexcept {
        CowPtr(std::move(other)).Swap(*this);
        return *this;
    }
    CowPtr& operator=(T value) {
        CowPtr(std::move(value)).Swap(*this);
        return *this;
    }

    // The value; a default one when none was ever set.
    const T& get() const {
        static const T none{};
        return m_block ? m_block->value : none;
    }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }
    bool IsSet() const noexcept { return m_block != nullptr; }

    // The value, made this holder's own first.
    T& edit() {
        if (!m_block) {
            m_block = new Block(T());
        } else if (m_block->refs.load(std::memory_order_acquire) > 1) {
            Block* own = new Block(m_block->value);
            Release();
            m_block = own;
        }
        return m_block->value;
    }
    void reset() noexcept {
        Release();
        m_block = nullptr;
    }

    friend bool operator==(const CowPtr& a, const CowPtr& b) { return a.m_block == b.m_block || a.get() == b.get(); }

private:
    struct Block {
        explicit Block(T v) : value(std::move(v)) {}
        std::atomic<long> refs{1};
        T value;
    };
    void Swap(CowPtr& other) noexcept { std::swap(m_block, other.m_block); }
    void Release() noexcept {
        if (m_block && m_block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_block;
    }

    Block* m_block = nullptr;
};
