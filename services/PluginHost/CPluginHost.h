// The host of raster filter plug-ins: its module lists, its folder scan and
// the operations plug-ins reach through their callbacks.
//
// One host exists per process; the process-wide host pointer names it and
// every callback a plug-in makes finds the host through it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FilterPluginApi/DescriptorRecords.h"
#include "FilterPluginApi/HostRecords.h"
#include "FilterPluginApi/PluginComponent.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"
#include "services/PluginHost/CPluginModule.h"

class IDrawDocComponent;
class IDataContext;
class FilterInvocation;
class PluginProgressTask;
class PluginProgressService;

using PluginModuleList = std::vector<std::unique_ptr<CPluginModule>>;

// What an automation plug-in receives with its start-up and shutdown messages.
struct PluginMessageRecord {
    CPluginModule* module = nullptr;
    class CPluginHost* host = nullptr;
    FilterPluginApi::SPMessageData message;
};

// Last-error codes of the host.
enum PluginHostError : int32_t {
    kPluginErrorNone = 0,
    kPluginErrorNoMemory = 1,
    kPluginErrorLoadFailed = 2,
    kPluginErrorFlatWithoutSelection = 3,
    kPluginErrorCannotDisplay = 5,
};

class CPluginHost {
public:
    CPluginHost();
    CPluginHost(const CPluginHost&) = delete;
    CPluginHost& operator=(const CPluginHost&) = delete;
    virtual ~CPluginHost();

    // The host plug-in callbacks reach; null while none exists.
    static CPluginHost* GetHost() noexcept;

    // The folder scan: 1 when it completed (now or before), 0 when it was stopped.
    int ScanPlugins(const std::vector<QvoString>& paths, const std::vector<QvoString>& extensions);

    // Stores the last-error code for a plug-in's answer.
    void MapPluginResult(int32_t result) noexcept;

    // Lists and flags the readers of descriptions use.
    PluginModuleList& GetList(PluginKind kind) noexcept { return m_lists[static_cast<int>(kind)]; }
    const PluginModuleList& GetList(PluginKind kind) const noexcept { return m_lists[static_cast<int>(kind)]; }
    bool AcceptsPhotoshopHost() const noexcept { return m_acceptsPhotoshopHost != 0; }
    int32_t GetScanFileCount() const noexcept { return m_scanFileCount; }
    int32_t GetLastError() const noexcept { return m_lastError; }
    void SetLastError(int32_t code) noexcept { m_lastError = code; }
    bool ArePluginsLoaded() const noexcept { return m_pluginsLoaded != 0; }
    const std::vector<std::unique_ptr<PluginMessageRecord>>& GetMessageRecords() const noexcept { return m_messages; }
    bool IsWatermarkSet() const noexcept { return m_watermarkSet != 0; }
    bool GetWatermarkValue() const noexcept { return m_watermarkValue != 0; }
    void ClearWatermark() noexcept { m_watermarkSet = 0; m_watermarkValue = 0; }
    int32_t GetImageMode() const noexcept { return m_imageMode; }
    void SetImageMode(int32_t mode) noexcept { m_imageMode = mode; }
    bool IsPickerBusy() const noexcept { return m_pickerBusy != 0; }
    void SetPickerBusy(bool busy) noexcept { m_pickerBusy = busy ? 1 : 0; }
    CFilterPlugin* GetCurrentFilter() const noexcept { return m_currentFilter; }
    void SetCurrentFilter(CFilterPlugin* filter) noexcept { m_currentFilter = filter; }
    // The record of the filter being run; callbacks find it here.
    FilterInvocation* GetCurrentInvocation() const noexcept { return m_currentInvocation; }
    void SetCurrentInvocation(FilterInvocation* record) noexcept { m_currentInvocation = record; }
    // The descriptor parameters every filter run is handed; their handle is replaced for each run.
    FilterPluginApi::PIDescriptorParameters& GetDescriptorParameters() noexcept { return m_descriptorParameters; }
    // Gives the descriptor parameters a new handle; the host's previous one
    // is released unless the plug-in put its own in its place.
    void ReplaceDescriptorHandle(FilterPluginApi::Handle handle) noexcept;
    // The field platform data points plug-ins at.
    uint64_t* GetMainWindowHandleField() noexcept { return &m_mainWindowHandle; }
    uint64_t GetMainWindowHandle() const noexcept { return m_mainWindowHandle; }
    void SetMainWindowHandle(uint64_t handle) noexcept { m_mainWindowHandle = handle; }
    // Named port operations offered to plug-ins; their functions come with the suites.
    const std::map<std::string, void*>& GetOperationMap() const noexcept { return m_operations; }

    // Progress is shown for the progress owner only; the component that runs a
    // filter's processing sets it, and the service that opens progress tasks.
    IDrawDocComponent* GetProgressOwner() const noexcept { return m_progressOwner; }
    void SetProgressOwner(IDrawDocComponent* owner) noexcept { m_progressOwner = owner; }
    void SetProgressService(PluginProgressService* service) noexcept { m_progressService = service; }
    bool HasProgressTask() const noexcept { return m_progressTask != nullptr; }
    void SetAbortRequested(bool abort) noexcept { m_abortRequested = abort ? 1 : 0; }

    // The host's operations.
    virtual void OnPluginsChanged() {}
    virtual void GetForegroundColor(FilterPluginApi::RGBColor& color) = 0;
    virtual void GetBackgroundColor(FilterPluginApi::RGBColor& color) = 0;
    virtual HWND GetMainWindow() = 0;
    virtual HWND GetActiveWindow() = 0;
    virtual void* GetDisplay() = 0;
    virtual FilterPluginApi::OSErr GetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t* simple,
                                               FilterPluginApi::Handle* complex);
    virtual FilterPluginApi::OSErr SetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t simple,
                                               FilterPluginApi::Handle complex);
    virtual FilterPluginApi::OSErr HandleHostCall(int16_t selector, void* data);
    virtual FilterPluginApi::Handle NewHandle(int32_t size);
    virtual void* LockHandle(FilterPluginApi::Handle handle);
    virtual void UnlockHandle(FilterPluginApi::Handle handle);
    virtual void OnPluginFile(const QvoString& path) = 0;
    virtual void OnScanBegin(const std::vector<QvoString>& paths, const std::vector<QvoString>& extensions) = 0;
    virtual void OnScanEnd() = 0;
    virtual void GetMonitor(FilterPluginApi::PlugInMonitor& monitor);
    virtual void GetCheckerboardColors(FilterPluginApi::RGBColor& first, FilterPluginApi::RGBColor& second);
    virtual void UpdateProgress(int32_t done, int32_t total) = 0;
    virtual bool IsAbortRequested() = 0;
    virtual IDataContext* GetDataContext() = 0;

protected:
    // Destroys the modules of one list.
    void DestroyList(PluginKind kind);

    PluginModuleList m_lists[kPluginKindCount];
    std::vector<std::unique_ptr<PluginMessageRecord>> m_messages;
    int32_t m_watermarkSet = 0;
    int32_t m_watermarkValue = 0;
    int32_t m_scanFileCount = 0;
    int32_t m_pluginsLoaded = 0;
    int32_t m_lastError = 0;
    int32_t m_acceptsPhotoshopHost = 1;
    int32_t m_imageMode = 0;
    int32_t m_pickerBusy = 0;
    FilterInvocation* m_currentInvocation = nullptr;
    FilterPluginApi::PIDescriptorParameters m_descriptorParameters;
    FilterPluginApi::Handle m_ownDescriptorHandle = nullptr;
    uint64_t m_mainWindowHandle = 0;
    CFilterPlugin* m_currentFilter = nullptr;
    std::map<std::string, void*> m_operations;
    IDrawDocComponent* m_progressOwner = nullptr;
    PluginProgressService* m_progressService = nullptr;
    std::unique_ptr<PluginProgressTask> m_progressTask;
    int32_t m_abortRequested = 0;

private:
    CPluginHost* m_previousHost = nullptr;
};

// A progress task opened for a document; it receives percentages until ended.
class PluginProgressTask {
public:
    virtual ~PluginProgressTask() = default;
    virtual void SetPercent(int percent) = 0;
    virtual void End() = 0;
};

class PluginProgressService {
public:
    virtual ~PluginProgressService() = default;
    // Null when no task can be opened.
    virtual std::unique_ptr<PluginProgressTask> Open(IDrawDocComponent* owner) = 0;
};
