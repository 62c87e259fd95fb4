/*
 * Answers document-level commands and states by name for the document found through this source's
 * data context. Commands look that document up when they run and hand the work to the document,
 * the state machine or helpers such as DocumentEdits; without a document they do nothing.
 * Application events and clipboard changes come in through the On...Change handlers, which only
 * announce state names, so the values are worked out afresh when a getter is next called. The
 * enable getters double as rules for other methods: repeat, unlock and break apart all decide
 * through them, so changing one getter can change several commands.
 */
#include "AppFrameWork/DocCommands/DocCommandSources.h"

#include <algorithm>

#include "AppFrameWork/DocCommands/AlignDistribute.h"
#include "AppFrameWork/DocCommands/ClearEffect.h"
#include "AppFrameWork/DocCommands/DocCommandTable.h"
#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFrameWork/DocCommands/InternalLocks.h"
#include "AppFrameWork/DocCommands/OutlineToObject.h"
#include "AppFrameWork/DocCommands/Overprint.h"
#include "AppFrameWork/DocCommands/WAddBmpColorsDataSource.h"
#include "AppFrameWork/DocCommands/TextPieces.h"
#include "AppFrameWork/DocCommands/WCloneDS.h"
#include "AppFrameWork/DocCommands/WManualBMPInflationDS.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/EnginePerformers.h"
#include "Framework/WebBrowser.h"
#include "Preferences/PrefObject.h"
#include "ResourceLib/Resources.h"
#include "services/Clipboard/ClipboardProbes.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "StateMachine/States/CStateCopyStyle.h"
#include "StateMachine/States/CStateCradletPick.h"
#include "StateMachine/States/ShapeTargetPick.h"
#include "ToolBase/EditCommands.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"

namespace QZPrefs {
// Read by BuildUndoRedoCaption, and only for the drop-down captions; the plain undo and redo
// captions carry the step name whatever this holds.
CAppPrefObject<bool> ShowTransactionNameOnUndoRedoDropDowns(L"Undo", L"ShowTransactionNameOnUndoRedoDropDowns", true);
}  // namespace QZPrefs

namespace {

// Nothing in this file refers to the two factories by name: constructing them during static
// initialisation is what ties each source to its context, the document context here and the frame
// context below.
DataSourceFactory<WDocCommandsDS> s_wDocCommandsDSFactory(DataContextNames::SdiDoc);
DataSourceFactory<WAddBmpColorsDataSource> s_wAddBmpColorsDataSourceFactory(DataContextNames::Frame);

// These are resource ids, not text. The undo, redo, repeat and break-apart strings pass through
// FormatText and so must take exactly one string argument; the unlock question is fetched and
// shown as it stands.
constexpr const wchar_t* kUndoFormat = L"96265d62-ecda-4286-809a-ba7edc0bbdb2";
constexpr const wchar_t* kRedoFormat = L"36879748-c196-4c0b-86ca-39acc33f296b";
constexpr const wchar_t* kRepeatFormat = L"d3c7ad5d-e8ae-4e1a-a7d5-c67e0264ac57";
constexpr const wchar_t* kUnlockQuestion = L"492d8f8e-ce75-48a3-a72a-98e4243da014";
constexpr const wchar_t* kBreakApartFormat = L"2bf2c1d7-268a-49c1-860a-ec4129d7e41d";

// Shared by the view change and the transaction change. The repeat states belong here because a
// new transaction can change what would be repeated.
constexpr const wchar_t* kUndoStates = L"UndoEnable,UndoText,RedoEnable,RedoText,RepeatEnable,RepeatText";
// OnActiveViewChange spells out the same three names in a longer list, so a paste state added here
// has to be added there too.
constexpr const wchar_t* kPasteStates = L"PasteEnable,PasteSpecialEnable,IsPasteTextNoFormattingEnabled";

// What a selection change re-announces, one notice a list.
constexpr const wchar_t* kSelectionLists[] = {
    L"AnythingToExport,AnythingToPrint,GroupEnable,CanBreakApart",
    L"CutEnable,CopyEnable,DeleteEnable,CloneEnable,EditLinksEnable,GoToPageEnable,SelectAllNodesEnable,PerspectiveEnable",
    L"FillOutlinePresets,CurrentFillOutlinePreset,AddFillOutlinePresetEnable,RemoveFillOutlinePresetEnable",
    L"TextPresets,CurrentTextPreset,AddTextPresetEnable,RemoveTextPresetEnable",
    L"RollDuplicateStateEnabled,RollDeleteStateEnabled",
    L"RollStateEnable,CurrentRollState",
    L"OverprintOutline,OverprintFill,OverprintOutlineEnable,OverprintFillEnable",
    L"RepeatEnable,RepeatText",
    L"AlignToBaselineEnable,FitTextToFrameEnable,EncodeTextEnable,ChangeCaseEnable,ConvertTextEnable,"
    L"ConvertTextCaption,FitTextToCurveEnable,LinkTextFramesEnable",
    L"MakeTextHTMLCompatible,MakeTextHTMLCompatibleEnable",
    L"IsMultidocPrintOccurring",
    L"WhatTheFontEnabled",
    L"IsInPlaceActive",
    L"IsAlignToPixelEnabled",
    L"ClearEffectText,ClearEffectEnable",
    L"CreateRollOverEnable,RollDuplicateStateEnabled,RollDeleteStateEnabled",
    L"CanBreakApart,BreakApartText",
};

// The argument goes through as a raw character pointer because the format call is printf-like. An
// empty argument is allowed and leaves the fixed text with its spaces around the gap.
QvoString FormatText(const wchar_t* guid, const QvoString& argument) {
    return QvoString::Format(Framework::Resources::GetString(guid).c_str(), argument.c_str());
}

// Walks the tree from the root and stops at the first node that has data and is not of a
// structural type. A document holding only structural nodes therefore counts as empty.
bool HasObjects(const WQZDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    const WNodeHandle root = model->GetRoot();
    // The walk starts at the node after the root, so the root itself is never tested.
    for (WNodeHandle node = model->GetNextInTree(root, root); node; node = model->GetNextInTree(node, root))
        if (const NodeData* data = model->GetData(node); data && !IsStructuralTreeType(data->treeType)) return true;
    return false;
}


// The tools that stay active through a select-all: pick, rotate, reflect,
// scale, skew, zoom, pan, rectangle, ellipse, polygon, spiral, graph paper,
// interactive fill, transparency, distort, shadow, one unnamed state and text.
constexpr const wchar_t* kToolsKeptBySelectAll[] = {
    L"5F85CCE2-041C-11D4-B32E-00A0C9E8A837", L"462130AB-EF39-4AE4-9580-2DF3B5BC55E0",
    L"D703BD6D-CDF7-485E-87C7-C8A375B7492D", L"3F78578F-12C6-4727-8C8E-94CF25411D50",
    L"ABB745EE-341A-4210-8EEE-CE5FCC9109B4", L"5f1c9019-0140-4fb4-aaf8-961bccda18d2",
    L"A34B8F68-3A88-4A65-8CE2-5808E9DBDE22", L"1A105015-994F-44CC-B29C-2E23D6765870",
    L"1810AF9F-140F-4B22-945A-7087BA60EE91", L"8A8221F7-354D-4D88-BE12-8E15C97E788A",
    L"98987710-AB20-498B-8925-34373B2D9DDD", L"0CEDD43C-D6C1-4613-9839-5D00676C8F08",
    L"2C6E4E57-30D5-412A-BCC7-3C932DC7D7AD", L"B4B2ECEC-4DC4-4C76-AA55-ABCB1C862CDE",
    L"F42EDC69-976B-4917-802A-1C4FED6297EF", L"E65D1597-722D-4AFB-82FE-964D7DDFF531",
    L"C2CBDD22-1528-11D4-B70F-009027575A11", L"927A2B18-0239-410B-9BB4-3BEFD7186ABB",
};

// Before a lock or an unlock: the pick tool, unless it or the state that
// runs such commands for the object manager is active.
void RestartPickForLocking() {
    // Parsed once, on the first call. The result is dereferenced without a test, so the literal
    // has to stay a well-formed GUID.
    static const GUID kObjectManagerState = *GuidFromString(L"14AB7884-B6AE-40B7-46ED-D8A4EFA1EA52");
    if (!SMGetActiveStateMachine()) return;
    const GUID active = StateMachine::GetActiveStateIdentifier();
    // Restarting a pick tool that is already active would be needless, and leaving the object
    // manager's state would break into the command it is running, so both are left alone.
    if (active != StateIds::kPick && active != kObjectManagerState) SMStartAtState(StateIds::kPick);
}

// Any other active state gives way to the pick tool before a select-all.
void LeavePickIncompatibleTool() {
    if (!SMGetActiveStateMachine()) return;
    const GUID active = StateMachine::GetActiveStateIdentifier();
    // The comparison is made on parsed GUIDs, not on text, so the mixed upper and lower case in
    // the table does not matter.
    for (const wchar_t* kept : kToolsKeptBySelectAll)
        if (GuidFromString(kept) == active) return;
    SMStartAtState(StateIds::kPick);
}

}  // namespace

// Filling the command table and loading the presets are handed over as a callback and not run in
// the constructor body, since both work on the finished object through its own methods.
WDocCommandsDS::WDocCommandsDS() : AppEventListener(true) {
    AddPostConstructCallback([this] {
        RegisterDocCommandTable(*this);
        LoadPresetLists();
    });
    // The callback holds a bare pointer to this object, so the listener must not outlive it;
    // keeping it in a member ties its life to this source.
    m_clipboardListener = std::make_shared<QvoClip::WClipboardListener>([this] { OnClipboardChange(); });
}

WDocCommandsDS::~WDocCommandsDS() = default;

// Goes from the data context to the source registered under the document's name, then casts its
// base object. A missing context, a missing source or an object of another type all give null. The
// result is not cached, so callers have to test it on each use.
WQZDoc* WDocCommandsDS::GetDocument() const {
    IDataContext* context = GetDataContext();
    IDataSource* source = context ? context->FindDataSource(WQZDoc::GetRegisteredName()) : nullptr;
    return source ? dynamic_cast<WQZDoc*>(source->GetDataSourceBase()) : nullptr;
}

// The strings must match the names the events are raised under, and the number in the register
// class must match the handler's parameters: the modified flag event carries a bool and so needs
// EventRegister1, the others carry nothing.
void WDocCommandsDS::InitEventMap() {
    EventRegister0<WDocCommandsDS>::Create(*this, L"SelectionChange", this, &WDocCommandsDS::OnSelectionChange);
    EventRegister0<WDocCommandsDS>::Create(*this, L"ActiveViewChange", this, &WDocCommandsDS::OnActiveViewChange);
    EventRegister0<WDocCommandsDS>::Create(*this, L"DocumentPathNameChange", this,
                                           &WDocCommandsDS::OnDocumentPathNameChange);
    EventRegister1<WDocCommandsDS, bool>::Create(*this, L"DocModifiedFlagChange", this,
                                                 &WDocCommandsDS::OnDocModifiedFlagChange);
    EventRegister0<WDocCommandsDS>::Create(*this, L"TransactionChange", this, &WDocCommandsDS::OnTransactionChange);
    EventRegister0<WDocCommandsDS>::Create(*this, L"FillAttributeChange", this, &WDocCommandsDS::OnFillAttributeChange);
    EventRegister0<WDocCommandsDS>::Create(*this, L"OutlineAttributeChange", this,
                                           &WDocCommandsDS::OnOutlineAttributeChange);
    EventRegister0<WDocCommandsDS>::Create(*this, L"OnRadialCtlMgrReady", this, &WDocCommandsDS::OnRadialCtlMgrReady);
}

// ---- announcements ----

void WDocCommandsDS::OnRadialCtlMgrReady() { JoinRadialController(); }

void WDocCommandsDS::OnSelectionChange() {
    // Raised before the notices go out, so that code reacting to the preset names in them already
    // finds the flag set.
    m_selectionChangedSinceFillOutlinePreset = true;
    for (const wchar_t* list : kSelectionLists) NotifyPropertyChanged(list);
}

void WDocCommandsDS::OnActiveViewChange() {
    // Paste availability is announced on a view change as well as on a clipboard change, because
    // the getters also depend on there being a document.
    NotifyPropertyChanged(L"VisiblePrintingOptionsEnable,BleedVisible,PasteEnable,PasteSpecialEnable,"
                          L"IsPasteTextNoFormattingEnabled");
    NotifyPropertyChanged(kUndoStates);
}

void WDocCommandsDS::OnTransactionChange() {
    NotifyPropertyChanged(L"IsAlignToPixelEnabled");
    NotifyPropertyChanged(kUndoStates);
}

// The fill and outline lists here are the same pairs that SetOverprint announces after a write, so
// both routes refresh the same states.
void WDocCommandsDS::OnFillAttributeChange() { NotifyPropertyChanged(L"OverprintFill,OverprintFillEnable"); }
void WDocCommandsDS::OnOutlineAttributeChange() { NotifyPropertyChanged(L"OverprintOutlineEnable,OverprintOutline"); }

void WDocCommandsDS::OnDocumentPathNameChange() { NotifyPropertyChanged(L"PathName"); }
// The flag passed with the event is ignored; IsModified asks the document itself when it is read.
void WDocCommandsDS::OnDocModifiedFlagChange(bool) { NotifyPropertyChanged(L"IsModified"); }
void WDocCommandsDS::OnClipboardChange() { NotifyPropertyChanged(kPasteStates); }

// ---- undo, redo and repeat ----

bool WDocCommandsDS::IsUndoRedoAvailable(bool undo) {
    WQZDoc* document = GetDocument();
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    // A document without a transaction manager has no history, so undo and redo are both refused.
    if (!manager) return false;
    // Kind 0 is a step too (several changes grouped), so the history itself answers.
    return undo ? manager->CanUndo() : manager->CanRedo();
}

// Takes the name of the next step from the front of the history, or the name of its transaction
// kind when the step has none. With no document or no available step the name stays empty and the
// format is still filled in, so the caption is never missing.
QvoString WDocCommandsDS::BuildUndoRedoCaption(bool undo, bool dropDown) {
    QvoString name;
    WQZDoc* document = GetDocument();
    if (CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr) {
        const std::vector<QvoString> names = undo ? manager->GetUndoNames() : manager->GetRedoNames();
        // Both tests are needed: the history must allow the step, and front() on an empty list is
        // undefined.
        if ((undo ? manager->CanUndo() : manager->CanRedo()) && !names.empty()) {
            name = names.front();
            if (name.IsEmpty()) name = TransactionUndoName(undo ? manager->GetUndoType() : manager->GetRedoType());
        }
    }
    const wchar_t* format = undo ? kUndoFormat : kRedoFormat;
    // The plain caption leaves here in every case; only a drop-down caption with the setting off
    // goes on to the nameless form.
    if (!dropDown || QZPrefs::ShowTransactionNameOnUndoRedoDropDowns.GetValue()) return FormatText(format, name);
    // Filling in an empty name can leave spaces at the ends or doubled in the middle. Trimming
    // clears the ends, and the loop runs until no pair is left: three spaces in a row become two,
    // then one.
    QvoString caption = FormatText(format, QvoString());
    caption.Trim();
    while (caption.Find(L"  ") != QvoString::npos) caption.Replace(L"  ", L" ");
    return caption;
}

// Finds the kind of the last repeatable step, where 0 means there is none, then asks whether that
// command could run on the present selection. The caption is written in both outcomes, without a
// name when repeating is not possible, so callers can use it without looking at the result.
bool WDocCommandsDS::QueryRepeat(QvoString& caption) {
    WQZDoc* document = GetDocument();
    const int kind = document ? SMGetRepeatableKind(document) : 0;
    bool available = kind != 0;
    // The repeated command must be available now.
    if (available) {
        // A kind without a case of its own stays available, so a new command that depends on the
        // selection needs a case here to be disabled when it cannot run.
        switch (kind) {
        case TransactionKind::kDelete: available = GetDeleteEnable() != 0; break;
        case TransactionKind::kGroupObjects: available = GetGroupEnable() != 0; break;
        case TransactionKind::kUngroup:
        // Asks DocumentEdits directly because GetUnGroupEnable answers 1 whatever is selected and
        // would leave repeat enabled.
        case TransactionKind::kUngroupAll: available = DocumentEdits::CanUngroup(*document); break;
        case TransactionKind::kBreakApart:
        case TransactionKind::kSeparateLink:
        // These three kinds share one test because GetCanBreakApart already covers text, curves
        // and linked parts.
        case TransactionKind::kTextSeparateFrames: available = GetCanBreakApart() != 0; break;
        case TransactionKind::kConvertToCurves: available = DocumentEdits::CanConvertToCurves(*document); break;
        case TransactionKind::kClone: available = GetCloneEnable() != 0; break;
        case TransactionKind::kResetTransforms: available = DocumentEdits::CanResetTransforms(*document); break;
        case TransactionKind::kOutlineToObject: available = OutlineToObject::CanConvert(*document); break;
        default: break;
        }
    }
    caption = FormatText(kRepeatFormat, available ? TransactionUndoName(kind) : QvoString());
    return available;
}

int WDocCommandsDS::GetRepeatEnable() {
    QvoString caption;
    return QueryRepeat(caption) ? 1 : 0;
}

QvoString WDocCommandsDS::GetRepeatText() {
    QvoString caption;
    QueryRepeat(caption);
    return caption;
}

QvoString WDocCommandsDS::GetCaption() {
    // Looked up on the first call and kept for the life of the program.
    static const QvoString caption = Framework::Resources::GetString(L"daf351bb-2ba9-4763-bf4f-1ceed665cff2");
    return caption;
}

void WDocCommandsDS::OnRadialRotate(double delta) {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // The braces matter: without them the else would bind to the inner test, and turning back with
    // nothing to undo would redo. The size of the turn is not used, so -3 undoes one step, just as
    // -1 does.
    if (delta < 0) {
        if (IsUndoRedoAvailable(true)) document->OnUndo();
    } else if (IsUndoRedoAvailable(false)) {
        document->OnRedo();
    }
}

void WDocCommandsDS::OnUndo() {
    if (WQZDoc* document = GetDocument()) document->OnUndo();
}

void WDocCommandsDS::OnRedo() {
    if (WQZDoc* document = GetDocument()) document->OnRedo();
}

void WDocCommandsDS::OnRepeat() {
    if (WQZDoc* document = GetDocument()) SMRepeat(document);
}

// ---- clipboard ----

bool WDocCommandsDS::IsSelectionStateCommandEnabled(unsigned command) {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    int selected = 0, locked = 0;
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        if (!data || IsStructuralTreeType(data->treeType)) continue;
        ++selected;
        if (IsUserLocked(*data)) ++locked;
    }
    const bool lockedOnly = selected > 0 && locked == selected;
    // OnUnlockSelectedObjects relies on this difference between delete and cut to recognise a
    // selection made up only of locked objects, so the two rules cannot be merged without changing
    // the unlock command.
    if (command != EditCommand::kDelete && lockedOnly) return false;
    return selected > 0;
}

int WDocCommandsDS::GetCutEnable() { return IsSelectionStateCommandEnabled(EditCommand::kCut) ? 1 : 0; }
int WDocCommandsDS::GetCopyEnable() { return IsSelectionStateCommandEnabled(EditCommand::kCopy) ? 1 : 0; }
int WDocCommandsDS::GetDeleteEnable() { return IsSelectionStateCommandEnabled(EditCommand::kDelete) ? 1 : 0; }

int WDocCommandsDS::GetPasteEnable() { return GetDocument() && IsPasteAvailable() ? 1 : 0; }
// Paste special offers the formats a plain paste would not take first.
int WDocCommandsDS::GetPasteSpecialEnable() {
    return GetPasteEnable() && !CanPasteFromDataObject(QvoClip::DataPtr()) ? 1 : 0;
}
int WDocCommandsDS::GetIsPasteTextNoFormattingEnabled() {
    // Must accept the same two formats that OnPasteTextNoFormatting tries, or the command would be
    // enabled with nothing to paste.
    return GetDocument() && (QvoClip::IsClipboardFormatAvailable(QvoClip::formats::UnicodeText()) ||
                             QvoClip::IsClipboardFormatAvailable(QvoClip::formats::Text()))
               ? 1
               : 0;
}

void WDocCommandsDS::OnCut() {
    if (WQZDoc* document = GetDocument()) document->OnCut();
}

void WDocCommandsDS::OnCopy() {
    if (WQZDoc* document = GetDocument()) document->OnCopy();
}

void WDocCommandsDS::OnPaste() {
    if (WQZDoc* document = GetDocument()) document->OnPaste();
}

void WDocCommandsDS::OnPasteInView() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // The scope object has to be a named variable: it lives until the end of the method and so
    // covers the paste, while an unnamed temporary would be gone before the next line.
    PasteInViewScope inView;
    document->OnPaste();
}

void WDocCommandsDS::OnPasteSpecial() {
    if (!GetDocument()) return;
    // The offered formats are refreshed before the notice, so that a panel reading them in
    // response gets the new list.
    m_pasteSpecial.RefreshOffered();
    NotifyPropertyChanged(L"PasteSpecialTypes,PasteSpecialActiveType,PasteSpecialResultText");
}

void WDocCommandsDS::PutPasteSpecialActiveType(const WXmlNode& item) {
    // The result text depends on the chosen item, so it is announced only when the choice was
    // accepted.
    if (m_pasteSpecial.SetActiveItem(item)) NotifyPropertyChanged(L"PasteSpecialResultText");
}

// Pastes the format chosen in the panel. The switch to the link source needs all three conditions:
// the embedding is chosen, the mode is paste link and the clipboard holds a link source. If one
// fails, the chosen format is pasted unchanged.
void WDocCommandsDS::OnPasteSpecialOk() {
    WQZDoc* document = GetDocument();
    UINT format = m_pasteSpecial.GetActiveFormat();
    // A format of 0 means that no type is active, which leaves nothing to paste.
    if (!document || !format) return;
    // Paste link takes the embedding with its link source.
    if (format == QvoClip::formats::EmbedSource() && m_pasteSpecial.GetLinkMode() == PasteSpecialState::kPasteLink &&
        QvoClip::IsClipboardFormatAvailable(QvoClip::formats::LinkSource()))
        format = QvoClip::formats::LinkSource();
    PasteClipboardDataByFormat(document, format, QvoClip::DataPtr(), std::nullopt);
}

void WDocCommandsDS::OnPasteTextNoFormatting() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // Unicode is tried first because the plain format can lose characters. The clipboard often
    // holds both, so the return after the first match keeps the text from being pasted twice.
    for (UINT format : {QvoClip::formats::UnicodeText(), QvoClip::formats::Text()})
        if (QvoClip::IsClipboardFormatAvailable(format)) {
            PasteClipboardDataByFormat(document, format, QvoClip::DataPtr(), std::nullopt);
            return;
        }
}

void WDocCommandsDS::OnCopyStyle() {
    // Copy properties: the copy-style state asks which, then picks the source.
    IDrawStateMachine* machine = GetDocument() ? SMGetActiveStateMachine() : nullptr;
    if (machine) machine->PushState(CStateCopyStyle::kStateId, EditCommand::kCopyStyle, 0, EditCommand::kCopyStyle);
}

void WDocCommandsDS::OnDelete() {
    if (WQZDoc* document = GetDocument()) SMRunEditCommand(document, EditCommand::kDelete);
}

// ---- selection ----

void WDocCommandsDS::OnSelectAll() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // The tool is changed before the selection is made, so the state that stays active is already
    // in place when the objects become selected.
    LeavePickIncompatibleTool();
    document->SelectAll();
}

// One selected guideline extends to every guideline; anything else to all objects.
void WDocCommandsDS::OnSelectAllObjSensitive() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    // Leaves null unless exactly one node is selected. Two selected guidelines therefore count as
    // anything else and lead to selecting all objects, as does an empty selection.
    const NodeData* first = model->GetSelectionCount() == 1 ? model->GetData(model->GetFirstSelected()) : nullptr;
    if (first && first->objectType == OBJ_GUIDELINE) OnSelectAllGuides();
    else OnSelectAll();
}

void WDocCommandsDS::OnSelectAllGuides() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // Cleared before the pick tool starts, so that it does not start on the old selection and only
    // guidelines are left selected at the end.
    document->DeselectAll();
    SMStartAtState(StateIds::kPick);
    document->SelectAllOfType(OBJ_GUIDELINE);
}

void WDocCommandsDS::OnSelectAllText() {
    // The count passed below is the length of this array and has to change with it.
    static constexpr int kTextTypes[] = {OBJ_ARTISTIC_TEXT, OBJ_PARAGRAPH_TEXT};
    if (WQZDoc* document = GetDocument()) document->SelectAllOfTypes(kTextTypes, 2);
}

// ---- structure ----

int WDocCommandsDS::GetGroupEnable() {
    WQZDoc* document = GetDocument();
    return document && DocumentEdits::CanGroup(*document) ? 1 : 0;
}

// Only a thick-thin group refuses ungrouping, and there are none: the
// state is 1 with or without a document and a selection.
int WDocCommandsDS::GetUnGroupEnable() { return 1; }

// Curves break apart; link groups, when no curve can, separate into their parts.
int WDocCommandsDS::GetCanBreakApart() {
    // The order of the tests makes no difference to this answer, but it does in GetBreakApartText
    // and OnBreakApart, which need to know which one succeeded.
    WQZDoc* document = GetDocument();
    return document && (TextPieces::CanBreakApart(*document) || DocumentEdits::CanBreakApart(*document) ||
                        ClearEffect::CanSeparateLinks(*document))
               ? 1
               : 0;
}

// Tests in the same order as OnBreakApart, so the caption names what the command will act on: a
// selection that passes both the text and the curve test reads as artistic text. When nothing can
// be broken apart the format is filled with an empty name.
QvoString WDocCommandsDS::GetBreakApartText() {
    WQZDoc* document = GetDocument();
    if (!document || !GetCanBreakApart()) return FormatText(kBreakApartFormat, QvoString());
    const CDrawModel* model = document->GetDrawModel();
    // Used only in the last two choices, where the type of the first selected object tells linked
    // paragraph text from other linked groups.
    const NodeData* first = model ? model->GetData(model->GetFirstSelected()) : nullptr;
    const wchar_t* what = TextPieces::CanBreakApart(*document)                    ? L"Artistic Text"
                          : DocumentEdits::CanBreakApart(*document)               ? L"Curve"
                          : first && first->objectType == OBJ_PARAGRAPH_TEXT ? L"Paragraph Text"
                                                                             : L"Group";
    return FormatText(kBreakApartFormat, what);
}

int WDocCommandsDS::GetCloneEnable() {
    WQZDoc* document = GetDocument();
    return document && DocumentEdits::CanClone(*document) ? 1 : 0;
}

void WDocCommandsDS::OnClone() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // Starting the pick tool first ends whatever tool was active before the objects are changed;
    // the other edits below that start it do so in the same order.
    SMStartAtState(StateIds::kPick);
    DocumentEdits::Clone(*document);
}

void WDocCommandsDS::OnPlaceInside() {
    if (!GetDocument()) return;
    // The pick tool is started first so that it lies beneath the pushed target pick.
    SMStartAtState(StateIds::kPick);
    StateMachine::PushState(CStateCradletPick::kStateId);
}

void WDocCommandsDS::OnExtractContents() {
    if (WQZDoc* document = GetDocument()) DocumentContainers::ExtractContents(*document);
}

void WDocCommandsDS::OnRevertToMaster() {
    if (WQZDoc* document = GetDocument()) RunRevertToMaster(*document, GetDataContext());
}

void WDocCommandsDS::OnManualBitmapInflation() {
    if (WQZDoc* document = GetDocument()) RunManualBitmapInflation(*document, GetDataContext());
}

void WDocCommandsDS::OnResetTransforms() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    SMStartAtState(StateIds::kPick);
    DocumentEdits::ResetTransforms(*document);
}

void WDocCommandsDS::OnOutlineToObject() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    SMStartAtState(StateIds::kPick);
    OutlineToObject::Convert(*document);
}

void WDocCommandsDS::PushCopyEffect(int64_t effect) {
    // The command starts the pick (a plain enter would cancel it), the effect as its kind.
    IDrawStateMachine* machine = GetDocument() ? SMGetActiveStateMachine() : nullptr;
    // The effect travels in the place where OnCopyStyle passes its own command, and the last
    // argument tells the state which of the two it got. Copying a blend, for example, arrives here
    // with 33610.
    if (machine) machine->PushState(CStateCopyStyle::kStateId, uint64_t(effect), 0, CStateCopyStyle::kCopyEffect);
}

void WDocCommandsDS::OnWebLaunchBrowser() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* root = model ? model->GetData(model->GetRoot()) : nullptr;
    // The document's web address is the link of its root.
    if (root && Framework::WebBrowser::IsAvailable()) Framework::WebBrowser::Launch(root->extras->url);
}

void WDocCommandsDS::OnDuplicate() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::Duplicate(*document);
}
void WDocCommandsDS::OnGroup() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::Group(*document);
}
void WDocCommandsDS::OnUngroup() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::Ungroup(*document);
}
void WDocCommandsDS::OnUngroupAll() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::UngroupAll(*document);
}
void WDocCommandsDS::OnUnLinkTextFrames() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    // All or nothing: a single selected object that is not paragraph text ends the command before
    // the tool or the document is touched.
    for (const WNodeHandle& node : model->GetSelection())
        if (const NodeData* data = model->GetData(node); !data || data->objectType != OBJ_PARAGRAPH_TEXT) return;
    SMStartAtState(StateIds::kPick);
    ClearEffect::SeparateLinks(*document);
}

void WDocCommandsDS::OnBreakApart() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // The first test that succeeds decides, and only one kind of break is made in a run.
    // Separating links is the fallback when neither text nor curves apply.
    if (TextPieces::CanBreakApart(*document)) TextPieces::BreakApart(*document);
    else if (DocumentEdits::CanBreakApart(*document)) DocumentEdits::BreakApart(*document);
    else ClearEffect::SeparateLinks(*document);
}
void WDocCommandsDS::OnCombine() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // Text comes first because it needs its own way of joining; every other selection goes to the
    // general combine.
    if (TextPieces::CanCombine(*document)) TextPieces::Combine(*document);
    else DocumentEdits::Combine(*document);
}
void WDocCommandsDS::OnConvertToCurves() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::ConvertToCurves(*document);
}

namespace {
// Shapes a selection of two or more; a selection of one waits for a target
// picked on the canvas.
void ShapeOrPickTarget(WQZDoc* document, DocumentShaping::Operation operation, int64_t targetCommand) {
    // The operation and the target command name the same action for two routes, shaping at once
    // and shaping after a pick, so callers must pass a matching pair. With no usable source
    // neither route is taken.
    if (!document) return;
    if (DocumentShaping::CanShape(*document)) DocumentShaping::Shape(*document, operation);
    else if (DocumentShaping::SourcesForTargets(*document).size() == 1) ShapeTarget::Start(targetCommand);
}
}  // namespace

void WDocCommandsDS::OnWeld() {
    ShapeOrPickTarget(GetDocument(), DocumentShaping::Operation::Weld, ShapeTarget::kWeldTarget);
}
void WDocCommandsDS::OnIntersect() {
    ShapeOrPickTarget(GetDocument(), DocumentShaping::Operation::Intersect, ShapeTarget::kIntersectTarget);
}
void WDocCommandsDS::OnTrim() {
    ShapeOrPickTarget(GetDocument(), DocumentShaping::Operation::Trim, ShapeTarget::kTrimTarget);
}
void WDocCommandsDS::OnSimplify() {
    // This and the next two commands work only within the selection and have no target to pick, so
    // they skip the choice made in ShapeOrPickTarget.
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::Simplify);
}
void WDocCommandsDS::OnFrontMinusBack() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::FrontMinusBack);
}
void WDocCommandsDS::OnBackMinusFront() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::BackMinusFront);
}

void WDocCommandsDS::OnWeldTarget() {
    // The target commands go straight to the pick whatever the number of selected objects, unlike
    // OnWeld, which shapes at once when the selection allows it.
    if (GetDocument()) ShapeTarget::Start(ShapeTarget::kWeldTarget);
}
void WDocCommandsDS::OnTrimTarget() {
    if (GetDocument()) ShapeTarget::Start(ShapeTarget::kTrimTarget);
}
void WDocCommandsDS::OnIntersectTarget() {
    if (GetDocument()) ShapeTarget::Start(ShapeTarget::kIntersectTarget);
}

void WDocCommandsDS::Align(int horizontal, int vertical, bool toPage) {
    // The one-line commands in the header pass 0 for the direction they leave out: align left is
    // (2, 0), while centring on the page is (3, 3) with the page flag set.
    if (WQZDoc* document = GetDocument()) AlignDistribute::Apply(*document, horizontal, vertical, toPage);
}

// ---- locks and visibility ----

void WDocCommandsDS::OnHideSelectedObjects() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::HideSelected(*document);
}
void WDocCommandsDS::OnShowSelectedObjects() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::ShowSelected(*document);
}
void WDocCommandsDS::OnShowAllObjects() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::ShowAll(*document);
}
void WDocCommandsDS::OnLockSelectedObjects() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    // Delete enablement stands for "something is selected" here, since it ignores locks. With
    // nothing selected the active tool is kept.
    if (GetDeleteEnable()) RestartPickForLocking();
    DocumentEdits::LockSelected(*document);
}

void WDocCommandsDS::OnUnlockSelectedObjects() {
    // Cut disabled while delete is enabled is exactly the case where every selected object is
    // locked. With two locked objects out of two the user is asked; with one out of two the unlock
    // goes ahead without a question.
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    // A selection of locked objects only is unlocked when the user agrees.
    if (GetCutEnable() == 0 && GetDeleteEnable() != 0 &&
        AskUser(Framework::Resources::GetString(kUnlockQuestion), 1) != kAnswerOk)
        return;
    // Comes after the question so that a refusal leaves the active tool alone, and before the
    // selection is read so that the list below reflects the state after the tool change.
    if (GetDeleteEnable()) RestartPickForLocking();
    // Locks set by the user go first; without any, the locks of effect parts.
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // One user lock anywhere in the selection is enough to choose the first branch, and the
    // internal locks are then not released in the same run.
    if (std::any_of(selection.begin(), selection.end(),
                    [model](const WNodeHandle& node) { return IsUserLocked(*model->GetData(node)); }))
        DocumentEdits::UnlockSelected(*document);
    else
        InternalLocks::ReleaseInternalLocks(*document);
}

void WDocCommandsDS::OnUnlockAllObjects() {
    WQZDoc* document = GetDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const std::vector<WNodeHandle> locked = DocumentEdits::LockedObjects(*model);
    // Returns before the selection is replaced, so a document without locked objects keeps its
    // selection.
    if (locked.empty()) return;
    // The unlock command works on the selection, so the locked objects become the selection first.
    // The earlier selection is not restored, and because the locked objects now stand alone the
    // user may be asked; after a refusal they stay selected.
    model->ReplaceSelection(locked);
    OnUnlockSelectedObjects();
}

// ---- the document ----

int WDocCommandsDS::GetAnythingToExport() {
    WQZDoc* document = GetDocument();
    return document && HasObjects(*document) ? 1 : 0;
}
// Printing follows the export rule: one non-structural object anywhere in the document is enough,
// whether selected or not.
int WDocCommandsDS::GetAnythingToPrint() { return GetAnythingToExport(); }
int WDocCommandsDS::GetIsModified() {
    WQZDoc* document = GetDocument();
    return document && document->IsModified() ? 1 : 0;
}
int WDocCommandsDS::GetIsDocumentReady() { return GetDocument() ? 1 : 0; }
QvoString WDocCommandsDS::GetPathName() {
    WQZDoc* document = GetDocument();
    return document ? document->GetPathName() : QvoString();
}

void WDocCommandsDS::PutGridVisible(const int& on) {
    // Any nonzero value counts as on, so writing 5 while the grid is already visible changes
    // nothing. Leaving early also keeps a bound control that writes back what it was just told
    // from causing notice after notice.
    if (m_gridVisible == (on != 0)) return;
    m_gridVisible = on != 0;
    NotifyPropertyChanged(L"GridVisible");
}

void WDocCommandsDS::OnClearEffect() {
    if (WQZDoc* document = GetDocument()) ClearEffect::Clear(*document);
}

int WDocCommandsDS::GetClearEffectEnable() {
    QvoString caption;
    WQZDoc* document = GetDocument();
    // Only the yes or no is wanted here; the caption that Query fills in is dropped, and
    // GetClearEffectText asks again for it.
    return document && ClearEffect::Query(*document, caption) ? 1 : 0;
}

QvoString WDocCommandsDS::GetClearEffectText() {
    // The resource text is the starting value, so it stands when there is no document for Query to
    // look at.
    QvoString caption = Framework::Resources::GetString(L"8cc10c5a-c50c-4438-9fec-28c7efa5c707");
    if (WQZDoc* document = GetDocument()) ClearEffect::Query(*document, caption);
    return caption;
}

// Returns bits that the getters in the header split up: bit 4 is the state, and bits 4 or 2 enable
// the control. A value of 4 reads as on and enabled, 2 as off and enabled, and 0, also the answer
// without a model, as off and disabled.
unsigned WDocCommandsDS::OverprintState(bool fill) {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? Overprint::GetState(*model, fill ? Overprint::Part::Fill : Overprint::Part::Outline) : 0;
}

void WDocCommandsDS::SetOverprint(bool fill, bool on) {
    WQZDoc* document = GetDocument();
    // Nothing is announced unless the write reports success. The names announced cover only the
    // part that was written, fill or outline.
    if (!document || !Overprint::Set(*document, fill ? Overprint::Part::Fill : Overprint::Part::Outline, on)) return;
    NotifyPropertyChanged(fill ? L"OverprintFill,OverprintFillEnable" : L"OverprintOutlineEnable,OverprintOutline");
}

void WDocCommandsDS::PutBleedVisible(const int& on) {
    // Same rule as PutGridVisible: the value is reduced to on or off, and a notice goes out only
    // for a real change.
    if (m_bleedVisible == (on != 0)) return;
    m_bleedVisible = on != 0;
    NotifyPropertyChanged(L"BleedVisible");
}

void WDocCommandsDS::OpenOptionsAt(int page) {
    // Although the page number does not depend on the document, the options are opened only while
    // there is one.
    if (!GetDocument()) return;
    OpenOptionsDialog(page, 0);
    OUTUpdateOutlineUnits();
}

void WDocCommandsDS::OnRevert() {
    if (WQZDoc* document = GetDocument()) WQZDoc::ReloadFromOpenImport(document, 0);
}

void WDocCommandsDS::Save() {
    if (WQZDoc* document = GetDocument()) document->Save();
}
void WDocCommandsDS::SaveAs() {
    if (WQZDoc* document = GetDocument()) document->SaveAs({});
}
void WDocCommandsDS::OnSaveAsTemplate() {
    // Follows the same route as SaveAs and differs only in the list it passes, which is empty
    // there.
    if (WQZDoc* document = GetDocument()) document->SaveAs({1800});
}
void WDocCommandsDS::OnClose() {
    if (WQZDoc* document = GetDocument()) document->Close(1);
}
