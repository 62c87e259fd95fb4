/*
 * Checks the parts of the bitmap effect services that need a view or the running application:
 * mapping between image and view pixels, zooming, preferences, importing image files, background
 * results, picking a colour and drawing a marker. The first fixture opens a document, selects one
 * bitmap, fixes the zoom so that an image pixel covers 100 view pixels, and only then binds the
 * services to the active document. Its tests share that view and selection, while a second fixture
 * supplies a framed view whose window can be read back pixel by pixel.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZView/WindowPixels.h"
#include "../../AppFrameWork/ViewFrame/FramedViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterIds.h"
#include "Framework/Answers.h"
#include "MFC/ModuleState.h"
#include "DocEngine/DocPrefs.h"
#include "snapping/NodeEdit/NodeDisplayPreferences.h"
#include "dockers/BitmapEffects/WBitmapFXServices.h"

namespace {

// Document units in an inch.
constexpr double kInch = 254000;

// A 4 x 2 bitmap on a 4 x 2 inch box, shown at 100 pixels an inch with the
// box's top-left corner at the client's.
class WBitmapFXServicesViewTest : public OptionalDocumentTest {
protected:
    // The document, selection and zoom have to be ready before the services are bound, because
    // binding with a null document looks up the active one and its selection.
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        OpenDocument();
        CDrawModel& model = *document->GetDrawModel();
        TRANSACTION* add = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        // Four pixels over four inches make one image pixel an inch wide, which is 100 view pixels
        // at the scale set below.
        data.geometry.w = 4 * kInch, data.geometry.h = 2 * kInch;
        BitmapContent& b = data.geometry.bitmap.edit();
        b.pixelWidth = 4, b.pixelHeight = 2;
        b.pixels = std::vector<std::uint32_t>(8, 0x102030ff);
        bitmap = model.CreateNode(model.GetActiveLayer(), data);
        ASSERT_TRUE(TRALogTransaction(add));
        model.ReplaceSelection({bitmap});
        WQZZoomManager& zoom = view->GetZoom();
        zoom.SetClientSize(400, 200);
        zoom.SetScale(100 / kInch);
        // Document y grows upwards, so the top edge of the box lies at two inches and is placed at
        // the top of the client area.
        zoom.SetOrigin(DocumentPoint{0, 2 * kInch});
        services = std::make_unique<WBitmapFXServices>();
        ASSERT_EQ(services->BindTargets(nullptr, false, nullptr), S_OK) << "the active document";
    }
    // The services go first, since they are bound to the document and view that the base class
    // then takes down.
    void TearDown() override {
        services.reset();
        OptionalDocumentTest::TearDown();
    }

    WNodeHandle bitmap;
    std::unique_ptr<WBitmapFXServices> services;
};

TEST_F(WBitmapFXServicesViewTest, ImagePixelsAndViewPixelsFollowTheObjectsMatrix) {
    POINT onView{}, onImage{};
    // Image point (1, 1) is one inch right of and one inch below the top-left corner, hence view
    // point (100, 100).
    ASSERT_EQ(services->ImagePointToView(&onView, {1, 1}), S_OK);
    EXPECT_EQ(onView.x, 100);
    EXPECT_EQ(onView.y, 100);
    ASSERT_EQ(services->ViewPointToImage(&onImage, onView), S_OK);
    EXPECT_EQ(onImage.x, 1);
    EXPECT_EQ(onImage.y, 1);

    TRANSACTION* move = TRACreateTransaction(document, TransactionKind::kMove);
    // Moving the object leaves its pixels alone, so only the mapping changes: (1, 1) now lands at
    // x = 200, and mapping (200, 100) back must give (1, 1) again.
    document->GetDrawModel()->Transform(bitmap, MATRIX::Translation(kInch, 0));
    ASSERT_TRUE(TRALogTransaction(move));
    ASSERT_EQ(services->ImagePointToView(&onView, {1, 1}), S_OK);
    EXPECT_EQ(onView.x, 200) << "an inch to the right";
    ASSERT_EQ(services->ViewPointToImage(&onImage, {200, 100}), S_OK);
    EXPECT_EQ(onImage.x, 1);
    EXPECT_EQ(onImage.y, 1);
    EXPECT_EQ(services->ImagePointToView(nullptr, {1, 1}), E_FAIL);

    // Without a node there is no object matrix to map through, so the call fails even though the
    // view exists.
    WBitmapFXServices noNode;
    ASSERT_EQ(noNode.BindTargets(document, true, nullptr), S_OK);
    EXPECT_EQ(noNode.ImagePointToView(&onView, {1, 1}), E_FAIL);
}

TEST_F(WBitmapFXServicesViewTest, TheViewZoomsAndTheApplicationAnswers) {
    const double scale = view->GetZoom().GetScale();
    ASSERT_EQ(services->ZoomOut(), S_OK);
    EXPECT_DOUBLE_EQ(view->GetZoom().GetScale(), scale / 2);
    ASSERT_EQ(services->ZoomInAt({200, 100}), S_OK);
    EXPECT_DOUBLE_EQ(view->GetZoom().GetScale(), scale * 2);
    ASSERT_EQ(services->SetScrollingAndPanning(true), S_OK);
    EXPECT_TRUE(view->GetZoom().IsScrollingActive());
    EXPECT_EQ(services->InvalidateView(), S_OK);
    EXPECT_EQ(services->InvalidateImageRect(1), S_OK);
    EXPECT_EQ(services->CheckOriginalImage(), S_OK);
    EXPECT_EQ(services->IsMainThread(), S_OK);
    CDrawlibView* active = nullptr;
    EXPECT_EQ(services->GetActiveView(&active), S_OK);
    EXPECT_EQ(active, view.get());
    // While the services object lives it keeps the application from exiting, so one that is never
    // released would block the exit.
    EXPECT_FALSE(AfxOleCanExitApp()) << "the services hold the application";
    int unit = -1, flag = 0;
    ASSERT_EQ(services->GetDocumentUnits(&unit, &flag), S_OK);
    EXPECT_EQ(unit, CDocPrefs(*document).GetUnit());
    EXPECT_EQ(flag, 1);
    // The custom colour counts only while the custom scheme is chosen, so both are set. The scheme
    // is put back afterwards because these preferences are not part of the fixture.
    prefNodeColorScheme.SetValue(kCustomColorScheme);
    // RGB() stores red in the low byte, while MakeRgbColorSpec takes it in the high one, so
    // swapped channels would show up in the comparison.
    prefCustomSecondaryNodeColor.SetValue(RGB(0x11, 0x22, 0x33));
    CLR_COLORSPEC node;
    ASSERT_EQ(services->GetSecondaryNodeColor(&node), S_OK);
    EXPECT_EQ(node, MakeRgbColorSpec(0x112233));
    prefNodeColorScheme.SetValue(kDefaultColorScheme);
    int mode = -1;
    EXPECT_EQ(services->GetDialogAutoPreviewMode(&mode), S_OK);
    EXPECT_EQ(mode, 0);

    QvoUtils::Any holder;
    ASSERT_TRUE(app->CreateServiceObject(IID_IFXAppServices, holder));
    // The cast gives null if the holder contains another type, so the pointer is tested before the
    // shared pointer inside it.
    const auto* made = QvoUtils::any_cast<std::shared_ptr<IFXAppServices>>(&holder);
    ASSERT_TRUE(made && *made);
    EXPECT_EQ((*made)->BindTargets(nullptr, false, nullptr), S_OK);
    EXPECT_EQ((*made)->CanApplyEffect(20), FX_APPLY_BITMAPS);
}

TEST_F(WBitmapFXServicesViewTest, ImageFilesAreImportedAsImagesOfTheAskedType) {
    DecodedBitmap png;
    png.width = 3, png.height = 2;
    png.pixels = std::vector<std::uint32_t>(6, 0xff0000ff);
    std::string error;
    ASSERT_TRUE(EncodePngFile(home.File("red.png"), png, error)) << error;
    // The file has to exist, so that its refusal below is due to its content or filter and not to
    // a missing file.
    std::ofstream(home.Path() + "/notes.txt") << "not an image";

    RIPSampleImage* image = nullptr;
    // The default filter is 0, yet the png is read, so the filter is found from the file. The grey
    // sample 76 is red converted to the type asked for.
    ASSERT_EQ(services->ImportImageFile(home.WidePath(), L"red.png", RIP_TYPE_GRAY, &image, 0), S_OK);
    ASSERT_TRUE(image);
    EXPECT_EQ(RIPGetImageType(image), RIP_TYPE_GRAY);
    EXPECT_EQ(RIPGetWidth(image), 3);
    EXPECT_EQ(RIPGetSampleRow(image, 0)[0], 76);
    RIPDestroyImage(image);
    // The folder may come with or without a trailing slash.
    ASSERT_EQ(services->ImportImageFile(home.WidePath() + L"/", L"red.png", RIP_TYPE_RGB, &image, 0), S_OK);
    RIPDestroyImage(image);

    struct Case {
        const char* what;
        const wchar_t* name;
        int defaultFilter;
    } const refused[] = {
        {"a filter that brings no image", L"notes.txt", FILTER_PDF},
        {"no filter", L"notes.txt", 0},
        {"a missing file", L"absent.png", FILTER_PNG},
        {"no name", L"", FILTER_PNG},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // Starts as a bogus non-null pointer, so the null check proves that a refused import
        // clears the output. It must never be dereferenced or destroyed.
        image = reinterpret_cast<RIPSampleImage*>(1);
        EXPECT_EQ(services->ImportImageFile(home.WidePath(), c.name, RIP_TYPE_RGB, &image, c.defaultFilter), E_OUTOFMEMORY);
        EXPECT_EQ(image, nullptr);
    }

    QvoString folder = L"/elsewhere", name = L"start.png";
    // A 1 x 1 grey image is already held, so the type RGB and width 3 afterwards show that the
    // picked file replaced it.
    image = RIPCreateSampleImage(RIP_TYPE_GRAY, 1, 1, 1, 1);
    // One answer is queued. The first browse uses it up, and the second finds none and counts as
    // cancelled.
    Framework::AnswerQueue::Push(Framework::Answer{Framework::AnswerKind::File, home.File("red.png"), {}});
    ASSERT_EQ(services->BrowseImportImageFile(L"Import", folder, name, nullptr, &image), S_OK);
    EXPECT_EQ(folder, home.WidePath() + L"/") << "the pick's folder replaces the one given";
    EXPECT_EQ(name, QvoString(L"red.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(RIPGetImageType(image), RIP_TYPE_RGB);
    EXPECT_EQ(RIPGetWidth(image), 3);
    // S_FALSE passes a plain success test, so callers have to compare with S_OK to notice a
    // cancel.
    EXPECT_EQ(services->BrowseImportImageFile(L"Import", folder, name, nullptr, &image), S_FALSE) << "cancelled";
    EXPECT_EQ(RIPGetWidth(image), 3) << "the image held stays";
    RIPDestroyImage(image);
}

TEST_F(WBitmapFXServicesViewTest, AResultKeptInTheBackgroundSkipsCommitsUntilTheNextApply) {
    EXPECT_EQ(services->IsMultitaskingAllowed(), E_FAIL);
    app->GetAppPrefs().SetMultiTasking(true);
    // The services are bound again after the preference changes, and only then is multitasking
    // asked about a second time.
    ASSERT_EQ(services->BindTargets(document, false, nullptr), S_OK);
    EXPECT_EQ(services->IsMultitaskingAllowed(), S_OK) << "a bitmap with multitasking on";
    CTransactionMgr& manager = *document->GetTransactionMgr();
    manager.ClearHistory();

    std::unique_ptr<RIPSampleImage, void (*)(RIPSampleImage*)> grey(RIPCreateSampleImage(RIP_TYPE_GRAY, 4, 2, 1, 1),
                                                                    [](RIPSampleImage* r) { RIPDestroyImage(r); });
    RIPMemsetData(grey.get(), 0x40);
    ASSERT_EQ(services->BeginEffectTransaction(false), S_OK);
    ASSERT_EQ(services->CommitEffect(L"Grey", L"test.grey", nullptr, nullptr, grey.get(), nullptr, 0, 0), S_OK);
    // Keeping the result commits the transaction as one undo entry and also makes later commits do
    // nothing until a result is applied anew.
    ASSERT_EQ(services->EndTransactionKeepingResult(true), S_OK);
    EXPECT_FALSE(services->IsTransactionOpen());
    EXPECT_EQ(manager.GetUndoNames().size(), 1u) << "kept: committed";
    const NodeData kept = *document->GetDrawModel()->GetData(bitmap);
    EXPECT_EQ(kept.geometry.bitmap->pixels.get()[0], 0x404040ffu);
    // The raster gets a different value, so a commit that was not skipped would turn the pixels
    // into 0x808080ff.
    RIPMemsetData(grey.get(), 0x80);
    EXPECT_EQ(services->CommitEffect(L"Grey", L"test.grey", nullptr, nullptr, grey.get(), nullptr, 0, 0), S_OK);
    EXPECT_EQ(*document->GetDrawModel()->GetData(bitmap), kept) << "the background run still owns the result";

    // Applying ends the skipping and opens a new transaction, which is why the same raster now
    // reaches the bitmap.
    ASSERT_EQ(services->ApplyEffectResult(L"Grey", L"test.grey", nullptr, nullptr, grey.get(), nullptr, 0, 0), S_OK);
    EXPECT_EQ(document->GetDrawModel()->GetData(bitmap)->geometry.bitmap->pixels.get()[0], 0x808080ffu);
    ASSERT_EQ(services->EndTransactionKeepingResult(false), S_OK);
    // Dropping the second result returns to the first kept one, 0x404040ff, and not to the
    // fixture's colour.
    EXPECT_EQ(*document->GetDrawModel()->GetData(bitmap), kept) << "not kept: given back";
    app->GetAppPrefs().SetMultiTasking(false);
}

TEST_F(WBitmapFXServicesViewTest, TheColourUnderAPointIsTheBitmapsPixel) {
    TRANSACTION* paint = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    document->GetDrawModel()->ModifyData(bitmap, [](NodeData& d) {
        std::vector<std::uint32_t> pixels = d.geometry.bitmap->pixels.get();
        // Pixels run row by row from the top, four to a row, so index 5 is 1 x 4 + 1: second row,
        // second column.
        pixels[5] = 0x00ff00ff;
        d.geometry.bitmap.edit().pixels = std::move(pixels);
    });
    ASSERT_TRUE(TRALogTransaction(paint));
    CLR_COLORSPEC colour;
    ASSERT_EQ(services->GetColorAtPoint({150, 150}, &colour), S_OK);  // second row, second column
    EXPECT_EQ(colour, MakeRgbColorSpec(0x00ff00));
    ASSERT_EQ(services->GetColorAtPoint({50, 50}, &colour), S_OK);
    EXPECT_EQ(colour, MakeRgbColorSpec(0x102030));
    const CLR_COLORSPEC before = colour;
    // The box covers 400 x 200 view pixels, so y = 300 lies below it. The call still reports
    // success and leaves the colour as it was, so callers cannot tell a miss from the result code.
    EXPECT_EQ(services->GetColorAtPoint({390, 300}, &colour), S_OK) << "nothing there";
    EXPECT_EQ(colour, before);
}

}  // namespace

namespace {

// Needs a real window, because the marker is checked by reading back what was drawn on the screen.
class WBitmapFXServicesWindowTest : public FramedViewTest {};

TEST_F(WBitmapFXServicesWindowTest, APointMarkerIsABlackCrossInAWhiteRim) {
    ASSERT_TRUE(view->GetViewHandle());
    view->Activate();
    WBitmapFXServices services;
    // The marker needs a view but no bitmap, so the no-node mode is enough.
    ASSERT_EQ(services.BindTargets(nullptr, true, nullptr), S_OK);
    const RECT redraw{0, 0, 100, 100};
    ASSERT_EQ(services.DrawPointMarker({50, 40}, redraw), S_OK);
    const WindowPixels pixels = SnapshotPixels(view->GetViewHandle());
    // Around the centre (50, 40), the arms are still black 6 pixels up and 6 pixels left. One
    // pixel to either side of an arm is white, so the arms are one pixel wide, and 8 pixels up it
    // is white again.
    const struct {
        int x, y;
        std::uint32_t rgb;
    } probes[] = {{50, 34, 0x000000}, {44, 40, 0x000000}, {50, 40, 0x000000}, {51, 34, 0xffffff},
                  {49, 34, 0xffffff}, {55, 39, 0xffffff}, {55, 41, 0xffffff}, {50, 32, 0xffffff}};
    for (const auto& p : probes) EXPECT_EQ(pixels.At(p.x, p.y), p.rgb) << p.x << ", " << p.y;

    // Never bound, so it has no view to draw on and must fail instead of falling back to the
    // active one.
    WBitmapFXServices unbound;
    EXPECT_EQ(unbound.DrawPointMarker({1, 1}, redraw), E_FAIL) << "no view";
}

}  // namespace
