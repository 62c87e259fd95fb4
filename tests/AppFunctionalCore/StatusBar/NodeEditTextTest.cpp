/*
 * Checks the readout for node editing: a single selected node gets its type text followed by its
 * place, while several are counted, along with their subpaths. The type text is built from the
 * bits of the node type.
 */
#include "AppFunctionalCore/StatusBar/NodeEditText.h"

#include <gtest/gtest.h>

#include "AppFunctionalCore/DocumentInFrame.h"
#include "CommonUtil/Units.h"

namespace {

TEST(NodeTypeText, TheSegmentKindFramesTheNodeKind) {
    // Bits 0x40 and 0x80 mark the first and last node and override the line or curve wording of
    // 0x08. In 0x30, zero is a cusp, 0x10 smooth, and 0x20 or 0x30 symmetrical.
    const std::pair<int, const wchar_t*> cases[] = {
        {0x08, L"Line Segment; Cusp Node"},
        {0x10, L"Curve Segment; Smooth Node"},
        {0x40 | 0x20, L"First Node of a Subpath; Symmetrical Node"},
        {0x80 | 0x30 | 0x08, L"Last Node of a Subpath; Symmetrical Node"},
        {0xC0 | 0x10, L""},  // both segment bits: no text
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(FormatNodeTypeText(type), QvoString(text)) << type;
}

class NodeEditTextTest : public DocumentInFrame {};

TEST_F(NodeEditTextTest, OneNodeIsNamedAndPlacedAndSeveralAreCounted) {
    document->GetDocPrefs().SetUnit(UNIT_INCHES);
    WDSMBaseCurveNodeEdit edit;
    EXPECT_TRUE(FormatNodeEditText(*document, edit).IsEmpty());
    edit.selectedNodes = 3, edit.subpaths = 1;
    EXPECT_EQ(FormatNodeEditText(*document, edit), QvoString(L"3 Selected Nodes"));
    // Subpaths are mentioned from two upwards.
    edit.subpaths = 2;
    EXPECT_EQ(FormatNodeEditText(*document, edit), QvoString(L"3 Selected Nodes on 2 Subpaths"));
    edit.selectedNodes = 1, edit.nodeType = 0x08;
    const QvoString one = FormatNodeEditText(*document, edit);
    EXPECT_EQ(one.view().rfind(L"Line Segment; Cusp Node (", 0), 0u) << one.ToUtf8();
}

}  // namespace
