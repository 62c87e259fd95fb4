// The lens docker's data source: kinds, rates, colours, reading the
// selection's lens, applying as one undo step, the view-point edits and
// the effect preview.
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibApp.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/LensCalls.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Raster/RIPImage.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "dockers/Lens/LensPreviewImage.h"
#include "dockers/Lens/LensSource.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

// Holds the docker under two pointers to the same object. Through `source` the tests read and
// write properties by name and as text, the way bound controls do, and through `lens` they call
// the docker directly and inspect its state.
class LensDocker : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        lens = WLensDS::FromDocument(document);
        ASSERT_NE(lens, nullptr);
        source = lens;
        Get(L"LensEffectList");  // the docker binds its list
        manager = document->GetTransactionMgr();
        manager->ClearHistory();
    }
    // A failed read is reported without ending the test, and the value is returned all the same.
    QvoString Get(const wchar_t* name) {
        const Binding::AccessResult read = Binding::GetProperty(*source, name);
        EXPECT_TRUE(read.ok) << name;
        return read.value;
    }
    void Set(const wchar_t* name, const QvoString& text) { EXPECT_TRUE(Binding::SetProperty(*source, name, text).ok) << name; }
    // A kind is chosen by sending the list item's XML with the kind's number in enumValue, so
    // Choose(7) sends an item whose value is 7.
    void Choose(int kind) { Set(L"EffectSelected", QvoString::Format(L"<itemData enumValue=\"%d\"/>", kind)); }
    // Text that holds no number reads as 0.
    double Number(const wchar_t* name) { return std::wcstod(Get(name).c_str(), nullptr); }
    // The docker is refreshed explicitly after the selection is replaced, so it has read the new
    // selection when this returns.
    void Select(const std::vector<WNodeHandle>& nodes) {
        document->GetDrawModel()->ReplaceSelection(nodes);
        lens->RefreshFromDocument();
    }
    // Writes the record straight into the box's data, past the docker. This lets a test check the
    // reading of a lens without relying on the docker's own way of applying one.
    void PutLens(const KBN_LENS& record) {
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        model.ModifyData(box, [&](NodeData& data) { LNS_SetLens(data, record); });
        model.EndChanges();
    }
    // Gives an empty result for a node without a lens, so a test can compare with nullopt or test
    // the result as a condition.
    std::optional<KBN_LENS> LensOf(const WNodeHandle& node) {
        KBN_LENS read;
        if (!LNS_CopyLensFromSpNode(*document->GetDrawModel()->GetData(node), read)) return std::nullopt;
        return read;
    }

    WLensDS* lens = nullptr;
    IDataSource* source = nullptr;
    CTransactionMgr* manager = nullptr;
};

TEST_F(LensDocker, TheListHoldsTheThirteenKinds) {
    WXmlDoc list = WXmlDoc::FromText(Get(L"LensEffectList"));
    const std::vector<WXmlNode> items = list.GetRootElement().GetChildren(L"itemData");
    ASSERT_EQ(items.size(), 13u);
    // An item's position in the list is also its kind number, which is what Choose relies on.
    for (size_t kind = 0; kind < items.size(); ++kind) {
        EXPECT_EQ(items[kind].GetAttribute(L"enumValue"), QvoString(std::to_wstring(kind)));
        EXPECT_EQ(items[kind].GetAttribute(L"type"), L"statusText");
    }
    EXPECT_NE(items[0].GetAttribute(L"guid"), items[1].GetAttribute(L"guid"));
}

TEST_F(LensDocker, RatesRoundHalfAwayFromZeroAndGoToTheRecordInItsUnits) {
    // `typed` is what the user enters, `shown` what the box displays afterwards and `recordRate`
    // what the lens record stores. Most kinds store tenths: 12.5 is shown as 13 and stored as 130.
    // Kind 8 keeps its fraction, so 2.5 becomes 25. Kind 10 stores the complement, so 30 becomes
    // 1000 - 300 = 700. Kind 5 stores the number unchanged, 250 as 250.
    struct Case {
        int kind;
        double typed, shown;
        int recordRate;
    } cases[] = {
        {1, 12.5, 13, 130}, {1, -12.5, -13, -130}, {8, 2.5, 2.5, 25}, {10, 30, 30, 700}, {5, 250, 250, 250},
        {6, 40.4, 40, 400},
        // Beyond the box's range (a script's value): the nearest end.
        {1, 5000, 100, 1000}, {8, 1e12, 100, 1000}, {10, -7, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Passing through kind 0 makes the next choice a real change even where two rows in a row
        // use the same kind.
        Choose(0);
        Choose(c.kind);
        Set(L"ColorRatePercent", QvoString(std::to_wstring(c.typed)));
        EXPECT_DOUBLE_EQ(Number(L"ColorRatePercent"), c.shown);
        EXPECT_EQ(lens->GetRecordRate(), c.recordRate);
        // The way back undoes the same conversion: for kind 10 a stored 700 must be shown as 30
        // again.
        lens->LoadRatesFromRecord();
        EXPECT_DOUBLE_EQ(Number(L"ColorRatePercent"), c.shown) << "read back from the record";
    }
    Choose(4);
    Set(L"ColorRatePercent", L"77");
    EXPECT_DOUBLE_EQ(Number(L"ColorRatePercent"), 0.0) << "the colour map has no rate";
    EXPECT_DOUBLE_EQ(Number(L"RateMax"), 0.0);
    Choose(5);
    EXPECT_DOUBLE_EQ(Number(L"RateMin"), -1000.0);
}

TEST_F(LensDocker, AKindOutOfRangeSelectsNoLensAndAnItemWithoutValueIsIgnored) {
    // 13 is one past the last kind, since the thirteen kinds are numbered from 0 to 12. The last
    // value is no number at all.
    for (const wchar_t* value : {L"13", L"-1", L"junk"}) {
        // Starting from kind 3 proves that the bad value moved the docker to 0, rather than
        // leaving it there.
        Choose(3);
        Set(L"EffectSelected", QvoString::Format(L"<itemData enumValue=\"%ls\"/>", value));
        EXPECT_EQ(lens->GetShownKind(), 0u) << value;
    }
    Choose(3);
    // An item without the attribute differs from one with a bad value: it keeps the current kind
    // instead of choosing no lens.
    Set(L"EffectSelected", L"<itemData/>");
    EXPECT_EQ(lens->GetShownKind(), 3u);
    EXPECT_EQ(Get(L"ShowColorTransparencyBox"), L"1");
    EXPECT_EQ(WXmlDoc::FromText(Get(L"EffectSelected")).GetRootElement().GetAttribute(L"enumValue"), L"3");
}

TEST_F(LensDocker, ApplyingIsOneUndoStepAndNoLensClears) {
    Select({box});
    Choose(7);  // invert
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"ApplyEffect").ok);
    std::optional<KBN_LENS> applied = LensOf(box);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->kind, LENS_TINT);
    // The record has no separate kind for inverting. It is a tint lens told apart by its sub-kind,
    // so both fields have to be checked.
    EXPECT_EQ(applied->subKind, LENS_TINT_INVERT);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kLensSet);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);

    Choose(0);
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"ApplyEffect").ok);
    EXPECT_EQ(LensOf(box), std::nullopt);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kLensClear);
    ASSERT_TRUE(manager->Undo());
    // Clearing is an undo step of its own, so one undo brings the invert lens back.
    EXPECT_TRUE(LensOf(box));
}

TEST_F(LensDocker, AtMost201ObjectsTakeALensAtOnce) {
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    std::vector<WNodeHandle> many{box};
    // With the box in front the list holds 202 nodes. The first selection leaves out the last one
    // and so has exactly 201, the largest number accepted.
    for (int i = 0; i < 201; ++i) many.push_back(model.CreateNode(model.GetActiveLayer(), SampleDrawing::Rectangle(i, 0, 1, 1)));
    model.EndChanges();
    Select(std::vector<WNodeHandle>(many.begin(), many.end() - 1));
    Choose(1);
    lens->ApplyEffect();
    EXPECT_TRUE(LensOf(many[200]));
    // Takes back the lens just applied. The history is then empty, and the CanUndo check at the
    // end can show that the refused apply recorded nothing.
    manager->Undo();
    Select(many);
    Choose(1);
    lens->ApplyEffect();
    EXPECT_FALSE(LensOf(many[0])) << "202 objects: nothing applied";
    EXPECT_FALSE(manager->CanUndo());
}

TEST_F(LensDocker, ATintOverASpotColourTellsTheUserAndStillApplies) {
    CLR_COLORSPEC spot;
    spot.model = CLR_MODEL_SPOT;
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    model.ModifyData(box, [&](NodeData& data) { data.fill = Fill::Uniform(spot); });
    model.EndChanges();
    const QvoString notice = Framework::Resources::GetString(L"5d0c6e3a-8b1f-4c27-9e44-71a2f3c90b18");
    ASSERT_FALSE(notice.IsEmpty());
    // The notice depends on both the kind and the fill. Kinds 7 and 2 tell the user when the fill
    // is a spot colour, kinds 1 and 8 do not, and kind 7 stays silent over a process colour.
    const struct {
        int kind;
        bool spotFill, told;
    } cases[] = {{7, true, true}, {2, true, true}, {1, true, false}, {8, true, false}, {7, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        model.BeginChanges();
        model.ModifyData(box, [&](NodeData& data) {
            data.fill = c.spotFill ? Fill::Uniform(spot) : Fill::Uniform(0x3366cc);
            // The record is put back to its default so that the lens found at the end of a case
            // comes from that case's own apply.
            LNS_SetLens(data, KBN_LENS());
        });
        model.EndChanges();
        Select({box});
        Choose(c.kind);
        // The notice is looked for in what the program prints. Each capture must be ended by the
        // matching call below before the next case starts another.
        testing::internal::CaptureStdout();
        lens->ApplyEffect();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find(notice.ToUtf8()) != std::string::npos, c.told) << printed;
        EXPECT_TRUE(LensOf(box));
    }
    // The last case left the box with a process colour. Without a further colour the check gives
    // true; passing a spot colour turns it to false although the box has none.
    EXPECT_TRUE(OBJCheckLensSpot(document, box, nullptr)) << "process colours only";
    EXPECT_FALSE(OBJCheckLensSpot(document, box, &spot)) << "a spot colour given";
}

TEST_F(LensDocker, TheSelectionsLensSetsTheDocker) {
    auto record = [](std::function<void(KBN_LENS&)> define) {
        KBN_LENS l;
        define(l);
        return l;
    };
    const CLR_COLORSPEC red = MakeRgbColorSpec(0xFF0000), blue = MakeRgbColorSpec(0x0000FF);
    // Each record is built by the engine's own define functions, and the docker must work out kind
    // and rate from it. A magnify rate of 30 reads as 3.0, and one of 10, which is 1.0, is
    // reported as kind 12 instead of 8. A transparency of 700 is shown as 100 - 70 = 30, a
    // brighten of -400 as -40, and the fish-eye rate is shown as stored.
    struct Case {
        const char* name;
        KBN_LENS lens;
        std::uint32_t kind, shown;
        double rate;
    } cases[] = {
        {"magnify of 1.0", record([](KBN_LENS& l) { LENSDefineMagnifyLens(l, 10); }), 12, 12, 1.0},
        {"magnify of 3.0", record([](KBN_LENS& l) { LENSDefineMagnifyLens(l, 30); }), 8, 8, 3.0},
        {"transparency", record([&](KBN_LENS& l) { LENSDefineTintLens(l, 700, LENS_TINT_TRANSPARENCY, &red); }), 10, 10, 30},
        {"brighten", record([](KBN_LENS& l) { LENSDefineTintLens(l, -400, LENS_TINT_BRIGHTEN, nullptr); }), 1, 1, -40},
        {"fish-eye", record([](KBN_LENS& l) { LENSDefineFisheyeLens(l, 150); }), 5, 5, 150},
        {"reverse map", record([&](KBN_LENS& l) { LENSDefineTintLensFor6(l, 0, LENS_TINT_MAP_REVERSE, red, blue); }), 4, 4, 0},
        {"wireframe", record([&](KBN_LENS& l) { LENSDefineWireframeLens(l, 2, red, 1, blue); }), 11, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutLens(c.lens);
        // Emptying the selection first makes the box a new selection in every case, so its lens is
        // read afresh.
        Select({});
        Select({box});
        EXPECT_EQ(lens->GetKindInForce(), c.kind);
        EXPECT_EQ(lens->GetShownKind(), c.shown);
        EXPECT_DOUBLE_EQ(Number(L"ColorRatePercent"), c.rate);
    }
    // The last one, the wireframe: its modes and colours.
    EXPECT_EQ(Get(L"CheckOutline"), L"1");
    EXPECT_EQ(Get(L"CheckFill"), L"0");
    EXPECT_EQ(lens->GetFirstColor(), red);
    EXPECT_EQ(lens->GetSecondColor(), blue);
    // The reverse map before it left its palette.
    EXPECT_EQ(Get(L"CurrentColorPaletteType"), L"LENS_PALETTE_REVERSE_RAINBOW");
}

TEST_F(LensDocker, ASelectionWithoutALensOffersItsFillAsTheFirstColour) {
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    model.ModifyData(box, [](NodeData& data) { data.fill = Fill::Uniform(0x00FF00); });
    model.EndChanges();
    Select({box});
    // With no lens to read, the first colour comes from the object's fill, while the shown kind
    // stays at 0.
    EXPECT_EQ(lens->GetFirstColor(), MakeRgbColorSpec(0x00FF00));
    EXPECT_EQ(lens->GetShownKind(), 0u);
}

TEST_F(LensDocker, ASettingNotYetAppliedSurvivesARefresh) {
    Select({box});
    Choose(6);
    Set(L"ColorRatePercent", L"70");
    // Choosing a kind or a rate marks the docker as edited. While that mark is set, a refresh must
    // not replace the user's settings with what the selection holds; applying them clears the
    // mark.
    EXPECT_TRUE(lens->IsEditPending());
    lens->RefreshFromDocument();
    EXPECT_EQ(lens->GetShownKind(), 6u);
    EXPECT_DOUBLE_EQ(Number(L"ColorRatePercent"), 70);
    lens->ApplyEffect();
    EXPECT_FALSE(lens->IsEditPending());
    EXPECT_EQ(LensOf(box)->rate, 700);
}

TEST_F(LensDocker, ColoursPalettesAndSwatchItems) {
    // Palette names are matched without regard to case, as the lower-case form here gives type 1.
    Set(L"CurrentColorPaletteType", L"lens_palette_forward_rainbow");
    EXPECT_EQ(lens->GetPaletteType(), 1);
    Set(L"CurrentColorPaletteType", L"something else");
    // An unknown name is kept as -1, and reading the property then gives the name of the direct
    // palette.
    EXPECT_EQ(lens->GetPaletteType(), -1);
    EXPECT_EQ(Get(L"CurrentColorPaletteType"), L"LENS_PALETTE_DIRECT");
    Select({box});
    Choose(4);
    KBN_LENS record;
    ASSERT_TRUE(lens->DefineLensRecord(record));
    EXPECT_EQ(record.subKind, LENS_TINT_MAP_DIRECT) << "an unknown palette makes a direct map";
    // The last argument takes precedence over the palette: type -1 would give a direct map, yet
    // true makes it a reverse one.
    EXPECT_EQ(LensKinds::TintMode(4, -1, true), LENS_TINT_MAP_REVERSE) << "while the preview shows the reverse one";

    const CLR_COLORSPEC first = lens->GetFirstColor(), second = lens->GetSecondColor();
    // This command exchanges the first and the second colour.
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"CustomColorMap").ok);
    EXPECT_EQ(lens->GetFirstColor(), second);
    EXPECT_EQ(lens->GetSecondColor(), first);
    EXPECT_NE(Get(L"SelectedColorItemFirst"), Get(L"SelectedColorItemFirst")) << "a new item on every read";
}

TEST_F(LensDocker, TheViewPointEditsAreRelativeToTheRulerOrigin) {
    lens->SetPageOrigin({100, 200});
    Set(L"SpinnerXEdit", L"10.5");
    Set(L"SpinnerYEdit", L"-10.5");
    lens->ComputeViewpointFromEdits();
    // The edit is rounded before the origin is added. 10.5 becomes 11 and gives 100 + 11 = 111,
    // and -10.5 becomes -11 and gives 200 - 11 = 189. Rounding the sum 189.5 half away from zero
    // would give 190 instead.
    EXPECT_EQ(lens->GetViewpoint().x, 111);
    EXPECT_EQ(lens->GetViewpoint().y, 189);
    // A view point placed on the origin must show 0 in both edits, the reverse of the computation
    // above.
    lens->SetViewpoint({100, 200});
    EXPECT_DOUBLE_EQ(Number(L"SpinnerXEdit"), 0.0);
    EXPECT_DOUBLE_EQ(Number(L"SpinnerYEdit"), 0.0);

    Select({box});
    Choose(1);
    Set(L"CheckViewpoint", L"1");
    lens->SetViewpoint({300, 400});
    KBN_LENS record;
    ASSERT_TRUE(lens->DefineLensRecord(record));
    EXPECT_TRUE(record.viewpointOn);
    // The record takes the point as it was set, 300 and 400, without subtracting the ruler origin.
    // Just the edits are relative.
    EXPECT_EQ(record.viewpointX, 300);
    EXPECT_EQ(record.viewpointY, 400);
}

TEST_F(LensDocker, TurningTheViewPointOnStartsItsStateAndOffEndsIt) {
    auto* view = dynamic_cast<WQZView*>(document->GetActiveView());
    if (!view) GTEST_SKIP() << "the document has no view";
    Select({box});
    Choose(3);
    // Registered before the machine is started and the view point is turned on, since the states
    // are made by these factories.
    RegisterDrawStateFactoriesWith(RegisterStateFactory);
    IDrawStateMachine* machine = view->GetDrawStateMachine();
    // A machine that already has a state on its stack is left running and not started a second
    // time.
    if (machine->GetStackDepth() == 0) machine->Start();
    Set(L"CheckViewpoint", L"1");
    EXPECT_EQ(lens->GetViewpointEditState(), 2u);
    EXPECT_TRUE(lens->IsViewpointStateActive());
    // While the view point is edited the docker shows the view point's box, but the lens kind in
    // force is still 3. The two values differ only for this time and must not be used in place of
    // each other.
    EXPECT_EQ(lens->GetShownKind(), LensKinds::kViewpoint);
    EXPECT_EQ(lens->GetKindInForce(), 3u);
    EXPECT_EQ(Get(L"ShowEditViewpointBox"), L"1");

    Set(L"CheckViewpoint", L"0");
    EXPECT_FALSE(lens->IsViewpointStateActive());
    EXPECT_EQ(lens->GetViewpointEditState(), 0u);
    EXPECT_EQ(lens->GetShownKind(), 3u) << "the lens kind's box again";
    // The registration is shared beyond this test, so it is withdrawn before the next one runs.
    ClearStateFactories();
}

TEST_F(LensDocker, AutoApplyPutsEveryChangedSettingOnTheSelection) {
    Select({box});
    // From here on ApplyEffect is not called by the test: every lens found on the box was put
    // there by changing a setting. The apply button is disabled meanwhile.
    Set(L"CheckAutoApply", L"1");
    EXPECT_EQ(Get(L"EnableApply"), L"0");
    EXPECT_TRUE(CDrawlibApp::GetDrawlibApp()->GetAppPrefs().GetLensAutoApply()) << "kept as the application's preference";
    Choose(2);
    EXPECT_EQ(Get(L"EnableColorPicker1"), L"0");
    EXPECT_EQ(Get(L"EnableColorPicker2"), L"0");
    ASSERT_TRUE(LensOf(box)) << "choosing the kind applied it";
    EXPECT_EQ(LensOf(box)->subKind, LENS_TINT_LIMIT);
    Set(L"ColorRatePercent", L"20");
    // The rate of 20 is already on the object as 200, in tenths, right after the property was set.
    EXPECT_EQ(LensOf(box)->rate, 200);
    Choose(11);
    EXPECT_EQ(Get(L"EnableColorPicker1"), L"1") << "the wireframe's pickers follow its check boxes";
    // The setting belongs to the application and not to this docker, so it is switched off again
    // at the end.
    Set(L"CheckAutoApply", L"0");
    EXPECT_EQ(Get(L"EnableApply"), L"1");
}

TEST(LensViewpointFeedback, ANewHandleGivesThePreviousOneBack) {
    // Records the handles it is given back, in order, so the test can see which one was released
    // and when.
    struct Provider : ILensFeedbackProvider {
        std::vector<void*> released;
        void ReleaseFeedback(void* handle, bool) override { released.push_back(handle); }
    } provider;
    int first = 0, second = 0;
    SetLensFeedbackProvider(&provider, true);
    // There was no handle before this one, so nothing is released yet.
    SetLensViewpointFeedback(nullptr, &first);
    EXPECT_TRUE(provider.released.empty());
    SetLensViewpointFeedback(nullptr, &second);
    EXPECT_EQ(provider.released, std::vector<void*>{&first});
    EXPECT_EQ(GetLensViewpointFeedback(), &second);
    SetLensViewpointFeedback(nullptr, nullptr);
    // The provider is a local object. The handle is cleared while it is still registered, and it
    // is then detached before it goes out of scope.
    SetLensFeedbackProvider(nullptr, false);
}

// The preview of the kinds, without a selection to render.
TEST_F(LensDocker, ThePreviewShowsTheKindsSwatch) {
    Select({});
    // Without a selection and without a raster there is nothing to render the lens over, so the
    // preview falls back on the swatch of the kind.
    lens->SetPreviewRaster(nullptr);
    auto centre = [&] {
        // The caller owns the returned image, so the pixel is read before the image is destroyed.
        // With 248 by 78 pixels the centre is at 124, 39.
        RIPImage* image = WLensEffectPreviewImage::Render(*lens, 248, 78);
        const COLORREF c = RIPGetPixel(image, 124, 39);
        RIPDestroyImage(image);
        return c;
    };
    Choose(8);
    EXPECT_EQ(centre(), RGB(255, 255, 255)) << "the magnify icon's box";
    Choose(11);
    EXPECT_EQ(centre(), RGB(255, 255, 255)) << "the wireframe's fill, white by default";
    // The command exchanges the two colours, and the wireframe's fill takes the second one's
    // former neighbour: white before the swap, black after it.
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"CustomColorMap").ok);
    EXPECT_EQ(centre(), RGB(0, 0, 0)) << "the fill colour swapped to black";
    Choose(7);
    const COLORREF inverted = centre();
    // White adds up to 3 * 255 = 765, so a smaller sum means that at least one channel was
    // lowered. The exact tint is left open.
    EXPECT_LT(GetRValue(inverted) + GetGValue(inverted) + GetBValue(inverted), 3 * 255) << "the invert tint darkens the white";
}

}  // namespace
