#include "AppFrameWork/DocCommands/DocCommandTable.h"

#include "datasources/DataSourcePropertyTable.h"

namespace {

using D = WDocCommandsDS;
using K = DocCommandEntry::Kind;

constexpr DocCommandEntry Command(const wchar_t* name, void (D::*member)()) {
    DocCommandEntry entry{name, K::Command};
    entry.command = member;
    return entry;
}
constexpr DocCommandEntry IntGetter(const wchar_t* name, int (D::*get)()) {
    DocCommandEntry entry{name, K::Int};
    entry.getInt = get;
    return entry;
}
constexpr DocCommandEntry IntProperty(const wchar_t* name, int (D::*get)(), void (D::*put)(const int&)) {
    DocCommandEntry entry = IntGetter(name, get);
    entry.putInt = put;
    return entry;
}
constexpr DocCommandEntry UIntProperty(const wchar_t* name, unsigned (D::*get)(), void (D::*put)(const unsigned&)) {
    DocCommandEntry entry{name, K::UInt};
    entry.getUInt = get;
    entry.putUInt = put;
    return entry;
}
constexpr DocCommandEntry StringGetter(const wchar_t* name, QvoString (D::*get)()) {
    DocCommandEntry entry{name, K::String};
    entry.getString = get;
    return entry;
}
constexpr DocCommandEntry StringProperty(const wchar_t* name, QvoString (D::*get)(), void (D::*put)(const QvoString&)) {
    DocCommandEntry entry = StringGetter(name, get);
    entry.putString = put;
    return entry;
}
constexpr DocCommandEntry XmlGetter(const wchar_t* name, WXmlNode (D::*get)()) {
    DocCommandEntry entry{name, K::Xml};
    entry.getXml = get;
    return entry;
}
constexpr DocCommandEntry XmlProperty(const wchar_t* name, WXmlNode (D::*get)(), void (D::*put)(const WXmlNode&)) {
    DocCommandEntry entry = XmlGetter(name, get);
    entry.putXml = put;
    return entry;
}
constexpr DocCommandEntry ListGetter(const wchar_t* name, WCmnUI_List (D::*get)()) {
    DocCommandEntry entry{name, K::List};
    entry.getList = get;
    return entry;
}
constexpr DocCommandEntry ListItemProperty(const wchar_t* name, WCmnUI_ListItem (D::*get)(),
                                           void (D::*put)(const WCmnUI_ListItem&)) {
    DocCommandEntry entry{name, K::ListItem};
    entry.getListItem = get;
    entry.putListItem = put;
    return entry;
}

const DocCommandEntry kTable[] = {
    Command(L"OnImport", &D::OnImport),
    Command(L"OnExport", &D::OnExport),
    Command(L"OnExportOffice", &D::OnExportOffice),
    Command(L"OnPrint", &D::OnPrint),
    Command(L"OnPrintPreview", &D::OnPrintPreview),
    Command(L"OnImpositionTools", &D::OnImpositionTools),
    Command(L"OnPrepareForServiceBureau", &D::OnPrepareForServiceBureau),
    Command(L"OnUndo", &D::OnUndo),
    Command(L"OnRedo", &D::OnRedo),
    Command(L"OnRepeat", &D::OnRepeat),
    Command(L"OnClone", &D::OnClone),
    Command(L"OnCut", &D::OnCut),
    Command(L"OnCopy", &D::OnCopy),
    Command(L"OnPaste", &D::OnPaste),
    Command(L"OnPasteInView", &D::OnPasteInView),
    Command(L"OnMacSpellAssist", &D::OnMacSpellAssist),
    Command(L"OnPasteSpecial", &D::OnPasteSpecial),
    Command(L"OnPasteSpecialOk", &D::OnPasteSpecialOk),
    Command(L"OnPasteTextNoFormatting", &D::OnPasteTextNoFormatting),
    Command(L"OnDelete", &D::OnDelete),
    Command(L"OnDuplicate", &D::OnDuplicate),
    Command(L"OnCopyStyle", &D::OnCopyStyle),
    Command(L"OnSelectAll", &D::OnSelectAll),
    Command(L"OnEditLinks", &D::NotBuilt),
    Command(L"OnDocumentOptions", &D::OnDocumentOptions),
    Command(L"OnPageSetup", &D::OnPageSetup),
    Command(L"OnGridSetup", &D::OnGridSetup),
    Command(L"OnSnappingSetup", &D::OnSnappingSetup),
    Command(L"OnGuideSetup", &D::NotBuilt),
    Command(L"OnGroup", &D::OnGroup),
    Command(L"OnUngroup", &D::OnUngroup),
    Command(L"OnUngroupAll", &D::OnUngroupAll),
    Command(L"OnBreakApart", &D::OnBreakApart),
    Command(L"OnCombine", &D::OnCombine),
    Command(L"OnConvertToCurves", &D::OnConvertToCurves),
    Command(L"OnSelectAllGuides", &D::OnSelectAllGuides),
    Command(L"OnSelectAllText", &D::OnSelectAllText),
    Command(L"OnSelectAllNodes", &D::NotBuilt),
    Command(L"OnResetTransforms", &D::OnResetTransforms),
    Command(L"OnPerspective", &D::NotBuilt),
    Command(L"OnPlaceInside", &D::OnPlaceInside),
    Command(L"OnExtractContents", &D::OnExtractContents),
    Command(L"OnStartEditContents", &D::OnStartEditContents),
    Command(L"OnStopEditContents", &D::OnStopEditContents),
    Command(L"OnClearEffect", &D::OnClearEffect),
    Command(L"OnCopyPerspective", &D::OnCopyPerspective),
    Command(L"OnCopyEnvelope", &D::OnCopyEnvelope),
    Command(L"OnCopyBlend", &D::OnCopyBlend),
    Command(L"OnCopyExtrude", &D::OnCopyExtrude),
    Command(L"OnCopyContour", &D::OnCopyContour),
    Command(L"OnCopyLens", &D::OnCopyLens),
    Command(L"OnCopyCradlet", &D::OnCopyCradlet),
    Command(L"OnCopyDropShadow", &D::OnCopyDropShadow),
    Command(L"OnCopyDistortion", &D::OnCopyDistortion),
    Command(L"OnCloneBlend", &D::OnCloneBlend),
    Command(L"OnCloneContour", &D::OnCloneContour),
    Command(L"OnCloneExtrude", &D::OnCloneExtrude),
    Command(L"OnCloneDropShadow", &D::OnCloneDropShadow),
    Command(L"OnAlignToBaseline", &D::OnAlignToBaseline),
    Command(L"OnStraightentext", &D::OnStraightentext),
    Command(L"OnFitTextToFrame", &D::OnFitTextToFrame),
    Command(L"OnEncodeText", &D::OnEncodeText),
    Command(L"OnWhatTheFont", &D::NotBuilt),
    Command(L"OnChangeCase", &D::OnChangeCase),
    Command(L"OnSentenceCase", &D::OnSentenceCase),
    Command(L"OnLowerCase", &D::OnLowerCase),
    Command(L"OnUpperCase", &D::OnUpperCase),
    Command(L"OnTitleCase", &D::OnTitleCase),
    Command(L"OnToggleCase", &D::OnToggleCase),
    Command(L"OnConvertText", &D::OnConvertText),
    Command(L"OnSpellChecker", &D::OnSpellChecker),
    Command(L"OnEditText", &D::OnEditText),
    Command(L"OnTypeAssist", &D::OnTypeAssist),
    Command(L"OnThesaurus", &D::OnThesaurus),
    Command(L"OnSpellAssistDelete", &D::OnSpellAssistDelete),
    Command(L"OnSpellAssistIgnore", &D::OnSpellAssistIgnore),
    Command(L"OnSpellAssistUnIgnore", &D::OnSpellAssistUnIgnore),
    Command(L"OnSpellAssist", &D::OnSpellAssist),
    Command(L"OnTxtOptFontIncrease", &D::OnTxtOptFontIncrease),
    Command(L"OnTxtOptFontDecrease", &D::OnTxtOptFontDecrease),
    Command(L"OnTxtFontComboIncrease", &D::OnTxtFontComboIncrease),
    Command(L"OnTxtFontComboDecrease", &D::OnTxtFontComboDecrease),
    Command(L"OnFitTextToCurve", &D::OnFitTextToCurve),
    Command(L"OnCreateArrow", &D::OnCreateArrow),
    Command(L"OnFileSendMail", &D::OnFileSendMail),
    Command(L"OnGrammar", &D::OnGrammar),
    Command(L"OnTextOptions", &D::OnTextOptions),
    Command(L"OnTextStats", &D::OnTextStats),
    Command(L"OnHTMLFontSizeList", &D::NotBuilt),
    Command(L"OnSaveAsTemplate", &D::OnSaveAsTemplate),
    Command(L"OnRevert", &D::OnRevert),
    Command(L"OnHideSelectedObjects", &D::OnHideSelectedObjects),
    Command(L"OnShowSelectedObjects", &D::OnShowSelectedObjects),
    Command(L"OnShowAllObjects", &D::OnShowAllObjects),
    Command(L"OnLockSelectedObjects", &D::OnLockSelectedObjects),
    Command(L"OnUnlockSelectedObjects", &D::OnUnlockSelectedObjects),
    Command(L"OnUnlockAllObjects", &D::OnUnlockAllObjects),
    Command(L"OnOutlineToObject", &D::OnOutlineToObject),
    Command(L"OnNewPalSelection", &D::NotBuilt),
    Command(L"OnNewPalDocument", &D::NotBuilt),
    Command(L"OnSaveBitmapAs", &D::OnSaveBitmapAs),
    Command(L"OnCreateRollOver", &D::OnCreateRollOver),
    Command(L"OnExtractRollOver", &D::OnExtractRollOver),
    Command(L"OnStartEditRollOver", &D::OnStartEditRollOver),
    Command(L"OnFinishEditRollOver", &D::OnFinishEditRollOver),
    Command(L"OnPageBackground", &D::OnPageBackground),
    Command(L"OnLinkTextFrames", &D::OnLinkTextFrames),
    Command(L"OnUnLinkTextFrames", &D::OnUnLinkTextFrames),
    Command(L"OnClose", &D::OnClose),
    Command(L"OnRevertToMaster", &D::OnRevertToMaster),
    Command(L"OnWeld", &D::OnWeld),
    Command(L"OnWeldTarget", &D::OnWeldTarget),
    Command(L"OnIntersect", &D::OnIntersect),
    Command(L"OnIntersectTarget", &D::OnIntersectTarget),
    Command(L"OnTrim", &D::OnTrim),
    Command(L"OnTrimTarget", &D::OnTrimTarget),
    Command(L"OnSimplify", &D::OnSimplify),
    Command(L"OnFrontMinusBack", &D::OnFrontMinusBack),
    Command(L"OnBackMinusFront", &D::OnBackMinusFront),
    Command(L"OnEditBitmap", &D::OnEditBitmap),
    Command(L"OnAlignToPixelGrid", &D::NotBuilt),
    Command(L"OnAlignLeft", &D::OnAlignLeft),
    Command(L"OnAlignHorzCentre", &D::OnAlignHorzCentre),
    Command(L"OnAlignRight", &D::OnAlignRight),
    Command(L"OnAlignTop", &D::OnAlignTop),
    Command(L"OnAlignVertCentre", &D::OnAlignVertCentre),
    Command(L"OnAlignBottom", &D::OnAlignBottom),
    Command(L"OnDistributeLeft", &D::OnDistributeLeft),
    Command(L"OnDistributeHorzCentre", &D::OnDistributeHorzCentre),
    Command(L"OnDistributeRight", &D::OnDistributeRight),
    Command(L"OnDistributeHorzSpacing", &D::OnDistributeHorzSpacing),
    Command(L"OnDistributeTop", &D::OnDistributeTop),
    Command(L"OnDistributeVertCentre", &D::OnDistributeVertCentre),
    Command(L"OnDistributeVertSpacing", &D::OnDistributeVertSpacing),
    Command(L"OnDistributeBottom", &D::OnDistributeBottom),
    Command(L"OnAlignHorzCentreToPage", &D::OnAlignHorzCentreToPage),
    Command(L"OnAlignVertCentreToPage", &D::OnAlignVertCentreToPage),
    Command(L"OnAlignCentreToPage", &D::OnAlignCentreToPage),
    Command(L"OnWebLaunchBrowser", &D::OnWebLaunchBrowser),
    Command(L"OnManualBitmapInflation", &D::OnManualBitmapInflation),
    Command(L"OnCropBitmap", &D::NotBuilt),
    Command(L"OnSelectAllObjSensitive", &D::OnSelectAllObjSensitive),
    Command(L"OnSelectTextLanguage", &D::NotBuilt),
    Command(L"Save", &D::Save),
    Command(L"SaveAs", &D::SaveAs),
    Command(L"OnExportProof", &D::OnExportProof),
    Command(L"OnPrintProof", &D::OnPrintProof),
    IntGetter(L"AnythingToExport", &D::GetAnythingToExport),
    IntGetter(L"AnythingToPrint", &D::GetAnythingToPrint),
    IntGetter(L"IsInPlaceActive", &D::AnswerZero),
    IntGetter(L"IsAlignToPixelEnabled", &D::AnswerZero),
    IntGetter(L"IsModified", &D::GetIsModified),
    IntGetter(L"IsMultidocPrintOccurring", &D::AnswerZero),
    StringGetter(L"UndoText", &D::GetUndoText),
    StringGetter(L"UndoDropdownText", &D::GetUndoDropdownText),
    IntGetter(L"UndoEnable", &D::GetUndoEnable),
    IntGetter(L"RedoEnable", &D::GetRedoEnable),
    StringGetter(L"RedoText", &D::GetRedoText),
    StringGetter(L"RedoDropdownText", &D::GetRedoDropdownText),
    IntGetter(L"RepeatEnable", &D::GetRepeatEnable),
    StringGetter(L"RepeatText", &D::GetRepeatText),
    IntGetter(L"CutEnable", &D::GetCutEnable),
    IntGetter(L"CopyEnable", &D::GetCopyEnable),
    IntGetter(L"DeleteEnable", &D::GetDeleteEnable),
    IntGetter(L"PasteEnable", &D::GetPasteEnable),
    IntGetter(L"PasteSpecialEnable", &D::GetPasteSpecialEnable),
    IntGetter(L"IsPasteTextNoFormattingEnabled", &D::GetIsPasteTextNoFormattingEnabled),
    IntGetter(L"PasteSpecialOLEEnabled", &D::GetPasteSpecialOLEEnabled),
    StringProperty(L"PasteLinkMode", &D::GetPasteLinkMode, &D::PutPasteLinkMode),
    IntProperty(L"PasteDisplayAsIcon", &D::GetPasteDisplayAsIcon, &D::PutPasteDisplayAsIcon),
    StringGetter(L"PasteSpecialResultText", &D::GetPasteSpecialResultText),
    XmlGetter(L"PasteSpecialTypes", &D::GetPasteSpecialTypes),
    XmlProperty(L"PasteSpecialActiveType", &D::GetPasteSpecialActiveType, &D::PutPasteSpecialActiveType),
    IntGetter(L"CloneEnable", &D::GetCloneEnable),
    IntGetter(L"GroupEnable", &D::GetGroupEnable),
    IntGetter(L"UnGroupEnable", &D::GetUnGroupEnable),
    IntGetter(L"CanBreakApart", &D::GetCanBreakApart),
    StringGetter(L"BreakApartText", &D::GetBreakApartText),
    IntGetter(L"EditLinksEnable", &D::AnswerZero),
    IntGetter(L"GoToPageEnable", &D::AnswerZero),
    IntProperty(L"GridVisible", &D::GetGridVisible, &D::PutGridVisible),
    IntGetter(L"SelectAllNodesEnable", &D::AnswerZero),
    IntProperty(L"BleedVisible", &D::GetBleedVisible, &D::PutBleedVisible),
    IntGetter(L"VisiblePrintingOptionsEnable", &D::AnswerZero),
    IntGetter(L"PerspectiveEnable", &D::AnswerZero),
    StringGetter(L"ClearEffectText", &D::GetClearEffectText),
    IntGetter(L"ClearEffectEnable", &D::GetClearEffectEnable),
    IntGetter(L"AlignToBaselineEnable", &D::GetAlignToBaselineEnable),
    IntGetter(L"FitTextToFrameEnable", &D::GetFitTextToFrameEnable),
    IntGetter(L"EncodeTextEnable", &D::GetEncodeTextEnable),
    IntGetter(L"WhatTheFontEnabled", &D::AnswerZero),
    IntGetter(L"ChangeCaseEnable", &D::GetChangeCaseEnable),
    IntGetter(L"ConvertTextEnable", &D::GetConvertTextEnable),
    StringGetter(L"ConvertTextCaption", &D::GetConvertTextCaption),
    IntProperty(L"MakeTextHTMLCompatible", &D::GetMakeTextHTMLCompatible, &D::PutMakeTextHTMLCompatible),
    IntGetter(L"MakeTextHTMLCompatibleEnable", &D::GetMakeTextHTMLCompatibleEnable),
    IntGetter(L"FitTextToCurveEnable", &D::GetFitTextToCurveEnable),
    IntGetter(L"CreateRollOverEnable", &D::GetCreateRollOverEnable),
    IntGetter(L"ObjectActionListVisible", &D::AnswerZero),
    XmlGetter(L"ObjectActionListItems", &D::AnswerNoItems),
    StringGetter(L"PathName", &D::GetPathName),
    IntGetter(L"LinkTextFramesEnable", &D::GetLinkTextFramesEnable),
    ListGetter(L"FillOutlinePresets", &D::GetFillOutlinePresets),
    ListItemProperty(L"CurrentFillOutlinePreset", &D::GetCurrentFillOutlinePreset, &D::PutCurrentFillOutlinePreset),
    Command(L"AddFillOutlinePreset", &D::OnAddFillOutlinePreset),
    IntGetter(L"AddFillOutlinePresetEnable", &D::GetAddFillOutlinePresetEnable),
    Command(L"RemoveFillOutlinePreset", &D::OnRemoveFillOutlinePreset),
    IntGetter(L"RemoveFillOutlinePresetEnable", &D::GetRemoveFillOutlinePresetEnable),
    ListGetter(L"TextPresets", &D::GetTextPresets),
    ListItemProperty(L"CurrentTextPreset", &D::GetCurrentTextPreset, &D::PutCurrentTextPreset),
    Command(L"AddTextPreset", &D::OnAddTextPreset),
    IntGetter(L"AddTextPresetEnable", &D::GetAddTextPresetEnable),
    Command(L"RemoveTextPreset", &D::OnRemoveTextPreset),
    IntGetter(L"RemoveTextPresetEnable", &D::GetRemoveTextPresetEnable),
    Command(L"RollDuplicateState", &D::RollDuplicateState),
    IntGetter(L"RollDuplicateStateEnabled", &D::GetRollDuplicateStateEnabled),
    Command(L"RollDeleteState", &D::RollDeleteState),
    IntGetter(L"RollDeleteStateEnabled", &D::GetRollDeleteStateEnabled),
    XmlProperty(L"CurrentRollState", &D::GetCurrentRollState, &D::PutCurrentRollState),
    XmlGetter(L"RollStateItems", &D::GetRollStateItems),
    Command(L"OnRollStateSelected", &D::OnRollStateSelected),
    IntGetter(L"RollStateEnable", &D::GetRollStateEnable),
    IntGetter(L"IsDocumentReady", &D::GetIsDocumentReady),
    IntProperty(L"OverprintOutline", &D::GetOverprintOutline, &D::PutOverprintOutline),
    IntProperty(L"OverprintFill", &D::GetOverprintFill, &D::PutOverprintFill),
    IntGetter(L"OverprintOutlineEnable", &D::GetOverprintOutlineEnable),
    IntGetter(L"OverprintFillEnable", &D::GetOverprintFillEnable),
    XmlGetter(L"SpellAssistSuggestions", &D::GetSpellAssistSuggestions),
    UIntProperty(L"OnSpellAssistSuggestion", &D::AnswerZeroIndex, &D::PutSpellAssistSuggestion),
    XmlGetter(L"VerbistoSuggestions", &D::AnswerNoItems),
    UIntProperty(L"OnVerbistoSuggestion", &D::AnswerZeroIndex, &D::IgnoreIndex),
    Command(L"OnPageLayoutSetup", &D::OnPageLayoutSetup),
    IntGetter(L"IsSpellCheckAvailable", &D::IsSpellCheckAvailable),
    IntGetter(L"IsVerbistoAvailable", &D::IsVerbistoAvailable),
    IntGetter(L"IsThesaurusAvailable", &D::IsThesaurusAvailable),
};

template <typename T, typename G, typename S>
void AddProperty(DataSourcePropertyTable::Table& table, const QvoString& name, D& source, G get, S put,
                 void (*registration)(DataSourcePropertyTable::Table&, const QvoString&, const Binding::Getter<T>&,
                                      const Binding::Setter<T>&)) {
    Binding::Setter<T> setter;
    if (put) setter = Binding::Setter<T>::FromMember(&source, put);
    registration(table, name, Binding::Getter<T>::FromMember(&source, get), setter);
}

}  // namespace

std::span<const DocCommandEntry> DocCommandTable() { return kTable; }

void RegisterDocCommandTable(WDocCommandsDS& source) {
    namespace P = DataSourcePropertyTable;
    P::Table& table = source.GetReflectionTable();
    for (const DocCommandEntry& entry : kTable) {
        const QvoString name(entry.name);
        switch (entry.kind) {
        case K::Command: P::RegisterCommand(table, name, &source, entry.command); break;
        case K::Int: AddProperty<int>(table, name, source, entry.getInt, entry.putInt, &P::RegisterIntAccessors); break;
        case K::UInt:
            AddProperty<unsigned>(table, name, source, entry.getUInt, entry.putUInt, &P::RegisterUIntAccessors);
            break;
        case K::String:
            AddProperty<QvoString>(table, name, source, entry.getString, entry.putString, &P::RegisterStringAccessors);
            break;
        case K::Xml:
            AddProperty<WXmlNode>(table, name, source, entry.getXml, entry.putXml, &P::RegisterXmlNodeAccessors);
            break;
        case K::List:
            P::RegisterListAccessors(table, name, Binding::Getter<WCmnUI_List>::FromMember(&source, entry.getList));
            break;
        case K::ListItem: {
            Binding::Setter<WCmnUI_ListItem> setter;
            if (entry.putListItem) setter = Binding::Setter<WCmnUI_ListItem>::FromMember(&source, entry.putListItem);
            P::RegisterListItemAccessors(table, name, Binding::Getter<WCmnUI_ListItem>::FromMember(&source, entry.getListItem),
                                         setter);
            break;
        }
        }
    }
}
