/*
 * Stands between the host and the library's registry and tool manager. Each wrapper gets its
 * library object from a class-object provider, in Open or Start, keeps it in m_inner and releases
 * it in its destructor. The other calls are passed on with their results unchanged, and without an
 * inner object most report kNoInner. Failures to get the object arrive as HRESULTs and are
 * translated into the WtResult codes that callers check. The manager also tracks whether it is
 * stopped, so one object can be started again.
 */
#include "writingtools/ToolWrappers.h"

namespace {

constexpr HRESULT kDllNotFound = MakeHResult(0x800401F8u);
constexpr HRESULT kReadRegistry = MakeHResult(0x80040150u);
constexpr HRESULT kNoWindowStation = MakeHResult(0x80070485u);

// On S_OK the inner pointer is set and not null: a provider that reports success without an object
// is turned into E_NOINTERFACE. On failure the pointer is left untouched. The object passes
// through void, so the provider must return a pointer of exactly the Inner type.
template <class Inner>
HRESULT GetClassObject(IComCoGetClassObject* provider, const CLSID& classId, uint32_t context, const IID& iid,
                       Inner** inner) {
    void* object = nullptr;
    // Without a provider there is no system class store to ask.
    HRESULT result = provider ? provider->GetClassObject(classId, context, nullptr, iid, &object) : REGDB_E_CLASSNOTREG;
    if (result == S_OK && object) *inner = static_cast<Inner*>(object);
    else if (result == S_OK) result = E_NOINTERFACE;
    return result;
}

}  // namespace

// Meant for results other than S_OK. Failures to find or provide the class become the caller's own
// code, so E_NOINTERFACE gives kRegistryClass from Open but kManagerClass from Start. Out of
// memory keeps its own code and the rest become kFailed.
uint32_t MapClassObjectFailure(HRESULT result, uint32_t classMissing) {
    if (result == kDllNotFound || result == REGDB_E_CLASSNOTREG || result == E_NOINTERFACE ||
        result == CLASS_E_CLASSNOTAVAILABLE || result == kNoWindowStation || result == kReadRegistry)
        return classMissing;
    return result == E_OUTOFMEMORY ? WtResult::kOutOfMemory : WtResult::kFailed;
}

// ---- registry ----

wtToolRegistryWrap::~wtToolRegistryWrap() {
    if (m_inner) m_inner->Release();
}

HRESULT wtToolRegistryWrap::QueryInterface(const IID&, void** object) {
    // The output is cleared before refusing, so a caller never reads a stale pointer.
    if (object) *object = nullptr;
    return E_NOINTERFACE;
}

uint32_t wtToolRegistryWrap::Open(uint32_t* flags, uint32_t* openResult, IComCoGetClassObject* provider) {
    // The object is fetched once; a further call returns here without reaching the library.
    if (m_inner) return WtResult::kAlreadyOpen;
    const HRESULT result = GetClassObject(provider, CLSID_WtToolRegistry, 1, IID_WtToolRegistry, &m_inner);
    if (result != S_OK) {
        // A null m_inner is what makes the forwarding calls report kNoInner and the destructor
        // skip Release.
        m_inner = nullptr;
        return MapClassObjectFailure(result, WtResult::kRegistryClass);
    }
    return m_inner->Open(flags, openResult);
}

// Expands to a whole return statement, so it must be the last thing in a function. The arguments
// are evaluated only when an inner object exists.
#define WT_FORWARD(call) return m_inner ? m_inner->call : WtResult::kNoInner

uint32_t wtToolRegistryWrap::EnumerateTools(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, WtToolId** list,
                                            void** second, uint32_t* count) {
    WT_FORWARD(EnumerateTools(a, b, c, d, e, list, second, count));
}
uint32_t wtToolRegistryWrap::GetToolLanguages(const WtToolId* tool, void** aux, WtLanguagePair** languages,
                                              uint32_t* count) {
    WT_FORWARD(GetToolLanguages(tool, aux, languages, count));
}
uint32_t wtToolRegistryWrap::GetToolName(const WtToolId* tool, const WtLanguagePair* language, WtTextBlock* name) {
    WT_FORWARD(GetToolName(tool, language, name));
}
uint32_t wtToolRegistryWrap::GetToolDescription(const WtToolId* tool, const WtLanguagePair* language,
                                                WtTextBlock* text) {
    WT_FORWARD(GetToolDescription(tool, language, text));
}
uint32_t wtToolRegistryWrap::Reserved6() { WT_FORWARD(Reserved6()); }
uint32_t wtToolRegistryWrap::Reserved8() { WT_FORWARD(Reserved8()); }
uint32_t wtToolRegistryWrap::Reserved9() { WT_FORWARD(Reserved9()); }
uint32_t wtToolRegistryWrap::Reserved10() { WT_FORWARD(Reserved10()); }
uint32_t wtToolRegistryWrap::Reserved11() { WT_FORWARD(Reserved11()); }
uint32_t wtToolRegistryWrap::Reserved12() { WT_FORWARD(Reserved12()); }
uint32_t wtToolRegistryWrap::Reserved13() { WT_FORWARD(Reserved13()); }
uint32_t wtToolRegistryWrap::Reserved15() { WT_FORWARD(Reserved15()); }
uint32_t wtToolRegistryWrap::Reserved16() { WT_FORWARD(Reserved16()); }
uint32_t wtToolRegistryWrap::Reserved17() { WT_FORWARD(Reserved17()); }
uint32_t wtToolRegistryWrap::Reserved18() { WT_FORWARD(Reserved18()); }
uint32_t wtToolRegistryWrap::Reserved19() { WT_FORWARD(Reserved19()); }

// ---- tool manager ----

wtToolManagerWrap::~wtToolManagerWrap() {
    if (m_inner) m_inner->Release();
}

HRESULT wtToolManagerWrap::QueryInterface(const IID&, void** object) {
    if (object) *object = nullptr;
    return E_NOINTERFACE;
}

uint32_t wtToolManagerWrap::Start(uint32_t* flags, wtApplication* application, wtToolRegistry* registry,
                                  IComCoGetClassObject* provider) {
    // Refused while an object is held and not marked stopped. After a successful Stop this lets
    // the call through again.
    if (m_inner && !m_stopped) return WtResult::kAlreadyOpen;
    // A restart reuses the object from the first Start and does not ask the provider again.
    if (!m_inner) {
        const HRESULT result = GetClassObject(provider, CLSID_WtToolManager, 2, IID_WtToolManager, &m_inner);
        if (result != S_OK) {
            m_inner = nullptr;
            return MapClassObjectFailure(result, WtResult::kManagerClass);
        }
    }
    const uint32_t result = m_inner->Start(flags, application, registry);
    // Cleared only on success, so a failed restart leaves the manager stopped and Start can be
    // tried again.
    if (result == WtResult::kOk) m_stopped = false;
    return result;
}

uint32_t wtToolManagerWrap::Stop() {
    // A second Stop after a successful one gets kNoInner, the same answer as a manager that never
    // got its object.
    if (!m_inner || m_stopped) return WtResult::kNoInner;
    const uint32_t result = m_inner->Stop();
    // A failed Stop leaves the flag unset, so the next Stop reaches the library again.
    if (result == WtResult::kOk) m_stopped = true;
    return result;
}

// This and the forwarding calls below check for an inner object but not for the stopped flag, so
// they still reach the library after Stop.
uint32_t wtToolManagerWrap::SetHostDescription(const WtHostDescription* description) {
    WT_FORWARD(SetHostDescription(description));
}
uint32_t wtToolManagerWrap::SetDocument(uint32_t count, wtDocument* document, uint32_t version,
                                        const WtDocumentOptions* options) {
    WT_FORWARD(SetDocument(count, document, version, options));
}
uint32_t wtToolManagerWrap::StartTool(const WtAppInfo* info, const WtToolId* tool, uint32_t a, uint32_t b,
                                      const WtToolId* tools, uint32_t toolCount, uint32_t* out) {
    WT_FORWARD(StartTool(info, tool, a, b, tools, toolCount, out));
}
uint32_t wtToolManagerWrap::ShowTool() { WT_FORWARD(ShowTool()); }
uint32_t wtToolManagerWrap::Restart(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e,
                                    const WtDocumentOptions* options) {
    WT_FORWARD(Restart(a, b, c, d, e, options));
}
// Returns 0 without an inner object, where the other forwarding calls return kNoInner.
uint32_t wtToolManagerWrap::Forward(uint32_t code, void* data) { return m_inner ? m_inner->Forward(code, data) : 0; }
uint32_t wtToolManagerWrap::Reserved7() { WT_FORWARD(Reserved7()); }
uint32_t wtToolManagerWrap::Reserved10() { WT_FORWARD(Reserved10()); }
uint32_t wtToolManagerWrap::Reserved11() { WT_FORWARD(Reserved11()); }
uint32_t wtToolManagerWrap::Reserved12() { WT_FORWARD(Reserved12()); }

#undef WT_FORWARD
