/*
 * Checks the callbacks that clean up after bitmap effects and the one that draws an effect
 * preview. The fixture registers two test effects and builds a shape whose link group holds a
 * bitmap. Validation runs inside a transaction and reports removed objects to a worker, so the
 * tests change the shape's effects, run a callback and compare the worker's list. The preview is
 * checked by reading single samples from the image it filled.
 */
#include <gtest/gtest.h>

#include "../../platform/DocEngine/SampleDrawing.h"
#include "DocEngine/BitmapEffectSteps.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Effects/Checkerboard.h"
#include "find/BitmapEffects/BitmapEffectStyleCallbacks.h"

namespace {

const QvoString kDarken = L"test.darken";

// A rectangle with a plug-in effect group holding its bitmap, and a bitmap.
class BitmapEffectStyleCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterBitmapEffect(kDarken, [](std::vector<std::uint32_t>& pixels, int, int, const QvoString&) {
            // Halves the three upper bytes and keeps the lowest: 0xFFFFFFFF becomes 0x7F7F7FFF.
            // The mask drops the bit that the shift carries from one byte into the next.
            for (std::uint32_t& p : pixels) p = (p >> 1 & 0x7F7F7F00u) | (p & 0xFFu);
            return true;
        });
        RegisterBitmapEffect(L"test.plugin", [](std::vector<std::uint32_t>&, int, int, const QvoString&) { return true; }, true);
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        shape = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
        NodeData groupData = SampleDrawing::Object(OBJ_PLUGIN_EFFECT);
        groupData.treeType = TREE_LINK_GROUP;
        LinkRecord link;
        link.kind = LinkRecord::PluginEffect;
        // The link names its control by object id, so the shape has to be created before the
        // group.
        link.controls = {model->GetData(shape)->objectId};
        groupData.geometry.link = link;
        const WNodeHandle group = model->CreateNode(model->GetActiveLayer(), groupData);
        linked = model->CreateNode(group, SampleDrawing::Object(OBJ_BITMAP_IMAGE));
        bitmap = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Object(OBJ_BITMAP_IMAGE));
        ASSERT_TRUE(TRALogTransaction(add));
    }
    // The effect registry is not part of the document, so the effects must be taken out by hand or
    // they would stay for later tests.
    void TearDown() override {
        UnregisterBitmapEffect(kDarken);
        UnregisterBitmapEffect(L"test.plugin");
    }
    // Runs a callback inside a transaction (as the engine does) and answers
    // the objects it reported removed.
    std::vector<WNodeHandle> Removed(decltype(&ValidateBitmapEffectObject) callback, WNodeHandle node, bool withWorker) {
        TransactionWorker::WManager worker;
        TRANSACTION* step = TRACreateTransaction(&document, TransactionKind::kBitmapEffects);
        callback(&document, nullptr, &node, false, withWorker ? &worker : nullptr);
        TRALogTransaction(step);
        EXPECT_TRUE(worker.GetCreated().empty());
        return worker.GetDeleted();
    }
    void SetEffects(const WNodeHandle& node, const BitmapEffectStack& stack) {
        TRANSACTION* step = TRACreateTransaction(&document, TransactionKind::kObjectProperties);
        model->ModifyData(node, [&](NodeData& d) { SetBitmapEffects(d, stack); });
        ASSERT_TRUE(TRALogTransaction(step));
    }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle shape, linked, bitmap;
};

TEST_F(BitmapEffectStyleCallbacksTest, ObjectCallbacksRelayWhatValidationRemoves) {
    const std::vector<WNodeHandle> none;
    EXPECT_EQ(Removed(ValidateBitmapEffectObject, bitmap, true), none) << "a bitmap is validated directly";
    EXPECT_EQ(Removed(ValidateBitmapEffectObject, shape, false), none) << "no worker: nothing";
    EXPECT_TRUE(CDrawModel::IsAlive(linked));

    // From here the shape carries an effect, which is what keeps the linked bitmap through both
    // callbacks. At the start it had none, and only the absent worker prevented the removal.
    SetEffects(shape, {{L"test.plugin", L"", true}});
    EXPECT_EQ(Removed(ValidateBitmapEffectObjectWithPlugins, shape, true), none)
        << "a plug-in effect with its link group is left alone";
    EXPECT_EQ(Removed(ValidateBitmapEffectObject, shape, true), none) << "effects still lie on it";

    // With the effects gone the link group's bitmap has lost its purpose. The bitmap is what gets
    // reported, not the group around it.
    SetEffects(shape, {});
    EXPECT_EQ(Removed(ValidateBitmapEffectObjectWithPlugins, shape, true), std::vector<WNodeHandle>{linked});
    EXPECT_FALSE(CDrawModel::IsAlive(linked));
}

TEST_F(BitmapEffectStyleCallbacksTest, APreviewDrawsTheEffectsOverTheCheckerboard) {
    // The deleter frees the image even when an assertion ends the test early.
    std::unique_ptr<RIPSampleImage, void (*)(RIPSampleImage*)> image(RIPCreateSampleImage(RIP_TYPE_RGB, 16, 16, 1, 1),
                                                                     RIPDestroyImage);
    const Styles::Style style = BitmapEffectsToStyle({{kDarken, L"", true}});
    ASSERT_TRUE(RenderBitmapEffectPreview(&document, &style, image.get(), nullptr));
    // A light square at the bottom left, a grey one beside it, both halved.
    EXPECT_EQ(RIPGetSampleRow(image.get(), 0)[0], 0x7F);
    // A pixel takes three samples, so this is the first pixel of the second square; the square
    // must be narrower than the 16 pixel row. Its grey of 0xCC is halved to 0x66.
    EXPECT_EQ(RIPGetSampleRow(image.get(), 0)[3 * kCheckerSquare], 0x66);

    const Styles::Style unknown = BitmapEffectsToStyle({{L"nobody.registered", L"", true}});
    EXPECT_FALSE(RenderBitmapEffectPreview(&document, &unknown, image.get(), nullptr)) << "no effect ran";
    // The image still held 0x7F from the first preview, so 0xFF proves that the checkerboard is
    // painted anew even when the preview then fails.
    EXPECT_EQ(RIPGetSampleRow(image.get(), 0)[0], 0xFF) << "the checkerboard alone";
    EXPECT_FALSE(RenderBitmapEffectPreview(&document, nullptr, image.get(), nullptr));
    EXPECT_FALSE(RenderBitmapEffectPreview(&document, &style, nullptr, nullptr));
}

}  // namespace
