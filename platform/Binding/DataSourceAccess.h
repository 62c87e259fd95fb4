// Access to a data source by name, as a console or a generic binding uses it:
// commands by name, properties read as printable text and written from text.
//
// Property names may carry an argument: "Name:arg". Value types understood:
// int (and the bool states, registered as int), unsigned, long, double, bool,
// QvoString, GUID (read/written in registry form) and WXmlNode (read and
// written as markup).
#pragma once

#include "Binding/IDataSource.h"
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

}  // namespace Binding
