/*
 * Checks the commands that change style sets and the objects that follow them. SetUp logs three
 * sets and a rectangle that follows "Child"; each test then changes styles through the commands
 * and reads both sides back, the stored set with Get and the rectangle's look with Rect. A set can
 * take properties from its parent, so several tests compare what is stored with what results after
 * resolving. Undo steps are compared before and after a command, since SetUp has already recorded
 * some.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/Commands/StyleCommands.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/Registrations/WarningNames.h"
#include "DocEngine/CDrawlibApp.h"
#include "datasources/Styles/DocStylesSource.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/FillOutlineHandles.h"
#include "DocEngine/StyleSets.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Styles/StyleDefinition.h"
#include "Framework/Warnings/WarningManager.h"
#include "Styles/StylePresets.h"

using namespace Styles;

namespace {

// Builds a set from text such as "fill.Fill_Color=FF0000", where the part before the dot names the
// category and semicolons separate entries. A parse failure is reported with EXPECT because ASSERT
// cannot be used in a function that returns a value, so the set is still returned.
Style Set(const QvoString& name, const QvoString& definition, const QvoString& parent = QvoString()) {
    Style set(StyleCategoryName, name);
    set.SetParent(parent);
    QvoString error;
    EXPECT_TRUE(ParseDefinition(definition.view(), set, error)) << error.ToUtf8();
    return set;
}

// "Base" (red fill, black outline 2540 wide), "Child" inheriting from it
// with a blue fill, "Plain" with nothing; one rectangle follows "Child".
class StyleCommands : public DocsTest {
protected:
    // The order matters: the sets must be in the document before "Child" can be read back, and the
    // rectangle must exist before it can take the style.
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(LogModifyStyles(document,
                                    {Set(L"Base", L"fill.Fill_Color=FF0000;outline.Outline_Width=2540;outline.Outline_Color=000000"),
                                     Set(L"Child", L"fill.Fill_Color=0000FF", L"Base"), Set(L"Plain", L"")},
                                    TransactionKind::kStyleModify));
        CDrawModel& model = Model();
        // The node is created between opening and logging the transaction, so the creation is
        // recorded as part of it.
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.w = 100, data.geometry.h = 100;
        rectangle = model.CreateNode(model.GetActiveLayer(), data);
        TRALogTransaction(t);
        // The selection is set up here because the tests of selected style names and of the styles
        // source work on it.
        model.ReplaceSelection({rectangle});
        Style child;
        ASSERT_TRUE(GetStyleset(document, L"Child", child));
        ASSERT_TRUE(LogApplyStyle(document, {rectangle}, child, false));
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    // Looks the data up again on every call, so it shows the state after the latest change. To
    // compare across a step, keep a copy as the first test does with the fill.
    const NodeData& Rect() { return *Model().GetData(rectangle); }
    Style Get(const QvoString& name) {
        Style set;
        // A missing name fails the test but still returns an empty Style, so the checks after it
        // go on running.
        EXPECT_TRUE(GetStyleset(document, name, set)) << name.ToUtf8();
        return set;
    }
    size_t UndoSteps() { return document->GetTransactionMgr()->GetUndoNames().size(); }

    WQZDoc* document = nullptr;
    WNodeHandle rectangle;
    CDrawStyleCommands commands;
};

}  // namespace

TEST_F(StyleCommands, AnObjectTakesItsStyleSetsLookThroughTheParentAndFollowsIt) {
    EXPECT_EQ(Rect().extras->styleName, L"Child");
    EXPECT_EQ(Rect().fill, Fill::Uniform(0x0000FFu)) << "the child's own fill";
    EXPECT_EQ(Rect().outline.width, 2540) << "the parent's outline";

    const size_t before = UndoSteps();
    const Fill fillBefore = Rect().fill;
    // "Child" exists and "Nowhere" does not. The unknown name neither stops the command nor adds a
    // step of its own.
    commands.ApplyColorToStyles(document, MakeRgbColorSpec(0x00FF00u), true, false, {L"Child", L"Nowhere"});
    EXPECT_EQ(UndoSteps(), before + 1) << "one step; a name without a style set is skipped";
    EXPECT_EQ(*Get(L"Child").GetSubstyle(FillStyleCategoryName)->GetProperty(Fill_Color), L"00FF00");
    EXPECT_EQ(Rect().fill, Fill::Uniform(0x00FF00u)) << "the follower changed with its style";

    // One undo restores the stored property and the rectangle's fill together, so the follower's
    // change belongs to the same step as the style's.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Rect().fill, fillBefore);
    EXPECT_EQ(*Get(L"Child").GetSubstyle(FillStyleCategoryName)->GetProperty(Fill_Color), L"0000FF");
}

// Reparenting works per category. Where the new parent has the category, the child's own
// properties give way; where it has none, the look that came from the old parent is written into
// the child.
TEST_F(StyleCommands, AParentStyleSetTakesOverTheCategoriesItHoldsAndTheRestKeepTheirLook) {
    ASSERT_TRUE(LogModifyStyles(document, {Set(L"Green", L"fill.Fill_Color=00FF00")}, TransactionKind::kStyleModify));
    Style child = Get(L"Child");
    // The category is now present but empty, so the width of 2540 still comes from "Base" and
    // would be lost with that parent.
    child.GetSubstyle(OutlineStyleCategoryName, true);  // an outline of its own that sets nothing yet
    ASSERT_TRUE(LogModifyStyles(document, {child}, TransactionKind::kStyleModify));

    // "Green" holds a fill and no outline. The child's 0000FF is therefore dropped in favour of
    // 00FF00, while the 2540 inherited from "Base" is stored in the child itself.
    commands.ApplyParentStyle(document, Get(L"Green"), {L"Child", L"Green"});
    const Style after = Get(L"Child");
    EXPECT_EQ(after.GetParent(), L"Green");
    EXPECT_TRUE(after.GetSubstyle(FillStyleCategoryName)->GetProperties().empty()) << "inherits the new parent's fill";
    EXPECT_EQ(*after.GetSubstyle(OutlineStyleCategoryName)->GetProperty(Outline_Width), L"2540") << "kept the old look";
    EXPECT_EQ(Get(L"Green").GetParent(), L"") << "the style itself is skipped";
    EXPECT_EQ(Rect().fill, Fill::Uniform(0x00FF00u));
    EXPECT_EQ(Rect().outline.width, 2540);

    Style unheld(FillStyleCategoryName, L"Not in the sheet");
    // This style was built here and not logged, so the document does not hold it; the child must
    // compare equal to its state before the call.
    commands.ApplyParentStyle(document, unheld, {L"Child"});
    EXPECT_EQ(Get(L"Child"), after) << "a parent the sheet lacks changes nothing";
    // "Body" is a style of the single category paragraph and not a set, so applying it as a parent
    // reaches only the paragraph sub-style of "Child".
    Style body(ParagraphStyleCategoryName, L"Body");
    body.SetProperty(L"Align", L"left");
    ASSERT_TRUE(LogModifyStyles(document, {body}, TransactionKind::kStyleModify));
    Style withText = Get(L"Child");
    // Gives the child a value of its own, "right", to show that the new parent's "left" replaces
    // it.
    withText.GetSubstyle(ParagraphStyleCategoryName, true)->SetProperty(L"Align", L"right");
    ASSERT_TRUE(LogModifyStyles(document, {withText}, TransactionKind::kStyleModify));
    commands.ApplyParentStyle(document, body, {L"Child"});
    const Style reparented = Get(L"Child");
    const Style* paragraph = reparented.GetSubstyle(ParagraphStyleCategoryName);
    ASSERT_NE(paragraph, nullptr);
    EXPECT_TRUE(paragraph->GetProperties().empty());
    EXPECT_EQ(paragraph->GetParent(), L"Body");
    // The stored sub-style is empty after reparenting, so the value appears only once the parents
    // have been resolved.
    const Style resolved = STYResolveStyleset(document, reparented);
    EXPECT_EQ(*resolved.GetSubstyle(ParagraphStyleCategoryName)->GetProperty(L"Align"), L"left")
        << "the sub-style inherits from its single-category parent";

    // "Green" is still the parent of the whole set and now says "center". The child can reach two
    // values, and the sub-style's own parent "Body" wins with "left".
    Style centred = Get(L"Green");
    centred.GetSubstyle(ParagraphStyleCategoryName, true)->SetProperty(L"Align", L"center");
    ASSERT_TRUE(LogModifyStyles(document, {centred}, TransactionKind::kStyleModify));
    const Style stillOwn = STYResolveStyleset(document, Get(L"Child"));
    EXPECT_EQ(*stillOwn.GetSubstyle(ParagraphStyleCategoryName)->GetProperty(L"Align"), L"left")
        << "a sub-style's own parent comes before the style set's parent";

    commands.ApplyParentStyle(document, Get(L"Child"), {L"Green"});
    EXPECT_EQ(Get(L"Green").GetParent(), L"") << "a parent that inherits from the style set would make a loop";
    // The logging function refuses the loop as well, both through a descendant and directly onto
    // itself, and says so by returning false.
    EXPECT_FALSE(LogReparentStyle(document, L"Green", L"Child"));
    EXPECT_FALSE(LogReparentStyle(document, L"Green", L"Green"));
}

// Copying a colour alone must not leave the width open. "Plain" has no width and gets "0", while
// "Base" keeps its 2540.
TEST_F(StyleCommands, AnOutlineColourGivesAStyleWithoutWidthAnExplicitZero) {
    const struct {
        QvoString set, widthBefore, widthAfter;
    } cases[] = {{L"Plain", L"", L"0"}, {L"Base", L"2540", L"2540"}};
    Style source(OutlineStyleCategoryName);
    source.SetProperty(Outline_Color, L"FFFF00");
    for (const auto& c : cases) {
        // Only the listed property is copied from the source, so a width found afterwards was
        // either there before or added by the command.
        commands.CopyStyleProperties(document, &source, {c.set}, {{Outline_Color}}, false);
        const Style stored = Get(c.set);
        const Style* outline = stored.GetSubstyle(OutlineStyleCategoryName);
        ASSERT_NE(outline, nullptr) << c.set.ToUtf8();
        EXPECT_EQ(*outline->GetProperty(Outline_Color), L"FFFF00");
        EXPECT_EQ(*outline->GetProperty(Outline_Width), c.widthAfter) << c.set.ToUtf8();
    }
}

TEST_F(StyleCommands, FillsAndOutlinesGoIntoTheStylesAsTheirProperties) {
    // Counts the events without looking at their arguments, which is enough to tell that one
    // changed style sends one event.
    struct Listener {
        int heard = 0;
        void On(QvoString, QvoString) { ++heard; }
    } listener;
    auto& hub = IAppEventBroadcaster::GetInstance();
    const auto delegate = QvoUtils::Delegate<void(QvoString, QvoString)>::FromMember(&listener, &Listener::On);
    hub.AddListener<QvoString, QvoString>(L"StylePropertiesChange", delegate);
    const WFillHandle fill(Fill::Uniform(0x123456u));
    commands.ApplyFillToStyles(document, &fill, {L"Plain"}, 0);
    EXPECT_EQ(listener.heard, 1) << "the style tools hear of it at once";
    // The delegate points at a local object, so it has to be taken off the hub before the test
    // ends. Removal uses the same delegate that was added.
    hub.RemoveListener<QvoString, QvoString>(L"StylePropertiesChange", delegate);
    EXPECT_EQ(*Get(L"Plain").GetSubstyle(FillStyleCategoryName)->GetProperty(Fill_Color), L"123456");
    const WOutlineHandle outline(Outline::Solid(1270, 0xABCDEFu));
    // The rectangle follows "Child", so the new width of 1270 replaces the 2540 it had from
    // "Base".
    commands.ApplyOutlineToStyles(document, &outline, {L"Child"}, 0);
    EXPECT_EQ(Rect().outline.width, 1270);
    // The mask keeps the low 24 bits, so only the red, green and blue parts are compared.
    EXPECT_EQ(ColorToRgb(Rect().outline.color) & 0xFFFFFF, 0xABCDEFu);
}

// An unknown preset returns false and leaves no undo step, for objects and for styles alike.
TEST_F(StyleCommands, PresetsLendTheirPropertiesAndAnUnknownOneChangesNothing) {
    const size_t before = UndoSteps();
    EXPECT_FALSE(commands.ApplyStylePreset(document, {rectangle}, L"Graphic", L"No such preset"));
    EXPECT_FALSE(commands.ApplyStylePresetToStyles(document, {L"Base"}, L"Graphic", L"No such preset"));
    EXPECT_EQ(UndoSteps(), before);

    // The preset carries a fill and a font on purpose: "Base" holds a fill but no character
    // category, so the font has nowhere to go and is left out.
    StylePresetManager::GetInstance().SetPreset(L"Graphic", Set(L"Warm", L"fill.Fill_Color=FF8800;character.Font=Serif"));
    EXPECT_TRUE(commands.ApplyStylePreset(document, {rectangle}, L"Graphic", L"Warm"));
    EXPECT_EQ(Rect().fill, Fill::Uniform(0xFF8800u));
    EXPECT_EQ(Rect().extras->styleName, L"Child") << "a preset lends, it is not followed";
    EXPECT_TRUE(commands.ApplyStylePresetToStyles(document, {L"Base"}, L"Graphic", L"Warm"));
    EXPECT_EQ(*Get(L"Base").GetSubstyle(FillStyleCategoryName)->GetProperty(Fill_Color), L"FF8800");
    EXPECT_EQ(Get(L"Base").GetSubstyle(CharacterStyleCategoryName), nullptr) << "only categories the style holds";
    // The preset manager is one instance shared by the process, so the preset is removed again and
    // cannot reach other tests.
    StylePresetManager::GetInstance().RemovePreset(L"Graphic", L"Warm");
}

TEST_F(StyleCommands, StyleSetsAndTheirFollowersOutliveTheNativeFile) {
    const QvoString path = home.Wide("styled.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(document, path), WIO_OK);
    // The file is read into a separate document, so the comparison cannot be met by styles still
    // held in the first one.
    CDrawlibDoc read;
    ASSERT_EQ(WIOReadTuzmarFile(&read, path), WIO_OK);
    for (const QvoString name : {L"Base", L"Child", L"Plain"}) {
        Style stored;
        ASSERT_TRUE(GetStyleset(&read, name, stored)) << name.ToUtf8();
        EXPECT_EQ(stored, Get(name));
    }
    const CDrawModel& model = *read.GetDrawModel();
    // SetUp creates a single object, so the first child of the active layer is the rectangle.
    const NodeData* object = model.GetData(model.GetFirstChild(model.GetActiveLayer()));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->extras->styleName, L"Child");
}

TEST_F(StyleCommands, TheSelectionNamesItsStyleSetsAndTheDefaultsWhenAsked) {
    std::vector<QvoString> names;
    EXPECT_TRUE(commands.GetSelectionStyleNames(document, names, false, false));
    EXPECT_EQ(names, std::vector<QvoString>{L"Child"});
    // The style is applied through the styles source, not through the command object under test,
    // which must still report the new name on its next call.
    ASSERT_TRUE(document->GetStylesSource().ApplyStyle(L"Base", false));
    EXPECT_TRUE(commands.GetSelectionStyleNames(document, names, false, false));
    EXPECT_EQ(names, std::vector<QvoString>{L"Base"}) << "the selection's styles are read again after a step";
    Model().ReplaceSelection({});
    EXPECT_FALSE(commands.GetSelectionStyleNames(document, names, false, false));
    // Nothing is selected now, so the names come from the defaults, and only because the last
    // argument asks for them.
    EXPECT_TRUE(commands.GetSelectionStyleNames(document, names, false, true));
    EXPECT_EQ(names, std::vector<QvoString>{kDefaultGraphicStyleName});

    // With changes going into the default styles, the ones the document
    // holds are chosen (the question switched off: those the selection follows).
    ASSERT_TRUE(LogModifyStyles(document, {Set(kDefaultGraphicStyleName, L"fill.Fill_Color=FFFFFF")},
                                TransactionKind::kStyleModify));
    WAppPrefs& prefs = CDrawlibApp::GetDrawlibApp()->GetAppPrefs();
    const QvoString warning = WarningNames::ApplyToDefaultStylesDialog;
    const bool asked = Framework::WarningManager::GetWarningEnabled(warning);
    // Switched off so that the choice is made without putting the question; the earlier setting
    // goes back in the last line.
    Framework::WarningManager::SetWarningEnabled(warning, false);
    prefs.SetApplyToDefaultStyles(true);
    // The selection is still empty, so the default style is reported because of the preference,
    // although the last argument is false.
    EXPECT_TRUE(commands.GetSelectionStyleNames(document, names, false, false));
    EXPECT_EQ(names, std::vector<QvoString>{kDefaultGraphicStyleName});
    EXPECT_FALSE(commands.GetSelectionStyleNames(document, names, true, false)) << "no defaults asked for";
    prefs.SetApplyToDefaultStyles(false);
    Framework::WarningManager::SetWarningEnabled(warning, asked);
}
