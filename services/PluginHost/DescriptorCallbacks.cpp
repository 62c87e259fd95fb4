/*
 * Lets a plug-in store its parameters as keyed values and read them back later, through two tables
 * of callbacks. For writing, OpenWrite makes a descriptor in the shared store, the Put callbacks
 * fill it, and CloseWrite registers it under the name of the running module and gives the plug-in
 * a handle holding that name. For reading, OpenRead looks the name up, GetKey moves to an entry,
 * and the Get callbacks fetch the value of that entry. Tokens are positive store indexes, and 0
 * stands for failure.
 */
#include "services/PluginHost/DescriptorCallbacks.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "services/PluginHost/CPluginHost.h"
#include "services/PluginHost/DescriptorStore.h"
#include "services/PluginHost/PluginHandles.h"
#include "services/PluginHost/PropertyListReader.h"

using namespace FilterPluginApi;

namespace {

// The answer for value kinds this host does not take and, when writing, for an unknown token; the
// working Get callbacks answer paramErr instead.
constexpr OSErr kRefused = -1;

DescriptorStore& Store() { return DescriptorStore::Instance(); }

// The range is tested before narrowing, because a wide token such as 4294967297 would otherwise be
// cut to 1 and reach another descriptor.
PluginDescriptor* Descriptor(PIDescriptorToken token) {
    if (token <= 0 || token > INT32_MAX) return nullptr;
    return Store().GetDescriptor(static_cast<int32_t>(token));
}

// Turns exceptions into error codes, as none may travel through the plug-in that made the call.
// The bad_alloc case has to come first to be told apart from the rest.
template <typename Body>
OSErr Guarded(Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return memFullErr;
    } catch (...) {
        return kRefused;
    }
}

// Shared end of the Put callbacks that store something. The type of the argument decides which
// alternative the value holds, and reading asks for that same type, so changing it on one side
// makes the matching Get fail.
OSErr Put(PIDescriptorToken token, DescriptorKeyID key, DescriptorValue value) {
    return Guarded([&]() -> OSErr {
        PluginDescriptor* descriptor = Descriptor(token);
        if (!descriptor) return kRefused;
        // Entries are filed under the text of the key, the same text GetKey compares with.
        descriptor->Set(Store().KeyText(key), std::move(value));
        return noErr;
    });
}

// Write callbacks.
PIDescriptorToken OpenWrite() {
    try {
        return Store().MakeDescriptor();
    } catch (...) {
        return 0;
    }
}

// Ends the write and uses up the token, whether or not the plug-in wants the handle.
OSErr CloseWrite(PIDescriptorToken token, Handle* out) {
    return Guarded([&]() -> OSErr {
        if (!Descriptor(token)) return kRefused;
        Handle handle = DescriptorCallbacks::MakeDescriptorHandleForRunningModule();
        const QvoString name = DescriptorCallbacks::DescriptorHandleName(handle);
        // Has to come before FreeDescriptor, since it still refers to the descriptor by its token.
        // Without a name nothing is registered, but the token is freed all the same.
        if (!name.empty()) Store().Register(name, static_cast<int32_t>(token), true);
        Store().FreeDescriptor(static_cast<int32_t>(token));
        if (out) {
            *out = handle;
        } else {
            // With no out pointer nobody else would own the handle, so it is released here.
            PluginHandles::Dispose(handle);
        }
        return noErr;
    });
}

OSErr PutInteger(PIDescriptorToken token, DescriptorKeyID key, int32_t value) { return Put(token, key, value); }
OSErr PutFloat(PIDescriptorToken token, DescriptorKeyID key, const double* value) {
    if (!value) return kRefused;
    return Put(token, key, *value);
}
OSErr PutUnitFloat(PIDescriptorToken token, DescriptorKeyID key, DescriptorUnitID unit, const double* value) {
    if (!value) return kRefused;
    return Put(token, key, DescriptorUnitFloat{unit, *value});
}
// The comparison yields a real bool, the type GetBoolean looks for.
OSErr PutBoolean(PIDescriptorToken token, DescriptorKeyID key, PIBoolean value) { return Put(token, key, value != 0); }
OSErr PutText(PIDescriptorToken token, DescriptorKeyID key, Handle text) {
    const char* bytes = PluginHandles::Lock(text);
    // The length is the size of the handle, not the distance to a terminator. The bytes are copied
    // while the handle is still locked.
    const std::string narrow(bytes ? bytes : "", static_cast<size_t>(PluginHandles::GetSize(text)));
    PluginHandles::Unlock(text);
    return Put(token, key, NarrowPluginText(CountedBytesToText(narrow)));
}
OSErr PutAlias(PIDescriptorToken, DescriptorKeyID, Handle) { return kRefused; }
OSErr PutEnumerated(PIDescriptorToken token, DescriptorKeyID key, DescriptorEnumTypeID type, DescriptorEnumID value) {
    return Put(token, key, DescriptorEnumerated{type, value});
}
OSErr PutClass(PIDescriptorToken, DescriptorKeyID, DescriptorTypeID) { return kRefused; }
OSErr PutSimpleReference(PIDescriptorToken, DescriptorKeyID, const void*) { return kRefused; }
// Answers success but stores nothing, so the key will not turn up when the descriptor is read.
OSErr PutObject(PIDescriptorToken, DescriptorKeyID, DescriptorTypeID, void*) { return noErr; }
OSErr PutCount(PIDescriptorToken, DescriptorKeyID, uint32_t) { return kRefused; }
OSErr PutString(PIDescriptorToken token, DescriptorKeyID key, const unsigned char* text) {
    if (!text) return kRefused;
    // The first byte is the length and the text follows it: the bytes 3, a, b, c give "abc". The
    // length therefore cannot exceed 255.
    const std::string narrow(reinterpret_cast<const char*>(text + 1), text[0]);
    return Put(token, key, NarrowPluginText(narrow));
}
OSErr PutScopedClass(PIDescriptorToken, DescriptorKeyID, DescriptorTypeID) { return kRefused; }
OSErr PutScopedObject(PIDescriptorToken, DescriptorKeyID, DescriptorTypeID, void*) { return kRefused; }

// Read callbacks.
template <typename T>
const T* Current(PIDescriptorToken token) {
    const PluginDescriptor* descriptor = Descriptor(token);
    if (!descriptor || descriptor->currentEntry < 0 ||
        static_cast<size_t>(descriptor->currentEntry) >= descriptor->entries.size())
        return nullptr;
    return std::get_if<T>(&descriptor->entries[static_cast<size_t>(descriptor->currentEntry)].value);
}

PIDescriptorToken OpenRead(Handle handle, DescriptorKeyID* keyArray) {
    try {
        const QvoString name = DescriptorCallbacks::DescriptorHandleName(handle);
        if (name.empty()) return 0;
        const int32_t index = Store().Get(name, keyArray);
        // Negative and zero results of the store both become 0, the one failure value a plug-in
        // has to test.
        return index > 0 ? index : 0;
    } catch (...) {
        return 0;
    }
}

OSErr CloseRead(PIDescriptorToken token) {
    // An unknown token is not an error here, so closing one that is already gone still answers
    // noErr.
    if (Descriptor(token)) Store().FreeDescriptor(static_cast<int32_t>(token));
    return noErr;
}

// Walks the key array given for reading and stops at a zero key. For an array of two stored keys
// and a zero, the first two calls return 1 with one key each and the third returns 0.
PIBoolean GetKey(PIDescriptorToken token, DescriptorKeyID* key, DescriptorTypeID* type, int32_t* flags) {
    PluginDescriptor* descriptor = Descriptor(token);
    if (!descriptor || descriptor->readPosition < 0 || !descriptor->keyArray) return 0;
    // A reference on purpose: clearing it below changes the array itself.
    DescriptorKeyID& wanted = descriptor->keyArray[descriptor->readPosition];
    if (wanted == 0) return 0;
    const QvoString text = Store().KeyText(wanted);
    const auto found = std::find_if(descriptor->entries.begin(), descriptor->entries.end(),
                                    [&](const DescriptorEntry& entry) { return entry.key == text; });
    if (found == descriptor->entries.end()) return 0;
    if (key) *key = wanted;
    if (type) *type = 0;
    if (flags) *flags = 0;
    // Selects the entry the Get callbacks will read, so they must follow a call that returned 1.
    descriptor->currentEntry = static_cast<int32_t>(found - descriptor->entries.begin());
    // Clears the delivered key in the array, which is why it was copied to the caller first. Keys
    // still nonzero afterwards were not delivered.
    wanted = 0;
    ++descriptor->readPosition;
    return 1;
}

// Serves the plain number types: T is the stored type and must match exactly, while Out is what
// the plug-in receives.
template <typename T, typename Out>
OSErr GetValue(PIDescriptorToken token, Out* out) {
    const T* value = Current<T>(token);
    if (!value || !out) return paramErr;
    *out = static_cast<Out>(*value);
    return noErr;
}

OSErr GetInteger(PIDescriptorToken token, int32_t* value) { return GetValue<int32_t>(token, value); }
OSErr GetFloat(PIDescriptorToken token, double* value) { return GetValue<double>(token, value); }
OSErr GetUnitFloat(PIDescriptorToken token, DescriptorUnitID* unit, double* value) {
    const auto* unitFloat = Current<DescriptorUnitFloat>(token);
    if (!unitFloat || !value) return paramErr;
    // The unit may be left out by the caller, the value may not.
    if (unit) *unit = unitFloat->unit;
    *value = unitFloat->value;
    return noErr;
}
OSErr GetBoolean(PIDescriptorToken token, PIBoolean* value) {
    const bool* flag = Current<bool>(token);
    if (!flag || !value) return paramErr;
    *value = *flag ? 1 : 0;
    return noErr;
}
OSErr GetText(PIDescriptorToken token, Handle* out) {
    const QvoString* text = Current<QvoString>(token);
    if (!text || !out) return paramErr;
    const std::string narrow = text->ToUtf8();
    CPluginHost* host = CPluginHost::GetHost();
    // The size includes the terminator, which the copy below brings along. The plug-in receives
    // the handle, and a new one is made on each call.
    Handle handle = host ? host->NewHandle(static_cast<int32_t>(narrow.size() + 1))
                         : PluginHandles::New(static_cast<int32_t>(narrow.size() + 1));
    if (!handle) return memFullErr;
    std::memcpy(PluginHandles::Lock(handle), narrow.c_str(), narrow.size() + 1);
    PluginHandles::Unlock(handle);
    *out = handle;
    return noErr;
}
OSErr GetAlias(PIDescriptorToken, Handle*) { return kRefused; }
// Delivers the value alone; the enumeration type stored with it is not reported.
OSErr GetEnumerated(PIDescriptorToken token, DescriptorEnumID* value) {
    const auto* enumerated = Current<DescriptorEnumerated>(token);
    if (!enumerated || !value) return paramErr;
    *value = enumerated->value;
    return noErr;
}
OSErr GetClass(PIDescriptorToken, DescriptorTypeID*) { return kRefused; }
OSErr GetSimpleReference(PIDescriptorToken, void*) { return kRefused; }
OSErr GetObject(PIDescriptorToken, DescriptorTypeID*, void**) { return kRefused; }
OSErr GetCount(PIDescriptorToken, uint32_t*) { return kRefused; }
// The buffer must have 256 bytes, since it is cleared in full before the length byte and the text
// go in.
OSErr GetString(PIDescriptorToken token, unsigned char* buffer) {
    const QvoString* text = Current<QvoString>(token);
    if (!text || !buffer) return paramErr;
    const std::string narrow = text->ToUtf8();
    // At most 254 bytes of text follow the length byte, so the last byte of the buffer stays zero.
    // A text of 300 bytes is cut to 254 and answered with 2 instead of noErr.
    const size_t length = std::min<size_t>(narrow.size(), 254);
    std::memset(buffer, 0, 256);
    buffer[0] = static_cast<unsigned char>(length);
    std::memcpy(buffer + 1, narrow.data(), length);
    return narrow.size() > 254 ? 2 : noErr;
}
OSErr GetPinnedInteger(PIDescriptorToken, int32_t, int32_t, int32_t*) { return kRefused; }
OSErr GetPinnedFloat(PIDescriptorToken, const double*, const double*, double*) { return kRefused; }
OSErr GetPinnedUnitFloat(PIDescriptorToken, const double*, const double*, DescriptorUnitID*, double*) {
    return kRefused;
}

}  // namespace

namespace DescriptorCallbacks {

// Filled by position, so the order must match the fields of the structure. The 16 is the number of
// callbacks that follow and has to change with them.
WriteDescriptorProcs& WriteProcs() {
    static WriteDescriptorProcs procs{0,          16,         &OpenWrite,      &CloseWrite,   &PutInteger,
                                      &PutFloat,  &PutUnitFloat, &PutBoolean,  &PutText,      &PutAlias,
                                      &PutEnumerated, &PutClass, &PutSimpleReference, &PutObject, &PutCount,
                                      &PutString, &PutScopedClass, &PutScopedObject};
    return procs;
}

ReadDescriptorProcs& ReadProcs() {
    // Also filled by position, with 18 as the number of callbacks after it.
    static ReadDescriptorProcs procs{0,           18,          &OpenRead,     &CloseRead,     &GetKey,
                                     &GetInteger, &GetFloat,   &GetUnitFloat, &GetBoolean,    &GetText,
                                     &GetAlias,   &GetEnumerated, &GetClass,  &GetSimpleReference, &GetObject,
                                     &GetCount,   &GetString,  &GetPinnedInteger, &GetPinnedFloat, &GetPinnedUnitFloat};
    return procs;
}

PIDescriptorParameters MakeDescriptorParameters() {
    PIDescriptorParameters parameters;
    // Both tables are function statics, so these pointers remain good after the structure has been
    // copied.
    parameters.writeDescriptorProcs = &WriteProcs();
    parameters.readDescriptorProcs = &ReadProcs();
    return parameters;
}

// The handle holds no values, just the module's category and title as UTF-16 with a terminator. As
// the name depends on the module alone, a handle made in a later run leads to the same registered
// descriptor. "Blur" and "Soft" give 8 units plus the terminator, 18 bytes.
Handle MakeDescriptorHandle(const CPluginModule* module) {
    if (!module) return nullptr;
    const std::u16string name = (module->category + module->title).ToUtf16();
    if (name.empty()) return nullptr;
    const size_t bytes = (name.size() + 1) * sizeof(char16_t);
    Handle handle = PluginHandles::New(static_cast<int32_t>(bytes));
    if (!handle) return nullptr;
    std::memcpy(PluginHandles::Lock(handle), name.c_str(), bytes);
    PluginHandles::Unlock(handle);
    return handle;
}

Handle MakeDescriptorHandleForRunningModule() {
    CPluginHost* host = CPluginHost::GetHost();
    return MakeDescriptorHandle(host ? host->GetCurrentFilter() : nullptr);
}

// Reads back what MakeDescriptorHandle wrote, and gives an empty name when the handle has no bytes
// to lock.
QvoString DescriptorHandleName(Handle handle) {
    const char* bytes = PluginHandles::Lock(handle);
    if (!bytes) return QvoString();
    // A trailing odd byte is dropped by the division. The 18 bytes of the example above give 9
    // units, and cutting at the terminator leaves 8.
    const size_t units = static_cast<size_t>(PluginHandles::GetSize(handle)) / sizeof(char16_t);
    std::u16string name(units, u'\0');
    std::memcpy(name.data(), bytes, units * sizeof(char16_t));
    PluginHandles::Unlock(handle);
    name = std::u16string(name.c_str());  // up to the terminator
    return QvoString::FromUtf16(name);
}

}  // namespace DescriptorCallbacks
