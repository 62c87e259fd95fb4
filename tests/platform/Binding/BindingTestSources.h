// Small data sources used by the binding tests.
#pragma once

#include <vector>

#include "Binding/DataListener.h"
#include "Binding/DataSourceFactory.h"
#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"

namespace BindingTest {

// A provider that records what reaches it and answers lookups from a list.
class RecordingProvider : public IDataSourceProvider {
public:
    IDataContext* GetDataContext() override { return context; }
    IDataSource* GetDataSource(const QvoString& name) override {
        for (IDataSource* s : sources)
            if (s->GetDataSourceName() == name) return s;
        return nullptr;
    }
    void OnPropertiesChanged(IDataSource& source, const QvoString& names) override {
        notices.push_back(source.GetDataSourceName() + L":" + names);
    }

    IDataContext* context = nullptr;
    std::vector<IDataSource*> sources;
    std::vector<QvoString> notices;
};

}  // namespace BindingTest
