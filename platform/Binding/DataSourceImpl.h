// The implementation part every data source shares: its provider, its
// reflection table, its post-construction steps and its change notices.
#pragma once

#include <vector>

#include "Binding/IDataSource.h"
#include "Binding/PostConstructible.h"
#include "Binding/RegisteredName.h"

class IDataSourceImpl : public IDataSource {
public:
    // Announces changed properties: one name or a comma-joined list ("A,B").
    virtual void NotifyPropertyChanged(const QvoString& names) = 0;
};

// Shared as a virtual base by all the typed parts of one data source.
class DataSourceImpl : public QvoUtils::PostConstructible, public IDataSourceImpl {
public:
    DataSourceImpl() = default;
    DataSourceImpl(const DataSourceImpl&) = delete;
    DataSourceImpl& operator=(const DataSourceImpl&) = delete;
    ~DataSourceImpl() override = default;

    void SetDataSourceProvider(IDataSourceProvider* provider) noexcept { m_provider = provider; }
    IDataSourceProvider* GetDataSourceProvider() const override { return m_provider; }
    // The provider's data context, or null without a provider.
    IDataContext* GetDataContext() const;

    // The name the factory registered; without one, the dynamic class name.
    void SetDataSourceName(const QvoString& name) { m_name = name; }
    QvoString GetDataSourceName() const override;

    const IReflectableImpl<IDataSource>& GetReflectionTable() const override { return m_table; }
    IReflectableImpl<IDataSource>& GetReflectionTable() { return m_table; }
    IDataSourceBase* GetDataSourceBase() override;

    // Records the notice, hands it to the provider and to the data listeners
    // that watch this source's properties.
    void NotifyPropertyChanged(const QvoString& names) override;
    void NotifyPropertyChanged(const wchar_t* names) { NotifyPropertyChanged(QvoString(names)); }

    // Every notice in the order made (each as passed: "A,B" stays one entry).
    const std::vector<QvoString>& GetPropertyChangeLog() const noexcept { return m_changeLog; }
    void ClearPropertyChangeLog() { m_changeLog.clear(); }

private:
    IDataSourceProvider* m_provider = nullptr;
    QvoString m_name;
    IReflectableImpl<IDataSource> m_table;
    std::vector<QvoString> m_changeLog;
};

// The typed part of a data source of class T (one per class in a hierarchy).
template <typename T>
class PartialDataSource : public virtual DataSourceImpl {
protected:
    PartialDataSource() = default;
    IReflectableImpl<IDataSource>& Table() { return DataSourceImpl::GetReflectionTable(); }
};

// A complete data source: typed part and the base object lookups reach.
// T is the most derived class; a class registered under a literal declares
// its own GetRegisteredName, which hides this one.
template <typename T>
class DataSource : public PartialDataSource<T>, public IDataSourceBase {
public:
    static const wchar_t* GetRegisteredName() { return Binding::RegisteredClassName<T>(); }

protected:
    DataSource() = default;
};
