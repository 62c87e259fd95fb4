/*
 * Checks how a file is matched to a filter id, by its extension or by its leading bytes, and which
 * ids count as native. Sensing goes by content first; only a native container needs its extension
 * to tell which kind it is.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/TempHome.h"
#include "DocEngine/NativeContainer.h"
#include "Filter/FilterIds.h"
#include "Utilities/File.h"

TEST(FilterTable, FiltersAreFoundByExtensionForImportOrExport) {
    struct Case {
        const wchar_t* path;
        bool forExport;
        int expected;
    };
    // Case is ignored, a bare "pxa" counts as an extension, and only the last path component is
    // searched, so the dot in "/dir.png/file" does not count. PDF resolves for export but not for
    // import.
    const Case cases[] = {
        {L"/a/picture.PNG", false, FILTER_PNG}, {L"photo.jpeg", false, FILTER_JPEG}, {L"x.jpg", true, FILTER_JPEG},
        {L"doc.pdf", true, FILTER_PDF},         {L"doc.pdf", false, FILTER_UNKNOWN}, {L"t.pxe", false, FILTER_TEMPLATE},
        {L"pxa", true, FILTER_DRAWING},         {L"/dir.png/file", false, FILTER_UNKNOWN},
        {L"noextension.", false, FILTER_UNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FLTGetFilterIdFromExtension(c.path, c.forExport), c.expected) << QvoString(c.path).ToUtf8();
}

TEST(FilterTable, NativeFiltersAreExactlyTheEngineFormats) {
    for (int id : {1795, 1800, 1801, 1802, 1805, 1810}) EXPECT_TRUE(FLTIsNativeFilter(id)) << id;
    // Several of these are neighbours of native ids: 1796 and 1799 lie between 1795 and 1800, so a
    // plain range test would wrongly accept them.
    for (int id : {0, 802, 1333, 1794, 1796, 1799, 1806, 1811}) EXPECT_FALSE(FLTIsNativeFilter(id)) << id;
    EXPECT_EQ(FLTGetDefaultExtension(FILTER_JPEG), L"jpg");
    EXPECT_EQ(FLTGetFilterInfo(4242), nullptr);
}

TEST(FilterTable, FilesAreSensedByTheirFirstBytesNotTheirName) {
    TempHome home;
    const QvoString png = home.Wide("looks.jpg");
    ASSERT_TRUE(SystemIO::File::WriteAll(png, std::string("\x89PNG\r\n\x1a\n rest", 13)));
    const QvoString zip = home.Wide("drawing.pat");
    std::string error;
    ASSERT_TRUE(NativeContainer::WriteAtomically(zip.ToUtf8(), {{"mimetype", NativeContainer::kMimeType, true}}, error));
    const QvoString archive = home.Wide("archive.pat");
    // Only the zip signature is present, with no mimetype entry behind it, so the .pat extension
    // must not be enough.
    ASSERT_TRUE(SystemIO::File::WriteAll(archive, std::string("PK\x03\x04....", 8)));
    const QvoString text = home.Wide("plain.png");
    ASSERT_TRUE(SystemIO::File::WriteAll(text, "hello"));
    EXPECT_EQ(FLTAutosenseFile(png), FILTER_PNG);
    EXPECT_EQ(FLTAutosenseFile(zip), FILTER_PATTERN) << "a native container takes the kind of its extension";
    EXPECT_EQ(FLTAutosenseFile(archive), FILTER_UNKNOWN) << "a zip without the native mimetype entry first is no drawing";
    EXPECT_EQ(FLTAutosenseFile(text), FILTER_UNKNOWN);
    EXPECT_EQ(FLTAutosenseFile(home.Wide("missing.png")), FILTER_UNKNOWN);
    const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0};
    EXPECT_EQ(FLTAutosenseBytes(jpeg, sizeof jpeg), FILTER_JPEG);
    EXPECT_EQ(FLTAutosenseBytes(reinterpret_cast<const unsigned char*>("%PDF-1.5"), 8), FILTER_PDF);
}
