// The process-wide registry of data-source factories, by registered name.
#pragma once

#include <vector>

#include "Binding/IDataSource.h"

// Makes the data sources of one registered name.
class IDataSourceFactory {
public:
    // A factory unregisters itself when destroyed (see DataSourceFactory).
    virtual ~IDataSourceFactory() = default;
    // The registered name; valid for the life of the process.
    virtual const wchar_t* GetName() const = 0;
    // A new data source given to the provider; the caller owns it; null on failure.
    virtual IDataSource* Create(IDataSourceProvider* provider) = 0;
    // The data source of this name the provider already has, as its base
    // object; null from factories that do not answer this lookup.
    virtual IDataSourceBase* GetExisting(IDataSourceProvider* provider) = 0;
    // The data context(s) it belongs in: "frame", "sdiDoc", "sdiView", "root"
    // or a comma-separated list.
    virtual const wchar_t* GetContextName() const = 0;
    // True for the factories whose GetExisting looks (the others answer null).
    virtual bool AnswersExisting() const { return false; }
};

class IDataSourceRegistrar {
public:
    static IDataSourceRegistrar& GetInstance();

    virtual ~IDataSourceRegistrar() = default;
    // Registers the factory (kept by address). A second factory of a name
    // already registered is refused (false); the first one stays.
    virtual bool RegisterFactory(IDataSourceFactory* factory) = 0;
    // Removes the factory; unknown factories are ignored.
    virtual void UnregisterFactory(IDataSourceFactory* factory) = 0;
    virtual IDataSourceFactory* FindFactory(const QvoString& registeredName) const = 0;
    // A new data source of that name for the provider; null for an unknown
    // name or a failed creation.
    virtual IDataSource* CreateDataSource(const QvoString& registeredName, IDataSourceProvider* provider) = 0;
    // All factories, in registration order.
    virtual std::vector<IDataSourceFactory*> GetFactories() const = 0;
};
