// The index finds the objects that can give a guide: on random drawings the
// search through it ends exactly as the walk over every object does.
#include <gtest/gtest.h>

#include <random>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "snapping/AlignmentGuides/AlignmentTargets.h"
#include "tests/platform/DocEngine/SampleDrawing.h"

namespace {

// A drawing of rectangles on a 2000 by 2000 area, a fifth of them in
// groups of three, some on a hidden layer.
std::unique_ptr<CDrawlibDoc> RandomDrawing(std::mt19937& random, int objects) {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document.get(), 2, L"Objects");
    std::uniform_int_distribution<int> at(0, 2000), size(1, 300), kind(0, 9);
    const WNodeHandle page = model.GetActivePage();
    const WNodeHandle hidden = model.CreateLayer(page, L"Hidden");
    model.ModifyData(hidden, [](NodeData& data) { data.flags |= NODE_HIDDEN; });
    const WNodeHandle layer = model.GetActiveLayer();
    for (int i = 0; i < objects; ++i) {
        const int k = kind(random);
        auto rectangle = [&] { return SampleDrawing::Rectangle(at(random), at(random), size(random), size(random)); };
        if (k < 2) {
            const WNodeHandle group = model.CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
            for (int j = 0; j < 3; ++j) model.CreateNode(group, rectangle());
        } else {
            model.CreateNode(k == 2 ? hidden : layer, rectangle());
        }
    }
    TRALogTransaction(t);
    return document;
}

// What a search ends with, to compare.
struct Outcome {
    std::int64_t bestX, bestY, bestAngle;
    std::vector<std::vector<std::uint64_t>> lists;
    bool won;
    POINT result;
    bool operator==(const Outcome& o) const {
        return bestX == o.bestX && bestY == o.bestY && bestAngle == o.bestAngle && lists == o.lists && won == o.won &&
               result.x == o.result.x && result.y == o.result.y;
    }
};

Outcome Search(const CDrawModel& model, const AlignmentRequest& request, const AlignmentSettings& settings, bool index) {
    CAlignmentSearch search;
    AlignmentTargets::Search(search, model, model.GetActivePage(), request, settings, index);
    Outcome outcome{search.GetBestX(), search.GetBestY(), search.GetBestAngle(), {}, false, {}};
    // Records in list order, by target and kind of record.
    for (const auto& list : search.GetLists()) {
        std::vector<std::uint64_t> targets;
        for (const auto& record : list) targets.push_back(record->target * 16 + typeid(*record).hash_code() % 16);
        outcome.lists.push_back(targets);
    }
    outcome.won = search.Resolve(false, [](POINT) { return true; });
    outcome.result = search.GetResult();
    return outcome;
}

}  // namespace

TEST(AlignmentIndexTest, TheIndexGivesTheWalksGuidesOnRandomDrawings) {
    std::mt19937 random(2027);
    std::uniform_int_distribution<int> at(0, 2000), size(0, 300), coin(0, 1), percent(0, 99);
    int aligned = 0;
    for (int drawing = 0; drawing < 6; ++drawing) {
        auto document = RandomDrawing(random, 150);
        const CDrawModel& model = *document->GetDrawModel();
        for (int request = 0; request < 40; ++request) {
            AlignmentSettings settings;
            settings.on = true;
            settings.useMargins = coin(random);
            settings.marginsOnly = coin(random);
            settings.insideMarginsX = settings.insideMarginsY = coin(random);
            settings.groupChild = coin(random);
            settings.spacing = percent(random) < 70;
            AlignmentRequest r;
            r.cursor = {at(random), at(random)};
            r.radius = 5 + percent(random) / 5;
            r.marginX = r.marginY = 40;
            r.spacingAllowed = coin(random);
            const int shape = percent(random) % 4;
            if (shape != 0) {
                const int w = size(random), h = size(random);
                r.moving = RECT{r.cursor.x - w / 2, r.cursor.y + h / 2, r.cursor.x + w - w / 2, r.cursor.y - h / 2};
            }
            if (shape == 2 || shape == 3) {
                // Drawn from a corner: the cursor on the opposite one.
                r.reference = POINT{r.moving->left, r.moving->bottom};
                r.cursor = {r.moving->right, r.moving->top};
                r.options.heightMatching = r.options.widthMatching = coin(random);
                r.options.angleMatching = shape == 3 && coin(random);
            }
            if (coin(random)) r.visibleArea = RECT{200, 1800, 1800, 200};
            // Now and then a projected plane: its lines are slanted in the document.
            static const MATRIX plane = MATRIX::FromRecord(0.866, -0.5, 10, 0.5, 0.866, -20);
            if (percent(random) < 20) r.plane = &plane;
            const Outcome walk = Search(model, r, settings, false);
            const Outcome index = Search(model, r, settings, true);
            EXPECT_TRUE(walk == index) << "drawing " << drawing << " request " << request;
            aligned += walk.won;
        }
    }
    EXPECT_GT(aligned, 60);  // the requests do find guides
}
