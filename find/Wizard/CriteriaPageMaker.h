// How the wizard's tree builder makes a criteria page: constructed, given
// the provider of the wizard's data context, post-constructed (its property
// table), then handed to that context, which owns it.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "find/Wizard/PageHandler.h"

template <typename Page>
IPageHandler* MakeCriteriaPage(IDataContext& context) {
    auto* page = new Page();
    page->SetDataSourceProvider(context.GetDataSourceProvider());
    page->RunPostConstruct();
    IDataSource* source = static_cast<DataSourceImpl*>(page);
    if (!context.AddDataSource(source)) {
        delete page;
        return nullptr;
    }
    return dynamic_cast<IPageHandler*>(source->GetDataSourceBase());
}
