/*
 * Pushes a prepared answer into AnswerQueue, opens a popup menu and checks which command
 * identifier comes back, 0 meaning that nothing was chosen.
 */
#include <gtest/gtest.h>

#include "Component/MenuMgr.h"
#include "Framework/Answers.h"

namespace {

using Framework::Answer;
using Framework::AnswerKind;
using Framework::AnswerQueue;
using QvoComponent::MenuItem;
using QvoComponent::MenuMgr;

// Commands are counted from 1 without the separator, so the answer "3" picks Cancel and returns
// its identifier 7, while "4" finds nothing.
const std::vector<MenuItem> kMenu = {
    {0, 1, L"&Move Here"}, {0, 2, L"Copy Here"}, {0x801, 0, L""}, {0, 7, L"Cancel"}};

struct MenuCase {
    std::optional<Answer> answer;
    UINT chosen;
};

TEST(MenuAnswerTest, AQueuedMenuAnswerNamesTheItemByTextOrNumber) {
    const MenuCase cases[] = {
        {Answer{AnswerKind::Menu, L"copy here"}, 2},  // case and '&' do not matter
        {Answer{AnswerKind::Menu, L"Move Here"}, 1},
        {Answer{AnswerKind::Menu, L"3"}, 7},          // the third command; the separator is none
        {Answer{AnswerKind::Menu, L"4"}, 0},
        {Answer{AnswerKind::Menu, L"Paste"}, 0},
        {Answer{AnswerKind::Ok, L""}, 0},             // not a menu's answer: dismissed
        {std::nullopt, 0},
    };
    // No chooser is set, which leaves the queue to decide.
    MenuMgr::SetChooser({});
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer->path.ToUtf8() : "none");
        AnswerQueue::Clear();
        if (c.answer) AnswerQueue::Push(*c.answer);
        EXPECT_EQ(MenuMgr::TrackPopupMenu(kMenu, POINT{0, 0}, 0x102), c.chosen);
        // The answer is used up even when it matches no item, so it cannot reach a later prompt.
        EXPECT_EQ(AnswerQueue::Size(), 0u);
    }
}

}  // namespace
