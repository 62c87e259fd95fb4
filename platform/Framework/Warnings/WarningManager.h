// The framework's warning manager: warnings registered by name, each with a
// "show this warning" state the user can turn off ("don't show again").
#pragma once

#include <vector>

#include "Strings/QvoString.h"

namespace Framework {

class WarningManager {
public:
    struct WarningInfo {
        QvoString name;
        QvoString guidText;  // the resource id of the warning's text; may be empty
        bool flag = false;   // the registration's third argument
        int registrations = 0;
    };

    // Registers a warning; registering a name again only counts it (the first
    // text and flag stay). Answers false for an empty name.
    static bool Register(const wchar_t* name, const QvoString& guidText, bool flag);
    // Undoes one registration; the warning is gone when the count reaches zero.
    static bool Unregister(const wchar_t* name);
    static bool IsRegistered(const QvoString& name);

    // True while the warning is still to be shown; an unknown name is shown.
    static bool GetWarningEnabled(const QvoString& name);
    static void SetWarningEnabled(const QvoString& name, bool enabled);

    // Registered warnings in registration order.
    static std::vector<WarningInfo> GetRegisteredWarnings();
};

}  // namespace Framework
