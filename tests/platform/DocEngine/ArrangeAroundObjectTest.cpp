// Restacking the selection just in front of or behind one object: the
// order afterwards, including when a selected object already lies next to
// the target, and the refusals.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DocEngine/ArrangeAroundObject.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "SampleDrawing.h"

namespace {

struct Case {
    std::vector<const char*> selected;
    const char* target;
    bool inFront;
    const char* order;  // bottom first; empty: refused, nothing changes
};

TEST(ArrangeAroundObject, SelectionLandsNextToTheTarget) {
    const Case cases[] = {
        {{"R"}, "Q", true, "P Q R S"},      // already just in front of it
        {{"Q", "S"}, "P", true, "P Q S R"},  // the first selected lies just in front of the target
        {{"S"}, "R", false, "P Q S R"},
        {{"P"}, "S", true, "Q R S P"},
        {{"Q"}, "P", false, "Q P R S"},
        {{"P", "Q"}, "Q", true, ""},        // the target is selected
        {{}, "Q", true, ""},
    };
    for (const Case& c : cases) {
        CDrawlibDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        CDrawModel& model = *document.GetDrawModel();
        std::map<std::string, WNodeHandle> nodes;
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Objects");
        for (const char* name : {"P", "Q", "R", "S"}) {
            NodeData data = SampleDrawing::Rectangle(0, 0, 10, 10);
            data.name = QvoString::FromUtf8(name);
            nodes[name] = model.CreateNode(model.GetActiveLayer(), data);
        }
        ASSERT_TRUE(TRALogTransaction(t));
        std::vector<WNodeHandle> selection;
        for (const char* name : c.selected) selection.push_back(nodes[name]);
        model.ReplaceSelection(selection);
        const bool done = c.inFront ? LogArrangeInFrontOfObject(&document, nodes[c.target])
                                    : LogArrangeBehindObject(&document, nodes[c.target]);
        std::string order;
        for (const WNodeHandle& node : model.GetChildren(model.GetActiveLayer()))
            order += (order.empty() ? "" : " ") + model.GetData(node)->name.ToUtf8();
        const std::string expected = *c.order ? c.order : "P Q R S";
        EXPECT_EQ(done, *c.order != 0) << expected;
        EXPECT_EQ(order, expected);
    }
}

}  // namespace
