/*
 * Checks the bracketed command text in both directions: parsing it into verb indices with
 * arguments, formatting a verb and argument back into text, and running a text through a callback
 * for each verb. Parsing is all or nothing, so one bad part leaves no calls behind.
 */
#include <gtest/gtest.h>

#include "Dde/DdeCommand.h"

using namespace QvoDde;

TEST(DdeCommand, VerbsParseToTheirIndicesWithTheirArguments) {
    struct Case {
        const wchar_t* text;
        std::vector<std::pair<int, const wchar_t*>> calls;
    };
    // Verbs match in any case, blanks may separate the brackets, and a doubled quote stands for
    // one quote. Commas and semicolons do not split an argument, and a verb without one yields an
    // empty string.
    const Case cases[] = {
        {L"[open(\"/a b/c.pxa\")]", {{kDdeOpen, L"/a b/c.pxa"}}},
        {L"[PRINT(\"x\")] [printto(\"f,p,d,o\")]", {{kDdePrint, L"x"}, {kDdePrintTo, L"f,p,d,o"}}},
        {L"[import(\"say \"\"hi\"\".png\")]", {{kDdeImport, L"say \"hi\".png"}}},
        {L"[close]", {{kDdeClose, L""}}},
        {L"[close()]", {{kDdeClose, L""}}},
        {L"[compsource(\"s;r\")][watermark(\"w\")]", {{kDdeComponentSource, L"s;r"}, {kDdeWatermark, L"w"}}},
    };
    for (const Case& c : cases) {
        std::vector<DdeVerbCall> calls;
        ASSERT_TRUE(ParseDdeCommand(c.text, calls)) << QvoString(c.text).ToUtf8();
        ASSERT_EQ(calls.size(), c.calls.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].index, c.calls[i].first);
            EXPECT_EQ(calls[i].argument, c.calls[i].second);
        }
    }
}

TEST(DdeCommand, MalformedTextsAndUnknownVerbsAreRefusedWhole) {
    // The last text begins with a complete open verb, yet the trailing word must leave the list of
    // calls empty too.
    for (const wchar_t* text : {L"", L"open(\"a\")", L"[open(\"a\")", L"[open(\"a)]", L"[open(a)]", L"[format(\"c:\")]",
                                L"[open(\"a\")] trailing"}) {
        std::vector<DdeVerbCall> calls;
        QvoString error;
        EXPECT_FALSE(ParseDdeCommand(text, calls, &error)) << QvoString(text).ToUtf8();
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(error.IsEmpty());
    }
}

TEST(DdeCommand, AFormattedCommandParsesBackAndRunsEachVerb) {
    // The quotes must be doubled by the formatter, and the bracket inside them must not end the
    // command when it is parsed.
    const QvoString path = L"/tmp/\"odd\" name].pxa";
    QvoString text = FormatDdeCommand(kDdeOpen, path) + FormatDdeCommand(kDdeImport, L"b.png");
    std::vector<std::pair<int, QvoString>> seen;
    int result = DDEServerExecuteCommand(text, [&](int index, const QvoString& argument) {
        seen.emplace_back(index, argument);
        return index == kDdeImport ? 0 : 1;
    });
    EXPECT_EQ(result, 0);  // one verb failed
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(int(kDdeOpen), path));
    // The callback would return 1, so the 0 comes from the refusal of the unknown verb.
    EXPECT_EQ(DDEServerExecuteCommand(L"[bogus]", [](int, const QvoString&) { return 1; }), 0);
}
