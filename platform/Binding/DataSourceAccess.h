// Access to a data source by name, as a console or a generic binding uses it:
// commands by name, properties read as printable text and written from text.
//
// Property names may carry an argument: "Name:arg". Value types understood:
// int (and the bool states, registered as int), unsigned, long, double, bool,
// QvoString, GUID (read/written in registry form) and WXmlNode (read and
// written as markup); higher layers add theirs (RegisterValueText).
#pragma once

#include <functional>
#include <optional>

#include "Binding/IDataSource.h"
#include "Binding/PropertyDelegates.h"
#include "Strings/QvoString.h"

namespace Binding {

struct AccessResult {
    bool ok = false;
    QvoString value;  // the printed value of a successful read
    QvoString error;  // what went wrong, for the user

    static AccessResult Success(const QvoString& value = QvoString()) { return {true, value, {}}; }
    static AccessResult Failure(const QvoString& error) { return {false, {}, error}; }
};

// Runs the command of that name.
AccessResult InvokeCommand(IDataSource& source, const QvoString& command);
// Reads a property ("Name" or "Name:arg") and prints its value.
AccessResult GetProperty(IDataSource& source, const QvoString& property);
// Converts the text to the property's type and writes it.
AccessResult SetProperty(IDataSource& source, const QvoString& property, const QvoString& text);

// What the table says of a name, for help and error texts.
enum class EntryKind { Unknown, Command, Property, ReadOnlyProperty };
EntryKind DescribeEntry(const IDataSource& source, const QvoString& name);

// How a value type of a higher layer prints and reads (without `parse` it
// is read-only); registered once, at load.
struct ValueText {
    const wchar_t* typeName;
    const runtime_type_base* type;
    std::function<QvoString(const QvoUtils::Any& getter)> get;
    std::function<QvoString(const QvoUtils::Any& getter, const QvoString& argument)> getArged;
    std::function<bool(const QvoUtils::Any& setter, const QvoString& text)> set;  // false: not converted
    std::function<bool(const QvoUtils::Any& setter, const QvoString& argument, const QvoString& text)> setArged;
};
void RegisterValueKind(ValueText kind);

template <typename T>
void RegisterValueText(const wchar_t* typeName, std::function<QvoString(const T&)> print,
                       std::function<std::optional<T>(const QvoString&)> parse = {}) {
    ValueText kind{typeName, &runtime_type<T>::Instance(), {}, {}, {}, {}};
    kind.get = [print](const QvoUtils::Any& d) { return print(QvoUtils::any_cast<const Getter<T>&>(d)()); };
    kind.getArged = [print](const QvoUtils::Any& d, const QvoString& arg) {
        return print(QvoUtils::any_cast<const ArgedGetter<T>&>(d)(arg));
    };
    if (parse) {
        kind.set = [parse](const QvoUtils::Any& d, const QvoString& text) {
            std::optional<T> value = parse(text);
            if (value) QvoUtils::any_cast<const Setter<T>&>(d)(*value);
            return value.has_value();
        };
        kind.setArged = [parse](const QvoUtils::Any& d, const QvoString& arg, const QvoString& text) {
            std::optional<T> value = parse(text);
            if (value) QvoUtils::any_cast<const ArgedSetter<T>&>(d)(arg, *value);
            return value.has_value();
        };
    }
    RegisterValueKind(std::move(kind));
}

}  // namespace Binding
