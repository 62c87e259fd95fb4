// The host's wrappers around the library's tool registry and tool manager:
// each owns its inner object, gets it through a class-object provider on
// Open or Start, and answers 7 for every call while it has none. They are
// deleted by their owner, not counted.
#pragma once

#include "WritingToolsApi/WritingToolsApi.h"

// The wrapper's answer for a failed class-object request.
uint32_t MapClassObjectFailure(HRESULT result, uint32_t classMissing);

class wtToolRegistryWrap final : public wtToolRegistry {
public:
    wtToolRegistryWrap() = default;
    ~wtToolRegistryWrap();
    wtToolRegistryWrap(const wtToolRegistryWrap&) = delete;
    wtToolRegistryWrap& operator=(const wtToolRegistryWrap&) = delete;

    HRESULT QueryInterface(const IID&, void** object) override;
    ULONG AddRef() override { return 0; }
    ULONG Release() override { return 0; }

    uint32_t Open(uint32_t* flags, uint32_t* openResult) override { return Open(flags, openResult, nullptr); }
    // 18 when open already; 4 when the provider has no registry.
    uint32_t Open(uint32_t* flags, uint32_t* openResult, IComCoGetClassObject* provider);
    bool IsOpen() const { return m_inner != nullptr; }

    uint32_t EnumerateTools(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, WtToolId** list, void** second,
                            uint32_t* count) override;
    uint32_t GetToolLanguages(const WtToolId* tool, void** aux, WtLanguagePair** languages, uint32_t* count) override;
    uint32_t GetToolName(const WtToolId* tool, const WtLanguagePair* language, WtTextBlock* name) override;
    uint32_t GetToolDescription(const WtToolId* tool, const WtLanguagePair* language, WtTextBlock* text) override;
    uint32_t Reserved6() override;
    uint32_t Reserved8() override;
    uint32_t Reserved9() override;
    uint32_t Reserved10() override;
    uint32_t Reserved11() override;
    uint32_t Reserved12() override;
    uint32_t Reserved13() override;
    uint32_t Reserved15() override;
    uint32_t Reserved16() override;
    uint32_t Reserved17() override;
    uint32_t Reserved18() override;
    uint32_t Reserved19() override;

private:
    wtToolRegistry* m_inner = nullptr;
};

class wtToolManagerWrap final : public wtToolManagerApp {
public:
    wtToolManagerWrap() = default;
    ~wtToolManagerWrap();
    wtToolManagerWrap(const wtToolManagerWrap&) = delete;
    wtToolManagerWrap& operator=(const wtToolManagerWrap&) = delete;

    HRESULT QueryInterface(const IID&, void** object) override;
    ULONG AddRef() override { return 0; }
    ULONG Release() override { return 0; }

    uint32_t Start(uint32_t* flags, wtApplication* application, wtToolRegistry* registry) override {
        return Start(flags, application, registry, nullptr);
    }
    // 18 when started already; 5 when the provider has no tool manager.
    uint32_t Start(uint32_t* flags, wtApplication* application, wtToolRegistry* registry,
                   IComCoGetClassObject* provider);
    // Stops a started manager; 7 without one or when stopped already.
    uint32_t Stop() override;
    bool IsStarted() const { return m_inner && !m_stopped; }

    uint32_t SetHostDescription(const WtHostDescription* description) override;
    uint32_t SetDocument(uint32_t count, wtDocument* document, uint32_t version,
                         const WtDocumentOptions* options) override;
    uint32_t StartTool(const WtAppInfo* info, const WtToolId* tool, uint32_t a, uint32_t b, const WtToolId* tools,
                       uint32_t toolCount, uint32_t* out) override;
    uint32_t ShowTool() override;
    uint32_t Restart(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e,
                     const WtDocumentOptions* options) override;
    uint32_t Forward(uint32_t code, void* data) override;  // 0 without an inner object
    uint32_t Reserved7() override;
    uint32_t Reserved10() override;
    uint32_t Reserved11() override;
    uint32_t Reserved12() override;

private:
    wtToolManagerApp* m_inner = nullptr;
    bool m_stopped = true;
};
