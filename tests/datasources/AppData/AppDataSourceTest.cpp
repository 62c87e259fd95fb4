/*
 * Tests the application data source's general properties: fixed limits, alignment guide margins,
 * pixel alignment, display switches and file drops. Values go in through the binding or the
 * setters and are checked in the preferences, the document or the property change log. Margins
 * depend on the locale's measurement system and on the active document, with shared defaults when
 * there is none. Those defaults and LC_ALL are process-wide, so the fixture restores them after
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../AppFrameWork/Paste/PasteTestData.h"
#include "AppFrameWork/DragDrop/WindowDrop.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/ObjectCalls.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "TransientDraw/PenStyle.h"
#include "datasources/Preferences/AssetManagerPreferences.h"
#include "tests/platform/DocEngine/SampleDrawing.h"
#include "datasources/AppData/AppDataSource.h"
#include "Math/Units.h"
#include "snapping/ObjectSnap.h"
#include "snapping/SnappingPreferences.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

class ApplicationSource : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        IDataSource* found = frame->GetOrCreateDataSource(L"WAppDataSource");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WAppDataSource*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        QZPrefs::Gravity::SnapToPage.SetValue(false);
        QZPrefs::Gravity::AlignmentGuides.SetValue(false);
        QZPrefs::Gravity::MarginsLockRatio.SetValue(true);
        // A fifth of an inch, which is 50800 with 254000 internal units to the inch. The metric
        // default of 50000 is 5 mm, as 254000 / 25.4 gives 10000 units to the millimetre.
        for (auto* margin : {&QZPrefs::Gravity::MarginsXInch, &QZPrefs::Gravity::MarginsYInch})
            margin->SetValue(kInternalUnitsPerInch / 5);
        for (auto* margin : {&QZPrefs::Gravity::MarginsXMetric, &QZPrefs::Gravity::MarginsYMetric})
            margin->SetValue(50000);
        ::unsetenv("LC_ALL");
        DocumentInFrame::TearDown();
    }
    std::string Get(const wchar_t* name) { return Binding::GetProperty(*source, name).value.ToUtf8(); }
    WAppDataSource* source = nullptr;
};

TEST_F(ApplicationSource, FixedValuesAndLimitsInInternalUnits) {
    // Lengths are in internal units: 152400000 / 254000 = 600 inches is the upper limit, and the
    // duplicate offsets allow the same distance in the negative direction.
    struct Case {
        const wchar_t* name;
        const char* value;
    } cases[] = {
        {L"SlowIncreaseSpeed", "1"},        {L"MedIncreaseSpeed", "2"},        {L"FastIncreaseSpeed", "4"},
        {L"DisplayUnitsForRoundedInt", "17"}, {L"AngleUnits", "11"},          {L"IsSnapToGuidelinesAvail", "1"},
        {L"NudgeOffsetMin", "10"},          {L"NudgeOffsetMax", "152400000"},  {L"DuplicateOffsetXMin", "-152400000"},
        {L"DuplicateOffsetYMin", "-152400000"}, {L"DuplicateOffsetXMax", "152400000"},
        {L"DuplicateOffsetYMax", "152400000"}, {L"DuplicateOffsetBlank", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Get(c.name), c.value) << QvoString(c.name).ToUtf8();
    // The limits can be read only, so a put must report failure.
    EXPECT_FALSE(Binding::SetProperty(*source, L"NudgeOffsetMax", L"1").ok);
}

TEST_F(ApplicationSource, TheToolboxAndTheDocumentFollowTheActiveDocument) {
    EXPECT_EQ(Get(L"DocumentAvailable"), "1");
    EXPECT_EQ(Get(L"ToolboxEnable"), "1");
    EXPECT_EQ(Get(L"TextObjectEnable"), "0") << "one rectangle";
    application->SetActiveDocument(nullptr);
    for (const wchar_t* name : {L"DocumentAvailable", L"ToolboxEnable", L"TextObjectEnable"})
        EXPECT_EQ(Get(name), "0") << QvoString(name).ToUtf8();
}

TEST_F(ApplicationSource, AlignmentGuideSwitchesWriteTheirPreferencesAndAnnounceEveryPut) {
    // Only an attached preference is a meaningful target for the puts below.
    ASSERT_TRUE(QZPrefs::Gravity::AlignmentGuides.IsAttached());
    source->ClearPropertyChangeLog();
    // Any value other than 0 means on, and the margin fields become available with the guides.
    EXPECT_TRUE(Binding::SetProperty(*source, L"AlignmentGuides", L"5").ok);
    EXPECT_TRUE(QZPrefs::Gravity::AlignmentGuides.GetValue());
    EXPECT_EQ(Get(L"AlignmentGuideMarginsEnable"), "1");
    // Puts the state it already has; the log below still holds a second entry for it.
    EXPECT_TRUE(Binding::SetProperty(*source, L"AlignmentGuides", L"1").ok);
    EXPECT_TRUE(Binding::SetProperty(*source, L"SnapToPage", L"1").ok);
    EXPECT_EQ(Get(L"SnapToPage"), "1");
    EXPECT_EQ(source->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"AlignmentGuides,AlignmentGuideMarginsEnable", L"AlignmentGuides,AlignmentGuideMarginsEnable",
                                      L"SnapToPage,IsAllSnapEnabled,IsNoneSnapEnabled"}));
}

TEST_F(ApplicationSource, ALockedMarginKeepsTheRatioAndEveryPutRoundsHalfAwayFromZero) {
    using namespace QZPrefs::Gravity;
    ::setenv("LC_ALL", "en_US.UTF-8", 1);  // the inch pair
    // Writes the document's own margin directly, so no ratio is applied while the starting values
    // are set up.
    auto set = [&](CDocPrefObject<long>& margin, long value) { SetDocumentValue(document, margin, value); };
    auto marginX = [&] { return CObjectSnap::GetAlignmentGuideMarginX(document); };
    auto marginY = [&] { return CObjectSnap::GetAlignmentGuideMarginY(document); };
    set(MarginsXInch, 50000);
    set(MarginsYInch, 25000);
    source->ClearPropertyChangeLog();
    // The lock is on by default. The value rounds to 80000, and Y keeps its share of X: 80000 *
    // 25000 / 50000 = 40000.
    source->SetAlignmentGuideMarginsX(80000.4);
    EXPECT_EQ(marginX(), 80000);
    EXPECT_EQ(marginY(), 40000);
    // The margin that follows is announced before the one that was put.
    EXPECT_EQ(source->GetPropertyChangeLog(), (std::vector<QvoString>{L"AlignmentGuideMarginsY", L"AlignmentGuideMarginsX"}));

    set(MarginsYInch, 0);
    // X was 80000 and Y is 0; scaling by that ratio would hold Y at 0 for good, so Y takes the new
    // 30000.
    source->SetAlignmentGuideMarginsX(30000);
    EXPECT_EQ(marginY(), 30000) << "a margin of 0 follows the value itself";
    set(MarginsXInch, 0);
    // X is 0 here, and a ratio would mean dividing by it, so Y keeps its 30000.
    source->SetAlignmentGuideMarginsX(1000);
    EXPECT_EQ(marginY(), 30000) << "no ratio from a margin of 0: the other stays";

    source->SetMarginsLocked(0);
    struct Case {
        double put;
        long stored;
    } cases[] = {{-0.5, -1}, {0.49, 0}, {25399.5, 25400}, {1e300, 152400000}, {-1e300, -152400000}};
    // Halves go away from zero, so -0.5 gives -1 and 25399.5 gives 25400. Values far beyond the
    // range of long stop at the limit of 600 inches in either direction.
    for (const Case& c : cases) {
        source->SetAlignmentGuideMarginsY(c.put);
        EXPECT_EQ(marginY(), c.stored) << c.put;
    }
    // Comparisons with NaN are false, so a range limit alone would not catch it. The expected
    // value is the one stored by the last case above.
    source->SetAlignmentGuideMarginsY(std::nan(""));
    EXPECT_EQ(marginY(), -152400000) << "not a number changes nothing";
    EXPECT_EQ(marginX(), 1000) << "unlocked: X stays";
    ::unsetenv("LC_ALL");
}

TEST_F(ApplicationSource, EachDocumentKeepsItsOwnMarginsAndLockOnTheMeasurementSystemsPair) {
    using namespace QZPrefs::Gravity;
    // The locale selects which pair of margins is used: inches for en_US, metric for de_DE.
    struct Case {
        const char* locale;
        CDocPrefObject<long>* x;
        long defaultX;
    } cases[] = {{"en_US.UTF-8", &MarginsXInch, 50800}, {"de_DE.UTF-8", &MarginsXMetric, 50000}};
    for (const Case& c : cases) {
        ::setenv("LC_ALL", c.locale, 1);
        application->SetActiveDocument(document);
        EXPECT_EQ(Get(L"AlignmentGuideMarginsX"), std::to_string(c.defaultX)) << c.locale;
        // Unlocks this document only; the other document below still reads as locked.
        source->SetMarginsLocked(0);
        source->SetAlignmentGuideMarginsX(12345);
        EXPECT_EQ(DocumentValue(document, *c.x), 12345);
        // The put made a value of the document's own, so the shared default must not have moved.
        EXPECT_EQ(c.x->GetValue(), c.defaultX) << "the new documents' default stays";
        application->SetActiveDocument(other);
        EXPECT_EQ(Get(L"AlignmentGuideMarginsX"), std::to_string(c.defaultX)) << "another document";
        EXPECT_EQ(Get(L"MarginsLocked"), "1");
        application->SetActiveDocument(nullptr);
        source->SetAlignmentGuideMarginsX(777);
        EXPECT_EQ(c.x->GetValue(), 777) << "without a document: the defaults";
        // The put without a document changed the shared default, so it is put back here.
        c.x->SetValue(c.defaultX);
    }
    ::unsetenv("LC_ALL");
}

TEST_F(ApplicationSource, PixelAlignmentAnswersForTheFirstSelectedObjectThatIsNoText) {
    CDrawModel& model = *document->GetDrawModel();
    EXPECT_EQ(Get(L"AlignToPixelEnable"), "0") << "nothing selected";
    // The new text node is created inside a begin and end pair, which groups the change to the
    // model.
    model.BeginChanges();
    const WNodeHandle text = model.CreateNode(model.GetActiveLayer(), SampleDrawing::Object(OBJ_ARTISTIC_TEXT));
    model.EndChanges();
    model.ReplaceSelection({text});
    EXPECT_EQ(Get(L"AlignToPixelEnable"), "0") << "stale only after the selection change is announced";
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"SelectionChange");
    EXPECT_EQ(Get(L"AlignToPixelEnable"), "0") << "only text";
    // The text comes first in the selection, so an answer of 1 shows that it is skipped and the
    // rectangle is asked.
    model.ReplaceSelection({text, box});
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"SelectionChange");
    EXPECT_EQ(Get(L"AlignToPixelEnable"), "1");
    EXPECT_EQ(Get(L"AlignToPixel"), "0");

    source->ClearPropertyChangeLog();
    // Any value other than 0 aligns. The put reaches the selected rectangle but passes over the
    // text.
    EXPECT_TRUE(Binding::SetProperty(*source, L"AlignToPixel", L"3").ok);
    EXPECT_EQ(Get(L"AlignToPixel"), "1");
    EXPECT_TRUE(OBJGetRenderAlignedToPixel(box));
    EXPECT_FALSE(OBJGetRenderAlignedToPixel(text)) << "texts keep their own alignment";
    EXPECT_EQ(source->GetPropertyChangeLog(), std::vector<QvoString>{L"AlignToPixel"});
    CTransactionMgr* steps = document->GetTransactionMgr();
    // The change is recorded as its own kind of undo step, and undoing it takes the rectangle's
    // alignment back.
    EXPECT_EQ(steps->GetUndoType(), TransactionKind::kSetRenderPixelAligned);
    ASSERT_TRUE(steps->Undo());
    EXPECT_FALSE(OBJGetRenderAlignedToPixel(box));

    application->SetActiveDocument(nullptr);
    source->ClearPropertyChangeLog();
    // The put reports success even without a document, but it neither changes an object nor
    // announces anything.
    EXPECT_TRUE(Binding::SetProperty(*source, L"AlignToPixel", L"1").ok);
    EXPECT_TRUE(source->GetPropertyChangeLog().empty());
    EXPECT_FALSE(OBJGetRenderAlignedToPixel(box));
}

TEST_F(ApplicationSource, DocumentFactsAndDisplaySettings) {
    EXPECT_EQ(Get(L"IsPatternDocument"), "0");
    // The upper-case extension shows that the comparison ignores case.
    document->SetPathName(home.Wide("tile.PAT"));
    EXPECT_EQ(Get(L"IsPatternDocument"), "1");
    EXPECT_EQ(Get(L"CustomizingUI"), "0");
    application->GetAppPrefs().SetShowNonPrintingChars(true);
    EXPECT_EQ(Get(L"DisplayNonPrintingChars"), "1");

    // The node colour is shared state outside the document; it is remembered to predict the icon
    // and toggled back afterwards.
    const bool secondary = Transient::GetActiveNodeColorState();
    EXPECT_TRUE(Binding::InvokeCommand(*source, L"TogglePreviewColors").ok);
    EXPECT_NE(Transient::GetActiveNodeColorState(), secondary);
    // The icon follows the state after the toggle: starting from the secondary colour, it shows
    // the primary one.
    EXPECT_EQ(Get(L"TogglePreviewColorsIconState"),
              secondary ? "ext://TouchBar/PrimaryNode.png" : "ext://TouchBar/SecondaryNode.png");
    Transient::ToggleActiveNodeColor();

    source->ClearPropertyChangeLog();
    // Unlike the alignment guide switches, this one stays silent when the value does not change.
    EXPECT_TRUE(Binding::SetProperty(*source, L"ShowImageMap", L"0").ok);
    EXPECT_TRUE(source->GetPropertyChangeLog().empty()) << "the value already stored";
    EXPECT_TRUE(Binding::SetProperty(*source, L"ShowImageMap", L"1").ok);
    EXPECT_EQ(Get(L"ShowImageMap"), "1");
    EXPECT_EQ(source->GetPropertyChangeLog(), std::vector<QvoString>{L"ShowImageMap"});
}

TEST_F(ApplicationSource, ContentRemembersItsFirstOpening) {
    ASSERT_TRUE(QZPrefs::AssetManagerFirstOpen.IsAttached());
    // Puts the preference into its first-time state, whatever an earlier test left; it is set
    // again at the end for later ones.
    QZPrefs::AssetManagerFirstOpen.SetValue(true);
    EXPECT_TRUE(Binding::InvokeCommand(*source, L"OnSearchMavikContent").ok);
    EXPECT_FALSE(QZPrefs::AssetManagerFirstOpen.GetValue());
    EXPECT_TRUE(Binding::InvokeCommand(*source, L"OnSearchMavikContent").ok);
    EXPECT_FALSE(QZPrefs::AssetManagerFirstOpen.GetValue()) << "later calls only toggle the docker";
    QZPrefs::AssetManagerFirstOpen.SetValue(true);
}

TEST_F(ApplicationSource, DroppedFilesAreTakenWhenOneCanBeImportedAndOnlyThoseOpen) {
    // One file that can be imported and one that cannot, so that mixed drops can be tried.
    const QvoString picture = home.Wide("drop.png"), note = home.Wide("note.unknown");
    ASSERT_TRUE(PasteTestData::WritePicture(picture, 4, 2));
    {
        FILE* file = std::fopen(note.ToUtf8().c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("not a drawing", file);
        // Closing writes the buffered text out before the source looks at the file.
        std::fclose(file);
    }
    auto drop = [&](const wchar_t* property, std::vector<QvoString> files) {
        auto holder = std::make_shared<Framework::DropData>();
        holder->data = MakeFileDropData(files);
        // 7 is neither of the expected answers, so a result of 0 or 1 must have been written by
        // the source.
        holder->accept = 7;
        // A drag over always comes before the drop, as it would with a real drag, and both work on
        // the same holder.
        source->SetOnDragOver(QvoUtils::Any(holder));
        if (QvoString(property) == L"OnDrop") source->SetOnDrop(QvoUtils::Any(holder));
        return holder->accept;
    };
    const size_t open = application->GetDocumentList().size();
    EXPECT_EQ(drop(L"OnDragOver", {note}), 0);
    // One file that can be imported is enough to take the whole set; the others are left out when
    // it opens.
    EXPECT_EQ(drop(L"OnDragOver", {note, picture}), 1);
    EXPECT_EQ(drop(L"OnDrop", {note}), 0);
    EXPECT_EQ(application->GetDocumentList().size(), open);
    EXPECT_EQ(drop(L"OnDrop", {note, picture}), 1);
    EXPECT_EQ(application->GetDocumentList().size(), open + 1) << "only the picture opens";

    auto empty = QvoUtils::any_cast<Framework::DropDataPtr>(source->GetDropHolder());
    ASSERT_NE(empty, nullptr);
    // The source hands out a fresh holder and keeps no share of it. The temporary Any is gone by
    // now, so this pointer is the only owner.
    EXPECT_EQ(empty.use_count(), 1);
    EXPECT_FALSE(empty->data.HasMimeDataView());
}

}  // namespace
