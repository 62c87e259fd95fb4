/*
 * Saves a drawing built to set every field of the model, reads it back and compares the two, so
 * that anything the writer or reader loses shows up as a named difference. The fixture builds the
 * document afresh for each test. The tests then take it through the file functions,
 * WIOSaveTuzmarFile and WIOReadTuzmarFile, or through the XML in memory with DrawModelToXml and
 * DrawModelFromXml. Others check that the comparison can fail, that a reference to a deleted
 * object is dropped, and that saving is repeatable byte for byte.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <zip.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeXml.h"
#include "DrawingComparison.h"
#include "EveryFieldDrawing.h"
#include "SampleDrawing.h"

namespace {

using SampleDrawing::ReadBytes;

class NativeRoundTrip : public ::testing::Test {
protected:
    SampleDrawing::TempFolder folder;
    CDrawlibDoc document;
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to save
        // without a folder.
        ASSERT_FALSE(folder.path.empty());
        document.OnNewDocument();
        EveryFieldDrawing::Build(*document.GetDrawModel());
        document.SetKeywords(L"every; field");
        document.SetNotes(L"notes\nover two lines");
    }
};

TEST_F(NativeRoundTrip, TheFixtureSetsEveryPartOfTheModel) {
    // The other tests lean on this one: a field left at its default would compare equal even if
    // the file dropped it. A field added to the model has to be set by the builder too.
    EXPECT_EQ(DrawingComparison::PartsNeverSet(*document.GetDrawModel()), "");
}

TEST_F(NativeRoundTrip, EveryFieldComesBackFromTheFile) {
    const QvoString path = folder.File("every-field.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK) << WIOGetLastErrorText().ToUtf8();
    EXPECT_EQ(DrawingComparison::FirstDifference(*document.GetDrawModel(), *opened.GetDrawModel()), "");
    // Keywords and notes are kept by the document and not by the draw model, so the comparison
    // above does not cover them.
    EXPECT_EQ(opened.GetKeywords(), L"every; field");
    EXPECT_EQ(opened.GetNotes(), L"notes\nover two lines");
    // The XML copy that document tasks and duplicates make is as faithful.
    NativeXmlReadResult copy = DrawModelFromXml(DrawModelToXml(*document.GetDrawModel(), {}));
    ASSERT_TRUE(copy.model) << copy.error;
    EXPECT_EQ(DrawingComparison::FirstDifference(*document.GetDrawModel(), *copy.model), "");
}

TEST_F(NativeRoundTrip, TheComparisonNamesTheFirstNodeAndPartThatDiffer) {
    NativeXmlReadResult copy = DrawModelFromXml(DrawModelToXml(*document.GetDrawModel(), {}));
    ASSERT_TRUE(copy.model) << copy.error;
    CDrawModel& model = *copy.model;
    // The expected path counts positions from 1, so GetPage(1) appears there as page[2].
    const WNodeHandle box = model.GetFirstChild(model.GetFirstChild(model.GetPage(1)));
    model.BeginChanges();
    // One value deep inside the outline is changed, and the comparison names it only as far as the
    // part, outline.style.
    model.ModifyData(box, [](NodeData& data) { data.outline.style.edit().end.length = 9; });
    model.EndChanges();
    EXPECT_EQ(DrawingComparison::FirstDifference(*document.GetDrawModel(), model),
              "document/page[2]/layer[1]/rectangle[1]: outline.style");
}

TEST_F(NativeRoundTrip, AReferenceToAnObjectNoLongerThereIsLeftOutSoTheFileStillReads) {
    CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle layer = model.GetFirstChild(model.GetPage(1));
    const WNodeHandle box = model.GetFirstChild(layer);
    WNodeHandle clone, instance;
    for (const WNodeHandle& node : model.GetChildren(layer)) {
        if (model.GetData(node)->geometry.cloneOf) clone = node;
        if (model.GetData(node)->treeType == TREE_SYMBOL) instance = node;
    }
    ASSERT_FALSE(clone.IsNull() || instance.IsNull());
    // The ids are noted here because handles belong to this model, while the model read back is
    // searched by id.
    const std::uint32_t cloneId = model.GetData(clone)->objectId, instanceId = model.GetData(instance)->objectId;
    model.BeginChanges();
    model.DeleteNode(box);
    model.DeleteNode(model.FindObject(model.GetData(instance)->geometry.symbol));
    model.EndChanges();
    NativeXmlReadResult read = DrawModelFromXml(DrawModelToXml(model, {}));
    ASSERT_TRUE(read.model) << read.error;
    // Zero stands for no reference. The clone and the instance must themselves survive the trip,
    // since both lookups are dereferenced.
    EXPECT_EQ(read.model->GetData(read.model->FindObject(cloneId))->geometry.cloneOf, 0u);
    EXPECT_EQ(read.model->GetData(read.model->FindObject(instanceId))->geometry.symbol, 0u);
}

// The entries' modification time as libzip reads it back.
std::vector<std::time_t> EntryTimes(const QvoString& path) {
    std::vector<std::time_t> times;
    int code = 0;
    zip_t* archive = zip_open(path.ToUtf8().c_str(), ZIP_RDONLY, &code);
    // An archive that does not open gives an empty list, and an entry that cannot be queried is
    // left out. Either way the list is too short for the caller's comparison.
    if (!archive) return times;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t info;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &info) == 0) times.push_back(info.mtime);
    }
    zip_discard(archive);
    return times;
}

TEST_F(NativeRoundTrip, TheSameDrawingSavesToTheSameBytes) {
    const QvoString first = folder.File("first.pxa"), second = folder.File("second.pxa"), again = folder.File("again.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, first), WIO_OK);
    ASSERT_EQ(WIOSaveTuzmarFile(&document, second), WIO_OK);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    // A drawing read and saved again gives the file it came from.
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, first), WIO_OK);
    ASSERT_EQ(WIOSaveTuzmarFile(&opened, again), WIO_OK);
    EXPECT_EQ(ReadBytes(again), ReadBytes(first));
    // Entry times are fixed, so a save on another day gives the same bytes.
    std::tm start{};
    // Years count from 1900 and months from 0, so this is midnight on 1 January 1980, the earliest
    // date a ZIP entry can hold. ZIP times carry no zone, hence local time, with -1 leaving
    // daylight saving to mktime.
    start.tm_year = 80, start.tm_mday = 1, start.tm_isdst = -1;
    const std::time_t expected = std::mktime(&start);
    // mimetype, version, document.xml and the drawing's picture.
    EXPECT_EQ(EntryTimes(first), (std::vector<std::time_t>(4, expected)));
}

}  // namespace
