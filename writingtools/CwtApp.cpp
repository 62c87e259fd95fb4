/*
 * Drives one run of a writing tool. Run builds the document adapter, starts the manager, hands it
 * the host description, the document with its check ranges and the application data, then starts
 * and shows the tool. While the tool runs, the manager calls back to switch tools, fetch the tool
 * window or report the end. Restarting on other text goes through CollectTextToCheck, which works
 * out the ranges again by the same rules as Run. The flags m_showing and m_ending decide whether
 * the end of a run takes effect at once or waits until ShowTool has returned.
 */
#include "writingtools/CwtApp.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "writingtools/CwtDoc.h"
#include "writingtools/CwtInterface.h"
#include "writingtools/ToolWrappers.h"
#include "writingtools/WritingToolsLanguages.h"

namespace {

// Records made for one call, freed after it with what they point to.
struct CallRecords {
    // Works inwards out: what a record points to is freed before the record, since the pointers
    // are lost with it. Each outer pointer may be null, because a call can return before it has
    // made all three records.
    ~CallRecords() {
        if (options) WtTaskFree(options->rangeCodes);
        WtTaskFree(options);
        if (host && host->ranges) {
            if (WtRangeNameTable* table = host->ranges->table) {
                // Runs to the capacity, not the count, so the slot beyond the counted names is
                // covered too.
                for (uint32_t i = 0; table->names && i < table->capacity; ++i) WtFreeTextBlock(table->names[i]);
                WtTaskFree(table->names);
                WtTaskFree(table->codes);
                WtTaskFree(table);
            }
            WtTaskFree(host->ranges);
        }
        WtTaskFree(host);
        if (info) {
            WtTaskFree(info->flags);
            WtTaskFree(info->interfaceLanguage);
            WtFreeTextBlock(info->productName);
            WtFreeTextBlock(info->makerName);
        }
        WtTaskFree(info);
    }
    WtDocumentOptions* options = nullptr;
    WtHostDescription* host = nullptr;
    WtAppInfo* info = nullptr;
};

WtDocumentOptions* MakeOptions(const OfferedRanges& ranges, uint32_t mode) {
    auto* options = static_cast<WtDocumentOptions*>(WtTaskAlloc(sizeof(WtDocumentOptions)));
    if (!options) return nullptr;
    options->mode = mode;
    // One entry more than there are codes, which rangeCount below does not include.
    options->rangeCodes = static_cast<uint32_t*>(WtTaskAlloc(sizeof(uint32_t) * (ranges.codes.size() + 1)));
    // The caller owns nothing until this function returns, so the half-made record is freed here
    // and not by CallRecords.
    if (!options->rangeCodes) {
        WtTaskFree(options);
        return nullptr;
    }
    for (size_t i = 0; i < ranges.codes.size(); ++i) options->rangeCodes[i] = ranges.codes[i];
    options->rangeCount = static_cast<uint32_t>(ranges.codes.size());
    options->defaultRange = ranges.defaultCode;
    return options;
}

// The host description with an empty range-name table: the names are the
// tool window's to show.
WtHostDescription* MakeHostDescription() {
    auto* host = static_cast<WtHostDescription*>(WtTaskAlloc(sizeof(WtHostDescription)));
    if (!host) return nullptr;
    host->version = kWtInterfaceVersion;
    host->first = 16;
    host->second = 20;
    host->one = 1;
    host->ranges = static_cast<WtRangeNames*>(WtTaskAlloc(sizeof(WtRangeNames)));
    // Only the outer record is required. If an inner allocation fails its pointer stays null, and
    // the cleanup in CallRecords tests for that before it looks inside.
    if (host->ranges) {
        host->ranges->kind = 2;
        host->ranges->table = static_cast<WtRangeNameTable*>(WtTaskAlloc(sizeof(WtRangeNameTable)));
        if (WtRangeNameTable* table = host->ranges->table) {
            table->names = static_cast<WtTextBlock**>(WtTaskAlloc(sizeof(WtTextBlock*) * 7));
            table->codes = static_cast<uint32_t*>(WtTaskAlloc(sizeof(uint32_t) * 7));
            table->count = 6;
            table->capacity = 7;
        }
    }
    return host;
}

WtAppInfo* MakeAppInfo(const WtLanguagePair& language) {
    auto* info = static_cast<WtAppInfo*>(WtTaskAlloc(sizeof(WtAppInfo)));
    if (!info) return nullptr;
    info->flags = static_cast<WtAppFlags*>(WtTaskAlloc(sizeof(WtAppFlags)));
    if (info->flags) info->flags->one = info->flags->alsoOne = 1;
    info->interfaceLanguage = static_cast<WtLanguagePair*>(WtTaskAlloc(sizeof(WtLanguagePair)));
    if (info->interfaceLanguage) *info->interfaceLanguage = language;
    return info;
}

CDrawlibDoc* ActiveDocument() { return GetActiveDocument(); }

// There is one current edit session for all documents, so its document is compared: a selection
// made in another document does not count.
bool StreamHasSelection(CDrawlibDoc* document) {
    TextEditSession* session = TextEditSession::Current();
    return session && &session->Document() == document && !session->Selection().Empty();
}

}  // namespace

// The cases go from the narrowest to the widest, and the order matters. The thesaurus gets the
// single word whatever else holds. Text being edited offers the selection range only when
// something is selected, and then starts with it. With no text being edited, a selected text
// object makes the objects range the default, and with nothing selected the whole document is all
// that is left.
OfferedRanges OfferRanges(uint16_t tool, bool textAvailable, bool selection, bool anyTextObjectSelected) {
    if (tool == WtTool::kThesaurus) return {{WtRange::kWord}, WtRange::kWord};
    if (textAvailable && selection)
        return {{WtRange::kWord, WtRange::kSentence, WtRange::kParagraph, WtRange::kObjects, WtRange::kSelection},
                WtRange::kSelection};
    if (textAvailable)
        return {{WtRange::kWord, WtRange::kSentence, WtRange::kParagraph, WtRange::kObjects}, WtRange::kObjects};
    if (anyTextObjectSelected) return {{WtRange::kObjects, WtRange::kDocument}, WtRange::kObjects};
    return {{WtRange::kDocument}, WtRange::kDocument};
}

CwtApp::CwtApp(wtToolRegistryWrap* registry, CwtInterface* host) : m_registry(registry), m_host(host) {}

CwtApp::~CwtApp() { Shutdown(); }

uint32_t CwtApp::Run(const WtToolId& tool, uint16_t number, bool stateDriven, CDrawlibDoc* target) {
    m_language = {};
    MapWritingToolsLanguage(&m_language);
    m_active = m_closingRequested = m_ending = false;
    m_stateDriven = stateDriven;
    CDrawlibDoc* document = target ? target : ActiveDocument();
    m_document = std::make_unique<CwtDoc>(document, number);
    // A manager left from an earlier run is used again; Shutdown is what removes it.
    if (!m_manager) m_manager = std::make_unique<wtToolManagerWrap>();

    uint32_t flags = 0;
    uint32_t result = m_manager->Start(&flags, this, m_registry, m_host);
    if (result != WtResult::kOk) return result;
    // Success alone is not enough: the manager also has to set the lowest flag bit, otherwise the
    // start counts as refused.
    if (!(flags & 1)) return WtResult::kStartRefused;

    // Lives until Run returns, so the records stay valid through ShowTool and are freed on every
    // early return as well.
    CallRecords records;
    records.host = MakeHostDescription();
    if (!records.host) return WtResult::kFailed;
    if ((result = m_manager->SetHostDescription(records.host)) != WtResult::kOk) return result;

    const OfferedRanges ranges = OfferRanges(number, m_document->TextAvailable(), StreamHasSelection(document),
                                             m_document->AnySelected());
    // False without a document, and for the thesaurus when no text is being edited, since it has
    // no word to look up then. The other tools can work on whole objects, so a document is enough
    // for them.
    const bool text = document && (m_document->TextAvailable() || number != WtTool::kThesaurus);
    records.options = MakeOptions(ranges, text ? 2 : 1);
    if (!records.options) return WtResult::kFailed;
    if ((result = m_manager->SetDocument(1, m_document.get(), kWtInterfaceVersion, records.options)) != WtResult::kOk)
        return result;

    records.info = MakeAppInfo(m_language);
    if (!records.info) return 1;
    const std::vector<WtToolId> tools = m_host->ToolIds();
    result = m_manager->StartTool(records.info, &tool, 1, 1, tools.data(), static_cast<uint32_t>(tools.size()),
                                  &m_startToolOut);
    // kToolStarted is a second form of success here; any other result ends the run with m_active
    // still false.
    if (result != WtResult::kOk && result != WtResult::kToolStarted) return result;
    m_active = true;
    m_showing = true;
    result = m_manager->ShowTool();
    m_showing = false;
    // ToolFinished may have come while ShowTool was running. Shutdown deletes the manager, so it
    // has to wait until the manager's own method has returned.
    if (m_ending) Shutdown();
    return result;
}

// Uses the running manager and document adapter, so it refuses unless Run got as far as starting
// the tool. A number outside 1 to 4 stands for the current tool.
bool CwtApp::CollectTextToCheck(uint16_t tool) {
    if (!m_active || !m_manager || !m_document) return false;
    if (tool < 1 || tool > 4) tool = m_document->Tool();
    m_document->Refresh(m_document->Document());
    // Compared before SetTool overwrites the old number. PrepareCurrent comes after SetTool
    // because the adapter prepares the text for the tool number it holds.
    const bool toThesaurus = tool == WtTool::kThesaurus && m_document->Tool() != WtTool::kThesaurus;
    m_document->SetTool(tool);
    if (toThesaurus) m_document->PrepareCurrent();
    CDrawlibDoc* document = m_document->Document();
    const OfferedRanges ranges =
        OfferRanges(tool, m_document->TextAvailable(), StreamHasSelection(document), m_document->AnySelected());
    const bool text = document && (m_document->TextAvailable() || tool != WtTool::kThesaurus);
    CallRecords records;
    records.options = MakeOptions(ranges, text ? 2 : 1);
    return records.options && m_manager->Restart(0x300000, 0, 0, 0, 1, records.options) == WtResult::kOk;
}

// The manager was given a plain pointer to the document adapter, so it is stopped and deleted
// before the adapter goes. A second call finds both gone and only clears the flags again, which
// lets the destructor call it at any time.
void CwtApp::Shutdown() {
    if (m_manager) {
        m_manager->Stop();
        m_manager.reset();
    }
    m_document.reset();
    m_active = m_closingRequested = m_ending = m_stateDriven = false;
}

uint32_t CwtApp::SwitchTool(const WtToolId* tool, uint32_t keepOpen) {
    if (!keepOpen) m_closingRequested = true;
    // Restarts only for a tool numbered 2 to 4 that differs from the current one. The caller gets
    // kOk whether or not the manager accepted the restart.
    if (tool && tool->toolNumber >= 2 && tool->toolNumber <= 4 && m_document &&
        tool->toolNumber != m_document->Tool())
        CollectTextToCheck(tool->toolNumber);
    return WtResult::kOk;
}

uint32_t CwtApp::ToolFinished() {
    // A repeated call while the end is already pending is answered with kOk and changes nothing.
    if (!m_active || m_ending) return WtResult::kOk;
    m_ending = true;
    // Called from inside the manager's ShowTool, the run ends when that
    // returns (Run); otherwise at once.
    if (!m_showing) Shutdown();
    return WtResult::kOk;
}

uint32_t CwtApp::GetToolWindow(IWtToolWindow** window) {
    if (!window || !m_host) return WtResult::kUnsupported;
    void* object = nullptr;
    if (m_host->GetClassObject(CLSID_WtToolWindow, 0, nullptr, IID_IUnknown, &object) != S_OK || !object)
        return WtResult::kUnsupported;
    *window = static_cast<IWtToolWindow*>(object);
    return WtResult::kOk;
}

uint32_t CwtApp::ForwardToToolManager(uint32_t code, void* data) {
    return m_manager ? m_manager->Forward(code, data) : 0;
}
