/*
 * Checks what an object manager row says about its node: the label, the appended details, the
 * state switches and the lens text. Labels, details and lens names are tested by direct calls on a
 * document or a lens, whereas states are read from row records once the manager has rebuilt its
 * list and refreshed the row. The last test works one level up, on the data source, by property
 * and command names, and compares the whole row text along the way.
 */
#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "DocEngine/LensCalls.h"
#include "OMTestDocument.h"
#include "objectmanager/ObjectManagerDS.h"
#include "objectmanager/RowLabels.h"

using namespace OMTest;
using namespace ObjectManager;

namespace {

// One node and the label it must get; make builds the node inside the test's own document, so the
// cases share nothing.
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
                      // The clone is tied to its master by object id, and its stored name already
                      // ends in the suffix; the label must not become "Box (Clone) (Clone)".
                      const std::uint32_t id = d.model->GetData(master)->objectId;
                      d.model->ModifyData(clone, [id](NodeData& data) { data.geometry.cloneOf = id; });
                      return clone;
                  },
                  L"Box (Clone)"},
        LabelCase{"UnnamedGroupCountsItsObjects",
                  [](Document& d) {
                      // The group has no name of its own, so the label is made from its kind and
                      // the count of its members, here A and B.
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
    // The name form appends to the text passed in, so it needs " - " first and puts commas between
    // the parts; the tooltip form starts from an empty string and separates them with a line break
    // tag.
    QvoString name = L"Box";
    AppendDetails(d.doc, box, name, false);
    QvoString tip;
    AppendDetails(d.doc, box, tip, true);
    // The new drawing's default outline and no fill: one part.
    const bool both = tip.Contains(L"<br>");
    EXPECT_TRUE(name.view().starts_with(L"Box - ")) << name.c_str();
    // Both forms must split alike: the name has a comma exactly when the tooltip has a break,
    // which holds for one part as for several.
    EXPECT_EQ(name.Contains(L", "), both);
    EXPECT_FALSE(tip.view().starts_with(L" - "));
    QvoString layer;
    // A layer has no details to add, so the empty string stays empty.
    AppendDetails(d.doc, d.Layer(1, L"Layer 1"), layer, false);
    EXPECT_TRUE(layer.IsEmpty());
}

TEST(RowLabels, StatesOfALayerRow) {
    Document d;
    const WNodeHandle layer = d.Layer(1, L"Layer 1");
    // The assignment replaces the whole flag set instead of adding to it, so whatever else the
    // layer had set is cleared as well; printing and lock are expected off on that basis.
    d.model->ModifyData(layer, [](NodeData& data) {
        data.flags = NODE_HIDDEN;
        data.layer.edit().color = 0x123456;
        data.layer.edit().colorOverride = true;
    });
    d.Done();
    QZObjectManager& manager = d.Manager();
    // The order matters: the row index is looked up in the list that Rebuild made, and the row is
    // refreshed before its record is read.
    manager.Rebuild(L"Layers");
    const std::size_t row = RowOf(manager, layer);
    manager.RefreshRow(row);
    const RowRecord& record = *manager.GetRowData(row);
    EXPECT_EQ(record.visibility, kStateOff);
    EXPECT_EQ(record.printing, kStateOff);
    EXPECT_EQ(record.lock, kStateOff);
    // The colour fills the upper three bytes and the state of the override the lowest, so 0x123456
    // with the override on gives 0x12345600 plus kStateOn.
    EXPECT_EQ(record.layerColor, 0x12345600u | kStateOn);
}

TEST(RowLabels, LensNamesByKindAndMode) {
    struct Case {
        int kind, mode;
        const wchar_t* text;
    };
    // A tint lens is named by its mode, and both map directions share one name. Tint modes 6 and
    // 11 and the kind 99 have no name and must give an empty text, not a neighbour's name.
    for (const Case& c : {Case{LENS_NONE, 0, L""}, Case{LENS_TINT, LENS_TINT_TRANSPARENCY, L"Transparency"},
                          Case{LENS_TINT, LENS_TINT_HEATMAP, L"Heat Map"}, Case{LENS_TINT, LENS_TINT_MAP_FORWARD, L"Custom Color Map"},
                          Case{LENS_TINT, LENS_TINT_MAP_REVERSE, L"Custom Color Map"}, Case{LENS_TINT, 6, L""},
                          Case{LENS_TINT, 11, L""}, Case{LENS_FISHEYE, 0, L"Fish Eye"}, Case{LENS_WIREFRAME, 0, L"Wireframe"},
                          Case{99, 0, L""}}) {
        KBN_LENS lens;
        lens.kind = c.kind;
        lens.subKind = c.mode;
        EXPECT_EQ(LensText(lens).wstr(), std::wstring(c.text)) << c.kind << "/" << c.mode;
    }
}

// The lens switch and its text follow the node's lens; a frozen lens group
// also gets the frozen icon, and a lens taken away leaves no switch behind.
TEST(RowLabels, LensStatesOfObjectRows) {
    Document d;
    const WNodeHandle layer = d.Layer(1, L"Layer 1");
    const WNodeHandle plain = d.Object(layer, L"Plain");
    const WNodeHandle live = d.Object(layer, L"Live");
    const WNodeHandle frozen = d.Group(layer, L"Frozen");
    d.Object(frozen, L"Inside");
    KBN_LENS magnify;
    LENSDefineMagnifyLens(magnify, 200);
    d.model->ModifyData(live, [&](NodeData& data) { LNS_SetLens(data, magnify); });
    // Freezing a copy leaves magnify itself, the lens given to Live, unfrozen.
    KBN_LENS still = magnify;
    LENSSetFreeze(still, true);
    d.model->ModifyData(frozen, [&](NodeData& data) { LNS_SetLens(data, still); });
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.Rebuild(L"Layers");
    struct Case {
        WNodeHandle node;
        std::uint32_t lens, frozenLens;
        const wchar_t* text;
    };
    // Plain has no lens, so both fields are zero and the text is empty; the frozen group keeps the
    // same text as the live lens and differs only in the frozen field.
    for (const Case& c : {Case{plain, 0, 0, L""}, Case{live, kStateOn, 0, L"Magnify"}, Case{frozen, kStateOn, kStateOn, L"Magnify"}}) {
        const std::size_t row = RowOf(manager, c.node);
        manager.RefreshRow(row);
        const RowRecord& record = *manager.GetRowData(row);
        EXPECT_EQ(record.lens, c.lens) << record.name.c_str();
        EXPECT_EQ(record.frozenLens, c.frozenLens) << record.name.c_str();
        EXPECT_EQ(record.lensText.wstr(), std::wstring(c.text)) << record.name.c_str();
        EXPECT_EQ(manager.GetRowStyle(row), c.lens ? 1 : 0);
    }
    // This edit comes after Done and has its own change bracket. No second Rebuild follows:
    // refreshing the row has to be enough to clear what the earlier refresh stored in it.
    ASSERT_TRUE(d.model->BeginChanges());
    // Setting a default-constructed lens is how a lens is taken away.
    ASSERT_TRUE(d.model->ModifyData(frozen, [](NodeData& data) { LNS_SetLens(data, KBN_LENS()); }));
    d.model->EndChanges();
    const std::size_t row = RowOf(manager, frozen);
    manager.RefreshRow(row);
    EXPECT_EQ(manager.GetRowData(row)->lens, 0u);
    EXPECT_EQ(manager.GetRowData(row)->frozenLens, 0u);
    EXPECT_TRUE(manager.GetRowData(row)->lensText.IsEmpty());
}

// The docker's data source over a document of its own, as a script drives it.
TEST(ObjectManagerDataSource, RowsViewFilterAndClicks) {
    Document d;
    const WNodeHandle box = d.Object(d.Layer(1, L"Layer 1"), L"Box");
    // Asking for Layer 1 a second time yields the same layer, which is why the rows below list it
    // once.
    d.Object(d.Layer(1, L"Layer 1"), L"Ellipse", OBJ_ELLIPSE);
    d.Done();
    ObjectManagerDS source;
    source.RunPostConstruct();
    source.UseDocument(&d.doc);
    EXPECT_EQ(Binding::GetProperty(source, L"Rows").value.wstr(), std::wstring(L"1\tGuides\tV+ L- P+\n1\tLayer 1\tV+ L- P+ >\n"));
    ASSERT_TRUE(Binding::SetProperty(source, L"View", L"All").ok);
    ASSERT_TRUE(Binding::SetProperty(source, L"FilterText", L"box").ok);
    // The filter matches only Box, yet the page and layer above it keep their rows so that the
    // match can be reached. Layer 1 is still collapsed, so Box itself is not listed until the
    // toggle below.
    EXPECT_EQ(Binding::GetProperty(source, L"Rows").value.wstr(),
              std::wstring(L"1\tPage 1\tV+ L- v\n2\tLayer 1\tV+ L- P+ >\n"));
    // The commands act on the row last set here, counted from zero: row 1 is Layer 1, and once
    // that is open row 2 is Box. Setting Row after the command would hit the wrong row.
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
