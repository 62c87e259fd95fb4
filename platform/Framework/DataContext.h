// The framework's data contexts: named scopes that hold data sources, each
// looking outwards to its parent when a name is not its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Binding/IDataSource.h"

namespace Framework {

class DataContext final : public IDataContext, public IDataSourceProvider {
public:
    // categories: comma-separated names the context answers to besides its own.
    DataContext(const QvoString& name, const QvoString& categories, DataContext* parent);
    // Children first, then the own data sources, newest first.
    ~DataContext() override;
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    // IDataContext
    QvoString GetName() const override { return m_name; }
    IDataSource* FindDataSource(const QvoString& registeredName) override;
    IDataSourceProvider* GetDataSourceProvider() override { return this; }
    IDataContext* CreateChildDataContext(const QvoString& name, const QvoString& categories) override;
    bool AddDataSource(IDataSource* source) override;

    // IDataSourceProvider
    IDataContext* GetDataContext() override { return this; }
    IDataSource* GetDataSource(const QvoString& registeredName) override { return FindDataSource(registeredName); }
    void OnPropertiesChanged(IDataSource& source, const QvoString& names) override;

    // The data source as a bound control reaches it: found from here
    // outwards, else created through the registrar in the innermost context
    // (from here outwards) that its factory names. Null when neither.
    IDataSource* GetOrCreateDataSource(const QvoString& registeredName);
    // A data source of this context only (no lookup outwards, no creation).
    IDataSource* FindOwnDataSource(const QvoString& registeredName) const;
    // True when the factory's comma-separated context list names this context.
    bool Accepts(const QvoString& factoryContexts) const;
    bool HasCategory(const QvoString& category) const;
    // Creates the data source here through the registrar; null when the
    // name is unknown or the creation fails.
    IDataSource* CreateDataSource(const QvoString& registeredName);
    // This context and every context below it, newest first.
    void CollectContexts(std::vector<DataContext*>& contexts);
    // Grows with every context made: later contexts are newer.
    uint64_t GetSequence() const noexcept { return m_sequence; }
    DataContext* GetParent() const noexcept { return m_parent; }
    bool DestroyChildDataContext(IDataContext* child);
    // Destroys the data sources of this context and its children (children
    // first, each newest first), all but keep.
    void DestroyDataSources(IDataSource* keep = nullptr);
    size_t GetDataSourceCount() const noexcept { return m_sources.size(); }

    // Announcements of changed properties, newest last (what bound controls
    // would refresh); the console does not print them.
    struct Change {
        QvoString source;
        QvoString names;
    };
    const std::vector<Change>& GetChanges() const noexcept { return m_changes; }
    void ClearChanges() { m_changes.clear(); }

private:
    QvoString m_name;
    uint64_t m_sequence;
    std::vector<QvoString> m_categories;
    DataContext* m_parent;
    std::vector<IDataSource*> m_sources;
    std::vector<std::unique_ptr<DataContext>> m_children;
    std::vector<Change> m_changes;
};

}  // namespace Framework
