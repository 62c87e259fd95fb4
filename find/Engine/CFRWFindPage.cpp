/*
 * Walks the objects that FindMatcher collects into the results list, selecting them singly or
 * together and replacing properties in them. Step, FindAll, Replace and ReplaceAll open alike:
 * they read the journal for changes, switch to the requested document if it isn't the one
 * searched, and search again when restart is set. The current match is shared by the whole
 * process, while results, pages and flags belong to one engine. Changes by others set
 * documentChanged, which makes the results suspect; the engine's own changes are skipped in the
 * journal so that they don't. Replacing relies on stepping to move from match to match.
 */
#include "find/Engine/CFRWFindPage.h"

#include <algorithm>

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "ResourceLib/Resources.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/FindReplaceStep.h"
#include "find/Engine/PageList.h"

namespace {

constexpr const wchar_t* kOutOfDate = L"aee56b12-893c-4986-8a8d-7b9292f6e46b";
constexpr const wchar_t* kNoPagesWarning = L"e7724fae-2973-4551-a912-1511764082a3";
constexpr const wchar_t* kNoMatchWarning = L"c8212561-4f1c-4e42-af02-f067a158551e";
constexpr const wchar_t* kOutsideEditMode = L"9237846f-df16-4fb4-b449-a95cab2c7c4a";
// Names the warning for WarningManager, which can switch it off; it isn't a key for Text like its
// neighbours.
constexpr const wchar_t* kOutsideEditModeWarning = L"FindObjectsOutsideOfCurrentEditModeWin";
constexpr const wchar_t* kTakeOutOfCradlets = L"c9b31c15-a51f-4830-95a8-f3fe5dce4238";
constexpr const wchar_t* kLockedMatch = L"57a74468-5202-4d0f-81a3-de6536a82bcc";
constexpr const wchar_t* kProductName = L"d6fc1f0f-664a-4932-ae3d-e9f86797914e";
// A transaction kind the engine's own bookkeeping logs, which never makes
// the results out of date.
constexpr int kIgnoredTransaction = 34;

QvoString Text(const wchar_t* key) { return Framework::Resources::GetString(key); }

CDrawlibDoc* ActiveDocument() {
    WQZDoc* active = GetActiveDocument();
    return active;
}

CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

bool IsLocked(const WNodeHandle& node) {
    // A node without live data counts as locked, so callers that skip locked nodes skip deleted
    // ones too.
    const NodeData* data = CDrawModel::LiveData(node);
    return !data || (data->flags & NODE_LOCKED) || data->lockKind == LOCK_ALL;
}

// The cradlets that hold the node, innermost first.
std::vector<WNodeHandle> CradletsOf(const CDrawModel& model, const WNodeHandle& node) {
    std::vector<WNodeHandle> chain;
    // Ancestors that aren't containers are passed over, not treated as the end of the chain.
    for (WNodeHandle up = model.GetParent(node); !up.IsNull(); up = model.GetParent(up))
        if (IsContainer(model, up)) chain.push_back(up);
    return chain;
}

void LeaveEditLevels(CDrawlibDoc* document) {
    if (document) EditContentsLevels::FinishAllEditContents(*document);
}

void GoToPageOf(CDrawlibDoc* document, const WNodeHandle& node) {
    const int page = PAGE_GetPageNums(document, node);
    // A node without a page number of its own, 0 or less, leaves the active page alone.
    if (page > 0 && page != GetActivePageNumber(document)) SetActivePageNumber(document, page);
}

}  // namespace

CFRWFindPage::CFRWFindPage(bool replace, bool selection) : replaceForm(replace), selectionOnly(selection) {}

CFRWFindPage::~CFRWFindPage() = default;

WNodeHandle& CFRWFindPage::CurrentMatch() {
    // One static handle serves every engine, so a search in one engine also resets the position of
    // another. Callers hold the reference and see it change while they step.
    static WNodeHandle current;
    return current;
}

void CFRWFindPage::OnTransaction(int code) {
    // The flag stays set until a new search clears it, however many changes follow.
    if (!documentChanged && code != kIgnoredTransaction) documentChanged = true;
}

CDrawlibDoc* CFRWFindPage::LiveDocument() const {
    // The stored pointer may outlive its document, so the root handle is checked before the
    // pointer is given out. Use this instead of the field wherever the document is to be
    // dereferenced.
    return document && CDrawModel::IsAlive(m_documentRoot) ? document : nullptr;
}

void CFRWFindPage::Remember(CDrawlibDoc* searched) {
    document = searched;
    m_documentRoot = searched && searched->GetDrawModel() ? searched->GetDrawModel()->GetRoot() : WNodeHandle();
    // Entries already in the journal are older than the coming search and must not count as
    // changes, so reading starts at its present end.
    m_journalSeen = searched && searched->GetTransactionMgr() ? searched->GetTransactionMgr()->GetJournal().size() : 0;
}

void CFRWFindPage::NoteChanges() {
    CDrawlibDoc* searched = LiveDocument();
    if (!searched || !searched->GetTransactionMgr()) return;
    const auto& journal = searched->GetTransactionMgr()->GetJournal();
    // Only entries past the mark are read: with a mark of 10 and 13 entries, those are 10, 11 and
    // 12. If the journal has become shorter, the loop does nothing and the mark moves back to the
    // new end.
    for (size_t i = m_journalSeen; i < journal.size(); ++i) {
        const auto event = journal[i].event;
        if (event == TransactionJournalEntry::Logged || event == TransactionJournalEntry::Undone ||
            event == TransactionJournalEntry::Redone)
            OnTransaction(journal[i].type);
    }
    m_journalSeen = journal.size();
}

void CFRWFindPage::SkipOwnChanges() {
    CDrawlibDoc* searched = LiveDocument();
    // Moves the mark without reporting the entries. Changes by others that are still unread would
    // be lost too, so call NoteChanges before starting a change of the engine's own.
    if (searched && searched->GetTransactionMgr()) m_journalSeen = searched->GetTransactionMgr()->GetJournal().size();
}

// Reading the journal can set documentChanged, so the flag is cleared only after it. The current
// match is dropped because it belonged to the previous results.
void CFRWFindPage::Rebuild(bool clearChanged) {
    FindMatcher::Start(*this, *CFindInfo::GetFindInstance(0));
    restart = false;
    // Changes before this search are in its results.
    NoteChanges();
    if (clearChanged) documentChanged = false;
    CurrentMatch() = WNodeHandle();
}

void CFRWFindPage::Status(CDrawlibDoc* searched) {
    // Null or a document of another type gives null from the cast, and the status bar is left as
    // it is.
    if (auto* document = dynamic_cast<WQZDoc*>(searched)) SetSelectionStatusText(document);
}

bool CFRWFindPage::AskOutOfDate() {
    QvoString text = Text(kOutOfDate);
    text.Replace(L"%s", Text(kProductName));
    return Framework::MessageBoxW::Show(text, QvoString(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CFRWFindPage::ShowNoMatchWarning() const {
    Framework::MessageBoxW::Show(Text(pages.empty() ? kNoPagesWarning : kNoMatchWarning), QvoString(), MB_OK | MB_ICONWARNING);
}

bool CFRWFindPage::HasResult(const WNodeHandle& node) const {
    return std::find(results.begin(), results.end(), node) != results.end();
}

bool CFRWFindPage::IsValid(const WNodeHandle& node) const {
    CDrawModel* model = ModelOf(LiveDocument());
    return model && model->Contains(node);
}

bool CFRWFindPage::Accepts(const WNodeHandle& node) {
    // The criteria are tested again at the time of the step, since an object may have been edited
    // or deleted after it was collected.
    return IsValid(node) && FindMatcher::MatchObject(*this, node, *CFindInfo::GetFindInstance(0));
}

void CFRWFindPage::BuildResults() {
    CDrawlibDoc* searched = ActiveDocument();
    // With no active document, the one searched last is used if it still lives.
    if (!searched) searched = LiveDocument();
    if (!ModelOf(searched)) return;
    Remember(searched);
    CurrentMatch() = WNodeHandle();
    Rebuild(false);
    searched->GetDrawModel()->DeselectAll();
    restart = stepping = documentChanged = false;
    // Moves the mark past whatever was logged meanwhile. This can set the flag just cleared, hence
    // the second reset after it.
    NoteChanges();
    documentChanged = false;
}

void CFRWFindPage::SetSearchPagesOfActiveDocument(int mode, const QvoString& pageText) {
    if (CDrawlibDoc* active = ActiveDocument()) SetSearchPages(active, mode, pageText);
}

void CFRWFindPage::SetSearchPages(CDrawlibDoc* searched, int mode, const QvoString& pageText) {
    if (!ModelOf(searched)) return;
    // The pages are that document's: it becomes the one searched.
    if (searched != LiveDocument()) {
        Remember(searched);
        restart = true;
    }
    std::vector<int> list = SearchPageList(searched, mode, pageText);
    // An unchanged list asks for no new search, so results and the current position survive a
    // repeated call with the same pages.
    if (list != pages) {
        pages = std::move(list);
        restart = true;
    }
}

void CFRWFindPage::SelectMatch(const WNodeHandle& node, bool leaveEditLevels) {
    CDrawlibDoc* searched = LiveDocument();
    CDrawModel* model = ModelOf(searched);
    if (!model) return;
    if (leaveEditLevels) LeaveEditLevels(searched);
    const std::vector<WNodeHandle> cradlets = CradletsOf(*model, node);
    // Read after the edit levels were left, so that it holds only the cradlets that are still
    // open.
    const std::vector<WNodeHandle> open = EditContentsStack(*model);
    // The chain runs from the innermost outwards, so it is walked backwards to enter the outermost
    // first. For a node in B inside A, with A already open, only B is entered.
    for (auto it = cradlets.rbegin(); it != cradlets.rend(); ++it) {
        if (std::find(open.begin(), open.end(), *it) != open.end()) continue;
        // StartEditContents is given only the document, so the cradlet to enter is passed on as
        // the sole selection.
        model->ReplaceSelection({*it});
        EditContentsLevels::StartEditContents(*searched);
    }
    model->ReplaceSelection({node});
    restart = false;
}

// The caller must have made sure that the searched document has a model, since it is used here
// without a check. Step does so before it gets here.
void CFRWFindPage::Show(const WNodeHandle& node, bool stay, bool enterCradlets) {
    CDrawlibDoc* searched = LiveDocument();
    CDrawModel* model = ModelOf(searched);
    const bool editing = GetEditContentsLevel(*model) >= 0;
    const int page = PAGE_GetPageNums(searched, node);
    // The page is turned only outside edit mode and never when staying, so ReplaceAll can run
    // through its matches without changing pages.
    if (!editing && !stay && page != GetActivePageNumber(searched)) {
        LeaveEditLevels(searched);
        GoToPageOf(searched, node);
    }
    model->DeselectAll();
    if (enterCradlets)
        SelectMatch(node, true);
    else
        model->Select(node);
    SkipOwnChanges();
}

void CFRWFindPage::FindNext(bool stay) { Step(true, stay); }

void CFRWFindPage::FindPrevious() { Step(false, false); }

// Each pass of the loop shows a match, drops a stale result, searches again, wraps around or gives
// up. Dropping shortens the list, so a run of stale results can't keep it going.
void CFRWFindPage::Step(bool forward, bool stay) {
    CDrawlibDoc* searched = ActiveDocument();
    if (!searched) searched = LiveDocument();
    if (!ModelOf(searched)) return;
    // Every way out refreshes the status bar.
    struct StatusAtEnd {
        CFRWFindPage* engine;
        CDrawlibDoc* document;
        ~StatusAtEnd() { engine->Status(document); }
    } status{this, searched};
    // Must come before Remember, which moves the journal mark to the other document.
    NoteChanges();
    if (searched != LiveDocument()) {
        restart = true;
        Remember(searched);
    }
    searched->GetDrawModel()->DeselectAll();
    stepping = true;
    if (restart) Rebuild(false);
    WNodeHandle& current = CurrentMatch();
    // The neighbour of a result in the direction of the step, and against it.
    auto ahead = [&](std::list<WNodeHandle>::iterator at) {
        if (forward) return std::next(at) == results.end() ? WNodeHandle() : *std::next(at);
        return at == results.begin() ? WNodeHandle() : *std::prev(at);
    };
    auto behind = [&](std::list<WNodeHandle>::iterator at) {
        if (forward) return at == results.begin() ? WNodeHandle() : *std::prev(at);
        return std::next(at) == results.end() ? WNodeHandle() : *std::next(at);
    };
    bool wrapped = false;
    // Each stale result is dropped and the step goes on, in a loop rather
    // than once more per result.
    for (;;) {
        if (results.empty()) {
            // Without changes an empty list is final. After changes it may be out of date, so the
            // user can have the search repeated; declining ends the step without a warning.
            if (!documentChanged) {
                ShowNoMatchWarning();
            } else if (AskOutOfDate()) {
                Rebuild(true);
                if (!results.empty()) continue;
                ShowNoMatchWarning();
            }
            return;
        }
        auto at = std::find(results.begin(), results.end(), current);
        // Stays null when the current match is the last one in this direction or is no longer in
        // the list. Both are then handled as having passed the end.
        WNodeHandle found;
        if (current.IsNull())
            found = forward ? results.front() : results.back();
        else if (at != results.end())
            found = ahead(at);
        if (!found.IsNull()) {
            if (!Accepts(found)) {
                auto place = std::find(results.begin(), results.end(), found);
                // The step resumes from the result before the stale one. With A, B, C, the current
                // match A and B stale, it goes back to A, erases B and finds C next. If there is
                // none before it, current becomes null and the next pass starts from the end of
                // the list again. The neighbour has to be read before the erase invalidates the
                // iterator.
                current = behind(place);
                results.erase(place);
                continue;
            }
            current = found;
            // Stepping back always enters the match's cradlets.
            Show(found, stay, forward ? selectInsideCradlets : true);
            return;
        }
        // The end was passed.
        if (documentChanged) {
            // Declining clears the current match, so the next step starts over with the old
            // results. Accepting searches again and goes on from the first or last new result.
            if (!AskOutOfDate()) {
                current = WNodeHandle();
                return;
            }
            Rebuild(true);
            continue;
        }
        // A null match makes the next pass start at the front or back. When staying, it is also
        // the sign that ends the loop of ReplaceAll.
        current = WNodeHandle();
        // Wrap around once to the first (last) result; staying never wraps.
        if (stay || wrapped) return;
        wrapped = true;
    }
}

void CFRWFindPage::FindAll(CDrawlibDoc* given) {
    CDrawlibDoc* searched = given ? given : ActiveDocument();
    if (!ModelOf(searched)) return;
    CDrawModel& model = *searched->GetDrawModel();
    CurrentMatch() = WNodeHandle();
    NoteChanges();
    if (searched != LiveDocument()) {
        Remember(searched);
        restart = true;
    }
    // Unlike a step, this searches again after changes without asking.
    if (restart || documentChanged) Rebuild(true);
    const std::vector<WNodeHandle> stack = EditContentsStack(model);
    const WNodeHandle edited = stack.empty() ? WNodeHandle() : stack.back();
    const int editedPage = edited.IsNull() ? 0 : PAGE_GetPageNums(searched, edited);
    // Put back only if the user cancels.
    const std::vector<WNodeHandle> saved = model.GetSelection();
    model.DeselectAll();
    if (results.empty()) {
        ShowNoMatchWarning();
    } else {
        bool warned = false, asked = false, takeOut = false;
        std::vector<WNodeHandle> chosen;
        for (const WNodeHandle& result : results) {
            if (!edited.IsNull() && PAGE_GetPageNums(searched, result) != editedPage) {
                if (!warned && Framework::WarningManager::GetWarningEnabled(kOutsideEditModeWarning))
                    Framework::MessageBoxW::Show(Text(kOutsideEditMode), QvoString(), MB_OK | MB_ICONWARNING, kOutsideEditModeWarning);
                // Set even if the warning is switched off, so the question is settled once per run
                // and not for each result on another page.
                warned = true;
                continue;
            }
            if (result.IsNull() || IsLocked(result) || !model.Contains(result)) continue;
            std::vector<WNodeHandle> cradlets = CradletsOf(model, result);
            // Only the cradlets inside the one being edited count.
            if (!edited.IsNull()) {
                // Erases from the edited cradlet outwards. A chain of C, B, A with B being edited
                // leaves C; if the edited one isn't in the chain, nothing is erased.
                auto inside = std::find(cradlets.begin(), cradlets.end(), edited);
                cradlets.erase(inside, cradlets.end());
            }
            if (!cradlets.empty()) {
                if (std::any_of(cradlets.begin(), cradlets.end(), IsLocked)) continue;
                // Asked at the first result inside a cradlet, and the answer holds for the rest.
                // Nothing has been extracted before the question, so cancelling only has to
                // restore the selection.
                if (!asked) {
                    asked = true;
                    const int answer = Framework::MessageBoxW::Show(Text(kTakeOutOfCradlets), QvoString(), MB_YESNOCANCEL | MB_ICONQUESTION);
                    if (answer == IDCANCEL) {
                        model.ReplaceSelection(saved);
                        stepping = false;
                        return;
                    }
                    takeOut = answer == IDYES;
                }
                if (!takeOut) continue;
                // Each cradlet from the innermost out gives its contents back.
                for (const WNodeHandle& cradlet : cradlets) {
                    model.ReplaceSelection({cradlet});
                    DocumentContainers::ExtractContents(*searched);
                }
                model.DeselectAll();
            }
            bool grouped = false;
            // Climbs through directly nested groups and stops at the first parent of another type.
            // A result inside a group that is a link control is left out of the selection.
            for (WNodeHandle up = model.GetParent(result); !up.IsNull(); up = model.GetParent(up)) {
                const NodeData* data = model.GetData(up);
                if (!data || data->treeType != TREE_GROUP) break;
                if (LNKIsLinkControl(searched, up)) grouped = true;
            }
            if (grouped) continue;
            // Collected and selected in one go at the end, because extracting contents replaces
            // the selection along the way.
            chosen.push_back(result);
        }
        if (chosen.empty())
            ShowNoMatchWarning();
        else
            model.SelectMany(chosen);
    }
    SkipOwnChanges();
    Status(searched);
    stepping = false;
}

bool CFRWFindPage::ReplaceIn(const WNodeHandle& node) {
    CFindInfo* search = CFindInfo::GetFindInstance(0);
    bool replaced = false;
    // Without propertyReplacement only the outline colour path runs, and the bits filled in by the
    // matcher are handed on to it. Otherwise the whole object must match, and its type decides
    // between text attributes and outline properties.
    if (!propertyReplacement) {
        std::uint32_t bits = 0;
        if (!FindMatcher::MatchPropertyGroups(*this, bits, node, *search)) return false;
        replaced = ReplaceOutlineColor(*this, node, *CFindInfo::GetReplaceInstance(), *search, bits);
    } else {
        if (!FindMatcher::MatchObject(*this, node, *search)) return false;
        const NodeData* data = CDrawModel::LiveData(node);
        const bool text = data && IsTextObjectType(data->objectType);
        replaced = text ? ReplaceTextAttributes(*this, node, *CFindInfo::GetReplaceInstance(), *search)
                        : ReplaceOutlineProperties(*this, node, *CFindInfo::GetReplaceInstance());
    }
    // Without this, the replacement would count as a change by others, and the step that reaches
    // the end would ask whether to search again.
    SkipOwnChanges();
    return replaced;
}

void CFRWFindPage::Replace(CDrawlibDoc* given) {
    CDrawlibDoc* searched = given ? given : ActiveDocument();
    if (!ModelOf(searched)) return;
    NoteChanges();
    if (searched != LiveDocument()) {
        Remember(searched);
        restart = true;
    }
    if (restart) Rebuild(false);
    WNodeHandle& current = CurrentMatch();
    CDrawModel& model = *searched->GetDrawModel();
    // Replaces only if the current match is still selected; if the user has selected something
    // else, the call just finds the next match. A selection without a current match also leads
    // only to a search.
    if (model.GetSelectionCount() > 0) {
        if (current.IsNull()) {
            FindNext(false);
            return;
        }
        if (!IsLocked(current) && model.IsSelected(current)) {
            CTransactionGrouper group(searched->GetTransactionMgr(), Text(L"c6f2cf5e-4b6a-4c64-92b3-8f5b9b1a4e0b"));
            group.Start();
            ReplaceIn(current);
            group.Commit();
            // ReplaceIn has already moved the mark, but the commit comes later, and anything it
            // logs has to be skipped as well.
            SkipOwnChanges();
        }
    }
    if (!current.IsNull() && IsLocked(current)) Framework::MessageBoxW::Show(Text(kLockedMatch), QvoString(), MB_OK | MB_ICONWARNING);
    FindNext(false);
}

void CFRWFindPage::ReplaceAll(CDrawlibDoc* given) {
    CDrawlibDoc* searched = given ? given : ActiveDocument();
    if (!ModelOf(searched)) return;
    WNodeHandle& current = CurrentMatch();
    // A copy, while current refers to the shared handle that stepping changes. Every way out from
    // here puts it back.
    const WNodeHandle remembered = current;
    current = WNodeHandle();
    NoteChanges();
    if (searched != LiveDocument()) {
        Remember(searched);
        restart = true;
    }
    if (restart) Rebuild(false);
    restart = false;
    // Finds the first match before the transaction group is opened, so a run without matches
    // leaves before starting a group.
    FindNext(false);
    CDrawModel& model = *searched->GetDrawModel();
    if (model.GetSelectionCount() == 0 || current.IsNull()) {
        current = remembered;
        return;
    }
    CTransactionGrouper group(searched->GetTransactionMgr(), Text(L"7d1c3b8e-2f0a-4d8e-9a61-5c2e4f7b9d13"));
    group.Start();
    // While replacing, matches are selected where they are without entering their cradlets. The
    // flag must be set again afterwards, as later forward steps read it.
    selectInsideCradlets = false;
    // Ends because a staying step never wraps and leaves a null match after the last result.
    // Locked matches are passed over without a message.
    while (!current.IsNull()) {
        if (!IsLocked(current) && model.IsSelected(current)) ReplaceIn(current);
        FindNext(true);
    }
    group.Commit();
    SkipOwnChanges();
    selectInsideCradlets = true;
    current = remembered;
}

namespace {

struct EngineFactoryInstaller {
    EngineFactoryInstaller() {
        InstallFindPageFactory([](bool replaceForm, bool selectionOnly) {
            return std::shared_ptr<IFRWFindPage>(std::make_shared<CFRWFindPage>(replaceForm, selectionOnly));
        });
    }
};
// Its constructor installs the factory during static initialisation, so other code can create the
// engine through the IFRWFindPage interface without naming the class.
EngineFactoryInstaller s_installEngineFactory;

}  // namespace
