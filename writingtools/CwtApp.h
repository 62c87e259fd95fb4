// One run of a writing tool: the session callbacks the tool manager calls,
// the manager itself and the document adapter.
#pragma once

#include <memory>
#include <vector>

#include "WritingToolsApi/WritingToolsApi.h"

class CDrawlibDoc;
class CwtDoc;
class CwtInterface;
class wtToolManagerWrap;
class wtToolRegistryWrap;

// The check ranges a tool is offered and the one it starts with.
struct OfferedRanges {
    std::vector<uint32_t> codes;
    uint32_t defaultCode = 0;
};
OfferedRanges OfferRanges(uint16_t tool, bool textAvailable, bool selection, bool anyTextObjectSelected);

class CwtApp final : public wtApplication {
public:
    CwtApp(wtToolRegistryWrap* registry, CwtInterface* host);
    ~CwtApp() override;

    // Starts `tool` on `document` (null: the active document); 0 when it started, else the
    // failing step's result.
    uint32_t Run(const WtToolId& tool, uint16_t number, bool stateDriven, CDrawlibDoc* document);
    // Prepares the current text again for `tool` (0: the current tool)
    // and restarts the manager on it; true when it accepted.
    bool CollectTextToCheck(uint16_t tool);
    void Shutdown();
    bool IsActive() const { return m_active; }
    CwtDoc* Document() const { return m_document.get(); }

    uint32_t Reserved0() override { return 0; }
    uint32_t SwitchTool(const WtToolId* tool, uint32_t keepOpen) override;
    uint32_t ToolFinished() override;
    uint32_t GetToolWindow(IWtToolWindow** window) override;
    uint32_t Reserved4() override { return WtResult::kUnsupported; }
    uint32_t Reserved5() override { return WtResult::kUnsupported; }
    uint32_t ForwardToToolManager(uint32_t code, void* data) override;

private:
    std::unique_ptr<wtToolManagerWrap> m_manager;
    wtToolRegistryWrap* m_registry;
    CwtInterface* m_host;
    std::unique_ptr<CwtDoc> m_document;
    WtLanguagePair m_language{};
    bool m_active = false;
    bool m_closingRequested = false;
    uint32_t m_startToolOut = 0;
    bool m_ending = false;
    bool m_stateDriven = false;
    bool m_showing = false;  // inside the manager's ShowTool
};
