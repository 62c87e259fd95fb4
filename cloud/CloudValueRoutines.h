// Small value routines of the data sources: texts from type-erased values
// and formatted texts.
#pragma once

#include "Strings/QvoString.h"
#include "Utilities/Any.h"

// The held wide string, or the fallback when the value holds another type or nothing.
inline QvoString AnyToStringOr(const QvoUtils::Any& value, const QvoString& fallback) {
    const QvoString* held = std::any_cast<QvoString>(&value);
    return held ? *held : fallback;
}

// The format with its one "%s" given the argument.
inline QvoString FormatWithString(const QvoString& format, const QvoString& argument) {
    return QvoString::Format(format.c_str(), argument.c_str());
}

// "a.b.c.d".
inline QvoString FormatVersionString(int a, int b, int c, int d) { return QvoString::Format(L"%d.%d.%d.%d", a, b, c, d); }
