/*
 * Examines what is already registered when the tests start: warnings, control types, automation
 * classes and a clipboard format. The order of registration is part of what is checked, so several
 * tests walk a registry's list alongside an expected one. For automation classes the checks go
 * from the list entries to their creator functions, then to class factories, and last to class
 * objects found by class ID. The registries are shared by the whole process, so tests that change
 * one put it back, and live COM object counts are compared before and after creation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Framework/Controls/ControlTypeRegistrar.h"
#include "Framework/Warnings/WarningManager.h"
#include "AutomationBase/ClassFactory.h"
#include "AutomationBase/TypeLibLoader.h"
#include "COM/ComObject.h"
#include "StateMachine/TextEditing/InternalTextFormat.h"
#include "Win32/Clipboard.h"

namespace {

// Checks the list twice: first the order and the GUID texts, then the on and off switch of each
// warning.
TEST(StaticRegistrationsTest, SeventeenWarningsInOrderWithTheirTextsEachSwitchedByItsName) {
    struct Expected {
        const wchar_t* name;
        const wchar_t* guid;
    };
    const Expected expected[] = {
        {L"CompWarning", L"930461c9-f7bb-44d5-a117-c8e01d0fe407"},
        {L"showReadonlyFileWarningOnOpen", L"05b629c3-d1ec-46d0-9314-bbc6e0b23c89"},
        {L"SaveAsMultiPage", L""},
        {L"UnlockUnknownObject", L""},
        {L"BreakCountourOrBlendWithDeviceNColorApart", L"bfea8413-ca11-41d1-9aa4-22512199881d"},
        {L"CancelAutoBackup", L""},
        {L"RemoveFrameWarning", L"7a818b82-d2b9-4517-845c-046db1e57fe9"},
        {L"GlimmetUnsupportedFeatures", L""},
        {L"PSDUnsupportedLayerStyle", L""},
        {L"FindObjectsOutsideOfCurrentEditModeWin", L""},
        {L"SymbolDefinitionWithTransparency", L"8e8e571b-f8c8-46f5-a022-a0ade7276b4d"},
        {L"PrintMergeImportFile", L""},
        {L"PrintMergeLoadFromODBC", L""},
        {L"PrintMergeImportData", L""},
        {L"showApplyToDefaultStylesDialog", L"3b29e073-d237-431b-9670-35ebaa66746a"},
        {L"AlignmentSettingIssues", L""},
        {L"PrintMergeDeleteColumn", L""},
    };
    std::vector<Framework::WarningManager::WarningInfo> registered = Framework::WarningManager::GetRegisteredWarnings();
    // Other parts of the program may register warnings of their own: find ours in order.
    size_t next = 0;
    for (const auto& info : registered) {
        // Only a match moves next forward, so foreign warnings in between are passed over. The
        // order still counts: were SaveAsMultiPage listed before showReadonlyFileWarningOnOpen, it
        // would be passed over and next would stop at 2. The size test comes first and keeps the
        // index within the array once all are found.
        if (next < std::size(expected) && info.name == expected[next].name) {
            EXPECT_EQ(info.guidText, expected[next].guid) << info.name.ToUtf8();
            EXPECT_FALSE(info.flag);
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(expected));
    // A registered warning shows until it is switched off by its name, and
    // shows again when switched back on.
    for (const Expected& warning : expected) {
        SCOPED_TRACE(QvoString(warning.name).ToUtf8());
        EXPECT_TRUE(Framework::WarningManager::IsRegistered(warning.name));
        EXPECT_TRUE(Framework::WarningManager::GetWarningEnabled(warning.name));
        // The switch is shared by the whole process, so it is turned on again below and later
        // tests meet the warning enabled.
        Framework::WarningManager::SetWarningEnabled(warning.name, false);
        EXPECT_FALSE(Framework::WarningManager::GetWarningEnabled(warning.name));
        Framework::WarningManager::SetWarningEnabled(warning.name, true);
        EXPECT_TRUE(Framework::WarningManager::GetWarningEnabled(warning.name));
    }
    EXPECT_FALSE(Framework::WarningManager::IsRegistered(L"NoSuchWarning"));
}

TEST(StaticRegistrationsTest, TwoControlTypesInOrder) {
    std::vector<QvoString> names = WControlTypeRegistrar::GetInstance().GetControlTypeNames();
    auto legacy = std::find(names.begin(), names.end(), QvoString(L"legacyDocker_ObjectData"));
    auto view = std::find(names.begin(), names.end(), QvoString(L"viewItemCtrl"));
    ASSERT_NE(legacy, names.end());
    ASSERT_NE(view, names.end());
    // Both iterators come from the same vector, so the smaller one stands earlier in the list. The
    // two checks above make sure that neither is the end.
    EXPECT_LT(legacy, view);
}

TEST(StaticRegistrationsTest, ViewItemControlTypeIsRegistered) {
    IControlFactoryFactory* type = WControlTypeRegistrar::GetInstance().FindControlFactory(L"viewItemCtrl");
    ASSERT_NE(type, nullptr);
    // Only its address matters: the factory must carry the pointer through unchanged.
    int frameworkArgument = 0;
    // The created factory belongs to the caller, while the type stays with the registrar.
    std::unique_ptr<IControlFactory> factory(type->Create(&frameworkArgument));
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->GetControlTypeName(), L"viewItemCtrl");
    EXPECT_EQ(factory->GetFrameworkArgument(), &frameworkArgument);
}

// The order is that of registration, because the next test finds a class's entries by its index
// here.
const wchar_t* const kAutomationClasses[] = {
    L"Application", L"Color", L"ShapeRange", L"SnapPoint", L"StructFontProperties", L"StructAlignProperties",
    L"StructSpaceProperties", L"StructHyphenationSettings", L"StructSaveAsOptions", L"StructExportOptions",
    L"StructImportOptions", L"StructPaletteOptions", L"NodeRange", L"SegmentRange", L"PatternCanvas", L"Curve",
    L"OutlineStyle", L"Rect", L"StructOpenOptions", L"StructCreateOptions", L"StructPasteOptions", L"OnScreenCurve",
    L"OnScreenHandle", L"OnScreenText", L"CommentAuthor", L"DocumentMarkup", L"Comments", L"PageMarkup",
    L"TransformMatrix", L"Point", L"Vector", L"PointRange", L"Comment", L"CommentThread", L"CommentThreads",
    L"CommentAnnotation", L"CommentTarget",
};

// Expects two neighbouring entries for a class, at 2 * i and 2 * i + 1: Application at 0 and 1,
// Color at 2 and 3. The 37 classes take the first 74 entries, and further ones may follow.
TEST(StaticRegistrationsTest, EachAutomationClassIsAddedTwiceFirstWithALockCallback) {
    static_assert(std::size(kAutomationClasses) == 37);
    auto infos = QvoAutomation::ClassFactory::GetInst().GetClassInfos();
    ASSERT_GE(infos.size(), 2 * std::size(kAutomationClasses));
    for (size_t i = 0; i < std::size(kAutomationClasses); ++i) {
        const auto& first = infos[2 * i];
        const auto& second = infos[2 * i + 1];
        EXPECT_EQ(first.name, kAutomationClasses[i]);
        EXPECT_EQ(second.name, kAutomationClasses[i]);
        EXPECT_NE(first.lock, nullptr) << first.name.ToUtf8();
        EXPECT_EQ(second.lock, nullptr) << second.name.ToUtf8();
        // Both entries must lead to the same creators; they differ in the lock callback and in the
        // function that finds the class ID.
        EXPECT_EQ(first.objectCreator, second.objectCreator);
        EXPECT_EQ(first.factoryCreator, second.factoryCreator);
        EXPECT_NE(first.classId, second.classId);  // class-information and dispatch loaders
        // Start as null IDs, so the IsNull check below shows that the loader really wrote one.
        // Both loaders must agree on it.
        CLSID a{}, b{};
        EXPECT_EQ(first.classId(first.name.c_str(), &a), S_OK);
        EXPECT_EQ(second.classId(second.name.c_str(), &b), S_OK);
        EXPECT_EQ(a, b);
        EXPECT_FALSE(a.IsNull());
    }
}

// Gives the first entry with this name, which is the one that has a lock callback. An unknown name
// throws, so a wrong name fails the test instead of returning a reference to nothing.
const QvoAutomation::ClassFactory::ClassInfo& InfoOf(const wchar_t* name) {
    // Kept in a static copy so that the returned references stay valid after the call. It is
    // filled on the first call and does not follow later registrations.
    static auto infos = QvoAutomation::ClassFactory::GetInst().GetClassInfos();
    for (const auto& info : infos)
        if (info.name == name) return info;
    throw std::runtime_error("class not registered");
}

// Takes each class's creator through a null result pointer, an outer object, a plain creation and
// an unknown interface.
TEST(StaticRegistrationsTest, ObjectCreatorsRefuseAggregationExceptApplication) {
    long before = ComObjectCount::Live();
    int outerStandIn = 0;
    auto* outer = reinterpret_cast<IUnknown*>(&outerStandIn);  // never called
    for (const wchar_t* name : kAutomationClasses) {
        const auto& info = InfoOf(name);
        // Starts as a non-null value, so the null check after a refusal proves that the creator
        // cleared the result itself.
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(info.objectCreator(nullptr, IID_IDispatch, nullptr), E_POINTER);
        if (QvoString(name) == L"Application") {
            // Application is created even with an outer object given. The reference received is
            // released at once, to keep the live count level.
            ASSERT_EQ(info.objectCreator(outer, IID_IDispatch, &object), S_OK);
            static_cast<IDispatch*>(object)->Release();
        } else {
            EXPECT_EQ(info.objectCreator(outer, IID_IDispatch, &object), CLASS_E_NOAGGREGATION);
            EXPECT_EQ(object, nullptr);
            ASSERT_EQ(info.objectCreator(nullptr, IID_IDispatch, &object), S_OK) << QvoString(name).ToUtf8();
            static_cast<IDispatch*>(object)->Release();
        }
        // Set again because the earlier calls have overwritten it, and the clearing is tested once
        // more below.
        object = reinterpret_cast<void*>(1);
        IID unknownInterface{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
        EXPECT_EQ(info.objectCreator(nullptr, unknownInterface, &object), E_NOINTERFACE);
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(ComObjectCount::Live(), before);  // nothing leaked, not even on refusal
}

// Goes one step further than the creators: the factory is given the creator function and must use
// it when asked for an instance.
TEST(StaticRegistrationsTest, ClassFactoriesCreateThroughTheirObjectCreator) {
    long before = ComObjectCount::Live();
    const auto& info = InfoOf(L"Color");
    EXPECT_EQ(info.factoryCreator(info.objectCreator, IID_IClassFactory, nullptr), E_POINTER);
    void* raw = nullptr;
    ASSERT_EQ(info.factoryCreator(info.objectCreator, IID_IClassFactory, &raw), S_OK);
    auto* factory = static_cast<IClassFactory*>(raw);
    void* color = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, &color), S_OK);
    static_cast<IDispatch*>(color)->Release();
    // The object and the factory each hold a reference of their own, and both must be given back
    // before the count is compared.
    factory->Release();
    EXPECT_EQ(ComObjectCount::Live(), before);
}

// Follows the whole path: register the class objects, read the class ID from the type library,
// fetch the factory by that ID, create an object, then revoke.
TEST(StaticRegistrationsTest, RegisteredClassObjectsAreReachableByClassId) {
    auto& classes = QvoAutomation::ClassFactory::GetInst();
    ASSERT_TRUE(SUCCEEDED(classes.RegisterClassObjects()));
    CLSID application{};
    ASSERT_EQ(QvoComponent::CAppTypeLibLoader<1>::GetCoclassId(L"Application", &application), S_OK);
    void* factory = nullptr;
    ASSERT_EQ(classes.GetClassObject(application, IID_IClassFactory, &factory), S_OK);
    void* app = nullptr;
    EXPECT_EQ(static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IID_IUnknown, &app), S_OK);
    static_cast<IUnknown*>(app)->Release();
    static_cast<IClassFactory*>(factory)->Release();
    // After this the same class ID must no longer be found, and the registry is left without class
    // objects for later tests.
    classes.RevokeClassObjects();
    factory = nullptr;
    EXPECT_EQ(classes.GetClassObject(application, IID_IClassFactory, &factory), REGDB_E_CLASSNOTREG);
}

TEST(StaticRegistrationsTest, PrivateTextClipboardFormatIsRegisteredAtLoad) {
    UINT format = InternalTextClipboardFormat();
    // Windows gives registered clipboard formats numbers from 0xC000 to 0xFFFF, so a smaller value
    // would mean a failed registration or a predefined format.
    EXPECT_GE(format, 0xC000u);
    // Registering a name again returns the number it already has. Case does not count, as the next
    // line shows, while the name read back keeps its first spelling.
    EXPECT_EQ(RegisterClipboardFormatW(L"Tessaline Internal Text"), format);
    EXPECT_EQ(RegisterClipboardFormatW(L"TESSALINE INTERNAL TEXT"), format);
    wchar_t name[64];
    ASSERT_TRUE(GetClipboardFormatNameW(format, name, 64));
    EXPECT_STREQ(name, L"Tessaline Internal Text");
    EXPECT_EQ(RegisterClipboardFormatW(L""), 0u);
}

}  // namespace
