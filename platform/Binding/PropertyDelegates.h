// The delegate shapes of reflection-table entries, their entry names, and the
// generic registration every typed registration helper builds on.
#pragma once

#include "Binding/ReflectionTable.h"
#include "Strings/QvoString.h"
#include "Utilities/Delegate.h"

class IDataSource;

namespace Binding {

template <typename T>
using Getter = QvoUtils::Delegate<T()>;
template <typename T>
using Setter = QvoUtils::Delegate<void(const T&)>;
// A getter of a property that takes an argument ("Name:3" gives "3").
template <typename T>
using ArgedGetter = QvoUtils::Delegate<T(const QvoString&)>;
template <typename T>
using ArgedSetter = QvoUtils::Delegate<void(const QvoString&, const T&)>;
using Command = QvoUtils::Delegate<void()>;

inline QvoString GetterEntry(const QvoString& property) { return QvoString(L"get_") + property; }
inline QvoString SetterEntry(const QvoString& property) { return QvoString(L"put_") + property; }
inline QvoString ArgedGetterEntry(const QvoString& property) { return QvoString(L"get_arged_") + property; }
inline QvoString ArgedSetterEntry(const QvoString& property) { return QvoString(L"put_arged_") + property; }

using Table = IReflectableImpl<IDataSource>;

// "get_<name>" with the getter; with a setter also "put_<name>" and the
// type T under the bare name; without one, const T under the bare name
// (a read-only property).
template <typename T>
void AddProperty(Table& table, const QvoString& name, const Getter<T>& getter, const Setter<T>& setter) {
    table._AddDelegate(GetterEntry(name), QvoUtils::Any(getter), runtime_type<Getter<T>>::Instance());
    if (setter) {
        table._AddDelegate(SetterEntry(name), QvoUtils::Any(setter), runtime_type<Setter<T>>::Instance());
        table._AddType(name, runtime_type<T>::Instance());
    } else {
        table._AddType(name, runtime_type<const T>::Instance());
    }
}

// A property that takes an argument: "get_arged_<name>" (and "put_arged_<name>").
template <typename T>
void AddArgedProperty(Table& table, const QvoString& name, const ArgedGetter<T>& getter,
                      const ArgedSetter<T>& setter = ArgedSetter<T>()) {
    table._AddDelegate(ArgedGetterEntry(name), QvoUtils::Any(getter), runtime_type<ArgedGetter<T>>::Instance());
    if (setter) {
        table._AddDelegate(ArgedSetterEntry(name), QvoUtils::Any(setter), runtime_type<ArgedSetter<T>>::Instance());
        table._AddType(name, runtime_type<T>::Instance());
    } else {
        table._AddType(name, runtime_type<const T>::Instance());
    }
}

inline void AddCommand(Table& table, const QvoString& name, const Command& command) {
    table._AddDelegate(name, QvoUtils::Any(command), runtime_type<Command>::Instance());
}

// True when the registered type entry is the read-only (const) form of T.
template <typename T>
bool IsReadOnlyType(const runtime_type_base* type) {
    return type == &runtime_type<const T>::Instance();
}

}  // namespace Binding
