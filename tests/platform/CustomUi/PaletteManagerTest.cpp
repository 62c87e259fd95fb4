/*
 * Drives the palette manager as its dialog would: set a name or current node, call a command, then
 * look at the item tree and the files on disk. Each test works in its own temporary folder, which
 * the manager presents as a tree of items addressed by paths relative to that folder. Questions to
 * the user are answered from a queue that has to be filled before the command runs. The queue and
 * the set of shown palettes are reached through static calls, so the fixture resets them between
 * tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Framework/Answers.h"
#include "CustomUi/WCuiColorPaletteManagerDS.h"

namespace fs = std::filesystem;

namespace {

// The manager over a folder of its own, with fixed colours for new palettes.
class TestManager : public WCuiColorPaletteManagerDS {
public:
    explicit TestManager(const QvoString& root) : WCuiColorPaletteManagerDS(root) {}
    // One colour here and two from the document, so a palette's size tells which source filled it.
    std::vector<CLR_COLORSPEC> CreatePaletteFromSelectedObjects() override { return {MakeRgbColorSpec(0xff0000u)}; }
    std::vector<CLR_COLORSPEC> CreatePaletteFromDocument() override {
        return {MakeRgbColorSpec(0xff0000u), MakeCmykColorSpec(0, 0, 0, 100)};
    }
    IDataContext* GetPaletteDataContext() override { return nullptr; }
    IDataSource* GetPaletteDataSource() override { return nullptr; }
};

class PaletteManagerTest : public ::testing::Test {
protected:
    // The folder is named after the running test and emptied first, in case an interrupted run
    // left files behind. ShownPalettes is cleared because it belongs to the class and outlives any
    // one manager.
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("qzpalettes-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        manager = std::make_unique<TestManager>(QvoString::FromUtf8(root.string()));
        WCuiColorPaletteManagerDS::ShownPalettes().clear();
    }
    // Drops unused answers so that they can't reach the next test, and destroys the manager before
    // its folder is removed.
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        manager.reset();
        fs::remove_all(root);
    }
    // Paths of all items at any depth, in tree order; the tests compare the whole list, so order
    // counts too.
    std::vector<QvoString> Paths() {
        std::vector<QvoString> paths;
        for (const WXmlNode& item : manager->GetItemTree().SelectNodes(L".//item")) paths.push_back(item.GetAttribute(L"path"));
        return paths;
    }
    // The path is bound as a variable, so spaces, dots and brackets in names need no quoting in
    // the query.
    WXmlNode Item(const wchar_t* path) {
        return manager->GetItemTree().SelectSingleNode(L".//item[@path=$p]", {{L"p", path}});
    }

    fs::path root;
    std::unique_ptr<TestManager> manager;
};

TEST_F(PaletteManagerTest, PalettesAndFoldersAreFilesBelowTheRoot) {
    manager->SetNewItemName(L"Inks");
    manager->OnCreateNewFolder();
    // A new folder becomes the current node, which is why the palettes made next land inside it.
    EXPECT_EQ(manager->GetCurrentNode().GetAttribute(L"path"), L"Inks");
    manager->SetNewItemName(L"Reds");
    manager->OnNewSelectedObjectsPalette();
    // With an empty name the manager falls back to its default and numbers the repeats.
    manager->SetNewItemName(QvoString());
    manager->OnNewFromDocumentPalette();
    manager->OnNewEmptyPalette();
    // The numbered copy comes first because a space sorts before a dot.
    EXPECT_EQ(Paths(), (std::vector<QvoString>{L"Inks", L"Inks/New Palette (2).xml", L"Inks/New Palette.xml", L"Inks/Reds.xml"}));
    const auto colours = WCuiColorPaletteManagerDS::ReadPaletteFile(QvoString::FromUtf8((root / "Inks/New Palette.xml").string()), nullptr);
    ASSERT_TRUE(colours);
    // Two colours show that the unnumbered file is the one made from the document, not the empty
    // palette made after it.
    EXPECT_EQ(colours->size(), 2u);
    EXPECT_EQ(manager->GetEditPaletteEnable(), 1);
}

TEST_F(PaletteManagerTest, NamesThatAreNoFileNamesAreRefused) {
    for (const wchar_t* name : {L"../escape", L"a/b", L"..", L" ", L"tab\tname"}) {
        // With no current node, new items go directly below the root instead of into the folder
        // made in the previous round.
        manager->SetCurrentNode(WXmlNode());
        manager->SetNewItemName(name);
        manager->OnCreateNewFolder();
    }
    // A refused name does not stop the command: five bad names give five folders under the default
    // name.
    EXPECT_EQ(Paths(), (std::vector<QvoString>{L"New Folder", L"New Folder (2)", L"New Folder (3)", L"New Folder (4)",
                                               L"New Folder (5)"}));
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape"));
    manager->SetCurrentNode(Item(L"New Folder"));
    manager->SetRenameItem(L"../../out");
    manager->OnRename();
    // A refused rename leaves the folder where it was.
    EXPECT_TRUE(fs::exists(root / "New Folder"));
    // A node naming a path outside the root is not acted on.
    WXmlNode forged = manager->GetItemTree().GetFirstChild(L"item");
    forged.SetAttribute(L"path", L"../../etc");
    manager->SetCurrentNode(forged);
    EXPECT_EQ(manager->GetModifyEnable(), 0);
}

TEST_F(PaletteManagerTest, RenameCutPasteAndDeleteAskFirst) {
    manager->OnNewEmptyPalette();
    manager->SetNewItemName(L"Box");
    manager->SetCurrentNode(WXmlNode());
    manager->OnCreateNewFolder();
    manager->SetCurrentNode(Item(L"New Palette.xml"));
    manager->SetRenameItem(L"Blues");
    manager->OnRename();
    // The new name is given without an extension; the manager keeps .xml on the file, and the
    // renamed item stays current.
    EXPECT_EQ(manager->GetCurrentNode().GetAttribute(L"path"), L"Blues.xml");
    // Cutting makes pasting available; the current node at the time of the paste then decides
    // where the file goes.
    manager->OnCut();
    EXPECT_EQ(manager->GetPasteEnable(), 1);
    manager->SetCurrentNode(Item(L"Box"));
    manager->OnPaste();
    EXPECT_EQ(Paths(), (std::vector<QvoString>{L"Box", L"Box/Blues.xml"}));
    manager->SetCurrentNode(Item(L"Box"));
    manager->OnCopy();
    manager->OnPaste();  // into itself: refused
    // Two items before and after: pasting a folder into itself would otherwise copy it into its
    // own copy.
    EXPECT_EQ(Paths().size(), 2u);

    manager->OnDelete();  // nobody answers: No
    EXPECT_TRUE(fs::exists(root / "Box"));
    // One answer serves one question. Box is still the current node, so the second call deletes it
    // together with the palette inside.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Yes, QvoString(), {}});
    manager->OnDelete();
    EXPECT_TRUE(Paths().empty());
}

TEST_F(PaletteManagerTest, TheCheckBoxesFollowThePalettesShown) {
    manager->OnNewEmptyPalette();
    WXmlDoc list = WXmlDoc::FromText(L"<checked/>");
    // The manager is handed a list of copied items, as a tree control would report its ticked
    // boxes, and takes the shown paths from it.
    list.GetRootElement().AppendCopy(Item(L"New Palette.xml"));
    manager->SetCheckedTreeItems(list.GetRootElement());
    EXPECT_EQ(WCuiColorPaletteManagerDS::ShownPalettes().count(L"New Palette.xml"), 1u);
    EXPECT_EQ(manager->GetCheckedTreeItems().GetChildren().size(), 1u);
    WCuiColorPaletteManagerDS::ShownPalettes().clear();
    // The set was changed behind the manager's back, so it has to be told to bring its checked
    // list into line.
    manager->UpdateCheckedList();
    EXPECT_TRUE(manager->GetCheckedTreeItems().GetChildren().empty());
}

TEST_F(PaletteManagerTest, AnOpenedPaletteFileIsCheckedBeforeItIsCopiedIn) {
    // Lies beside the root, not in it, so it never appears among the items and has to be removed
    // separately.
    const fs::path outside = root.parent_path() / "qzpalette-outside.xml";
    // Only the first text is accepted. In the last row the spaces alone reach the size limit and
    // the tags push the file past it, though it is otherwise well-formed.
    const struct {
        const char* name;
        std::string text;
        bool taken;
    } cases[] = {
        {"palette", "<palette name='x'><color value='#102030'/></palette>", true},
        {"not a palette", "<swatches/>", false},
        {"bad colour", "<palette><color value='nonsense'/></palette>", false},
        {"too large", "<palette>" + std::string(WCuiColorPaletteManagerDS::kMaxPaletteFileBytes, ' ') + "</palette>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the manager opens the file.
        std::ofstream(outside, std::ios::binary | std::ios::trunc) << c.text;
        Framework::AnswerQueue::Push({Framework::AnswerKind::File, QvoString::FromUtf8(outside.string()), {}});
        const size_t before = Paths().size();
        manager->OnOpenPalette();
        // An answer left unused must not be taken for the next row's file.
        Framework::AnswerQueue::Clear();
        EXPECT_EQ(Paths().size(), before + (c.taken ? 1 : 0));
    }
    fs::remove(outside);
}

TEST_F(PaletteManagerTest, DraggingMovesTheItemIntoTheHotFolder) {
    manager->OnNewEmptyPalette();
    manager->SetCurrentNode(WXmlNode());
    manager->OnCreateNewFolder();
    manager->SetCurrentNode(Item(L"New Palette.xml"));
    // The same object is passed to every drag call, and the manager writes its verdict into
    // accept.
    auto data = std::make_shared<Framework::DropData>();
    manager->OnDragEnter(data);
    EXPECT_EQ(data->accept, 0) << "nothing dragged";
    // Dragging picks up the current node; until this call there is nothing to accept, as the check
    // above shows.
    manager->OnBeginDrag();
    manager->OnDragOver(data);
    EXPECT_EQ(data->accept, 1);
    // The hot item is the one under the pointer and serves as the drop target, separate from the
    // current node being dragged.
    manager->SetCurrentHotItem(Item(L"New Folder"));
    manager->OnDrop(data);
    EXPECT_EQ(Paths(), (std::vector<QvoString>{L"New Folder", L"New Folder/New Palette.xml"}));
}

}  // namespace
