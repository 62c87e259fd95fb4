/*
 * Writes the mask slots to an INI section and reads them back. Saving turns each colour into five
 * numbers and each tolerance into the 0-256 scale, and reports success once every write and the
 * final commit have worked. Loading checks size and structure first, then parses into a local copy
 * that replaces the caller's slots at the very end.
 */
#include "dockers/BitmapColorMask/MaskFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Colour/ColorConverter.h"
#include "Preferences/IniProfile.h"

namespace {

const wchar_t* const kSection = L"BITMAPCOLORMASK";
// The longest value read, as the profile functions read it.
constexpr size_t kValueLimit = 260;

QvoString Key(const wchar_t* word, int slot) { return QvoString::Format(L"%s%d", word, slot); }

QvoString Read(const QvoString& path, const QvoString& key, const wchar_t* fallback) {
    wchar_t buffer[kValueLimit];
    QvoPref::IniProfile::GetString(kSection, key, fallback, buffer, kValueLimit, path);
    return QvoString(buffer);
}

// 50 percent is 127.5 and becomes 128; 100 percent becomes 255.
int To255(int percent) { return int(std::lround(percent * 255.0 / 100.0)); }

// The colour as written: CMYK on 0-255, everything else as RGB.
QvoString ColourValue(const CLR_COLORSPEC& colour, const ColorContext* context) {
    const auto& c = colour.components;
    if (colour.model == CLR_MODEL_CMYK) return QvoString::Format(L"1,%d,%d,%d,%d", To255(c[0]), To255(c[1]), To255(c[2]), To255(c[3]));
    if (colour.model == CLR_MODEL_CMYK255) return QvoString::Format(L"1,%d,%d,%d,%d", c[0], c[1], c[2], c[3]);
    std::uint32_t rgb = ColorToRgb(colour);
    // ToDisplayColor gives a COLORREF, which holds red in its low byte, so the channels are
    // repacked with red on top. If the conversion fails, the plain ColorToRgb value stays.
    if (colour.model != CLR_MODEL_RGB && context)
        if (const std::optional<COLORREF> shown = ColorConverter(*context).ToDisplayColor(colour))
            rgb = (GetRValue(*shown) << 16) | (GetGValue(*shown) << 8) | GetBValue(*shown);
    if (colour.model == CLR_MODEL_RGB) rgb = (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | std::uint32_t(c[2]);
    return QvoString::Format(L"0,%d,%d,%d,0", int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

// Whole numbers separated by commas, exactly `count` of them.
template <size_t N>
bool ReadNumbers(const QvoString& text, std::array<int, N>& out) {
    const std::string bytes = text.ToUtf8();
    const char* at = bytes.c_str();
    for (size_t i = 0; i < N; ++i) {
        char* end = nullptr;
        const long value = std::strtol(at, &end, 10);
        // `end == at` means no digits were found. strtol clamps a number too long for it, so the
        // range test refuses that too, before the value is narrowed to int.
        if (end == at || value < -100000 || value > 100000) return false;
        out[i] = int(value);
        at = end;
        if (i + 1 < N) {
            if (*at != ',') return false;
            ++at;
        }
    }
    return true;
}

}  // namespace

int MaskToleranceFromPercent(double percent) {
    // 4 percent is 10.24 and is stored as 10; 100 percent is 256. Reading 10 back gives 3.9,
    // rounded to 4.
    const double scaled = percent * 2.56;
    return int(scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5));
}

int MaskTolerancePercent(int value) {
    const double percent = value / 2.56;
    const int rounded = int(percent < 0 ? std::ceil(percent - 0.5) : std::floor(percent + 0.5));
    // A file may hold more than 256: 300 gives 117 and is cut to 100.
    return std::clamp(rounded, 0, 100);
}

bool SaveMaskFile(const MaskSlots& slots, const ColorContext* context, const QvoString& path, QvoString* error) {
    std::string reason;
    QvoPref::IniProfile::DeferredWrites writes(path);
    bool ok = QvoPref::IniProfile::WriteString(kSection, L"Mode", slots.showColors ? L"1" : L"0", path, &reason);
    for (int i = 0; ok && i < kMaskSlotCount; ++i) {
        const MaskSlot& slot = slots.slots[size_t(i)];
        if (slot.hasColour)
            ok = QvoPref::IniProfile::WriteString(kSection, Key(L"Color", i), ColourValue(slot.colour, context), path, &reason);
        // Written for a slot without a colour too, so its check mark and tolerance survive.
        ok = ok && QvoPref::IniProfile::WriteString(
                       kSection, Key(L"Params", i),
                       QvoString::Format(L"%d,%d", slot.checked ? 1 : 0, MaskToleranceFromPercent(slot.tolerance)), path,
                       &reason);
    }
    ok = ok && writes.Commit(&reason);
    if (!ok && error) *error = QvoString::FromUtf8(reason);
    return ok;
}

bool LoadMaskFile(const QvoString& path, MaskSlots& slots, QvoString* error) {
    auto fail = [error](const QvoString& reason) {
        if (error) *error = reason;
        return false;
    };
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path.ToUtf8()), code);
    if (code) return fail(L"The mask file cannot be read.");
    if (size > kMaxMaskFileBytes) return fail(L"The file is too large to be a mask file.");
    QvoPref::IniProfile::Forget(path);  // read what is on disk now
    std::string reason;
    if (!QvoPref::IniProfile::Check(path, &reason)) return fail(QvoString::FromUtf8(reason));

    // Filled apart from `slots`, because a bad colour in a late slot must leave the caller's slots
    // as they were.
    MaskSlots read;
    read.showColors = std::wcstol(Read(path, L"Mode", L"0").c_str(), nullptr, 10) != 0;
    for (int i = 0; i < kMaskSlotCount; ++i) {
        MaskSlot& slot = read.slots[size_t(i)];
        std::array<int, 2> params{};
        // A missing key reads as "0,10": unchecked, with 10 / 2.56 = 3.9 rounded to 4 percent.
        if (!ReadNumbers(Read(path, Key(L"Params", i), L"0,10"), params)) params = {0, 0};
        slot.checked = params[0] != 0;
        slot.tolerance = MaskTolerancePercent(params[1]);
        std::array<int, 5> colour{};
        // Text that does not parse keeps the default colour of a new MaskSlot and does not fail
        // the file.
        if (!ReadNumbers(Read(path, Key(L"Color", i), L""), colour)) continue;  // black
        // Starts at 1 because entry 0 tells CMYK from RGB. The check must come before the casts
        // below, where 256 would wrap to 0.
        for (size_t c = 1; c < 5; ++c)
            if (colour[c] < 0 || colour[c] > 255)
                return fail(QvoString::Format(L"The colour of slot %d (Color%d) is out of range: the file was not read.",
                                              i + 1, i));
        slot.colour = colour[0] ? CLR_COLORSPEC{CLR_MODEL_CMYK255, {colour[1], colour[2], colour[3], colour[4], 0}, {}}
                                : MakeRgbColorSpec(std::uint8_t(colour[1]), std::uint8_t(colour[2]), std::uint8_t(colour[3]));
    }
    slots = read;
    return true;
}
