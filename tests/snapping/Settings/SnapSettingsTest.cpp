/*
 * Tests the snapping settings from the page down to the flags they change. A page property goes
 * through the settings service, which passes the keys of the back end on to it and keeps other
 * keys itself; the back end then reads or writes the current snap access, here a fake with plain
 * fields. The service and the current access are shared by the process, so the fixture installs
 * the fake before it creates the back end and puts the former access back afterwards. The list of
 * snap kinds travels as a flat list of strings, three for each kind: text, icon and "1" or "0".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Binding/DataSourceAccess.h"
#include "Framework/DataContext.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnapRecords.h"
#include "snapping/SnappingPreferences.h"
#include "snapping/Settings/SnapSettingsAccess.h"
#include "snapping/Settings/SnapToObjectSettingsBEDS.h"
#include "snapping/Settings/SnapToObjectsSettingsDS.h"

namespace {

using Strings = std::vector<QvoString>;
namespace Keys = SnapConstants;

// One snap kind whose state is a plain field, so a test can see directly whether a write reached
// it.
struct FakeEntry final : CSnapPrefsInfo {
    FakeEntry(QvoString text, QvoString icon, bool on) : text(std::move(text)), icon(std::move(icon)), on(on) {}
    const QvoString& GetDescription() override { return text; }
    QvoString GetIconUri() override { return icon; }
    bool IsAvailable() override { return true; }
    int32_t GetPriority() override { return 0; }
    bool IsEnabled() override { return on; }
    void SetEnabled(bool enabled) override { on = enabled; }
    QvoString text, icon;
    bool on;
};

struct FakeAccess final : SnapSettings::IAccess {
    int GetGravityRadius() override { return radius; }
    void SetGravityRadius(int pixels) override { radius = pixels; }
    bool GetObjectSnapping() override { return objectSnapping; }
    void SetObjectSnapping(bool on) override { objectSnapping = on; }
    bool GetGravitySnap() override { return gravitySnap; }
    void SetGravitySnap(bool on) override { gravitySnap = on; }
    bool GetHighlightSnapNodes() override { return highlight; }
    void SetHighlightSnapNodes(bool on) override { highlight = on; }
    bool GetShowSnapScreenTip() override { return screenTip; }
    void SetShowSnapScreenTip(bool on) override { screenTip = on; }
    bool IsSnapToObjectsFeature() override { return feature; }
    std::vector<CSnapPrefsInfo*> GetModeEntries() override {
        std::vector<CSnapPrefsInfo*> list{nullptr};  // an empty entry is skipped
        // Hands out pointers into the vector, which stay valid only while no entry is added or
        // removed.
        for (FakeEntry& entry : entries) list.push_back(&entry);
        return list;
    }
    int radius = 10;
    bool objectSnapping = false, gravitySnap = false, highlight = true, screenTip = true, feature = false;
    // The states are mixed so that a write to the wrong entry shows, and one text has an
    // apostrophe, which must survive matching by text.
    std::vector<FakeEntry> entries{{L"Node", L"icon:node", true},
                                   {L"Object's centre", L"icon:centre", false},
                                   {L"Midpoint", L"icon:mid", true}};
};

class SnapSettings_ : public ::testing::Test {
protected:
    void SetUp() override {
        // SetAccess returns the access it replaces, which is kept for TearDown.
        previous = SnapSettings::SetAccess(&access);
        backend = Create<Settings::SnapToObjectSettingsBEDS>(backContext);
        page = Create<SnapToObjectsSettingsDS>(frontContext);
    }
    void TearDown() override {
        // This switch is a preference of its own and not a field of the fake, so a test's value
        // would outlive the fixture.
        QZPrefs::Gravity::SnapToPage.SetValue(false);
        // The fake is a member of the fixture, so the shared pointer has to leave it before the
        // fixture is destroyed.
        SnapSettings::SetAccess(previous);
    }
    template <typename T>
    T* Create(Framework::DataContext& context) {
        IDataSource* source = context.CreateDataSource(T::GetRegisteredName());
        // Null both when no source is created and when it has another type; the tests check the
        // pointer where that matters.
        return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
    }
    QvoString Get(const wchar_t* property) { return Binding::GetProperty(*page, property).value; }
    bool Set(const wchar_t* property, const wchar_t* text) { return Binding::SetProperty(*page, property, text).ok; }
    static Strings Texts(const WXmlNode& container) {
        Strings texts;
        for (const WXmlNode& item : container.GetChildren(L"itemData")) texts.push_back(item.GetAttribute(L"text"));
        return texts;
    }

    // Declared before the contexts, and so destroyed after them: sources that live in a context
    // never outlast the access they use.
    FakeAccess access;
    SnapSettings::IAccess* previous = nullptr;
    Framework::DataContext backContext{L"SettingsBackEnd", L"", nullptr};
    Framework::DataContext frontContext{L"SettingsFrontEnd", L"", nullptr};
    Settings::SnapToObjectSettingsBEDS* backend = nullptr;
    SnapToObjectsSettingsDS* page = nullptr;
};

TEST_F(SnapSettings_, TheBackEndReadsAndWritesEachKeyAndOffersItsInterface) {
    ASSERT_NE(backend, nullptr);
    EXPECT_NE(backend->GetReflectionTable()._GetType(L"SettingsInterface"), nullptr);
    access.radius = 14;
    access.gravitySnap = true;
    EXPECT_EQ(QvoUtils::any_cast<int>(backend->GetValue(Keys::GravityRadius)), 14);
    EXPECT_TRUE(QvoUtils::any_cast<bool>(backend->GetValue(Keys::GravityOn)));
    EXPECT_FALSE(QvoUtils::any_cast<bool>(backend->GetValue(Keys::SnapToObjectSnappingFeature)));
    // Three kinds give nine strings; the null entry at the head of the fake's list adds none.
    EXPECT_EQ(QvoUtils::any_cast<Strings>(backend->GetValue(Keys::SnapPrefsInfoList)),
              (Strings{L"Node", L"icon:node", L"1", L"Object's centre", L"icon:centre", L"0", L"Midpoint", L"icon:mid", L"1"}));
    // An unknown key is answered with an empty value and not with an exception.
    EXPECT_FALSE(backend->GetValue(L"QZCoreSettings_Unknown").has_value());

    EXPECT_TRUE(backend->SetValue(Keys::GravityRadius, 20));
    EXPECT_TRUE(backend->SetValue(Keys::HighlightSnapNodes, false));
    EXPECT_TRUE(backend->SetValue(Keys::ShowSnapScreenTip, false));
    EXPECT_TRUE(backend->SetValue(Keys::SnapToPage, true));
    EXPECT_EQ(access.radius, 20);
    EXPECT_FALSE(access.highlight);
    EXPECT_FALSE(access.screenTip);
    EXPECT_TRUE(QZPrefs::Gravity::SnapToPage.GetValue());
    // The arrangement can be read but not written, and is refused in the same way as an unknown
    // key.
    EXPECT_FALSE(backend->SetValue(Keys::SnapToObjectSnappingFeature, true));
    EXPECT_FALSE(backend->SetValue(L"QZCoreSettings_Unknown", true));
    // The back end casts to the key's exact type, so a bool for an int throws. The service refuses
    // a wrong type with false instead.
    EXPECT_THROW(backend->SetValue(Keys::GravityRadius, true), std::bad_any_cast);

    SnapSettings::SetAccess(nullptr);  // no application: nothing to answer
    // Clearing the access does not have to leave none in place, so the checks run only when there
    // really is none.
    if (!SnapSettings::GetAccess()) {
        EXPECT_FALSE(backend->GetValue(Keys::GravityRadius).has_value());
        EXPECT_FALSE(backend->SetValue(Keys::GravityRadius, 5));
    }
}

TEST_F(SnapSettings_, AStyleSetsTheKeysItGivesAsTheirTextsRead) {
    // Called for its side effect: a style can set a key only once it is registered.
    Settings::SettingsService::Instance().Get(Keys::GravityRadius, nullptr);  // the keys are registered
    Styles::Style style(L"settings");
    style.SetProperty(Keys::GravityRadius, L"17");
    style.SetProperty(Keys::HighlightSnapNodes, L"0");
    // Each string follows its length in angle brackets: "Node" of length 4, an empty icon of
    // length 0 and "0" of length 1. That makes one triple, which switches Node off.
    style.SetProperty(Keys::SnapPrefsInfoList, L"<4>Node<0><1>0");
    EXPECT_TRUE(backend->ApplyStyle(style));
    EXPECT_EQ(access.radius, 17);
    EXPECT_FALSE(access.highlight);
    EXPECT_FALSE(access.entries[0].on);
    Styles::Style refused(L"settings");
    refused.SetProperty(Keys::GravityRadius, L"seventeen");
    refused.SetProperty(Keys::SnapToObjectSnappingFeature, L"1");
    refused.SetProperty(L"QZCoreSettings_Unknown", L"1");
    // The style holds a text that is not a number, a read-only key and an unknown key. It reports
    // failure, and the radius keeps the 17 set before.
    EXPECT_FALSE(backend->ApplyStyle(refused));
    EXPECT_EQ(access.radius, 17);
}

TEST_F(SnapSettings_, GravityOnStandsForTheFlagTheArrangementUses) {
    for (bool feature : {false, true}) {
        SCOPED_TRACE(feature);
        access.feature = feature;
        // Both flags start off, so the one that is on afterwards must be the one this write chose:
        // object snapping when the feature is on, gravity snapping when it is off.
        access.gravitySnap = access.objectSnapping = false;
        EXPECT_TRUE(backend->SetValue(Keys::GravityOn, true));
        EXPECT_EQ(access.objectSnapping, feature);
        EXPECT_EQ(access.gravitySnap, !feature);
        EXPECT_TRUE(QvoUtils::any_cast<bool>(backend->GetValue(Keys::GravityOn)));
    }
}

TEST_F(SnapSettings_, WritingTheModeListMatchesWholeTriplesByTextOnly) {
    // "1 " is not "1"; the unknown text is skipped; the broken tail names no state.
    EXPECT_TRUE(backend->SetValue(Keys::SnapPrefsInfoList,
                                  Strings{L"Node", L"other icon", L"1 ", L"Nothing", L"x", L"1",
                                          L"Object's centre", L"", L"1", L"Midpoint", L"icon:mid"}));
    // The list has eleven strings, three whole triples and two left over. Node gets "1 ", which is
    // not exactly "1", and goes off; the centre is matched despite its empty icon and goes on;
    // Midpoint has no state string and keeps its own.
    EXPECT_FALSE(access.entries[0].on);
    EXPECT_TRUE(access.entries[1].on);
    EXPECT_TRUE(access.entries[2].on);
    // The icon in a triple is neither compared nor stored.
    EXPECT_EQ(access.entries[0].icon, L"icon:node");
}

TEST_F(SnapSettings_, TheServiceRoutesBackEndKeysKeepsOthersAndAnnouncesThePageProperties) {
    Settings::SettingsService& service = Settings::SettingsService::Instance();
    EXPECT_TRUE(service.Set(Keys::GravityRadius, 12, nullptr));
    EXPECT_EQ(access.radius, 12);
    EXPECT_EQ(QvoUtils::any_cast<int>(service.Get(Keys::GravityRadius, nullptr)), 12);
    // The text "12" is not converted here; turning text into a key's type is left to
    // ValueFromText.
    EXPECT_FALSE(service.Set(Keys::GravityRadius, QvoString(L"12"), nullptr));  // not the key's type
    EXPECT_FALSE(service.Set(Keys::SnapToObjectSnappingFeature, true, nullptr));

    // A key the back end does not know is kept by the service itself and is gone after Reset,
    // which also keeps it out of later tests.
    const QvoString own = L"SnapSettingsTest_OwnKey";
    EXPECT_TRUE(service.Set(own, 5, nullptr));
    EXPECT_EQ(QvoUtils::any_cast<int>(service.Get(own, nullptr)), 5);
    service.Reset(own);
    EXPECT_FALSE(service.Get(own, nullptr).has_value());

    EXPECT_EQ(QvoUtils::any_cast<Strings>(service.ValueFromText(Keys::SnapPrefsInfoList, L"<1>a")), Strings{L"a"});
    EXPECT_FALSE(service.ValueFromText(Keys::GravityRadius, L"ten").has_value());

    const auto& announced = service.GetAnnouncements();
    auto has = [&](const wchar_t* property) {
        // Counts exact pairs of source and property, so the same property announced for another
        // source does not count.
        return std::count(announced.begin(), announced.end(), std::make_pair(QvoString(L"SnapToObjectsSettingsDS"), QvoString(property)));
    };
    EXPECT_EQ(has(L"GravityRadius"), 1);
    EXPECT_EQ(has(L"CheckedSnapItems"), 1);
    // The page's table does hold SettingsInterface, as the next check shows, but it is not
    // announced as a property.
    EXPECT_EQ(has(L"SettingsInterface"), 0);
    EXPECT_NE(page->GetReflectionTable()._GetType(L"SettingsInterface"), nullptr);
}

TEST_F(SnapSettings_, ThePageReadsAndWritesTheSwitchesThroughTheService) {
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Get(L"GravityOn"), L"0");
    EXPECT_TRUE(Set(L"GravityOn", L"1"));
    EXPECT_TRUE(access.gravitySnap);
    EXPECT_EQ(Get(L"GravityOn"), L"1");
    EXPECT_TRUE(Set(L"SnapToPage", L"1"));
    EXPECT_TRUE(QZPrefs::Gravity::SnapToPage.GetValue());
    EXPECT_TRUE(Set(L"HighlightSnapNodes", L"0"));
    // The screen tip's availability follows the highlight switch and cannot be written itself. Its
    // change is therefore announced in the same log entry as the switch, and the refused write
    // adds no entry.
    EXPECT_EQ(Get(L"EnableShowScreenTip"), L"0");
    EXPECT_FALSE(Set(L"EnableShowScreenTip", L"1"));  // read only
    EXPECT_EQ(page->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"GravityOn", L"SnapToPage", L"HighlightSnapNodes,EnableShowScreenTip"}));
    EXPECT_EQ(Get(L"MinGravityRadius"), L"3");
    EXPECT_EQ(Get(L"MaxGravityRadius"), L"35");
    EXPECT_EQ(page->GetGravityRadiusIncrement(), (WUnitValuePair{1.0, L"px"}));
}

TEST_F(SnapSettings_, TheRadiusIsRoundedHalfAwayFromZeroAndKeptWithinItsRange) {
    // Rounding comes before limiting to 3 to 35: 7.5 becomes 8 and 7.49 becomes 7, while −7.5
    // becomes −8 and is then raised to 3, and 50 is lowered to 35.
    const std::pair<double, int> cases[] = {{7.5, 8}, {7.49, 7}, {3, 3}, {35, 35}, {-7.5, 3}, {0, 3}, {50, 35}};
    for (const auto& [written, stored] : cases) {
        SCOPED_TRACE(written);
        page->SetGravityRadius(written);
        EXPECT_EQ(access.radius, stored);
        // The page must read back the stored whole number and not the value written to it.
        EXPECT_EQ(page->GetGravityRadius(), stored);
    }
}

TEST_F(SnapSettings_, TheModeListShowsTheSnapKindsAndWritesTheirChecks) {
    EXPECT_EQ(Texts(page->GetSnapItems()), (Strings{L"Node", L"Object's centre", L"Midpoint"}));
    EXPECT_EQ(page->GetSnapItems().GetFirstChild().GetAttribute(L"icon"), L"icon:node");
    EXPECT_EQ(Texts(page->GetCheckedSnapItems()), (Strings{L"Node", L"Midpoint"}));

    // A container holding only the item whose text has an apostrophe.
    WXmlNode chosen = WXmlDoc::FromText(L"<container/>").GetRootElement();
    // The written container is the complete selection: kinds that are not in it are switched off,
    // so Node and Midpoint go off as the centre goes on.
    chosen.AppendCopy(page->GetSnapItems().GetChildren()[1]);
    // Cleared so that the log checked below holds just what this one write announces.
    page->ClearPropertyChangeLog();
    page->SetCheckedSnapItems(chosen);
    EXPECT_FALSE(access.entries[0].on);
    EXPECT_TRUE(access.entries[1].on);
    EXPECT_FALSE(access.entries[2].on);
    EXPECT_EQ(Texts(page->GetCheckedSnapItems()), Strings{L"Object's centre"});
    EXPECT_EQ(page->GetPropertyChangeLog(), std::vector<QvoString>{L"CheckedSnapItems"});

    EXPECT_TRUE(Binding::InvokeCommand(*page, L"OnSelectAll").ok);
    for (const FakeEntry& entry : access.entries) EXPECT_TRUE(entry.on) << entry.text.ToUtf8();
    EXPECT_TRUE(Binding::InvokeCommand(*page, L"OnDeselectAll").ok);
    for (const FakeEntry& entry : access.entries) EXPECT_FALSE(entry.on) << entry.text.ToUtf8();
    // Selecting and deselecting write the whole list back, and the icons must come through
    // unchanged.
    EXPECT_EQ(access.entries[1].icon, L"icon:centre");
    page->SetCheckedSnapItems(WXmlNode());  // not a node: nothing happens
    EXPECT_FALSE(access.entries[0].on);
}

// Answers every key with a value of the wrong type.
struct WrongTypeService final : Settings::ISettingsService {
    QvoUtils::Any Get(const Settings::SettingKey&, IDataSource*) override { return QvoString(L"wrong"); }
    bool Set(const Settings::SettingKey& key, const QvoUtils::Any&, IDataContext*) override {
        // Writes are recorded and reported as successful, and resets are recorded too, so a test
        // can see which keys the page touched.
        sets.push_back(key);
        return true;
    }
    void Reset(const Settings::SettingKey& key) override { resets.push_back(key); }
    void Announce(const QvoString&, const QvoString&) override {}
    Strings sets, resets;
};

TEST_F(SnapSettings_, ValuesOfTheWrongTypeAreResetAndReadAsTheDefaults) {
    WrongTypeService wrong;
    // The page reads through its context, so a service given to that context takes the place of
    // the shared one for this page.
    Settings::ProvideSettingsService(&frontContext, &wrong);
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"GravityOn", L"0"}, {L"HighlightSnapNodes", L"1"}, {L"ShowSnapScreenTip", L"1"},
        {L"SnapToPage", L"0"}, {L"GravityRadius", L"10"}};
    // Each read meets a string where a bool or an int is expected. The page must reset the key and
    // show its default, which is on for some switches and off for others.
    for (const auto& [property, value] : cases) EXPECT_EQ(Get(property), value) << QvoString(property).ToUtf8();
    EXPECT_TRUE(page->GetSnapItems().GetChildren().empty());
    // One reset for each read, in the order of the reads, so this list follows the order of the
    // cases and ends with the snap items.
    EXPECT_EQ(wrong.resets, (Strings{Keys::GravityOn, Keys::HighlightSnapNodes, Keys::ShowSnapScreenTip, Keys::SnapToPage,
                                     Keys::GravityRadius, Keys::SnapPrefsInfoList}));
    // The service is a local, so it is withdrawn before it goes out of scope; the context outlives
    // the test body.
    Settings::ProvideSettingsService(&frontContext, nullptr);
}

}  // namespace
