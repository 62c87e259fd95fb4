/*
 * Tests the host's wrappers around the tool registry and the tool manager, using the fakes in
 * place of real writing tools. A wrapper gets its inner object from a provider on Open or Start,
 * passes calls on to it, and answers with codes of its own when it has none or is already open or
 * started.
 */
#include <gtest/gtest.h>

#include "writingtools/ToolWrappers.h"
#include "writingtools/FakeWritingTools.h"

TEST(ToolWrappersTest, ClassObjectFailuresMapToTheWrappersCodes) {
    const struct {
        uint32_t hresult;
        uint32_t registry;
        uint32_t manager;
    } cases[] = {
        {0x800401F8u, 4, 5}, {0x80040154u, 4, 5}, {0x80004002u, 4, 5}, {0x80040111u, 4, 5},
        {0x80070485u, 4, 5}, {0x80040150u, 4, 5}, {0x8007000Eu, 1, 1}, {0x80004005u, 2, 2},
    };
    for (const auto& c : cases) {
        // A new provider and new wrappers for each row, so no object obtained earlier can hide a
        // failure.
        FakeProvider provider;
        provider.failure = MakeHResult(c.hresult);
        wtToolRegistryWrap registry;
        wtToolManagerWrap manager;
        uint32_t flags = 0, result = 0;
        // The first six results give a different code in each wrapper, 4 and 5; the last two give
        // the same code in both.
        EXPECT_EQ(registry.Open(&flags, &result, &provider), c.registry) << std::hex << c.hresult;
        EXPECT_EQ(manager.Start(&flags, nullptr, nullptr, &provider), c.manager) << std::hex << c.hresult;
        EXPECT_FALSE(registry.IsOpen());
        EXPECT_FALSE(manager.IsStarted());
    }
}

TEST(ToolWrappersTest, WithoutAnInnerObjectEveryCallAnswersSeven) {
    wtToolRegistryWrap registry;
    wtToolManagerWrap manager;
    uint32_t flags = 0, result = 0;
    EXPECT_EQ(registry.Open(&flags, &result), 4u);  // no provider: no class to get
    EXPECT_EQ(registry.EnumerateTools(0, 0, 0, 0, 0, nullptr, nullptr, nullptr), 7u);
    EXPECT_EQ(registry.GetToolName(nullptr, nullptr, nullptr), 7u);
    EXPECT_EQ(manager.Stop(), 7u);
    EXPECT_EQ(manager.ShowTool(), 7u);
    // The exception among these calls: with no manager, Forward answers 0 and not 7.
    EXPECT_EQ(manager.Forward(1, nullptr), 0u);
}

TEST(ToolWrappersTest, OpenAndStartOnceAndStopStopsTheManager) {
    FakeProvider provider;
    {
        wtToolRegistryWrap registry;
        wtToolManagerWrap manager;
        uint32_t flags = 0, result = 7;
        EXPECT_EQ(registry.Open(&flags, &result, &provider), 0u);
        EXPECT_EQ(registry.Open(&flags, &result, &provider), 18u);
        EXPECT_EQ(manager.Start(&flags, nullptr, &registry, &provider), 0u);
        EXPECT_EQ(manager.Start(&flags, nullptr, &registry, &provider), 18u);
        // 5 is the fake's own answer, so the call got through to it.
        EXPECT_EQ(manager.Forward(1, nullptr), 5u);
        // Stop stops: it does not start the manager again.
        EXPECT_EQ(manager.Stop(), 0u);
        EXPECT_EQ(provider.manager.stops, 1);
        EXPECT_EQ(provider.manager.starts, 1);
        // The second Stop is answered by the wrapper.
        EXPECT_EQ(manager.Stop(), 7u);
        // A stopped manager starts again on the object it has.
        EXPECT_EQ(manager.Start(&flags, nullptr, &registry, nullptr), 0u);
        EXPECT_EQ(provider.manager.starts, 2);
    }
    // Read after the inner block, as the wrappers release their objects when they are destroyed.
    // One release each, although the manager was started twice: the restart took no second object.
    EXPECT_EQ(provider.registry.released, 1);
    EXPECT_EQ(provider.manager.released, 1);
}
