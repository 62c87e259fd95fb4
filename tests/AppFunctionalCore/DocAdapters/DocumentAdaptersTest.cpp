/*
 * Checks two adapters over a document: one that says whether an export may start, and one that
 * saves to a path. Each test starts with a blank document created by the application fixture, and
 * AddRectangle gives it content. Running tasks and the multitasking preference are state outside
 * the adapters, so the tests set them explicitly.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFunctionalCore/DocAdapters/DocumentAdapters.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/File.h"
#include "platform/DocEngine/SampleDrawing.h"

class DocumentAdapters : public DocsTest {
protected:
    void SetUp() override {
        // The base must run first, as it provides the app used on the next line.
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
    }
    void AddRectangle() {
        CDrawModel& model = *document->GetDrawModel();
        // The transaction is opened before the node is created and logged after it, so that the
        // creation falls inside it.
        TRANSACTION* t = TRACreateTransaction(document, 2, L"Rectangle");
        model.CreateNode(model.GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1000, 1000));
        TRALogTransaction(t);
    }
    WQZDoc* document = nullptr;
};

TEST_F(DocumentAdapters, AnExportNeedsObjectsAndNoRunningSaveOrExport) {
    QZExportSource source(document);
    EXPECT_EQ(source.GetDocument(), document);
    EXPECT_FALSE(source.CanExport()) << "an empty document";
    AddRectangle();
    EXPECT_TRUE(source.CanExport());
    for (int kind : {3, 4}) {
        DocumentTaskProgress::BeginTask(kind);
        EXPECT_FALSE(source.CanExport()) << kind;
        // Ended within the loop, so each kind is tested alone and the final check sees no task
        // running.
        DocumentTaskProgress::EndTask(kind);
    }
    EXPECT_TRUE(source.CanExport());
}

TEST_F(DocumentAdapters, SavingToAPathLeavesMultitaskingAsItWas) {
    AddRectangle();
    QZDocManagement management(document);
    WAppPrefs& prefs = app->GetAppPrefs();
    struct Case {
        bool multiTasking;
        std::string folder;
        bool saved;
    } cases[] = {{true, "", true}, {false, "", true}, {true, "missing/folder", false}};
    // The first two cases save to the home folder, the second over the file left by the first; the
    // third names a folder that does not exist. The preference must hold its value after the
    // failed save too.
    for (const Case& c : cases) {
        prefs.SetMultiTasking(c.multiTasking);
        const QvoString folder = home.Wide(c.folder);
        EXPECT_EQ(management.SaveToPath(folder, L"copy.pxa"), c.saved) << c.folder;
        EXPECT_EQ(prefs.GetMultiTasking(), c.multiTasking);
    }
    EXPECT_TRUE(SystemIO::File::Exists(home.Wide("copy.pxa")));
    QvoString extension;
    management.GetDefaultExtension(extension);
    EXPECT_EQ(extension, QvoString(L"pxa"));
    EXPECT_EQ(management.GetPathName(), document->GetPathName());
}
