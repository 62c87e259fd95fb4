// Value types that data sources publish besides the plain ones: the
// framework's GUID, list item and list values, and a counted pointer to an
// automation object.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "COM/Unknown.h"
#include "Framework/ImageList.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"

// TODO: these belong to the framework layer once it publishes its own list and GUID values.
using WCmnUI_Guid = GUID;

struct WCmnUI_ListItem {
    QvoString text;
    int data = 0;
    // The item's picture, when it shows one.
    std::shared_ptr<Framework::IImage> image;
    bool operator==(const WCmnUI_ListItem&) const = default;
};

struct WCmnUI_List {
    std::vector<WCmnUI_ListItem> items;
    bool operator==(const WCmnUI_List&) const = default;
};

namespace QvoUtils {

// Holds one reference of an object counted through AddRef/Release.
template <typename T>
class comlike_ptr {
public:
    comlike_ptr() = default;
    explicit comlike_ptr(T* object) : m_object(object) {
        if (m_object) m_object->AddRef();
    }
    comlike_ptr(const comlike_ptr& other) : comlike_ptr(other.m_object) {}
    comlike_ptr(comlike_ptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    comlike_ptr& operator=(comlike_ptr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~comlike_ptr() { reset(); }

    void reset() {
        if (T* object = std::exchange(m_object, nullptr)) object->Release();
    }
    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }
    bool operator==(const comlike_ptr& other) const noexcept { return m_object == other.m_object; }

private:
    T* m_object = nullptr;
};

}  // namespace QvoUtils
