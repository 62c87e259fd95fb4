/*
 * Checks that the menu bar's layout follows whether a document is active. The fixture has the
 * frame create the source by name; the static update then finds it there, picks the layout and
 * announces it if it changed.
 */
#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "datasources/MenuBar/MenuBarSource.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

class MenuBar : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        IDataSource* source = frame->GetOrCreateDataSource(L"MenuBarDS");
        ASSERT_NE(source, nullptr);
        menuBar = dynamic_cast<MenuBarDS*>(source->GetDataSourceBase());
        ASSERT_NE(menuBar, nullptr);
    }
    MenuBarDS* menuBar = nullptr;
};

// A new source starts with the layout for no document, even though one is active, until the first
// update. Repeating the update leaves the log at one entry. The layout can be read through the
// binding but not written.
TEST_F(MenuBar, TheLayoutFollowsWhetherADocumentIsActiveAndIsAnnouncedOnlyWhenItChanges) {
    EXPECT_EQ(menuBar->GetMenuBarMode(), MenuBarDS::kNoDocumentLayout) << "made before any update";
    EXPECT_EQ(Binding::GetProperty(*menuBar, L"MenuBarMode").value, L"{6D1D9E94-13F3-4517-A976-BA9154671DB4}");
    EXPECT_TRUE(MenuBarDS::UpdateMenuBarMode());
    EXPECT_EQ(menuBar->GetMenuBarMode(), MenuBarDS::kDocumentLayout);
    EXPECT_EQ(menuBar->GetPropertyChangeLog().size(), 1u);
    EXPECT_TRUE(MenuBarDS::UpdateMenuBarMode());
    EXPECT_EQ(menuBar->GetPropertyChangeLog().size(), 1u) << "the same layout again";
    application->SetActiveDocument(nullptr);
    EXPECT_TRUE(MenuBarDS::UpdateMenuBarMode());
    EXPECT_EQ(menuBar->GetMenuBarMode(), MenuBarDS::kNoDocumentLayout);
    EXPECT_FALSE(Binding::SetProperty(*menuBar, L"MenuBarMode", L"76d73481-9076-44c9-821c-52de9408cce2").ok);
}

using MenuBarAbsent = DocumentInFrame;

// The update still reports success, and it looks for the source without creating one.
TEST_F(MenuBarAbsent, AnUpdateInAFrameWithoutTheMenuBarSourceIsHarmless) {
    EXPECT_TRUE(MenuBarDS::UpdateMenuBarMode());
    EXPECT_EQ(frame->FindOwnDataSource(L"MenuBarDS"), nullptr) << "none is made for it";
}

}  // namespace
