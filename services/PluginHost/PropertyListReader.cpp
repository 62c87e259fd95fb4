/*
 * Turns a plug-in's property list into a module record on the host's list for its kind.
 * ReadPropertyList checks the head, ReadProperties walks the entries, and ApplyProperty stores
 * what each one says in the PluginParseContext they share. Only after the whole list is accepted
 * does FillModule copy the context into the pending module, which then moves to the host. A
 * rejected list therefore leaves the host's lists untouched.
 */
#include "services/PluginHost/PropertyListReader.h"

#include <cctype>
#include <new>

#include "ResourceLib/Resources.h"
#include "services/PluginHost/CPluginHost.h"
#include "Utilities/ByteReader.h"

using namespace FilterPluginApi;

namespace {

uint32_t ReadU32(std::string_view bytes, size_t at) noexcept { return ByteReader(bytes).U32Or0(at); }

}  // namespace

// Bit order is mirrored inside each byte, so bytes 0x61 0x00 give bits 1, 2 and 7, a mask of
// 0x0086. Bytes after the second are ignored, and missing ones leave their modes clear.
uint16_t ModeMaskFromBytes(std::string_view data) noexcept {
    uint16_t mask = 0;
    for (size_t byte = 0; byte < data.size() && byte < 2; ++byte) {
        const uint8_t value = static_cast<uint8_t>(data[byte]);
        for (int bit = 0; bit < 8; ++bit) {
            if (value & (0x80 >> bit)) mask |= static_cast<uint16_t>(1u << (byte * 8 + bit));
        }
    }
    return mask;
}

namespace {

// Each entry takes four bytes, of which at most three are used, up to the first blank. "JPG JPE "
// becomes "*.JPG;*.JPE". A last entry of fewer than four bytes is dropped.
std::string ReadExtensionText(std::string_view data) {
    std::string text;
    for (size_t entry = 0; entry + 4 <= data.size(); entry += 4) {
        if (!text.empty()) text += ';';
        text += "*.";
        for (size_t i = 0; i < 3 && data[entry + i] != ' '; ++i) text += data[entry + i];
    }
    return text;
}

// The lead byte tells how many continuation bytes must follow. A lone 0xE9 asks for two, finds
// none and fails, which sends NarrowPluginText to its one-character-per-byte path.
bool IsValidUtf8(std::string_view text) noexcept {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        size_t extra = 0;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) extra = 1;
            else if ((lead & 0xF0) == 0xE0) extra = 2;
            else if ((lead & 0xF8) == 0xF0) extra = 3;
            else return false;
        }
        // The loop condition keeps i below the size, so this subtraction cannot wrap.
        if (extra > text.size() - i - 1) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

enum class Verdict { Go, Reject };

// Reject ends the reading of the whole list, while Go moves on to the next property. Unknown keys
// answer Go, so a list may carry properties the host has no use for.
Verdict ApplyProperty(uint32_t key, std::string_view data, PluginParseContext& context, const CPluginHost& host) {
    switch (key) {
        case PIKindProperty: {
            if (data.size() < 4) return Verdict::Reject;
            PluginKind kind;
            if (!PluginKindFromCode(ReadU32(data, 0), kind)) return Verdict::Reject;
            // A second kind property replaces the module of the first.
            context.pendingModule = MakePluginModule(kind);
            context.moduleKind = kind;
            // The cast gives null for the other kinds, so only filters get the mark.
            if (auto* filter = dynamic_cast<CFilterPlugin*>(context.pendingModule.get())) filter->fromPiPL = 1;
            return Verdict::Go;
        }
        case PINameProperty: {
            std::string text;
            if (!PascalToText(data, text)) return Verdict::Reject;
            context.title = text;
            return Verdict::Go;
        }
        case PICategoryProperty: {
            std::string text;
            if (!PascalToText(data, text)) return Verdict::Reject;
            // A hidden or empty category is stored as no category, so FillModule will use the
            // default one. It also clears a category set by an earlier property.
            if (IsHiddenCategory(text)) {
                context.category.reset();
            } else {
                context.category = text;
            }
            return Verdict::Go;
        }
        case PIVersionProperty: {
            if (data.size() < 4) return Verdict::Reject;
            const uint32_t value = ReadU32(data, 0);
            // The high half is the major number: 0x00040001 is version 4.1. A half of 0x8000 or
            // more turns negative here and is rejected below.
            const auto major = static_cast<int16_t>(value >> 16);
            const auto minor = static_cast<int16_t>(value & 0xFFFF);
            if (major < 0 || minor < 0) return Verdict::Reject;
            context.versionMajor = static_cast<uint16_t>(major);
            context.versionMinor = static_cast<uint16_t>(minor);
            return Verdict::Go;
        }
        case PIRequiredHostProperty: {
            if (data.size() < 4) return Verdict::Reject;
            const uint32_t value = ReadU32(data, 0);
            // A plug-in asking for a particular host is refused unless that is this host, or
            // Photoshop when the host agrees to stand in for it.
            if (value == kAnyHost || value == kOwnHostSignature) return Verdict::Go;
            if (value == kPhotoshopHost && host.AcceptsPhotoshopHost()) return Verdict::Go;
            return Verdict::Reject;
        }
        case PIImageModesProperty:
            context.modeMask = ModeMaskFromBytes(data);
            return Verdict::Go;
        case PIWin64X86CodeProperty:
            context.codeKind = kCodeKind64;
            // This is the only property that sets the entry point name, and ReadPropertyList
            // rejects a list that ends without one.
            context.entryPointName = CountedBytesToText(data);
            return Verdict::Go;
        case PIWin32X86CodeProperty:
        case PIFatX86CodeProperty:
            return Verdict::Reject;
        case PIPersistentProperty:
            // The flag lives on the module, not in the context, so it takes effect only when the
            // kind property came earlier.
            if (context.pendingModule) context.pendingModule->persistent = true;
            return Verdict::Go;
        case PIFilterCaseInfoProperty:
            if (data.size() < 4 * kFilterCaseCount) return Verdict::Reject;
            for (int i = 0; i < kFilterCaseCount; ++i) {
                context.filterCases[i] = {static_cast<uint8_t>(data[4 * i]), static_cast<uint8_t>(data[4 * i + 1]),
                                          static_cast<uint8_t>(data[4 * i + 2]), static_cast<uint8_t>(data[4 * i + 3])};
            }
            return Verdict::Go;
        case PIReadExtProperty:
        case PIFilteredExtProperty:
            // Both keys fill the same field, so the later one in the list wins.
            context.readExtensions = ReadExtensionText(data);
            return Verdict::Go;
        case PIWriteExtProperty:
            if (data.size() < 3) return Verdict::Reject;
            context.writeExtension = "*." + CountedBytesToText(data.substr(0, 3));
            return Verdict::Go;
        case PIFmtFlagsProperty:
            if (data.empty()) return Verdict::Reject;
            context.formatFlags = static_cast<uint8_t>(data[0]);
            return Verdict::Go;
        default:
            return Verdict::Go;
    }
}

// Reads the properties; false when the list is rejected.
bool ReadProperties(std::string_view list, int32_t count, PluginParseContext& context, const CPluginHost& host) {
    // Properties start right after the list head, and at stays the offset of the next unread byte.
    size_t at = kPropertyListHeadSize;
    for (int32_t i = 0; i < count; ++i) {
        // The first test guards the subtraction in the second: after a padded property, at may
        // already be past the end.
        if (list.size() < at || list.size() - at < kPropertyHeadSize) return false;
        const uint32_t key = ReadU32(list, at + 4);
        const auto length = static_cast<int32_t>(ReadU32(list, at + 12));
        at += kPropertyHeadSize;
        // The length is read as signed, so a negative one must be refused before the conversion to
        // size_t would make it huge.
        if (length < 0 || static_cast<size_t>(length) > list.size() - at) return false;
        if (ApplyProperty(key, list.substr(at, static_cast<size_t>(length)), context, host) == Verdict::Reject)
            return false;
        // The padding of the last property may lie past the end of the list.
        at += (static_cast<size_t>(length) + 3) & ~size_t{3};
    }
    return true;
}

// Expects entryPointName to be set, since it is dereferenced without a test; ReadPropertyList
// checks that first. The name is moved out and reset, so the context no longer holds it
// afterwards.
void FillModule(CPluginModule& module, PluginParseContext& context, const CPluginHost& host) {
    module.codeKind = static_cast<uint16_t>(context.codeKind);
    module.versionMajor = context.versionMajor;
    module.versionMinor = context.versionMinor;
    module.filePath = context.filePath;
    module.title = context.title ? NarrowPluginText(*context.title) : GetDefaultPluginTitle();
    module.category = context.category ? NarrowPluginText(*context.category) : GetDefaultPluginCategory();
    module.entryPointName = std::move(*context.entryPointName);
    context.entryPointName.reset();
    module.fileIndex = host.GetScanFileCount();

    if (auto* exporter = dynamic_cast<CExportPlugin*>(&module)) {
        exporter->modeMask = context.modeMask;
    } else if (auto* filter = dynamic_cast<CFilterPlugin*>(&module)) {
        filter->modeMask = context.modeMask;
        filter->filterCases = context.filterCases;
    } else if (auto* format = dynamic_cast<CFormatPlugin*>(&module)) {
        format->modeMask = context.modeMask;
        format->formatFlags = context.formatFlags;
        format->reserved = 0;
        format->readExtensions = context.readExtensions ? NarrowPluginText(*context.readExtensions) : QvoString(L"*.*");
        // The fallback reads format->readExtensions, which must therefore be filled first. From
        // "*.JPG;*.JPE" it takes "*.JPG".
        format->writeExtension =
            context.writeExtension ? NarrowPluginText(*context.writeExtension) : format->readExtensions.Left(5);
    }
}

}  // namespace

// Cases 0, 1 and 5 start switched on. These values stand for a list that has no filter case
// property.
PluginParseContext PluginParseContext::ForFile(const QvoString& path) {
    PluginParseContext context;
    context.filePath = path;
    const FilterCaseInfo on{1, 1, 0, 0};
    const FilterCaseInfo off{0, 0, 0, 0};
    context.filterCases = {on, on, off, off, off, on, off};
    return context;
}

bool ReadPropertyList(std::string_view list, PluginParseContext& context) {
    CPluginHost* host = CPluginHost::GetHost();
    // Cleared before the first return, so the caller never sees the module of the previous list.
    context.module = nullptr;
    if (!host) return false;
    if (list.size() < kPropertyListHeadSize) return true;  // too short to be a list: rejected
    if (static_cast<int32_t>(ReadU32(list, 0)) != 0) return true;
    const auto count = static_cast<int32_t>(ReadU32(list, 4));

    try {
        bool accepted = count >= 0 && ReadProperties(list, count, context, *host);
        // Filters get two extra checks: a case whose input handling is above 11 is switched off by
        // zeroing it, and a filter with no usable image mode is rejected.
        if (accepted && context.moduleKind == PluginKind::Filter && context.pendingModule) {
            for (FilterCaseInfo& entry : context.filterCases) {
                if (entry.inputHandling > 11) entry = {0, 0, 0, 0};
            }
            if ((context.modeMask & kUsableModeMask) == 0) accepted = false;
        }
        if (accepted && !context.entryPointName) accepted = false;
        if (!accepted) {
            // Dropping the module here keeps it from passing to the next list read with the same
            // context.
            context.pendingModule.reset();
            return true;
        }
        if (!context.pendingModule) {
            host->SetLastError(kPluginErrorNoMemory);
            return false;
        }
        std::unique_ptr<CPluginModule> module = std::move(context.pendingModule);
        FillModule(*module, context, *host);
        // The pointer is taken before ownership moves to the host's list; context.module only
        // refers to the record and must not delete it.
        CPluginModule* appended = module.get();
        host->GetList(module->GetKind()).push_back(std::move(module));
        context.module = appended;
        return true;
    } catch (const std::bad_alloc&) {
        // Frees a module made before the failure. One already moved to the local pointer was
        // released as the stack unwound.
        context.pendingModule.reset();
        host->SetLastError(kPluginErrorNoMemory);
        return false;
    }
}

bool PascalToText(std::string_view bytes, std::string& text) {
    if (bytes.empty()) return false;
    const size_t length = static_cast<uint8_t>(bytes[0]);
    // The length byte itself is not counted: length 5 needs at least 6 bytes. Bytes beyond the
    // text, such as padding, are ignored, and length 0 gives an empty text.
    if (length > bytes.size() - 1) return false;
    text.assign(bytes.substr(1, length));
    return true;
}

std::string CountedBytesToText(std::string_view bytes) {
    const size_t zero = bytes.find('\0');
    // Without a zero byte find returns npos, and substr then takes everything.
    return std::string(bytes.substr(0, zero));
}

QvoString NarrowPluginText(std::string_view text) {
    if (IsValidUtf8(text)) return QvoString::FromUtf8(text);
    QvoString wide;
    // The step through uint8_t stops a negative char from being sign-extended: 0xE9 becomes
    // U+00E9.
    for (char ch : text) wide += static_cast<wchar_t>(static_cast<uint8_t>(ch));
    return wide;
}

bool IsHiddenCategory(std::string_view category) noexcept {
    static constexpr std::string_view kHidden = "**Hidden**";
    // Also keeps the index into kHidden in range. "**hid" counts as hidden, "**Hidden**2" does
    // not.
    if (category.size() > kHidden.size()) return false;
    for (size_t i = 0; i < category.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(category[i])) != std::tolower(static_cast<unsigned char>(kHidden[i])))
            return false;
    }
    return true;
}

QvoString GetDefaultPluginTitle() { return Framework::Resources::GetString(L"8c435b73-3f63-4dd5-86fb-b1eee6566b57"); }

QvoString GetDefaultPluginCategory() {
    return Framework::Resources::GetString(L"d9241cee-d0de-4c61-bdfa-fb06e3b4ef1f");
}
