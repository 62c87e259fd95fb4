/*
 * Checks how control bindings connect a frame manager's members to named data binds. A fake
 * manager hands out recording members by id, the test fills a bind collection by name, and each
 * binding then looks up its bind and passes it to the matching member. Further tests cover a name
 * absent from the collection and a default bind that gives up its value once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/ViewItemControlBindings.h"

namespace {

// Stands in for a real member and keeps what it was given, so a test can compare the bind pointer
// and the sequence of update flags.
struct RecordingMember : IMavikBinding {
    Framework::IDataBind* bound = nullptr;
    std::vector<bool> updates;
    void EstablishBind(Framework::IDataBind* bind) override { bound = bind; }
    void Update(bool flag) override { updates.push_back(flag); }
};

struct FakeFrameMgr : IViewFrameMgrBindings {
    RecordingMember document, viewDS;
    IMavikBinding* GetBindingMember(std::uint32_t id) override {
        // An id other than these two yields null.
        return id == DocumentMember ? &document : id == ViewDSMember ? &viewDS : nullptr;
    }
};

// Needs a walk of at least two bindings, since it steps back two from the end.
std::vector<const ControlBinding*> OwnBindings() {
    std::vector<const ControlBinding*> seen;
    IterateViewItemControlBindings([&](const ControlBinding* b) { seen.push_back(b); });
    // The framework's common bindings come first; the table's two close the walk.
    return {seen.end() - 2, seen.end()};
}

TEST(ViewItemControlBindingsTest, IteratingTwiceYieldsTheSameTwoBindings) {
    auto first = OwnBindings();
    auto second = OwnBindings();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_STREQ(first[0]->GetName(), L"document");
    EXPECT_STREQ(first[1]->GetName(), L"viewDS");
    // This compares pointers, so both walks must yield the same binding objects and not equal
    // copies.
    EXPECT_EQ(first, second);
}

TEST(ViewItemControlBindingsTest, EstablishConnectsTheOwnersMember) {
    FakeFrameMgr mgr;
    WBindCollection binds;
    // The collection must be filled first, because EstablishBind looks its bind up by name and
    // throws when it is absent.
    for (const ControlBinding* b : OwnBindings()) binds.Set(b->GetName(), b->CreateDefaultBind(nullptr));
    for (const ControlBinding* b : OwnBindings()) {
        b->EstablishBind(&mgr, binds);
        b->Update(&mgr, true);
    }
    EXPECT_EQ(mgr.document.bound, binds.Get(L"document"));
    EXPECT_EQ(mgr.viewDS.bound, binds.Get(L"viewDS"));
    EXPECT_EQ(mgr.document.updates, std::vector<bool>{true});
}

TEST(ViewItemControlBindingsTest, MissingBindThrowsWithItsName) {
    FakeFrameMgr mgr;
    WBindCollection binds;
    try {
        OwnBindings()[1]->EstablishBind(&mgr, binds);
        FAIL() << "no exception";
    } catch (const WCmnUI_Exception& e) {
        EXPECT_EQ(e.Message(), L"Binding not found viewDS property.");
        EXPECT_EQ(e.Source(), L"WBindCollection::GetBind()");
    }
    // The lookup fails before the member is touched, so nothing was bound.
    EXPECT_EQ(mgr.viewDS.bound, nullptr);
}

TEST(ViewItemControlBindingsTest, DefaultBindAnswersTheValueOnce) {
    using Prop = ControlPropT<IViewFrameMgrBindings, QvoUtils::Any>;
    std::unique_ptr<Prop> prop(Prop::Create(L"document", 0, QvoUtils::Any(5)));
    ASSERT_NE(prop, nullptr);
    std::unique_ptr<Framework::IDataBind> bind(prop->CreateDefaultBind(nullptr));
    auto* constant = dynamic_cast<Framework::WOneTimeConstantBind<QvoUtils::Any>*>(bind.get());
    ASSERT_NE(constant, nullptr);
    EXPECT_EQ(QvoUtils::any_cast<int>(constant->GetConstantCopy()), 5);
    // The first copy took the 5 out, so a second request finds an empty value.
    EXPECT_FALSE(constant->GetConstantCopy().has_value());

    std::unique_ptr<Prop> empty(Prop::Create(L"viewDS", 1, QvoUtils::Any()));
    EXPECT_FALSE(empty->Value().has_value());
}

}  // namespace
