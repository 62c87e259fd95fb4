// The find wizard's data source as the find-objects page drives it: a query
// taken from the selected object, and a wizard accepted or cancelled.
#include <gtest/gtest.h>

#include "find/FindDocumentTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "ResourceLib/Resources.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
#include "find/FindDocker/FindPageFactory.h"

using namespace FindCriteria;

// Drives the docker's data source through its own commands and reads the outcome from the
// process-wide search record, the docker's properties and the model's selection. One test builds
// the query from a selected object; the others change the record first and then let the docker
// open the wizard, whose answer comes from a scripted queue. The last test adds a page range and a
// two-page document to tell Find All from Find Next.
class FindObjectsDSTest : public FindDocumentTest {
protected:
    void SetUp() override {
        FindDocumentTest::SetUp();
        docker = Source<FindObjectsDockerDS>(L"FindObjectsDockerDS");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // docker without checking it again.
        ASSERT_NE(docker, nullptr);
    }
    FindObjectsDockerDS* docker = nullptr;
};

TEST_F(FindObjectsDSTest, AQueryFromTheSelectedObjectTakesItsKindAndFill) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    box.fill = Fill::Uniform(0x00FF00);
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Box");
    // The new node has to be selected before OnFromSelected runs, because the selection is what
    // the query is read from.
    model.Select(model.CreateNode(model.GetActiveLayer(), box));
    ASSERT_TRUE(TRALogTransaction(t));
    docker->OnFromSelected();
    const CFindInfo* record = CFindInfo::FindInstance();
    EXPECT_EQ(record->kindValues[RectangleKind], 2u) << "a rectangle with its corners";
    EXPECT_EQ(record->uniformFill.fill, box.fill);
    EXPECT_TRUE(docker->IsQueryReady());
    EXPECT_EQ(docker->GetIsFindButtonEnabled(), 1);
    EXPECT_EQ(docker->GetObjectsInformation(), L"Rectangle");
    EXPECT_EQ(docker->GetFillsInformation(), L"Uniform fill");
    EXPECT_EQ(docker->GetIsOutlineInfoDefined(), 1) << "objects without an outline";
}

TEST_F(FindObjectsDSTest, EditingTheQueryCountsOnlyWhenTheWizardIsAccepted) {
    CFindInfo::GetFindInstance(0)->kindValues[EllipseKind] = 1;
    // The kind written straight into the record is not enough: the button stays off until a wizard
    // run ends in Ok.
    docker->OnEditQuery();  // nobody answers: cancelled
    EXPECT_FALSE(docker->IsQueryReady());
    EXPECT_EQ(docker->GetIsFindButtonEnabled(), 0);
    // The reply must be queued before OnEditQuery, which asks for it during the call.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, QvoString()});
    docker->OnEditQuery();
    EXPECT_TRUE(docker->IsQueryReady());
    EXPECT_EQ(docker->GetObjectsInformation(), L"Ellipse");
}

namespace {

struct AllPages : IFindPageRangeDS {
    QvoString GetPageText() const override { return QvoString(); }
    int GetScopeMode() const override { return 2; }
};

}  // namespace

TEST_F(FindObjectsDSTest, WithEveryPageInScopeFindAllKeepsToTheCurrentPageAndSaysSo) {
    OpenDocument();
    ASSERT_TRUE(InsertPages(document, 1, false, 1));
    // Page 1 is made current so that Find All has one box on the current page and one box outside
    // it.
    ASSERT_TRUE(SetActivePageNumber(document, 1));
    CDrawModel& model = *document->GetDrawModel();
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Boxes");
    const WNodeHandle first = model.CreateNode(model.GetLastChild(model.GetPage(1)), box);
    const WNodeHandle second = model.CreateNode(model.GetLastChild(model.GetPage(2)), box);
    ASSERT_TRUE(TRALogTransaction(t));
    CFindInfo::GetFindInstance(0)->kindValues[RectangleKind] = 1;
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, QvoString()});
    docker->OnEditQuery();
    AllPages range;
    docker->SetFindPageRangeDS(&range);
    EXPECT_EQ(docker->GetFindAllCaption(), Framework::Resources::GetString(L"7c202d5c-0424-408a-aa73-b1a3e13ddc1f"));
    docker->OnFindAll();
    // Only the box on page 1 is selected, although the range reports scope mode 2.
    EXPECT_EQ(model.GetSelection(), std::vector<WNodeHandle>{first});
    docker->OnFindNext();
    docker->OnFindNext();
    EXPECT_EQ(model.GetSelection(), std::vector<WNodeHandle>{second}) << "find next walks every page";
    // The range is a local of this test while docker belongs to the fixture, so the pointer is
    // taken back before the range goes out of scope.
    docker->SetFindPageRangeDS(nullptr);
}
