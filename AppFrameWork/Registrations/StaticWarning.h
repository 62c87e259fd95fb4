// A warning registered with the framework's warning manager for the life of
// the library: registered when constructed, unregistered when destroyed.
#pragma once

#include "Strings/QvoString.h"

class StaticWarning {
public:
    StaticWarning(const wchar_t* name, const wchar_t* guidText);
    // An exception escaping the unregistration ends the process (noexcept).
    ~StaticWarning();
    StaticWarning(const StaticWarning&) = delete;
    StaticWarning& operator=(const StaticWarning&) = delete;

    const QvoString& Name() const noexcept { return m_name; }

private:
    QvoString m_name;
};
