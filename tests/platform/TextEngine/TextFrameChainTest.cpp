#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "TextEngine/TextQueries.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// Paragraph frames linked by the identifiers of their neighbours.
class TextFrameChain : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
    }
    // Frames with the identifiers 1..n; links[i]: the ids of its previous and next frames (0: none).
    std::vector<WNodeHandle> Frames(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& links) {
        std::vector<WNodeHandle> frames;
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Frames");
        for (const auto& [previous, next] : links) {
            NodeData data;
            data.objectType = OBJ_PARAGRAPH_TEXT;
            data.objectId = std::uint32_t(frames.size() + 1);
            data.geometry.w = data.geometry.h = 1000;
            data.geometry.text.edit().previousFrame = previous;
            data.geometry.text.edit().nextFrame = next;
            frames.push_back(model->CreateNode(model->GetActiveLayer(), data));
        }
        TRALogTransaction(t);
        return frames;
    }
    std::vector<WNodeHandle> Walk(const WNodeHandle& from) {
        std::vector<WNodeHandle> chain;
        for (WNodeHandle f = TUSRGetFirstTextFrame(from); f && chain.size() < 10; f = TUSRGetNextTextFrame(f)) chain.push_back(f);
        return chain;
    }
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
};

}  // namespace

TEST_F(TextFrameChain, FramesFollowTheirMutualLinks) {
    // 1 -> 2 -> 3, each linked both ways.
    const std::vector<WNodeHandle> f = Frames({{0, 2}, {1, 3}, {2, 0}});
    EXPECT_EQ(Walk(f[2]), f);
    EXPECT_EQ(TUSRGetPrevTextFrame(f[2]), f[1]);
    EXPECT_EQ(TUSRGetPrevTextFrame(f[0]), WNodeHandle());
    EXPECT_EQ(TUSRGetNextTextFrame(f[2]), WNodeHandle());
}

TEST_F(TextFrameChain, BrokenAndCircularLinksEnd) {
    // 1 names 2 as next, but 2 names nobody back; 3 and 4 link round; 5 names a missing frame.
    const std::vector<WNodeHandle> f = Frames({{0, 2}, {0, 0}, {4, 4}, {3, 3}, {0, 9}});
    EXPECT_EQ(Walk(f[0]), (std::vector<WNodeHandle>{f[0]}));
    EXPECT_EQ(TUSRGetFirstTextFrame(f[1]), f[1]);
    EXPECT_EQ(Walk(f[2]).size(), 2u) << "round once, then the end";
    EXPECT_EQ(Walk(f[4]), (std::vector<WNodeHandle>{f[4]}));
}
