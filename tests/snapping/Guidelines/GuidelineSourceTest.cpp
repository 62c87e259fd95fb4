/*
 * Drives the guideline data source through its bound properties and commands and checks the effect
 * on the document. Tests write spins, lists and switches by name, run commands such as
 * OnModifyGuideline, then read back nodes, the selection, undo steps and change notices. The
 * selected guidelines decide what a change applies to; with none selected, pattern and colour go
 * to the guides layer instead. A selection written to the list waits for a timer, so those tests
 * pump messages before looking.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "Binding/DataListener.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "Win32/Messages.h"
#include "Win32/Timers.h"
#include "snapping/Guidelines/GuidelineSource.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

class GuidelineSourceTest : public DocumentInFrame {
protected:
    void SetUp() override {
        // The base class must run first, since the document and frame used below come from it.
        DocumentInFrame::SetUp();
        // With the ruler origin at zero the spins show the same numbers as the document
        // coordinates the tests compare with.
        QZRulers::SetRulerOrigin(document, {0, 0});
        IDataSource* found = frame->GetOrCreateDataSource(L"GuidelineDS");
        ASSERT_NE(found, nullptr);
        // The concrete class is needed for the calls that are not bound properties, such as the
        // change log and the colour picker.
        source = dynamic_cast<GuidelineDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }

    CDrawModel& Model() { return *document->GetDrawModel(); }
    size_t Steps() { return document->GetTransactionMgr()->GetUndoNames().size(); }
    // Adds a guideline straight to the model, past the data source, and logs it as an undo step of
    // its own. Tests that count steps across this call must include it. The angle is in degrees.
    WNodeHandle Add(double x, double y, double angle, bool locked = false) {
        TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_GUIDELINE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.angle = angle;
        if (locked) data.flags |= NODE_LOCKED;
        const WNodeHandle node = Model().CreateNode(GetGuidesLayer(Model()), data);
        TRALogTransaction(step);
        return node;
    }
    // The assertion leaves only this helper; the test goes on after a failed write, with the
    // failure recorded.
    void Set(const wchar_t* name, const wchar_t* value) {
        const Binding::AccessResult result = Binding::SetProperty(*source, name, value);
        ASSERT_TRUE(result.ok) << result.error.ToUtf8();
    }
    std::string Get(const wchar_t* name) { return Binding::GetProperty(*source, name).value.ToUtf8(); }
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok) << command; }
    // Advances the framework clock and dispatches the waiting messages, so that a timer that has
    // come due runs now instead of after a real delay.
    void Tick() {
        QvoWin32::FrameworkClock::Advance(1);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    // Entry angles are in millionths of a degree: 30 degrees reads as 30000000.
    GUIDEENTRY Entry(const WNodeHandle& node) { return GetGuideEntry(Model(), node).value(); }
    WXmlNode Xml(const wchar_t* name) {
        const Binding::AccessResult read = Binding::GetProperty(*source, name);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(read.ok) << read.error.ToUtf8();
        return WXmlDoc::FromText(read.value).GetRootElement();
    }
    // The "@index" values listed under the kind element of that text.
    std::vector<std::string> Listed(const WXmlNode& items, const wchar_t* kind) {
        std::vector<std::string> out;
        for (const WXmlNode& element : items.GetChildren(L"itemData"))
            if (element.GetAttribute(L"text") == QvoString(kind))
                for (const WXmlNode& item : element.GetFirstChild(L"container").GetChildren(L"itemData"))
                    out.push_back(item.GetAttribute(L"index").ToUtf8());
        return out;
    }

    GuidelineDS* source = nullptr;
};

TEST_F(GuidelineSourceTest, ListsTheGuidelinesByKindInTheirSortedOrder) {
    // The numbers at the side are the positions in GetAllGuidelines, which the list reports as
    // index. Angles are taken by direction: -180 and 180 count as horizontal, -90 and 270 as
    // vertical.
    Add(0, 300, 0);      // 0
    Add(10, 0, -90);     // 1
    Add(20, 0, 270);     // 2
    Add(0, 100, -180);   // 3
    Add(0, 100, 180);    // 4: same y as 3, after it
    Add(0, 0, 45);       // 5
    Add(5, 0, 90);       // 6
    Model().Select(GetAllGuidelines(Model())[5]);
    const WXmlNode items = Xml(L"GuidelineItems");
    // Horizontal ones are sorted by y: 3 and 4 at 100 in the order they were made, then 0 at 300.
    // Vertical ones are sorted by x: 5, 10 and 20.
    EXPECT_EQ(Listed(items, L"Horizontal"), (std::vector<std::string>{"3", "4", "0"}));
    EXPECT_EQ(Listed(items, L"Vertical"), (std::vector<std::string>{"6", "1", "2"}));
    EXPECT_EQ(Listed(items, L"Slanted"), (std::vector<std::string>{"5"}));
    const WXmlNode selected = Xml(L"GuidelineCurSel");
    ASSERT_EQ(selected.GetChildren(L"itemData").size(), 1u);
    EXPECT_EQ(selected.GetFirstChild(L"itemData").GetAttribute(L"type"), QvoString(L"Slanted"));
    const std::string slantedText = selected.GetFirstChild(L"itemData").GetAttribute(L"text").ToUtf8();
    EXPECT_NE(slantedText.find(','), std::string::npos) << slantedText;  // both coordinates
}

TEST_F(GuidelineSourceTest, AddMoveRotateAndDeleteAreOneUndoStepEach) {
    Set(L"YSpin", L"150");
    // Counted after the spin is set, so the comparison below covers the command alone.
    size_t steps = Steps();
    Run(L"OnAddGuideline");
    ASSERT_EQ(Steps(), ++steps);
    const std::vector<WNodeHandle> all = GetAllGuidelines(Model());
    ASSERT_EQ(all.size(), 1u);
    const WNodeHandle g = all[0];
    EXPECT_EQ(Entry(g).angle, 0);
    EXPECT_EQ(Entry(g).first.y, 150);
    // The new guideline ends up selected, which the modify commands below depend on.
    EXPECT_TRUE(Model().IsSelected(g));

    Set(L"YSpin", L"400");
    Run(L"OnModifyGuideline");
    ASSERT_EQ(Steps(), ++steps);
    EXPECT_EQ(Entry(g).first.y, 400);

    // Three spins are written before a single command, and the whole change is still one undo
    // step.
    Set(L"AngleSpin", L"30");
    Set(L"XSpin", L"0");
    Set(L"YSpin", L"0");
    Run(L"OnModifyGuideline");
    ASSERT_EQ(Steps(), ++steps);
    EXPECT_EQ(Entry(g).angle, 30000000);
    // The kind shown follows the new angle, though the test never sets it.
    EXPECT_EQ(Get(L"GuidelineTypeSelected").find("Slanted") != std::string::npos, true) << Get(L"GuidelineTypeSelected");

    Run(L"OnDeleteGuideline");
    ASSERT_EQ(Steps(), ++steps);
    EXPECT_TRUE(GetAllGuidelines(Model()).empty());

    // Undo goes back through deletion, rotation and move in turn. The handle g is valid again once
    // the deletion is undone, so the same variable serves throughout.
    ASSERT_TRUE(TRAUndo(document));
    ASSERT_EQ(GetAllGuidelines(Model()).size(), 1u);
    EXPECT_EQ(Entry(g).angle, 30000000);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Entry(g).angle, 0);
    EXPECT_EQ(Entry(g).first.y, 400);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Entry(g).first.y, 150);
}

TEST_F(GuidelineSourceTest, TheVerticalKindAddsAVerticalGuidelineWhateverTheAngleSpin) {
    // Kind 2 is the vertical one. The angle spin is not touched, and the guideline still gets 90
    // degrees with its x from the spin.
    Set(L"GuidelineTypeSelected", L"2");
    Set(L"XSpin", L"250");
    Run(L"OnAddGuideline");
    const std::vector<WNodeHandle> all = GetAllGuidelines(Model());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(Entry(all[0]).angle, 90000000);
    EXPECT_EQ(Entry(all[0]).first.x, 250);
}

TEST_F(GuidelineSourceTest, ModifyingWithoutAGuidelineLogsNothingAndAMixedSelectionMovesTogether) {
    Model().DeselectAll();
    Model().Select(box);
    const size_t steps = Steps();
    Set(L"YSpin", L"500");
    // Only the box is selected here, so the command finds no guideline and logs no step.
    Run(L"OnModifyGuideline");
    EXPECT_EQ(Steps(), steps);

    const WNodeHandle g = Add(0, 100, 0);
    // Selecting adds to the selection, so the box stays in it. The spins now show this guideline's
    // position, replacing the 500 typed earlier.
    Model().Select(g);  // the spins show where it lies
    EXPECT_EQ(Get(L"YSpin"), "100");
    Set(L"YSpin", L"500");
    Run(L"OnModifyGuideline");
    EXPECT_EQ(Steps(), steps + 2);  // the guideline made, then moved
    EXPECT_EQ(Entry(g).first.y, 500);
    // The guideline moves from 100 to 500, and the box is carried along by the same 400.
    EXPECT_DOUBLE_EQ(Model().GetData(box)->matrix.ApplyY(0, 0), 400);
}

TEST_F(GuidelineSourceTest, EnteringTheSameAngleAgainDoesNothing) {
    const WNodeHandle g = Add(0, 100, 0);
    Model().Select(g);
    const size_t steps = Steps();
    // The spin shows the guideline's own angle, 0, so entering it changes nothing and must not
    // leave an empty undo step.
    Run(L"OnEnterAngle");
    EXPECT_EQ(Steps(), steps);
    Set(L"AngleSpin", L"45");
    Run(L"OnEnterAngle");
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Entry(g).angle, 45000000);
}

TEST_F(GuidelineSourceTest, AListSelectionIsAppliedWhenTheTimerRuns) {
    Add(0, 300, 0);
    const WNodeHandle second = Add(0, 100, 90);
    Model().DeselectAll();
    // Here the root element itself carries index and type. Index 1 is the second guideline made.
    Set(L"GuidelineCurSel", L"<selectedGuidelines index=\"1\" type=\"Vertical\"/>");
    EXPECT_EQ(Model().GetSelectionCount(), 0);  // not before the timer
    Tick();
    ASSERT_EQ(Model().GetSelectionCount(), 1);
    EXPECT_TRUE(Model().IsSelected(second));
    // The kind shown is now Vertical, matching the type given with the selection.
    EXPECT_NE(Get(L"GuidelineTypeSelected").find("Vertical"), std::string::npos);
}

TEST_F(GuidelineSourceTest, ARowWhoseLockDiffersFromTheSelectionIsSkipped) {
    const WNodeHandle open = Add(0, 300, 0);
    Add(0, 100, 0, true);
    Model().DeselectAll();
    source->ClearPropertyChangeLog();
    // Row 0 is open and gets selected, row 1 is locked and does not match it, and row 9 does not
    // exist. The last two are passed over without spoiling the first.
    Set(L"GuidelineCurSel",
        L"<selectedGuidelines><itemData index=\"0\"/><itemData index=\"1\"/><itemData index=\"9\"/></selectedGuidelines>");
    Tick();
    EXPECT_EQ(Model().GetSelectionCount(), 1);
    EXPECT_TRUE(Model().IsSelected(open));
    const auto& log = source->GetPropertyChangeLog();
    // The two properties are announced together, as one log entry with their names joined by a
    // comma.
    EXPECT_NE(std::find(log.begin(), log.end(), QvoString(L"GuidelineCurSel,GuidelineItems")), log.end());
}

TEST_F(GuidelineSourceTest, ListRowsAreReadAsTheyStand) {
    const struct {
        const char* index;
        int read;
    } indices[] = {{"0", 0}, {"12", 12}, {"-1", -1}, {"", -1}, {"1x", -1}, {" 1", -1}, {"99999999999", -1}, {"'1'", -1}};
    for (const auto& c : indices) {
        WXmlDoc doc = WXmlDoc::FromText(L"<itemData/>");
        doc.GetRootElement().SetAttribute(L"index", QvoString::FromUtf8(c.index));
        EXPECT_EQ(GuidelineItemIndex(doc.GetRootElement()), c.read) << c.index;
    }
    // The kind to preselect is taken only when its text is a kind's own.
    Add(0, 0, 0);
    const struct {
        const wchar_t* type;
        const char* selected;
    } types[] = {{L"Vertical", "Vertical"}, {L"vertical", "Horizontal"}, {L"Vertical' or '1'='1", "Horizontal"},
                 {L"Slanted's", "Horizontal"}, {L"Slanted", "Slanted"}};
    for (const auto& c : types) {
        // Puts the kind back to Horizontal before each case, so a type that is refused shows up as
        // Horizontal still being selected.
        Set(L"GuidelineTypeSelected", L"1");
        WXmlDoc doc = WXmlDoc::FromText(L"<selectedGuidelines index=\"0\"/>");
        // The type is set as an attribute and then written out by the XML classes, so texts with
        // quotes need no hand-written markup.
        doc.GetRootElement().SetAttribute(L"type", c.type);
        Set(L"GuidelineCurSel", doc.GetRootElement().ToString().c_str());
        Tick();
        // The guideline at index 0 is horizontal, so Vertical or Slanted here can only have come
        // from the type attribute.
        EXPECT_NE(Get(L"GuidelineTypeSelected").find(c.selected), std::string::npos) << QvoString(c.type).ToUtf8();
    }
}

TEST_F(GuidelineSourceTest, DifferentPatternsInTheSelectionAreAmbiguous) {
    const WNodeHandle a = Add(0, 0, 0), b = Add(0, 10, 0), c = Add(0, 20, 0);
    const int patterns[] = {1, 5, 1};
    const WNodeHandle nodes[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        // Each guideline is selected alone before its pattern is logged, because the transaction
        // applies to the selection passed with it.
        Model().DeselectAll();
        Model().Select(nodes[i]);
        LogTypedTransaction(document, TransactionKind::kGuidelineModify, 0, TransactionIid::kGuidelineModify,
                            GuidelinePenPatternValues{patterns[i]}, 0, Model().GetSelection());
    }
    Model().DeselectAll();
    for (const WNodeHandle& node : nodes) Model().Select(node);
    EXPECT_EQ(Get(L"GuidelineTypesAmbiguous"), "1");
    // Without b the remaining patterns are 1 and 1, so the selection agrees again.
    Model().Deselect(b);
    EXPECT_EQ(Get(L"GuidelineTypesAmbiguous"), "0");
}

TEST_F(GuidelineSourceTest, PatternAndColourGoToTheGuidesLayerWithoutAGuidelineSelected) {
    Model().DeselectAll();
    const size_t steps = Steps();
    // With no guideline selected the pattern becomes the layer's default. That is an undo step
    // too, and undoing it brings back the built-in default.
    Set(L"LinePattern", L"5");
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(GetDefaultLineStyleForGuidelineLayer(document), 5);
    EXPECT_EQ(Get(L"LinePattern").substr(0, 1), "5");
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(GetDefaultLineStyleForGuidelineLayer(document), kDefaultGuidelinePattern);
}

TEST_F(GuidelineSourceTest, TheSpinsFollowAMovedGuidelineAndTheGuidesCanBeHidden) {
    // Left, top, right and bottom; the spins get its middle: (100 + 200) / 2 = 150 and (300 + 101)
    // / 2 = 200.5, cut to 200. The name hides the fixture's box inside this test.
    const int box[4] = {100, 300, 200, 101};
    Model().DeselectAll();
    EXPECT_EQ(source->UpdatePositionSpins(box, 1), 0);  // no guideline selected
    Model().Select(Add(0, 0, 0));
    // A second argument of 0 leaves the spins alone even with a guideline selected.
    EXPECT_EQ(source->UpdatePositionSpins(box, 0), 0);
    EXPECT_EQ(source->UpdatePositionSpins(box, 1), 1);
    EXPECT_EQ(Get(L"XSpin"), "150");
    EXPECT_EQ(Get(L"YSpin"), "200");  // halves truncated

    source->ClearPropertyChangeLog();
    Set(L"ShowGuidelines", L"0");
    Set(L"ShowGuidelines", L"0");  // unchanged: no notice
    // The document and the model both report visibility, and both must follow the property.
    EXPECT_FALSE(document->GetGuidelinesVisible());
    EXPECT_FALSE(Model().AreGuidelinesShown());
    EXPECT_EQ(source->GetPropertyChangeLog(), std::vector<QvoString>{L"ShowGuidelines"});
    Set(L"ShowGuidelines", L"1");
    EXPECT_EQ(Get(L"ShowGuidelines"), "1");
}

TEST_F(GuidelineSourceTest, AColourOfAnotherTypeIsIgnoredAndANewOneGoesToTheGuidesLayer) {
    Model().DeselectAll();
    // The setter is taken from the reflection table because the colour is passed as an Any, not as
    // text. That also allows a value of the wrong type to be passed.
    const auto* entry = source->GetReflectionTable().Find(L"put_LineColorSpec");
    ASSERT_NE(entry, nullptr);
    const auto& put = QvoUtils::any_cast<const Binding::Setter<QvoUtils::Any>&>(entry->delegate);
    const size_t steps = Steps();
    // An Any holding a plain int is dropped without a step, and so is the colour already in use on
    // the next line.
    put(QvoUtils::Any(0x123456));  // not a colour
    put(QvoUtils::Any(MakeRgbColorSpec(kDefaultGuidelineColor)));  // the colour it has
    EXPECT_EQ(Steps(), steps);
    put(QvoUtils::Any(MakeRgbColorSpec(0x123456)));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(GetDefaultGuidelineColor(document), 0x123456u);
    EXPECT_NE(Get(L"LineColorItem").find("#123456"), std::string::npos) << Get(L"LineColorItem");
}

TEST_F(GuidelineSourceTest, TheColourPickerShowsTheLineColourAndWritesWhatIsPicked) {
    Model().DeselectAll();
    colorUI::IColorSelector* picker = source->GetLinePicker();
    ASSERT_NE(picker, nullptr);
    // Without a guideline selected the picker starts with the guides layer's colour.
    EXPECT_EQ(picker->GetColor(), MakeRgbColorSpec(kDefaultGuidelineColor));
    const auto* context = source->GetReflectionTable().Find(L"get_LineColorContext");
    ASSERT_NE(context, nullptr);
    EXPECT_NE(QvoUtils::any_cast<const Binding::Getter<IDataContext*>&>(context->delegate)(), nullptr);
    EXPECT_NE(source->GetReflectionTable().Find(L"get_LineColorImageList"), nullptr);
    const size_t steps = Steps();
    // Picking writes through to the document as one undo step, just as setting the property does.
    picker->PickColor(MakeRgbColorSpec(0x2468AC));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(GetDefaultGuidelineColor(document), 0x2468ACu);
    // A colour written to the property shows in the picker.
    const auto* put = source->GetReflectionTable().Find(L"put_LineColorSpec");
    ASSERT_NE(put, nullptr);
    QvoUtils::any_cast<const Binding::Setter<QvoUtils::Any>&>(put->delegate)(QvoUtils::Any(MakeRgbColorSpec(0x102030)));
    // The link also works the other way: a colour written to the property must reach the picker,
    // or the two would show different colours.
    EXPECT_EQ(picker->GetColor(), MakeRgbColorSpec(0x102030));
}

TEST_F(GuidelineSourceTest, LockingAndUnlockingTheSelectedGuidelinesAreStepsOfTheirOwn) {
    const WNodeHandle g = Add(0, 0, 0);
    Model().DeselectAll();
    Model().Select(g);
    const size_t steps = Steps();
    Set(L"LockGuidelines", L"1");
    EXPECT_TRUE(Model().GetData(g)->flags & NODE_LOCKED);
    // Locking must not drop the guideline from the selection, since the property is read back for
    // the selected ones.
    ASSERT_TRUE(Model().IsSelected(g));
    EXPECT_EQ(Get(L"LockGuidelines"), "1");
    Model().Select(g);
    Set(L"LockGuidelines", L"0");
    EXPECT_FALSE(Model().GetData(g)->flags & NODE_LOCKED);
    // One step for locking and one for unlocking; the selection calls between them add none.
    EXPECT_EQ(Steps(), steps + 2);
}

TEST_F(GuidelineSourceTest, AListenerThatReadsTheListAgainGetsItWithoutAnotherRebuild) {
    Add(0, 0, 0);
    struct Reader {
        GuidelineDS* source;
        int reads = 0;
        void OnItems() {
            // The handler reads the list from within its own change notice. If that read caused
            // another rebuild and notice, the calls would nest without end; the limit of 10 turns
            // this into a failed count instead.
            if (++reads < 10) Binding::GetProperty(*source, L"GuidelineItems");
        }
    } reader{source};
    DataListener watcher;
    // The asterisk subscribes to all properties of the source. The reader is declared before the
    // watcher, so it outlives the listener that calls it.
    watcher.AddDataListener(L"GuidelineDS", L"*", DataListener::Handler::FromMember(&reader, &Reader::OnItems));
    EXPECT_EQ(Listed(Xml(L"GuidelineItems"), L"Horizontal").size(), 1u);
    // One read from outside gives one notice; the nested read is served from the list already
    // built.
    EXPECT_EQ(reader.reads, 1);
}

}  // namespace
