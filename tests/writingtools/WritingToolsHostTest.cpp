/*
 * Runs the spelling, grammar and thesaurus tools against the built library and checks their parts
 * separately: language mapping, tool listing, offered ranges, the document adapter and the state
 * that launches a tool. In the run tests the fixture copies the library into a fresh folder, the
 * test puts data beside it and queues the dialog answers, and the session's Run then works through
 * the document. Data and answers must be in place before Run, since the dialogs take their answers
 * from the queue while it runs. Results are judged by the node's text and by the number of undo
 * steps, so the history is cleared after the text is added.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "StateMachine/States/CStateWritingTools.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Messages.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "platform/Spelling/SpellingTestData.h"
#include "writingtools/CwtApp.h"
#include "writingtools/CwtDoc.h"
#include "writingtools/CwtInterface.h"
#include "writingtools/FakeWritingTools.h"
#include "writingtools/WritingToolsLanguages.h"
#include "writingtools/WritingToolsLibrary.h"
#include "writingtools/WritingToolsSession.h"

namespace {

namespace fs = std::filesystem;

// The tests copy this file instead of loading it in place, so that each one decides which data, if
// any, lies next to the library.
const fs::path kBuiltLibrary = fs::path(QZ_BINARY_DIR) / "WritingTools" / "WritingToolsLib.so";

// A host whose registry is the fake one.
class FakeHost final : public CwtInterface {
public:
    FakeHost() : CwtInterface(QvoString()) {}
    // The tool window class still comes from the base; other classes go to the provider. A test
    // therefore steers Initialize by filling provider.registry.tools or setting provider.failure
    // before calling it.
    HRESULT GetClassObject(const CLSID& classId, uint32_t context, void* info, const IID& iid, void** object) override {
        if (classId == CLSID_WtToolWindow) return CwtInterface::GetClassObject(classId, context, info, iid, object);
        return provider.GetClassObject(classId, context, info, iid, object);
    }
    FakeProvider provider;
};

// The process id keeps test programs running at once apart, and the name keeps the tests of one
// program apart. Removing the folder first clears what an earlier process with the same id may
// have left.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() /
                            ("qz-wt-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The installed folder: the built library, with or without data.
class WritingToolsRunTest : public ActiveViewTest {
protected:
    // The base comes first because it supplies the document. The model and manager are borrowed
    // from that document and must not be used after it is gone.
    void SetUp() override {
        ActiveViewTest::SetUp();
        folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::copy_file(kBuiltLibrary, folder / "WritingToolsLib.so");
        SetWritingToolsFolder(QvoString(folder.wstring()));
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
    }
    // The order matters: the edit session ends while its document still exists, and the tools shut
    // down before their folder is deleted. Unused answers are dropped so that they cannot reach a
    // dialog of the next test.
    void TearDown() override {
        TextEditSession::End();
        WritingToolsSession::Instance().Shutdown();
        SetWritingToolsFolder(QvoString());
        Framework::AnswerQueue::Clear();
        fs::remove_all(folder);
        ActiveViewTest::TearDown();
    }
    // Grammar data is not included; the grammar test copies its own dictionary.
    void InstallData() {
        SpellingTestData::WriteDictionary(folder / "Data");
        SpellingTestData::WriteThesaurus(folder / "Data");
    }
    // Creating the node may itself be recorded, so tests that count steps call ClearHistory
    // afterwards and start from 0.
    WNodeHandle AddText(const wchar_t* text) {
        NodeData data = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
        data.geometry.text.edit().text = text;
        model->BeginChanges();
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        return node;
    }
    QvoString TextOf(const WNodeHandle& node) { return model->GetData(node)->geometry.text.get().text; }
    // Dialogs take the answers in the order given. When the queue runs dry the next dialog closes
    // the tool, so the number of answers also decides how far a run gets.
    void Answer(std::initializer_list<Framework::AnswerKind> kinds) {
        for (auto kind : kinds) Framework::AnswerQueue::Push({kind, QvoString()});
    }
    bool Run(int kind) { return WritingToolsSession::Instance().Run(kind, false, document); }
    size_t Steps() { return manager->GetUndoNames().size(); }

    fs::path folder;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
};

constexpr auto kOk = Framework::AnswerKind::Ok;
constexpr auto kNo = Framework::AnswerKind::No;

}  // namespace

TEST(WritingToolsLanguagesTest, DialectsMapToTheirLanguages) {
    // Two letters and the terminator; only the letters go into the code. Several dialects share a
    // language, as US, UK and OZ do with EN.
    const struct {
        char dialect[3];
        char language[3];
    } cases[] = {{"US", "EN"}, {"UK", "EN"}, {"OZ", "EN"}, {"CF", "FR"}, {"SD", "DE"},
                 {"BR", "PO"}, {"EA", "ES"}, {"IT", "IT"}, {"JP", "JP"}};
    for (const auto& c : cases)
        EXPECT_EQ(MapDialectToLanguage(WtCode(c.dialect[0], c.dialect[1])), WtCode(c.language[0], c.language[1]))
            << c.dialect;
    const WtLanguagePair uk = PairOfDialectText(L"UK");
    EXPECT_EQ(uk.language, WtCode('E', 'N'));
    EXPECT_EQ(uk.dialect, WtCode('U', 'K'));
    EXPECT_EQ(PairOfDialectText(L"F").dialect, WtCode('F', 0));  // one letter: the high byte 0
    EXPECT_EQ(PairOfDialectText(L"CF").language, WtCode('F', 'R'));
    // A pair of zeros names no language, and the mapping fills in US English.
    WtLanguagePair pair{0, 0};
    ASSERT_TRUE(MapWritingToolsLanguage(&pair));
    EXPECT_EQ(pair.language, WtCode('E', 'N'));
    EXPECT_EQ(pair.dialect, WtCode('U', 'S'));
}

TEST(WritingToolsHostTest, ToolsAreListedSpellingGrammarThesaurusThenTheRest) {
    FakeHost host;
    // The registry order is mixed on purpose and holds {1, 2} twice. The list keeps one of them,
    // puts class 1 in the order 4, 3, 2 and places class 2 after it.
    host.provider.registry.tools = {{1, 2}, {2, 9}, {1, 4}, {1, 2}, {1, 3}};
    ASSERT_TRUE(host.Initialize());
    std::vector<std::pair<int, int>> order;
    for (const WtToolNode& node : host.Tools()) order.emplace_back(node.id.toolClass, node.id.toolNumber);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 4}, {1, 3}, {1, 2}, {2, 9}}));
    ASSERT_NE(host.FindTool(3), nullptr);
    EXPECT_EQ(host.FindTool(3)->name, L"T3");
    EXPECT_EQ(host.FindTool(7), nullptr);
}

TEST(WritingToolsHostTest, ARegistryWithoutToolsOrLanguagesIsRefused) {
    // This provider answers but has no tools to list, while the one below fails outright. Both
    // must make Initialize return false, and RunTool on the uninitialized host must refuse too.
    FakeHost empty;
    EXPECT_FALSE(empty.Initialize());
    EXPECT_FALSE(empty.RunTool(4, false));
    FakeHost closed;
    closed.provider.failure = CLASS_E_CLASSNOTAVAILABLE;
    EXPECT_FALSE(closed.Initialize());
}

TEST(WritingToolsLibraryTest, LoadsOnlyAFittingPathWithTheEntry) {
    const fs::path folder = FreshFolder("library");
    EXPECT_FALSE(WritingToolsLibrary(QvoString(folder.wstring())).Load());  // no file
    EXPECT_FALSE(WritingToolsLibrary(QvoString()).Load());
    // A folder whose path would not fit is refused, not cut short.
    const fs::path deep = folder / std::string(240, 'd');
    // The library really is copied here, so the refusal comes from the length of the path and not
    // from a missing file. A name of 240 characters is still within the 255 that common file
    // systems allow.
    fs::create_directories(deep);
    fs::copy_file(kBuiltLibrary, deep / "WritingToolsLib.so");
    EXPECT_TRUE(WritingToolsLibrary(QvoString(deep.wstring())).Path().empty());
    EXPECT_FALSE(WritingToolsLibrary(QvoString(deep.wstring())).Load());
    // A shared object without the entry.
    fs::copy_file(fs::path(QZ_BINARY_DIR) / "Plugins64" / "invert_filter.so", folder / "WritingToolsLib.so");
    // This folder was refused above for having no file. Now a file with the right name is there,
    // but it is another plugin, so the name alone is not enough.
    EXPECT_FALSE(WritingToolsLibrary(QvoString(folder.wstring())).Load());
    const fs::path good = folder / "good";
    fs::create_directories(good);
    fs::copy_file(kBuiltLibrary, good / "WritingToolsLib.so");
    // The same built file loads from a short path, which shows that the refusals above were not
    // caused by the library itself.
    EXPECT_TRUE(WritingToolsLibrary(QvoString(good.wstring())).Load());
    fs::remove_all(folder);
}

TEST_F(WritingToolsRunTest, MisspellingsOfATextAreFixedAsOneUndoStep) {
    InstallData();
    // A shorter replacement first: the words after it must still be found.
    const WNodeHandle text = AddText(L"quickk brwn fox jumsp");
    manager->ClearHistory();
    // One answer for each misspelling. Replacing "quickk" moves "brwn" from position 7 to 6, and
    // the longer "brown" then moves "jumsp" from 15 back to 16, so positions taken before the
    // first change would miss.
    Answer({kOk, kOk, kOk});
    ASSERT_TRUE(Run(WritingToolsSession::kSpelling));
    EXPECT_EQ(TextOf(text), L"quick brown fox jumps");
    EXPECT_EQ(Steps(), 1u);
    // A single Undo must bring back all three words, not just the last one.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(TextOf(text), L"quickk brwn fox jumsp");
    ASSERT_TRUE(manager->Redo());
    EXPECT_EQ(TextOf(text), L"quick brown fox jumps");
}

TEST_F(WritingToolsRunTest, EachTextObjectIsAStepOfItsOwn) {
    InstallData();
    const WNodeHandle first = AddText(L"brwn fox");
    const WNodeHandle second = AddText(L"lazy\ndgo");
    manager->ClearHistory();
    // The two answers are shared by one run that goes on from object to object. The second text
    // also has its error after a paragraph break, so the break must neither end the check nor be
    // lost.
    Answer({kOk, kOk});
    ASSERT_TRUE(Run(WritingToolsSession::kSpelling));
    EXPECT_EQ(TextOf(first), L"brown fox");
    EXPECT_EQ(TextOf(second), L"lazy\ndog");
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(WritingToolsRunTest, SkippedWordsStayAndCloseEndsTheRun) {
    InstallData();
    const WNodeHandle text = AddText(L"brwn jumsp dgo");
    manager->ClearHistory();
    Answer({kNo});  // skips "brwn"; nothing answers "jumsp": the tool closes
    // Closing the tool early still counts as a successful run. As no word changed, no empty step
    // may appear in the history.
    ASSERT_TRUE(Run(WritingToolsSession::kSpelling));
    EXPECT_EQ(TextOf(text), L"brwn jumsp dgo");
    EXPECT_EQ(Steps(), 0u);
    // The one answer was used up, which proves that a dialog did ask about "brwn".
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
}

TEST_F(WritingToolsRunTest, TheTextEditedOnScreenChangesThroughItsSession) {
    InstallData();
    const WNodeHandle text = AddText(L"the fox jumsp");
    manager->ClearHistory();
    // The session must be open before Run, so that the change goes through it and the text on
    // screen stays in step with the node.
    TextEditSession::Begin(*view, *document, text, 0, false);
    Answer({kOk});
    ASSERT_TRUE(Run(WritingToolsSession::kSpelling));
    EXPECT_EQ(TextOf(text), L"the fox jumps");
    // The caret started at 0. "jumsp" covers 8 to 13, so after the replacement the caret stands at
    // 13, behind the new word and at the end of the text.
    EXPECT_EQ(TextEditSession::Current()->Selection(), (TextSelection{13, 13}));
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(TextOf(text), L"the fox jumsp");
}

TEST_F(WritingToolsRunTest, TheThesaurusOffersWordsOfTheSameMeaning) {
    InstallData();
    const WNodeHandle text = AddText(L"quick fox");
    manager->ClearHistory();
    // The single answer is spent on "quick", the first word, and takes the offered "fast".
    Answer({kOk});
    ASSERT_TRUE(Run(WritingToolsSession::kThesaurus));
    EXPECT_EQ(TextOf(text), L"fast fox");
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(WritingToolsRunTest, TheGrammarCheckerFlagsASentenceAndChangesNothing) {
    ASSERT_TRUE(SpellingTestData::CopyGrammarDictionary(folder / "Data"));
    const WNodeHandle text = AddText(L"The quick brown fox jumps over the lazy dog. The fox jumps the over.");
    manager->ClearHistory();
    Answer({kNo});
    // The dialog reports its sentence and answer on standard output, so the capture encloses just
    // the run. The output shows what was asked, which the unchanged text cannot.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Run(WritingToolsSession::kGrammar));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("[dialog] Grammar: \"The fox jumps the over.\" -> Skip"), std::string::npos) << output;
    // The first sentence is correct and must never have been put to the user.
    EXPECT_EQ(output.find("lazy dog"), std::string::npos) << output;
    EXPECT_EQ(TextOf(text), L"The quick brown fox jumps over the lazy dog. The fox jumps the over.");
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(WritingToolsRunTest, RefusalsLeaveTheTextAlone) {
    const WNodeHandle text = AddText(L"brwn");
    WritingToolsSession& session = WritingToolsSession::Instance();
    // Before the first use every tool counts as available.
    EXPECT_TRUE(session.IsToolAvailable(4));
    // No data: no tools, the host goes and the next command tries again.
    EXPECT_FALSE(Run(WritingToolsSession::kSpelling));
    EXPECT_EQ(session.Host(), nullptr);
    // Only a thesaurus: spelling and grammar are not installed.
    SpellingTestData::WriteThesaurus(folder / "Data");
    Answer({kOk});  // the thesaurus lists nothing for "brwn": OK skips it
    // The folder is the one that failed above, with data added since. The run succeeds because the
    // failed host was dropped instead of being kept as a lasting refusal.
    EXPECT_TRUE(Run(WritingToolsSession::kThesaurus));
    EXPECT_TRUE(session.IsReady());
    // Tool 4 is spelling and tool 2 the thesaurus. Once the host is ready, availability follows
    // the installed data and no longer the optimistic answer given before the first use.
    EXPECT_FALSE(session.IsToolAvailable(4));
    EXPECT_TRUE(session.IsToolAvailable(2));
    EXPECT_FALSE(Run(WritingToolsSession::kSpelling));
    EXPECT_FALSE(Run(WritingToolsSession::kGrammar));
    EXPECT_EQ(TextOf(text), L"brwn");
}

TEST_F(WritingToolsRunTest, ToolCharactersRoundTripOneUnitACharacter) {
    InstallData();
    uint16_t units[8] = {};
    // The size is given in bytes, 16 here for eight units, while the count passed for the way back
    // is in units: 2 reads the first two characters and leaves out the replacement unit.
    ASSERT_TRUE(ConvertToToolCharacters(units, sizeof units, L"a\u00e9\U0001F600"));
    EXPECT_EQ(units[0], u'a');
    EXPECT_EQ(units[1], 0xE9);
    EXPECT_EQ(units[2], 0xFFFD);  // beyond 16 bits: one replacement unit
    EXPECT_EQ(units[3], 0);
    std::wstring back;
    ASSERT_TRUE(ConvertFromToolCharacters(units, 2, back));
    EXPECT_EQ(back, L"a\u00e9");
    EXPECT_FALSE(ConvertToToolCharacters(units, 4, L"abc"));  // no room for the terminator
}

TEST(OfferedRangesTest, FollowTheTextAtHand) {
    const struct {
        uint16_t tool;
        bool text, selection, selected;
        std::vector<uint32_t> codes;
        // Tool 2 offers code 1 even with all three flags set. For tool 4, text brings 1, 2, 3 and
        // 8, and a selection adds 5 and makes it the default. Without text, 8 is offered just when
        // something is selected, ahead of 4. The order of the codes is checked too.
        uint32_t first;
    } cases[] = {
        {2, true, true, true, {1}, 1},
        {4, true, true, false, {1, 2, 3, 8, 5}, 5},
        {4, true, false, false, {1, 2, 3, 8}, 8},
        {4, false, false, true, {8, 4}, 8},
        {4, false, false, false, {4}, 4},
    };
    for (const auto& c : cases) {
        const OfferedRanges ranges = OfferRanges(c.tool, c.text, c.selection, c.selected);
        EXPECT_EQ(ranges.codes, c.codes);
        EXPECT_EQ(ranges.defaultCode, c.first);
    }
}

TEST_F(WritingToolsRunTest, OnScreenTheThesaurusTakesTheWordAtTheCaret) {
    InstallData();
    const WNodeHandle text = AddText(L"the quick fox");
    manager->ClearHistory();
    // Position 6 lies inside "quick", which covers 4 to 9. The word at the caret is looked up, not
    // "the" at the start of the text.
    TextEditSession::Begin(*view, *document, text, 6, false);
    Answer({kOk});
    ASSERT_TRUE(Run(WritingToolsSession::kThesaurus));
    EXPECT_EQ(TextOf(text), L"the fast fox");
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(WritingToolsRunTest, OnScreenASelectionLimitsTheCheck) {
    InstallData();
    const WNodeHandle text = AddText(L"teh brwn jumsp dgo");
    manager->ClearHistory();
    // The selection runs backwards from 14 to 4 and covers "brwn jumsp". When "brwn" grows by one
    // letter, "jumsp" ends at 15, so the end of the checked range has to move along. The errors
    // outside, "teh" and "dgo", stay.
    TextEditSession::Begin(*view, *document, text, 0, false)->SetSelection({14, 4});
    Answer({kOk, kOk, kOk});  // the third answer finds no word left to ask about
    ASSERT_TRUE(Run(WritingToolsSession::kSpelling));
    EXPECT_EQ(TextOf(text), L"teh brown jumps dgo");
    // Through the edit session each correction is its own step, unlike the single step of a text
    // that is not being edited.
    EXPECT_EQ(Steps(), 2u);
}

namespace {

// The document adapter as the library sees it.
class DocumentAdapterTest : public WritingToolsRunTest {
protected:
    // The data goes in before the tools are initialized, because a host that finds no tools is
    // refused.
    void SetUp() override {
        WritingToolsRunTest::SetUp();
        InstallData();
        ASSERT_TRUE(InitWritingTools());
    }
    // The remaining fields stay zero. The encoding fixes which blocks GetText accepts later: a
    // block of another encoding is turned down with code 2.
    WtSessionRequest Request(uint32_t range) {
        WtSessionRequest request{};
        request.range = range;
        request.encoding = WtEncoding::kToolChars;
        return request;
    }
};

}  // namespace

TEST_F(DocumentAdapterTest, SessionsAnswerTheirCodes) {
    AddText(L"abc");
    CwtDoc adapter(document, WtTool::kSpelling);
    const WtSessionRequest request = Request(WtRange::kDocument);
    // The caller chooses the session number, here 1, and 0 means success. A refused call leaves
    // the session as it was: after the second open is turned down, session 1 is still open and
    // answers 29 below, not 21.
    EXPECT_EQ(adapter.OpenSession(1, &request, nullptr), 0u);
    EXPECT_EQ(adapter.OpenSession(1, &request, nullptr), 21u);  // open already
    EXPECT_EQ(adapter.SelectText(9, 1), 21u);                    // no such session
    EXPECT_EQ(adapter.ResumeSession(1), 29u);                    // not suspended
    EXPECT_EQ(adapter.SuspendSession(1), 0u);
    EXPECT_EQ(adapter.SuspendSession(1), 32u);
    // While suspended, the session refuses work with 32 until it is resumed.
    EXPECT_EQ(adapter.SelectText(1, 2), 32u);
    EXPECT_EQ(adapter.ResumeSession(1), 0u);
    WtTextBlock* multibyte = WtNewTextBlock(WtEncoding::kMultibyte, 16);
    uint32_t status = 0;
    int32_t next = 0;
    EXPECT_EQ(adapter.GetText(1, 0, multibyte, &status, 0, &next), 2u);  // not the session's encoding
    WtFreeTextBlock(multibyte);
    EXPECT_EQ(adapter.CloseSession(1), 0u);
    EXPECT_EQ(adapter.CloseSession(1), 21u);
}

// A chunk fills the block with its terminator inside the capacity.
TEST_F(DocumentAdapterTest, ChunksKeepWithinTheBlock) {
    AddText(L"abcdefg");
    CwtDoc adapter(document, WtTool::kSpelling);
    const WtSessionRequest request = Request(WtRange::kDocument);
    ASSERT_EQ(adapter.OpenSession(1, &request, nullptr), 0u);
    // Eight bytes hold three two-byte characters and the terminator, so the seven letters need at
    // least three reads.
    WtTextBlock* block = WtNewTextBlock(WtEncoding::kToolChars, 8);
    std::string read;
    uint32_t status = 0;
    int32_t next = 0;
    // Status 5 marks the end of the text. The limit of five rounds keeps the test from hanging if
    // that status never comes. The arguments do not change between calls, so the session itself
    // keeps the reading position.
    for (int i = 0; i < 5 && status != 5; ++i) {
        ASSERT_EQ(adapter.GetText(1, 0, block, &status, 0, &next), 0u);
        ASSERT_LE(block->length, 6u);  // three characters and the terminator in 8 bytes
        EXPECT_EQ(block->bytes[block->length], 0);
        // Each character takes two bytes with the low one first, and for these plain letters the
        // low byte is the letter.
        for (uint32_t k = 0; k < block->length; k += 2) read.push_back(char(block->bytes[k]));
        EXPECT_EQ(next, -1);
    }
    EXPECT_EQ(read, "abcdefg");
    EXPECT_EQ(status, 5u);
    WtFreeTextBlock(block);
}

TEST_F(DocumentAdapterTest, ADocumentWithoutTextOpensAnEmptyRange) {
    CwtDoc adapter(document, WtTool::kSpelling);
    const WtSessionRequest request = Request(WtRange::kDocument);
    ASSERT_EQ(adapter.OpenSession(1, &request, nullptr), 0u);
    WtTextBlock* block = WtNewTextBlock(WtEncoding::kToolChars, 64);
    uint32_t status = 0;
    int32_t next = 0;
    // The empty range is not an error: the first read succeeds with length 0 and already reports
    // the end, so a reading loop needs no special case.
    EXPECT_EQ(adapter.GetText(1, 0, block, &status, 0, &next), 0u);
    EXPECT_EQ(block->length, 0u);
    EXPECT_EQ(status, 5u);
    WtFreeTextBlock(block);
}

TEST(WritingToolsStateTest, TheEnteringCommandChoosesTheToolAndASpaceIsSwallowed) {
    const struct {
        uint64_t command;
        int kind;
    } tools[] = {{CStateWritingTools::kThesaurusCommand, WritingToolsSession::kThesaurus},
                 {CStateWritingTools::kGrammarCommand, WritingToolsSession::kGrammar},
                 {CStateWritingTools::kSpellingCommand, WritingToolsSession::kSpelling},
                 {0, WritingToolsSession::kSpelling}};
    // Command 0, which belongs to no tool, falls back to spelling.
    for (const auto& c : tools) EXPECT_EQ(CStateWritingTools::ToolForCommand(c.command), c.kind) << c.command;
    const struct {
        uint32_t message;
        uint64_t wParam;
        bool passed;
    } messages[] = {{WM_CHAR, L' ', false}, {WM_CHAR, L'a', true}, {WM_KEYDOWN, 0, true},
                    {WM_VSCROLL, 0, true},  {512, 0, true},        {518, 0, true},
                    {519, 0, false},        {39210, 0, false},     {39216, 0, true}};
    // For WM_CHAR the character decides: the space is held back and "a" goes through.
    for (const auto& c : messages)
        EXPECT_EQ(CStateWritingTools::PassesOn(c.message, c.wParam), c.passed) << c.message << " " << c.wParam;
}

// The view holds the writing-tools state while the tool runs; the modal
// run over, the state leaves and the change is one step.
TEST_F(WritingToolsRunTest, TheWritingToolsStateRunsItsToolAndLeaves) {
    // The registry is shared by the whole process. It is emptied here so that registration starts
    // clean, and again at the end so that later tests do not find these states.
    StateFactoryRegistry::Instance().Clear();
    ASSERT_TRUE(RegisterToolStates());
    RegisterDrawStateFactoriesWith(RegisterStateFactory);
    InstallData();
    const WNodeHandle text = AddText(L"quick fox");
    manager->ClearHistory();
    IDrawStateMachine* machine = view->GetDrawStateMachine();
    ASSERT_NE(machine, nullptr);
    // A state must lie underneath, so that the machine has one to return to when the pushed state
    // leaves.
    ASSERT_TRUE(machine->EnterState(StateIds::kPick, 0, 0));
    Answer({kOk});
    // The answer is queued beforehand because the tool runs to its end inside this call; on return
    // the text has changed and the state is already gone.
    ASSERT_TRUE(machine->PushState(CStateWritingTools::kStateId, CStateWritingTools::kThesaurusCommand, 0, SM_ENTER));
    EXPECT_EQ(TextOf(text), L"fast fox");
    EXPECT_EQ(Steps(), 1u);
    ASSERT_NE(machine->GetState(0), nullptr);
    EXPECT_NE(machine->GetState(0)->Identifier(), CStateWritingTools::kStateId);
    EXPECT_FALSE(WritingToolsSession::Instance().IsActive());
    StateFactoryRegistry::Instance().Clear();
}
