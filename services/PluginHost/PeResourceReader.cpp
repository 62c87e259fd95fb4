#include <cstring>

#include "Utilities/ByteReader.h"
#include "services/PluginHost/PluginResourceSource.h"

namespace {


struct Section {
    uint32_t virtualAddress = 0;
    uint32_t virtualSize = 0;
    uint32_t rawSize = 0;
    uint32_t rawOffset = 0;
};

struct Entry {
    PluginResourceName name;
    bool isDirectory = false;
    uint32_t offset = 0;  // within the resource directory
};

constexpr int kMaxEntries = 4096;

class WindowsModuleResources final : public PluginResourceSource {
public:
    explicit WindowsModuleResources(std::string bytes) : m_bytes(std::move(bytes)), m_view(m_bytes) {}

    bool Open() {
        uint32_t peOffset = 0;
        uint32_t signature = 0;
        if (!m_view.U32(60, peOffset) || !m_view.U32(peOffset, signature) || signature != 0x00004550) return false;
        const uint64_t coff = uint64_t{peOffset} + 4;
        uint16_t sectionCount = 0;
        uint16_t optionalSize = 0;
        if (!m_view.U16(coff + 2, sectionCount) || !m_view.U16(coff + 16, optionalSize)) return false;
        const uint64_t optional = coff + 20;
        uint16_t magic = 0;
        if (!m_view.U16(optional, magic)) return false;
        uint64_t directories = 0;
        uint64_t directoryCountAt = 0;
        if (magic == 0x10B) {
            directories = optional + 96;
            directoryCountAt = optional + 92;
        } else if (magic == 0x20B) {
            directories = optional + 112;
            directoryCountAt = optional + 108;
        } else {
            return false;
        }
        uint32_t directoryCount = 0;
        if (!m_view.U32(directoryCountAt, directoryCount)) return false;
        const uint64_t sectionTable = optional + optionalSize;
        for (uint16_t i = 0; i < sectionCount; ++i) {
            const uint64_t at = sectionTable + uint64_t{i} * 40;
            Section section;
            if (!m_view.U32(at + 8, section.virtualSize) || !m_view.U32(at + 12, section.virtualAddress) ||
                !m_view.U32(at + 16, section.rawSize) || !m_view.U32(at + 20, section.rawOffset)) {
                return false;
            }
            m_sections.push_back(section);
        }
        // A module without a resource directory has no resources, which is no error.
        if (directoryCount <= 2 || directories + 3 * 8 > optional + optionalSize) return true;
        uint32_t resourceRva = 0;
        uint32_t resourceSize = 0;
        if (!m_view.U32(directories + 16, resourceRva) || !m_view.U32(directories + 20, resourceSize)) return false;
        if (resourceRva == 0) return true;
        uint64_t available = 0;
        if (!RvaToOffset(resourceRva, m_resourceOffset, available)) return false;
        m_resourceSize = resourceSize < available ? resourceSize : available;
        m_hasResources = true;
        return true;
    }

    std::vector<PluginResourceName> GetNames(std::u16string_view type) const override {
        std::vector<PluginResourceName> names;
        Entry typeEntry;
        if (!FindEntry(0, type, typeEntry) || !typeEntry.isDirectory) return names;
        std::vector<Entry> entries;
        ReadDirectory(typeEntry.offset, entries);
        for (Entry& entry : entries) names.push_back(std::move(entry.name));
        return names;
    }

    bool Find(std::u16string_view type, const PluginResourceName& name, std::string_view& data) const override {
        Entry typeEntry;
        if (!FindEntry(0, type, typeEntry) || !typeEntry.isDirectory) return false;
        std::vector<Entry> entries;
        if (!ReadDirectory(typeEntry.offset, entries)) return false;
        for (const Entry& entry : entries) {
            if (!SameName(entry.name, name)) continue;
            Entry leaf = entry;
            if (leaf.isDirectory) {
                // The language level: the first language.
                std::vector<Entry> languages;
                if (!ReadDirectory(leaf.offset, languages) || languages.empty() || languages[0].isDirectory) return false;
                leaf = languages[0];
            }
            return ReadData(leaf.offset, data);
        }
        return false;
    }

private:
    bool RvaToOffset(uint32_t rva, uint64_t& offset, uint64_t& available) const {
        for (const Section& section : m_sections) {
            const uint64_t span = section.virtualSize > section.rawSize ? section.virtualSize : section.rawSize;
            if (rva < section.virtualAddress || rva - section.virtualAddress >= span) continue;
            const uint64_t inSection = rva - section.virtualAddress;
            if (inSection >= section.rawSize) return false;
            offset = uint64_t{section.rawOffset} + inSection;
            if (!m_view.Has(offset, 0)) return false;
            const uint64_t rawLeft = section.rawSize - inSection;
            const uint64_t fileLeft = m_bytes.size() - offset;
            available = rawLeft < fileLeft ? rawLeft : fileLeft;
            return true;
        }
        return false;
    }

    bool InDirectory(uint64_t offset, uint64_t size) const {
        return offset <= m_resourceSize && size <= m_resourceSize - offset;
    }

    bool ReadDirectory(uint32_t offset, std::vector<Entry>& entries) const {
        if (!m_hasResources || !InDirectory(offset, 16)) return false;
        uint16_t named = 0;
        uint16_t numbered = 0;
        m_view.U16(m_resourceOffset + offset + 12, named);
        m_view.U16(m_resourceOffset + offset + 14, numbered);
        const int count = named + numbered;
        if (count > kMaxEntries || !InDirectory(uint64_t{offset} + 16, uint64_t(count) * 8)) return false;
        for (int i = 0; i < count; ++i) {
            const uint64_t at = m_resourceOffset + offset + 16 + uint64_t(i) * 8;
            uint32_t nameField = 0;
            uint32_t dataField = 0;
            m_view.U32(at, nameField);
            m_view.U32(at + 4, dataField);
            Entry entry;
            if (nameField & 0x80000000u) {
                const uint32_t textAt = nameField & 0x7FFFFFFFu;
                uint16_t length = 0;
                if (!InDirectory(textAt, 2)) return false;
                m_view.U16(m_resourceOffset + textAt, length);
                if (!InDirectory(uint64_t{textAt} + 2, uint64_t{length} * 2)) return false;
                entry.name.isId = false;
                for (uint16_t c = 0; c < length; ++c) {
                    uint16_t unit = 0;
                    m_view.U16(m_resourceOffset + textAt + 2 + uint64_t{c} * 2, unit);
                    entry.name.text.push_back(static_cast<char16_t>(unit));
                }
            } else {
                entry.name = PluginResourceName::FromId(static_cast<uint16_t>(nameField & 0xFFFF));
            }
            entry.isDirectory = (dataField & 0x80000000u) != 0;
            entry.offset = dataField & 0x7FFFFFFFu;
            entries.push_back(std::move(entry));
        }
        return true;
    }

    bool FindEntry(uint32_t directory, std::u16string_view type, Entry& found) const {
        std::vector<Entry> entries;
        if (!ReadDirectory(directory, entries)) return false;
        for (Entry& entry : entries) {
            if (!entry.name.isId && ResourceTextEquals(entry.name.text, type)) {
                found = std::move(entry);
                return true;
            }
        }
        return false;
    }

    bool ReadData(uint32_t entryOffset, std::string_view& data) const {
        if (!InDirectory(entryOffset, 16)) return false;
        uint32_t rva = 0;
        uint32_t size = 0;
        m_view.U32(m_resourceOffset + entryOffset, rva);
        m_view.U32(m_resourceOffset + entryOffset + 4, size);
        uint64_t offset = 0;
        uint64_t available = 0;
        if (!RvaToOffset(rva, offset, available) || size > available) return false;
        data = m_view.View(offset, size);
        return true;
    }

    static bool SameName(const PluginResourceName& a, const PluginResourceName& b) {
        if (a.isId != b.isId) return false;
        return a.isId ? a.id == b.id : ResourceTextEquals(a.text, b.text);
    }

    std::string m_bytes;
    ByteReader m_view;
    std::vector<Section> m_sections;
    bool m_hasResources = false;
    uint64_t m_resourceOffset = 0;
    uint64_t m_resourceSize = 0;
};

}  // namespace

bool ResourceTextEquals(std::u16string_view a, std::u16string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i];
        char16_t y = b[i];
        if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
        if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
        if (x != y) return false;
    }
    return true;
}

std::unique_ptr<PluginResourceSource> OpenWindowsModuleResources(std::string bytes) {
    auto source = std::make_unique<WindowsModuleResources>(std::move(bytes));
    if (!source->Open()) return nullptr;
    return source;
}
