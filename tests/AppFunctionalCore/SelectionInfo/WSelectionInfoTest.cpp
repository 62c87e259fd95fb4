#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "AppFrameWork/DocServices/WDrawingInfo.h"
#include "AppFunctionalCore/SelectionInfo/SelectionScene.h"
#include "Utilities/CallJournal.h"

namespace {

using Fact = std::function<bool(WSelectionInfo&)>;

const std::vector<std::pair<std::string, Fact>>& CheckedFacts() {
    static const std::vector<std::pair<std::string, Fact>> facts = {
#define FACT(name) {#name, [](WSelectionInfo& s) { return s.name(); }}
        FACT(AnyTextSelected), FACT(AnySelectedIsArtisticText), FACT(AnySelectedIsBulkText),
        FACT(AnySelectedIsVector), FACT(AnySelectedIsCurves), FACT(AnySelectedIsBitmap),
        FACT(AnyGroupHoldsBitmapContent), FACT(AnySelectedIsGroup), FACT(AnySelectedIsUngroupableGroup),
        FACT(AnySelectedIsLinkGroup), FACT(AnySelectedIsLinkControl), FACT(AnyGuidelinesSelected),
        FACT(AnyLockedObjectsSelected), FACT(AreAllSelectedAreSameType), FACT(AreAllSelectedPlain),
        FACT(AreAllSelectedType1), FACT(AnySelectedIsClone), FACT(IsValidBlendSelection), FACT(IsEnableCopyBlend),
        FACT(IsEnableObjectLocking), FACT(IsEnableObjectUnlocking), FACT(IsEnableHideObject),
        FACT(IsEnableShowObject), FACT(AnySelectedClosedSubpaths), FACT(IsSingleObjectInGroup),
        FACT(IsValidWeld), FACT(IsValidTrim), FACT(IsValidBackMinusFront), FACT(IsValidCombine),
#undef FACT
    };
    return facts;
}

struct SelectionCase {
    const char* label;
    std::vector<WNodeHandle SelectionScene::*> selection;
    std::set<std::string> trueFacts;  // every other checked fact is false
    int count;
    int sameKindCount;
    WNodeHandle SelectionScene::*effectGroup;  // null member: none
};

// The drawing's effect counts, from its statistics.
class SceneCounts : public ISelectionInfoDocument {
public:
    explicit SceneCounts(CDrawlibDoc* document) : m_statistics(document) {}
    int CountLinkGroupsOfKind(int kind) override {
        m_statistics.CountDrawingStatistics();
        return m_statistics.GetNumLinkGroupsOfKind(kind);
    }

private:
    WDrawingInfo m_statistics;
};

class WSelectionInfoTest : public ::testing::Test {
protected:
    void SetUp() override { info.reset(WSelectionInfo::Create(&scene.document, &counts)); }
    SelectionScene scene;
    SceneCounts counts{&scene.document};
    SelectionInfoPtr info;
};

TEST_F(WSelectionInfoTest, FactsOfEachSelection) {
    using S = SelectionScene;
    const SelectionCase cases[] = {
        {"empty", {}, {}, 0, 0, nullptr},
        // Below, two objects not blended yet can take a copy of the drawing's blends.
        {"one plain rectangle",
         {&S::rectangle},
         {"AnySelectedIsVector", "AreAllSelectedAreSameType", "AreAllSelectedPlain", "AreAllSelectedType1",
          "IsEnableObjectLocking", "IsEnableHideObject", "AnySelectedClosedSubpaths"},
         1, 1, &S::rectangle},
        // The control counts as its link group; the drawing's other blend can be copied.
        {"link control with its link group",
         {&S::controlA, &S::blend},
         {"AnySelectedIsVector", "AnySelectedIsLinkGroup", "AnySelectedIsLinkControl", "AreAllSelectedAreSameType",
          "AreAllSelectedPlain", "IsValidBlendSelection", "IsEnableCopyBlend", "IsEnableObjectLocking",
          "IsEnableHideObject"},
         2, 1, &S::blend},
        {"group holding a bitmap",
         {&S::bitmapGroup},
         {"AnyGroupHoldsBitmapContent", "AnySelectedIsGroup", "AnySelectedIsUngroupableGroup",
          "AreAllSelectedAreSameType", "AreAllSelectedPlain", "IsEnableObjectLocking", "IsEnableHideObject"},
         1, 1, &S::bitmapGroup},
        {"artistic with paragraph text",
         {&S::artistic, &S::paragraph},
         {"AnyTextSelected", "AnySelectedIsArtisticText", "AnySelectedIsBulkText", "AreAllSelectedAreSameType",
          "IsEnableCopyBlend", "IsEnableObjectLocking", "IsEnableHideObject", "AnySelectedClosedSubpaths",
          "IsValidCombine"},
         2, 2, &S::artistic},
        {"two guidelines",
         {&S::guide1, &S::guide2},
         {"AnyGuidelinesSelected", "AreAllSelectedAreSameType", "IsEnableCopyBlend", "IsEnableObjectLocking", "IsEnableHideObject"},
         2, 2, &S::guide1},
        {"a locked and an unlocked rectangle",
         {&S::locked, &S::second},
         {"AnySelectedIsVector", "AnyLockedObjectsSelected", "AreAllSelectedAreSameType", "AreAllSelectedPlain",
          "AreAllSelectedType1", "IsEnableCopyBlend", "IsEnableObjectLocking", "IsEnableObjectUnlocking", "IsEnableHideObject",
          "AnySelectedClosedSubpaths", "IsValidCombine"},
         2, 2, &S::locked},
        // Two shapes can be shaped; a locked one refuses shaping, not combining.
        {"rectangle and ellipse differ in kind",
         {&S::rectangle, &S::controlB},
         {"AnySelectedIsVector", "AnySelectedIsLinkControl", "AreAllSelectedPlain", "IsEnableCopyBlend", "IsEnableObjectLocking",
          "IsEnableHideObject", "AnySelectedClosedSubpaths", "IsValidWeld", "IsValidTrim", "IsValidBackMinusFront",
          "IsValidCombine"},
         2, 0, nullptr},
        {"a clone and a group with a hidden member",
         {&S::clone, &S::hiddenHolder},
         {"AnySelectedIsVector", "AnySelectedIsClone", "AnySelectedIsGroup", "AnySelectedIsUngroupableGroup",
          "IsEnableCopyBlend", "IsEnableObjectLocking", "IsEnableHideObject", "IsEnableShowObject",
          "AnySelectedClosedSubpaths", "IsValidCombine"},
         2, 0, nullptr},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<WNodeHandle> nodes;
        for (auto member : c.selection) nodes.push_back(scene.*member);
        scene.Select(nodes);
        info->Invalidate();
        EXPECT_EQ(info->GetSelectedCount(), c.count);
        EXPECT_EQ(info->GetSameKindCount(), c.sameKindCount);
        EXPECT_EQ(info->GetEffectGroup(), c.effectGroup ? scene.*c.effectGroup : WNodeHandle());
        for (const auto& [name, fact] : CheckedFacts()) EXPECT_EQ(fact(*info), c.trueFacts.count(name) == 1) << name;
    }
}

TEST_F(WSelectionInfoTest, ControlFactsNameTheKindOfTheirLinkGroup) {
    using S = SelectionScene;
    struct Case {
        const char* label;
        std::vector<WNodeHandle S::*> selection;
        bool firstShadow, firstContour, firstExtrudeOrBevel, secondShadow;
    };
    const Case cases[] = {
        {"a shadow control", {&S::shadowControl}, true, false, false, false},
        {"a blend control, then a shadow control", {&S::controlA, &S::shadowControl}, false, false, false, true},
        {"a plain object, then a blend control", {&S::rectangle, &S::controlB}, false, false, false, false},
        {"the shadow link group itself", {&S::shadow}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<WNodeHandle> nodes;
        for (auto member : c.selection) nodes.push_back(scene.*member);
        scene.Select(nodes);
        info->Invalidate();
        EXPECT_EQ(info->IsFirstShadowControl(), c.firstShadow);
        EXPECT_EQ(info->IsFirstContourControl(), c.firstContour);
        EXPECT_EQ(info->IsFirstExtrudeOrBevelControl(), c.firstExtrudeOrBevel);
        EXPECT_EQ(info->IsSecondShadowControl(), c.secondShadow);
        EXPECT_FALSE(info->IsSecondContourControl());
    }
}

// Any selected group that can be ungrouped counts, wherever it lies in the
// selection (not only the last one visited).
TEST_F(WSelectionInfoTest, UngroupableGroupIsFoundWhateverComesAfterIt) {
    scene.Select({scene.openGroup, scene.emptyGroup});
    EXPECT_TRUE(info->AnySelectedIsUngroupableGroup());
    scene.Select({scene.emptyGroup});
    info->Invalidate();
    EXPECT_FALSE(info->AnySelectedIsUngroupableGroup());
}

TEST_F(WSelectionInfoTest, OnePassPerInvalidationAndNoneForRepeatedQuestions) {
    auto& journal = QvoUtils::CallJournal::Instance();
    journal.Clear();
    journal.SetRecording(true);
    scene.Select({scene.rectangle, scene.second});
    auto passes = [&] {
        int n = 0;
        for (const std::string& step : journal.Entries()) n += step.rfind("WSelectionInfo.", 0) == 0 && step.find("Analysis") != std::string::npos;
        return n;
    };
    const std::uint32_t serial = info->GetChangeSerial();
    for (int i = 0; i < 3; ++i) {
        info->AnySelectedIsVector();
        info->AreAllSelectedAreSameType();
        info->AnyLockedObjectsSelected();
        info->GetSelectedCount();
    }
    EXPECT_EQ(passes(), 1);
    EXPECT_EQ(info->GetChangeSerial(), serial);
    // The hide and show facts need the full pass once; then they are kept.
    info->IsEnableHideObject();
    info->IsEnableShowObject();
    EXPECT_EQ(passes(), 2);
    EXPECT_EQ(journal.Entries().back(), "WSelectionInfo.FullAnalysis");
    info->Invalidate();
    info->Invalidate();
    info->AnySelectedIsVector();
    info->GetSelectedCount();
    EXPECT_EQ(passes(), 3);
    EXPECT_EQ(info->GetChangeSerial(), serial + 1);
    EXPECT_EQ(info->GetAnalysisPassCount(), 3u);
    const std::vector<std::string> entries = journal.Entries();
    const auto counts = std::count(entries.begin(), entries.end(), std::string("WSelectionInfo.SelectedCount"));
    EXPECT_EQ(counts, 2);
    journal.SetRecording(false);
    journal.Clear();
}

TEST_F(WSelectionInfoTest, QueryInterfaceAndReleaseLeaveTheOwnersReference) {
    void* object = nullptr;
    ASSERT_EQ(info->QueryInterface(IID_IDrawSelectionInfo, &object), S_OK);
    EXPECT_EQ(object, static_cast<IDrawSelectionInfo*>(info.get()));
    EXPECT_EQ(static_cast<IDrawSelectionInfo*>(object)->Release(), 1u);
    EXPECT_EQ(info->QueryInterface(IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(info->GetSelectedCount(), 0);  // still alive
}

TEST_F(WSelectionInfoTest, ScaleIgnoresRotationAndBoxCoversTheSelection) {
    scene.Model().BeginChanges();
    scene.Model().Transform(scene.rectangle, MATRIX::Scaling(2, 1).Then(MATRIX::Rotation(30)));
    scene.Model().EndChanges();
    scene.Select({scene.rectangle});
    double x = 0, y = 0;
    info->GetObjectScale(x, y);
    EXPECT_NEAR(x, 2.0, 1e-9);
    EXPECT_NEAR(y, 1.0, 1e-9);
    scene.Select({scene.second, scene.locked});
    info->Invalidate();
    const SelectionBox& box = info->GetSelectionBox();
    EXPECT_LE(box.left, 20);
    EXPECT_GE(box.right, 50);
    EXPECT_GE(box.top, box.bottom);
    EXPECT_EQ(info->GetSecondSelected(), scene.locked);
    EXPECT_EQ(info->GetSecondPathType(), OBJ_RECTANGLE);
}

}  // namespace

namespace {

TEST(WDrawingInfoTest, CountsOnDemandOnceAfterEachChange) {
    SelectionScene scene;
    WDrawingInfo statistics(&scene.document);
    EXPECT_TRUE(statistics.IsStale());
    statistics.CountDrawingStatistics();
    EXPECT_FALSE(statistics.IsStale());
    EXPECT_EQ(statistics.GetNumBlends(), 2);
    EXPECT_EQ(statistics.GetNumLinkGroupsOfKind(LinkRecord::Blend), 2);
    EXPECT_EQ(statistics.GetNumLockedObjects(), 1);
    EXPECT_EQ(statistics.GetNumHiddenObjects(), 1u);
    EXPECT_EQ(statistics.GetNumTextObjects(), 2);
    EXPECT_EQ(statistics.GetNumPages(), 1);
    EXPECT_LT(statistics.GetEditStackLevel(), 0);
    // The page's own objects: a group counts as one.
    EXPECT_EQ(statistics.GetNumObjectsThisPage(), scene.Model().GetChildren(scene.Model().GetActiveLayer()).size());
    scene.Model().BeginChanges();
    scene.Model().ModifyData(scene.rectangle, [](NodeData& data) { data.flags |= NODE_HIDDEN; });
    scene.Model().EndChanges();
    EXPECT_EQ(statistics.GetNumHiddenObjects(), 1u);  // held counts stay until counted again
    statistics.MarkStale();
    statistics.CountDrawingStatistics();
    EXPECT_EQ(statistics.GetNumHiddenObjects(), 2u);
    EXPECT_EQ(statistics.GetCountPasses(), 2u);
}

}  // namespace
