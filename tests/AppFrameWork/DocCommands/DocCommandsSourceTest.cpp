/*
 * Drives the document's command source the way the user interface does, by name through the
 * binding layer, and judges the outcome by the model, the undo history, the property-change log
 * and a canonical XML dump of the document. The base fixture creates a blank document, hangs it in
 * a data context and takes the command source from there; two derived fixtures add step-checking
 * helpers and a capture of console output. The usual path is to add objects, select them, read the
 * enabling states, run a command, then undo and redo it. The clipboard, armed failures, queued
 * answers, dialog runners and the active state machine are shared beyond one test, so they are put
 * back at its end. Tests that count undo steps clear the history first or include their own
 * additions in the count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/DocCommands/DocCommandTable.h"
#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/RollOvers.h"
#include "AppFrameWork/DocCommands/InternalLocks.h"
#include "AppFrameWork/DocCommands/WCloneDS.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Binding/DataSourceAccess.h"
#include "Clipboard/QvoClip.h"
#include "services/Clipboard/DrawSrvrItem.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/WebBrowser.h"
#include "StateMachine/States/CStateCopyStyle.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "ToolBase/StateMachineFunctions.h"
#include "platform/ToolBase/StateMachineTestSupport.h"
#include "Framework/RadialController.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Preferences/PrefObject.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "services/Presets/AttributePresets.h"
#include "services/Presets/DrawPresetManager.h"
#include "TextEngine/TextQueries.h"
#include "text/EncodeTextDialog.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace QZPrefs {
// Declared here because the caption test switches it. The fixture's TearDown sets it back to true,
// so a test that turned it off does not change the captions that later tests read.
extern CAppPrefObject<bool> ShowTransactionNameOnUndoRedoDropDowns;
}

using namespace unit_literals;

namespace {

// Every name the command source answers, in the order it registers them.
const wchar_t* const kNames[] = {
    L"OnImport", L"OnExport", L"OnExportOffice", L"OnPrint", L"OnPrintPreview", L"OnImpositionTools",
    L"OnPrepareForServiceBureau", L"OnUndo", L"OnRedo", L"OnRepeat", L"OnClone", L"OnCut", L"OnCopy", L"OnPaste",
    L"OnPasteInView", L"OnMacSpellAssist", L"OnPasteSpecial", L"OnPasteSpecialOk", L"OnPasteTextNoFormatting",
    L"OnDelete", L"OnDuplicate", L"OnCopyStyle", L"OnSelectAll", L"OnEditLinks", L"OnDocumentOptions", L"OnPageSetup",
    L"OnGridSetup", L"OnSnappingSetup", L"OnGuideSetup", L"OnGroup", L"OnUngroup", L"OnUngroupAll", L"OnBreakApart",
    L"OnCombine", L"OnConvertToCurves", L"OnSelectAllGuides", L"OnSelectAllText", L"OnSelectAllNodes",
    L"OnResetTransforms", L"OnPerspective", L"OnPlaceInside", L"OnExtractContents", L"OnStartEditContents",
    L"OnStopEditContents", L"OnClearEffect", L"OnCopyPerspective", L"OnCopyEnvelope", L"OnCopyBlend",
    L"OnCopyExtrude", L"OnCopyContour", L"OnCopyLens", L"OnCopyCradlet", L"OnCopyDropShadow", L"OnCopyDistortion",
    L"OnCloneBlend", L"OnCloneContour", L"OnCloneExtrude", L"OnCloneDropShadow", L"OnAlignToBaseline",
    L"OnStraightentext", L"OnFitTextToFrame", L"OnEncodeText", L"OnWhatTheFont", L"OnChangeCase", L"OnSentenceCase",
    L"OnLowerCase", L"OnUpperCase", L"OnTitleCase", L"OnToggleCase", L"OnConvertText", L"OnSpellChecker",
    L"OnEditText", L"OnTypeAssist", L"OnThesaurus", L"OnSpellAssistDelete", L"OnSpellAssistIgnore",
    L"OnSpellAssistUnIgnore", L"OnSpellAssist", L"OnTxtOptFontIncrease", L"OnTxtOptFontDecrease",
    L"OnTxtFontComboIncrease", L"OnTxtFontComboDecrease", L"OnFitTextToCurve", L"OnCreateArrow", L"OnFileSendMail",
    L"OnGrammar", L"OnTextOptions", L"OnTextStats", L"OnHTMLFontSizeList", L"OnSaveAsTemplate", L"OnRevert",
    L"OnHideSelectedObjects", L"OnShowSelectedObjects", L"OnShowAllObjects", L"OnLockSelectedObjects",
    L"OnUnlockSelectedObjects", L"OnUnlockAllObjects", L"OnOutlineToObject", L"OnNewPalSelection",
    L"OnNewPalDocument", L"OnSaveBitmapAs", L"OnCreateRollOver", L"OnExtractRollOver", L"OnStartEditRollOver",
    L"OnFinishEditRollOver", L"OnPageBackground", L"OnLinkTextFrames", L"OnUnLinkTextFrames", L"OnClose",
    L"OnRevertToMaster", L"OnWeld", L"OnWeldTarget", L"OnIntersect", L"OnIntersectTarget", L"OnTrim", L"OnTrimTarget",
    L"OnSimplify", L"OnFrontMinusBack", L"OnBackMinusFront", L"OnEditBitmap", L"OnAlignToPixelGrid", L"OnAlignLeft",
    L"OnAlignHorzCentre", L"OnAlignRight", L"OnAlignTop", L"OnAlignVertCentre", L"OnAlignBottom", L"OnDistributeLeft",
    L"OnDistributeHorzCentre", L"OnDistributeRight", L"OnDistributeHorzSpacing", L"OnDistributeTop",
    L"OnDistributeVertCentre", L"OnDistributeVertSpacing", L"OnDistributeBottom", L"OnAlignHorzCentreToPage",
    L"OnAlignVertCentreToPage", L"OnAlignCentreToPage", L"OnWebLaunchBrowser", L"OnManualBitmapInflation",
    L"OnCropBitmap", L"OnSelectAllObjSensitive", L"OnSelectTextLanguage", L"Save", L"SaveAs", L"OnExportProof",
    L"OnPrintProof", L"AnythingToExport", L"AnythingToPrint", L"IsInPlaceActive", L"IsAlignToPixelEnabled",
    L"IsModified", L"IsMultidocPrintOccurring", L"UndoText", L"UndoDropdownText", L"UndoEnable", L"RedoEnable",
    L"RedoText", L"RedoDropdownText", L"RepeatEnable", L"RepeatText", L"CutEnable", L"CopyEnable", L"DeleteEnable",
    L"PasteEnable", L"PasteSpecialEnable", L"IsPasteTextNoFormattingEnabled", L"PasteSpecialOLEEnabled",
    L"PasteLinkMode", L"PasteDisplayAsIcon", L"PasteSpecialResultText", L"PasteSpecialTypes",
    L"PasteSpecialActiveType", L"CloneEnable", L"GroupEnable", L"UnGroupEnable", L"CanBreakApart", L"BreakApartText",
    L"EditLinksEnable", L"GoToPageEnable", L"GridVisible", L"SelectAllNodesEnable", L"BleedVisible",
    L"VisiblePrintingOptionsEnable", L"PerspectiveEnable", L"ClearEffectText", L"ClearEffectEnable",
    L"AlignToBaselineEnable", L"FitTextToFrameEnable", L"EncodeTextEnable", L"WhatTheFontEnabled",
    L"ChangeCaseEnable", L"ConvertTextEnable", L"ConvertTextCaption", L"MakeTextHTMLCompatible",
    L"MakeTextHTMLCompatibleEnable", L"FitTextToCurveEnable", L"CreateRollOverEnable", L"ObjectActionListVisible",
    L"ObjectActionListItems", L"PathName", L"LinkTextFramesEnable", L"FillOutlinePresets",
    L"CurrentFillOutlinePreset", L"AddFillOutlinePreset", L"AddFillOutlinePresetEnable", L"RemoveFillOutlinePreset",
    L"RemoveFillOutlinePresetEnable", L"TextPresets", L"CurrentTextPreset", L"AddTextPreset", L"AddTextPresetEnable",
    L"RemoveTextPreset", L"RemoveTextPresetEnable", L"RollDuplicateState", L"RollDuplicateStateEnabled",
    L"RollDeleteState", L"RollDeleteStateEnabled", L"CurrentRollState", L"RollStateItems", L"OnRollStateSelected",
    L"RollStateEnable", L"IsDocumentReady", L"OverprintOutline", L"OverprintFill", L"OverprintOutlineEnable",
    L"OverprintFillEnable", L"SpellAssistSuggestions", L"OnSpellAssistSuggestion", L"VerbistoSuggestions",
    L"OnVerbistoSuggestion", L"OnPageLayoutSetup", L"IsSpellCheckAvailable", L"IsVerbistoAvailable",
    L"IsThesaurusAvailable",
};

// The properties among them; the writable ones apart. The rest are commands.
const std::set<std::wstring> kReadOnly = {
    L"AnythingToExport", L"AnythingToPrint", L"IsInPlaceActive", L"IsAlignToPixelEnabled", L"IsModified",
    L"IsMultidocPrintOccurring", L"UndoText", L"UndoDropdownText", L"UndoEnable", L"RedoEnable", L"RedoText",
    L"RedoDropdownText", L"RepeatEnable", L"RepeatText", L"CutEnable", L"CopyEnable", L"DeleteEnable", L"PasteEnable",
    L"PasteSpecialEnable", L"IsPasteTextNoFormattingEnabled", L"PasteSpecialOLEEnabled", L"PasteSpecialResultText",
    L"PasteSpecialTypes", L"CloneEnable", L"GroupEnable", L"UnGroupEnable", L"CanBreakApart", L"BreakApartText",
    L"EditLinksEnable", L"GoToPageEnable", L"SelectAllNodesEnable", L"VisiblePrintingOptionsEnable",
    L"PerspectiveEnable", L"ClearEffectText", L"ClearEffectEnable", L"AlignToBaselineEnable", L"FitTextToFrameEnable",
    L"EncodeTextEnable", L"WhatTheFontEnabled", L"ChangeCaseEnable", L"ConvertTextEnable", L"ConvertTextCaption",
    L"MakeTextHTMLCompatibleEnable", L"FitTextToCurveEnable", L"CreateRollOverEnable", L"ObjectActionListVisible",
    L"ObjectActionListItems", L"PathName", L"LinkTextFramesEnable", L"FillOutlinePresets",
    L"AddFillOutlinePresetEnable", L"RemoveFillOutlinePresetEnable", L"TextPresets", L"AddTextPresetEnable",
    L"RemoveTextPresetEnable", L"RollDuplicateStateEnabled", L"RollDeleteStateEnabled", L"RollStateItems",
    L"RollStateEnable", L"IsDocumentReady", L"OverprintOutlineEnable", L"OverprintFillEnable",
    L"SpellAssistSuggestions", L"VerbistoSuggestions", L"IsSpellCheckAvailable", L"IsVerbistoAvailable",
    L"IsThesaurusAvailable"};
// These names must answer as read-write properties. The prefix is no guide to the kind:
// OnSpellAssistSuggestion and OnVerbistoSuggestion look like commands but are written to. A name
// in neither this set nor the read-only one is expected to be a command, so a new property has to
// be entered in one of the two.
const std::set<std::wstring> kWritable = {
    L"PasteLinkMode", L"PasteDisplayAsIcon", L"PasteSpecialActiveType", L"GridVisible", L"BleedVisible",
    L"MakeTextHTMLCompatible", L"CurrentFillOutlinePreset", L"CurrentTextPreset", L"CurrentRollState",
    L"OverprintOutline", L"OverprintFill", L"OnSpellAssistSuggestion", L"OnVerbistoSuggestion"};

// Holds one blank document and the command source attached to it. The document, model, manager and
// source pointers are borrowed; only the context is owned here, and the source is reached through
// it, so it must not be used once the context has gone.
class DocCommandsSourceTest : public DocsTest {
protected:
    // The base SetUp has to come first because it provides the application that creates the
    // document. A fatal assertion in here skips the test body but not TearDown, which is why
    // TearDown has to cope with a half-built fixture.
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
        // Starts the tests from an empty history, so that step counts and captions reflect only
        // what the test itself does.
        manager->ClearHistory();
        // The document's context, as the framework gives it one.
        context = std::make_unique<Framework::DataContext>(L"WQZDoc", L"sdiDoc", nullptr);
        ASSERT_TRUE(context->AddDataSource(document));
        // The context is asked by name and hands back an interface. The cast to the concrete class
        // is needed because tests also call members that have no binding name, such as the
        // property-change log and the typed preset lists.
        IDataSource* found = context->GetOrCreateDataSource(L"WDocCommandsDS");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WDocCommandsDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
        // The tests that broadcast SelectionChange, TransactionChange or OnRadialCtlMgrReady
        // expect this very source to respond to them.
        source->RegisterAppEventListeners();
    }
    void TearDown() override {
        // Checked for null since SetUp may have stopped before the context was made.
        if (context) context->DestroyDataSources(document);  // the application closes the document
        context.reset();
        // An armed failure would otherwise outlast a test that ended early on a fatal assertion
        // and make a later, unrelated copy fail.
        QvoUtils::CallJournal::Instance().DisarmAll();
        QvoClip::EmptyClipboard();
        QZPrefs::ShowTransactionNameOnUndoRedoDropDowns.SetValue(true);
        DocsTest::TearDown();
    }
    // Places an object on the active layer, one inch down and one inch high, with the given left
    // edge and width. Each call logs one creation step of its own, which matters to tests that
    // count steps: four calls followed by two groupings give six undo names.
    WNodeHandle Add(ObjectType type, double x, double w, bool locked = false) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = type;
        data.geometry.x = x;
        data.geometry.y = 1_in;
        data.geometry.w = w;
        data.geometry.h = 1_in;
        // A user lock is made of two parts, the node flag and the lock kind, and both are set
        // here. The generated parts of effects carry LOCK_INTERNAL as their kind instead, which
        // other commands treat differently.
        if (locked) {
            data.flags |= NODE_LOCKED;
            data.lockKind = LOCK_ALL;
        }
        // The node is created while the transaction is open and logged afterwards, so undo can
        // take the creation back.
        const WNodeHandle made = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return made;
    }
    // Reads a property as text, where a true state reads "1" and a false one "0". A failed read is
    // reported with the property's name but does not stop the test, so the comparison that follows
    // usually fails as well.
    QvoString Get(const wchar_t* name) {
        const Binding::AccessResult read = Binding::GetProperty(*source, name);
        EXPECT_TRUE(read.ok) << QvoString(name).ToUtf8() << ": " << read.error.ToUtf8();
        return read.value;
    }
    // The fatal assertion leaves only this helper, not the calling test, which runs on after the
    // failure is recorded. It checks that the command was invoked, not that it changed anything.
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok); }
    // Lists the direct children of the active layer only. A group therefore counts as one object
    // however much it holds: four shapes in two groups give a size of 2.
    std::vector<WNodeHandle> Objects() const { return model->GetChildren(model->GetActiveLayer()); }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    // Owns the data sources made for the document. TearDown destroys those first and then the
    // context itself, before the base class closes the document.
    std::unique_ptr<Framework::DataContext> context;
    WDocCommandsDS* source = nullptr;
};

// Checks the table in two ways: entry by entry against the expected names, order and kinds, and
// then by totals over the reflection table, which would reveal accessors that belong to none of
// the expected names.
TEST_F(DocCommandsSourceTest, TheTableHoldsEveryNameOnceWithItsKind) {
    // Guards the expected list itself, so that a name dropped from both the list and the table at
    // once is still noticed.
    ASSERT_EQ(std::size(kNames), 235u);
    ASSERT_EQ(DocCommandTable().size(), std::size(kNames));
    int commands = 0, getters = 0, setters = 0;
    for (size_t i = 0; i < std::size(kNames); ++i) {
        const std::wstring name = kNames[i];
        SCOPED_TRACE(QvoString(name.c_str()).ToUtf8());
        EXPECT_EQ(std::wstring(DocCommandTable()[i].name), name);  // registration order
        // The kind comes from the binding layer rather than from the table, so this compares what
        // a caller would really see under the name.
        const Binding::EntryKind kind = Binding::DescribeEntry(*source, name.c_str());
        if (kWritable.count(name)) {
            EXPECT_EQ(kind, Binding::EntryKind::Property);
        } else if (kReadOnly.count(name)) {
            EXPECT_EQ(kind, Binding::EntryKind::ReadOnlyProperty);
        } else {
            EXPECT_EQ(kind, Binding::EntryKind::Command);
        }
    }
    // Properties appear in the reflection table through accessor entries prefixed get_ and put_.
    // With 67 read-only and 13 writable names that makes 80 getters and 13 setters; the 155
    // commands and the 80 properties together are the 235 names.
    for (const auto& entry : source->GetReflectionTable().Entries()) {
        const std::wstring name(entry.name.c_str());
        // The last branch passes over a bare property name, so that a property listed without its
        // prefix is not mistaken for a command.
        if (name.starts_with(L"get_")) ++getters;
        else if (name.starts_with(L"put_")) ++setters;
        else if (!kReadOnly.count(name) && !kWritable.count(name)) ++commands;
    }
    EXPECT_EQ(commands, 155);
    EXPECT_EQ(getters, 80);
    EXPECT_EQ(setters, 13);
}

// A log entry is the comma-joined list of one notification, so the comparison fixes both the
// grouping and the order. Some names are announced twice in one round, such as CanBreakApart in
// the first and the last list, and merging the lists would break the expectation.
TEST_F(DocCommandsSourceTest, ASelectionChangeAnnouncesItsSeventeenListsInOrder) {
    // Whatever was announced during setup is dropped, so that the log holds the answer to this one
    // event.
    source->ClearPropertyChangeLog();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"SelectionChange");
    const std::vector<QvoString> expected = {
        L"AnythingToExport,AnythingToPrint,GroupEnable,CanBreakApart",
        L"CutEnable,CopyEnable,DeleteEnable,CloneEnable,EditLinksEnable,GoToPageEnable,SelectAllNodesEnable,"
        L"PerspectiveEnable",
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
    EXPECT_EQ(source->GetPropertyChangeLog(), expected);
    // Cleared again so the second event is judged alone. A transaction change announces just two
    // lists: the pixel alignment state, then the undo, redo and repeat states together.
    source->ClearPropertyChangeLog();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"TransactionChange");
    EXPECT_EQ(source->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"IsAlignToPixelEnabled",
                                      L"UndoEnable,UndoText,RedoEnable,RedoText,RepeatEnable,RepeatText"}));
}

// The setting touches only the drop-down captions. With it off after a group, UndoText is still
// "Undo Group" while UndoDropdownText is a bare "Undo". The two forms also differ in their end:
// with the setting on and no step to name, the caption keeps its trailing blank, "Undo ".
TEST_F(DocCommandsSourceTest, UndoAndRedoCaptionsNameTheStepUnlessTheDropDownSettingIsOff) {
    struct Case {
        const char* name;
        bool grouped, undone, dropDownNames;
        const wchar_t *undoText, *undoDropDown, *redoText, *redoDropDown;
    } cases[] = {
        {"empty history", false, false, true, L"Undo ", L"Undo ", L"Redo ", L"Redo "},
        {"after a group", true, false, true, L"Undo Group", L"Undo Group", L"Redo ", L"Redo "},
        {"setting off", true, false, false, L"Undo Group", L"Undo", L"Redo ", L"Redo"},
        {"group undone", true, true, true, L"Undo ", L"Undo ", L"Redo Group", L"Redo Group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes back whatever the previous case left to undo, stopping when TRAUndo reports that
        // nothing remains. Undoing fills the redo side, so the history has to be cleared after it
        // or the next case would find a step to redo.
        while (TRAUndo(document)) {
        }
        manager->ClearHistory();
        if (c.grouped) {
            model->ReplaceSelection({Add(OBJ_RECTANGLE, 1_in, 1_in), Add(OBJ_ELLIPSE, 3_in, 1_in)});
            // The two creations are forgotten, which leaves the group as the only step. Otherwise
            // undoing it would still leave creations to undo, and the "group undone" case could
            // not expect UndoEnable to be 0.
            manager->ClearHistory();
            Run(L"OnGroup");
        }
        if (c.undone) Run(L"OnUndo");
        QZPrefs::ShowTransactionNameOnUndoRedoDropDowns.SetValue(c.dropDownNames);
        EXPECT_EQ(Get(L"UndoText"), QvoString(c.undoText));
        EXPECT_EQ(Get(L"UndoDropdownText"), QvoString(c.undoDropDown));
        EXPECT_EQ(Get(L"RedoText"), QvoString(c.redoText));
        EXPECT_EQ(Get(L"RedoDropdownText"), QvoString(c.redoDropDown));
        // Undo is open exactly when a group was made and not taken back, and redo exactly when it
        // was taken back, since no other step exists in these cases.
        EXPECT_EQ(Get(L"UndoEnable"), QvoString(c.grouped && !c.undone ? L"1" : L"0"));
        EXPECT_EQ(Get(L"RedoEnable"), QvoString(c.undone ? L"1" : L"0"));
    }
}

// Cut and copy need at least one unlocked object in the selection, while delete only needs a
// selection. A locked ellipse alone therefore gives 0, 0 and 1, and adding the unlocked rectangle
// turns all three on.
TEST_F(DocCommandsSourceTest, CutCopyAndDeleteFollowTheSelectionAndItsLocks) {
    const WNodeHandle free = Add(OBJ_RECTANGLE, 1_in, 1_in), locked = Add(OBJ_ELLIPSE, 3_in, 1_in, true);
    struct Case {
        const char* name;
        std::vector<WNodeHandle> selection;
        const wchar_t *cut, *copy, *del;
    } cases[] = {
        {"nothing selected", {}, L"0", L"0", L"0"},
        {"an unlocked object", {free}, L"1", L"1", L"1"},
        {"locked objects only", {locked}, L"0", L"0", L"1"},
        {"locked and unlocked", {free, locked}, L"1", L"1", L"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ReplaceSelection(c.selection);
        EXPECT_EQ(Get(L"CutEnable"), QvoString(c.cut));
        EXPECT_EQ(Get(L"CopyEnable"), QvoString(c.copy));
        EXPECT_EQ(Get(L"DeleteEnable"), QvoString(c.del));
    }
}

// Whether a step can be repeated depends on the present selection as well as on the last step.
// After a grouping, two loose objects give "Repeat Group", but a single one cannot be grouped, so
// the state goes to 0 and the caption loses the step's name.
TEST_F(DocCommandsSourceTest, RepeatRunsTheLastStepAgainOnlyWhenItsCommandIsAvailable) {
    // These four creations stay in the history on purpose and are part of the final count.
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 2.5_in, 1_in);
    const WNodeHandle c = Add(OBJ_RECTANGLE, 4_in, 1_in), d = Add(OBJ_ELLIPSE, 5.5_in, 1_in);
    EXPECT_EQ(Get(L"RepeatEnable"), QvoString(L"0"));  // a creation is not repeated
    EXPECT_EQ(Get(L"RepeatText"), QvoString(L"Repeat "));
    model->ReplaceSelection({a, b});
    Run(L"OnGroup");
    struct Case {
        const char* name;
        std::vector<WNodeHandle> selection;
        const wchar_t *enable, *text;
    } cases[] = {
        {"two more objects", {c, d}, L"1", L"Repeat Group"},
        {"one object", {c}, L"0", L"Repeat "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        model->ReplaceSelection(k.selection);
        EXPECT_EQ(Get(L"RepeatEnable"), QvoString(k.enable));
        EXPECT_EQ(Get(L"RepeatText"), QvoString(k.text));
    }
    model->ReplaceSelection({c, d});
    Run(L"OnRepeat");
    // Two groups of two, so the layer has two children left: the repeat grouped c and d just as
    // the first command grouped a and b.
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_EQ(manager->GetUndoNames().size(), 6u);  // four creations and two groups
}

// A cut is a copy followed by a deletion, and the deletion must not happen when the copy fails, or
// the objects would be lost from both the document and the clipboard.
TEST_F(DocCommandsSourceTest, ACutWhoseCopyFailsKeepsEveryObject) {
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 1_in, 1_in), Add(OBJ_ELLIPSE, 3_in, 1_in)});
    const size_t steps = manager->GetUndoNames().size();
    // Makes the copy stage fail by its journal name while the command itself still runs and
    // reports that it was invoked.
    QvoUtils::CallJournal::Instance().ArmFailure("CopyObjectToClipboard");
    Run(L"OnCut");
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_EQ(manager->GetUndoNames().size(), steps);
    EXPECT_EQ(QvoClip::GetClipboardDataObject(), nullptr);
    // The selection is still intact after the failed attempt, so the same command can be run again
    // at once and now succeeds, which shows that the armed failure alone held it back.
    QvoUtils::CallJournal::Instance().DisarmAll();
    Run(L"OnCut");
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(Get(L"UndoText"), QvoString(L"Undo Cut"));
    EXPECT_EQ(Get(L"PasteEnable"), QvoString(L"1"));
}

// Pasted objects are added after the existing ones in the layer and keep their place, size and
// look; only their ids are new. Both copies arrive in one step, so a single undo restores the
// document exactly.
TEST_F(DocCommandsSourceTest, PasteGivesBackCopiesOfWhatWasCopiedAsOneStep) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 3_in, 2_in);
    model->ReplaceSelection({a, b});
    Run(L"OnCopy");
    // Taken after the copy and before the paste, so that it is the state one undo has to return
    // to.
    const std::string before = DocumentToCanonicalXml(document);
    Run(L"OnPaste");
    const std::vector<WNodeHandle> objects = Objects();
    ASSERT_EQ(objects.size(), 4u);
    // Objects 0 and 1 are the originals, 2 and 3 their copies in the same order. The id must
    // differ; it is then overwritten with the original's, so that one comparison of the whole node
    // data covers everything else, position included.
    for (size_t i = 0; i < 2; ++i) {
        NodeData copy = *model->GetData(objects[i + 2]);
        EXPECT_NE(copy.objectId, model->GetData(objects[i])->objectId);
        copy.objectId = model->GetData(objects[i])->objectId;
        EXPECT_EQ(copy, *model->GetData(objects[i]));
    }
    EXPECT_EQ(Get(L"UndoText"), QvoString(L"Undo Paste"));
    Run(L"OnUndo");
    EXPECT_EQ(DocumentToCanonicalXml(document), before);
}

// The two rounds differ only in the source text of the object descriptor. The list of offered
// types carries that text in its source attribute, and the attribute reads as empty when the
// descriptor names none.
TEST_F(DocCommandsSourceTest, PasteSpecialNamesTheCopysSourceWhenTheDescriptorGivesOne) {
    for (const bool named : {true, false}) {
        auto data = std::make_shared<QvoClip::DataObject>(true);
        data->SetData(QvoClip::formats::UnicodeText(), QvoClip::MakeUtf16Text(L"Hello"));
        data->SetData(QvoClip::formats::ObjectDescriptor(),
                      MakeObjectDescriptor(GUID{}, std::nullopt, std::nullopt, 0, L"T", named ? L"/d/plan.qz" : L""));
        QvoClip::SetClipboardDataObject(data);
        // The offers are gathered from the clipboard when this command runs, so it has to come
        // after the clipboard is filled and before the types are read.
        Run(L"OnPasteSpecial");
        const WXmlNode offered = source->GetPasteSpecialTypes();
        EXPECT_EQ(offered.GetAttribute(L"source"), QvoString(named ? L"/d/plan.qz" : L"")) << named;
    }
}

// Follows a paste special from offer to paste: confirming without a choice does nothing, a choice
// counts only if its format is on the offered list, and confirming then pastes the chosen format.
TEST_F(DocCommandsSourceTest, PasteSpecialChoosesOnlyAFormatOnOfferAndPastesIt) {
    auto data = std::make_shared<QvoClip::DataObject>(true);
    data->SetData(QvoClip::formats::UnicodeText(), QvoClip::MakeUtf16Text(L"Hello"));
    QvoClip::SetClipboardDataObject(data);
    EXPECT_EQ(Get(L"PasteSpecialEnable"), QvoString(L"1"));
    EXPECT_EQ(Get(L"IsPasteTextNoFormattingEnabled"), QvoString(L"1"));
    Run(L"OnPasteSpecialOk");  // nothing chosen yet
    EXPECT_TRUE(Objects().empty());
    // Only Unicode text lies on the clipboard, so exactly one format is offered, and its fmt
    // attribute is what the valid cases below send back.
    Run(L"OnPasteSpecial");
    const std::vector<WXmlNode> offered = source->GetPasteSpecialTypes().GetChildren(L"itemData");
    ASSERT_EQ(offered.size(), 1u);
    struct Case {
        const char* name;
        QvoString fmt;
        bool announced;
    } cases[] = {
        {"a format not on offer", QvoString::Format(L"%u", QvoClip::formats::PNG()), false},
        {"not a number", L"0x0d", false},
        {"the offered text", offered[0].GetAttribute(L"fmt"), true},
        {"the same again", offered[0].GetAttribute(L"fmt"), false},
    };
    // The cases build on each other. A format that is not offered and a text that is no decimal
    // number are ignored without a notice, the offered one is announced once, and writing it again
    // is silent because nothing changes: 0, 0, 1 and 0 log entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WXmlDoc written;
        // A choice is written as an XML element with a fmt attribute, the same shape in which the
        // offers are handed out.
        written.CreateRootElement(L"itemData").SetAttribute(L"fmt", c.fmt);
        source->ClearPropertyChangeLog();
        source->PutPasteSpecialActiveType(written.GetRootElement());
        EXPECT_EQ(source->GetPropertyChangeLog().size(), c.announced ? 1u : 0u);
    }
    // The refused values left no trace: the choice in force is the one that was on offer.
    EXPECT_EQ(source->GetPasteSpecialActiveType().GetAttribute(L"fmt"), offered[0].GetAttribute(L"fmt"));
    Run(L"OnPasteSpecialOk");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(IsTextObjectType(model->GetData(Objects()[0])->objectType));
    // Link mode: only the link text turns linking on.
    ASSERT_TRUE(Binding::SetProperty(*source, L"PasteLinkMode", PasteSpecialState::kPasteLink).ok);
    EXPECT_EQ(Get(L"PasteLinkMode"), QvoString(PasteSpecialState::kPasteLink));
    // An unknown mode is accepted as a write but falls back to plain paste, even though linking
    // was on just before.
    ASSERT_TRUE(Binding::SetProperty(*source, L"PasteLinkMode", L"anything").ok);
    EXPECT_EQ(Get(L"PasteLinkMode"), QvoString(PasteSpecialState::kPaste));
}

// Turning the dial back undoes and turning it forward redoes, and neither turns into the other
// when its own side of the history is empty. The turns are applied one after another to a history
// that holds a single group step.
TEST_F(DocCommandsSourceTest, TheDialUndoesBackwardsAndRedoesForwardsWithoutFallingBack) {
    // The manager lives on this test's stack and is installed for the whole process, so it has to
    // be taken out again before the test returns.
    Framework::RadialCtlManager dial;
    Framework::SetRadialCtlManager(&dial);
    // This event is the cue for the source to join the manager, which then holds it as the active
    // item and passes turns on to it.
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"OnRadialCtlMgrReady");
    ASSERT_EQ(dial.GetActiveItem(), source);
    EXPECT_EQ(source->GetItemKind(), 2);
    EXPECT_FALSE(source->IsEnabled());  // nothing to undo or redo
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 1_in, 1_in), Add(OBJ_ELLIPSE, 3_in, 1_in)});
    manager->ClearHistory();
    Run(L"OnGroup");
    // Starting from one undo step and no redo step: +1 finds nothing to redo and leaves 1 and 0;
    // -1 undoes, giving 0 and 1; a second -1 finds nothing and changes nothing; 0 counts as
    // forward and redoes, back to 1 and 0.
    struct Turn {
        double delta;
        size_t undoSteps, redoSteps;
    } turns[] = {
        {+1, 1, 0},   // nothing to redo: no undo either
        {-1, 0, 1},
        {-1, 0, 1},   // nothing to undo: no redo either
        {0, 1, 0},    // a zero turn redoes
    };
    for (const Turn& turn : turns) {
        source->OnRadialRotate(turn.delta);
        EXPECT_EQ(manager->GetUndoNames().size(), turn.undoSteps) << turn.delta;
        EXPECT_EQ(manager->GetRedoNames().size(), turn.redoSteps) << turn.delta;
    }
    // The last turn left the group in place, so there is one step to undo. This time the turn
    // reaches the source through the manager instead of by a direct call.
    dial.Rotate(-1);  // through the manager
    EXPECT_EQ(manager->GetRedoNames().size(), 1u);
    Framework::SetRadialCtlManager(nullptr);
}

// Needs no document. These are the values an item inherits unless it overrides them; the
// document's command source, for one, answers 2 as its kind instead of 5 and is disabled while
// there is nothing to undo or redo.
TEST(BaseRadialCtlItem, AnItemThatOverridesNothingIsEnabledWithACaptionOfOneSpace) {
    BaseRadialCtlItem item;
    EXPECT_EQ(item.GetCaption(), QvoString(L" "));
    EXPECT_TRUE(item.IsEnabled());
    EXPECT_EQ(item.GetItemKind(), 5);
    EXPECT_EQ(item.GetSecondIntAttribute(), -1);
    EXPECT_EQ(item.GetRealAttribute(), 10.0);
    item.JoinRadialController();  // no manager: nothing happens
}

// Two spelling commands, OnSpellAssist and OnMacSpellAssist, lead to the same page, 14, so the
// page number alone cannot prove that a command opened anything.
TEST_F(DocCommandsSourceTest, EachOptionsCommandOpensItsPage) {
    const std::pair<const wchar_t*, int> commands[] = {
        {L"OnDocumentOptions", 86}, {L"OnGridSetup", 32},      {L"OnSnappingSetup", 38},   {L"OnTextOptions", 12},
        {L"OnPageBackground", 72},  {L"OnPageLayoutSetup", 80}, {L"OnSpellAssist", 14}, {L"OnMacSpellAssist", 14},
        {L"OnTypeAssist", 15},
    };
    for (const auto& [command, page] : commands) {
        // The record keeps counting from one command to the next, so each is measured against the
        // count just before it and must add exactly one showing.
        const int before = LastOptionsDialogShowing().count;
        Run(command);
        EXPECT_EQ(LastOptionsDialogShowing().count, before + 1) << QvoString(command).ToUtf8();
        EXPECT_EQ(LastOptionsDialogShowing().page, page) << QvoString(command).ToUtf8();
    }
}

// Without a document the commands still report that they were invoked and the properties still
// have values. Most of those read here are the neutral ones, but UnGroupEnable answers 1, so that
// state does not depend on there being something to ungroup.
TEST_F(DocCommandsSourceTest, WithoutADocumentCommandsDoNothingAndStatesAnswerNothing) {
    // Built by hand instead of through a context, which leaves it without a document; its
    // post-construct stage therefore has to be called here too.
    WDocCommandsDS lonely;
    lonely.RunPostConstruct();
    EXPECT_EQ(lonely.GetDocument(), nullptr);
    EXPECT_EQ(Binding::GetProperty(lonely, L"UndoEnable").value, QvoString(L"0"));
    EXPECT_EQ(Binding::GetProperty(lonely, L"UndoText").value, QvoString(L"Undo "));
    EXPECT_EQ(Binding::GetProperty(lonely, L"CutEnable").value, QvoString(L"0"));
    EXPECT_EQ(Binding::GetProperty(lonely, L"UnGroupEnable").value, QvoString(L"1"));
    EXPECT_TRUE(Binding::InvokeCommand(lonely, L"OnGroup").ok);
}

}  // namespace

namespace {

// Adds to the document fixture what is needed to prove that a command is a single, fully
// reversible step: a dump of the whole document, a helper that undoes and redoes, and ready-made
// effect groups.
class DocCommandsEffectTest : public DocCommandsSourceTest {
protected:
    // The whole document as text, so comparing two strings shows whether anything at all differs.
    std::string Xml() const { return DocumentToCanonicalXml(document); }
    // As in Run, a failed write ends this helper but not the test that called it.
    void Set(const wchar_t* name, const wchar_t* value) { ASSERT_TRUE(Binding::SetProperty(*source, name, value).ok); }
    // Changes of the model made as one step of their own.
    template <typename Change>
    void Edit(const Change& change) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
        change();
        // The changes must really have been logged; otherwise the step counts and the undo
        // comparisons that follow would be measured from the wrong state.
        ASSERT_TRUE(TRALogTransaction(t));
    }
    // The change was one step: undo gives back `before`, redo the change.
    void ExpectOneStep(const std::string& before, const QvoString& undoName) {
        // Has to be called right after the command, since it takes the present state as the result
        // and the newest undo name as the command's. A command that changed nothing fails at the
        // first comparison. On return the change is in force again, so a test that wants the
        // earlier state must undo once more.
        const std::string after = Xml();
        ASSERT_NE(after, before);
        EXPECT_EQ(manager->GetUndoNames().front(), undoName);
        // One undo must be enough. Had the command logged two steps, the document would still
        // differ from the earlier dump after this call.
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_EQ(Xml(), before);
        ASSERT_TRUE(TRARedo(document));
        EXPECT_EQ(Xml(), after);
    }
    // A link group of `kind` with a control and a generated step, made as one step.
    WNodeHandle AddLinkGroup(LinkRecord::Kind kind) {
        // Builds the group by hand instead of running an effect, so that tests can choose its kind
        // freely. The tree type marks it as a link group and the link record holds the kind; the
        // object type is the same for every kind asked for.
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData groupData;
        groupData.treeType = TREE_LINK_GROUP;
        groupData.objectType = OBJ_BLEND_GROUP;
        // Shifts the content one inch to the right. Parts taken out of the group must absorb this
        // matrix to stay where they were drawn, and this is what the bounds comparisons in the
        // tests detect.
        groupData.matrix = MATRIX::Translation(1_in, 0);
        const WNodeHandle group = model->CreateNode(model->GetActiveLayer(), groupData);
        NodeData shape;
        shape.objectType = OBJ_ELLIPSE;
        shape.geometry.w = shape.geometry.h = 1_in;
        const WNodeHandle control = model->CreateNode(group, shape);
        // The same shape is used for both children; only the second gets the internal lock, which
        // marks it as a part the effect generated. The control stays unlocked.
        shape.lockKind = LOCK_INTERNAL;
        const WNodeHandle step = model->CreateNode(group, shape);
        // The link record refers to its members by object id, and ids exist only once the nodes
        // are created. The record is therefore filled in afterwards, inside the same transaction,
        // so that one undo removes the group whole.
        const std::uint32_t controlId = model->GetData(control)->objectId, stepId = model->GetData(step)->objectId;
        model->ModifyData(group, [&](NodeData& data) {
            data.geometry.link.edit().kind = kind;
            data.geometry.link.edit().controls = {controlId};
            data.geometry.link.edit().dependents = {stepId};
        });
        TRALogTransaction(t);
        return group;
    }
};

// One object has only a fill and the other only an outline, and both stay selected. Each property
// must then reach just the object that draws the part, and each write must be one step with its
// own undo name.
TEST_F(DocCommandsEffectTest, OverprintSetsTheWrittenStateOfTheSelectionAsOneStep) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 0, 1_in), b = Add(OBJ_RECTANGLE, 2_in, 1_in);
    Edit([&] {
        model->ModifyData(a, [](NodeData& data) { data.fill = Fill::Uniform(0xff0000); });
        model->ModifyData(b, [](NodeData& data) { data.outline = Outline::Solid(1_px, 0); });
    });
    model->ReplaceSelection({a, b});
    struct Case {
        const wchar_t* name;
        unsigned flag;
        WNodeHandle drawn;
        const wchar_t* undoName;  // the outline is the kind's named variant
    };
    for (const Case& c : {Case{L"OverprintFill", NODE_OVERPRINT_FILL, a, L"Overprint"},
                          Case{L"OverprintOutline", NODE_OVERPRINT_OUTLINE, b, L"Overprint Outline"}}) {
        SCOPED_TRACE(QvoString(c.name).ToUtf8());
        // The enabling state is named after the property with "Enable" added, as in OverprintFill
        // and OverprintFillEnable.
        const std::wstring enable = std::wstring(c.name) + L"Enable";
        EXPECT_EQ(Get(enable.c_str()), L"1");
        EXPECT_EQ(Get(c.name), L"0");
        const std::string before = Xml();
        Set(c.name, L"1");
        EXPECT_EQ(Get(c.name), L"1");
        // Only the object that draws the part takes it.
        EXPECT_EQ(model->GetData(c.drawn)->flags & (NODE_OVERPRINT_FILL | NODE_OVERPRINT_OUTLINE), c.flag);
        // Writing the state it has changes nothing: a write sets, it does not toggle.
        const size_t steps = manager->GetUndoNames().size();
        Set(c.name, L"1");
        EXPECT_EQ(manager->GetUndoNames().size(), steps);
        ExpectOneStep(before, c.undoName);
        // The step check left the state switched on. Writing 0 must bring back exactly the first
        // document, and it also gives the second case the same starting point as the first.
        Set(c.name, L"0");
        EXPECT_EQ(Xml(), before);
    }
}

// Covers an empty selection and an object that has neither a fill nor an outline. All four states
// read 0 for both, and a write is accepted by the binding layer but logs no step.
TEST_F(DocCommandsEffectTest, OverprintIsDisabledWithoutADrawnPart) {
    const WNodeHandle bare = Add(OBJ_RECTANGLE, 0, 1_in);  // neither fill nor outline
    for (const std::vector<WNodeHandle>& selection : {std::vector<WNodeHandle>{}, std::vector<WNodeHandle>{bare}}) {
        model->ReplaceSelection(selection);
        for (const wchar_t* name : {L"OverprintFill", L"OverprintFillEnable", L"OverprintOutline", L"OverprintOutlineEnable"})
            EXPECT_EQ(Get(name), L"0") << QvoString(name).ToUtf8();
        const size_t steps = manager->GetUndoNames().size();
        Set(L"OverprintFill", L"1");
        EXPECT_EQ(manager->GetUndoNames().size(), steps);
    }
}

// The effect to clear is picked by the command's own order, not by the order of selection. With an
// extrude selected before a blend the blend goes first, and with a drop shadow and two contours
// both contours go in one step while the shadow stays.
TEST_F(DocCommandsEffectTest, ClearEffectTakesTheFirstEffectInOrderAsOneStep) {
    struct Case {
        std::vector<LinkRecord::Kind> kinds;
        const wchar_t* caption;
        size_t groupsLeft;
    };
    const Case cases[] = {
        {{LinkRecord::Extrude, LinkRecord::Blend}, L"Clear Blend", 1},
        {{LinkRecord::DropShadow, LinkRecord::Contour, LinkRecord::Contour}, L"Clear Contour", 1},
        {{LinkRecord::Envelope}, L"Clear Envelope", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.caption).ToUtf8());
        // Empties the layer of what the previous case left, as a step of its own. Objects returns
        // a copy of the list, so deleting the nodes does not disturb the loop.
        Edit([&] {
            for (const WNodeHandle& node : Objects()) model->DeleteNode(node);
        });
        std::vector<WNodeHandle> groups;
        for (LinkRecord::Kind kind : c.kinds) groups.push_back(AddLinkGroup(kind));
        model->ReplaceSelection(groups);
        EXPECT_EQ(Get(L"ClearEffectEnable"), L"1");
        EXPECT_EQ(Get(L"ClearEffectText"), c.caption);
        const std::string before = Xml();
        Run(L"OnClearEffect");
        // Each cleared group leaves its control alone, the generated step gone.
        size_t groupsLeft = 0;
        // Adds 1 for each node that is still a link group and 0 for the others.
        for (const WNodeHandle& node : Objects()) groupsLeft += model->GetData(node)->treeType == TREE_LINK_GROUP;
        EXPECT_EQ(groupsLeft, c.groupsLeft);
        // The total does not depend on how many groups were cleared: a cleared group is replaced
        // by its single control and an untouched one stays a single child of the layer. Three
        // groups with two cleared give two controls and one group, again three.
        EXPECT_EQ(Objects().size(), c.kinds.size());
        ExpectOneStep(before, c.caption);
    }
}

TEST_F(DocCommandsEffectTest, AClearedControlIsDrawnWhereItWasAndSelected) {
    const WNodeHandle group = AddLinkGroup(LinkRecord::Blend);
    // Measured in page coordinates while the control is still inside the group, so the group's
    // shift of one inch is included. If the control came out without taking over that shift, it
    // would now be drawn an inch further left.
    const std::optional<DrawBox> drawn = ObjectWorldBounds(*model, model->GetFirstChild(group));
    ASSERT_TRUE(drawn);
    model->ReplaceSelection({group});
    Run(L"OnClearEffect");
    ASSERT_EQ(Objects().size(), 1u);
    const WNodeHandle control = Objects().front();
    // The selection passes from the group, which no longer exists, to the control that came out of
    // it.
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{control});
    const std::optional<DrawBox> now = ObjectWorldBounds(*model, control);
    ASSERT_TRUE(now);
    EXPECT_DOUBLE_EQ(now->minX, drawn->minX);
    EXPECT_DOUBLE_EQ(now->maxY, drawn->maxY);
}

// The caption falls back to the general "Clear Effect" when no effect can be named. The command
// can still be run in that state and must leave the document as it is.
TEST_F(DocCommandsEffectTest, ClearEffectWithoutALinkGroupDoesNothing) {
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 0, 1_in)});
    EXPECT_EQ(Get(L"ClearEffectEnable"), L"0");
    EXPECT_EQ(Get(L"ClearEffectText"), L"Clear Effect");
    const std::string before = Xml();
    Run(L"OnClearEffect");
    EXPECT_EQ(Xml(), before);
}

// Goes from clone to override to revert. A clone may be made of an ordinary object but not of
// another clone, and the revert acts only once its question is answered with OK.
TEST_F(DocCommandsEffectTest, CloneFollowsTheSelectionAndRevertAsksWhatToTakeBack) {
    const WNodeHandle master = Add(OBJ_RECTANGLE, 1_in, 1_in);
    EXPECT_EQ(Get(L"CloneEnable"), L"0");
    model->ReplaceSelection({master});
    EXPECT_EQ(Get(L"CloneEnable"), L"1");
    Run(L"OnClone");
    // The command leaves the new clone selected, which is how the test gets hold of it.
    const WNodeHandle clone = model->GetFirstSelected();
    ASSERT_NE(clone, master);
    EXPECT_EQ(Get(L"CloneEnable"), L"0");  // a clone is not cloned again
    // Gives the clone a fill of its own, so that there is a difference from the master to take
    // back.
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    model->ModifyData(clone, [](NodeData& data) { data.fill = Fill::Uniform(0x00FF00u); });
    TRALogTransaction(t);

    // A reference to the choices shared by the dialogs. The first field is the fill, so this has
    // the effect of the user ticking that one box before the dialog opens.
    CloneRevert::Attributes& chosen = WCloneDS::Chosen();
    chosen = {true, false, false, false, false};
    struct Case {
        const char* name;
        Framework::AnswerKind answer;
        bool reverted;
    } cases[] = {{"cancelled", Framework::AnswerKind::Cancel, false}, {"confirmed", Framework::AnswerKind::Ok, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Xml();
        // The answer must be waiting before the command asks its question. The first case cancels
        // and must leave the override in place, because the second case needs it to revert.
        Framework::AnswerQueue::Push({c.answer, {}});
        Run(L"OnRevertToMaster");
        Framework::AnswerQueue::Clear();
        EXPECT_EQ(model->GetData(clone)->fill == model->GetData(master)->fill, c.reverted);
        if (c.reverted) {
            ExpectOneStep(before, L"Revert to Master");
        } else {
            EXPECT_EQ(Xml(), before);
        }
    }
    // The choices outlive the dialog, so they are cleared here to keep later tests from starting
    // with the fill chosen.
    chosen = {};
}

// Reverting the attribute that the active tool is editing must first go to the pick tool and then
// come back. That applies to the path in the path state and to the transform in either transform
// state; other pairings revert in place without a state change.
TEST_F(DocCommandsEffectTest, RevertLeavesAStateHoldingTheClonesForThePickAndComesBackToTheStateLeft) {
    const GUID pathState = *GuidFromString(L"AE9F4BA1-2406-4DBC-B119-C12F9CCA17F7");
    const GUID transformStates[] = {*GuidFromString(L"1F16CB33-9819-4FA7-A3CD-5C4D61BA2DB2"),
                                    *GuidFromString(L"5F85CCE0-041C-11D4-B32E-00A0C9E8A837")};
    // Notes which state is active each time an enter message arrives, which yields the sequence of
    // states passed through.
    struct Observer : IStateMessageObserver {
        void OnStateMessage(const IDrawState::StateMessage& msg) override {
            if (msg.message == SM_ENTER) entered.push_back(StateMachine::GetActiveStateIdentifier());
        }
        std::vector<GUID> entered;
    } observer;
    sm_test::RecordingApp stateApp;
    sm_test::FakeView view;
    ClearStateFactories();
    SetStateMachineApp(&stateApp);
    // Recording states take the place of the real tools, so that entering one runs no tool code
    // and only the transitions count.
    for (const GUID& id : {StateIds::kPick, pathState, transformStates[0], transformStates[1]})
        RegisterStateFactory(id, std::make_unique<sm_test::LambdaFactory>([id] { return new sm_test::RecordingState(id, true); }));
    const WNodeHandle master = Add(OBJ_RECTANGLE, 1_in, 1_in);
    model->ReplaceSelection({master});
    Run(L"OnClone");
    const WNodeHandle clone = model->GetFirstSelected();
    // Kept so that the machine active before the test can be put back at the end.
    IDrawStateMachine* previous = SMGetActiveStateMachine();
    using CloneRevert::Attributes;
    struct Case {
        const char* name;
        GUID active;
        Attributes chosen;  // fill, outline, path, transform, mask
        bool leaves;
    } cases[] = {
        {"path in its state", pathState, {true, false, true, false, false}, true},
        {"transform in the first state", transformStates[0], {true, false, false, true, false}, true},
        {"transform in the second state", transformStates[1], {true, false, false, true, false}, true},
        {"fill only", pathState, {true, false, false, false, false}, false},
        {"path in a transform state", transformStates[0], {true, false, true, false, false}, false},
    };
    {
        DrawStateMachine machine(&view);
        view.machine = &machine;
        machine.Start();
        SMSetActiveStateMachine(&machine);
        machine.SetMessageObserver(&observer);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The previous case took the override back, so it is made anew each time. Without this
            // the fill would already equal the master's and the check after the command would
            // prove nothing.
            TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
            model->ModifyData(clone, [](NodeData& data) { data.fill = Fill::Uniform(0x00FF00u); });
            TRALogTransaction(t);
            model->ReplaceSelection({clone});
            ASSERT_TRUE(machine.EnterState(c.active));
            // Entering the case's own state is recorded as well, so the list is emptied after it
            // and before the command.
            observer.entered.clear();
            WCloneDS::Chosen() = c.chosen;
            Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, {}});
            Run(L"OnRevertToMaster");
            Framework::AnswerQueue::Clear();
            EXPECT_TRUE(model->GetData(clone)->fill == model->GetData(master)->fill);
            EXPECT_EQ(StateMachine::GetActiveStateIdentifier(), c.active);
            // When the tool has to be left, exactly two entries are expected, the pick state and
            // then the one returned to; otherwise none. The final state alone would not show the
            // difference, since both ways end in the same tool.
            EXPECT_EQ(observer.entered, c.leaves ? (std::vector<GUID>{StateIds::kPick, c.active}) : std::vector<GUID>{});
        }
        // The observer and the previous machine are dealt with while this machine still exists,
        // because the block's end destroys it.
        machine.SetMessageObserver(nullptr);
        SMSetActiveStateMachine(previous);
    }
    WCloneDS::Chosen() = {};
    SetStateMachineApp(nullptr);
}

// A choice counts for OK only if the same attribute is also available to revert. The choices are
// shared by all dialogs while the availability is given to a dialog object through AddAvailable.
TEST(WCloneDSTable, ChoicesOutliveTheDialogAndOkNeedsAnAvailableChoice) {
    std::unique_ptr<WCloneDS> first(WCloneDS::Create(nullptr));
    ASSERT_TRUE(first);
    // A nonzero number other than 1 is taken as true and reads back as 1.
    ASSERT_TRUE(Binding::SetProperty(*first, L"HasFillOverride", L"5").ok);
    EXPECT_EQ(Binding::GetProperty(*first, L"HasFillOverride").value, L"1");
    EXPECT_EQ(Binding::GetProperty(*first, L"FillOverrideAvailable").value, L"0");
    ASSERT_TRUE(Binding::InvokeCommand(*first, L"OnOK").ok);
    EXPECT_FALSE(first->GetResult());  // chosen, but nothing to revert
    // Only the outline is available now while only the fill is chosen. Having one of each is not
    // enough; they have to meet in the same attribute.
    first->AddAvailable({false, true, false, false, false});
    first->OnOK();
    EXPECT_FALSE(first->GetResult());
    // Makes the fill available too, and with the fill chosen OK now gives a result.
    first->AddAvailable({true, false, false, false, false});
    EXPECT_EQ(Binding::GetProperty(*first, L"FillOverrideAvailable").value, L"1");
    first->OnOK();
    EXPECT_TRUE(first->GetResult());
    // The first dialog is gone before the second is made, so the fill choice that the second one
    // shows can only have come from the shared state.
    first.reset();
    std::unique_ptr<WCloneDS> next(WCloneDS::Create(nullptr));
    EXPECT_EQ(Binding::GetProperty(*next, L"HasFillOverride").value, L"1");
    EXPECT_EQ(Binding::GetProperty(*next, L"HasOutlineOverride").value, L"0");
    WCloneDS::Chosen() = {};
}

// Thirteen commands lead into one and the same state and differ only in the effect number they
// hand it. After each the test checks the state reached, the message that started it and the
// number it carried.
TEST_F(DocCommandsEffectTest, CopyAndCloneEffectCommandsStartThePickOfTheSourceWithTheEffect) {
    struct Observer : IStateMessageObserver {
        void OnStateMessage(const IDrawState::StateMessage& msg) override {
            // Two records are kept: the full messages that can start a state, and the plain
            // numbers of all messages. The second serves the copy style check at the end.
            if (msg.message == SM_ENTER || msg.message == CStateCopyStyle::kCopyEffect) entered.push_back(msg);
            messages.push_back(msg.message);
        }
        std::vector<IDrawState::StateMessage> entered;
        std::vector<uint32_t> messages;
    } observer;
    sm_test::RecordingApp app;
    sm_test::FakeView view;
    ClearStateFactories();
    SetStateMachineApp(&app);
    // The real drawing states are wanted here, since the copy state itself is under test; only the
    // pick state at the bottom is a recording one.
    RegisterDrawStateFactoriesWith([](const GUID& id, std::unique_ptr<ConstructStateFactory> factory) {
        RegisterStateFactory(id, std::move(factory));
    });
    RegisterStateFactory(StateIds::kPick, std::make_unique<sm_test::LambdaFactory>(
                                              [] { return new sm_test::RecordingState(StateIds::kPick, true); }));
    IDrawStateMachine* previous = SMGetActiveStateMachine();
    {
        DrawStateMachine machine(&view);
        view.machine = &machine;
        machine.Start();
        SMSetActiveStateMachine(&machine);
        machine.SetMessageObserver(&observer);
        // The numbers do not follow the order of the commands: the contour clone is 33618 and the
        // extrude clone 33617. Each pair has to be matched on its own, and a range or an offset
        // would not do.
        const std::pair<const wchar_t*, int64_t> cases[] = {
            {L"OnCopyPerspective", 33608}, {L"OnCopyEnvelope", 33609}, {L"OnCopyBlend", 33610},
            {L"OnCopyExtrude", 33611},     {L"OnCopyContour", 33612},  {L"OnCopyLens", 33614},
            {L"OnCopyCradlet", 33615},     {L"OnCopyDropShadow", 33661}, {L"OnCopyDistortion", 33663},
            {L"OnCloneBlend", 33616},      {L"OnCloneContour", 33618}, {L"OnCloneExtrude", 33617},
            {L"OnCloneDropShadow", 33662},
        };
        for (const auto& [name, effect] : cases) {
            SCOPED_TRACE(QvoString(name).ToUtf8());
            observer.entered.clear();
            Run(name);
            ASSERT_NE(machine.GetState(0), nullptr);
            EXPECT_EQ(machine.GetState(0)->Identifier(), CStateCopyStyle::kStateId);
            // The pick starts with the copy-effect command (a plain enter would
            // cancel it), the effect as its kind.
            ASSERT_EQ(observer.entered.size(), 1u);
            EXPECT_EQ(observer.entered[0].message, CStateCopyStyle::kCopyEffect);
            EXPECT_EQ(observer.entered[0].wParam, uint64_t(effect));
            GUID left;
            // Leaves the copy state, so that the next command starts again from the state below
            // it.
            machine.ExitActiveState(&left, nullptr, 0);
        }
        // Copy style is the active state's to answer.
        observer.messages.clear();
        // This command enters no state. It sends the active state a single message and leaves the
        // rest to it, so the record must hold that one number and nothing else.
        Run(L"OnCopyStyle");
        EXPECT_EQ(observer.messages, std::vector<uint32_t>{33558});
        machine.SetMessageObserver(nullptr);
        SMSetActiveStateMachine(previous);
    }
    SetStateMachineApp(nullptr);
    ClearStateFactories();
}

// Only addresses that begin with http or https reach the browser. An empty address and a file
// address are passed over without a launch, although the command itself still runs.
TEST_F(DocCommandsEffectTest, TheBrowserOpensOnlyTheDocumentsWebAddress) {
    std::vector<std::string> launched;
    // Catches the address instead of starting a browser and reports success to the caller.
    Framework::WebBrowser::SetLauncher([&](const std::string& address) {
        launched.push_back(address);
        return true;
    });
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"", false}, {L"https://example.org/site", true}, {L"file:///etc/passwd", false}, {L"http://example.org", true}};
    for (const auto& [address, opened] : cases) {
        SCOPED_TRACE(QvoString(address).ToUtf8());
        launched.clear();
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
        // The document's web address is kept with the root node, not with an object on a page.
        model->ModifyData(model->GetRoot(), [&](NodeData& data) { data.extras.edit().url = address; });
        TRALogTransaction(t);
        Run(L"OnWebLaunchBrowser");
        EXPECT_EQ(launched, opened ? std::vector<std::string>{QvoString(address).ToUtf8()} : std::vector<std::string>{});
    }
    // The launcher refers to a local list, so it must be removed before that list goes out of
    // scope.
    Framework::WebBrowser::SetLauncher({});
}

// With a guideline alone selected, the command selects all guidelines. As soon as a shape is
// selected, alone or beside a guideline, it behaves like a plain select all, which leaves the
// guidelines out.
TEST_F(DocCommandsEffectTest, ContextSensitiveSelectAllExtendsAGuidelineToEveryGuideline) {
    const WNodeHandle box = Add(OBJ_RECTANGLE, 1_in, 1_in), guide = Add(OBJ_GUIDELINE, 0, 0);
    const WNodeHandle other = Add(OBJ_GUIDELINE, 2_in, 0), ellipse = Add(OBJ_ELLIPSE, 3_in, 1_in);
    struct Case {
        const char* name;
        std::vector<WNodeHandle> selection, after;
    } cases[] = {
        {"one guideline", {guide}, {guide, other}},
        // Select all takes the objects, never the guidelines.
        {"one shape", {box}, {box, ellipse}},
        {"a guideline and a shape", {guide, ellipse}, {box, ellipse}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ReplaceSelection(c.selection);
        Run(L"OnSelectAllObjSensitive");
        std::vector<WNodeHandle> selected = model->GetSelection(), expected = c.after;
        // Both lists are sorted because only the membership matters here, not the order in which
        // the command selects.
        std::sort(selected.begin(), selected.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(selected, expected);
    }
}

// For each command, repeating must be refused on a selection the command could not work on and
// allowed again on one it could. The caption follows the state and names the step only while it
// can be repeated.
TEST_F(DocCommandsEffectTest, CloneOutlineToObjectAndClearTransformationsRepeatOnlyWhereTheyCan) {
    // Each shape has an outline and a turn, so every command can run on it.
    auto shape = [&](double x) {
        const WNodeHandle made = Add(OBJ_RECTANGLE, x, 1_in);
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
        // The outline is what the outline conversion needs and the rotation is what clearing
        // transformations needs, so one helper serves all three cases.
        model->ModifyData(made, [x](NodeData& data) {
            data.outline = Outline::Solid(0.05_in, 0x000000u);
            data.matrix = MATRIX::Rotation(20, x + 0.5_in, 1.5_in);
        });
        TRALogTransaction(t);
        return made;
    };
    struct Case {
        const wchar_t* command;
        const wchar_t* repeatText;
        bool refusedByItsResult;  // else by a shape without outline or turn
    } cases[] = {
        {L"OnClone", L"Repeat Clone", true},  // a clone is not cloned
        {L"OnOutlineToObject", L"Repeat Convert Outline To Object", false},
        {L"OnResetTransforms", L"Repeat Clear Transformations", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.command).ToUtf8());
        const WNodeHandle first = shape(1_in), second = shape(3_in);
        const WNodeHandle plain = Add(OBJ_ELLIPSE, 5_in, 1_in);
        model->ReplaceSelection({first});
        Run(c.command);
        // After a clone the new clone is selected, and that alone rules out a repeat. The other
        // two commands leave something they might work on again, so an ellipse with neither
        // outline nor turn is selected instead.
        if (!c.refusedByItsResult) model->ReplaceSelection({plain});
        EXPECT_EQ(Get(L"RepeatEnable"), L"0");
        EXPECT_EQ(Get(L"RepeatText"), L"Repeat ");
        // The second shape has not been touched yet, so it has everything the repeated command
        // needs.
        model->ReplaceSelection({second});
        EXPECT_EQ(Get(L"RepeatEnable"), L"1");
        EXPECT_EQ(Get(L"RepeatText"), QvoString(c.repeatText));
        const size_t steps = manager->GetUndoNames().size();
        Run(L"OnRepeat");
        EXPECT_EQ(manager->GetUndoNames().size(), steps + 1);
    }
}

// Breaking a link group apart dissolves it and keeps all its parts, the generated one included,
// whereas clearing the effect keeps only the control.
TEST_F(DocCommandsEffectTest, BreakingALinkGroupApartSeparatesEveryPartWhereItWasDrawn) {
    const WNodeHandle group = AddLinkGroup(LinkRecord::Contour);
    const std::vector<WNodeHandle> parts = model->GetChildren(group);
    std::vector<std::optional<DrawBox>> drawn;
    // The bounds are taken while the parts are still in the group and so include its shift of one
    // inch. They must be equal afterwards, so the shift has to move into the parts.
    for (const WNodeHandle& part : parts) drawn.push_back(ObjectWorldBounds(*model, part));
    model->ReplaceSelection({group});
    EXPECT_EQ(Get(L"CanBreakApart"), L"1");
    EXPECT_EQ(Get(L"BreakApartText"), L"Break Group Apart");
    const std::string before = Xml();
    Run(L"OnBreakApart");
    // The parts are the same nodes as before, in the same order, moved up to the layer and not
    // copied.
    EXPECT_EQ(Objects(), parts);
    EXPECT_EQ(model->GetSelection(), parts);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(ObjectWorldBounds(*model, parts[i]), drawn[i]);
        EXPECT_EQ(model->GetData(parts[i])->lockKind, LOCK_NONE);  // no effect holds them now
    }
    ExpectOneStep(before, L"Separate");
    // A single plain ellipse has nothing to break. The caption then has two blanks, where the
    // other captions carry the kind, as in "Break Group Apart".
    model->ReplaceSelection({parts[0]});
    EXPECT_EQ(Get(L"CanBreakApart"), L"0");
    EXPECT_EQ(Get(L"BreakApartText"), L"Break  Apart");
}

// A generated part selected by itself is freed by becoming an ordinary curve. The link group
// around it is not taken apart, so the returned count of separated groups is 0.
TEST_F(DocCommandsEffectTest, ALockedEffectPartIsUnlockedAsACurveDrawnTheSameInOneStep) {
    const WNodeHandle group = AddLinkGroup(LinkRecord::Blend);
    // The last child is the generated step, the one with the internal lock.
    const WNodeHandle part = model->GetChildren(group).back();
    const std::optional<DrawBox> drawn = ObjectWorldBounds(*model, part);
    model->ReplaceSelection({part});
    const std::string before = Xml();
    EXPECT_EQ(InternalLocks::ReleaseInternalLocks(*document), 0);  // no link group separated
    EXPECT_EQ(model->GetData(part)->lockKind, LOCK_NONE);
    EXPECT_EQ(model->GetData(part)->objectType, OBJ_CURVE);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{part});
    const std::optional<DrawBox> now = ObjectWorldBounds(*model, part);
    ASSERT_TRUE(now && drawn);
    // Compared with a tolerance of a millionth of an inch instead of exactly, because the outline
    // is now computed from a curve and no longer from the ellipse.
    EXPECT_NEAR(now->minX, drawn->minX, 1e-6 * 1_in);
    EXPECT_NEAR(now->maxY, drawn->maxY, 1e-6 * 1_in);
    ExpectOneStep(before, L"Unlock Effect Parts");
    // The unlock command takes the same way when no user lock is selected.
    ASSERT_TRUE(TRAUndo(document));
    model->ReplaceSelection({part});
    Run(L"OnUnlockSelectedObjects");
    EXPECT_EQ(model->GetData(part)->lockKind, LOCK_NONE);
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Unlock Effect Parts"));
}

// Here the internally locked node is a link group nested in an ordinary group. It is taken apart
// inside its parent, and the outer group stays whole and selected.
TEST_F(DocCommandsEffectTest, ALockedLinkGroupInsideASelectedGroupIsSeparatedNeverTheGroup) {
    const WNodeHandle inner = AddLinkGroup(LinkRecord::Contour);
    Edit([&] {
        // The lock is put on the link group itself, in addition to the one its generated step
        // already has.
        model->ModifyData(inner, [](NodeData& data) { data.lockKind = LOCK_INTERNAL; });
        NodeData groupData;
        groupData.treeType = TREE_GROUP;
        const WNodeHandle outer = model->CreateNode(model->GetActiveLayer(), groupData);
        model->MoveMany({inner}, outer, WNodeHandle());
    });
    // The inner group has been moved into the new one, so the outer group is now the only object
    // on the layer.
    const WNodeHandle outer = Objects().front();
    std::vector<WNodeHandle> locked;
    // Only the link group is reported, not the locked step inside it, so the search does not go
    // below a node it has found locked.
    InternalLocks::CollectInternallyLockedChildren(*model, outer, locked);
    EXPECT_EQ(locked, std::vector<WNodeHandle>{inner});
    model->ReplaceSelection({outer});
    const std::string before = Xml();
    // The result counts the link groups that were separated, here one.
    EXPECT_EQ(InternalLocks::ReleaseInternalLocks(*document), 1);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{outer});
    ASSERT_EQ(model->GetChildren(outer).size(), 2u);  // the parts, no link group
    for (const WNodeHandle& part : model->GetChildren(outer)) {
        EXPECT_EQ(model->GetData(part)->treeType, TREE_OBJECT);
        EXPECT_EQ(model->GetData(part)->lockKind, LOCK_NONE);
    }
    ExpectOneStep(before, L"Unlock Effect Parts");
}

// The third selection is the telling one: the link group holds a locked step, but a selected link
// group that is not locked itself is left alone. Neither the document, the history nor the
// selection may change.
TEST_F(DocCommandsEffectTest, ReleasingLocksWithoutLockedPartsChangesNothing) {
    const WNodeHandle group = AddLinkGroup(LinkRecord::Blend);
    const WNodeHandle control = model->GetChildren(group).front();
    for (const std::vector<WNodeHandle>& selection :
         {std::vector<WNodeHandle>{}, std::vector<WNodeHandle>{control}, std::vector<WNodeHandle>{group}}) {
        model->ReplaceSelection(selection);
        const std::string before = Xml();
        const size_t steps = manager->GetUndoNames().size();
        EXPECT_EQ(InternalLocks::ReleaseInternalLocks(*document), 0);
        EXPECT_EQ(Xml(), before);
        EXPECT_EQ(manager->GetUndoNames().size(), steps);
        EXPECT_EQ(model->GetSelection(), selection);
    }
}

namespace {
// An artistic text with its first baseline at (x, y), made as one step.
WNodeHandle AddText(CDrawlibDoc* document, CDrawModel* model, const wchar_t* text, double x, double y) {
    // Sets an explicit text and size, since the bounds checks need something to be drawn. The y
    // value is the baseline and not an edge of the box, unlike in the helper for shapes.
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData data;
    data.objectType = OBJ_ARTISTIC_TEXT;
    data.geometry.x = x;
    data.geometry.y = y;
    data.geometry.text.edit().text = text;
    data.geometry.text.edit().base.size = 24;
    const WNodeHandle made = model->CreateNode(model->GetActiveLayer(), data);
    TRALogTransaction(t);
    return made;
}
std::wstring TextOf(const CDrawModel& model, const WNodeHandle& node) {
    return model.GetData(node)->geometry.text->text.wstr();
}
}  // namespace

// A text of several lines is split into lines, and empty lines yield no piece: "Lines of\n\nsome
// text" gives two pieces, not three. A text of one line is split into words, and the double blank
// in "three  spaced words" adds no empty piece.
TEST_F(DocCommandsEffectTest, ArtisticTextBreaksIntoItsLinesOrElseItsWordsWhereTheyWereDrawn) {
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> pieces;
    };
    const Case cases[] = {
        {L"Lines of\n\nsome text", {L"Lines of", L"some text"}},
        {L"three  spaced words", {L"three", L"spaced", L"words"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.text).ToUtf8());
        Edit([&] {
            for (const WNodeHandle& node : Objects()) model->DeleteNode(node);
        });
        const WNodeHandle text = AddText(document, model, c.text, 1_in, 5_in);
        const std::optional<DrawBox> drawn = ObjectWorldBounds(*model, text);
        ASSERT_TRUE(drawn);
        model->ReplaceSelection({text});
        EXPECT_EQ(Get(L"CanBreakApart"), L"1");
        const std::string before = Xml();
        Run(L"OnBreakApart");
        const std::vector<WNodeHandle> pieces = Objects();
        ASSERT_EQ(pieces.size(), c.pieces.size());
        EXPECT_EQ(model->GetSelection(), pieces);
        // The joint box starts from the first piece and grows in the loop to enclose the others.
        DrawBox all = *ObjectWorldBounds(*model, pieces.front());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(TextOf(*model, pieces[i]), c.pieces[i]);
            EXPECT_EQ(model->GetData(pieces[i])->objectType, OBJ_ARTISTIC_TEXT);
            const DrawBox box = *ObjectWorldBounds(*model, pieces[i]);
            all = {std::min(all.minX, box.minX), std::min(all.minY, box.minY), std::max(all.maxX, box.maxX),
                   std::max(all.maxY, box.maxY)};
        }
        // Together the pieces cover what the text drew.
        const double tolerance = 0.02_in;
        EXPECT_NEAR(all.minX, drawn->minX, tolerance);
        EXPECT_NEAR(all.maxX, drawn->maxX, tolerance);
        EXPECT_NEAR(all.minY, drawn->minY, tolerance);
        EXPECT_NEAR(all.maxY, drawn->maxY, tolerance);
        ExpectOneStep(before, L"Break Text Apart");
    }
    // A single word has nothing to break into.
    Edit([&] {
        // Clears the pieces of the last case, so the single word is the only object left.
        for (const WNodeHandle& node : Objects()) model->DeleteNode(node);
    });
    model->ReplaceSelection({AddText(document, model, L"word", 1_in, 5_in)});
    EXPECT_EQ(Get(L"CanBreakApart"), L"0");
}

// Reading order is by height, with y growing upwards: the text at 5 inches comes before the one at
// 3, although it was selected last. The upper text keeps its node and takes in the other as a
// second line.
TEST_F(DocCommandsEffectTest, ArtisticTextsCombineIntoTheTopmostInReadingOrderUnlessOneIsAClone) {
    const WNodeHandle lower = AddText(document, model, L"lower", 1_in, 3_in);
    const WNodeHandle upper = AddText(document, model, L"upper", 2_in, 5_in);
    model->ReplaceSelection({lower, upper});
    const std::string before = Xml();
    Run(L"OnCombine");
    ASSERT_EQ(Objects(), std::vector<WNodeHandle>{upper});
    EXPECT_EQ(TextOf(*model, upper), L"upper\nlower");
    EXPECT_EQ(model->GetData(upper)->objectType, OBJ_ARTISTIC_TEXT);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{upper});
    ExpectOneStep(before, L"Combine Text");

    // A clone among them sends the selection through the curve combine.
    ASSERT_TRUE(TRAUndo(document));
    // Turns the lower text into a clone by giving it the id of the upper one as its master. The
    // same command then no longer joins the texts but makes one curve of both.
    Edit([&] { model->ModifyData(lower, [&](NodeData& data) { data.geometry.cloneOf = model->GetData(upper)->objectId; }); });
    model->ReplaceSelection({lower, upper});
    Run(L"OnCombine");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(model->GetData(Objects().front())->objectType, OBJ_CURVE);
}

// Selecting all leaves a tool active only if that tool is on the command's own list of those that
// work with a selection; from others it goes to the pick tool. Selecting the guidelines and
// locking go to the pick tool even from a listed one.
TEST_F(DocCommandsEffectTest, SelectAllKeepsTheToolsThatWorkOnASelectionAndLockingLeavesThemAll) {
    const GUID rectangleTool = *GuidFromString(L"1A105015-994F-44CC-B29C-2E23D6765870");
    const GUID curveTool = sm_test::TestId(42);  // a tool that draws nodes, not in the list
    sm_test::RecordingApp app;
    sm_test::FakeView view;
    ClearStateFactories();
    SetStateMachineApp(&app);
    for (const GUID& id : {StateIds::kPick, rectangleTool, curveTool})
        RegisterStateFactory(id, std::make_unique<sm_test::LambdaFactory>([id] { return new sm_test::RecordingState(id, true); }));
    IDrawStateMachine* previous = SMGetActiveStateMachine();
    {
        DrawStateMachine machine(&view);
        view.machine = &machine;
        machine.Start();
        SMSetActiveStateMachine(&machine);
        const WNodeHandle box = Add(OBJ_RECTANGLE, 1_in, 1_in);
        const WNodeHandle guide = Add(OBJ_GUIDELINE, 0, 0);
        // Each pair gives the tool that is active before the command and the one expected after
        // it.
        const std::pair<GUID, GUID> cases[] = {{rectangleTool, rectangleTool}, {curveTool, StateIds::kPick}};
        for (const auto& [tool, after] : cases) {
            ASSERT_TRUE(machine.EnterState(tool));
            Run(L"OnSelectAll");
            EXPECT_EQ(StateMachine::GetActiveStateIdentifier(), after);
            // The guideline is on the same layer and still not selected.
            EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{box});
        }
        // Guidelines alone, from the pick tool.
        ASSERT_TRUE(machine.EnterState(rectangleTool));
        Run(L"OnSelectAllGuides");
        EXPECT_EQ(StateMachine::GetActiveStateIdentifier(), StateIds::kPick);
        EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{guide});
        // A lock leaves a drawing tool for the pick tool too.
        model->ReplaceSelection({box});
        // The tool is entered again because the previous command left it; otherwise the check
        // after the lock would pass without any change of state.
        ASSERT_TRUE(machine.EnterState(rectangleTool));
        Run(L"OnLockSelectedObjects");
        EXPECT_EQ(StateMachine::GetActiveStateIdentifier(), StateIds::kPick);
        // The box is still selected but locked now, so there is nothing to cut.
        EXPECT_EQ(Get(L"CutEnable"), L"0");
        SMSetActiveStateMachine(previous);
    }
    SetStateMachineApp(nullptr);
    ClearStateFactories();
}

// A link is stored at both ends, as the next frame of one text and the previous frame of the
// other. Cutting a frame loose has to update its neighbours as well, or they would go on pointing
// at it.
TEST_F(DocCommandsEffectTest, UnlinkingAFrameCutsItsLinksBothWays) {
    // Three frames linked a, b, c.
    const WNodeHandle a = Add(OBJ_PARAGRAPH_TEXT, 0, 1_in), b = Add(OBJ_PARAGRAPH_TEXT, 2_in, 1_in);
    const WNodeHandle c = Add(OBJ_PARAGRAPH_TEXT, 4_in, 1_in), box = Add(OBJ_RECTANGLE, 6_in, 1_in);
    auto id = [&](const WNodeHandle& node) { return model->GetData(node)->objectId; };
    // Writes both ends for one frame; 0 stands for no neighbour on that side.
    auto link = [&](const WNodeHandle& node, std::uint32_t previous, std::uint32_t next) {
        model->ModifyData(node, [&](NodeData& data) {
            data.geometry.text.edit().previousFrame = previous;
            data.geometry.text.edit().nextFrame = next;
        });
    };
    // All three frames are linked inside one step, so the chain is never left half joined in the
    // history.
    Edit([&] {
        link(a, 0, id(b));
        link(b, id(a), id(c));
        link(c, id(b), 0);
    });
    auto links = [&](const WNodeHandle& node) {
        const TextContent& text = model->GetData(node)->geometry.text.get();
        return std::pair{text.previousFrame, text.nextFrame};
    };
    model->ReplaceSelection({b, box});
    Run(L"OnUnLinkTextFrames");  // not every selected object is text: nothing
    EXPECT_EQ(links(b), std::pair(id(a), id(c)));

    model->ReplaceSelection({b});
    // For a linked frame, breaking apart means unlinking it, and both the caption and the undo
    // name reflect that.
    EXPECT_EQ(Get(L"CanBreakApart"), L"1");
    EXPECT_EQ(Get(L"BreakApartText"), L"Break Paragraph Text Apart");
    const std::string before = Xml();
    Run(L"OnBreakApart");
    // The frame in the middle held both links. With it cut out, a has no next and c no previous
    // frame, and the two are not joined to each other.
    EXPECT_EQ(links(a), std::pair(0u, 0u));
    EXPECT_EQ(links(b), std::pair(0u, 0u));
    EXPECT_EQ(links(c), std::pair(0u, 0u));
    ExpectOneStep(before, L"Unlink Text Frames");
    EXPECT_EQ(Get(L"CanBreakApart"), L"0");  // nothing linked any more

    // Restores the whole chain for the second part, which starts from the first frame.
    TRAUndo(document);
    model->ReplaceSelection({a});
    // Only the link between a and b is cut. Frame b loses its previous frame but still leads to c.
    Run(L"OnUnLinkTextFrames");
    EXPECT_EQ(links(b), std::pair(0u, id(c)));  // the link from b to c stays
}

// The presets are files in the user's folder. Removing the chosen one deletes its file, takes it
// off the list and leaves nothing chosen, so the remove command is disabled again.
TEST_F(DocCommandsSourceTest, TheUsersOwnFillOutlinePresetIsChosenAndRemovedByName) {
    const std::filesystem::path folder = std::filesystem::path(GetUserPresetsRoot().ToUtf8()) / "FillOutline";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteAttributePresetFile(AttributePreset(), QvoString::FromUtf8((folder / "Mine.pst").string())));
    // Opening for writing and closing at once leaves an empty file with the right extension, which
    // is no preset.
    std::fclose(std::fopen((folder / "Damaged.pst").c_str(), "w"));  // does not load: left out
    // Reads the folder again, now that the files are in place.
    source->LoadPresetLists();
    const WCmnUI_List presets = source->GetFillOutlinePresets();
    ASSERT_EQ(presets.items.size(), 1u);
    EXPECT_EQ(Get(L"RemoveFillOutlinePresetEnable"), L"0");  // nothing chosen
    // An item taken from the list itself is handed back as the choice, and that is what enables
    // the removal.
    source->PutCurrentFillOutlinePreset(presets.items[0]);
    EXPECT_EQ(Get(L"RemoveFillOutlinePresetEnable"), L"1");
    Run(L"RemoveFillOutlinePreset");
    EXPECT_FALSE(std::filesystem::exists(folder / "Mine.pst"));
    EXPECT_TRUE(source->GetFillOutlinePresets().items.empty());
    EXPECT_EQ(Get(L"RemoveFillOutlinePresetEnable"), L"0");
}

// Extends the document fixture with coloured objects, short texts and a record of the lines
// written to the output, in which a refusal can be found.
class DocPresetCommandsTest : public DocCommandsSourceTest {
protected:
    void SetUp() override {
        DocCommandsSourceTest::SetUp();
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { shown.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed before the rest is torn down.
        Framework::SetOutputSink(nullptr);
        DocCommandsSourceTest::TearDown();
    }
    // Logs two steps, the creation and the text. Tests that compare step counts take the count
    // afterwards.
    WNodeHandle AddText(double x) {
        const WNodeHandle text = Add(OBJ_ARTISTIC_TEXT, x, 1_in);
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        model->ModifyData(text, [](NodeData& d) { d.geometry.text.edit().text = L"Text"; });
        TRALogTransaction(t);
        return text;
    }
    // Changes the fill as a logged step without touching the selection. The preset test depends on
    // this: repainting a selected object does not count as a selection change.
    void Paint(const WNodeHandle& node, std::uint32_t rgb) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        model->ModifyData(node, [&](NodeData& d) { d.fill = Fill::Uniform(MakeRgbColorSpec(rgb)); });
        TRALogTransaction(t);
    }
    CLR_COLORSPEC FillOf(const WNodeHandle& node) const { return model->GetData(node)->fill.color; }
    size_t Steps() const { return manager->GetUndoNames().size(); }
    std::string Xml() const { return DocumentToCanonicalXml(document); }
    std::vector<QvoString> shown;
};

// A preset is made from exactly one selected object; none or two disable the command. Choosing it
// applies it at once, and choosing the same one again takes effect only after the selection has
// changed.
TEST_F(DocPresetCommandsTest, AnAddedFillOutlinePresetIsAppliedAsOneStepAndAgainAfterASelectionChange) {
    const WNodeHandle red = Add(OBJ_RECTANGLE, 1_in, 1_in), plain = Add(OBJ_ELLIPSE, 3_in, 1_in);
    Paint(red, 0xff0000);
    EXPECT_EQ(Get(L"AddFillOutlinePresetEnable"), L"0");  // nothing selected
    model->ReplaceSelection({red, plain});
    EXPECT_EQ(Get(L"AddFillOutlinePresetEnable"), L"0");
    model->ReplaceSelection({red});
    EXPECT_EQ(Get(L"AddFillOutlinePresetEnable"), L"1");
    Run(L"AddFillOutlinePreset");
    const WCmnUI_List presets = source->GetFillOutlinePresets();
    ASSERT_EQ(presets.items.size(), 1u);
    EXPECT_EQ(Get(L"RemoveFillOutlinePresetEnable"), L"0");  // the list starts without a choice

    model->ReplaceSelection({plain});
    const std::string before = Xml();
    // Writing the property is what applies the preset; no separate command is run.
    source->PutCurrentFillOutlinePreset(presets.items[0]);
    EXPECT_EQ(FillOf(plain), FillOf(red));
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Apply Fill and Outline Preset"));
    EXPECT_EQ(Get(L"RemoveFillOutlinePresetEnable"), L"1");
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Xml(), before);
    ASSERT_TRUE(TRARedo(document));

    Paint(plain, 0x00ff00);
    // The object is green now and would visibly turn red, but both the preset and the selection
    // are the same as at the last choice, so it stays green.
    source->PutCurrentFillOutlinePreset(presets.items[0]);  // no selection change: nothing
    EXPECT_EQ(FillOf(plain), MakeRgbColorSpec(0x00ff00));
    // Selecting nothing and then the same object again is enough to count as a change, so the next
    // choice is applied.
    model->ReplaceSelection({});
    model->ReplaceSelection({plain});
    source->PutCurrentFillOutlinePreset(presets.items[0]);
    EXPECT_EQ(FillOf(plain), FillOf(red));
}

// Unlike a repeated choice on the same object, choosing the preset again for another object is an
// attempt to apply it. A shape cannot take it and the user is told; with nothing selected nothing
// happens at all.
TEST_F(DocPresetCommandsTest, ATextPresetIsAppliedAgainForAnotherTextAndRefusedForOtherSelections) {
    const WNodeHandle first = AddText(1_in), second = AddText(3_in), box = Add(OBJ_RECTANGLE, 5_in, 1_in);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    // A size of its own tells the preset's text from the second one, so that the value 40 found
    // there later can only come from the preset.
    model->ModifyData(first, [](NodeData& d) { d.geometry.text.edit().base.size = 40; });
    TRALogTransaction(t);
    model->ReplaceSelection({first});
    Run(L"AddTextPreset");
    const WCmnUI_List presets = source->GetTextPresets();
    ASSERT_EQ(presets.items.size(), 1u);

    model->ReplaceSelection({second});
    source->PutCurrentTextPreset(presets.items[0]);
    EXPECT_EQ(model->GetData(second)->geometry.text->base.size, 40);
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Apply Text Preset"));

    const size_t steps = Steps();
    // Cleared so that the one line counted below belongs to the refusal.
    shown.clear();
    model->ReplaceSelection({box});
    source->PutCurrentTextPreset(presets.items[0]);  // another object, which takes no text preset
    EXPECT_EQ(Steps(), steps);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].ToUtf8().find("cannot be applied"), std::string::npos);
    model->ReplaceSelection({});
    source->PutCurrentTextPreset(presets.items[0]);  // nothing selected: no default to set
    // Neither a step nor a further message is added: the count of lines is still that of the
    // refusal before.
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace

namespace {

// Walks through the life of a rollover: creation from a shape, a change of the state shown,
// editing, the end of editing and extraction. The enabling states are checked along the way, and
// creating and choosing a state are never both enabled.
TEST_F(DocCommandsSourceTest, RollOverCommandsAndTheirStates) {
    EXPECT_EQ(Get(L"CreateRollOverEnable"), QvoString(L"0"));  // nothing selected
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 1_in, 1_in)});
    EXPECT_EQ(Get(L"CreateRollOverEnable"), QvoString(L"1"));
    EXPECT_EQ(Get(L"RollStateEnable"), QvoString(L"0"));
    Run(L"OnCreateRollOver");
    const WNodeHandle rollover = model->GetFirstSelected();
    ASSERT_TRUE(RO_IsRollOver(*model, rollover));
    EXPECT_EQ(Get(L"RollStateEnable"), QvoString(L"1"));
    EXPECT_EQ(Get(L"CreateRollOverEnable"), QvoString(L"0"));
    ASSERT_EQ(source->GetRollStateItems().GetChildren(L"itemData").size(), 3u);
    EXPECT_EQ(source->GetCurrentRollState().GetAttribute(L"guid"), QvoString(L"1"));
    EXPECT_EQ(source->GetCurrentRollState().GetAttribute(L"type"), QvoString(L"statusText"));

    // Writing the state in force changes nothing and announces nothing.
    source->ClearPropertyChangeLog();
    source->PutCurrentRollState(source->GetCurrentRollState());
    EXPECT_TRUE(source->GetPropertyChangeLog().empty());
    // The third of the three offered states is the down state, as the model confirms after the
    // write.
    const WXmlNode down = source->GetRollStateItems().GetChildren(L"itemData")[2];
    source->PutCurrentRollState(down);
    EXPECT_EQ(RO_GetActive_MouseState(*model, rollover), RO_STATE_DOWN);

    Run(L"OnStartEditRollOver");
    EXPECT_EQ(Get(L"RollDeleteStateEnabled"), QvoString(L"1"));  // the down state holds its copy
    EXPECT_EQ(Get(L"RollDuplicateStateEnabled"), QvoString(L"0"));  // no state after it is free
    Run(L"OnFinishEditRollOver");
    // Ending the edit returns the rollover to its normal state, although the down state was shown
    // when the edit began.
    EXPECT_EQ(RO_GetActive_MouseState(*model, rollover), RO_STATE_NORMAL);
    Run(L"OnExtractRollOver");
    // Extraction dissolves the rollover and leaves three loose objects on the layer, matching its
    // three states.
    EXPECT_FALSE(model->Contains(rollover));
    EXPECT_EQ(Objects().size(), 3u);
}

// Live preview disables both ways of working with rollovers, whether the selection is one already
// or could become one.
TEST_F(DocCommandsSourceTest, NoRollOverCommandIsOfferedWhileTheActiveViewPreviewsThem) {
    WQZView* view = document->GetFirstQZView();
    ASSERT_NE(view, nullptr);
    // The states follow the preview of the active view, so the document's view has to be the
    // active one.
    view->Activate();
    const WNodeHandle loose = Add(OBJ_ELLIPSE, 4_in, 1_in);
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 1_in, 1_in)});
    Run(L"OnCreateRollOver");
    const WNodeHandle rollover = model->GetFirstSelected();
    // The two arrays belong together by index: the first state is read with the rollover selected,
    // the second with the loose ellipse, each being enabled as long as there is no preview.
    const wchar_t* states[] = {L"RollStateEnable", L"CreateRollOverEnable"};
    const std::vector<WNodeHandle> selections[] = {{rollover}, {loose}};
    // The last round switches the preview off again and shows that the states come back with it.
    for (bool preview : {false, true, false}) {
        SCOPED_TRACE(preview);
        view->SetRollOverLivePreview(preview);
        EXPECT_EQ(view->IsRollOverLivePreview(), preview);
        for (size_t i = 0; i < 2; ++i) {
            model->ReplaceSelection(selections[i]);
            EXPECT_EQ(Get(states[i]), QvoString(preview ? L"0" : L"1")) << QvoString(states[i]).ToUtf8();
        }
    }
}

// The level is -1 while no contents are being edited and 0 inside the outermost container. Placing
// an object inside the frame comes first, since only a container with contents can be opened.
TEST_F(DocCommandsSourceTest, EditContentsLevelsOpenAndClose) {
    const WNodeHandle frame = Add(OBJ_RECTANGLE, 1_in, 2_in), shape = Add(OBJ_ELLIPSE, 1_in, 1_in);
    model->ReplaceSelection({shape});
    ASSERT_TRUE(DocumentContainers::PlaceInside(*document, frame));
    Run(L"OnStartEditContents");
    EXPECT_EQ(GetEditContentsLevel(*model), 0);
    Run(L"OnStopEditContents");
    EXPECT_EQ(GetEditContentsLevel(*model), -1);
}

}  // namespace

// Encoding needs the text to be the entire selection, while aligning to the baseline is content
// with one text among other objects. A text and a box selected together show the difference: 0 and
// 1.
TEST_F(DocCommandsSourceTest, EncodeTextWorksOnExactlyOneSelectedTextAndBaselineOnAny) {
    const WNodeHandle box = Add(OBJ_RECTANGLE, 1_in, 1_in);
    const WNodeHandle text = Add(OBJ_ARTISTIC_TEXT, 3_in, 1_in);
    NodeData data = *model->GetData(text);
    // The word "naïve" as it looks when its UTF-8 bytes C3 and AF are each read as a character of
    // windows-1252.
    data.geometry.text.edit().text = L"na\u00C3\u00AFve";
    model->BeginChanges();
    model->SetData(text, data);
    model->EndChanges();
    const struct {
        std::vector<WNodeHandle> selection;
        const wchar_t* encode;
        const wchar_t* baseline;
    } cases[] = {{{}, L"0", L"0"}, {{box}, L"0", L"0"}, {{text}, L"1", L"1"}, {{text, box}, L"0", L"1"}};
    for (const auto& c : cases) {
        model->ReplaceSelection(c.selection);
        EXPECT_EQ(Get(L"EncodeTextEnable"), c.encode) << c.selection.size();
        EXPECT_EQ(Get(L"AlignToBaselineEnable"), c.baseline) << c.selection.size();
    }
    // The creations and the direct edit above are not to count in the step checks below.
    manager->ClearHistory();
    // Takes the place of the dialog and accepts its initial settings at once, so the test does not
    // wait for a user.
    WEncodeTextDS::SetDialogRunner([](WEncodeTextDS&) { return true; });  // windows-1252 read as UTF-8
    model->ReplaceSelection({text, box});
    Run(L"OnEncodeText");  // not enabled: no dialog, no step
    EXPECT_EQ(manager->GetUndoNames().size(), 0u);
    model->ReplaceSelection({text});
    Run(L"OnEncodeText");
    WEncodeTextDS::SetDialogRunner({});
    // The two characters C3 and AF become bytes again, and read as UTF-8 they give the single
    // character EF, which shortens the word from six characters to five.
    EXPECT_EQ(model->GetData(text)->geometry.text.get().text, L"na\u00EFve");
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kTextEdit);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(model->GetData(text)->geometry.text.get().text, L"na\u00C3\u00AFve");
}

// The chain follows the order of selection and not the position on the page. It needs at least two
// frames and nothing but frames in the selection.
TEST_F(DocCommandsSourceTest, LinkTextFramesChainsTheSelectedFramesInOneStep) {
    const WNodeHandle a = Add(OBJ_PARAGRAPH_TEXT, 1_in, 1_in), b = Add(OBJ_PARAGRAPH_TEXT, 3_in, 1_in),
                      c = Add(OBJ_PARAGRAPH_TEXT, 5_in, 1_in), box = Add(OBJ_RECTANGLE, 7_in, 1_in);
    for (const WNodeHandle& frame : {a, b, c}) {
        NodeData data = *model->GetData(frame);
        // Gives each frame a text content with no links, so that the frames start out unconnected.
        data.geometry.text = TextContent{};
        model->BeginChanges();
        model->SetData(frame, data);
        model->EndChanges();
    }
    manager->ClearHistory();
    const auto next = [&](const WNodeHandle& frame) { return model->GetData(frame)->geometry.text.get().nextFrame; };
    const struct {
        std::vector<WNodeHandle> selection;
        const wchar_t* enable;
    } states[] = {{{a}, L"0"}, {{a, box}, L"0"}, {{a, b}, L"1"}};
    for (const auto& s : states) {
        model->ReplaceSelection(s.selection);
        EXPECT_EQ(Get(L"LinkTextFramesEnable"), s.enable) << s.selection.size();
    }
    // Two frames would be enough, but the box among them makes the command refuse, and no step is
    // logged.
    model->ReplaceSelection({a, b, box});
    Run(L"OnLinkTextFrames");
    EXPECT_EQ(manager->GetUndoNames().size(), 0u);
    model->ReplaceSelection({c, a, b});
    Run(L"OnLinkTextFrames");
    // Selected as c, a, b, so c leads to a and a leads to b, although c lies furthest to the
    // right.
    EXPECT_EQ(next(c), model->GetData(a)->objectId);
    EXPECT_EQ(next(a), model->GetData(b)->objectId);
    ASSERT_EQ(manager->GetUndoNames().size(), 1u);
    // Linked already: refused whole, nothing more logged.
    model->ReplaceSelection({b, c});
    Run(L"OnLinkTextFrames");
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    // Both links were made in one step, so one undo clears them.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(next(c), 0u);
    EXPECT_EQ(next(a), 0u);
}

// Only paragraph text can be made compatible. An artistic text in the selection does not prevent
// the command, but it is left as it is, and on its own it keeps the command disabled.
TEST_F(DocCommandsSourceTest, MakeTextHTMLCompatibleChangesOnlyTheSelectedParagraphTexts) {
    const WNodeHandle frame = Add(OBJ_PARAGRAPH_TEXT, 1_in, 1_in), artistic = Add(OBJ_ARTISTIC_TEXT, 3_in, 1_in);
    for (const WNodeHandle& text : {frame, artistic}) {
        NodeData data = *model->GetData(text);
        data.geometry.text = TextContent{};
        model->BeginChanges();
        model->SetData(text, data);
        model->EndChanges();
    }
    manager->ClearHistory();
    model->ReplaceSelection({artistic});
    EXPECT_EQ(Get(L"MakeTextHTMLCompatibleEnable"), L"0");
    // One frame that is not yet compatible is enough to enable the property, and the value reads 0
    // for the same reason.
    model->ReplaceSelection({frame, artistic});
    EXPECT_EQ(Get(L"MakeTextHTMLCompatible"), L"0");
    EXPECT_EQ(Get(L"MakeTextHTMLCompatibleEnable"), L"1");
    ASSERT_TRUE(Binding::SetProperty(*source, L"MakeTextHTMLCompatible", L"1").ok);
    EXPECT_TRUE(TUSRIsValidHTMLTextNode(frame));
    EXPECT_FALSE(TUSRIsHTMLText(artistic, 0));
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{frame, artistic}));
    EXPECT_EQ(Get(L"MakeTextHTMLCompatible"), L"1");
    // Once the selected frame is compatible the value reads 1, and nothing is left for the command
    // to do.
    EXPECT_EQ(Get(L"MakeTextHTMLCompatibleEnable"), L"0");
    ASSERT_EQ(manager->GetUndoNames().size(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_FALSE(TUSRIsHTMLText(frame, 0));
}

// The table shows how far each command tolerates other objects in the selection. Changing case
// needs some text, converting needs a text on its own, fitting to a frame needs a paragraph text,
// and fitting to a curve needs an artistic text together with another object.
TEST_F(DocCommandsSourceTest, TextCaseConversionAndFittingAnswerForTheSelection) {
    const WNodeHandle box = Add(OBJ_RECTANGLE, 1_in, 1_in);
    const WNodeHandle text = Add(OBJ_ARTISTIC_TEXT, 3_in, 1_in);
    const WNodeHandle frame = Add(OBJ_PARAGRAPH_TEXT, 5_in, 2_in);
    model->BeginChanges();
    for (const WNodeHandle& node : {text, frame})
        model->ModifyData(node, [](NodeData& d) { d.geometry.text.edit().text = L"some text"; });
    model->EndChanges();
    const struct {
        std::vector<WNodeHandle> selection;
        const wchar_t *changeCase, *convert, *caption, *fitFrame, *fitCurve, *baseline;
    } cases[] = {
        {{}, L"0", L"0", L"Convert Text", L"0", L"0", L"0"},
        {{box}, L"0", L"0", L"Convert Text", L"0", L"0", L"0"},
        {{text}, L"1", L"1", L"Convert To Paragraph Text", L"0", L"0", L"1"},
        {{frame}, L"1", L"1", L"Convert To Artistic Text", L"1", L"0", L"1"},
        {{text, box}, L"1", L"0", L"Convert Text", L"0", L"1", L"1"},
        {{frame, box}, L"1", L"0", L"Convert Text", L"1", L"0", L"1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection.size());
        model->ReplaceSelection(c.selection);
        EXPECT_EQ(Get(L"ChangeCaseEnable"), c.changeCase);
        EXPECT_EQ(Get(L"ConvertTextEnable"), c.convert);
        EXPECT_EQ(Get(L"ConvertTextCaption"), c.caption);
        EXPECT_EQ(Get(L"FitTextToFrameEnable"), c.fitFrame);
        EXPECT_EQ(Get(L"FitTextToCurveEnable"), c.fitCurve);
        EXPECT_EQ(Get(L"AlignToBaselineEnable"), c.baseline);
    }
    manager->ClearHistory();
    model->ReplaceSelection({text, frame});
    // The command applies to both kinds of text at once and logs a single step, as the list of
    // undo names at the end confirms.
    Run(L"OnUpperCase");
    EXPECT_EQ(model->GetData(text)->geometry.text->text, L"SOME TEXT");
    EXPECT_EQ(model->GetData(frame)->geometry.text->text, L"SOME TEXT");
    model->ReplaceSelection({text, box});
    Run(L"OnFitTextToCurve");
    // A text on a path has its characters placed by the path, not the baseline.
    model->ReplaceSelection({text});
    EXPECT_EQ(Get(L"AlignToBaselineEnable"), L"0");
    // The newest step stands first, so the fitting comes before the change of case that was run
    // earlier.
    EXPECT_EQ(manager->GetUndoNames(), (std::vector<QvoString>{L"Fit Text To Path", L"Change Case"}));
}
