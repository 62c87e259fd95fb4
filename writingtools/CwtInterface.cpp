/*
 * Opens the library's tool registry, turns its enumeration into an ordered list of tools with
 * language, name and description, and starts one tool at a time from that list. Initialize has to
 * succeed before RunTool will start anything. The object passes itself to the registry wrapper as
 * provider, so opening the registry comes back into GetClassObject here, which hands out the tool
 * window itself and passes other class ids to the library. The current run lives in m_app and
 * works with a raw pointer to the registry, so a run has to end before the registry goes.
 */
#include "writingtools/CwtInterface.h"

#include <algorithm>

#include "Component/MessageMgr.h"
#include "ResourceLib/Resources.h"
#include "writingtools/CwtApp.h"
#include "writingtools/ToolWrappers.h"
#include "writingtools/ToolWindow.h"
#include "writingtools/WritingToolsLanguages.h"

namespace {

// Shown both when the registry fails to open and when it lists no tools.
constexpr const wchar_t* kNotAvailable = L"d25ade3f-8589-44c4-988b-c24e3528b434";
constexpr const wchar_t* kEnumerationFailed = L"515f1ebe-f405-4cd5-91bc-13d36f8772a1";
constexpr const wchar_t* kToolNotInstalled = L"8d16a003-e23b-4e6a-8de8-ca68f92f959c";

void ShowError(const wchar_t* resource) { QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(resource)); }

// Multibyte text of a block (one byte a character here).
std::wstring TextOfBlock(const WtTextBlock* block) {
    std::wstring text;
    if (!block || !block->bytes) return text;
    // Reading stops at the smaller of the two sizes or at the first zero byte: length 10 with
    // capacity 4 reads at most 4 bytes.
    const uint32_t length = std::min(block->length, block->capacity);
    for (uint32_t i = 0; i < length && block->bytes[i]; ++i) text.push_back(static_cast<wchar_t>(block->bytes[i]));
    return text;
}

// A name or description block of the library, freed after reading.
std::wstring AskBlock(wtToolRegistryWrap& registry, const WtToolNode& node, bool description) {
    WtTextBlock* block = WtNewTextBlock(WtEncoding::kMultibyte, 0);
    if (!block) return {};
    if (description) block->length = 80;
    const uint32_t result = description ? registry.GetToolDescription(&node.id, &node.language, block)
                                        : registry.GetToolName(&node.id, &node.language, block);
    if (description && result != WtResult::kOk) block->length = 0;
    // The block is read only after success; a failed call gives an empty string, so a tool without
    // a name or description still stays in the list.
    std::wstring text = result == WtResult::kOk ? TextOfBlock(block) : std::wstring();
    WtFreeTextBlock(block);
    return text;
}

}  // namespace

QvoString ToolDisplayName(uint16_t tool) {
    switch (tool) {
    case WtTool::kSpelling: return Framework::Resources::GetString(L"0f97e25a-8c64-4203-a78c-fd1484feec6e");
    case WtTool::kGrammar:
    case WtTool::kGrammarAlternative: return Framework::Resources::GetString(L"40e3c948-2404-4c15-95b2-c9b6459b38d4");
    case WtTool::kThesaurus: return Framework::Resources::GetString(L"b07a8a30-8b55-4f3a-af13-4d2554cef583");
    }
    // With an empty name, RunTool's message consists of the kToolNotInstalled text alone.
    return QvoString();
}

CwtInterface::CwtInterface(const QvoString& folder)
    : m_library(folder), m_registry(std::make_unique<wtToolRegistryWrap>()), m_window(&HeadlessToolWindow()) {
    // A failed load is not reported here; GetClassObject calls Load again when a library class is
    // asked for.
    if (m_library.Load()) m_library.SetPaths();
}

CwtInterface::~CwtInterface() {
    // The run ends first because the app was given the raw registry pointer. The registry is then
    // released while m_library still exists.
    EndRun();
    m_registry.reset();
}

HRESULT CwtInterface::GetClassObject(const CLSID& classId, uint32_t, void*, const IID& interfaceId, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The window travels as a void pointer to IWtToolWindow, so the receiver must cast it back to
    // exactly that type; interfaceId is not checked for it.
    if (classId == CLSID_WtToolWindow) {
        if (!m_window) return CLASS_E_CLASSNOTAVAILABLE;
        *object = m_window;
        return S_OK;
    }
    if (!m_library.Load()) return CLASS_E_CLASSNOTAVAILABLE;
    return m_library.Interface()->GetClassObject(classId, interfaceId, object);
}

bool CwtInterface::Initialize() {
    if (m_initialized) return true;
    uint32_t flags = 1;
    const uint32_t opened = m_registry->Open(&flags, &m_openResult, this);
    // kOpenedBefore counts as success, and the enumeration goes ahead as after kOk.
    if (opened != WtResult::kOk && opened != WtResult::kOpenedBefore) {
        ShowError(kNotAvailable);
        return false;
    }
    WtToolId* list = nullptr;
    void* second = nullptr;
    uint32_t count = 0;
    const uint32_t listed = m_registry->EnumerateTools(0, 0, 0, 0, 0, &list, &second, &count);
    if (listed == WtResult::kOk && count > 0 && list) BuildToolList(list, count);
    // Both arrays are freed before the results are judged, so the failure returns below need no
    // cleanup. BuildToolList has copied the ids by then.
    WtTaskFree(list);
    WtTaskFree(second);
    if (listed != WtResult::kOk) {
        ShowError(kEnumerationFailed);
        return false;
    }
    if (count == 0) {
        ShowError(kNotAvailable);
        return false;
    }
    // Set only after opening and listing both worked; until then RunTool refuses to start a tool.
    m_initialized = true;
    return true;
}

void CwtInterface::BuildToolList(const WtToolId* entries, uint32_t count) {
    WtLanguagePair interface{0, 0};
    MapWritingToolsLanguage(&interface);
    auto find = [this](uint16_t toolClass, uint16_t number) {
        return std::find_if(m_tools.begin(), m_tools.end(), [&](const WtToolNode& node) {
            return node.id.toolClass == toolClass && node.id.toolNumber == number;
        });
    };
    for (uint32_t i = 0; i < count; ++i) {
        const WtToolId entry = entries[i];
        // Class and number together identify a tool. The first entry of a pair wins and later
        // duplicates are dropped.
        if (find(entry.toolClass, entry.toolNumber) != m_tools.end()) continue;
        void* aux = nullptr;
        WtLanguagePair* languages = nullptr;
        uint32_t languageCount = 0;
        const uint32_t result = m_registry->GetToolLanguages(&entry, &aux, &languages, &languageCount);
        // A tool whose languages can't be read is left out. One that reports zero languages is
        // kept, with its language pair still 0, 0.
        if (result != WtResult::kOk || (languageCount && !languages)) {
            WtTaskFree(aux);
            WtTaskFree(languages);
            continue;
        }
        WtToolNode node;
        node.id = entry;
        // The interface's language (any dialect of it, or none), else English, else the first.
        const WtLanguagePair* chosen = nullptr;
        // A listed dialect of 0 matches every dialect of that language. The interface's own pair
        // is stored, not the listed one, so the dialect is kept: interface (EN, 2) against listed
        // (EN, 0) stores (EN, 2).
        for (uint32_t k = 0; k < languageCount && !chosen; ++k)
            if (languages[k].language == interface.language &&
                (languages[k].dialect == interface.dialect || languages[k].dialect == 0))
                chosen = &interface;
        for (uint32_t k = 0; k < languageCount && !chosen; ++k)
            if (languages[k].language == WtCode('E', 'N')) chosen = &languages[k];
        if (!chosen && languageCount) chosen = &languages[0];
        if (chosen) node.language = *chosen;
        // The arrays may go only now: chosen can point into languages until its pair has been
        // copied into the node.
        WtTaskFree(aux);
        WtTaskFree(languages);
        // Spelling first, then grammar, then the thesaurus, then the rest in registry order.
        auto at = m_tools.end();
        // The position depends on what is already listed, so the result is the same for any
        // registry order. Thesaurus, grammar, spelling arriving in that order give T, then G T,
        // then S G T.
        if (entry.toolClass == 1 && entry.toolNumber == WtTool::kSpelling) {
            at = m_tools.begin();
        } else if (entry.toolClass == 1 && entry.toolNumber == WtTool::kGrammar) {
            auto spelling = find(1, WtTool::kSpelling);
            at = spelling != m_tools.end() ? std::next(spelling) : m_tools.begin();
        } else if (entry.toolClass == 1 && entry.toolNumber == WtTool::kThesaurus) {
            auto grammar = find(1, WtTool::kGrammar), spelling = find(1, WtTool::kSpelling);
            at = grammar != m_tools.end()    ? std::next(grammar)
                 : spelling != m_tools.end() ? std::next(spelling)
                                             : m_tools.begin();
        }
        auto inserted = m_tools.insert(at, node);
        // Asked after the language was chosen, because the node's language is part of the query.
        inserted->name = AskBlock(*m_registry, *inserted, false);
        inserted->description = AskBlock(*m_registry, *inserted, true);
    }
}

std::vector<WtToolId> CwtInterface::ToolIds() const {
    std::vector<WtToolId> ids;
    for (const WtToolNode& node : m_tools) ids.push_back(node.id);
    return ids;
}

// Compares the number alone, not the class, so the first match in list order wins; null when there
// is none. The pointer stays valid while the list grows, since std::list does not move its nodes.
const WtToolNode* CwtInterface::FindTool(uint16_t tool) const {
    for (const WtToolNode& node : m_tools)
        if (node.id.toolNumber == tool) return &node;
    return nullptr;
}

bool CwtInterface::RunTool(uint16_t tool, bool stateDriven, CDrawlibDoc* document) {
    if (!m_initialized) return false;
    // Only the low byte selects the tool: 0x0103 is looked up as 0x03.
    tool &= 0xFF;
    // The keyboard language is asked for only when grammar was requested. Italian switches to the
    // alternative tool if that is listed; otherwise the normal grammar tool is used.
    if (tool == WtTool::kGrammar && SetWritingToolsLanguageFromKeyboard() == WtCode('I', 'T') &&
        FindTool(WtTool::kGrammarAlternative))
        tool = WtTool::kGrammarAlternative;
    const WtToolNode* node = FindTool(tool);
    if (!node) {
        QvoComponent::MessageMgr::ShowError(ToolDisplayName(tool) + Framework::Resources::GetString(kToolNotInstalled));
        return false;
    }
    // The old run ends only once the new tool is known to be listed, so a request for a missing
    // tool leaves the current run alone.
    EndRun();
    m_app = std::make_unique<CwtApp>(m_registry.get(), this);
    if (m_app->Run(node->id, tool, stateDriven, document) != WtResult::kOk) return false;
    // The cast is valid because the node belongs to this object's own non-const list; FindTool
    // merely returns it as const.
    const_cast<WtToolNode*>(node)->started = true;
    return true;
}

void CwtInterface::EndRun() {
    if (!m_app) return;
    // Shutdown comes before destruction. Without a run the method does nothing, so it can be
    // called repeatedly.
    m_app->Shutdown();
    m_app.reset();
}
