#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "BindingTestSources.h"
#include "Binding/DataSourceAccess.h"

namespace BindingTestNames {
class NamespacedDS : public DataSource<NamespacedDS> {};
}  // namespace BindingTestNames

// Outside an anonymous namespace: registered names are the demangled class names.
namespace RegistrarTest {

class PlainDS : public DataSource<PlainDS> {
public:
    PlainDS() { AddPostConstructCallback([this] { ++postConstructed; }); }
    int postConstructed = 0;
};

class LiteralDS : public DataSource<LiteralDS> {
public:
    static const wchar_t* GetRegisteredName() { return L"LiteralNameDS"; }
};

class ListeningDS : public DataSourceListener<ListeningDS> {};

class WatcherDS : public DataSourceListener<WatcherDS> {
public:
    int seen = 0;
    void OnToggle() { ++seen; }
};

}  // namespace RegistrarTest

namespace {

using BindingTest::RecordingProvider;
using namespace RegistrarTest;

// A context answering lookups from a provider's list.
class ListContext : public IDataContext {
public:
    explicit ListContext(RecordingProvider& p) : provider(p) {}
    QvoString GetName() const override { return L"frame"; }
    IDataSource* FindDataSource(const QvoString& name) override { return provider.GetDataSource(name); }
    IDataSourceProvider* GetDataSourceProvider() override { return &provider; }
    IDataContext* CreateChildDataContext(const QvoString&, const QvoString&) override { return nullptr; }
    bool AddDataSource(IDataSource*) override { return false; }
    RecordingProvider& provider;
};

TEST(DataSourceRegistrarTest, FactoryIsKnownWhileItLives) {
    auto& registrar = IDataSourceRegistrar::GetInstance();
    {
        DataSourceFactory<PlainDS> factory(L"frame");
        EXPECT_EQ(registrar.FindFactory(L"RegistrarTest::PlainDS"), &factory);
        EXPECT_STREQ(factory.GetContextName(), L"frame");
    }
    EXPECT_EQ(registrar.FindFactory(L"RegistrarTest::PlainDS"), nullptr);
}

TEST(DataSourceRegistrarTest, SecondFactoryOfANameIsRefused) {
    auto& registrar = IDataSourceRegistrar::GetInstance();
    DataSourceFactory<PlainDS> first(L"frame");
    DataSourceFactory<PlainDS> second(L"sdiDoc");
    EXPECT_EQ(registrar.FindFactory(L"RegistrarTest::PlainDS"), &first);
}

TEST(DataSourceRegistrarTest, CreateHandsOverProviderNameAndPostConstructs) {
    DataSourceFactory<PlainDS> factory(L"frame");
    RecordingProvider provider;
    std::unique_ptr<IDataSource> created(IDataSourceRegistrar::GetInstance().CreateDataSource(L"RegistrarTest::PlainDS", &provider));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetDataSourceProvider(), &provider);
    EXPECT_EQ(created->GetDataSourceName(), L"RegistrarTest::PlainDS");
    auto* plain = dynamic_cast<PlainDS*>(created->GetDataSourceBase());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->postConstructed, 1);
}

TEST(DataSourceRegistrarTest, UnknownNameCreatesNothing) {
    RecordingProvider provider;
    EXPECT_EQ(IDataSourceRegistrar::GetInstance().CreateDataSource(L"NoSuchDS", &provider), nullptr);
}

TEST(DataSourceRegistrarTest, ListenerPartGetsTheProviderToo) {
    DataSourceFactory<ListeningDS> factory(L"frame");
    RecordingProvider provider;
    std::unique_ptr<IDataSource> created(factory.Create(&provider));
    auto* listening = dynamic_cast<ListeningDS*>(created->GetDataSourceBase());
    ASSERT_NE(listening, nullptr);
    EXPECT_EQ(listening->GetListenerProvider(), &provider);
}

TEST(DataSourceRegistrarTest, RegisteredNamesKeepNamespacesAndLiterals) {
    DataSourceFactory<BindingTestNames::NamespacedDS> namespaced(L"frame");
    DataSourceFactory<LiteralDS> literal(L"frame");
    EXPECT_STREQ(namespaced.GetName(), L"BindingTestNames::NamespacedDS");
    EXPECT_STREQ(literal.GetName(), L"LiteralNameDS");
    // Computed once: the same text object every time.
    EXPECT_EQ(namespaced.GetName(), namespaced.GetName());
}

TEST(DataSourceRegistrarTest, NameIsTheSameObjectFromTwoThreads) {
    struct RacedDS : DataSource<RacedDS> {};
    const wchar_t* a = nullptr;
    const wchar_t* b = nullptr;
    std::thread t1([&] { a = Binding::RegisteredClassName<RacedDS>(); });
    std::thread t2([&] { b = Binding::RegisteredClassName<RacedDS>(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
}

TEST(DataSourceRegistrarTest, GetExistingAsksTheProviderOnlyWhenTheFactoryAnswersIt) {
    DataSourceFactory<PlainDS> answering(L"frame", ExistingLookup::Yes);
    DataSourceFactory<LiteralDS> silent(L"frame");
    RecordingProvider provider;
    PlainDS plain;
    plain.SetDataSourceName(L"RegistrarTest::PlainDS");
    LiteralDS literal;
    literal.SetDataSourceName(L"LiteralNameDS");
    provider.sources = {&plain, &literal};
    EXPECT_EQ(answering.GetExisting(&provider), static_cast<IDataSourceBase*>(&plain));
    EXPECT_EQ(silent.GetExisting(&provider), nullptr);
    EXPECT_EQ(answering.GetExisting(nullptr), nullptr);
    provider.sources.clear();
    EXPECT_EQ(answering.GetExisting(&provider), nullptr);
}

TEST(DataSourceRegistrarTest, FindDataSourceReachesTheEnclosingObjectOrNull) {
    RecordingProvider provider;
    ListContext context(provider);
    PlainDS plain;
    EXPECT_EQ(FindDataSource<PlainDS>(&context), nullptr);  // not in the context: null, not an error
    provider.sources = {&plain};
    EXPECT_EQ(FindDataSource<PlainDS>(&context), &plain);
    EXPECT_EQ(FindDataSource<PlainDS>(nullptr), nullptr);
}

TEST(DataSourceNotificationTest, NoticesReachProviderLogAndListeners) {
    RecordingProvider provider;
    PlainDS source;
    source.SetDataSourceProvider(&provider);
    source.SetDataSourceName(L"WViewCommandsTestDS");

    WatcherDS watcher;
    EXPECT_TRUE(watcher.AddDataListener(L"WViewCommandsTestDS", L"TogglePageSorterView",
                                        DataListener::Handler::FromMember(&watcher, &WatcherDS::OnToggle)));
    // The same registration again is kept once.
    watcher.AddDataListener(L"WViewCommandsTestDS", L"TogglePageSorterView",
                            DataListener::Handler::FromMember(&watcher, &WatcherDS::OnToggle));
    EXPECT_EQ(watcher.DataListenerCount(), 1u);

    source.NotifyPropertyChanged(L"IsInPageSorterView,TogglePageSorterView");
    source.NotifyPropertyChanged(L"FindEnabled");

    ASSERT_EQ(source.GetPropertyChangeLog().size(), 2u);
    EXPECT_EQ(source.GetPropertyChangeLog()[0], L"IsInPageSorterView,TogglePageSorterView");
    EXPECT_EQ(provider.notices.size(), 2u);
    EXPECT_EQ(provider.notices[1], L"WViewCommandsTestDS:FindEnabled");
    EXPECT_EQ(watcher.seen, 1);

    watcher.DisconnectFromDatasource();
    source.NotifyPropertyChanged(L"TogglePageSorterView");
    EXPECT_EQ(watcher.seen, 1);
}

TEST(DataSourceNotificationTest, DestroyedListenerHearsNothing) {
    PlainDS source;
    source.SetDataSourceName(L"GoneWatchDS");
    // The handler's target outlives the listener that registered it.
    struct Counter {
        int heard = 0;
        void Hit() { ++heard; }
    } gone;
    WatcherDS staying;
    staying.AddDataListener(L"GoneWatchDS", L"A", DataListener::Handler::FromMember(&staying, &WatcherDS::OnToggle));
    {
        WatcherDS watcher;
        watcher.AddDataListener(L"GoneWatchDS", L"A", DataListener::Handler::FromMember(&gone, &Counter::Hit));
    }
    source.NotifyPropertyChanged(L"A");
    EXPECT_EQ(gone.heard, 0);
    EXPECT_EQ(staying.seen, 1);
}

TEST(DataSourceNotificationTest, UnnamedSourceReportsItsClassName) {
    PlainDS source;
    EXPECT_EQ(source.GetDataSourceName(), L"RegistrarTest::PlainDS");
}

}  // namespace
