// The tool registry: the tools whose data the data folder holds.
#include <cstring>
#include <string>
#include <vector>

#include "LibraryObjects.h"
#include "Spelling/GrammarChecker.h"
#include "Spelling/SpellChecker.h"
#include "Spelling/Thesaurus.h"

namespace WtLib {

namespace {

// An empty result covers both a tool without language data and a tool number not handled here.
// EnumerateTools relies on that to decide which tools to list, and nothing is cached, so each call
// asks again.
std::vector<std::string> LanguagesOf(uint16_t tool) {
    if (tool == WtTool::kSpelling) return Spelling::SpellingLanguages(DataFolder());
    if (tool == WtTool::kThesaurus) return Spelling::ThesaurusLanguages(DataFolder());
    if (tool == WtTool::kGrammar) return Spelling::GrammarLanguages(DataFolder());
    return {};
}

// Returns nullptr for any other tool number, which FillBlock turns into kFailed.
const char* NameOf(uint16_t tool) {
    return tool == WtTool::kSpelling    ? "Spelling"
           : tool == WtTool::kThesaurus ? "Thesaurus"
           : tool == WtTool::kGrammar   ? "Grammar"
                                        : nullptr;
}

// Null text is how GetToolName and GetToolDescription report an unknown tool, so it must be tested
// before strlen. The length passed on leaves out the terminating zero: "Grammar" gives 7.
uint32_t FillBlock(WtTextBlock* block, const char* text) {
    if (!block || !text) return WtResult::kFailed;
    block->encoding = WtEncoding::kMultibyte;
    return WtSetTextBlock(*block, text, static_cast<uint32_t>(std::strlen(text))) ? WtResult::kOk : WtResult::kFailed;
}

class ToolRegistry final : public Counted<wtToolRegistry> {
public:
    ToolRegistry() : Counted(IID_WtToolRegistry) {}

    // There is no state to set up, so opening always succeeds; the result pointer is optional.
    uint32_t Open(uint32_t*, uint32_t* openResult) override {
        if (openResult) *openResult = 0;
        return WtResult::kOk;
    }
    uint32_t EnumerateTools(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, WtToolId** list, void** second,
                            uint32_t* count) override {
        if (!list || !count) return WtResult::kFailed;
        std::vector<WtToolId> tools;
        // This order is the order callers see. With data for spelling and thesaurus but not
        // grammar, the list holds kSpelling then kThesaurus, and the count is 2.
        for (uint16_t tool : {WtTool::kSpelling, WtTool::kGrammar, WtTool::kThesaurus})
            if (!LanguagesOf(tool).empty()) tools.push_back({1, tool});
        *list = static_cast<WtToolId*>(WtTaskAlloc(sizeof(WtToolId) * (tools.size() ? tools.size() : 1)));
        // At least one element is requested even for an empty list, so null here means a failed
        // allocation. The count is left unwritten in that case.
        if (!*list) return WtResult::kOutOfMemory;
        // An empty vector may return null from data(), which memcpy must not be given even for
        // zero bytes.
        if (!tools.empty()) std::memcpy(*list, tools.data(), sizeof(WtToolId) * tools.size());
        if (second) *second = nullptr;
        *count = static_cast<uint32_t>(tools.size());
        return WtResult::kOk;
    }
    // An unknown tool yields kOk with a count of 0, unlike GetToolName, which fails. On success
    // the array is left to the caller, as nothing here keeps or frees it.
    uint32_t GetToolLanguages(const WtToolId* tool, void** aux, WtLanguagePair** languages,
                              uint32_t* count) override {
        if (!tool || !languages || !count) return WtResult::kFailed;
        const std::vector<std::string> names = LanguagesOf(tool->toolNumber);
        *languages = static_cast<WtLanguagePair*>(WtTaskAlloc(sizeof(WtLanguagePair) * (names.size() + 1)));
        // The extra element keeps the request above zero bytes when there are no languages. It is
        // never filled or counted: three names allocate four pairs and report 3.
        if (!*languages) return WtResult::kOutOfMemory;
        for (size_t i = 0; i < names.size(); ++i) (*languages)[i] = PairOfLanguageName(names[i]);
        if (aux) *aux = nullptr;
        *count = static_cast<uint32_t>(names.size());
        return WtResult::kOk;
    }
    // The language pair is ignored, so the name is the same English text for every language.
    uint32_t GetToolName(const WtToolId* tool, const WtLanguagePair*, WtTextBlock* name) override {
        return tool ? FillBlock(name, NameOf(tool->toolNumber)) : WtResult::kFailed;
    }
    uint32_t GetToolDescription(const WtToolId* tool, const WtLanguagePair*, WtTextBlock* description) override {
        if (!tool) return WtResult::kFailed;
        // The final nullptr makes FillBlock fail for an unknown tool, leaving the block untouched.
        return FillBlock(description, tool->toolNumber == WtTool::kSpelling    ? "Checks the spelling of words"
                                      : tool->toolNumber == WtTool::kThesaurus ? "Offers words of the same meaning"
                                      : tool->toolNumber == WtTool::kGrammar   ? "Flags sentences it cannot parse"
                                                                               : nullptr);
    }
    uint32_t Reserved6() override { return WtResult::kUnsupported; }
    uint32_t Reserved8() override { return WtResult::kUnsupported; }
    uint32_t Reserved9() override { return WtResult::kUnsupported; }
    uint32_t Reserved10() override { return WtResult::kUnsupported; }
    uint32_t Reserved11() override { return WtResult::kUnsupported; }
    uint32_t Reserved12() override { return WtResult::kUnsupported; }
    uint32_t Reserved13() override { return WtResult::kUnsupported; }
    uint32_t Reserved15() override { return WtResult::kUnsupported; }
    uint32_t Reserved16() override { return WtResult::kUnsupported; }
    uint32_t Reserved17() override { return WtResult::kUnsupported; }
    uint32_t Reserved18() override { return WtResult::kUnsupported; }
    uint32_t Reserved19() override { return WtResult::kUnsupported; }
};

}  // namespace

// The class sits in an unnamed namespace, so other source files can create a registry only through
// this function.
wtToolRegistry* NewToolRegistry() { return new ToolRegistry(); }

}  // namespace WtLib
