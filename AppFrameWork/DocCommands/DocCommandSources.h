// The document command data sources. "WDocCommandsDS" answers every
// document-level command and state by name for the document behind its own
// data context; its names are one table (DocCommandTable.h).
#pragma once

#include <memory>

#include "AppFrameWork/DocCommands/PasteSpecialState.h"
#include "AppFrameWork/DocCommands/PresetCommandLists.h"
#include "AppFrameWork/Radial/BaseRadialCtlItem.h"
#include "Binding/DataSourceImpl.h"
#include "Clipboard/ClipboardListener.h"
#include "Framework/Events/AppEventListener.h"
#include "Strings/QvoString.h"
#include "AppFrameWork/DocCommands/RollStateList.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"
#include "datasources/PropertyValueTypes.h"

class WQZDoc;

class WDocCommandsDS : public DataSource<WDocCommandsDS>, public AppEventListener, public BaseRadialCtlItem {
public:
    WDocCommandsDS();
    ~WDocCommandsDS() override;

    // The document of the data context; null when it has none.
    WQZDoc* GetDocument() const;

    void InitEventMap() override;

    // ---- commands ----
    void OnUndo();
    void OnRedo();
    void OnRepeat();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnPasteInView();
    // The panel's offered formats are refreshed from the clipboard.
    void OnPasteSpecial();
    void OnPasteSpecialOk();
    void OnPasteTextNoFormatting();
    void OnDelete();
    void OnSelectAll();
    void OnSelectAllGuides();
    void OnSelectAllText();
    void OnSelectAllObjSensitive();
    void OnDuplicate();
    void OnGroup();
    void OnUngroup();
    void OnUngroupAll();
    void OnBreakApart();
    void OnCombine();
    void OnConvertToCurves();
    void OnWeld();
    void OnIntersect();
    void OnTrim();
    void OnSimplify();
    void OnFrontMinusBack();
    void OnBackMinusFront();
    void OnClearEffect();
    void OnClone();
    // The selected text frames unlinked from the frames before and after.
    void OnUnLinkTextFrames();
    // Links the selected paragraph frames into one chain in selection order,
    // as one undo step (TextCommands.cpp); enabled for two or more of them.
    void OnLinkTextFrames();
    // Web-compatible text among the selected paragraph texts: 1 when one is
    // marked; enabled while one is not valid web text, which writing makes
    // it (one step), the selection kept.
    int GetMakeTextHTMLCompatible();
    int GetMakeTextHTMLCompatibleEnable();
    void PutMakeTextHTMLCompatible(const int& value);
    int GetLinkTextFramesEnable();
    // The pick of the container the selection goes into.
    void OnPlaceInside();
    void OnExtractContents();
    // Edit-contents levels and the roll-over commands (DocCommandRollOvers.cpp).
    void OnStartEditContents();
    void OnStopEditContents();
    void OnCreateRollOver();
    void OnExtractRollOver();
    void OnStartEditRollOver();
    void OnFinishEditRollOver();
    void RollDeleteState();
    void RollDuplicateState();
    // Closes the roll-over state list when it is open.
    void OnRollStateSelected();
    // Copy properties (33558): pushes the copy-style state with the command.
    void OnCopyStyle();
    // The pick of a target that the selection shapes.
    void OnWeldTarget();
    void OnTrimTarget();
    void OnIntersectTarget();
    // The revert-to-master dialog for the selected clones.
    void OnRevertToMaster();
    void OnManualBitmapInflation();
    // The first selected bitmap to the external bitmap editor.
    void OnEditBitmap();
    void OnResetTransforms();
    void OnOutlineToObject();
    // The browser at the address the document links to.
    void OnWebLaunchBrowser();
    // The pick of the object whose effect is copied (or cloned) onto the
    // selection: its state, told the effect by number.
    void OnCopyPerspective() { PushCopyEffect(33608); }
    void OnCopyEnvelope() { PushCopyEffect(33609); }
    void OnCopyBlend() { PushCopyEffect(33610); }
    void OnCopyExtrude() { PushCopyEffect(33611); }
    void OnCopyContour() { PushCopyEffect(33612); }
    void OnCopyLens() { PushCopyEffect(33614); }
    void OnCopyCradlet() { PushCopyEffect(33615); }
    void OnCopyDropShadow() { PushCopyEffect(33661); }
    void OnCopyDistortion() { PushCopyEffect(33663); }
    void OnCloneBlend() { PushCopyEffect(33616); }
    void OnCloneContour() { PushCopyEffect(33618); }
    void OnCloneExtrude() { PushCopyEffect(33617); }
    void OnCloneDropShadow() { PushCopyEffect(33662); }
    void PushCopyEffect(int64_t effect);
    // Alignment and distribution: horizontal and vertical kinds (AlignDistribute.h).
    void OnAlignLeft() { Align(2, 0, false); }
    void OnAlignHorzCentre() { Align(3, 0, false); }
    void OnAlignRight() { Align(1, 0, false); }
    void OnAlignTop() { Align(0, 1, false); }
    void OnAlignVertCentre() { Align(0, 3, false); }
    void OnAlignBottom() { Align(0, 2, false); }
    void OnDistributeLeft() { Align(5, 0, false); }
    void OnDistributeHorzCentre() { Align(6, 0, false); }
    void OnDistributeRight() { Align(4, 0, false); }
    void OnDistributeHorzSpacing() { Align(7, 0, false); }
    void OnDistributeTop() { Align(0, 4, false); }
    void OnDistributeVertCentre() { Align(0, 6, false); }
    void OnDistributeVertSpacing() { Align(0, 7, false); }
    void OnDistributeBottom() { Align(0, 5, false); }
    void OnAlignHorzCentreToPage() { Align(3, 0, true); }
    void OnAlignVertCentreToPage() { Align(0, 3, true); }
    void OnAlignCentreToPage() { Align(3, 3, true); }
    void Align(int horizontal, int vertical, bool toPage);
    void OnHideSelectedObjects();
    void OnShowSelectedObjects();
    void OnShowAllObjects();
    void OnLockSelectedObjects();
    void OnUnlockSelectedObjects();
    void OnUnlockAllObjects();
    // A new arrowhead of the document from the first selected object, after its dialog.
    void OnCreateArrow();
    // The Options dialog at a page (a second request while it is open does nothing).
    void OnDocumentOptions() { OpenOptionsAt(86); }
    void OnGridSetup() { OpenOptionsAt(32); }
    void OnSnappingSetup() { OpenOptionsAt(38); }
    void OnTextOptions() { OpenOptionsAt(12); }
    void OnPageBackground() { OpenOptionsAt(72); }
    void OnPageLayoutSetup() { OpenOptionsAt(80); }
    // The font size of the selected text, by the step or the size list
    // (TextCommands.cpp).
    void OnTxtOptFontIncrease();
    void OnTxtOptFontDecrease();
    void OnTxtFontComboIncrease();
    void OnTxtFontComboDecrease();
    // The edit-text dialog on the first selected text object.
    void OnEditText();
    // The encode-text dialog on the one selected text object.
    void OnEncodeText();
    int GetEncodeTextEnable();
    // The counts of the selected text (or all text) in a dialog.
    void OnTextStats();
    // Spell assist on the text edited on screen (TextCommands.cpp): the
    // misspelt word's suggestions as items, the one written taken.
    WXmlNode GetSpellAssistSuggestions();
    void PutSpellAssistSuggestion(const unsigned& index);
    void OnSpellAssistDelete();
    void OnSpellAssistIgnore();
    void OnSpellAssistUnIgnore();
    // The characters of the selected text back on the baseline; enabled
    // while a selected text is not artistic text on a path.
    void OnAlignToBaseline();
    int GetAlignToBaselineEnable();
    void OnStraightentext();
    // Case, conversion and fitting of the selected text, each one undo step
    // (TextConversionCommands.cpp).
    void OnChangeCase();
    void OnSentenceCase();
    void OnLowerCase();
    void OnUpperCase();
    void OnTitleCase();
    void OnToggleCase();
    int GetChangeCaseEnable();
    void OnConvertText();
    int GetConvertTextEnable();
    QvoString GetConvertTextCaption();
    void OnFitTextToFrame();
    int GetFitTextToFrameEnable();
    void OnFitTextToCurve();
    int GetFitTextToCurveEnable();
    // The writing tools on the document's text (WritingToolsCommands.cpp).
    void OnSpellChecker();
    void OnThesaurus();
    void OnGrammar();
    int IsSpellCheckAvailable();
    int IsVerbistoAvailable();
    int IsThesaurusAvailable();
    void OnSpellAssist() { OpenOptionsAt(14); }
    void OnMacSpellAssist() { OpenOptionsAt(14); }
    void OnTypeAssist() { OpenOptionsAt(15); }
    void OpenOptionsAt(int page);
    // Reads the document again from its file.
    void OnRevert();
    void Save();
    void SaveAs();
    void OnSaveAsTemplate();
    void OnClose();
    // Print, import, export and mail (AppFrameWork/FileCommands).
    void OnPrint() { RunPrint(false, 0xFFFFFFFFu); }
    void OnPrintProof() { RunPrint(true, 0xFFFFFFFFu); }
    // True when the print went ahead or was handed to print merge.
    bool RunPrint(bool proof, unsigned flags);
    void OnPrintPreview();
    void OnImpositionTools();
    void OnPrepareForServiceBureau();
    void OnPageSetup() { OpenOptionsAt(19); }
    void OnImport();
    void OnExport() { RunExport(false); }
    void OnExportProof() { RunExport(true); }
    void RunExport(bool proof);
    void OnExportOffice();
    void OnSaveBitmapAs();
    void OnFileSendMail();
    // A name of the table whose operation this program does not have yet.
    void NotBuilt() {}

    // ---- states and captions ----
    int GetAnythingToExport();
    int GetAnythingToPrint();
    int GetIsModified();
    int GetIsDocumentReady();
    int GetUndoEnable() { return IsUndoRedoAvailable(true) ? 1 : 0; }
    int GetRedoEnable() { return IsUndoRedoAvailable(false) ? 1 : 0; }
    int GetRepeatEnable();
    QvoString GetRepeatText();
    QvoString GetUndoText() { return BuildUndoRedoCaption(true, false); }
    QvoString GetUndoDropdownText() { return BuildUndoRedoCaption(true, true); }
    QvoString GetRedoText() { return BuildUndoRedoCaption(false, false); }
    QvoString GetRedoDropdownText() { return BuildUndoRedoCaption(false, true); }
    int GetCutEnable();
    int GetCopyEnable();
    int GetDeleteEnable();
    int GetPasteEnable();
    int GetPasteSpecialEnable();
    int GetIsPasteTextNoFormattingEnabled();
    int GetPasteSpecialOLEEnabled() { return 1; }
    int GetGroupEnable();
    int GetCreateRollOverEnable();
    int GetRollStateEnable();
    int GetRollDeleteStateEnabled();
    int GetRollDuplicateStateEnabled();
    WXmlNode GetRollStateItems() { return m_rollStates.Items(); }
    WXmlNode GetCurrentRollState();
    void PutCurrentRollState(const WXmlNode& item);
    int GetCloneEnable();
    int GetUnGroupEnable();
    int GetCanBreakApart();
    int GetClearEffectEnable();
    QvoString GetClearEffectText();
    QvoString GetBreakApartText();
    QvoString GetPathName();
    QvoString GetPasteLinkMode() { return m_pasteSpecial.GetLinkMode(); }
    void PutPasteLinkMode(const QvoString& mode) { m_pasteSpecial.SetLinkMode(mode); }
    int GetPasteDisplayAsIcon() { return m_pasteSpecial.GetDisplayAsIcon() ? 1 : 0; }
    void PutPasteDisplayAsIcon(const int& on) { m_pasteSpecial.SetDisplayAsIcon(on != 0); }
    QvoString GetPasteSpecialResultText() { return m_pasteSpecial.GetResultText(); }
    WXmlNode GetPasteSpecialTypes() { return m_pasteSpecial.GetOffered(); }
    WXmlNode GetPasteSpecialActiveType() { return m_pasteSpecial.GetActiveItem(); }
    void PutPasteSpecialActiveType(const WXmlNode& item);
    int GetGridVisible() { return m_gridVisible ? 1 : 0; }
    void PutGridVisible(const int& on);
    int GetBleedVisible() { return m_bleedVisible ? 1 : 0; }
    void PutBleedVisible(const int& on);
    // Overprint of the selection's outlines and fills. A write sets the
    // written state (a toggle button writes the state it turns to).
    int GetOverprintOutline() { return OverprintState(false) & 4u ? 1 : 0; }
    int GetOverprintOutlineEnable() { return OverprintState(false) & 6u ? 1 : 0; }
    int GetOverprintFill() { return OverprintState(true) & 4u ? 1 : 0; }
    int GetOverprintFillEnable() { return OverprintState(true) & 6u ? 1 : 0; }
    void PutOverprintOutline(const int& on) { SetOverprint(false, on != 0); }
    void PutOverprintFill(const int& on) { SetOverprint(true, on != 0); }
    unsigned OverprintState(bool fill);
    void SetOverprint(bool fill, bool on);

    // The fill/outline and text presets (DocPresetCommands.cpp): listed
    // when the source is made and after a removal.
    void LoadPresetLists();
    WCmnUI_List GetFillOutlinePresets() { return m_fillOutlinePresets.GetList(); }
    WCmnUI_ListItem GetCurrentFillOutlinePreset();
    void PutCurrentFillOutlinePreset(const WCmnUI_ListItem& item);
    void OnRemoveFillOutlinePreset();
    int GetRemoveFillOutlinePresetEnable() { return m_fillOutlinePresets.CanRemoveCurrent() ? 1 : 0; }
    // A new preset file of the one selected object in the user's folder.
    void OnAddFillOutlinePreset();
    int GetAddFillOutlinePresetEnable();
    WCmnUI_List GetTextPresets() { return m_textPresets.GetList(); }
    WCmnUI_ListItem GetCurrentTextPreset();
    void PutCurrentTextPreset(const WCmnUI_ListItem& item);
    void OnRemoveTextPreset();
    int GetRemoveTextPresetEnable() { return m_textPresets.CanRemoveCurrent() ? 1 : 0; }
    void OnAddTextPreset();
    int GetAddTextPresetEnable();

    // What the names of operations not built yet answer.
    int AnswerZero() { return 0; }
    void IgnoreInt(const int&) {}
    unsigned AnswerZeroIndex() { return 0; }
    void IgnoreIndex(const unsigned&) {}
    QvoString AnswerEmptyText() { return QvoString(); }
    WXmlNode AnswerNoItems() { return WXmlNode(); }
    void IgnoreItems(const WXmlNode&) {}
    WCmnUI_List AnswerEmptyList() { return WCmnUI_List(); }
    WCmnUI_ListItem AnswerNoListItem() { return WCmnUI_ListItem(); }
    void IgnoreListItem(const WCmnUI_ListItem&) {}

    // The availability of undo (or redo) for the document.
    bool IsUndoRedoAvailable(bool undo);
    // The undo (or redo) caption: the step's name in the format text; a
    // drop-down shows it only while the setting asks for it.
    QvoString BuildUndoRedoCaption(bool undo, bool dropDown);
    // Whether the last step can be repeated now, and its caption.
    bool QueryRepeat(QvoString& caption);
    // The cut (33551), copy (33552) and delete (33555) rule.
    bool IsSelectionStateCommandEnabled(unsigned command);

    // ---- the undo and redo item of the dial ----
    int GetItemKind() override { return 2; }
    QvoString GetCaption() override;
    int GetSecondIntAttribute() override { return 1; }
    bool IsEnabled() override { return IsUndoRedoAvailable(true) || IsUndoRedoAvailable(false); }
    bool GetFourthBoolAttribute() override { return true; }
    // Back undoes, forward redoes; neither falls back on the other.
    void OnRadialRotate(double delta) override;

    // ---- announcements ----
    void OnSelectionChange();
    void OnActiveViewChange();
    void OnTransactionChange();
    void OnFillAttributeChange();
    void OnOutlineAttributeChange();
    // The dial's manager is ready: join it. The handler is this class's own, so
    // the event call never goes through a member pointer of a base class.
    void OnRadialCtlMgrReady();
    void OnDocumentPathNameChange();
    void OnDocModifiedFlagChange(bool modified);
    void OnClipboardChange();

private:
    std::shared_ptr<QvoClip::WClipboardListener> m_clipboardListener;
    PasteSpecialState m_pasteSpecial;
    RollStateList m_rollStates;
    WXmlDoc m_spellAssistSuggestions;
    bool m_gridVisible = false;
    bool m_bleedVisible = false;
    PresetCommandList m_fillOutlinePresets{L"FillOutline", AttributePresetKind::FillOutline};
    PresetCommandList m_textPresets{L"Text", AttributePresetKind::Text};
    // Choosing the current preset again applies it again: fill/outline after
    // a selection change, text for another first selected object.
    bool m_selectionChangedSinceFillOutlinePreset = false;
    WNodeHandle m_textPresetObject;
};

