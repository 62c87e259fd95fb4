/*
 * Checks that the shared control registry keeps the first factory under a name, refuses a second
 * one and no longer finds a removed one.
 */
#include <gtest/gtest.h>

#include "Framework/Controls/ControlTypeRegistrar.h"

namespace {

class TestFactoryFactory : public IControlFactoryFactory {
public:
    explicit TestFactoryFactory(const wchar_t* name) : m_name(name) {}
    IControlFactory* Create(ControlFactoryArgument argument) override {
        return new IControlFactory(m_name, argument);
    }
    const wchar_t* Name() const override { return m_name; }

private:
    const wchar_t* m_name;
};

TEST(ControlTypeRegistrarTest, AddFindRemove) {
    auto& registrar = WControlTypeRegistrar::GetInstance();
    TestFactoryFactory first(L"testCtrl");
    TestFactoryFactory second(L"testCtrl");
    EXPECT_TRUE(registrar.AddControlFactory(&first));
    EXPECT_FALSE(registrar.AddControlFactory(&second));  // the name is taken
    EXPECT_EQ(registrar.FindControlFactory(L"testCtrl"), &first);
    // The registry hands back the very address it was given, and first is a local variable, so it
    // must be removed before the test returns.
    registrar.RemoveControlFactory(&first);
    EXPECT_EQ(registrar.FindControlFactory(L"testCtrl"), nullptr);
}

}  // namespace
