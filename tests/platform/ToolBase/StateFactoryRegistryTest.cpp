#include "ToolBase/StateFactoryRegistry.h"

#include <gtest/gtest.h>

#include "ToolBase/DrawStateMachine.h"

namespace {

constexpr GUID kSampleId{0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x01}};

struct SampleState : IDrawState {
    void GetStateId(GUID& id) const override { id = kSampleId; }
};

// Counts what it creates and reports its own destruction.
struct CountingFactory : ConstructStateFactory {
    int* created;
    bool* destroyed;
    CountingFactory(int* c, bool* d) : created(c), destroyed(d) {}
    ~CountingFactory() override {
        if (destroyed) *destroyed = true;
    }
    IDrawState* Create() override {
        ++*created;
        return new SampleState();
    }
};

TEST(StateFactoryRegistryTest, RegisteredFactoryIsFoundAndCreatesANewStateEachTime) {
    StateFactoryRegistry registry;
    int created = 0;
    ASSERT_TRUE(registry.Register(kSampleId, std::make_unique<CountingFactory>(&created, nullptr)));
    ConstructStateFactory* factory = registry.Find(kSampleId);
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<IDrawState> a(factory->Create()), b(factory->Create());
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(created, 2);
    EXPECT_EQ(registry.Find(GUID{}), nullptr);
}

TEST(StateFactoryRegistryTest, SecondRegistrationKeepsTheFirstAndDestroysTheOfferedOneAtOnce) {
    StateFactoryRegistry registry;
    int firstCreated = 0, secondCreated = 0;
    bool firstDestroyed = false, secondDestroyed = false;
    registry.Register(kSampleId, std::make_unique<CountingFactory>(&firstCreated, &firstDestroyed));
    EXPECT_FALSE(registry.Register(kSampleId, std::make_unique<CountingFactory>(&secondCreated, &secondDestroyed)));
    EXPECT_TRUE(secondDestroyed);
    EXPECT_FALSE(firstDestroyed);
    delete registry.Find(kSampleId)->Create();
    EXPECT_EQ(firstCreated, 1);
    EXPECT_EQ(secondCreated, 0);
    EXPECT_EQ(registry.Count(), 1u);
}

TEST(StateFactoryRegistryTest, OrderFollowsTheIdentifierBytesInMemory) {
    StateFactoryRegistry registry;
    int created = 0;
    GUID lastByteA = kSampleId, lastByteB = kSampleId;
    lastByteB.Data4[7] = 0x02;
    // Textually 00000100-... sorts after 00000001-...; in memory its first byte is 00.
    GUID textLater{0x00000100, 0, 0, {}}, textEarlier{0x00000001, 0, 0, {}};
    for (const GUID& id : {lastByteB, lastByteA, textEarlier, textLater})
        registry.Register(id, std::make_unique<CountingFactory>(&created, nullptr));
    ASSERT_EQ(registry.Count(), 4u);
    std::vector<GUID> ids = registry.Ids();
    EXPECT_EQ(ids[0], textLater);
    EXPECT_EQ(ids[1], textEarlier);
    EXPECT_EQ(ids[2], lastByteA);
    EXPECT_EQ(ids[3], lastByteB);
}

TEST(StateFactoryRegistryTest, ClearDestroysEveryFactoryAndNullIsRefused) {
    StateFactoryRegistry registry;
    int created = 0;
    bool destroyed = false;
    EXPECT_FALSE(registry.Register(kSampleId, nullptr));
    registry.Register(kSampleId, std::make_unique<CountingFactory>(&created, &destroyed));
    registry.Clear();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(registry.Count(), 0u);
}

// State machine: uses the process-wide registry, cleared around each case.
class DrawStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { StateFactoryRegistry::Instance().Clear(); }
    void TearDown() override { StateFactoryRegistry::Instance().Clear(); }
};

struct TrackedState : IDrawState {
    GUID id;
    bool enterable;
    int* alive;
    TrackedState(const GUID& i, bool e, int* a) : id(i), enterable(e), alive(a) { ++*alive; }
    ~TrackedState() override { --*alive; }
    bool CanEnterState() override { return enterable; }
    void GetStateId(GUID& out) const override { out = id; }
};

struct TrackedFactory : ConstructStateFactory {
    GUID id;
    bool enterable;
    int* alive;
    int* created;
    IDrawState* Create() override {
        ++*created;
        return new TrackedState(id, enterable, alive);
    }
    TrackedFactory(const GUID& i, bool e, int* a, int* c) : id(i), enterable(e), alive(a), created(c) {}
};

TEST_F(DrawStateMachineTest, CreatesEachStateOnceAndKeepsIt) {
    int alive = 0, created = 0;
    StateFactoryRegistry::Instance().Register(kSampleId, std::make_unique<TrackedFactory>(kSampleId, true, &alive, &created));
    {
        DrawStateMachine machine;
        ASSERT_TRUE(machine.EnterState(kSampleId));
        IDrawState* first = machine.CurrentState();
        ASSERT_TRUE(machine.EnterState(kSampleId));
        EXPECT_EQ(machine.CurrentState(), first);
        EXPECT_EQ(created, 1);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);  // the machine frees its states
}

TEST_F(DrawStateMachineTest, UnknownOrRefusingStateLeavesTheCurrentOne) {
    int alive = 0, created = 0;
    GUID refusing = kSampleId;
    refusing.Data1 = 0x99;
    StateFactoryRegistry::Instance().Register(kSampleId, std::make_unique<TrackedFactory>(kSampleId, true, &alive, &created));
    StateFactoryRegistry::Instance().Register(refusing, std::make_unique<TrackedFactory>(refusing, false, &alive, &created));
    DrawStateMachine machine;
    ASSERT_TRUE(machine.EnterState(kSampleId));
    IDrawState* current = machine.CurrentState();
    EXPECT_FALSE(machine.EnterState(GUID{0xDEAD, 0, 0, {}}));
    EXPECT_FALSE(machine.EnterState(refusing));
    EXPECT_EQ(machine.CurrentState(), current);
    EXPECT_EQ(machine.GetState(GUID{0xDEAD, 0, 0, {}}), nullptr);
}

TEST_F(DrawStateMachineTest, TearingDownReturnsToTheQuitState) {
    int alive = 0, quitCreated = 0;
    StateFactoryRegistry::Instance().Register(kQuitStateId,
                                              std::make_unique<TrackedFactory>(kQuitStateId, true, &alive, &quitCreated));
    { DrawStateMachine machine; }
    EXPECT_EQ(quitCreated, 1);
    EXPECT_EQ(alive, 0);
}

}  // namespace
