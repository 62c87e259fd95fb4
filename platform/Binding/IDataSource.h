// The interfaces through which the framework and the data sources meet.
#pragma once

#include "Binding/ReflectionTable.h"
#include "Strings/QvoString.h"

class IDataSource;
class IDataContext;

// The object behind a data source; the data-source classes derive from it, so
// a lookup can reach the enclosing object by dynamic_cast.
class IDataSourceBase {
public:
    virtual ~IDataSourceBase() = default;
};

// What the framework hands to a data source when it is created: the data
// context it lives in, the lookup of its neighbours and the sink of its
// property-change notices.
class IDataSourceProvider {
public:
    virtual ~IDataSourceProvider() = default;
    virtual IDataContext* GetDataContext() = 0;
    // The data source of that registered name visible from this provider, or null.
    virtual IDataSource* GetDataSource(const QvoString& registeredName) = 0;
    // A data source announces changed properties: names is one name or a
    // comma-joined list ("A,B").
    virtual void OnPropertiesChanged(IDataSource& source, const QvoString& names) = 0;
};

// A data source as the framework sees it.
class IDataSource {
public:
    virtual ~IDataSource() = default;
    virtual const IReflectableImpl<IDataSource>& GetReflectionTable() const = 0;
    // The registered name ("AppDS", "WLensDS", ...).
    virtual QvoString GetDataSourceName() const = 0;
    virtual IDataSourceBase* GetDataSourceBase() = 0;
    virtual IDataSourceProvider* GetDataSourceProvider() const = 0;
};

// A named scope of data sources (the framework's "root", "frame", "sdiDoc",
// "sdiView" and the child contexts of documents and dialogs).
class IDataContext {
public:
    virtual ~IDataContext() = default;
    virtual QvoString GetName() const = 0;
    // The data source registered under that name, looked up from this context
    // outwards; null when none is there (not an error).
    virtual IDataSource* FindDataSource(const QvoString& registeredName) = 0;
    virtual IDataSourceProvider* GetDataSourceProvider() = 0;
    // A child context with the given comma-separated categories; owned by this context.
    virtual IDataContext* CreateChildDataContext(const QvoString& name, const QvoString& categories) = 0;
    // Adds a data source made by the caller; the context owns it from then on.
    virtual bool AddDataSource(IDataSource* source) = 0;
};
