#include "Binding/DataSourceRegistrar.h"

#include <algorithm>
#include <mutex>

namespace {

class DataSourceRegistrar final : public IDataSourceRegistrar {
public:
    bool RegisterFactory(IDataSourceFactory* factory) override {
        if (!factory || !factory->GetName()) return false;
        std::lock_guard lock(m_lock);
        QvoString name = factory->GetName();
        for (IDataSourceFactory* f : m_factories)
            if (f == factory || name == f->GetName()) return false;
        m_factories.push_back(factory);
        return true;
    }

    void UnregisterFactory(IDataSourceFactory* factory) override {
        std::lock_guard lock(m_lock);
        m_factories.erase(std::remove(m_factories.begin(), m_factories.end(), factory), m_factories.end());
    }

    IDataSourceFactory* FindFactory(const QvoString& registeredName) const override {
        std::lock_guard lock(m_lock);
        for (IDataSourceFactory* f : m_factories)
            if (registeredName == f->GetName()) return f;
        return nullptr;
    }

    IDataSource* CreateDataSource(const QvoString& registeredName, IDataSourceProvider* provider) override {
        IDataSourceFactory* factory = FindFactory(registeredName);
        return factory ? factory->Create(provider) : nullptr;
    }

    std::vector<IDataSourceFactory*> GetFactories() const override {
        std::lock_guard lock(m_lock);
        return m_factories;
    }

private:
    mutable std::mutex m_lock;
    std::vector<IDataSourceFactory*> m_factories;
};

}  // namespace

IDataSourceRegistrar& IDataSourceRegistrar::GetInstance() {
    // Never destroyed: static factories unregister during exit in any order.
    static IDataSourceRegistrar* instance = new DataSourceRegistrar();
    return *instance;
}
