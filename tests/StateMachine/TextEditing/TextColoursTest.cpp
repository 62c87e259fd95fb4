/*
 * Checks how a colour request reaches text that is being edited on the canvas. The fixture types
 * "Hello" with the text tool and leaves the edit session open, so the tests read colours from the
 * session's content and count undo steps on the document's transaction manager. One test goes
 * through the colour docker and expects one undoable change to the selected characters. The other
 * sends colour messages straight to the state machine and expects characters, history and session
 * to be left as they were.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextColours.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "dockers/ColorDocker/ColorDockerSources.h"

namespace {

using ViewConsoleVerbs::RunChars;
using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

// Text typed with the text tool and still edited on screen.
class TextColours : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        ASSERT_EQ(RunTool(view, {L"text"}), L"");
        for (const wchar_t* step : {L"down", L"up"}) ASSERT_EQ(RunMouse(view, {step, L"200", L"200"}), L"");
        ASSERT_EQ(RunChars(view, {L"Hello"}), L"");
        ASSERT_NE(TextEditSession::Current(), nullptr);
        manager = document->GetTransactionMgr();
        // Drops the steps recorded while the text was made, so Steps() counts from zero and the
        // tests can compare it with exact numbers.
        manager->ClearHistory();
    }
    // Needs an open edit session, because the result of Current() is dereferenced at once; SetUp
    // asserts that there is one.
    const TextContent& Text() const { return *TextEditSession::Current()->Content(); }
    CLR_COLORSPEC ColourAt(size_t index) const { return Text().AttributesAt(index).color; }
    size_t Steps() const { return manager->GetUndoNames().size(); }

    CTransactionMgr* manager = nullptr;
    const CLR_COLORSPEC black = MakeRgbColorSpec(0, 0, 0), green = MakeRgbColorSpec(0, 255, 0);
};

TEST_F(TextColours, TheDockersFillColoursTheSelectedCharactersAsOneStep) {
    // The end of a selection is exclusive: {1, 3} covers characters 1 and 2, so 0 and 3 must stay
    // black.
    TextEditSession::Current()->SetSelection({1, 3});
    ColorDockerDS docker;
    docker.ApplyFillColor(green, true);
    EXPECT_EQ(ColourAt(0), black);
    EXPECT_EQ(ColourAt(1), green);
    EXPECT_EQ(ColourAt(2), green);
    EXPECT_EQ(ColourAt(3), black);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(manager->GetUndoNames().back(), L"Character Color");
    // Looks up the object that holds the edited text, to prove that the fill went to character
    // attributes and did not also become the object's own fill.
    const NodeData* object = document->GetDrawModel()->GetData(TextEditSession::Current()->Frame());
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->fill, Fill::Uniform(green)) << "the characters, not the object";
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(ColourAt(1), black);
}

TEST_F(TextColours, WhatCannotColourCharactersChangesNothing) {
    const Fill none = Fill::None(), fountain = Fill::Fountain(FountainFill());
    const struct {
        const char* name;
        TextSelection selection;
        std::uint32_t message;
        const void* carried;
    } cases[] = {
        {"no characters selected", {2, 2}, TextColourMessages::kFill, nullptr},
        {"no fill carried", {0, 5}, TextColourMessages::kFill, nullptr},
        {"no fill", {0, 5}, TextColourMessages::kFill, &none},
        {"a fountain", {0, 5}, TextColourMessages::kFill, &fountain},
        {"an outline colour", {0, 5}, TextColourMessages::kOutlineColor, nullptr},
    };
    const Fill uniform = Fill::Uniform(green);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditSession::Current()->SetSelection(c.selection);
        const void* carried = c.carried;
        // The row with the empty selection {2, 2} gets a valid uniform fill here. Its selection is
        // then the one reason for nothing to happen, while the {0, 5} rows keep the unusable fill
        // they carry.
        if (c.message == TextColourMessages::kFill && c.selection.Empty()) carried = &uniform;
        // The fill travels as a pointer packed into an integer, so it must outlive the dispatch;
        // the fills used here are locals declared outside the loop.
        SMDispatchMessage(c.message, 0, reinterpret_cast<std::int64_t>(carried));
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ColourAt(i), black) << i;
        EXPECT_EQ(Steps(), 0u);
        EXPECT_NE(TextEditSession::Current(), nullptr) << "still editing";
    }
}

}  // namespace
