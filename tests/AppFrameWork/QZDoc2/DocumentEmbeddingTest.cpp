#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/OleStorageIO.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Ole/EmbeddedStreams.h"
#include "Win32/HResult.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

using Storage = CompoundStorage::Storage;

class DocumentEmbedding : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        source = app->CreateBlankDocument();
        target = app->CreateBlankDocument();
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
    }
    void TearDown() override {
        WQZDoc::SetYwlOleClsid(GUID_NULL);
        DocsTest::TearDown();
    }
    // A rectangle of the size whose box's centre lies at (cx, cy).
    static void AddRectangleAround(WQZDoc* document, double cx, double cy, double size = 1000) {
        CDrawModel& model = *document->GetDrawModel();
        NodeData box = SampleDrawing::Rectangle(cx - size / 2, cy - size / 2, size, size);
        box.outline = Outline();
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        model.CreateNode(model.GetActiveLayer(), box);
        ASSERT_TRUE(TRALogTransaction(t));
        document->GetTransactionMgr()->ClearHistory();
    }
    static DrawBox Area(WQZDoc* document) {
        CDrawModel& model = *document->GetDrawModel();
        return *SubtreeWorldBounds(model, model.GetActiveLayer());
    }
    static size_t Objects(WQZDoc* document) {
        return document->GetDrawModel()->GetChildren(document->GetDrawModel()->GetActiveLayer()).size();
    }

    WQZDoc* source = nullptr;
    WQZDoc* target = nullptr;
};

TEST_F(DocumentEmbedding, ASavedStorageHoldsTheDrawingAndSixteenBytesOfExtentsAndLoadsBack) {
    AddRectangleAround(source, 0, 0);
    auto storage = std::make_shared<Storage>();
    ASSERT_EQ(source->OnSaveEmbedding(storage), S_OK);
    ASSERT_TRUE(storage->HasStream(EmbeddedStreams::kDataStream));
    ASSERT_TRUE(storage->HasStream(EmbeddedStreams::kExtentsStream));
    EXPECT_EQ(storage->Stream(EmbeddedStreams::kExtentsStream)->size(), 16u);
    EXPECT_EQ(source->GetRootStorage(), nullptr) << "the save swaps the root storage only while it runs";

    ASSERT_EQ(target->OnOpenEmbedding(storage, "Embedding 1"), S_OK);
    EXPECT_EQ(Objects(target), 1u);
    EXPECT_EQ(target->GetRootStorage(), storage);
    EXPECT_TRUE(target->IsEmbedded());
    EXPECT_FALSE(target->IsModified());
    EXPECT_EQ(target->GetDocumentExtents(), source->GetDocumentExtents());
    EXPECT_EQ(target->GetDocumentExtents(), (EmbeddedStreams::Extents{-500, 500, 500, -500}));
}

TEST_F(DocumentEmbedding, WithoutStoredExtentsADrawingFurtherThanTenUnitsFromTheOriginIsCentred) {
    struct Case {
        double cx, cy;
        bool moved;
    };
    const Case cases[] = {{10, 0, false}, {-10, 10, false}, {11, 0, true}, {0, -11, true}, {5000, 7000, true}};
    for (const Case& c : cases) {
        WQZDoc* from = app->CreateBlankDocument();
        WQZDoc* to = app->CreateBlankDocument();
        AddRectangleAround(from, c.cx, c.cy);
        // The save centres too: the extents are taken out to see the load's.
        auto storage = std::make_shared<Storage>();
        ASSERT_EQ(WIOWriteTuzmarOLE2Storage(from, *storage), WIO_OK);
        ASSERT_EQ(to->OnOpenEmbedding(storage, ""), S_OK);
        const DrawBox area = Area(to);
        const double centreX = (area.minX + area.maxX) / 2, centreY = (area.minY + area.maxY) / 2;
        if (c.moved) {
            EXPECT_NEAR(centreX, 0, 1) << c.cx << "," << c.cy;
            EXPECT_NEAR(centreY, 0, 1) << c.cx << "," << c.cy;
        } else {
            EXPECT_NEAR(centreX, c.cx, 1e-6);
            EXPECT_NEAR(centreY, c.cy, 1e-6);
        }
        const EmbeddedStreams::Extents e = to->GetDocumentExtents();
        EXPECT_EQ(e.right - e.left, 1000);
    }
}

TEST_F(DocumentEmbedding, AnItemStorageIsReadWithoutBecomingTheRootAndLeavesTheDocumentModified) {
    AddRectangleAround(source, 0, 0);
    auto storage = std::make_shared<Storage>();
    ASSERT_EQ(source->OnSaveEmbedding(storage), S_OK);
    ASSERT_EQ(target->OnOpenEmbedding(storage, std::string("\x03") + "item000"), S_OK);
    EXPECT_EQ(target->GetRootStorage(), nullptr);
    EXPECT_FALSE(target->IsEmbedded());
    EXPECT_TRUE(target->IsModified());
    EXPECT_EQ(Objects(target), 1u);
}

TEST_F(DocumentEmbedding, AStorageWithoutADrawingFailsAndLeavesTheViewsPainting) {
    auto storage = std::make_shared<Storage>();
    storage->streams["Unrelated"] = "bytes";
    EXPECT_EQ(target->OnOpenEmbedding(storage, ""), E_FAIL);
    EXPECT_FALSE(target->IsPaintingInhibited());
    EXPECT_TRUE(EventsFlow());
    storage->streams[EmbeddedStreams::kDataStream] = "PK damaged";
    EXPECT_EQ(target->OnOpenEmbedding(storage, ""), E_FAIL);
    EXPECT_FALSE(target->IsPaintingInhibited());
}

TEST_F(DocumentEmbedding, TheExchangeFormKeepsItsStreamAndANewEmbeddingOverItIsLoaded) {
    const GUID exchange{0x12345678, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
    source->SetDocInstanceOleClsid(exchange);
    EXPECT_FALSE(source->IsExchangeOleClass()) << "no exchange class is known yet";
    WQZDoc::SetYwlOleClsid(exchange);
    ASSERT_TRUE(source->IsExchangeOleClass());
    AddRectangleAround(source, 0, 0);
    auto storage = std::make_shared<Storage>();
    ASSERT_EQ(source->OnSaveEmbedding(storage), S_OK);
    EXPECT_TRUE(storage->HasStream(EmbeddedStreams::kBudiStream));
    EXPECT_FALSE(storage->HasStream(EmbeddedStreams::kDataStream));

    target->SetDocInstanceOleClsid(exchange);
    target->OnNewEmbedding(storage);
    EXPECT_EQ(Objects(target), 1u) << "the storage's drawing, not an empty one";
    EXPECT_EQ(target->GetRootStorage(), storage);

    WQZDoc* fresh = app->CreateBlankDocument();
    fresh->OnNewEmbedding(std::make_shared<Storage>());
    EXPECT_EQ(Objects(fresh), 0u);
    EXPECT_TRUE(fresh->IsEmbedded());
    EXPECT_TRUE(fresh->IsModified()) << "a new storage-based drawing is not yet saved";
    EXPECT_EQ(fresh->GetDocumentExtents(), (EmbeddedStreams::Extents{-381000, 381000, 381000, -381000}));
}

}  // namespace
