#include "Utilities/ByteReader.h"
#include "services/PluginHost/PluginResourceSource.h"

namespace {

constexpr uint32_t kNoBitsSection = 8;  // occupies no bytes in the file
constexpr uint32_t kMaxSections = 65535;

struct NamedSection {
    std::u16string name;
    uint64_t offset = 0;
    uint64_t size = 0;
};

class SharedObjectSections final : public PluginResourceSource {
public:
    explicit SharedObjectSections(std::string bytes) : m_bytes(std::move(bytes)) {}

    bool Open() {
        if (m_bytes.size() < 52 || m_bytes.compare(0, 4, "\x7F" "ELF") != 0) return false;
        const uint8_t elfClass = static_cast<uint8_t>(m_bytes[4]);
        if (static_cast<uint8_t>(m_bytes[5]) != 1) return false;  // little-endian only
        const bool wide = elfClass == 2;
        if (!wide && elfClass != 1) return false;
        uint64_t tableOffset = 0;
        uint64_t entrySize = 0;
        uint64_t count = 0;
        uint64_t namesIndex = 0;
        if (wide) {
            if (!Read(0x28, 8, tableOffset) || !Read(0x3A, 2, entrySize) || !Read(0x3C, 2, count) ||
                !Read(0x3E, 2, namesIndex))
                return false;
        } else {
            if (!Read(0x20, 4, tableOffset) || !Read(0x2E, 2, entrySize) || !Read(0x30, 2, count) ||
                !Read(0x32, 2, namesIndex))
                return false;
        }
        if (count == 0) return true;  // no sections: nothing described
        const uint64_t minEntry = wide ? 64 : 40;
        if (entrySize < minEntry || count > kMaxSections || namesIndex >= count) return false;
        if (!Has(tableOffset, entrySize * count)) return false;

        struct Raw {
            uint64_t nameAt, type, offset, size;
        };
        std::vector<Raw> raw;
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t at = tableOffset + i * entrySize;
            Raw entry{};
            Read(at, 4, entry.nameAt);
            Read(at + 4, 4, entry.type);
            if (wide) {
                Read(at + 0x18, 8, entry.offset);
                Read(at + 0x20, 8, entry.size);
            } else {
                Read(at + 0x10, 4, entry.offset);
                Read(at + 0x14, 4, entry.size);
            }
            raw.push_back(entry);
        }
        const Raw& names = raw[namesIndex];
        if (names.type == kNoBitsSection || !Has(names.offset, names.size)) return false;
        for (const Raw& entry : raw) {
            if (entry.type == kNoBitsSection || entry.nameAt >= names.size) continue;
            NamedSection section;
            for (uint64_t c = names.offset + entry.nameAt; c < names.offset + names.size && m_bytes[c] != '\0'; ++c)
                section.name.push_back(static_cast<char16_t>(static_cast<uint8_t>(m_bytes[c])));
            // A section whose bytes lie outside the file is left out.
            if (!Has(entry.offset, entry.size)) continue;
            section.offset = entry.offset;
            section.size = entry.size;
            m_sections.push_back(std::move(section));
        }
        return true;
    }

    std::vector<PluginResourceName> GetNames(std::u16string_view type) const override {
        std::vector<PluginResourceName> names;
        uint16_t number = 0;
        for (const NamedSection& section : m_sections) {
            if (ResourceTextEquals(section.name, type)) names.push_back(PluginResourceName::FromId(++number));
        }
        return names;
    }

    bool Find(std::u16string_view type, const PluginResourceName& name, std::string_view& data) const override {
        if (!name.isId) return false;
        uint16_t number = 0;
        for (const NamedSection& section : m_sections) {
            if (!ResourceTextEquals(section.name, type) || ++number != name.id) continue;
            data = std::string_view(m_bytes).substr(static_cast<size_t>(section.offset), static_cast<size_t>(section.size));
            return true;
        }
        return false;
    }

private:
    bool Has(uint64_t offset, uint64_t size) const noexcept { return ByteReader(m_bytes).Has(offset, size); }
    bool Read(uint64_t offset, int size, uint64_t& value) const noexcept {
        return ByteReader(m_bytes).Unsigned(offset, size, value);
    }

    std::string m_bytes;
    std::vector<NamedSection> m_sections;
};

}  // namespace

std::unique_ptr<PluginResourceSource> OpenSharedObjectSections(std::string bytes) {
    auto source = std::make_unique<SharedObjectSections>(std::move(bytes));
    if (!source->Open()) return nullptr;
    return source;
}
