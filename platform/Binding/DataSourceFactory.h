// The factory of a data-source class T, registered by a static object:
//
//   static DataSourceFactory<WLensDS> s_lensFactory(L"sdiDoc", ExistingLookup::Yes);
//
// T derives from DataSourceImpl (through PartialDataSource/DataSource) and is
// default-constructible; it registers under its class name unless it declares
// a static GetRegisteredName().
#pragma once

#include <exception>
#include <new>
#include <type_traits>

#include "Binding/DataListener.h"
#include "Binding/DataSourceImpl.h"
#include "Binding/DataSourceRegistrar.h"
#include "Binding/RegisteredName.h"

// Whether the factory answers the existing-data-source lookup.
enum class ExistingLookup { No, Yes };

template <typename T>
class DataSourceFactory final : public IDataSourceFactory {
public:
    explicit DataSourceFactory(const QvoString& contextName, ExistingLookup existing = ExistingLookup::No)
        : m_contextName(contextName), m_answersExisting(existing == ExistingLookup::Yes) {
        IDataSourceRegistrar::GetInstance().RegisterFactory(this);
    }
    DataSourceFactory(const DataSourceFactory&) = delete;
    DataSourceFactory& operator=(const DataSourceFactory&) = delete;
    // An exception escaping the unregistration ends the process (noexcept).
    ~DataSourceFactory() override { IDataSourceRegistrar::GetInstance().UnregisterFactory(this); }

    const wchar_t* GetName() const override { return Binding::RegisteredNameOf<T>(); }

    IDataSource* Create(IDataSourceProvider* provider) override {
        T* object = new (std::nothrow) T();
        if (!object) return nullptr;
        object->DataSourceImpl::SetDataSourceProvider(provider);
        if constexpr (std::is_base_of_v<DataListener, T>) object->DataListener::SetDataSourceProvider(provider);
        object->DataSourceImpl::SetDataSourceName(GetName());
        object->DataSourceImpl::RunPostConstruct();
        return static_cast<DataSourceImpl*>(object);
    }

    IDataSourceBase* GetExisting(IDataSourceProvider* provider) override {
        if (!m_answersExisting || !provider) return nullptr;
        IDataSource* existing = provider->GetDataSource(GetName());
        return existing ? existing->GetDataSourceBase() : nullptr;
    }

    const wchar_t* GetContextName() const override { return m_contextName.c_str(); }
    bool AnswersExisting() const override { return m_answersExisting; }

private:
    QvoString m_contextName;
    bool m_answersExisting;
};

// The data source of class T in a data context, or null when the context
// holds none.
template <typename T>
T* FindDataSource(IDataContext* context) {
    if (!context) return nullptr;
    IDataSource* source = context->FindDataSource(Binding::RegisteredNameOf<T>());
    if (!source) return nullptr;
    return dynamic_cast<T*>(source->GetDataSourceBase());
}
