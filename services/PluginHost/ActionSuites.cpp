/*
 * Gives plug-ins C function tables through which they build, read and register descriptors and
 * references kept in the shared DescriptorStore. A plug-in holds plain integer indexes; a call
 * checks the index, looks the object up again and answers with an error code, while results travel
 * through out pointers. The put functions share one template that fixes the stored kind by its C++
 * type, and the matching getters ask for that same kind. The tables at the end tie functions to
 * numbered slots, are built on first use and do not change afterwards.
 */
#include "services/PluginHost/ActionSuites.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "services/PluginHost/CallbackSuites.h"
#include "services/PluginHost/DescriptorCallbacks.h"
#include "services/PluginHost/DescriptorStore.h"
#include "services/PluginHost/PluginHandles.h"
#include "services/PluginHost/PropertyListReader.h"

using namespace FilterPluginApi;

namespace {

// Two failure codes are in use, and plug-ins can tell them apart. The choice is made per call, not
// per cause: PutInteger answers kFail16 for an unknown descriptor, PutData answers kRefused for
// the same thing.
constexpr SPErr kRefused = -1;
constexpr SPErr kFail16 = kSuiteFailure16;

DescriptorStore& Store() { return DescriptorStore::Instance(); }

// Turns a plug-in's index into the stored descriptor, or null. The range is tested before
// narrowing: where the index type has 64 bits, 0x100000001 would otherwise shrink to 1 and reach a
// different descriptor.
PluginDescriptor* Descriptor(PIActionDescriptor index) {
    if (index <= 0 || index > INT32_MAX) return nullptr;
    return Store().GetDescriptor(static_cast<int32_t>(index));
}

// Plug-ins name entries by a numeric code, while the store's entries are keyed by text. GetKey
// makes the opposite conversion through KeyCode.
QvoString Key(DescriptorKeyID key) { return Store().KeyText(key); }

// Erases the signature so that unlike functions fit one table. From here on the compiler can't
// check arguments, so a function put in the wrong slot is called with the wrong parameters.
template <typename F>
GenericProc Proc(F function) {
    return reinterpret_cast<GenericProc>(function);
}

// Plug-ins call refused slots with their own arguments; the answer is all they see.
SPErr Refused() { return kRefused; }
// Answers success but writes to no out parameter, so the caller's variables keep what they held.
SPErr Nothing() { return 0; }

// Keeps C++ exceptions, such as a failed allocation, from crossing into plug-in code, turning them
// into the given failure code. The body has to hold the work that may throw; an exception that
// left this noexcept function would end the process.
template <typename Body>
SPErr Guarded(SPErr failure, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

// Shared by the put functions. The type T decides which alternative of DescriptorValue is stored,
// so callers must pass the exact type the matching getter asks for. An unknown descriptor and a
// thrown exception give the same failure code.
template <typename T>
SPErr PutValue(PIActionDescriptor descriptor, DescriptorKeyID key, T value, SPErr failure) {
    return Guarded(failure, [&]() -> SPErr {
        PluginDescriptor* target = Descriptor(descriptor);
        if (!target) return failure;
        target->Set(Key(key), DescriptorValue(std::move(value)));
        return 0;
    });
}

// Shared by the typed getters. An unknown descriptor comes back as null just like a value that
// isn't found, so a getter has one pointer to test.
template <typename T>
const T* Value(PIActionDescriptor descriptor, DescriptorKeyID key) {
    const PluginDescriptor* source = Descriptor(descriptor);
    return source ? source->Get<T>(Key(key)) : nullptr;
}

// The descriptor suite.
SPErr Make(PIActionDescriptor* out) {
    // Tested before anything is made, since a descriptor whose index can't be handed back could
    // not be freed by the plug-in.
    if (!out) return kRefused;
    return Guarded(kRefused, [&] {
        *out = Store().MakeDescriptor();
        return 0;
    });
}
SPErr Free(PIActionDescriptor descriptor) {
    // Uses the same range as Descriptor. Zero, negative and oversized indexes are ignored and
    // still answered with success.
    if (descriptor > 0 && descriptor <= INT32_MAX) Store().FreeDescriptor(static_cast<int32_t>(descriptor));
    return 0;
}
SPErr GetType(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorTypeID* type) {
    // Indexed by the position of the held alternative in DescriptorValue, so order and length must
    // follow that variant: a value at position 3 is reported as "TEXT". The last two kinds are
    // both reported as "null". A new alternative needs a code here.
    static constexpr uint32_t kCodes[] = {FourCC("long"), FourCC("doub"), FourCC("UntF"), FourCC("TEXT"),
                                          FourCC("bool"), FourCC("enum"), FourCC("null"), FourCC("null")};
    // Written before the lookup, so a failing call still leaves a defined type behind.
    if (type) *type = FourCC("null");
    const PluginDescriptor* source = Descriptor(descriptor);
    const DescriptorEntry* entry = source ? source->Find(Key(key)) : nullptr;
    if (!entry) return kFail16;
    if (type) *type = kCodes[entry->value.index()];
    return 0;
}
// Walks entries by a zero-based index. With two entries, 0 and 1 give keys; 2 leaves *key
// untouched and still answers 0, so callers have to take their bound from GetCount.
SPErr GetKey(PIActionDescriptor descriptor, uint32_t index, DescriptorKeyID* key) {
    const PluginDescriptor* source = Descriptor(descriptor);
    if (source && key && index < source->entries.size()) *key = DescriptorStore::KeyCode(source->entries[index].key);
    return 0;
}
SPErr HasKey(PIActionDescriptor descriptor, DescriptorKeyID key, PIBoolean* has) {
    const PluginDescriptor* source = Descriptor(descriptor);
    // An unknown descriptor is an error, whereas a missing key is a normal answer: success with 0
    // in *has.
    if (!source || !has) return kRefused;
    *has = source->Find(Key(key)) ? 1 : 0;
    return 0;
}
SPErr GetCount(PIActionDescriptor descriptor, uint32_t* count) {
    const PluginDescriptor* source = Descriptor(descriptor);
    if (!source || !count) return kRefused;
    *count = static_cast<uint32_t>(source->entries.size());
    return 0;
}
SPErr Erase(PIActionDescriptor descriptor, DescriptorKeyID key) {
    PluginDescriptor* target = Descriptor(descriptor);
    if (!target) return kRefused;
    // The answer is 0 whether or not the key was present.
    target->EraseKey(Key(key));
    return 0;
}
SPErr Clear(PIActionDescriptor descriptor) {
    PluginDescriptor* target = Descriptor(descriptor);
    if (!target) return kRefused;
    target->Clear();
    return 0;
}
SPErr PutInteger(PIActionDescriptor d, DescriptorKeyID key, int32_t value) { return PutValue(d, key, value, kFail16); }
SPErr PutFloat(PIActionDescriptor d, DescriptorKeyID key, double value) { return PutValue(d, key, value, kFail16); }
SPErr PutUnitFloat(PIActionDescriptor d, DescriptorKeyID key, DescriptorUnitID unit, double value) {
    return PutValue(d, key, DescriptorUnitFloat{unit, value}, kFail16);
}
SPErr PutString(PIActionDescriptor d, DescriptorKeyID key, const char* text) {
    // Null is turned away before the text is converted. An empty string passes and is stored as a
    // value.
    if (!text) return kFail16;
    return PutValue(d, key, NarrowPluginText(text), kFail16);
}
SPErr PutBoolean(PIActionDescriptor d, DescriptorKeyID key, PIBoolean value) {
    // The comparison does two jobs: it makes the value a bool, the type GetBoolean asks for, and
    // it folds nonzero values together, so 255 is stored as true and read back as 1.
    return PutValue(d, key, value != 0, kFail16);
}
SPErr PutEnumerated(PIActionDescriptor d, DescriptorKeyID key, DescriptorEnumTypeID type, DescriptorEnumID value) {
    return PutValue(d, key, DescriptorEnumerated{type, value}, kRefused);
}
SPErr GetInteger(PIActionDescriptor d, DescriptorKeyID key, int32_t* value) {
    const auto* found = Value<int32_t>(d, key);
    if (!found || !value) return kFail16;
    *value = *found;
    return 0;
}
SPErr GetFloat(PIActionDescriptor d, DescriptorKeyID key, double* value) {
    const auto* found = Value<double>(d, key);
    if (!found || !value) return kFail16;
    *value = *found;
    return 0;
}
SPErr GetUnitFloat(PIActionDescriptor d, DescriptorKeyID key, DescriptorUnitID* unit, double* value) {
    const auto* found = Value<DescriptorUnitFloat>(d, key);
    if (!found || !value) return kFail16;
    // The unit may be left out by passing null; the number may not. GetEnumerated treats its type
    // and value the same way.
    if (unit) *unit = found->unit;
    *value = found->value;
    return 0;
}
SPErr PutTextString(PIActionDescriptor d, DescriptorKeyID key, const void* string) {
    QvoString text;
    // The string object is turned into the same QvoString that PutString stores, so text put by
    // one route can be read by the other.
    if (!CallbackSuites::TextOfTextString(string, text)) return kRefused;
    return PutValue(d, key, text, kRefused);
}
SPErr GetTextString(PIActionDescriptor d, DescriptorKeyID key, void** string) {
    const auto* found = Value<QvoString>(d, key);
    // Both tests come before MakeTextString, so no string object is made without a place to hand
    // it over.
    if (!found || !string) return kFail16;
    *string = CallbackSuites::MakeTextString(*found);
    return 0;
}
// Counts UTF-8 bytes, not characters, and leaves out the terminator: a single "é" gives 2. A
// buffer for GetString needs one byte more than this.
SPErr GetStringLength(PIActionDescriptor d, DescriptorKeyID key, uint32_t* length) {
    const auto* found = Value<QvoString>(d, key);
    if (!found || !length) return kFail16;
    *length = static_cast<uint32_t>(found->ToUtf8().size());
    return 0;
}
SPErr GetString(PIActionDescriptor d, DescriptorKeyID key, char* buffer, uint32_t size) {
    const auto* found = Value<QvoString>(d, key);
    // A size of zero has to stop here, because size - 1 is unsigned below and would wrap to a huge
    // count.
    if (!found || !buffer || size == 0) return kFail16;
    const std::string narrow = found->ToUtf8();
    // Filling with zeros supplies the terminator, and the copy stops one byte short of the end.
    // "Normal" read into 4 bytes becomes "Nor" plus a zero; the call succeeds although the text
    // was cut.
    std::memset(buffer, 0, size);
    std::memcpy(buffer, narrow.data(), std::min<size_t>(narrow.size(), size - 1));
    return 0;
}
SPErr GetBoolean(PIActionDescriptor d, DescriptorKeyID key, PIBoolean* value) {
    const auto* found = Value<bool>(d, key);
    if (!found || !value) return kFail16;
    *value = *found ? 1 : 0;
    return 0;
}
// Serves the single key "HstV" and ignores the descriptor it was asked about. Other keys are
// answered with 0 and leave both out parameters as they were.
SPErr GetObject(PIActionDescriptor, DescriptorKeyID key, DescriptorTypeID* classId, PIActionDescriptor* out) {
    if (key != FourCC("HstV")) return 0;
    return Guarded(kRefused, [&]() -> SPErr {
        const int32_t version = Store().MakeDescriptor();
        PluginDescriptor* descriptor = Store().GetDescriptor(version);
        // The braces make the numbers int32_t, the kind GetInteger looks for. A new descriptor is
        // built on each such call, and its index goes to the caller.
        for (const wchar_t* name : {L"VrsN", L"VrsM", L"VrsF"}) descriptor->Set(name, int32_t{12});
        if (classId) *classId = FourCC("Vrsn");
        if (out) *out = version;
        return 0;
    });
}
SPErr GetEnumerated(PIActionDescriptor d, DescriptorKeyID key, DescriptorEnumTypeID* type, DescriptorEnumID* value) {
    const auto* found = Value<DescriptorEnumerated>(d, key);
    if (!found || !value) return kFail16;
    if (type) *type = found->type;
    *value = found->value;
    return 0;
}
// Links a handle to a descriptor by name: the handle made for the running module carries a name,
// and the descriptor is registered under it. HandleToDescriptor reads the name back and asks the
// registry for the index.
SPErr AsHandle(PIActionDescriptor descriptor, PIDescriptorHandle* out) {
    return Guarded(kFail16, [&]() -> SPErr {
        Handle handle = DescriptorCallbacks::MakeDescriptorHandleForRunningModule();
        const QvoString name = DescriptorCallbacks::DescriptorHandleName(handle);
        // Without a name there is nothing to register under, so a handle that did get made is
        // disposed here instead of being handed out.
        if (!handle || name.empty()) {
            PluginHandles::Dispose(handle);
            return kFail16;
        }
        const SPErr result = Store().Register(name, static_cast<int32_t>(descriptor), true);
        if (out) {
            *out = handle;
        } else {
            // With no out pointer nobody would own the handle, so it goes at once; the
            // registration itself stays.
            PluginHandles::Dispose(handle);
        }
        return result;
    });
}
SPErr HandleToDescriptor(PIDescriptorHandle handle, PIActionDescriptor* out) {
    return Guarded(kFail16, [&]() -> SPErr {
        const int32_t index = Store().Get(DescriptorCallbacks::DescriptorHandleName(handle));
        // The registry reports an unknown name by a negative index, which must not reach the
        // plug-in as a descriptor.
        if (index < 0 || !out) return kFail16;
        *out = index;
        return 0;
    });
}
SPErr PutData(PIActionDescriptor d, DescriptorKeyID key, int32_t length, const void* data) {
    // Null data is accepted with length 0 and gives an empty block. A negative length would put
    // the end of the copied range before its start.
    if (length < 0 || (length > 0 && !data)) return kRefused;
    const auto* bytes = static_cast<const uint8_t*>(data);
    return PutValue(d, key, std::vector<uint8_t>(bytes, bytes + length), kRefused);
}
SPErr GetDataLength(PIActionDescriptor d, DescriptorKeyID key, int32_t* length) {
    const auto* found = Value<std::vector<uint8_t>>(d, key);
    if (!found || !length) return kFail16;
    *length = static_cast<int32_t>(found->size());
    return 0;
}
SPErr GetData(PIActionDescriptor d, DescriptorKeyID key, void* buffer) {
    const auto* found = Value<std::vector<uint8_t>>(d, key);
    // No buffer size is passed in, so the caller must provide at least as many bytes as
    // GetDataLength reports. For an empty block the buffer may be null, and memcpy is skipped.
    if (!found || (!buffer && !found->empty())) return kFail16;
    if (!found->empty()) std::memcpy(buffer, found->data(), found->size());
    return 0;
}
// Stored as a kind of its own, separate from the 32-bit numbers of PutInteger, so it has to be
// read with GetInteger64.
SPErr PutInteger64(PIActionDescriptor d, DescriptorKeyID key, int64_t value) { return PutValue(d, key, value, kRefused); }
SPErr GetInteger64(PIActionDescriptor d, DescriptorKeyID key, int64_t* value) {
    const auto* found = Value<int64_t>(d, key);
    if (!found || !value) return kFail16;
    *value = *found;
    return 0;
}

// The reference suite.
SPErr MakeReference(PIActionReference* out) {
    if (!out) return kRefused;
    return Guarded(kRefused, [&] {
        *out = Store().MakeReference();
        return 0;
    });
}
SPErr FreeReference(PIActionReference reference) {
    if (reference > 0 && reference <= INT32_MAX) Store().FreeReference(static_cast<int32_t>(reference));
    return 0;
}
// The same guard as Descriptor: indexes outside 1 to INT32_MAX give null before any narrowing.
DescriptorReference* Reference(PIActionReference reference) {
    if (reference <= 0 || reference > INT32_MAX) return nullptr;
    return Store().GetReference(static_cast<int32_t>(reference));
}
// Fills fixed fields 1 to 3, so a second call replaces the first instead of adding to it.
// PutProperty uses fields 4 and 5, which lets one reference carry both. An unknown reference is
// ignored and answered with success.
SPErr PutEnumeratedReference(PIActionReference reference, DescriptorTypeID desiredClass, DescriptorEnumTypeID type,
                             DescriptorEnumID value) {
    if (DescriptorReference* record = Reference(reference)) {
        record->fields[1] = static_cast<int32_t>(desiredClass);
        record->fields[2] = static_cast<int32_t>(type);
        record->fields[3] = static_cast<int32_t>(value);
    }
    return 0;
}
SPErr PutProperty(PIActionReference reference, DescriptorTypeID desiredClass, DescriptorKeyID key) {
    if (DescriptorReference* record = Reference(reference)) {
        record->fields[4] = static_cast<int32_t>(desiredClass);
        record->fields[5] = static_cast<int32_t>(key);
    }
    return 0;
}

// The list suite holds nothing.
SPErr MakeList(PIActionList* out) {
    // -1 lies outside the positive range used for store indexes, so it can't be mistaken for a
    // real object.
    if (out) *out = -1;
    return 0;
}

// Action control.
SPErr GetForReference(PIActionDescriptor* out, PIActionReference reference) {
    return Guarded(kRefused, [&]() -> SPErr {
        // A reference out of range is passed on as 0 rather than refused, leaving the answer to
        // the store. The resulting descriptor index is handed out without a further test.
        const int32_t index = Store().GetForReference(static_cast<int32_t>(
            reference > 0 && reference <= INT32_MAX ? reference : 0));
        if (out) *out = index;
        return 0;
    });
}
SPErr StringIDToTypeID(const char* text, DescriptorTypeID* id) {
    if (!text || !id) return kRefused;
    return Guarded(kRefused, [&] {
        *id = static_cast<DescriptorTypeID>(Store().AddStringIdentifier(NarrowPluginText(text)));
        return 0;
    });
}

// The descriptor registry.
SPErr RegistryRegister(const char* name, PIActionDescriptor descriptor, PIBoolean persistent) {
    if (!name) return kFail16;
    return Guarded(kFail16, [&]() -> SPErr {
        // The name is the lookup key for RegistryGet and RegistryErase. Here the plug-in chooses
        // the persistent flag, while AsHandle passes true.
        const int32_t result = Store().Register(NarrowPluginText(name), static_cast<int32_t>(descriptor), persistent != 0);
        return result == 0 ? 0 : kFail16;
    });
}
SPErr RegistryErase(const char* name) {
    if (!name) return kFail16;
    return Guarded(kFail16, [&]() -> SPErr { return Store().Erase(NarrowPluginText(name)) == 0 ? 0 : kFail16; });
}
SPErr RegistryGet(const char* name, PIActionDescriptor* out) {
    if (!name || !out) return kRefused;
    return Guarded(kRefused, [&]() -> SPErr {
        const int32_t index = Store().Get(NarrowPluginText(name));
        // On an unknown name *out keeps its old value, so the caller has to look at the error code
        // first.
        if (index < 0) return kRefused;
        *out = index;
        return 0;
    });
}

// Gives each slot a callable default, so that a slot left unset answers with an error instead of
// being a null call.
template <size_t N>
SuiteProcs<N> Filled(GenericProc fill) {
    SuiteProcs<N> suite;
    suite.fill(fill);
    return suite;
}

// Slots are counted from 1, the array from 0: slot 40 is element 39.
template <size_t N>
void Set(SuiteProcs<N>& suite, size_t slot, GenericProc proc) {
    suite.at(slot - 1) = proc;
}

// Both ends are included: 49 to 53 sets five slots.
template <size_t N>
void SetRange(SuiteProcs<N>& suite, size_t first, size_t last, GenericProc proc) {
    for (size_t slot = first; slot <= last; ++slot) Set(suite, slot, proc);
}

}  // namespace

namespace ActionSuites {

// The static local is built once, on the first call, and C++ makes that initialisation
// thread-safe. It lives until the program ends, so a plug-in may keep a pointer to the table.
const SuiteProcs<kActionDescriptorSlots>& DescriptorSuite() {
    static const SuiteProcs<kActionDescriptorSlots> suite = [] {
        auto s = Filled<kActionDescriptorSlots>(Proc(&Refused));
        // The order here is the interface: position i is slot i + 1, so PutInteger, tenth in the
        // list, is slot 10. Inserting or dropping a line would shift the slots after it. The 32
        // entries leave slots 33 to 39 on the Refused default.
        const GenericProc slots[] = {
            Proc(&Make),          Proc(&Free),          Proc(&GetType),      Proc(&GetKey),      Proc(&HasKey),
            Proc(&GetCount),      Proc(&Refused),       Proc(&Erase),        Proc(&Clear),       Proc(&PutInteger),
            Proc(&PutFloat),      Proc(&PutUnitFloat),  Proc(&PutString),    Proc(&PutBoolean),  Proc(&Nothing),
            Proc(&Refused),       Proc(&Refused),       Proc(&PutEnumerated), Proc(&Refused),    Proc(&Refused),
            Proc(&Refused),       Proc(&Refused),       Proc(&GetInteger),   Proc(&GetFloat),    Proc(&GetUnitFloat),
            Proc(&GetStringLength), Proc(&GetString),   Proc(&GetBoolean),   Proc(&Refused),     Proc(&GetObject),
            Proc(&Refused),       Proc(&GetEnumerated),
        };
        for (size_t i = 0; i < std::size(slots); ++i) Set(s, i + 1, slots[i]);
        Set(s, 40, Proc(&AsHandle));
        Set(s, 41, Proc(&HandleToDescriptor));
        Set(s, 42, Proc(&PutTextString));
        Set(s, 43, Proc(&GetTextString));
        Set(s, 44, Proc(&PutData));
        Set(s, 45, Proc(&GetDataLength));
        Set(s, 46, Proc(&GetData));
        Set(s, 47, Proc(&PutInteger64));
        Set(s, 48, Proc(&GetInteger64));
        // Null, unlike Refused, lets a plug-in see that a slot is absent without calling it.
        SetRange(s, 49, 53, nullptr);
        return s;
    }();
    return suite;
}

// Slots 3 to 8 and 11 to 13 keep the Refused default.
const SuiteProcs<kActionReferenceSlots>& ReferenceSuite() {
    static const SuiteProcs<kActionReferenceSlots> suite = [] {
        auto s = Filled<kActionReferenceSlots>(Proc(&Refused));
        Set(s, 1, Proc(&MakeReference));
        Set(s, 2, Proc(&FreeReference));
        Set(s, 9, Proc(&PutEnumeratedReference));
        Set(s, 10, Proc(&PutProperty));
        SetRange(s, 14, 17, nullptr);
        return s;
    }();
    return suite;
}

const SuiteProcs<kActionListSlots>& ListSuite() {
    static const SuiteProcs<kActionListSlots> suite = [] {
        auto s = Filled<kActionListSlots>(Proc(&Refused));
        Set(s, 1, Proc(&MakeList));
        Set(s, 2, Proc(&Nothing));
        // These slots report success without storing or returning anything, so a plug-in that
        // fills a list can carry on; slots 3 and 4, for example, still refuse.
        SetRange(s, 5, 17, Proc(&Nothing));
        for (size_t slot : {32, 34, 37, 39}) Set(s, slot, Proc(&Nothing));
        SetRange(s, 41, 42, nullptr);
        return s;
    }();
    return suite;
}

const SuiteProcs<kActionControlSlots>& ActionControlSuite() {
    static const SuiteProcs<kActionControlSlots> suite = [] {
        auto s = Filled<kActionControlSlots>(Proc(&Refused));
        Set(s, 1, Proc(&Nothing));
        Set(s, 2, Proc(&GetForReference));
        Set(s, 3, Proc(&StringIDToTypeID));
        SetRange(s, 9, 15, nullptr);
        return s;
    }();
    return suite;
}

// Offers the same two functions as ActionControlSuite, but one slot lower: 1 and 2 here, 2 and 3
// there.
const SuiteProcs<kBasicActionControlSlots>& BasicActionControlSuite() {
    static const SuiteProcs<kBasicActionControlSlots> suite = [] {
        auto s = Filled<kBasicActionControlSlots>(Proc(&Refused));
        Set(s, 1, Proc(&GetForReference));
        Set(s, 2, Proc(&StringIDToTypeID));
        SetRange(s, 5, 6, nullptr);
        return s;
    }();
    return suite;
}

const SuiteProcs<kDescriptorRegistrySlots>& DescriptorRegistrySuite() {
    // Listed by position without a Refused default: register, erase and get are slots 1, 2 and 3,
    // and that order must stay.
    static const SuiteProcs<kDescriptorRegistrySlots> suite = {Proc(&RegistryRegister), Proc(&RegistryErase),
                                                                Proc(&RegistryGet)};
    return suite;
}

}  // namespace ActionSuites
