// A property of a data source given as its member functions: the getter and
// an optional setter (without one the property is read-only).
//
//   AddMemberProperty(Table(), this, L"NumCopies", &Self::GetNumCopies, &Self::SetNumCopies);
#pragma once

#include <type_traits>

#include "Binding/PropertyDelegates.h"
#include "datasources/DataSourcePropertyTable.h"

template <typename V, typename T>
void AddMemberProperty(DataSourcePropertyTable::Table& table, T* object, const QvoString& name, V (T::*get)(),
                       std::type_identity_t<void (T::*)(const V&)> set = nullptr) {
    Binding::Setter<V> setter;
    if (set) setter = Binding::Setter<V>::FromMember(object, set);
    Binding::AddProperty<V>(table, name, Binding::Getter<V>::FromMember(object, get), setter);
}
