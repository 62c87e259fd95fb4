// The analysis' facts about traits, text on a path and envelopes, its
// property holders and applied styles, and the property-bar edits that go
// back to the drawing.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "AppFunctionalCore/ToolbarItems/FittedTextItems.h"
#include "AppFunctionalCore/ToolbarItems/InternetItems.h"
#include "DocEngine/DrawStyles.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class SelectionRecordsTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        CDrawModel& m = Model();
        m.BeginChanges();
        const WNodeHandle layer = m.GetActiveLayer();
        NodeData curve = SampleDrawing::Rectangle(0, 50, 40, 5);
        curve.properties.edit()[ObjectTraits::kLens] = L"magnify";
        path = m.CreateNode(layer, curve);
        textA = m.CreateNode(layer, TextOn(path, 0));
        textB = m.CreateNode(layer, TextOn(path, 5));
        NodeData traits = SampleDrawing::Rectangle(60, 0, 10, 10);
        traits.properties.edit()[ObjectTraits::kSymmetry] = L"mirror";
        traits.properties.edit()[ObjectTraits::kThickThin] = L"taper";
        traits.properties.edit()[ObjectTraits::kMetadataFormat] = L"svg";
        traits.extras.edit().url = L"http://a.example";
        traits.extras.edit().bookmark = L"top";
        traits.extras.edit().urlTarget = L"_blank";
        traits.extras.edit().styleName = L"Red";
        traited = m.CreateNode(layer, traits);
        envelopeControl = m.CreateNode(layer, SampleDrawing::Rectangle(80, 0, 10, 10));
        NodeData envelope = SampleDrawing::Object(OBJ_GROUP);
        envelope.treeType = TREE_LINK_GROUP;
        envelope.geometry.link.edit() = LinkRecord{LinkRecord::Envelope, {Id(envelopeControl)}, {}, {}};
        m.CreateNode(layer, envelope);
        NodeData bitmap = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
        bitmap.geometry.w = bitmap.geometry.h = 10;
        bitmap.geometry.bitmap.edit().pixelWidth = 2, bitmap.geometry.bitmap.edit().pixelHeight = 1;
        bitmap.geometry.bitmap.edit().pixels = {0xff0000ff, 0x00ff0080};
        masked = m.CreateNode(layer, bitmap);
        frames = m.CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
        NodeData frame = SampleDrawing::Object(OBJ_PARAGRAPH_TEXT);
        frame.geometry.text.edit().text = L"Body";
        frame.extras.edit().styleName = L"Body";
        m.CreateNode(frames, frame);
        frame.geometry.text.edit().nextFrame = Id(box);
        linkedFrame = m.CreateNode(layer, frame);
        m.EndChanges();
        ASSERT_TRUE(STYSetStyle(document, DrawStyle{STYLE_OBJECT, L"Red", L"fill=FF0000", L""}));
        ASSERT_TRUE(STYSetStyle(document, DrawStyle{STYLE_PARAGRAPH, L"Body", L"size=11", L""}));
        document->GetTransactionMgr()->ClearHistory();
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    WSelectionInfo& Info() { return *document->GetSelectionInfo(); }
    std::uint32_t Id(const WNodeHandle& node) { return Model().GetData(node)->objectId; }
    void Select(const std::vector<WNodeHandle>& nodes) {
        Model().DeselectAll();
        Model().SelectMany(nodes);
    }
    static NodeData TextOn(const WNodeHandle& path, double offset) {
        NodeData text = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
        text.geometry.text.edit().text = L"On";
        text.geometry.text.edit().pathObject = CDrawModel::LiveData(path)->objectId;
        text.geometry.text.edit().pathOffset = offset;
        return text;
    }

    WNodeHandle path, textA, textB, traited, envelopeControl, masked, frames, linkedFrame;
};

using Fact = std::function<bool(WSelectionInfo&)>;

TEST_F(SelectionRecordsTest, FactsOfTraitsPathsAndEnvelopes) {
    const std::vector<std::pair<std::string, Fact>> facts = {
#define FACT(name) {#name, [](WSelectionInfo& s) { return s.name(); }}
        FACT(AnySelectedContainsLens), FACT(AnySelectedIsSymmetry), FACT(AnySelectedIsThickThin),
        FACT(AnySelectedHasVectorMetadata), FACT(AnySelectedIsFittedText), FACT(IsTextOnPathSelection),
        FACT(IsFittedTextSelection), FACT(IsFirstFittedText), FACT(IsFirstTextOnPathControl),
        FACT(AnySelectedHasEnvelope), FACT(IsFirstEnvelopeLast), FACT(CanApplyEnvelope), FACT(AnySelectedBitmapHasMask),
        FACT(AnySelectedIsNonTextInternetObject), FACT(IsEnableCopyLens), FACT(IsEnableCopyEnvelope),
        FACT(IsValidWeldTarget), FACT(IsValidEffectTarget),
#undef FACT
        {"AllParagraphText", [](WSelectionInfo& s) { return s.AreAllSelectedParagraphText(false); }},
        {"AllUnlinkedParagraphText", [](WSelectionInfo& s) { return s.AreAllSelectedParagraphText(true); }},
    };
    struct Case {
        const char* label;
        std::vector<WNodeHandle> selection;
        std::set<std::string> trueFacts;
    };
    const Case cases[] = {
        // A shape beside a lens can take a copy of it; a lone shape an envelope.
        {"a plain shape",
         {box},
         {"CanApplyEnvelope", "IsEnableCopyLens", "IsEnableCopyEnvelope", "IsValidWeldTarget", "IsValidEffectTarget"}},
        {"the path with its texts",
         {path, textA, textB},
         {"AnySelectedContainsLens", "AnySelectedIsFittedText", "IsTextOnPathSelection", "IsFittedTextSelection",
          "IsFirstTextOnPathControl", "IsValidWeldTarget"}},
        {"one text on the path",
         {textA},
         {"AnySelectedIsFittedText", "IsTextOnPathSelection", "IsFittedTextSelection", "IsFirstFittedText",
          "CanApplyEnvelope", "IsEnableCopyLens", "IsEnableCopyEnvelope"}},
        {"a text on the path and a shape", {textA, box}, {"AnySelectedIsFittedText", "IsFirstFittedText",
                                                                  "IsEnableCopyLens", "IsValidWeldTarget"}},
        {"an object with traits and a link",
         {traited},
         {"AnySelectedIsSymmetry", "AnySelectedIsThickThin", "AnySelectedHasVectorMetadata",
          "AnySelectedIsNonTextInternetObject", "CanApplyEnvelope", "IsEnableCopyLens", "IsValidWeldTarget"}},
        // A control of an envelope is an envelope candidate no more.
        {"an envelope's control",
         {envelopeControl},
         {"AnySelectedHasEnvelope", "IsFirstEnvelopeLast", "CanApplyEnvelope", "IsEnableCopyLens", "IsValidWeldTarget",
          "IsValidEffectTarget"}},
        {"nothing, after an envelope", {}, {}},
        {"a bitmap with a transparent pixel",
         {masked},
         {"AnySelectedBitmapHasMask", "IsEnableCopyLens", "IsEnableCopyEnvelope"}},
        {"a group of a frame",
         {frames},
         {"AllParagraphText", "AllUnlinkedParagraphText", "CanApplyEnvelope", "IsEnableCopyLens", "IsEnableCopyEnvelope",
          "IsValidEffectTarget"}},
        {"a frame that flows on", {frames, linkedFrame}, {"AllParagraphText", "IsEnableCopyLens",
                                                                  "IsValidEffectTarget"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Select(c.selection);
        for (const auto& [name, fact] : facts) EXPECT_EQ(fact(Info()), c.trueFacts.count(name) == 1) << name;
    }
}

TEST_F(SelectionRecordsTest, TheFittedTextRecordAndItsEditGoBack) {
    Select({path, textA, textB});
    EXPECT_EQ(Info().GetFittedTextPath(), path);
    EXPECT_EQ(Info().GetFittedText(), textA);
    EXPECT_EQ(Info().GetSelectedPathTextCount(), 2);
    EXPECT_EQ(Info().GetSelectedPathTextAt(1), textB);
    EXPECT_EQ(Info().GetSelectedPathTextAt(2), WNodeHandle());
    EXPECT_EQ(Info().GetSelectedPathTextAt(-1), WNodeHandle());
    WPropFittedText record = *Info().GetFittedTextProperties();
    EXPECT_EQ(record.changeBits, kFitChangeOffset);
    EXPECT_EQ(record.offset, 0);
    EXPECT_TRUE(record.offsetMixed);

    record.offset = 7;
    ASSERT_TRUE(ApplyFitTextToPath(document, record));
    EXPECT_EQ(Model().GetData(textB)->geometry.text->pathOffset, 7);
    EXPECT_FALSE(Info().GetFittedTextProperties()->offsetMixed);
    EXPECT_FALSE(ApplyFitTextToPath(document, record));  // nothing to change
    ASSERT_TRUE(document->GetTransactionMgr()->Undo());
    EXPECT_EQ(Model().GetData(textB)->geometry.text->pathOffset, 5);
    Select({box});
    EXPECT_FALSE(ApplyFitTextToPath(document, record));
}

TEST_F(SelectionRecordsTest, HoldersFollowTheSelectionAndKeepTheirValueWithout) {
    Select({traited});
    EXPECT_EQ(Info().GetURLProperties()->url, L"http://a.example");
    EXPECT_EQ(Info().GetAnchorNameProperties()->name, L"top");
    EXPECT_EQ(Info().GetTargetFrameProperties()->frame, L"_blank");
    EXPECT_TRUE(Info().GetTransparencyProperties()->valid);
    EXPECT_EQ(Info().GetPageProperties()->changeBits, 0u);
    Select({});
    EXPECT_EQ(Info().GetURLProperties()->url, L"http://a.example");  // kept
    EXPECT_EQ(Info().GetOutlineFlags(), ~0u);

    Select({textA, textB});
    EXPECT_EQ(Info().GetTextProperties()->mode, 2);  // the same attributes
    Model().BeginChanges();
    Model().ModifyData(textB, [](NodeData& d) {
        d.geometry.text.edit().base.size = 30;
        d.outline = Outline::Solid(1, 0x00ff00);
    });
    Model().EndChanges();
    Info().Invalidate();
    EXPECT_EQ(Info().GetTextProperties()->mode, 3);
    EXPECT_EQ(Info().GetOutlineFlags() & (kOutlineSameWidth | kOutlineSameColor | kOutlineSameStyle), kOutlineSameStyle);
}

TEST_F(SelectionRecordsTest, AppliedStyleNamesAndStyles) {
    Select({box});
    EXPECT_EQ(Info().GetAppliedStyleNames(true, false), std::vector<QvoString>{L"Default graphic"});
    Select({traited, frames, box});
    Model().BeginChanges();
    Model().ModifyData(box, [](NodeData& d) { d.extras.edit().styleName = L"Gone"; });
    Model().ModifyData(Model().GetFirstChild(frames), [](NodeData& d) { d.extras.edit().styleName = L""; });
    Model().ModifyData(frames, [](NodeData& d) { d.extras.edit().styleName = L"Body"; });
    Model().EndChanges();
    Info().InvalidateAppliedStyles();
    const std::vector<QvoString> all{L"Red", L"Body", L"Gone"};
    EXPECT_EQ(Info().GetAppliedStyleNames(true, false), all);
    EXPECT_EQ(Info().GetAppliedStyleNames(false, false), std::vector<QvoString>{L"Red"});
    EXPECT_EQ(Info().GetAppliedStyleNames(true, true), std::vector<QvoString>{L"Body"});
    const std::vector<const DrawStyle*> styles = Info().GetAppliedStyles(true, false);
    ASSERT_EQ(styles.size(), 3u);
    ASSERT_NE(styles[0], nullptr);
    EXPECT_EQ(styles[0]->kind, STYLE_OBJECT);
    EXPECT_EQ(styles[2], nullptr);  // not in the sheet
    const std::vector<const DrawStyle*> text = Info().GetAppliedStyles(false, true);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0]->name, L"Body");
    EXPECT_FALSE(Info().HasEmbeddedFontsOfCategoryOne());
}

TEST_F(SelectionRecordsTest, InternetItemsApplyToTheSelectionAndRememberTheirValues) {
    Select({box});
    CTransactionMgr& history = *document->GetTransactionMgr();
    ASSERT_TRUE(ApplyURLInfo(document, WPropURLInfo{0, L"http://b.example"}));
    ASSERT_TRUE(ApplyTargetFrameInfo(document, WPropTargetFrameInfo{0, L"content"}));
    EXPECT_TRUE(ApplyAnchorName(document, WPropAnchorName{0, L"ignored"}));  // no change bit
    ASSERT_TRUE(ApplyAnchorName(document, WPropAnchorName{1, L"mark"}));
    EXPECT_EQ(history.GetUndoNames().size(), 3u);
    EXPECT_EQ(Info().GetURLProperties()->url, L"http://b.example");
    EXPECT_EQ(Info().GetAnchorNameProperties()->name, L"mark");
    EXPECT_EQ(application->GetFileList(1)->Items().front(), L"http://b.example");
    EXPECT_EQ(application->GetFileList(2)->Items().front(), L"content");
    Select({});
    EXPECT_FALSE(ApplyAnchorName(document, WPropAnchorName{1, L"other"}));
    EXPECT_EQ(history.GetUndoNames().size(), 3u);
}

TEST_F(SelectionRecordsTest, ToolbarItemsCopyTheSelectionsValues) {
    WTBItemsMgr manager{WTBItemsInfo::Create()};
    WTBItemsInfo& items = *manager.Info();
    Select({traited});
    items.UpdateItemStatesNow(manager);
    EXPECT_EQ(items.GetURLInfoProp()->url, L"http://a.example");
    EXPECT_EQ(items.GetOutlineProp()->valid, Info().HasSelectionOutline());
    EXPECT_EQ(items.GetItemState(WTBItemsInfo::Envelope), 0);
    EXPECT_EQ(items.GetItemState(WTBItemsInfo::FittedText), 1);
    Select({textA});
    items.UpdateItemStatesNow(manager);
    EXPECT_EQ(items.GetItemState(WTBItemsInfo::FittedText), 0);
    EXPECT_EQ(items.GetFittedTextProp()->changeBits, kFitChangeOffset);
    EXPECT_EQ(items.GetTextProp()->mode, 2);
    application->SetActiveDocument(nullptr);
    items.UpdateItemStatesNow(manager);
    EXPECT_FALSE(items.GetOutlineProp()->valid);
    EXPECT_EQ(items.GetURLInfoProp()->url, L"");
}

}  // namespace
