// The find wizard's property tree: the catalogue of pages under four groups,
// pages made in the wizard's data context, and add-on kinds matched by name.
#include <gtest/gtest.h>

#include "CriteriaPageTest.h"

#include "Component/FindCriteriaComponent.h"
#include "ResourceLib/Resources.h"
#include "find/Wizard/FindObjectsDS.h"
#include "find/Wizard/PageHandler.h"

namespace {

// Builds the wizard's property tree in the fixture's own context and checks how tree items, page
// GUIDs and page objects fit together. The stand-alone component supplies nothing but names;
// AddKinds enters it in the search record under ids from 14 upwards, and this has to happen before
// BuildPropertiesTree reads the record. Pages are then looked up by the GUID of their tree item,
// and switching one on shows which kind state it writes.
struct NamedKinds : IFindCriteriaComponent {
    std::vector<QvoString> names;
    GUID GetComponentId() const override { return GUID{}; }
    bool EditCriterion(std::string&, void*, std::uint32_t, const std::string&) override { return false; }
    std::vector<QvoString> GetCriteriaNames() const override { return names; }
};

// Looks up a resource text, so an add-on kind can be given exactly the name the tree matches
// against.
QvoString Text(const wchar_t* guid) { return Framework::Resources::GetString(guid); }

class PropertyTreeTest : public CriteriaPageTest {
protected:
    void SetUp() override {
        CriteriaPageTest::SetUp();
        wizard = new FindObjectsDS();
        wizard->SetDataSourceProvider(context.GetDataSourceProvider());
        wizard->RunPostConstruct();
        context.AddDataSource(static_cast<DataSourceImpl*>(wizard));
    }
    // Adds add-on kinds (ids from 14) with their kind states.
    void AddKinds(const std::vector<QvoString>& names) {
        component.names = names;
        CFindInfo* record = CFindInfo::GetFindInstance(0);
        for (size_t i = 0; i < names.size(); ++i) {
            // The map key is the kind's id, and index is its position among the component's names:
            // the third name gets id 16 and index 2.
            FindComponentCriteria& entry = record->componentCriteria[static_cast<int>(14 + i)];
            entry.index = static_cast<std::uint32_t>(i);
            // The record holds the address of the fixture's component, so the component must stay
            // alive while the tree is built from it.
            entry.criteria = &component;
        }
        // The kind states are indexed by id, so three names need 17 entries, 0 to 16. The added
        // ones start at 0, which is off.
        record->kindValues.resize(14 + names.size(), 0);
    }

    FindObjectsDS* wizard = nullptr;
    NamedKinds component;
};

TEST_F(PropertyTreeTest, FourGroupsHoldEveryPageOnceAndNoGroupHasAPage) {
    wizard->BuildPropertiesTree();
    const auto& groups = wizard->GetTreeItems();
    ASSERT_EQ(groups.size(), 4u);
    const std::vector<size_t> sizes{groups[0].children.size(), groups[1].children.size(), groups[2].children.size(),
                                    groups[3].children.size()};
    // The four sizes add up to 40, the number of pages expected below.
    EXPECT_EQ(sizes, (std::vector<size_t>{12, 11, 4, 13}));
    EXPECT_EQ(groups[0].text, L"Objects");
    EXPECT_EQ(groups[0].children[1].text, L"Rectangle");
    EXPECT_EQ(groups[3].children[9].text, L"Distortion");
    for (const PropertyTreeItem& group : groups) {
        // A group's GUID leads to no page, so callers of FindPage must expect null when a group is
        // selected.
        EXPECT_EQ(wizard->FindPage(group.pageGuid), nullptr) << group.text.ToUtf8();
        for (const PropertyTreeItem& item : group.children)
            EXPECT_NE(wizard->FindPage(item.pageGuid), nullptr) << item.text.ToUtf8();
    }
    EXPECT_EQ(wizard->GetPages().size(), 40u);
    // The pages live in the wizard's context (with the wizard), found by class name.
    EXPECT_EQ(context.GetDataSourceCount(), 41u);
    EXPECT_NE(context.FindOwnDataSource(L"DistortionPageDS"), nullptr);
}

TEST_F(PropertyTreeTest, AddOnKindsAreMatchedByNameAndAPageGuidMetTwiceKeepsItsFirstPage) {
    // The names get ids 14, 15 and 16. Two of them match and the middle one does not, so the 12
    // built-in kinds grow to 14 items.
    AddKinds({Text(L"0559c138-a7f5-406d-a46b-d9969359d3dc"), L"Unknown kind", Text(L"0559c138-a7f5-406d-a46b-d9969359d3dc")});
    wizard->BuildPropertiesTree();
    const auto& kinds = wizard->GetTreeItems()[0].children;
    ASSERT_EQ(kinds.size(), 14u) << "the unknown name adds nothing";
    EXPECT_EQ(kinds[12].text, L"B-spline curves");
    EXPECT_EQ(kinds[12].pageGuid, kinds[13].pageGuid);
    IPageHandler* page = wizard->FindPage(kinds[12].pageGuid);
    ASSERT_NE(page, nullptr);
    // Both add-on items carry the same page GUID, so this switches on the page made for id 14, and
    // the state of id 16 stays untouched.
    page->SetEnabled(true);
    const CFindInfo& record = *CFindInfo::FindInstance();
    EXPECT_EQ(record.kindValues[14], 1u) << "the first kind's page is kept";
    EXPECT_EQ(record.kindValues[16], 0u);
}

TEST_F(PropertyTreeTest, AnAddOnPageOutsideTheKindStatesReadsOffAndWritesNothing) {
    AddKinds({Text(L"0559c138-a7f5-406d-a46b-d9969359d3dc")});
    // The valid positions are now 0 to 13, so id 14 lies just past the end although its entry in
    // componentCriteria remains.
    CFindInfo::FindInstance()->kindValues.resize(14);  // the kind's entry is gone
    wizard->BuildPropertiesTree();
    IPageHandler* page = wizard->FindPage(wizard->GetTreeItems()[0].children[12].pageGuid);
    ASSERT_NE(page, nullptr);
    // Switching the page on must neither write past the end nor enlarge the list, so the page
    // still reads as off and the size stays 14.
    page->SetEnabled(true);
    EXPECT_FALSE(page->IsEnabled());
    EXPECT_EQ(CFindInfo::FindInstance()->kindValues.size(), 14u);
}

}  // namespace
