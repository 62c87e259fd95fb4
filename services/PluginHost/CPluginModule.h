// The record of one plug-in the host found, and its kinds.
//
// A module is made from a description read as data; its library is loaded only
// when the plug-in is about to be called (Load) and released by Unload.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "FilterPluginApi/HostRecords.h"
#include "FilterPluginApi/PluginComponent.h"
#include "FilterPluginApi/PropertyList.h"
#include "Strings/QvoString.h"
#include "Utilities/QvoLibrary.h"

// Kind numbers; each kind has its own host list.
enum class PluginKind : int {
    Import = 0,
    Export = 1,
    Filter = 2,
    Format = 3,
    Picker = 4,
    Selection = 5,
    Automation = 6,
};
inline constexpr int kPluginKindCount = 7;

// The kind of a kind code of a description; false for a code this host does not know.
bool PluginKindFromCode(uint32_t code, PluginKind& kind) noexcept;

// The code kind of 64-bit code, the only one this host makes modules for.
inline constexpr uint16_t kCodeKind64 = 32;

class CPluginModule {
public:
    explicit CPluginModule(PluginKind kind) noexcept : m_kind(kind) {}
    CPluginModule(const CPluginModule&) = delete;
    CPluginModule& operator=(const CPluginModule&) = delete;
    virtual ~CPluginModule();

    // Makes the module callable: true when its library is loaded and its entry
    // point resolved. A failed load clears the valid flag, so the module is not tried again.
    virtual bool Load();
    // Releases the library and forgets the entry point.
    void Unload();

    PluginKind GetKind() const noexcept { return m_kind; }

    QvoString title;
    QvoString category;
    uint16_t versionMajor = 0;
    uint16_t versionMinor = 0;
    QvoString filePath;
    void* entryPoint = nullptr;
    // Filters: the number of their description's resource. Automation
    // plug-ins: their index in the automation list.
    uint16_t resourceNumber = 0;
    QvoString infoLine;
    uint16_t codeKind = 0;
    bool persistent = false;
    std::string entryPointName;
    // Ordinal of the file within its scan; the modules of one file share it.
    int32_t fileIndex = -1;
    bool valid = false;
    // The plug-in's private data word; its address goes with every call.
    intptr_t pluginData = 0;
    std::unique_ptr<QvoUtils::QvoLibrary> library;

private:
    PluginKind m_kind;
};

class CImportPlugin : public CPluginModule {
public:
    CImportPlugin() noexcept : CPluginModule(PluginKind::Import) {}
};

class CExportPlugin : public CPluginModule {
public:
    CExportPlugin() noexcept : CPluginModule(PluginKind::Export) {}
    uint16_t modeMask = 0;
};

class CFilterPlugin : public CPluginModule {
public:
    CFilterPlugin() noexcept;
    uint16_t modeMask = 0;
    int32_t filterOutside = 0;
    // Parameters kept between runs; empty at first.
    FilterPluginApi::Handle savedParameters = nullptr;
    int32_t fromPiPL = 0;
    std::array<FilterPluginApi::FilterCaseInfo, FilterPluginApi::kFilterCaseCount> filterCases{};
};

class CFormatPlugin : public CPluginModule {
public:
    CFormatPlugin() noexcept : CPluginModule(PluginKind::Format) {}
    uint32_t reserved = 0;
    uint16_t formatFlags = 0;
    uint16_t modeMask = 0;
    QvoString readExtensions;
    QvoString writeExtension;
};

class CPickerPlugin : public CPluginModule {
public:
    CPickerPlugin() noexcept : CPluginModule(PluginKind::Picker) {}
};

class CSelectPlugin : public CPluginModule {
public:
    CSelectPlugin() noexcept : CPluginModule(PluginKind::Selection) {}
};

class CAutoPlugin : public CPluginModule {
public:
    CAutoPlugin() noexcept : CPluginModule(PluginKind::Automation) {}
    // Also copies the entry point into the automation entry.
    bool Load() override;
    FilterPluginApi::SPAutomationEntry automationEntry = nullptr;
};

// A new, empty module record of the kind.
std::unique_ptr<CPluginModule> MakePluginModule(PluginKind kind);

// Loads a plug-in's library for execution: exactly the file at the path, from
// its own folder (no other folder is searched); none when it does not load.
std::unique_ptr<QvoUtils::QvoLibrary> LoadPluginLibrary(const QvoString& path);
