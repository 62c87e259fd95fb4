#include "AppTestFixture.h"

#include "DocEngine/DrawAppInterface.h"
#include "datasources/Constraints/ConstraintManager.h"

namespace {

class WQZAppConstraintsTest : public AppTest {
protected:
    void TearDown() override {
        if (IDrawAppInterface* engine = DRAWGetAppInterface()) {
            engine->GetSettings()->SetConstraintMode(1);
            engine->SetConstrainPreference(true);
        }
        AppTest::TearDown();
    }
    static std::vector<QvoString> Keys(IConstraintManager* manager) {
        std::vector<QvoString> keys;
        for (size_t i = 0; i < manager->GetCount(); ++i) keys.push_back(manager->GetAt(i)->GetId());
        return keys;
    }
    TempHome home;
};

const QvoString kFirst = L"656AF17B-7ACE-4e67-B12D-8ACD2F14D788";
const QvoString kSecond = L"5778B802-89B9-4b1e-8FFE-C83E6F710586";

}  // namespace

TEST_F(WQZAppConstraintsTest, KeysFollowTheConstraintMode) {
    WQZApp& app = CreateApp();
    IDrawAppInterface* engine = DRAWGetAppInterface();
    ASSERT_NE(engine, nullptr);
    engine->GetSettings()->SetConstraintMode(1);
    IConstraintManager* manager = app.GetConstraintManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Keys(manager), (std::vector<QvoString>{kFirst, kSecond}));
    EXPECT_EQ(app.GetConstraintManager(), manager);  // no change: no second registration
    EXPECT_EQ(manager->GetCount(), 2u);

    // A new mode empties the manager and registers that mode's keys once;
    // here the preferences no longer constrain with the first key.
    engine->SetConstrainPreference(false);
    engine->GetSettings()->SetConstraintMode(0);
    EXPECT_EQ(app.GetConstraintManager(), manager);
    EXPECT_EQ(Keys(manager), (std::vector<QvoString>{kSecond}));
    EXPECT_EQ(Keys(app.GetConstraintManager()), (std::vector<QvoString>{kSecond}));
    engine->SetConstrainPreference(true);
    engine->GetSettings()->SetConstraintMode(1);
    EXPECT_EQ(Keys(app.GetConstraintManager()), (std::vector<QvoString>{kFirst, kSecond}));
}

TEST(DrawAppInterface, NoneWithoutTheEngineApplication) { EXPECT_EQ(DRAWGetAppInterface(), nullptr); }
