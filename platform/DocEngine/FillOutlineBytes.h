// A fill or an outline as bytes, for records that keep one outside a
// drawing (criteria files, presets): the native file's XML of a drawing that
// holds one rectangle with it, so every part of a fill or outline the native
// file keeps comes back equal, read by the native reader's checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DocEngine/DrawTypes.h"

std::string FillToBytes(const Fill& fill);
std::string OutlineToBytes(const Outline& outline);
// Null when the bytes are not such a drawing; `error` then says why.
std::optional<Fill> FillFromBytes(std::string_view bytes, std::string* error = nullptr);
std::optional<Outline> OutlineFromBytes(std::string_view bytes, std::string* error = nullptr);
