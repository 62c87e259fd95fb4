// The criteria of a parametric shape kind (prism, cylinder, well, thread) as
// the add-on component keeps them: a 55-byte block, version 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct ParametricShapeCriteria {
    double radius = 0;
    bool radiusChecked = false;
    double length = 0;
    bool lengthChecked = false;
    double distFromStart = 0;
    bool distFromStartChecked = false;
    double distFromEnd = 0;
    bool distFromEndChecked = false;
    double pitch = 0;  // internal units
    bool pitchChecked = false;
    bool usePitch = false;
    std::int32_t numSides = 0;
    bool numSidesChecked = false;

    static constexpr std::uint32_t kVersion = 2;
    static constexpr size_t kBlockSize = 55;

    std::string ToBlock() const;
    // None for a block of another size or version: its fields cannot be
    // told apart, so nothing of it is taken.
    static std::optional<ParametricShapeCriteria> FromBlock(const std::string& block);
};
