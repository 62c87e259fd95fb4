/*
 * Exercises a document's preset utilities, which turn a preset file into a new object in that
 * document. WriteSamples saves a one-object document at the path of a kind, and Create requests an
 * object of that kind inside a transaction, so a test writes the file first and then asks. A
 * refused request shows as a null handle. The last case works without the fixture, to let a
 * reference outlive its holder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "services/Presets/DrawPresetManager.h"
#include "services/Presets/SpNodeManager.h"

namespace {

class SpNodeManagerTest : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        OpenDocument();
    }

    // Writes a sample file for the kind holding one object of the type.
    void WriteSamples(std::uint32_t kind, ObjectType type) {
        // The sample lives in a document of its own, so the fixture's document stays as it was.
        CDrawlibDoc samples;
        samples.OnNewDocument();
        CDrawModel& model = *samples.GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(&samples, 1, L"Sample");
        NodeData data;
        data.objectType = type;
        data.geometry.w = data.geometry.h = 1000;
        model.CreateNode(model.GetActiveLayer(), data);
        TRALogTransaction(t);
        const QvoString path = GetPresetFolderPath(kind);
        std::filesystem::create_directories(std::filesystem::path(path.ToUtf8()).parent_path());
        ASSERT_EQ(WIOSaveTuzmarFile(&samples, path), WIO_OK);
    }

    WNodeHandle Create(std::uint32_t kind) {
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Preview");
        const WNodeHandle made = document->GetPresetUtils()->CreatePresetObject(kind);
        TRALogTransaction(t);
        return made;
    }
};

TEST_F(SpNodeManagerTest, ACallersReleaseLeavesTheDocumentsManager) {
    IDrawPresetUtils* utils = document->GetPresetUtils();
    void* asked = nullptr;
    ASSERT_EQ(utils->QueryInterface(IID_IDrawPresetUtils, &asked), S_OK);
    // QueryInterface raised the count from one to two, so this Release brings it back to one.
    EXPECT_EQ(utils->Release(), 1u);  // the document's reference stays
    // asked still holds the pointer of the first query, so the null check after this shows that a
    // failed query clears it.
    EXPECT_EQ(utils->QueryInterface(IID_IDrawPresetManager, &asked), E_NOINTERFACE);
    EXPECT_EQ(asked, nullptr);
}

TEST_F(SpNodeManagerTest, TheFileIsReadOnceAndEveryRequestGetsItsOwnCopy) {
    WriteSamples(kEffectContour, OBJ_RECTANGLE);
    const WNodeHandle first = Create(kEffectContour);
    ASSERT_FALSE(first.IsNull());
    std::filesystem::remove(GetPresetFolderPath(kEffectContour).ToUtf8());  // the cache answers now
    const WNodeHandle second = Create(kEffectContour);
    ASSERT_FALSE(second.IsNull());
    EXPECT_NE(first, second);
    EXPECT_EQ(document->GetDrawModel()->GetParent(second), document->GetDrawModel()->GetActiveLayer());
}

TEST_F(SpNodeManagerTest, MissingFilesUnsuitableObjectsAndOtherKindsGiveNothing) {
    EXPECT_TRUE(Create(kEffectDropShadow).IsNull());  // no file
    WriteSamples(kEffectExtrude, OBJ_BITMAP_IMAGE);     // a bitmap cannot be extruded
    EXPECT_TRUE(Create(kEffectExtrude).IsNull());
    EXPECT_TRUE(Create(7).IsNull());
    auto* manager = static_cast<CSpNodeManager*>(document->GetPresetUtils());
    // None of the three refusals may leave a cache entry, not even the bitmap file that was there
    // to read.
    EXPECT_EQ(manager->GetCachedCount(), 0u);
    // Outside an open step nothing is made.
    WriteSamples(kEffectDropShadow, OBJ_ELLIPSE);
    // Called directly because Create would open a transaction; the ellipse file exists, so its
    // absence cannot explain the null handle.
    EXPECT_TRUE(document->GetPresetUtils()->CreatePresetObject(kEffectDropShadow).IsNull());
}

TEST(DocumentPresetUtilsTest, AReferenceKeptPastTheDocumentFindsNoDocument) {
    CDrawlibDoc document;
    document.OnNewDocument();
    CSpNodeManager* kept = nullptr;
    {
        DocumentPresetUtils held(&document);
        kept = held.get();
        // This second reference keeps the manager alive when held goes out of scope, so the final
        // Release must return 0.
        kept->AddRef();
    }
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Preview");
    EXPECT_TRUE(kept->CreatePresetObject(kEffectDropShadow).IsNull());
    TRALogTransaction(t);
    EXPECT_EQ(kept->Release(), 0u);
}

}  // namespace
