#include "AutomationBase/TypeLibLoader.h"

#include <cstring>

namespace QvoComponent {

const GUID& AutomationTypeLibraryId() {
    // {6A1C57E2-3F0B-4D8E-9B61-2C7D0E5A9F13}
    static const GUID id{0x6A1C57E2, 0x3F0B, 0x4D8E, {0x9B, 0x61, 0x2C, 0x7D, 0x0E, 0x5A, 0x9F, 0x13}};
    return id;
}

std::optional<GUID> FindTypeIdentifier(const QvoString& name, TypeKind kind) {
    if (name.empty()) return std::nullopt;
    // Two 64-bit FNV-1a hashes over library id, kind and name give 128 bits;
    // the version and variant bits mark it as a name-based identifier.
    uint64_t h1 = 0xcbf29ce484222325ull, h2 = 0x84222325cbf29ce4ull;
    auto mix = [&](unsigned char byte) {
        h1 = (h1 ^ byte) * 0x100000001b3ull;
        h2 = (h2 ^ static_cast<unsigned char>(byte + 0x5b)) * 0x100000001b3ull;
    };
    const auto* lib = reinterpret_cast<const unsigned char*>(&AutomationTypeLibraryId());
    for (size_t i = 0; i < sizeof(GUID); ++i) mix(lib[i]);
    mix(static_cast<unsigned char>(kind));
    for (char c : name.ToUtf8()) mix(static_cast<unsigned char>(c));
    unsigned char bytes[16];
    std::memcpy(bytes, &h1, 8);
    std::memcpy(bytes + 8, &h2, 8);
    GUID id;
    std::memcpy(&id, bytes, sizeof id);
    id.Data3 = static_cast<uint16_t>((id.Data3 & 0x0FFF) | 0x5000);
    id.Data4[0] = static_cast<uint8_t>((id.Data4[0] & 0x3F) | 0x80);
    return id;
}

}  // namespace QvoComponent
