#include <gtest/gtest.h>

#include <fstream>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/Events/EventBroadcaster.h"
#include "AppFrameWork/DocPreferences/DocumentPreferences.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

struct RefreshCounter {
    RefreshCounter() { IAppEventBroadcaster::GetInstance().AddListener<>(L"RefreshViewManagerDock", Listener()); }
    ~RefreshCounter() { IAppEventBroadcaster::GetInstance().RemoveListener<>(L"RefreshViewManagerDock", Listener()); }
    RefreshCounter(const RefreshCounter&) = delete;
    RefreshCounter& operator=(const RefreshCounter&) = delete;
    void OnRefresh() { ++count; }
    QvoUtils::Delegate<void()> Listener() { return QvoUtils::Delegate<void()>::FromMember(this, &RefreshCounter::OnRefresh); }
    int count = 0;
};

}  // namespace

class DocumentLoading : public DocsTest {
protected:
    // A native drawing with one object of every kind, written by the engine.
    QvoString WriteSample(const char* name, std::string* canonical) {
        CDrawlibDoc source;
        source.OnNewDocument();
        SampleDrawing::AddEveryKind(source);
        QvoString path = home.Wide(std::string("in/") + name);
        home.Touch(std::string("in/") + name);
        EXPECT_EQ(WIOSaveTuzmarFile(&source, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
        if (canonical) *canonical = DocumentToCanonicalXml(&source);
        return path;
    }
};

TEST_F(DocumentLoading, ANativeFileWrittenByTheEngineOpensAsADocumentWithItsContent) {
    std::string expected;
    QvoString path = WriteSample("every.pxa", &expected);
    RefreshCounter refreshes;
    WQZDoc* document = app->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(DocumentToCanonicalXml(document), expected);
    EXPECT_TRUE(document->DidFileLoad());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(document->GetTitle(), L"every.pxa");
    EXPECT_EQ(PAGE_GetNumPages(document), 2);
    EXPECT_FALSE(document->GetTransactionMgr()->CanUndo()) << "a loaded drawing starts with no history";
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_TRUE(InOrder({"WQZDoc.ReadNativeFile", "WQZDoc.FinishLoading"}));
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 0);
}

TEST_F(DocumentLoading, ACorruptNativeFileGivesTheErrorMessageAndNoDocument) {
    QvoString path = WriteSample("broken.pxa", nullptr);
    {
        // Cut the container in half: the archive no longer holds together.
        std::string file = path.ToUtf8();
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size() / 2);
    }
    RefreshCounter refreshes;
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(refreshes.count, 0);
    EXPECT_FALSE(Contains("WQZDoc.FinishLoading"));
    EXPECT_TRUE(EventsFlow());
}

TEST_F(DocumentLoading, AFailedReadLeavesTheDocumentWithoutContent) {
    QvoString path = home.Touch("in/empty.pxa");
    WQZDoc document;
    OpenRecord record;
    record.path = path;
    EXPECT_FALSE(document.ReadNativeFile(record));
    EXPECT_FALSE(document.DidFileLoad());
    EXPECT_EQ(document.GetDrawModel(), nullptr);
}

struct RepairCase {
    int preference;
    const char* expectedStep;  // null: no repair runs
};

class DocumentStyleRepair : public DocumentLoading, public ::testing::WithParamInterface<RepairCase> {
protected:
    void TearDown() override {
        QZPrefs::RepairStylesOnOpen.SetValue(0);
        DocumentLoading::TearDown();
    }
};

TEST_P(DocumentStyleRepair, FollowsRepairStylesOnOpen) {
    QZPrefs::RepairStylesOnOpen.SetValue(GetParam().preference);
    ASSERT_NE(app->OpenDocumentFile(WriteSample("styles.pxa", nullptr)), nullptr);
    EXPECT_EQ(Contains("WQZDoc.RepairBrokenStyles.1"), GetParam().expectedStep &&
                                                           std::string(GetParam().expectedStep).ends_with(".1"));
    EXPECT_EQ(Contains("WQZDoc.RepairBrokenStyles.2"), GetParam().expectedStep &&
                                                           std::string(GetParam().expectedStep).ends_with(".2"));
}

INSTANTIATE_TEST_SUITE_P(Values, DocumentStyleRepair,
                         ::testing::Values(RepairCase{0, nullptr}, RepairCase{1, "WQZDoc.RepairBrokenStyles.1"},
                                           RepairCase{2, "WQZDoc.RepairBrokenStyles.2"}, RepairCase{7, nullptr}));

TEST_F(DocumentLoading, AFileFromTheTemporaryFolderOpensUntitledWithAUniqueTitle) {
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_NE(other, nullptr);
    QvoString temp = SystemIO::Path::AddBackslash(SystemIO::Path::GetTempFolder()) + L"sample.pxa";
    ASSERT_TRUE(temp.StartsWith(home.Wide().view())) << "the temporary folder lies under the test's home";
    std::string expected;
    QvoString written = WriteSample("sample.pxa", &expected);
    std::string bytes;
    ASSERT_TRUE(SystemIO::Folder::Create(SystemIO::Path::GetTempFolder()) ||
                SystemIO::Folder::Exists(SystemIO::Path::GetTempFolder()));
    ASSERT_TRUE(SystemIO::File::ReadAll(written, bytes));
    ASSERT_TRUE(SystemIO::File::WriteAll(temp, bytes));
    WQZDoc* document = app->OpenDocumentFile(temp);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(DocumentToCanonicalXml(document), expected);
    EXPECT_TRUE(document->GetPathName().IsEmpty());
    EXPECT_EQ(document->GetTitle(), L"Graphic2");
}
