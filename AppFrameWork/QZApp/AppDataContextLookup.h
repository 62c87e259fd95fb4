// Data sources of the application's data context, found by registered name.
#pragma once

#include "Binding/DataSourceAccess.h"
#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"

// The data source of that name in the context of `source` (or an enclosing
// one); null without a context or source.
inline IDataSource* FindDataSourceInContext(const DataSourceImpl& source, const QvoString& registeredName) {
    IDataContext* context = source.GetDataContext();
    return context ? context->FindDataSource(registeredName) : nullptr;
}

// Runs the data source's command when it has one; false when it has none.
inline bool InvokeCommandIfPresent(IDataSource* source, const QvoString& command) {
    if (!source || Binding::DescribeEntry(*source, command) != Binding::EntryKind::Command) return false;
    return Binding::InvokeCommand(*source, command).ok;
}
