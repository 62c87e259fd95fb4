#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Xml/WXmlDoc.h"
#include "Xml/WXmlValueAccessor.h"

namespace {

TEST(WXmlDocTest, PlaceholderDocumentHasItsRoot) {
    WXmlDoc doc;
    QvoString error;
    ASSERT_TRUE(doc.LoadFromText(L"<?xml version='1.0'?><placeholderData/>", &error)) << error.ToUtf8();
    EXPECT_EQ(doc.GetRootElement().GetName(), L"placeholderData");
}

TEST(WXmlDocTest, BrokenTextGivesPositionAndKeepsTheOldContent) {
    WXmlDoc doc = WXmlDoc::FromText(L"<a><b/></a>");
    QvoString error;
    EXPECT_FALSE(doc.LoadFromText(L"<a>\n<b></a>", &error));
    EXPECT_TRUE(error.Contains(L"line 2")) << error.ToUtf8();
    EXPECT_EQ(doc.GetRootElement().GetName(), L"a");
    EXPECT_TRUE(doc.GetRootElement().GetFirstChild(L"b").IsValid());
}

TEST(WXmlDocTest, ChildrenAttributesAndText) {
    WXmlDoc doc = WXmlDoc::FromText(L"<menu><item id='1'>Open</item><sep/><item id='2'>Save \u00e9</item></menu>");
    WXmlNode root = doc.GetRootElement();
    std::vector<WXmlNode> items = root.GetChildren(L"item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].GetText(), L"Save \u00e9");
    EXPECT_EQ(items[0].GetAttribute(L"id"), L"1");
    EXPECT_EQ(items[0].GetAttribute(L"missing", L"none"), L"none");
    EXPECT_EQ(items[0].GetNextSibling().GetName(), L"sep");
    EXPECT_EQ(items[0].GetNextSibling(L"item"), items[1]);
    EXPECT_EQ(items[0].GetParent(), root);

    WXmlNode added = root.AppendChild(L"item");
    EXPECT_TRUE(added.SetAttribute(L"id", L"3"));
    EXPECT_TRUE(added.SetText(L"A & B"));
    EXPECT_EQ(root.ToString(), L"<menu><item id=\"1\">Open</item><sep/><item id=\"2\">Save \u00e9</item>"
                               L"<item id=\"3\">A &amp; B</item></menu>");
    EXPECT_TRUE(root.RemoveChild(added));
    EXPECT_EQ(root.GetChildren(L"item").size(), 2u);
}

TEST(WXmlDocTest, NullNodeAnswersEmptyAndRefusesChanges) {
    WXmlNode none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.GetName(), L"");
    EXPECT_FALSE(none.SetAttribute(L"a", L"b"));
    EXPECT_TRUE(none.AppendChild(L"x").IsNull());
    EXPECT_TRUE(none.SelectNodes(L"//x").empty());
}

TEST(WXmlDocTest, XPathSelectsAndReportsBadExpressions) {
    WXmlDoc doc = WXmlDoc::FromText(L"<r><p n='a'/><p n='b'/><q/></r>");
    EXPECT_EQ(doc.SelectNodes(L"/r/p").size(), 2u);
    EXPECT_EQ(doc.SelectSingleNode(L"//p[@n='b']").GetAttribute(L"n"), L"b");
    QvoString error;
    EXPECT_TRUE(doc.SelectNodes(L"//p[", &error).empty());
    EXPECT_FALSE(error.empty());
}

TEST(WXmlDocTest, BoundVariablesMatchTextWithQuotesAsText) {
    WXmlDoc doc = WXmlDoc::FromText(L"<r><p n=\"it's\"/><p n='a\"b'/><p n='x'/></r>");
    const WXmlNode root = doc.GetRootElement();
    const std::pair<const wchar_t*, size_t> cases[] = {
        {L"it's", 1}, {L"a\"b", 1}, {L"x", 1}, {L"x' or '1'='1", 0}, {L"", 0}};
    for (const auto& [text, found] : cases) {
        SCOPED_TRACE(QvoString(text).ToUtf8());
        QvoString error;
        EXPECT_EQ(root.SelectNodes(L"p[@n=$n]", {{L"n", text}}, &error).size(), found);
        EXPECT_TRUE(error.empty());
    }
    EXPECT_EQ(root.SelectSingleNode(L"p[@n=$n]", {{L"n", L"it's"}}).GetAttribute(L"n"), L"it's");
    QvoString error;
    EXPECT_TRUE(root.SelectNodes(L"p[@n=$unbound]", {{L"n", L"x"}}, &error).empty());
    EXPECT_FALSE(error.empty());
}

TEST(WXmlDocTest, NodesKeepTheirDocumentAlive) {
    WXmlNode node;
    {
        WXmlDoc doc = WXmlDoc::FromText(L"<r><kept/></r>");
        node = doc.GetRootElement().GetFirstChild();
    }
    EXPECT_EQ(node.GetName(), L"kept");
}

TEST(WXmlDocTest, CloneIsIndependentAndCopiesShareTheDocument) {
    WXmlDoc doc = WXmlDoc::FromText(L"<r a='1'><c/></r>");
    WXmlDoc shared = doc;
    WXmlDoc clone = doc.Clone();
    doc.GetRootElement().SetAttribute(L"a", L"2");
    EXPECT_EQ(shared.GetRootElement().GetAttribute(L"a"), L"2");
    EXPECT_EQ(clone.GetRootElement().GetAttribute(L"a"), L"1");

    WXmlNode shallow = doc.GetRootElement().Clone(false);
    EXPECT_EQ(shallow.GetAttribute(L"a"), L"2");
    EXPECT_TRUE(shallow.GetFirstChild().IsNull());
    WXmlNode deep = doc.GetRootElement().Clone(true);
    EXPECT_TRUE(deep.GetFirstChild(L"c").IsValid());
}

TEST(WXmlDocTest, ValueAccessorReadsAttributesAndChildText) {
    WXmlDoc doc = WXmlDoc::FromText(L"<c caption='Open'><tip>Opens</tip></c>");
    WXmlNode c = doc.GetRootElement();
    EXPECT_TRUE(WXmlValueAccessor::Exists(c, L"@caption"));
    EXPECT_FALSE(WXmlValueAccessor::Exists(c, L"@enable"));
    EXPECT_EQ(WXmlValueAccessor::GetString(c, L"tip"), L"Opens");
    EXPECT_EQ(WXmlValueAccessor::GetString(c, L"@enable", L"1"), L"1");
    WXmlDoc other = WXmlDoc::FromText(L"<t enable='AppDS.NewEnabled'/>");
    EXPECT_TRUE(c.CopyAttributeFrom(other.GetRootElement(), L"enable"));
    EXPECT_EQ(c.GetAttribute(L"enable"), L"AppDS.NewEnabled");
}

class WXmlFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("wxml-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    QvoString PathOf(const char* name) { return QvoString::FromUtf8((folder / name).string()); }
    std::filesystem::path folder;
};

TEST_F(WXmlFileTest, SavesAndLoadsAFile) {
    WXmlDoc doc = WXmlDoc::FromText(L"<dest><d name='\u00c4'/></dest>");
    QvoString error;
    ASSERT_TRUE(doc.SaveToFile(PathOf("d.xml"), &error)) << error.ToUtf8();
    WXmlDoc loaded;
    ASSERT_TRUE(loaded.LoadFromFile(PathOf("d.xml"), &error)) << error.ToUtf8();
    EXPECT_EQ(loaded.GetRootElement().GetFirstChild().GetAttribute(L"name"), L"\u00c4");
}

TEST_F(WXmlFileTest, MissingOrBrokenFileGivesAClearError) {
    WXmlDoc doc;
    QvoString error;
    EXPECT_FALSE(doc.LoadFromFile(PathOf("none.xml"), &error));
    EXPECT_TRUE(error.Contains(L"cannot open")) << error.ToUtf8();
    std::ofstream(folder / "bad.xml") << "<a><b></a>";
    EXPECT_FALSE(doc.LoadFromFile(PathOf("bad.xml"), &error));
    EXPECT_TRUE(error.Contains(L"bad.xml")) << error.ToUtf8();
    EXPECT_TRUE(error.Contains(L"XML error")) << error.ToUtf8();
}

}  // namespace
