/*
 * Finds plug-in files, keeps their modules in sorted lists by kind and answers the callbacks
 * plug-ins make while they run. A scan collects paths, removes duplicates, loads the files in a
 * fixed order and reports its stages through hooks that a derived host may override. Constructing
 * a host makes it the current one, and destroying it brings back the one before. Memory given to
 * plug-ins goes through the host's handle functions, and a filter's image reaches them as a copy
 * through HandleHostCall.
 */
#include "services/PluginHost/CPluginHost.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "Config/Settings.h"
#include "Utilities/CallJournal.h"
#include "Utilities/Path.h"
#include "services/PluginHost/ChannelPorts.h"
#include "services/PluginHost/DescriptorCallbacks.h"
#include "services/PluginHost/FilterInvocation.h"
#include "services/PluginHost/PluginFile.h"
#include "services/PluginHost/PluginFolders.h"
#include "services/PluginHost/PluginHandles.h"

using namespace FilterPluginApi;

namespace {

// The newest living host. Being constant-initialised, it is ready before the constructor of a
// static host runs, whatever the order of source files.
CPluginHost* g_host = nullptr;

// The signature and key under which a plug-in asks for the product's suite title.
constexpr uint32_t kSuiteTitleSignature = kOwnHostSignature;
constexpr uint32_t kSuiteTitleKey = FourCC("sTtl");

// Sorted by category, then title, in UTF-16 code units; a stable sort keeps
// modules of equal category and title in the order they were found.
bool ModuleBefore(const std::unique_ptr<CPluginModule>& a, const std::unique_ptr<CPluginModule>& b) {
    // Code units are compared as they are, so case counts: "Zoom" sorts before "blur".
    const std::u16string categoryA = a->category.ToUtf16();
    const std::u16string categoryB = b->category.ToUtf16();
    if (categoryA != categoryB) return categoryA < categoryB;
    return a->title.ToUtf16() < b->title.ToUtf16();
}

// An inclusive range of answers. As the numbers are negative, first is the lower end: -30915 to
// -30911 covers five answers.
struct ResultMapping {
    int16_t first;
    int16_t last;
    int32_t code;
};

// Plug-in answers and the last-error codes they leave.
constexpr ResultMapping kResultMappings[] = {
    {-148, -148, 1},       {-30101, -30101, 7},  {-30201, -30201, 7},   {-30701, -30701, 7},
    {-30915, -30911, 7},   {-128, -128, 8},      {-30000, -30000, 9},   {-30100, -30100, 9},
    {-30200, -30200, 9},   {-30500, -30500, 9},  {-30700, -30700, 9},   {-30800, -30800, 9},
    {-30916, -30916, 9},   {-1715, -1715, 9},    {-30900, -30900, 10},  {-30902, -30902, 10},
    {-30901, -30901, 11},  {-30904, -30904, 12}, {-30910, -30910, 13},  {-30002, -30001, 14},
    {-30501, -30501, 15},
};

}  // namespace

CPluginHost::CPluginHost() {
    // Port operations plug-ins may ask for by name; this host lists them but performs none.
    for (const char* name : {"Photoshop Gaussian Blur Filter", "Photoshop Minimum Filter", "Photoshop Maximum Filter",
                             "Photoshop Median Filter"}) {
        m_operations.emplace(name, reinterpret_cast<void*>(&ChannelPorts::UnsupportedPortOperation));
    }
    m_descriptorParameters = DescriptorCallbacks::MakeDescriptorParameters();
    // Hosts form a chain through m_previousHost. For it to hold, nested hosts must be destroyed
    // newest first.
    m_previousHost = g_host;
    g_host = this;
}

CPluginHost::~CPluginHost() {
    // The host's handle is released first. Further down, message records go before the module
    // lists, because the records point to modules the lists own.
    ReplaceDescriptorHandle(nullptr);
    if (m_progressTask) m_progressTask->End();
    m_progressTask.reset();
    m_messages.clear();
    for (int kind = 0; kind < kPluginKindCount; ++kind) m_lists[kind].clear();
    // A host that is no longer current must leave the newer one in place.
    if (g_host == this) g_host = m_previousHost;
}

CPluginHost* CPluginHost::GetHost() noexcept { return g_host; }

// Takes ownership of the new handle. The old one is disposed only while the parameters still hold
// it; if a plug-in has put something else there, the old handle is left alone. The new handle must
// not be the one already held, since that is disposed before the assignment.
void CPluginHost::ReplaceDescriptorHandle(Handle handle) noexcept {
    if (m_ownDescriptorHandle && m_descriptorParameters.descriptor == m_ownDescriptorHandle) {
        PluginHandles::Dispose(m_ownDescriptorHandle);
    }
    m_descriptorParameters.descriptor = handle;
    m_ownDescriptorHandle = handle;
}

void CPluginHost::DestroyList(PluginKind kind) { GetList(kind).clear(); }

int CPluginHost::ScanPlugins(const std::vector<QvoString>& paths, const std::vector<QvoString>& extensions) {
    if (m_pluginsLoaded) return 1;
    // Set before the hooks and the plug-ins' own code run, so a call back into this method returns
    // at once instead of starting a second scan.
    m_pluginsLoaded = 1;
    QvoUtils::JournalStep("PluginHost::ScanBegin");
    OnScanBegin(paths, extensions);
    m_scanFileCount = 0;

    // Shortcut targets are not followed: the file listed must be the file that runs.
    std::vector<QvoString> found;
    if (!extensions.empty()) {
        for (const QvoString& path : paths) FindPluginFiles(path, extensions, found);
    }
    // Overlapping search folders may yield one file twice, perhaps spelled "Blur.8bf" and
    // "BLUR.8BF". The set ignores case and the first spelling found is kept.
    std::set<QvoString, QvoStringLessNoCase> unique;
    std::vector<QvoString> ordered;
    for (const QvoString& path : found) {
        if (unique.insert(path).second) ordered.push_back(path);
    }
    // Makes the load order independent of the order in which folders list their files.
    std::sort(ordered.begin(), ordered.end(), QvoStringLessNoCase());

    bool stopped = false;
    for (const QvoString& path : ordered) {
        OnPluginFile(path);
        // Tested after OnPluginFile, so the hook hears of these files too, but they aren't loaded
        // or counted.
        if (IsNeverLoadedPluginFile(SystemIO::Path::GetFileName(path))) continue;
        // -1 ends the whole scan. After another result the scan goes on and the file counts as
        // scanned.
        if (LoadPluginFile(path) == -1) {
            stopped = true;
            break;
        }
        ++m_scanFileCount;
    }
    // Runs after a stopped scan too, so it pairs with OnScanBegin. Sorting and the change notice
    // below are for completed scans.
    OnScanEnd();
    QvoUtils::JournalStep("PluginHost::ScanEnd");
    if (stopped) return 0;

    // Sorted before the notice goes out, so listeners read the final order.
    for (auto& list : m_lists) std::stable_sort(list.begin(), list.end(), ModuleBefore);
    OnPluginsChanged();
    return 1;
}

void CPluginHost::MapPluginResult(int32_t result) noexcept {
    // Plug-in answers are 16 bits wide, so the upper half is dropped: 65408 becomes -128, which
    // the table maps to 8. An answer of 0 leaves the last error as it was.
    const int16_t answer = static_cast<int16_t>(result);
    if (answer == 0) return;
    if (answer > 0) {
        m_lastError = 8;
        return;
    }
    for (const ResultMapping& mapping : kResultMappings) {
        if (answer >= mapping.first && answer <= mapping.last) {
            m_lastError = mapping.code;
            return;
        }
    }
    // A negative answer outside the table's ranges gets the general code -1.
    m_lastError = -1;
}

OSErr CPluginHost::GetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t* simple, Handle* complex) {
    // Has to come before the switch, which doesn't know this key and would refuse it.
    if (signature == kSuiteTitleSignature && key == kSuiteTitleKey) {
        if (!complex) return nilHandleErr;
        const std::string title = ApplicationInfo::Settings::GetInstance().GetProductName().ToUtf8();
        // One byte more than the title, so the terminator goes along. Once stored in *complex, the
        // handle is the plug-in's.
        Handle handle = NewHandle(static_cast<int32_t>(title.size() + 1));
        // No handle, no value: the plug-in must not take the answer for a title.
        if (!handle) return memFullErr;
        char* block = static_cast<char*>(LockHandle(handle));
        std::memcpy(block, title.c_str(), title.size() + 1);
        UnlockHandle(handle);
        *complex = handle;
        return noErr;
    }
    if (signature != kAnyHost && signature != kOwnHostSignature && signature != kPhotoshopHost) {
        return errPlugInHostInsufficient;
    }
    switch (key) {
        case propNumberOfChannels:
            if (simple) *simple = 0x636D6744;
            return noErr;
        case propHostSignature:
            // Another accepted signature also gets noErr here, but *simple stays untouched.
            if (signature == kOwnHostSignature && simple) *simple = kOwnHostSignature;
            return noErr;
        case propImageMode:
            if (simple) *simple = m_imageMode;
            return noErr;
        case propChannelName: {
            if (!complex) return nilHandleErr;
            *complex = nullptr;
            char text[16];
            // The channel's name is its index in decimal: 12 gives "12" in a handle of 2 bytes,
            // with no terminator, unlike the suite title. Sixteen characters hold even the longest
            // 32-bit number with its sign.
            const int length = std::snprintf(text, sizeof text, "%d", index);
            Handle handle = NewHandle(length);
            if (!handle) return -9988;
            std::memcpy(LockHandle(handle), text, static_cast<size_t>(length));
            UnlockHandle(handle);
            *complex = handle;
            return noErr;
        }
        case propURL:
            if (complex) *complex = nullptr;
            return errPlugInPropertyUndefined;
        default:
            return errPlugInHostInsufficient;
    }
}

// Accepts and drops the value; a derived host overrides this to keep what it needs.
OSErr CPluginHost::SetProperty(uint32_t, uint32_t, int32_t, intptr_t, Handle) { return noErr; }

// Selector 1 lends the plug-in a copy of the current filter's image, and selector 4 takes it back,
// so a plug-in must follow one with the other. The answer is 1 in all cases; success shows in
// call->sourceCopy.
OSErr CPluginHost::HandleHostCall(int16_t selector, void* data) {
    auto* call = static_cast<HostCallRecord*>(data);
    if (!call) return 1;
    if (selector == 1) {
        call->display = GetDisplay();
        const FilterInvocation* record = m_currentInvocation;
        if (!record || !record->sourceImage) return 1;
        // The copy takes its size from the record and the source is stretched to fit, so a plug-in
        // can change it without touching the source image.
        RIPSampleImage* copy = QvoUtils::FailurePoint("PluginHost::HostCallCopy")
                                   ? nullptr
                                   : RIPCreateSampleImage(RIPGetImageType(record->sourceImage), record->width,
                                                          record->height, record->hResolution, record->vResolution);
        if (copy && !RIPStretchBlitInContext(record->sourceImage, RIPGetBounds(record->sourceImage), copy)) {
            // An image that was created but not filled is destroyed here, since the plug-in won't
            // learn of it and can't give it back.
            RIPDestroyImage(copy);
            copy = nullptr;
        }
        if (!copy) return 1;
        call->sourceCopy = copy;
        call->maskImage = record->maskImage;
        const RasterRect* rects[] = {&record->firstRect, &record->secondRect};
        int32_t* targets[] = {call->firstRect, call->secondRect};
        for (int i = 0; i < 2; ++i) {
            targets[i][0] = rects[i]->left, targets[i][1] = rects[i]->top;
            targets[i][2] = rects[i]->right, targets[i][3] = rects[i]->bottom;
        }
        call->softMaskImage = record->softMaskImage;
    } else if (selector == 4) {
        RIPDestroyImage(static_cast<RIPSampleImage*>(call->sourceCopy));
        // Cleared so that the record no longer points to the destroyed image.
        call->sourceCopy = nullptr;
    }
    return 1;
}

Handle CPluginHost::NewHandle(int32_t size) {
    // A named point at which allocation can be made to fail, so callers' handling of a null handle
    // can be exercised.
    if (QvoUtils::FailurePoint("PluginHost::NewHandle")) return nullptr;
    return PluginHandles::New(size);
}

void* CPluginHost::LockHandle(Handle handle) { return PluginHandles::Lock(handle); }

void CPluginHost::UnlockHandle(Handle handle) { PluginHandles::Unlock(handle); }

void CPluginHost::GetMonitor(PlugInMonitor& monitor) {
    // The values are 16.16 fixed-point numbers: 117964 / 65536 is about 1.8, and 40960 / 65536 is
    // 0.625.
    monitor.gamma = 117964;
    monitor.redX = 40960;
    monitor.redY = 22282;
    monitor.greenX = 18350;
    monitor.greenY = 38993;
    monitor.blueX = 10158;
    monitor.blueY = 4587;
    monitor.whiteX = 20493;
    monitor.whiteY = 21561;
    monitor.ambient = 32768;
}

void CPluginHost::GetCheckerboardColors(RGBColor& first, RGBColor& second) {
    first = {255, 255, 255};
    second = {192, 192, 192};
}
