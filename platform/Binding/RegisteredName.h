// The registered name of a data-source class: its run-time class name,
// demangled, namespaces kept ("Settings::SnapToObjectSettingsBEDS").
#pragma once

#include <concepts>
#include <typeinfo>

#include "Strings/QvoString.h"

namespace Binding {

// Demangles a run-time type name and drops a leading "class " or "struct ".
QvoString ClassNameFromTypeInfo(const std::type_info& info);

// Computed once per class, kept for the life of the process.
template <typename T>
const wchar_t* RegisteredClassName() {
    static const QvoString name = ClassNameFromTypeInfo(typeid(T));
    return name.c_str();
}

// A class that registers under a literal declares
//   static const wchar_t* GetRegisteredName();
// every other class registers under its class name.
template <typename T>
concept HasOwnRegisteredName = requires {
    { T::GetRegisteredName() } -> std::convertible_to<const wchar_t*>;
};

template <typename T>
const wchar_t* RegisteredNameOf() {
    if constexpr (HasOwnRegisteredName<T>)
        return T::GetRegisteredName();
    else
        return RegisteredClassName<T>();
}

}  // namespace Binding
