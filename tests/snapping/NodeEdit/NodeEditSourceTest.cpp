/*
 * Tests the node editing data source as a bound page would use it: properties are set and read by
 * name as text, commands are run by name, and the result is checked in the preferences behind
 * them. The source comes from the frame, which creates it on request, and its property change log
 * shows what it announced. Colour schemes, node colours with their pickers, fill, shapes and node
 * size are covered. Preferences are shared by the tests, so the fixture puts known values in
 * before and after each one.
 */
#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Xml/WXmlDoc.h"
#include "snapping/NodeEdit/NodeEditSource.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

class NodeEditSourceTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        // These values must be in place before the source is requested, because making it under
        // the default scheme turns highlighting on. Starting from false is what lets a test see
        // that happen.
        prefNodeColorScheme.SetValue(kDefaultColorScheme);
        prefHighlightTransients.SetValue(false);
        prefColorCodeNodes.SetValue(true);
        IDataSource* found = frame->GetOrCreateDataSource(L"NodeEditDS");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<NodeEditDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    // Writes fixed values and not saved ones, so a test that changes a preference missing from
    // this list has to restore it itself.
    void TearDown() override {
        prefCuspNodeShape.SetValue(kNodeSquare);
        prefSmoothNodeShape.SetValue(kNodeCircle);
        prefSymmetricalNodeShape.SetValue(kNodeTriangle);
        prefNodeColorScheme.SetValue(kDefaultColorScheme);
        prefTransientNodeFill.SetValue(false);
        prefCustomPrimaryNodeColor.SetValue(0xFE8F00);
        prefDefaultPrimaryNodeColor.SetValue(0xFE8F00);
        prfShowCurveDirection.SetValue(false);
        DocumentInFrame::TearDown();
    }
    // A failed ASSERT in a helper returns from the helper only. The calling test is marked as
    // failed but carries on with its next line.
    void Set(const wchar_t* name, const wchar_t* value) {
        const Binding::AccessResult result = Binding::SetProperty(*source, name, value);
        ASSERT_TRUE(result.ok) << result.error.ToUtf8();
    }
    std::string Get(const wchar_t* name) { return Binding::GetProperty(*source, name).value.ToUtf8(); }
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok); }

    NodeEditDS* source = nullptr;
};

TEST_F(NodeEditSourceTest, TheDefaultSchemeHighlightsAndTheCustomOneRemembersItsChoices) {
    EXPECT_EQ(Get(L"IsHighlightEnabled"), "1");  // made so when the source was made
    EXPECT_EQ(Get(L"IsColorCodingEnabled"), "0");
    Set(L"SelectedColorScheme", L"1");
    Set(L"IsHighlightEnabled", L"0");
    Set(L"IsColorCodingEnabled", L"1");
    EXPECT_EQ(Get(L"IsColorSchemeEditingAllowed"), "1");
    // Going back to the default scheme shows its own fixed pair, 1 and 0, without overwriting the
    // custom pair. Returning to scheme 1 must therefore bring back 0 and 1.
    Set(L"SelectedColorScheme", L"0");
    EXPECT_EQ(Get(L"IsHighlightEnabled"), "1");
    EXPECT_EQ(Get(L"IsColorCodingEnabled"), "0");
    Set(L"SelectedColorScheme", L"1");
    EXPECT_EQ(Get(L"IsHighlightEnabled"), "0");
    EXPECT_EQ(Get(L"IsColorCodingEnabled"), "1");
}

TEST_F(NodeEditSourceTest, NodeColoursAreKeptOnlyInTheCustomScheme) {
    // Two different values make it visible which scheme's preference a reset touches.
    prefDefaultPrimaryNodeColor.SetValue(0x111111);
    prefCustomPrimaryNodeColor.SetValue(0x222222);
    source->ClearPropertyChangeLog();
    Run(L"ResetPrimaryNodeColor");  // the default scheme keeps its colours
    EXPECT_EQ(prefDefaultPrimaryNodeColor.GetValue(), 0x111111ul);
    EXPECT_EQ(prefCustomPrimaryNodeColor.GetValue(), 0x222222ul);
    const auto& log = source->GetPropertyChangeLog();
    // The property is announced even though neither preference changed.
    EXPECT_NE(std::find(log.begin(), log.end(), QvoString(L"ActivePrimaryNodeColor")), log.end());

    Set(L"SelectedColorScheme", L"1");
    EXPECT_NE(Get(L"PrimaryNodeColorItem").find("icon=\"2236962\""), std::string::npos);  // 0x222222
    Run(L"ResetPrimaryNodeColor");
    EXPECT_EQ(prefCustomPrimaryNodeColor.GetValue(), 0xFE8F00ul);
    // The icon number is the stored colour in decimal: 0xFE8F00 is 254 * 65536 + 143 * 256 + 0 =
    // 16682752.
    EXPECT_NE(Get(L"PrimaryNodeColorItem").find("icon=\"16682752\""), std::string::npos) << Get(L"PrimaryNodeColorItem");
}

TEST_F(NodeEditSourceTest, EachNodeColourHasItsPickerOnceAsked) {
    // TearDown does not restore the secondary colour, so it is saved here and written back at the
    // end.
    const unsigned long secondaryWas = prefCustomSecondaryNodeColor.GetValue();
    Set(L"SelectedColorScheme", L"1");
    prefCustomPrimaryNodeColor.SetValue(0x0000FF);      // red, as red + green * 256 + blue * 65536
    prefCustomSecondaryNodeColor.SetValue(0xFF0000);    // blue
    // The picker does not exist until the selection context has been read, so this check has to
    // come before the loop below calls the getter.
    EXPECT_EQ(source->GetPicker(true), nullptr) << "made on first use";
    for (const bool primary : {true, false}) {
        SCOPED_TRACE(primary ? "primary" : "secondary");
        const auto* entry = source->GetReflectionTable().Find(primary ? L"get_PrimaryNodeColorSelectionContext"
                                                                      : L"get_SecondaryNodeColorSelectionContext");
        ASSERT_NE(entry, nullptr);
        // The delegate is stored type-erased, so the cast has to name exactly the type it was
        // registered with.
        const auto& get = QvoUtils::any_cast<const Binding::Getter<IDataContext*>&>(entry->delegate);
        IDataContext* context = get();
        ASSERT_NE(context, nullptr);
        // A second read must hand out the same context, not build another one.
        EXPECT_EQ(get(), context);
        colorUI::IColorSelector* picker = source->GetPicker(primary);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->GetColor(), primary ? MakeRgbColorSpec(255, 0, 0) : MakeRgbColorSpec(0, 0, 255));
        picker->PickColor(MakeRgbColorSpec(0x12, 0x34, 0x56));
        // Red is the lowest byte, so picking red 0x12, green 0x34 and blue 0x56 is stored as
        // 0x563412.
        EXPECT_EQ((primary ? prefCustomPrimaryNodeColor : prefCustomSecondaryNodeColor).GetValue(), 0x563412ul);
    }
    // A colour set through the property shows in its picker.
    Run(L"ResetPrimaryNodeColor");
    // The reset value 0xFE8F00 splits into red 0x00, green 0x8F and blue 0xFE. The picker already
    // exists here, so it must follow a change made outside it.
    EXPECT_EQ(source->GetPicker(true)->GetColor(), MakeRgbColorSpec(0x00, 0x8F, 0xFE));
    prefCustomSecondaryNodeColor.SetValue(secondaryWas);
}

TEST_F(NodeEditSourceTest, FillingNodesTogglesAndTheCaptionIsTheBareText) {
    // The starting icon is remembered and not spelled out. Two toggles must lead back to it.
    const std::string first = Get(L"NodeFillIconState");
    Run(L"OnNodeFillEnabled");
    EXPECT_TRUE(prefTransientNodeFill.GetValue());
    EXPECT_EQ(Get(L"NodeFillIconState"), "ext://TouchBar/FilledNode.png");
    Run(L"OnNodeFillEnabled");
    EXPECT_FALSE(prefTransientNodeFill.GetValue());
    EXPECT_EQ(Get(L"NodeFillIconState"), first);
    EXPECT_EQ(Get(L"OptionsNodeFillToogleCaption"), "Fill Nodes");
}

TEST_F(NodeEditSourceTest, ShapesAreChosenByTheirListItemsAndReset) {
    // The rows depend on their order: the first stores a diamond, and the three invalid items
    // after it must leave that diamond alone. The last row shows that a valid item still gets
    // through afterwards.
    const struct {
        const wchar_t* item;
        NodeShape stored;
    } cases[] = {{L"<itemData shape=\"2\"/>", kNodeDiamond},
                 {L"<itemData shape=\"9\"/>", kNodeDiamond},   // no such shape: kept
                 {L"<itemData shape=\"x\"/>", kNodeDiamond},
                 {L"<itemData/>", kNodeDiamond},
                 {L"<itemData shape=\"3\"/>", kNodeTriangle}};
    for (const auto& c : cases) {
        Set(L"CuspNodeShape", c.item);
        EXPECT_EQ(prefCuspNodeShape.GetValue(), c.stored) << QvoString(c.item).ToUtf8();
    }
    EXPECT_NE(Get(L"CuspNodeShape").find("shape=\"3\""), std::string::npos);
    EXPECT_EQ(WXmlDoc::FromText(QvoString::FromUtf8(Get(L"ShapeItemsList"))).GetRootElement().GetChildren().size(),
              static_cast<size_t>(kNodeShapeCount));
    Run(L"ResetNodeShapes");
    EXPECT_EQ(prefCuspNodeShape.GetValue(), kNodeSquare);
    EXPECT_EQ(prefSmoothNodeShape.GetValue(), kNodeCircle);
    EXPECT_EQ(prefSymmetricalNodeShape.GetValue(), kNodeTriangle);
    Set(L"ShowCurveDirection", L"1");
    EXPECT_TRUE(prfShowCurveDirection.GetValue());
}

TEST_F(NodeEditSourceTest, AWorkspaceChangeGivesTheEngineTheNodeSizeAndAShapeChangeReannouncesTheFill) {
    AppPrefs::nodeSizePreset.SetValue(3);
    // The preference alone does not reach the engine in this test. The broadcast makes the size 3
    // arrive in the application's preferences.
    IAppEventBroadcaster::GetInstance().NotifyListeners<bool, bool>(L"WorkspaceChanged", true, false);
    EXPECT_EQ(application->GetAppPrefs().GetNodeSizePreset(), 3);
    AppPrefs::nodeSizePreset.SetValue(1);
    source->ClearPropertyChangeLog();
    Set(L"SmoothNodeShape", L"<itemData shape=\"2\"/>");
    // The whole log is compared, so the order matters too: first the shape itself, then the two
    // fill properties that depend on it.
    EXPECT_EQ(source->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"SmoothNodeShape", L"IsNodeFillEnabled", L"NodeFillIconState"}));
}

}  // namespace
