// The save dialog's version list: the versions a native format can be
// saved in, and the three versions of the office-drawing filter.
#pragma once

#include <cstdint>
#include <vector>

#include "Strings/QvoString.h"

// The filter that writes drawings for office programs: its versions are
// listed by number and the chosen one goes to the clip data as text.
inline constexpr int kOfficeDrawingFilter = 1811;

struct SaveVersionChoice {
    std::uint32_t value;  // a native file version's id, or filter 1811's version number
    QvoString text;
};

// Newest first; empty for a filter without versions.
std::vector<SaveVersionChoice> SaveVersionsForFilter(int filterId);
// The chosen value while the list holds it, else the list's first; 0 for
// an empty list.
std::uint32_t ChooseSaveVersion(const std::vector<SaveVersionChoice>& list, std::uint32_t chosen);
