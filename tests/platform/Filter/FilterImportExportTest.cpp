/*
 * Runs the import and export filters against real files in a temporary home and checks the
 * document, the image pixels and the PDF text that result. The fixture starts each test with a new
 * document, and AddRectangle puts known shapes on a page. Import tests encode a small image,
 * sometimes damage its bytes, and look at the nodes, status and undo state. Export tests write a
 * file and decode or search it again, so they depend on the decoders being right as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AppFrameWork/QZApp/TempHome.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterExport.h"
#include "Filter/FilterImport.h"
#include "Filter/WDrawFilterManager.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// 3 x 2 pixels: red, green, blue / white, black, half-transparent grey.
DecodedBitmap SmallBitmap() {
    // Pixels are packed as 0xRRGGBBAA, row by row from the top, so the last one is grey 0x80 with
    // alpha 0x80.
    return {3, 2, {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu, 0x000000FFu, 0x80808080u}};
}

class FilterFiles : public ::testing::Test {
protected:
    void SetUp() override { document.OnNewDocument(); }

    // A filled rectangle without outline, in document coordinates (y up).
    void AddRectangle(double x, double y, double w, double h, std::uint32_t colour, int page = 1) {
        CDrawModel& model = *document.GetDrawModel();
        // Model edits go between TRACreateTransaction and TRALogTransaction. Since this helper
        // opens its own transaction, call it only after an earlier one has been logged.
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Add");
        // A page can have children that are not layers, so the siblings are walked until the first
        // TREE_LAYER; the rectangle goes there, not into whichever layer is active.
        WNodeHandle layer = model.GetFirstChild(model.GetPage(page));
        while (layer && model.GetData(layer)->treeType != TREE_LAYER) layer = model.GetNext(layer);
        NodeData data = SampleDrawing::Rectangle(x, y, w, h);
        // The colour is 0xRRGGBB without alpha: 0xFF0000 comes out as the opaque pixel 0xFF0000FF
        // in an exported image.
        data.fill = Fill::Uniform(colour);
        data.outline = {};
        model.CreateNode(layer, data);
        TRALogTransaction(t);
    }

    // Declared before the document, so it is constructed first and destroyed after it; the
    // document lives wholly within the temporary home.
    TempHome home;
    CDrawlibDoc document;
};

// Rows are stored from the top, y growing downward, unlike document coordinates. There is no range
// check, so x and y must lie inside the image.
std::uint32_t PixelAt(const DecodedBitmap& image, int x, int y) { return image.pixels[size_t(y) * image.width + x]; }

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int CountOccurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

}  // namespace

TEST_F(FilterFiles, PngAndJpegImportGiveOneSelectedBitmapOfTheImageSizeAndPixels) {
    const QvoString png = home.Wide("small.png"), jpeg = home.Wide("small.jpg");
    std::string error;
    ASSERT_TRUE(EncodePngFile(png, SmallBitmap(), error)) << error;
    // JPEG is lossy, so a single flat colour at quality 100 keeps the error small enough for the
    // tolerance of 3 per channel used below.
    DecodedBitmap flat{4, 4, std::vector<std::uint32_t>(16, 0x2050C0FFu)};
    ASSERT_TRUE(EncodeJpegFile(jpeg, flat, 100, error)) << error;

    FilterImportOptions at;
    at.x = 10, at.y = 20;
    FilterImportResult fromPng = FLTImportFile(&document, png, at);
    ASSERT_TRUE(fromPng.ok()) << fromPng.error.ToUtf8();
    ASSERT_EQ(fromPng.nodes.size(), 1u);
    EXPECT_EQ(fromPng.filterId, FILTER_PNG);
    const NodeData* bitmap = document.GetDrawModel()->GetData(fromPng.nodes[0]);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->objectType, OBJ_BITMAP_IMAGE);
    EXPECT_EQ(bitmap->geometry.bitmap->pixelWidth, 3);
    EXPECT_EQ(bitmap->geometry.bitmap->pixelHeight, 2);
    EXPECT_EQ(bitmap->geometry.bitmap->pixels.get(), SmallBitmap().pixels) << "alpha included";
    EXPECT_DOUBLE_EQ(bitmap->geometry.x, 10);
    // Document y grows upward, so the top edge of the bitmap is y + h and not y.
    EXPECT_DOUBLE_EQ(bitmap->geometry.y + bitmap->geometry.h, 20) << "the top-left corner at the point";
    EXPECT_TRUE(document.GetDrawModel()->IsSelected(fromPng.nodes[0]));

    FilterImportResult fromJpeg = FLTImportFile(&document, jpeg);
    ASSERT_TRUE(fromJpeg.ok()) << fromJpeg.error.ToUtf8();
    const NodeData* photo = document.GetDrawModel()->GetData(fromJpeg.nodes[0]);
    EXPECT_EQ(photo->geometry.bitmap->pixelWidth, 4);
    EXPECT_EQ(photo->geometry.bitmap->pixelHeight, 4);
    // Index 5 is column 1 of row 1 in the 4 pixel wide image. JPEG stores no alpha, hence the
    // exact 0xFF expected in the lowest byte.
    const std::uint32_t p = photo->geometry.bitmap->pixels.get()[5];
    EXPECT_NEAR(int(p >> 24), 0x20, 3);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x50, 3);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 0xC0, 3);
    EXPECT_EQ(p & 0xFF, 0xFFu);

    // Each import is one undoable step.
    ASSERT_TRUE(TRAUndo(&document));
    // The JPEG came last, so one undo removes it and leaves the PNG's node alive; had the imports
    // shared a step, both would be gone.
    EXPECT_FALSE(CDrawModel::IsAlive(fromJpeg.nodes[0]));
    EXPECT_TRUE(CDrawModel::IsAlive(fromPng.nodes[0]));
}

TEST_F(FilterFiles, BrokenOrForeignFilesAreRefusedWithAReasonAndChangeNothing) {
    std::string error;
    const QvoString png = home.Wide("cut.png");
    ASSERT_TRUE(EncodePngFile(png, SmallBitmap(), error));
    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(png, bytes));
    ASSERT_TRUE(SystemIO::File::WriteAll(png, bytes.substr(0, bytes.size() / 2)));
    const QvoString jpeg = home.Wide("cut.jpg");
    // The length is passed explicitly because the bytes include a zero, at which a plain C string
    // would end.
    ASSERT_TRUE(SystemIO::File::WriteAll(jpeg, std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)));
    // A whole JPEG cut before its last rows, and one whose header claims a
    // size past the limit (refused before the decoder allocates for it).
    const QvoString shortJpeg = home.Wide("short.jpg");
    DecodedBitmap tall{4, 64, std::vector<std::uint32_t>(4 * 64, 0x336699FFu)};
    ASSERT_TRUE(EncodeJpegFile(shortJpeg, tall, 90, error));
    std::string jpegBytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(shortJpeg, jpegBytes));
    const QvoString hugeJpeg = home.Wide("huge.jpg");
    std::string huge = jpegBytes;
    // FF C0 marks the baseline frame header. Two marker bytes, two length bytes and one precision
    // byte precede the height and width, which are two big-endian bytes each, so the four bytes to
    // overwrite start at frame + 5.
    const size_t frame = huge.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    huge.replace(frame + 5, 4, "\x75\x30\x75\x30");  // 30000 x 30000
    ASSERT_TRUE(SystemIO::File::WriteAll(hugeJpeg, huge));
    // 4000 x 4000 within the limit, but far too few bytes to hold it.
    const QvoString thinJpeg = home.Wide("thin.jpg");
    std::string thin = jpegBytes;
    // 0x0FA0 is 4000, written once for the height and once for the width.
    thin.replace(frame + 5, 4, "\x0F\xA0\x0F\xA0");
    // 16,000,000 / 8192 is 1953, so the fixture must stay below 1953 bytes to count as far too
    // small for its stated size.
    ASSERT_LT(thin.size(), 4000u * 4000u / 8192u);
    ASSERT_TRUE(SystemIO::File::WriteAll(thinJpeg, thin));
    // Two thirds of the file keeps the headers and some of the rows, so the data runs out in the
    // middle of the image and not in its header.
    ASSERT_TRUE(SystemIO::File::WriteAll(shortJpeg, jpegBytes.substr(0, jpegBytes.size() * 2 / 3)));
    const QvoString text = home.Wide("notes.txt");
    ASSERT_TRUE(SystemIO::File::WriteAll(text, "just text"));

    const size_t before = document.GetDrawModel()->GetObjectCount();
    struct Case {
        QvoString path;
        int status;
    };
    // The damaged images still begin with their format's signature, so they are recognised and
    // then fail as read errors. The text file matches no format, and the missing file has a status
    // of its own.
    for (const Case& c : {Case{png, WIO_READ_ERROR}, Case{jpeg, WIO_READ_ERROR}, Case{shortJpeg, WIO_READ_ERROR},
                          Case{hugeJpeg, WIO_READ_ERROR}, Case{thinJpeg, WIO_READ_ERROR}, Case{text, WIO_FORMAT_UNSUPPORTED},
                          Case{home.Wide("missing.png"), WIO_FILE_NOT_FOUND}}) {
        FilterImportResult result = FLTImportFile(&document, c.path);
        EXPECT_EQ(result.status, c.status) << c.path.ToUtf8();
        EXPECT_FALSE(result.error.IsEmpty());
        EXPECT_TRUE(result.nodes.empty());
    }
    EXPECT_EQ(document.GetDrawModel()->GetObjectCount(), before);
    // A refused import must not leave even an empty undo step behind.
    EXPECT_FALSE(document.GetTransactionMgr()->CanUndo());
}

// A chunk that states more bytes than the data holds is refused before the
// decoder allocates its stated length.
TEST_F(FilterFiles, APngChunkLongerThanTheDataIsRefusedUnread) {
    std::string error;
    const QvoString path = home.Wide("small.png");
    ASSERT_TRUE(EncodePngFile(path, SmallBitmap(), error));
    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(path, bytes));
    DecodedBitmap decoded;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Decoding the untouched bytes first shows that the later refusal comes from the inserted
    // chunk alone.
    ASSERT_TRUE(DecodeBitmap(data, bytes.size(), decoded, error)) << error;
    // The PNG signature takes 8 bytes; the header chunk adds 12 bytes of length, type and checksum
    // around 13 bytes of data. The next chunk therefore starts at offset 33.
    const size_t afterHeader = 8 + 12 + 13;
    // A chunk starts with its big-endian length: 0x49484452 states 1,229,472,850 bytes, while only
    // "QZ" and the rest of the small file follow the type tEXt.
    bytes.insert(afterHeader, std::string("\x49\x48\x44\x52tEXtQZ", 10));
    // The insert may move the string's storage, so the pointer taken earlier can no longer be
    // used.
    data = reinterpret_cast<const unsigned char*>(bytes.data());
    DecodedBitmap refused;
    EXPECT_FALSE(DecodeBitmap(data, bytes.size(), refused, error));
    EXPECT_NE(error.find("runs past the end"), std::string::npos) << error;
    EXPECT_TRUE(refused.pixels.empty());
}

TEST_F(FilterFiles, ANativeDrawingImportsItsPageObjectsIntoTheActiveLayer) {
    CDrawlibDoc source;
    source.OnNewDocument();
    SampleDrawing::AddEveryKind(source);
    const QvoString path = home.Wide("every.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&source, path), WIO_OK);
    FilterImportResult result = FLTImportFile(&document, path);
    ASSERT_TRUE(result.ok()) << result.error.ToUtf8();
    EXPECT_FALSE(result.nodes.empty());
    const CDrawModel& model = *document.GetDrawModel();
    // The returned nodes are the top-level objects, since the parent of each is the active layer
    // itself.
    for (const WNodeHandle& node : result.nodes) EXPECT_EQ(model.GetParent(node), model.GetActiveLayer());
}

// A page exports its whole page (centred on the origin) at its page size.
TEST_F(FilterFiles, PngExportDrawsThePageObjectsAtTheirPlacesOnTheWholePage) {
    const double px = DocUnits::FromScreenPixels(1);
    AddRectangle(0, 0, 10 * px, 10 * px, 0xFF0000);
    AddRectangle(20 * px, 0, 10 * px, 10 * px, 0x0000FF);
    const QvoString path = home.Wide("page.png");
    FilterExportOptions options;
    const double scale = 2 / px;  // two image pixels to a screen pixel
    options.pixelsPerUnit = scale;
    FilterExportResult result = FLTExportFile(&document, path, options);
    ASSERT_TRUE(result.ok()) << result.error.ToUtf8();

    DecodedBitmap image;
    std::string error;
    ASSERT_TRUE(DecodeBitmapFile(path, image, error)) << error;
    const PageProperties size = document.GetDrawModel()->GetPageSize(document.GetDrawModel()->GetPage(1));
    // The 1e-9 absorbs floating-point noise: a Letter page is 816 screen pixels wide, and a
    // product such as 1632.0000000001 must not round up to 1633.
    EXPECT_EQ(image.width, int(std::ceil(size.width * scale - 1e-9)));
    EXPECT_EQ(image.height, int(std::ceil(size.height * scale - 1e-9)));
    // Takes a point in screen pixels from the page centre and finds its image pixel. Half the page
    // size moves the origin to the corner, and y is flipped: (5, 5) lies 10 image pixels right of
    // the centre and 10 above it.
    auto at = [&](double x, double y) {
        return PixelAt(image, int((x * px + size.width / 2) * scale), int((size.height / 2 - y * px) * scale));
    };
    // The rectangles cover x from 0 to 10 and from 20 to 30, so 5 and 25 fall in their middles and
    // 15 in the gap, well away from any blended edge.
    EXPECT_EQ(at(5, 5), 0xFF0000FFu);
    EXPECT_EQ(at(25, 5), 0x0000FFFFu);
    EXPECT_EQ(at(15, 5), 0xFFFFFFFFu) << "the gap shows the white page";
    EXPECT_EQ(PixelAt(image, 1, 1), 0xFFFFFFFFu) << "the page's corner";

    options.alpha = true;
    ASSERT_TRUE(FLTExportFile(&document, path, options).ok());
    ASSERT_TRUE(DecodeBitmapFile(path, image, error)) << error;
    EXPECT_EQ(at(15, 5) & 0xFF, 0u) << "with alpha the background is transparent";
    EXPECT_EQ(at(5, 5), 0xFF0000FFu);
}

TEST_F(FilterFiles, PdfExportWritesOnePdfPagePerDocumentPageAtItsSize) {
    AddRectangle(0, 0, 10, 10, 0xFF0000);
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Pages");
    model.InsertPage(1);
    model.InsertPage(2);
    ASSERT_TRUE(model.SetPageSize(model.GetPage(2), {DocUnits::FromInches(4), DocUnits::FromInches(2), true}));
    // Logged before AddRectangle is called again, because that opens a transaction of its own.
    TRALogTransaction(t);
    AddRectangle(5, 5, 10, 10, 0x00FF00, 3);
    const QvoString path = home.Wide("pages.pdf");
    FilterExportOptions options;
    options.pdfMetadata.title = L"Three pages";
    options.pdfMetadata.author = L"Ann";
    options.pdfMetadata.keywords = L"red; green";
    FilterExportResult result = FLTExportFile(&document, path, options);
    ASSERT_TRUE(result.ok()) << result.error.ToUtf8();
    EXPECT_EQ(result.pagesWritten, 3);
    std::string pdf;
    ASSERT_TRUE(SystemIO::File::ReadAll(path, pdf));
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // The character after "/Page" has to be matched too, or the page tree's "/Type /Pages" would
    // be counted as a page.
    EXPECT_EQ(CountOccurrences(pdf, "/Type /Page\n") + CountOccurrences(pdf, "/Type /Page\r") +
                  CountOccurrences(pdf, "/Type /Page "),
              3);
    // Letter pages and the 4 x 2 inch one, in points.
    EXPECT_EQ(CountOccurrences(pdf, "/MediaBox [ 0 0 612 792 ]"), 2) << pdf.substr(0, 2000);
    // At 72 points to the inch, 4 x 2 inches gives 288 x 144, just as Letter's 8.5 x 11 gives 612
    // x 792.
    EXPECT_EQ(CountOccurrences(pdf, "/MediaBox [ 0 0 288 144 ]"), 1);
    for (const char* info : {"/Title (Three pages)", "/Author (Ann)", "/Keywords (red; green)"})
        EXPECT_EQ(CountOccurrences(pdf, info), 1) << info;
    EXPECT_EQ(CountOccurrences(pdf, "/Subject"), 0) << "an empty value is left out";
}

TEST_F(FilterFiles, EveryObjectKindExportsToEveryForeignFormat) {
    SampleDrawing::AddEveryKind(document);
    for (const char* name : {"every.png", "every.jpg", "every.pdf"}) {
        const QvoString path = home.Wide(name);
        FilterExportResult result = FLTExportFile(&document, path, {});
        EXPECT_TRUE(result.ok()) << name << ": " << result.error.ToUtf8();
        std::string bytes;
        EXPECT_TRUE(SystemIO::File::ReadAll(path, bytes));
        // The format sensed from the written bytes must agree with the filter the extension
        // selects for export, which catches a file written in the wrong format.
        EXPECT_EQ(FLTAutosenseBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                  FLTGetFilterIdFromExtension(path, true))
            << name;
    }
}

TEST_F(FilterFiles, AnEmptyPageExportsBlankAndAFailedExportLeavesThePreviousFile) {
    const QvoString blank = home.Wide("blank.png");
    FilterExportResult empty = FLTExportFile(&document, blank, {});
    ASSERT_TRUE(empty.ok()) << empty.error.ToUtf8();
    DecodedBitmap image;
    std::string error;
    ASSERT_TRUE(DecodeBitmapFile(blank, image, error)) << error;
    // Half the pixel count plus half the width is the middle of the row at half height, when the
    // height is even.
    EXPECT_EQ(image.pixels[image.pixels.size() / 2 + image.width / 2], 0xFFFFFFFFu);
    // A blank page can be exported even though this reports nothing to export, so the answer is no
    // precondition of FLTExportFile.
    EXPECT_FALSE(FLTAnythingToExport(&document, false));

    const QvoString path = home.Wide("keep.png");
    ASSERT_TRUE(SystemIO::File::WriteAll(path, "previous"));
    FilterExportOptions selection;
    selection.selectionOnly = true;
    // This path already holds "previous", and the refusal must come before the file is opened for
    // writing; the content is compared at the end.
    EXPECT_EQ(FLTExportFile(&document, path, selection).status, WIO_FORMAT_UNSUPPORTED) << "nothing selected";
    AddRectangle(0, 0, 10, 10, 0xFF0000);
    FilterManagerHandle manager(&document);
    ASSERT_TRUE(manager);
    // The folder does not exist, so the output cannot be created. Export returns only the status
    // here, and the reason is read from the clip data.
    manager->SetClipDataFileName(home.Wide("missing-folder/out.png"));
    manager->SetClipDataFilterID(FILTER_PNG);
    EXPECT_EQ(manager->Export(), WIO_WRITE_ERROR);
    EXPECT_FALSE(manager->GetClipData().errorMessage.IsEmpty());

    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(path, bytes));
    EXPECT_EQ(bytes, "previous");
}
