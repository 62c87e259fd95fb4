/*
 * Checks the palette manager docker's bound names, its answers to palette events and the
 * collection of colours for a new palette. The docker comes from the frame and reports changes
 * through its property change log, where one notice may carry several names joined by commas. The
 * colour collection is tested partly through the docker's hooks, which need an active view, and
 * partly by calling the collecting function on a document.
 */
#include <gtest/gtest.h>

#include "Framework/Events/EventBroadcaster.h"
#include "ToolBase/PaletteFromDocument.h"
#include "dockers/ColorDocker/ColorDockerSources.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"
#include "tests/platform/Utilities/TempHome.h"

namespace {

class PaletteManagerDocker : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        IDataSource* source = frame->GetOrCreateDataSource(L"PaletteManagerDockerDS");
        ASSERT_NE(source, nullptr);
        docker = dynamic_cast<PaletteManagerDockerDS*>(source->GetDataSourceBase());
        ASSERT_NE(docker, nullptr);
    }
    // Built with the fixture object and therefore in place before SetUp creates the docker.
    TempHome home;
    PaletteManagerDockerDS* docker = nullptr;
};

TEST_F(PaletteManagerDocker, BindsTheManagersNamesAndFollowsThePaletteEvents) {
    const auto& table = docker->DataSourceImpl::GetReflectionTable();
    // Bound names are plain text, so a renamed entry would still compile. Looking each one up in
    // the table makes the mismatch fail here.
    for (const wchar_t* name : {L"get_ItemTree", L"put_CheckedTreeItems", L"put_CurrentNode", L"put_NewItemName",
                                L"put_RenameItem", L"put_CurrentHotItem", L"get_ModifyEnable", L"get_TreeItemMenu",
                                L"get_NewFolderEnable", L"get_EditPaletteEnable", L"get_PasteEnable", L"put_OnDragEnter",
                                L"put_OnDragOver", L"put_OnDrop", L"NewEmptyPalette", L"OnDeleteItem", L"Paste"})
        EXPECT_NE(table.Find(name), nullptr) << QvoString(name).ToUtf8();
    EXPECT_EQ(table.Find(L"put_ItemTree"), nullptr);

    docker->ClearPropertyChangeLog();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ShowPalette");
    EXPECT_EQ(docker->GetPropertyChangeLog(), std::vector<QvoString>{L"CheckedTreeItems"}) << "no rebuild";
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"UpdatePalette");
    EXPECT_EQ(docker->GetPropertyChangeLog().back(), L"ItemTree,CheckedTreeItems,CurrentNode,ModifyEnable,EditPaletteEnable");
}

TEST_F(PaletteManagerDocker, WithoutAViewTheNewPaletteHooksGiveNothing) {
    // The document stays as it is; losing the active view is enough to make both hooks return an
    // empty list.
    application->SetActiveView(nullptr);
    EXPECT_TRUE(docker->CreatePaletteFromDocument().empty());
    EXPECT_TRUE(docker->CreatePaletteFromSelectedObjects().empty());
}

TEST_F(PaletteManagerDocker, ADocumentsColoursEachOnceAndTheSelectionsAlone) {
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    model.ModifyData(box, [](NodeData& data) {
        data.fill = Fill::Uniform(0xff0000u);
        data.outline = Outline::Solid(10, 0x0000ffu);
    });
    // This rectangle repeats the box's red and has no outline. The document therefore gives red
    // and blue, with red listed once, while the rectangle alone gives red.
    NodeData second = SampleDrawing::Rectangle(20, 0, 30, 10);
    second.fill = Fill::Uniform(0xff0000u);
    second.outline = Outline();
    const WNodeHandle other = model.CreateNode(model.GetActiveLayer(), second);
    model.EndChanges();
    EXPECT_EQ(DRWOSPCreateNewPaletteFrom(document, false),
              (std::vector<CLR_COLORSPEC>{MakeRgbColorSpec(0xff0000u), MakeRgbColorSpec(0x0000ffu)}));
    model.ReplaceSelection({other});
    EXPECT_EQ(DRWOSPCreateNewPaletteFrom(document, true), std::vector<CLR_COLORSPEC>{MakeRgbColorSpec(0xff0000u)});
    // A null document is accepted and gives an empty list.
    EXPECT_TRUE(DRWOSPCreateNewPaletteFrom(nullptr, false).empty());
}

}  // namespace
