#include "services/PluginHost/CallbackSuites.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Strings/QvoString.h"
#include "services/PluginHost/ActionSuites.h"
#include "services/PluginHost/CPluginHost.h"
#include "services/PluginHost/ChannelPorts.h"
#include "services/PluginHost/FilterCallbacks.h"
#include "services/PluginHost/FilterInvocation.h"
#include "services/PluginHost/PluginHandles.h"

using namespace FilterPluginApi;

namespace CallbackSuites {

namespace {

using Proc = GenericProc;
template <typename F>
Proc P(F function) {
    return reinterpret_cast<Proc>(function);
}

// The stub behaviours of slots the host does not fill.
int32_t Unsupported() { return errPlugInHostInsufficient; }
int32_t Refused() { return -1; }
int32_t NoOp() { return 0; }
void Empty() {}
uint8_t AnswerFalse() { return 0; }
int8_t MinusOneByte() { return -1; }

constexpr int32_t kBlocksAllocationFailed = -148;
constexpr int32_t kColourBufferMissing = -1715;

int64_t AvailableMemory() {
    const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? int64_t(pages) * size : 0;
}

// Classic buffers and handles: blocks behind the host's handle records.
OSErr BufferAllocate(int32_t size, Handle* buffer) {
    if (!buffer) return memFullErr;
    Handle block = PluginHandles::New(size);
    if (!block) return memFullErr;  // the 16-bit pattern 65428
    *buffer = block;
    return noErr;
}
void* BufferLock(Handle buffer, uint8_t) { return PluginHandles::Lock(buffer); }
void BufferUnlock(Handle buffer) { PluginHandles::Unlock(buffer); }
void BufferFree(Handle buffer) { PluginHandles::Dispose(buffer); }
int32_t BufferSpace() { return int32_t(std::min<int64_t>(AvailableMemory(), 0x7FFFFFFF)); }
OSErr BufferReserved() { return noErr; }

Handle HandleNew(int32_t size) { return PluginHandles::New(size); }
void HandleDispose(Handle handle) { PluginHandles::Dispose(handle); }
int32_t HandleGetSize(Handle handle) { return PluginHandles::GetSize(handle); }
OSErr HandleSetSize(Handle handle, int32_t size) {
    if (!handle) return -111;
    return PluginHandles::Resize(handle, size) ? noErr : memFullErr;
}
void* HandleLock(Handle handle, uint8_t) { return PluginHandles::Lock(handle); }
void HandleUnlock(Handle handle) { PluginHandles::Unlock(handle); }
void HandleRecoverSpace(int32_t) {}

int16_t ResourceCount(OSType) { return 0; }
Handle ResourceGet(OSType, int16_t) { return nullptr; }
void ResourceDelete(OSType, int16_t) {}
OSErr ResourceAdd(OSType, Handle) { return noErr; }

// The image-services functions answer the host-insufficient code as an unsigned 16-bit value.
OSErr Interpolate(void*, void*, void*, int16_t*, int16_t) { return static_cast<OSErr>(34636); }

// The buffer suite: C heap blocks.
char* BufferSuiteNew(uint32_t* requestedSize, uint32_t minimumSize) {
    const size_t size = requestedSize ? *requestedSize : minimumSize;
    return static_cast<char*>(std::malloc(size ? size : 1));
}
void BufferSuiteDispose(char** buffer) {
    if (!buffer || !*buffer) return;
    std::free(*buffer);
    *buffer = nullptr;
}
uint32_t BufferSuiteSize(char* buffer) { return buffer ? uint32_t(malloc_usable_size(buffer)) : 0; }

// The channel-ports suite.
int32_t PortCountLevels(ChannelReadPort, int32_t* count) {
    if (!count) return errPlugInHostInsufficient;
    *count = 0;
    return 0;
}
int32_t PortTrue(ChannelReadPort, uint8_t* flag) {
    if (flag) *flag = 1;
    return 0;
}
int32_t PortReadFromLevel(ChannelReadPort port, int32_t, VRect* rect, const PixelMemoryDesc* destination) {
    if (!rect) return errPlugInHostInsufficient;
    const PSScaling scaling{*rect, *rect};
    const VRect asked = *rect;
    return ChannelPorts::ReadPortPixels(port, &scaling, &asked, destination, rect);
}
int32_t PortWriteBase(ChannelWritePort port, const VRect* rect, const PixelMemoryDesc* source) {
    return ChannelPorts::WritePortPixels(port, rect, source);
}
int32_t PortReadScaled(ChannelReadPort port, VRect* rect, const PSScaling* scaling, const PixelMemoryDesc* destination) {
    if (!rect) return errPlugInHostInsufficient;
    const VRect asked = *rect;
    return ChannelPorts::ReadPortPixels(port, scaling, &asked, destination, rect);
}

// The colour-space suite.
int32_t ColourConvert8(int16_t from, int16_t to, uint8_t* buffer, int16_t count) {
    if (!buffer || count < 1) return kColourBufferMissing;
    return FilterCallbacks::ConvertColors8(from, to, buffer, buffer, count);
}
int32_t ColourConvert16(int16_t from, int16_t to, uint16_t* buffer, int16_t count) {
    if (!buffer || count < 1) return kColourBufferMissing;
    return FilterCallbacks::ConvertColors16(from, to, buffer, buffer, count);
}
int32_t Colour8To16(const uint8_t* source, uint16_t* destination, int16_t count) {
    if (!source || !destination || count < 1) return kColourBufferMissing;
    for (int i = 0; i < count; ++i) destination[i] = uint16_t(source[i] * 256);
    return 0;
}
int32_t Colour16To8(const uint16_t* source, uint8_t* destination, int16_t count) {
    if (!source || !destination || count < 1) return kColourBufferMissing;
    for (int i = 0; i < count; ++i) destination[i] = uint8_t(source[i] >> 8);
    return 0;
}
int32_t ColourToMonitorRGB(int16_t from, const uint8_t* source, uint8_t* destination, int16_t count) {
    if (!source || !destination || count < 1) return kColourBufferMissing;
    return FilterCallbacks::ConvertColors8(from, 0, source, destination, count);
}
int32_t ColourFractionsTo8(const float* source, uint8_t* destination, int16_t count) {
    if (!source || !destination || count < 1) return kColourBufferMissing;
    for (int i = 0; i < count; ++i) destination[i] = uint8_t(std::clamp(int(source[i] * 255 + 0.5f), 0, 255));
    return 0;
}

// The text-string suite: reference-counted wide texts.
struct ZString {
    int32_t references = 1;
    std::u16string text;
};
int32_t ZMakeUnicode(const char16_t* text, size_t byteSize, ZString** out) {
    if (!out || (!text && byteSize)) return -1;
    *out = new ZString{1, text ? std::u16string(text, byteSize / 2) : std::u16string()};
    return 0;
}
int32_t ZMakeNarrow(const char* text, size_t, ZString** out) {
    if (!out) return -1;
    *out = new ZString{1, text ? QvoString::FromUtf8(text).ToUtf16() : std::u16string()};
    return 0;
}
int32_t ZMakePascal(const unsigned char* text, size_t, ZString** out) {
    if (!out) return -1;
    const std::string narrow = text ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
    *out = new ZString{1, QvoString::FromUtf8(narrow).ToUtf16()};
    return 0;
}
int32_t ZCopy(const ZString* source, ZString** out) {
    if (!source || !out) return -1;
    *out = new ZString{1, source->text};
    return 0;
}
int32_t ZAddRef(ZString* text) {
    if (text) ++text->references;
    return 0;
}
int32_t ZRelease(ZString* text) {
    if (text && --text->references <= 0) delete text;
    return 0;
}
uint8_t ZIsAllWhiteSpace(const ZString* text) {
    if (!text) return 1;
    return std::all_of(text->text.begin(), text->text.end(), [](char16_t c) { return c == u' '; }) ? 1 : 0;
}
uint8_t ZIsEmpty(const ZString* text) { return !text || text->text.empty() ? 1 : 0; }
size_t ZLengthWide(const ZString* text) { return text ? QvoString::FromUtf16(text->text).GetLength() : 0; }
int32_t ZAsWide(const ZString* text, char16_t* buffer, size_t size) {
    if (!text || !buffer || text->text.size() + 1 > size) return -1;
    std::copy(text->text.begin(), text->text.end(), buffer);
    buffer[text->text.size()] = 0;
    return 0;
}
size_t ZLengthNarrow(const ZString* text) { return text ? QvoString::FromUtf16(text->text).ToUtf8().size() : 0; }
int32_t ZAsNarrow(const ZString* text, char* buffer, size_t size) {
    if (!text || !buffer) return -1;
    const std::string narrow = QvoString::FromUtf16(text->text).ToUtf8();
    if (narrow.size() + 1 > size) return -1;
    std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
    return 0;
}

// The basic and blocks suites: C heap blocks.
int32_t BlockAllocate(size_t size, const char*, void** block) {
    if (!block) return kBlocksAllocationFailed;
    void* memory = std::malloc(size ? size : 1);
    if (!memory) return kBlocksAllocationFailed;
    *block = memory;
    return 0;
}
int32_t BlockFree(void* block) {
    std::free(block);
    return 0;
}
int32_t BlockReallocate(void* block, size_t size, const char*, void** out) {
    if (!out) return kBlocksAllocationFailed;
    void* memory = std::realloc(block, size ? size : 1);
    if (!memory) return kBlocksAllocationFailed;  // the old block stays valid
    *out = memory;
    return 0;
}

using BlocksAllocate = int32_t (*)(size_t, const char*, void**);
using BlocksFree = int32_t (*)(void*);
using BlocksReallocate = int32_t (*)(void*, size_t, const char*, void**);

const Proc* BlocksSuite() {
    const void* table = nullptr;
    return AcquireSuite("SP Blocks Suite", 2, &table) == 0 ? static_cast<const Proc*>(table) : nullptr;
}
int32_t BasicAcquire(const char* name, int32_t version, const void** suite) { return AcquireSuite(name, version, suite); }
int32_t BasicRelease(const char*, int32_t) { return 0; }
uint8_t BasicIsEqual(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0 ? 1 : 0; }
int32_t BasicAllocate(size_t size, void** block) {
    const Proc* blocks = BlocksSuite();
    return blocks ? reinterpret_cast<BlocksAllocate>(blocks[0])(size, nullptr, block) : errPlugInHostInsufficient;
}
int32_t BasicFree(void* block) {
    const Proc* blocks = BlocksSuite();
    return blocks ? reinterpret_cast<BlocksFree>(blocks[1])(block) : errPlugInHostInsufficient;
}
int32_t BasicReallocate(void* block, size_t size, void** out) {
    const Proc* blocks = BlocksSuite();
    return blocks ? reinterpret_cast<BlocksReallocate>(blocks[2])(block, size, nullptr, out) : errPlugInHostInsufficient;
}
int32_t BasicUndefined() { return 0; }

// The plug-ins suite: only the running plug-in's file.
constexpr size_t kFileSpecificationSize = 300;
int32_t PluginFileSpecification(void* plugin, char* specification) {
    CPluginHost* host = CPluginHost::GetHost();
    FilterInvocation* record = host ? host->GetCurrentInvocation() : nullptr;
    if (plugin || !record || !record->module || !specification) return errPlugInHostInsufficient;
    const std::string path = record->module->filePath.ToUtf8();
    const size_t length = std::min(path.size(), kFileSpecificationSize - 1);
    std::memcpy(specification, path.data(), length);
    specification[length] = 0;
    return 0;
}

// A table of n slots, every slot the filler.
std::vector<Proc> Table(size_t slots, Proc filler) { return std::vector<Proc>(slots, filler); }
void Put(std::vector<Proc>& table, size_t slot, Proc proc) { table.at(slot - 1) = proc; }

template <size_t N>
std::vector<Proc> FromSuite(const SuiteProcs<N>& suite) {
    return std::vector<Proc>(suite.begin(), suite.end());
}

class SuiteRegistry {
public:
    static SuiteRegistry& Instance() {
        static SuiteRegistry registry;  // made once, thread-safe
        return registry;
    }

    int32_t Acquire(const char* name, int32_t version, const void** suite) const {
        if (!name || !suite || version < 1 || version > 6) return errPlugInHostInsufficient;
        for (int32_t v = version; v >= 1; --v) {
            const auto found = m_maps[v].find(name);
            if (found != m_maps[v].end()) {
                *suite = found->second;
                return 0;
            }
        }
        return errPlugInHostInsufficient;
    }

    SPBasicSuite basic{};

private:
    SuiteRegistry() {
        basic = {&BasicAcquire, &BasicRelease, &BasicIsEqual, &BasicAllocate, &BasicFree, &BasicReallocate, &BasicUndefined};
        Register("Photoshop Buffer Procs for Plug-ins", {2}, &BufferCallbacks());
        Register("Photoshop Handle Suite for Plug-ins", {1}, &HandleCallbacks());
        Register("Photoshop Resource Suite for Plug-ins", {3}, &ResourceCallbacks());
        Register("Photoshop Image Services Suite for Plug-ins", {1}, &ImageServicesCallbacks());
        Register("Photoshop Property Suite for Plug-ins", {1}, &PropertyCallbacks());
        Register("Photoshop Channel Ports Suite for Plug-ins", {1}, &ChannelPortCallbacks());

        std::vector<Proc> buffer = Table(4, P(&NoOp));
        Put(buffer, 1, P(&BufferSuiteNew)), Put(buffer, 2, P(&BufferSuiteDispose)), Put(buffer, 3, P(&BufferSuiteSize));
        RegisterTable("Photoshop Buffer Suite for Plug-ins", {1}, std::move(buffer));

        std::vector<Proc> ports = Table(22, P(&Unsupported));
        Put(ports, 1, P(&PortCountLevels)), Put(ports, 2, P(&ChannelPorts::GetDepth));
        Put(ports, 8, P(&PortTrue)), Put(ports, 9, P(&PortTrue));
        Put(ports, 10, P(&PortReadFromLevel)), Put(ports, 11, P(&PortWriteBase)), Put(ports, 12, P(&PortReadScaled));
        Put(ports, 14, P(&ChannelPorts::NewPort)), Put(ports, 15, P(&ChannelPorts::DisposePort));
        Put(ports, 16, P(&ChannelPorts::SupportsOperation)), Put(ports, 17, P(&ChannelPorts::ApplyOperation));
        RegisterTable("Photoshop ChannelPorts Suite for Plug-ins", {2, 3}, std::move(ports));

        std::vector<Proc> colour = Table(16, P(&Unsupported));
        Put(colour, 7, P(&ColourConvert8)), Put(colour, 8, P(&ColourConvert16));
        Put(colour, 13, P(&Colour8To16)), Put(colour, 14, P(&Colour16To8));
        Put(colour, 15, P(&ColourToMonitorRGB)), Put(colour, 16, P(&ColourFractionsTo8));
        RegisterTable("Photoshop ColorSpace Suite for Plug-ins", {1}, std::move(colour));

        std::vector<Proc> handles1 = Table(6, P(&Empty));
        RegisterTable("Photoshop Handle Suite for Plug-ins", {1}, std::move(handles1));  // taken above: not served
        std::vector<Proc> handles2 = Table(7, P(&Empty));
        Put(handles2, 1, P(&NoOp)), Put(handles2, 5, P(&Unsupported)), Put(handles2, 6, P(&Unsupported));
        RegisterTable("Photoshop Handle Suite for Plug-ins", {2}, std::move(handles2));

        RegisterTable("Photoshop Error Suite for Plug-ins", {1}, Table(3, P(&Unsupported)));
        for (int version = 1; version <= 3; ++version) {
            std::vector<Proc> hooks = Table(size_t(7 + version), P(&Unsupported));
            Put(hooks, 1, P(&Empty)), Put(hooks, 3, P(&Empty)), Put(hooks, 4, P(&AnswerFalse));
            RegisterTable("Photoshop UIHooks Suite for Plug-ins", {version}, std::move(hooks));
        }
        const size_t fileListSlots[] = {5, 6, 7, 9, 13, 15};
        for (int version = 1; version <= 6; ++version) {
            RegisterTable("Photoshop GetFileList Suite for Plug-ins", {version},
                          Table(fileListSlots[version - 1], P(&Unsupported)));
        }
        RegisterTable("Photoshop GetPath Suite for Plug-ins", {1}, Table(1, P(&Empty)));

        std::vector<Proc> text = Table(23, P(&Refused));
        Put(text, 1, P(&ZMakeUnicode)), Put(text, 2, P(&ZMakeNarrow)), Put(text, 3, P(&ZMakePascal));
        Put(text, 7, P(&NoOp)), Put(text, 8, P(&ZCopy)), Put(text, 13, P(&ZAddRef)), Put(text, 14, P(&ZRelease));
        Put(text, 15, P(&ZIsAllWhiteSpace)), Put(text, 16, P(&ZIsEmpty)), Put(text, 18, P(&ZLengthWide));
        Put(text, 19, P(&ZAsWide)), Put(text, 20, P(&ZLengthNarrow)), Put(text, 21, P(&ZAsNarrow));
        RegisterTable("AS ZString Suite", {1}, std::move(text));

        RegisterTable(kActionControlSuite, {2, 3}, FromSuite(ActionSuites::ActionControlSuite()));
        RegisterTable(kActionDescriptorSuite, {2, 3}, FromSuite(ActionSuites::DescriptorSuite()));
        RegisterTable(kDescriptorRegistrySuite, {1}, FromSuite(ActionSuites::DescriptorRegistrySuite()));
        std::vector<Proc> unnamed = Table(6, P(&Empty));
        Put(unnamed, 1, P(&MinusOneByte)), Put(unnamed, 2, P(&MinusOneByte));
        RegisterTable("9cfaa249-e6f1-11d2-b8eb-0060b0c1f95d", {1}, std::move(unnamed));
        std::vector<Proc> progress = Table(10, P(&Unsupported));
        Put(progress, 4, P(&Empty)), Put(progress, 8, P(&Empty)), Put(progress, 9, nullptr), Put(progress, 10, nullptr);
        RegisterTable("Photoshop Progress Suite for Plug-ins", {1}, std::move(progress));
        RegisterTable(kActionReferenceSuite, {2, 3}, FromSuite(ActionSuites::ReferenceSuite()));
        RegisterTable(kBasicActionControlSuite, {1, 2}, FromSuite(ActionSuites::BasicActionControlSuite()));
        RegisterTable(kActionListSuite, {2, 1}, FromSuite(ActionSuites::ListSuite()));

        Register("SP Basic Suite", {4}, &basic);
        RegisterTable("SP Access Suite", {3}, Table(12, P(&Unsupported)));
        RegisterTable("SP Adapters Suite", {3}, Table(10, P(&Unsupported)));
        RegisterTable("SP Blocks Suite", {2}, {P(&BlockAllocate), P(&BlockFree), P(&BlockReallocate)});
        RegisterTable("SP Caches Suite", {3}, Table(1, P(&Unsupported)));
        RegisterTable("SP Files Suite", {3}, Table(12, P(&Unsupported)));
        RegisterTable("SP Interface Suite", {3}, Table(4, P(&Unsupported)));
        RegisterTable("SP Strings Suite", {2}, Table(3, P(&Unsupported)));
        std::vector<Proc> properties = Table(15, P(&Unsupported));
        Put(properties, 13, P(&NoOp));
        RegisterTable("SP Properties Suite", {2, 3}, std::move(properties));
        RegisterTable("SP Suites Suite", {2}, Table(15, P(&Unsupported)));
        RegisterTable("SP Runtime Suite", {2}, Table(8, P(&Unsupported)));
        std::vector<Proc> plugins = Table(28, P(&Unsupported));
        Put(plugins, 8, nullptr), Put(plugins, 9, P(&PluginFileSpecification));
        RegisterTable("SP Plug-ins Suite", {4, 5}, std::move(plugins));
    }

    // The first registration of a name and version is the one served.
    void Register(const char* name, std::initializer_list<int> versions, const void* table) {
        for (int version : versions) m_maps[version].emplace(name, table);
    }
    void RegisterTable(const char* name, std::initializer_list<int> versions, std::vector<Proc> table) {
        m_tables.push_back(std::make_unique<std::vector<Proc>>(std::move(table)));
        Register(name, versions, m_tables.back()->data());
    }

    std::map<std::string, const void*> m_maps[7];
    std::vector<std::unique_ptr<std::vector<Proc>>> m_tables;
};

}  // namespace

BufferProcs& BufferCallbacks() {
    static BufferProcs procs{2, 8, &BufferAllocate, &BufferLock, &BufferUnlock, &BufferFree, &BufferSpace, &BufferReserved,
                             nullptr, nullptr};
    return procs;
}

HandleProcs& HandleCallbacks() {
    static HandleProcs procs{1, 8, &HandleNew, &HandleDispose, &HandleGetSize, &HandleSetSize, &HandleLock, &HandleUnlock,
                             &HandleRecoverSpace, nullptr};
    return procs;
}

ResourceProcs& ResourceCallbacks() {
    static ResourceProcs procs{3, 4, &ResourceCount, &ResourceGet, &ResourceDelete, &ResourceAdd};
    return procs;
}

ImageServicesProcs& ImageServicesCallbacks() {
    static ImageServicesProcs procs{1, 6, &Interpolate, &Interpolate, {nullptr, nullptr, nullptr, nullptr}};
    return procs;
}

PropertyProcs& PropertyCallbacks() {
    static PropertyProcs procs{1, 2, &FilterCallbacks::GetPropertyCallback, &FilterCallbacks::SetPropertyCallback};
    return procs;
}

ChannelPortProcs& ChannelPortCallbacks() {
    static ChannelPortProcs procs{1, 3, &ChannelPorts::ReadPortPixels, &ChannelPorts::WritePortPixels,
                                  &ChannelPorts::ReadPortForWritePort};
    return procs;
}

SPBasicSuite* BasicSuite() { return &SuiteRegistry::Instance().basic; }

void* MakeTextString(const QvoString& text) { return new ZString{1, text.ToUtf16()}; }

bool TextOfTextString(const void* string, QvoString& text) {
    if (!string) return false;
    text = QvoString::FromUtf16(static_cast<const ZString*>(string)->text);
    return true;
}

int32_t AcquireSuite(const char* name, int32_t version, const void** suite) {
    return SuiteRegistry::Instance().Acquire(name, version, suite);
}

}  // namespace CallbackSuites
