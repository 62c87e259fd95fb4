// The interpreter of a plug-in's property list ("PiPL"): decides whether the
// host can use the plug-in and, when it can, makes its module record, fills it
// and appends it to the host list of its kind.
//
// The list is read within the bytes given: a count, a length or a fixed-size
// value that runs past them rejects the list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FilterPluginApi/PropertyList.h"
#include "Strings/QvoString.h"
#include "services/PluginHost/CPluginModule.h"

struct PluginParseContext {
    std::optional<std::string> category;
    std::optional<std::string> title;
    std::optional<std::string> entryPointName;
    int32_t codeKind = kCodeKind64;
    std::array<FilterPluginApi::FilterCaseInfo, FilterPluginApi::kFilterCaseCount> filterCases{};
    uint16_t modeMask = 0;
    uint16_t versionMajor = 0;
    uint16_t versionMinor = 0;
    uint16_t formatFlags = 0;
    const void* readerContext = nullptr;
    QvoString filePath;
    PluginKind moduleKind = PluginKind::Import;
    std::optional<std::string> readExtensions;
    std::optional<std::string> writeExtension;
    // The module the kind property made; after reading, the one appended to a host list, or null.
    std::unique_ptr<CPluginModule> pendingModule;
    CPluginModule* module = nullptr;

    // The values a resource reader starts each list with.
    static PluginParseContext ForFile(const QvoString& path);
};

// Reads one list; true goes on with the file's next list, false stops the
// enumeration of this file's lists. A rejected list answers true and leaves no module.
bool ReadPropertyList(std::string_view list, PluginParseContext& context);

// A length-prefixed string (length byte and that many characters) as text;
// false when it runs past the bytes.
bool PascalToText(std::string_view bytes, std::string& text);
// A counted run of bytes as text, cut at a zero byte.
std::string CountedBytesToText(std::string_view bytes);
// Narrow plug-in text as wide: UTF-8 when it is valid UTF-8, else one character per byte.
QvoString NarrowPluginText(std::string_view text);

// A mode mask from the first two bytes; mode 0 is the most significant bit of the first.
uint16_t ModeMaskFromBytes(std::string_view data) noexcept;

// True when the category hides the plug-in from menus: a leading part of
// "**Hidden**" in any letter case (the empty text included).
bool IsHiddenCategory(std::string_view category) noexcept;

// The default title and category of modules whose description names none.
QvoString GetDefaultPluginTitle();
QvoString GetDefaultPluginCategory();
