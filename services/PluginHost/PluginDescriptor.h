// A plug-in's settings as a descriptor: an ordered list of typed values under keys.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "Strings/QvoString.h"

struct DescriptorUnitFloat {
    uint32_t unit = 0;
    double value = 0;
    bool operator==(const DescriptorUnitFloat&) const = default;
};

struct DescriptorEnumerated {
    uint32_t type = 0;
    uint32_t value = 0;
    bool operator==(const DescriptorEnumerated&) const = default;
};

// The alternatives in the order of DescriptorValueType.
using DescriptorValue = std::variant<int32_t, double, DescriptorUnitFloat, QvoString, bool, DescriptorEnumerated, int64_t,
                                     std::vector<uint8_t>>;

enum class DescriptorValueType : int {
    Integer = 0,
    Float = 1,
    UnitFloat = 2,
    Text = 3,
    Boolean = 4,
    Enumerated = 5,
    LargeInteger = 6,
    Data = 7,
};

inline DescriptorValueType TypeOf(const DescriptorValue& value) noexcept {
    return static_cast<DescriptorValueType>(value.index());
}

struct DescriptorEntry {
    QvoString key;
    DescriptorValue value;
};

class PluginDescriptor {
public:
    // Replaces the value of the key's entry, or appends an entry for the key.
    void Set(const QvoString& key, DescriptorValue value);
    // Removes every entry with the key.
    void EraseKey(const QvoString& key);
    void Clear() { entries.clear(); }
    // The first entry with the key, or null.
    const DescriptorEntry* Find(const QvoString& key) const;
    // The key's value when it is of type T, else null (values are never converted).
    template <typename T>
    const T* Get(const QvoString& key) const {
        const DescriptorEntry* entry = Find(key);
        return entry ? std::get_if<T>(&entry->value) : nullptr;
    }

    std::vector<DescriptorEntry> entries;
    // State of a read through a key array the reader owns.
    int32_t readPosition = -1;
    uint32_t* keyArray = nullptr;
    int32_t currentEntry = -1;
};
