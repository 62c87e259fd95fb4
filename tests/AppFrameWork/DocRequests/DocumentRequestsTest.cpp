/*
 * Checks the generic doors of a document: requests and attributes addressed by GUID, with
 * arguments and results carried in a type-erased value. Keys the document knows are answered by
 * itself, and others go on to the base class, which refuses unknown requests but stores unknown
 * attributes. The fixture opens one new document, and the tests use drawing, colour counting,
 * background saving and page names as examples.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "AppFrameWork/DocRequests/DocumentRequests.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/SampleDrawing.h"

using namespace DocumentRequestKeys;

class DocumentRequests : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = new WQZDoc();
        app->AddDocument(document);
        ASSERT_TRUE(document->OnNewDocument());
    }
    // T has to be the exact type stored under the key, since any_cast converts nothing: an int
    // asked for as long throws. A missing attribute is recorded as a failure first, and the cast
    // of the empty value then throws too.
    template <typename T>
    T Attribute(const GUID& key) {
        QvoUtils::Any value;
        EXPECT_TRUE(document->GetAttribute(key, value));
        return std::any_cast<T>(value);
    }
    WQZDoc* document = nullptr;
};

TEST_F(DocumentRequests, TheDocumentAnswersItsRequestsAndPassesOtherKeysToTheBase) {
    const GUID other = {0x12345678, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (const GUID& key : {kMayRunInBackground, kDrawPage, kDrawPageForPreflight, kSuspend, kCreateThumbnail, kColourUsage})
        EXPECT_TRUE(document->CanRequest(key));
    EXPECT_FALSE(document->CanRequest(other));
    QvoUtils::Any result;
    // A request with an unknown key returns false instead of throwing, so a caller can tell it was
    // not handled.
    EXPECT_FALSE(document->Request(other, {}, result));

    EXPECT_TRUE(document->Request(kSuspend, true, result));
    EXPECT_TRUE(document->IsSuspended());
    EXPECT_TRUE(document->Request(kSuspend, false, result));
    EXPECT_FALSE(document->IsSuspended());

    // Saves stay in the foreground while multi-tasking is off.
    ASSERT_TRUE(document->Request(kMayRunInBackground, QvoString(L"Publish To PDF"), result));
    // The request itself succeeds; the answer to the question is the bool in the result.
    EXPECT_FALSE(std::any_cast<bool>(result));
    app->GetAppPrefs().SetMultiTasking(true);
    ASSERT_TRUE(document->Request(kMayRunInBackground, QvoString(L"Save"), result));
    EXPECT_TRUE(std::any_cast<bool>(result));
    app->GetAppPrefs().SetMultiTasking(false);

    // The argument is cast to bool, and std::bad_any_cast derives from std::bad_cast. An argument
    // of the wrong type therefore throws rather than being taken as true.
    EXPECT_THROW(document->Request(kSuspend, QvoString(L"yes"), result), std::bad_cast);
}

TEST_F(DocumentRequests, DrawingRequestsRenderThePageAndCountItsColours) {
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
    NodeData box = SampleDrawing::Rectangle(0, 0, 10, 10);
    box.fill = Fill::Uniform(0x00FF00);
    // Without an outline the fill is the only colour, so the usage list below can be compared as a
    // whole.
    box.outline = {};
    model.CreateNode(model.GetActiveLayer(), box);
    TRALogTransaction(t);

    DecodedBitmap thumbnail;
    QvoUtils::Any result;
    // The pixels come back through the pointer in the argument, not through result.
    ASSERT_TRUE(document->Request(kCreateThumbnail, Data::Requests::Document::CreateThumbnail{&thumbnail, 20, 20}, result));
    EXPECT_EQ(thumbnail.width, 20);
    EXPECT_EQ(thumbnail.height, 20);
    // Index 10 * 20 + 10 is row 10, column 10, in the middle of the 20x20 image. A pixel holds the
    // colour in its upper three bytes and the alpha in the lowest, so 0x00FF00 at full opacity is
    // 0x00FF00FF.
    EXPECT_EQ(thumbnail.pixels[10 * 20 + 10], 0x00FF00FFu);

    Data::Requests::Document::ColourUsage usage;
    ASSERT_TRUE(document->Request(kColourUsage, &usage, result));
    EXPECT_EQ(usage.colours, std::vector<std::uint32_t>{0x00FF00});
    EXPECT_EQ(usage.names, std::vector<QvoString>{L"#00ff00"});

    // A null target draws nothing and is still handled.
    EXPECT_TRUE(document->Request(kDrawPage, Data::Requests::Document::DrawPage{}, result));
}

TEST_F(DocumentRequests, TheNineteenAttributesAreReadOnlyAndOthersAreTheBases) {
    const GUID other = {0x87654321, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_FALSE(document->HasAttribute(other));
    // The value is written as long because it is read back as long below.
    EXPECT_TRUE(document->SetAttribute(other, long(7)));
    EXPECT_TRUE(document->HasAttribute(other));
    EXPECT_EQ(Attribute<long>(other), 7);
    EXPECT_TRUE(document->RemoveAttribute(other));

    for (const GUID& key : {kTitle, kPageCount, kPageNames, kAuthor, kDisplayArea, kResolution}) {
        EXPECT_TRUE(document->HasAttribute(key));
        // The document's own attributes are computed from its state, so both writing and removing
        // them are refused.
        EXPECT_FALSE(document->SetAttribute(key, long(1)));
        EXPECT_FALSE(document->RemoveAttribute(key));
    }
    EXPECT_EQ(Attribute<QvoString>(kTitle), document->GetTitle());
    EXPECT_EQ(Attribute<long>(kPageCount), 1);
    EXPECT_EQ(Attribute<long>(kCurrentPage), 1);
    EXPECT_FALSE(Attribute<QvoString>(kAuthor).IsEmpty()) << "the system's user name stands in";
}

TEST_F(DocumentRequests, PagesAreListedByNumberAndNameAndUnnamedOnesByTheResourceText) {
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Pages");
    // Positions count from 0 and names from 1: the page inserted at 1 is listed as "2: Cover".
    model.InsertPage(1, L"Cover");
    const WNodeHandle third = model.InsertPage(2);
    // The name is emptied explicitly, so the third page is unnamed whatever InsertPage gave it.
    model.ModifyData(third, [](NodeData& data) { data.name.Empty(); });
    TRALogTransaction(t);
    const auto names = Attribute<std::vector<QvoString>>(kPageNames);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], L"2: Cover");
    EXPECT_EQ(names[2], L"Page 3") << "an unnamed page is the resource text and its number";
}
