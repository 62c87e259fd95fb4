/*
 * Translates keyed settings into calls on the snapping access and back. Registration first gives
 * each key a property with its type, default and text conversion, then names this object as the
 * back end for those keys. Reading and writing fetch the current access on every call and compare
 * the key with each known one in turn. The mode list is flattened into strings when read and
 * matched back to its entries by text when written.
 */
#include "snapping/Settings/SnapToObjectSettingsBEDS.h"

#include "Binding/DataSourceFactory.h"
#include "Settings/SettingsTextPolicies.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnapRecords.h"
#include "snapping/SnappingPreferences.h"
#include "snapping/Settings/SnapSettingsAccess.h"

namespace Settings {

namespace {

DataSourceFactory<SnapToObjectSettingsBEDS> s_factory(QvoString(L"Settings,SettingsBackEnd"));

using Strings = std::vector<QvoString>;

StyleProperty IntProperty() {
    return MakeStyleProperty<int>(0, std::make_shared<QvoPref::Detail::TypedConversionPolicy<int>>());
}
StyleProperty BoolProperty() {
    return MakeStyleProperty<bool>(false, std::make_shared<QvoPref::Detail::TypedConversionPolicy<bool>>());
}
StyleProperty ListProperty() { return MakeStyleProperty<Strings>(Strings(), std::make_shared<StringListTextPolicy>()); }

// Two entries, the second one off, give six strings with "1" at index 2 and "0" at index 5. Null
// entries are left out, so a triple's position need not equal its entry's position.
Strings ReadModeList(SnapSettings::IAccess& access) {
    Strings list;
    for (CSnapPrefsInfo* entry : access.GetModeEntries()) {
        if (!entry) continue;
        list.push_back(entry->GetDescription());
        list.push_back(entry->GetIconUri());
        list.push_back(entry->IsEnabled() ? L"1" : L"0");
    }
    return list;
}

// Entries are found by text, not by position. A triple whose text matches no entry is ignored, an
// entry without a triple keeps its state, and of entries with the same text the first one takes
// it. With five strings only the first triple counts, since 3 + 2 is not below 5.
void WriteModeList(SnapSettings::IAccess& access, const Strings& list) {
    const std::vector<CSnapPrefsInfo*> entries = access.GetModeEntries();
    // Whole triples only: a short tail names no state.
    for (size_t i = 0; i + 2 < list.size(); i += 3)
        for (CSnapPrefsInfo* entry : entries)
            if (entry && entry->GetDescription() == list[i]) {
                // Any string other than "1" switches the entry off.
                entry->SetEnabled(list[i + 2] == L"1");
                break;
            }
}

}  // namespace

bool SnapToObjectSettingsBEDS::RegisterKeys(ISettingsRegistrar& registrar) {
    using namespace SnapConstants;
    registrar.AddKey(GravityRadius, IntProperty);
    for (const QvoString* key : {&SnapToObjectSnappingFeature, &GravityOn, &HighlightSnapNodes, &ShowSnapScreenTip, &SnapToPage})
        registrar.AddKey(*key, BoolProperty);
    registrar.AddKey(SnapPrefsInfoList, ListProperty);
    static const std::vector<SettingKey> keys{GravityOn,     HighlightSnapNodes, ShowSnapScreenTip,          SnapToPage,
                                              GravityRadius, SnapPrefsInfoList,  SnapToObjectSnappingFeature};
    return registrar.RegisterBackend(GetRegisteredName(), keys, this);
}

QvoUtils::Any SnapToObjectSettingsBEDS::GetValue(const SettingKey& key) {
    SnapSettings::IAccess* access = SnapSettings::GetAccess();
    // The empty value means that there is no answer; it holds no type, so a typed read of it
    // fails.
    if (!access) return {};
    using namespace SnapConstants;
    if (key == GravityRadius) return access->GetGravityRadius();
    // SetValue chooses between the two switches by the same test. The two must agree, or a written
    // value would not be the one read back.
    if (key == GravityOn) return access->IsSnapToObjectsFeature() ? access->GetObjectSnapping() : access->GetGravitySnap();
    if (key == HighlightSnapNodes) return access->GetHighlightSnapNodes();
    if (key == ShowSnapScreenTip) return access->GetShowSnapScreenTip();
    if (key == SnapToPage) return QZPrefs::Gravity::SnapToPage.GetValue();
    if (key == SnapPrefsInfoList) return ReadModeList(*access);
    if (key == SnapToObjectSnappingFeature) return access->IsSnapToObjectsFeature();
    return {};
}

bool SnapToObjectSettingsBEDS::SetValue(const SettingKey& key, const QvoUtils::Any& value) {
    SnapSettings::IAccess* access = SnapSettings::GetAccess();
    if (!access) return false;
    using namespace SnapConstants;
    if (key == GravityRadius) {
        access->SetGravityRadius(QvoUtils::any_cast<int>(value));
    } else if (key == GravityOn) {
        const bool on = QvoUtils::any_cast<bool>(value);
        if (access->IsSnapToObjectsFeature())
            access->SetObjectSnapping(on);
        else
            access->SetGravitySnap(on);
    } else if (key == HighlightSnapNodes) {
        access->SetHighlightSnapNodes(QvoUtils::any_cast<bool>(value));
    } else if (key == ShowSnapScreenTip) {
        access->SetShowSnapScreenTip(QvoUtils::any_cast<bool>(value));
    } else if (key == SnapToPage) {
        QZPrefs::Gravity::SnapToPage.SetValue(QvoUtils::any_cast<bool>(value));
    } else if (key == SnapPrefsInfoList) {
        // The cast to a reference reads the list in place without copying it.
        WriteModeList(*access, QvoUtils::any_cast<const Strings&>(value));
    } else {
        // The feature key ends here as well: it can be read, but it is a fixed configuration value
        // and takes no writes.
        return false;
    }
    return true;
}

}  // namespace Settings
