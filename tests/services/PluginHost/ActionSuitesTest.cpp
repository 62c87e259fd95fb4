#include <gtest/gtest.h>

#include "platform/Utilities/TempHome.h"
#include "services/PluginHost/ActionSuites.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/DescriptorCallbacks.h"
#include "services/PluginHost/DescriptorStore.h"
#include "services/PluginHost/PluginHandles.h"

using namespace FilterPluginApi;

namespace {

using MakeFn = SPErr (*)(PIActionDescriptor*);
using GetTypeFn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, DescriptorTypeID*);
using GetKeyFn = SPErr (*)(PIActionDescriptor, uint32_t, DescriptorKeyID*);
using PutIntegerFn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, int32_t);
using GetIntegerFn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, int32_t*);
using GetFloatFn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, double*);
using PutStringFn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, const char*);
using GetStringFn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, char*, uint32_t);
using GetObjectFn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, DescriptorTypeID*, PIActionDescriptor*);
using PutInteger64Fn = SPErr (*)(PIActionDescriptor, DescriptorKeyID, int64_t);
using AsHandleFn = SPErr (*)(PIActionDescriptor, PIDescriptorHandle*);
using HandleToDescriptorFn = SPErr (*)(PIDescriptorHandle, PIActionDescriptor*);
using RefusedFn = SPErr (*)();
using StringIdFn = SPErr (*)(const char*, DescriptorTypeID*);
using ControlGetFn = SPErr (*)(PIActionDescriptor*, PIActionReference);
using PutPropertyFn = SPErr (*)(PIActionReference, DescriptorTypeID, DescriptorKeyID);
using RegisterFn = SPErr (*)(const char*, PIActionDescriptor, PIBoolean);
using EraseFn = SPErr (*)(const char*);
using RegistryGetFn = SPErr (*)(const char*, PIActionDescriptor*);

class ActionSuitesTest : public ::testing::Test {
protected:
    TempHome home;
    const SuiteProcs<kActionDescriptorSlots>& descriptors = ActionSuites::DescriptorSuite();

    void SetUp() override { DescriptorStore::Instance().ResetForTesting(); }
    void TearDown() override { DescriptorStore::Instance().ResetForTesting(); }

    PIActionDescriptor Make() {
        PIActionDescriptor descriptor = 0;
        EXPECT_EQ(SuiteSlot<MakeFn>(descriptors, 1)(&descriptor), 0);
        return descriptor;
    }
};

TEST_F(ActionSuitesTest, ValuesComeBackOnlyAsTheirOwnType) {
    const PIActionDescriptor d = Make();
    EXPECT_EQ(SuiteSlot<PutIntegerFn>(descriptors, 10)(d, FourCC("Rds "), 4), 0);
    int32_t integer = 0;
    EXPECT_EQ(SuiteSlot<GetIntegerFn>(descriptors, 23)(d, FourCC("Rds "), &integer), 0);
    EXPECT_EQ(integer, 4);
    double real = 0;
    EXPECT_EQ(SuiteSlot<GetFloatFn>(descriptors, 24)(d, FourCC("Rds "), &real), kSuiteFailure16);
    EXPECT_EQ(SuiteSlot<PutIntegerFn>(descriptors, 10)(4711, FourCC("Rds "), 4), kSuiteFailure16);

    EXPECT_EQ(SuiteSlot<PutStringFn>(descriptors, 13)(d, FourCC("Name"), "Gaussian"), 0);
    char buffer[5];
    EXPECT_EQ(SuiteSlot<GetStringFn>(descriptors, 27)(d, FourCC("Name"), buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "Gaus");
}

TEST_F(ActionSuitesTest, TypesOfEntries) {
    const PIActionDescriptor d = Make();
    SuiteSlot<PutIntegerFn>(descriptors, 10)(d, FourCC("Rds "), 4);
    SuiteSlot<PutInteger64Fn>(descriptors, 47)(d, FourCC("Big "), int64_t{1} << 40);
    DescriptorTypeID type = 0;
    EXPECT_EQ(SuiteSlot<GetTypeFn>(descriptors, 3)(d, FourCC("Rds "), &type), 0);
    EXPECT_EQ(type, FourCC("long"));
    EXPECT_EQ(SuiteSlot<GetTypeFn>(descriptors, 3)(d, FourCC("Big "), &type), 0);
    EXPECT_EQ(type, FourCC("null"));  // present, but of no type the suite names
    EXPECT_EQ(SuiteSlot<GetTypeFn>(descriptors, 3)(d, FourCC("None"), &type), kSuiteFailure16);
    EXPECT_EQ(type, FourCC("null"));
}

TEST_F(ActionSuitesTest, KeyOfAStringIdentifierEntryIsItsFirstFourCharacters) {
    DescriptorTypeID radius = 0;
    ASSERT_EQ(SuiteSlot<StringIdFn>(ActionSuites::ActionControlSuite(), 3)("radius", &radius), 0);
    DescriptorTypeID again = 0;
    SuiteSlot<StringIdFn>(ActionSuites::BasicActionControlSuite(), 2)("radius", &again);
    EXPECT_NE(again, radius);
    const PIActionDescriptor d = Make();
    SuiteSlot<PutIntegerFn>(descriptors, 10)(d, radius, 3);
    DescriptorKeyID key = 0;
    EXPECT_EQ(SuiteSlot<GetKeyFn>(descriptors, 4)(d, 0, &key), 0);
    EXPECT_EQ(key, FourCC("radi"));
    key = 99;
    EXPECT_EQ(SuiteSlot<GetKeyFn>(descriptors, 4)(d, 5, &key), 0);
    EXPECT_EQ(key, 99u);
}

TEST_F(ActionSuitesTest, HostVersionObject) {
    DescriptorTypeID classId = 0;
    PIActionDescriptor version = 0;
    ASSERT_EQ(SuiteSlot<GetObjectFn>(descriptors, 30)(Make(), FourCC("HstV"), &classId, &version), 0);
    EXPECT_EQ(classId, FourCC("Vrsn"));
    for (const DescriptorKeyID key : {FourCC("VrsN"), FourCC("VrsM"), FourCC("VrsF")}) {
        int32_t value = 0;
        EXPECT_EQ(SuiteSlot<GetIntegerFn>(descriptors, 23)(version, key, &value), 0);
        EXPECT_EQ(value, 12);
    }
    PIActionDescriptor untouched = 77;
    EXPECT_EQ(SuiteSlot<GetObjectFn>(descriptors, 30)(Make(), FourCC("Othr"), &classId, &untouched), 0);
    EXPECT_EQ(untouched, 77);
}

TEST_F(ActionSuitesTest, RefusedAndEmptySlots) {
    EXPECT_EQ(SuiteSlot<RefusedFn>(descriptors, 7)(), -1);
    EXPECT_EQ(descriptors[48], nullptr);
    EXPECT_EQ(descriptors[52], nullptr);
    EXPECT_EQ(ActionSuites::ReferenceSuite()[13], nullptr);
    EXPECT_EQ(ActionSuites::ListSuite()[40], nullptr);
    EXPECT_EQ(SuiteSlot<RefusedFn>(ActionSuites::ListSuite(), 5)(), 0);
    EXPECT_EQ(SuiteSlot<RefusedFn>(ActionSuites::ListSuite(), 18)(), -1);
}

TEST_F(ActionSuitesTest, LimitedHostQuestionThroughTheSuites) {
    PIActionReference reference = 0;
    ASSERT_EQ(SuiteSlot<SPErr (*)(PIActionReference*)>(ActionSuites::ReferenceSuite(), 1)(&reference), 0);
    DescriptorTypeID limited = 0;
    SuiteSlot<StringIdFn>(ActionSuites::ActionControlSuite(), 3)("limited", &limited);
    SuiteSlot<PutPropertyFn>(ActionSuites::ReferenceSuite(), 10)(reference, FourCC("capp"), limited);
    PIActionDescriptor answer = 0;
    ASSERT_EQ(SuiteSlot<ControlGetFn>(ActionSuites::ActionControlSuite(), 2)(&answer, reference), 0);
    const bool* value = DescriptorStore::Instance().GetDescriptor(static_cast<int32_t>(answer))->Get<bool>(L"limited");
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(*value);
}

TEST_F(ActionSuitesTest, DescriptorRegistry) {
    const auto& registry = ActionSuites::DescriptorRegistrySuite();
    const PIActionDescriptor first = Make();
    SuiteSlot<PutIntegerFn>(descriptors, 10)(first, FourCC("valu"), 1);
    const PIActionDescriptor second = Make();
    SuiteSlot<PutIntegerFn>(descriptors, 10)(second, FourCC("valu"), 2);
    EXPECT_EQ(SuiteSlot<RegisterFn>(registry, 1)("Soft", first, 0), 0);
    EXPECT_EQ(SuiteSlot<RegisterFn>(registry, 1)("Soft", second, 0), 0);
    PIActionDescriptor got = 0;
    ASSERT_EQ(SuiteSlot<RegistryGetFn>(registry, 3)("Soft", &got), 0);
    int32_t value = 0;
    SuiteSlot<GetIntegerFn>(descriptors, 23)(got, FourCC("valu"), &value);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(SuiteSlot<RegistryGetFn>(registry, 3)("Unknown", &got), -1);

    const PIActionDescriptor kept = Make();
    ASSERT_EQ(SuiteSlot<RegisterFn>(registry, 1)("Kept", kept, 1), 0);
    EXPECT_EQ(SuiteSlot<EraseFn>(registry, 2)("Kept"), 0);
    EXPECT_EQ(SuiteSlot<EraseFn>(registry, 2)("Kept"), kSuiteFailure16);
}

TEST_F(ActionSuitesTest, DescriptorAsHandleForTheRunningModule) {
    CDrawPluginHost host;
    CFilterPlugin filter;
    filter.category = L"Sharpen";
    filter.title = L"Edges";
    const PIActionDescriptor d = Make();
    SuiteSlot<PutIntegerFn>(descriptors, 10)(d, FourCC("Amnt"), 9);
    PIDescriptorHandle handle = nullptr;
    EXPECT_EQ(SuiteSlot<AsHandleFn>(descriptors, 40)(d, &handle), kSuiteFailure16);  // nothing running
    host.SetCurrentFilter(&filter);
    ASSERT_EQ(SuiteSlot<AsHandleFn>(descriptors, 40)(d, &handle), 0);
    PIActionDescriptor back = 0;
    ASSERT_EQ(SuiteSlot<HandleToDescriptorFn>(descriptors, 41)(handle, &back), 0);
    int32_t amount = 0;
    SuiteSlot<GetIntegerFn>(descriptors, 23)(back, FourCC("Amnt"), &amount);
    EXPECT_EQ(amount, 9);
    PluginHandles::Dispose(handle);
}

}  // namespace
