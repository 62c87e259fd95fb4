/*
 * Packs the criteria into a fixed byte string and reads them back. ToBlock and FromBlock walk the
 * same field order, so a field added, moved or resized in one must change alike in the other,
 * together with kBlockSize and kVersion.
 */
#include "find/Wizard/Pages/ParametricShapeCriteria.h"

#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "the block is little-endian");

template <typename T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Copies with memcpy because fields lie unaligned, such as numSides at byte 50. It checks no
// bounds; FromBlock tests the size first.
template <typename T>
T Take(const std::string& in, size_t& at) {
    T value;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
}

}  // namespace

std::string ParametricShapeCriteria::ToBlock() const {
    std::string out;
    Put<std::uint32_t>(out, kVersion);
    const std::pair<double, bool> measures[] = {
        {radius, radiusChecked}, {length, lengthChecked}, {distFromStart, distFromStartChecked},
        {distFromEnd, distFromEndChecked}, {pitch, pitchChecked}};
    for (const auto& [value, checked] : measures) {
        Put<double>(out, value);
        Put<std::uint8_t>(out, checked ? 1 : 0);
    }
    // By here 4 bytes of version and five measures of 9 bytes make 49; the flag, the 4-byte count
    // and its check bring the block to 55, the size FromBlock demands.
    Put<std::uint8_t>(out, usePitch ? 1 : 0);
    Put<std::int32_t>(out, numSides);
    Put<std::uint8_t>(out, numSidesChecked ? 1 : 0);
    return out;
}

std::optional<ParametricShapeCriteria> ParametricShapeCriteria::FromBlock(const std::string& block) {
    if (block.size() != kBlockSize) return std::nullopt;
    size_t at = 0;
    if (Take<std::uint32_t>(block, at) != kVersion) return std::nullopt;
    ParametricShapeCriteria c;
    std::pair<double*, bool*> measures[] = {
        {&c.radius, &c.radiusChecked}, {&c.length, &c.lengthChecked}, {&c.distFromStart, &c.distFromStartChecked},
        {&c.distFromEnd, &c.distFromEndChecked}, {&c.pitch, &c.pitchChecked}};
    for (auto& [value, checked] : measures) {
        *value = Take<double>(block, at);
        *checked = Take<std::uint8_t>(block, at) != 0;
    }
    c.usePitch = Take<std::uint8_t>(block, at) != 0;
    c.numSides = Take<std::int32_t>(block, at);
    c.numSidesChecked = Take<std::uint8_t>(block, at) != 0;
    return c;
}
