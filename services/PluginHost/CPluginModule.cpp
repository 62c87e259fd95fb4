#include "services/PluginHost/CPluginModule.h"

#include <cstdio>

#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

struct KindCode {
    uint32_t code;
    PluginKind kind;
};

constexpr KindCode kKindCodes[] = {
    {FilterPluginApi::kImportKind, PluginKind::Import},       {FilterPluginApi::kExportKind, PluginKind::Export},
    {FilterPluginApi::kFilterKind, PluginKind::Filter},       {FilterPluginApi::kFormatKind, PluginKind::Format},
    {FilterPluginApi::kPickerKind, PluginKind::Picker},       {FilterPluginApi::kSelectionKind, PluginKind::Selection},
    {FilterPluginApi::kAutomationKind, PluginKind::Automation},
};

}  // namespace

bool PluginKindFromCode(uint32_t code, PluginKind& kind) noexcept {
    for (const KindCode& entry : kKindCodes) {
        if (entry.code == code) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

CPluginModule::~CPluginModule() { Unload(); }

bool CPluginModule::Load() {
    if (!valid) return false;
    if (library && library->IsLoaded()) return true;
    library = LoadPluginLibrary(filePath);
    if (library) {
        std::string name = entryPointName;
        if (name.empty()) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "ENTRYPOINT%d", static_cast<int>(static_cast<int16_t>(resourceNumber)));
            name = buffer;
        }
        entryPoint = library->GetExport(name.c_str());
        if (!entryPoint) Unload();
    }
    if (library && entryPoint) return true;
    valid = false;
    return false;
}

void CPluginModule::Unload() {
    if (library) {
        library->Unload();
        library.reset();
    }
    entryPoint = nullptr;
}

CFilterPlugin::CFilterPlugin() noexcept : CPluginModule(PluginKind::Filter) {
    for (auto& entry : filterCases) entry = {1, 1, 0, 0};
}

bool CAutoPlugin::Load() {
    const bool loaded = CPluginModule::Load();
    automationEntry = reinterpret_cast<FilterPluginApi::SPAutomationEntry>(entryPoint);
    return loaded;
}

std::unique_ptr<CPluginModule> MakePluginModule(PluginKind kind) {
    switch (kind) {
        case PluginKind::Import: return std::make_unique<CImportPlugin>();
        case PluginKind::Export: return std::make_unique<CExportPlugin>();
        case PluginKind::Filter: return std::make_unique<CFilterPlugin>();
        case PluginKind::Format: return std::make_unique<CFormatPlugin>();
        case PluginKind::Picker: return std::make_unique<CPickerPlugin>();
        case PluginKind::Selection: return std::make_unique<CSelectPlugin>();
        case PluginKind::Automation: return std::make_unique<CAutoPlugin>();
    }
    return nullptr;
}

std::unique_ptr<QvoUtils::QvoLibrary> LoadPluginLibrary(const QvoString& path) {
    // Only the file that was scanned may run: a library of the same name in
    // another folder would be code nobody described to the host.
    QvoString folder;
    QvoString fileName;
    if (!SystemIO::Path::Split(path, folder, fileName) || folder.empty()) return nullptr;
    if (!SystemIO::File::Exists(path)) return nullptr;
    auto library = std::make_unique<QvoUtils::QvoLibrary>(fileName);
    library->UseSystemSearchPaths(false);
    library->AddSearchPath(folder);
    if (!library->Load()) return nullptr;
    return library;
}
