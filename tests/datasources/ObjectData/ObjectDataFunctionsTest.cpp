/*
 * Checks creating, validating and storing the data fields kept on the root of a drawing, and
 * moving the focus to the docker's field list. Creation returns a key derived from the name, or 0
 * if nothing was made, and logs one undoable step. The tests compare whole documents as canonical
 * XML around undo and redo, so a change left behind anywhere would show. Warnings are caught by an
 * output sink that the fixture installs and removes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/ConsoleOutput.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"
#include "../../AppFrameWork/ControlHost/ControlHost.h"

namespace {

class ObjectDataFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        // The sink captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
    }
    void TearDown() override { Framework::SetOutputSink(nullptr); }
    // Reads the list from the root node at each call, because undo and redo may replace what an
    // earlier reference pointed to. The root has to have extras, so a field must have been created
    // first.
    const std::vector<ObjectDataField>& Fields() const { return model->GetData(model->GetRoot())->extras->fields; }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    std::vector<QvoString> printed;
};

TEST_F(ObjectDataFunctionsTest, ANewFieldIsOneStepCarryingItsRecord) {
    using namespace ObjectDataFieldFlags;
    // The three switches map to application defaults, document defaults and group summaries, in
    // that order. The total flag comes from the format: "0.00" and "dd/mm/yyyy" set it, "General"
    // and an empty format do not. The reserved flag comes from the name. Price with first and
    // third set therefore carries three flags.
    const struct {
        const wchar_t* name;
        const wchar_t* format;
        bool first, second, third;
        std::uint32_t flags;
    } cases[] = {
        {L"Cost", L"General", false, false, false, 0},
        {L"Price", L"0.00", true, false, true, kApplicationDefaults | kSummarizeGroups | kShowTotal},
        {L"Made", L"dd/mm/yyyy", false, true, false, kDocumentDefaults | kShowTotal},
        {L"Name", L"", false, false, false, kReservedName},
        {L"PXAStaticID", L"", true, true, true, kApplicationDefaults | kDocumentDefaults | kSummarizeGroups | kReservedName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.name).size());
        document.GetTransactionMgr()->ClearHistory();
        const std::string before = DocumentToCanonicalXml(&document);
        const std::uint16_t key =
            CreateObjectDataField(&document, c.name, L"item", L"list", c.format, c.first, c.second, c.third, 7);
        ASSERT_NE(key, 0);
        EXPECT_EQ(key, USDGetFieldNameKey(c.name));
        EXPECT_EQ(USDFindFieldNameKey(&document, c.name), key);
        EXPECT_EQ(document.GetTransactionMgr()->GetUndoType(), TransactionKind::kObjectDataFieldCreate);
        // Redo leaves the field of each row in place, so the list grows and the newest one is
        // last. The checks on this reference come before the undo, which takes the field away
        // again.
        const ObjectDataField& field = Fields().back();
        EXPECT_EQ(field.name, QvoString(c.name));
        EXPECT_EQ(field.elementName, QvoString(L"item"));
        EXPECT_EQ(field.parentName, QvoString(L"list"));
        EXPECT_EQ(field.flags, c.flags);
        EXPECT_EQ(field.sortOrder, 7u);
        const std::string after = DocumentToCanonicalXml(&document);
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(DocumentToCanonicalXml(&document), before);
        ASSERT_TRUE(TRARedo(&document));
        EXPECT_EQ(DocumentToCanonicalXml(&document), after);
    }
}

// A second field of the same name is refused even with other settings: the key is 0, and neither a
// step nor a field is added.
TEST_F(ObjectDataFunctionsTest, ATakenNameMakesNothingAndTheCheckWarnsWithTheName) {
    const std::uint16_t key = CreateObjectDataField(&document, L"Cost", L"", L"", L"", false, false, false, 0);
    ASSERT_NE(key, 0);
    const size_t steps = document.GetTransactionMgr()->GetUndoNames().size();
    EXPECT_EQ(CreateObjectDataField(&document, L"Cost", L"", L"", L"0", true, false, false, 1), 0);
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), steps);
    EXPECT_EQ(Fields().size(), 1u);

    // The key of an unused name passes without printing. For a taken key the check fails and
    // prints one line that quotes the name.
    EXPECT_TRUE(ValidateObjectDataFieldName(&document, USDGetFieldNameKey(L"Weight")));
    EXPECT_TRUE(printed.empty());
    EXPECT_FALSE(ValidateObjectDataFieldName(&document, key));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].view().find(L"\"Cost\""), std::wstring_view::npos) << printed[0].ToUtf8();
    // A null document is answered with 0, like a taken name.
    EXPECT_EQ(CreateObjectDataField(nullptr, L"Size", L"", L"", L"", false, false, false, 0), 0);
}

// Compares complete records after writing to memory and reading back, so flags, format and sort
// order must survive along with the names.
TEST_F(ObjectDataFunctionsTest, TheFieldsRecordComesBackFromTheFile) {
    ASSERT_NE(CreateObjectDataField(&document, L"Price", L"item", L"list", L"0.00", true, false, false, 42), 0);
    std::vector<unsigned char> bytes;
    ASSERT_EQ(WIOWriteDrawingToBuffer(*model, bytes), 0);
    const std::unique_ptr<CDrawModel> read = WIOReadDrawingFromBuffer(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetData(read->GetRoot())->extras->fields, Fields());
}

// The focus function takes no window and relies on the docker recorded earlier. Input state is
// reset at both ends because it outlives the test.
TEST(ObjectDataDockerFocus, TheFocusGoesToTheFieldListOnlyWhileTheDockerIsKnown) {
    ResetWindowInput();
    SetFocusToDialogItem36404();  // no docker: nothing happens
    const HWND docker = CreateControlHost(L"ObjectDataDockerTest", DefWindowProcW, 200, 300);
    // For a child window the menu parameter holds the control's identifier, which is how the list
    // is found inside the docker. It shares the host's window class, so the host must be created
    // first.
    const HWND list = CreateWindowExW(0, L"ObjectDataDockerTest", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, docker,
                                      reinterpret_cast<void*>(std::uintptr_t{36404}), nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    // Puts the focus elsewhere first, so that its arrival at the list can be seen.
    SetFocus(docker);
    RecordObjectDataDockerWindow(docker);
    SetFocusToDialogItem36404();
    EXPECT_EQ(GetFocus(), list);
    SetFocus(docker);
    // Recording null forgets the docker. The window still exists, but the focus now stays where it
    // was.
    RecordObjectDataDockerWindow(nullptr);
    SetFocusToDialogItem36404();
    EXPECT_EQ(GetFocus(), docker);
    // Destroys the child list along with it.
    DestroyWindow(docker);
    ResetWindowInput();
}

}  // namespace
