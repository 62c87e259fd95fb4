/*
 * Checks the XML that rows of the object manager are turned into, without a document behind them.
 * Records are made by hand and put into a bare row list, SerializeRow produces the item, and small
 * helpers read back the ids of its parts or a single attribute. A table fixes which parts each
 * kind of row has and in which order, and further tests check states, indentation, expansion and
 * rows that do not exist.
 */
#include <gtest/gtest.h>

#include "objectmanager/OMTreeSerializers.h"
#include "objectmanager/QZObjectManager.h"

using namespace ObjectManager;

namespace {

struct List : WOMModel {
    // The level goes into the record and to Insert alike, so the two cannot differ. The handle is
    // made from the row count, giving 1000 for the first row and 1001 for the second, so each row
    // has its own key.
    std::size_t Add(RowRecord record, std::uint32_t level) {
        record.level = level;
        return Insert(std::move(record), WNodeHandle(1000 + GetRowCount()), level);
    }
};

RowRecord Record(int treeType, bool hasChildren, int objectType = 1) {
    RowRecord record;
    record.name = L"Row";
    record.treeNodeType = treeType;
    record.objectType = objectType;
    record.hasChildren = hasChildren;
    return record;
}

// Joins the ids in document order with a space after each, so expected strings end in a space and
// also fix the order.
std::string Ids(const WXmlNode& item) {
    std::string ids;
    for (const WXmlNode& child : item.SelectNodes(L"container/itemData")) {
        const QvoString id = child.GetAttribute(L"id");
        for (wchar_t c : id.view()) ids += char(c);
        ids += ' ';
    }
    return ids;
}

// Picks the part by its id attribute, so the checks do not depend on its position.
QvoString Attr(const WXmlNode& item, const wchar_t* id, const wchar_t* name) {
    return item.SelectSingleNode(QvoString(L"container/itemData[@id='") + id + L"']").GetAttribute(name);
}

struct TemplateCase {
    const char* name;
    RowRecord record;
    std::string ids;
};

void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.name; }

// Takes the record by value, so the lens is set on a copy.
RowRecord WithLens(RowRecord record) {
    record.lens = kStateOn;
    return record;
}

class SerializerTemplates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(SerializerTemplates, RowKindPicksItsItems) {
    List list;
    // The row is the only one in the list, so it is serialized as row 0 below.
    list.Add(GetParam().record, 2);
    EXPECT_EQ(Ids(SerializeRow(list, 0)), GetParam().ids);
}

// Children add the expander, which comes before the spacer on a page and after it on the other
// kinds. The effect entry shares tree type 1 with the plain object; only its object type reduces
// it to spacer and caption.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SerializerTemplates,
    ::testing::Values(
        TemplateCase{"PageWithChildren", Record(ROW_PAGE, true), "expanded spacerItem caption "},
        TemplateCase{"PageAlone", Record(ROW_PAGE, false), "spacerItem caption "},
        TemplateCase{"Layer", Record(ROW_LAYER, true),
                     "spacerItem expanded thumbnail caption layerColor layerPrinted lock show "},
        TemplateCase{"EmptyLayer", Record(ROW_LAYER, false),
                     "spacerItem thumbnail caption layerColor layerPrinted lock show "},
        TemplateCase{"Group", Record(2, true), "spacerItem expanded thumbnail caption lock show "},
        // A lens without effects keeps the lens and loses the effects toggle.
        TemplateCase{"GroupWithLens", WithLens(Record(2, true)), "spacerItem expanded thumbnail caption lens lock show "},
        TemplateCase{"Object", Record(1, false), "spacerItem thumbnail caption lock show "},
        TemplateCase{"ObjectWithLens", WithLens(Record(1, false)), "spacerItem thumbnail caption lens lock show "},
        TemplateCase{"EffectEntry", Record(1, false, 44), "spacerItem caption "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SerializerItems, TogglesFollowStatesAndEnabling) {
    List list;
    RowRecord layer = Record(ROW_LAYER, false);
    layer.visibility = 5;  // hidden
    layer.lock = 7;        // locked
    // The colour sits above the low byte, which holds a separate value.
    layer.layerColor = (0x00FF00u << 8) | 7;
    list.Add(layer, 1);
    // The list already holds its own copy, so the same record can be changed and added as the
    // second row.
    layer.present = false;
    layer.layerColor = (0x00FF00u << 8) | 5;
    list.Add(layer, 1);
    const WXmlNode shown = SerializeRow(list, 0), disabled = SerializeRow(list, 1);
    EXPECT_EQ(Attr(shown, L"show", L"check"), QvoString(L"false"));
    EXPECT_EQ(Attr(shown, L"show", L"enable"), QvoString(L"true"));
    EXPECT_EQ(Attr(shown, L"show", L"showOnHot"), QvoString(L"false"));
    EXPECT_EQ(Attr(shown, L"lock", L"check"), QvoString(L"true"));
    EXPECT_EQ(Attr(shown, L"lock", L"showOnHot"), QvoString(L"false"));
    // The expected number is the colour with a full top byte, 0xFF00FF00, written as a signed
    // integer: -16711936.
    EXPECT_EQ(Attr(shown, L"layerColor", L"color"), QvoString::Format(L"%d", std::int32_t(0xFF00FF00u)));
    EXPECT_EQ(Attr(shown, L"layerColor", L"guid"), QvoString(L"8d8f4442-e8b8-4b05-bad0-eeba43cbabcd"));
    EXPECT_EQ(Attr(disabled, L"layerColor", L"check"), QvoString(L"false"));
    EXPECT_EQ(Attr(disabled, L"layerColor", L"guid"), QvoString(L"832a8d6c-17c9-49b8-8ff1-55a7322ce682"));
    for (const wchar_t* id : {L"show", L"lock", L"layerPrinted", L"layerColor", L"caption"})
        EXPECT_EQ(Attr(disabled, id, L"enable"), QvoString(L"false")) << id;
    const WXmlNode container = shown.GetFirstChild(L"container");
    EXPECT_EQ(container.GetAttribute(L"type"), QvoString(L"listItemComposite"));
    EXPECT_EQ(container.GetAttribute(L"borders"), QvoString(L"2"));
}

TEST(SerializerItems, IndentAndExpansionAndEmptyRows) {
    List list;
    // Indentation is measured from this level, so the test takes it from the manager instead of
    // fixing a number.
    const std::size_t base = QZObjectManager::GetIndentationBaseLevel();
    list.Add(Record(2, true), base);
    list.Add(Record(1, false), base + 1);
    // One level below the base gives 1.5, the base itself 0.
    EXPECT_EQ(Attr(SerializeRow(list, 1), L"spacerItem", L"scaleLayout"), QvoString(L"1.5"));
    EXPECT_EQ(Attr(SerializeRow(list, 0), L"spacerItem", L"scaleLayout"), QvoString(L"0"));
    EXPECT_EQ(Attr(SerializeRow(list, 0), L"expanded", L"check"), QvoString(L"false"));
    list.SetRowExpanded(0, true);
    EXPECT_EQ(Attr(SerializeRow(list, 0), L"expanded", L"check"), QvoString(L"true"));
    // Index 2 is just past the two rows; it yields an item without parts, as does any index in an
    // empty list.
    EXPECT_EQ(Ids(SerializeRow(list, 2)), "");
    EXPECT_EQ(Ids(SerializeRow(List(), 0)), "");
    // With rows in the list, kNoRow counts as expanded; in an empty list it does not.
    EXPECT_TRUE(IsEntryExpanded(list, kNoRow));
    EXPECT_FALSE(IsEntryExpanded(List(), kNoRow));
}

}  // namespace
