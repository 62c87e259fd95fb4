/*
 * Turns the bytes of a plug-in file into module records in the host's lists, without loading the
 * file as code. A file is read whole, classified by its header and opened as a resource source,
 * whose named resources are then walked one at a time. "PiPL" descriptions are tried first and
 * "PiMI" ones only when that walk finds nothing or is stopped. A step returning true merely means
 * "go on", so a resource that is skipped does not keep the rest of the file from being read.
 */
#include "services/PluginHost/PluginFile.h"

#include <filesystem>
#include <system_error>

#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "services/PluginHost/CPluginHost.h"
#include "services/PluginHost/PluginResourceSource.h"
#include "services/PluginHost/PropertyListReader.h"
#include "Utilities/ByteReader.h"

using namespace FilterPluginApi;

namespace {

// Plug-in files larger than this are not read.
constexpr uintmax_t kMaxPluginFileSize = uintmax_t{512} << 20;
// Large enough for the four-byte offset that ClassifyBytes reads at position 60, which ends at
// byte 64.
constexpr size_t kHeaderSize = 64;

struct KindResource {
    const char16_t* type;
    PluginKind kind;
};
// Searched in order: the first type that has a resource of the same name as the "PiMI" one decides
// the kind.
constexpr KindResource kPiMIKinds[] = {
    {u"_8BFM", PluginKind::Filter},
    {u"_8BAM", PluginKind::Import},
    {u"_8BEM", PluginKind::Export},
    {u"_8BIF", PluginKind::Format},
};

bool ReadFileBytes(const QvoString& path, std::string& bytes) {
    std::error_code error;
    const std::filesystem::path native(path.ToUtf8());
    // The error-code overloads report failure through their results instead of throwing; folders
    // and missing files end here.
    if (!std::filesystem::is_regular_file(native, error)) return false;
    const uintmax_t size = std::filesystem::file_size(native, error);
    if (error || size > kMaxPluginFileSize) return false;
    return SystemIO::File::ReadAll(path, bytes);
}

uint32_t U32At(std::string_view bytes, size_t at) { return ByteReader(bytes).U32Or0(at); }

int16_t I16At(std::string_view bytes, size_t at) { return ByteReader(bytes).I16Or0(at); }

PluginFileClass ClassifyBytes(const std::string& bytes) {
    if (bytes.size() < kHeaderSize) return PluginFileClass::NotExecutable;
    // The literal is split because E is a hex digit and would otherwise be taken into the \x
    // escape.
    if (bytes.compare(0, 4, "\x7F" "ELF") == 0) return PluginFileClass::SharedObject;
    if (bytes[0] != 'M' || bytes[1] != 'Z') return PluginFileClass::NotExecutable;
    const auto offset = static_cast<int32_t>(U32At(bytes, 60));
    // The size comparison must precede the subtraction, which is unsigned and would wrap. In a
    // 200-byte file, offset 196 leaves the four signature bytes and passes, while 197 leaves three
    // and does not.
    if (offset < 0 || static_cast<size_t>(offset) > bytes.size() || bytes.size() - static_cast<size_t>(offset) < 4)
        return PluginFileClass::LegacyExecutable;
    // The explicit length keeps the two zero bytes in the signature; without it the text would end
    // after "PE" and never equal four bytes.
    if (bytes.compare(static_cast<size_t>(offset), 4, std::string_view("PE\0\0", 4)) != 0)
        return PluginFileClass::LegacyExecutable;
    return PluginFileClass::WindowsModule;
}

std::unique_ptr<PluginResourceSource> OpenSource(std::string bytes, PluginFileClass fileClass) {
    switch (fileClass) {
        case PluginFileClass::WindowsModule: return OpenWindowsModuleResources(std::move(bytes));
        case PluginFileClass::SharedObject: return OpenSharedObjectSections(std::move(bytes));
        default: return nullptr;
    }
}

// Runs one enumeration; false when the type has no resources or a step stopped it.
template <typename Step>
bool Enumerate(const PluginResourceSource& source, std::u16string_view type, Step step) {
    const std::vector<PluginResourceName> names = source.GetNames(type);
    if (names.empty()) return false;
    for (const PluginResourceName& name : names) {
        if (!step(name)) return false;
    }
    return true;
}

int ReadDescriptions(const PluginResourceSource& source, const QvoString& path) {
    const bool piplRead = Enumerate(source, u"PiPL", [&](const PluginResourceName& name) {
        return ReadPiPLResource(source, name, path);
    });
    if (piplRead) return kPluginFileHandled;
    const bool pimiRead = Enumerate(source, u"PiMI", [&](const PluginResourceName& name) {
        return ReadPiMIResource(source, name, path);
    });
    return pimiRead ? kPluginFileHandled : kPluginFileNoDescriptions;
}

// Resources known by a text name have no number and count as 1.
uint16_t ResourceNumber(const PluginResourceName& name) { return name.isId ? name.id : 1; }

// The info line, or (for filters without one) no offer for bitmap and indexed-colour images.
void ApplyInfoLine(const PluginResourceSource& source, const PluginResourceName& name, CPluginModule& module) {
    std::string_view data;
    if (source.Find(u"INFOLINE", name, data)) {
        module.infoLine = NarrowPluginText(CountedBytesToText(data));
    } else if (auto* filter = dynamic_cast<CFilterPlugin*>(&module)) {
        // Clears bits 0x0001 and 0x0004, so a mask of 0x001F becomes 0x001A. The mask must
        // therefore be set before this function is called.
        filter->modeMask &= 0xFFFA;
    }
}

bool HasResource(const PluginResourceSource& source, std::u16string_view type, const PluginResourceName& name) {
    std::string_view data;
    return source.Find(type, name, data);
}

}  // namespace

PluginFileClass ClassifyPluginFile(const QvoString& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return PluginFileClass::NotExecutable;
    return ClassifyBytes(bytes);
}

int LoadPluginFile(const QvoString& path) {
    std::string bytes;
    // A file that cannot be read, or is of another class, counts as handled; the "no descriptions"
    // result is kept for modules and shared objects.
    if (!ReadFileBytes(path, bytes)) return kPluginFileHandled;
    const PluginFileClass fileClass = ClassifyBytes(bytes);
    if (fileClass != PluginFileClass::WindowsModule && fileClass != PluginFileClass::SharedObject)
        return kPluginFileHandled;
    auto source = OpenSource(std::move(bytes), fileClass);
    if (!source) return kPluginFileNoDescriptions;
    return ReadDescriptions(*source, path);
}

int ReadPluginResources(const QvoString& path, PluginFileClass fileClass) {
    std::string bytes;
    // Here the caller supplies the class, and an unreadable file reports "no descriptions", unlike
    // in LoadPluginFile.
    if (!ReadFileBytes(path, bytes)) return kPluginFileNoDescriptions;
    auto source = OpenSource(std::move(bytes), fileClass);
    if (!source) return kPluginFileNoDescriptions;
    return ReadDescriptions(*source, path);
}

bool ReadPiPLResource(const PluginResourceSource& source, const PluginResourceName& name, const QvoString& path) {
    std::string_view data;
    if (!source.Find(u"PiPL", name, data)) return true;
    if (data.size() < kPropertyResourcePrefix) return true;
    PluginParseContext context = PluginParseContext::ForFile(path);
    // False ends the walk over this type, which makes ReadDescriptions go on to the "PiMI"
    // resources.
    if (!ReadPropertyList(data.substr(kPropertyResourcePrefix), context)) return false;
    CPluginModule* module = context.module;
    // The list was read but produced no module, so there is nothing to complete.
    if (!module) return true;

    module->valid = true;
    if (auto* filter = dynamic_cast<CFilterPlugin*>(module)) {
        filter->resourceNumber = ResourceNumber(name);
        if (HasResource(source, u"FILTEROUTSIDE", name)) {
            filter->filterOutside = 1;
        } else if (static_cast<int16_t>(filter->resourceNumber) >= 16000) {
            // Number 16000 looks for companion 1, and 16002 for 3. The signed comparison above
            // leaves out numbers from 32768 up, which turn negative.
            const auto companion = static_cast<uint16_t>(filter->resourceNumber - 15999);
            if (HasResource(source, u"FILTEROUTSIDE", PluginResourceName::FromId(companion))) filter->filterOutside = 1;
        }
    }
    ApplyInfoLine(source, name, *module);
    return true;
}

bool ReadPiMIResource(const PluginResourceSource& source, const PluginResourceName& name, const QvoString& path) {
    CPluginHost* host = CPluginHost::GetHost();
    // Without a host there is no list to add to, so the walk stops instead of skipping on.
    if (!host) return false;
    std::string_view record;
    if (!source.Find(u"PiMI", name, record)) return true;

    std::string_view companion;
    const KindResource* kind = nullptr;
    for (const KindResource& candidate : kPiMIKinds) {
        // A hit also leaves that resource's bytes in companion, from which the title is taken
        // later.
        if (source.Find(candidate.type, name, companion)) {
            kind = &candidate;
            break;
        }
    }
    if (!kind) return true;

    // Category, two version parts, six unread bytes, the mode mask and the required host.
    if (record.size() < 2) return true;
    const size_t zero = record.find('\0', 2);
    if (zero == std::string_view::npos) return true;
    const std::string category(record.substr(2, zero - 2));
    // The fixed part takes 16 bytes. For the category "Blur" the zero is at 6, so the versions are
    // at 7 and 9, the mask at 17 and the host at 19, and the record needs 23 bytes.
    const size_t fixed = zero + 1;
    if (record.size() - fixed < 2 + 2 + 6 + 2 + 4) return true;
    const int16_t major = I16At(record, fixed);
    const int16_t minor = I16At(record, fixed + 2);
    const uint16_t modeMask = ModeMaskFromBytes(record.substr(fixed + 10, 2));
    const uint32_t requiredHost = U32At(record, fixed + 12);
    if ((modeMask & kUsableModeMask) == 0) return true;
    const bool hostAccepted = requiredHost == kAnyHost || requiredHost == kOwnHostSignature ||
                              (requiredHost == kPhotoshopHost && host->AcceptsPhotoshopHost());
    // Negative versions are refused because both parts are stored as unsigned numbers below.
    if (!hostAccepted || major < 0 || minor < 0) return true;

    std::unique_ptr<CPluginModule> module = MakePluginModule(kind->kind);
    // Each of these casts yields null unless the module is of that class, so the mask is stored
    // only where it applies.
    if (auto* filter = dynamic_cast<CFilterPlugin*>(module.get())) filter->modeMask = modeMask;
    if (auto* exporter = dynamic_cast<CExportPlugin*>(module.get())) exporter->modeMask = modeMask;
    if (auto* format = dynamic_cast<CFormatPlugin*>(module.get())) format->modeMask = modeMask;
    module->codeKind = kCodeKind64;
    module->versionMajor = static_cast<uint16_t>(major);
    module->versionMinor = static_cast<uint16_t>(minor);
    module->filePath = path;
    module->fileIndex = host->GetScanFileCount();
    // The title follows the companion's first two bytes; with nothing after them it is made from
    // empty text.
    module->title = NarrowPluginText(CountedBytesToText(companion.size() > 2 ? companion.substr(2) : std::string_view()));
    module->category = NarrowPluginText(category);
    ApplyInfoLine(source, name, *module);
    if (auto* filter = dynamic_cast<CFilterPlugin*>(module.get())) {
        filter->resourceNumber = ResourceNumber(name);
        if (HasResource(source, u"FILTEROUTSIDE", name)) filter->filterOutside = 1;
    }
    // These older descriptions name no entry point of 64-bit code, so the
    // module is listed but stays without its valid flag: it is never run.
    host->GetList(kind->kind).push_back(std::move(module));
    return true;
}
