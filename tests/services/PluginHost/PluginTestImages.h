// Builders of property lists and of Windows modules for the plug-in host's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PluginTestImages {

uint32_t Code(const char (&text)[5]);

// A property list (version, count, properties) built property by property.
class PropertyList {
public:
    explicit PropertyList(int32_t version = 0) : m_version(version) {}
    PropertyList& Add(uint32_t key, const std::string& data);
    PropertyList& AddCode(uint32_t key, uint32_t value);
    PropertyList& AddPascal(uint32_t key, const std::string& text);
    // The list's bytes; a count given overrides the real number of properties.
    std::string Bytes() const;
    std::string BytesWithCount(int32_t count) const;
    // With the two-byte prefix of a resource.
    std::string Resource() const { return std::string(2, '\0') + Bytes(); }

private:
    int32_t m_version;
    int32_t m_count = 0;
    std::string m_properties;
};

std::string U32(uint32_t value);
std::string U16(uint16_t value);

// One resource of a Windows module; a name is either a number or a text.
struct Resource {
    std::u16string type;
    uint16_t id = 0;
    std::u16string name;  // used when not empty
    std::string data;
};

// A 64-bit Windows module ("MZ", "PE", one resource section) holding the resources.
std::string WindowsModule(const std::vector<Resource>& resources);

// Writes the bytes to a file.
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace PluginTestImages
