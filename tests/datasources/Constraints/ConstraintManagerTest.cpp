/*
 * Tests the constraint manager, which on each update lets the first registered constraint whose
 * modifier key is held change the point. Constraints that write their calls into a shared log show
 * which were called and in what order, and a set of names stands in for the keyboard. A constraint
 * is started when it takes over and merely applied while it stays active. Releasing the keys,
 * registering another constraint, deactivating or removing all of them ends the active state, so
 * the next takeover starts afresh.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibView.h"
#include "datasources/Constraints/ConstraintManager.h"

namespace {

class HeldEntries final : public ICmnUI_ModifierKeyMgr {
public:
    // An entry counts as pressed while its name is in the set, so tests press and release keys by
    // assigning to held.
    bool IsModifierKeyPressed(const QvoString& entryId) const override { return held.count(entryId) != 0; }
    QvoString GetModifierKeyText(const QvoString&) const override { return {}; }
    std::set<QvoString> held;
};

// Writes every call into a shared log; applying moves the point right by 1.
class LoggingConstraint final : public IConstraint {
public:
    LoggingConstraint(QvoString entry, std::vector<std::string>& log) : m_entry(std::move(entry)), m_log(log) {}
    void Apply(const Math::Point&, Math::Point& point) override {
        Note("apply");
        point.x += 1;
    }
    void Start(CDrawlibView*, const Math::Point&, const Math::Point&) override { Note("start"); }
    bool Test(const ICmnUI_ModifierKeyMgr& keys) const override { return keys.IsModifierKeyPressed(m_entry); }
    void Switch(bool on) override { Note(on ? "on" : "off"); }
    // Only counts, with no log entry, so registering leaves the log untouched whereas a release
    // shows up in it. The count never deletes the object, since tests hold their constraints by
    // value.
    void AddRef() override { ++references; }
    void Release() override {
        --references;
        Note("release");
    }
    int references = 0;

private:
    void Note(const char* what) { m_log.push_back(m_entry.ToUtf8() + " " + what); }
    QvoString m_entry;
    std::vector<std::string>& m_log;
};

// Supplies the keys and the view from plain fields, so a test can take either away in mid-run by
// setting it to null.
class TestManager final : public CConstraintManager {
public:
    const ICmnUI_ModifierKeyMgr* keys = nullptr;
    CDrawlibView* view = nullptr;

private:
    const ICmnUI_ModifierKeyMgr* ModifierKeys() const override { return keys; }
    CDrawlibView* ActiveView() const override { return view; }
};

class ConstraintManagerTest : public testing::Test {
protected:
    ConstraintManagerTest() {
        manager.keys = &held;
        manager.view = &view;
        // Registration order is priority: a wins over b when both are held.
        manager.Register(&a);
        manager.Register(&b);
    }
    // One update; the log of its calls.
    std::vector<std::string> Update() {
        log.clear();
        Math::Point point{0, 0};
        // True is expected even when no constraint acts, as several tests call this with no key
        // held.
        EXPECT_TRUE(manager.Update({0, 0}, point));
        return log;
    }
    using Log = std::vector<std::string>;
    // The order of these members matters. The log comes before the constraints that refer to it,
    // and the manager comes last so that it is destroyed first, while its constraints still exist.
    std::vector<std::string> log;
    HeldEntries held;
    CDrawlibView view;
    LoggingConstraint a{L"a", log}, b{L"b", log};
    TestManager manager;
};

}  // namespace

TEST_F(ConstraintManagerTest, TheFirstHeldConstraintActsAndIsStartedOnTakingOver) {
    held.held = {L"a", L"b"};
    EXPECT_EQ(Update(), (Log{"a start", "a apply"}));
    EXPECT_EQ(Update(), (Log{"a apply"}));  // still acting: not started again
    EXPECT_EQ(manager.GetActive(), &a);
    held.held = {L"b"};
    // The change from a to b shows up only as b's start; a is not switched off or otherwise told.
    EXPECT_EQ(Update(), (Log{"b start", "b apply"}));
    EXPECT_EQ(Update(), (Log{"b apply"}));
    held.held = {};
    EXPECT_EQ(Update(), Log{});
    EXPECT_EQ(manager.GetActive(), nullptr);
    held.held = {L"b"};
    EXPECT_EQ(Update(), (Log{"b start", "b apply"}));  // pressed again: started again
}

TEST_F(ConstraintManagerTest, AppliesTheConstraintToThePoint) {
    held.held = {L"b"};
    Math::Point point{5, 5};
    manager.Update({0, 0}, point);
    // The x of 5 becomes 6 through the constraint's single step, and y stays as it was.
    EXPECT_EQ(point, (Math::Point{6, 5}));
}

TEST_F(ConstraintManagerTest, WithoutAnActiveViewItActsUnstarted) {
    manager.view = nullptr;
    held.held = {L"a"};
    EXPECT_EQ(Update(), (Log{"a apply"}));
    EXPECT_EQ(manager.GetActive(), &a);
    manager.view = &view;
    // A view that turns up later does not start the constraint after the fact, because starting
    // belongs to the takeover and a is already active.
    EXPECT_EQ(Update(), (Log{"a apply"}));
}

TEST_F(ConstraintManagerTest, RegisteringDuringADragStartsAgain) {
    held.held = {L"a"};
    Update();
    LoggingConstraint c{L"c", log};
    manager.Register(&c);
    // Registering resets the active constraint although its key is still held, hence the second
    // start below. The new one is not held and so is not called.
    EXPECT_EQ(manager.GetActive(), nullptr);
    EXPECT_EQ(Update(), (Log{"a start", "a apply"}));
    // The local constraint dies at the end of this test, before the fixture's manager, so the
    // manager has to let go of it here.
    manager.RemoveAll();
}

TEST_F(ConstraintManagerTest, WithoutModifierKeysNothingActs) {
    held.held = {L"a"};
    Update();
    manager.keys = nullptr;
    EXPECT_EQ(Update(), Log{});
    EXPECT_EQ(manager.GetActive(), nullptr);
    log.clear();
    // Without a key source neither call reaches a constraint, not even the switching on, which
    // otherwise goes to all of them.
    manager.ActivateAll();
    manager.Deactivate();
    EXPECT_EQ(log, Log{});
}

TEST_F(ConstraintManagerTest, DeactivateSwitchesOffTheHeldOnesAndActivateAllSwitchesEveryOneOn) {
    held.held = {L"b"};
    Update();
    log.clear();
    manager.Deactivate();
    // Only b is held, so a hears nothing; switching on below ignores the keys and reaches both in
    // registration order.
    EXPECT_EQ(log, (Log{"b off"}));
    EXPECT_EQ(manager.GetActive(), nullptr);
    log.clear();
    manager.ActivateAll();
    EXPECT_EQ(log, (Log{"a on", "b on"}));
    EXPECT_EQ(manager.GetActive(), nullptr);  // not changed by switching on
}

TEST_F(ConstraintManagerTest, RemoveAllReleasesInOrderAndEmpties) {
    // Registering took exactly one reference, which RemoveAll must give back.
    EXPECT_EQ(a.references, 1);
    held.held = {L"a"};
    Update();
    log.clear();
    manager.RemoveAll();
    EXPECT_EQ(log, (Log{"a release", "b release"}));
    EXPECT_EQ(manager.GetCount(), 0u);
    EXPECT_EQ(manager.GetActive(), nullptr);
    EXPECT_EQ(a.references, 0);
    EXPECT_EQ(Update(), Log{});
    log.clear();
    manager.RemoveAll();  // nothing left to release
    EXPECT_EQ(log, Log{});
}

TEST(ConstraintManager, RegisteringNothingIsRefused) {
    CConstraintManager manager;
    manager.Register(nullptr);
    // A null constraint is not stored, so later loops over the list never meet one.
    EXPECT_EQ(manager.GetCount(), 0u);
}
