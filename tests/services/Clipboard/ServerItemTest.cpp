/*
 * Follows a copied drawing from the selection to the bytes of each clipboard format and back into
 * a document. CDrawSrvrItem clones the selection with MakeClipboardClone, and a data source made
 * from the item offers the formats and calls OnRenderData when a block is first wanted. The tests
 * either copy through CopyObjectToClipboard or drive an item directly; in that case the clone must
 * be made first, unless the document itself is to be rendered. The paste tests feed a single
 * format into a second document and compare shape, size and colours. The last group checks plain
 * rules that need no document.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../../platform/DocEngine/SampleDrawing.h"
#include "../../platform/DocEngine/UnitLiterals.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "CommonUtil/TaskProgress.h"
#include "DocEngine/MetafilePlayer.h"
#include "Ole/EmbeddedStreams.h"
#include "Tools/ObjectGeometry.h"
#include "services/Clipboard/ClipboardRenderers.h"
#include "services/Clipboard/DrawSrvrItem.h"
#include "services/Clipboard/OleDrag.h"
#include "services/Clipboard/WClipboardManager.h"

namespace {

using namespace unit_literals;
using namespace QvoClip;

class ServerItem : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override {
        // Emptied while the document that the data may still render from exists.
        EmptyClipboard();
        DocsTest::TearDown();
    }
    // Each call is a transaction of its own. Selecting adds to the selection, so two calls with
    // the default leave both objects selected.
    WNodeHandle Add(const NodeData& data, bool select = true) {
        CDrawModel& model = *document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
        const WNodeHandle node = model.CreateNode(model.GetActiveLayer(), data);
        TRALogTransaction(t);
        if (select) model.Select(node);
        return node;
    }
    static NodeData Text(const wchar_t* words) {
        NodeData data = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
        data.geometry.text.edit().text = words;
        data.geometry.text.edit().base.font = L"Sans";
        data.geometry.text.edit().base.size = 12;
        return data;
    }
    // Call this only after a successful copy: it follows the manager's item without checking that
    // there is one.
    WClipDataSource& Held() { return *app->GetClipboardManager()->GetItem()->server; }

    WQZDoc* document = nullptr;
};

TEST_F(ServerItem, CopyOffersItsFormatsInOrderAndRendersEachOnce) {
    Add(SampleDrawing::Rectangle(1_in, 1_in, 1_in, 2_in));
    ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
    const std::shared_ptr<const DataObject> data = GetClipboardDataObject();
    ASSERT_TRUE(data);
    const std::vector<UINT> expected = {formats::Tessaline(),        formats::AppDescriptor(), formats::BUDI64(),
                                        formats::BUDI32(),           formats::EmbedSource(),   formats::ObjectDescriptor(),
                                        formats::EnhancedMetafile(), formats::DIB()};
    EXPECT_EQ(data->GetFormats(), expected);  // no text: the copy is not all text; no link: the document has no file

    CDrawSrvrItem& item = *Held().GetItem();
    EXPECT_EQ(item.RenderCount(formats::EnhancedMetafile()), 0);  // nothing rendered by the copy itself
    // The first request renders the block and the data object keeps it, so the second gives the
    // same pointer and the count stays at 1.
    const Bytes* first = data->GetData(formats::EnhancedMetafile());
    const Bytes* again = data->GetData(formats::EnhancedMetafile());
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(item.RenderCount(formats::EnhancedMetafile()), 1);
    for (UINT format : {formats::BUDI64(), formats::DIB(), formats::EmbedSource()}) EXPECT_TRUE(data->GetData(format));
}

TEST_F(ServerItem, TextIsOfferedOnlyWhenEveryCopiedObjectIsText) {
    const WNodeHandle text = Add(Text(L"fox"));
    ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
    const Bytes* plain = GetClipboardDataObject()->GetData(formats::Text());
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, (Bytes{'f', 'o', 'x', 0}));
    const Bytes* wide = GetClipboardDataObject()->GetData(formats::UnicodeText());
    ASSERT_TRUE(wide);
    EXPECT_EQ(ReadUtf16Text(*wide), QvoString(L"fox"));

    Add(SampleDrawing::Rectangle(0, 0, 1_in, 1_in));
    // The rectangle is still selected besides the text, so the copy is no longer all text.
    document->GetDrawModel()->Select(text);
    ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
    EXPECT_FALSE(GetClipboardDataObject()->IsDataAvailable(formats::Text()));
}

TEST_F(ServerItem, RequestsWithAnotherIndexFailAndAFailedRenderingFailsTheRest) {
    Add(SampleDrawing::Rectangle(0, 0, 1_in, 1_in));
    auto item = std::make_shared<CDrawSrvrItem>(document);
    ASSERT_EQ(item->MakeClipboardClone(), 1);
    // In OLE, index -1 means the whole object. The item renders these formats for -1 and refuses
    // the same formats for 0.
    for (UINT format : {formats::BUDI64(), formats::EnhancedMetafile(), formats::DIB(), formats::EmbedSource()}) {
        EXPECT_FALSE(item->OnRenderData(format, 0)) << format;
        EXPECT_TRUE(item->OnRenderData(format, -1)) << format;
    }

    auto orphan = std::make_shared<CDrawSrvrItem>(nullptr);  // nothing to render from
    const std::shared_ptr<WClipDataSource> source = orphan->CreateClipDataSource(false, std::nullopt, std::nullopt);
    EXPECT_FALSE(source->GetDataObject()->GetData(formats::BUDI64()));
    EXPECT_TRUE(source->RenderFailed());
    // After one failure the data source refuses the next format without asking the item to render
    // it, so the render count stays 0.
    EXPECT_FALSE(source->GetDataObject()->GetData(formats::EnhancedMetafile()));
    EXPECT_EQ(orphan->RenderCount(formats::EnhancedMetafile()), 0);
}

TEST_F(ServerItem, CloneAndDataSourceReportTheirProgressToTheEndFailedOrNot) {
    QvoUtl::ITaskProgressMgr& manager = QvoUtl::ITaskProgressMgr::GetInst();
    QvoUtl::ITaskProgress* progress = manager.Create(document, 0);
    std::vector<int> seen;
    // The manager is shared, so the observer keeps the values of this one progress only. It refers
    // to locals of the test and must be removed before they go.
    manager.SetProgressObserver([&](QvoUtl::ITaskProgress& p) {
        if (&p == progress) seen.push_back(p.GetProgress());
    });
    auto item = std::make_shared<CDrawSrvrItem>(document);
    EXPECT_EQ(item->MakeClipboardClone(), 0);  // nothing selected: it still ends
    EXPECT_EQ(seen, (std::vector<int>{}));     // no sink attached yet
    item->SetProgress(progress);
    EXPECT_EQ(item->MakeClipboardClone(), 0);
    EXPECT_EQ(seen, (std::vector<int>{40, 100}));
    Add(SampleDrawing::Rectangle(0, 0, 1_in, 1_in));
    seen.clear();
    ASSERT_EQ(item->MakeClipboardClone(), 1);
    item->CreateClipDataSource(false, std::nullopt, std::nullopt);
    // The clone reports 40 and 100, the data source 15 and 100. The clone gave the same pair above
    // when nothing was selected and it answered 0.
    EXPECT_EQ(seen, (std::vector<int>{40, 100, 15, 100}));
    manager.SetProgressObserver({});
    manager.Release(progress);
}

TEST_F(ServerItem, EmbedSourceHoldsTheDrawingAndItsExtents) {
    Add(SampleDrawing::Rectangle(0, 0, 1_in, 1_in));
    auto item = std::make_shared<CDrawSrvrItem>(document);
    ASSERT_EQ(item->MakeClipboardClone(), 1);
    const std::optional<Bytes> bytes = item->OnRenderData(formats::EmbedSource());
    ASSERT_TRUE(bytes);
    std::string error;
    // The block is a complete compound storage, so it must open by itself before its data stream
    // and extents can be looked up.
    const std::optional<CompoundStorage::Storage> storage =
        CompoundStorage::ReadFromBuffer(std::string(bytes->begin(), bytes->end()), error);
    ASSERT_TRUE(storage) << error;
    EXPECT_TRUE(storage->HasStream(EmbeddedStreams::kDataStream));
    const std::optional<EmbeddedStreams::Extents> extents = EmbeddedStreams::ReadExtents(*storage);
    ASSERT_TRUE(extents);
    EXPECT_LT(extents->left, extents->right);
}

TEST_F(ServerItem, CopyAndPasteThroughTheEnhancedMetafileKeepTheShapeAndColours) {
    NodeData box = SampleDrawing::Rectangle(1_in, 1_in, 2_in, 1_in);
    box.fill = Fill::Uniform(0xFF0000);
    box.outline = Outline::Solid(0.02_in, 0x0000FF);
    Add(box);
    ASSERT_TRUE(CopyObjectToClipboard(document, 0, nullptr));
    // Points to the block that the clipboard's data object keeps; the bytes are copied into a new
    // object below.
    const Bytes* emf = GetClipboardDataObject()->GetData(formats::EnhancedMetafile());
    ASSERT_TRUE(emf);

    WQZDoc* target = app->CreateBlankDocument();
    // An object with this one format makes sure that the paste can't fall back on another format
    // of the copy.
    auto only = std::make_shared<DataObject>(true);
    only->SetData(formats::EnhancedMetafile(), *emf);
    ASSERT_TRUE(PasteClipboardDataByFormat(target, formats::EnhancedMetafile(), DataPtr(only), DocumentPoint{0, 0}));
    CDrawModel& model = *target->GetDrawModel();
    const std::vector<WNodeHandle> pasted = model.GetChildren(model.GetActiveLayer());
    ASSERT_EQ(pasted.size(), 1u);
    const NodeData* data = model.GetData(pasted[0]);
    ASSERT_TRUE(data);
    // The metafile does not bring back the object type: the rectangle returns as a curve of the
    // same shape.
    EXPECT_EQ(data->objectType, OBJ_CURVE);
    EXPECT_EQ(data->fill, Fill::Uniform(0xFF0000));
    EXPECT_EQ(data->outline.color, MakeRgbColorSpec(0x0000FF));
    EXPECT_NEAR(data->outline.width, 0.02_in, 1);
    const std::optional<DocumentRect> bounds = ObjectsBounds(model, pasted);
    ASSERT_TRUE(bounds);
    // One thousandth of 2 inches is 508 units, about 0.05 mm. The centre may be off by 100 units,
    // which is 0.01 mm.
    EXPECT_NEAR(bounds->Width(), 2_in, 0.001 * 2_in);
    EXPECT_NEAR(bounds->Height(), 1_in, 0.001 * 1_in);
    EXPECT_NEAR((bounds->left + bounds->right) / 2, 0, 100);  // centred on the paste point
    EXPECT_EQ(target->GetTransactionMgr()->GetUndoNames().size(), 1u);  // one step
}

TEST_F(ServerItem, TheMetafilePictureCarriesTheSizeAndPastesBackAtIt) {
    NodeData box = SampleDrawing::Rectangle(1_in, 1_in, 2_in, 1_in);
    box.fill = Fill::Uniform(0xFF0000);
    Add(box);
    auto item = std::make_shared<CDrawSrvrItem>(document);
    ASSERT_EQ(item->MakeClipboardClone(), 1);
    const std::optional<Bytes> block = item->OnRenderData(formats::MetafilePicture());
    ASSERT_TRUE(block);
    const std::optional<MetafilePicture> picture = ReadMetafilePicture(*block);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->mappingMode, 8);
    // With 254000 units to the inch this is 515620 / 100 = 5156, the rest being cut off by
    // whole-number division.
    EXPECT_EQ(picture->xExt, (508000 + 2 * 3810) / 100);  // the drawing and the margin, in hundredths of a millimetre
    EXPECT_TRUE(item->GetMetafileData());

    WQZDoc* target = app->CreateBlankDocument();
    auto only = std::make_shared<DataObject>(true);
    only->SetData(formats::MetafilePicture(), *block);
    ASSERT_TRUE(PasteClipboardDataByFormat(target, formats::MetafilePicture(), DataPtr(only), std::nullopt));
    CDrawModel& model = *target->GetDrawModel();
    const std::vector<WNodeHandle> pasted = model.GetChildren(model.GetActiveLayer());
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(model.GetData(pasted[0])->fill, Fill::Uniform(0xFF0000));
    const std::optional<DocumentRect> bounds = ObjectsBounds(model, pasted);
    ASSERT_TRUE(bounds);
    // The tolerance is 2540 units, less than the 7620 of both margins together, so a shape
    // stretched to the size that includes the margins would fail.
    EXPECT_NEAR(bounds->Width(), 2_in, 0.005 * 2_in);
    EXPECT_NEAR(bounds->Height(), 1_in, 0.005 * 1_in);
}

TEST_F(ServerItem, AnEmptySelectionRendersTheOneInchSquareWithItsMargin) {
    const CDrawModel& model = *document->GetDrawModel();
    const OleItemRect area = ComputeRenderArea(model, model.GetActivePage(), true);
    // Half an inch is 127000 units and the margin 3810, which gives 130810 each way from the
    // origin. The frame below counts in hundredths of a millimetre: 261620 / 100 = 2616 across.
    EXPECT_EQ(area, (OleItemRect{-130810, 130810, 130810, -130810}));
    const std::optional<Bytes> emf = RenderEnhancedMetafile(true, model, model.GetActivePage());
    ASSERT_TRUE(emf);
    const std::optional<MetafileRect> frame = ReadEnhancedMetafileFrame(*emf);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->right - frame->left, 2616);
}

TEST_F(ServerItem, AnItemNamedForAPageRendersThatPage) {
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Pages");
    // The blank document brings the first page, so the page inserted at index 2 is the third. Item
    // names count from 1, which makes it Page:3.
    model.InsertPage(1);
    const WNodeHandle third = model.InsertPage(2);
    const WNodeHandle box = model.CreateNode(model.GetFirstChild(third), SampleDrawing::Rectangle(0, 0, 1_in, 1_in));
    TRALogTransaction(t);
    ASSERT_FALSE(box.IsNull());
    CDrawSrvrItem item(document);  // no clone: the document itself is rendered
    const std::optional<OleItemRect> onThird = ComputeDisplayArea(model, third, false);
    ASSERT_TRUE(onThird);
    item.SetItemName(L"Page:3");
    EXPECT_EQ(item.ComputeExtents(false), *onThird);
    for (const wchar_t* whole : {L"Page:0", L"Page:", L"Page3"}) {
        item.SetItemName(whole);
        EXPECT_NE(item.ComputeExtents(false), *onThird) << whole;  // the active page, which draws nothing
    }
}

TEST(ServerItemRules, ExtentsComeFromTheDrawingThePageOrTheThreeInchSquare) {
    // The flat rectangle has no height, so it does not count as a drawing and the page is used.
    // With neither, the square reaches 381000 units, or 1.5 inches, each way from the origin.
    const OleItemRect drawing{0, 10, 10, 0}, page{-5, 5, 5, -5}, flat{0, 0, 10, 0};
    EXPECT_EQ(ChooseItemExtents(drawing, page), drawing);
    EXPECT_EQ(ChooseItemExtents(flat, page), page);
    EXPECT_EQ(ChooseItemExtents(std::nullopt, std::nullopt), (OleItemRect{-381000, 381000, 381000, -381000}));
}

TEST(ServerItemRules, AnItemNameSelectsAPageOnlyInItsOwnForm) {
    // 0 means that no page is chosen. The number must follow the colon and end the name, so
    // Page:3x gives 0 and not 3.
    const std::pair<const wchar_t*, long> cases[] = {
        {L"Page:3", 3}, {L"Page:0", 0}, {L"Page:", 0}, {L"Page3", 0}, {L"Page:3x", 0}, {L"", 0}};
    for (const auto& [name, page] : cases) EXPECT_EQ(CDrawSrvrItem::PageOfItemName(name), page) << name;
}

TEST(ServerItemRules, ObjectDescriptorCarriesClassSizeOffsetAndStatus) {
    const GUID clsid{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
    const Bytes b = MakeObjectDescriptor(clsid, OleItemSize{100, 200}, OleItemSize{3, 4}, 32, L"T", L"src");
    auto u32 = [&](size_t at) { return std::uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24); };
    // The offsets are those of the Windows OBJECTDESCRIPTOR: total size at 0, class at 4, extents
    // at 24, grab offset at 32 and status at 40. The value at 48 is itself an offset, counted from
    // the start of the block, to the zero-terminated source name.
    EXPECT_EQ(u32(0), b.size());
    EXPECT_EQ(std::memcmp(b.data() + 4, &clsid, 16), 0);
    EXPECT_EQ(u32(24), 100u);
    EXPECT_EQ(u32(28), 200u);
    EXPECT_EQ(u32(32), 3u);
    EXPECT_EQ(u32(36), 4u);
    EXPECT_EQ(u32(40), 32u);
    EXPECT_EQ(ReadUtf16Text(Bytes(b.begin() + u32(48), b.end())), QvoString(L"src"));
}

}  // namespace
