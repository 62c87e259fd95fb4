// A value shared between the versions of a node that undo keeps, and copied
// only when one of them changes it: a move of an object with a long path or
// a bitmap copies a pointer, not the path.
#pragma once

#include <memory>

template <class T>
class CowPtr {
public:
    CowPtr() = default;
    CowPtr(T value) : m_value(std::make_shared<T>(std::move(value))) {}
    CowPtr& operator=(T value) {
        m_value = std::make_shared<T>(std::move(value));
        return *this;
    }

    // The value; a default one when none was ever set.
    const T& get() const {
        static const T none{};
        return m_value ? *m_value : none;
    }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }
    bool IsSet() const noexcept { return m_value != nullptr; }

    // The value, made this holder's own first.
    T& edit() {
        if (!m_value) m_value = std::make_shared<T>();
        else if (m_value.use_count() > 1) m_value = std::make_shared<T>(*m_value);
        return *m_value;
    }
    void reset() noexcept { m_value.reset(); }

    friend bool operator==(const CowPtr& a, const CowPtr& b) { return a.m_value == b.m_value || a.get() == b.get(); }

private:
    std::shared_ptr<T> m_value;
};
