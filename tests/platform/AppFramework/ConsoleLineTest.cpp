/*
 * Checks how one line of console text is parsed into a kind and its parts, without running any of
 * it. A table covers the fixed forms and the lines that must be refused, comparing kind, source,
 * name and value for each. Separate tests read the fields the table leaves out: the answer with
 * its path and check box clicks, the milliseconds of a tick, and the words of a registered verb. A
 * line that can't be read comes back as Invalid with an error text.
 */
#include <gtest/gtest.h>

#include "Framework/ConsoleLine.h"
#include "Framework/ConsoleVerbs.h"

namespace {

using Framework::AnswerKind;
using Framework::ConsoleLine;
using Framework::ParseConsoleLine;
using Kind = ConsoleLine::Kind;

// Texts left out default to empty and are still compared, so a case that names only a kind also
// requires the parser to leave source, name and value empty.
struct LineCase {
    const wchar_t* text;
    Kind kind;
    const wchar_t* source = L"";
    const wchar_t* name = L"";
    const wchar_t* value = L"";
};
// GoogleTest finds this by its name and prints the line's text for a case instead of the raw bytes
// of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << QvoString(c.text).ToUtf8() << '"'; }

class ConsoleLineParseTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConsoleLineParseTest, ReadsTheLineAsWritten) {
    const LineCase& c = GetParam();
    ConsoleLine line = ParseConsoleLine(c.text);
    EXPECT_EQ(line.kind, c.kind) << QvoString(c.text).ToUtf8() << ": " << line.error.ToUtf8();
    EXPECT_EQ(line.source, QvoString(c.source));
    EXPECT_EQ(line.name, QvoString(c.name));
    EXPECT_EQ(line.value, QvoString(c.value));
    // An error text is present exactly when the line is invalid, so callers may rely on either
    // one.
    EXPECT_EQ(line.kind == Kind::Invalid, !line.error.empty());
}

// The value of set runs to the end of the line, so two words need no quotes there, whereas a name
// with a space does. Quotes keep outer blanks and allow an escaped quote inside; an unclosed
// quote, or text after the closing one, makes the line invalid. The wait form needs a source, a
// name, a value and a final whole number, so "soon" or an extra word is refused. For tick, a sign,
// a fraction, a second number or one with twenty digits is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleLineParseTest,
    ::testing::Values(
        LineCase{L"", Kind::Nothing}, LineCase{L"   \t ", Kind::Nothing}, LineCase{L"# AppDS OnExit", Kind::Nothing},
        LineCase{L"AppDS OnNew", Kind::Command, L"AppDS", L"OnNew"},
        LineCase{L"  AppDS   OnNew  \r", Kind::Command, L"AppDS", L"OnNew"},
        LineCase{L"AppDS get AppTitle", Kind::Get, L"AppDS", L"AppTitle"},
        LineCase{L"help", Kind::Help}, LineCase{L"help AppDS", Kind::Help, L"", L"AppDS"},
        LineCase{L"help AppDS more", Kind::Invalid}, LineCase{L"help \"AppDS\"", Kind::Help, L"", L"AppDS"},
        LineCase{L"MyDS get \"Page Name\"", Kind::Get, L"MyDS", L"Page Name"},
        LineCase{L"MyDS get \"Page", Kind::Invalid},
        LineCase{L"WPageDS get PageName:3", Kind::Get, L"WPageDS", L"PageName:3"},
        LineCase{L"AppDS set ShowTextFrames 1", Kind::Set, L"AppDS", L"ShowTextFrames", L"1"},
        LineCase{L"AppDS set Title two words", Kind::Set, L"AppDS", L"Title", L"two words"},
        LineCase{L"AppDS set Title \"  padded \\\"quoted\\\" \"", Kind::Set, L"AppDS", L"Title",
                 L"  padded \"quoted\" "},
        LineCase{L"AppDS set Title \"\"", Kind::Set, L"AppDS", L"Title", L""},
        LineCase{L"quit", Kind::Quit}, LineCase{L"tick 250", Kind::Tick},
        LineCase{L"wait AppDS DocumentAvailable 1 500", Kind::Wait, L"AppDS", L"DocumentAvailable", L"1"},
        LineCase{L"wait AppDS Title \"My title\" 0", Kind::Wait, L"AppDS", L"Title", L"My title"},
        // Errors
        LineCase{L"AppDS", Kind::Invalid}, LineCase{L"AppDS OnNew now", Kind::Invalid},
        LineCase{L"AppDS get", Kind::Invalid}, LineCase{L"AppDS get A B", Kind::Invalid},
        LineCase{L"AppDS set Title", Kind::Invalid}, LineCase{L"AppDS set Title \"open", Kind::Invalid},
        LineCase{L"AppDS set Title \"a\" b", Kind::Invalid}, LineCase{L"quit now", Kind::Invalid},
        LineCase{L"tick", Kind::Invalid}, LineCase{L"tick -5", Kind::Invalid}, LineCase{L"tick 1.5", Kind::Invalid},
        LineCase{L"tick 10 20", Kind::Invalid}, LineCase{L"tick 99999999999999999999", Kind::Invalid},
        LineCase{L"answer", Kind::Invalid}, LineCase{L"answer maybe", Kind::Invalid},
        LineCase{L"answer yes please", Kind::Invalid}, LineCase{L"answer file", Kind::Invalid},
        LineCase{L"wait AppDS Title 1", Kind::Invalid}, LineCase{L"wait AppDS Title 1 soon", Kind::Invalid},
        LineCase{L"wait AppDS Title \"1 500", Kind::Invalid}, LineCase{L"wait AppDS Title 1 500 more", Kind::Invalid}));

TEST(ConsoleLineTest, AnswersAndTicksCarryTheirValues) {
    EXPECT_EQ(ParseConsoleLine(L"answer yes").answer.kind, AnswerKind::Yes);
    EXPECT_EQ(ParseConsoleLine(L"answer no").answer.kind, AnswerKind::No);
    EXPECT_EQ(ParseConsoleLine(L"answer cancel").answer.kind, AnswerKind::Cancel);
    EXPECT_EQ(ParseConsoleLine(L"answer ok").answer.kind, AnswerKind::Ok);
    // An unquoted path runs on across blanks; quotes around it are accepted too and don't become
    // part of it.
    ConsoleLine file = ParseConsoleLine(L"answer file /tmp/My Drawing.pxe");
    EXPECT_EQ(file.answer.kind, AnswerKind::File);
    EXPECT_EQ(file.answer.path, QvoString(L"/tmp/My Drawing.pxe"));
    EXPECT_EQ(ParseConsoleLine(L"answer file \"/tmp/a b\"").answer.path, QvoString(L"/tmp/a b"));
    // The menu item and the typed text travel in the same path field as a file name, so the kind
    // must be looked at before path is used.
    const ConsoleLine menu = ParseConsoleLine(L"answer menu \"Copy Here\"");
    EXPECT_EQ(menu.answer.kind, AnswerKind::Menu);
    EXPECT_EQ(menu.answer.path, QvoString(L"Copy Here"));
    EXPECT_EQ(ParseConsoleLine(L"answer menu").kind, ConsoleLine::Kind::Invalid);
    const ConsoleLine typed = ParseConsoleLine(L"answer text DSN=people");
    EXPECT_EQ(typed.answer.kind, AnswerKind::Text);
    EXPECT_EQ(typed.answer.path, QvoString(L"DSN=people"));
    EXPECT_EQ(ParseConsoleLine(L"answer text \"two words\"").answer.path, QvoString(L"two words"));
    EXPECT_EQ(ParseConsoleLine(L"tick 60000").ms, 60000u);
}

TEST(ConsoleLineVerbTest, AVerbTakesQuotedArgumentsAsOneWordEach) {
    // The verb has to be registered before parsing: it is what makes the first word a verb instead
    // of the name of a data source.
    Framework::RegisterConsoleVerb(L"probe", [](const std::vector<QvoString>&) { return QvoString(); });
    const ConsoleLine line = ParseConsoleLine(L"probe \"my file.png\" plain \"say \\\"hi\\\"\" \"\"");
    ASSERT_EQ(line.kind, Kind::Verb) << line.error.ToUtf8();
    // The verb itself is not among the words, and the empty quoted argument counts as a word of
    // its own, which gives four.
    EXPECT_EQ(line.words, (std::vector<QvoString>{L"my file.png", L"plain", L"say \"hi\"", L""}));
    EXPECT_EQ(ParseConsoleLine(L"probe \"open").kind, Kind::Invalid);
    // A closing quote must end the word; text joined to it is refused, not merged into the
    // argument.
    EXPECT_EQ(ParseConsoleLine(L"probe \"a\"b").kind, Kind::Invalid);
    Framework::UnregisterConsoleVerb(L"probe");
}

}  // namespace

TEST(ConsoleLineTest, AFileAnswerCarriesItsCheckBoxClicksInOrder) {
    // The clicks are cut off the end of the line, so the path before them may still hold a blank
    // without quotes. Their order is kept as written, 26415 before 26414, and not sorted by
    // number.
    const ConsoleLine line = ParseConsoleLine(L"answer file /tmp/a b.png check 26415=1 check 26414=0");
    ASSERT_EQ(line.kind, ConsoleLine::Kind::Answer);
    EXPECT_EQ(line.answer.path, QvoString(L"/tmp/a b.png"));
    const std::vector<std::pair<int, bool>> clicks = {{26415, true}, {26414, false}};
    EXPECT_EQ(line.answer.checks, clicks);
    EXPECT_EQ(ParseConsoleLine(L"answer file \"/tmp/a b\" check 7=1").answer.path, QvoString(L"/tmp/a b"));
    // This has the form of a click, but its state is neither 0 nor 1; the line is refused, as
    // opposed to taking the words into the path.
    EXPECT_EQ(ParseConsoleLine(L"answer file /tmp/a check 26415=2").kind, ConsoleLine::Kind::Invalid);
    // Words that are no click stay in the name.
    EXPECT_EQ(ParseConsoleLine(L"answer file /tmp/a check list").answer.path, QvoString(L"/tmp/a check list"));
}
