// A drawing of the 1.0 format (tests/fixtures/native/every-kind-1.0.pxa,
// its document.xml beside it) loads converted into today's model.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "DrawingComparison.h"
#include "SampleDrawing.h"

namespace {

// Version 1's unit: 96 to the inch.
constexpr double k1 = kUnitsPerInch / 96;

const std::string kFixtures = std::string(QZ_SOURCE_DIR) + "/tests/fixtures/native/";

class NativeLegacyFile : public ::testing::Test {
protected:
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    void SetUp() override {
        ASSERT_EQ(WIOReadTuzmarFile(&document, QvoString::FromUtf8(kFixtures + "every-kind-1.0.pxa")), WIO_OK)
            << WIOGetLastErrorText().ToUtf8();
        model = document.GetDrawModel();
    }
    // The n-th child (from 1) of the node.
    WNodeHandle Child(const WNodeHandle& node, size_t n) const {
        const std::vector<WNodeHandle> children = model->GetChildren(node);
        return n <= children.size() ? children[n - 1] : WNodeHandle();
    }
    const NodeData& Data(const WNodeHandle& node) const { return *model->GetData(node); }
};

TEST_F(NativeLegacyFile, TheFixtureHoldsTheDocumentXmlBesideIt) {
    std::string xml, error;
    ASSERT_TRUE(NativeContainer::ReadDocumentXml(kFixtures + "every-kind-1.0.pxa", xml, error)) << error;
    std::ifstream in(kFixtures + "every-kind-1.0.xml", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(xml, text.str());
}

TEST_F(NativeLegacyFile, PagesLayersAndDocumentValuesComeAsTheyWere) {
    EXPECT_EQ(document.GetKeywords(), L"old; converted");
    EXPECT_EQ(document.GetNotes(), L"Written by the 1.0 writer");
    EXPECT_EQ(model->GetData(model->GetRoot())->properties->at(L"style:paragraph:Body"), L"font=Sans;size=10");
    EXPECT_EQ(model->GetPageSize(model->GetRoot()), CDrawModel(CDrawModel::EmptyTag{}).GetPageSize(WNodeHandle()))
        << "the document's page size stays the new drawing's";
    ASSERT_EQ(model->GetPageCount(), 2);
    const WNodeHandle guides = Child(model->GetMasterPage(), 1);
    EXPECT_TRUE(Data(guides).master);
    EXPECT_EQ(GuidToString(Data(guides).layerId), L"{6F1D2B3C-4A5E-4F60-8172-93A4B5C6D7E8}");
    const NodeData& guideline = Data(Child(guides, 1));
    EXPECT_EQ(guideline.objectType, OBJ_GUIDELINE);
    EXPECT_DOUBLE_EQ(guideline.geometry.x, 3 * k1);
    EXPECT_EQ(guideline.geometry.angle, 45);
    EXPECT_TRUE(guideline.matrix.IsIdentity());
    const WNodeHandle top = Child(model->GetPage(2), 1);
    EXPECT_EQ(model->GetActiveLayer(), top);
    EXPECT_EQ(Data(top).flags, 0u) << "absent flags are none";
    EXPECT_EQ(*Data(Child(model->GetPage(1), 1)).unknownXml, std::vector<std::string>{"<shadow dx=\"1\" dy=\"2\"/>"});
}

TEST_F(NativeLegacyFile, ObjectsAreConvertedIntoTheirRecords) {
    const WNodeHandle layer = Child(model->GetPage(1), 1);
    const NodeData& box = Data(Child(layer, 1));
    EXPECT_EQ(box.objectType, OBJ_RECTANGLE);
    EXPECT_EQ(box.name, L"Box");
    // "a b c d e f" = "0.5 0.25 -0.25 2 100.125 -3": x' = a*x + c*y + e, y' = b*x + d*y + f;
    // lengths and moves were in 96 units to the inch.
    EXPECT_EQ(box.matrix, MATRIX::FromRecord(0.5, -0.25, 100.125 * k1, 0.25, 2, -3 * k1));
    EXPECT_DOUBLE_EQ(box.geometry.x, 1.5 * k1);
    EXPECT_DOUBLE_EQ(box.geometry.h, 20 * k1);
    EXPECT_EQ(box.geometry.radii, (std::array<double, 4>{2 * k1, 2 * k1, 2 * k1, 2 * k1}));
    EXPECT_EQ(box.fill, Fill::Uniform(0x3366cc));
    EXPECT_EQ(box.outline, Outline::Solid(0.5 * k1, 0x102030));
    EXPECT_EQ(box.properties->at(L"Tag"), L"kept");

    const NodeData& ellipse = Data(Child(layer, 2));
    EXPECT_EQ(ellipse.objectType, OBJ_ELLIPSE);
    EXPECT_EQ(ellipse.flags, unsigned(NODE_HIDDEN | NODE_LOCKED));
    EXPECT_DOUBLE_EQ(ellipse.geometry.x, -2 * k1);  // centre 5, 6 and radii 7, 0.125
    EXPECT_DOUBLE_EQ(ellipse.geometry.y, 5.875 * k1);
    EXPECT_DOUBLE_EQ(ellipse.geometry.w, 14 * k1);
    EXPECT_DOUBLE_EQ(ellipse.geometry.h, 0.25 * k1);
    EXPECT_TRUE(ellipse.fill.IsNone());

    const WNodeHandle group = Child(layer, 3);
    EXPECT_EQ(Data(group).treeType, TREE_GROUP);
    EXPECT_EQ(Data(group).matrix, MATRIX::Translation(10 * k1, 20 * k1));
    const NodeData& curve = Data(Child(group, 1));
    ASSERT_EQ(curve.geometry.path.size(), 8u);
    EXPECT_EQ(curve.geometry.path.SubpathCount(), 2);
    EXPECT_TRUE(curve.geometry.path.AllClosed()) << "closed=\"1\" closes every subpath";
    EXPECT_TRUE(curve.geometry.path.nodes()[4].closes);
    EXPECT_EQ(curve.geometry.path.nodes()[2].kind, CurveNode::Control);
    const NodeData& text = Data(Child(group, 2));
    EXPECT_EQ(text.objectType, OBJ_PARAGRAPH_TEXT);
    EXPECT_EQ(text.geometry.text->text, L"Grüße, 世界");
    EXPECT_DOUBLE_EQ(text.geometry.text->base.size, 14 * 0.75) << "its size in points";
    EXPECT_EQ(text.geometry.text->base.font, L"Sans");

    const NodeData& bitmap = Data(Child(layer, 4));
    EXPECT_EQ(bitmap.objectType, OBJ_BITMAP_IMAGE);
    EXPECT_EQ(bitmap.matrix, MATRIX::Scaling(2, 2));
    EXPECT_EQ(bitmap.geometry.bitmap->pixelWidth, 2);
    EXPECT_EQ(bitmap.geometry.bitmap->pixels.get(), (std::vector<std::uint32_t>{0xff0000ff, 0x00ff0080}));

    std::set<std::uint32_t> ids;
    for (WNodeHandle node = model->GetRoot(); node; node = model->GetNextInTree(node, model->GetRoot()))
        if (!IsStructuralTreeType(Data(node).treeType)) {
            EXPECT_TRUE(ids.insert(Data(node).objectId).second);
        }
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_FALSE(ids.contains(0u)) << "every object gets its identifier";
}

TEST_F(NativeLegacyFile, SavesAsTodaysVersionAndComesBackTheSame) {
    SampleDrawing::TempFolder folder;
    const QvoString path = folder.File("converted.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK);
    EXPECT_NE(DocumentToCanonicalXml(&document).find("<document version=\"2.0\""), std::string::npos);
    CDrawlibDoc again;
    ASSERT_EQ(WIOReadTuzmarFile(&again, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    EXPECT_EQ(DrawingComparison::FirstDifference(*model, *again.GetDrawModel()), "");
}

}  // namespace
