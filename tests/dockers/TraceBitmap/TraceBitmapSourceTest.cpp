/*
 * Checks that tracing is offered for exactly one selected bitmap without a linked file, by reading
 * the data source's property after each selection, and that a trace then replaces the selection
 * with a group.
 */
#include "dockers/TraceBitmap/TraceBitmapSource.h"

#include <gtest/gtest.h>

#include "../../AppFunctionalCore/ObjectOrdering/OrderingTestFixture.h"

namespace {

class TraceBitmapSource : public OrderingTestFixture<WTraceBitmapDataSource> {
protected:
    WNodeHandle AddBitmap(const QvoString& linkedFile = QvoString()) {
        return Made([&] {
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        data.geometry.w = data.geometry.h = 10000;
        BitmapContent& bitmap = data.geometry.bitmap.edit();
        bitmap.pixelWidth = bitmap.pixelHeight = 4;
        // The 16 pixels must match the width and height of 4 set above.
        bitmap.pixels = std::vector<std::uint32_t>(16, 0x000000FF);
        bitmap.linkedFile = linkedFile;
        return model->CreateNode(model->GetActiveLayer(), data);
    });
    }
};

}  // namespace

TEST_F(TraceBitmapSource, OnlyOneEmbeddedBitmapCanBeTraced) {
    EXPECT_EQ(Get(L"CanTraceBitmap"), "0");  // nothing selected
    const WNodeHandle first = AddBitmap(), second = AddBitmap();
    const WNodeHandle linked = AddBitmap(L"/tmp/picture.png");
    const WNodeHandle box = Add(OBJ_RECTANGLE);
    Select({first, second});
    EXPECT_EQ(Get(L"CanTraceBitmap"), "0");
    Select({box});
    EXPECT_EQ(Get(L"CanTraceBitmap"), "0");
    Select({linked});
    EXPECT_EQ(Get(L"CanTraceBitmap"), "0");
    // Emptying the log first makes sure the announcement comes from the next selection and not
    // from an earlier one.
    source->ClearPropertyChangeLog();
    Select({first});
    EXPECT_TRUE(Announced(L"CanTraceBitmap"));
    EXPECT_EQ(Get(L"CanTraceBitmap"), "1");
    Run(L"TraceBitmapLogo");
    // The whole trace must be a single undo step.
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    EXPECT_EQ(model->GetData(model->GetSelection().front())->objectType, OBJ_GROUP);
}
