#include "AppFrameWork/DocCommands/DocCommandSources.h"

#include "AppFrameWork/DocCommands/AlignDistribute.h"
#include "AppFrameWork/DocCommands/ClearEffect.h"
#include "AppFrameWork/DocCommands/DocCommandTable.h"
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFrameWork/DocCommands/Overprint.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/DrawModel.h"
#include "Preferences/PrefObject.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/EditCommands.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "services/Clipboard/ClipboardProbes.h"
#include "services/OptionsDialog/OptionsDialog.h"

namespace QZPrefs {
CAppPrefObject<bool> ShowTransactionNameOnUndoRedoDropDowns(L"Undo", L"ShowTransactionNameOnUndoRedoDropDowns", true);
}  // namespace QZPrefs

namespace {

DataSourceFactory<WDocCommandsDS> s_wDocCommandsDSFactory(DataContextNames::SdiDoc);
DataSourceFactory<WAddBmpColorsDataSource> s_wAddBmpColorsDataSourceFactory(DataContextNames::Frame);

constexpr const wchar_t* kUndoFormat = L"96265d62-ecda-4286-809a-ba7edc0bbdb2";
constexpr const wchar_t* kRedoFormat = L"36879748-c196-4c0b-86ca-39acc33f296b";
constexpr const wchar_t* kRepeatFormat = L"d3c7ad5d-e8ae-4e1a-a7d5-c67e0264ac57";
constexpr const wchar_t* kUnlockQuestion = L"492d8f8e-ce75-48a3-a72a-98e4243da014";
constexpr const wchar_t* kBreakApartFormat = L"2bf2c1d7-268a-49c1-860a-ec4129d7e41d";

constexpr const wchar_t* kUndoStates = L"UndoEnable,UndoText,RedoEnable,RedoText,RepeatEnable,RepeatText";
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

QvoString FormatText(const wchar_t* guid, const QvoString& argument) {
    return QvoString::Format(Framework::Resources::GetString(guid).c_str(), argument.c_str());
}

bool HasObjects(const WQZDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    const WNodeHandle root = model->GetRoot();
    for (WNodeHandle node = model->GetNextInTree(root, root); node; node = model->GetNextInTree(node, root))
        if (const NodeData* data = model->GetData(node); data && !IsStructuralTreeType(data->treeType)) return true;
    return false;
}

bool IsUserLocked(const NodeData& data) { return (data.flags & NODE_LOCKED) || data.lockKind == LOCK_ALL; }

}  // namespace

WDocCommandsDS::WDocCommandsDS() : AppEventListener(true) {
    AddPostConstructCallback([this] { RegisterDocCommandTable(*this); });
    m_clipboardListener = std::make_shared<QvoClip::WClipboardListener>([this] { OnClipboardChange(); });
}

WDocCommandsDS::~WDocCommandsDS() = default;

WQZDoc* WDocCommandsDS::GetDocument() const {
    IDataContext* context = GetDataContext();
    IDataSource* source = context ? context->FindDataSource(WQZDoc::GetRegisteredName()) : nullptr;
    return source ? dynamic_cast<WQZDoc*>(source->GetDataSourceBase()) : nullptr;
}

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
    for (const wchar_t* list : kSelectionLists) NotifyPropertyChanged(list);
}

void WDocCommandsDS::OnActiveViewChange() {
    NotifyPropertyChanged(L"VisiblePrintingOptionsEnable,BleedVisible,PasteEnable,PasteSpecialEnable,"
                          L"IsPasteTextNoFormattingEnabled");
    NotifyPropertyChanged(kUndoStates);
}

void WDocCommandsDS::OnTransactionChange() {
    NotifyPropertyChanged(L"IsAlignToPixelEnabled");
    NotifyPropertyChanged(kUndoStates);
}

void WDocCommandsDS::OnFillAttributeChange() { NotifyPropertyChanged(L"OverprintFill,OverprintFillEnable"); }
void WDocCommandsDS::OnOutlineAttributeChange() { NotifyPropertyChanged(L"OverprintOutlineEnable,OverprintOutline"); }

void WDocCommandsDS::OnDocumentPathNameChange() { NotifyPropertyChanged(L"PathName"); }
void WDocCommandsDS::OnDocModifiedFlagChange(bool) { NotifyPropertyChanged(L"IsModified"); }
void WDocCommandsDS::OnClipboardChange() { NotifyPropertyChanged(kPasteStates); }

// ---- undo, redo and repeat ----

bool WDocCommandsDS::IsUndoRedoAvailable(bool undo) {
    WQZDoc* document = GetDocument();
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    if (!manager) return false;
    // Kind 0 is a step too (several changes grouped), so the history itself answers.
    return undo ? manager->CanUndo() : manager->CanRedo();
}

QvoString WDocCommandsDS::BuildUndoRedoCaption(bool undo, bool dropDown) {
    QvoString name;
    WQZDoc* document = GetDocument();
    if (CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr) {
        const std::vector<QvoString> names = undo ? manager->GetUndoNames() : manager->GetRedoNames();
        if ((undo ? manager->CanUndo() : manager->CanRedo()) && !names.empty()) {
            name = names.front();
            if (name.IsEmpty()) name = TransactionUndoName(undo ? manager->GetUndoType() : manager->GetRedoType());
        }
    }
    const wchar_t* format = undo ? kUndoFormat : kRedoFormat;
    if (!dropDown || QZPrefs::ShowTransactionNameOnUndoRedoDropDowns.GetValue()) return FormatText(format, name);
    QvoString caption = FormatText(format, QvoString());
    caption.Trim();
    while (caption.Find(L"  ") != QvoString::npos) caption.Replace(L"  ", L" ");
    return caption;
}

bool WDocCommandsDS::QueryRepeat(QvoString& caption) {
    WQZDoc* document = GetDocument();
    const int kind = document ? SMGetRepeatableKind(document) : 0;
    bool available = kind != 0;
    // The repeated command must be available now.
    if (available) {
        switch (kind) {
        case TransactionKind::kDelete: available = GetDeleteEnable() != 0; break;
        case TransactionKind::kGroupObjects: available = GetGroupEnable() != 0; break;
        case TransactionKind::kUngroup:
        case TransactionKind::kUngroupAll: available = DocumentEdits::CanUngroup(*document); break;
        case TransactionKind::kBreakApart: available = GetCanBreakApart() != 0; break;
        case TransactionKind::kConvertToCurves: available = DocumentEdits::CanConvertToCurves(*document); break;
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
    static const QvoString caption = Framework::Resources::GetString(L"daf351bb-2ba9-4763-bf4f-1ceed665cff2");
    return caption;
}

void WDocCommandsDS::OnRadialRotate(double delta) {
    WQZDoc* document = GetDocument();
    if (!document) return;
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
    PasteInViewScope inView;
    document->OnPaste();
}

void WDocCommandsDS::OnPasteSpecial() {
    if (!GetDocument()) return;
    m_pasteSpecial.RefreshOffered();
    NotifyPropertyChanged(L"PasteSpecialTypes,PasteSpecialActiveType,PasteSpecialResultText");
}

void WDocCommandsDS::PutPasteSpecialActiveType(const WXmlNode& item) {
    if (m_pasteSpecial.SetActiveItem(item)) NotifyPropertyChanged(L"PasteSpecialResultText");
}

void WDocCommandsDS::OnPasteSpecialOk() {
    WQZDoc* document = GetDocument();
    if (document && m_pasteSpecial.GetActiveFormat())
        PasteClipboardDataByFormat(document, m_pasteSpecial.GetActiveFormat(), QvoClip::DataPtr(), std::nullopt);
}

void WDocCommandsDS::OnPasteTextNoFormatting() {
    WQZDoc* document = GetDocument();
    if (!document) return;
    for (UINT format : {QvoClip::formats::UnicodeText(), QvoClip::formats::Text()})
        if (QvoClip::IsClipboardFormatAvailable(format)) {
            PasteClipboardDataByFormat(document, format, QvoClip::DataPtr(), std::nullopt);
            return;
        }
}

void WDocCommandsDS::OnDelete() {
    if (WQZDoc* document = GetDocument()) SMRunEditCommand(document, EditCommand::kDelete);
}

// ---- selection ----

void WDocCommandsDS::OnSelectAll() {
    if (WQZDoc* document = GetDocument()) document->SelectAll();
}

void WDocCommandsDS::OnSelectAllObjSensitive() { OnSelectAll(); }

void WDocCommandsDS::OnSelectAllGuides() {
    if (WQZDoc* document = GetDocument()) document->SelectAllOfType(OBJ_GUIDELINE);
}

void WDocCommandsDS::OnSelectAllText() {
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

int WDocCommandsDS::GetCanBreakApart() {
    WQZDoc* document = GetDocument();
    return document && DocumentEdits::CanBreakApart(*document) ? 1 : 0;
}

QvoString WDocCommandsDS::GetBreakApartText() {
    return FormatText(kBreakApartFormat, GetCanBreakApart() ? QvoString(L"Curve") : QvoString());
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
void WDocCommandsDS::OnBreakApart() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::BreakApart(*document);
}
void WDocCommandsDS::OnCombine() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::Combine(*document);
}
void WDocCommandsDS::OnConvertToCurves() {
    if (WQZDoc* document = GetDocument()) DocumentEdits::ConvertToCurves(*document);
}

void WDocCommandsDS::OnWeld() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::Weld);
}
void WDocCommandsDS::OnIntersect() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::Intersect);
}
void WDocCommandsDS::OnTrim() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::Trim);
}
void WDocCommandsDS::OnSimplify() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::Simplify);
}
void WDocCommandsDS::OnFrontMinusBack() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::FrontMinusBack);
}
void WDocCommandsDS::OnBackMinusFront() {
    if (WQZDoc* document = GetDocument()) DocumentShaping::Shape(*document, DocumentShaping::Operation::BackMinusFront);
}

void WDocCommandsDS::Align(int horizontal, int vertical, bool toPage) {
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
    if (WQZDoc* document = GetDocument()) DocumentEdits::LockSelected(*document);
}

void WDocCommandsDS::OnUnlockSelectedObjects() {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    // A selection of locked objects only is unlocked when the user agrees.
    if (GetCutEnable() == 0 && GetDeleteEnable() != 0 &&
        AskUser(Framework::Resources::GetString(kUnlockQuestion), 1) != kAnswerOk)
        return;
    DocumentEdits::UnlockSelected(*document);
}

void WDocCommandsDS::OnUnlockAllObjects() {
    WQZDoc* document = GetDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const std::vector<WNodeHandle> locked = DocumentEdits::LockedObjects(*model);
    if (locked.empty()) return;
    model->ReplaceSelection(locked);
    OnUnlockSelectedObjects();
}

// ---- the document ----

int WDocCommandsDS::GetAnythingToExport() {
    WQZDoc* document = GetDocument();
    return document && HasObjects(*document) ? 1 : 0;
}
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
    return document && ClearEffect::Query(*document, caption) ? 1 : 0;
}

QvoString WDocCommandsDS::GetClearEffectText() {
    QvoString caption = Framework::Resources::GetString(L"8cc10c5a-c50c-4438-9fec-28c7efa5c707");
    if (WQZDoc* document = GetDocument()) ClearEffect::Query(*document, caption);
    return caption;
}

unsigned WDocCommandsDS::OverprintState(bool fill) {
    WQZDoc* document = GetDocument();
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? Overprint::GetState(*model, fill ? Overprint::Part::Fill : Overprint::Part::Outline) : 0;
}

void WDocCommandsDS::SetOverprint(bool fill, bool on) {
    WQZDoc* document = GetDocument();
    if (!document || !Overprint::Set(*document, fill ? Overprint::Part::Fill : Overprint::Part::Outline, on)) return;
    NotifyPropertyChanged(fill ? L"OverprintFill,OverprintFillEnable" : L"OverprintOutlineEnable,OverprintOutline");
}

void WDocCommandsDS::PutBleedVisible(const int& on) {
    if (m_bleedVisible == (on != 0)) return;
    m_bleedVisible = on != 0;
    NotifyPropertyChanged(L"BleedVisible");
}

void WDocCommandsDS::OpenOptionsAt(int page) {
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
    if (WQZDoc* document = GetDocument()) document->SaveAs({1800});
}
void WDocCommandsDS::OnClose() {
    if (WQZDoc* document = GetDocument()) document->Close(1);
}
