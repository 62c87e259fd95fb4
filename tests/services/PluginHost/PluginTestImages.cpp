/*
 * Builds plug-in property lists and small Windows modules in memory, so tests can control each
 * byte a reader sees. A PropertyList gathers encoded properties and puts version and count in
 * front when asked for its bytes; WindowsModule wraps such data in a resource section. It first
 * assigns an offset to each part and only then writes, because directories near the front refer to
 * parts further back.
 */
#include "services/PluginHost/PluginTestImages.h"

#include <fstream>
#include <map>

namespace PluginTestImages {

uint32_t Code(const char (&text)[5]) {
    // The first character lands in the highest byte, so 8BIM becomes 0x3842494D. Going through
    // uint8_t stops a negative char from filling the upper bits, and the array type accepts only
    // four-character literals.
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

std::string U32(uint32_t value) {
    std::string bytes(4, '\0');
    // Lowest byte first: 0x3842494D is stored as 4D 49 42 38, so a code appears reversed in the
    // file.
    for (int i = 0; i < 4; ++i) bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string U16(uint16_t value) { return std::string{char(value & 0xFF), char(value >> 8)}; }

PropertyList& PropertyList::Add(uint32_t key, const std::string& data) {
    // A property is a 16-byte head followed by its data. The length field leaves out the zero
    // padding that follows: five bytes of data are recorded as 5 and padded by 3, while eight get
    // none.
    m_properties += U32(Code("8BIM")) + U32(key) + U32(0) + U32(uint32_t(data.size())) + data;
    m_properties.append((4 - data.size() % 4) % 4, '\0');
    ++m_count;
    return *this;
}

PropertyList& PropertyList::AddCode(uint32_t key, uint32_t value) { return Add(key, U32(value)); }

PropertyList& PropertyList::AddPascal(uint32_t key, const std::string& text) {
    // The length takes one byte, so the text may have at most 255 bytes.
    return Add(key, std::string(1, char(text.size())) + text);
}

std::string PropertyList::Bytes() const { return BytesWithCount(m_count); }

std::string PropertyList::BytesWithCount(int32_t count) const {
    // Only the written count changes, not the properties, so a test can promise 9 where 4 exist;
    // -1 is stored as FF FF FF FF.
    return U32(uint32_t(m_version)) + U32(uint32_t(count)) + m_properties;
}

namespace {

// Overwrites in place and keeps the size, so the range must already exist in the bytes.
void Put32(std::string& bytes, size_t at, uint32_t value) { bytes.replace(at, 4, U32(value)); }
void Put16(std::string& bytes, size_t at, uint16_t value) { bytes.replace(at, 2, U16(value)); }

}  // namespace

std::string WindowsModule(const std::vector<Resource>& resources) {
    // The section's address in memory differs from its place in the file, so a reader has to
    // convert: address 0x1010 lies at file offset 0x210.
    constexpr uint32_t kSectionRva = 0x1000;
    constexpr uint32_t kSectionOffset = 0x200;

    // Group by type, keeping the first appearance's order.
    std::vector<std::u16string> types;
    std::map<std::u16string, std::vector<const Resource*>> byType;
    for (const Resource& resource : resources) {
        if (!byType.count(resource.type)) types.push_back(resource.type);
        byType[resource.type].push_back(&resource);
    }

    // Offsets within the resource section.
    uint32_t at = 16 + 8 * uint32_t(types.size());
    std::map<std::u16string, uint32_t> nameDirectory;
    for (const auto& type : types) {
        nameDirectory[type] = at;
        at += 16 + 8 * uint32_t(byType[type].size());
    }
    std::map<const Resource*, uint32_t> languageDirectory;
    for (const auto& type : types)
        for (const Resource* resource : byType[type]) {
            languageDirectory[resource] = at;
            at += 16 + 8;
        }
    std::map<const Resource*, uint32_t> dataEntry;
    for (const auto& type : types)
        for (const Resource* resource : byType[type]) {
            dataEntry[resource] = at;
            at += 16;
        }
    std::map<std::u16string, uint32_t> strings;
    auto addString = [&](const std::u16string& text) {
        // A text used more than once is stored once and shared by its entries.
        if (strings.count(text)) return;
        strings[text] = at;
        at += 2 + 2 * uint32_t(text.size());
    };
    for (const auto& type : types) {
        addString(type);
        for (const Resource* resource : byType[type])
            if (!resource->name.empty()) addString(resource->name);
    }
    // Rounds up to a multiple of four, so 230 becomes 232 and the data starts aligned.
    at = (at + 3) & ~3u;
    std::map<const Resource*, uint32_t> dataAt;
    for (const Resource& resource : resources) {
        dataAt[&resource] = at;
        at += (uint32_t(resource.data.size()) + 3) & ~3u;
    }
    std::string section(at, '\0');

    auto directory = [&](uint32_t offset, uint16_t named, uint16_t numbered) {
        Put16(section, offset + 12, named);
        Put16(section, offset + 14, numbered);
    };
    directory(0, uint16_t(types.size()), 0);
    for (size_t t = 0; t < types.size(); ++t) {
        const auto& type = types[t];
        // The high bit marks the value as an offset to a text, or in the second field to a further
        // directory. Without it the first field is a number and the second leads to a data entry.
        Put32(section, 16 + 8 * t, 0x80000000u | strings[type]);
        Put32(section, 16 + 8 * t + 4, 0x80000000u | nameDirectory[type]);
        uint16_t named = 0;
        uint16_t numbered = 0;
        const auto& list = byType[type];
        for (size_t n = 0; n < list.size(); ++n) {
            const Resource* resource = list[n];
            const uint32_t entry = nameDirectory[type] + 16 + 8 * uint32_t(n);
            if (resource->name.empty()) {
                Put32(section, entry, resource->id);
                ++numbered;
            } else {
                Put32(section, entry, 0x80000000u | strings[resource->name]);
                ++named;
            }
            Put32(section, entry + 4, 0x80000000u | languageDirectory[resource]);
            directory(languageDirectory[resource], 0, 1);
            Put32(section, languageDirectory[resource] + 16, 0x409);
            Put32(section, languageDirectory[resource] + 20, dataEntry[resource]);
            // Data entries hold a memory address, unlike the other offsets, which count from the
            // section's start. Data at 248 is recorded as 0x10F8.
            Put32(section, dataEntry[resource], kSectionRva + dataAt[resource]);
            Put32(section, dataEntry[resource] + 4, uint32_t(resource->data.size()));
            section.replace(dataAt[resource], resource->data.size(), resource->data);
        }
        // Written after the loop, when the named and numbered entries have been counted.
        directory(nameDirectory[type], named, numbered);
    }
    for (const auto& [text, offset] : strings) {
        Put16(section, offset, uint16_t(text.size()));
        for (size_t i = 0; i < text.size(); ++i) Put16(section, offset + 2 + 2 * i, uint16_t(text[i]));
    }

    std::string image(kSectionOffset, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    Put32(image, 60, 64);
    image.replace(64, 4, std::string("PE\0\0", 4));
    const size_t coff = 68;
    Put16(image, coff, 0x8664);
    Put16(image, coff + 2, 1);      // sections
    Put16(image, coff + 16, 240);   // optional header size
    const size_t optional = coff + 20;
    Put16(image, optional, 0x20B);
    Put32(image, optional + 108, 16);  // data directories
    // Data directories start at 112 and take 8 bytes each, so 16 further on is the third one,
    // which locates the resources.
    Put32(image, optional + 112 + 16, kSectionRva);
    Put32(image, optional + 112 + 20, uint32_t(section.size()));
    const size_t header = optional + 240;
    image.replace(header, 5, ".rsrc");
    Put32(image, header + 8, uint32_t(section.size()));
    Put32(image, header + 12, kSectionRva);
    Put32(image, header + 16, uint32_t(section.size()));
    Put32(image, header + 20, kSectionOffset);
    return image + section;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps bytes such as 0x0A unchanged. An existing file is replaced, but the folder
    // must already exist.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace PluginTestImages
