// The writing-tools host: the loaded library, its tool registry, the list
// of installed tools (spelling, grammar, thesaurus first) and the one run.
// It is the class-object provider the wrappers ask: the tool window is its
// own, everything else comes from the library.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "WritingToolsApi/WritingToolsApi.h"
#include "writingtools/WritingToolsLibrary.h"

class CDrawlibDoc;
class CwtApp;
class wtToolRegistryWrap;

struct WtToolNode {
    WtToolId id{};
    WtLanguagePair language{};
    std::wstring name;         // from the library's name block
    std::wstring description;  // from its description block
    bool started = false;      // a run of this tool started
};

class CwtInterface : public IComCoGetClassObject {
public:
    // Loads the library from `folder` and hands it the paths.
    explicit CwtInterface(const QvoString& folder);
    virtual ~CwtInterface();
    CwtInterface(const CwtInterface&) = delete;
    CwtInterface& operator=(const CwtInterface&) = delete;

    HRESULT GetClassObject(const CLSID& classId, uint32_t context, void* serverInfo, const IID& interfaceId,
                           void** object) override;

    // Opens the registry and lists the tools; false after a failure, which
    // has shown its message.
    bool Initialize();
    bool IsInitialized() const { return m_initialized; }
    // Starts `tool`; true when it started.
    bool RunTool(uint16_t tool, bool stateDriven, CDrawlibDoc* document = nullptr);
    const WtToolNode* FindTool(uint16_t tool) const;
    // Ends a running tool.
    void EndRun();
    CwtApp* RunningApp() const { return m_app.get(); }
    const std::list<WtToolNode>& Tools() const { return m_tools; }
    std::vector<WtToolId> ToolIds() const;
    wtToolRegistryWrap* Registry() const { return m_registry.get(); }
    // The window the library's tools ask about words.
    void SetToolWindow(IWtToolWindow* window) { m_window = window; }

private:
    void BuildToolList(const WtToolId* entries, uint32_t count);

    WritingToolsLibrary m_library;
    std::unique_ptr<wtToolRegistryWrap> m_registry;
    std::unique_ptr<CwtApp> m_app;
    bool m_initialized = false;
    uint32_t m_openResult = 0;
    std::list<WtToolNode> m_tools;
    IWtToolWindow* m_window = nullptr;
};

// The tool's display name ("Spelling"...); empty for numbers without one.
QvoString ToolDisplayName(uint16_t tool);
