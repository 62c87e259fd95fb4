/*
 * Replaces a document's preset guidelines with the set a description lays out, and keeps that
 * description as text in the root node's properties. Apply walks the tree to delete the old
 * guidelines, creates the new ones and stores the text once that has succeeded. After a page
 * set-up the text is parsed back, laid out for the current page and compared with the guidelines
 * present; Apply runs again only if they differ.
 */
#include "AppFunctionalCore/PresetGuidelineCommands/PresetGuidelineCommands.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <sstream>
#include <tuple>
#include <vector>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

constexpr int kUnexpectedNodeError = 5002;
// Where the error report says the walk met a node of no known kind.
constexpr const wchar_t* kErrorSource = L"PresetGuidelineCommands";
constexpr int kErrorPosition = 97;
// The root's value holding the applied description: eight numbers.
constexpr const wchar_t* kDescriptionKey = L"presetGuidelines";

// Seventeen significant digits bring a double back from text unchanged, so a later layout starts
// from the same numbers. The order must match the one ParseDescription reads.
QvoString DescriptionText(const PGINFO& d) {
    return QvoString::Format(L"%.17g %.17g %.17g %.17g %d %d %.17g %.17g", d.left, d.right, d.top, d.bottom, d.columns,
                             d.rows, d.columnGutter, d.rowGutter);
}

// The stored text comes from a file: exactly eight finite numbers, whole
// counts in range, or nothing.
bool ParseDescription(const QvoString& text, PGINFO& d) {
    std::wistringstream in{std::wstring(text.view())};
    double values[8];
    for (double& value : values) {
        std::wstring word;
        if (!(in >> word)) return false;
        wchar_t* end = nullptr;
        // The whole word must be a number: for 12abc, wcstod stops at the a instead of the
        // terminator and the text is refused. The words inf and nan do convert, and fail the
        // isfinite test.
        value = std::wcstod(word.c_str(), &end);
        if (!end || *end != L'\0' || !std::isfinite(value)) return false;
    }
    if (std::wstring rest; in >> rest) return false;
    // Tested before the casts to int below, so 2.5, -1 or a count above kMaxDivisions never
    // reaches them.
    for (double count : {values[4], values[5]})
        if (count != std::floor(count) || count < 0 || count > CPresetGuidelines::kMaxDivisions) return false;
    d.left = values[0], d.right = values[1], d.top = values[2], d.bottom = values[3];
    d.columns = static_cast<int>(values[4]), d.rows = static_cast<int>(values[5]);
    d.columnGutter = values[6], d.rowGutter = values[7];
    // A negative gutter is refused after d has been filled, so d means something only when the
    // result is true.
    return d.columnGutter >= 0 && d.rowGutter >= 0;
}

void DeletePresetGuideline(const WNodeHandle& node, CDrawModel& model) {
    const NodeData* data = model.GetData(node);
    if (!data || !IsPresetGuideline(*data)) return;
    // Clears the whole selection, so the node is not selected when it is deleted. A document that
    // had preset guidelines therefore loses its selection.
    model.DeselectAll();
    // The lock is taken off through a copy and SetData, so the node is already unlocked when
    // DeleteNode gets it.
    if (data->flags & NODE_LOCKED) {
        NodeData unlocked = *data;
        unlocked.flags &= ~NODE_LOCKED;
        model.SetData(node, unlocked);
    }
    model.DeleteNode(node);
}

// Goes down through groups, link groups, documents, pages and layers. Symbols are passed over with
// their contents, and a node of another type is reported without ending the walk.
void Walk(const WNodeHandle& node, CDrawModel& model) {
    if (node.GetTreeNodeType() == TREE_OBJECT) DeletePresetGuideline(node, model);
    for (WNodeHandle child = model.GetFirstChild(node); child;) {
        const WNodeHandle next = model.GetNext(child);  // before the child may go
        switch (child.GetTreeNodeType()) {
            case TREE_OBJECT: DeletePresetGuideline(child, model); break;
            case TREE_GROUP:
            case TREE_LINK_GROUP:
            case TREE_DOCUMENT:
            case TREE_PAGE:
            case TREE_LAYER: Walk(child, model); break;
            case TREE_SYMBOL: break;
            default:
                if (WQZApp* app = WQZApp::Get())
                    app->ReportError(kUnexpectedNodeError, kErrorSource, kErrorPosition);
        }
        child = next;
    }
}

using Placement = std::tuple<double, double, double>;  // x, y, angle

// Whether the document's preset guidelines are those the description lays
// out on the page as it is now.
bool PresetGuidelinesMatch(const CDrawModel& model, const PGINFO& description) {
    std::vector<Placement> laid, present;
    for (const NodeData& guideline : CPresetGuidelines::Layout(model, description))
        laid.emplace_back(guideline.geometry.x, guideline.geometry.y, guideline.geometry.angle);
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root))
        if (const NodeData* data = model.GetData(node); data && IsPresetGuideline(*data))
            present.emplace_back(data->geometry.x, data->geometry.y, data->geometry.angle);
    // Sorting makes the order of creation irrelevant. The comparison is exact and counts
    // duplicates: a guideline that is moved, missing or additional makes the lists differ.
    std::sort(laid.begin(), laid.end());
    std::sort(present.begin(), present.end());
    return laid == present;
}

}  // namespace

void ForEachGuidelineNode(const WNodeHandle& node, CDrawlibDoc* document) {
    if (CDrawModel* model = document ? document->GetDrawModel() : nullptr) Walk(node, *model);
}

void CDrawPresetGuidelines::Apply(const PGINFO& description, CDrawlibDoc* document, bool logged) {
    if (!document || !document->GetDrawModel()) return;
    TRANSACTION* step = nullptr;
    if (logged) {
        // The step opens before the first deletion, so removal, creation and stored description
        // are undone together. If it cannot be created, the document is left untouched.
        step = TRACreateTransaction(document, TransactionKind::kImportStart);
        if (!step) return;
        TRASetUndoTextCode(step, UndoTextCode::kPresetGuidelines);
    }
    CDrawModel& model = *document->GetDrawModel();
    ForEachGuidelineNode(model.GetRoot(), document);
    if (CDrawPresetGuidelines().ApplyPresetGuidelines(description, document))
        model.ModifyData(model.GetRoot(), [&](NodeData& d) { d.properties.edit()[kDescriptionKey] = DescriptionText(description); });
    if (step) TRALogTransaction(step);
}

bool GetDocumentPresetGuidelines(const CDrawlibDoc* document, PGINFO& description) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* root = model ? model->GetData(model->GetRoot()) : nullptr;
    if (!root) return false;
    const auto& values = root->properties.get();
    const auto found = values.find(kDescriptionKey);
    return found != values.end() && ParseDescription(found->second, description);
}

void ReapplyPresetGuidelinesAfterPageSetup(CDrawlibDoc* document) {
    PGINFO description;
    // Success here implies a document with a model, so the dereference below needs no check of its
    // own.
    if (!GetDocumentPresetGuidelines(document, description)) return;
    // A set-up that left the page as it was (or laid the guidelines out
    // itself) needs no step.
    if (!PresetGuidelinesMatch(*document->GetDrawModel(), description))
        CDrawPresetGuidelines::Apply(description, document, true);
}
