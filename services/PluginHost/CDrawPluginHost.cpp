/*
 * Runs the life of the application's plug-ins and answers their questions about it. Start scans
 * for plug-in files once, then loads the persistent automation modules and tells them to start;
 * Shutdown sends the opposite messages before the modules are destroyed. The message records made
 * by Start link the two, since Shutdown notifies exactly the modules that have one. In between,
 * the host supplies colours and windows, shows progress and describes the selected bitmap to a
 * filter.
 */
#include "services/PluginHost/CDrawPluginHost.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/IDrawDocComponent.h"
#include "DocEngine/BitmapBaseImage.h"
#include "Utilities/CallJournal.h"
#include "Win32/Windows.h"
#include "services/PluginHost/CallbackSuites.h"
#include "services/PluginHost/FilterInvocation.h"
#include "services/PluginHost/PluginDataSource.h"
#include "services/PluginHost/PluginFolders.h"

using namespace FilterPluginApi;

namespace {
CDrawPluginHost s_pluginHost;

// Modules that aren't automation plug-ins, or have no entry point, are passed over silently. The
// record's own message is handed over by address, so what a plug-in writes into it is still there
// at the next message.
void SendMessage(CPluginModule* module, const char* caller, const char* selector, SPMessageData& message) {
    auto* automation = dynamic_cast<CAutoPlugin*>(module);
    if (!automation || !automation->automationEntry) return;
    QvoUtils::JournalStep(std::string("PluginHost::") + caller + "/" + selector);
    // The plug-in's answer changes nothing; a plug-in that raises counts as failed.
    try {
        automation->automationEntry(caller, selector, &message);
    } catch (...) {
    }
}
}  // namespace

CDrawPluginHost& CDrawPluginHost::GetInstance() { return s_pluginHost; }

CDrawPluginHost& CDrawPluginHost::GetCurrent() {
    auto* host = dynamic_cast<CDrawPluginHost*>(CPluginHost::GetHost());
    // Falls back to the process-wide host both when no host is registered and when the registered
    // one is of another class.
    return host ? *host : s_pluginHost;
}

// Shutdown has to run here, while this class's part of the object still exists: the base
// destructor clears the lists but sends the plug-ins no messages.
CDrawPluginHost::~CDrawPluginHost() { Shutdown(false); }

int StartPluginHost() { return CDrawPluginHost::GetCurrent().Start(); }

int CDrawPluginHost::Start() {
    if (m_pluginsLoaded) return 1;
    const std::vector<QvoString> paths = PxaIUI::GetPluginSearchPaths();
    const std::vector<QvoString> extensions = PxaIUI::GetPluginFileExtensions();
    // Returns before the scan marks the host as loaded, so a later call can try again once paths
    // and extensions are set.
    if (paths.empty() || extensions.empty()) return 0;
    if (!ScanPlugins(paths, extensions)) return 0;

    PluginModuleList& automation = GetList(PluginKind::Automation);
    // ScanPlugins has already sorted the list, so position i is final and can serve as the
    // module's number below.
    for (size_t i = 0; i < automation.size(); ++i) {
        CPluginModule* module = automation[i].get();
        if (!module->persistent) continue;
        // Loading comes before the messages because SendMessage skips a module that has no entry
        // point.
        module->Load();
        auto found = std::find_if(m_messages.begin(), m_messages.end(), [&](const auto& record) {
            return record->module && record->module->resourceNumber == i;
        });
        PluginMessageRecord* record = found != m_messages.end() ? found->get() : nullptr;
        if (!record) {
            auto made = std::make_unique<PluginMessageRecord>();
            made->module = module;
            made->host = this;
            made->message.SPCheck = static_cast<int32_t>(kSPValidSPMessageData);
            made->message.self = module;
            made->message.basic = CallbackSuites::BasicSuite();
            module->resourceNumber = static_cast<uint16_t>(i);
            // The pointer is taken before the move. Moving the unique_ptr leaves the record where
            // it is, so the pointer stays good even if the vector grows.
            record = made.get();
            m_messages.push_back(std::move(made));
        }
        // Access reload goes before interface startup; Shutdown mirrors this with interface
        // shutdown, then access unload.
        SendMessage(module, kSPAccessCaller, kSPAccessReloadSelector, record->message);
        SendMessage(module, kSPInterfaceCaller, kSPInterfaceStartupSelector, record->message);
    }
    return 1;
}

int CDrawPluginHost::Shutdown(bool keepFormats) {
    // Goes first because the records hold plain pointers to modules that the lists own. The
    // modules must still exist when the messages are sent, and the records go before the lists do.
    for (auto& record : m_messages) {
        SendMessage(record->module, kSPInterfaceCaller, kSPInterfaceShutdownSelector, record->message);
        SendMessage(record->module, kSPAccessCaller, kSPAccessUnloadSelector, record->message);
    }
    m_messages.clear();
    if (!keepFormats) DestroyList(PluginKind::Format);
    for (PluginKind kind : {PluginKind::Picker, PluginKind::Export, PluginKind::Import, PluginKind::Filter,
                            PluginKind::Automation, PluginKind::Selection}) {
        DestroyList(kind);
    }
    m_currentFilter = nullptr;
    // Clearing the flag lets a later Start scan again. Listeners are told last, when they can see
    // the emptied lists.
    m_pluginsLoaded = 0;
    OnPluginsChanged();
    return 1;
}

void CDrawPluginHost::OnPluginsChanged() {
    QvoUtils::JournalStep("PluginHost::OnPluginsChanged");
    if (PluginDataSource* source = PluginDataSource::GetLiveInstance()) source->OnPluginsChanged();
}

void CDrawPluginHost::GetForegroundColor(RGBColor& color) { color = {0, 0, 0}; }

void CDrawPluginHost::GetBackgroundColor(RGBColor& color) { color = {255, 255, 255}; }

// TODO: the current thread's main window once the framework offers it.
HWND CDrawPluginHost::GetMainWindow() { return nullptr; }
HWND CDrawPluginHost::GetActiveWindow() { return ::GetActiveWindow(); }

// TODO: the document engine's display.
void* CDrawPluginHost::GetDisplay() { return nullptr; }

OSErr CDrawPluginHost::SetProperty(uint32_t, uint32_t key, int32_t, intptr_t simple, Handle) {
    // Of the properties only the watermark is kept; other keys are accepted and dropped. The
    // separate m_watermarkSet tells a watermark set to 0 from one that was not set.
    if (key == propWatermark) {
        m_watermarkSet = 1;
        m_watermarkValue = simple != 0 ? 1 : 0;
    }
    return noErr;
}

void CDrawPluginHost::UpdateProgress(int32_t done, int32_t total) {
    // A total of zero would divide by zero below. The test comes first, so it drops the negative
    // signals as well.
    if (!m_progressOwner || total == 0) return;
    if (done == -3) {
        if (m_progressTask) m_progressTask->End();
        m_progressTask.reset();
        return;
    }
    if (done == -2 || done == -1) {
        // -2 and -1 open the progress display, and -3 closes it. A repeated open signal keeps the
        // display already there.
        if (!m_progressTask && m_progressService) m_progressTask = m_progressService->Open(m_progressOwner);
        return;
    }
    if (!m_progressTask) return;
    // Done is capped at total, so 50 of 40 shows 100, and 30 of 40 shows 75. The 64-bit type
    // matters: 30,000,000 times 100 no longer fits in 32 bits.
    const int64_t part = std::min<int64_t>(done, total);
    m_progressTask->SetPercent(static_cast<int>(part * 100 / total));
}

// TODO: the data context of the progress owner's data source, else the application data source's.
IDataContext* CDrawPluginHost::GetDataContext() { return nullptr; }

// The return value is 1 even when nothing was found, so callers must look at record.sourceImage.
// Without a selected bitmap the record stays as it was.
int CDrawPluginHost::GetSelectedImageSource(FilterInvocation& record) {
    CDrawlibDoc* document = m_progressOwner ? m_progressOwner->GetDrawlibDoc() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(model->GetFirstSelected()) : nullptr;
    // This engine links no external bitmaps, so every selected bitmap is usable.
    if (!data || data->objectType != OBJ_BITMAP_IMAGE) return 1;
    RIPSampleImage* image = UDIIMGGetBaseImage(data->geometry.bitmap.get());
    if (!image) return 1;
    record.sourceImage = image;  // the caller's from now on
    record.maskImage = record.softMaskImage = nullptr;
    record.width = RIPGetWidth(image);
    record.height = RIPGetHeight(image);
    // Corners are inclusive pixel positions: an image 100 wide and 50 high gives {0, 49, 99, 0}.
    record.firstRect = record.secondRect = {0, record.height - 1, record.width - 1, 0};
    record.sourceCopy = nullptr;
    record.hResolution = RIPGetHRes(image);
    record.vResolution = RIPGetVRes(image);
    record.destinationImage = record.destinationMask = nullptr;
    return 1;
}
