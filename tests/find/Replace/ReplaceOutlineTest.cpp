// The replace page in its "Outline" mode: the switches, widths and on/off
// items it keeps, the criteria it writes, and replacing outline properties
// in the active document as one undo step.
#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "find/FindDocumentTest.h"
#include "find/Replace/ReplaceSources.h"
#include "find/Replace/WidthUnitItems.h"

using namespace FindCriteria;

namespace {

// Follows the outline page from its switches down to the drawing. The switches say which
// properties are sought and which are set, while widths, units and on/off items supply the values.
// ApplyCriteria writes all this to the search and replace records and returns whether a fresh
// search is due, and the dialog asks the page whether finding and replacing are possible. A page
// takes its first values from the records, so a test that prepares them has to do so before it
// asks for the page.
class ReplaceOutlineTest : public FindDocumentTest {
protected:
    WReplaceOutlineDS* Outline() { return Source<WReplaceOutlineDS>(L"WReplaceOutlineDS"); }
    CFindInfo& Search() { return *CFindInfo::GetFindInstance(1); }
    CFindInfo& Replace() { return *CFindInfo::GetReplaceInstance(); }
};

}  // namespace

TEST_F(ReplaceOutlineTest, SwitchesAnnounceOnlyChangesAndTellTheDialogWhatIsEnabled) {
    WReplaceDialogDS* dialog = Source<WReplaceDialogDS>(L"WReplaceDialogDS");
    WReplaceOutlineDS* page = Outline();
    ASSERT_TRUE(dialog && page);
    dialog->SetSelectedMode(L"Outline");
    EXPECT_EQ(dialog->GetEnableFind(), 0) << "nothing sought yet";
    // Uses up whatever change is pending in the new page, so that the true result further down
    // comes from the width switch alone.
    page->ApplyCriteria(true);
    dialog->ClearPropertyChangeLog();
    page->SetSwitch(WReplaceOutlineDS::FindWidth, true);
    // The switch belongs to the page, but the dialog has to announce too, since its two enabled
    // states depend on it.
    EXPECT_EQ(dialog->GetPropertyChangeLog(), std::vector<QvoString>{L"EnableFind,EnableReplace"});
    EXPECT_EQ(dialog->GetEnableFind(), 1);
    EXPECT_EQ(dialog->GetEnableReplace(), 0) << "nothing to set yet";
    EXPECT_TRUE(page->ApplyCriteria(true));
    page->ClearPropertyChangeLog();
    // The text 5 counts as on, not as a value of its own. The switch is on already, so setting it
    // succeeds without an announcement or a new search.
    ASSERT_TRUE(Binding::SetProperty(*context.FindDataSource(L"WReplaceOutlineDS"), L"FindWidthCheck", L"5").ok);
    EXPECT_TRUE(page->GetPropertyChangeLog().empty()) << "already on";
    EXPECT_FALSE(page->ApplyCriteria(true));

    struct Case {
        // Three switches for each side, in the order of the page's enumeration: 0 to 2 seek, 3 to
        // 5 set.
        bool findOn[3], replaceOn[3];
        bool find, replace;
    };
    // Replacing needs something to find: the first row has all three replace switches on and still
    // expects false for both. The last row has one switch on each side and expects true for both.
    const Case cases[] = {
        {{false, false, false}, {true, true, true}, false, false},
        {{false, true, false}, {false, false, false}, true, false},
        {{false, false, true}, {true, false, false}, true, true},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            // Sets all six switches in each round, so no row inherits a state from the one before.
            page->SetSwitch(WReplaceOutlineDS::Switch(i), c.findOn[i]);
            page->SetSwitch(WReplaceOutlineDS::Switch(i + 3), c.replaceOn[i]);
        }
        EXPECT_EQ(page->IsFindSpecified(), c.find);
        EXPECT_EQ(page->IsReplaceSpecified(), c.replace);
    }
}

TEST_F(ReplaceOutlineTest, TheCriteriaWrittenTruncateWidthsAndKeepTheUnitsChosen) {
    WReplaceOutlineDS* page = Outline();
    ASSERT_NE(page, nullptr);
    page->SetSwitch(WReplaceOutlineDS::FindWidth, true);
    page->SetSwitch(WReplaceOutlineDS::ReplaceOverprint, true);
    // Widths are cut towards zero, so -0.7 gives 0 where rounding down would give -1. 1e12 does
    // not fit the record's integer and stops at the largest 32-bit value, 2147483647.
    for (const auto& [given, written] : {std::pair{0.5, 0.0}, {-0.7, 0.0}, {12.9, 12.0}, {1e12, 2147483647.0}}) {
        page->SetFindWidth(given);
        // The page keeps the width exactly as given; only the copy in the record is cut.
        EXPECT_EQ(page->GetFindWidth(), given);
        page->ApplyCriteria(true);
        EXPECT_EQ(Search().outlineProperties.outline.width, written) << given;
    }
    // One switch on a side is enough to enable its outline properties: the search has only the
    // width, the replacement only the overprint.
    EXPECT_EQ(Search().outlineKinds.kinds[OutlineKinds::PropertiesEnabled], 2u);
    EXPECT_EQ(Replace().outlineKinds.kinds[OutlineKinds::PropertiesEnabled], 2u);
    EXPECT_EQ(Search().outlineProperties.values.widthComparison, OutlineProperties::Equal);
    EXPECT_EQ(Replace().outlineProperties.values.overprintCheck, 1u);

    // A new unit alone announces itself but does not restart the search.
    const WXmlNode points = WidthUnitItem(page->GetWidthUnitComboItems(), UNIT_POINTS);
    ASSERT_TRUE(points);
    page->ClearPropertyChangeLog();
    page->SetFindWidthUnitCurrentItem(points);
    EXPECT_EQ(page->GetPropertyChangeLog(), std::vector<QvoString>{L"FindWidthUnitCurrentItem,FindOutlineWidthUnit"});
    EXPECT_EQ(page->GetFindOutlineWidthUnit(), UNIT_POINTS);
    EXPECT_FALSE(page->ApplyCriteria(true));
    // The unit has reached the record although no new search was asked for.
    EXPECT_EQ(Search().outlineProperties.values.widthUnit, std::uint32_t(UNIT_POINTS));

    // Clearing takes the criteria out; the page keeps its switches for the next search.
    page->ClearCriteria();
    EXPECT_EQ(Search().outlineProperties.values.widthCheck, 0u);
    EXPECT_EQ(Search().outlineKinds.kinds[OutlineKinds::PropertiesEnabled], 0u);
    EXPECT_EQ(page->GetSwitch(WReplaceOutlineDS::FindWidth), 1);
    // The kept switches count as something to write again, so the width check returns without the
    // switch being touched.
    page->ApplyCriteria(true);
    EXPECT_EQ(Search().outlineProperties.values.widthCheck, 1u);
}

TEST_F(ReplaceOutlineTest, ANewPageShowsTheRecordsChoicesAsOnOffItems) {
    // Prepared before the page exists, because it reads the records when it is made. In these
    // choices 0 means on, while 1 and 7 both show as off.
    Search().outlineProperties.values.scaleChoice = 7;
    Search().outlineProperties.values.overprintChoice = 0;
    Replace().outlineProperties.values.overprintChoice = 1;
    WReplaceOutlineDS* page = Outline();
    ASSERT_NE(page, nullptr);
    const auto isOn = [&](WReplaceOutlineDS::OnOff which) { return page->GetOnOffItem(which).GetAttribute(L"isOn"); };
    EXPECT_EQ(isOn(WReplaceOutlineDS::FindScaleItem), L"false");
    EXPECT_EQ(isOn(WReplaceOutlineDS::FindOverprintItem), L"true");
    EXPECT_EQ(isOn(WReplaceOutlineDS::ReplaceOverprintItem), L"false");
    EXPECT_EQ(page->GetOnOffItems().GetChildren().size(), 2u);
}

TEST_F(ReplaceOutlineTest, ReplaceAllSetsTheChosenPropertiesOfTheMatchingOutlinesInOneStep) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Fixture");
    const WNodeHandle layer = model.GetActiveLayer();
    // The leading colons are needed: inside the fixture the plain name finds its Outline method,
    // which hides the type.
    NodeData shape = FindTestShapes::Shape(OBJ_RECTANGLE, Fill(), ::Outline::Solid(2000, 0x000000));
    const WNodeHandle thin = model.CreateNode(layer, shape);
    // The second shape differs from the first in width alone, so width must be what decides the
    // match.
    shape.outline.width = 9000;
    const WNodeHandle thick = model.CreateNode(layer, shape);
    ASSERT_TRUE(TRALogTransaction(t));

    WReplaceDialogDS* dialog = Source<WReplaceDialogDS>(L"WReplaceDialogDS");
    WReplaceOutlineDS* page = Outline();
    ASSERT_TRUE(dialog && page);
    dialog->SetSelectedMode(L"Outline");
    page->SetSwitch(WReplaceOutlineDS::FindWidth, true);
    page->SetFindWidth(2000);
    page->SetSwitch(WReplaceOutlineDS::ReplaceWidth, true);
    page->SetReplaceWidth(5000);
    page->SetSwitch(WReplaceOutlineDS::ReplaceOverprint, true);
    // The first of the two items is the on item; the overprint flag is expected to be set below.
    page->SetOnOffItem(WReplaceOutlineDS::ReplaceOverprintItem, page->GetOnOffItems().GetFirstChild());
    dialog->OnFindAll();
    EXPECT_EQ(model.GetSelection(), std::vector<WNodeHandle>{thin});

    CTransactionMgr& undo = *document->GetTransactionMgr();
    // Taken after the search and before the replace, so the difference is the replace's own.
    const size_t steps = undo.GetUndoNames().size();
    dialog->OnReplaceAll();
    EXPECT_EQ(model.GetData(thin)->outline.width, 5000);
    EXPECT_NE(model.GetData(thin)->flags & NODE_OVERPRINT_OUTLINE, 0u);
    EXPECT_EQ(model.GetData(thick)->outline.width, 9000);
    // The thick outline must get neither of the two new properties, as it did not match.
    EXPECT_EQ(model.GetData(thick)->flags & NODE_OVERPRINT_OUTLINE, 0u);
    EXPECT_EQ(undo.GetUndoNames().size(), steps + 1) << "one undo step";
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(model.GetData(thin)->outline.width, 2000);
    // One undo has to take back the width and the overprint flag together.
    EXPECT_EQ(model.GetData(thin)->flags & NODE_OVERPRINT_OUTLINE, 0u);
}
