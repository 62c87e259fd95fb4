/*
 * Checks that the application keeps one snowflake constraint registered, chosen by the engine's
 * constrain preference. The test flips the preference, asks the application for its manager again
 * and compares the registered entry ids, using reference counts to see the old constraint released
 * and later taken back.
 */
#include "AppTestFixture.h"

#include "DocEngine/DrawAppInterface.h"
#include "datasources/Constraints/ConstraintManager.h"

namespace {

class WQZAppConstraintsTest : public AppTest {
protected:
    // Puts the preference back to true before the base class tears down. The interface can be
    // null, hence the check.
    void TearDown() override {
        if (IDrawAppInterface* engine = DRAWGetAppInterface()) engine->SetConstrainPreference(true);
        AppTest::TearDown();
    }
    // The modifier entries of the registered constraints.
    static std::vector<QvoString> Entries(IConstraintManager* manager) {
        std::vector<QvoString> entries;
        // Constraints of other types are skipped here, so the test also checks GetCount on its
        // own.
        for (size_t i = 0; i < manager->GetCount(); ++i)
            if (auto* flake = dynamic_cast<ConstraintSnowFlake*>(manager->GetAt(i))) entries.push_back(flake->GetEntryId());
        return entries;
    }
    TempHome home;
};

const QvoString kUsual = L"656AF17B-7ACE-4e67-B12D-8ACD2F14D788";
const QvoString kAlternative = L"5778B802-89B9-4b1e-8FFE-C83E6F710586";

}  // namespace

TEST_F(WQZAppConstraintsTest, OneSnowflakeOnTheKeyThePreferenceSelects) {
    WQZApp& app = CreateApp();
    IDrawAppInterface* engine = DRAWGetAppInterface();
    ASSERT_NE(engine, nullptr);
    engine->SetConstrainPreference(true);
    IConstraintManager* manager = app.GetConstraintManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Entries(manager), (std::vector<QvoString>{kUsual}));
    EXPECT_EQ(app.GetConstraintManager(), manager);
    EXPECT_EQ(manager->GetCount(), 1u) << "no change: no second registration";
    auto* usual = dynamic_cast<ConstraintSnowFlake*>(manager->GetAt(0));
    ASSERT_NE(usual, nullptr);
    // Baseline taken while the manager holds its reference. The pointer stays usable after the
    // switch because the snowflake is static.
    const int references = usual->GetReferenceCount();

    // A changed preference releases the old constraint and registers the other.
    engine->SetConstrainPreference(false);
    // The manager object itself survives the switch; what changes is its content.
    EXPECT_EQ(app.GetConstraintManager(), manager);
    EXPECT_EQ(Entries(manager), (std::vector<QvoString>{kAlternative}));
    EXPECT_EQ(usual->GetReferenceCount(), references - 1);
    EXPECT_EQ(Entries(app.GetConstraintManager()), (std::vector<QvoString>{kAlternative}));
    engine->SetConstrainPreference(true);
    EXPECT_EQ(Entries(app.GetConstraintManager()), (std::vector<QvoString>{kUsual}));
    EXPECT_EQ(usual->GetReferenceCount(), references) << "the same static snowflake again";
}

// Uses plain TEST without the fixture, so no application exists when the interface is requested.
TEST(DrawAppInterface, NoneWithoutTheEngineApplication) { EXPECT_EQ(DRAWGetAppInterface(), nullptr); }
