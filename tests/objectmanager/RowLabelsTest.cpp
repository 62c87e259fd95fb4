#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "OMTestDocument.h"
#include "objectmanager/ObjectManagerDS.h"
#include "objectmanager/RowLabels.h"

using namespace OMTest;
using namespace ObjectManager;

namespace {

struct LabelCase {
    const char* name;
    std::function<WNodeHandle(Document&)> make;
    const wchar_t* label;
};

class RowLabelCases : public ::testing::TestWithParam<LabelCase> {};

TEST_P(RowLabelCases, FullLabel) {
    Document d;
    const WNodeHandle node = GetParam().make(d);
    d.Done();
    EXPECT_EQ(FullLabel(d.doc, node, false).wstr(), std::wstring(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, RowLabelCases,
    ::testing::Values(
        LabelCase{"NamedObject", [](Document& d) { return d.Object(d.Layer(1, L"Layer 1"), L"Box"); }, L"Box"},
        LabelCase{"UnnamedRectangleByKind", [](Document& d) { return d.Object(d.Layer(1, L"Layer 1"), L""); },
                  L"Rectangle"},
        LabelCase{"UnnamedParagraphText",
                  [](Document& d) { return d.Object(d.Layer(1, L"Layer 1"), L"", OBJ_PARAGRAPH_TEXT); },
                  L"Paragraph Text: DejaVu Sans"},
        LabelCase{"CloneGetsItsSuffixOnce",
                  [](Document& d) {
                      const WNodeHandle master = d.Object(d.Layer(1, L"Layer 1"), L"Box");
                      const WNodeHandle clone = d.Object(d.Layer(1, L"Layer 1"), L"Box (Clone)");
                      const std::uint32_t id = d.model->GetData(master)->objectId;
                      d.model->ModifyData(clone, [id](NodeData& data) { data.geometry.cloneOf = id; });
                      return clone;
                  },
                  L"Box (Clone)"},
        LabelCase{"UnnamedGroupCountsItsObjects",
                  [](Document& d) {
                      const WNodeHandle group = d.Group(d.Layer(1, L"Layer 1"), L"");
                      d.Object(group, L"A"), d.Object(group, L"B");
                      return group;
                  },
                  L"Group of 2 Objects"},
        LabelCase{"AllPagesMasterLayer", [](Document& d) { return d.MasterLayer(L"Logo", MASTER_ALL_PAGES); },
                  L"Logo (All Pages)"},
        LabelCase{"MasterPage", [](Document& d) { return d.model->GetMasterPage(); }, L"Master Page"},
        LabelCase{"Page", [](Document& d) { return d.Page(1); }, L"Page 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowLabels, DetailsInNameAndTooltipForm) {
    Document d;
    const WNodeHandle box = d.Object(d.Layer(1, L"Layer 1"), L"Box");
    d.Done();
    QvoString name = L"Box";
    AppendDetails(d.doc, box, name, false);
    QvoString tip;
    AppendDetails(d.doc, box, tip, true);
    // The new drawing's default outline and no fill: one part.
    const bool both = tip.Contains(L"<br>");
    EXPECT_TRUE(name.view().starts_with(L"Box - ")) << name.c_str();
    EXPECT_EQ(name.Contains(L", "), both);
    EXPECT_FALSE(tip.view().starts_with(L" - "));
    QvoString layer;
    AppendDetails(d.doc, d.Layer(1, L"Layer 1"), layer, false);
    EXPECT_TRUE(layer.IsEmpty());
}

TEST(RowLabels, StatesOfALayerRow) {
    Document d;
    const WNodeHandle layer = d.Layer(1, L"Layer 1");
    d.model->ModifyData(layer, [](NodeData& data) {
        data.flags = NODE_HIDDEN;
        data.layer.edit().color = 0x123456;
        data.layer.edit().colorOverride = true;
    });
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.Rebuild(L"Layers");
    const std::size_t row = RowOf(manager, layer);
    manager.RefreshRow(row);
    const RowRecord& record = *manager.GetRowData(row);
    EXPECT_EQ(record.visibility, kStateOff);
    EXPECT_EQ(record.printing, kStateOff);
    EXPECT_EQ(record.lock, kStateOff);
    EXPECT_EQ(record.layerColor, 0x12345600u | kStateOn);
}

// The docker's data source over a document of its own, as a script drives it.
TEST(ObjectManagerDataSource, RowsViewFilterAndClicks) {
    Document d;
    const WNodeHandle box = d.Object(d.Layer(1, L"Layer 1"), L"Box");
    d.Object(d.Layer(1, L"Layer 1"), L"Ellipse", OBJ_ELLIPSE);
    d.Done();
    ObjectManagerDS source;
    source.RunPostConstruct();
    source.UseDocument(&d.doc);
    EXPECT_EQ(Binding::GetProperty(source, L"Rows").value.wstr(), std::wstring(L"1\tGuides\tV+ L- P+\n1\tLayer 1\tV+ L- P+ >\n"));
    ASSERT_TRUE(Binding::SetProperty(source, L"View", L"All").ok);
    ASSERT_TRUE(Binding::SetProperty(source, L"FilterText", L"box").ok);
    EXPECT_EQ(Binding::GetProperty(source, L"Rows").value.wstr(),
              std::wstring(L"1\tPage 1\tV+ L- v\n2\tLayer 1\tV+ L- P+ >\n"));
    ASSERT_TRUE(Binding::SetProperty(source, L"Row", L"1").ok);
    ASSERT_TRUE(Binding::InvokeCommand(source, L"OnToggleRowExpanded").ok);
    ASSERT_TRUE(Binding::SetProperty(source, L"Row", L"2").ok);
    ASSERT_TRUE(Binding::InvokeCommand(source, L"OnClickRow").ok);
    EXPECT_EQ(d.model->GetSelection(), std::vector<WNodeHandle>{box});
    EXPECT_EQ(Binding::GetProperty(source, L"Rows").value.wstr(),
              std::wstring(L"1\tPage 1\tV+ L- v\n2\tLayer 1\tV+ L- P+ v\n3\tBox\tV+ L- S\n"));
    EXPECT_EQ(Binding::DescribeEntry(source, L"Rows"), Binding::EntryKind::ReadOnlyProperty);
}

}  // namespace
