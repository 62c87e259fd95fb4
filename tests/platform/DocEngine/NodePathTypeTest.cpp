/*
 * Creates nodes of several kinds and checks that GetPathType answers the object type for a live
 * object at any depth tried, and zero for a layer, a page, a deleted object and a null handle.
 */
#include <gtest/gtest.h>

#include "SampleDrawing.h"

namespace {

// A node's path type is its object type: what kind of path it draws.
TEST(NodePathTypeTest, ObjectsAnswerTheirObjectTypeAndEverythingElseZero) {
    CDrawlibDoc document;
    document.OnNewDocument();
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Kinds");
    const WNodeHandle layer = model.GetActiveLayer();
    const WNodeHandle ellipse = model.CreateNode(layer, SampleDrawing::Object(OBJ_ELLIPSE));
    const WNodeHandle text = model.CreateNode(layer, SampleDrawing::Object(OBJ_PARAGRAPH_TEXT));
    const WNodeHandle group = model.CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
    // Sits one level below the others, to show that the answer is the node's own type and not that
    // of the group around it.
    const WNodeHandle inside = model.CreateNode(group, SampleDrawing::Rectangle(0, 0, 1, 1));
    const WNodeHandle gone = model.CreateNode(layer, SampleDrawing::Object(OBJ_CURVE));
    // The handle is kept after the deletion, so the table can ask a node that is no longer there.
    model.DeleteNode(gone);
    ASSERT_TRUE(TRALogTransaction(t));

    struct Case {
        const char* what;
        WNodeHandle node;
        int pathType;
    };
    // Each row pairs a handle with its answer, and its label is printed when the two disagree.
    const Case cases[] = {
        {"ellipse", ellipse, OBJ_ELLIPSE},   {"paragraph text", text, OBJ_PARAGRAPH_TEXT},
        {"group", group, OBJ_GROUP},         {"rectangle in a group", inside, OBJ_RECTANGLE},
        {"layer", layer, 0},                 {"page", model.GetPageOf(layer), 0},
        {"deleted curve", gone, 0},          {"null", WNodeHandle(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.node.GetPathType(), c.pathType) << c.what;
}

}  // namespace
