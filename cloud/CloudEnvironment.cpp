/*
 * Turns the configured environment name into the slot, 0 to 3, that selects an entry in the
 * address arrays of CloudPreferences.
 */
#include "cloud/CloudEnvironment.h"

#include "cloud/CloudPreferences.h"

std::int64_t CloudEnvironmentIndexOf(const QvoString& name) {
    struct Row {
        const wchar_t* name;
        std::int64_t index;
    };
    static constexpr Row kRows[] = {{L"Trunk", 0}, {L"Staging", 1}, {L"RC", 1}, {L"Beta", 2}};
    for (const Row& row : kRows)
        if (name.Compare(row.name) == 0) return row.index;
    // The fallback is itself a slot, so no name can index past a four-element array.
    return 3;
}

std::int64_t GetCloudEnvironmentIndex() { return CloudEnvironmentIndexOf(QZPrefs::CloudEnvironment.GetValue()); }
