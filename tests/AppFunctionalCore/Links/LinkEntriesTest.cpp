/*
 * Checks two pure helpers behind the links list. ParseUrlText splits a typed link into a kind and
 * an address inside a record, and LinkInsertPosition finds where an entry belongs in a list
 * ordered by page and then by name. Both are run over tables that include input they must leave
 * alone or place at an edge.
 */
#include "AppFunctionalCore/Links/LinkEntries.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkEntries, ParseUrlTextSplitsKindAndAddress) {
    struct Case {
        const wchar_t* text;
        bool keepKind;
        std::int32_t kind;
        const wchar_t* address;
    };
    // Records start as kind 7 with the address "old" to show what is kept.
    const Case cases[] = {
        {L"HTTP://host.example/a", false, kLinkHttp, L"host.example/a"},
        {L"  https://secure.example  ", false, kLinkHttps, L"secure.example"},
        {L"ftp://files.example", true, kLinkFtp, L"files.example"},
        {L"mailto:someone@example.org", false, kLinkMail, L"someone@example.org"},
        {L"file:///home/user/a.png", false, kLinkFile, L"/home/user/a.png"},
        {L"file:/tmp/b.png", false, kLinkFile, L"/tmp/b.png"},
        {L"news:comp.group", false, kLinkHttp, L"comp.group"},
        {L"news:comp.group", true, 7, L"old"},
        {L"FTP.example.org", false, kLinkFtp, L"FTP.example.org"},
        {L"www.example.org", false, kLinkHttp, L"www.example.org"},
        {L"www.example.org", true, 7, L"old"},
        {L"_PAGE2#top", false, kLinkPage, L"_PAGE2#top"},
        {L"plainword", false, 7, L"old"},
        {L".hidden", false, 7, L"old"},
        {L":nothing", false, 7, L"old"},
        {L"   ", false, 7, L"old"},
    };
    for (const Case& c : cases) {
        LinkEntryRecord record{c.text, L"old", 0, {}, 7, {}};
        // With keepKind set, a text without a scheme of a known kind changes nothing:
        // news:comp.group keeps kind 7 and the address "old", while without it the text becomes an
        // http link to comp.group. Known schemes apply either way, in any letter case and with
        // outer blanks removed from the address.
        ParseUrlText(record, c.keepKind);
        EXPECT_EQ(record.kind, c.kind) << c.text;
        EXPECT_EQ(record.address, c.address) << c.text;
        EXPECT_EQ(record.text, c.text);
    }
}

TEST(LinkEntries, InsertionKeepsPagesAscendingAndNamesSorted) {
    // C on page 1, then A and B on page 2; a renumbered entry of no page first.
    const std::vector<LinkListPlace> list = {{-1, L"Z"}, {1, L"C"}, {2, L"A"}, {2, L"B"}};
    struct Case {
        std::uint32_t page;
        const wchar_t* name;
        size_t position;
    };
    const Case cases[] = {
        {2, L"A", 2},  // before the existing A
        {2, L"AB", 3}, {2, L"C", 4}, {1, L"A", 1}, {1, L"D", 2},
        {0, L"M", 0},  // a master-layer object's entry: before page 1
        {0, L"ZZ", 1}, {3, L"A", 4}, {2, L"", 2},
    };
    // A name equal to a listed one goes before it, and an empty name first on its page. Page 0 is
    // sorted by name together with the entry on page -1: M lands before Z at 0 and ZZ after it at
    // 1, both ahead of page 1.
    for (const Case& c : cases) EXPECT_EQ(LinkInsertPosition(list, c.page, c.name), c.position) << c.page << c.name;
    // An empty list gives position 0.
    EXPECT_EQ(LinkInsertPosition({}, 0, L"A"), 0u);
}

}  // namespace
