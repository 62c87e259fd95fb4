/*
 * Puts typed getters, setters and commands into a data source's reflection table, and looks up int
 * getters whose property name may carry an argument. The typed functions differ only in the value
 * type they hand to Binding::AddProperty; the templates in the header build the delegates and many
 * of them end here. The value type matters later, because a lookup asks for an entry by name and
 * by delegate type together.
 */
#include "datasources/DataSourcePropertyTable.h"

#include "Win32/Guid.h"

namespace DataSourcePropertyTable {

void RegisterStringAccessors(Table& table, const QvoString& name, const Binding::Getter<QvoString>& getter,
                             const Binding::Setter<QvoString>& setter) {
    // An empty setter is passed on as it is, so callers need no separate call for a property
    // without one.
    Binding::AddProperty<QvoString>(table, name, getter, setter);
}

void RegisterIntAccessors(Table& table, const QvoString& name, const Binding::Getter<int>& getter,
                          const Binding::Setter<int>& setter) {
    Binding::AddProperty<int>(table, name, getter, setter);
}

void RegisterUIntAccessors(Table& table, const QvoString& name, const Binding::Getter<unsigned>& getter,
                           const Binding::Setter<unsigned>& setter) {
    Binding::AddProperty<unsigned>(table, name, getter, setter);
}

void RegisterXmlNodeAccessors(Table& table, const QvoString& name, const Binding::Getter<WXmlNode>& getter,
                              const Binding::Setter<WXmlNode>& setter) {
    Binding::AddProperty<WXmlNode>(table, name, getter, setter);
}

void RegisterImageListAccessors(Table& table, const QvoString& name, const Binding::Getter<Framework::ImageList>& getter,
                                const Binding::Setter<Framework::ImageList>& setter) {
    Binding::AddProperty<Framework::ImageList>(table, name, getter, setter);
}

void RegisterDoubleAccessors(Table& table, const QvoString& name, const Binding::Getter<double>& getter,
                             const Binding::Setter<double>& setter) {
    Binding::AddProperty<double>(table, name, getter, setter);
}

void RegisterGuidAccessors(Table& table, const QvoString& name, const Binding::Getter<GUID>& getter,
                           const Binding::Setter<GUID>& setter) {
    Binding::AddProperty<GUID>(table, name, getter, setter);
}

void RegisterAnyAccessors(Table& table, QvoString name, const Binding::Getter<QvoUtils::Any>& getter,
                          const Binding::Setter<QvoUtils::Any>& setter) {
    Binding::AddProperty<QvoUtils::Any>(table, name, getter, setter);
}

void RegisterListItemAccessors(Table& table, QvoString name, const Binding::Getter<WCmnUI_ListItem>& getter,
                               const Binding::Setter<WCmnUI_ListItem>& setter) {
    Binding::AddProperty<WCmnUI_ListItem>(table, name, getter, setter);
}

void RegisterListAccessors(Table& table, QvoString name, const Binding::Getter<WCmnUI_List>& getter,
                           const Binding::Setter<WCmnUI_List>& setter) {
    Binding::AddProperty<WCmnUI_List>(table, name, getter, setter);
}

void RegisterCommand(Table& table, const QvoString& name, const Binding::Command& command) {
    Binding::AddCommand(table, name, command);
}

// Tries two entries in a fixed order: the whole name as a plain getter, then the part before the
// first colon as an arged getter. A plain getter registered under a name that itself contains a
// colon therefore wins over the arged one.
bool FindArgedIntGetter(const Table& table, ArgedIntGetter& out, const QvoString& name) {
    // Clearing the result first keeps a reused object from still reporting Found() after a failed
    // lookup.
    out = ArgedIntGetter{};
    size_t colon = name.Find(L':');
    // "Name:3" gives the base "Name" and the argument "3"; "Name:3:x" gives "3:x", as only the
    // first colon splits. Without a colon the base is the whole name and the argument is empty.
    QvoString base = colon == QvoString::npos ? name : name.Left(colon);
    QvoString argument = colon == QvoString::npos ? QvoString() : name.Mid(colon + 1);

    QvoUtils::Any found;
    if (table._GetDelegate(
            DelegateRequest{Binding::GetterEntry(name), &runtime_type<Binding::Getter<int>>::Instance(), &found})) {
        out.plain = QvoUtils::any_cast<Binding::Getter<int>>(found);
        return true;
    }
    // This entry is also tried for a name without a colon; the getter then goes out with an empty
    // argument.
    if (table._GetDelegate(DelegateRequest{Binding::ArgedGetterEntry(base),
                                           &runtime_type<Binding::ArgedGetter<int>>::Instance(), &found})) {
        out.arged = QvoUtils::any_cast<Binding::ArgedGetter<int>>(found);
        out.argument = argument;
        return true;
    }
    return false;
}

}  // namespace DataSourcePropertyTable
