// How a data source fills its reflection table: typed property accessors,
// bool states (published as 0/1 int properties) and commands.
//
//   DataSourcePropertyTable::RegisterIntAccessors(table, L"NumCopies",
//       Binding::Getter<int>::FromMember(this, &WStepRepeatDataSource::GetNumCopies),
//       Binding::Setter<int>::FromMember(this, &WStepRepeatDataSource::SetNumCopies));
//   DataSourcePropertyTable::RegisterBoolAccessors(table, L"NewEnabled", this, &WQZApp::IsNewEnabled);
//   DataSourcePropertyTable::RegisterCommand(table, L"Exit", this, &WQZApp::OnExit);
#pragma once

#include <functional>

#include <memory>
#include <type_traits>

#include "Binding/IDataSource.h"
#include "Binding/PropertyDelegates.h"
#include "Framework/ImageList.h"
#include "Utilities/Any.h"
#include "datasources/PropertyValueTypes.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"
#include "Xml/WXmlNode.h"

namespace DataSourcePropertyTable {

using Table = IReflectableImpl<IDataSource>;

// Without a setter (an empty delegate) the property is read-only.
void RegisterStringAccessors(Table& table, const QvoString& name, const Binding::Getter<QvoString>& getter,
                             const Binding::Setter<QvoString>& setter = {});
void RegisterIntAccessors(Table& table, const QvoString& name, const Binding::Getter<int>& getter,
                          const Binding::Setter<int>& setter = {});
void RegisterUIntAccessors(Table& table, const QvoString& name, const Binding::Getter<unsigned>& getter,
                           const Binding::Setter<unsigned>& setter = {});
void RegisterXmlNodeAccessors(Table& table, const QvoString& name, const Binding::Getter<WXmlNode>& getter,
                              const Binding::Setter<WXmlNode>& setter = {});
void RegisterDoubleAccessors(Table& table, const QvoString& name, const Binding::Getter<double>& getter,
                             const Binding::Setter<double>& setter = {});
void RegisterGuidAccessors(Table& table, const QvoString& name, const Binding::Getter<GUID>& getter,
                           const Binding::Setter<GUID>& setter = {});

// "get_<name>" and, with a setter, "put_<name>" of an image-list property.
void RegisterImageListAccessors(Table& table, const QvoString& name, const Binding::Getter<Framework::ImageList>& getter,
                                const Binding::Setter<Framework::ImageList>& setter = {});

void RegisterAnyAccessors(Table& table, QvoString name, const Binding::Getter<QvoUtils::Any>& getter,
                          const Binding::Setter<QvoUtils::Any>& setter = {});
void RegisterListItemAccessors(Table& table, QvoString name, const Binding::Getter<WCmnUI_ListItem>& getter,
                               const Binding::Setter<WCmnUI_ListItem>& setter = {});
void RegisterListAccessors(Table& table, QvoString name, const Binding::Getter<WCmnUI_List>& getter,
                           const Binding::Setter<WCmnUI_List>& setter = {});

using DispatchPtr = QvoUtils::comlike_ptr<IDispatch>;

// Binders: member functions of the data source become the accessors; an
// absent setter (nullptr) makes the property read-only.
template <typename T>
void RegisterDispatchAccessors(Table& table, T* dataSource, QvoString name, DispatchPtr (T::*getter)(),
                               void (T::*setter)(const DispatchPtr&) = nullptr) {
    Binding::Setter<DispatchPtr> set;
    if (setter) set = Binding::Setter<DispatchPtr>::FromMember(dataSource, setter);
    Binding::AddProperty<DispatchPtr>(table, name, Binding::Getter<DispatchPtr>::FromMember(dataSource, getter), set);
}

template <typename T>
void AddAnyProperty(Table& table, T* dataSource, QvoString name, QvoUtils::Any (T::*getter)(),
                    void (T::*setter)(const QvoUtils::Any&) = nullptr) {
    Binding::Setter<QvoUtils::Any> set;
    if (setter) set = Binding::Setter<QvoUtils::Any>::FromMember(dataSource, setter);
    RegisterAnyAccessors(table, std::move(name), Binding::Getter<QvoUtils::Any>::FromMember(dataSource, getter), set);
}

template <typename T>
void AddGuidProperty(Table& table, T* dataSource, QvoString name, WCmnUI_Guid (T::*getter)(),
                     void (T::*setter)(const WCmnUI_Guid&) = nullptr) {
    Binding::Setter<WCmnUI_Guid> set;
    if (setter) set = Binding::Setter<WCmnUI_Guid>::FromMember(dataSource, setter);
    RegisterGuidAccessors(table, name, Binding::Getter<WCmnUI_Guid>::FromMember(dataSource, getter), set);
}

template <typename T>
void AddXmlNodePropertyAlt(Table& table, T* dataSource, const QvoString& name, WXmlNode (T::*getter)(),
                           void (T::*setter)(const WXmlNode&) = nullptr) {
    Binding::Setter<WXmlNode> set;
    if (setter) set = Binding::Setter<WXmlNode>::FromMember(dataSource, setter);
    RegisterXmlNodeAccessors(table, name, Binding::Getter<WXmlNode>::FromMember(dataSource, getter), set);
}

// Always read-only.
template <typename T>
void AddStringGetter(Table& table, T* dataSource, QvoString name, QvoString (T::*getter)()) {
    RegisterStringAccessors(table, name, Binding::Getter<QvoString>::FromMember(dataSource, getter));
}

template <typename T>
void AddIntGetter(Table& table, T* dataSource, QvoString name, int (T::*getter)()) {
    RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(dataSource, getter));
}

void RegisterCommand(Table& table, const QvoString& name, const Binding::Command& command);

template <typename T>
void RegisterCommand(Table& table, const QvoString& name, T* object, void (T::*command)()) {
    RegisterCommand(table, name, Binding::Command::FromMember(object, command));
}

// A property served by functions (tables of like fields); the table keeps
// them. Without a setter the property is read-only.
template <typename T>
struct FunctionProperty {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T Get() { return get(); }
    void Set(const T& value) { set(value); }
};
template <typename T>
void RegisterFunctions(Table& table, const QvoString& name, std::function<T()> get,
                       std::function<void(const T&)> set = {}) {
    auto property = std::make_shared<FunctionProperty<T>>(FunctionProperty<T>{std::move(get), std::move(set)});
    table._KeepAlive(property);
    Binding::Setter<T> setter;
    if (property->set) setter = Binding::Setter<T>::FromMember(property.get(), &FunctionProperty<T>::Set);
    Binding::AddProperty<T>(table, name, Binding::Getter<T>::FromMember(property.get(), &FunctionProperty<T>::Get),
                            setter);
}

namespace Detail {
// Presents a bool state of an object as an int property (0 or 1).
template <typename T, typename G, typename S>
struct BoolAsInt {
    T* object;
    G getter;
    S setter;
    int Get() { return (object->*getter)() ? 1 : 0; }
    void Set(const int& value) { (object->*setter)(value != 0); }
};
}  // namespace Detail

// A bool state given as member functions of the data source: the getter
// (bool, const or not) and an optional setter taking bool (nullptr: read-only).
template <typename T, typename G, typename S = std::nullptr_t>
void RegisterBoolAccessors(Table& table, const QvoString& name, T* object, G getter, S setter = nullptr) {
    if constexpr (std::is_null_pointer_v<S>) {
        using Adapter = Detail::BoolAsInt<T, G, void (T::*)(bool)>;
        auto adapter = std::make_shared<Adapter>(Adapter{object, getter, nullptr});
        table._KeepAlive(adapter);
        RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(adapter.get(), &Adapter::Get));
    } else {
        using Adapter = Detail::BoolAsInt<T, G, S>;
        auto adapter = std::make_shared<Adapter>(Adapter{object, getter, setter});
        table._KeepAlive(adapter);
        Binding::Setter<int> set;
        if (setter) set = Binding::Setter<int>::FromMember(adapter.get(), &Adapter::Set);
        RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(adapter.get(), &Adapter::Get), set);
    }
}

// The int getter of a property name that may carry an argument ("Name:3"):
// either a plain getter under "get_<whole name>" or an arged getter under
// "get_arged_<base name>" with the text after the first ":" as argument.
struct ArgedIntGetter {
    Binding::Getter<int> plain;
    Binding::ArgedGetter<int> arged;
    QvoString argument;
    bool Found() const { return static_cast<bool>(plain) || static_cast<bool>(arged); }
};
bool FindArgedIntGetter(const Table& table, ArgedIntGetter& out, const QvoString& name);

}  // namespace DataSourcePropertyTable
