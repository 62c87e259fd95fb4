// The names-or-styles page: its switches, the style list of the active
// document with the choice remembered per document, categories, and names
// that reach the list's query only as values.
#include <gtest/gtest.h>

#include "find/FindDocumentTest.h"
#include "find/ItemTexts.h"
#include "DocEngine/StyleSets.h"
#include "DocEngine/TransactionKinds.h"
#include "Styles/StyleDefinition.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/NamesOrStylesDS.h"

using namespace FindCriteria;

namespace {

// The source is a plain member and not made through a data context, so SetUp runs its
// post-construct step. No document is open at that point; tests that need styles open one first.
class NamesOrStylesDSTest : public FindDocumentTest {
public:
    void SetUp() override {
        FindDocumentTest::SetUp();
        source.RunPostConstruct();
    }
    // Needs an open document. Every style gets the same red fill, since only the names matter
    // here, and all are logged in one transaction. A failed assertion leaves only this helper, not
    // the calling test.
    void AddStyles(const std::vector<QvoString>& names) {
        std::vector<Styles::Style> styles;
        for (const QvoString& name : names) {
            Styles::Style set(Styles::StyleCategoryName, name);
            QvoString error;
            EXPECT_TRUE(Styles::ParseDefinition(L"fill.Fill_Color=FF0000", set, error)) << error.ToUtf8();
            styles.push_back(set);
        }
        ASSERT_TRUE(LogModifyStyles(document, styles, TransactionKind::kStyleModify));
    }
    NamesAndStyles& Names() { return CFindInfo::GetFindInstance(0)->namesAndStyles; }

    NamesOrStylesDS source;
};

}  // namespace

TEST_F(NamesOrStylesDSTest, SwitchesNamesAndChoices) {
    // 300 characters are written and 255 are kept; the rest is dropped without an error.
    source.SetObjectName(QvoString(300, L'n'));
    EXPECT_EQ(source.GetObjectName().GetLength(), 255u) << "cut to the field";
    source.SetFindByName(1);
    EXPECT_EQ(Names().byName, 1u);
    source.SetStyleNameOrType(L"Style_type");
    EXPECT_EQ(source.GetStyleNameOrType(), L"style_name") << "only the exact word chooses categories";
    source.SetStyleNameOrType(L"style_type");
    EXPECT_EQ(Names().styleNameOrType, 1u);
    EXPECT_EQ(source.GetStyleNameEnabled(), 0);
    // Saving depends on three things together: this mode flag, the source being bound to the
    // criteria and a criterion being on. The lines below add the binding, then take the criterion
    // away.
    CFindInfo::FindInstance()->namesOrStyles = 1;
    EXPECT_EQ(source.GetSaveEnabled(), 0) << "not bound yet";
    source.BindCriteria();
    EXPECT_EQ(source.GetSaveEnabled(), 1);
    source.SetFindByName(0);
    EXPECT_EQ(source.GetSaveEnabled(), 0);

    const std::vector<QvoString> categories = ItemTexts(source.GetStyleTypes());
    ASSERT_FALSE(categories.empty());
    // The second category is chosen by handing back its own list node, and its position must then
    // be reported as index 1.
    source.SetStyleType(source.GetStyleTypes().GetChildren(L"itemData")[1]);
    EXPECT_EQ(FindFieldText(Names().styleType), categories[1]);
    EXPECT_EQ(source.GetStyleType().GetAttribute(L"index"), L"1");
}

TEST_F(NamesOrStylesDSTest, TheStyleListRemembersTheChoicePerDocument) {
    EXPECT_FALSE(source.GetStyleNames().GetFirstChild()) << "no document, no styles";
    OpenDocument();
    AddStyles({L"Banner", L"Quote\"s [x]"});
    source.RefreshStyles();
    const std::vector<WXmlNode> items = source.GetStyleNames().GetChildren(L"itemData");
    ASSERT_EQ(items.size(), 2u) << "default styles are left out";
    EXPECT_EQ(Names().byStyle, 0u) << "bound before the list was built: the search stays as it was";
    // A second source shows the difference: it builds its first list while the document already
    // has styles, whereas the other one had asked for its list with no document open.
    NamesOrStylesDS fresh;
    fresh.RunPostConstruct();
    fresh.GetStyleNames();
    EXPECT_EQ(Names().byStyle, 1u) << "a first list with styles turns the style search on";
    EXPECT_EQ(items[0].GetAttribute(L"IsColorStyle"), L"false");
    source.SetStyleName(items[1]);
    EXPECT_EQ(FindFieldText(Names().styleName), L"Quote\"s [x]");
    // Moving away and back makes the quoted name the last choice. The quotes and brackets in it
    // would break a list query that took the name as part of its text.
    source.SetStyleName(items[0]);
    source.SetStyleName(items[1]);
    Names().further = 0;
    source.RefreshStyles();
    EXPECT_EQ(FindFieldText(Names().styleName), L"Quote\"s [x]") << "the last choice in this document, found by its name";

    // This item comes from another XML document and carries no index, so position cannot help and
    // the text has to identify the style.
    WXmlDoc loose;
    loose.LoadFromText(L"<itemData text=\"Banner\"/>");
    source.SetStyleName(loose.GetRootElement());
    EXPECT_EQ(FindFieldText(Names().styleName), L"Banner") << "an item without an index is found by its text";
}
