/*
 * Checks what follows a transaction, first as a table from its kind to the actions it asks for,
 * then as the events other parts hear. The second test puts a listener on the application's
 * broadcaster and hands committed and undone changes straight to the user object, so no document
 * is needed. The order of the events matters as well as their number.
 */
#include <gtest/gtest.h>

#include "AppFunctionalCore/TransactionManagerUser/TransactionManagerUser.h"
#include "DocEngine/CommittedChange.h"
#include "Framework/Events/EventBroadcaster.h"

namespace {

TEST(TransactionManagerUser, EachKindAsksForItsOwnFollowUp) {
    using A = TransactionUserActions;
    // Actions that are not named stay false, so {} asks for nothing. Kinds 18 and 362 sit right
    // beside 17 and 361, which shows that kinds are matched one by one and not as ranges.
    struct Case {
        int kind;
        A actions;
    } cases[] = {
        {16, {.completed = true}},
        {29, {.completed = true}},
        {17, {.lensEvent = true, .completed = true}},
        {388, {.lensEvent = true, .completed = true}},
        {20, {.refreshLens = true}},
        {106, {.refreshLens = true}},
        {125, {.refreshLens = true}},
        {361, {.refreshLens = true}},
        {112, {.refreshLens = true, .postCommand16402 = true}},
        {152, {.refreshLens = true, .postCommand16402 = true}},
        {324, {.refreshLens = true, .postCommand16402 = true}},
        {403, {.lensEvent = true}},
        {18, {}},
        {362, {}},
        {1010, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ActionsForTransactionKind(c.kind), c.actions) << c.kind;
}

// Records both events in one list so that their order can be compared. The broadcaster is shared
// and outlives this object, so the destructor removes both listeners with delegates built the same
// way; otherwise a later event would call a destroyed object.
class Heard {
public:
    Heard() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.AddListener<>(L"TransactionChange", QvoUtils::Delegate<void()>::FromMember(this, &Heard::OnChange));
        hub.AddListener<unsigned int>(L"TransactionCompleted",
                                      QvoUtils::Delegate<void(unsigned int)>::FromMember(this, &Heard::OnCompleted));
    }
    ~Heard() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.RemoveListener<>(L"TransactionChange", QvoUtils::Delegate<void()>::FromMember(this, &Heard::OnChange));
        hub.RemoveListener<unsigned int>(L"TransactionCompleted",
                                         QvoUtils::Delegate<void(unsigned int)>::FromMember(this, &Heard::OnCompleted));
    }
    void OnChange() { events.push_back(0); }
    void OnCompleted(unsigned int kind) { events.push_back(int(kind)); }
    std::vector<int> events;  // 0: a change, else the completed kind
};

TEST(TransactionManagerUser, ACommittedStepAnnouncesItsChangeThenItsCompletionWithTheKind) {
    Heard heard;
    WTransactionManagerUser user(nullptr);
    user.OnCommittedChange(CommittedChange{CommittedChange::Committed, 16});
    user.OnCommittedChange(CommittedChange{CommittedChange::Undone, 16});
    user.OnCommittedChange(CommittedChange{CommittedChange::Committed, 1010});
    // The committed 16 gives 0 and 16. Undoing it gives only 0, and so does 1010, which has no
    // completion.
    EXPECT_EQ(heard.events, (std::vector<int>{0, 16, 0, 0}));
}

}  // namespace
