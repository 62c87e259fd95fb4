/*
 * Covers the logger functions, which turn one command into one transaction carrying a kind, an
 * undo text code and a record of values. The values reach a handler registered for the kind and
 * its interface. Some tests put a recorder in the handler's place to see exactly what is passed;
 * others let the engine's own performers work and compare the document's XML before, after, undone
 * and redone. The rest check refusals, page values read back from a saved document, undo texts and
 * the condition under which steps can open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DocEngine/BitmapLoggers.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/ITransactionMgrUser.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/PageSetupLoggers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionParameters.h"
#include "DocEngine/TypedLoggers.h"
#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

class TypedLoggersTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        TRANSACTION* setup = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        layer = model->GetActiveLayer();
        // The boxes stand at x = 0, 10 and 20 and are 8 wide, so none overlaps the next. They are
        // created from back to front, and the arrange cases depend on that order.
        for (int i = 0; i < 3; ++i) boxes.push_back(model->CreateNode(layer, SampleDrawing::Rectangle(i * 10, 0, 8, 8)));
        NodeData clone = SampleDrawing::Rectangle(50, 50, 2, 2);
        // The clone refers to box 0 by its object id. Its fill differs from its master's, so that
        // reverting to the master has something to change.
        clone.geometry.cloneOf = model->GetData(boxes[0])->objectId;
        clone.fill = Fill::Uniform(0xff0000);
        boxes.push_back(model->CreateNode(layer, clone));
        second = model->CreateLayer(model->GetActivePage(), L"Second");
        // If the setup fails there is nothing to test against, so it stops here.
        ASSERT_TRUE(TRALogTransaction(setup));
        // Without this the setup would count as a step that can be undone, and the tests that
        // expect an empty history or a single name would fail.
        manager->ClearHistory();
    }
    std::string Xml() const { return DocumentToCanonicalXml(&document); }
    // Replaces the whole selection; an empty list clears it. The numbers are places in boxes,
    // where 3 is the clone.
    void Select(const std::vector<int>& which) {
        std::vector<WNodeHandle> nodes;
        for (int i : which) nodes.push_back(boxes[i]);
        model->ReplaceSelection(nodes);
    }
    WNodeHandle layer, second;
    std::vector<WNodeHandle> boxes;
};

// Puts a recorder in the place of a kind's performer and gives the first
// one back when it goes.
class RecordingInterface {
public:
    // The handler in force is looked up before the recorder is registered, since the registration
    // replaces it.
    RecordingInterface(int kind, const GUID& iid) : m_kind(kind), m_iid(iid), m_previous(TRAFindParameterInterface(kind, iid)) {
        // The handler holds this object's address, so the object has to stay where it is for as
        // long as it is registered.
        TRARegisterParameterInterface(kind, iid, [this](TRANSACTION& transaction, QvoUtils::Any&& data) {
            ++calls;
            // The code is read while the transaction is being performed, so a logger has to set it
            // before it hands over the values.
            code = transaction.subKind;
            values = std::move(data);
            // Returning true reports the step as performed although the model is untouched, so the
            // logger goes on and logs it.
            return true;
        });
    }
    // Kinds without a performer get their empty handler back, so later tests still find them
    // missing.
    ~RecordingInterface() { TRARegisterParameterInterface(m_kind, m_iid, m_previous); }
    int calls = 0;
    int code = -1;
    QvoUtils::Any values;

private:
    int m_kind;
    GUID m_iid;
    TransactionParameterHandler m_previous;
};

template <typename T>
const T& As(const QvoUtils::Any& values) {
    // Returned when the values are of another type, so the checks go on against an empty record
    // and the wrong type is reported as a failure instead of a null pointer being followed. The
    // reference points into the values passed in, which must outlive it.
    static const T none{};
    const T* typed = QvoUtils::any_cast<T>(&values);
    EXPECT_NE(typed, nullptr) << "values of another record";
    return typed ? *typed : none;
}

// Each row names the kind, the code and the interface a logger should use, calls it with
// recognisable values and checks the record that arrives. The same list of nodes goes to the call
// and to the check: places 0 to 3 are the boxes, 4 is the second layer.
TEST_F(TypedLoggersTest, EachLoggerHandsItsKindCodeAndValuesToItsInterface) {
    struct Case {
        const char* name;
        int kind;
        int code;
        // GUID_NULL is used for a kind whose handler is registered without an interface of its
        // own. "To back" is such a kind, and passes no values either.
        GUID iid;
        std::function<int(CDrawlibDoc*, const std::vector<WNodeHandle>&)> log;
        std::function<void(const QvoUtils::Any&, const std::vector<WNodeHandle>&)> check;
    };
    using namespace TransactionKind;
    namespace Iid = TransactionIid;
    const Case cases[] = {
        {"unlock", kObjectLock, UndoTextCode::kUnlock, Iid::kObjectLock,
         [](CDrawlibDoc* d, auto& n) { return int(LogObjectUnlockTransaction(d, {n[1]})); },
         [](auto& v, auto& n) {
             EXPECT_EQ(As<ObjectLockValues>(v).lockState, 0);
             // Unlocking works on the nodes given, so they have to arrive in the record.
             EXPECT_EQ(As<ObjectLockValues>(v).nodes, std::vector{n[1]});
         }},
        {"lock the selection", kObjectLock, 0, Iid::kObjectLock,
         [](CDrawlibDoc* d, auto&) { return int(LogLockSelectionTransaction(d)); },
         [](auto& v, auto&) {
             EXPECT_EQ(As<ObjectLockValues>(v).lockState, 1);
             // The list is empty because the performer takes the selection itself, at the time it
             // runs.
             EXPECT_TRUE(As<ObjectLockValues>(v).nodes.empty());
         }},
        {"fill overprint", kOverprint, 0, Iid::kOverprint, [](CDrawlibDoc* d, auto&) { return LogFillOverprintTransaction(d, 7); },
         [](auto& v, auto&) {
             // The attribute tells fill (1) from outline (0), as both loggers share one kind and
             // interface. The code differs too, which gives the outline step its own undo text.
             EXPECT_EQ(As<OverprintValues>(v).attribute, 1);
             EXPECT_EQ(As<OverprintValues>(v).value, 7);
         }},
        {"outline overprint off", kOverprint, UndoTextCode::kOverprintOutline, Iid::kOverprint,
         [](CDrawlibDoc* d, auto&) { return LogOutlineOverprintTransaction(d, 0); },
         [](auto& v, auto&) {
             EXPECT_EQ(As<OverprintValues>(v).attribute, 0);
             EXPECT_EQ(As<OverprintValues>(v).value, 0);
         }},
        {"text edit", kTextEdit, UndoTextCode::kTextEdit, Iid::kTextEdit,
         [](CDrawlibDoc* d, auto&) { return LogTextEditTransactionRecord(d, QvoUtils::Any(42)); },
         [](auto& v, auto&) { EXPECT_EQ(As<int>(v), 42); }},
        {"to back", kArrangeToBack, 0, GUID_NULL, [](CDrawlibDoc* d, auto&) { return LogArrangeToBackTransaction(d); },
         [](auto& v, auto&) { EXPECT_FALSE(v.has_value()); }},
        {"revert to master", kCloneRevertToMaster, 0, Iid::kCloneRevertToMaster,
         [](CDrawlibDoc* d, auto&) { return LogCloneRevertToMasterTransaction(d, {1, 0, 1, 0, 1}); },
         [](auto& v, auto&) { EXPECT_EQ(As<CloneRevertValues>(v).record, (CloneUser{1, 0, 1, 0, 1})); }},
        {"ungroup all begins", kUngroupAll, 0, Iid::kUngroupAll, [](CDrawlibDoc* d, auto&) { return LogUngroupAllTransaction(d, 1); },
         [](auto& v, auto&) { EXPECT_EQ(As<UngroupAllValues>(v).phase, 1); }},
        {"bookmark", kUrlUpdate, 0, Iid::kUrlUpdate,
         [](CDrawlibDoc* d, auto&) { return LogUrlUpdateTransaction(d, 1, UrlInfo{{1, 2, 3, 4}, L"http://a"}, UrlAltName{1, L"top"}); },
         [](auto& v, auto&) {
             const auto& values = As<UrlUpdateValues>(v);
             EXPECT_EQ(values.selector, 1);
             EXPECT_EQ(values.info.url, QvoString(L"http://a"));
             // The last of the four numbers is checked, so a record cut short or shifted by one
             // place would be noticed.
             EXPECT_EQ(values.info.values[3], 4);
             EXPECT_EQ(values.altName.flags, 1u);
             EXPECT_EQ(values.altName.name, QvoString(L"top"));
         }},
        {"replace without options", kObjectReplaceEx, 0, Iid::kObjectReplaceEx,
         [](CDrawlibDoc* d, auto& n) { return LogObjectReplaceExTransaction(d, n[2], {}, WNodeHandle()); },
         [](auto& v, auto& n) {
             const auto& values = As<ObjectReplaceValues>(v);
             EXPECT_EQ(values.replacement, n[2]);
             // Empty options arrive as an absent value, not as a record of defaults.
             EXPECT_FALSE(values.options.has_value());
             EXPECT_EQ(values.first, 1);
             EXPECT_EQ(values.second, 0);
         }},
        {"replace text", kTextReplace, 0, Iid::kTextReplace,
         [](CDrawlibDoc* d, auto&) { return LogTextReplaceTransaction(d, QvoUtils::Any(5)); },
         [](auto& v, auto&) { EXPECT_EQ(QvoUtils::any_cast<int>(As<TextReplaceValues>(v).record), 5); }},
        {"copy to layer", kPageCopyTo, 0, Iid::kPageCopyTo,
         [](CDrawlibDoc* d, auto& n) { return LogPageCopyToTransaction(d, n[4]); },
         [](auto& v, auto& n) { EXPECT_EQ(As<PageCopyToValues>(v).layer, n[4]); }},
        {"step and repeat", kObjectStepRepeat, 0, Iid::kObjectStepRepeat,
         [](CDrawlibDoc* d, auto&) { return LogObjectStepRepeatTransaction(d, {3, 1, 100, 0, 2, 200, 1}); },
         [](auto& v, auto&) { EXPECT_EQ(As<StepRepeatValues>(v), (StepRepeatValues{3, 1, 100, 0, 2, 200, 1})); }},
        {"layer edit", kLayerEdit, 0, Iid::kLayerEdit,
         [](CDrawlibDoc* d, auto& n) { return LogLayerEditTransaction(d, MakeRgbColorSpec(1, 2, 3), L"L", 1, 0, n[4]); },
         [](auto& v, auto& n) {
             const auto& values = As<LayerEditValues>(v);
             EXPECT_EQ(values.color, MakeRgbColorSpec(1, 2, 3));
             EXPECT_EQ(values.name, QvoString(L"L"));
             // The caller gives no visibility, printing, editing or master setting. The logger
             // fills these four fields with 2 by itself, so they cannot be mistaken for values
             // passed in as 0 or 1.
             EXPECT_EQ(values.visible, 2);
             EXPECT_EQ(values.printable, 2);
             EXPECT_EQ(values.editable, 2);
             EXPECT_EQ(values.overrideColor, 1);
             EXPECT_EQ(values.master, 2);
             EXPECT_EQ(values.masterLayer, 0);
             EXPECT_EQ(values.layers, std::vector{n[4]});
             EXPECT_EQ(values.last, 1);
         }},
        {"inflate", kBitmapInflate, 0, Iid::kBitmapInflate, [](CDrawlibDoc* d, auto&) { return LogBitmapInflateTransaction(d, 3, 4); },
         [](auto& v, auto&) {
             // The mode is a constant that the logger adds; the amounts 3 and 4 pass through in
             // the order horizontal, vertical.
             EXPECT_EQ(As<BitmapInflateValues>(v).mode, 6);
             EXPECT_EQ(As<BitmapInflateValues>(v).horizontal, 3);
             EXPECT_EQ(As<BitmapInflateValues>(v).vertical, 4);
         }},
        {"facing on", kPageFacing, 0, Iid::kPageFacing, [](CDrawlibDoc* d, auto&) { return LogPageFacingOnTransaction(d); },
         [](auto& v, auto&) {
             // Turning facing pages on and off goes through the same kind and record, so the last
             // field alone tells the two apart.
             EXPECT_EQ(As<PageFacingValues>(v).first, 0);
             EXPECT_EQ(As<PageFacingValues>(v).second, 0);
             EXPECT_EQ(As<PageFacingValues>(v).on, 1);
         }},
        {"facing off", kPageFacing, 0, Iid::kPageFacing, [](CDrawlibDoc* d, auto&) { return LogPageFacingOffTransaction(d); },
         [](auto& v, auto&) { EXPECT_EQ(As<PageFacingValues>(v).on, 0); }},
        {"page setup", kPageSetup, 0, Iid::kPageSetup,
         [](CDrawlibDoc* d, auto&) {
             PageSetupRecord record;
             record.paperType = 9, record.orientation = 1, record.width = 30, record.height = 20;
             // Apart from the flags, the values are chosen so that neighbouring fields differ, and
             // two fields swapped on the way to the record would show.
             record.layout = {1, 2, 3, 4, 5, 6, 7, 8};
             record.valueAfterBackground = 11, record.flags = {1, 1, 1}, record.extra1 = 12, record.extra2 = 13;
             return LogPageSetupTransaction(d, record);
         },
         [](auto& v, auto&) {
             const auto& values = As<PageSetupValues>(v);
             EXPECT_EQ(values.flags, (std::array<std::uint8_t, 3>{1, 1, 1}));
             EXPECT_EQ(values.paperType, 9);
             EXPECT_EQ(values.orientation, 1);
             EXPECT_EQ(values.width, 30);
             EXPECT_EQ(values.height, 20);
             EXPECT_EQ(values.layout, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
             EXPECT_EQ(values.valueAfterBackground, 11);
             EXPECT_EQ(values.extra1, 12);
             EXPECT_EQ(values.extra2, 13);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection is set anew for each row, so a row does not depend on what came before it.
        Select({0});
        // The recorder lives for one turn of the loop. Several rows share a kind, and each one
        // must find the original handler restored before it puts its own recorder in.
        RecordingInterface recorder(c.kind, c.iid);
        EXPECT_EQ(c.log(&document, {boxes[0], boxes[1], boxes[2], boxes[3], second}), 1);
        EXPECT_EQ(recorder.calls, 1);
        EXPECT_EQ(recorder.code, c.code);
        c.check(recorder.values, {boxes[0], boxes[1], boxes[2], boxes[3], second});
    }
}

// This kind is in the catalogue, but nothing is registered to perform it. Creation is refused and
// the logger returns 0, so a change that nobody would carry out never enters the history. The
// table test above can log it because its recorder stands in as the performer.
TEST_F(TypedLoggersTest, AKindWithoutAPerformerCannotBeMadeSoItsLoggerLogsNothing) {
    Select({0, 1});
    const std::string before = Xml();
    EXPECT_EQ(TRACreateTransaction(&document, TransactionKind::kTextReplace), nullptr);
    EXPECT_EQ(LogTextReplaceTransaction(&document, QvoUtils::Any(1)), 0);
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_EQ(Xml(), before);
}

TEST_F(TypedLoggersTest, AMissingInterfaceInsideAGroupLeavesTheGroupsChangesAlone) {
    Select({0});
    CTransactionGrouper group(manager, L"Both");
    ASSERT_TRUE(group.Start());
    // Already performed inside the group, so this change is what a failing logger could wrongly
    // take along.
    ASSERT_TRUE(LogLockSelectionTransaction(&document));
    // The text-edit kind can be made, but offers its interface only with a text editor.
    EXPECT_EQ(LogTextEditTransactionRecord(&document, QvoUtils::Any(1)), 0);
    // The failed logger must have closed its own transaction without cancelling the outer one, or
    // this commit would not succeed.
    ASSERT_TRUE(group.Commit());
    // The lock made before the failure is still there, and the history shows the group as one
    // ordinary step.
    EXPECT_TRUE(IsUserLocked(*model->GetData(boxes[0])));
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Both"});
}

// Here the real performers run. A full round of undo, redo and undo must give the same XML at each
// stop, which shows that a performer changes the model only in ways the transaction records.
TEST_F(TypedLoggersTest, EachEnginePerformedLoggerIsOneStepThatUndoesToAnEqualModel) {
    struct Case {
        const char* name;
        std::vector<int> selection;
        // Takes the fixture itself, so a row can reach the document, the boxes and the second
        // layer.
        std::function<int(TypedLoggersTest&)> log;
        const wchar_t* undoName;
    };
    const Case cases[] = {
        {"lock", {0, 1}, [](auto& t) { return int(LogLockSelectionTransaction(&t.document)); }, L"Lock Objects"},
        {"fill overprint", {0, 2}, [](auto& t) { return LogFillOverprintTransaction(&t.document, 1); }, L"Overprint"},
        {"outline overprint", {1}, [](auto& t) { return LogOutlineOverprintTransaction(&t.document, 1); }, L"Overprint Outline"},
        {"to back", {2}, [](auto& t) { return LogArrangeToBackTransaction(&t.document); }, L"To Back"},
        {"forward one", {0}, [](auto& t) { return LogArrangeForwardOneTransaction(&t.document); }, L"Forward One"},
        {"back one", {1, 2}, [](auto& t) { return LogArrangeBackOneTransaction(&t.document); }, L"Back One"},
        {"reverse", {0, 1, 3}, [](auto& t) { return LogArrangeReverseTransaction(&t.document); }, L"Reverse Order"},
        {"address", {0}, [](auto& t) { return LogUrlUpdateTransaction(&t.document, 0, {{}, L"https://x"}, {}); }, L"Internet Link"},
        {"address and boundary", {0, 1},
         [](auto& t) { return LogUrlUpdateTransaction(&t.document, 0, {{kUrlBoundaryGiven, 0, 0, 2}, L"https://x"}, {}); },
         L"Internet Link"},
        {"alternative text", {1},
         [](auto& t) { return LogUrlUpdateTransaction(&t.document, kUrlAltTextSelector, {}, {1, L"A box"}); }, L"Internet Link"},
        {"replace", {0}, [](auto& t) { return LogObjectReplaceExTransaction(&t.document, t.boxes[2], {}, t.boxes[1]); }, L"Replace Object"},
        {"copy to layer", {0, 1}, [](auto& t) { return LogPageCopyToTransaction(&t.document, t.second); }, L"Copy To Layer"},
        {"revert to master", {3}, [](auto& t) { return LogCloneRevertToMasterTransaction(&t.document, {1, 0, 1, 0, 0}); },
         L"Revert to Master"},
        {"facing pages", {}, [](auto& t) { return LogPageFacingOnTransaction(&t.document); }, L"Facing Pages"},
        {"page setup", {},
         [](auto& t) {
             PageSetupRecord record;
             record.paperType = 9, record.orientation = 1, record.width = 3000000, record.height = 2000000;
             // The layout is an array, and the named places keep the three values from being mixed
             // up. Places not set keep the record's defaults.
             record.layout[PageLayoutValue::kLayoutType] = 2;
             record.layout[PageLayoutValue::kFacingPages] = 1;
             record.layout[PageLayoutValue::kFacingStartOn] = 1;
             record.flags = {1, 1, 1};
             return LogPageSetupTransaction(&t.document, record);
         },
         L"Page Setup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing leaves the row's own step as the only one, so its name can be compared as a
        // list of one.
        manager->ClearHistory();
        Select(c.selection);
        const std::string before = Xml();
        ASSERT_EQ(c.log(*this), 1);
        const std::string after = Xml();
        // Without this check a performer that did nothing would pass, because undoing no change
        // also gives an equal document.
        EXPECT_NE(after, before);
        EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{c.undoName});
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(Xml(), before);
        ASSERT_TRUE(TRARedo(&document));
        EXPECT_EQ(Xml(), after);
        // Leaves the model as it was found, as the next row starts from the same boxes and the
        // same order.
        ASSERT_TRUE(TRAUndo(&document));
    }
}

// A command that would change nothing, or cannot be carried out, has to return 0 and leave no
// empty step. Examples are moving the top object forward, sending the two lowest to the back, or
// replacing a box by itself.
TEST_F(TypedLoggersTest, APerformerWithNothingToDoLogsNothing) {
    struct Case {
        const char* name;
        std::vector<int> selection;
        std::function<int(TypedLoggersTest&)> log;
    };
    const Case cases[] = {
        {"unlock what is not locked", {0}, [](auto& t) { return int(LogObjectUnlockTransaction(&t.document, {})); }},
        {"lock nothing selected", {}, [](auto& t) { return int(LogLockSelectionTransaction(&t.document)); }},
        {"a boundary of no kind", {0},
         [](auto& t) { return LogUrlUpdateTransaction(&t.document, 0, {{kUrlBoundaryGiven, 0, 0, 3}, L"https://x"}, {}); }},
        {"lock a node of no drawing", {}, [](auto& t) { return int(LogLockObjectsTransaction(&t.document, {WNodeHandle()})); }},
        {"forward the top one", {3}, [](auto& t) { return LogArrangeForwardOneTransaction(&t.document); }},
        {"to back the bottom ones", {0, 1}, [](auto& t) { return LogArrangeToBackTransaction(&t.document); }},
        {"replace by itself", {0}, [](auto& t) { return LogObjectReplaceExTransaction(&t.document, t.boxes[0], {}, {}); }},
        {"copy to an object", {0}, [](auto& t) { return LogPageCopyToTransaction(&t.document, t.boxes[1]); }},
        {"revert what is no clone", {0}, [](auto& t) { return LogCloneRevertToMasterTransaction(&t.document, {1, 1, 1, 1, 1}); }},
        {"a page of no size", {},
         [](auto& t) {
             // The flags are set, but the width and height keep the record's defaults, which make
             // no usable page, so the whole setup is refused.
             PageSetupRecord record;
             record.flags = {1, 1, 1};
             return LogPageSetupTransaction(&t.document, record);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selection);
        const std::string before = Xml();
        EXPECT_EQ(c.log(*this), 0);
        // No clearing is needed between rows, as a row that left a step behind fails right here.
        EXPECT_FALSE(manager->CanUndo());
        EXPECT_EQ(Xml(), before);
    }
}

TEST_F(TypedLoggersTest, AnInflatedBitmapGainsTransparentPixelsAroundItAndAsMuchBox) {
    TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    NodeData data = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
    // Two pixels across a width of 20 and one across a height of 10 make each pixel 10 units
    // square. The box grows by this measure below.
    data.geometry.x = 10, data.geometry.y = 20, data.geometry.w = 20, data.geometry.h = 10;
    BitmapContent& bitmap = data.geometry.bitmap.edit();
    bitmap.pixelWidth = 2, bitmap.pixelHeight = 1;
    bitmap.pixels = {0x112233ff, 0x445566ff};
    const WNodeHandle image = model->CreateNode(layer, data);
    // Set after the first node was made, so that node stays unlinked, and the second one differs
    // from it by the link alone.
    data.geometry.bitmap.edit().linkedFile = L"/pictures/linked.png";
    const WNodeHandle linked = model->CreateNode(layer, data);
    ASSERT_TRUE(TRALogTransaction(add));
    manager->ClearHistory();

    struct Refused {
        const char* name;
        std::vector<WNodeHandle> selection;
        int horizontal, vertical;
    };
    // An amount counts on both sides. 40000 would give a width of 2 + 2 * 40000 = 80002 with a
    // single row, so the side length has to be limited apart from the pixel count. 20000 each way
    // would need 40002 * 40001 pixels, about 1.6 billion.
    for (const Refused& c : {Refused{"negative", {image}, -1, 1}, Refused{"no growth", {image}, 0, 0},
                             Refused{"a linked image", {linked}, 1, 1}, Refused{"no bitmap", {boxes[0]}, 1, 1},
                             Refused{"too wide", {image}, 40000, 0}, Refused{"too many pixels", {image}, 20000, 20000}}) {
        SCOPED_TRACE(c.name);
        model->ReplaceSelection(c.selection);
        EXPECT_EQ(LogBitmapInflateTransaction(&document, c.horizontal, c.vertical), 0);
        EXPECT_FALSE(manager->CanUndo());
    }

    // The linked image is selected along with the other. It has to be passed over without stopping
    // the step for the image that can grow.
    model->ReplaceSelection({image, linked});
    const std::string before = Xml();
    ASSERT_EQ(LogBitmapInflateTransaction(&document, 1, 2), 1);
    const NodeData* grown = model->GetData(image);
    const BitmapContent& pixels = grown->geometry.bitmap.get();
    // One pixel is added left and right, 2 + 2 * 1 = 4, and two above and below, 1 + 2 * 2 = 5.
    ASSERT_EQ(pixels.pixelWidth, 4);
    ASSERT_EQ(pixels.pixelHeight, 5);
    std::vector<std::uint32_t> expected(20, 0);
    // The old row is now row 2 of rows 4 wide, starting at column 1, which puts its pixels at
    // places 9 and 10. The other 18 stay zero and therefore transparent.
    expected[2 * 4 + 1] = 0x112233ff, expected[2 * 4 + 2] = 0x445566ff;
    EXPECT_EQ(pixels.pixels.get(), expected);
    // The left edge moves out by one pixel of 10 units, from 10 to 0, and the width grows by two,
    // from 20 to 40. Likewise y goes from 20 to 0 and the height from 10 to 50, so the old pixels
    // keep their place and size on the page.
    EXPECT_DOUBLE_EQ(grown->geometry.x, 0);
    EXPECT_DOUBLE_EQ(grown->geometry.w, 40);
    EXPECT_DOUBLE_EQ(grown->geometry.y, 0);
    EXPECT_DOUBLE_EQ(grown->geometry.h, 50);
    EXPECT_EQ(model->GetData(linked)->geometry.bitmap->pixelWidth, 2);
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Inflate Bitmap"});
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(Xml(), before);
}

// The values are written by a logged step, saved and read into a second document, so what is
// compared comes from the saved data and not from memory.
TEST_F(TypedLoggersTest, ThePageSetupAndFacingPagesComeBackFromTheFile) {
    PageSetupRecord record;
    record.paperType = 9, record.orientation = 1, record.width = 3000000, record.height = 2000000;
    record.layout[PageLayoutValue::kLayoutType] = 2;
    record.layout[PageLayoutValue::kFacingPages] = 1;
    record.layout[PageLayoutValue::kFacingStartOn] = 1;
    record.flags = {1, 1, 1};
    ASSERT_EQ(LogPageSetupTransaction(&document, record), 1);
    // Declared before the path is used and destroyed at the end of the test, so the saved document
    // is there for the reading and gone afterwards.
    SampleDrawing::TempFolder folder;
    const QvoString path = folder.File("setup.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(&document, path), WIO_OK);
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK);
    const CDocPrefs prefs(opened);
    EXPECT_EQ(prefs.GetPaperType(), 9);
    // The record's orientation of 1 is read back as landscape.
    EXPECT_TRUE(prefs.GetLandscape());
    EXPECT_EQ(prefs.GetPageWidth(), 3000000);
    EXPECT_EQ(prefs.GetPageLayoutType(), 2);
    EXPECT_TRUE(prefs.GetFacingPages());
    EXPECT_EQ(prefs.GetFacingPagesStartOn(), 1);
}

TEST_F(TypedLoggersTest, MalformedPageValuesOfADrawingReadAsTheDefaults) {
    // Made without a document, so it holds the built-in defaults to compare with.
    const CDocPrefs defaults;
    // No text, a letter, a number with a letter behind it and a number too large for 64 bits. The
    // third matters because a parser that stops at the first letter would accept it as 1.
    for (const wchar_t* text : {L"", L"x", L"1x", L"99999999999999999999"}) {
        SCOPED_TRACE(QvoString(text).ToUtf8());
        // Properties are changed within a step, as the model's other changes are. The values are
        // written directly, past the setters that would produce well-formed text.
        TRANSACTION* step = TRACreateTransaction(&document, TransactionKind::kPageSetup);
        model->SetProperty(model->GetRoot(), CDocPrefs::kPaperTypeName, text);
        model->SetProperty(model->GetRoot(), CDocPrefs::kFacingPagesName, text);
        ASSERT_TRUE(TRALogTransaction(step));
        const CDocPrefs prefs(document);
        EXPECT_EQ(prefs.GetPaperType(), defaults.GetPaperType());
        EXPECT_EQ(prefs.GetFacingPages(), defaults.GetFacingPages());
    }
}

TEST_F(TypedLoggersTest, DocumentPageValuesChangeOnlyInsideAStep) {
    CDocPrefs prefs(document);
    // No transaction is open, so the setter refuses and reports it, and the value stays as it was
    // instead of changing without a way to undo it.
    EXPECT_FALSE(prefs.SetFacingPages(true));
    EXPECT_FALSE(prefs.GetFacingPages());
}

TEST_F(TypedLoggersTest, AnUndoTextCodeNamesTheVariantUnlessTheCreatorNamedTheStep) {
    TRANSACTION* named = TRACreateTransaction(&document, TransactionKind::kObjectLock, L"Mine");
    TRASetUndoTextCode(named, UndoTextCode::kUnlock);
    EXPECT_EQ(named->name, QvoString(L"Mine"));
    // Cancelled before the next one is opened; otherwise that one would be nested in it and not a
    // step of its own.
    TRACancelTransaction(named);
    TRANSACTION* plain = TRACreateTransaction(&document, TransactionKind::kObjectLock);
    TRASetUndoTextCode(plain, UndoTextCode::kUnlock);
    // Created without a name, so the code may replace the kind's general text by that of the
    // variant. The code itself is also kept on the transaction.
    EXPECT_EQ(plain->name, QvoString(L"Unlock Objects"));
    EXPECT_EQ(plain->subKind, UndoTextCode::kUnlock);
    TRACancelTransaction(plain);
    // A code unknown for the kind falls back to the kind's own text.
    EXPECT_EQ(GetPXATRAUNDOREDOString(TransactionKind::kObjectLock, 9999), QvoString(L"Lock Objects"));
}

TEST_F(TypedLoggersTest, TheDescriptionTextsAreThoseOfTheStepsUndoRedoAndRepeatWouldTake) {
    // With an empty history there is nothing to describe, which gives an empty text and not an
    // error.
    EXPECT_EQ(manager->GetDescriptionText(CTransactionMgr::kDescribeUndo), QvoString());
    Select({0});
    ASSERT_TRUE(LogLockSelectionTransaction(&document));
    // Box 1 is chosen because box 0 already lies at the back, and sending that one there would log
    // no step.
    Select({1});
    ASSERT_EQ(LogArrangeToBackTransaction(&document), 1);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(manager->GetDescriptionText(CTransactionMgr::kDescribeUndo), QvoString(L"Lock Objects"));
    // Repeating refers to the last step still done. After the undo that is the lock, the same one
    // undo would take next, while redo names the step just taken back.
    EXPECT_EQ(manager->GetDescriptionText(CTransactionMgr::kDescribeRepeat), QvoString(L"Lock Objects"));
    EXPECT_EQ(manager->GetDescriptionText(CTransactionMgr::kDescribeRedo), QvoString(L"To Back"));
    // The number 3 asks for none of the three texts and gives an empty one.
    EXPECT_EQ(manager->GetDescriptionText(3), QvoString());
}

// The manager asks this before it opens a step. The answer can be switched during a test.
struct LowMemory : ITransactionMgrUser {
    bool enough = false;
    bool CheckResources() override { return enough; }
};

TEST_F(TypedLoggersTest, NoStepOpensWhileTheUserFindsTooLittleMemory) {
    LowMemory user;
    manager->SetTransactionMgrUser(&user);
    Select({0});
    EXPECT_EQ(TRACreateTransaction(&document, TransactionKind::kObjectLock), nullptr);
    // The logger cannot get a transaction, so it reports failure. The same call works once the
    // answer changes, which shows that a refusal leaves nothing behind.
    EXPECT_FALSE(LogLockSelectionTransaction(&document));
    user.enough = true;
    EXPECT_TRUE(LogLockSelectionTransaction(&document));
    // The manager keeps a pointer to the local object, so it must be cleared before the object
    // goes out of scope.
    manager->SetTransactionMgrUser(nullptr);
}

// Kinds listed as performed or repeatable are kept apart from the catalogue, so a kind could be
// added to one and forgotten in the other. Such a kind would show up here by its empty
// description.
TEST(TransactionKindsCatalogue, RepeatableAndPerformedKindsAreKindsOfTheCatalogue) {
    for (int kind : {TransactionKind::kArrangeToBack, TransactionKind::kGroupObjects, TransactionKind::kDelete})
        EXPECT_TRUE(IsRepeatableTransactionKind(kind)) << kind;
    EXPECT_FALSE(IsRepeatableTransactionKind(TransactionKind::kPageSetup));
    for (const TransactionKindEntry& entry : TransactionKinds())
        if (IsPerformedTransactionKind(entry.kind) || IsRepeatableTransactionKind(entry.kind))
            EXPECT_NE(TransactionDescription(entry.kind), QvoString()) << entry.kind;
    EXPECT_EQ(TransactionDescription(TransactionKind::kGroup), QvoString(L"Group"));
}

}  // namespace
