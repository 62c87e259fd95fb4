#include <gtest/gtest.h>

#include <memory>

#include "services/Components/ComponentManager.h"

namespace {
class FakeComponent : public IDrawComponent {
public:
    explicit FakeComponent(const wchar_t* id) : m_id(GuidFromString(id).value()) {}
    GUID GetID() const override { return m_id; }
    QvoString GetName() const override { return L"fake"; }
    void* QueryComponentInterface(const GUID&) override { return nullptr; }

private:
    GUID m_id;
};
const wchar_t* const kId = L"{A34A4035-C516-413E-8947-94F8D820E2A9}";
}  // namespace

TEST(CoreComponentManager, LoadsNothingFromAnEmptyListAndSucceeds) {
    CCoreComponentManager manager;
    EXPECT_TRUE(manager.LoadComponents());
    EXPECT_EQ(manager.ComponentCount(), 0u);
}

TEST(CoreComponentManager, TheFirstComponentOfAnIdentifierStays) {
    CCoreComponentManager manager;
    auto first = std::make_unique<FakeComponent>(kId);
    IDrawComponent* kept = first.get();
    EXPECT_TRUE(manager.RegisterComponent(std::move(first)));
    EXPECT_TRUE(manager.RegisterComponent(std::make_unique<FakeComponent>(kId)));
    EXPECT_EQ(manager.ComponentCount(), 1u);
    EXPECT_EQ(manager.FindComponent(GuidFromString(kId).value()), kept);
    EXPECT_FALSE(manager.RegisterComponent(nullptr));
}

TEST(AddonComponentManager, KeepsItsComponentsUntilUnloaded) {
    CComponentManager manager(40960, 9045, 512);
    EXPECT_TRUE(manager.LoadAddonComponents());
    EXPECT_FALSE(manager.RegisterAddonPackageInstaller(nullptr));
    auto component = std::make_unique<FakeComponent>(kId);
    IDrawComponent* raw = component.get();
    EXPECT_TRUE(manager.AddComponent(std::move(component)));
    EXPECT_TRUE(manager.IsComponentRegistered(raw));
    EXPECT_EQ(manager.FindComponent(GuidFromString(kId).value()), raw);
    EXPECT_TRUE(manager.UnloadComponents());
    EXPECT_EQ(manager.ComponentCount(), 0u);
}
