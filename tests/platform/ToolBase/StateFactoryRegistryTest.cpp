/*
 * Checks the registry that maps state identifiers to the factories which build drawing states.
 * Factories are handed over by unique_ptr and counted from outside, through pointers to locals of
 * the test, so a test can tell which one was used and when it was destroyed. A second offer for a
 * taken identifier must not disturb the first, and the listing must follow the bytes of the
 * identifiers as they lie in memory.
 */
#include "ToolBase/StateFactoryRegistry.h"

#include <gtest/gtest.h>


namespace {

constexpr GUID kSampleId{0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x01}};

struct SampleState : IDrawState {
    void GetStateId(GUID& id) const override { id = kSampleId; }
};

// Counts what it creates and reports its own destruction.
struct CountingFactory : ConstructStateFactory {
    // Both pointers are borrowed and must outlive the factory. `created` is written on each Create
    // and may not be null, while `destroyed` may be null when a test does not care.
    int* created;
    bool* destroyed;
    CountingFactory(int* c, bool* d) : created(c), destroyed(d) {}
    ~CountingFactory() override {
        if (destroyed) *destroyed = true;
    }
    IDrawState* Create() override {
        // The caller owns the returned state; the factory keeps only the count.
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
    // Both states are alive at the same time, so different addresses prove two separate objects
    // rather than reused memory.
    std::unique_ptr<IDrawState> a(factory->Create()), b(factory->Create());
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(created, 2);
    EXPECT_EQ(registry.Find(GUID{}), nullptr);
}

TEST(StateFactoryRegistryTest, SecondRegistrationKeepsTheFirstAndDestroysTheOfferedOneAtOnce) {
    // The flags outlive the registry, whose factories set them when destroyed.
    int firstCreated = 0, secondCreated = 0;
    bool firstDestroyed = false, secondDestroyed = false;
    StateFactoryRegistry registry;
    registry.Register(kSampleId, std::make_unique<CountingFactory>(&firstCreated, &firstDestroyed));
    // The refused factory was already moved into the call, so the caller cannot get it back, and
    // it is gone when Register returns.
    EXPECT_FALSE(registry.Register(kSampleId, std::make_unique<CountingFactory>(&secondCreated, &secondDestroyed)));
    EXPECT_TRUE(secondDestroyed);
    EXPECT_FALSE(firstDestroyed);
    // Creating through the registry shows which factory it holds: only the first counter may rise.
    // The raw state belongs to the caller, hence the delete.
    delete registry.Find(kSampleId)->Create();
    EXPECT_EQ(firstCreated, 1);
    EXPECT_EQ(secondCreated, 0);
    EXPECT_EQ(registry.Count(), 1u);
}

TEST(StateFactoryRegistryTest, OrderFollowsTheIdentifierBytesInMemory) {
    StateFactoryRegistry registry;
    int created = 0;
    GUID lastByteA = kSampleId, lastByteB = kSampleId;
    // The two identifiers differ only in their final byte, so a comparison that stops early could
    // not order them.
    lastByteB.Data4[7] = 0x02;
    // Textually 00000100-... sorts after 00000001-...; in memory its first byte is 00.
    GUID textLater{0x00000100, 0, 0, {}}, textEarlier{0x00000001, 0, 0, {}};
    // Registered in exactly the reverse of the expected order, so a list kept in order of
    // registration would fail.
    for (const GUID& id : {lastByteB, lastByteA, textEarlier, textLater})
        registry.Register(id, std::make_unique<CountingFactory>(&created, nullptr));
    ASSERT_EQ(registry.Count(), 4u);
    std::vector<GUID> ids = registry.Ids();
    // On a little-endian machine 0x00000100 is stored as 00 01 00 00 and 0x00000001 as 01 00 00
    // 00, so the numerically larger one comes first. Both precede the sample identifiers, which
    // begin with 11.
    EXPECT_EQ(ids[0], textLater);
    EXPECT_EQ(ids[1], textEarlier);
    EXPECT_EQ(ids[2], lastByteA);
    EXPECT_EQ(ids[3], lastByteB);
}

TEST(StateFactoryRegistryTest, ClearDestroysEveryFactoryAndNullIsRefused) {
    StateFactoryRegistry registry;
    int created = 0;
    bool destroyed = false;
    // A null factory is refused even though the identifier is free, so Find does not have to tell
    // a stored null from an unknown identifier.
    EXPECT_FALSE(registry.Register(kSampleId, nullptr));
    registry.Register(kSampleId, std::make_unique<CountingFactory>(&created, &destroyed));
    registry.Clear();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(registry.Count(), 0u);
}

}  // namespace
