/*
 * Pins down the preference catalogue: which manager holds a key, what default a fresh installation
 * gives it and how many objects a section contains. The parameterised cases run against
 * preferences read without a file in a temporary home, then look their key up in the application,
 * box and document managers in turn. The count test walks the objects of all three managers and
 * groups them by section, so adding a preference to a listed section means changing its table. The
 * remaining tests check derived values: the margin defaults, the save option record and the hidden
 * cloud environment.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <map>

#include "AppFrameWork/QZApp/AppPreferences.h"
#include "Preferences/PrefObject.h"
#include "cloud/CloudPreferences.h"
#include "datasources/Preferences/StepRepeatPreferences.h"
#include "platform/Utilities/TempHome.h"
#include "services/Preferences/PreferencesHost.h"
#include "services/Preferences/WPreferences.h"
#include "snapping/SnappingPreferences.h"
#include "Math/Units.h"

namespace {

// Hidden is no fourth manager: it marks keys of the application manager that are flagged secret.
enum class Store { App, Box, Doc, Hidden };

// Which manager holds the key, or nothing.
std::optional<Store> StoreOf(const QvoString& key) {
    // The application manager is asked first, so a key present in several managers would be
    // reported for the first one that finds it.
    if (CAppPrefManager::GetInstance().FindObject(key))
        return CAppPrefManager::GetInstance().IsSecret(key) ? Store::Hidden : Store::App;
    if (CBoxPrefManager::GetInstance().FindObject(key)) return Store::Box;
    if (CDocPrefManager::GetInstance().FindObject(key)) return Store::Doc;
    // An empty optional equals no Store value, so a missing key already fails the store assertion.
    return std::nullopt;
}

// The stored text of the key's current value (hidden ones read directly).
QvoString TextOf(const QvoString& key) {
    for (CPrefManager* manager : std::initializer_list<CPrefManager*>{&CAppPrefManager::GetInstance(), &CBoxPrefManager::GetInstance(),
                                                                       &CDocPrefManager::GetInstance()}) {
        // GetValueText refuses hidden keys, as the last test shows, so the entry is taken from the
        // store itself.
        const QvoPref::Entry* entry = manager->GetStore().FindEntry(key);
        // An unset entry is shown by its default, not by its current value, and the entry's own
        // conversion makes the text.
        if (entry) return entry->conversion->ToText(entry->unset ? entry->defaultValue : entry->current);
    }
    // Text that none of the sampled defaults uses, so a missing key cannot pass as a match.
    return L"<missing>";
}

// Goes through the registered objects of all three managers, whether or not a value was ever
// stored. Sections are merged by name across managers: "Options - Gravity" has objects in both the
// application and the document manager, and they share one count.
std::map<QvoString, int> CountPerSection() {
    std::map<QvoString, int> counts;
    for (CPrefManager* manager : std::initializer_list<CPrefManager*>{&CAppPrefManager::GetInstance(), &CBoxPrefManager::GetInstance(),
                                                                       &CDocPrefManager::GetInstance()}) {
        for (QvoPref::IAppPrefObject* object : manager->GetObjects()) {
            const QvoString key = object->GetKey();
            // The section is all that stands before the last slash, so "Options -
            // Gravity/LineType" counts for "Options - Gravity". A section met for the first time
            // starts from zero.
            ++counts[key.Left(key.ReverseFind(L'/'))];
        }
    }
    return counts;
}

// One expectation: the full key with its section, the store that must hold it and the default as
// stored text, not as a typed value.
struct CatalogueCase {
    const wchar_t* key;
    Store store;
    const wchar_t* defaultText;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CatalogueCase. Without it a failing case would be printed as raw bytes instead of its key.
inline void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << QvoString(c.key).ToUtf8(); }

class PreferenceCatalogueTest : public ::testing::TestWithParam<CatalogueCase> {
protected:
    // A fresh installation: no preferences file yet.
    void SetUp() override { ReadPreferences(nullptr); }
    // The managers are singletons and outlive the test. Their storage is detached here, before the
    // home member is destroyed, so that none of them keeps using storage set up for this temporary
    // home.
    void TearDown() override {
        CAppPrefManager::GetInstance().SetStorage(nullptr);
        CBoxPrefManager::GetInstance().SetStorage(nullptr);
        CDocPrefManager::GetInstance().SetStorage(nullptr);
    }
    TempHome home;
};

// The store is asserted first, so a key in the wrong manager stops the case before its text is
// compared.
TEST_P(PreferenceCatalogueTest, AFreshInstallationHasTheDefault) {
    const CatalogueCase& c = GetParam();
    ASSERT_EQ(StoreOf(c.key), c.store) << QvoString(c.key).ToUtf8();
    EXPECT_EQ(TextOf(c.key), QvoString(c.defaultText)) << QvoString(c.key).ToUtf8();
}

// Defaults are written in their stored form: switches and numbers as decimal digits, the file
// lists as the text of an empty JSON object. 2147483647 is the largest signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Sample, PreferenceCatalogueTest,
    ::testing::Values(
        CatalogueCase{L"AssetManagerOpen/FirstOpen", Store::App, L"1"},
        CatalogueCase{L"Bitmaps/KeepBitmapTransformsAfterEdit", Store::App, L"1"},
        CatalogueCase{L"Cloud/Ryx", Store::Hidden, L"PROD"},
        CatalogueCase{L"Cradlet/DefaultDropActionEmptyContainer", Store::App, L"2"},
        CatalogueCase{L"Cradlet/EditDisplayWithPageContext", Store::App, L"1"},
        CatalogueCase{L"CreateNewDocment/FirstTime", Store::Box, L"1"},
        CatalogueCase{L"Editing/DupOffsetPrompt", Store::App, L"1"},
        CatalogueCase{L"Effects/DialogAutoPreviewMode", Store::App, L"0"},
        CatalogueCase{L"FindFileList/List", Store::App, L"{}"},
        CatalogueCase{L"ImageResample/NoiseReduction", Store::App, L"-1"},
        CatalogueCase{L"ImageResample/ResampleMode", Store::App, L"0"},
        CatalogueCase{L"New Documents Settings Dialog/UseDefaultPresetOnLaunch", Store::App, L"1"},
        CatalogueCase{L"Options - Gravity/SnapToPage", Store::App, L"0"},
        CatalogueCase{L"Options - Gravity/Alignment Guides Snap to Margins Only", Store::App, L"1"},
        CatalogueCase{L"Options - Gravity/Alignment Guides Color", Store::App, L"5,223,215,251,0,0"},
        CatalogueCase{L"Options - Gravity/DynamicGuidesColor", Store::App, L"5,102,153,255,0,0"},
        CatalogueCase{L"Options - Gravity/Generate Parallel Guides", Store::App, L"1"},
        CatalogueCase{L"Options - Gravity/LineType", Store::App, L"2"},
        CatalogueCase{L"Options - Gravity/Alignment Guides Margins Lock Ratio", Store::Doc, L"1"},
        CatalogueCase{L"Options - Gravity/Alignment Guides Margins - i", Store::Doc, L"50800"},
        CatalogueCase{L"Options - Gravity/Alignment Guides Margins Y - m", Store::Doc, L"50000"},
        CatalogueCase{L"QZCore/SavingAsOldFormatOptions", Store::App, L"0000000000"},
        CatalogueCase{L"QZDoc Pref Settings/KeepDesktopObjectsOnLayer", Store::App, L"1"},
        CatalogueCase{L"StepRepeat/NumCopies", Store::App, L"2"},
        CatalogueCase{L"StepRepeat/DistanceX", Store::App, L"2147483647"},
        CatalogueCase{L"StepRepeat/DirectionY", Store::App, L"0"},
        CatalogueCase{L"Styles/RepairStylesOnOpen", Store::App, L"0"},
        CatalogueCase{L"Symmetry/DefaultDropAction", Store::App, L"0"},
        CatalogueCase{L"Text Engine/SavingTextAsOldFormatOptions", Store::App, L"0000000000"},
        CatalogueCase{L"Text Options/LinkFrameShowCorners", Store::App, L"0"},
        CatalogueCase{L"Text Options/LinkFrameShowExtendedFrame", Store::App, L"1"},
        CatalogueCase{L"Warnings/ShowLeaveDataOnClipboardDialog", Store::App, L"0"},
        CatalogueCase{L"Warnings/LeaveDataOnClipboardByDefault", Store::App, L"1"},
        CatalogueCase{L"Zoom Tool/MouseWheelBehavior", Store::App, L"1"}));

TEST(PreferenceCatalogueCountTest, EverySectionHasItsObjects) {
    std::map<QvoString, int> counts = CountPerSection();
    // "Cloud" has twelve objects: the environment sampled above and the eleven deployment settings
    // of the cloud client. Together the rows must give 59 + 1 + 1 + 11 = 72.
    const std::map<QvoString, int> expected{
        {L"AssetManagerOpen", 1}, {L"Bitmaps", 1}, {L"Cloud", 12}, {L"Cradlet", 3}, {L"CreateNewDocment", 1},
        {L"Editing", 1}, {L"Effects", 1}, {L"FindFileList", 1}, {L"ImageResample", 2},
        {L"New Documents Settings Dialog", 2}, {L"Options - Gravity", 28}, {L"QZCore", 2},
        {L"QZDoc Pref Settings", 1}, {L"StepRepeat", 7}, {L"Styles", 1}, {L"Symmetry", 2}, {L"Text Engine", 1},
        {L"Text Options", 2}, {L"Warnings", 2}, {L"Zoom Tool", 1}};
    int total = 0;
    for (const auto& [section, count] : expected) {
        // Indexing creates a missing section with count 0, so its absence is reported as an
        // ordinary mismatch with the section's name.
        EXPECT_EQ(counts[section], count) << section.ToUtf8();
        total += counts[section];
    }
    // The catalogue's 59, the component manager's hidden
    // "QZCore/DebugIgnoreComponent", the New Document dialog's "ShowDialog"
    // and the cloud client's eleven deployment settings.
    EXPECT_EQ(total, 72);
}

// Five millimetres at 10000 units each are 50000. An inch of 25.4 millimetres is then 254000
// units, a fifth of which is the 50800 sampled above.
TEST(PreferenceCatalogueCountTest, TheMarginDefaultsAreExactlyAFifthInchAndFiveMillimetres) {
    EXPECT_EQ(QZPrefs::Gravity::MarginsXInch.GetValue(), kInternalUnitsPerInch / 5);
    EXPECT_EQ(QZPrefs::Gravity::MarginsXMetric.GetValue(), 5 * 10000);
}

// From options 0x00010203 with flag 1 the derived default keeps the options and sets the flag to
// 0. As text the record has the low byte first, 03 02 01 00, followed by the flag byte 01.
TEST(PreferenceCatalogueCountTest, TheSaveOptionDefaultKeepsTheTextEnginesWordAndClearsItsFlag) {
    const QZCoreUI::SaveOldSettings derived = QZPrefs::DeriveSaveOldSettingsDefault({0x00010203u, 1});
    EXPECT_EQ(derived.options, 0x00010203u);
    EXPECT_EQ(derived.dontAskAgain, 0);
    // The record's stored text is its five bytes in memory order.
    EXPECT_EQ(QvoPref::Detail::ConversionPolicy<QZCoreUI::SaveOldSettings>::ToText({0x00010203u, 1}), QvoString(L"0302010001"));
    // Eight digits are four bytes, one short of the record, so the conversion throws instead of
    // filling in the flag.
    EXPECT_THROW(QvoPref::Detail::ConversionPolicy<QZCoreUI::SaveOldSettings>::FromText(L"03020100"),
                 QvoPref::Detail::BadConversion);
}

// Hiding affects the way through text alone: the lookup by key fails, while the typed preference
// object still returns the value.
TEST(PreferenceCatalogueCountTest, TheHiddenEnvironmentIsNeverShownAsText) {
    QvoString text;
    EXPECT_FALSE(CAppPrefManager::GetInstance().GetValueText(L"Cloud/Ryx", text));
    EXPECT_EQ(QZPrefs::CloudEnvironment.GetValue(), QvoString(L"PROD"));
}

}  // namespace
