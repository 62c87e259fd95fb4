// The colour docker tests' document: the frame's box with a red fill and a
// red outline beside `plain`, a rectangle without outline; the undo history
// is empty.
#pragma once

#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

class ColorDockerDocument : public DocumentInFrame {
protected:
    static constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

    void SetUp() override {
        DocumentInFrame::SetUp();
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        model.ModifyData(box, [](NodeData& data) {
            data.fill = Fill::Uniform(kRed);
            data.outline = Outline::Solid(100, kRed);
        });
        NodeData bare = SampleDrawing::Rectangle(20, 0, 30, 10);
        bare.outline = Outline();
        plain = model.CreateNode(model.GetActiveLayer(), bare);
        model.EndChanges();
        manager = document->GetTransactionMgr();
        manager->ClearHistory();
    }
    const NodeData& Data(const WNodeHandle& node) const { return *document->GetDrawModel()->GetData(node); }
    size_t Steps() const { return manager->GetUndoNames().size(); }

    CTransactionMgr* manager = nullptr;
    WNodeHandle plain;
};
