/*
 * These tests check the function tables that AcquireSuite hands to a plug-in, found by suite name
 * and version. Tables that arrive as untyped pointers are called through Slot, which picks an
 * entry by number and casts it to the signature the test gives. The handle, block, buffer, colour,
 * string and descriptor tests need nothing but the tables. The port test also needs a host with a
 * current FilterInvocation, because new ports go into that record's table.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/CallbackSuites.h"
#include "services/PluginHost/ChannelPorts.h"
#include "services/PluginHost/FilterInvocation.h"

using namespace FilterPluginApi;
using CallbackSuites::AcquireSuite;

namespace {

using Proc = void (*)();
// Views a suite as an array of function pointers, which holds only for tables that consist of such
// pointers from their first byte on.
const Proc* Slots(const void* table) { return static_cast<const Proc*>(table); }
// Slot numbers count from 1, so slot 14 reads element 13. The compiler cannot check F against the
// function behind the slot: a wrong signature still compiles and makes the call undefined.
template <typename F>
F Slot(const void* table, int slot) {
    return reinterpret_cast<F>(Slots(table)[slot - 1]);
}

struct LookupCase {
    const char* name;
    int32_t version;
    bool found;
    const void* expected;  // null: any table
};

TEST(CallbackSuites, LookupsByNameAndVersion) {
    const void* basic = CallbackSuites::BasicSuite();
    const void* handleRecord = &CallbackSuites::HandleCallbacks();
    const void* portRecord = &CallbackSuites::ChannelPortCallbacks();
    // The versions probe both ends of a range: 4 and 6 give the same basic table, while 3 and 7
    // fall just outside it. Names must match exactly, including case and spaces: at version 1
    // "Channel Ports" is found and "ChannelPorts" is not, though the latter exists at version 3.
    const LookupCase cases[] = {
        {"SP Basic Suite", 4, true, basic},
        {"SP Basic Suite", 6, true, basic},
        {"SP Basic Suite", 3, false, nullptr},
        {"sp basic suite", 4, false, nullptr},
        {"Photoshop Handle Suite for Plug-ins", 1, true, handleRecord},
        {"Photoshop ChannelPorts Suite for Plug-ins", 1, false, nullptr},
        {"Photoshop Channel Ports Suite for Plug-ins", 1, true, portRecord},
        {"Photoshop ChannelPorts Suite for Plug-ins", 3, true, nullptr},
        {"SP Basic Suite", 0, false, nullptr},
        {"SP Basic Suite", 7, false, nullptr},
        {"No Such Suite", 1, false, nullptr},
    };
    for (const LookupCase& c : cases) {
        // This marker is never dereferenced. It differs from null, so a failed lookup that cleared
        // the out pointer would show up as well.
        const void* table = reinterpret_cast<const void*>(0x1);
        const int32_t result = AcquireSuite(c.name, c.version, &table);
        EXPECT_EQ(result == 0, c.found) << c.name << " " << c.version;
        if (!c.found) {
            EXPECT_EQ(table, reinterpret_cast<const void*>(0x1)) << "the out pointer stays";
        } else if (c.expected) {
            EXPECT_EQ(table, c.expected) << c.name << " " << c.version;
        }
    }
    // Name and version are valid here, so the refusal comes from the null out pointer alone.
    EXPECT_EQ(AcquireSuite("SP Basic Suite", 4, nullptr), -30900);
    const void* handles2 = nullptr;
    // One name can lead to different tables: version 1 is the handle record itself, version 2 a
    // separate table.
    ASSERT_EQ(AcquireSuite("Photoshop Handle Suite for Plug-ins", 2, &handles2), 0);
    EXPECT_NE(handles2, handleRecord) << "version 2 is the 7-slot suite";
    EXPECT_EQ(CallbackSuites::HandleCallbacks().handleProcsVersion, 1);
    EXPECT_EQ(CallbackSuites::HandleCallbacks().numHandleProcs, 8);
}

// The size reported must be the one asked for, not a rounded allocation size. setSizeProc takes
// the handle by value, so the same handle has to stay usable after growing from 10 to 100 bytes. A
// null handle gives -111 when resized and is ignored when disposed.
TEST(CallbackSuites, HandlesKeepTheirRequestedSize) {
    const HandleProcs& procs = CallbackSuites::HandleCallbacks();
    Handle handle = procs.newProc(10);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(procs.getSizeProc(handle), 10);
    EXPECT_EQ(procs.setSizeProc(handle, 100), 0);
    EXPECT_EQ(procs.getSizeProc(handle), 100);
    EXPECT_EQ(procs.setSizeProc(nullptr, 5), -111);
    procs.disposeProc(handle);
    procs.disposeProc(nullptr);
}

TEST(CallbackSuites, BlocksOfTheBasicSuiteAreHeapBlocks) {
    SPBasicSuite* basic = CallbackSuites::BasicSuite();
    void* block = nullptr;
    ASSERT_EQ(basic->AllocateBlock(64, &block), 0);
    const void* blocks = nullptr;
    ASSERT_EQ(AcquireSuite("SP Blocks Suite", 2, &blocks), 0);
    // The block came from the basic suite and is released through slot 2 of the blocks suite, so
    // both suites have to share one allocator.
    EXPECT_EQ(Slot<int32_t (*)(void*)>(blocks, 2)(block), 0);
    // IsEqual answers 1 for equal texts, the reverse of strcmp's zero.
    EXPECT_EQ(basic->IsEqual("abc", "abc"), 1);
    EXPECT_EQ(basic->IsEqual("abc", "abd"), 0);
}

TEST(CallbackSuites, BufferAndColourSpaceSlots) {
    const void* buffer = nullptr;
    ASSERT_EQ(AcquireSuite("Photoshop Buffer Suite for Plug-ins", 1, &buffer), 0);
    // The size goes in by address and the minimum, 8, by value. An allocation that fell back to
    // the minimum would fail the check for 32 bytes.
    uint32_t requested = 32;
    char* block = Slot<char* (*)(uint32_t*, uint32_t)>(buffer, 1)(&requested, 8);
    ASSERT_NE(block, nullptr);
    EXPECT_GE(Slot<uint32_t (*)(char*)>(buffer, 3)(block), 32u) << "the requested size, not the minimum";
    // Takes the address of the pointer so that it can clear it, which leaves the caller no stale
    // block.
    Slot<void (*)(char**)>(buffer, 2)(&block);
    EXPECT_EQ(block, nullptr);

    const void* colour = nullptr;
    ASSERT_EQ(AcquireSuite("Photoshop ColorSpace Suite for Plug-ins", 1, &colour), 0);
    const uint8_t bytes[1] = {255};
    uint16_t wide[1] = {0};
    EXPECT_EQ(Slot<int32_t (*)(const uint8_t*, uint16_t*, int16_t)>(colour, 13)(bytes, wide, 1), 0);
    // Widening multiplies by 256: 255 becomes 255 * 256 = 65280, not 65535. Narrowing keeps the
    // high byte, so 65535 gives 255 below.
    EXPECT_EQ(wide[0], 65280);
    const uint16_t high[1] = {65535};
    uint8_t narrow[1] = {0};
    EXPECT_EQ(Slot<int32_t (*)(const uint16_t*, uint8_t*, int16_t)>(colour, 14)(high, narrow, 1), 0);
    EXPECT_EQ(narrow[0], 255);
    EXPECT_EQ(Slot<int32_t (*)(int16_t, int16_t, uint8_t*, int16_t)>(colour, 7)(0, 4, nullptr, 1), -1715);
    EXPECT_EQ(Slot<int32_t (*)()>(colour, 1)(), -30900);
}

TEST(CallbackSuites, TextStringsCountTheirReferences) {
    const void* text = nullptr;
    ASSERT_EQ(AcquireSuite("AS ZString Suite", 1, &text), 0);
    void* string = nullptr;
    // The length counts bytes, not characters: 6 bytes are three char16_t units, so only "abc" of
    // "abcdef" is taken and slot 18 reports 3.
    ASSERT_EQ(Slot<int32_t (*)(const char16_t*, size_t, void**)>(text, 1)(u"abcdef", 6, &string), 0);
    EXPECT_EQ(Slot<size_t (*)(void*)>(text, 18)(string), 3u);
    // Three characters and the terminator need 4 bytes, so a buffer of 3 is refused and one of 4
    // is just enough.
    char narrow[3];
    EXPECT_EQ(Slot<int32_t (*)(void*, char*, size_t)>(text, 21)(string, narrow, sizeof narrow), -1) << "does not fit";
    char fits[4];
    EXPECT_EQ(Slot<int32_t (*)(void*, char*, size_t)>(text, 21)(string, fits, sizeof fits), 0);
    EXPECT_STREQ(fits, "abc");
    // Slot 13 adds a reference and slot 14 gives one up. The two releases answer the creation and
    // the added reference; a third would be one too many.
    Slot<int32_t (*)(void*)>(text, 13)(string);
    Slot<int32_t (*)(void*)>(text, 14)(string);
    Slot<int32_t (*)(void*)>(text, 14)(string);
}

TEST(CallbackSuites, DescriptorsKeepTextStrings) {
    const void* text = nullptr;
    const void* descriptors = nullptr;
    ASSERT_EQ(AcquireSuite("AS ZString Suite", 1, &text), 0);
    ASSERT_EQ(AcquireSuite("df135115-c769-11d0-8079-00c04fd7ec47", 3, &descriptors), 0);
    intptr_t descriptor = 0;
    ASSERT_EQ(Slot<int32_t (*)(intptr_t*)>(descriptors, 1)(&descriptor), 0);
    void* string = nullptr;
    // A length of 0 does not make an empty string here: the whole text comes back below, so it is
    // read up to its terminator.
    ASSERT_EQ(Slot<int32_t (*)(const char*, size_t, void**)>(text, 2)("Grüße", 0, &string), 0);
    EXPECT_EQ(Slot<int32_t (*)(intptr_t, uint32_t, void*)>(descriptors, 42)(descriptor, 0x54657874, string), 0);
    // Putting a null string fails with -1 and leaves the value stored before it, which the next
    // get still finds.
    EXPECT_EQ(Slot<int32_t (*)(intptr_t, uint32_t, void*)>(descriptors, 42)(descriptor, 0x54657874, nullptr), -1);
    void* back = nullptr;
    ASSERT_EQ(Slot<int32_t (*)(intptr_t, uint32_t, void**)>(descriptors, 43)(descriptor, 0x54657874, &back), 0);
    char narrow[16];
    ASSERT_EQ(Slot<int32_t (*)(void*, char*, size_t)>(text, 21)(back, narrow, sizeof narrow), 0);
    EXPECT_STREQ(narrow, "Grüße");
    EXPECT_EQ(Slot<int32_t (*)(intptr_t, uint32_t, void**)>(descriptors, 43)(descriptor, 0x4E6F6E65, &back), 65535);
    // Both pointers are released: string for its creation, back for the reference the get handed
    // out.
    Slot<int32_t (*)(void*)>(text, 14)(string);
    Slot<int32_t (*)(void*)>(text, 14)(back);
    Slot<int32_t (*)(intptr_t)>(descriptors, 2)(descriptor);
}

TEST(CallbackSuites, PortsOfTheChannelPortsSuite) {
    CDrawPluginHost host;
    RIPSampleImage* source = RIPCreateSampleImage(RIP_TYPE_RGB, 300, 200, 0, 0);
    const void* ports = nullptr;
    ASSERT_EQ(AcquireSuite("Photoshop ChannelPorts Suite for Plug-ins", 2, &ports), 0);
    auto newPort = Slot<int32_t (*)(intptr_t*, const VRect*, int32_t)>(ports, 14);
    auto disposePort = Slot<int32_t (*)(intptr_t*)>(ports, 15);
    auto supports = Slot<int32_t (*)(const char*, uint8_t*)>(ports, 16);
    auto apply = Slot<int32_t (*)(const char*, intptr_t, intptr_t, intptr_t, intptr_t, void*)>(ports, 17);
    intptr_t port = 0;
    EXPECT_EQ(newPort(&port, nullptr, 8), -30900) << "no invocation";
    // Starts at 1 so that the 0 below must have been written. Without an invocation the question
    // itself succeeds and only the answer is no; the same question answers 1 once a record is
    // current.
    uint8_t supported = 1;
    EXPECT_EQ(supports("Photoshop Median Filter", &supported), 0);
    EXPECT_EQ(supported, 0);
    {
        // The inner scope ends this record's life before the host's, so its destructor can be seen
        // to clear the host's pointer to it.
        FilterInvocation record(&host, nullptr);
        record.sourceImage = source;
        // Entry 0 is a placeholder, since port 0 is never valid. The first new port therefore
        // becomes 1.
        record.ports.push_back({});
        host.SetCurrentInvocation(&record);
        EXPECT_EQ(newPort(&port, nullptr, 12), -30900) << "depth 8 or 16 only";
        // A null rectangle gives the port the size of the source image, 300 × 200.
        ASSERT_EQ(newPort(&port, nullptr, 8), 0);
        ASSERT_EQ(port, 1);
        EXPECT_EQ(RIPGetWidth(record.ports[1].image), 300);
        EXPECT_EQ(RIPGetHeight(record.ports[1].image), 200);
        // disposePort sets the caller's port to 0, so the number is kept here to dispose the same
        // entry again.
        intptr_t copy = port;
        EXPECT_EQ(disposePort(&port), 0);
        EXPECT_EQ(port, 0);
        EXPECT_EQ(disposePort(&copy), 0) << "the second dispose finds an empty entry";
        EXPECT_EQ(supports("Photoshop Median Filter", &supported), 0);
        EXPECT_EQ(supported, 1);
        EXPECT_EQ(apply("Photoshop Median Filter", 0, 0, 0, 0, nullptr), -1);
        int32_t depth = 0;
        EXPECT_EQ(ChannelPorts::GetDepth(0, 0, &depth), -30900) << "port 0";
    }
    EXPECT_EQ(host.GetCurrentInvocation(), nullptr) << "the destroyed record is forgotten";
    // The source image belongs to the test; the record has only borrowed it and is gone by now.
    RIPDestroyImage(source);
}

}  // namespace
