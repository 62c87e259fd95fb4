// A registry and a tool manager of our own, and a provider that hands them
// out (or fails with a chosen result), for the host's wrappers.
#pragma once

#include <vector>

#include "WritingToolsApi/WritingToolsApi.h"

// Answers from the two vectors, which a test can fill before the wrapper asks. Its lifetime is not
// governed by references: AddRef keeps no count, and Release merely counts its calls in `released`
// and deletes nothing, so a test can check that a wrapper let go exactly once.
class FakeRegistry final : public wtToolRegistry {
public:
    std::vector<WtToolId> tools;
    std::vector<WtLanguagePair> languages{{WtCode('E', 'N'), WtCode('U', 'S')}};
    int released = 0;

    HRESULT QueryInterface(const IID&, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return ++released, 0; }
    // Reports success twice, in `result` and in the return value; the comma makes the final 0 the
    // value returned.
    uint32_t Open(uint32_t*, uint32_t* result) override { return *result = 0, 0; }
    uint32_t EnumerateTools(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, WtToolId** list, void** second,
                            uint32_t* count) override {
        *list = static_cast<WtToolId*>(WtTaskAlloc(sizeof(WtToolId) * (tools.size() + 1)));
        // The array is a fresh allocation that the registry keeps no pointer to, so it is the
        // caller's to free. It has room for one entry more than needed, so an empty vector still
        // asks for a block of nonzero size, while `count` gives the true number.
        for (size_t i = 0; i < tools.size(); ++i) (*list)[i] = tools[i];
        *second = nullptr;
        *count = static_cast<uint32_t>(tools.size());
        return 0;
    }
    uint32_t GetToolLanguages(const WtToolId*, void** aux, WtLanguagePair** out, uint32_t* count) override {
        *aux = nullptr;
        *out = static_cast<WtLanguagePair*>(WtTaskAlloc(sizeof(WtLanguagePair) * (languages.size() + 1)));
        for (size_t i = 0; i < languages.size(); ++i) (*out)[i] = languages[i];
        *count = static_cast<uint32_t>(languages.size());
        return 0;
    }
    uint32_t GetToolName(const WtToolId* tool, const WtLanguagePair*, WtTextBlock* name) override {
        // The name is "T" and one digit, so tool number 3 becomes "T3"; this works for 0 to 9. The
        // array has no terminating zero, which is why the length 2 is passed along.
        const char text[] = {'T', static_cast<char>('0' + tool->toolNumber)};
        return WtSetTextBlock(*name, text, 2) ? 0 : 2;
    }
    uint32_t GetToolDescription(const WtToolId*, const WtLanguagePair*, WtTextBlock*) override { return 2; }
    // The reserved calls answer 11, a code the working calls here do not use, so a call that ends
    // up in one of them by mistake can be recognised.
    uint32_t Reserved6() override { return 11; }
    uint32_t Reserved8() override { return 11; }
    uint32_t Reserved9() override { return 11; }
    uint32_t Reserved10() override { return 11; }
    uint32_t Reserved11() override { return 11; }
    uint32_t Reserved12() override { return 11; }
    uint32_t Reserved13() override { return 11; }
    uint32_t Reserved15() override { return 11; }
    uint32_t Reserved16() override { return 11; }
    uint32_t Reserved17() override { return 11; }
    uint32_t Reserved18() override { return 11; }
    uint32_t Reserved19() override { return 11; }
};

// Counts starts, stops and releases instead of doing any work, so a test can tell a call that
// reached the manager from one the wrapper answered itself.
class FakeManager final : public wtToolManagerApp {
public:
    int starts = 0, stops = 0, released = 0;

    HRESULT QueryInterface(const IID&, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return ++released, 0; }
    // Counts the call, sets the flags to 1 and returns 0, the last value of the comma chain. The
    // flags pointer must not be null.
    uint32_t Start(uint32_t* flags, wtApplication*, wtToolRegistry*) override { return ++starts, *flags = 1, 0; }
    uint32_t Stop() override { return ++stops, 0; }
    uint32_t SetHostDescription(const WtHostDescription*) override { return 0; }
    uint32_t SetDocument(uint32_t, wtDocument*, uint32_t, const WtDocumentOptions*) override { return 0; }
    uint32_t Reserved7() override { return 11; }
    uint32_t StartTool(const WtAppInfo*, const WtToolId*, uint32_t, uint32_t, const WtToolId*, uint32_t,
                       uint32_t*) override {
        return 0;
    }
    uint32_t ShowTool() override { return 0; }
    uint32_t Reserved10() override { return 11; }
    uint32_t Reserved11() override { return 11; }
    uint32_t Reserved12() override { return 11; }
    uint32_t Restart(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const WtDocumentOptions*) override { return 0; }
    // Not 0, so that this answer differs from the 0 a wrapper gives when it has no manager to
    // forward to.
    uint32_t Forward(uint32_t, void*) override { return 5; }
};

// Holds both fakes as members, so the pointers it hands out are good for as long as the provider
// lives; declare it before the wrappers that use it.
class FakeProvider final : public IComCoGetClassObject {
public:
    FakeRegistry registry;
    FakeManager manager;
    // Any value other than S_OK makes each request fail with it, whichever class is asked for.
    HRESULT failure = S_OK;

    HRESULT GetClassObject(const CLSID& classId, uint32_t, void*, const IID&, void** object) override {
        *object = nullptr;
        if (failure != S_OK) return failure;
        // The cast to the interface comes before the pointer turns into void*, as the receiver
        // will read it back as that interface and not as a FakeRegistry.
        if (classId == CLSID_WtToolRegistry) *object = static_cast<wtToolRegistry*>(&registry);
        else if (classId == CLSID_WtToolManager) *object = static_cast<wtToolManagerApp*>(&manager);
        return *object ? S_OK : CLASS_E_CLASSNOTAVAILABLE;
    }
};
