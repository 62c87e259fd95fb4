// Listening to properties of other data sources, by data-source name and
// property name.
#pragma once

#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Utilities/Delegate.h"

class IDataListener {
public:
    virtual ~IDataListener() = default;
    virtual void ConnectToDatasource() = 0;
    virtual void DisconnectFromDatasource() = 0;
    virtual void NotifyDatasourceProviderDestroyed() = 0;
};

// Holds (source, property, handler) registrations; a handler runs whenever a
// data source of that registered name announces the property as changed.
class DataListener : public IDataListener {
public:
    using Handler = QvoUtils::Delegate<void()>;

    DataListener() = default;
    DataListener(const DataListener&) = delete;
    DataListener& operator=(const DataListener&) = delete;
    ~DataListener() override;

    void SetDataSourceProvider(IDataSourceProvider* provider) noexcept { m_provider = provider; }
    IDataSourceProvider* GetListenerProvider() const noexcept { return m_provider; }

    // Adds a registration and connects it; the same registration twice is kept once.
    bool AddDataListener(const QvoString& sourceName, const QvoString& property, Handler handler);
    bool HasDataListeners() const noexcept { return !m_registrations.empty(); }
    size_t DataListenerCount() const noexcept { return m_registrations.size(); }

    void ConnectToDatasource() override;
    void DisconnectFromDatasource() override;
    void NotifyDatasourceProviderDestroyed() override;

    struct Registration {
        QvoString sourceName;
        QvoString property;
        Handler handler;
    };

private:
    IDataSourceProvider* m_provider = nullptr;
    std::vector<Registration> m_registrations;
    bool m_connected = false;
};

// A data source that also listens to others.
template <typename T>
class DataSourceListener : public DataSource<T>, public DataListener {
protected:
    DataSourceListener() = default;
};

namespace Binding {
// Delivers a property-change notice to the listeners of (source, property);
// DataSourceImpl calls it for every name of a notice.
void DispatchPropertyChange(const QvoString& sourceName, const QvoString& property);
// True while a listener watches (source, property): the property is bound.
bool HasPropertyListeners(const QvoString& sourceName, const QvoString& property);
}  // namespace Binding
