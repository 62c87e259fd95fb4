/*
 * Checks the short description written into a caller's buffer: the kind of the first selected
 * object or, with nothing selected, the snapping modes that are on. The text is cut to the
 * capacity, which includes the ending zero.
 */
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"

#include <gtest/gtest.h>

#include "AppFunctionalCore/DocumentInFrame.h"

namespace {

class SelectionDescriptionTest : public DocumentInFrame {
protected:
    // Replaces the selection, then reads the result back as a string. The buffer is zeroed and has
    // four elements more than the capacity, so the text read back ends even if the call fills all
    // of its share.
    QvoString Describe(const std::vector<WNodeHandle>& nodes, SnappingModes snapping = {}, int capacity = 128) {
        document->GetDrawModel()->DeselectAll();
        document->GetDrawModel()->SelectMany(nodes);
        std::vector<wchar_t> buffer(size_t(std::max(capacity, 1)) + 4, L'\0');
        GetSelectionDescription(document, snapping, buffer.data(), capacity);
        return QvoString(buffer.data());
    }
    WNodeHandle Add(const NodeData& data) {
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        const WNodeHandle node = model.CreateNode(model.GetActiveLayer(), data);
        model.EndChanges();
        return node;
    }
};

TEST_F(SelectionDescriptionTest, TheFirstObjectsKindOrTheSnappingModes) {
    ASSERT_NE(document, nullptr);
    NodeData star = SampleDrawing::Object(OBJ_POLYGON);
    star.geometry.star = true;
    const WNodeHandle group = Add(SampleDrawing::Object(OBJ_GROUP));
    EXPECT_EQ(Describe({box}), QvoString(L"Rectangle"));
    EXPECT_EQ(Describe({Add(star)}), QvoString(L"Star"));
    EXPECT_EQ(Describe({Add(SampleDrawing::Object(OBJ_POLYGON))}), QvoString(L"Polygon"));
    // The group comes first in the list, so it alone is named.
    EXPECT_EQ(Describe({group, box}), QvoString(L"Group"));
    // Modes that are on are joined with "and"; with none on, the text is empty.
    const struct {
        SnappingModes modes;
        const wchar_t* text;
    } snapping[] = {
        {{true, false, true}, L"Snap to Grid and Guidelines"},
        {{false, true, false}, L"Snap to Objects"},
        {{false, false, false}, L""},
    };
    for (const auto& c : snapping) EXPECT_EQ(Describe({}, c.modes), QvoString(c.text)) << c.text;
}

// The caller's capacity is honoured: the text is cut to fit with its zero.
TEST_F(SelectionDescriptionTest, TheBufferNeverOverflows) {
    ASSERT_NE(document, nullptr);
    // Five elements hold four letters and the zero; one element holds the zero alone.
    EXPECT_EQ(Describe({box}, {}, 5), QvoString(L"Rect"));
    EXPECT_EQ(Describe({box}, {}, 1), QvoString(L""));
    // A null buffer gives 0.
    EXPECT_EQ(GetSelectionDescription(document, {}, nullptr, 128), 0);
}

}  // namespace
