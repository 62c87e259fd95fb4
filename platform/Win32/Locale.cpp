/*
 * Answers locale queries from a small table of fixed texts, which a process-wide map of overrides
 * can replace per setting. A query looks in the map first, under the lock, and falls back to the
 * table when it finds no text there.
 */
#include "Win32/Locale.h"

#include <cwchar>
#include <map>
#include <mutex>

namespace {

struct LocaleState {
    std::mutex lock;
    std::map<LCTYPE, QvoString> overrides;
};

LocaleState& State() {
    static LocaleState state;
    return state;
}

const wchar_t* FixedValue(LCTYPE type) {
    switch (type) {
        case LOCALE_SLIST: return L",";
        case LOCALE_SDECIMAL: return L".";
        case LOCALE_STHOUSAND: return L",";
        default: return nullptr;
    }
}

}  // namespace

int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR buffer, int size) {
    if (locale != LOCALE_USER_DEFAULT && locale != LOCALE_SYSTEM_DEFAULT && locale != 0) return 0;
    QvoString value;
    {
        LocaleState& s = State();
        std::lock_guard guard(s.lock);
        if (auto it = s.overrides.find(type); it != s.overrides.end()) value = it->second;
    }
    // The value was copied out under the lock, so a concurrent override change cannot affect the
    // rest of the call.
    if (value.IsEmpty()) {
        const wchar_t* fixed = FixedValue(type);
        if (!fixed) return 0;
        value = QvoString(fixed);
    }
    // The count includes the terminating null: "," needs 2, so a buffer of size 1 fails with 0.
    const int needed = static_cast<int>(value.length()) + 1;
    if (size == 0) return needed;
    if (!buffer || size < needed) return 0;
    std::wmemcpy(buffer, value.c_str(), value.length() + 1);
    return needed;
}

namespace QvoWin32 {

void SetLocaleInfoOverride(LCTYPE type, const QvoString& value) {
    LocaleState& s = State();
    std::lock_guard guard(s.lock);
    if (value.IsEmpty()) s.overrides.erase(type);
    else s.overrides[type] = value;
}

}  // namespace QvoWin32
