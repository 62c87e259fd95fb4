/*
 * Inserts pages before or after a reference page, with the size taken from the document's
 * preferences. The dialog and the relative insertion both fill an InsertRecord through
 * PrepareInsertRecord, which refuses when the page limit is reached, while InsertPagesAtNode finds
 * its page from a node. The direct insertions meet in the static InsertPages, which hands the work
 * to the engine function of the same name.
 */
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "Math/Rounding.h"
#include "Math/Units.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Desktop.h"
#include "datasources/PageData/PageDataSource.h"
#include "datasources/PageData/PageOperations.h"

namespace {

constexpr int kBeforeCurrent = -3;
// The message with which a nested state leaves for a page change.
constexpr uint32_t kPageChangedMessage = 16385;

// The reference page of an insertion from the current spread: the left-hand
// page before it, the right-hand one after it, the other where it has none.
int SpreadReference(WQZDoc* document, bool before) { return SpreadReferencePage(CurrentSpread(document), before); }

// The states of the two shape-drawing tools that keep an unfinished step
// while pages are inserted.
bool IsShapeDrawingState(IDrawState* state) {
    if (!state) return false;
    const uint32_t number = StateNumberFromGuid(state->Identifier());
    return number == 100 || number == 101;
}

}  // namespace

bool WQZDoc::PrepareInsertRecord(WQZDoc* document, int code, InsertRecord& record) {
    // A null document is treated as a full one, so it is refused here before anything reads it.
    const int pages = document ? PAGE_GetNumPages(document) : CDrawModel::kMaxPages;
    if (pages >= CDrawModel::kMaxPages) {
        MessageBeep(0);
        return false;
    }
    const CDocPrefs& prefs = document->GetDocPrefs();
    record.fourth = 1;
    // Any code other than kBeforeCurrent means after, such as the -4 that InsertPagesRelative
    // passes.
    record.before = code == kBeforeCurrent ? 1 : 0;
    // Facing pages are added in pairs if there is room: two below the limit gives 2, one below it
    // gives 1.
    record.count = prefs.GetFacingPages() && pages < CDrawModel::kMaxPages - 1 ? 2 : 1;
    record.width = int(Math::RoundHalfAway(prefs.GetPageWidth()));
    record.height = int(Math::RoundHalfAway(prefs.GetPageHeight()));
    record.paperType = prefs.GetPaperType();
    record.page = SpreadReference(document, record.before != 0);
    return true;
}

void WQZDoc::ShowInsertPageDialog(WQZDoc* document, int code) {
    InsertRecord record;
    if (!PrepareInsertRecord(document, code, record)) return;
    auto* pages = FindDataSource<WPageDataSource>(document->GetOwnDataContext());
    if (!pages) return;
    // The dialog's values must be set before it runs.
    pages->PrepareInsertPage(record.count, record.before != 0, record.page);
    pages->RunInsertPageDialog();
}

bool WQZDoc::InsertPages(WQZDoc* document, int page, bool before, int fourth, int count, int flag) {
    (void)fourth, (void)flag;  // the page step has no use for them
    if (!document) return false;
    // Page -1 stands for the current spread, resolved to its left or right page by the direction.
    if (page == -1) page = SpreadReference(document, before);
    const CDocPrefs& prefs = document->GetDocPrefs();
    // The preferences are in internal units and are converted here. The last value marks
    // landscape, which a square page is not.
    const PageProperties size{DocUnits::FromInternal(prefs.GetPageWidth()),
                              DocUnits::FromInternal(prefs.GetPageHeight()),
                              prefs.GetPageWidth() > prefs.GetPageHeight()};
    // The leading :: is needed, as the bare name would find this member instead.
    return ::InsertPages(document, page, before, count, &size);
}

bool WQZDoc::InsertPagesRelative(bool before, int flag) {
    InsertRecord record;
    if (!PrepareInsertRecord(this, before ? kBeforeCurrent : -4, record)) return false;
    IDrawStateMachine* machine = SMGetActiveStateMachine();
    // A depth above 1 means that a state is nested on the drawing tool. It is sent the page change
    // message before the pages are inserted.
    if (PAGE_GetCurrentPage(this) && machine && IsShapeDrawingState(machine->GetActiveBaseState()) &&
        machine->GetStackDepth() > 1)
        machine->SendStateMessage(kPageChangedMessage, 0, 0, nullptr);
    return InsertPages(this, record.page, record.before != 0, record.fourth, record.count, flag);
}

bool WQZDoc::InsertPagesAtNode(const WNodeHandle& node, bool before, int count) {
    CDrawModel* model = GetDrawModel();
    const int page = model ? model->GetPageIndex(model->GetPageOf(node)) : 0;
    // Without a model the page is 0 and is refused. The check also keeps -1 from being taken as
    // the current spread.
    return page >= 1 && InsertPages(this, page, before, 0, count, 0);
}
