/*
 * Checks the path from command-line names to startup work: a file argument is expanded into names,
 * each name is classified by its prefix, and a separate decision picks the initial action from a
 * set of inputs. Classification and the action choice are table-driven, with one row per case,
 * while expansion runs on files touched in a temporary home. BuildStartupRequests is tested as the
 * two first steps joined together.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/StartupArguments.h"
#include "AppFrameWork/QZApp/TempHome.h"

namespace {

struct ClassifyCase {
    const wchar_t* name;
    StartupRequestKind kind;
    const wchar_t* first;
    const wchar_t* second;
};

class StartupArgsClassify : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(StartupArgsClassify, SplitsThePrefixedValue) {
    const ClassifyCase& c = GetParam();
    StartupRequest request = ClassifyStartupName(c.name);
    EXPECT_EQ(request.kind, c.kind);
    EXPECT_EQ(request.name, c.name);
    EXPECT_EQ(request.first, c.first);
    EXPECT_EQ(request.second, c.second);
}

// COMPSOURCE= has 11 characters, so dropping 11 from xyCOMPSOURCE=comp;/d/s.pxa removes
// xyCOMPSOURC and leaves E=comp;/d/s.pxa, which splits at the semicolon. Empty pieces are skipped,
// which is why the path after WATERMARK=;; lands in first and second stays empty.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupArgsClassify,
    ::testing::Values(
        ClassifyCase{L"/home/u/a.pxa", StartupRequestKind::OpenFile, L"", L""},
        ClassifyCase{L"COMPSOURCE=comp;/d/src.pxa", StartupRequestKind::ComponentSource, L"comp", L"/d/src.pxa"},
        // Not at the start: still the first 11 characters are dropped.
        ClassifyCase{L"xyCOMPSOURCE=comp;/d/s.pxa", StartupRequestKind::ComponentSource, L"E=comp", L"/d/s.pxa"},
        ClassifyCase{L"WATERMARK=Draft;/d/bg.png", StartupRequestKind::Watermark, L"Draft", L"/d/bg.png"},
        ClassifyCase{L"WATERMARK=;;/d/bg.png", StartupRequestKind::Watermark, L"/d/bg.png", L""},
        ClassifyCase{L"COMPSOURCE=", StartupRequestKind::ComponentSource, L"", L""},
        // COMPSOURCE wins over WATERMARK.
        ClassifyCase{L"COMPSOURCE=WATERMARK=x", StartupRequestKind::ComponentSource, L"WATERMARK=x", L""}));

TEST(StartupArgs, AWildcardStandsForEveryMatchingFileOfTheFolder) {
    TempHome home;
    home.Touch("in/b.pxa");
    home.Touch("in/a.pxa");
    home.Touch("in/c.png");
    home.Touch("in/sub/d.pxa");
    // The files were created with b before a, so the expected order shows that matches come back
    // sorted by name. The file in the subfolder must not appear, because the pattern does not
    // descend.
    std::vector<StartupRequest> requests = BuildStartupRequests({home.Wide("in/*.pxa"), home.Wide("in/c.png")});
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].name, home.Wide("in/a.pxa"));
    EXPECT_EQ(requests[1].name, home.Wide("in/b.pxa"));
    EXPECT_EQ(requests[2].name, home.Wide("in/c.png"));
    for (const StartupRequest& r : requests) EXPECT_EQ(r.kind, StartupRequestKind::OpenFile);
}

TEST(StartupArgs, APatternMatchingNothingGivesNothing) {
    TempHome home;
    home.Touch("in/a.pxa");
    EXPECT_TRUE(ExpandStartupFileArgument(home.Wide("in/*.zzz")).empty());
    // A folder that does not exist gives an empty list, just like a pattern without matches.
    EXPECT_TRUE(ExpandStartupFileArgument(home.Wide("missing/?.pxa")).empty());
}

// Without a wildcard the name is passed on unchecked, so a missing file still reaches the later
// steps.
TEST(StartupArgs, APlainNameStandsForItselfEvenWhenMissing) {
    std::vector<QvoString> names = ExpandStartupFileArgument(L"/no/such/file.pxa");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], L"/no/such/file.pxa");
}

struct ActionCase {
    const char* label;
    // Filled by position in the table: stored action, MIN, DL_PARAMS, messaging state, recovery.
    InitialActionInputs inputs;
    int action;
    bool reset;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the case types.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.label; }
void PrintTo(const ClassifyCase& c, std::ostream* os) { *os << QvoString(c.name).ToUtf8(); }

class StartupArgsInitialAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(StartupArgsInitialAction, ChoosesTheAction) {
    InitialActionDecision decision = DecideInitialAction(GetParam().inputs);
    EXPECT_EQ(decision.action, GetParam().action) << GetParam().label;
    EXPECT_EQ(decision.resetPreference, GetParam().reset) << GetParam().label;
}

// The rules apply in sequence. In the row with stored action 3 and both flags, DL_PARAMS first
// resets 3 to 0 and asks for the preference to be reset, then MIN turns that 0 into 1, giving 1
// and true. A stored 0 has nothing to reset, so the flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupArgsInitialAction,
    ::testing::Values(
        ActionCase{"welcome screen", {0, false, false, 0, false}, 0, false},
        ActionCase{"MIN turns 0 into 1", {0, true, false, 0, false}, 1, false},
        ActionCase{"MIN keeps other actions", {2, true, false, 0, false}, 2, false},
        ActionCase{"DL_PARAMS resets to 0", {3, false, true, 0, false}, 0, true},
        ActionCase{"DL_PARAMS with 0 stores nothing", {0, false, true, 0, false}, 0, false},
        ActionCase{"messaging state 8 resets", {4, false, false, 8, false}, 0, true},
        ActionCase{"other messaging state keeps", {4, false, false, 7, false}, 4, false},
        ActionCase{"DL_PARAMS then MIN", {3, true, true, 0, false}, 1, true},
        ActionCase{"recovery means no action", {1, false, false, 0, true}, 6, false},
        ActionCase{"recent file", {3, false, false, 0, false}, 3, false}));

}  // namespace
