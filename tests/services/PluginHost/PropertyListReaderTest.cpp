/*
 * Feeds hand-built property lists to ReadPropertyList and checks which plug-in modules they
 * produce and with what values. A list travels from PropertyList through Read into the parse
 * context, and accepted modules appear in the lists of the test's own host. Two outcomes are kept
 * apart throughout: the return value tells whether reading the file may go on, while the module
 * count tells whether this list gave a plug-in. A rejected list therefore usually still returns
 * true.
 */
#include <gtest/gtest.h>

#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/PluginTestImages.h"
#include "services/PluginHost/PropertyListReader.h"

using PluginTestImages::Code;
using PluginTestImages::PropertyList;
using PluginTestImages::U32;

namespace {

// A host of the test's own, so the lists start empty.
class PropertyListReaderTest : public ::testing::Test {
protected:
    // ReadPropertyList is given no host. A constructed CDrawPluginHost becomes the process-wide
    // one, which is how modules end up here.
    CDrawPluginHost host;

    bool Read(const std::string& bytes) {
        // Each call starts with a new context, but the host's lists keep growing, so a test that
        // reads twice must clear the list or look at its end.
        context = PluginParseContext::ForFile(L"/plugins/test.so");
        return ReadPropertyList(bytes, context);
    }
    size_t ModuleCount() const {
        size_t count = 0;
        // Counts over all kinds, so a module put into the wrong list is noticed too.
        for (int kind = 0; kind < kPluginKindCount; ++kind) count += host.GetList(static_cast<PluginKind>(kind)).size();
        return count;
    }
    CFilterPlugin* Filter() {
        auto& list = host.GetList(PluginKind::Filter);
        return list.empty() ? nullptr : dynamic_cast<CFilterPlugin*>(list.front().get());
    }

    PluginParseContext context;
};

// The smallest usable filter: kind, name, RGB and an entry point.
PropertyList RgbFilter() {
    // The base for most cases: tests add one property to it and see whether that alone changes the
    // outcome. The mode bytes contain a zero, so their length is given explicitly.
    PropertyList list;
    list.AddCode(Code("kind"), Code("8BFM"))
        .AddPascal(Code("name"), "Sharpen More")
        .Add(Code("mode"), std::string("\x10\x00", 2))
        .Add(Code("8664"), "ENTRY");
    return list;
}

TEST_F(PropertyListReaderTest, RgbFilterBecomesAFilterModule) {
    EXPECT_TRUE(Read(RgbFilter().Bytes()));
    ASSERT_NE(Filter(), nullptr);
    EXPECT_EQ(Filter()->title, L"Sharpen More");
    EXPECT_EQ(Filter()->entryPointName, "ENTRY");
    // Mode bits count from the top of the first byte, so 0x10, the fourth bit from the top,
    // becomes 1 << 3.
    EXPECT_EQ(Filter()->modeMask, 0x0008);
    EXPECT_EQ(Filter()->category, GetDefaultPluginCategory());
    EXPECT_EQ(Filter()->fromPiPL, 1);
    EXPECT_EQ(Filter()->codeKind, kCodeKind64);
    EXPECT_EQ(Filter()->filePath, L"/plugins/test.so");
    // The context must point at the very object the host's list holds, not at a copy.
    EXPECT_EQ(context.module, Filter());
}

struct ListCase {
    const char* name;
    PropertyList list;
    bool accepted;
};

class PropertyListCases : public PropertyListReaderTest, public ::testing::WithParamInterface<int> {};

std::vector<ListCase> ListCases() {
    std::vector<ListCase> cases;
    cases.push_back({"rgb filter", RgbFilter(), true});
    cases.push_back({"32-bit code after 64-bit", RgbFilter().Add(Code("wx86"), "ENTRY"), false});
    {
        PropertyList list;
        // The 32-bit entry comes even before the kind and must not stop the file, unlike a 64-bit
        // entry without a kind. The 64-bit entry that follows does not rescue the list.
        list.Add(Code("wx86"), "ENTRY").AddCode(Code("kind"), Code("8BFM")).Add(Code("mode"), std::string("\x10\0", 2));
        list.Add(Code("8664"), "ENTRY");
        cases.push_back({"32-bit code before 64-bit", list, false});
    }
    cases.push_back({"fat code", RgbFilter().Add(Code("fx86"), "ENTRY"), false});
    {
        PropertyList list;
        // The first byte is zero, so a plain literal would give an empty string. The bits of 0x30
        // fall in the second byte, at positions 10 and 11.
        list.AddCode(Code("kind"), Code("8BFM")).Add(Code("mode"), std::string("\x00\x30", 2)).Add(Code("8664"), "E");
        cases.push_back({"only 16-bit modes", list, false});
    }
    {
        PropertyList list;
        list.AddCode(Code("kind"), Code("8BFM")).Add(Code("8664"), "E");
        cases.push_back({"filter without modes", list, false});
    }
    {
        PropertyList list;
        list.AddCode(Code("kind"), Code("8BFM")).Add(Code("mode"), std::string("\x10\0", 2));
        cases.push_back({"no entry point", list, false});
    }
    cases.push_back({"unknown kind", PropertyList().AddCode(Code("kind"), Code("XXXX")).Add(Code("8664"), "E"), false});
    // The upper half of a version is signed: 0xFFFF0001 has major -1 and is refused, while
    // 0x00040001 has major 4.
    cases.push_back({"negative version", RgbFilter().AddCode(Code("vers"), 0xFFFF0001), false});
    cases.push_back({"usable version", RgbFilter().AddCode(Code("vers"), 0x00040001), true});
    cases.push_back({"any host", RgbFilter().AddCode(Code("host"), 0x20202020), true});
    cases.push_back({"this host", RgbFilter().AddCode(Code("host"), 0x018E6FDB), true});
    cases.push_back({"photoshop host", RgbFilter().AddCode(Code("host"), Code("8BIM")), true});
    cases.push_back({"foreign host", RgbFilter().AddCode(Code("host"), Code("ABCD")), false});
    cases.push_back({"unknown property skipped", RgbFilter().Add(Code("zzzz"), "whatever"), true});
    cases.push_back({"short kind", PropertyList().Add(Code("kind"), "8B").Add(Code("8664"), "E"), false});
    // Filter cases are seven groups of four bytes, 28 in all, so 27 is one short.
    cases.push_back({"short filter cases", RgbFilter().Add(Code("fici"), std::string(27, '\1')), false});
    cases.push_back({"short host", RgbFilter().Add(Code("host"), "  "), false});
    // The length byte promises nine characters and three follow. The literal is split because a, b
    // and c are hex digits and would otherwise join the escape. The valid name earlier in the list
    // does not save it.
    cases.push_back({"name longer than its data", RgbFilter().Add(Code("name"), std::string("\x09" "abc")), false});
    cases.push_back({"short write extension", RgbFilter().Add(Code("WrEx"), "ab"), false});
    cases.push_back({"empty format flags", RgbFilter().Add(Code("fmtf"), ""), false});
    return cases;
}

TEST_P(PropertyListCases, AcceptsOrRejects) {
    // The parameter is an index into a freshly built list, so the cases must come out in the same
    // order on each call.
    const ListCase c = ListCases()[static_cast<size_t>(GetParam())];
    // Refused lists also return true, so one unusable plug-in does not stop the rest of its file.
    EXPECT_TRUE(Read(c.list.Bytes())) << c.name;
    EXPECT_EQ(ModuleCount(), c.accepted ? 1u : 0u) << c.name;
    EXPECT_EQ(context.module != nullptr, c.accepted) << c.name;
}

// The range takes its end from the list itself, so an added case is run without a change here.
INSTANTIATE_TEST_SUITE_P(PluginLists, PropertyListCases, ::testing::Range(0, static_cast<int>(ListCases().size())));

// Lists whose counts or lengths run past their bytes are rejected, never read beyond.
TEST_F(PropertyListReaderTest, BrokenListsAreRejectedWithinTheirBytes) {
    const std::string whole = RgbFilter().Bytes();
    struct Broken {
        const char* name;
        std::string bytes;
    };
    std::string lengthPastEnd = whole;
    // The list head takes 8 bytes and the length sits 12 bytes into a property's head, at offset
    // 20.
    lengthPastEnd.replace(8 + 12, 4, U32(0x7FFFFFF0));  // length of the first property
    std::string negativeLength = whole;
    // Read as signed this is -4, which a check against the end of the bytes alone would let
    // through.
    negativeLength.replace(8 + 12, 4, U32(0xFFFFFFFC));
    // The cuts are exact: 8 + 16 + 4 + 10 keeps the first property and 10 of the second's 16 head
    // bytes. Removing 6 from the end takes the 3 padding bytes and 3 of ENTRY.
    const Broken cases[] = {
        {"empty", ""},
        {"head only partly there", whole.substr(0, 6)},
        {"count past the end", RgbFilter().BytesWithCount(9)},
        {"negative count", RgbFilter().BytesWithCount(-1)},
        {"truncated inside a property head", whole.substr(0, 8 + 16 + 4 + 10)},
        {"truncated inside the last data", whole.substr(0, whole.size() - 6)},
        {"length past the end", lengthPastEnd},
        {"negative length", negativeLength},
    };
    for (const Broken& c : cases) {
        // A copy exactly as long as the list, so a reader going past it would be caught by sanitizers.
        const std::vector<char> exact(c.bytes.begin(), c.bytes.end());
        EXPECT_TRUE(Read(std::string(exact.begin(), exact.end()))) << c.name;
        EXPECT_EQ(ModuleCount(), 0u) << c.name;
    }
}

TEST_F(PropertyListReaderTest, PaddingOfTheLastPropertyMayEndTheList) {
    std::string bytes = RgbFilter().Bytes();
    // The last data is still complete, so only its alignment is lost; compare the cut of six
    // bytes, which is refused.
    bytes.resize(bytes.size() - 3);  // "ENTRY" is padded by three bytes
    EXPECT_TRUE(Read(bytes));
    EXPECT_EQ(ModuleCount(), 1u);
}

TEST_F(PropertyListReaderTest, ListOfAnotherVersionIsIgnored) {
    // Version 1 in the list head makes the reader pass over otherwise usable content without an
    // error.
    PropertyList list(1);
    list.AddCode(Code("kind"), Code("8BFM")).Add(Code("mode"), std::string("\x10\0", 2)).Add(Code("8664"), "E");
    EXPECT_TRUE(Read(list.Bytes()));
    EXPECT_EQ(ModuleCount(), 0u);
}

TEST_F(PropertyListReaderTest, EntryPointWithoutKindStopsTheFile) {
    // The one list here that returns false: there is no module to attach the entry point to, and
    // the host's last error becomes 1.
    EXPECT_FALSE(Read(PropertyList().Add(Code("8664"), "ENTRY").Bytes()));
    EXPECT_EQ(host.GetLastError(), 1);
    EXPECT_EQ(ModuleCount(), 0u);
}

TEST_F(PropertyListReaderTest, HiddenCategoriesLeaveTheDefault) {
    // A shortened form, an empty text and another letter case all leave the default category. One
    // character beyond the full word makes it an ordinary category, as the check after the loop
    // shows.
    for (const char* category : {"**HIDDEN**", "**hid", "", "**Hidden**"}) {
        // Removes the module of the previous round, since Filter looks at the first entry only.
        host.GetList(PluginKind::Filter).clear();
        EXPECT_TRUE(Read(RgbFilter().AddPascal(Code("catg"), category).Bytes()));
        ASSERT_NE(Filter(), nullptr) << category;
        EXPECT_EQ(Filter()->category, GetDefaultPluginCategory()) << category;
    }
    host.GetList(PluginKind::Filter).clear();
    Read(RgbFilter().AddPascal(Code("catg"), "**Hidden**x").Bytes());
    ASSERT_NE(Filter(), nullptr);
    EXPECT_EQ(Filter()->category, L"**Hidden**x");
}

TEST_F(PropertyListReaderTest, FilterCasesAboveElevenAreCleared) {
    std::string cases;
    // Only the first group starts with 12. Its output value of 2 is cleared along with the input,
    // while 11 in the next group is kept as the highest value allowed.
    for (int i = 0; i < 7; ++i) cases += std::string{char(i == 0 ? 12 : 11), 2, 3, 4};
    ASSERT_TRUE(Read(RgbFilter().Add(Code("fici"), cases).Bytes()));
    ASSERT_NE(Filter(), nullptr);
    EXPECT_EQ(Filter()->filterCases[0].inputHandling, 0);
    EXPECT_EQ(Filter()->filterCases[0].outputHandling, 0);
    EXPECT_EQ(Filter()->filterCases[1].inputHandling, 11);
    EXPECT_EQ(Filter()->filterCases[1].flags2, 4);
}

TEST_F(PropertyListReaderTest, FormatExtensions) {
    PropertyList list;
    // Extensions come in groups of four characters with blanks dropped, so the text splits into
    // abc and de. No write extension is given, so the first read extension serves.
    list.AddCode(Code("kind"), Code("8BIF")).Add(Code("RdEx"), std::string("abc de  ")).Add(Code("8664"), "E");
    ASSERT_TRUE(Read(list.Bytes()));
    auto& formats = host.GetList(PluginKind::Format);
    ASSERT_EQ(formats.size(), 1u);
    auto* format = dynamic_cast<CFormatPlugin*>(formats.front().get());
    EXPECT_EQ(format->readExtensions, L"*.abc;*.de");
    EXPECT_EQ(format->writeExtension, L"*.abc");

    PropertyList none;
    // Without RdEx the read pattern falls back to *.*, and three characters are enough for WrEx.
    // The module joins the same list, so it is found at the back.
    none.AddCode(Code("kind"), Code("8BIF")).Add(Code("WrEx"), "tif").AddCode(Code("fmtf"), 5).Add(Code("8664"), "E");
    ASSERT_TRUE(Read(none.Bytes()));
    auto* second = dynamic_cast<CFormatPlugin*>(formats.back().get());
    EXPECT_EQ(second->readExtensions, L"*.*");
    EXPECT_EQ(second->writeExtension, L"*.tif");
    EXPECT_EQ(second->formatFlags, 5);
}

TEST_F(PropertyListReaderTest, PersistentAutomationPlugin) {
    PropertyList list;
    // The version splits into halves, 0x0002 and 0x0003. No name is added, which is why the
    // default title is expected.
    list.AddCode(Code("kind"), Code("8LIZ")).AddCode(Code("prst"), 1).AddCode(Code("vers"), 0x00020003);
    list.Add(Code("8664"), "AutoMain");
    ASSERT_TRUE(Read(list.Bytes()));
    auto& automation = host.GetList(PluginKind::Automation);
    ASSERT_EQ(automation.size(), 1u);
    EXPECT_TRUE(automation.front()->persistent);
    EXPECT_EQ(automation.front()->versionMajor, 2);
    EXPECT_EQ(automation.front()->versionMinor, 3);
    EXPECT_EQ(automation.front()->title, GetDefaultPluginTitle());
}

TEST(PluginTextTest, Conversions) {
    std::string text;
    // The length byte decides: 3 takes abc and ignores the rest, 5 with two characters fails, and
    // so does an empty input, which has no length byte.
    EXPECT_TRUE(PascalToText(std::string("\x03" "abcdef"), text));
    EXPECT_EQ(text, "abc");
    EXPECT_FALSE(PascalToText(std::string("\x05" "ab"), text));
    EXPECT_FALSE(PascalToText("", text));
    // The text ends at the first zero byte even though five bytes are given.
    EXPECT_EQ(CountedBytesToText(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(NarrowPluginText("caf\xC3\xA9"), L"caf\u00E9");
    // A lone 0xE9 is not valid UTF-8 and is taken as one character, giving the same result as the
    // two-byte form above.
    EXPECT_EQ(NarrowPluginText("caf\xE9"), L"caf\u00E9");
    // 0x80 in the first byte sets bit 0 and 0x01 in the second sets bit 15.
    EXPECT_EQ(ModeMaskFromBytes(std::string("\x80\x01", 2)), 0x8001);
}

}  // namespace
