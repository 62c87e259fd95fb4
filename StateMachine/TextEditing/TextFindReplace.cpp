/*
 * Finds and replaces text across the text objects of the chosen pages. A find opens the matching
 * text for editing on the canvas with the match selected, and that session's selection is what
 * tells the next request where to go on. A single replace first changes the selection if it is the
 * search text, then finds the next match. Replacing all ends the editing and changes the objects
 * directly in one transaction.
 */
#include "StateMachine/TextEditing/TextFindReplace.h"

#include <cwctype>

#include "AppFrameWork/QZView/WQZView.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextEditStateProc.h"
#include "TextEngine/TextEdit.h"
#include "ToolBase/IDrawStateMachine.h"

namespace {

constexpr const wchar_t* kNothingFound = L"565325d3-2288-491f-93b5-f40bf5b0e6c1";
constexpr const wchar_t* kReplacedAll = L"c7a1b60c-4848-4cf7-970e-c7fc9b5f2980";

bool Shown(const NodeData* data) { return data && !(data->flags & NODE_HIDDEN) && !(data->flags & NODE_LOCKED); }

// The text objects of the pages to search, in tree order: on shown,
// unlocked layers, not hidden or locked themselves.
std::vector<WNodeHandle> SearchedTexts(const CDrawModel& model, const std::vector<int>& pages) {
    // An empty page list means the whole document, from page 1 to the last.
    std::vector<int> order = pages;
    if (order.empty())
        for (int p = 1; p <= model.GetPageCount(); ++p) order.push_back(p);
    std::vector<WNodeHandle> texts;
    for (int index : order) {
        const WNodeHandle page = model.GetPage(index);
        // Indices below 1 are skipped even if the model has a page for them.
        if (!page || index < 1) continue;
        for (const WNodeHandle& layer : model.GetChildren(page)) {
            if (!Shown(model.GetData(layer))) continue;
            // Walks the layer's whole subtree, not just its direct children, so nested texts are
            // found too.
            for (WNodeHandle node = model.GetFirstChild(layer); node; node = model.GetNextInTree(node, layer)) {
                const NodeData* data = model.GetData(node);
                if (Shown(data) && IsTextObjectType(data->objectType) && data->geometry.text.IsSet()) texts.push_back(node);
            }
        }
    }
    return texts;
}

void Show(const wchar_t* resource) { QvoComponent::MessageMgr::ShowInformation(Framework::Resources::GetString(resource)); }

// Opens the text for editing on the canvas with [start, end) selected.
void EditAt(WQZView& view, CDrawlibDoc& document, const WNodeHandle& text, size_t start, size_t end) {
    CDrawModel& model = *document.GetDrawModel();
    // Making the text's layer active is how its page is brought up when another one is showing.
    if (model.GetPageOf(text) != model.GetActivePage()) model.SetActiveLayer(model.GetLayerOf(text));
    TextEditSession* session = TextEditSession::Current();
    if (!session || &session->Document() != &document || session->Frame() != text) {
        // Ends a session on another text before the new state is pushed, as the editing code works
        // with one current session.
        if (session)
            if (IDrawStateMachine* machine = view.GetDrawStateMachine()) machine->SendStateMessage(SM_EXIT, 0, 0, nullptr);
        model.ReplaceSelection({text});
        const GUID editing =
            text.GetObjectType() == OBJ_PARAGRAPH_TEXT ? CStateTextEditBulkText::kStateId : CStateTextEdit::kStateId;
        if (IDrawStateMachine* machine = view.GetDrawStateMachine())
            machine->PushState(editing, text.GetId(), TextEditEnterParam(end, false), SM_ENTER);
        // The pushed state begins its own session on entry, so the pointer held before is out of
        // date.
        session = TextEditSession::Current();
    }
    // Entry may have begun no session, so the selection is set only when the current one really
    // edits this text.
    if (session && session->Frame() == text) session->SetSelection({end, start});
}

// Where the search goes on: after the selection of the text edited now, else from the start.
std::pair<WNodeHandle, size_t> StartOf(const CDrawlibDoc& document) {
    const TextEditSession* session = TextEditSession::Current();
    if (!session || &session->Document() != &document || !session->Content()) return {WNodeHandle(), 0};
    // Continuing from the selection's end keeps a repeated find from stopping at the match it has
    // just selected.
    return {session->Frame(), session->Selection().End()};
}

bool FindNext(WQZView& view, CDrawlibDoc& document, FindReplaceRequest& request) {
    const std::vector<WNodeHandle> texts = SearchedTexts(*document.GetDrawModel(), request.pages);
    if (texts.empty()) return false;
    auto [startText, from] = StartOf(document);
    size_t first = 0;
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == startText) first = i;
    // If the edited text is not among those searched, for instance because it is on another page,
    // the search begins at the first text's start.
    if (!startText || std::find(texts.begin(), texts.end(), startText) == texts.end()) from = 0, startText = WNodeHandle();
    // Once round, and the start text again from its beginning.
    for (size_t step = 0; step <= texts.size(); ++step) {
        const WNodeHandle& text = texts[(first + step) % texts.size()];
        const size_t at = step == 0 ? from : 0;
        const QvoString& chars = CDrawModel::LiveData(text)->geometry.text.get().text;
        const size_t found = FindInText(chars.view(), request.searchText.view(), at, request.matchCase);
        if (found == std::wstring_view::npos) continue;
        EditAt(view, document, text, found, found + request.searchText.length());
        request.found = true, request.current = text;
        return true;
    }
    return false;
}

// The edited text's selection is the search text: it becomes the replacement, as one step.
bool ReplaceSelected(CDrawlibDoc& document, FindReplaceRequest& request) {
    TextEditSession* session = TextEditSession::Current();
    if (!session || &session->Document() != &document || !session->Content()) return false;
    const TextSelection selection = session->Selection();
    const std::wstring_view chars = session->Content()->text.view();
    const std::wstring_view selected = chars.substr(selection.Start(), selection.End() - selection.Start());
    // Equal length and a match at 0 together mean that the whole selection is the search text: a
    // selected "cats" is not replaced for "cat". A bare caret fails on length, since an empty
    // search text was turned away earlier.
    if (selected.size() != request.searchText.length() ||
        FindInText(selected, request.searchText.view(), 0, request.matchCase) != 0)
        return false;
    const bool done = session->Edit(L"Replace Text", [&](TextContent& text, TextSelection& s) {
        ReplaceSelection(text, s, request.replaceText.view());
        return true;
    });
    if (done) ++request.replaced;
    return done;
}

void ReplaceAll(WQZView& view, CDrawlibDoc& document, FindReplaceRequest& request) {
    // The loop below writes to the objects without going through a session, so any running one is
    // ended first.
    if (TextEditSession::Current())
        if (IDrawStateMachine* machine = view.GetDrawStateMachine()) machine->SendStateMessage(SM_EXIT, 0, 0, nullptr);
    CDrawModel& model = *document.GetDrawModel();
    const std::vector<WNodeHandle> texts = SearchedTexts(model, request.pages);
    // No step can be made: nothing is changed.
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextEdit, L"Replace All");
    if (!transaction) return;
    for (const WNodeHandle& node : texts) {
        // Works on a copy, so a text without matches is never written back to the model.
        TextContent text = model.GetData(node)->geometry.text.get();
        int count = 0;
        for (size_t at = FindInText(text.text.view(), request.searchText.view(), 0, request.matchCase);
             at != std::wstring_view::npos;
             at = FindInText(text.text.view(), request.searchText.view(), at, request.matchCase)) {
            TextSelection selection{at + request.searchText.length(), at};
            ReplaceSelection(text, selection, request.replaceText.view());
            // The search goes on behind the inserted text, so a replacement that contains the
            // search text is not matched again. Replacing "a" with "aa" in "aba" gives "aaba" with
            // the caret at 2, then "aabaa" with it at 5, and ends after two.
            at = selection.caret, ++count;
        }
        if (!count) continue;
        request.replaced += count, request.current = node;
        // An artistic text left without characters goes.
        if (text.text.empty() && node.GetObjectType() == OBJ_ARTISTIC_TEXT) model.DeleteNode(node);
        else model.ModifyData(node, [&](NodeData& d) { d.geometry.text = text; });
    }
    // With no match anywhere the transaction is cancelled, so no empty step is left to undo.
    if (!request.replaced) {
        TRACancelTransaction(transaction);
        return;
    }
    model.DeselectAll();
    TRALogTransaction(transaction);
    request.found = true;
}

}  // namespace

size_t FindInText(std::wstring_view text, std::wstring_view search, size_t from, bool matchCase) {
    // `from` is checked before it is subtracted, so the unsigned difference cannot wrap. With 5
    // characters, from 3 and a search of 3, only 2 remain and nothing is found.
    if (search.empty() || from > text.size() || search.size() > text.size() - from) return std::wstring_view::npos;
    for (size_t i = from; i + search.size() <= text.size(); ++i) {
        size_t k = 0;
        // Case is folded one character at a time, so a match is as long as the search text.
        // Callers rely on this when they work out where the match ends.
        while (k < search.size() && (matchCase ? text[i + k] == search[k]
                                               : std::towlower(text[i + k]) == std::towlower(search[k])))
            ++k;
        if (k == search.size()) return i;
    }
    return std::wstring_view::npos;
}

void FindReplaceTextInDocument(WQZView& view, FindReplaceRequest& request) {
    request.found = false, request.replaced = 0;
    CDrawlibDoc* document = view.GetDrawlibDocument();
    if (!document || !document->GetDrawModel() || request.searchText.empty()) {
        Show(kNothingFound);
        return;
    }
    if (request.mode == FindReplaceRequest::kReplaceAll) {
        ReplaceAll(view, *document, request);
        Show(request.replaced ? kReplacedAll : kNothingFound);
        return;
    }
    // The result is not needed here: whether or not the selection was replaced, the search moves
    // on to the next match.
    if (request.mode == FindReplaceRequest::kReplace) ReplaceSelected(*document, request);
    // After a successful replacement the message stays away even if no further match exists,
    // because the request did change something.
    if (!FindNext(view, *document, request) && !request.replaced) Show(kNothingFound);
}
