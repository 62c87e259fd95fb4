/*
 * Answers questions about a transaction's number from constant tables: its names, a sentence
 * describing it, and whether it can be repeated or needs a performer. The main table is sorted and
 * searched by halving; the smaller ones are scanned from the start, so only the main one depends
 * on its order. The text lookups fall back in a chain, from variant name or description to the
 * kind's undo name, and from there to a text made from the number, so an unlisted kind still gets
 * a readable answer. Nothing here changes at run time, and the functions can be called in any
 * order.
 */
#include "DocEngine/TransactionKinds.h"

#include <algorithm>

namespace {

using namespace TransactionKind;

// Must stay sorted by kind number, because FindTransactionKind searches it by halving; an entry
// out of place still compiles but can make itself or its neighbours impossible to find. A new kind
// therefore goes where its number fits, not beside related kinds: kArrangeToFront (1840) stands
// far from kArrangeToBack (98). The first string does not always follow the constant, as in
// "ROState" for kRollOverState, and scripts know the kind by it, so it should not be tidied to
// match. Undo names may repeat: "Group" serves both 0 and 1010, so an undo name does not lead back
// to one kind.
constexpr TransactionKindEntry kKinds[] = {
    {kGroup, L"Group", L"Group"},
    {kPaste, L"Paste", L"Paste"},
    {kImportStart, L"ImportStart", L"Guidelines"},
    {kObjectCreate, L"ObjectCreate", L"Create"},
    {kClone, L"Clone", L"Clone"},
    {kContainerExtract, L"CradletExtract", L"Extract Contents"},
    {kContainerPlaceInside, L"CradletPlaceInside", L"Place Inside Container"},
    {kImport, L"Import", L"Import"},
    {kStyle, L"Style", L"Style"},
    {kObjectData, L"ObjectData", L"Object Data"},
    {kResetTransforms, L"DistortResetTransfo", L"Clear Transformations"},
    {kTextEdit, L"TextEdit", L"Edit Text"},
    {kTextSeparateFrames, L"TextSeparateFrames", L"Unlink Text Frames"},
    {kArrangeToBack, L"ArrangeToBack", L"To Back"},
    {kArrangeForwardOne, L"ArrangeForwardOne", L"Forward One"},
    {kArrangeBackOne, L"ArrangeBackOne", L"Back One"},
    {kArrangeReverse, L"ArrangeReverse", L"Reverse Order"},
    {kSeparateLink, L"SeparateLink", L"Separate"},
    {kLayerDelete, L"LayerDelete", L"Delete Layer"},
    {kLayerCreate, L"LayerCreate", L"New Layer"},
    {kLayerEdit, L"LayerEdit", L"Layer Properties"},
    {kLayerMulti, L"LayerMulti", L"Edit Across Layers"},
    {kLayerMove, L"LayerMove", L"Move to Layer"},
    {kLayerState, L"LayerState", L"Layer Properties"},
    {kUngroupAll, L"UngroupAll", L"Ungroup All"},
    {kLayerRename, L"LayerRename", L"Rename"},
    {kPageCreate, L"PageCreate", L"Insert Page"},
    {kPageDelete, L"PageDelete", L"Delete Page"},
    {kPageSetup, L"PageSetup", L"Page Setup"},
    {kPageCleanupDesktop, L"PageCleanupDesktop", L"Clean Up Desktop"},
    {kObjectDataFieldAdd, L"ObjectDataFieldAdd", L"Add Data Field"},
    {kObjectDataClearData, L"ObjectDataClearData", L"Clear Object Data"},
    {kObjectDataFieldDef, L"ObjectDataFieldDef", L"Data Field Format"},
    {kObjectDataClearAll, L"ObjectDataClearAll", L"Clear All Object Data"},
    {kObjectDataFieldCreate, L"ObjectDataFieldCreate", L"New Data Field"},
    {kObjectDataFieldDelete, L"ObjectDataFieldDelete", L"Delete Data Field"},
    {kObjectDataFieldRename, L"ObjectDataFieldRename", L"Rename Data Field"},
    {kReplaceFonts, L"ReplaceFonts", L"Replace Fonts"},
    {kTextBreakApart, L"TextBreakApart", L"Break Text Apart"},
    {kTextCombine, L"TextCombine", L"Combine Text"},
    {kTextConvert, L"TextConvert", L"Convert Text"},
    {kBitmapInflate, L"BitmapInflate", L"Inflate Bitmap"},
    {kTextHtmlCompatible, L"TextHtmlCompatible", L"Make Text Web Compatible"},
    {kBitmapMask, L"BitmapMask", L"Bitmap Color Mask"},
    {kCloneRevertToMaster, L"CloneRevertToMaster", L"Revert to Master"},
    {kOverprint, L"Overprint", L"Overprint"},
    {kContentsPlacement, L"CradletContentsPlacement", L"Position Contents"},
    {kCradletProperty, L"CradletProperty", L"Lock Contents"},
    {kPageNumbering, L"PageNumbering", L"Page Numbering"},
    {kGuidelineModify, L"GuidelineModify", L"Modify Guideline"},
    {kBmpFx, L"BmpFx", L"Bitmap Effect"},
    {kUrlUpdate, L"UrlUpdate", L"Internet Link"},
    {kConvertToBitmap, L"ConvertToBitmap", L"Convert To Bitmap"},
    {kObjectReplaceEx, L"ObjectReplaceEx", L"Replace Object"},
    {kObjectLock, L"ObjectLock", L"Lock Objects"},
    {kTextReplace, L"TextReplace", L"Replace Text"},
    {kLayerCreateHtml, L"LayerCreateHtml", L"New Web Text Layer"},
    {kOutlineToObject, L"OutlineToObject", L"Convert Outline To Object"},
    {kPageOrientation, L"PageOrientation", L"Page Orientation"},
    {kPageSize, L"PageSize", L"Page Size"},
    {kBitmapResolveLink, L"BitmapResolveLink", L"Resolve Link"},
    {kNudgeSettings, L"NudgeSettings", L"Nudge Settings"},
    {kRollOverState, L"ROState", L"Roll-Over State"},
    {kPageCopyTo, L"PageCopyTo", L"Copy To Layer"},
    {kBmpConvFx, L"BmpConvFx", L"Convert Bitmap"},
    {kBitmapResample, L"BitmapResample", L"Resample Bitmap"},
    {kBitmapFilter, L"BitmapFilter", L"Filter"},
    {kPageFacing, L"PageFacing", L"Facing Pages"},
    {kObjectStepRepeat, L"ObjectStepRepeat", L"Step and Repeat"},
    {kDuplicatePage, L"DuplicatePage", L"Duplicate Page"},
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
    {kTextFitToPath, L"TextFitToPath", L"Fit Text To Path"},
    {kReleaseInternalLocks, L"ReleaseInternalLocks", L"Unlock Effect Parts"},
    {kArrowheadCreate, L"ArrowheadCreate", L"Create Arrowhead"},
    {kLinkTextFrames, L"LinkTextFrames", L"Link Text Frames"},
    {kTextColumns, L"TextColumns", L"Text Columns"},
    {kTextInsideShape, L"TextInsideShape", L"Text Inside Shape"},
    {kTextOnPath, L"TextOnPath", L"Text On Path"},
    {kBitmapUpdateFromLink, L"BitmapUpdateFromLink", L"Update From Link"},
    {kCradletStartEdit, L"CradletStartEdit", L"Edit Contents"},
    {kCradletStopEdit, L"CradletStopEdit", L"Finish Editing Contents"},
    {kRollOverCreate, L"RollOverCreate", L"Create Roll-Over"},
    {kRollOverStartEdit, L"RollOverStartEdit", L"Edit Roll-Over"},
    {kRollOverFinishEdit, L"RollOverFinishEdit", L"Finish Editing Roll-Over"},
    {kRollOverSwitchState, L"RollOverSwitchState", L"Roll-Over State"},
    {kRollOverDeleteState, L"RollOverDeleteState", L"Delete Roll-Over State"},
    {kRollOverDuplicateState, L"RollOverDuplicateState", L"Duplicate Roll-Over State"},
    {kRollOverStateText, L"RollOverStateText", L"Roll-Over State Text"},
    {kRollOverExtract, L"RollOverExtract", L"Extract Roll-Over"},
    {kRollOverPlaceInState, L"RollOverPlaceInState", L"Place In Roll-Over State"},
    {kStyleApply, L"StyleApply", L"Apply Style"},
    {kStyleModify, L"StyleModify", L"Modify Style"},
    {kStyleReparent, L"StyleReparent", L"Change Parent Style"},
    {kStyleCreateFrom, L"StyleCreateFrom", L"New Style From"},
    {kStyleMultipleModify, L"StyleMultipleModify", L"Modify Styles"},
    {kFitTextToFrame, L"FitTextToFrame", L"Fit Text To Frame"},
    {kCreateEmptyFrame, L"CreateEmptyFrame", L"Create Empty Frame"},
    {kRemoveFrame, L"RemoveFrame", L"Remove Frame"},
    {kApplyFillOutlinePreset, L"ApplyFillOutlinePreset", L"Apply Fill and Outline Preset"},
    {kApplyTextPreset, L"ApplyTextPreset", L"Apply Text Preset"},
    {kDragCopy, L"DragCopy", L"Copy Objects"},
    {kCopyProperties, L"CopyProperties", L"Copy Properties"},
    {kMoveCentre, L"MoveCentre", L"Move Centre"},
    {kBoundary, L"Boundary", L"Boundary"},
    {kPageMove, L"PageMove", L"Move Page"},
    {kTextConvertFormatter, L"TextConvertFormatter", L"Update Text"},
    {kExternalBitmapEdit, L"ExternalBitmapEdit", L"Edit Bitmap"},
    {kSetRenderPixelAligned, L"SetRenderPixelAligned", L"Align To Pixel Grid"},
    {kCopyEffect, L"CopyEffect", L"Copy Effect"},
    {kGuidesLayerStyle, L"GuidesLayerStyle", L"Guideline Style"},
    {kGuidesLayerColor, L"GuidesLayerColor", L"Guideline Color"},
    {kDrawingProfile, L"DrawingProfile", L"Drawing Profile"},
    {kLayerColor, L"LayerColor", L"Layer Color"},
    {kLayerColorOverride, L"LayerColorOverride", L"Layer Color Override"},
    {kMasterLayerPages, L"MasterLayerPages", L"Master Layer"},
    {kObjectRename, L"ObjectRename", L"Rename"},
    {kArrangeToFront, L"ArrangeToFront", L"To Front"},
    {kArrangeToFrontOfPage, L"ArrangeToFrontOfPage", L"To Front Of Page"},
    {kArrangeToBackOfPage, L"ArrangeToBackOfPage", L"To Back Of Page"},
    {kObjectDataPasteValues, L"ObjectDataPasteValues", L"Paste Object Data"},
    {kObjectDataClearValues, L"ObjectDataClearValues", L"Clear Object Data"},
    {kArrangeInFrontOfObject, L"ArrangeInFrontOfObject", L"Order In Front Of"},
    {kArrangeBehindObject, L"ArrangeBehindObject", L"Order Behind"},
    {kGroupWithTarget, L"GroupWithTarget", L"Group With Object"},
    {kMoveOutOfGroup, L"MoveOutOfGroup", L"Move Out Of Group"},
    {kMoveToAnotherPage, L"MoveToAnotherPage", L"Move To Page"},
    {kLayerMasterChange, L"LayerMasterChange", L"Master Layer"},
    {kFindReplaceColors, L"FindReplaceColors", L"Replace Colors"},
    {kFindReplaceOutline, L"FindReplaceOutline", L"Replace Outline"},
    {kFindReplaceColorModel, L"FindReplaceColorModel", L"Replace Color Model"},
    {kFindReplaceTextAttributes, L"FindReplaceTextAttributes", L"Replace Text Attributes"},
    {kFillColor, L"FillColor", L"Fill Color"},
    {kOutlineColor, L"OutlineColor", L"Outline Color"},
    {kOutlineReplace, L"OutlineReplace", L"Outline"},
    {kColorPreview, L"ColorPreview", L"Color Preview"},
    {kDocPaletteAdd, L"DocPaletteAdd", L"Add Color To Document Palette"},
    {kTraceBitmap, L"TraceBitmap", L"Trace Bitmap"},
    {kImportLinkFiles, L"ImportLinkFiles", L"Link Imported Files"},
    {kLensSet, L"LensSet", L"Lens"},
    {kLensClear, L"LensClear", L"Clear Lens"},
    {kBitmapEffects, L"BitmapEffects", L"Bitmap Effects"},
};

// A more precise undo name for one pair of kind and code. The pair is the key: one kind can have
// several codes, as kLayerState has three, each with its own text.
struct UndoTextCodeEntry {
    int kind;
    // Taken from UndoTextCode, a numbering apart from the kinds: kTextEdit is 56 as a kind and 59
    // as a code, and 335 occurs in both.
    int code;
    const wchar_t* undoName;
};

// Order is free here, since the lookup scans from the start, but a pair should occur once because
// the first match wins. The codes keep their UndoTextCode prefix because kTextEdit and
// kImportStart exist in both namespaces, and the unprefixed name means the kind. No entry uses
// code 0, the default argument of GetPXATRAUNDOREDOString, so a caller that gives no code gets the
// kind's ordinary undo name.
constexpr UndoTextCodeEntry kUndoTextCodes[] = {
    {kTextEdit, UndoTextCode::kTextEdit, L"Edit Text"},
    {kLayerState, UndoTextCode::kLayerPrintable, L"Layer Printable"},
    {kLayerState, UndoTextCode::kLayerEditable, L"Layer Editable"},
    {kLayerState, UndoTextCode::kMasterLayerVisibility, L"Master Layer Visibility"},
    {kOverprint, UndoTextCode::kOverprintOutline, L"Overprint Outline"},
    {kImportStart, UndoTextCode::kImportStart, L"Guidelines"},
    {kObjectLock, UndoTextCode::kUnlock, L"Unlock Objects"},
    {kRollOverState, UndoTextCode::kRollOverEdit, L"Edit Roll-Over"},
    {kRollOverState, UndoTextCode::kRollOverFinishEdit, L"Finish Editing Roll-Over"},
    {kRollOverState, UndoTextCode::kRollOverActiveState, L"Roll-Over State"},
    {kImportStart, UndoTextCode::kPresetGuidelines, L"Preset Guidelines"},
};

// A sentence for a kind whose undo name alone says too little; kinds without an entry are
// described by their undo name.
struct DescriptionEntry {
    int kind;
    const wchar_t* text;
};

// Scanned from the start, so the entries need not follow the numbers: 267 and 244 come before 98.
// Adding a sentence here is enough for TransactionDescription to return it; a second entry for the
// same kind would never be reached.
constexpr DescriptionEntry kDescriptions[] = {
    {kObjectLock, L"Locks or unlocks objects against selection and change."},
    {kOverprint, L"Prints the fill or the outline over what lies below."},
    {kArrangeToBack, L"Puts the objects below the others of their layer or group."},
    {kArrangeForwardOne, L"Moves each object one place up in the stacking order."},
    {kArrangeBackOne, L"Moves each object one place down in the stacking order."},
    {kArrangeReverse, L"Reverses the stacking order of the objects."},
    {kArrangeToFront, L"Puts the objects above the others of their layer or group."},
    {kArrangeToFrontOfPage, L"Puts the objects above every other object of their page."},
    {kArrangeToBackOfPage, L"Puts the objects below every other object of their page."},
    {kPageSetup, L"Changes the paper, the page size and orientation, and the page layout."},
    {kPageFacing, L"Shows the pages side by side in pairs, or one by one."},
    {kObjectStepRepeat, L"Makes offset copies of the selection."},
    {kDuplicatePage, L"Copies a page with its layers, and their objects when asked."},
    {kPageCopyTo, L"Copies the selected objects to another layer."},
    {kUngroupAll, L"Ungroups the selected groups and every group inside them."},
    {kArrowheadCreate, L"Adds an arrowhead made from a curve to the document's arrowheads."},
};

// Steps that a repeat runs again on the selection of the moment (when the
// layer that makes them registered a repeat performer).
constexpr int kRepeatable[] = {
    kClone, kResetTransforms, kTextSeparateFrames, kArrangeToBack, kArrangeForwardOne, kArrangeBackOne,
    kArrangeReverse, kSeparateLink, kUngroupAll, kOutlineToObject,
    kDelete, kGroupObjects, kUngroup, kCombine, kBreakApart, kConvertToCurves, kHideObjects, kShowObjects,
    kWeld, kTrim, kIntersect, kSimplify, kFrontMinusBack, kBackMinusFront, kAlign, kDuplicate, kClearEffect,
};

// Kinds whose change only their performer makes.
constexpr int kPerformed[] = {
    kArrangeToBack, kArrangeForwardOne, kArrangeBackOne,
    kArrangeReverse, kLayerEdit, kPageCleanupDesktop, kObjectDataFieldAdd, kObjectDataClearData,
    kObjectDataFieldDef, kObjectDataClearAll, kBitmapInflate, kBitmapMask, kCloneRevertToMaster, kBmpFx, kUrlUpdate, kObjectReplaceEx,
    kTextReplace, kBitmapResolveLink, kRollOverState, kPageCopyTo, kBmpConvFx, kBitmapResample, kPageFacing,
    kObjectStepRepeat, kDuplicatePage, kBitmapUpdateFromLink, kPageNumbering, kNudgeSettings,
    kObjectStepRepeat, kDuplicatePage, kBitmapUpdateFromLink, kPageNumbering, kGuidelineModify,
    kObjectStepRepeat, kDuplicatePage, kBitmapUpdateFromLink, kPageNumbering, kDrawingProfile,
    kArrangeToFront, kArrangeToFrontOfPage, kArrangeToBackOfPage,
};

// Plain membership test shared by the two lists above. The array is taken by reference so that its
// length N is deduced and the search covers the whole list when entries are added; a pointer would
// not compile. Neither the order of a list nor a repeated number affects the answer.
template <size_t N>
bool Lists(const int (&kinds)[N], int kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

}  // namespace

// The span views the constant table itself, without a copy, so it stays valid for the whole run
// and its length follows the table.
std::span<const TransactionKindEntry> TransactionKinds() { return kKinds; }

// Finds the first entry whose number is not below the wanted one, then checks that it is the same
// number. For 8 it stops at kImportStart and returns it; for 5 it stops at that same entry, sees
// 8, and returns null. The pointer leads into the constant table, so callers neither free it nor
// need to worry about its lifetime.
const TransactionKindEntry* FindTransactionKind(int kind) {
    // lower_bound calls the comparison with the table entry first and the wanted number second,
    // which is why the two parameters differ in type.
    const auto* found = std::lower_bound(std::begin(kKinds), std::end(kKinds), kind,
                                         [](const TransactionKindEntry& entry, int k) { return entry.kind < k; });
    // The end test has to come first: for a number above the last kind, such as 3000, the search
    // returns the end and there is no entry to read. A negative number stops at kGroup (0) and
    // fails the second test.
    return found != std::end(kKinds) && found->kind == kind ? found : nullptr;
}

// Never returns an empty text: 1002 gives "Move", while 5, which has no entry, gives "Transaction
// 5".
QvoString TransactionUndoName(int kind) {
    const TransactionKindEntry* entry = FindTransactionKind(kind);
    return entry ? QvoString(entry->undoName) : QvoString::Format(L"Transaction %d", kind);
}

// Both numbers must match for a variant's name. Kind 119 (kLayerState) with code 121 gives "Layer
// Editable"; the same kind with code 0 gives "Layer Properties"; kind 114 with code 121 gives
// "Delete Layer", because a code that belongs to another kind is ignored.
QvoString GetPXATRAUNDOREDOString(int kind, int undoTextCode) {
    for (const UndoTextCodeEntry& entry : kUndoTextCodes)
        if (entry.kind == kind && entry.code == undoTextCode) return QvoString(entry.undoName);
    // An unknown code is not an error, and an unknown kind also ends here and gets its numbered
    // text.
    return TransactionUndoName(kind);
}

// Kind 98 gives its sentence from kDescriptions, 1018 has none and gives "Weld", and an unlisted 5
// gives "Transaction 5".
QvoString TransactionDescription(int kind) {
    for (const DescriptionEntry& entry : kDescriptions)
        if (entry.kind == kind) return QvoString(entry.text);
    return TransactionUndoName(kind);
}

// Tells only that the kind is on the list; whether a repeat performer was registered is not
// checked here. A kind missing from the list, or from the whole catalogue, gives false.
bool IsRepeatableTransactionKind(int kind) { return Lists(kRepeatable, kind); }

// Independent of the repeatable list: kArrangeToBack is on both, kGroupObjects only on the
// repeatable one, kPageFacing only on this one, and kMove on neither. A new kind that relies on a
// performer has to be added to kPerformed by hand, since an entry in kKinds does not imply it.
bool IsPerformedTransactionKind(int kind) { return Lists(kPerformed, kind); }
