// The resources of a plug-in file, read as data: named by type and by an
// integer id or a text, each with its bytes. Every offset, length and count
// in the file is checked against the file's size before it is used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct PluginResourceName {
    bool isId = true;
    uint16_t id = 0;
    std::u16string text;  // when not an id

    static PluginResourceName FromId(uint16_t number) { return {true, number, {}}; }
};

class PluginResourceSource {
public:
    virtual ~PluginResourceSource() = default;
    // The resources of the type, in the file's order (empty when there are none).
    virtual std::vector<PluginResourceName> GetNames(std::u16string_view type) const = 0;
    // The bytes of one resource; false when it does not exist.
    virtual bool Find(std::u16string_view type, const PluginResourceName& name, std::string_view& data) const = 0;
};

// The resource tree of a Windows module (PE), from the file's bytes. Null when
// the headers or the resource directory do not fit in the bytes.
std::unique_ptr<PluginResourceSource> OpenWindowsModuleResources(std::string bytes);

// The sections of a shared object (ELF, little-endian): a section named like
// a resource type is one resource of that type, numbered from 1 in the
// order of the section table. Null when the headers do not fit in the bytes.
std::unique_ptr<PluginResourceSource> OpenSharedObjectSections(std::string bytes);

// Resource type and name texts compare without regard to ASCII letter case.
bool ResourceTextEquals(std::u16string_view a, std::u16string_view b) noexcept;
