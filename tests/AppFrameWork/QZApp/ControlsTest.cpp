/*
 * Checks how the attributes of an XML element become data binds and how these reach a control. A
 * recording binding counts which of its three creation methods was called, and the fixture
 * registers two such bindings in the common list of WCmnUI_Control, where the docker factory finds
 * them. A bind made for a binding is stored in a WBindCollection under the binding's name and
 * later connected to the control from there. The common list and the XML templates are static
 * state, so a test that changes them has to undo this before it ends. The last two tests count
 * destructor calls to pin down who owns the binds in a collection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/ControlBindings.h"
#include "AppFrameWork/QZApp/LegacyDockerFactory.h"
#include "Xml/WXmlDoc.h"

namespace {

// A binding that records what it was asked for.
class RecordingBinding : public ControlBinding {
public:
    explicit RecordingBinding(const wchar_t* name) : ControlBinding(name) {}

    // Stands for the case without a usable attribute. The fixed text "default" lets a test
    // recognise the resulting bind by its expression.
    Framework::IDataBind* CreateDefaultBind(IDataContext* context) const override {
        ++defaults;
        return Framework::CreateDataBind(L"default", context);
    }
    Framework::IDataBind* CreateBind(IControlFactory* factory, const WXmlNode& element,
                                     IDataContext* context) const override {
        // Counted apart from the text case: with a factory present the element is handed on whole,
        // and the attribute is looked up by the binding's name.
        ++fromFactory;
        return CreateFactoryDataBind(factory, element, GetName(), context);
    }
    Framework::IDataBind* CreateBindFromText(const QvoString& text, IDataContext* context) const override {
        ++fromText;
        return Framework::CreateDataBind(text, context);
    }
    // Connects the very bind stored under this name, so the collection must already be filled by
    // CreateBindings or CreateBindingValue.
    void EstablishBind(WCmnUI_Control* control, WBindCollection& binds) const override {
        control->ConnectProperty(GetName(), binds.Get(GetName()));
    }

    // The counters are mutable because the creation methods that raise them are const overrides.
    mutable int defaults = 0;
    mutable int fromFactory = 0;
    mutable int fromText = 0;
};

// Two common bindings of the framework for the life of a test.
class ControlsTest : public ::testing::Test {
protected:
    // The bindings are registered by address. They are fixture members, so they stay in place
    // until TearDown has removed them.
    void SetUp() override {
        WCmnUI_Control::AddCommonBinding(&enable);
        WCmnUI_Control::AddCommonBinding(&caption);
    }
    // Runs before the members are destroyed, so no pointer to them stays in the static list. The
    // empty node replaces a docker template set by a test, which would otherwise fill attributes
    // in the next one.
    void TearDown() override {
        WCmnUI_Control::RemoveCommonBinding(&enable);
        WCmnUI_Control::RemoveCommonBinding(&caption);
        WCmnUI_Control::SetXmlTemplate(L"docker", WXmlNode());
    }

    // Keeps the parsed document until the test ends, so the returned node does not outlive it. A
    // failed load is reported with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    WXmlNode Element(const wchar_t* xml) {
        documents.push_back(std::make_unique<WXmlDoc>());
        EXPECT_TRUE(documents.back()->LoadFromText(xml));
        return documents.back()->GetRootElement();
    }

    RecordingBinding enable{L"enable"};
    RecordingBinding caption{L"caption"};
    std::vector<std::unique_ptr<WXmlDoc>> documents;
};

// Uses plain TEST, not the fixture: the exact comparison below needs a common list that holds this
// one local binding.
TEST(ControlsWalk, WithNoHandlersOnlyTheCommonBindingsAreVisited) {
    EXPECT_EQ(GetControlBindingHandlers()[0], nullptr);
    RecordingBinding only(L"only");
    WCmnUI_Control::AddCommonBinding(&only);
    std::vector<const ControlBinding*> visited;
    IterateControlBindings([&](const ControlBinding* binding) { visited.push_back(binding); });
    // Must happen before the local binding goes out of scope, since the list holds its address.
    WCmnUI_Control::RemoveCommonBinding(&only);
    EXPECT_EQ(visited, (std::vector<const ControlBinding*>{&only}));
}

TEST_F(ControlsTest, WithoutAFactoryAMissingOrEmptyAttributeAsksForTheDefaultBind) {
    WBindCollection binds;
    enable.CreateBindingValue(nullptr, Element(L"<item/>"), nullptr, binds);
    // An empty attribute is treated like a missing one. This second bind takes the place of the
    // first under the same name.
    enable.CreateBindingValue(nullptr, Element(L"<item enable=''/>"), nullptr, binds);
    EXPECT_EQ(enable.defaults, 2);
    EXPECT_EQ(enable.fromText, 0);
    EXPECT_EQ(binds.Get(L"enable")->GetExpression(), L"default");
}

TEST_F(ControlsTest, WithoutAFactoryAnAttributeTextMakesTheBind) {
    WBindCollection binds;
    WXmlNode element = Element(L"<item/>");
    element.SetAttribute(L"caption", L"AppDS.Title");
    caption.CreateBindingValue(nullptr, element, nullptr, binds);
    EXPECT_EQ(caption.fromText, 1);
    EXPECT_EQ(binds.Get(L"caption")->GetExpression(), L"AppDS.Title");
}

TEST_F(ControlsTest, TheTemplateFillsOnlyMissingAttributesOnACopy) {
    // The template has both attributes and the element has its own caption, so the result must mix
    // them: T.Enable from the template, Mine.Caption from the element.
    WXmlNode templateElement = Element(L"<docker/>");
    templateElement.SetAttribute(L"enable", L"T.Enable");
    templateElement.SetAttribute(L"caption", L"T.Caption");
    WCmnUI_Control::SetXmlTemplate(L"docker", templateElement);
    WXmlNode element = Element(L"<docker/>");
    element.SetAttribute(L"caption", L"Mine.Caption");

    legacyDocker_ObjectData_factory factory(nullptr);
    WBindCollection binds;
    factory.CreateBindings(element, nullptr, binds);
    EXPECT_EQ(binds.Get(L"enable")->GetExpression(), L"T.Enable");
    EXPECT_EQ(binds.Get(L"caption")->GetExpression(), L"Mine.Caption");
    EXPECT_EQ(enable.fromFactory, 1);
    EXPECT_EQ(caption.fromFactory, 1);
    // The merge must not write into the caller's element, which still lacks the attribute it got
    // from the template.
    EXPECT_FALSE(element.HasAttribute(L"enable"));
}

TEST_F(ControlsTest, WithoutATemplateTheElementIsUsedAsItIs) {
    WXmlNode element = Element(L"<docker/>");
    element.SetAttribute(L"enable", L"Mine.Enable");
    legacyDocker_ObjectData_factory factory(nullptr);
    WBindCollection binds;
    factory.CreateBindings(element, nullptr, binds);
    EXPECT_EQ(binds.Get(L"enable")->GetExpression(), L"Mine.Enable");
    // With a factory, a missing attribute gives a bind with an empty expression, not the "default"
    // one: CreateBind is called here and CreateDefaultBind is not.
    EXPECT_EQ(binds.Get(L"caption")->GetExpression(), L"");
}

TEST_F(ControlsTest, TheFactoryFactoryMakesADefaultBindPerBinding) {
    legacyDocker_ObjectData_factoryfactory factoryFactory;
    EXPECT_STREQ(factoryFactory.Name(), L"legacyDocker_ObjectData");
    // Create returns a raw pointer that the caller owns.
    std::unique_ptr<IControlFactory> made(factoryFactory.Create(nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetControlTypeName(), L"legacyDocker_ObjectData");
    auto* factory = dynamic_cast<legacyDocker_ObjectData_factory*>(made.get());
    ASSERT_NE(factory, nullptr);
    // Two bindings are registered, so there are two default binds, and each binding was asked
    // once.
    EXPECT_EQ(factory->GetDefaultBinds().Size(), 2u);
    EXPECT_EQ(enable.defaults, 1);
    EXPECT_EQ(caption.defaults, 1);
}

TEST_F(ControlsTest, EstablishingConnectsEachBindingsBind) {
    legacyDocker_ObjectData_factory factory(nullptr);
    WBindCollection binds;
    factory.CreateBindings(Element(L"<docker/>"), nullptr, binds);
    // Declared after the collection and so destroyed before it; the control never outlives the
    // binds it is connected to.
    WCmnUI_Control control;
    factory.EstablishBindings(&control, binds);
    // Compares pointers: the control gets the collection's own bind, not a second one with equal
    // text.
    EXPECT_EQ(control.GetConnectedBind(L"enable"), binds.Get(L"enable"));
    EXPECT_EQ(control.GetConnectedBind(L"caption"), binds.Get(L"caption"));
    EXPECT_TRUE(factory.CreateControl(Element(L"<docker/>"), nullptr));
    EXPECT_EQ(factory.ControlsCreated(), 1);
}

// Counts its own destruction.
class CountedBind : public Framework::IDataBind {
public:
    explicit CountedBind(int& destroyed) : IDataBind(L"", nullptr), m_destroyed(destroyed) {}
    ~CountedBind() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

// Setting the same pointer again destroys nothing. A different bind under "x" destroys the first,
// which makes 1. "X" is a second entry, and the end of the scope destroys the two that remain,
// which makes 3.
TEST(ControlsBindCollection, AnOwningCollectionReplacesAndDestroysOnlyADifferentBind) {
    int destroyed = 0;
    {
        WBindCollection binds;
        auto* first = new CountedBind(destroyed);
        binds.Set(L"x", first);
        binds.Set(L"x", first);
        EXPECT_EQ(destroyed, 0);
        binds.Set(L"x", new CountedBind(destroyed));
        EXPECT_EQ(destroyed, 1);
        binds.Set(L"X", new CountedBind(destroyed));  // names compare exactly
        EXPECT_EQ(binds.Size(), 2u);
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(ControlsBindCollection, ANonOwningCollectionDestroysNothing) {
    int destroyed = 0;
    // These live on the stack, so a collection that deleted them would be an error. The count is
    // checked while both still exist, after the collection is gone.
    CountedBind a(destroyed), b(destroyed);
    {
        WBindCollection binds(false);
        binds.Set(L"x", &a);
        binds.Set(L"x", &b);
        EXPECT_EQ(binds.Get(L"x"), &b);
    }
    EXPECT_EQ(destroyed, 0);
}

}  // namespace
