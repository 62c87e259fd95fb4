// The catalogue of undoable steps: each kind of transaction has one number
// and one name, and its undo name unless its caller gives a more precise
// one. Numbers below 1000 are the document engine's own (the macro recorder
// and the transaction's parameter interfaces know a step by them); steps of
// this program that the engine does not number have 1000 and above.
#pragma once

#include <span>

#include "Strings/QvoString.h"

namespace TransactionKind {
// Several changes made one step, named by whoever groups them.
inline constexpr int kGroup = 0;
inline constexpr int kPaste = 3;
inline constexpr int kImportStart = 8;
inline constexpr int kObjectCreate = 20;
inline constexpr int kClone = 36;
inline constexpr int kContainerExtract = 38;
inline constexpr int kContainerPlaceInside = 39;
inline constexpr int kImport = 40;
inline constexpr int kStyle = 41;
inline constexpr int kObjectData = 42;
inline constexpr int kResetTransforms = 52;
inline constexpr int kTextEdit = 56;
inline constexpr int kTextSeparateFrames = 60;
inline constexpr int kSeparateLink = 109;
inline constexpr int kLayerDelete = 114;
inline constexpr int kLayerCreate = 115;
inline constexpr int kLayerMove = 118;
inline constexpr int kLayerState = 119;
inline constexpr int kUngroupAll = 125;
inline constexpr int kLayerRename = 152;  // pages too
inline constexpr int kPageCreate = 160;
inline constexpr int kPageDelete = 161;
inline constexpr int kPageSetup = 162;
inline constexpr int kObjectDataFieldCreate = 185;
inline constexpr int kObjectDataFieldDelete = 186;
inline constexpr int kObjectDataFieldRename = 187;
inline constexpr int kReplaceFonts = 192;
inline constexpr int kTextBreakApart = 193;
inline constexpr int kTextCombine = 194;
inline constexpr int kTextConvert = 195;
inline constexpr int kTextHtmlCompatible = 201;
inline constexpr int kCloneRevertToMaster = 242;
inline constexpr int kOverprint = 244;
inline constexpr int kPageNumbering = 249;
// A document's nudge distance and duplicate offsets.
inline constexpr int kNudgeSettings = 314;
inline constexpr int kGuidelineModify = 254;  // moves, turns or restyles the selected guidelines
inline constexpr int kContentsPlacement = 247;  // a container's contents centred, fitted, stretched or filled
inline constexpr int kCradletProperty = 248;    // a container's contents lock switched
inline constexpr int kObjectLock = 267;
// Objects drawn into one bitmap that takes their place.
inline constexpr int kConvertToBitmap = 261;
inline constexpr int kLayerCreateHtml = 270;
inline constexpr int kOutlineToObject = 277;
inline constexpr int kPageOrientation = 288;
inline constexpr int kPageSize = 289;
inline constexpr int kBitmapFilter = 346;
inline constexpr int kApplyColorProfile = 368;    // the profile assigned: the contexts are the same
inline constexpr int kConvertColorProfile = 369;  // the colours converted to another context
inline constexpr int kMove = 1002;
inline constexpr int kTransform = 1003;
inline constexpr int kDelete = 1004;
inline constexpr int kNewDocument = 1005;
inline constexpr int kPlace = 1006;
inline constexpr int kObjectProperties = 1007;
inline constexpr int kStyleSheetImport = 1008;
inline constexpr int kColorContexts = 1009;
inline constexpr int kGroupObjects = 1010;
inline constexpr int kUngroup = 1011;
inline constexpr int kCombine = 1012;
inline constexpr int kBreakApart = 1013;
inline constexpr int kConvertToCurves = 1014;
inline constexpr int kHideObjects = 1015;
inline constexpr int kShowObjects = 1016;
inline constexpr int kCut = 1017;
inline constexpr int kWeld = 1018;
inline constexpr int kTrim = 1019;
inline constexpr int kIntersect = 1020;
inline constexpr int kSimplify = 1021;
inline constexpr int kFrontMinusBack = 1022;
inline constexpr int kBackMinusFront = 1023;
inline constexpr int kAlign = 1024;
inline constexpr int kDuplicate = 1025;
inline constexpr int kClearEffect = 1026;
// Kinds carried out by a performer of the layer that makes the change.
inline constexpr int kArrangeToBack = 98;
inline constexpr int kArrangeForwardOne = 99;
inline constexpr int kArrangeBackOne = 100;
inline constexpr int kArrangeReverse = 101;
inline constexpr int kLayerEdit = 116;
inline constexpr int kLayerMulti = 117;
inline constexpr int kPageCleanupDesktop = 163;
inline constexpr int kObjectDataFieldAdd = 176;
inline constexpr int kObjectDataClearData = 177;
inline constexpr int kObjectDataFieldDef = 179;
inline constexpr int kObjectDataClearAll = 183;
inline constexpr int kBitmapInflate = 200;
inline constexpr int kBitmapMask = 239;
inline constexpr int kBmpFx = 258;
inline constexpr int kUrlUpdate = 259;
inline constexpr int kObjectReplaceEx = 262;
inline constexpr int kTextReplace = 269;
inline constexpr int kBitmapResolveLink = 313;
inline constexpr int kRollOverState = 335;
inline constexpr int kPageCopyTo = 343;
inline constexpr int kBmpConvFx = 344;
inline constexpr int kBitmapResample = 345;
inline constexpr int kPageFacing = 347;
inline constexpr int kObjectStepRepeat = 360;
inline constexpr int kDuplicatePage = 361;
inline constexpr int kArrowheadCreate = 1140;
// The locks that effects put on their parts, lifted from the selection.
inline constexpr int kReleaseInternalLocks = 1120;
// Text frames: links, columns, text inside a shape and on a path.
inline constexpr int kLinkTextFrames = 1160;
inline constexpr int kTextColumns = 1161;
inline constexpr int kTextInsideShape = 1162;
inline constexpr int kTextOnPath = 1163;
// Edit-contents levels and the roll-over commands (each one step).
inline constexpr int kCradletStartEdit = 1270;
inline constexpr int kCradletStopEdit = 1271;
inline constexpr int kRollOverCreate = 1272;
inline constexpr int kRollOverStartEdit = 1273;
inline constexpr int kRollOverFinishEdit = 1274;
inline constexpr int kRollOverSwitchState = 1275;
inline constexpr int kRollOverDeleteState = 1276;
inline constexpr int kRollOverDuplicateState = 1277;
inline constexpr int kRollOverStateText = 1278;
inline constexpr int kRollOverExtract = 1279;
inline constexpr int kRollOverPlaceInState = 1280;
// A fill/outline or text preset given to an object.
inline constexpr int kApplyFillOutlinePreset = 1360;
inline constexpr int kApplyTextPreset = 1361;
inline constexpr int kPageMove = 1420;
// Link attributes and text on a path, set on the selection.
inline constexpr int kTargetFrameUpdate = 1100;
inline constexpr int kTextFitToPath = 1102;
// A linked bitmap read again from its file.
inline constexpr int kBitmapUpdateFromLink = 1250;
// Styles: applied to objects, changed (one style or several at once),
// given another parent, made from the selection.
inline constexpr int kStyleApply = 1320;
inline constexpr int kStyleModify = 1321;
inline constexpr int kStyleReparent = 1322;
inline constexpr int kStyleCreateFrom = 1323;
inline constexpr int kStyleMultipleModify = 1324;
// Paragraph text scaled to fill its frame.
inline constexpr int kFitTextToFrame = 1340;
// A shape made an empty container's frame, and a container taken back to its frame.
inline constexpr int kCreateEmptyFrame = 1341;
inline constexpr int kRemoveFrame = 1342;
// Interactive states: objects copied by a drag, properties copied from a
// picked object, the rotation centre moved.
inline constexpr int kDragCopy = 1380;
inline constexpr int kCopyProperties = 1381;
inline constexpr int kMoveCentre = 1382;
// A curve round the region the selected objects cover.
inline constexpr int kBoundary = 1400;
// The text of a document laid out by the current formatter.
inline constexpr int kTextConvertFormatter = 1460;
// The pixels an external bitmap editor gave back.
inline constexpr int kExternalBitmapEdit = 1500;
// An effect copied from a picked object onto the selection.
inline constexpr int kCopyEffect = 1560;
// The guides layer's line pattern and colour.
inline constexpr int kGuidesLayerStyle = 1620;
inline constexpr int kGuidesLayerColor = 1621;
// Selected objects drawn aligned to device pixels, or no longer.
inline constexpr int kSetRenderPixelAligned = 1540;
// The document's drawing profile (its axes and their planes).
inline constexpr int kDrawingProfile = 1640;
// A layer's display colour, whether views draw its objects in it, the pages
// a master layer shows on (an ordinary layer made one), and a row of the
// object manager renamed when it is an object.
inline constexpr int kLayerColor = 1800;
inline constexpr int kLayerColorOverride = 1801;
inline constexpr int kMasterLayerPages = 1802;
inline constexpr int kObjectRename = 1803;
// Colours of one object replaced by a find-and-replace step.
inline constexpr int kFindReplaceColors = 1880;
// Outline properties of one object replaced by a find-and-replace step.
inline constexpr int kFindReplaceOutline = 1900;
// A bitmap traced into curves.
inline constexpr int kTraceBitmap = 2240;
// A lens put on, or taken off, the selected objects.
inline constexpr int kLensSet = 2380;
inline constexpr int kLensClear = 2381;
// Imported bitmaps keep the file they were read from as their link.
inline constexpr int kImportLinkFiles = 2360;
// Rows dragged in the object manager: objects put in front of or behind
// another, grouped with it, taken out of their group, a layer turned into a
// master layer or back.
inline constexpr int kArrangeInFrontOfObject = 1860;
inline constexpr int kArrangeBehindObject = 1861;
inline constexpr int kGroupWithTarget = 1862;
inline constexpr int kMoveOutOfGroup = 1863;
inline constexpr int kMoveToAnotherPage = 1864;
inline constexpr int kLayerMasterChange = 1865;
// Stacking: the selection to the front of its layers, and to the front or
// back of its page (the top or bottom layer).
inline constexpr int kArrangeToFront = 1840;
inline constexpr int kArrangeToFrontOfPage = 1841;
inline constexpr int kArrangeToBackOfPage = 1842;
// Object-data values of many cells pasted or cleared at once.
inline constexpr int kObjectDataPasteValues = 1843;
inline constexpr int kObjectDataClearValues = 1844;
// The colour docker's steps: the selection's fill or outline colour, a whole
// outline, a colour preview that the next change drops, and a colour kept
// in the document's palette.
inline constexpr int kFillColor = 2200;
inline constexpr int kOutlineColor = 2201;
inline constexpr int kOutlineReplace = 2202;
inline constexpr int kColorPreview = 2203;
inline constexpr int kDocPaletteAdd = 2204;
// Colours of one object converted to another colour model, and the
// character attributes of one text replaced, by a find-and-replace step.
inline constexpr int kFindReplaceColorModel = 2080;
inline constexpr int kFindReplaceTextAttributes = 2081;
// A stack of non-destructive bitmap effects set on objects.
inline constexpr int kBitmapEffects = 2420;
}  // namespace TransactionKind

// Codes that name a variant of a kind (unlocking for the lock kind, the
// outline for overprint, a layer-state property).
namespace UndoTextCode {
inline constexpr int kTextEdit = 59;
inline constexpr int kLayerPrintable = 120;
inline constexpr int kLayerEditable = 121;
inline constexpr int kMasterLayerVisibility = 150;
inline constexpr int kOverprintOutline = 245;
inline constexpr int kImportStart = 263;
inline constexpr int kUnlock = 268;
inline constexpr int kRollOverEdit = 330;
inline constexpr int kRollOverFinishEdit = 331;
inline constexpr int kRollOverActiveState = 335;
inline constexpr int kPresetGuidelines = 310;
}  // namespace UndoTextCode

struct TransactionKindEntry {
    int kind;
    const wchar_t* name;      // the kind's name, as scripts and the macro recorder know it
    const wchar_t* undoName;  // what the undo list says by default
};

// Every kind, in number order.
std::span<const TransactionKindEntry> TransactionKinds();
// The entry of a kind; null for a number the catalogue does not hold.
const TransactionKindEntry* FindTransactionKind(int kind);
// The kind's undo name; "Transaction <n>" for a number the catalogue does not hold.
QvoString TransactionUndoName(int kind);
// The undo name of a kind's variant: the code's name when the catalogue
// has one for it, else the kind's.
QvoString GetPXATRAUNDOREDOString(int kind, int undoTextCode = 0);
// What a step of the kind does, in a sentence (the undo name for a kind
// without a text of its own).
QvoString TransactionDescription(int kind);
// Whether a step of the kind can be run again on the selection of the moment.
bool IsRepeatableTransactionKind(int kind);
// Whether the kind's change is made by a performer registered for it (its
// parameter interface): without one such a transaction cannot be made.
bool IsPerformedTransactionKind(int kind);
