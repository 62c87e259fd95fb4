#include "Binding/DataSourceImpl.h"

#include "Binding/DataListener.h"

IDataContext* DataSourceImpl::GetDataContext() const { return m_provider ? m_provider->GetDataContext() : nullptr; }

QvoString DataSourceImpl::GetDataSourceName() const {
    if (!m_name.empty()) return m_name;
    return Binding::ClassNameFromTypeInfo(typeid(*this));
}

IDataSourceBase* DataSourceImpl::GetDataSourceBase() { return dynamic_cast<IDataSourceBase*>(this); }

void DataSourceImpl::NotifyPropertyChanged(const QvoString& names) {
    if (names.empty()) return;
    m_changeLog.push_back(names);
    if (m_provider) m_provider->OnPropertiesChanged(*this, names);
    QvoString source = GetDataSourceName();
    for (const QvoString& name : names.Tokenize(L",")) {
        QvoString trimmed = name.Trimmed();
        if (!trimmed.empty()) Binding::DispatchPropertyChange(source, trimmed);
    }
}
