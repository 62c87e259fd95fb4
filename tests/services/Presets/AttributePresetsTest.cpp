/*
 * Writes, reads and applies attribute presets, and creates new preset files from the selected
 * object. The fixture opens a document and picks a folder named after the process id, which it
 * clears but does not create; tests that write files directly create it first, while
 * CreateAttributePresetFile has to manage without. Objects are added through transactions, so the
 * undo history and the document's canonical XML can show whether applying a preset is fully
 * reversible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "services/Presets/AttributePresets.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;
namespace fs = std::filesystem;
using Kind = AttributePresetKind;

class AttributePresetsTest : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        // The document must be open before its draw model is fetched, and the model pointer is
        // good only as long as that document.
        OpenDocument();
        model = document->GetDrawModel();
        // The process id keeps parallel runs apart. Removing the folder first clears what an
        // earlier process with the same id may have left.
        folder = fs::temp_directory_path() / ("qz-attribute-presets-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        OptionalDocumentTest::TearDown();
    }
    // Creates a one-inch square object in a transaction of its own, so adding it is an undo step
    // apart from whatever the test does next. Text objects get two paragraphs, which lets a test
    // check that a preset reaches beyond the first.
    WNodeHandle Add(ObjectType type, const QvoString& name = QvoString()) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = type;
        data.name = name;
        data.geometry.w = data.geometry.h = 1_in;
        if (IsTextObjectType(type)) data.geometry.text.edit().text = L"Hello\nWorld";
        const WNodeHandle made = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return made;
    }
    QvoString Folder() const { return QvoString::FromUtf8(folder.string()); }
    std::string Xml() const { return DocumentToCanonicalXml(document); }

    CDrawModel* model = nullptr;
    fs::path folder;
};

// Leaves kind at its default, which the tests rely on being the fill and outline kind.
AttributePreset FillOutlinePreset() {
    AttributePreset preset;
    preset.fill = Fill::Uniform(MakeRgbColorSpec(0x336699));
    preset.outline = Outline::Solid(2_px, 0xff0000);
    return preset;
}

AttributePreset TextPreset() {
    AttributePreset preset;
    preset.kind = Kind::Text;
    preset.characters.font = L"DejaVu Serif";
    preset.characters.size = 30;
    preset.characters.bold = true;
    preset.paragraph.alignment = ParagraphAttributes::AlignCenter;
    preset.paragraph.lineSpacing = 150;
    return preset;
}

TEST_F(AttributePresetsTest, BothKindsReadBackWhatWasWritten) {
    fs::create_directories(folder);
    // Both kinds use the same path, so the second write also has to replace the first file. All
    // four parts are compared for either kind: parts that the kind does not use must come back
    // with their default values.
    for (const AttributePreset& written : {FillOutlinePreset(), TextPreset()}) {
        const QvoString path = Folder() + L"/p.pst";
        ASSERT_TRUE(WriteAttributePresetFile(written, path));
        QvoString error;
        const std::optional<AttributePreset> read = ReadAttributePresetFile(written.kind, path, &error);
        ASSERT_TRUE(read) << error.ToUtf8();
        EXPECT_EQ(read->fill, written.fill);
        EXPECT_EQ(read->outline, written.outline);
        EXPECT_EQ(read->characters, written.characters);
        EXPECT_EQ(read->paragraph, written.paragraph);
    }
}

TEST_F(AttributePresetsTest, BadFilesAreRefusedWithAReason) {
    fs::create_directories(folder);
    const QvoString fillFile = Folder() + L"/fill.pst";
    ASSERT_TRUE(WriteAttributePresetFile(FillOutlinePreset(), fillFile));
    std::ifstream in(fillFile.ToUtf8(), std::ios::binary);
    const std::vector<unsigned char> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first half of a good file, so it begins correctly and then ends early.
    std::vector<unsigned char> cut(good.begin(), good.begin() + good.size() / 2);
    // One byte more than the largest size allowed.
    std::vector<unsigned char> huge(kMaxAttributePresetFileSize + 1, 'x');
    const struct {
        const char* what;
        Kind kind;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"nothing", Kind::FillOutline, {}},
        {"no container", Kind::FillOutline, {'h', 'e', 'l', 'l', 'o'}},
        {"a cut container", Kind::FillOutline, cut},
        {"too many bytes", Kind::FillOutline, huge},
        {"a shape for a text preset", Kind::Text, good},
    };
    // The last case is an intact file read as the wrong kind, so the refusal there comes from the
    // kind and not from damage. Each refusal must also give a reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QvoString error;
        EXPECT_FALSE(ReadAttributePreset(c.kind, c.bytes, &error));
        EXPECT_FALSE(error.IsEmpty());
    }
    // The error argument may be left out; a missing file then simply gives no preset.
    EXPECT_FALSE(ReadAttributePresetFile(Kind::FillOutline, Folder() + L"/missing.pst"));
}

TEST_F(AttributePresetsTest, TheSelectionTestWantsOneObjectThatTakesTheKind) {
    const WNodeHandle rectangle = Add(OBJ_RECTANGLE), text = Add(OBJ_ARTISTIC_TEXT), guide = Add(OBJ_GUIDELINE);
    // The count is reported even when the selection is refused: a rectangle with a text gives
    // false and 2. Artistic text takes both kinds, a rectangle takes only fill and outline, and a
    // guideline is refused although it is a single object.
    const struct {
        std::vector<WNodeHandle> selection;
        Kind kind;
        bool valid;
        int count;
    } cases[] = {
        {{}, Kind::FillOutline, false, 0},
        {{rectangle}, Kind::FillOutline, true, 1},
        {{text}, Kind::FillOutline, true, 1},
        {{guide}, Kind::FillOutline, false, 1},
        {{rectangle, text}, Kind::FillOutline, false, 2},
        {{rectangle}, Kind::Text, false, 1},
        {{text}, Kind::Text, true, 1},
    };
    for (const auto& c : cases) {
        model->ReplaceSelection(c.selection);
        // Starting at -1 shows that the function sets the count itself, also to 0 for an empty
        // selection.
        int count = -1;
        EXPECT_EQ(IsValidSelectionForAttributePreset(c.kind, *model, count), c.valid);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(AttributePresetsTest, ApplyingIsOneStepThatUndoes) {
    const WNodeHandle rectangle = Add(OBJ_RECTANGLE), text = Add(OBJ_PARAGRAPH_TEXT);
    // Taken after both objects exist, so undoing the two applied presets must lead exactly here
    // and not to an empty page.
    const std::string before = Xml();
    ASSERT_TRUE(ApplyAttributePreset(*document, rectangle, FillOutlinePreset()));
    ASSERT_TRUE(ApplyAttributePreset(*document, text, TextPreset()));
    const TextContent& content = model->GetData(text)->geometry.text.get();
    // In "Hello\nWorld" offset 0 is the H and offset 8 the r of the second paragraph, so the
    // character attributes must cover the whole text.
    for (size_t i : {size_t(0), size_t(8)}) EXPECT_EQ(content.AttributesAt(i), TextPreset().characters);
    for (size_t i : {size_t(0), size_t(1)}) EXPECT_EQ(content.ParagraphAt(i), TextPreset().paragraph);
    EXPECT_EQ(model->GetData(rectangle)->fill, FillOutlinePreset().fill);
    // Neither refused call may leave an undo step. If one did, the two undos below would use one
    // of them up on it and the document would still differ from its earlier XML.
    EXPECT_FALSE(ApplyAttributePreset(*document, rectangle, FillOutlinePreset()));  // nothing to change
    EXPECT_FALSE(ApplyAttributePreset(*document, rectangle, TextPreset()));         // no text
    ASSERT_TRUE(TRAUndo(document));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Xml(), before);
}

TEST_F(AttributePresetsTest, NewPresetFilesAreNamedWithoutOverwriting) {
    // The cases share one folder and build on each other, so their order matters. The first takes
    // Sky.pst, the second finds that name in use and becomes Preset 1, and the unnamed and
    // unusable names continue with the next free numbers, 2 and 3.
    const struct {
        QvoString objectName;
        const char* file;
    } cases[] = {
        {L"Sky", "Sky.pst"},
        {L"Sky", "Preset 1.pst"},  // the name is taken
        {L"", "Preset 2.pst"},
        {L"../up", "Preset 3.pst"},  // no plain file name
    };
    for (const auto& c : cases) {
        model->ReplaceSelection({Add(OBJ_ELLIPSE, c.objectName)});
        const QvoString path = CreateAttributePresetFile(Kind::FillOutline, *model, Folder());
        EXPECT_EQ(path, QvoString::FromUtf8((folder / c.file).string()));
        EXPECT_TRUE(ReadAttributePresetFile(Kind::FillOutline, path));
    }
    // Joined to the folder unchecked, "../up" would have landed here, one level above it.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "up.pst"));
    // With nothing selected there is no source for a preset: the result is an empty path together
    // with a reason.
    model->ReplaceSelection({});
    QvoString error;
    EXPECT_TRUE(CreateAttributePresetFile(Kind::FillOutline, *model, Folder(), &error).IsEmpty());
    EXPECT_FALSE(error.IsEmpty());
}

}  // namespace
