#include "DocEngine/TransactionKinds.h"

#include <algorithm>

namespace {

using namespace TransactionKind;

constexpr TransactionKindEntry kKinds[] = {
    {kGroup, L"Group", L"Group"},
    {kPaste, L"Paste", L"Paste"},
    {kImportStart, L"ImportStart", L"Guidelines"},
    {kObjectCreate, L"ObjectCreate", L"Create"},
    {kImport, L"Import", L"Import"},
    {kStyle, L"Style", L"Style"},
    {kObjectData, L"ObjectData", L"Object Data"},
    {kTextEdit, L"TextEdit", L"Edit Text"},
    {kLayerDelete, L"LayerDelete", L"Delete Layer"},
    {kLayerCreate, L"LayerCreate", L"New Layer"},
    {kLayerMove, L"LayerMove", L"Move to Layer"},
    {kLayerState, L"LayerState", L"Layer Properties"},
    {kUngroupAll, L"UngroupAll", L"Ungroup All"},
    {kLayerRename, L"LayerRename", L"Rename"},
    {kPageCreate, L"PageCreate", L"Insert Page"},
    {kPageDelete, L"PageDelete", L"Delete Page"},
    {kPageSetup, L"PageSetup", L"Page Setup"},
    {kObjectDataFieldCreate, L"ObjectDataFieldCreate", L"New Data Field"},
    {kObjectDataFieldDelete, L"ObjectDataFieldDelete", L"Delete Data Field"},
    {kObjectDataFieldRename, L"ObjectDataFieldRename", L"Rename Data Field"},
    {kReplaceFonts, L"ReplaceFonts", L"Replace Fonts"},
    {kTextConvert, L"TextConvert", L"Convert Text"},
    {kTextHtmlCompatible, L"TextHtmlCompatible", L"Make Text Web Compatible"},
    {kOverprint, L"Overprint", L"Overprint"},
    {kPageReorder, L"PageReorder", L"Move Page"},
    {kUrlUpdate, L"UrlUpdate", L"Internet Address"},
    {kObjectLock, L"ObjectLock", L"Lock Objects"},
    {kLayerCreateHtml, L"LayerCreateHtml", L"New Web Text Layer"},
    {kPageOrientation, L"PageOrientation", L"Page Orientation"},
    {kPageSize, L"PageSize", L"Page Size"},
    {kBitmapFilter, L"BitmapFilter", L"Filter"},
    {kApplyColorProfile, L"ApplyColorProfile", L"Apply Color Profile"},
    {kConvertColorProfile, L"ConvertColorProfile", L"Convert Color Profile"},
    {kMove, L"Move", L"Move"},
    {kTransform, L"Transform", L"Transform"},
    {kDelete, L"Delete", L"Delete"},
    {kNewDocument, L"NewDocument", L"New Document"},
    {kPlace, L"Place", L"Place"},
    {kObjectProperties, L"ObjectProperties", L"Properties"},
    {kStyleSheetImport, L"StyleSheetImport", L"Import Style Sheet"},
    {kColorContexts, L"ColorContexts", L"Color Settings"},
    {kGroupObjects, L"GroupObjects", L"Group"},
    {kUngroup, L"Ungroup", L"Ungroup"},
    {kCombine, L"Combine", L"Combine"},
    {kBreakApart, L"BreakApart", L"Break Apart"},
    {kConvertToCurves, L"ConvertToCurves", L"Convert To Curves"},
    {kHideObjects, L"HideObjects", L"Hide"},
    {kShowObjects, L"ShowObjects", L"Show"},
    {kCut, L"Cut", L"Cut"},
    {kWeld, L"Weld", L"Weld"},
    {kTrim, L"Trim", L"Trim"},
    {kIntersect, L"Intersect", L"Intersect"},
    {kSimplify, L"Simplify", L"Simplify"},
    {kFrontMinusBack, L"FrontMinusBack", L"Front Minus Back"},
    {kBackMinusFront, L"BackMinusFront", L"Back Minus Front"},
    {kAlign, L"Align", L"Align and Distribute"},
    {kDuplicate, L"Duplicate", L"Duplicate"},
    {kClearEffect, L"ClearEffect", L"Clear Effect"},
    {kTargetFrameUpdate, L"TargetFrameUpdate", L"Target Frame"},
    {kAnchorNameUpdate, L"AnchorNameUpdate", L"Bookmark"},
    {kTextFitToPath, L"TextFitToPath", L"Fit Text To Path"},
};

}  // namespace

std::span<const TransactionKindEntry> TransactionKinds() { return kKinds; }

const TransactionKindEntry* FindTransactionKind(int kind) {
    const auto* found = std::lower_bound(std::begin(kKinds), std::end(kKinds), kind,
                                         [](const TransactionKindEntry& entry, int k) { return entry.kind < k; });
    return found != std::end(kKinds) && found->kind == kind ? found : nullptr;
}

QvoString TransactionUndoName(int kind) {
    const TransactionKindEntry* entry = FindTransactionKind(kind);
    return entry ? QvoString(entry->undoName) : QvoString::Format(L"Transaction %d", kind);
}
