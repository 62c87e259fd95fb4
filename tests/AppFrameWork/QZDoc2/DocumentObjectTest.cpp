/*
 * Follows a document through its life: the services it builds, its first pages and title, the
 * change of active document, and its closing or failed creation. The DocumentObject tests run on
 * the DocsTest fixture and read its journal to check the order in which services come and go. The
 * close test uses its own engine application, whose answer can veto closing. The last tests
 * exercise DrawingPlane and DrawingProfile alone, covering identity, singular and skewed planes
 * and the refusal of a bad profile.
 */
#include <gtest/gtest.h>

#include "DocEngine/TransactionMgr.h"

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "Framework/Events/EventBroadcaster.h"
#include "DocEngine/PageFunctions.h"

namespace {

// Listens for one argumentless event for as long as it lives. Copying is disabled because the
// registered delegate points to this very object; a copy would unregister a listener that was
// never added. The name pointer is stored as given, so the text must outlive the counter, as
// string literals do.
struct NamedEventCounter {
    explicit NamedEventCounter(const wchar_t* event) : name(event) {
        IAppEventBroadcaster::GetInstance().AddListener<>(name, Listener());
    }
    ~NamedEventCounter() { IAppEventBroadcaster::GetInstance().RemoveListener<>(name, Listener()); }
    NamedEventCounter(const NamedEventCounter&) = delete;
    NamedEventCounter& operator=(const NamedEventCounter&) = delete;
    void OnEvent() { ++count; }
    QvoUtils::Delegate<void()> Listener() { return QvoUtils::Delegate<void()>::FromMember(this, &NamedEventCounter::OnEvent); }
    const wchar_t* name;
    int count = 0;
};

}  // namespace

using DocumentObject = DocsTest;

TEST_F(DocumentObject, CreatesItsServicesWithItself) {
    auto document = std::make_unique<WQZDoc>();
    ASSERT_NE(document->GetDrawingProfile(), nullptr);
    const DrawingProfile& profile = *document->GetDrawingProfile();
    EXPECT_FALSE(profile.GetName().IsEmpty());
    // Angles are whole millionths of a degree, so 330000000 is 330 degrees and 90000000 is 90
    // degrees.
    EXPECT_EQ(profile.GetAxisAngles(), (std::array<long, 3>{330000000, 90000000, 210000000}));
    for (double scale : profile.GetAxisScales()) EXPECT_DOUBLE_EQ(scale, 0.8165);
    // The identity in record order (d11, d12, tx, d21, d22, ty).
    EXPECT_EQ(profile.GetPlanes()[2].matrix, (std::array<double, 6>{1, 0, 0, 0, 1, 0}));

    ASSERT_NE(document->GetSelectionInfo(), nullptr);
    ASSERT_NE(document->GetDrawingInfo(), nullptr);
    EXPECT_FALSE(document->GetDrawingInfo()->IsStale());
    ASSERT_NE(document->GetTransactionManagerUser(), nullptr);
    EXPECT_FALSE(document->GetTransactionManagerUser()->IsOn());
    ASSERT_TRUE(document->OnNewDocument());
    // The link between the manager and its user is checked after OnNewDocument has run, and it
    // must be the very object the document owns, not an equal one.
    EXPECT_EQ(document->GetTransactionMgr()->GetTransactionMgrUser(), document->GetTransactionManagerUser());
    ASSERT_NE(document->GetDefaultGraphicAttributes(), nullptr);
    EXPECT_EQ(document->GetDefaultGraphicAttributes()->lensKind, 5);
    EXPECT_EQ(document->GetCreationTime(), document->GetModificationTime());
    EXPECT_TRUE(InOrder({"WQZDoc.Bases", "WQZDoc.DrawingProfile", "WQZDoc.TransactionManagerUser",
                         "WQZDoc.SelectionInfo", "WQZDoc.SpecialNodes"}));
}

TEST_F(DocumentObject, DocumentsCreatedOneAfterTheOtherHaveConsecutiveSerialNumbers) {
    // Locals are constructed in the order they are declared, so no other document can take a
    // number between these two on this thread.
    WQZDoc first, second;
    EXPECT_EQ(second.GetSerialNumber(), first.GetSerialNumber() + 1);
}

TEST_F(DocumentObject, DestructionTakesTheServicesDownInOrderThenReleasesFillsAndOutlines) {
    NamedEventCounter released(L"ReleaseAllFillsAndOutlines");
    auto document = std::make_unique<WQZDoc>();
    // Drops the entries written during construction, leaving only those of the destructor to be
    // matched.
    ClearJournal();
    document.reset();
    EXPECT_EQ(released.count, 1);
    // The three services go in the reverse of the order in which the construction test expects
    // them: selection info first, drawing profile last.
    EXPECT_TRUE(InOrder({"WQZDoc.~SelectionInfo", "WQZDoc.~TransactionManagerUser", "WQZDoc.~DrawingProfile"}));
}

TEST_F(DocumentObject, SettingADrawingProfileCopiesItAndAnnouncesTheChange) {
    // Declared before the document, so it is destroyed after it and listens through the document's
    // whole life.
    NamedEventCounter changed(L"DrawingProfileChange");
    WQZDoc document;
    DrawingProfileRecord record;
    record.name = L"Dimetric";
    record.axisAngles = {10, 20, 30};
    record.axisScales = {1, 0.5, 0.25};
    // The matrix needs no geometric meaning here; the test only asks that the same six numbers
    // come back from the document's own profile.
    record.planes[1].matrix = {2, 0, 0, 2, 5, 5};
    document.SetDrawingProfile(record);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(document.GetDrawingProfile()->GetName(), L"Dimetric");
    EXPECT_EQ(document.GetDrawingProfile()->GetAxisAngles(), record.axisAngles);
    EXPECT_EQ(document.GetDrawingProfile()->GetPlanes()[1].matrix, record.planes[1].matrix);
}

TEST_F(DocumentObject, TheActiveDocumentFollowsTheActiveView) {
    EXPECT_EQ(GetActiveDocument(), nullptr) << "no document open";
    WQZDoc* first = app->CreateBlankDocument();
    WQZDoc* second = app->CreateBlankDocument();
    ASSERT_TRUE(first && second);
    // Creating a document also makes it the active one, so the second has replaced the first
    // without an explicit call.
    EXPECT_EQ(GetActiveDocument(), second);
    app->SetActiveView(first->GetFirstView());
    EXPECT_EQ(GetActiveDocument(), first);
    // The active document is derived from the active view: without a view there is none, although
    // both documents are still open.
    app->SetActiveView(nullptr);
    EXPECT_EQ(GetActiveDocument(), nullptr);
}

TEST_F(DocumentObject, ANewDocumentHasAMasterPageAndOnePageWithOneActiveLayer) {
    WQZDoc* document = app->CreateBlankDocument();
    ASSERT_NE(document, nullptr);
    CDrawModel* model = document->GetDrawModel();
    ASSERT_NE(model, nullptr);
    // The master page is not counted: the model has a master page as well, yet the number of pages
    // is 1. Ordinary pages are numbered from 1.
    EXPECT_EQ(PAGE_GetNumPages(document), 1);
    WNodeHandle master = model->GetMasterPage();
    ASSERT_TRUE(master);
    WNodeHandle guides = model->GetFirstChild(master);
    ASSERT_TRUE(guides);
    EXPECT_EQ(model->GetData(guides)->name, L"Guides");
    WNodeHandle layer = GetActiveLayer(document);
    ASSERT_TRUE(layer);
    EXPECT_EQ(model->GetData(layer)->name, L"Layer 1");
    EXPECT_EQ(model->GetFirstChild(PAGE_GetNode(document, 1)), layer);
    // Building the pages and layers must not count as an edit, and layers alone do not count as
    // objects.
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(document->HasAnyObject());
}

TEST_F(DocumentObject, NewDocumentsGetUniqueTitles) {
    WQZDoc* first = app->CreateBlankDocument();
    WQZDoc* second = app->CreateBlankDocument();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle(), L"Graphic");
    // The first title has no number; the next one gets a 2 appended, not a 1.
    EXPECT_EQ(second->GetTitle(), L"Graphic2");
}

TEST_F(DocumentObject, AFailedInitialisationReportsTheInternalErrorShowsTheErrorBoxAndGivesNoDocument) {
    // Makes the named initialisation step fail on the next creation. The call must then return
    // null, show at least one error and leave no half-built document in the list.
    Arm("WQZDoc.InitNewDocument");
    EXPECT_EQ(app->CreateBlankDocument(), nullptr);
    EXPECT_GE(CountMessages(UserMessageKind::Error), 1);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(EventsFlow());
}

namespace {

// An engine application whose automation answers the before-close event.
class CloseAnsweringApp : public CDrawlibApp {
public:
    long answer = 0;
    std::vector<long> fired;
    // Records each event id in order. Only id 1, the question before closing, gets the
    // configurable answer; other events get 0.
    long FireDocEvent(CDrawlibDoc*, long eventId, const std::vector<QvoUtils::Any>&) override {
        fired.push_back(eventId);
        return eventId == 1 ? answer : 0;
    }
};

}  // namespace

TEST(DocumentClose, ABeforeCloseAnswerOfOneKeepsTheDocumentOpen) {
    CloseAnsweringApp engine;
    auto* document = new WQZDoc();
    engine.AddDocument(document);
    document->OnNewDocument();
    EXPECT_EQ(engine.fired, (std::vector<long>{5})) << "a new document fires its opened-or-created event";
    engine.answer = 1;
    // With answer 1 the close is refused. The document must stay listed and drop its closing
    // state, otherwise the second attempt below would not start from an open document.
    EXPECT_FALSE(document->Close(0));
    EXPECT_EQ(engine.GetDocumentList().size(), 1u);
    EXPECT_FALSE(document->IsClosing());
    engine.answer = 0;
    // After a successful close the document has left the list, and the test does not touch the
    // pointer again.
    EXPECT_TRUE(document->Close(0));
    EXPECT_TRUE(engine.GetDocumentList().empty());
    // Reads as creation (5), the refused question (1), the accepted question (1) and the closing
    // (6). The refused attempt adds no 6.
    EXPECT_EQ(engine.fired, (std::vector<long>{5, 1, 1, 6})) << "the close fires the document-closes event";
}

namespace {

// The default plane (the one every view starts on) leaves angles as they
// are, and equals the flat plane a profile sets up.
TEST(DrawingPlaneTest, TheDefaultPlaneKeepsEveryAngle) {
    const DrawingPlane plane;
    for (double radians : {0.0, 0.5, 1.5707963267948966, 2.5, -1.0}) {
        EXPECT_NEAR(plane.TransformAngle(radians), radians, 1e-12) << radians;
        EXPECT_NEAR(plane.InverseTransformAngle(radians), radians, 1e-12) << radians;
    }
    DrawingPlane flat;
    ASSERT_TRUE(flat.SetPlane(0, 90000000, 1.0, 1.0));
    // An exact comparison. The usual floating-point cosine of 90 degrees is about 6e-17, so this
    // holds only because SetPlane takes it as 0.
    EXPECT_EQ(flat.matrix, plane.matrix);
}

TEST(DrawingPlaneTest, APlaneMapsOnlyWhileItIsInvertibleAndNotTheIdentity) {
    DrawingPlane flat;
    ASSERT_TRUE(flat.SetPlane(0, 90000000, 1.0, 1.0));  // cos 90° is taken as exactly 0
    EXPECT_TRUE(flat.identity);
    std::vector<Math::Point> points = {{3, 4}};
    flat.TransformPoints(points, {0, 0});
    EXPECT_EQ(points[0].x, 3);
    EXPECT_EQ(points[0].y, 4);

    DrawingPlane singular;
    // Both axes point at 30 degrees, so the plane collapses onto a line and has no inverse.
    // SetPlane returns false and points pass through unchanged. Angles still follow the collapsed
    // map: 1 radian comes out as 30 degrees, the direction of that line.
    EXPECT_FALSE(singular.SetPlane(30000000, 30000000, 1.0, 1.0));
    singular.TransformPoints(points, {0, 0});
    EXPECT_EQ(points[0].x, 3);
    // The angle mapping still applies the singular map; its inverse changes nothing.
    EXPECT_NEAR(singular.TransformAngle(1.0), 30 * 3.14159265358979 / 180, 1e-9);
    EXPECT_EQ(singular.InverseTransformAngle(1.0), 1.0);

    DrawingPlane skew;
    // Axes at 330 and 90 degrees are far from parallel: the determinant is about 0.8165 × 0.8165 ×
    // 0.866 = 0.577, so the map can be undone and the second point returns to (2, 7) within
    // rounding.
    ASSERT_TRUE(skew.SetPlane(330000000, 90000000, 0.8165, 0.8165));
    std::vector<Math::Point> mapped = {{10, 10}, {2, 7}};
    skew.TransformPoints(mapped, {10, 10});
    EXPECT_EQ(mapped[0].x, 10);  // the origin maps to itself
    EXPECT_EQ(mapped[0].y, 10);
    skew.InverseTransformPoints(mapped, {10, 10});
    EXPECT_NEAR(mapped[1].x, 2, 1e-9);
    EXPECT_NEAR(mapped[1].y, 7, 1e-9);
}

TEST(DrawingPlaneTest, ARefusedProfileLeavesEverythingAsItWasAndSaysSo) {
    DrawingProfile profile(L"Isometric");
    ASSERT_TRUE(profile.SetProfile(330000000, 90000000, 210000000, 0.8, 0.8, 0.8));
    // Taken by value, so the later comparison is with the planes as they were before the refused
    // call.
    const std::array<DrawingPlane, 3> planes = profile.GetPlanes();
    // One singular plane refuses the whole profile. The planes and angles must both keep their old
    // values, so nothing may be stored before each plane has been accepted.
    EXPECT_FALSE(profile.SetProfile(45000000, 45000000, 210000000, 1, 1, 1));  // a singular front plane
    EXPECT_EQ(profile.GetPlanes(), planes);
    EXPECT_EQ(profile.GetAxisAngles(), (std::array<long, 3>{330000000, 90000000, 210000000}));
}

}  // namespace
