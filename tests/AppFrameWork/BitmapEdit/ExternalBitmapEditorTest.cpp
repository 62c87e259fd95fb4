/*
 * Hands a bitmap, a group of bitmaps or an acquired image to an external editor program and checks
 * what comes back into the document. The editor is a real child process, either the inverting
 * program at QZ_INVERT_EDITOR_PATH or a small shell script written by the test. The base fixture
 * builds a document with one bitmap and one rectangle; two derived fixtures add a nested group or
 * an acquired image. After a start, WaitForEditor moves the framework clock by hand so that the
 * polling timer fires. The editor object is one shared instance, so a hand-off has to end before
 * the next can begin.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "AppFrameWork/BitmapEdit/BitmapContainerItem.h"
#include "AppFrameWork/BitmapEdit/ExternalBitmapEditor.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "Filter/OpenRaster.h"
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/DataContext.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/ConsoleOutput.h"
#include "Utilities/Path.h"
#include "Raster/RIPImageData.h"
#include "Utilities/CallJournal.h"
#include "Win32/Messages.h"
#include "Win32/Timers.h"
#include "AppFrameWork/BitmapEdit/EditBitmapInExternalEditor.h"
#include "DocEngine/DocFileIO.h"
#include "Filter/WDrawFilterManager.h"

namespace {

// Holds the document, the two objects and the lines caught from the output sink. The derived
// fixtures extend SetUp and rely on the bitmap, the rectangle and the inverting editor being in
// place.
class ExternalBitmapEdit : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        // Timers left from earlier work would spoil the exact TimerCount checks, which expect 1
        // during a hand-off and 0 after it.
        QvoWin32::KillAllTimers();
        // The sink captures this fixture, so TearDown has to remove it before the object goes
        // away.
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { shown.push_back(line); });
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        data.geometry.w = 30, data.geometry.h = 20;
        BitmapContent& content = data.geometry.bitmap.edit();
        content.pixelWidth = 3, content.pixelHeight = 2;
        // Pixels are packed as red, green, blue, alpha from the high byte down. The first has
        // alpha 0x80, so a round trip that lost or premultiplied partial transparency would show
        // up.
        content.pixels = {0xff000080u, 0x00ff00ffu, 0x0000ffffu, 0x102030ffu, 0xffffffffu, 0x000000ffu};
        TRANSACTION* setup = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        bitmap = model->CreateNode(model->GetActiveLayer(), data);
        NodeData shape;
        shape.objectType = OBJ_RECTANGLE;
        shape.geometry.w = shape.geometry.h = 10;
        rectangle = model->CreateNode(model->GetActiveLayer(), shape);
        ASSERT_TRUE(TRALogTransaction(setup));
        // Creating the objects must not count as an undo step or a change, because the tests
        // compare the whole undo list and the modified flag with what the edit alone produces.
        document->GetTransactionMgr()->ClearHistory();
        document->SetModifiedFlag(false);
        model->ReplaceSelection({bitmap});
        UseEditor(QZ_INVERT_EDITOR_PATH);
    }
    void TearDown() override {
        // The data sources refer to the document, so they are destroyed while it still exists,
        // before the base class tears down.
        if (context) context->DestroyDataSources(document);
        context.reset();
        QZPrefs::ExternalBitmapEditor.SetValue(QvoString());
        Framework::SetOutputSink(nullptr);
        QvoWin32::KillAllTimers();
        DocsTest::TearDown();
    }

    static void UseEditor(const std::string& program) {
        QZPrefs::ExternalBitmapEditor.SetValue(QvoString::FromUtf8(program));
    }
    // A shell script standing in for an editor.
    std::string Script(const std::string& name, const std::string& body, int mode = 0755) {
        const std::string path = home.Path() + "/" + name;
        // The stream is a temporary that closes at the end of the statement, so the script is
        // completely written before its mode changes and before anything runs it. A mode of 0644
        // gives a file that exists but cannot be executed.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.c_str(), mode);
        return path;
    }
    // Moves the framework clock and runs its timers until the hand-off ends.
    void WaitForEditor() {
        TickUntil([] { return !ExternalBitmapEditor::Instance().IsRunning(); });
        ASSERT_FALSE(ExternalBitmapEditor::Instance().IsRunning());
    }
    // Two clocks are at work: the framework clock jumps by one poll interval a round, while the
    // deadline of 20 seconds is real time and keeps a hanging editor from blocking the run.
    // Reaching the deadline is not reported here, so callers check the condition again afterwards.
    static void TickUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Advancing the clock makes the poll timer due; the message loop below then delivers
            // it.
            QvoWin32::FrameworkClock::Advance(ExternalBitmapEditor::kPollMs);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            // The editor is a separate process and needs real time to get on, which the simulated
            // clock does not give it.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Computes what the inverting editor should return: the colour bytes are flipped and alpha in
    // the low byte stays. For example 0xff000080 becomes 0x00ffff80. Applying it twice gives the
    // original again.
    static std::vector<std::uint32_t> Inverted(const std::vector<std::uint32_t>& pixels) {
        std::vector<std::uint32_t> inverted;
        for (std::uint32_t p : pixels) inverted.push_back((~p & 0xffffff00u) | (p & 0xffu));
        return inverted;
    }
    // Picks the feature reports out of the call journal. The prefix is 13 characters long with its
    // space, so "TrackFeature EditBitmap" yields "EditBitmap".
    std::vector<QvoString> FeatureReports() const {
        std::vector<QvoString> reports;
        for (const std::string& step : QvoUtils::CallJournal::Instance().Entries())
            if (step.rfind("TrackFeature ", 0) == 0) reports.push_back(QvoString::FromUtf8(step.substr(13)));
        return reports;
    }
    // Returns a copy, so a result taken before an edit stays a snapshot to compare with later.
    std::vector<std::uint32_t> Pixels() const { return model->GetData(bitmap)->geometry.bitmap.get().pixels.get(); }
    // Counts what lies directly in the temporary folder. With the error code overloads, a folder
    // that does not exist gives an end iterator and so a count of 0 instead of an exception.
    size_t TemporaryFiles() const {
        const std::string folder = SystemIO::Path::GetTempFolder().ToUtf8();
        std::error_code ignored;
        size_t count = 0;
        for (auto it = std::filesystem::directory_iterator(folder, ignored); it != std::filesystem::directory_iterator();
             it.increment(ignored))
            ++count;
        return count;
    }
    // Looks through the lines caught so far. The list only grows within a test, so loops over
    // several cases clear it before each one.
    bool ErrorShown() const {
        for (const QvoString& line : shown)
            if (line.Find(L"could not be brought back") >= 0) return true;
        return false;
    }

    // The document's commands, as a menu reaches them.
    bool RunCommand(const wchar_t* name) {
        // The context is made on first use and then kept, so later commands in the same test go
        // through the same data source.
        if (!context) {
            context = std::make_unique<Framework::DataContext>(L"WQZDoc", L"sdiDoc", nullptr);
            if (!context->AddDataSource(document)) return false;
        }
        IDataSource* source = context->GetOrCreateDataSource(L"WDocCommandsDS");
        // True means that the command was found and invoked, not that an edit began: a disabled
        // command also returns true.
        return source && Binding::InvokeCommand(*source, name).ok;
    }
    bool Enabled() { return document->GetSelectionInfo()->IsEnableEditBitmap(); }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    WNodeHandle bitmap, rectangle;
    std::unique_ptr<Framework::DataContext> context;
    std::vector<QvoString> shown;
};

TEST_F(ExternalBitmapEdit, TheEditedPixelsComeBackAsOneUndoStep) {
    const std::vector<std::uint32_t> before = Pixels();
    ASSERT_TRUE(ExternalBitmapEditor::Instance().Start(*document));
    // The file lies in the private temporary folder, for this user only, and
    // the editor runs while the interface goes on, watched by a timer.
    const QvoString file = ExternalBitmapEditor::Instance().FileName();
    // Position 0 means that the temporary folder is the prefix of the file name.
    EXPECT_EQ(file.Find(SystemIO::Path::GetTempFolder()), 0);
    struct stat info {};
    ASSERT_EQ(::stat(file.ToUtf8().c_str(), &info), 0);
    // The mask 077 covers the group and other permissions. A mode of 0600 leaves 0, while 0644
    // would leave 044 and fail.
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_EQ(QvoWin32::TimerCount(), 1u);
    // The bitmap is still selected and the editor still set, so the refusal comes from the
    // hand-off already under way.
    EXPECT_FALSE(ExternalBitmapEditor::Instance().CanEdit(document));

    WaitForEditor();
    EXPECT_EQ(Pixels(), Inverted(before));
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(ErrorShown());
    EXPECT_EQ(QvoWin32::TimerCount(), 0u);
    EXPECT_EQ(TemporaryFiles(), 0u);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames(), std::vector<QvoString>{L"Edit Bitmap"});
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Pixels(), before);
    // A second undo finds nothing, which proves that the edit was logged as a single step.
    EXPECT_FALSE(TRAUndo(document));
}

TEST_F(ExternalBitmapEdit, AnEditorThatGivesNothingBackLeavesTheBitmap) {
    struct Case {
        const char* name;
        const char* body;
        bool error;
    };
    // The first three cases leave no readable picture and must report an error. Closing without
    // saving is an ordinary outcome and stays silent. The truncating script writes to a second
    // file first, because redirecting straight onto its own input would empty it before head could
    // read it.
    const Case cases[] = {
        {"removes", "rm -f \"$1\"", true},
        {"damages", "printf 'not a picture' > \"$1\"", true},
        {"truncates", "head -c 40 \"$1\" > \"$1.part\" && mv \"$1.part\" \"$1\"", true},
        {"closes", "exit 0", false},
    };
    const std::vector<std::uint32_t> before = Pixels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        UseEditor(Script(c.name, c.body));
        ASSERT_TRUE(ExternalBitmapEditor::Instance().Start(*document));
        WaitForEditor();
        EXPECT_EQ(Pixels(), before);
        EXPECT_EQ(ErrorShown(), c.error);
        // A failed or unchanged result must not even mark the document as modified, or the user
        // would be asked to save nothing new.
        EXPECT_FALSE(document->IsModified());
        EXPECT_EQ(TemporaryFiles(), 0u);
    }
}

TEST_F(ExternalBitmapEdit, NothingStartsWithoutAnEditorOrABitmap) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no editor", [] { UseEditor(""); }},
        {"relative name", [] { UseEditor("editor"); }},
        {"not executable", [this] { UseEditor(Script("plain", "exit 0", 0644)); }},
        {"missing program", [this] { UseEditor(home.Path() + "/missing"); }},
        {"a rectangle", [this] { model->ReplaceSelection({rectangle}); }},
        {"nothing selected", [this] { model->ReplaceSelection({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a working editor and a selected bitmap and then spoils one of
        // them, so the refusal can only come from that one condition.
        UseEditor(QZ_INVERT_EDITOR_PATH);
        model->ReplaceSelection({bitmap});
        c.arrange();
        EXPECT_FALSE(ExternalBitmapEditor::Instance().CanEdit(document));
        EXPECT_FALSE(ExternalBitmapEditor::Instance().Start(*document));
        EXPECT_FALSE(ExternalBitmapEditor::Instance().IsRunning());
        // A refused start must not leave an exported file behind.
        EXPECT_EQ(TemporaryFiles(), 0u);
    }
}

TEST_F(ExternalBitmapEdit, TheDocumentCommandIsEnabledForOneBitmapAtATime) {
    EXPECT_TRUE(Enabled());
    model->ReplaceSelection({rectangle});
    EXPECT_FALSE(Enabled());
    ASSERT_TRUE(RunCommand(L"OnEditBitmap"));  // disabled: nothing happens
    EXPECT_FALSE(ExternalBitmapEditor::Instance().IsRunning());

    model->ReplaceSelection({bitmap});
    const std::vector<std::uint32_t> before = Pixels();
    ASSERT_TRUE(RunCommand(L"OnEditBitmap"));
    EXPECT_TRUE(ExternalBitmapEditor::Instance().IsRunning());
    // The same bitmap is selected as before, but the command stays disabled until the running
    // hand-off ends.
    EXPECT_FALSE(Enabled());
    WaitForEditor();
    EXPECT_NE(Pixels(), before);
    EXPECT_TRUE(Enabled());
}

// The script inverts the file, waits for a marker file and inverts it again. The pixels therefore
// go from the original to inverted and back, with one undo step for each save.
TEST_F(ExternalBitmapEdit, EachChangeTheEditorSavesIsItsOwnStep) {
    const std::vector<std::uint32_t> before = Pixels();
    const std::string invert = QZ_INVERT_EDITOR_PATH;
    // The second save waits until the first has come back.
    const std::string marker = home.Path() + "/first-seen";
    UseEditor(Script("twice", invert + " \"$1\" && while [ ! -e " + marker + " ]; do sleep 0.01; done && " + invert +
                                  " \"$1\""));
    ASSERT_TRUE(ExternalBitmapEditor::Instance().Start(*document));
    // One entry in the undo list shows that the first save was brought in while the editor was
    // still running. Without this wait both saves could fall between two polls, and the two
    // inversions would cancel out.
    TickUntil([&] { return document->GetTransactionMgr()->GetUndoNames().size() == 1; });
    EXPECT_EQ(Pixels(), Inverted(before));
    // Opening the stream creates the empty marker file, which releases the script's loop.
    std::ofstream{marker};
    WaitForEditor();
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames(), (std::vector<QvoString>{L"Edit Bitmap", L"Edit Bitmap"}));
    ASSERT_TRUE(TRAUndo(document));
    // Undoing only the second step returns to the state after the first save.
    EXPECT_EQ(Pixels(), Inverted(before));
}

TEST_F(ExternalBitmapEdit, TwoSelectedObjectsAreGroupedAndTheirBitmapGoes) {
    model->ReplaceSelection({rectangle, bitmap});
    const std::vector<std::uint32_t> before = Pixels();
    QvoUtils::CallJournal::Instance().Clear();
    // Recording covers the command alone, so the exact comparison below fails if the feature is
    // reported twice or another one is reported.
    QvoUtils::CallJournal::Instance().SetRecording(true);
    ASSERT_TRUE(RunCommand(L"OnEditBitmap"));
    QvoUtils::CallJournal::Instance().SetRecording(false);
    const std::vector<WNodeHandle> selection = model->GetSelection();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(model->GetData(selection.front())->objectType, OBJ_GROUP);
    // The bitmap keeps its handle when it moves into the new group, so Pixels still reads the same
    // object after the edit.
    EXPECT_EQ(model->GetParent(bitmap), selection.front());
    EXPECT_EQ(FeatureReports(), std::vector<QvoString>{L"EditBitmap"});
    WaitForEditor();
    EXPECT_EQ(Pixels(), Inverted(before));
}

// A group of bitmaps goes out as a layered image and comes back whole.
class GroupBitmapEdit : public ExternalBitmapEdit {
protected:
    // Builds "Photos" with "one", the sub-group "Inner" holding "three", and "two" on top. In
    // units their boxes are 0..20 by 0..20, 20..40 by 0..20 and 0..40 by 10..30, so the whole
    // group covers 40 by 30, or 4 by 3 pixels at ten units a pixel.
    void SetUp() override {
        ExternalBitmapEdit::SetUp();
        TRANSACTION* setup = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData group;
        group.treeType = TREE_GROUP, group.objectType = OBJ_GROUP, group.name = L"Photos";
        outer = model->CreateNode(model->GetActiveLayer(), group);
        first = model->CreateNode(outer, Bitmap(0, 0, 2, 2, 0xff0000ffu, L"one"));
        // The copy is taken before anything but the name, type and tree type is set, so only the
        // name has to change.
        NodeData sub = group;
        sub.name = L"Inner";
        inner = model->CreateNode(outer, sub);
        model->CreateNode(inner, Bitmap(20, 0, 2, 2, 0x00ff00ffu, L"three"));
        NodeData half = Bitmap(0, 10, 4, 2, 0x0000ffffu, L"two");
        half.transparency = 50;
        model->CreateNode(outer, half);
        ASSERT_TRUE(TRALogTransaction(setup));
        document->GetTransactionMgr()->ClearHistory();
        model->ReplaceSelection({outer});
    }
    // A bitmap of 10 units per pixel with its bottom-left corner at (x, y).
    static NodeData Bitmap(double x, double y, int w, int h, std::uint32_t colour, const wchar_t* name) {
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        data.name = name;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w * 10.0, data.geometry.h = h * 10.0;
        BitmapContent& content = data.geometry.bitmap.edit();
        content.pixelWidth = w, content.pixelHeight = h;
        content.pixels = std::vector<std::uint32_t>(size_t(w) * size_t(h), colour);
        return data;
    }
    std::optional<DrawBox> BoundsOf(const WNodeHandle& group) const { return SubtreeWorldBounds(*model, group); }
    WNodeHandle outer, first, inner;
};

TEST_F(GroupBitmapEdit, GroupsAreNumberedAndOnlyBitmapsAreTaken) {
    BrmGroup root(1);
    std::vector<BitmapExportEntry> entries;
    // The outer group keeps the id 1 given to root, and the sub-group gets the next number.
    // Entries follow creation order: "one" in group 1, "three" in group 2, "two" in group 1.
    ASSERT_TRUE(CollectBitmapsForEditing(*model, outer, root, entries));
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0]->id, 2u);
    EXPECT_EQ(root.children[0]->name, L"Inner");
    std::vector<std::uint32_t> groups;
    for (const BitmapExportEntry& entry : entries) groups.push_back(entry.groupId);
    EXPECT_EQ(groups, (std::vector<std::uint32_t>{1, 2, 1}));

    // A single bitmap is accepted without a group around it. The size of 1 also shows that the
    // call replaces the three earlier entries instead of adding to them.
    ASSERT_TRUE(CollectBitmapsForEditing(*model, first, root, entries));
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_FALSE(CollectBitmapsForEditing(*model, rectangle, root, entries));
    model->BeginChanges();
    // One object that is not a bitmap, even two levels down, refuses the whole group, and the list
    // comes back empty rather than partly filled.
    model->MoveNode(rectangle, inner);
    model->EndChanges();
    EXPECT_FALSE(CollectBitmapsForEditing(*model, outer, root, entries)) << "a rectangle in a sub-group";
    EXPECT_TRUE(entries.empty());
}

TEST_F(GroupBitmapEdit, PlacementsFollowEachBitmapsOwnScale) {
    struct Case {
        DrawBox box;
        int w, h;
        LayerPlacement expected;
    };
    // A placement is the box multiplied by pixels per unit, with the top taken from the larger y.
    // In the second case 4 pixels over 20 units give 0.2, so 10..30 becomes 2..6 and -10..10
    // becomes -2..2. In the last, 5 * 3 = 15 and 5 * 2 = 10: an empty extent divides as one unit.
    const Case cases[] = {
        {{0, 0, 20, 10}, 2, 1, {0, 1, 2, 0}},
        {{10, -10, 30, 10}, 4, 4, {2, 2, 6, -2}},
        {{5, 5, 5, 5}, 3, 2, {15, 10, 15, 10}},  // no width: a scale of one pixel per unit
    };
    for (const Case& c : cases) {
        const LayerPlacement p = PlacementOf({WNodeHandle(), c.box, 1}, c.w, c.h);
        EXPECT_DOUBLE_EQ(p.left, c.expected.left);
        EXPECT_DOUBLE_EQ(p.top, c.expected.top);
        EXPECT_DOUBLE_EQ(p.right, c.expected.right);
        EXPECT_DOUBLE_EQ(p.bottom, c.expected.bottom);
    }
    // Documents store transparency and layers store opacity, so the value is turned round: 100
    // minus the transparency.
    EXPECT_EQ(LayerOpacityPercent(0), 100);
    EXPECT_EQ(LayerOpacityPercent(50), 50);
    EXPECT_EQ(LayerOpacityPercent(100), 0);
}

TEST_F(GroupBitmapEdit, TheGroupGoesOutInLayersAndItsEditComesBackInItsPlaceAsOneStep) {
    // The editor keeps what it was given and answers with another image.
    const QvoString sent = QvoString::FromUtf8(home.Path() + "/sent.ora");
    // The answer is 8 by 4 pixels, a different size from the 4 by 3 sent out, so the test can tell
    // whether scale and centre are kept.
    const QvoString answer = QvoString::FromUtf8(home.Path() + "/answer.ora");
    OpenRasterImage edited;
    edited.width = 8, edited.height = 4;
    OpenRasterItem layer;
    layer.name = L"painted";
    layer.image = {8, 4, std::vector<std::uint32_t>(32, 0x123456ffu)};
    edited.root.children.push_back(layer);
    std::string error;
    ASSERT_TRUE(WriteOpenRasterFile(answer, edited, error)) << error;
    UseEditor(Script("layers", "cp \"$1\" " + sent.ToUtf8() + " && cp " + answer.ToUtf8() + " \"$1\""));
    // Taken before the start, because the outer group is no longer in the model once the edit has
    // come back.
    const DrawBox before = *BoundsOf(outer);

    ASSERT_TRUE(ExternalBitmapEditor::Instance().Start(*document));
    EXPECT_EQ(ExternalBitmapEditor::Instance().FileName().Right(4), L".ora");
    WaitForEditor();

    OpenRasterImage out;
    // The script's own copy is read, since the hand-off deletes its temporary file when it ends.
    ASSERT_TRUE(ReadOpenRasterFile(sent, out, error)) << error;
    EXPECT_EQ(out.width, 4);
    EXPECT_EQ(out.height, 3);
    ASSERT_EQ(out.root.children.size(), 3u);  // topmost first
    EXPECT_EQ(out.root.children[0].name, L"two");
    EXPECT_NEAR(out.root.children[0].opacity, 0.5, 1e-4);
    // Rows count downwards from the top of the group at 30 units. "two" reaches 30 and starts at
    // row 0; "one" reaches 20 and starts at (30 - 20) / 10 = 1.
    EXPECT_EQ(out.root.children[0].y, 0);
    ASSERT_TRUE(out.root.children[1].isStack);
    EXPECT_EQ(out.root.children[1].name, L"Inner");
    EXPECT_EQ(out.root.children[2].name, L"one");
    EXPECT_EQ(out.root.children[2].y, 1);

    const std::vector<WNodeHandle> selection = model->GetSelection();
    ASSERT_EQ(selection.size(), 1u);
    const WNodeHandle replaced = selection.front();
    // The edit puts a new group in place of the old one, so handles into the old group are not
    // valid until an undo restores it. The name is carried over.
    EXPECT_FALSE(model->Contains(outer));
    EXPECT_EQ(model->GetData(replaced)->name, L"Photos");
    const std::vector<WNodeHandle> children = model->GetChildren(replaced);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(model->GetData(children[0])->geometry.bitmap.get().pixels.get().front(), 0x123456ffu);
    const DrawBox after = *BoundsOf(replaced);
    // The new image is laid around the old centre. The old group spans 0..40 across, so its centre
    // is 20, and 8 pixels at ten units give 80 units from -20 to 60.
    EXPECT_NEAR((after.minX + after.maxX) / 2, (before.minX + before.maxX) / 2, 1e-6);
    EXPECT_NEAR((after.minY + after.maxY) / 2, (before.minY + before.maxY) / 2, 1e-6);
    EXPECT_NEAR(after.maxX - after.minX, 80, 1e-6) << "ten units a pixel, as the topmost bitmap";
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames(), std::vector<QvoString>{L"Edit Bitmap"});
    EXPECT_EQ(TemporaryFiles(), 0u);

    ASSERT_TRUE(TRAUndo(document));
    EXPECT_TRUE(model->Contains(outer));
    EXPECT_FALSE(model->Contains(replaced));
    EXPECT_EQ(model->GetChildren(outer).size(), 3u);
}

TEST_F(GroupBitmapEdit, ADamagedLayeredAnswerLeavesTheGroup) {
    // An OpenRaster file is a zip archive, and those begin with "PK". The text passes a look at
    // the first two letters but cannot be opened as an archive.
    UseEditor(Script("damages", "printf 'PK not really' > \"$1\""));
    ASSERT_TRUE(ExternalBitmapEditor::Instance().Start(*document));
    WaitForEditor();
    EXPECT_TRUE(model->Contains(outer));
    EXPECT_EQ(model->GetChildren(outer).size(), 3u);
    EXPECT_TRUE(ErrorShown());
    EXPECT_TRUE(document->GetTransactionMgr()->GetUndoNames().empty());
}

// An acquired image: it goes out in the document's colours and what the
// editor gives back is imported as a new bitmap.
class AcquiredImageEdit : public ExternalBitmapEdit {
protected:
    void SetUp() override {
        ExternalBitmapEdit::SetUp();
        image = RIPCreateImageEx(1, 2, 1, 300, 300, 0, RGB(255, 0, 0));
        ASSERT_NE(image, nullptr);
        // The edit function is given only the image, so the document that receives the result is
        // the active one.
        app->SetActiveDocument(document);
    }
    void TearDown() override {
        // The image still belongs to the fixture after an edit, so it is released here whatever
        // the outcome was.
        RIPDestroyImage(image);
        ExternalBitmapEdit::TearDown();
    }
    size_t Objects() const { return model->GetChildren(model->GetActiveLayer()).size(); }
    RIPImage* image = nullptr;
};

TEST_F(AcquiredImageEdit, TheEditedImageIsImportedAsOneStep) {
    ASSERT_EQ(EditBitmapInExternalEditor(image), kBitmapEditStarted);
    WaitForEditor();
    // Two objects come from the base fixture, so the third is the import, and it is the last child
    // of the layer.
    ASSERT_EQ(Objects(), 3u);
    const NodeData* imported = model->GetData(model->GetChildren(model->GetActiveLayer()).back());
    ASSERT_EQ(imported->objectType, OBJ_BITMAP_IMAGE);
    // Red inverted is cyan with full alpha, once for each of the two pixels.
    EXPECT_EQ(imported->geometry.bitmap.get().pixels.get(), (std::vector<std::uint32_t>{0x00ffffffu, 0x00ffffffu}));
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(ErrorShown());
    EXPECT_EQ(TemporaryFiles(), 0u);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), 1u);
}

TEST_F(AcquiredImageEdit, WithoutDocumentImageOrResultNothingIsImported) {
    struct Case {
        const char* name;
        std::function<RIPImage*()> arrange;
        unsigned answer;
        bool error;
    };
    // The answer tells only whether the editor was started. When it removes the file the answer is
    // still "started", and the failure shows up later as a message. A missing document or image
    // fails without a message, a missing editor with one.
    const Case cases[] = {
        {"no active document", [this] { app->SetActiveDocument(nullptr); return image; }, kBitmapEditFailed, false},
        {"no image", [] { return static_cast<RIPImage*>(nullptr); }, kBitmapEditFailed, false},
        {"no editor", [this] { UseEditor(""); return image; }, kBitmapEditFailed, true},
        {"the editor removes the file", [this] { UseEditor(Script("removes", "rm -f \"$1\"")); return image; },
         kBitmapEditStarted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        UseEditor(QZ_INVERT_EDITOR_PATH);
        // The first case clears the active document, so it has to be set again for the following
        // ones.
        app->SetActiveDocument(document);
        RIPImage* given = c.arrange();
        EXPECT_EQ(EditBitmapInExternalEditor(given), c.answer);
        // Returns at once in the cases where nothing was started.
        WaitForEditor();
        EXPECT_EQ(ErrorShown(), c.error);
        EXPECT_EQ(Objects(), 2u);
        EXPECT_FALSE(document->IsModified());
        EXPECT_EQ(TemporaryFiles(), 0u);
    }
}

TEST_F(ExternalBitmapEdit, TheEditorFilterNeedsAnImage) {
    FilterManagerHandle filters(document);
    const QvoString file = home.Wide("out.png");
    filters->SetClipDataFileName(file);
    filters->SetClipDataFilterID(FILTER_BITMAP_EDIT);
    EXPECT_EQ(filters->Export(), WIO_BAD_ARGUMENT);
    // The same manager is used again, so the earlier refusal came from the absent image alone.
    // Alpha 0x44 with unequal colour bytes checks that the file keeps straight alpha without
    // rounding.
    filters->SetClipDataImage(std::make_shared<const DecodedBitmap>(DecodedBitmap{1, 1, {0x11223344u}}));
    ASSERT_EQ(filters->Export(), WIO_OK);
    DecodedBitmap back;
    std::string error;
    ASSERT_TRUE(DecodeBitmapFile(file, back, error)) << error;
    EXPECT_EQ(back.pixels, std::vector<std::uint32_t>{0x11223344u});
}

TEST_F(ExternalBitmapEdit, AClosedDocumentEndsTheHandOffUntouched) {
    UseEditor(Script("slow", "sleep 0.2"));
    ASSERT_TRUE(ExternalBitmapEditor::Instance().Start(*document));
    app->RemoveDocument(document);
    // Polling directly, without moving the clock, notices the missing document while the script is
    // normally still asleep.
    ExternalBitmapEditor::Instance().Poll();
    EXPECT_FALSE(ExternalBitmapEditor::Instance().IsRunning());
    EXPECT_EQ(TemporaryFiles(), 0u);
    // The hand-off and its file are gone, but the child process still has to be waited for, so the
    // timer outlives IsRunning.
    EXPECT_EQ(QvoWin32::TimerCount(), 1u) << "kept until the editor is reaped";
    TickUntil([] { return QvoWin32::TimerCount() == 0; });
    EXPECT_EQ(QvoWin32::TimerCount(), 0u);
    // Puts the document back so that teardown meets the same state as in the other tests.
    app->AddDocument(document);
}

}  // namespace
